#pragma once

#include <initializer_list>
#include <string_view>

#include "game/shell/steps/scene_type.h"
#include "playthrough/playthrough_test.h"

/// What a child does in the kitchen. Holders go by their objects' names, such as "MintTub" and "KiwiBowl".
class KitchenPlaythrough : public PlaythroughTest {
 protected:
  static constexpr Vec2 kOverJar{0.5F, 0.68F};
  static constexpr Vec2 kBesideJar{0.06F, 0.6F};

  /// Until that step is the current one and no level is loading.
  [[nodiscard]] bool WaitForStep(SceneType step);
  static SceneType CurrentStep();

  /// Swipes to the next page for 1, and to the one before for -1.
  void TurnPage(int direction);
  /// Turns to the holder's page, takes a piece, lets it go at `to` and waits for it to land.
  void Drop(std::string_view holder, Vec2 to = kOverJar);
  void Fill(std::initializer_list<std::string_view> holders);

  /// Waits until the button is armed, and leaves the finger on it.
  void PressButton();
  void Blend();
};

/// A field of a component, as `playtest` would show it.
std::string FieldOf(const Component& component, std::string_view name);
