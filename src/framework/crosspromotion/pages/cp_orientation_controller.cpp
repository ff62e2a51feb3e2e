/*
 * Picks one of a page's two canvases by the screen's shape, destroys the other and hands the one
 * that is left to the CPModule on the same object. CPModule::Awake calls Initialize, so the page
 * has its canvas before it is reported as loaded. The about-us variant adds panels and
 * backgrounds, which start hidden.
 */
#include "framework/crosspromotion/pages/cp_orientation_controller.h"

#include "engine/ui/canvas.h"
#include "framework/crosspromotion/cp_module_settings.h"
#include "framework/crosspromotion/pages/cp_module.h"
#include "framework/crosspromotion/pages/cp_tweener_in_out.h"

namespace Kivo::CrossPromotion {

void CPOrientationController::Describe(Type<CPOrientationController>& type) {
  type.Field("landscapeCanvas", &CPOrientationController::landscapeCanvas)
      .Field("landscapeTweener", &CPOrientationController::landscapeTweener)
      .Field("portraitCanvas", &CPOrientationController::portraitCanvas)
      .Field("portraitTweener", &CPOrientationController::portraitTweener)
      .Check(&CPOrientationController::CheckCanvases);
}

void CPOrientationController::Initialize() {
  const bool landscape = CPModuleSettings::IsLandscapeModeOn();
  const Ref<Canvas> canvas = landscape ? landscapeCanvas : portraitCanvas;
  const Ref<CPTweenerInOut> tweener = landscape ? landscapeTweener : portraitTweener;
  canvas->Object().SetActive(true);
  (landscape ? portraitCanvas : landscapeCanvas)->Object().DestroyNow();

  if (auto* page = Get<CPModule>()) {
    page->canvas = canvas;
    // A layout without a tweener leaves the page with the cpTweener from its own fields.
    if (tweener) page->cpTweener = tweener;
  }
}

void CPOrientationController::CheckCanvases() const {
  // Both are required whatever the screen's shape, since Initialize shows one and destroys the
  // other without a null test.
  if (!landscapeCanvas || !portraitCanvas) throw ContentError("needs a canvas for each orientation");
}

void CPAboutUsOrientationController::Describe(Type<CPAboutUsOrientationController>& type) {
  type.Base<CPOrientationController>()
      .Field("landscapeAboutUsPanel", &CPAboutUsOrientationController::landscapeAboutUsPanel)
      .Field("portraitAboutUsPanel", &CPAboutUsOrientationController::portraitAboutUsPanel)
      .Field("landscapeBackground", &CPAboutUsOrientationController::landscapeBackground)
      .Field("portraitBackground", &CPAboutUsOrientationController::portraitBackground);
}

void CPAboutUsOrientationController::Initialize() {
  // The base goes first: it destroys one layout, so the panels of that layout are already gone
  // when the rest are hidden.
  CPOrientationController::Initialize();
  SetActiveAboutUsPanel(false);
}

void CPAboutUsOrientationController::SetActiveAboutUsPanel(bool show) {
  for (const auto& object :
       {landscapeAboutUsPanel, landscapeBackground, portraitAboutUsPanel, portraitBackground}) {
    // This skips the panels of the destroyed layout as well as fields that were left unset.
    if (object) object->SetActive(show);
  }
}

}  // namespace Kivo::CrossPromotion
