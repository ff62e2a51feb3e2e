/*
 * Plays the logo in the user's language; `Initialize` must run before `Play`, as it picks the
 * fader.
 */
#include "framework/starter/kivo_starter_logo.h"

#include "framework/starter/splash_language.h"

namespace Kivo::Starter2 {

namespace {

constexpr float kFadeDuration = 1.6F;  // seconds
constexpr float kStayDuration = 2;

}  // namespace

void KivoStarterLogo::Describe(Type<KivoStarterLogo>& type) {
  type.Field("faderChinese", &KivoStarterLogo::faderChinese)
      .Field("faderEnglish", &KivoStarterLogo::faderEnglish);
}

void KivoStarterLogo::Initialize() {
  faderChinese->Hide();
  faderEnglish->Hide();
  fader = IsSplashChinese() ? faderChinese : faderEnglish;
}

Routine KivoStarterLogo::PlayRoutine() {
  fader->Show();
  fader->FadeIn(kFadeDuration);
  // `FadeIn` returns at once, so this wait covers the fade and the stay: 1.6 + 2 = 3.6 seconds.
  // With the fade out, the event comes after about 5.2 seconds.
  co_await WaitSeconds(kFadeDuration + kStayDuration);
  fader->FadeOut(kFadeDuration);
  co_await WaitSeconds(kFadeDuration);
  fader->Hide();
  OnLogoComplete.Raise();
}

}  // namespace Kivo::Starter2
