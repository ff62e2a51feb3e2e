/*
 * Turns the names carried by animation events into sounds from the "intro" dictionary.
 * `OnAnimationEvent` looks the name up among the methods registered in `Describe` and calls the
 * match, so most sounds need no member function, only an entry there.
 */
#include "game/shell/intro/intro_sound_helper.h"

#include "engine/core/random.h"
#include "game/shell/sound/sound_manager.h"

namespace {

constexpr std::string_view kDictionary = "intro";
constexpr float kFootVolume = 0.5F;
constexpr float kLaughGap = 0.7F;  // seconds

void Say(std::string_view sound) { SoundManager::PlayOneShot(sound, kDictionary); }

}  // namespace

// These strings are what the events have to spell. A changed one fails silently, since unknown
// names are ignored.
void IntroSoundHelper::Describe(Type<IntroSoundHelper>& type) {
  type.Method("OnAnimationEvent", &IntroSoundHelper::OnAnimationEvent);
  type.Method("OnTumboWave", [] { Say(Random::Int(1, 2) == 1 ? "tumbohello1" : "tumbohello2"); });
  type.Method("OnPigLick", [] { Say("piglick"); });
  type.Method("OnHippoLick", [] { Say("hippolick"); });
  type.Method("OnPigHappy", [] { Say("pighappy"); });
  type.Method("OnHippoHappy", [] { Say("hippohappy"); });
  type.Method("OnHippoLaugh", &IntroSoundHelper::OnHippoLaugh);
  // Registered for the `Invoke` in `OnHippoLaugh`, which finds it by name.
  type.Method("PlayHippoLaugh2", [] { Say("hippolaugh2"); });
  type.Method("OnFootHitGround", [] { SoundManager::PlayOneShot("foot", kDictionary, kFootVolume); });
  type.Method("OnPigSound", [] { Say("pigsound"); });
  type.Method("OnPigJump", [] { SoundManager::Play("pigjump", kDictionary); });
  type.Method("OnHippoRun", [] { SoundManager::Play("hipporun", kDictionary); });
}

void IntroSoundHelper::OnAnimationEvent(const std::string& eventName) {
  // Names without a method here are skipped.
  if (Answers(eventName)) Call(eventName);
}

void IntroSoundHelper::OnHippoLaugh() {
  Say("hippolaugh1");
  // The second laugh starts 0.7 seconds after the first one was started.
  Invoke("PlayHippoLaugh2", kLaughGap);
}
