/*
 * Copies saved records into the kitchen's tubs and boxes, and collects them again for saving.
 * Loading pairs a holder with a record by a key, `tasteId` for tubs and `type` for boxes; saving
 * walks the holders in list order. Load before saving, or the records that the holders were set up
 * with in the level replace the saved ones.
 */
#include "game/gameplay/kitchen/ingredients/taste_container_manager.h"

#include <algorithm>

#include "game/gameplay/kitchen/ingredients/add_on_stuff_box.h"
#include "game/gameplay/kitchen/ingredients/original_taste_container.h"
#include "game/shell/save/icecream_save_data_manager.h"

namespace {

/// Gives each holder the first record whose `key` equals that of the record it has.
template <class Holder, class Record, class Key>
void HandOut(const std::vector<Record>& records, const std::vector<Ref<Holder>>& holders, Key Record::*key) {
  // With records keyed 1, 3, 3 and a holder keyed 3, the second record is handed out and the third
  // is passed over. Two holders with the same key get equal records. A holder without a match gets
  // no `SetData`, the call that switches a tub's touch on.
  for (Holder* holder : holders) {
    const auto found = std::ranges::find(records, holder->Data().*key, key);
    if (found != records.end()) holder->SetData(*found);
  }
}

template <class Record, class Holder>
std::vector<Record> RecordsOf(const std::vector<Ref<Holder>>& holders) {
  std::vector<Record> records;
  // A holder that found no record while loading is collected too, with the data it has from the
  // level.
  for (const Holder* holder : holders) records.push_back(holder->Data());
  return records;
}

}  // namespace

void TasteContainerManager::Describe(Type<TasteContainerManager>& type) {
  type.Field("containers", &TasteContainerManager::containers).Field("boxes", &TasteContainerManager::boxes);
}

void TasteContainerManager::LoadData() {
  LoadOriginalTasteData();
  LoadAddOnStuffData();
}

void TasteContainerManager::SaveData() const {
  SetOriginalTasteData();
  SetAddOnStuffData();
}

void TasteContainerManager::DisableOriginalTasteContainers() {
  for (OriginalTasteContainer* container : containers) container->DisableTouch();
}

void TasteContainerManager::DisableAddOnStuffContainers() {
  for (AddOnStuffBox* box : boxes) box->DisableTouch();
}

void TasteContainerManager::LoadOriginalTasteData() {
  HandOut(IcecreamSaveDataManager::GetOriginalTasteData(), containers, &OriginalTasteData::tasteId);
}

void TasteContainerManager::LoadAddOnStuffData() {
  HandOut(IcecreamSaveDataManager::GetAddOnStuffData(), boxes, &AddOnStuffData::type);
}

void TasteContainerManager::SetOriginalTasteData() const {
  IcecreamSaveDataManager::SetOriginalTasteData(RecordsOf<OriginalTasteData>(containers));
}

void TasteContainerManager::SetAddOnStuffData() const {
  IcecreamSaveDataManager::SetAddOnStuffData(RecordsOf<AddOnStuffData>(boxes));
}
