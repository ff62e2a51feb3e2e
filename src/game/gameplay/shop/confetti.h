#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class ParticleSystem;
class Template;

/// The burst that greets a finished ice cream.
class Confetti : public Component {
 public:
  static void Describe(Type<Confetti>& type);

  /// A burst in the template's own colours, in place of any earlier one.
  void ShowConfetti();
  /// One of the colours that the ice cream had at the last burst; white when it had none.
  Color ChooseOneColorRandomly() const;
  void SetStartColor(Color c);

 private:
  void PlayConfetti();
  void StopConfetti() { showing = false; }

  Ref<SceneObject> confettiPosition;
  std::shared_ptr<Template> confettiTemplate;  // holds at least one particle system
  bool showing = false;
  std::vector<Color> currentColors;
  Ref<SceneObject> currentConfetti;
  std::vector<Ref<ParticleSystem>> currentConfettiList;  // those of `currentConfetti`
};
