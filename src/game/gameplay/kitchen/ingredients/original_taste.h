#pragma once

#include "game/gameplay/kitchen/ingredients/stuff_in_blender.h"
#include "game/shell/save/save_data.h"

/// Marks the colliders on which a landing taste makes its sound.
class OriginalTasteSoundHelper : public Component {
 public:
  static void Describe(Type<OriginalTasteSoundHelper>& type) {
    type.Field("allowSound", &OriginalTasteSoundHelper::allowSound);
  }

  bool allowSound = false;
};

/// A scoop of a base taste. It plops once, on the jar's floor or on a taste that has plopped; for that its
/// object has an `OriginalTasteSoundHelper` too.
class OriginalTaste : public StuffInBlender, public ContactListener {
 public:
  static void Describe(Type<OriginalTaste>& type);

  /// Also colours the piece.
  void SetTasteType(TasteType t);
  TasteType GetTasteType() const { return tasteType; }

 private:
  void PlayDragSound() override;
  void OnCollisionEnter(const Collision& collision) override;

  TasteType tasteType = TasteType::None;
  bool playedSound = false;
};
