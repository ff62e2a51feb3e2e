#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "game/shell/save/save_data.h"

class Renderer;
class Texture;

/// Gives every flavour its look. Only the first three tastes and the first three add-ons show.
///
/// Tubs and the kitchen's ball mix the look as they are drawn. Scoops wear it baked into one picture,
/// which is kept in a file named after their tub.
class IcecreamTextureHelper {
 public:
  /// The width and height of a baked picture.
  static constexpr int kBakedSize = 512;

  /// Loads the textures for the rest of the run. The instance itself holds nothing.
  IcecreamTextureHelper();

  /// White for `None`.
  static Color GetTasteColor(TasteType type);

  // Each of these is null when no such picture is packaged.
  static std::shared_ptr<Texture> GetTasteTexture(TasteType type);
  static std::shared_ptr<Texture> GetIcecreamTexture(TasteType type);
  static std::shared_ptr<Texture> GetAddOnStuffTexture(AddOnSutffType type);
  /// A single colour uses the pattern for two.
  static std::shared_ptr<Texture> GetBallTypeTexture(IcecreamBallType type, int colorCount);
  static std::shared_ptr<Texture> GetContainerTypeTexture(IcecreamBallType type, int colorCount);

  /// Dresses a renderer's own copy of "material/flavour_tub", whose tastes are colours.
  static void DressTub(Renderer& renderer, const IcecreamContainerData& flavour);
  /// Switches a renderer on, and dresses its own copy of "material/flavour_ball" or "material/flavour_bake",
  /// whose tastes are textures.
  static void DressKitchenBall(Renderer& renderer, const IcecreamContainerData& flavour);

  /// The main texture for a tub's scoops: its baked picture, or one drawn afresh when that cannot be read.
  static std::shared_ptr<Texture> GetBallTexture(const IcecreamContainerData& tub);
  /// Draws the picture that baking the flavour would give. No file is read or written.
  static std::shared_ptr<Texture> DrawBallTexture(const IcecreamContainerData& flavour);

  static std::string GetBakedIcecreamTextureNameByContainerId(int containerIndex);
  /// `texture` must be readable. When the file cannot be written that is logged, the old file stays whole,
  /// and `texture` stands in for it until the game ends.
  static void SaveBakedIcecreamTexture(const std::string& name, std::shared_ptr<Texture> texture);
  /// The same, with the picture encoded as PNG already.
  static void SaveBakedIcecreamTexture(const std::string& name, std::shared_ptr<Texture> texture,
                                       const std::string& png);
  /// Blank when there is no readable file.
  static std::shared_ptr<Texture> LoadBakedIcecreamTexture(const std::string& name);
  static void ClearBakedIcecreanTexture(const std::string& name);
  /// Forgets the pictures that stand in for files that could not be written, as their files' folder goes.
  static void ForgetUnsavedBakes();

 private:
  static void LoadAddOnStuffTexture();
  static void LoadBallTypeTexture();
  static void LoadContainerTypeTexture();
  static void LoadTasteTexture();
  static void LoedIcecreamTexture();
};
