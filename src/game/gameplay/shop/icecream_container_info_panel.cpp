/*
 * Hides a tub's plus on waking and shows it when an amount of 0 is reported; the sparkle plays on
 * request.
 */
#include "game/gameplay/shop/icecream_container_info_panel.h"

#include "engine/render/particle_system.h"

void IcecreamContainerInfoPanel::Describe(Type<IcecreamContainerInfoPanel>& type) {
  type.Field("plusRenderer", &IcecreamContainerInfoPanel::plusRenderer)
      .Field("hint", &IcecreamContainerInfoPanel::hint);
}

void IcecreamContainerInfoPanel::ShowAmount(int amount) {
  // A panel without a plus is allowed, so the reference is tested before use.
  if (plusRenderer && amount == 0) plusRenderer->SetEnabled(true);
}

void IcecreamContainerInfoPanel::ShowHint() { hint->Play(); }

void IcecreamContainerInfoPanel::Awake() {
  if (plusRenderer) plusRenderer->SetEnabled(false);
}
