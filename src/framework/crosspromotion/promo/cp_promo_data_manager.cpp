/*
 * Copies the promotion button's pictures, text and visibility from the current page data into the
 * UI.
 */
#include "framework/crosspromotion/promo/cp_promo_data_manager.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/crosspromotion/data/cp_data_manager.h"

namespace Kivo::CrossPromotion {

void CPPromoDataManager::Describe(Type<CPPromoDataManager>& type) {
  type.Field("promoBGImage", &CPPromoDataManager::promoBGImage)
      .Field("promoPopUpImage", &CPPromoDataManager::promoPopUpImage)
      .Field("popUpText", &CPPromoDataManager::popUpText)
      .Field("popUpObjectToHide", &CPPromoDataManager::popUpObjectToHide)
      .Method("ShowHidePopUp", &CPPromoDataManager::ShowHidePopUp);
}

void CPPromoDataManager::FillUIWithCPData() {
  // The data is dereferenced without a test, so a caller must make sure that there is some.
  const CPDataPromoPage& page = CPDataManager::Data()->promoPage;
  UpdateSpriteBasedOnBackendData(*promoBGImage, page.promoSprite);
  UpdateSpriteBasedOnBackendData(*promoPopUpImage, page.popUpMsg.imageSprite);
  // The text is replaced even by an empty one, whereas the pictures above stay as they are when
  // their bytes cannot be decoded.
  popUpText->text = page.popUpMsg.text;
  ShowHidePopUp(page.popUpMsg.hide);  // for this page, backends send "hide" to show it
}

}  // namespace Kivo::CrossPromotion
