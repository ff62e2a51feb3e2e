/*
 * Keeps the ice cream's camera in step with the main one, and carries points between the two
 * worlds by way of the viewport that both cameras share.
 */
#include "game/gameplay/icecream/icecream_helper.h"

#include "game/gameplay/shop/camera_drag.h"

void IcecreamHelper::Describe(Type<IcecreamHelper>& type) {
  type.Field("icecreamInScreenPosition", &IcecreamHelper::icecreamInScreenPosition)
      .Field("icecreamOffScreenPosition", &IcecreamHelper::icecreamOffScreenPosition)
      .Field("icecreamCamera", &IcecreamHelper::icecreamCamera);
}

Vec3 IcecreamHelper::ToIcecreamWorld(Vec3 mainPoint) const {
  return icecreamCamera->ViewportToWorldPoint(Camera::Main()->WorldToViewportPoint(mainPoint));
}

Vec3 IcecreamHelper::ToMainWorld(Vec3 icecreamPoint) const {
  return Camera::Main()->ViewportToWorldPoint(icecreamCamera->WorldToViewportPoint(icecreamPoint));
}

void IcecreamHelper::LateUpdate() {
  const Camera* main = Camera::Main();
  const CameraDrag* rig = CameraDrag::Instance();
  if (!main || !rig) return;
  // Only the main camera's offset from its rig is taken over. If it stands 2 above the rig, this
  // camera stands 2 above this object, wherever the rig has been swiped to.
  icecreamCamera->Object().SetPosition(Object().Position() + main->Object().Position() -
                                       rig->Object().Position());
  icecreamCamera->Object().SetRotation(main->Object().Rotation());
  icecreamCamera->fieldOfView = main->fieldOfView;
}
