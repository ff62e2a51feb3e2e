/*
 * Declares the one call that registers the kitchen's component types.
 */
#pragma once

void RegisterKitchenTypes();
