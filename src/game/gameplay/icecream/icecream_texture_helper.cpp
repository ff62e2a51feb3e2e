/*
 * Finds the pictures of tastes, patterns and add-ons by name, and dresses the materials of tubs
 * and scoops with them. The constructor fills lists that belong to the whole file, so the static
 * getters find nothing until one helper has been made. A scoop's finished picture is kept under
 * its container's id in the save's texture folder, or in memory when it could not be written.
 * Where there is none, it is drawn from the flavour.
 */
#include "game/gameplay/icecream/icecream_texture_helper.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "game/shell/save/save_data_reader.h"

namespace {

using TextureList = std::vector<std::shared_ptr<Texture>>;

/// How many tastes, and how many add-ons, a material has room for.
constexpr size_t kSlots = 3;
/// The side of the pictures that a flavour is mixed from. Drawing it larger adds time and no detail.
constexpr int kPatternSize = 256;
/// Scoops' pictures are kept in blocks, as the tastes they are mixed from are: an eighth of the memory.
constexpr TextureOptions kScoopPicture{.compressed = true};

// A taste without an entry here shows as white.
const std::map<TasteType, Color> kColors = {
    {TasteType::Chocolate, Color::FromBytes(149, 66, 0)},
    {TasteType::Vanilla, Color::FromBytes(246, 246, 164)},
    {TasteType::Blueberry, Color::FromBytes(4, 193, 255)},
    {TasteType::Mango, Color::FromBytes(255, 240, 0)},
    {TasteType::Strawberry, Color::FromBytes(255, 135, 87)},
    {TasteType::Tea, Color::FromBytes(180, 236, 92)},
    {TasteType::Peach, Color::FromBytes(255, 194, 255)},
    {TasteType::Grape, Color::FromBytes(194, 168, 255)},
    {TasteType::Mocha, Color::FromBytes(182, 125, 63)},
    {TasteType::Watermelon, Color::FromBytes(244, 32, 142)},
    {TasteType::Mint, Color::FromBytes(135, 225, 135)},
    {TasteType::Prunes, Color::FromBytes(63, 80, 226)},
};

// The lists are replaced on loading, not added to, so making a second helper leaves no duplicates.
TextureList addOnTextureList;
TextureList ballTextureList;
TextureList containerTextureList;
TextureList tasteTextureList;
TextureList icecreamTextureList;

/// Baked pictures whose files could not be written, by name.
std::map<std::string, std::shared_ptr<Texture>> unsavedBakes;

// Packaged pictures are named after the enum values in lower case, and every lookup has to go
// through here to match them.
std::string NameOf(NamedEnum auto value) { return ToLower(EnumName(value)); }

// There is no pattern for one colour: counts 0, 1 and 2 all give the name that ends in "2color".
std::string PatternName(IcecreamBallType type, int colorCount) {
  return fmt::format("{}{}color", NameOf(type), std::max(colorCount, 2));
}

// A missing picture leaves no gap, so a place in the list says nothing about the enum value. That
// is why lookups go by name.
void AppendIfPackaged(TextureList& list, std::string_view folder, std::string_view name) {
  if (auto texture = Resources::Load<Texture>(fmt::format("texture/{}/{}", folder, name))) {
    list.push_back(std::move(texture));
  }
}

template <NamedEnum E>
TextureList LoadOneForEach(std::string_view folder) {
  TextureList list;
  for (const E value : kEnumValues<E>) AppendIfPackaged(list, folder, NameOf(value));
  return list;
}

TextureList LoadPatterns(std::string_view folder) {
  TextureList list;
  for (const IcecreamBallType type : kEnumValues<IcecreamBallType>) {
    for (const int colorCount : {2, 3}) AppendIfPackaged(list, folder, PatternName(type, colorCount));
  }
  return list;
}

// Compares with the texture's own name, which has to be the bare one without its folder. Null when
// nothing matches.
std::shared_ptr<Texture> Find(const TextureList& list, const std::string& name) {
  const auto found = std::ranges::find(list, name, [](const auto& texture) { return texture->Name(); });
  return found == list.end() ? nullptr : *found;
}

// Slots count from 1 in the material: index 0 of "_Texture" is "_Texture1".
std::string SlotName(std::string_view kind, size_t index) { return fmt::format("{}{}", kind, index + 1); }

/// The taste of each slot that is to be set. A single taste fills both slots of its pattern. A flavour of
/// more tastes than slots, which only an edited save can hold, shows its first three in the three-taste
/// pattern rather than in none.
std::vector<TasteType> SlotTastes(const IcecreamContainerData& flavour) {
  std::vector<TasteType> tastes = flavour.tasteTypes;
  if (tastes.size() == 1) return {tastes[0], tastes[0]};
  // Four tastes become the first three; none stay none, and then no taste slot is set.
  tastes.resize(std::min(tastes.size(), kSlots));
  return tastes;
}

void SetAddOns(Material& material, const IcecreamContainerData& flavour) {
  // All the slots are written, the spare ones with None, so that a material dressed before keeps
  // no add-on of its last flavour. Add-ons beyond the third are not shown.
  for (size_t i = 0; i < kSlots; ++i) {
    const AddOnSutffType addOn = i < flavour.addOnTypes.size() ? flavour.addOnTypes[i] : AddOnSutffType::None;
    material.SetTexture(SlotName("_AddOn", i), IcecreamTextureHelper::GetAddOnStuffTexture(addOn));
  }
}

void DressBall(Material& material, const IcecreamContainerData& flavour) {
  const std::vector<TasteType> tastes = SlotTastes(flavour);
  // The pattern is chosen by the number of slots filled, not of tastes, so the two agree: one
  // taste fills two slots and takes the two-colour pattern.
  material.SetTexture("_Channel",
                      IcecreamTextureHelper::GetBallTypeTexture(flavour.ballType, int(tastes.size())));
  for (size_t i = 0; i < tastes.size(); ++i) {
    material.SetTexture(SlotName("_Texture", i), IcecreamTextureHelper::GetIcecreamTexture(tastes[i]));
  }
  SetAddOns(material, flavour);
}

std::string BakedPath(const std::string& name) { return SaveDataReader::TextureFolder() + "/" + name; }

/// Null when there is no such picture, or its file is damaged.
std::shared_ptr<Texture> FindBaked(const std::string& name) {
  // Memory goes first, because a failed write may have left an older picture in the file.
  if (const auto unsaved = unsavedBakes.find(name); unsaved != unsavedBakes.end()) return unsaved->second;
  const std::optional<std::string> file = Files::Read(BakedPath(name));
  std::optional<Image> picture = file ? Image::Decode(*file) : std::nullopt;
  // Each call that gets this far decodes the file into a new texture; nothing is cached here.
  return picture ? std::make_shared<Texture>(std::move(*picture), kScoopPicture) : nullptr;
}

}  // namespace

// The loaders do not depend on each other, so their order is free.
IcecreamTextureHelper::IcecreamTextureHelper() {
  LoadAddOnStuffTexture();
  LoadBallTypeTexture();
  LoadContainerTypeTexture();
  LoadTasteTexture();
  LoedIcecreamTexture();
}

void IcecreamTextureHelper::LoadAddOnStuffTexture() {
  addOnTextureList = LoadOneForEach<AddOnSutffType>("decoration");
}

void IcecreamTextureHelper::LoadBallTypeTexture() { ballTextureList = LoadPatterns("balltype"); }

void IcecreamTextureHelper::LoadContainerTypeTexture() {
  containerTextureList = LoadPatterns("containertype");
}

void IcecreamTextureHelper::LoadTasteTexture() { tasteTextureList = LoadOneForEach<TasteType>("tastetype"); }

void IcecreamTextureHelper::LoedIcecreamTexture() {
  icecreamTextureList = LoadOneForEach<TasteType>("icecreamtexture");
}

Color IcecreamTextureHelper::GetTasteColor(TasteType type) {
  const auto found = kColors.find(type);
  return found == kColors.end() ? kWhite : found->second;
}

std::shared_ptr<Texture> IcecreamTextureHelper::GetTasteTexture(TasteType type) {
  return Find(tasteTextureList, NameOf(type));
}

std::shared_ptr<Texture> IcecreamTextureHelper::GetIcecreamTexture(TasteType type) {
  return Find(icecreamTextureList, NameOf(type));
}

std::shared_ptr<Texture> IcecreamTextureHelper::GetAddOnStuffTexture(AddOnSutffType type) {
  return Find(addOnTextureList, NameOf(type));
}

std::shared_ptr<Texture> IcecreamTextureHelper::GetBallTypeTexture(IcecreamBallType type, int colorCount) {
  return Find(ballTextureList, PatternName(type, colorCount));
}

std::shared_ptr<Texture> IcecreamTextureHelper::GetContainerTypeTexture(IcecreamBallType type,
                                                                        int colorCount) {
  return Find(containerTextureList, PatternName(type, colorCount));
}

// Works as DressBall does, but a tub's tastes are flat colours laid into the container's pattern,
// where a scoop's are pictures. Only this renderer's own material changes, not one that other tubs
// may share.
void IcecreamTextureHelper::DressTub(Renderer& renderer, const IcecreamContainerData& flavour) {
  Material& material = renderer.OwnMaterial();
  const std::vector<TasteType> tastes = SlotTastes(flavour);
  material.SetTexture("_Channel", GetContainerTypeTexture(flavour.ballType, int(tastes.size())));
  for (size_t i = 0; i < tastes.size(); ++i)
    material.SetColor(SlotName("_Color", i), GetTasteColor(tastes[i]));
  SetAddOns(material, flavour);
}

void IcecreamTextureHelper::DressKitchenBall(Renderer& renderer, const IcecreamContainerData& flavour) {
  renderer.SetEnabled(true);
  DressBall(renderer.OwnMaterial(), flavour);
}

// A picture drawn here is not saved, so the next call draws it again unless
// SaveBakedIcecreamTexture has stored one under this id.
std::shared_ptr<Texture> IcecreamTextureHelper::GetBallTexture(const IcecreamContainerData& tub) {
  const auto baked = FindBaked(GetBakedIcecreamTextureNameByContainerId(tub.containerId));
  return baked ? baked : DrawBallTexture(tub);
}

std::shared_ptr<Texture> IcecreamTextureHelper::DrawBallTexture(const IcecreamContainerData& flavour) {
  // A copy, because dressing the packaged material itself would change it for everyone who loads
  // it.
  Material material = *Resources::Require<Material>("material/flavour_bake");
  DressBall(material, flavour);
  RenderTexture picture(kPatternSize, kPatternSize);
  picture.Fill(material);
  // Read back without alpha, so the scoop's picture is opaque. The new texture does not need the
  // render texture, which goes at the end of this call.
  return std::make_shared<Texture>(picture.ReadPixels(PixelFormat::Rgb), kScoopPicture);
}

// The id in digits is the whole file name: container 7 is stored as "7", with no extension.
std::string IcecreamTextureHelper::GetBakedIcecreamTextureNameByContainerId(int containerIndex) {
  return std::to_string(containerIndex);
}

void IcecreamTextureHelper::SaveBakedIcecreamTexture(const std::string& name,
                                                     std::shared_ptr<Texture> texture) {
  // Encoded in a statement of its own, because the texture is moved away in the next one, and the
  // order in which a call's arguments are evaluated is not fixed.
  const std::string png = texture->Pixels().EncodePng();
  SaveBakedIcecreamTexture(name, std::move(texture), png);
}

void IcecreamTextureHelper::SaveBakedIcecreamTexture(const std::string& name,
                                                     std::shared_ptr<Texture> texture,
                                                     const std::string& png) {
  // FindBaked asks the memory first, so an older copy left there would hide the picture that is
  // now written.
  unsavedBakes.erase(name);
  // An error code is true when the write failed. The picture then lives in memory until it is
  // saved again, cleared or forgotten.
  if (const std::error_code error = Files::Replace(BakedPath(name), png)) {
    Log::Error("Cannot write {}: {}", BakedPath(name), error.message());
    unsavedBakes[name] = std::move(texture);
  }
}

// Never null: where FindBaked has nothing, the caller gets a plain white picture. It is not
// stored, so the name still counts as having none.
std::shared_ptr<Texture> IcecreamTextureHelper::LoadBakedIcecreamTexture(const std::string& name) {
  if (auto baked = FindBaked(name)) return baked;
  return std::make_shared<Texture>(Image(kBakedSize, kBakedSize, PixelFormat::Rgb, Color32::From(kWhite)));
}

// Both places have to be emptied, or FindBaked would go on finding the picture in the other.
void IcecreamTextureHelper::ClearBakedIcecreanTexture(const std::string& name) {
  unsavedBakes.erase(name);
  Files::Remove(BakedPath(name));
}

// Drops only the copies in memory. Pictures that reached their files are still found.
void IcecreamTextureHelper::ForgetUnsavedBakes() { unsavedBakes.clear(); }
