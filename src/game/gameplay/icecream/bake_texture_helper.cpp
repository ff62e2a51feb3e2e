/*
 * Draws a camera's view into a texture at once and leaves the slow PNG encoding to a worker. One
 * bake at most is pending: `Update` polls for its end, while a new bake, a pause or the object's
 * destruction waits for it and writes it out.
 */
#include "game/gameplay/icecream/bake_texture_helper.h"

#include <chrono>
#include <utility>

#include "engine/core/workers.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"

void BakeTextureHelper::Describe(Type<BakeTextureHelper>& type) {
  type.Field("overrideCamera", &BakeTextureHelper::overrideCamera);
}

void BakeTextureHelper::BakeTexture(const std::string& textureName) {
  FinishSaving();  // files are written in the order of their bakes
  std::shared_ptr<Texture> picture = RenderTextureImage(*GetCamera());
  // The worker holds the pixels and not the texture, which stays in `saving` until the file is
  // written.
  auto png = Workers::Run([pixels = picture->Pixels()] { return pixels.EncodePng(); });
  saving = Saving{textureName, std::move(picture), std::move(png)};
}

void BakeTextureHelper::FinishSaving() {
  if (!saving) return;
  // Emptied before the write, so a bake is handed over only once.
  Saving done = *std::exchange(saving, std::nullopt);
  IcecreamTextureHelper::SaveBakedIcecreamTexture(done.name, std::move(done.picture), done.png.get());
}

void BakeTextureHelper::Update() {
  // A wait of zero seconds only asks, so an unfinished encoding does not hold up the frame.
  if (saving && saving->png.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishSaving();
}

void BakeTextureHelper::OnApplicationPause(bool paused) {
  if (paused) FinishSaving();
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
  // A camera that had no target gets none back. The local pointer keeps the new one alive for the
  // read below.
  cam.targetTexture = usualTarget;
  return std::make_shared<Texture>(target->ReadPixels(PixelFormat::Rgb), TextureOptions{.readable = true});
}
