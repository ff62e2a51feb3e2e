/*
 * Reads sprite collections from JSON and turns frames measured in pixels into quads with atlas
 * coordinates. Sprite::Load splits a name at its first '#', gets the collection through Resources
 * and builds a new Sprite from the frame found there; a name without '#' is taken as a texture and
 * wrapped in a collection of its own. A sprite shares ownership of its collection, which holds the
 * material and atlas.
 */
#include "engine/render/sprite.h"

#include "engine/io/resources.h"

namespace {

Rect RectAt(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

SpriteCollection::Frame ReadFrame(const Data& data) {
  data.AllowOnly({"rect", "pivot"});
  return {data.Get<Rect>("rect"), data.Get("pivot", Vec2(0.5F))};
}

}  // namespace

std::shared_ptr<SpriteCollection> SpriteCollection::Load(std::string_view name) {
  const auto file = Resources::ReadData(fmt::format("{}.sprites.json", name));
  if (!file) return nullptr;
  const Data data = file->Root();
  data.AllowOnly({"texture", "size", "pixelsPerUnit", "sprites"});

  auto collection = std::make_shared<SpriteCollection>();
  const auto texture = data.Get<std::shared_ptr<Texture>>("texture", nullptr);
  collection->name = name;
  collection->material->SetMainTexture(texture);
  // A texture's own size wins, and "size" is then not read.
  collection->size = texture ? texture->Size() : data.Get<Vec2>("size");
  collection->pixelsPerUnit = data.Get("pixelsPerUnit", collection->pixelsPerUnit);
  for (const auto& [key, frame] : data["sprites"].Members()) {
    collection->frames.emplace(key, Within(key, [&frame = frame] { return ReadFrame(frame); }));
  }
  return collection;
}

Sprite::Sprite(std::shared_ptr<SpriteCollection> owner, std::string name,
               const SpriteCollection::Frame& frame)
    : collection(std::move(owner)), name(std::move(name)) {
  // A rect of 128 by 64 pixels at 256 a unit covers 0.5 by 0.25 units, and with its pivot at 0.5
  // the area starts at (-0.25, -0.125). In an atlas 512 wide its uv is 0.25 wide.
  const Vec2 size = frame.rect.Size() / collection->pixelsPerUnit;
  uv = RectAt(frame.rect.Min() / collection->size, frame.rect.Size() / collection->size);
  area = RectAt(-frame.pivot * size, size);
  quad.AddQuad(area, uv);
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name) {
  const size_t hash = name.find('#');
  if (hash == name.npos) return FromTexture(Resources::Load<Texture>(name));

  const auto collection = Resources::Load<SpriteCollection>(name.substr(0, hash));
  if (!collection) return nullptr;
  const auto found = collection->frames.find(name.substr(hash + 1));
  return found == collection->frames.end()
             ? nullptr
             : std::make_shared<Sprite>(collection, found->first, found->second);
}

std::shared_ptr<Sprite> Sprite::FromTexture(const std::shared_ptr<Texture>& texture) {
  if (!texture) return nullptr;
  const auto collection = std::make_shared<SpriteCollection>();
  collection->material->SetMainTexture(texture);
  collection->size = texture->Size();
  // The frame is not entered in the collection's `frames`, so it cannot be found there by name.
  return std::make_shared<Sprite>(collection, texture->Name(),
                                  SpriteCollection::Frame{RectAt(Vec2(0), texture->Size())});
}
