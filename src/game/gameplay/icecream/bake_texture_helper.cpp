#include "game/gameplay/icecream/bake_texture_helper.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"

void BakeTextureHelper::Describe(Type<BakeTextureHelper>& type) {
  type.Field("overrideCamera", &BakeTextureHelper::overrideCamera);
}

void BakeTextureHelper::BakeTexture(const std::string& textureName) {
  IcecreamTextureHelper::SaveBakedIcecreamTexture(textureName, RenderTextureImage(*GetCamera()));
}

Camera* BakeTextureHelper::GetCamera() const {
  if (overrideCamera) return overrideCamera.Get();
  Camera* own = Get<Camera>();
  return own ? own : Camera::Main();
}

std::shared_ptr<Texture> BakeTextureHelper::RenderTextureImage(Camera& cam) {
  constexpr int kSize = IcecreamTextureHelper::kBakedSize;
  const auto target = cam.targetTexture ? cam.targetTexture : std::make_shared<RenderTexture>(kSize, kSize);
  const auto usualTarget = std::exchange(cam.targetTexture, target);
  cam.Render();
  cam.targetTexture = usualTarget;
  return std::make_shared<Texture>(target->ReadPixels(PixelFormat::Rgb), TextureOptions{.readable = true});
}
