#pragma once

/// Lets levels and templates name this library's components.
void RegisterCrossPromotionTypes();
