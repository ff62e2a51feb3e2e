#pragma once

#include <string_view>

#include "engine/render/model.h"

/// Reads a binary glTF file. Throws a `ContentError` when it is broken.
Model ImportGltf(std::string_view file);
