#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu.h"

/// A picture with the depth of each of its pixels, both kept where a shader can read them. Private to this
/// folder.
class StillPicture {
 public:
  /// Empties the picture, making it anew if it is not this size, and sends GL's drawing there.
  void BindForDrawing(glm::ivec2 size);
  /// Copies the picture's colours and depths into GL's current target, of the same size: all of them, or
  /// only where something was drawn.
  void Restore(bool whole);
  /// Builds the shader that puts pictures back, which would otherwise be built in the middle of play.
  static void PrepareShader();

 private:
  glm::ivec2 size{0};
  GpuObject colors{GpuObject::Kind::Texture};
  GpuObject depths{GpuObject::Kind::Texture};
  GpuObject framebuffer{GpuObject::Kind::Framebuffer};
  GpuObject noVertices{GpuObject::Kind::VertexArray};
};
