/*
 * Carries the tubs' records between the save manager and the tubs in the level, and passes
 * switching and hints on to them. LoadData fills the list that the other methods walk through, so
 * before it has run they do nothing.
 */
#include "game/gameplay/shop/icecream_container_manager.h"

#include <algorithm>

#include "game/gameplay/shop/icecream_container.h"
#include "game/shell/save/icecream_save_data_manager.h"

void IcecreamContainerManager::LoadData() {
  const auto& stored = IcecreamSaveDataManager::GetContainerData();
  containers.clear();
  for (IcecreamContainer* tub : GetAllInChildren<IcecreamContainer>()) {
    containers.emplace_back(tub);
    const auto record =
        std::ranges::find(stored, tub->Data().containerId, &IcecreamContainerData::containerId);
    // A tub without a record gets its own data back, because SetData also refreshes its block,
    // taste and amount.
    tub->SetData(record != stored.end() ? *record : tub->Data());
  }
}

void IcecreamContainerManager::SaveData() {
  if (containers.empty()) return;  // nothing was loaded
  std::vector<IcecreamContainerData> records;
  for (const IcecreamContainer* tub : containers) records.push_back(tub->Data());
  IcecreamSaveDataManager::SetContainerData(std::move(records));
}

void IcecreamContainerManager::Initialize() {
  for (IcecreamContainer* tub : containers) tub->Initialize();
}

void IcecreamContainerManager::Stop() {
  for (IcecreamContainer* tub : containers) tub->Stop();
}

void IcecreamContainerManager::TriggerNewIcecreamHint(int id) {
  for (IcecreamContainer* tub : containers) {
    if (tub->Data().containerId == id) tub->TriggerNewIcecreamHint();
  }
}
