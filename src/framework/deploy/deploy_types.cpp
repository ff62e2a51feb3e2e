/*
 * Registers `APKDependencies` as a component type under the name "APKDependencies".
 */
#include "framework/deploy/deploy_types.h"

#include "engine/scene/component_types.h"
#include "framework/deploy/apk_dependencies.h"

void RegisterDeployTypes() { ComponentTypes::Add<Kivo::Deploy::Runtime::APKDependencies>("APKDependencies"); }
