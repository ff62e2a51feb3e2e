/*
 * Builds small glTF models in memory and checks what the engine makes of them: geometry, skinning,
 * clips, materials and errors. A JSON text describes the model, TriangleData supplies the numbers
 * it points at, and GlbOf packs both into one binary file. The tests write that file as a
 * resource, then load it or place it in a scene and look at pixels or at the loaded data. A test
 * for broken input swaps a piece of the JSON or of the data, so the two must otherwise keep
 * matching.
 */
#include "engine/render/model.h"

#include "engine/core/text.h"
#include "engine/io/resources.h"
#include "engine/render/mesh_renderer.h"
#include "render_test.h"

namespace {

// A triangle on glTF's +x side that faces its -z, skinned to "Bone", with a clip that moves the bone along
// +x.
constexpr std::string_view kTriangle = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Bone", "translation": [0.25, 0, 0]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "material": 0}]}],
  "materials": [{"name": "paint", "pbrMetallicRoughness": {"baseColorFactor": [0.2159, 0, 1, 1]}, "extras": {"_Unlit": 1}}],
  "skins": [{"joints": [1], "inverseBindMatrices": 3}],
  "animations": [{"name": "Slide", "samplers": [{"input": 4, "output": 5}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5121, "type": "VEC4", "count": 3},
    {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "type": "VEC4", "count": 3},
    {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "type": "MAT4", "count": 1},
    {"bufferView": 0, "byteOffset": 160, "componentType": 5126, "type": "SCALAR", "count": 2},
    {"bufferView": 0, "byteOffset": 168, "componentType": 5126, "type": "VEC3", "count": 2}],
  "bufferViews": [{"buffer": 0, "byteLength": 192}], "buffers": [{"byteLength": 192}]})";

// The order and sizes must match the byte offsets in kTriangle: 36 bytes of positions, 12 of
// joints at 36, weights at 48, the matrix at 96, times at 160 and slide at 168, 192 in all. A new
// or resized member shifts everything after it.
struct TriangleData {
  Vec3 positions[3] = {{0.25F, 0, 0}, {0.25F, 0.5F, 0}, {0.75F, 0, 0}};
  // All zero, so each corner follows the skin's first joint, which is the bone.
  uint8_t joints[12] = {};
  Vec4 weights[3] = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
  // Undoes the bone's own offset of 0.25, so at rest the skinned triangle stays exactly where its
  // positions say.
  Mat4 inverseBind = Transform{{-0.25F, 0, 0}}.Matrix();
  float times[2] = {0, 1.5F};
  Vec3 slide[2] = {{0, 0, 0}, {2, 0, 0}};
};

template <class T>
std::string BytesOf(const T& value) {
  // Copies the memory as it is, so it suits only plain values without pointers or padding, on a
  // machine that is little-endian like the file format.
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string GlbOf(std::string json, std::string binary) {
  // Chunks must be a multiple of four bytes long, so 5 becomes (5 + 3) / 4 * 4 = 8. JSON is filled
  // up with spaces, which keep it valid, and binary data with zeros.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  binary.resize((binary.size() + 3) / 4 * 4, '\0');
  // BytesOf("BIN") includes the zero that ends the literal, which makes up the four bytes of the
  // chunk's type.
  const std::string chunks = BytesOf(uint32_t(json.size())) + "JSON" + json +
                             BytesOf(uint32_t(binary.size())) + BytesOf("BIN") + binary;
  // The total counts the header too: four bytes each for the magic, the version and this length.
  return "glTF" + BytesOf(2) + BytesOf(uint32_t(12 + chunks.size())) + chunks;
}

std::string Glb(std::string json, const TriangleData& data = {}) {
  return GlbOf(std::move(json), BytesOf(data));
}

/// A triangle in two materials that share one picture, through a sampler that repeats and one that clamps.
constexpr std::string_view kSharedPicture = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Body", "mesh": 0}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0},
                             {"attributes": {"POSITION": 0}, "material": 1}]}],
  "materials": [{"name": "tiled", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}},
                {"name": "framed", "pbrMetallicRoughness": {"baseColorTexture": {"index": 1}}}],
  "textures": [{"source": 0, "sampler": 0}, {"source": 0, "sampler": 1}],
  "samplers": [{"wrapS": 10497, "wrapT": 10497}, {"wrapS": 33071, "wrapT": 33071}],
  "images": [{"bufferView": 1, "mimeType": "image/png"}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": PNG}],
  "buffers": [{"byteLength": BIN}]})";

class ModelTest : public RenderTest {
 protected:
  ModelTest() { resources.Write("triangle.glb", Glb(std::string(kTriangle))); }
};

TEST_F(ModelTest, IsMirroredIntoEngineSpaceAndFollowsItsBones) {
  Place(R"([{"name": "Thing", "model": "triangle"}])");
  // The file has the bone at +0.25; mirroring x puts it at -0.25, and the triangle between -0.75
  // and -0.25.
  EXPECT_THAT(At("Thing/Bone").Position(), IsNear(Vec3(-0.25F, 0, 0), 1e-5));
  // glTF gives colours in linear light, where 0.2159 corresponds to 128 on screen.
  EXPECT_THAT(Seen(-0.4F, 0.1F), IsAbout(128, 0, 255));

  // Half a turn about the bone at (-0.25, 0) carries the triangle below the axis, where it reaches
  // from x = -0.25 to 0.25. The old spot must go empty, as the bone moves the vertices.
  At("Bone").SetLocalEulerAngles({0, 0, 180});
  EXPECT_EQ(Seen(-0.4F, 0.1F), kBlackPixel);
  EXPECT_THAT(Seen(-0.1F, -0.1F), IsAbout(128, 0, 255));

  // Now the triangle would cover the mirrored point, but it faces away from the camera.
  At("Thing").SetLocalEulerAngles({0, 180, 0});
  EXPECT_EQ(Seen(0.1F, -0.1F), kBlackPixel) << "its back is not drawn";
}

TEST_F(ModelTest, GivesItsClipsAndMeshesByName) {
  const ModelClip* clip = Resources::Require<Model>("triangle")->FindClip("Slide");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->duration, 1.5F);
  EXPECT_EQ(clip->channels.at(0).node, "Bone");
  // The second key moves by +2 in the file, and mirroring has to apply to animated translations as
  // well as to vertices.
  EXPECT_EQ(Vec3(clip->channels.at(0).values.at(1)), Vec3(-2, 0, 0));

  EXPECT_EQ(Resources::Require<Mesh>("triangle#Body")->LocalBounds().min.x, -0.75F);
  // The bone is a node without a mesh, so asking for one gives nothing instead of an error.
  EXPECT_FALSE(Resources::Load<Mesh>("triangle#Bone"));
}

TEST_F(ModelTest, AMaterialResourceOfTheSameNameTakesOver) {
  // The file's material is also called "paint", and this resource has to win over the colour in
  // the model.
  resources.Write("material/paint.material.json", R"({"shader": "shader/unlit", "_Color": "#00ff00"})");
  Place(R"([{"model": "triangle"}])");
  EXPECT_EQ(Seen(-0.4F, 0.1F), kGreenPixel);
}

TEST_F(ModelTest, ABrokenFileIsAContentErrorAlsoWhenReadAhead) {
  // In turn: a file that ends within its header, accessors that run past the 192 bytes, a mesh
  // index that does not exist, a node that is its own child, and a vertex bound to joint 9 of a
  // skin with one joint.
  for (const std::string& file : {
           std::string("glTF"),
           Glb(ReplaceAll(kTriangle, R"("count": 3)", R"("count": 300)")),
           Glb(ReplaceAll(kTriangle, R"("mesh": 0)", R"("mesh": 4)")),
           Glb(ReplaceAll(kTriangle, R"("name": "Bone")", R"("children": [1])")),
           Glb(std::string(kTriangle), {.joints = {9}}),
       }) {
    resources.Write("broken.glb", file);
    EXPECT_THROW(Resources::Load<Model>("broken"), ContentError);
    // Reading ahead must not throw by itself, since nothing here would catch it; the error has to
    // wait for the Load that follows.
    Model::ReadAhead("broken");
    EXPECT_THROW(Resources::Load<Model>("broken"), ContentError);
  }
}

TEST_F(ModelTest, EachMaterialWrapsItsPictureAsItsOwnSamplerSays) {
  const std::string picture = FourColors().EncodePng();
  // The picture follows the 36 bytes of positions directly, where the second buffer view expects
  // it.
  const std::string binary = BytesOf(TriangleData{}.positions) + picture;
  // PNG and BIN in the text stand for byte counts known only now; until both are replaced it is
  // not valid JSON.
  std::string json = ReplaceAll(std::string(kSharedPicture), "PNG", std::to_string(picture.size()));
  resources.Write("shared.glb", GlbOf(ReplaceAll(json, "BIN", std::to_string(binary.size())), binary));

  const auto& materials = Resources::Require<Model>("shared")->nodes.at(0).materials;
  ASSERT_EQ(materials.size(), 2U);
  // Both materials hold the very same texture, so the wrap mode cannot live there for both. A
  // material's own wrap therefore goes before the texture's, which counts only when the material
  // has none.
  EXPECT_EQ(materials[0]->MainTexture(), materials[1]->MainTexture());
  const auto wrap = [](const Material& material) {
    return material.wrap.value_or(material.MainTexture()->Options().wrap);
  };
  EXPECT_EQ(wrap(*materials[0]), TextureWrap::Repeat);
  EXPECT_EQ(wrap(*materials[1]), TextureWrap::Clamp);
}

}  // namespace
