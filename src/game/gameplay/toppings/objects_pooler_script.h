#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Template;

/// The pool of sprinkles. An inactive one is free. Its object stands out of sight, because the sprinkles of
/// an eaten ball wait there, still active.
class ObjectsPoolerScript : public Component {
 public:
  static void Describe(Type<ObjectsPoolerScript>& type);

  /// An active sprinkle below the pool, at the template's scale: a free one; or else a new one, if the pool
  /// may grow; or else the one that has been stuck longest. Null when all are in the air.
  SceneObject* GetPooledObject();
  /// The sprinkle has stuck to a ball.
  void AddToQueue(SceneObject& sprinkle) { queuedObjects.emplace_back(&sprinkle); }
  /// Saves the sprinkles below `ball` from going with it. They keep their places in the queue.
  void TakeBackFrom(const SceneObject& ball);

  static inline Ref<ObjectsPoolerScript> current;

 private:
  void Awake() override { BecomeInstance(current); }
  void Start() override;

  SceneObject& CreateNewPooledObject();
  SceneObject* FindSpare();

  std::shared_ptr<Template> pooledObject;
  int pooledAmout = 20;
  bool willGrow = false;
  std::vector<Ref<SceneObject>> pooledObjects;
  std::deque<Ref<SceneObject>> queuedObjects;  // oldest first
  Vec3 sprinkleOriginalScale{1};
};
