// Where a level's ways of drawing are built while its load is covered.
#include <GLES3/gl3.h>

#include <set>
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/render_texture.h"
#include "engine/render/rendering.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/screen_target.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {

/// Nobody sees it, so a few pixels serve. It has the screen's formats, on which a driver's code depends.
RenderTexture& WarmUpTarget() {
  static RenderTexture target(4, 4, ScreenTarget::Current().Multisampled());
  return target;
}

/// A picture that waits to be decoded has no format yet, and so no stand-in.
bool Undecoded(const Appearance& appearance) {
  return (appearance.texture && appearance.texture->WaitsToBeDecoded()) ||
         (appearance.material && appearance.material->HasUndecodedTexture());
}

std::set<Shader::ProgramKey> DrawnPrograms(const std::vector<Appearance>& appearances) {
  std::set<Shader::ProgramKey> programs;
  for (const Appearance& appearance : appearances) {
    const Material& material = appearance.material ? *appearance.material : ScreenOverlay().DrawingMaterial();
    programs.insert(material.ProgramFor({.texture = appearance.texture}));
  }
  return programs;
}

/// Many things share a way of drawing, and one draw of each way is enough.
void DrawEachWay(const std::vector<Appearance>& appearances) {
  if (appearances.empty()) return;
  RenderTexture& target = WarmUpTarget();
  target.BindForDrawing();
  std::set<Material::Kind> kinds;
  std::set<Texture*> overlayKinds;
  for (const Appearance& appearance : appearances) {
    if (Undecoded(appearance)) continue;
    const DrawCall call{.mesh = &Mesh::WholeTarget(),
                        .texture = appearance.texture ? appearance.texture->StandIn().get() : nullptr};
    if (!appearance.material) {
      overlayKinds.insert(call.texture);
    } else if (kinds.insert(appearance.material->KindOf(call)).second) {
      appearance.material->WithStandIns().Draw(call);
    }
  }
  target.BindForOverlay();
  for (Texture* texture : overlayKinds)
    ScreenOverlay().DrawRect({0, 0, Screen::Size().x, Screen::Size().y}, texture);
}

}  // namespace

void Rendering::WarmUp(const std::vector<Appearance>& appearances) {
  Gpu::Prepare();
  Shader::BeginWarmUp(DrawnPrograms(appearances));
  DrawEachWay(appearances);
  Shader::EndWarmUp();
  // A level's shaders are built as it loads, and the compiler's own tables hold several megabytes until
  // they are let go.
  glReleaseShaderCompiler();
}
