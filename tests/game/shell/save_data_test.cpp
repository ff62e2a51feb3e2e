/*
 * Checks how the game's progress is written to savedata.xml, read back and repaired. Each test
 * works in the data folder of the base fixture: it may put a file there with Store, then calls the
 * reader or the manager, and compares the result with the file text and the baked tub textures on
 * disk. Most expected values come from the shipped default save, held both as text and as a parsed
 * object. SaveDataReader and IcecreamSaveDataManager share the one file, so what the manager saves
 * can be checked through the reader.
 */
#include <limits>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/save/save_data_reader.h"
#include "game/shell/save/save_data_xml.h"
#include "support/engine_test.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class SaveDataTest : public EngineTest {
 protected:
  /// Puts a save file in place, with a baked texture for tubs 0 and 1.
  void Store(std::string_view text) {
    data.Write("savedata.xml", text);
    data.Write("texture/0", "picture");
    data.Write("texture/1", "picture");
  }

  std::string Stored() const { return Files::Read(data / "savedata.xml").value_or("absent"); }

  // Has to stay above defaults: members are initialised in the order of their declaration, and
  // defaults is parsed from this text.
  const std::string defaultText = *Resources::ReadBytes("savedata/savedata.xml");
  const SaveData defaults = *DeserializeObject(defaultText);
};

TEST_F(SaveDataTest, TheFileHasExactlyThisForm) {
  const SaveData save{.version = 1,
                      .containerDatas = {{3, {TasteType::Mint}, {}, IcecreamBallType::C, 11}},
                      .tasteDatas = {{7, TasteType::None, 10, -2}},
                      .addOnStuffDatas = {{AddOnSutffType::MMs, 1, 2}},
                      .money = 42,
                      .originalData = false};
  // The empty addOnTypes list must come out as a single self-closed tag, and the three flags that
  // save leaves unset are written as true.
  const std::string text =
      "\xEF\xBB\xBF"
      R"(<?xml version="1.0" encoding="utf-8"?>
<SaveData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <version>1</version>
  <containerDatas>
    <IcecreamContainerData>
      <containerId>3</containerId>
      <tasteTypes>
        <TasteType>Mint</TasteType>
      </tasteTypes>
      <addOnTypes />
      <ballType>C</ballType>
      <ballCount>11</ballCount>
    </IcecreamContainerData>
  </containerDatas>
  <tasteDatas>
    <OriginalTasteData>
      <tasteId>7</tasteId>
      <type>None</type>
      <Amount>10</Amount>
      <price>-2</price>
    </OriginalTasteData>
  </tasteDatas>
  <addOnStuffDatas>
    <AddOnStuffData>
      <type>MMs</type>
      <Amount>1</Amount>
      <price>2</price>
    </AddOnStuffData>
  </addOnStuffDatas>
  <money>42</money>
  <originalData>false</originalData>
  <soundEnabled>true</soundEnabled>
  <musicEnabled>true</musicEnabled>
  <promotionEnabled>true</promotionEnabled>
</SaveData>)";
  EXPECT_EQ(SerializeObject(save), text);
  EXPECT_EQ(DeserializeObject(text), save);
  // The first three bytes are the UTF-8 byte order mark; a file without it has to read the same.
  EXPECT_EQ(DeserializeObject(text.substr(3)), save);
  EXPECT_EQ(SerializeObject(defaults), defaultText);
}

TEST_F(SaveDataTest, TheFirstStartCopiesTheDefaultAndProgressSurvivesAReload) {
  IcecreamSaveDataManager::Load();
  EXPECT_EQ(Stored(), defaultText);
  EXPECT_TRUE(Files::Exists(data / "texture"));

  const IcecreamContainerData tub{3, {TasteType::Tea}, {}, IcecreamBallType::B, 5};
  IcecreamSaveDataManager::SetDataForOneIcecreamContainer(tub);
  // The balance must stop at the top of int: the default 0 plus the maximum leaves no room for the
  // 4, which would overflow.
  IcecreamSaveDataManager::AddMoney(std::numeric_limits<int>::max());
  IcecreamSaveDataManager::AddMoney(4);
  IcecreamSaveDataManager::Save();
  const SaveData reloaded = SaveDataReader::Read();
  EXPECT_EQ(reloaded.containerDatas[3], tub);
  EXPECT_EQ(reloaded.money, std::numeric_limits<int>::max());
  EXPECT_FALSE(reloaded.originalData);

  data.Write("texture/3", "picture");
  IcecreamSaveDataManager::ResetGameData();
  EXPECT_EQ(IcecreamSaveDataManager::GetContainerData(), defaults.containerDatas);
  EXPECT_FALSE(Files::Exists(data / "texture/3"));
}

TEST_F(SaveDataTest, OnlyAnOlderVersionLosesItsProgress) {
  // The default save has version 1.01. A higher number and a file with no version element keep
  // their progress, while 1 is lower and loses it. NaN loses it too: it compares false with any
  // number, so a test written as "older than" would let it through.
  const std::pair<const char*, bool> cases[] = {{"<version>1.01</version>", true},
                                                {"<version>2</version>", true},
                                                {"<novelty>1</novelty>", true},
                                                {"<version>1</version>", false},
                                                {"<version>NaN</version>", false}};
  for (const auto& [version, kept] : cases) {
    SCOPED_TRACE(version);
    Store(ReplaceAll(ReplaceAll(defaultText, "<version>1.01</version>", version), "<money>0", "<money>9"));
    // A kept file still holds the 9 and so differs from the default text. A refused one is
    // overwritten with that text and its textures go as well.
    EXPECT_EQ(SaveDataReader::Read().money, kept ? 9 : 0);
    EXPECT_EQ(Files::Exists(data / "texture/0"), kept);
    EXPECT_EQ(Stored() == defaultText, !kept);
  }
}

TEST_F(SaveDataTest, AFileThatCannotBeParsedIsSetAsideAndAnEmptyOneLeftAlone) {
  // Four ways to fail: text cut off in the middle, a taste name the enum lacks, an amount above
  // the 2147483647 an int can hold, and a wrong root element.
  const std::string broken[] = {defaultText.substr(0, 500), ReplaceAll(defaultText, "Mint", "Onion"),
                                ReplaceAll(defaultText, "<money>0", "<money>99999999999"), "<Other/>"};
  for (const std::string& text : broken) {
    Store(text);
    EXPECT_EQ(SaveDataReader::Read(), defaults);
    EXPECT_EQ(Stored(), defaultText);
  }
  // Files set aside must not overwrite each other: the first gets the plain suffix and the fourth
  // ends in 4.
  EXPECT_EQ(Files::Read(data / "savedata.xml.unreadable"), broken[0]);
  EXPECT_EQ(Files::Read(data / "savedata.xml.unreadable4"), broken[3]);

  Store("");
  EXPECT_EQ(SaveDataReader::Read(), defaults);
  EXPECT_EQ(Stored(), "");
}

TEST_F(SaveDataTest, AnUnusableRecordCostsOnlyItself) {
  SaveData expected = defaults;
  expected.money = 9;
  expected.containerDatas[1].ballCount = 2;
  expected.containerDatas[1].tasteTypes.assign(4, TasteType::Mint);  // more than show, but no fault
  // In order: no taste at all, the taste None, too many balls, and a negative count. In each round
  // tub 0 must fall back to its default and lose its texture, while tub 1 and the money stay as
  // stored.
  const IcecreamContainerData faulty[] = {{0, {}, {}, IcecreamBallType::A, 3},
                                          {0, {TasteType::None}, {}, IcecreamBallType::A, 3},
                                          {0, {TasteType::Tea}, {}, IcecreamBallType::A, 12},
                                          {0, {TasteType::Tea}, {}, IcecreamBallType::A, -1}};
  for (const IcecreamContainerData& tub : faulty) {
    SaveData stored = expected;
    stored.containerDatas[0] = tub;
    stored.tasteDatas.clear();
    // Taking out the empty element makes the list absent rather than empty, and an absent list has
    // to read as the default one.
    Store(ReplaceAll(SerializeObject(stored), "<tasteDatas />", ""));
    EXPECT_EQ(SaveDataReader::Read(), expected);
    EXPECT_FALSE(Files::Exists(data / "texture/0"));
    EXPECT_TRUE(Files::Exists(data / "texture/1"));
  }
}

TEST_F(SaveDataTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
  IcecreamSaveDataManager::AddMoney(5);
  // Writing a file below this path turns savedata.xml.tmp into a folder, so the temporary file
  // cannot be opened and the save fails before it touches the real one.
  data.Write("savedata.xml.tmp/in the way", "");
  IcecreamSaveDataManager::Save();
  EXPECT_EQ(Stored(), defaultText);
  EXPECT_THAT(log, Contains(HasSubstr("cannot write")));
}

}  // namespace
