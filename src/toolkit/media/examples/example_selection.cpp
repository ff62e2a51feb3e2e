/*
 * Opens levels by two routes. One goes through the `Loader`, whose event for additional scenes is
 * used to add the back button; the other loads the levels directly, by way of the empty one.
 */
#include "toolkit/media/examples/example_selection.h"

#include "engine/scene/levels.h"
#include "toolkit/media/loader/loader.h"
#include "toolkit/media/painting/line_drawing.h"

void ExampleLoader::LoadScene(const std::string& name) { Loader::LoadScene(name); }

void ExampleLoader::Start() {
  if (listening++ == 0) Loader::OnLoadAdditionalScenes.Subscribe(&OnLoadAdditionalScenes);
}

void ExampleLoader::OnLoadAdditionalScenes() {
  // In the menu the subscription stays, so the button waits for the first load of another level.
  if (Loader::GetLoadingScene() == "allexamples") return;
  Loader::OnLoadAdditionalScenes.Unsubscribe(&OnLoadAdditionalScenes);
  for (; listening > 0; --listening) Levels::Load("backbutton", LoadMode::Additive);
}

void ExampleButton::Describe(Type<ExampleButton>& type) {
  type.Base<TouchButton>().Field("scene", &ExampleButton::scene);
}

void SceneSelectButton::Describe(Type<SceneSelectButton>& type) {
  type.Base<TouchButton>()
      .Field("levelName", &SceneSelectButton::levelName)
      .Field("changeRestore", &SceneSelectButton::changeRestore)
      .Field("setRestore", &SceneSelectButton::setRestore);
}

void SceneSelectButton::HandleTouch() {
  if (changeRestore) LineDrawing::useRestoring = setRestore;
  // Without this, loading "empty" would remove the object and end the countdown in `Update`.
  Object().KeepAcrossLoads();
  loadOnNextFrame = 5;
  Levels::Load("empty");
}

void SceneSelectButton::Update() {
  // From 5 it counts 4, 3, 2, 1, and loads on reaching 0.
  if (loadOnNextFrame == 0 || --loadOnNextFrame > 0) return;
  Levels::Load(levelName);
  Destroy();
}
