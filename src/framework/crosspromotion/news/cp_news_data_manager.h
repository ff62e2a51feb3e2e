#pragma once

#include "framework/crosspromotion/pages/cp_module_backend_data_controller.h"

class UiText;

namespace Kivo::CrossPromotion {

/// Fills the news button. Until then there is nothing of it to see.
class CPNewsDataManager : public CPModuleBackendDataController {
 public:
  static void Describe(Type<CPNewsDataManager>& type);

  void FillUIWithCPData() override;
  void ShowHidePopUp(bool hide) { popUpObjectToHide->SetActive(!hide); }

 private:
  Ref<UiImage> newsBGImage, newsPopUpImage;
  Ref<UiText> bubbleSpeechText, popUpText;
  Ref<SceneObject> bubbleSpeechObjectToHide, popUpObjectToHide;
  Ref<SceneObject> rig_UINews, rig_UITextBubble;
};

}  // namespace Kivo::CrossPromotion
