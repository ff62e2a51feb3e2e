/*
 * Keeps the player's progress in one XML file and decides what a session starts from. Read parses
 * the packaged default first, makes a new save when the file is missing, then parses the stored
 * text and either mends it against the default or falls back to the default. Writes go through
 * CreateXML, which logs a failure and does not report it, so Read must cope with a file that is
 * still absent after it was created. The baked pictures belong to the save and are cleared with
 * it.
 */
#include "game/shell/save/save_data_reader.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/save/save_data_xml.h"

namespace {

// Has no extension because both users add ".xml": DefaultText reads it through Resources, while
// DefaultSourcePath names the file that authoring overwrites.
constexpr std::string_view kDefaultSaveDataPath = "savedata/savedata";

std::string FilePath() { return Application::dataFolder + "/savedata.xml"; }

std::string DefaultSourcePath() {
  return fmt::format("{}/resources/{}.xml", Resources::AssetsFolder(), kDefaultSaveDataPath);
}

void CreateXML(std::string_view data, const std::string& path) {
  if (const auto error = Files::Replace(path, data)) {
    Log::Error("SaveDataReader: cannot write {}: {}", path, error.message());
  } else {
    Log::Info("File written.");
  }
}

std::string DefaultText() {
  auto text = Resources::ReadBytes(fmt::format("{}.xml", kDefaultSaveDataPath));
  if (!text) throw ContentError("SaveDataReader: no default save data in {}", kDefaultSaveDataPath);
  return std::move(*text);
}

void CreatTextureFolder() { Files::MakeFolder(SaveDataReader::TextureFolder()); }

void DeleteTextureFolder() {
  IcecreamTextureHelper::ForgetUnsavedBakes();
  Files::Remove(SaveDataReader::TextureFolder());
}

// Read and its fallbacks use this to start over: the old file's content is overwritten, not kept,
// and the texture folder ends up present but empty.
void CreateNewSaveData() {
  // Pictures left from another save would not match the default's flavours.
  DeleteTextureFolder();
  CreateXML(DefaultText(), FilePath());
  CreatTextureFolder();
}

bool IsUsable(const IcecreamContainerData& tub) {
  // An empty tub passes whatever its tastes and pattern are. The checks below apply only to a tub
  // with balls in it, or with a negative count, which fails.
  if (tub.ballCount == 0) return true;
  const auto& tastes = tub.tasteTypes;
  return tub.ballCount > 0 && tub.ballCount <= IcecreamSaveDataManager::MaxContainerBallCount &&
         !tastes.empty() && std::ranges::count(tastes, TasteType::None) == 0 &&
         tub.ballType != IcecreamBallType::None;
}
bool IsUsable(const OriginalTasteData& container) { return container.type != TasteType::None; }
bool IsUsable(const AddOnStuffData& box) { return box.type != AddOnSutffType::None; }

/// Gives every default record a usable stored one with the same key. Answers those it had to supply.
template <class Item, class Key>
std::vector<Item> Mend(std::vector<Item>& stored, const std::vector<Item>& defaults, Key Item::*key) {
  // Works by key, not by position. With stored keys 1 and 3, the latter unusable, and defaults 1,
  // 2, 3, record 2 is appended and 3 is overwritten in place: stored becomes 1, 3, 2 and the
  // answer is 2, 3. Stored records whose key the defaults lack are left alone.
  std::vector<Item> supplied;
  for (const Item& standard : defaults) {
    const auto found = std::ranges::find(stored, standard.*key, key);
    if (found != stored.end() && IsUsable(*found)) continue;
    (found == stored.end() ? stored.emplace_back() : *found) = standard;
    supplied.push_back(standard);
  }
  return supplied;
}

void Mend(SaveData& stored, const SaveData& defaults) {
  for (const auto& tub :
       Mend(stored.containerDatas, defaults.containerDatas, &IcecreamContainerData::containerId)) {
    Log::Warning("SaveDataReader: tub {} had no usable record and starts afresh", tub.containerId);
    // The picture baked for this tub showed the record that was just replaced.
    IcecreamTextureHelper::ClearBakedIcecreanTexture(
        IcecreamTextureHelper::GetBakedIcecreamTextureNameByContainerId(tub.containerId));
  }
  Mend(stored.tasteDatas, defaults.tasteDatas, &OriginalTasteData::tasteId);
  // Boxes carry no id, so their type serves as the key.
  Mend(stored.addOnStuffDatas, defaults.addOnStuffDatas, &AddOnStuffData::type);
  stored.money = std::max(stored.money, 0);
}

}  // namespace

SaveData SaveDataReader::Read() {
  // Parsed before the player's file is touched, so a missing or broken default throws even when
  // the stored save is good.
  const auto defaults = DeserializeObject(DefaultText());
  if (!defaults) throw ContentError("SaveDataReader: the default save data cannot be parsed");

  if (!Files::Exists(FilePath())) CreateNewSaveData();
  const auto text = Files::Read(FilePath());
  if (text) Log::Info("File Read");
  // Covers an empty file, and a file that could not be created. A file that exists but gives no
  // text goes on to be set aside.
  if (text ? text->empty() : !Files::Exists(FilePath())) return *defaults;

  auto stored = text ? DeserializeObject(*text) : std::nullopt;
  if (!stored) {
    Log::Error("SaveDataReader: {} cannot be read and is set aside", FilePath());
    // Only when the file cannot be moved away is it overwritten with the default.
    if (!Files::SetAside(FilePath())) CreateNewSaveData();
    return *defaults;
  }
  // A newer version is accepted as well as an equal one. An older save is not converted: the
  // default replaces it.
  if (stored->version >= defaults->version) {
    Mend(*stored, *defaults);
    return *stored;
  }
  CreateNewSaveData();
  return *defaults;
}

void SaveDataReader::Write(const SaveData& newData) { CreateXML(SerializeObject(newData), FilePath()); }

void SaveDataReader::DeleteCurrentSaveData() {
  Files::Remove(FilePath());
  DeleteTextureFolder();
}

std::string SaveDataReader::TextureFolder() { return Application::dataFolder + "/texture"; }

// The version in newData becomes the one Read compares with, so raising it makes Read replace
// saves with a lower version.
void SaveDataReader::WriteDefaultSaveData(const SaveData& newData) {
  CreateXML(SerializeObject(newData), DefaultSourcePath());
}

void SaveDataReader::DeleteDefaultSaveData() { Files::Remove(DefaultSourcePath()); }
