/*
 * Keeps one screen-sized target; a change of size replaces it in place, along with its picture.
 */
#include "engine/render/screen_target.h"

#include "engine/core/screen.h"
#include "engine/render/render_texture.h"

RenderTexture& ScreenTarget::Current() {
  static std::optional<RenderTexture> target;
  if (!target || target->Size() != Screen::Size()) {
    target.emplace(Screen::Width(), Screen::Height(), !Gpu::IsSoftware());
  }
  return *target;
}
