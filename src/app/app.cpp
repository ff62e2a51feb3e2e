/*
 * Brings the game up in its constructor: the engine first, then the component types and module
 * proxies, then the remote settings, and the opening level last. RegisterTypes is static, so the
 * types can also be registered without an App.
 */
#include "app/app.h"

#include "engine/core/application.h"
#include "engine/scene/levels.h"
#include "framework/advertising/advertising_types.h"
#include "framework/advertising/kivo_advertisement.h"
#include "framework/base/base_types.h"
#include "framework/base/modules/kivo_base_game_proxy.h"
#include "framework/crosspromotion/cp_loader.h"
#include "framework/crosspromotion/crosspromotion_types.h"
#include "framework/deploy/deploy_types.h"
#include "framework/starter/starter_types.h"
#include "game/game_types.h"
#include "platform/folders.h"
#include "platform/platform_types.h"
#include "platform/remote_settings.h"
#include "platform/web_view/web_view_types.h"
#include "toolkit/interaction/interaction_types.h"
#include "toolkit/media/media_types.h"

namespace {

/// In the order in which they load.
void RegisterModuleProxies() {
  using Kivo::Base::KivoBaseReflectionHelper;
  KivoBaseReflectionHelper::Register<Kivo::Advertisement::KivoAdvertisement>();
  KivoBaseReflectionHelper::Register<Kivo::Base::KivoBaseGameProxy>();
  KivoBaseReflectionHelper::Register<Kivo::CrossPromotion::CPLoader>();
}

}  // namespace

App::App(const Options& options)
    : engine({.assetsFolder = Folders::Assets(),
              .overlayFolder = options.overlayFolder,
              .dataFolder = options.dataFolder.empty() ? Folders::DefaultData() : options.dataFolder,
              .seed = options.seed}) {
  // Set ahead of the steps below, so that whatever they run already sees the right value.
  Application::isEditor = options.editor;
  // This has to come before Levels::Load, because a level can only use components that have been
  // made known.
  RegisterTypes();
  RegisterModuleProxies();
  RemoteSettings::Fetch();
  // Without a level on the command line, the first in the levels' order opens.
  Levels::Load(options.level.empty() ? Levels::Order().front() : options.level);
}

void App::RegisterTypes() {
  RegisterWebViewTypes();
  RegisterPlatformTypes();
  RegisterInteractionTypes();
  RegisterMediaTypes();
  RegisterDeployTypes();
  RegisterBaseTypes();
  RegisterAdvertisingTypes();
  RegisterStarterTypes();
  RegisterCrossPromotionTypes();
  RegisterGameTypes();
}
