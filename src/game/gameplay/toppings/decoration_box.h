#pragma once

#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

class Collider;
class Drag;
class Template;

/// Keeps one decoration ready, and makes the next as soon as that is dragged away. An animation below its
/// object is its hint.
class DecorationBox : public Component {
 public:
  /// In lower case and with a number, it names a piece's picture: "candy1".
  enum class BoxType { Candy, Chocolate, Fruit, Flag };
  BOOST_DESCRIBE_NESTED_ENUM(BoxType, Candy, Chocolate, Fruit, Flag)

  static void Describe(Type<DecorationBox>& description);

 private:
  void Start() override;

  void CreateNewDecoration();
  void DecorationDragStart(Drag& drag);
  void HandleOnCameraReachSight(int id);
  void Shake();

  float shakeDelay = 0;  // seconds from the camera's arrival at the sight `sightId`
  int sightId = 0;
  BoxType type = BoxType::Candy;
  int decorationAmount = 1;  // the number of pictures, which come in turn
  std::shared_ptr<Template> decorationTemplate;
  Ref<SceneObject> decorationTran;  // where a new piece appears
  Ref<Collider> dragPlane;
  std::string soundEffectName;
  Ref<SceneObject> decorationParent;
  int currentId = 1;  // the picture of the next piece
};
