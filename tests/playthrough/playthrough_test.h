#pragma once

#include <functional>
#include <optional>

#include "playtest/playtest.h"
#include "playtest/touch_point.h"
#include "support/engine_test.h"

/// Plays the real levels by touches. Class-wide state is not reset, so a test opens the game once; to
/// play on after a restart, run the first part inside `InEarlierRun`.
class PlaythroughTest : public testing::Test {
 protected:
  /// Opens the game on `level`, or as a player would. Change `options` and write into `data` first.
  void Open(std::string level = "", Playtest::Pace pace = {});

  /// Runs `play` in a process of its own, which leaves only its files behind.
  void InEarlierRun(const std::function<void()>& play);

  /// Runs frames until `condition` holds; false when it has not after `seconds`.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 20);

  void Tap(Vec2 point);
  void Tap(Component& component) { Tap(PointOf(component)); }
  /// Down, a glide of `seconds`, and up.
  void Swipe(Vec2 from, Vec2 to, float seconds = 0.3F);

  static Vec2 PointOf(Component& component) { return TouchPoint(component.Object()); }

  /// The first active `T`, or the one on the object at `path`; throws when there is none.
  template <class T>
  static T& The(std::string_view path = "") {
    const SceneObject* object = Scene::FindObject(path);
    if (T* found = path.empty() ? Scene::Find<T>() : object ? object->Get<T>() : nullptr) return *found;
    throw std::out_of_range(fmt::format("there is no {} at \"{}\"", typeid(T).name(), path));
  }

  TemporaryFolder data;       // the persistent data folder
  TemporaryFolder resources;  // files written here stand in for packaged resources
  Options options{.dataFolder = data.Path(), .overlayFolder = resources.Path()};
  std::optional<Playtest> game;
};
