/*
 * Shows one social link as a button: CPAboutUsDataManager hands a new copy its picture and address
 * through SetData, and a tap opens that address.
 */
#include "framework/crosspromotion/aboutus/cp_about_us_social_media_button.h"

#include "engine/ui/ui_image.h"
#include "framework/crosspromotion/pages/cp_helper.h"
#include "platform/url_opener.h"

namespace Kivo::CrossPromotion {

void CPAboutUsSocialMediaButton::Describe(Type<CPAboutUsSocialMediaButton>& type) {
  type.Field("icon", &CPAboutUsSocialMediaButton::icon)
      .Field("url", &CPAboutUsSocialMediaButton::url)
      .Method("OpenSocialMediaWebsite", &CPAboutUsSocialMediaButton::OpenSocialMediaWebsite);
}

void CPAboutUsSocialMediaButton::SetData(std::shared_ptr<Sprite> picture, std::string link) {
  if (picture) icon->sprite = std::move(picture);
  url = std::move(link);
}

void CPAboutUsSocialMediaButton::OpenSocialMediaWebsite() {
  // Opens whatever address SetData stored last, and logs no event.
  if (CPHelper::SingleInputCheck()) UrlOpener::Open(url);
}

}  // namespace Kivo::CrossPromotion
