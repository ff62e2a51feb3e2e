#pragma once

/// Lets levels name the shop's steps, tubs and camera rig.
void RegisterShopTypes();
