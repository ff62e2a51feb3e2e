#include "framework/base/safearea/safe_area.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace Kivo::Base {

namespace {

constexpr int kIPhoneXShortEdge = 1125;  // pixels
constexpr float kNotchDepth = 88;

Vec2 SafeAreaOrigin() {
  if (Screen::Width() == kIPhoneXShortEdge) return {0, -kNotchDepth};
  if (Screen::Height() == kIPhoneXShortEdge) return {kNotchDepth, 0};
  return {0, 0};
}

}  // namespace

void KivoSafeAreaScaler::Describe(Type<KivoSafeAreaScaler>& type) {
  type.Field("panelList", &KivoSafeAreaScaler::panelList);
}

void KivoSetCanvasBoundsIPhoneX::Describe(Type<KivoSetCanvasBoundsIPhoneX>& type) {
  type.Field("panelList", &KivoSetCanvasBoundsIPhoneX::panelList);
}

void KivoSetCanvasBoundsIPhoneX::Awake() {
  Log::Error("This class is obsolote. Please, use KivoSafeAreaScaler instead.");
}

void KivoSetCanvasBoundsIPhoneX::Update() {
  if (std::exchange(lastScreenSize, Screen::Size()) != Screen::Size()) ResizeToFitSafeArea();
}

void KivoSetCanvasBoundsIPhoneX::ResizeToFitSafeArea() {
  const Vec2 shift = SafeAreaOrigin() / Screen::Size();
  for (const auto& panel : panelList) {
    if (!panel) continue;
    panel->anchorMin = shift;
    panel->anchorMax = shift + 1.F;
  }
}

}  // namespace Kivo::Base
