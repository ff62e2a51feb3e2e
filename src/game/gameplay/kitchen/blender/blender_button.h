#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class AudioSource;
class Renderer;
struct InputDetectorTouch;

/// The button that is held to blend. It makes the motor's sounds, and pulses to ask for a touch.
class BlenderButton : public Component {
 public:
  static void Describe(Type<BlenderButton>& type);

  /// It starts disabled.
  void EnableButton() { enable = true; }
  /// Ends a hold first.
  void DisableButton();
  /// A fuller jar is louder.
  void SetTasteCount(int tasteCount) { volume = static_cast<float>(tasteCount) * 0.1F + 0.2F; }

  /// Pulses until `StopHint`. A pulse that runs, or waits out its delay, is left alone.
  void ShowHint(float delay);
  void StopHint();

  Event<> OnButtonTouch;
  /// Once a frame.
  Event<> OnButtonHold;
  Event<> OnButtonRelease;

 private:
  void Start() override;
  void Update() override;

  void OnTouch(const InputDetectorTouch& touch);
  void OnTouchReleaseAnyWhere(const InputDetectorTouch& touch);
  void OnRelease();
  void StartSound();
  void StartSoundLoop();
  void StopSound();
  void SetRendererBlend(float blend);

  Ref<Renderer> buttonRenderer;  // glows with "_Blend"
  float hintInterval = 0.5F;     // seconds from dark to bright

  bool enable = false;
  bool holdButton = false;
  int fingerId = -1;
  Ref<AudioSource> startSound;
  Ref<AudioSource> endSound;
  float volume = 0.5F;
};
