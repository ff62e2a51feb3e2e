#pragma once

#include <vector>

#include "framework/base/logging/kivo_console.h"
#include "framework/base/testmode/kivo_base_test_mode_tier_selector.h"

class RectTransform;

namespace Kivo::Base {

/// The testers' floating panel. Any of its buttons drags it; let go, it docks at the top or on a side, clear
/// of the console. This component's rectangle is the whole screen, and the panel hangs from its top centre.
class KivoBaseTestModeControls : public Component,
                                 public IKivoBaseInitializable,
                                 public KivoConsole::IKivoConsoleListener {
 public:
  static void Describe(Type<KivoBaseTestModeControls>& type);

  Event<> OnClickTestModeToggle;
  Event<> OnClickTestModeCloseButton;
  Event<KivoBaseTestModeTierType> OnTierSelected;

  /// Leaves the panel hidden.
  void Initialize() override;
  void EnableControls();
  void DisableControls(bool immediately);
  void DisplayTestMode(const KivoBaseTestModeData& data);

  void HandleOnConsoleToggled(bool isVisible) override;

 private:
  /// An anchored position and a turn in degrees.
  struct Dock {
    Vec2 position{0};
    float rotation = 0;
  };

  void RegisterButtons();
  Routine AnimateControlsIn();
  Routine AnimateControlsOut();

  void Handle_OnButtonBeginDrag(const UiPointer& pointer);
  void Handle_OnButtonDrag(const UiPointer& pointer);
  void Handle_OnButtonEndDrag();

  Dock NearestDock() const;
  /// On the nearer side, and at least `clearance` below the top.
  Dock SideDock(float clearance) const;
  float ConsoleHeight() const;
  bool IsContentCoveredByConsole() const;
  void MoveContentBelowConsole() { MoveContent(SideDock(ConsoleHeight())); }
  void MoveContent(const Dock& dock);

  KivoBaseTestModeButtonSettings modeToggleSettings;
  Ref<KivoBaseTestModeButton> modeToggle, closeButton;
  Ref<KivoBaseTestModeTierSelector> tierSelector;
  Ref<RectTransform> contentTransform;

  Ref<RectTransform> controlsTransform;
  std::vector<Ref<KivoBaseTestModeButton>> allButtons;
  Vec2 dragPositionOffset{0};
  Dock lastDock;  // where the tester put it
  bool hasConsoleMovedContent = false;
};

}  // namespace Kivo::Base
