/*
 * Turns a binary glTF file into a Model in two stages. ReadGltf parses the file and decodes its
 * pictures into a GltfFile; ImportGltf then consumes that, making textures first, then nodes with
 * their meshes and materials, then skins and clips, which look up the nodes made before them. glTF
 * is right-handed and the engine left-handed, so everything spatial is mirrored in x: points,
 * normals, rotations, matrices, animation keys and the winding of triangles. These must change
 * together. Content that can't be used ends the import with a ContentError.
 */
#include "engine/render/gltf_importer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>

#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

// What the first stage hands to the second. Importing moves the contents out, so a GltfFile serves
// for one import.
struct GltfFile {
  tinygltf::Model gltf;
  std::map<int, Image> pictures;  // by their index in the file
};

namespace {

void Require(bool condition, const char* problem) {
  if (!condition) throw ContentError("{}", problem);
}

template <class T>
const T& At(const std::vector<T>& items, auto index) {
  // A negative index, which tinygltf uses for "none", turns into a huge size_t and fails here too.
  Require(size_t(index) < items.size(), "an index is out of range");
  return items[size_t(index)];
}

Vec3 MirroredPoint(const Vec3& point) { return {-point.x, point.y, point.z}; }
// Mirroring in x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 MirroredRotation(const Vec4& xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }

// Mirrors on both sides, so the matrix takes mirrored points to mirrored points. The mirror is its
// own inverse, and the determinant keeps its sign.
Mat4 MirroredMatrix(const Mat4& matrix) {
  Mat4 mirror(1);
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

// Encodes linear light as sRGB, in which 0.5 becomes about 0.735. Alpha is not a light level and
// stays as it is.
Color FromLinear(const Vec4& linear) {
  const auto encode = [](float v) {
    return v <= 0.0031308F ? 12.92F * v : 1.055F * std::pow(v, 1 / 2.4F) - 0.055F;
  };
  return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

/// The first numbers of `numbers`, with the rest taken from `fallback`.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[int(i)] = float(numbers[i]);
  return fallback;
}

template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
  T value;
  // Copied rather than cast, as the bytes need not be aligned for T.
  std::memcpy(&value, bytes, sizeof value);
  // Normalized integers map their largest value to 1, so a byte of 128 reads as 128 / 255, about
  // 0.502.
  return normalized ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<uint32_t>(bytes, false);
    default:
      throw ContentError("signed integer data is not supported");
  }
}

// A node gives its pose either as a matrix, which is taken apart here, or as separate parts, where
// a missing one leaves no translation, no rotation or a scale of 1.
Transform ReadPose(const tinygltf::Node& source) {
  Transform pose;
  if (source.matrix.size() == 16) {
    const Mat4 matrix = MirroredMatrix(Mat4(glm::make_mat4(source.matrix.data())));
    glm::mat3 axes(matrix);
    pose.position = matrix[3];
    pose.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A quaternion can't hold a reflection. Giving the x scale a minus sign makes the division
    // below turn that axis round, which leaves a pure rotation.
    if (glm::determinant(axes) < 0) pose.scale.x = -pose.scale.x;
    for (int i = 0; i < 3; ++i) axes[i] /= pose.scale[i];
    pose.rotation = glm::quat_cast(axes);
    return pose;
  }
  const Vec4 rotation = MirroredRotation(ToVec4(source.rotation, {0, 0, 0, 1}));
  pose.position = MirroredPoint(ToVec4(source.translation, Vec4(0)));
  pose.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
  // Scale acts along the axes, so the mirror doesn't change it.
  pose.scale = ToVec4(source.scale, Vec4(1));
  return pose;
}

// Passes on the extras whose names start with an underscore as shader values. Numbers become
// floats; arrays become vectors, cut to four entries or filled up from (0, 0, 0, 1), so [2, 3]
// gives (2, 3, 0, 1). Other kinds of value are passed over.
void SetExtras(Material& material, const tinygltf::Value& extras) {
  for (const std::string& key : extras.Keys()) {
    if (!key.starts_with('_')) continue;
    const tinygltf::Value& value = extras.Get(key);
    if (value.IsNumber()) {
      material.SetFloat(key, float(value.GetNumberAsDouble()));
    } else if (value.IsArray()) {
      Vec4 vector(0, 0, 0, 1);
      for (int i = 0; i < std::min(int(value.ArrayLen()), 4); ++i)
        vector[i] = float(value.Get(i).GetNumberAsDouble());
      material.SetVector(key, vector);
    }
  }
}

/// False for a material that the cheaper unlit shader draws just the same.
bool NeedsToon(const tinygltf::Material& source) {
  const auto extra = [&](const std::string& key) {
    return source.extras.Has(key) ? source.extras.Get(key).GetNumberAsDouble() : 0;
  };
  // A material without extras gets the toon shader. The unlit one takes an `_Unlit` of at least 1,
  // no outline and no alpha mask.
  return extra("_Unlit") < 1 || extra("_Outline") > 0 || source.alphaMode == "MASK";
}

/// Decodes the embedded pictures into the file's own list, touching nothing else.
bool DecodeImage(tinygltf::Image*, int index, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void* file) {
  auto pixels = Image::Decode({reinterpret_cast<const char*>(bytes), size_t(size)});
  if (!pixels) {
    *error = "an embedded picture is not a PNG or JPEG of a usable size";
    return false;
  }
  // `file` is the pointer that ReadGltf registered with this callback. The index ties the pixels
  // to their entry in `gltf.images`, where the Importer finds the name and extras.
  static_cast<GltfFile*>(file)->pictures.emplace(index, std::move(*pixels));
  return true;
}

class Importer {
 public:
  // Makes a texture of each decoded picture up front, so that materials using the same picture
  // share it. A picture is compressed only if its extras say so.
  explicit Importer(GltfFile&& file) : gltf(std::move(file.gltf)) {
    for (auto& [index, pixels] : file.pictures) {
      const tinygltf::Image& image = At(gltf.images, index);
      const bool compressed = image.extras.Has("compressed") && image.extras.Get("compressed").Get<bool>();
      const auto texture = std::make_shared<Texture>(
          std::move(pixels), TextureOptions{.mipmaps = true, .compressed = compressed});
      texture->SetName(image.name);
      textures[index] = texture;
    }
  }

  // Callable only on an Importer that is given up, as the finished model is moved out of it.
  Model Import() && {
    // A file that names no default scene has -1 here, which becomes scene 0.
    for (int node : At(gltf.scenes, std::max(gltf.defaultScene, 0)).nodes) AddNode(node, -1);
    // A skin may name joints that come after its mesh.
    for (const auto& [source, index] : nodeIndices) {
      if (gltf.nodes[source].skin >= 0 && model.nodes[index].mesh)
        model.nodes[index].skin = ReadSkin(gltf.nodes[source]);
    }
    // Channels refer to nodes through `nodeIndices`, so clips too must wait for the whole node
    // tree.
    for (const tinygltf::Animation& animation : gltf.animations) model.clips.push_back(ReadClip(animation));
    return std::move(model);
  }

 private:
  /// An accessor's elements, padded with (0, 0, 0, 1). A matrix comes as its four columns.
  std::vector<Vec4> Read(int accessorIndex) const {
    const tinygltf::Accessor& accessor = At(gltf.accessors, accessorIndex);
    Require(!accessor.sparse.isSparse, "sparse data is not supported");
    const tinygltf::BufferView& view = At(gltf.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = At(gltf.buffers, view.buffer).data;
    const int stride = accessor.ByteStride(view);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // A count of 0 is refused before 1 is taken from it, and huge starts or counts fail before
    // they enter the sum. The last element needs only its own numbers, not a full stride: three
    // positions interleaved at 32 bytes take 2 * 32 + 3 * 4 = 76.
    Require(stride > 0 && accessor.count > 0 && std::max(start, accessor.count) <= bytes.size() &&
                start + (accessor.count - 1) * stride + numbers * numberSize <= bytes.size(),
            "data runs past the end of its buffer");

    // Rounded up to whole Vec4s: one for 1 to 4 numbers, four for the 16 of a 4x4 matrix.
    const size_t columns = (numbers + 3) / 4;
    std::vector<Vec4> values(accessor.count * columns, Vec4(0, 0, 0, 1));
    for (size_t element = 0; element < accessor.count; ++element) {
      for (int i = 0; i < numbers; ++i) {
        // Number 6 of matrix 2 goes to values[2 * 4 + 1][2], the third row of its second column.
        values[element * columns + i / 4][i % 4] =
            ReadNumber(&bytes[start + element * stride + i * numberSize], accessor);
      }
    }
    return values;
  }

  /// Empty when the primitive lacks the attribute; otherwise one value for each of its vertices.
  std::vector<Vec4> Read(const tinygltf::Primitive& primitive, const std::string& attribute) const {
    const auto found = primitive.attributes.find(attribute);
    if (found == primitive.attributes.end()) return {};
    std::vector<Vec4> values = Read(found->second);
    // Callers index all attributes by the same vertex number, so the lengths must match. An
    // accessor with no elements is refused above, so an empty result can only mean a missing
    // attribute.
    Require(values.size() == VertexCount(primitive), "vertex attributes differ in length");
    return values;
  }

  size_t VertexCount(const tinygltf::Primitive& primitive) const {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    return At(gltf.accessors, primitive.attributes.at("POSITION")).count;
  }

  // Adds a node and then its descendants, so a parent comes before its children in `model.nodes`.
  void AddNode(int sourceIndex, int parent) {
    const tinygltf::Node& source = At(gltf.nodes, sourceIndex);
    const size_t index = model.nodes.size();
    // Also stops a cycle, which would otherwise recurse without end.
    Require(nodeIndices.emplace(sourceIndex, index).second, "a node has two parents");
    ModelNode& node = model.nodes.emplace_back();
    node.name = source.name;
    node.parent = parent;
    node.rest = ReadPose(source);
    if (source.mesh >= 0) {
      const tinygltf::Mesh& mesh = At(gltf.meshes, source.mesh);
      // Nodes that name the same mesh share one Mesh.
      if (!meshes.contains(source.mesh)) meshes[source.mesh] = ReadMesh(mesh);
      node.mesh = meshes[source.mesh];
      for (const tinygltf::Primitive& primitive : mesh.primitives) {
        if (!materials.contains(primitive.material))
          materials[primitive.material] = ReadMaterial(primitive.material);
        // One material for each primitive, in the order ReadMesh makes the sub-meshes, because the
        // draw list pairs the two by position.
        node.materials.push_back(materials[primitive.material]);
      }
    }
    // Must stay last: adding children grows `model.nodes` and may move its elements, which leaves
    // `node` dangling. The children get the index for the same reason.
    for (int child : source.children) AddNode(child, int(index));
  }

  // Joins the primitives into one vertex array with a sub-mesh for each. The offset is taken
  // before a primitive's vertices are appended: after one of 24 vertices, index 3 of the next
  // becomes 27.
  std::shared_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source) const {
    std::vector<Vertex> vertices;
    std::vector<Mesh::Indices> subMeshes;
    subMeshes.reserve(source.primitives.size());
    for (const tinygltf::Primitive& primitive : source.primitives) {
      const uint32_t firstVertex = uint32_t(vertices.size());
      AppendVertices(primitive, vertices);
      subMeshes.push_back(ReadIndices(primitive, firstVertex));
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(subMeshes));
  }

  void AppendVertices(const tinygltf::Primitive& primitive, std::vector<Vertex>& vertices) const {
    const auto positions = Read(primitive, "POSITION");
    const auto normals = Read(primitive, "NORMAL");
    const auto uvs = Read(primitive, "TEXCOORD_0");
    const auto colors = Read(primitive, "COLOR_0");
    // With no room to spare, as a model's meshes stay in memory as long as its level.
    vertices.reserve(vertices.size() + positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      Vertex& vertex = vertices.emplace_back();
      vertex.position = MirroredPoint(positions[i]);
      if (!normals.empty()) vertex.normal = MirroredPoint(normals[i]);
      // glTF measures v from the top of the picture, the engine from the bottom.
      if (!uvs.empty()) vertex.uv = {uvs[i].x, 1 - uvs[i].y};
      // A colour stored without alpha is opaque, as Read pads the fourth number with 1.
      if (!colors.empty()) vertex.color = FromLinear(colors[i]);
    }
  }

  Mesh::Indices ReadIndices(const tinygltf::Primitive& primitive, uint32_t firstVertex) const {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangle lists are supported");
    const size_t vertexCount = VertexCount(primitive);
    Mesh::Indices indices;
    if (primitive.indices < 0) {
      indices.resize(vertexCount);
      // Without indices, the vertices form triangles in the order they are stored.
      std::iota(indices.begin(), indices.end(), firstVertex);
    } else {
      const std::vector<Vec4> read = Read(primitive.indices);
      indices.reserve(read.size());
      for (const Vec4& index : read) {
        // Compared with this primitive's own count, before the offset is added; afterwards a bad
        // index could pass for a vertex of another primitive.
        Require(index.x >= 0 && index.x < float(vertexCount),
                "a triangle names a vertex that does not exist");
        indices.push_back(firstVertex + uint32_t(index.x));
      }
    }
    Require(indices.size() % 3 == 0, "a triangle is incomplete");
    // Mirroring turns triangles inside out, and swapping two corners turns them back: (0, 1, 2)
    // becomes (0, 2, 1).
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  std::shared_ptr<Material> ReadMaterial(int index) const {
    if (index < 0) return std::make_shared<Material>("shader/toon");
    const tinygltf::Material& source = At(gltf.materials, index);
    const std::string resource = "material/" + source.name;
    // A material resource of the same name replaces the file's own description entirely: "Stone"
    // looks for "material/Stone.material.json" first.
    if (Resources::PathOf(resource + ".material.json")) return Resources::Require<Material>(resource);

    auto material = std::make_shared<Material>(NeedsToon(source) ? "shader/toon" : "shader/unlit");
    material->SetColor(FromLinear(ToVec4(source.pbrMetallicRoughness.baseColorFactor, Vec4(1))));
    if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
      const tinygltf::Texture& texture = At(gltf.textures, index);
      material->SetMainTexture(ReadTexture(texture));
      // The picture may be shared by materials whose samplers differ.
      material->wrap = Repeats(texture) ? TextureWrap::Repeat : TextureWrap::Clamp;
    }
    if (source.alphaMode == "BLEND") material->SetBlend(BlendMode::Alpha);
    if (source.alphaMode == "MASK") material->SetFloat("_Cutoff", float(source.alphaCutoff));
    if (source.doubleSided) material->cull = CullMode::None;
    // Comes after the settings above, so an extra such as `_Cutoff` is applied after the file's
    // own alpha cutoff.
    SetExtras(*material, source.extras);
    return material;
  }

  std::shared_ptr<Texture> ReadTexture(const tinygltf::Texture& source) const {
    Require(textures.contains(source.source), "a picture is not embedded");
    return textures.at(source.source);
  }

  /// Without a sampler, a texture repeats.
  bool Repeats(const tinygltf::Texture& source) const {
    // Only the horizontal mode is looked at, and mirrored repeat counts as repeating.
    return source.sampler < 0 ||
           At(gltf.samplers, source.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
  }

  // Turns a node's index in the file into its index in the model. The two differ, as the model
  // numbers nodes in the order AddNode visits them, and nodes outside the imported scene have
  // none.
  size_t NodeIndex(int sourceIndex) const {
    Require(nodeIndices.contains(sourceIndex), "a skin or clip names a node outside the scene");
    return nodeIndices.at(sourceIndex);
  }

  std::shared_ptr<Skin> ReadSkin(const tinygltf::Node& node) const {
    const tinygltf::Skin& source = At(gltf.skins, node.skin);
    auto skin = std::make_shared<Skin>();
    const std::vector<Vec4> columns = Read(source.inverseBindMatrices);
    // Read gives four columns for each matrix, so 20 joints need at least 80.
    Require(columns.size() >= 4 * source.joints.size(), "a joint has no bind matrix");
    for (size_t i = 0; i < source.joints.size(); ++i) {
      const Mat4 inverseBind(columns[4 * i], columns[4 * i + 1], columns[4 * i + 2], columns[4 * i + 3]);
      skin->joints.push_back({NodeIndex(source.joints[i]), MirroredMatrix(inverseBind)});
    }
    // Follows the primitives in the same order as ReadMesh, so that influence i belongs to vertex
    // i of the joined mesh. The joints must be complete by now, as the influences are checked
    // against their number.
    for (const tinygltf::Primitive& primitive : gltf.meshes[node.mesh].primitives)
      AppendInfluences(primitive, *skin);
    return skin;
  }

  void AppendInfluences(const tinygltf::Primitive& primitive, Skin& skin) const {
    const auto joints = Read(primitive, "JOINTS_0");
    const auto weights = Read(primitive, "WEIGHTS_0");
    Require(!joints.empty() && !weights.empty(), "a skinned mesh has no weights");
    for (size_t i = 0; i < joints.size(); ++i) {
      Skin::Influence& influence = skin.influences.emplace_back();
      for (int k = 0; k < 4; ++k) {
        // These numbers count within the skin's joint list and are not node indices.
        Require(joints[i][k] >= 0 && joints[i][k] < float(skin.joints.size()),
                "a vertex names a joint that does not exist");
        influence.joints[k] = uint16_t(joints[i][k]);
      }
      // Scales the weights to a sum of 1: (0.5, 0.25, 0, 0) becomes (0.667, 0.333, 0, 0). If they
      // sum to 0, the influence keeps its initial weights.
      if (const float total = glm::dot(weights[i], Vec4(1)); total > 0)
        influence.weights = weights[i] / total;
    }
  }

  ModelClip ReadClip(const tinygltf::Animation& animation) const {
    ModelClip clip;
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      clip.channels.push_back(ReadChannel(channel, At(animation.samplers, channel.sampler)));
      // The clip lasts until the latest final key of its channels. back() has a key to return,
      // because Read refuses an empty accessor.
      clip.duration = std::max(clip.duration, clip.channels.back().times.back());
    }
    return clip;
  }

  ModelChannel ReadChannel(const tinygltf::AnimationChannel& source,
                           const tinygltf::AnimationSampler& sampler) const {
    using enum ModelChannel::Property;
    Require(source.target_path != "weights", "morph targets are not supported");
    ModelChannel channel;
    // A channel refers to its node by name, not by index.
    channel.node = model.nodes[NodeIndex(source.target_node)].name;
    channel.property = source.target_path == "translation" ? Position
                       : source.target_path == "rotation"  ? Rotation
                                                           : Scale;
    channel.stepped = sampler.interpolation == "STEP";

    // A spline keeps each value between its two tangents, which are dropped.
    const size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vec4> values = Read(sampler.output);
    for (const Vec4& time : Read(sampler.input)) {
      // The number of times stored so far is the number of this key. For key 2 of a spline, the
      // value is at 2 * 3 + 1 = 7, between its tangents; otherwise it is at 2. Fewer values than
      // keys is an error.
      Vec4 value = At(values, channel.times.size() * valuesPerKey + valuesPerKey / 2);
      // Keys are mirrored just as ReadPose mirrors the resting pose, so that animated and resting
      // nodes agree. Scales need no change.
      if (channel.property == Position) value.x = -value.x;
      if (channel.property == Rotation) value = MirroredRotation(value);
      channel.times.push_back(time.x);
      channel.values.push_back(value);
    }
    return channel;
  }

  tinygltf::Model gltf;
  Model model;
  // What has been made so far, by its index in the file.
  std::map<int, size_t> nodeIndices;
  std::map<int, std::shared_ptr<Mesh>> meshes;
  std::map<int, std::shared_ptr<Material>> materials;
  std::map<int, std::shared_ptr<Texture>> textures;
};

}  // namespace

std::shared_ptr<GltfFile> ReadGltf(std::string_view file) {
  auto read = std::make_shared<GltfFile>();
  tinygltf::TinyGLTF parser;
  // The parser gets a bare pointer to the result, which `read` keeps alive throughout the parsing.
  parser.SetImageLoader(&DecodeImage, read.get());
  std::string error, warning;
  if (!parser.LoadBinaryFromMemory(&read->gltf, &error, &warning,
                                   reinterpret_cast<const unsigned char*>(file.data()),
                                   unsigned(file.size()))) {
    // Only the first line of the parser's report is kept.
    throw ContentError("{}", error.substr(0, error.find('\n')));
  }
  return read;
}

Model ImportGltf(GltfFile&& file) { return Importer(std::move(file)).Import(); }

// Runs both stages in one go, for callers that have no use for the GltfFile between them.
Model ImportGltf(std::string_view file) { return ImportGltf(std::move(*ReadGltf(file))); }
