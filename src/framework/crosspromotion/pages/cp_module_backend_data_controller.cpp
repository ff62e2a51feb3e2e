/*
 * Turns picture bytes from the backend into sprites for UI images.
 */
#include "framework/crosspromotion/pages/cp_module_backend_data_controller.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"

namespace Kivo::CrossPromotion {

void CPModuleBackendDataController::UpdateSpriteBasedOnBackendData(UiImage& image, std::string_view bytes) {
  if (auto sprite = ConvertBytesToSprite(bytes)) image.sprite = std::move(sprite);
}

std::shared_ptr<Sprite> CPModuleBackendDataController::ConvertBytesToSprite(std::string_view bytes) {
  std::optional<Image> picture = Image::Decode(bytes);
  // The decoded pixels are moved, not copied, into a texture made for this sprite. A failed decode
  // ends as null, which the update above tests for.
  return picture ? Sprite::FromTexture(std::make_shared<Texture>(std::move(*picture))) : nullptr;
}

}  // namespace Kivo::CrossPromotion
