#pragma once

#include <functional>

/// The lazily started GL context. Private to this folder.
namespace Gpu {

void SetContextSource(std::function<void()> makeCurrent);

/// Call before using GL. Starts the context the first time, and deletes the objects released since the
/// last call.
void Prepare();

/// Whether GL runs on the CPU, which changes what is cheap. Starts the context.
bool IsSoftware();

/// Whether textures can be kept in the S3 block formats. Starts the context.
bool HasBlockFormats();

}  // namespace Gpu

/// Owns one GL object. Deletion waits for the next `Gpu::Prepare`, so an owner may outlive the context.
class GpuObject {
 public:
  enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

  explicit GpuObject(Kind kind) : kind(kind) {}
  /// A copy has no object yet: it makes its own when first used.
  GpuObject(const GpuObject& other) : kind(other.kind) {}
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject();

  bool Exists() const { return id != 0; }
  /// The object's GL name; the first call creates it.
  unsigned Id() { return id ? id : id = Create(kind); }
  /// Lets the object go, as the destructor does; the next `Id` makes a new one.
  void Release();

 private:
  static unsigned Create(Kind kind);

  Kind kind;
  unsigned id = 0;
};
