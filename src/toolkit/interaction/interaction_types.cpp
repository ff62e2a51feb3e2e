#include "toolkit/interaction/interaction_types.h"

#include "engine/scene/component_types.h"

void RegisterInteractionTypes() {}
