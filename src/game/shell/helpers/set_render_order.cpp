/*
 * Writes `queue` at the start unless it is 0, and afterwards, even when 0, once for each raised
 * `updateQueue`.
 */
#include "game/shell/helpers/set_render_order.h"

#include <utility>

#include "engine/render/renderer.h"

void SetRenderOrder::Start() {
  if (queue != 0) SetRenderQueue();
}

void SetRenderOrder::Update() {
  if (std::exchange(updateQueue, false)) SetRenderQueue();
}

void SetRenderOrder::SetRenderQueue() { Get<Renderer>()->OwnMaterial().renderQueue = queue; }
