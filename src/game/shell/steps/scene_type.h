#pragma once

#include "engine/core/enum_names.h"

// clang-format off
/// The steps that the game is a chain of.
BOOST_DEFINE_ENUM_CLASS(SceneType, None, MakeIcecreamScene, EatIcecreamScene, IcecreamScene, Icecream3DScene,
                        KitchenScene, PurchaseScene, IntroScene, ShowNewTasteScene, CashRegisterScene,
                        BakeTextureScene)
// clang-format on
