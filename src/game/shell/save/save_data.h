#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/record_fields.h"

// The save file stores these names, and the fields in the order listed.

// clang-format off
BOOST_DEFINE_ENUM_CLASS(TasteType, Chocolate, Vanilla, Blueberry, Mango, Strawberry, Tea, Peach, Grape, Mocha,
                        Watermelon, Mint, Prunes, None)
BOOST_DEFINE_ENUM_CLASS(AddOnSutffType, Oreo, Almond, Blueberry, Strawberry, Kiwi, Chocolate, Banana, Raspberry,
                        ChocolateCookie, Walnuts, MMs, Coffee, None)
/// The pattern in which a flavour's tastes are swirled.
BOOST_DEFINE_ENUM_CLASS(IcecreamBallType, A, B, C, D, None)
// clang-format on

/// One tub of the shop.
struct IcecreamContainerData {
  int containerId = 0;
  std::vector<TasteType> tasteTypes;  // in blend order
  std::vector<AddOnSutffType> addOnTypes;
  IcecreamBallType ballType = IcecreamBallType::A;
  int ballCount = 0;

  bool operator==(const IcecreamContainerData&) const = default;
};
BOOST_DESCRIBE_STRUCT(IcecreamContainerData, (), (containerId, tasteTypes, addOnTypes, ballType, ballCount))

/// One base-taste container of the kitchen.
struct OriginalTasteData {
  int tasteId = 0;
  TasteType type = TasteType::Chocolate;
  int Amount = 0;
  int price = 0;

  bool operator==(const OriginalTasteData&) const = default;
};
BOOST_DESCRIBE_STRUCT(OriginalTasteData, (), (tasteId, type, Amount, price))

/// One add-on box of the kitchen.
struct AddOnStuffData {
  AddOnSutffType type = AddOnSutffType::Oreo;
  int Amount = 0;
  int price = 0;

  bool operator==(const AddOnStuffData&) const = default;
};
BOOST_DESCRIBE_STRUCT(AddOnStuffData, (), (type, Amount, price))

struct SaveData {
  float version = 1.01F;
  std::vector<IcecreamContainerData> containerDatas;
  std::vector<OriginalTasteData> tasteDatas;
  std::vector<AddOnStuffData> addOnStuffDatas;
  int money = 0;
  bool originalData = true;  // until the first save
  bool soundEnabled = true;
  bool musicEnabled = true;
  bool promotionEnabled = true;

  bool operator==(const SaveData&) const = default;
};
BOOST_DESCRIBE_STRUCT(SaveData, (),
                      (version, containerDatas, tasteDatas, addOnStuffDatas, money, originalData,
                       soundEnabled, musicEnabled, promotionEnabled))
