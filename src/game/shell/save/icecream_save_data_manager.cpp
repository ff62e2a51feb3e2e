/*
 * Keeps the progress in one static record that the getters and setters reach through `Data`, which
 * reads it on first need. Setters change memory alone, so a change is lost unless `Save` follows.
 */
#include "game/shell/save/icecream_save_data_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/shell/save/save_data_reader.h"

void IcecreamSaveDataManager::Load() { data = SaveDataReader::Read(); }

void IcecreamSaveDataManager::Save() {
  // Cleared before writing, so that a stored record never carries the mark. `Data` also makes sure
  // that there is a record to write.
  Data().originalData = false;
  SaveDataReader::Write(*data);
}

void IcecreamSaveDataManager::ResetGameData() {
  // Deleting comes first, or `Load` would read the old progress back.
  SaveDataReader::DeleteCurrentSaveData();
  Load();
}

void IcecreamSaveDataManager::SetContainerData(std::vector<IcecreamContainerData> datas) {
  Data().containerDatas = std::move(datas);
}

void IcecreamSaveDataManager::SetOriginalTasteData(std::vector<OriginalTasteData> datas) {
  Data().tasteDatas = std::move(datas);
}

void IcecreamSaveDataManager::SetAddOnStuffData(std::vector<AddOnStuffData> datas) {
  Data().addOnStuffDatas = std::move(datas);
}

void IcecreamSaveDataManager::SetDataForOneIcecreamContainer(const IcecreamContainerData& newData) {
  auto& tubs = Data().containerDatas;
  const auto tub = std::ranges::find(tubs, newData.containerId, &IcecreamContainerData::containerId);
  if (tub != tubs.end()) *tub = newData;
}

void IcecreamSaveDataManager::AddMoney(int m) {
  using Limits = std::numeric_limits<int>;
  int& money = Data().money;
  // Summed in 64 bits, where two ints cannot overflow: 2147483000 + 1000 is cut to 2147483647. A
  // negative `m` takes money away, and the balance may fall below 0.
  money = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{money} + m, Limits::min(), Limits::max()));
}

SaveData& IcecreamSaveDataManager::Data() {
  if (!data) Load();
  return *data;
}
