/*
 * Enters the starter's component classes in `ComponentTypes`, each under a string equal to its
 * class name. The string does not follow a rename of the class, so a lookup by name depends on it
 * being kept.
 */
#include "framework/starter/starter_types.h"

#include "engine/scene/component_types.h"
#include "framework/starter/kivo_starter.h"
#include "framework/starter/kivo_starter_build_platform_specification.h"
#include "framework/starter/kivo_starter_player.h"

using namespace Kivo::Starter2;

void RegisterStarterTypes() {
  ComponentTypes::Add<GoogleOBBHandler>("GoogleOBBHandler");
  ComponentTypes::Add<KivoStarter>("KivoStarter");
  ComponentTypes::Add<KivoStarterBuildPlatformSpecification>("KivoStarterBuildPlatformSpecification");
  ComponentTypes::Add<KivoStarterFader>("KivoStarterFader");
  ComponentTypes::Add<KivoStarterLogo>("KivoStarterLogo");
  ComponentTypes::Add<KivoStarterPlayer>("KivoStarterPlayer");
  ComponentTypes::Add<KivoStarterVideo>("KivoStarterVideo");
}
