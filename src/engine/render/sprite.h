#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// Named pictures in one texture.
struct SpriteCollection {
  struct Frame {
    /// Pixels from the bottom left of the texture.
    Rect rect;
    /// The point that sits at the object's origin, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5F};
  };

  /// The resource NAME.sprites.json. One whose texture comes at run time gives "size" in place of "texture".
  static std::shared_ptr<SpriteCollection> Load(std::string_view name);

  std::string name;
  /// Its main texture is the atlas, which may be replaced by one of any resolution. Without one the sprites
  /// are not drawn.
  std::shared_ptr<Material> material = std::make_shared<Material>("shader/sprite");
  /// The size of the atlas that the frames were measured in.
  Vec2 size{1};
  float pixelsPerUnit = 256;
  std::map<std::string, Frame, std::less<>> frames;
};

/// One picture of a collection.
class Sprite {
 public:
  Sprite(std::shared_ptr<SpriteCollection> collection, std::string name,
         const SpriteCollection::Frame& frame);

  /// "COLLECTION#NAME", or the name of a texture for the whole of it.
  static std::shared_ptr<Sprite> Load(std::string_view name);
  /// The whole texture, centred, at 256 pixels a unit.
  static std::shared_ptr<Sprite> FromTexture(const std::shared_ptr<Texture>& texture);

  /// Its name within the collection.
  const std::string& Name() const { return name; }
  const std::shared_ptr<SpriteCollection>& Collection() const { return collection; }
  Texture* Atlas() const { return collection->material->MainTexture().get(); }
  /// The part of the atlas, from 0 to 1.
  const Rect& Uv() const { return uv; }
  /// What it covers around its pivot, in units.
  const Rect& Area() const { return area; }
  Mesh& Quad() { return quad; }

 private:
  std::shared_ptr<SpriteCollection> collection;
  std::string name;
  Rect uv;
  Rect area;
  Mesh quad;
};
