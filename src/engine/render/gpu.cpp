/*
 * Starts GL on first need and sends each deletion of a GL object through one queue. Prepare,
 * IsSoftware and HasBlockFormats run Start until it has once succeeded. Releasing a GpuObject only
 * queues its kind and id, without touching GL, and Prepare empties the queue once a context
 * exists. The flags and the queue are plain globals without a lock.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Released {
  GpuObject::Kind kind;
  GLuint id;
};

std::function<void()> contextSource;
bool started = false;
bool software = false;
bool blockFormats = false;

/// Never destroyed, because static owners release their objects while the program exits.
std::vector<Released>& ReleasedObjects() {
  static auto* const objects = new std::vector<Released>;
  return *objects;
}

void Delete(const Released& object) {
  switch (object.kind) {
    using enum GpuObject::Kind;
    case Buffer:
      return glDeleteBuffers(1, &object.id);
    case Framebuffer:
      return glDeleteFramebuffers(1, &object.id);
    case Program:
      return glDeleteProgram(object.id);
    case Renderbuffer:
      return glDeleteRenderbuffers(1, &object.id);
    case Texture:
      return glDeleteTextures(1, &object.id);
    case VertexArray:
      return glDeleteVertexArrays(1, &object.id);
  }
}

void Start() {
  if (!contextSource) throw std::logic_error("Nothing can be drawn before Rendering::SetContextSource");
  contextSource();
  // Set only after the source returns, so if that throws, the next call tries again.
  started = true;
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (const std::string_view name : {"llvmpipe", "softpipe", "SwiftShader"})
    software |= renderer.find(name) != renderer.npos;
  GLint extensions = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
  for (GLint i = 0; i < extensions; ++i) {
    const std::string_view name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
    blockFormats |= name == "GL_EXT_texture_compression_s3tc";
  }
  // By default GL pads rows to 4 bytes: an RGB row of 3 pixels has 9 bytes, but GL would step 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
}

}  // namespace

void Gpu::SetContextSource(std::function<void()> makeCurrent) { contextSource = std::move(makeCurrent); }

void Gpu::Prepare() {
  if (!started) Start();
  for (const Released& object : ReleasedObjects()) Delete(object);
  // Without this the next call would delete the same names again, and GL may have given them to
  // new objects by then.
  ReleasedObjects().clear();
}

bool Gpu::IsSoftware() {
  if (!started) Start();
  return software;
}

bool Gpu::HasBlockFormats() {
  if (!started) Start();
  return blockFormats;
}

GpuObject::~GpuObject() { Release(); }

void GpuObject::Release() {
  // Zeroing the id keeps a second release, or the destructor after one, from queueing the object
  // twice.
  if (id) ReleasedObjects().push_back({kind, std::exchange(id, 0)});
}

unsigned GpuObject::Create(Kind kind) {
  GLuint id = 0;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case Kind::Program:
      id = glCreateProgram();
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case Kind::Texture:
      glGenTextures(1, &id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id);
      break;
  }
  return id;
}
