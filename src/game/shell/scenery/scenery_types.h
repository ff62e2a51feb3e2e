#pragma once

/// Lets levels and templates name the components of the living background.
void RegisterSceneryTypes();
