#include "app/app.h"

#include "engine/core/application.h"
#include "engine/scene/levels.h"
#include "game/game_types.h"
#include "platform/folders.h"
#include "toolkit/interaction/interaction_types.h"

App::App(const Options& options)
    : engine({.assetsFolder = Folders::Assets(),
              .overlayFolder = options.overlayFolder,
              .dataFolder = options.dataFolder.empty() ? Folders::DefaultData() : options.dataFolder,
              .seed = options.seed}) {
  Application::isEditor = options.editor;
  RegisterTypes();
  Levels::Load(options.level.empty() ? Levels::Order().front() : options.level);
}

void App::RegisterTypes() {
  RegisterInteractionTypes();
  RegisterGameTypes();
}
