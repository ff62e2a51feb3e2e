/*
 * Runs the life that the pages share: Awake sets up the layout, subscribes to the backend's images
 * and reports to CPManager; opening and closing then keep isOpen and CPLoader's on-screen flag in
 * step. The orientation controller has to run before the canvas is used, because it is what
 * assigns it.
 */
#include "framework/crosspromotion/pages/cp_module.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/base/kivo_base.h"
#include "framework/crosspromotion/cp_controller.h"
#include "framework/crosspromotion/cp_loader.h"
#include "framework/crosspromotion/cp_manager.h"
#include "framework/crosspromotion/pages/cp_helper.h"
#include "framework/crosspromotion/pages/cp_orientation_controller.h"

namespace Kivo::CrossPromotion {

void CPModule::Describe(Type<CPModule>& type) {
  type.Field("cpTweener", &CPModule::cpTweener)
      .State("canBeShow", &CPModule::canBeShow)
      .State("isOpen", &CPModule::isOpen);
  type.Method("OnOpenModule", &CPModule::OnOpenModule).Method("OnCloseModule", &CPModule::OnCloseModule);
  type.Check(&CPModule::CheckOrientationController);
}

void CPModule::OnOpenModule() {
  // A refusal is silent, so an override or caller has to read IsOpen to learn whether the page
  // opened.
  if (isOpen || !MayOpen()) return;
  CPLoader::SetIsModuleOnScreen(true);
  isOpen = true;
}

void CPModule::OnCloseModule() {
  // Without this test, closing a page that is not open would clear a flag that another page had
  // set.
  if (!isOpen) return;
  CPLoader::SetIsModuleOnScreen(false);
  isOpen = false;
}

void CPModule::AnimateButton(AnimationType type, CPTweenerInOut::Callback onFinish, bool immediately) {
  // A page without a tweener drops onFinish uncalled.
  if (!cpTweener) return;
  // The controller is told first, because an immediate animation runs its callback before Animate
  // returns.
  CPController::SetSubModuleAnimationState(*this, type == AnimationType::IN);
  cpTweener->Animate(type, std::move(onFinish), immediately);
}

void CPModule::SetCameraDepth(float depth) {
  if (Camera* camera = CPManager::GetCPCamera()) camera->depth = depth;
}

bool CPModule::MayOpen() { return !Base::KivoBase::IsOnScreen() && CPHelper::SingleInputCheck(); }

void CPModule::RegisterCameraToCanvas() { canvas->camera = CPManager::GetCPCamera(); }

void CPModule::Awake() {
  Object().KeepAcrossLoads();
  cpOrientationController = Get<CPOrientationController>();
  cpOrientationController->Initialize();
  RegisterForOnLoadedBackendImagesLoaded();
  if (CPManager* manager = CPManager::Instance()) manager->OnModuleLoaded(*this);
}

void CPModule::CheckOrientationController() const {
  // Awake uses the controller without a null test and relies on this rule.
  if (!Get<CPOrientationController>()) throw ContentError("needs a CPOrientationController on its object");
}

}  // namespace Kivo::CrossPromotion
