#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/temporary_folder.h"

/// The real engine with an empty scene, the packaged assets and a fixed clock. Class-wide state is not
/// reset, so run tests through CTest, or one at a time with --gtest_filter.
class EngineTest : public testing::Test, public Tracked {
 protected:
  static constexpr float kFrame = 1.F / 60;

  EngineTest();

  void RunFrames(int count = 1);
  void RunFor(float seconds);

  /// Adds the objects of a JSON list of level entries to the scene.
  void Place(std::string_view entries);
  /// The object at `path`, or its component `T`; throws when there is none.
  static SceneObject& At(std::string_view path);
  template <class T>
  static T& At(std::string_view path) {
    if (T* component = At(path).Get<T>()) return *component;
    throw std::out_of_range("no such component on " + std::string(path));
  }

  /// One finger, at viewport points. Each runs one frame.
  void Down(Vec2 point);
  void MoveTo(Vec2 point);
  void Up();

  TemporaryFolder data;       // the persistent data folder
  TemporaryFolder resources;  // files written here stand in for packaged resources
  std::vector<std::string> log;
  Engine engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
  *out << WriteData(vector);
}

}  // namespace glm
