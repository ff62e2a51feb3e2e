/*
 * Carries out queued requests to load and unload levels, from the front, each time the frame loop
 * calls Step. A load is built out of the scene by a LevelBuilder that its request keeps between
 * frames; only when that is complete do old levels go and the new objects enter. `loaded` records
 * what is there, and Scene::activeLevel has to be one of its ids whenever it is not empty. The
 * caller watches through a status shared with the request.
 */
#include "engine/scene/levels.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/heap.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/scene/level_builder.h"
#include "engine/scene/scene.h"

namespace fs = std::filesystem;

struct Levels::Request {
  std::string name;
  std::optional<LoadMode> mode;  // none unloads
  bool spread = false;
  std::shared_ptr<LevelLoad> status = std::make_shared<LevelLoad>();
  std::unique_ptr<LevelBuilder> builder;
};

namespace {

// A frame's share of a spread load. Bytes, not milliseconds, so that it takes the same frames everywhere.
constexpr std::size_t kBytesPerFrame = 700'000;

std::map<int, std::string> loaded;  // by id, which grows with each load
int lastId = 0;

const std::map<std::string, std::string, std::less<>>& LevelFiles() {
  // The folder is walked once, at the first use; files added later are not seen.
  static const auto files = [] {
    std::map<std::string, std::string, std::less<>> found;
    for (const auto& entry : fs::recursive_directory_iterator(Resources::AssetsFolder() + "/levels")) {
      if (entry.path().extension() != ".json") continue;
      if (!found.emplace(entry.path().stem(), entry.path()).second) {
        throw ContentError("two levels are named \"{}\"", entry.path().stem().string());
      }
    }
    return found;
  }();
  return files;
}

/// The pages freed by the levels that go are handed back at once. A switch between scenes goes by way of an
/// empty level, so this happens before the next scene's assets come; kept, the pages that they did not reuse
/// would stay resident beside them: 2 MB at the peak of a visit.
void LetGoOfUnused() {
  Resources::UnloadUnused();
  Heap::ReturnFreePages();
}

}  // namespace

// Each request has its own allocation, because a waking component or a listener may enqueue
// another while Advance still refers to the front one.
std::vector<std::unique_ptr<Levels::Request>> Levels::requests;

void Levels::Load(std::string_view name, LoadMode mode) {
  Enqueue({.name = std::string(name), .mode = mode});
}

std::shared_ptr<const LevelLoad> Levels::LoadAsync(std::string_view name, LoadMode mode) {
  return Enqueue({.name = std::string(name), .mode = mode, .spread = true});
}

std::shared_ptr<const LevelLoad> Levels::Unload(std::string_view name) {
  return Enqueue({.name = std::string(name)});
}

bool Levels::IsLoading() { return !requests.empty(); }

bool Levels::IsLoaded(std::string_view name) {
  return std::ranges::any_of(loaded, [&](const auto& level) { return level.second == name; });
}

// `at` throws if the active id is not listed. Advance and UnloadWhere keep it listed.
std::string Levels::ActiveName() { return loaded.empty() ? "" : loaded.at(Scene::activeLevel); }

bool Levels::Exists(std::string_view name) { return LevelFiles().contains(name); }

std::vector<std::string> Levels::Names() {
  std::vector<std::string> names;
  for (const auto& [name, path] : LevelFiles()) names.push_back(name);
  return names;
}

std::vector<std::string> Levels::Order() {
  return Within("LevelOrder.json", [] {
    const auto file = Resources::ReadData("LevelOrder.json");
    if (!file || file->Root().Items().empty()) throw ContentError("the file is missing or names no level");
    return file->Root().As<std::vector<std::string>>();
  });
}

DataFile Levels::Read(std::string_view name) {
  const auto file = LevelFiles().find(name);
  const auto text = file == LevelFiles().end() ? std::nullopt : Files::Read(file->second);
  if (!text) throw ContentError("there is no level \"{}\"", name);
  return Within(file->second, [&] { return DataFile::Parse(*text); });
}

void Levels::Step() {
  // Several requests can finish in one call, but a spread load that pauses holds back those behind
  // it.
  while (!requests.empty() && Advance(*requests.front())) {
    *requests.front()->status = {.progress = 1, .isDone = true};
    requests.erase(requests.begin());
  }
}

void Levels::Clear() {
  requests.clear();
  loaded.clear();
}

std::shared_ptr<LevelLoad> Levels::Enqueue(Request request) {
  return requests.emplace_back(std::make_unique<Request>(std::move(request)))->status;
}

bool Levels::Advance(Request& request) {
  if (!request.mode) {
    UnloadWhere([&](const std::string& name) { return name == request.name; });
    LetGoOfUnused();
    return true;
  }

  if (!request.builder)
    request.builder = std::make_unique<LevelBuilder>(request.name + ".json", Read(request.name));
  // BytesOpened is a running total: if it stands at 3,000,000 here, a spread load pauses once it
  // reaches 3,700,000. The test follows a step, so each call does at least one, and steps that
  // open nothing are not limited.
  const std::size_t share = Resources::BytesOpened() + kBytesPerFrame;
  while (request.builder->Step()) {
    // Stops at 0.9, as the swap is still to come; Step writes the 1.
    request.status->progress = request.builder->Progress() * 0.9F;
    if (request.spread && Resources::BytesOpened() >= share) return false;
  }

  if (request.mode == LoadMode::Replace) {
    // The new level is fully built by now, so an error in its files leaves the old ones in place.
    // This call also reaches objects whose level id is not in `loaded`, which UnloadWhere would
    // pass over.
    Scene::DestroyLevels([](int) { return true; });
    UnloadWhere([](const std::string&) { return true; });
    LetGoOfUnused();
  }
  const int id = ++lastId;
  loaded.emplace(id, request.name);
  // Set before Admit, so that objects created by waking components belong to the right level. If
  // levels 1 and 2 are loaded and 1 is active, an additive level 3 leaves it so, while Succeed
  // makes it 3.
  if (request.mode == LoadMode::Succeed || loaded.size() == 1) Scene::activeLevel = id;
  request.builder->Admit(nullptr, id);
  OnLoaded.Raise(request.name);
  return true;
}

// Works on a copy and updates `loaded` and the active level first, so that destruction callbacks
// already see the new state. With levels 1, 2 and 3 loaded, unloading the active 1 makes 2 active.
// A name loaded twice goes twice.
void Levels::UnloadWhere(const std::function<bool(const std::string& name)>& chosen) {
  auto going = loaded;
  std::erase_if(going, [&](const auto& level) { return !chosen(level.second); });
  std::erase_if(loaded, [&](const auto& level) { return going.contains(level.first); });
  if (going.contains(Scene::activeLevel)) Scene::activeLevel = loaded.empty() ? 0 : loaded.begin()->first;

  Scene::DestroyLevels([&](int id) { return going.contains(id); });
  // Drops the destroyed objects' memory now, so that the LetGoOfUnused that follows no longer
  // finds their assets in use.
  Scene::FinishFrame();
  for (const auto& [id, name] : going) OnUnloaded.Raise(name);
}
