#pragma once

/// Makes the touch toolkit's components known to levels.
void RegisterInteractionTypes();
