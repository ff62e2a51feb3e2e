/*
 * Registers the shell's components by class and name, so that a level can ask for one by its
 * string. The one function runs through the groups in turn: ads, bridge, helpers, intro, loader,
 * save, steps and user interface. The intro group is handed to a function of its own, and the
 * sound components are registered elsewhere, by `RegisterSoundTypes`. The strings are what levels
 * depend on, so they have to stay as they are even when a class is renamed.
 */
#include "game/shell/shell_types.h"

#include "engine/scene/component_types.h"
#include "game/shell/ads/ads_controller.h"
#include "game/shell/bridge/back_button_handler.h"
#include "game/shell/bridge/intro_scene_messenger.h"
#include "game/shell/bridge/kivo_framework_handler.h"
#include "game/shell/helpers/auto_fit_screen.h"
#include "game/shell/helpers/frame_rate_displayer.h"
#include "game/shell/helpers/gravity_controller.h"
#include "game/shell/helpers/object_destroier.h"
#include "game/shell/helpers/scale_relative_to_camera.h"
#include "game/shell/helpers/set_render_order.h"
#include "game/shell/intro/intro_types.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/loader/loading_animation_controller.h"
#include "game/shell/loader/mixer_ani_controll.h"
#include "game/shell/save/icecream_save_data_creator.h"
#include "game/shell/save/reset_button.h"
#include "game/shell/steps/game_scene_loader.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/steps/target_camera.h"
#include "game/shell/ui/in_game_ui.h"
#include "game/shell/ui/page_helper_point.h"
#include "game/shell/ui/page_position_helper.h"
#include "game/shell/ui/ui_back_button.h"
#include "game/shell/ui/ui_button.h"
#include "game/shell/ui/ui_done_button.h"
#include "game/shell/ui/ui_home_button.h"

void RegisterShellTypes() {
  // The template argument picks the class and the string is its public name. A new component needs
  // both its header above and a line here, or levels cannot name it.
  ComponentTypes::Add<AdsSceneHandler>("AdsSceneHandler");

  ComponentTypes::Add<BackButtonHandler>("BackButtonHandler");
  ComponentTypes::Add<IntroSceneMessenger>("IntroSceneMessenger");
  ComponentTypes::Add<IntroSceneRelay>("IntroSceneRelay");
  ComponentTypes::Add<KivoFrameworkHandler>("KivoFrameworkHandler");

  ComponentTypes::Add<AutoFitScreen>("AutoFitScreen");
  ComponentTypes::Add<FrameRateDisplayer>("FrameRateDisplayer");
  ComponentTypes::Add<GravityController>("GravityController");
  // The spelling is part of the name: levels have to write it in just this way.
  ComponentTypes::Add<ObjectDestroier>("ObjectDestroier");
  ComponentTypes::Add<ObjectDestroier2D>("ObjectDestroier2D");
  ComponentTypes::Add<ScaleRelativeToCamera>("ScaleRelativeToCamera");
  ComponentTypes::Add<SetRenderOrder>("SetRenderOrder");

  // Adds the intro's components, so a caller of this function need not register them separately.
  RegisterIntroTypes();

  ComponentTypes::Add<CustomLoader>("CustomLoader");
  ComponentTypes::Add<LoadingAnimationController>("LoadingAnimationController");
  ComponentTypes::Add<MixerAniControll>("MixerAniControll");

  ComponentTypes::Add<IcecreamSaveDataCreator>("IcecreamSaveDataCreator");
  ComponentTypes::Add<ResetButton>("ResetButton");

  // `GameScene` is absent from this group because it has pure virtual methods and cannot be
  // created itself. Only classes derived from it can be.
  ComponentTypes::Add<GameSceneLoader>("GameSceneLoader");
  ComponentTypes::Add<SceneStepManager>("SceneStepManager");
  ComponentTypes::Add<TargetCamera>("TargetCamera");

  ComponentTypes::Add<InGameUI>("InGameUI");
  ComponentTypes::Add<PageHelperPoint>("PageHelperPoint");
  ComponentTypes::Add<PagePositionHelper>("PagePositionHelper");
  ComponentTypes::Add<UIBackButton>("UIBackButton");
  ComponentTypes::Add<UIButton>("UIButton");
  ComponentTypes::Add<UIDoneButton>("UIDoneButton");
  ComponentTypes::Add<UIHomeButton>("UIHomeButton");
}
