#include "platform/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/heap.h"
#include "engine/render/rendering.h"

namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace

void GlWindow::PrepareDriver() {
  Heap::ShareOne();
  // A software rasteriser starts a thread a core and wakes them all at each of a frame's flushes. Past
  // eight, the drawing thread spends more on waking them than they save, and the workers want cores too.
  constexpr unsigned kMostRasterThreads = 8;
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores == 0) return;  // unknown: the driver's own choice stands
  setenv("LP_NUM_THREADS", std::to_string(std::min(cores, kMostRasterThreads)).c_str(), 0);
}

void GlWindow::OpenDisplay() {
  // Left to itself SDL falls back on drawing to nowhere, and Wayland complains when it is tried in vain.
  const char* drivers = std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

void GlWindow::DrawOffscreen() {
  Rendering::SetContextSource([] {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    OpenDisplay();
    // Never destroyed, as static objects may hold textures to the very end.
    [[maybe_unused]] static const GlWindow* volatile hidden = new GlWindow({16, 16}, SDL_WINDOW_HIDDEN);
  });
}

GlWindow::GlWindow(glm::ivec2 size, std::uint32_t flags)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  Heap::KeepFreedBlocks();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the engine draws into targets of its own

  window.reset(SDL_CreateWindow("Mossberry Scoops", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                size.y, flags | SDL_WINDOW_OPENGL));
  if (!window) Fail("cannot open an OpenGL window");
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) Fail("there is no OpenGL ES 3.0 driver");
}

#ifdef __SANITIZE_ADDRESS__
// Not ours to free: Fontconfig holds on to its memory by offsets, which the leak checker cannot follow,
// D-Bus keeps a block from the start of the display, and on a busy machine the software rasteriser now and
// then keeps the record of a texture that the engine has deleted, where nothing can reach it any more.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:swrast_dri.so";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// This compiler's sanitizer misreads the dynamic thread-local blocks of some system libraries under the
// current C library, and its leak checker then crashes at exit. Blocks of our own code are not dynamic.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
