/*
 * Switches the colliders of pieces still below its object; a dragged piece, being unparented, is
 * left alone.
 */
#include "game/gameplay/toppings/decoration_manager.h"

#include "engine/physics/collider.h"
#include "game/gameplay/toppings/icecream_decoration.h"

void DecorationManager::SetTouch(bool on) {
  for (const auto* piece : GetAllInChildren<IcecreamDecoration>()) piece->Get<Collider>()->SetEnabled(on);
}
