#pragma once

#include "engine/scene/component.h"

/// Holds a number for use while profiling a level. It does nothing itself.
class PerformenceTestHelper : public Component {
 public:
  static void Describe(Type<PerformenceTestHelper>& type) {
    type.Field("debugAmount", &PerformenceTestHelper::debugAmount);
  }

  int debugAmount = 0;
};
