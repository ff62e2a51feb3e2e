#pragma once

#include <vector>

#include "engine/scene/component.h"

class Animator;
class ParticleSystem;
class Renderer;

/// The mixture in the jar: two scrolling surfaces, and the particle systems and animators below its object.
class BlenderSplash : public Component {
 public:
  static void Describe(Type<BlenderSplash>& type);

  void StartWorking();
  void StopWorking();

  /// From 0, empty, to 1, full; more or less than that looks the same.
  void SetHeight(float value);
  /// The first three show. With fewer, the first fills in.
  void SetColors(const std::vector<Color>& colors);

  /// From now on that piece sheds crumbs, or drops, while the mixture is up.
  void SetHasCookie(SceneObject& addOn);
  void SetHasChocolate(SceneObject& addOn);

 private:
  void Awake() override;
  void Update() override;

  /// `index` runs from 1 to 3.
  void SetColor(int index, Color c);
  void SetOffset();
  void Shed(ParticleSystem& particles) const;
  float EmitRate() const;

  // At height 0 and at height 1.
  float minSpeed = 0, maxSpeed = 1;        // texture widths a second
  float minEmitRate = 0, maxEmitRate = 0;  // with a minimum below 0, the particles begin part of the way up
  Ref<Renderer> frontSplash;
  Ref<Renderer> rearSplash;
  // These two must not stand below this object. They are lost with a piece that leaves the jar.
  Ref<ParticleSystem> cookie;
  Ref<ParticleSystem> chocolate;

  float height = 0;
  bool working = false;
  bool hasCookie = false;
  bool hasChocolate = false;
  std::vector<Ref<Animator>> animators;  // each is given the parameter "height"
  std::vector<Ref<ParticleSystem>> splashParticles;
};
