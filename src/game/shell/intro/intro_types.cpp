/*
 * Enters the title screen's components in the engine's table of component types, each under a
 * fixed name.
 */
#include "game/shell/intro/intro_types.h"

#include "engine/scene/component_types.h"
#include "game/shell/intro/intro_animal.h"
#include "game/shell/intro/intro_back_ground.h"
#include "game/shell/intro/intro_horn.h"
#include "game/shell/intro/intro_icecream_controller.h"
#include "game/shell/intro/intro_logo_lamp.h"
#include "game/shell/intro/intro_scene.h"
#include "game/shell/intro/intro_sound_helper.h"
#include "game/shell/intro/intro_start_screen.h"

// Has to run before a level that uses these names is loaded. The strings do not follow a renamed
// class, so they must be kept as the levels spell them. A new component in this folder needs its
// own entry.
void RegisterIntroTypes() {
  ComponentTypes::Add<IntroAnimal>("IntroAnimal");
  ComponentTypes::Add<IntroBackGround>("IntroBackGround");
  ComponentTypes::Add<IntroHorn>("IntroHorn");
  ComponentTypes::Add<IntroIcecreamController>("IntroIcecreamController");
  ComponentTypes::Add<IntroLogoLamp>("IntroLogoLamp");
  ComponentTypes::Add<IntroScene>("IntroScene");
  ComponentTypes::Add<IntroSoundHelper>("IntroSoundHelper");
  ComponentTypes::Add<IntroStartScreen>("IntroStartScreen");
}
