#pragma once

#include "engine/scene/component.h"
#include "framework/crosspromotion/cp_module_settings.h"
#include "framework/crosspromotion/pages/cp_tweener_in_out.h"

class Canvas;

namespace Kivo::CrossPromotion {

class CPOrientationController;

/// A page of the parents' corner: the root of its own level, where it stays for the rest of the run. Its
/// object also needs a `CPOrientationController`.
class CPModule : public Component {
 public:
  static void Describe(Type<CPModule>& type);

  /// Once, when every page has loaded.
  virtual void Initialize() = 0;
  virtual void FillVisualizersWithCPData() {}
  virtual CPModuleType ModuleType() const = 0;
  virtual void RegisterForOnLoadedBackendImagesLoaded() = 0;
  virtual void UnregisterForOnLoadedBackendImagesLoaded() = 0;
  /// Recomputes `canBeShow`.
  virtual void CheckIfModuleCanBeShow() {}
  virtual void OnOpenModule();
  virtual void OnCloseModule();

  bool IsOpen() const { return isOpen; }
  /// Moves the page's button, if it has one, and lets `CPController` know where it is going.
  void AnimateButton(AnimationType type, CPTweenerInOut::Callback onFinish = {}, bool immediately = false);

  Ref<Canvas> canvas;
  Ref<CPTweenerInOut> cpTweener;
  bool canBeShow = false;

 protected:
  /// Depths of the module's camera.
  static constexpr float kOpenDepth = 95;
  static constexpr float kClosedDepth = 90;

  static void SetCameraDepth(float depth);
  /// Nothing covers the game, and at most one finger is down.
  static bool MayOpen();

  void RegisterCameraToCanvas();

  Ref<CPOrientationController> cpOrientationController;

 private:
  void Awake() override;
  void OnDestroy() override { UnregisterForOnLoadedBackendImagesLoaded(); }

  void CheckOrientationController() const;

  bool isOpen = false;
};

}  // namespace Kivo::CrossPromotion
