/*
 * Adds the platform's component types to the engine's `ComponentTypes`, each under a name equal to
 * that of its class.
 */
#include "platform/platform_types.h"

#include "engine/scene/component_types.h"
#include "platform/dev_console_view.h"
#include "platform/expansion_downloader.h"
#include "platform/video_player.h"

void RegisterPlatformTypes() {
  ComponentTypes::Add<DevConsoleView>("DevConsoleView");
  ComponentTypes::Add<ExpansionDownloader>("ExpansionDownloader");
  ComponentTypes::Add<VideoPlayer>("VideoPlayer");
}
