#include "game/gameplay/shop/confetti.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/shell/sound/sound_manager.h"

void Confetti::Describe(Type<Confetti>& type) {
  type.Field("confettiPosition", &Confetti::confettiPosition)
      .Field("confettiTemplate", &Confetti::confettiTemplate)
      .State("showing", &Confetti::showing)
      .Method("StopConfetti", &Confetti::StopConfetti);
}

void Confetti::ShowConfetti() {
  currentColors = Icecream::Instance()->GetColors();
  PlayConfetti();
  SoundManager::PlayOneShot("confetti", "shop");
  if (currentConfettiList.empty()) {
    // The burst then has no length to be shown for.
    Log::Error("{}: Confetti: \"confettiTemplate\": {} holds no particle system", Object().Path(),
               confettiTemplate->Name());
    return;
  }
  showing = true;
  Invoke("StopConfetti", currentConfettiList.front()->duration);
}

Color Confetti::ChooseOneColorRandomly() const {
  return currentColors.empty() ? kWhite : Random::Pick(currentColors);
}

void Confetti::SetStartColor(Color c) {
  for (ParticleSystem* particles : currentConfettiList) particles->startColor = c;
}

void Confetti::PlayConfetti() {
  if (currentConfetti) currentConfetti->Destroy();
  currentConfetti =
      &confettiTemplate->Instantiate({&Object(), confettiPosition->Position(), confettiPosition->Rotation()});
  currentConfettiList.clear();
  for (ParticleSystem* particles : currentConfetti->GetAllInChildren<ParticleSystem>()) {
    currentConfettiList.emplace_back(particles);
    particles->Play();
  }
}
