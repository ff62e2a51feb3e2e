/*
 * Turns successive calls into a melody by moving a static cursor, row `x` and place `y`, through a
 * table of phrases. Both public methods play through `PlayNextNote` and then bring the row back
 * into range for their own table.
 */
#include "game/shell/sound/icecream_sound_effect_helper.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/shell/sound/sound_manager.h"

const IcecreamSoundEffectHelper::RhythmTable IcecreamSoundEffectHelper::rhythmTableShop = {
    {1, 3, 5, 4},       {2, 3, 4, 5, 6, 7}, {1, 3, 5, 3},    {4, 5, 6, 7, 8, 9},
    {1, 3, 5, 3},       {2, 2, 4, 2, 7, 6}, {1, 1, 3, 1, 3}, {2, 4, 4, 4, 5, 5, 6, 7},
    {9, 8, 7, 6, 7, 6}, {5, 4, 3, 2, 1}};

const IcecreamSoundEffectHelper::RhythmTable IcecreamSoundEffectHelper::rhythmTableKitchen = {
    {1, 3, 5}, {1, 4, 6}, {2, 5, 7}, {5, 3, 1}, {6, 4, 1}, {7, 5, 1}};

void IcecreamSoundEffectHelper::Initialize() {
  x = 0;
  y = 0;
}

void IcecreamSoundEffectHelper::PlayEffectSoundInShop(std::string_view name, SoundEffectType type) {
  PlayNextNote(rhythmTableShop, name, type);
  // Only the row needs care here. A cursor left by the kitchen always fits, as its rows and places
  // stay below 6 and 3, while this table has 10 rows of at least 4 notes.
  if (x == rhythmTableShop.size()) x = 0;
}

void IcecreamSoundEffectHelper::PlayEffectSoundInKitchen(std::string_view name, SoundEffectType type) {
  // The shop's larger table may have left the cursor where this one has no note.
  if (x >= rhythmTableKitchen.size() || y >= rhythmTableKitchen[x].size()) Initialize();
  PlayNextNote(rhythmTableKitchen, name, type);
  if (x == rhythmTableKitchen.size()) x = Random::Int(0, static_cast<int>(rhythmTableKitchen.size()) - 1);
}

void IcecreamSoundEffectHelper::PlayNextNote(const RhythmTable& table, std::string_view name,
                                             SoundEffectType type) {
  // With the name "pop", type `Ball` and note 3, this plays "pop3" from "balleffect".
  SoundManager::PlayOneShot(fmt::format("{}{}", name, table[x][y]), ToLower(EnumName(type)) + "effect");
  // After the 4 that ends {1, 3, 5, 4}, `y` reaches 4, the row's size, and the cursor moves to the
  // 2 that opens the next row.
  if (++y == table[x].size()) {
    y = 0;
    ++x;
  }
}
