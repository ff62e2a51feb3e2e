/*
 * Dresses a mock banner with the network's name, a random background and, on request, a place at
 * the top of the screen.
 */
#include "framework/advertising/editor/banner_editor_ad.h"

#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Kivo::Advertisement {

namespace {

/// Of any hue, saturation and value.
Color RandomColor() {
  const float hue = Random::Value();
  const float saturation = Random::Value();
  const float value = Random::Value();
  // Turns the hue into a pure colour. Hue 0 gives (0, 4, 2), then (2, 0, 0) before the clamp, and
  // so (1, 0, 0), red.
  const Vec3 pure = glm::clamp(glm::abs(glm::mod(6 * hue + Vec3(0, 4, 2), 6.F) - 3.F) - 1.F, 0.F, 1.F);
  // Saturation 0 gives white, which value then darkens to grey.
  const Vec3 color = value * glm::mix(Vec3(1), pure, saturation);
  return {color.x, color.y, color.z};
}

}  // namespace

void BannerEditorAd::Describe(Type<BannerEditorAd>& type) {
  type.Field("bannerRect", &BannerEditorAd::bannerRect)
      .Field("background", &BannerEditorAd::background)
      .Field("bannerText", &BannerEditorAd::bannerText);
}

void BannerEditorAd::ShowBanner(const std::string& sdkName, bool showOnTop) {
  Object().KeepAcrossLoads();
  if (showOnTop) {
    bannerRect->anchorMin = bannerRect->anchorMax = {0.5F, 1};
    // Down from the top edge by half the height: 100 high gives y = -50.
    bannerRect->anchoredPosition = {0, -bannerRect->size.y / 2};
  }
  background->color = RandomColor();
  bannerText->text = sdkName + " Banner";
}

}  // namespace Kivo::Advertisement
