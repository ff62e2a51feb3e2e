#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

/// Each has a dictionary of notes: "balleffect", "syrupeffect" and so on.
BOOST_DEFINE_ENUM_CLASS(SoundEffectType, Ball, Syrup, Sprinkle, Decoration)

/// Makes a run of the player's actions a melody: each plays the next note of a tune, the sound `name`
/// followed by the note's number. All effects, and both tunes, share one place in the tune.
class IcecreamSoundEffectHelper {
 public:
  /// Back to the first note.
  static void Initialize();

  /// Notes 1 to 9. The tune repeats.
  static void PlayEffectSoundInShop(std::string_view name, SoundEffectType type);
  /// Notes 1 to 7. After its last phrase the tune goes on from a random one.
  static void PlayEffectSoundInKitchen(std::string_view name, SoundEffectType type);

 private:
  /// Phrases of note numbers.
  using RhythmTable = std::vector<std::vector<int>>;

  /// After the table's last note, `x` is one past its last row.
  static void PlayNextNote(const RhythmTable& table, std::string_view name, SoundEffectType type);

  static const RhythmTable rhythmTableShop;
  static const RhythmTable rhythmTableKitchen;

  static inline std::size_t x = 0;  // the row
  static inline std::size_t y = 0;  // the place in that row
};
