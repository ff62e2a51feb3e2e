#pragma once

#include <string>

#include "engine/scene/component.h"

class RectTransform;
class UiImage;
class UiText;

namespace Kivo::Advertisement {

/// Stands for a banner in an editor. Each has a colour of its own, so that a rotation can be seen.
class BannerEditorAd : public Component {
 public:
  static void Describe(Type<BannerEditorAd>& type);

  void ShowBanner(const std::string& sdkName, bool showOnTop);
  void HideBanner() { Object().Destroy(); }

 private:
  Ref<RectTransform> bannerRect;
  Ref<UiImage> background;
  Ref<UiText> bannerText;
};

}  // namespace Kivo::Advertisement
