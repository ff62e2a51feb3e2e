#pragma once

#include "engine/render/camera.h"

/// The ice cream's own world. It stands far from the shop and has a camera of its own, so that swiping along
/// the counter moves nothing in it. That camera sees its world as the main camera sees the `CameraDrag` rig's
/// surroundings, so the two pictures fit together, depth and all.
class IcecreamHelper : public Component {
 public:
  static void Describe(Type<IcecreamHelper>& type);
  static IcecreamHelper* Instance() { return instance; }

  Camera* IcecreamCamera() const { return icecreamCamera; }
  /// Relative to this object.
  Vec3 IcecreamInScreenPosition() const { return icecreamInScreenPosition->LocalPosition(); }
  Vec3 IcecreamOffScreenPosition() const { return icecreamOffScreenPosition->LocalPosition(); }

  /// The point of the other world that has the same place and depth on the screen.
  Vec3 ToIcecreamWorld(Vec3 mainPoint) const;
  Vec3 ToMainWorld(Vec3 icecreamPoint) const;

 private:
  void Awake() override { BecomeInstance(instance); }
  void LateUpdate() override;

  static inline Ref<IcecreamHelper> instance;

  Ref<SceneObject> icecreamInScreenPosition;
  Ref<SceneObject> icecreamOffScreenPosition;
  Ref<Camera> icecreamCamera;
};
