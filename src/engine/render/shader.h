#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data.h"
#include "engine/render/gpu.h"

/// One compiled variant of a shader, or of several whose code is the same.
struct ShaderProgram {
  /// A uniform whose name starts with an underscore, which a material supplies.
  struct Property {
    std::string name;
    int location = -1;
    /// 1 to 4; 0 for a texture.
    int floats = 0;
  };

  GpuObject program{GpuObject::Kind::Program};
  std::vector<Property> properties;
  // Where the engine's own uniforms are; -1 when unused.
  int modelViewProjection = -1;
  int normalMatrix = -1;
  int pixelSize = -1;
  int tint = -1;
  int time = -1;
  int outline = -1;
};

/// Both stages of a GLSL ES 3.00 program in one file. README.md in this folder describes the format.
class Shader {
 public:
  /// The resource NAME.shader.
  static std::shared_ptr<Shader> Load(std::string_view name);

  const std::string& Name() const { return name; }
  /// The settings that every material of this shader starts with.
  const std::vector<DataFile>& Defaults() const { return defaults; }
  /// The properties that select a variant when they are set; the first is bit 0 of a variant's number.
  const std::vector<std::string>& VariantProperties() const { return variantProperties; }

  /// Compiles on first use, and throws a `ContentError` when that fails.
  ShaderProgram& Program(uint32_t variant);
  bool HasProgram(uint32_t variant) const { return programs.contains(variant); }

  /// A shader and one of its variants.
  using ProgramKey = std::pair<const Shader*, uint32_t>;
  /// Around the building of a level's programs. A software GPU keeps the better part of a megabyte for each
  /// program, so the warm-up first lets go of those that its scene cannot draw, but those kept for good, and
  /// what it then builds takes their place in memory.
  static void BeginWarmUp(const std::set<ProgramKey>& drawable);
  static void EndWarmUp();

 private:
  struct Built {
    std::shared_ptr<ShaderProgram> program;
    /// Asked for outside a level's warm-up, by something that no level foresees, such as a bake.
    bool keptForGood = false;
  };

  void Append(std::string_view text, std::set<std::string>& included);

  std::string name;
  std::string source;
  std::vector<DataFile> defaults;
  std::vector<std::string> variantProperties;
  // Asked of every thing drawn in every frame, so it is found once.
  std::map<uint32_t, Built> programs;
};
