// The game's four kinds of durable write (the save, a baked flavour, the preferences and a cached
// download) against a disk that fails, and against a process killed at any moment: what the next start
// reads is always the old state or the new one, whole.
//
// SCOOPS_PLUG_KILLS sets how many times the writing process is killed (a few dozen by default).

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/render/texture.h"
#include "framework/base/caching/kivo_base_cacher.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "game/shell/save/save_data_xml.h"
#include "playthrough/failing_disk.h"
#include "playthrough/playthrough_test.h"

namespace {

using Kivo::Base::KivoBaseCacher;

/// One kind of write. Each stores one of two versions, 0 or 1, so that the old can be told from the new.
struct Writer {
  std::string name;
  std::string path;
  std::function<void(int version)> write;
  /// None when the bytes are not a whole file of that kind.
  std::function<std::optional<int>(const std::string& bytes)> version;
};

std::optional<int> Stored(const Writer& writer) {
  const auto bytes = Files::Read(writer.path);
  return bytes ? writer.version(*bytes) : std::nullopt;
}

class PulledPlugTest : public PlaythroughTest {
 protected:
  void SetUp() override {
    Open("icecreamlevel");
    game->Wait(1);
    for (const int version : {0, 1}) {
      const auto shade = static_cast<std::uint8_t>(100 + 100 * version);
      bakes[version] = std::make_shared<Texture>(Image(64, 64, PixelFormat::Rgb, Color32{shade, 40, 90, 255}),
                                                 TextureOptions{.readable = true});
    }
    writers = MakeWriters();
    for (const Writer& writer : writers) writer.write(0);
  }

  std::vector<Writer> MakeWriters() {
    return {
        {"save", data / "savedata.xml",
         [](int version) {
           IcecreamSaveDataManager::AddMoney(1000 + version - IcecreamSaveDataManager::GetMoney());
           IcecreamSaveDataManager::Save();
         },
         [](const std::string& bytes) -> std::optional<int> {
           const auto saved = DeserializeObject(bytes);
           if (!saved || saved->containerDatas.empty()) return std::nullopt;
           return saved->money - 1000;
         }},
        {"bake", data / "texture/3",
         [this](int version) { IcecreamTextureHelper::SaveBakedIcecreamTexture("3", bakes[version]); },
         [](const std::string& bytes) -> std::optional<int> {
           const auto picture = Image::Decode(bytes);
           if (!picture || picture->Width() != 64) return std::nullopt;
           return (picture->Pixel(63, 63).r - 100) / 100;
         }},
        {"preferences", data / "preferences.json",
         [](int version) {
           Preferences::SetInt("plug", version);
           Preferences::Save();
         },
         [](const std::string& bytes) -> std::optional<int> {
           const auto json = nlohmann::json::parse(bytes, nullptr, false);
           if (!json.is_object() || !json.contains("plug")) return std::nullopt;
           return json["plug"].get<int>();
         }},
        {"cache", KivoBaseCacher::GetCacheFilePath("plug", "note.kvc"),
         [this](int version) {
           KivoBaseCacher::Instance().WriteToCache("plug", "note.kvc", std::to_string(version) + cacheText);
         },
         [this](const std::string& bytes) -> std::optional<int> {
           if (bytes.size() != cacheText.size() + 1 || !bytes.ends_with(cacheText)) return std::nullopt;
           return bytes[0] - '0';
         }},
    };
  }

  std::shared_ptr<Texture> bakes[2];
  const std::string cacheText = std::string(20000, '~');
  std::vector<Writer> writers;
};

TEST_F(PulledPlugTest, EveryFailingCallLeavesTheOldFileOrTheNewWhole) {
  for (const Writer& writer : writers) {
    FailingDisk::Watch(data.Path());
    writer.write(1);
    const int calls = FailingDisk::Calls();
    EXPECT_GE(calls, 4) << writer.name << ": open, write, fsync and rename at the least";

    for (int call = 1; call <= calls; ++call) {
      const int old = Stored(writer).value();
      FailingDisk::FailCall(call);
      writer.write(1 - old);
      FailingDisk::FailCall(0);
      const auto found = Stored(writer);
      ASSERT_TRUE(found) << writer.name << " is broken after a failure of call " << call;
      EXPECT_THAT(*found, testing::AnyOf(old, 1 - old)) << writer.name << ", call " << call;
      EXPECT_FALSE(Files::Exists(writer.path + ".tmp")) << writer.name << ", call " << call;
    }
  }
  FailingDisk::Watch("");
}

TEST_F(PulledPlugTest, AKillAtAnyMomentLeavesEveryFileWhole) {
  const char* setting = std::getenv("SCOOPS_PLUG_KILLS");
  const int kills = setting ? std::atoi(setting) : 40;
  std::mt19937 dice(7);
  int started = 0;
  for (int kill = 0; kill < kills; ++kill) {
    int signal[2];
    ASSERT_EQ(pipe(signal), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      // Says when it has written everything once, so that the kill comes amid later writes.
      for (int version = kill % 2, round = 0;; version = 1 - version, ++round) {
        for (const Writer& writer : writers) writer.write(version);
        if (round == 0) ::write(signal[1], "w", 1);
      }
    }
    close(signal[1]);
    pollfd written{.fd = signal[0], .events = POLLIN};
    if (poll(&written, 1, 30000) == 1) {
      ++started;
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % 10000));
    }
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(signal[0]);
    for (const Writer& writer : writers) {
      ASSERT_TRUE(Stored(writer)) << writer.name << " is broken after kill " << kill;
    }
  }
  // A child forked while another thread held the allocator's lock never gets going, and proves nothing;
  // that must stay rare.
  EXPECT_GE(started, kills * 9 / 10) << "forked writers did not get going";
}

}  // namespace
