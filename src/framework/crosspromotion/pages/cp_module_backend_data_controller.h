#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

class Sprite;
class UiImage;

namespace Kivo::CrossPromotion {

/// Fills a page's canvas, on whose object it sits, from the backend's data.
class CPModuleBackendDataController : public Component {
 public:
  /// Only while `CPDataManager` has data.
  virtual void FillUIWithCPData() {}

  /// Without a picture in `bytes`, the image keeps the one that it has.
  static void UpdateSpriteBasedOnBackendData(UiImage& image, std::string_view bytes);
  /// Null for what is no PNG or JPEG file.
  static std::shared_ptr<Sprite> ConvertBytesToSprite(std::string_view bytes);
};

}  // namespace Kivo::CrossPromotion
