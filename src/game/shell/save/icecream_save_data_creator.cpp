/*
 * Exposes the authoring fields by name, so that their values can be filled in from outside the
 * code.
 */
#include "game/shell/save/icecream_save_data_creator.h"

#include "game/gameplay/kitchen/ingredients/add_on_stuff_box.h"
#include "game/gameplay/kitchen/ingredients/original_taste_container.h"
#include "game/gameplay/shop/icecream_container.h"

// The strings are the names under which authored values are found, so renaming one cuts it off
// from them.
void IcecreamSaveDataCreator::Describe(Type<IcecreamSaveDataCreator>& type) {
  type.Field("saveDataVersion", &IcecreamSaveDataCreator::saveDataVersion)
      .Field("icecreamContainers", &IcecreamSaveDataCreator::icecreamContainers)
      .Field("originalTasteContainers", &IcecreamSaveDataCreator::originalTasteContainers)
      .Field("addOnStuffBoxes", &IcecreamSaveDataCreator::addOnStuffBoxes)
      .Field("currentMoney", &IcecreamSaveDataCreator::currentMoney);
}
