/*
 * Tracks the playing voices by the real-time clock and mirrors them to a mixer when there is one.
 * `Start` adds a voice, and `Update` moves positions on, forgets voices that ended and passes
 * volume and pause to the mixer. All this state is shared by the whole program.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <deque>
#include <future>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

constexpr std::size_t kMostStartedClips = 4096;

std::vector<std::shared_ptr<Voice>> voices;
std::deque<std::string> startedClips;
std::unique_ptr<Mixer> output;
std::future<std::unique_ptr<Mixer>> opening;
bool isPaused = false;

void Advance(Voice& voice) {
  // Moves `asOf` on even while paused, so the time spent paused is not added on resuming.
  const double elapsed = Time::RealNow() - std::exchange(voice.asOf, Time::RealNow());
  if (isPaused || !voice.IsPlaying()) return;

  const double length = voice.clip->Length();
  voice.position += elapsed * voice.pitch;
  if (voice.loop && length > 0) {
    // Keeps what ran over: with length 3, 3.25 becomes 0.25.
    voice.position = std::fmod(voice.position, length);
  } else if (Time::Reached(voice.position, length)) {
    voice.state = Voice::State::Finished;
  }
}

// Polls without waiting. `get` leaves `opening` invalid, so each attempt is adopted, or warned
// about, once.
void AdoptOpenedDevice() {
  if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  Audio::SetOutput(opening.get());
  if (!output) Log::Warning("No sound device could be opened; the game runs silently.");
}

}  // namespace

void Audio::OpenDevice() {
  if (!output && !opening.valid()) opening = std::async(std::launch::async, Mixer::OpenDevice);
}

void Audio::SetOutput(std::unique_ptr<Mixer> mixer) {
  output = std::move(mixer);
  if (!output) return;
  // Voices already under way join the new mixer at their current position.
  for (const auto& voice : voices) output->Add(voice);
}

void Audio::SetPaused(bool paused) {
  isPaused = paused;
  if (output) output->Update(AudioListener::Volume(), isPaused);
}

void Audio::Update() {
  // Positions are brought up to date and ended voices dropped first, so a device adopted below
  // gets only what still plays.
  for (const auto& voice : voices) Advance(*voice);
  std::erase_if(voices, [](const auto& voice) { return !voice->IsPlaying(); });

  AdoptOpenedDevice();
  if (output) output->Update(AudioListener::Volume(), isPaused);
}

std::vector<std::string> Audio::TakeStartedClips() {
  const auto taken = std::exchange(startedClips, {});
  return {taken.begin(), taken.end()};
}

std::shared_ptr<Voice> Audio::Start(Voice voice) {
  // The first `Advance` then counts only the time since the start.
  voice.asOf = Time::RealNow();
  voices.push_back(std::make_shared<Voice>(std::move(voice)));
  if (output) output->Add(voices.back());
  return voices.back();
}

void Audio::NoteStarted(const std::string& clipName) {
  if (startedClips.size() == kMostStartedClips) startedClips.pop_front();
  startedClips.push_back(clipName);
}
