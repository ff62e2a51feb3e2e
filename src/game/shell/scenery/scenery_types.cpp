/*
 * Registers the scenery components by name, so that level and template data can create them.
 */
#include "game/shell/scenery/scenery_types.h"

#include "engine/scene/component_types.h"
#include "game/shell/scenery/back_ground_camera.h"
#include "game/shell/scenery/back_ground_cloud.h"
#include "game/shell/scenery/back_ground_object.h"
#include "game/shell/scenery/back_ground_object_generator.h"
#include "game/shell/scenery/back_ground_sea_wave.h"
#include "game/shell/scenery/back_ground_sky.h"
#include "game/shell/scenery/back_ground_sound_helper.h"
#include "game/shell/scenery/back_ground_sprinkle_emitter.h"
#include "game/shell/scenery/icecream_sky_controller.h"
#include "game/shell/scenery/sky_quad.h"
#include "game/shell/scenery/wind_controller.h"

// The strings are the names that data refers to. A class can be renamed freely in code, but
// changing its string breaks the levels and templates that use it.
void RegisterSceneryTypes() {
  ComponentTypes::Add<BackGroundCamera>("BackGroundCamera");
  ComponentTypes::Add<BackGroundCloud>("BackGroundCloud");
  // The generator's walker templates must carry this component, or SendWalker throws.
  ComponentTypes::Add<BackGroundObject>("BackGroundObject");
  ComponentTypes::Add<BackGroundObjectGenerator>("BackGroundObjectGenerator");
  ComponentTypes::Add<BackGroundSeaWave>("BackGroundSeaWave");
  // Its check demands a SkyQuad on the same object, so a level with this sky uses both names.
  ComponentTypes::Add<BackGroundSky>("BackGroundSky");
  ComponentTypes::Add<BackGroundSoundHelper>("BackGroundSoundHelper");
  ComponentTypes::Add<BackGroundSprinkleEmitter>("BackGroundSprinkleEmitter");
  ComponentTypes::Add<IcecreamSkyController>("IcecreamSkyController");
  ComponentTypes::Add<SkyQuad>("SkyQuad");
  ComponentTypes::Add<WindController>("WindController");
}
