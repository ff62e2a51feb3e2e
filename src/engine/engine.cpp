/*
 * Brings the engine's parts up in the constructor, runs each frame through one fixed sequence, and
 * takes the parts down in the destructor. A frame goes from time and levels through input,
 * physics, updates and tweens to drawing and sound, so a later stage sees what earlier ones did in
 * the same frame. A level's load raises `warmUpDue`, which the next drawn frame lowers. That flag
 * and the event subscriptions live outside the object, so the destructor has to undo them.
 */
#include "engine/engine.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "engine/animation/animation_types.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_types.h"
#include "engine/core/application.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/heap.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/levels.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_touches.h"
#include "engine/ui/ui_types.h"

namespace {

void RegisterEngineTypes() {
  RegisterAudioTypes();
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  RegisterUiTypes();
  RegisterAnimationTypes();
}

// From a level's load to the next frame drawn, which is the one in which it first shows, unless a loader's
// cover hides it.
bool warmUpDue = false;

void NoteLoad(const std::string& /*level*/) { warmUpDue = true; }

/// Every way in which the scene's things may be drawn, shown or not.
std::vector<Appearance> SceneAppearances() {
  std::vector<Appearance> appearances;
  for (const Renderer* renderer : Scene::FindAll<Renderer>(Search::All))
    renderer->AddAppearances(appearances);
  for (const UiGraphic* graphic : Scene::FindAll<UiGraphic>(Search::All))
    graphic->AddAppearances(appearances);
  return appearances;
}

void OpenDataFolder(const std::string& folder) {
  // An existing read-only folder is no error to MakeFolder, hence the access test; creating files
  // in a folder takes both write and search permission.
  if (Files::MakeFolder(folder) || access(folder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error(fmt::format("cannot write to the data folder {}", folder));
  }
  Application::dataFolder = folder;
  Preferences::Reload();
}

}  // namespace

Engine::Engine(const Settings& settings) {
  // Comes first: when it throws, no subscription has been made yet, and the destructor of a
  // half-built engine would not run to undo one.
  OpenDataFolder(settings.dataFolder);
  Resources::Open(settings.assetsFolder, settings.overlayFolder);
  Random::Seed(settings.seed);
  RegisterEngineTypes();
  Rendering::OnCameraOverlay.Subscribe(&Canvas::DrawCovered);
  Rendering::OnOverlay.Subscribe(&Canvas::DrawAll);
  Levels::OnLoaded.Subscribe(&NoteLoad);
}

Engine::~Engine() {
  SetPaused(true);
  Scene::NotifyQuit();
  Levels::Clear();
  Scene::Clear();
  Rendering::OnCameraOverlay.Unsubscribe(&Canvas::DrawCovered);
  Rendering::OnOverlay.Unsubscribe(&Canvas::DrawAll);
  Levels::OnLoaded.Unsubscribe(&NoteLoad);
  warmUpDue = false;
  // SetPaused has saved only if the engine was not yet paused, and before the quit notices; this
  // save takes in what those changed.
  Preferences::Save();
  Audio::SetOutput(nullptr);
  Tweens::Clear();
  Routines::Clear();
  DelayedCalls::Clear();
  Resources::UnloadUnused();
}

void Engine::RunFrame(float seconds, Drawing drawing) {
  const int physicsSteps = Time::Advance(seconds);
  Levels::Step();
  LifeCycle::RunStarts();
  InputFeed::BeginFrame();
  UiTouches::Step();

  for (int step = 0; step < physicsSteps; ++step) {
    LifeCycle::Run(Phase::FixedUpdate);
    Physics::Step();
    Physics2D::Step();
  }
  LifeCycle::Run(Phase::Update);
  DelayedCalls::Step();
  Routines::Step();
  Tweens::Step();
  LifeCycle::Run(Phase::AnimationUpdate);
  LifeCycle::Run(Phase::LateUpdate);

  // Starts that became due since the first call run before this frame is drawn, not a frame late.
  LifeCycle::RunStarts();
  if (drawing != Drawing::Skip) {
    // Cleared only in a frame that draws, so a load during skipped frames keeps its warm-up; two
    // loads before one drawing share it.
    const bool loaded = std::exchange(warmUpDue, false);
    if (loaded) Rendering::WarmUp(SceneAppearances());
    Rendering::DrawFrame();
    // What the load decoded, parsed and compiled on its way has been freed by now.
    if (loaded) Heap::ReturnFreePages();
  }
  Scene::FinishFrame();
  Audio::Update();
}

void Engine::SetPaused(bool value) {
  // The exchange stores the new value and yields the old: from false, SetPaused(true) goes on with
  // `paused` true, and a second SetPaused(true) stops here.
  if (std::exchange(paused, value) == value) return;
  if (paused) InputFeed::CancelAll();
  Scene::NotifyPause(paused);
  if (paused) Preferences::Save();
  Audio::SetPaused(paused);
}
