/*
 * Keeps a material's settings and turns them, with a draw call, into GL state and uniforms. The
 * shader's defaults are applied first and the material's own data over them. Draw sets blending
 * and depth, picks the shader variant that fits the properties in use, and runs one pass, or two
 * with an outline. A texture in the draw call takes the place of the material's main one, both
 * when drawing and in KindOf.
 */
#include "engine/render/material.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/mat3x3.hpp>

#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace {

// One vector holds the scale in x and y and the offset in z and w, so each setter writes the other
// half back: with (2, 2, 0.5, 0), setting the scale to (3, 3) gives (3, 3, 0.5, 0).
constexpr std::string_view kScaleAndOffset = "_MainTex_ST";

void SetEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

/// Shaders write premultiplied colours.
void SetBlending(BlendMode mode) {
  SetEnabled(GL_BLEND, mode != BlendMode::Opaque);
  // The source is not multiplied by alpha again: half-opaque red arrives as (0.5, 0, 0, 0.5) and
  // over white gives (1, 0.5, 0.5).
  if (mode == BlendMode::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (mode == BlendMode::Additive) glBlendFunc(GL_ONE, GL_ONE);
  // Gives source × target + target × (1 - alpha), so a pixel with colour and alpha 0 leaves the
  // target as it was, and an opaque one multiplies it.
  if (mode == BlendMode::Multiply) glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
}

/// Sends the matrices, and keeps front faces in front under a mirroring transform.
void SendPlacement(const ShaderProgram& program, const DrawCall& call) {
  const Mat4 modelViewProjection = call.projection * call.modelView;
  glUniformMatrix4fv(program.modelViewProjection, 1, GL_FALSE, &modelViewProjection[0].x);

  // The cofactors point normals as the inverse transpose would, and stay finite at scale 0.
  const glm::mat3 axes(call.modelView);
  // Only the directions match: a scale of (2, 1, 1) gives (1, 2, 2) here, where the inverse
  // transpose has (0.5, 1, 1).
  glm::mat3 normals(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
  // This dot product is the determinant, which is negative when an odd number of axes is flipped.
  // The cofactors then point the wrong way and are negated.
  const bool mirrored = glm::dot(axes[0], normals[0]) < 0;
  if (mirrored) normals = -normals;
  glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, &normals[0].x);
  // Front faces are clockwise here, against GL's default, and mirroring reverses their winding on
  // screen.
  glFrontFace(mirrored ? GL_CCW : GL_CW);

  // The lower bound keeps the division below finite when everything is scaled to 0.
  const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]), 1e-6F});
  // The height of a pixel in model units, at distance 1 under a perspective projection. Clip space
  // is 2 high, so 1000 pixels, a projection factor of 2 and a scale of 1 give 0.001.
  glUniform1f(program.pixelSize, 2 / (call.targetHeight * call.projection[1][1] * scale));
}

}  // namespace

Material::Material(std::string_view shaderName) : shader(Resources::Require<Shader>(shaderName)) {
  for (const DataFile& defaults : shader->Defaults()) Configure(defaults.Root());
}

std::shared_ptr<Material> Material::Load(std::string_view name) {
  const auto file = Resources::ReadData(fmt::format("{}.material.json", name));
  return file ? Read(file->Root()) : nullptr;
}

// The shader is needed first, because the constructor applies its defaults, which the data then
// overrides.
std::shared_ptr<Material> Material::Read(const Data& data) {
  auto material = std::make_shared<Material>(data.Get<std::string>("shader", "shader/toon"));
  material->Configure(data);
  return material;
}

void Material::Configure(const Data& settings) {
  // Comes before the loop because SetBlend also resets depthWrite and renderQueue. Explicit values
  // for those two then win, wherever they stand in the data.
  if (settings.Has("blend")) SetBlend(settings.Get<BlendMode>("blend"));
  for (const auto& [key, value] : settings.Members()) {
    if (key.starts_with('_')) {
      Within(key, [this, &key = key, &value = value] { ReadProperty(key, value); });
    } else if (key == "renderQueue") {
      renderQueue = settings.Get<int>(key);
    } else if (key == "cull") {
      cull = settings.Get<CullMode>(key);
    } else if (key == "depthTest") {
      depthTest = settings.Get<bool>(key);
    } else if (key == "depthWrite") {
      depthWrite = settings.Get<bool>(key);
    } else if (key == "wrap") {
      wrap = settings.Get<TextureWrap>(key);
    } else if (key != "shader" && key != "blend") {
      throw ContentError("a material has no setting \"{}\"", key);
    }
  }
}

// The type of the value decides what the property becomes; a string is a colour if it starts with
// #, and otherwise names a texture.
void Material::ReadProperty(std::string_view property, const Data& value) {
  if (value.IsNumber()) {
    SetFloat(property, value.As<float>());
  } else if (value.IsArray()) {
    const auto numbers = value.As<std::vector<float>>();
    if (numbers.size() > 4) throw ContentError("a vector has at most 4 numbers");
    // Numbers left out keep these values, so [0.5, 0.25] becomes (0.5, 0.25, 0, 1) and a colour of
    // three numbers is opaque.
    Vec4 vector(0, 0, 0, 1);
    for (size_t i = 0; i < numbers.size(); ++i) vector[int(i)] = numbers[i];
    SetVector(property, vector);
  } else if (value.IsString() && value.As<std::string>().starts_with('#')) {
    SetColor(property, value.As<Color>());
  } else {
    SetTexture(property, value.As<std::shared_ptr<Texture>>());
  }
}

// A texture set to null still counts here, while VariantFor treats it as absent.
bool Material::Has(std::string_view property) const {
  return vectors.contains(property) || textures.contains(property);
}

Vec4 Material::GetVector(std::string_view property) const {
  const auto found = vectors.find(property);
  return found == vectors.end() ? Vec4(0) : found->second;
}

void Material::SetVector(std::string_view property, Vec4 value) { vectors[std::string(property)] = value; }

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(std::string_view property, Color color) {
  SetVector(property, {color.r, color.g, color.b, color.a});
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
  // Lets an unset property be returned by reference too.
  static const std::shared_ptr<Texture> none;
  const auto found = textures.find(property);
  return found == textures.end() ? none : found->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  textures[std::string(property)] = std::move(texture);
}

Vec2 Material::MainTextureScale() const { return GetVector(kScaleAndOffset); }

void Material::SetMainTextureScale(Vec2 scale) {
  SetVector(kScaleAndOffset, Vec4(scale, MainTextureOffset()));
}

Vec2 Material::MainTextureOffset() const {
  const Vec4 both = GetVector(kScaleAndOffset);
  return {both.z, both.w};
}

void Material::SetMainTextureOffset(Vec2 offset) {
  SetVector(kScaleAndOffset, Vec4(MainTextureScale(), offset));
}

// Overwrites any depthWrite and renderQueue set earlier, so set those afterwards if they should
// differ.
void Material::SetBlend(BlendMode mode) {
  blend = mode;
  depthWrite = mode == BlendMode::Opaque;
  renderQueue = mode == BlendMode::Opaque ? kOpaqueQueue : kBlendedQueue;
}

Material Material::WithStandIns() const {
  Material copy = *this;
  for (auto& [property, texture] : copy.textures) {
    if (texture) texture = texture->StandIn();
  }
  return copy;
}

Material::Kind Material::KindOf(const DrawCall& call) const {
  Kind kind{
      shader.get(), VariantFor(call), GetFloat("_Outline") > 0, blend, cull, depthTest, depthWrite, wrap, {}};
  const auto standIn = [](const Texture* texture) { return texture ? texture->StandIn().get() : nullptr; };
  for (const auto& [property, texture] : textures)
    kind.standIns.push_back(standIn(TextureFor(property, call)));
  // The loop meets the call's texture only under an existing _MainTex entry; without one it is
  // added here.
  if (!textures.contains("_MainTex")) kind.standIns.push_back(standIn(call.texture));
  return kind;
}

// Looks at the material's own textures only, not at one that a draw call brings.
bool Material::HasUndecodedTexture() const {
  return std::ranges::any_of(
      textures, [](const auto& entry) { return entry.second && entry.second->WaitsToBeDecoded(); });
}

void Material::Draw(const DrawCall& call) const {
  SetBlending(blend);
  // Stays on even without a depth test, because GL writes no depth while it is disabled; GL_ALWAYS
  // lets every pixel pass instead.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(depthWrite);

  ShaderProgram& program = shader->Program(VariantFor(call));
  DrawPass(program, cull, call, false);
  // The outline is the inside of a swollen copy. Drawn second, most of it fails the depth test early.
  if (GetFloat("_Outline") > 0) DrawPass(program, CullMode::Front, call, true);
}

Texture* Material::TextureFor(std::string_view property, const DrawCall& call) const {
  return call.texture && property == "_MainTex" ? call.texture : GetTexture(property).get();
}

// Each name the shader lists owns one bit, in list order: with the first and third of three in
// use, the variant is 5. A number of 0 counts as not in use.
uint32_t Material::VariantFor(const DrawCall& call) const {
  uint32_t variant = 0;
  for (uint32_t bit = 1; const std::string& property : shader->VariantProperties()) {
    if (TextureFor(property, call) || GetFloat(property) != 0) variant |= bit;
    bit <<= 1;
  }
  return variant;
}

void Material::DrawPass(ShaderProgram& program, CullMode passCull, const DrawCall& call, bool outline) const {
  SetEnabled(GL_CULL_FACE, passCull != CullMode::None);
  glCullFace(passCull == CullMode::Front ? GL_FRONT : GL_BACK);
  // Must come before the uniforms, which go to the program in use.
  glUseProgram(program.program.Id());
  SendPlacement(program, call);
  glUniform4f(program.tint, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
  glUniform1f(program.time, float(Time::Now()));
  glUniform1i(program.outline, outline);
  SendProperties(program, call);
  call.mesh->Draw(call.subMesh);
}

void Material::SendProperties(const ShaderProgram& program, const DrawCall& call) const {
  constexpr decltype(&glUniform1fv) kSendFloats[] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
  int unit = 0;
  for (const ShaderProgram::Property& property : program.properties) {
    if (property.floats > 0) {
      const Vec4 value = GetVector(property.name);
      // The table is indexed by component count less one, so a property of 2 floats sends x and y
      // through glUniform2fv.
      kSendFloats[property.floats - 1](property.location, 1, &value.x);
      continue;
    }
    Texture* texture = TextureFor(property.name, call);
    // Sampling white gives 1 in each channel, so a shader that multiplies by the texture is
    // unaffected by a missing one.
    if (!texture) texture = Texture::White().get();
    texture->Bind(unit, wrap.value_or(texture->Options().wrap));
    // Only textures use up units, so these count from 0 without gaps however the properties are
    // mixed.
    glUniform1i(property.location, unit++);
  }
}
