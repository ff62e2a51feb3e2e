#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// Draws a sprite in its object's x-y plane, readable from -z.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);
  SpriteRenderer() : Renderer("material/default_sprite") {}

  /// Shows another sprite of the same collection. When there is none of that name it keeps the present one,
  /// notes the name as missing and gives false.
  bool SetSprite(std::string_view name);
  Shape CurrentShape(Quat cameraRotation) override;
  void AddAppearances(std::vector<Appearance>& appearances) const override;

  std::shared_ptr<Sprite> sprite;
  /// Stretches the sprite to this many units.
  std::optional<Vec2> size;
};
