#pragma once

#include "engine/scene/component.h"

/// Its object and all below it are seen and touched only within the upright box around its rectangle.
class UiClip : public Component {};
