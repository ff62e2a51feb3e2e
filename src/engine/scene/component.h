#pragma once

#include <array>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_object.h"

/// One piece of behaviour on a scene object.
///
/// A subclass lists its fields and by-name methods in a `static void Describe(Type<Subclass>&)` and is
/// registered with `ComponentTypes`. Its subscriptions, delayed calls and routines end with it.
class Component : public Tracked {
 public:
  static void Describe(Type<Component>&) {}

  SceneObject& Object() const { return *object; }
  const TypeInfo& Description() const { return *type; }

  /// Every component has the field "enabled".
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return running; }

  /// Removes this component alone, at the end of the frame.
  void Destroy();

  template <class T>
  T* Get() const {
    return object->Get<T>();
  }
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    return object->GetInChildren<T>(search);
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    return object->GetAllInChildren<T>(search);
  }

  bool Answers(std::string_view method) const;
  /// Calls a described method. The empty name does nothing; `Missing` notes an unknown one.
  void Call(std::string_view method, const Argument& argument = {});

  /// Calls a described method after `delay` seconds of game time, enabled or not.
  void Invoke(std::string_view method, float delay);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

  /// The routine's first step runs within this call. It also ends when the object is deactivated.
  Ref<RunningRoutine> StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  /// Once, when the object is first active, even if this component is disabled. All fields of its
  /// level or template are set by then.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update, after every `Awake` of its level.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only after an `Awake`. What is destroyed along with this component is still there.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// For the `Awake` of a class of which there is to be one: becomes `instance` when that is empty.
  /// Otherwise this object goes, before anything below it wakes, and the answer is false.
  template <class T>
  bool BecomeInstance(Ref<T>& instance) {
    if (instance) {
      object->SetActive(false);
      object->Destroy();
      return false;
    }
    instance = static_cast<T*>(this);
    return true;
  }

 private:
  friend class LifeCycle;
  friend class Scene;
  friend class SceneObject;

  // While running and started. Each default takes the component off its list for good, so that it
  // pays only for the callbacks it overrides.
  /// Before each physics step, which lasts `Time::kFixedDelta`.
  virtual void FixedUpdate() { LifeCycle::OptOut(*this, Phase::FixedUpdate); }
  virtual void Update() { LifeCycle::OptOut(*this, Phase::Update); }
  /// After the frame's updates and tweens: where animation poses its objects.
  virtual void AnimationUpdate() { LifeCycle::OptOut(*this, Phase::AnimationUpdate); }
  /// After the frame's updates, tweens and animation.
  virtual void LateUpdate() { LifeCycle::OptOut(*this, Phase::LateUpdate); }

  void UpdateState();
  void End();

  std::array<int, kPhaseCount> places{LifeCycle::kUnlisted, LifeCycle::kUnlisted, LifeCycle::kUnlisted,
                                      LifeCycle::kUnlisted};
  SceneObject* object = nullptr;
  const TypeInfo* type = nullptr;
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool ended = false;
};
