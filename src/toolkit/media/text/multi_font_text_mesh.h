#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "toolkit/media/text/sprite_font.h"

struct SpriteCollection;

BOOST_DEFINE_ENUM_CLASS(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight)

/// Draws a text through the `MeshRenderer` on its object, which it adds if need be, taking each character
/// from the first font that has it. A character that none has takes no room; so a line feed breaks the drawn
/// line only when a font has one. Changes to the fields show after `Commit`.
class MultiFontTextMesh : public Component {
 public:
  struct Char {
    explicit operator bool() const { return glyph; }

    const SpriteFont::Glyph* glyph = nullptr;
    const SpriteFont* font = nullptr;
    size_t fontIndex = 0;
  };

  static void Describe(Type<MultiFontTextMesh>& type);

  /// Brings the mesh up to date, reusing its buffers unless `maxChars` has changed.
  void Commit();
  /// Builds the mesh, if there is a font and the buffers are missing, of the wrong size or `force`d.
  void Init(bool force = false);
  virtual bool UsesSpriteCollection(const SpriteCollection&) const { return true; }
  virtual void ForceBuild() { Init(true); }
  /// Sets `scale`, keeping its signs, from a `PixelPerfectHelper`, a `SpriteCamera` or the main camera.
  void MakePixelPerfect();
  /// Removes the null fonts.
  void CollapseFonts() { std::erase(fonts, nullptr); }

  Char GetChar(char32_t code) const;
  bool HasFontWithChar(char32_t code) const { return bool(GetChar(code)); }
  /// Of the committed text after wrapping, without the line feeds that break a line.
  int NumTotalCharacters() const;
  int NumDrawnCharacters() const;
  const std::string& WrappedText() const { return wrappedText; }

  /// The width of the widest line, and minus the height of all lines. It stops at `maxChars`.
  Vec2 GetMeshDimensionsForString(std::string_view measured) const;
  float GetYAnchorForHeight(float height) const;
  float GetXAnchorForWidth(float width) const;

  std::vector<std::shared_ptr<SpriteFont>> fonts;
  /// UTF-8.
  std::string text;
  Color color = kWhite;
  /// Of each character's bottom edge, with `useGradient`.
  Color color2 = kWhite;
  bool useGradient = false;
  TextAnchor anchor = TextAnchor::LowerLeft;
  Vec3 scale{1};
  /// What lies beyond is cut off. Line feeds count.
  int maxChars = 16;
  /// Calls `MakePixelPerfect` on creation.
  bool pixelPerfect = false;
  /// Added after each character and between lines, before scaling.
  float spacing = 0;
  float lineSpacing = 0;
  /// Words that reach `wrapDistance` run into the next line of the text.
  bool wordWrap = false;
  float wrapDistance = 1;

 private:
  void Awake() override;
  void OnDestroy() override;

  size_t Capacity() const { return std::max(maxChars, 0); }
  float LineHeight() const;
  float PixelPerfectFactor() const;
  size_t WordsThatFit(std::span<const std::string> words) const;
  void WrapText();
  void Fill();
  void FillTextData();
  void PlaceQuad(std::span<Vertex> quad, const SpriteFont::Glyph& glyph, Vec2 pen) const;

  std::string wrappedText;
  std::shared_ptr<Mesh> mesh;
};
