#pragma once

/// Lets levels name the components of syrup, sprinkles and decorations.
void RegisterToppingTypes();
