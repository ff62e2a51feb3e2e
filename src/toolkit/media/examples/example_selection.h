#pragma once

#include <string>

#include "toolkit/media/examples/touch_button.h"

/// Marks the menu of examples, the level "allexamples".
class AllExamples : public Component {};

/// Has the level "backbutton" added to the next example that the `Loader` brings, by when it is itself gone.
class ExampleLoader : public Component {
 public:
  static void LoadScene(const std::string& name);

 private:
  void Start() override;
  static void OnLoadAdditionalScenes();

  static inline int listening = 0;
};

/// Opens a level behind the curtain.
class ExampleButton : public TouchButton {
 public:
  static void Describe(Type<ExampleButton>& type);

  std::string scene;

 private:
  void HandleTouch() override { ExampleLoader::LoadScene(scene); }
};

/// Opens a level with no curtain, five frames after emptying the scene. Its object stays for good.
class SceneSelectButton : public TouchButton {
 public:
  static void Describe(Type<SceneSelectButton>& type);

  std::string levelName;
  /// Sets `LineDrawing::useRestoring` to `setRestore` first.
  bool changeRestore = false;
  bool setRestore = false;

 private:
  void HandleTouch() override;
  void Update() override;

  int loadOnNextFrame = 0;  // frames to go; 0 while it has not been touched
};
