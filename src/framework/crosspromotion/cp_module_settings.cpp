/*
 * Answers two questions from the state at the moment of the call and stores nothing, so an answer
 * may change during a run.
 */
#include "framework/crosspromotion/cp_module_settings.h"

#include "engine/core/screen.h"
#include "framework/base/kivo_base.h"

namespace Kivo::CrossPromotion {

// A square screen counts as portrait.
bool CPModuleSettings::IsLandscapeModeOn() { return Screen::Width() > Screen::Height(); }

bool CPModuleSettings::IsSettingPageOnly() {
  const int mode = Base::KivoBase::Instance().RuntimeCoreData().crossPromotionInformationData.overlayMode;
  return static_cast<CPOverlayMode>(mode) == CPOverlayMode::SettingPageOnly;
}

}  // namespace Kivo::CrossPromotion
