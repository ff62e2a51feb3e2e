/*
 * Runs the testers' panel: passes its buttons' clicks on as its own events, animates it in and
 * out, and docks it after a drag. A drag moves `contentTransform` freely; on release the nearest
 * dock is kept in `lastDock`. The console's visibility may then push the panel lower and later let
 * it return there. Positions are measured from the top centre of the screen, so y is negative
 * further down.
 */
#include "framework/base/testmode/kivo_base_test_mode_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "framework/base/tween/kivo_tween_transform.h"

namespace Kivo::Base {

namespace {

constexpr float kConsoleHeightFactor = 2.3F;  // the screen's height over the console's
constexpr float kInDuration = 0.6F;           // seconds, of each button
constexpr float kOutDuration = 0.3F;
constexpr float kDockingSpeed = 500;  // canvas units a second
constexpr float kMinDockingTime = 2;

}  // namespace

void KivoBaseTestModeControls::Describe(Type<KivoBaseTestModeControls>& type) {
  type.Field("modeToggleSettings", &KivoBaseTestModeControls::modeToggleSettings)
      .Field("modeToggle", &KivoBaseTestModeControls::modeToggle)
      .Field("closeButton", &KivoBaseTestModeControls::closeButton)
      .Field("tierSelector", &KivoBaseTestModeControls::tierSelector)
      .Field("contentTransform", &KivoBaseTestModeControls::contentTransform);
}

void KivoBaseTestModeControls::Initialize() {
  controlsTransform = Get<RectTransform>();
  modeToggle->Initialize();
  modeToggle->OnButtonClick.Subscribe(this, [this] { OnClickTestModeToggle.Raise(); });
  closeButton->Initialize();
  closeButton->OnButtonClick.Subscribe(this, [this] { OnClickTestModeCloseButton.Raise(); });
  tierSelector->Initialize();
  tierSelector->OnTierSelected.Subscribe(
      this, [this](KivoBaseTestModeTierType tier) { OnTierSelected.Raise(tier); });
  DisableControls(true);
  RegisterButtons();
  // Registered last, because the console's callback needs `controlsTransform`.
  KivoConsole::RegisterListener(this);
}

void KivoBaseTestModeControls::RegisterButtons() {
  for (KivoBaseTestModeButton* button : tierSelector->Buttons()) allButtons.emplace_back(button);
  allButtons.insert(allButtons.end(), {modeToggle, closeButton});
  for (const auto& button : allButtons) {
    button->OnButtonBeginDrag.Subscribe(this, &KivoBaseTestModeControls::Handle_OnButtonBeginDrag);
    button->OnButtonDrag.Subscribe(this, &KivoBaseTestModeControls::Handle_OnButtonDrag);
    button->OnButtonEndDrag.Subscribe(this, &KivoBaseTestModeControls::Handle_OnButtonEndDrag);
  }
}

void KivoBaseTestModeControls::EnableControls() {
  Object().SetActive(true);
  StartRoutine(AnimateControlsIn());
}

void KivoBaseTestModeControls::DisableControls(bool immediately) {
  // Without this, a panel closed 0.4 seconds into its opening would still get its close button
  // animated in at 0.6 seconds.
  StopAllRoutines();
  if (immediately) {
    Object().SetActive(false);
  } else {
    StartRoutine(AnimateControlsOut());
  }
}

void KivoBaseTestModeControls::DisplayTestMode(const KivoBaseTestModeData& data) {
  modeToggle->ApplyConfig(data.isTestModeEnabled ? modeToggleSettings.enabledButtonConfig
                                                 : modeToggleSettings.disabledButtonConfig);
  tierSelector->ShowSelectedTier(data.testModeTierType);
}

Routine KivoBaseTestModeControls::AnimateControlsIn() {
  modeToggle->AnimateButton(true, kInDuration);
  co_await WaitSeconds(kInDuration / 2);
  tierSelector->AnimateSelector(true, kInDuration);
  co_await WaitSeconds(kInDuration / 2);
  closeButton->AnimateButton(true, kInDuration);
}

Routine KivoBaseTestModeControls::AnimateControlsOut() {
  modeToggle->AnimateButton(false, kOutDuration);
  tierSelector->AnimateSelector(false, kOutDuration);
  closeButton->AnimateButton(false, kOutDuration);
  // Deactivating the object at once would hide the buttons before their closing animation could be
  // seen.
  co_await WaitSeconds(kOutDuration);
  Object().SetActive(false);
}

void KivoBaseTestModeControls::Handle_OnButtonBeginDrag(const UiPointer& pointer) {
  // A docking animation still under way would pull against the pointer.
  KivoTweenTransform::StopAll(contentTransform->Object());
  for (const auto& button : allButtons) button->ToggleAlpha(true);
  // Keeps the panel from jumping to the pointer. Pressed at (30, -40) with the panel at (10, -10),
  // the offset is (20, -30); a pointer at (50, -60) then puts the panel at (30, -30).
  dragPositionOffset =
      controlsTransform->ScreenToLocal(pointer.pressPosition) - contentTransform->anchoredPosition;
}

void KivoBaseTestModeControls::Handle_OnButtonDrag(const UiPointer& pointer) {
  contentTransform->anchoredPosition =
      controlsTransform->ScreenToLocal(pointer.position) - dragPositionOffset;
}

void KivoBaseTestModeControls::Handle_OnButtonEndDrag() {
  for (const auto& button : allButtons) button->ToggleAlpha(false);
  // Has to be set before the check below, which looks at `lastDock` and not at the panel's present
  // position.
  lastDock = NearestDock();
  // A panel released under an open console goes below it by the tester's own drag, so closing the
  // console does not move it back.
  hasConsoleMovedContent = false;
  if (KivoConsole::IsVisible() && IsContentCoveredByConsole()) {
    MoveContentBelowConsole();
  } else {
    MoveContent(lastDock);
  }
}

void KivoBaseTestModeControls::HandleOnConsoleToggled(bool isVisible) {
  if (isVisible && IsContentCoveredByConsole()) {
    // `lastDock` is left alone here, so that hiding the console can return the panel to it.
    hasConsoleMovedContent = true;
    MoveContentBelowConsole();
  } else if (!isVisible && hasConsoleMovedContent) {
    MoveContent(lastDock);
  }
}

KivoBaseTestModeControls::Dock KivoBaseTestModeControls::NearestDock() const {
  const float side = controlsTransform->LocalRect().Max().x;
  const Vec2 half = contentTransform->LocalRect().Size() / 2.F;
  const Vec2 at = contentTransform->anchoredPosition;
  const bool isUpright = contentTransform->Object().LocalEulerAngles() == Vec3(0);
  // A panel turned on its side swaps its width and height. With `side` 960 and `half` (200, 50),
  // an upright panel at (600, -300) has gaps of 160 and 300 and goes to the side; at (100, -300)
  // they are 660 and 300, and it goes to the top. The clamp needs a panel no wider than the
  // screen.
  const float sideGap = side - std::abs(at.x) - (isUpright ? half.x : half.y);
  const float topGap = std::abs(at.y) - (isUpright ? 0 : half.x);
  return sideGap < topGap ? SideDock(0) : Dock{{std::clamp(at.x, half.x - side, side - half.x), 0}};
}

KivoBaseTestModeControls::Dock KivoBaseTestModeControls::SideDock(float clearance) const {
  const Rect area = controlsTransform->LocalRect();
  const float halfWidth = contentTransform->LocalRect().width / 2;
  const Vec2 at = contentTransform->anchoredPosition;
  // Turned, the panel reaches half its width above and below its position. With a height of 1080,
  // a half width of 200 and no clearance, y stays between -880 and -200. Where the limits
  // conflict, the bottom of the screen wins over the clearance.
  const float y = std::max(std::min(at.y, -clearance - halfWidth), halfWidth - area.height);
  return at.x > 0 ? Dock{{area.Max().x, y}, -90} : Dock{{area.Min().x, y}, 90};
}

float KivoBaseTestModeControls::ConsoleHeight() const {
  return controlsTransform->LocalRect().height / kConsoleHeightFactor;
}

bool KivoBaseTestModeControls::IsContentCoveredByConsole() const {
  // A rotation of 0 means the top dock, which the console covers. On a side, with a height of 1080
  // and a half width of 200, the limit is about 670: a dock at -500 is covered, one at -700 is
  // not.
  return lastDock.rotation == 0 ||
         std::abs(lastDock.position.y) < ConsoleHeight() + contentTransform->LocalRect().Max().x;
}

void KivoBaseTestModeControls::MoveContent(const Dock& dock) {
  KivoTweenTransform::StopAll(contentTransform->Object());
  // The turn is made at once and only the position is animated, so `NearestDock` never meets a
  // half-turned panel.
  contentTransform->Object().SetLocalEulerAngles({0, 0, dock.rotation});
  const float distance = glm::distance(contentTransform->anchoredPosition, dock.position);
  // The minimum time governs up to 1000 units: 600 units take 2 seconds, 1500 take 3.
  KivoTweenTransform::KivoMoveLocal(
      *contentTransform, dock.position,
      {std::max(distance / kDockingSpeed, kMinDockingTime), KivoTweenEaseType::ElasticOut});
}

}  // namespace Kivo::Base
