/*
 * Draws the sprite's own quad with its atlas as the texture, and gives an empty shape while the
 * sprite or the atlas is missing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/io/resources.h"

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>().Field("sprite", &SpriteRenderer::sprite).Field("size", &SpriteRenderer::size);
}

bool SpriteRenderer::SetSprite(std::string_view name) {
  auto found = Resources::Load<Sprite>(fmt::format("{}#{}", sprite ? sprite->Collection()->name : "", name));
  if (!found) return false;
  sprite = std::move(found);
  return true;
}

void SpriteRenderer::AddAppearances(std::vector<Appearance>& appearances) const {
  if (sprite && sprite->Atlas()) Renderer::AddAppearances(appearances, sprite->Atlas());
}

Renderer::Shape SpriteRenderer::CurrentShape(Quat) {
  if (!sprite || !sprite->Atlas()) return {};
  Mat4 toWorld = Object().WorldMatrix();
  if (size) {
    // Only the x and y axes are scaled, so the pivot stays in place: a sprite 0.5 units wide with
    // a `size` of 2 is stretched 4 times.
    toWorld[0] *= size->x / sprite->Area().width;
    toWorld[1] *= size->y / sprite->Area().height;
  }
  return {&sprite->Quad(), toWorld, sprite->Atlas()};
}
