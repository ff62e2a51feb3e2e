/*
 * Lends out sprinkles and finds them again by two signs: an inactive one is free, and one in the
 * queue has stuck and may be taken. Sprinkle::Recycle frees them, AddToQueue lines them up, and
 * FindSpare turns to the queue only when nothing is free and the pool may not grow.
 */
#include "game/gameplay/toppings/objects_pooler_script.h"

#include "engine/scene/template.h"
#include "game/gameplay/toppings/sprinkle.h"

void ObjectsPoolerScript::Describe(Type<ObjectsPoolerScript>& type) {
  type.Field("pooledObject", &ObjectsPoolerScript::pooledObject)
      .Field("pooledAmout", &ObjectsPoolerScript::pooledAmout)
      .Field("willGrow", &ObjectsPoolerScript::willGrow);
}

SceneObject* ObjectsPoolerScript::GetPooledObject() {
  SceneObject* sprinkle = FindSpare();
  if (!sprinkle) return nullptr;
  // One taken from the queue may still hang below a ball, and Sprinkle::Initialize may have shrunk
  // it; both are undone here.
  sprinkle->SetParent(&Object());
  sprinkle->SetLocalScale(sprinkleOriginalScale);
  sprinkle->SetActive(true);
  return sprinkle;
}

void ObjectsPoolerScript::TakeBackFrom(const SceneObject& ball) {
  for (const auto* sprinkle : ball.GetAllInChildren<Sprinkle>()) {
    sprinkle->Object().SetParent(&Object(), Keep::LocalPlacement);
    sprinkle->Object().SetLocalPosition(Vec3(0));
  }
}

void ObjectsPoolerScript::Start() {
  for (int i = 0; i < pooledAmout; ++i) CreateNewPooledObject();
}

SceneObject& ObjectsPoolerScript::CreateNewPooledObject() {
  SceneObject& sprinkle = pooledObject->Instantiate({.parent = &Object()});
  sprinkle.SetActive(false);
  sprinkleOriginalScale = sprinkle.LocalScale();
  pooledObjects.emplace_back(&sprinkle);
  return sprinkle;
}

SceneObject* ObjectsPoolerScript::FindSpare() {
  for (SceneObject* sprinkle : pooledObjects) {
    if (sprinkle && !sprinkle->IsActive()) return sprinkle;
  }
  if (willGrow) return &CreateNewPooledObject();
  while (!queuedObjects.empty()) {
    // Popped before use, so that one sticking does not lend the sprinkle twice; entries that have
    // become null are skipped.
    SceneObject* oldest = queuedObjects.front();
    queuedObjects.pop_front();
    if (oldest) return oldest;
  }
  return nullptr;
}
