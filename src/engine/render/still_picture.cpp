#include "engine/render/still_picture.h"

#include <GLES3/gl3.h>

#include <tuple>

#include "engine/io/resources.h"
#include "engine/render/shader.h"

namespace {

// Binding here leaves the units of materials and of render textures alone.
constexpr int kColorUnit = 13;
constexpr int kDepthUnit = 14;

void MakeStorage(GpuObject& texture, GLenum format, glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  // A depth texture that is filtered cannot be read at all.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

ShaderProgram& RestoringProgram() {
  static const auto shader = Resources::Require<Shader>("shader/still_picture");
  return shader->Program(0);
}

}  // namespace

void StillPicture::BindForDrawing(glm::ivec2 newSize) {
  if (newSize != size) {
    size = newSize;
    for (GpuObject* object : {&colors, &depths, &framebuffer}) object->Release();
    glActiveTexture(GL_TEXTURE0 + kColorUnit);
    MakeStorage(colors, GL_RGBA8, size);
    MakeStorage(depths, GL_DEPTH_COMPONENT32F, size);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Id(), 0);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Id(), 0);
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
  glViewport(0, 0, size.x, size.y);
  glClearColor(0, 0, 0, 0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void StillPicture::Restore(bool whole) {
  ShaderProgram& program = RestoringProgram();
  glUseProgram(program.program.Id());
  for (const auto& [property, unit, texture] :
       {std::tuple("_Colors", kColorUnit, &colors), std::tuple("_Depths", kDepthUnit, &depths)}) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture->Id());
    glUniform1i(glGetUniformLocation(program.program.Id(), property), unit);
  }
  glUniform1f(glGetUniformLocation(program.program.Id(), "_Whole"), whole ? 1 : 0);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glBindVertexArray(noVertices.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Left bound, a picture's memory outlives the picture: the rasteriser holds on to it well after GL has
  // deleted it, for seconds at least.
  for (const int unit : {kColorUnit, kDepthUnit}) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
}

void StillPicture::PrepareShader() { RestoringProgram(); }
