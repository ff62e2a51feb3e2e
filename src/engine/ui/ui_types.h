#pragma once

/// Makes this folder's components known to levels.
void RegisterUiTypes();
