#pragma once

#include <string>

#include "engine/scene/component.h"

/// The sounds that the title screen's animations call for. It sits above all the animated objects.
class IntroSoundHelper : public Component {
 public:
  static void Describe(Type<IntroSoundHelper>& type);

  /// Calls the method of that name, if there is one.
  void OnAnimationEvent(const std::string& eventName);

 private:
  void OnHippoLaugh();
};
