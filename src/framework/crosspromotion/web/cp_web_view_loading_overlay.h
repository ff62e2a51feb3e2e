#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kivo::CrossPromotion {

/// Covers the game while a web page loads. It stays open, with nothing to see, for as long as the page shows.
class CPWebViewLoadingOverlay : public Component {
 public:
  static void Describe(Type<CPWebViewLoadingOverlay>& type);

  /// Made from the template of the same name on first use.
  static CPWebViewLoadingOverlay& Instance();
  static CPWebViewLoadingOverlay& GetInstance() { return Instance(); }
  static bool IsPresent() { return static_cast<bool>(instance); }

  /// The user has left by the home button or the Back key.
  Event<> OnCloseLoadingOverlay;

  bool IsVisible() const { return loadingCanvas->IsActiveSelf(); }
  void ShowLoading();
  /// Also closes the notice.
  void HideLoading();
  /// Gives the game its sound and its screen back. Refused while the gate is up.
  void CloseLoadingOverlay(bool fireCallback);

  void HomeButtonLogic() { CloseLoadingOverlay(true); }
  void ShowOverlayBG() { loadingOverlayBG->SetActive(true); }
  void ShowConectionProblemPopUp() { ShowProblem(true); }
  void CloseConectionProblemPopUp() { ShowProblem(false); }

 private:
  enum class State { Close = 1, Open = 2 };

  void Awake() override;
  void Update() override;

  void ShowProblem(bool show);

  static inline Ref<CPWebViewLoadingOverlay> instance;

  Ref<SceneObject> landscape, portrait;
  Ref<SceneObject> loadingCanvas;  // one of the two
  Ref<SceneObject> popUpPanel, loadingSprite, loadingOverlayBG;
  Ref<SceneObject> spinner;  // the part of `loadingSprite` that turns
  State state = State::Close;
};

}  // namespace Kivo::CrossPromotion
