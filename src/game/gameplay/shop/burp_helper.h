#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class SpriteRenderer;

/// One blot of a burp: the sprite on its object, hidden until it is shown.
class BurpSplash : public Component {
 public:
  static void Describe(Type<BurpSplash>& type);

  /// Pops up to the size that the level gave it.
  void Show(Color color);
  void FadeOut();

 private:
  void Start() override;
  void ChangeAlpha(float alpha);
  void OnFadeOutFinish();

  Ref<SpriteRenderer> sprite;
  Vec3 scale{1};
};

/// Spatters the screen with the splashes below its object.
class BurpHelper : public Component {
 public:
  static void Describe(Type<BurpHelper>& type) { type.Method("FadeOut", &BurpHelper::FadeOut); }
  static BurpHelper* Instance() { return instance; }

  /// The splashes stay for a second and then fade.
  void ShowBurpSplash(Color color);

 private:
  void Awake() override;
  void Start() override;
  void FadeOut();

  static inline Ref<BurpHelper> instance;

  std::vector<Ref<BurpSplash>> splashes;
};
