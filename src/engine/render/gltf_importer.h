#pragma once

#include <memory>
#include <string_view>

#include "engine/render/model.h"

/// A binary glTF file, parsed and with its pictures decoded.
struct GltfFile;

/// The part of importing that touches no engine state, and so may run on any thread. Throws a
/// `ContentError` when the file is broken.
std::shared_ptr<GltfFile> ReadGltf(std::string_view file);
/// Makes the model's meshes, materials and textures. Throws a `ContentError` when the file is broken.
Model ImportGltf(GltfFile&& file);
Model ImportGltf(std::string_view file);
