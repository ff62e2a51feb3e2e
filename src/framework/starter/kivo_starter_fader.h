#pragma once

#include <functional>

#include "engine/scene/component.h"

class UiImage;

namespace Kivo::Starter2 {

/// Fades one image from clear to solid or back. Times are seconds of game time.
class KivoStarterFader : public Component {
 public:
  using Callback = std::function<void()>;

  static void Describe(Type<KivoStarterFader>& type);

  void Show();
  void Hide();

  void FadeIn(float time, Callback callback = {}) { Fade(true, time, std::move(callback)); }
  void FadeOut(float time, Callback callback = {}) { Fade(false, time, std::move(callback)); }
  void Fade(bool isFadeIn, float time, Callback callback = {});

 private:
  static Routine CallAfter(float time, Callback callback);

  Ref<UiImage> image;
};

}  // namespace Kivo::Starter2
