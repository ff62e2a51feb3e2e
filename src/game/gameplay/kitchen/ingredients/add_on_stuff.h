#pragma once

#include "game/gameplay/kitchen/ingredients/stuff_in_blender.h"
#include "game/shell/save/save_data.h"

/// A piece of an add-on. Its template is "prefab/addonstuff/" followed by the name of its type.
class AddOnStuff : public StuffInBlender {
 public:
  static void Describe(::Type<AddOnStuff>& description);

  AddOnSutffType Type() const { return type; }

 private:
  void PlayDragSound() override;

  AddOnSutffType type = AddOnSutffType::None;
};
