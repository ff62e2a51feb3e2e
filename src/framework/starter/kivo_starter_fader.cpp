/*
 * Fades an image and, if given a callback, runs it from a routine once the fade time has passed.
 */
#include "framework/starter/kivo_starter_fader.h"

#include "engine/ui/ui_image.h"

namespace Kivo::Starter2 {

void KivoStarterFader::Describe(Type<KivoStarterFader>& type) {
  type.Field("image", &KivoStarterFader::image);
}

void KivoStarterFader::Show() { image->SetEnabled(true); }

void KivoStarterFader::Hide() { image->SetEnabled(false); }

void KivoStarterFader::Fade(bool isFadeIn, float time, Callback callback) {
  // Sets the starting alpha first, so a fade does not depend on where the last one ended. The
  // image must already be shown.
  image->SetDrawnAlpha(isFadeIn ? 0 : 1);
  image->CrossFadeAlpha(isFadeIn ? 1 : 0, time);
  if (callback) StartRoutine(CallAfter(time, std::move(callback)));
}

Routine KivoStarterFader::CallAfter(float time, Callback callback) {
  co_await WaitSeconds(time);
  callback();
}

}  // namespace Kivo::Starter2
