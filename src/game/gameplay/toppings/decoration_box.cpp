/*
 * Start makes the first piece, and from then on each piece calls for its own successor: the start
 * of its drag runs DecorationDragStart, which makes the next one and then stops listening to the
 * dragged one. The hint is separate: the camera's arrival at the matching sight schedules Shake by
 * name.
 */
#include "game/gameplay/toppings/decoration_box.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/gameplay/shop/camera_drag.h"
#include "game/gameplay/toppings/icecream_decoration.h"
#include "toolkit/interaction/touch/drag.h"

void DecorationBox::Describe(Type<DecorationBox>& description) {
  description.Field("shakeDelay", &DecorationBox::shakeDelay)
      .Field("sightId", &DecorationBox::sightId)
      .Field("type", &DecorationBox::type)
      .Field("decorationAmount", &DecorationBox::decorationAmount)
      .Field("decorationTemplate", &DecorationBox::decorationTemplate)
      .Field("decorationTran", &DecorationBox::decorationTran)
      .Field("dragPlane", &DecorationBox::dragPlane)
      .Field("soundEffectName", &DecorationBox::soundEffectName)
      .Field("decorationParent", &DecorationBox::decorationParent)
      .Method("Shake", &DecorationBox::Shake);
}

void DecorationBox::Start() {
  currentId = Random::Int(1, decorationAmount);
  CreateNewDecoration();
  CameraDrag::Instance()->OnCameraReachSight.Subscribe(this, &DecorationBox::HandleOnCameraReachSight);
}

void DecorationBox::CreateNewDecoration() {
  SceneObject& piece = decorationTemplate->Instantiate(
      {decorationParent, decorationTran->Position(), decorationTran->Rotation()});
  const std::string picture = fmt::format("{}{}", ToLower(EnumName(type)), currentId);
  piece.Get<IcecreamDecoration>()->Initialize(dragPlane, picture, soundEffectName);
  piece.Get<Drag>()->OnDragStart.Subscribe(this, &DecorationBox::DecorationDragStart);
  // With three pictures the numbers run 1, 2, 3 and then 1 again, from wherever Start began.
  currentId = currentId < decorationAmount ? currentId + 1 : 1;
}

void DecorationBox::DecorationDragStart(Drag& drag) {
  CreateNewDecoration();
  // Without this, dragging the same piece again would put another new one in the box. The piece
  // just made has its own Drag, and its subscription stays.
  drag.OnDragStart.Unsubscribe(this, &DecorationBox::DecorationDragStart);
}

void DecorationBox::HandleOnCameraReachSight(int id) {
  if (id == sightId) Invoke("Shake", shakeDelay);
}

void DecorationBox::Shake() { GetInChildren<Animation>()->Play(); }
