#pragma once

#include <functional>
#include <string>

#include "engine/core/record_fields.h"
#include "engine/ui/ui_button.h"
#include "framework/base/kivo_base_initializable.h"

namespace Kivo::Base {

struct KivoBaseTestModeButtonConfig {
  std::string buttonText;
  Color buttonColor = kWhite;
};
BOOST_DESCRIBE_STRUCT(KivoBaseTestModeButtonConfig, (), (buttonText, buttonColor))

/// How the toggle looks while test mode is on, and off.
struct KivoBaseTestModeButtonSettings {
  KivoBaseTestModeButtonConfig enabledButtonConfig, disabledButtonConfig;
};
BOOST_DESCRIBE_STRUCT(KivoBaseTestModeButtonSettings, (), (enabledButtonConfig, disabledButtonConfig))

/// A button of the test-mode panel, with a `UiImage` and a `UiText` below it. It is also a handle for
/// dragging the panel.
class KivoBaseTestModeButton : public UiButton, public IKivoBaseInitializable {
 public:
  /// Hides it until it is animated in.
  void Initialize() override;

  // These stay silent while the console is maximised.
  Event<> OnButtonClick;
  Event<const UiPointer&> OnButtonBeginDrag, OnButtonDrag, OnButtonEndDrag;

  bool IsDragged() const { return isDragged; }

  void ApplyConfig(const KivoBaseTestModeButtonConfig& config);
  KivoBaseTestModeButtonConfig GetConfig() const;
  void ToggleAlpha(bool transparent);

  void ToggleButtonInstantly(bool shown) { Object().SetLocalScale(Vec3(shown ? 1 : 0)); }
  void AnimateButton(bool in, float duration, std::function<void()> onComplete = {});
  void TryStopButtonTweens();

 private:
  bool AcceptsDrag() const override;
  void HandleBeginDrag(const UiPointer& pointer) override;
  void HandleDrag(const UiPointer& pointer) override { OnButtonDrag.Raise(pointer); }
  void HandleEndDrag(const UiPointer& pointer) override;
  void HandleClick();

  bool isDragged = false;
};

}  // namespace Kivo::Base
