/*
 * Runs a blend from the first dropped piece to the finished flavour. A piece is recorded and
 * carried over the jar while the lid waits to close; the closed lid arms the button, and holding
 * that raises `splashHeight` until it reaches `kDoneHeight`. Then `blendDone` is set for good, the
 * pieces shrink away, the new flavour shows and the lid opens again. Most steps are started by an
 * event or by the end of a tween, so `blendDone` is what keeps late ones from disturbing a
 * finished blend.
 */
#include "game/gameplay/kitchen/blender/blender.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/gameplay/kitchen/blender/blender_blade.h"
#include "game/gameplay/kitchen/blender/blender_button.h"
#include "game/gameplay/kitchen/blender/blender_lid.h"
#include "game/gameplay/kitchen/blender/blender_splash.h"
#include "game/gameplay/kitchen/ingredients/add_on_stuff.h"
#include "game/gameplay/kitchen/ingredients/new_taste.h"
#include "game/gameplay/kitchen/ingredients/original_taste.h"
#include "game/gameplay/kitchen/steps/kitchen_scene.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/ui/in_game_ui.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr float kDoneHeight = 1.2F;  // the mixture whirls on for a moment in a full jar
constexpr float kDropSpread = 0.5F;  // to either side of the wait position
constexpr Vec3 kDropForce{0, -270, 0};

// Seconds.
constexpr float kCarryTime = 0.3F;
// Counted from the drop, so after the 0.3 seconds of carrying, a piece has about 0.5 seconds to
// fall in.
constexpr float kCloseDelay = 0.8F;
constexpr float kHintDelay = 3;
constexpr float kShrinkTime = 0.1F;
constexpr float kRevealDelay = 1.5F;

}  // namespace

// The tweens below find "OnNewTasteMoveFinish" and "ShowNewTaste" by these strings, so a renamed
// method must be changed in both places.
void Blender::Describe(Type<Blender>& type) {
  type.Field("tasteWaitPosition", &Blender::tasteWaitPosition)
      .Field("maxTasteCount", &Blender::maxTasteCount)
      .Field("maxAddOnCount", &Blender::maxAddOnCount)
      .Field("newTaste", &Blender::newTaste)
      .Field("splashRiseSpeed", &Blender::splashRiseSpeed)
      .Field("splashFallSpeed", &Blender::splashFallSpeed)
      .State("tasteList", &Blender::tasteList)
      .State("addOnList", &Blender::addOnList)
      .State("blendDone", &Blender::blendDone)
      .State("splashHeight", &Blender::splashHeight)
      .Method("OnNewTasteMoveFinish", &Blender::OnNewTasteMoveFinish)
      .Method("ShowNewTaste", &Blender::ShowNewTaste)
      .Method("ReachMaxTasteCount", &Blender::ReachMaxTasteCount)
      .Method("ReachMaxAddOnCount", &Blender::ReachMaxAddOnCount)
      .Method("HideUIDoneButton", &Blender::HideUIDoneButton)
      .Method("ChangeIntoNewTaste", &Blender::ChangeIntoNewTaste);
}

void Blender::PutStuffIn(StuffInBlender& stuff) {
  ++StuffInBlender::stuffInBlenderRenderQueue;
  HideUIDoneButton();
  AddStuffInList(stuff);
  const Vec3 overJar = tasteWaitPosition->Position() + kRight * Random::Range(-kDropSpread, kDropSpread);
  const ScheduledTweenParams carry{.onComplete = "OnNewTasteMoveFinish",
                                   .onCompleteTarget = &Object(),
                                   .onCompleteParams = Ref<Tracked>(&stuff)};
  TweenScheduler::Move(stuff.Object(), overJar, kCarryTime, carry.ToHash());
  lid->Close(kCloseDelay);
}

void Blender::HideUIDoneButton() { InGameUI::HideUIButton(UIButtonType::Done, false); }

void Blender::ChangeIntoNewTaste() {
  DisablePhysics();
  OldTasteScaleIn();
}

// Both events belong to the class and not to one piece, so these two subscriptions serve whichever
// piece is dragged or falls.
void Blender::Awake() {
  StuffInBlender::OnStuffDragStart.Subscribe(this, &Blender::HandleOnStuffDragStart);
  StuffInBlender::OnStuffFall.Subscribe(this, &Blender::HandleOnStuffFall);
}

// Sinks the mixture in every frame, held or not; `HandleOnButtonHold` makes up for it.
void Blender::Update() {
  if (splashHeight <= 0) return;
  splashHeight -= Time::Delta() * splashFallSpeed;
  splash->SetHeight(splashHeight);
}

void Blender::Initialize() {
  button = GetInChildren<BlenderButton>();
  button->OnButtonTouch.Subscribe(this, &Blender::OnButtonTouch);
  button->OnButtonHold.Subscribe(this, &Blender::HandleOnButtonHold);
  button->OnButtonRelease.Subscribe(this, &Blender::OnButtonRelease);
  lid = GetInChildren<BlenderLid>();
  lid->OnLidClose.Subscribe(this, &Blender::HandleOnLidClose);
  blade = GetInChildren<BlenderBlade>();
  splash = GetInChildren<BlenderSplash>();
  splash->StartWorking();
  splash->SetHeight(0);
}

void Blender::AddStuffInList(StuffInBlender& stuff) {
  // Below the new taste's object, the pieces shrink along with it in `OldTasteScaleIn`.
  stuff.Object().SetParent(&newTaste->Object());
  if (auto* taste = dynamic_cast<OriginalTaste*>(&stuff)) AddTaste(*taste);
  if (auto* addOn = dynamic_cast<AddOnStuff*>(&stuff)) AddAddOn(*addOn);
}

void Blender::AddTaste(OriginalTaste& taste) {
  tasteList.emplace_back(&taste);
  newTaste->AddNewTasteType(taste.GetTasteType());
  button->SetTasteCount(static_cast<int>(tasteList.size()));
  // The piece is already recorded by now. Reaching the maximum is only announced, and nothing here
  // turns a further piece away.
  if (std::ssize(tasteList) >= maxTasteCount) ReachMaxTasteCount();
}

void Blender::AddAddOn(AddOnStuff& addOn) {
  addOnList.emplace_back(&addOn);
  newTaste->AddAddOnStuffType(addOn.Type());
  if (addOn.Type() == AddOnSutffType::Chocolate) splash->SetHasChocolate(addOn.Object());
  if (addOn.Type() == AddOnSutffType::Oreo) splash->SetHasCookie(addOn.Object());
  if (std::ssize(addOnList) >= maxAddOnCount) ReachMaxAddOnCount();
}

// A piece may still be on its way when the blend ends. Its physics must then stay off, as
// `DisablePhysics` has already run.
void Blender::OnNewTasteMoveFinish(StuffInBlender* stuff) {
  if (!blendDone) stuff->EnablePhysics(kDropForce);
}

void Blender::HandleOnStuffDragStart() { lid->Open(0); }

void Blender::HandleOnStuffFall() { lid->Close(0); }

// Add-ons alone do not arm the button; at least one taste must be in the jar.
void Blender::HandleOnLidClose() {
  // A lid that was still bouncing when the blend ended must not arm the button for a second one.
  if (tasteList.empty() || blendDone) return;
  button->ShowHint(0);
  button->EnableButton();
}

void Blender::OnButtonTouch() {
  button->StopHint();
  blade->TurnOnBlade();
  // Read anew at each touch, so a taste added between two holds colours the second one.
  SetSplashColors();
}

void Blender::HandleOnButtonHold() {
  if (splashHeight < kDoneHeight) {
    // Adding the fall speed cancels what `Update` takes away, which leaves the rise speed as the
    // net gain. At the default 0.5 a second, an empty jar is done after about 2.4 seconds of
    // holding.
    splashHeight += Time::Delta() * (splashRiseSpeed + splashFallSpeed);
  } else {
    // Must be set before `NewTasteDone`, whose release of the button runs `OnButtonRelease` at
    // once. With the flag still false, that would show the hint and never reach `BlendDone`.
    blendDone = true;
    NewTasteDone();
  }
}

// After an early release the mixture sinks but is not reset, so a new hold goes on from the height
// that is left.
void Blender::OnButtonRelease() {
  blade->TurnOffBlade();
  if (blendDone) {
    BlendDone();
  } else {
    button->ShowHint(kHintDelay);
  }
}

void Blender::SetSplashColors() {
  std::vector<Color> colors;
  for (const TasteType taste : newTaste->GetTasteTypes()) {
    colors.push_back(IcecreamTextureHelper::GetTasteColor(taste));
  }
  splash->SetColors(colors);
}

void Blender::NewTasteDone() {
  button->DisableButton();  // releases it, which leads to `BlendDone`
  ChangeIntoNewTaste();
}

void Blender::BlendDone() {
  // Without a current `KitchenScene` there is nobody to tell, but the lid still opens.
  if (auto* kitchen = SceneStepManager::GetCurrentScene<KitchenScene>()) kitchen->KitchenSceneDone();
  lid->Open(kRevealDelay);
}

void Blender::DisablePhysics() {
  for (OriginalTaste* taste : tasteList) {
    // A piece may be gone by now, which leaves its reference null.
    if (taste) taste->DisablePhysics();
  }
  for (AddOnStuff* addOn : addOnList) {
    if (addOn) addOn->DisablePhysics();
  }
}

void Blender::OldTasteScaleIn() {
  // This easing first swells the pieces a little and then pulls them down to nothing.
  const ScheduledTweenParams shrink{.easeType = ScheduledTweenEaseType::easeInBack,
                                    .onComplete = "ShowNewTaste",
                                    .onCompleteTarget = &Object()};
  TweenScheduler::Scale(newTaste->Object(), Vec3(0), kShrinkTime, shrink.ToHash());
}

// Runs when the scale has reached 0, so the pieces are out of sight before the new model appears.
void Blender::ShowNewTaste() {
  button->StopHint();
  newTaste->ShowNewTasteModel();
}
