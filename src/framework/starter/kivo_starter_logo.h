#pragma once

#include "engine/core/event.h"
#include "framework/starter/kivo_starter_fader.h"
#include "framework/starter/kivo_starter_initializable.h"

namespace Kivo::Starter2 {

/// The still splash: the logo fades in, stays and fades out.
class KivoStarterLogo : public Component, public IKivoStarterInitializable {
 public:
  static void Describe(Type<KivoStarterLogo>& type);

  Event<> OnLogoComplete;

  void Initialize() override;
  void Play() { StartRoutine(PlayRoutine()); }

 private:
  Routine PlayRoutine();

  Ref<KivoStarterFader> faderChinese, faderEnglish;
  Ref<KivoStarterFader> fader;  // the one for the user's language
};

}  // namespace Kivo::Starter2
