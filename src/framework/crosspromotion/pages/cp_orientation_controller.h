#pragma once

#include "engine/scene/component.h"

class Canvas;

namespace Kivo::CrossPromotion {

class CPTweenerInOut;

/// Gives the page on its object the layout for the screen's shape, once, and destroys the other.
class CPOrientationController : public Component {
 public:
  static void Describe(Type<CPOrientationController>& type);

  virtual void Initialize();

 private:
  void CheckCanvases() const;

  Ref<Canvas> landscapeCanvas, portraitCanvas;
  Ref<CPTweenerInOut> landscapeTweener, portraitTweener;
};

class CPAboutUsOrientationController : public CPOrientationController {
 public:
  static void Describe(Type<CPAboutUsOrientationController>& type);

  void Initialize() override;
  /// Also after the screen has changed its shape: only one layout is left by then.
  void SetActiveAboutUsPanel(bool show);

 private:
  Ref<SceneObject> landscapeAboutUsPanel, portraitAboutUsPanel;
  Ref<SceneObject> landscapeBackground, portraitBackground;
};

}  // namespace Kivo::CrossPromotion
