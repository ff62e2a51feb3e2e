#pragma once

#include <vector>

#include "engine/scene/component.h"

class RectTransform;

namespace Kivo::Base {

/// Lists the panels that are to keep clear of a notch. No screen that we run on has one, so none is moved.
class KivoSafeAreaScaler : public Component {
 public:
  static void Describe(Type<KivoSafeAreaScaler>& type);

  std::vector<Ref<RectTransform>> panelList;
};

/// Obsolete: use `KivoSafeAreaScaler`. Stretches its panels over the screen, shifted away from the notch on
/// a screen with an edge of 1125 pixels.
class KivoSetCanvasBoundsIPhoneX : public Component {
 public:
  static void Describe(Type<KivoSetCanvasBoundsIPhoneX>& type);

  std::vector<Ref<RectTransform>> panelList;

 private:
  void Awake() override;
  void Update() override;
  void ResizeToFitSafeArea();

  Vec2 lastScreenSize{0};
};

}  // namespace Kivo::Base
