#pragma once

#include "engine/core/enum_names.h"
#include "engine/render/camera.h"

/// At its start, moves its object sideways so that it lies as far from one edge of this screen as it did
/// from that edge of the screen it was laid out for.
class OrthoScreenAlign : public Component {
 public:
  enum class AlignSide { Left, Right };
  BOOST_DESCRIBE_NESTED_ENUM(AlignSide, Left, Right)

  static void Describe(Type<OrthoScreenAlign>& type);

  AlignSide align = AlignSide::Left;
  /// The orthographic camera that shows the object.
  Ref<Camera> cameraToAlignTo;
  float normalScreenWidth = 1024;
  float normalScreenHeight = 768;

 private:
  void Start() override;
  void CheckCamera() const;
};
