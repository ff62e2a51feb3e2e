#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/texture.h"

class Material;
class Mesh;
class Shader;
struct ShaderProgram;

BOOST_DEFINE_ENUM_CLASS(BlendMode, Opaque, Alpha, Additive, Multiply)
BOOST_DEFINE_ENUM_CLASS(CullMode, Back, Front, None)

/// One sub-mesh to be drawn, and where.
struct DrawCall {
  Mesh* mesh = nullptr;
  size_t subMesh = 0;
  Mat4 modelView{1};
  Mat4 projection{1};
  Color tint = kWhite;
  /// Stands in for the material's main texture.
  Texture* texture = nullptr;
  /// In pixels.
  float targetHeight = 1;
};

/// A way of drawing: with a material, or with the overlay's when that is null, and with a texture that stands
/// in for the material's main one.
struct Appearance {
  const Material* material = nullptr;
  Texture* texture = nullptr;
};

/// A shader, values for its properties, and how its pixels join the picture. Copies are independent.
/// A number that was never set reads as 0, and a texture that is not set draws as white.
class Material {
 public:
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kBlendedQueue = 3000;

  /// Starts with the shader's defaults. Throws a `ContentError` when there is no such shader.
  explicit Material(std::string_view shaderName);

  /// The resource NAME.material.json.
  static std::shared_ptr<Material> Load(std::string_view name);
  /// {"shader": "shader/toon", "blend": "Alpha", "_Color": "#ff8f7a", "_MainTex": "texture/x", ...}
  static std::shared_ptr<Material> Read(const Data& data);

  bool Has(std::string_view property) const;
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
  Vec4 GetVector(std::string_view property) const;
  void SetVector(std::string_view property, Vec4 value);
  Color GetColor(std::string_view property = "_Color") const;
  void SetColor(std::string_view property, Color color);
  void SetColor(Color color) { SetColor("_Color", color); }
  const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  Vec2 MainTextureScale() const;
  void SetMainTextureScale(Vec2 scale);
  Vec2 MainTextureOffset() const;
  void SetMainTextureOffset(Vec2 offset);

  BlendMode Blend() const { return blend; }
  /// Also sets the queue and the depth writing that are usual for the mode.
  void SetBlend(BlendMode mode);

  /// Draws into GL's current target; with `_Outline` above 0, a second time for the outline.
  void Draw(const DrawCall& call) const;

  /// Whether one of its textures is a picture that waits to be decoded until it is first drawn.
  bool HasUndecodedTexture() const;
  /// A copy that draws with the textures' stand-ins, which a driver samples with the same code.
  Material WithStandIns() const;

  /// What a driver tells apart when it builds its code for a draw: draws of one kind run the same code.
  struct Kind {
    const Shader* shader;
    uint32_t variant;
    bool outlined;
    BlendMode blend;
    CullMode cull;
    bool depthTest;
    bool depthWrite;
    std::optional<TextureWrap> wrap;
    std::vector<const Texture*> standIns;  // for its textures, by property, and for the call's

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the made comparison's 0 for a pointer
    auto operator<=>(const Kind&) const = default;
  };
  Kind KindOf(const DrawCall& call) const;
  /// The shader and variant that the call is drawn with.
  std::pair<const Shader*, uint32_t> ProgramFor(const DrawCall& call) const {
    return {shader.get(), VariantFor(call)};
  }

  /// Lower queues are drawn first.
  int renderQueue = kOpaqueQueue;
  CullMode cull = CullMode::Back;
  bool depthTest = true;
  bool depthWrite = true;
  /// Overrides the wrap mode of every texture.
  std::optional<TextureWrap> wrap;

 private:
  void Configure(const Data& settings);
  void ReadProperty(std::string_view property, const Data& value);
  Texture* TextureFor(std::string_view property, const DrawCall& call) const;
  uint32_t VariantFor(const DrawCall& call) const;
  void DrawPass(ShaderProgram& program, CullMode passCull, const DrawCall& call, bool outline) const;
  void SendProperties(const ShaderProgram& program, const DrawCall& call) const;

  std::shared_ptr<Shader> shader;
  BlendMode blend = BlendMode::Opaque;
  std::map<std::string, Vec4, std::less<>> vectors;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};
