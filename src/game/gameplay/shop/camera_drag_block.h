#pragma once

#include "engine/scene/component.h"

/// While `block` is set, no swipe begins on this object's collider, which is on the layer "touchpanel".
class CameraDragBlock : public Component {
 public:
  static void Describe(Type<CameraDragBlock>& type) { type.Field("block", &CameraDragBlock::block); }

  bool block = true;
};
