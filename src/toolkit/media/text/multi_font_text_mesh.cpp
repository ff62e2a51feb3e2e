/*
 * Lays a text out as one quad per character and gives the mesh to the object's renderer. `Commit`
 * drops null fonts, sizes the vertices for `maxChars`, wraps the text, places the quads and sets
 * the materials. Wrapping must come before placing, which measures and draws the wrapped text.
 * Sub-mesh, material and font share one index, so the list of fonts must not change between these
 * steps.
 */
#include "toolkit/media/text/multi_font_text_mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "toolkit/media/text/code_points.h"
#include "toolkit/media/text/pixel_cameras.h"

namespace {

constexpr float kLeastWrapDistance = 0.0001F;

using Words = std::vector<std::string>;

std::vector<Words> LinesOfWords(std::string_view text) {
  std::vector<Words> lines;
  for (const std::string_view line : Split(text, '\n')) {
    Words& words = lines.emplace_back();
    for (const std::string_view word : Split(line, ' ')) {
      if (!word.empty()) words.emplace_back(word);
    }
  }
  return lines;
}

}  // namespace

void MultiFontTextMesh::Describe(Type<MultiFontTextMesh>& type) {
  type.Field("fonts", &MultiFontTextMesh::fonts)
      .Field("text", &MultiFontTextMesh::text)
      .Field("color", &MultiFontTextMesh::color)
      .Field("color2", &MultiFontTextMesh::color2)
      .Field("useGradient", &MultiFontTextMesh::useGradient)
      .Field("anchor", &MultiFontTextMesh::anchor)
      .Field("scale", &MultiFontTextMesh::scale)
      .Field("maxChars", &MultiFontTextMesh::maxChars)
      .Field("pixelPerfect", &MultiFontTextMesh::pixelPerfect)
      .Field("spacing", &MultiFontTextMesh::spacing)
      .Field("lineSpacing", &MultiFontTextMesh::lineSpacing)
      .Field("wordWrap", &MultiFontTextMesh::wordWrap)
      .Field("wrapDistance", &MultiFontTextMesh::wrapDistance);
}

void MultiFontTextMesh::Awake() {
  // The scale must be settled before the mesh is built from it.
  if (pixelPerfect) MakePixelPerfect();
  Init(true);
}

void MultiFontTextMesh::OnDestroy() {
  // The renderer shares the mesh and would otherwise keep it after this component is gone.
  if (auto* renderer = Get<MeshRenderer>()) renderer->mesh = nullptr;
}

void MultiFontTextMesh::Init(bool force) {
  CollapseFonts();
  if (fonts.empty()) return;
  // A character takes four vertices, so another count means that `maxChars` has changed.
  if (force || !mesh || mesh->Vertices().size() != 4 * Capacity()) Commit();
}

void MultiFontTextMesh::Commit() {
  CollapseFonts();
  // With a mesh but no fonts left it goes on, which empties the triangle lists and so clears the
  // old text.
  if (!mesh && fonts.empty()) return;
  if (!mesh) mesh = std::make_shared<Mesh>();
  Fill();

  std::vector<std::shared_ptr<Material>> materials;
  for (const auto& font : fonts) materials.push_back(font->material);
  MeshRenderer& renderer = Get<MeshRenderer>() ? *Get<MeshRenderer>() : Object().Add<MeshRenderer>();
  renderer.SetMaterials(std::move(materials));
  renderer.mesh = mesh;
}

void MultiFontTextMesh::Fill() {
  std::vector<Vertex>& vertices = mesh->EditVertices();
  vertices.assign(4 * Capacity(), Vertex{});
  // Corners 2 and 3 of each quad are its bottom edge.
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i].color = useGradient && i % 4 >= 2 ? color2 : color;
  WrapText();
  FillTextData();
}

void MultiFontTextMesh::FillTextData() {
  const std::span<Vertex> vertices = mesh->EditVertices();
  std::vector<Mesh::Indices>& triangleLists = mesh->EditSubMeshes();
  // Old triangles go here, so quads beyond the end of a shorter text are not drawn.
  triangleLists.assign(fonts.size(), {});

  Vec2 pen(0, GetYAnchorForHeight(GetMeshDimensionsForString(wrappedText).y));
  uint32_t lineStart = 0;
  uint32_t next = 0;  // both are vertex indices
  const auto endLine = [&] {
    // A line can be anchored only when it ends, as its width is not known before.
    for (; lineStart < next; ++lineStart) vertices[lineStart].position.x += GetXAnchorForWidth(pen.x);
    pen = {0, pen.y - LineHeight()};
  };

  // The cut counts codes, not bytes, and keeps `next` within the vertices.
  for (const char32_t code : CodePoints(wrappedText).substr(0, Capacity())) {
    if (const Char found = GetChar(code)) {
      // A line feed gets triangles too, but its four vertices stay on one point and show nothing.
      for (const uint32_t corner : {0, 1, 3, 2, 0, 3})
        triangleLists[found.fontIndex].push_back(next + corner);
      if (code == '\n') {
        endLine();
      } else {
        PlaceQuad(vertices.subspan(next, 4), *found.glyph, pen);
        pen.x += (found.glyph->advance + spacing) * scale.x;
      }
    }
    // Even a character without a glyph uses up its quad, so vertex and character positions stay in
    // step.
    next += 4;
  }
  // The last line has no line feed to end it.
  endLine();
}

void MultiFontTextMesh::PlaceQuad(std::span<Vertex> quad, const SpriteFont::Glyph& glyph, Vec2 pen) const {
  for (int corner = 0; corner < 4; ++corner) {
    const auto pick = [corner](Vec2 a, Vec2 b) {
      // Corners run top left, top right, bottom left, bottom right: corner 1 takes x from `b` and
      // y from `a`.
      return Vec2(corner % 2 ? b.x : a.x, corner / 2 ? b.y : a.y);
    };
    quad[corner].position = Vec3(pen + pick(glyph.p0, glyph.p1) * Vec2(scale), 0);
    quad[corner].uv = pick(glyph.uv0, glyph.uv1);
  }
  // Corners 1 and 2 lie on the diagonal of the mirroring, so only the other two trade places.
  if (glyph.flipped) std::swap(quad[0].uv, quad[3].uv);
}

void MultiFontTextMesh::WrapText() {
  wrappedText = text;
  if (!wordWrap) return;
  // This changes the field itself. With a distance of zero, even words without width would count
  // as reaching it.
  wrapDistance = std::max(wrapDistance, kLeastWrapDistance);

  std::vector<Words> lines = LinesOfWords(text);
  wrappedText.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    // The words are moved out because adding a line below may reallocate `lines`, while `cut` must
    // stay valid.
    const Words words = std::move(lines[i]);
    const auto cut = words.begin() + WordsThatFit(words);
    wrappedText += fmt::format("{}{}", i > 0 ? "\n" : "", fmt::join(words.begin(), cut, " "));
    if (cut == words.end()) continue;
    if (i + 1 == lines.size()) lines.emplace_back();
    // What did not fit goes in front of the next line: if two words fit, "a b c\nd" becomes "a b"
    // and "c d".
    lines[i + 1].insert(lines[i + 1].begin(), cut, words.end());
  }
}

size_t MultiFontTextMesh::WordsThatFit(std::span<const std::string> words) const {
  const float blank = GetMeshDimensionsForString(" ").x;
  float width = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    width += (i > 0 ? blank : 0) + GetMeshDimensionsForString(words[i]).x;
    // Reaching the distance exactly is already too far: with a blank of 1 and words of 3, a
    // distance of 7 leaves room for one word. At least one is taken, or a word that is too long
    // would be passed on for ever.
    if (width >= wrapDistance) return std::max<size_t>(i, 1);
  }
  return words.size();
}

MultiFontTextMesh::Char MultiFontTextMesh::GetChar(char32_t code) const {
  for (size_t i = 0; i < fonts.size(); ++i) {
    // Callers may ask before the null fonts are removed; an index then counts them too.
    if (!fonts[i]) continue;
    const auto found = fonts[i]->glyphs.find(code);
    if (found != fonts[i]->glyphs.end()) return {&found->second, fonts[i].get(), i};
  }
  return {};
}

int MultiFontTextMesh::NumTotalCharacters() const {
  const std::u32string codes = CodePoints(wrappedText);
  return int(codes.size() - (HasFontWithChar('\n') ? std::ranges::count(codes, U'\n') : 0));
}

int MultiFontTextMesh::NumDrawnCharacters() const { return std::min(NumTotalCharacters(), int(Capacity())); }

float MultiFontTextMesh::LineHeight() const {
  const auto first = std::ranges::find_if(fonts, [](const auto& font) { return font != nullptr; });
  return ((first == fonts.end() ? 0 : (*first)->lineHeight) + lineSpacing) * scale.y;
}

Vec2 MultiFontTextMesh::GetMeshDimensionsForString(std::string_view measured) const {
  float x = 0;
  float widest = 0;
  int lines = 1;
  size_t counted = 0;
  for (const char32_t code : CodePoints(measured)) {
    if (counted == Capacity()) break;
    if (code == '\n') {
      widest = std::max(widest, std::exchange(x, 0));
      ++lines;
      continue;
    }
    ++counted;
    if (const Char found = GetChar(code)) x += (found.glyph->advance + spacing) * scale.x;
  }
  return {std::max(widest, x), -lines * LineHeight()};
}

float MultiFontTextMesh::GetYAnchorForHeight(float height) const {
  const int row = int(anchor) / 3;
  // The height is negative. For two lines of height 1 it is -2, and the first pen lies at -1, 0 or
  // 1 for upper, middle and lower, which puts the block's top, middle or bottom at zero.
  return -height * row / 2 - LineHeight();
}

float MultiFontTextMesh::GetXAnchorForWidth(float width) const {
  const int column = int(anchor) % 3;
  // A line of width 3 moves by 0, -1.5 or -3.
  return -width * column / 2;
}

void MultiFontTextMesh::MakePixelPerfect() {
  CollapseFonts();
  const float factor = PixelPerfectFactor();
  for (int axis = 0; axis < 3; ++axis) scale[axis] = scale[axis] < 0 ? -factor : factor;
}

float MultiFontTextMesh::PixelPerfectFactor() const {
  const float z = Object().Position().z;
  if (const auto* helper = Scene::Find<PixelPerfectHelper>()) return helper->ScaleAt(z);
  if (Scene::Find<SpriteCamera>() && !fonts.empty()) {
    if (fonts[0]->version <= 0) Log::Error("Need to rebuild font.");
    // Glyph sizes were divided by this number, so multiplying by it gives pixels, which are a
    // `SpriteCamera`'s units.
    return fonts[0]->pixelsPerUnit;
  }
  return Camera::Main() ? HalfHeightSeen(*Camera::Main(), z) : 1;
}
