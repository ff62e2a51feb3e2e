/*
 * Shows the texture of the syrup camera on one quad, cut to the box round the drops. LateUpdate
 * keeps that camera active only while there are drops. CurrentShape gives an empty shape without
 * them, and FindDrops relies on that because it reads the first drop.
 */
#include "game/gameplay/toppings/syrup_picture.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "game/gameplay/toppings/syrup_meta_ball.h"

void SyrupPicture::Describe(Type<SyrupPicture>& type) {
  type.Base<Renderer>()
      .Field("syrupCamera", &SyrupPicture::syrupCamera)
      .Field("margin", &SyrupPicture::margin)
      .Field("lift", &SyrupPicture::lift);
}

Renderer::Shape SyrupPicture::CurrentShape(Quat) {
  if (!syrupCamera->IsRunning() || SyrupMetaBall::All().empty()) return {};
  const Bounds drops = FindDrops();
  // In shares of the viewport: with a margin of 0.05, drops from 0.02 to 0.5 give a min of 0 and a
  // size of 0.55.
  const Vec2 min = glm::clamp(Vec2(drops.min) - margin, 0.F, 1.F);
  const Vec2 size = glm::clamp(Vec2(drops.max) + margin, 0.F, 1.F) - min;
  const Rect area{min.x, min.y, size.x, size.y};

  quad.Clear();
  // The area serves as texture coordinates too, which the loop reads as viewport positions, so
  // each corner lands where the camera saw that part of the texture.
  quad.AddQuad(area, area);
  for (Vertex& vertex : quad.EditVertices()) {
    vertex.position = syrupCamera->ViewportToWorldPoint({vertex.uv, drops.min.z - lift});
  }
  return {.mesh = &quad, .texture = syrupCamera->targetTexture.get()};
}

void SyrupPicture::LateUpdate() { syrupCamera->Object().SetActive(!SyrupMetaBall::All().empty()); }

Bounds SyrupPicture::FindDrops() const {
  const auto placeOf = [this](const SyrupMetaBall* drop) {
    return syrupCamera->WorldToViewportPoint(drop->Object().Position());
  };
  const Vec3 first = placeOf(SyrupMetaBall::All().front());
  Bounds box{first, first};
  for (const SyrupMetaBall* drop : SyrupMetaBall::All()) box.Include(placeOf(drop));
  return box;
}
