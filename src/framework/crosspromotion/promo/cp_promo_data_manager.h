#pragma once

#include "framework/crosspromotion/pages/cp_module_backend_data_controller.h"

class UiText;

namespace Kivo::CrossPromotion {

/// Fills the promotion button. Until then there is nothing of it to see, as it would lead nowhere.
class CPPromoDataManager : public CPModuleBackendDataController {
 public:
  static void Describe(Type<CPPromoDataManager>& type);

  void FillUIWithCPData() override;
  void ShowHidePopUp(bool show) { popUpObjectToHide->SetActive(show); }

 private:
  Ref<UiImage> promoBGImage, promoPopUpImage;
  Ref<UiText> popUpText;
  Ref<SceneObject> popUpObjectToHide;
};

}  // namespace Kivo::CrossPromotion
