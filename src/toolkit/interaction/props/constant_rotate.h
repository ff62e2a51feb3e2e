#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

/// Turns its object steadily about one of its own axes.
class ConstantRotate : public Component {
 public:
  enum class RotatingAxis { X, Y, Z };
  BOOST_DESCRIBE_NESTED_ENUM(RotatingAxis, X, Y, Z)

  static void Describe(Type<ConstantRotate>& type);

  void Toggle(bool value) { on = value; }
  bool IsOn() const { return on; }
  /// The degrees of the last frame in which it turned.
  float GetLastIncrease() const { return increase; }

  RotatingAxis axis = RotatingAxis::Z;
  float speed = 1;  // degrees a second

 private:
  void Update() override;

  float increase = 0;
  bool on = true;
};
