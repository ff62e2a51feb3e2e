#pragma once

#include <memory>

#include "engine/scene/component.h"

class Sprite;
class UiImage;

namespace Kivo::CrossPromotion {

class CPAboutUsSocialMediaButton : public Component {
 public:
  static void Describe(Type<CPAboutUsSocialMediaButton>& type);

  /// Without a picture it keeps the icon of its template.
  void SetData(std::shared_ptr<Sprite> picture, std::string link);
  void OpenSocialMediaWebsite();

 private:
  Ref<UiImage> icon;
  std::string url;
};

}  // namespace Kivo::CrossPromotion
