/*
 * Finds its touch target at the start and keeps it hidden until `ShowButton` is called. A touch
 * then resets the progress at once, without asking, and the button shrinks away.
 */
#include "game/shell/save/reset_button.h"

#include "engine/render/renderer.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr float kShownScale = 0.32F;
constexpr float kPopTime = 0.3F;

}  // namespace

void ResetButton::ShowButton() {
  // Starts from nothing, so that the button pops up to its size. `Start` must have run, as it sets
  // `button`.
  button->Object().SetLocalScale(Vec3(0));
  button->Get<Renderer>()->SetEnabled(true);
  button->Get<Collider>()->SetEnabled(true);
  TweenScheduler::Scale(button->Object(), Vec3(kShownScale), kPopTime,
                        ScheduledTweenParams{.easeType = ScheduledTweenEaseType::easeOutBack}.ToHash());
}

void ResetButton::Start() {
  button = GetInChildren<InputDetector>();
  button->OnTouch.Subscribe(this, &ResetButton::HandleOnTouch);
  // The renderer and the collider are separate: the first hides the button, the second keeps it
  // from being touched unseen.
  button->Get<Renderer>()->SetEnabled(false);
  button->Get<Collider>()->SetEnabled(false);
}

void ResetButton::HandleOnTouch() {
  IcecreamSaveDataManager::ResetGameData();
  Hide();
}

void ResetButton::Hide() {
  SceneObject& target = button->Object();
  // Off before the shrinking begins, so that a second touch in those 0.3 seconds cannot reset
  // again.
  button->Get<Collider>()->SetEnabled(false);
  TweenScheduler::Scale(target, Vec3(0), kPopTime,
                        ScheduledTweenParams{.easeType = ScheduledTweenEaseType::easeInBack}.ToHash());
  // A full turn about its own centre, in the same time as the shrinking.
  TweenScheduler::RotateAround(target, target.Position(), kForward, 360, kPopTime);
}
