#pragma once

#include <string>

#include "engine/scene/component.h"

/// A component that inherits this can be the target of an `AnimationEventReceiver`. None does: the customer
/// is reached by its own `OnAnimationEvent`, called by name.
class EventReceiver {
 public:
  virtual ~EventReceiver() = default;
  virtual void OnAnimationEvent(const std::string& eventName) = 0;
};

/// Passes its object's animation events on to another object.
class AnimationEventReceiver : public Component {
 public:
  static void Describe(Type<AnimationEventReceiver>& type) {
    type.Field("receiver", &AnimationEventReceiver::receiver)
        .Method("OnAnimationEvent", &AnimationEventReceiver::OnAnimationEvent);
  }

  void OnAnimationEvent(const std::string& eventName) {
    if (auto* target = receiver ? receiver->Get<EventReceiver>() : nullptr)
      target->OnAnimationEvent(eventName);
  }

 private:
  Ref<SceneObject> receiver;
};
