#pragma once

/// Lets levels and templates name the components of the sound service.
void RegisterSoundTypes();
