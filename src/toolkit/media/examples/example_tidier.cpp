/*
 * Clears tagged objects one at a time, each destroyed at once so that the next search finds
 * another, then resets two static flags and starts the tune.
 */
#include "toolkit/media/examples/example_tidier.h"

#include "engine/scene/scene.h"
#include "toolkit/interaction/audio/music_manager.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/media/painting/line_drawing.h"

void ExampleTidier::Start() {
  while (SceneObject* leftover = Scene::FindWithTag("Leftover")) leftover->DestroyNow();
  InputDetector::considerOnlyColliderWithScriptAttached = false;
  LineDrawing::useRestoring = true;
  MusicManager::PlayClip(tune);
}
