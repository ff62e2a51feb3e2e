#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/gameplay/toppings/icecream_emitter.h"

class Template;

/// Pours drops in a cycle of colours while it is held still, and tints the sky with the colour to come.
class SyrupEmitter : public IcecreamEmitter {
 public:
  static void Describe(Type<SyrupEmitter>& type);

 private:
  void TryEmitNewObject() override;
  void OnEmitStart() override;
  /// Its pending "EnableSound" goes with it.
  void OnDestroy() override { EnableSound(); }

  void CheckColors() const;
  void EmitNewSyrup(Vec3 startPosition);
  void PlayNote() const;
  /// Also moves on to the next colour.
  Color GetSyrupColor();
  void ChangeSkyColor() const;
  static void EnableSound() { enableSound = true; }

  static inline bool enableSound = true;  // off for a moment after each note

  std::vector<Color> colors;
  float syrupSize = 1;
  std::shared_ptr<Template> syrupTemplate;  // one `SyrupMetaBall`
  Vec3 startForce{0};
  std::string soundEffectName;
  std::size_t colorIndex = 0;
};
