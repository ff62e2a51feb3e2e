/*
 * Turns a child's moves in the kitchen into swipes and presses, each followed by the wait it
 * needs. Larger moves rest on smaller ones: Fill() on Drop(), Drop() on TurnPage(), Blend() on
 * PressButton(). Readiness is read from the components' fields as text.
 */
#include "playthrough/kitchen_playthrough.h"

#include "game/gameplay/kitchen/blender/blender.h"
#include "game/gameplay/kitchen/blender/blender_button.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/steps/scene_step_manager.h"

bool KitchenPlaythrough::WaitForStep(SceneType step) {
  return WaitUntil([&] { return CurrentStep() == step && !CustomLoader::IsLoading(); });
}

SceneType KitchenPlaythrough::CurrentStep() {
  const GameScene* step = SceneStepManager::GetCurrentScene();
  return step ? step->GetSceneType() : SceneType::None;
}

void KitchenPlaythrough::TurnPage(int direction) {
  // For 1 the finger goes from 0.65 to 0.35, so the pages move left.
  const Vec2 reach(0.15F * static_cast<float>(direction), 0);
  Swipe(kOverJar + reach, kOverJar - reach);
  game->Wait(0.3F);
}

void KitchenPlaythrough::Drop(std::string_view holder, Vec2 to) {
  const auto place = [&] { return TouchPoint(*Scene::FindObject(holder)); };
  // The place is measured anew after each turn, since the holder moves with its page. Four pages
  // need three turns at most; within reach means an x from 0.1 to 0.9.
  for (int turns = 0; turns < 3 && std::abs(place().x - 0.5F) > 0.4F; ++turns)
    TurnPage(place().x > 0.5F ? 1 : -1);
  ASSERT_NEAR(place().x, 0.5F, 0.4F) << holder << " cannot be reached";
  Swipe(place(), to);
  game->Wait(0.7F);
}

void KitchenPlaythrough::Fill(std::initializer_list<std::string_view> holders) {
  for (const std::string_view holder : holders) Drop(holder);
}

void KitchenPlaythrough::PressButton() {
  BlenderButton& button = The<BlenderButton>();
  ASSERT_TRUE(WaitUntil([&] { return FieldOf(button, "enable") == "true"; }));
  game->Down(PointOf(button));
}

void KitchenPlaythrough::Blend() {
  PressButton();
  ASSERT_TRUE(WaitUntil([] { return FieldOf(The<Blender>(), "blendDone") == "true"; }));
  game->Up();
}

std::string FieldOf(const Component& component, std::string_view name) {
  return component.Description().FindField(name)->write(component);
}
