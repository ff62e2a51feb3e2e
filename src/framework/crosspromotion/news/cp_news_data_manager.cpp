/*
 * Copies the news part of the current document into the news button's texts, pictures and pop-up.
 * CPNewsManager calls FillUIWithCPData when the news pictures are in or the backend has confirmed
 * the document, so it may run more than once for one document.
 */
#include "framework/crosspromotion/news/cp_news_data_manager.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/crosspromotion/data/cp_data_manager.h"

namespace Kivo::CrossPromotion {

void CPNewsDataManager::Describe(Type<CPNewsDataManager>& type) {
  type.Field("newsBGImage", &CPNewsDataManager::newsBGImage)
      .Field("newsPopUpImage", &CPNewsDataManager::newsPopUpImage)
      .Field("bubbleSpeechText", &CPNewsDataManager::bubbleSpeechText)
      .Field("popUpText", &CPNewsDataManager::popUpText)
      .Field("bubbleSpeechObjectToHide", &CPNewsDataManager::bubbleSpeechObjectToHide)
      .Field("popUpObjectToHide", &CPNewsDataManager::popUpObjectToHide)
      .Field("rig_UINews", &CPNewsDataManager::rig_UINews)
      .Field("rig_UITextBubble", &CPNewsDataManager::rig_UITextBubble)
      .Method("ShowHidePopUp", &CPNewsDataManager::ShowHidePopUp);
}

void CPNewsDataManager::FillUIWithCPData() {
  // Data() must not be null here; CPNewsManager checks that before it calls.
  const CPDataNewsPage& page = CPDataManager::Data()->newsPage;
  rig_UINews->SetActive(true);
  rig_UITextBubble->SetActive(true);
  popUpText->text = page.popUpMsg.text;
  bubbleSpeechText->text = page.buttonText;
  if (page.buttonText.empty()) bubbleSpeechObjectToHide->SetActive(false);
  UpdateSpriteBasedOnBackendData(*newsBGImage, page.newsPageSprite);
  UpdateSpriteBasedOnBackendData(*newsPopUpImage, page.popUpMsg.imageSprite);
  newsBGImage->color = kWhite;
  // The flag is inverted on its way to the scene object: hide = true ends as SetActive(false).
  ShowHidePopUp(page.popUpMsg.hide);
}

}  // namespace Kivo::CrossPromotion
