#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/event.h"

enum class LoadMode {
  Replace,  // everything goes that is not kept across loads
  Additive,
  Succeed,  // added, and active from before it wakes: for a level that is to outlast those there now
};

/// How far a level's loading or unloading has come.
struct LevelLoad {
  float progress = 0;  // 1 only when done
  bool isDone = false;
};

/// Loads and unloads the files of `assets/levels`, which go by their names whatever folder they lie in.
/// Requests are carried out in order, between frames, so never under the caller's feet. An absent or
/// broken level is a `ContentError` then.
class Levels {
 public:
  /// Raised with the level's name, after its objects have woken or been destroyed.
  static inline Event<const std::string&> OnLoaded;
  static inline Event<const std::string&> OnUnloaded;

  /// The level is there when the next frame begins.
  static void Load(std::string_view name, LoadMode mode = LoadMode::Replace);
  /// The work is spread over frames; the objects appear together when it is done.
  static std::shared_ptr<const LevelLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
  static std::shared_ptr<const LevelLoad> Unload(std::string_view name);

  /// A request is waiting or under way.
  static bool IsLoading();
  static bool IsLoaded(std::string_view name);
  /// The level that new objects belong to: the oldest one loaded, unless another has succeeded it. Empty
  /// when there is none.
  static std::string ActiveName();

  static bool Exists(std::string_view name);
  static std::vector<std::string> Names();
  /// The resource "LevelOrder.json": the level that the app opens with, then those that follow it.
  static std::vector<std::string> Order();
  static DataFile Read(std::string_view name);

  // For the frame loop
  static void Step();
  static void Clear();

 private:
  struct Request;

  static std::shared_ptr<LevelLoad> Enqueue(Request request);
  static bool Advance(Request& request);
  static void UnloadWhere(const std::function<bool(const std::string& name)>& chosen);

  static std::vector<std::unique_ptr<Request>> requests;
};
