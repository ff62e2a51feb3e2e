#pragma once

/// Lets levels name this folder's components.
void RegisterIntroTypes();
