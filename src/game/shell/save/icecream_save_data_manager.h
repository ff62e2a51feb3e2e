#pragma once

#include <optional>
#include <vector>

#include "game/shell/save/save_data.h"

/// The one copy of the player's progress in memory. It is loaded on first use, and changes reach the
/// file only at `Save`.
class IcecreamSaveDataManager {
 public:
  static constexpr int MaxContainerBallCount = 11;
  static constexpr int MaxOriginalTasteAmount = 10;
  static constexpr int MaxAddOnStuffAmount = 10;

  // Handed from step to step, and never stored.
  static inline int chosenContainerId = -1;  // the tub sent to the kitchen
  static inline int currentPageId = -1;      // the sight at which the shop resumes
  static inline int currentIcecreamPrice = 0;

  static void Load();
  static void Save();
  /// Throws the progress and the baked textures away and starts from the default.
  static void ResetGameData();

  static const std::vector<IcecreamContainerData>& GetContainerData() { return Data().containerDatas; }
  static const std::vector<OriginalTasteData>& GetOriginalTasteData() { return Data().tasteDatas; }
  static const std::vector<AddOnStuffData>& GetAddOnStuffData() { return Data().addOnStuffDatas; }

  static void SetContainerData(std::vector<IcecreamContainerData> datas);
  static void SetOriginalTasteData(std::vector<OriginalTasteData> datas);
  static void SetAddOnStuffData(std::vector<AddOnStuffData> datas);
  /// Replaces the record that has the same `containerId`, if there is one.
  static void SetDataForOneIcecreamContainer(const IcecreamContainerData& newData);

  /// The sum stops at the largest number that it can hold.
  static void AddMoney(int m);
  static int GetMoney() { return Data().money; }

 private:
  static SaveData& Data();

  static inline std::optional<SaveData> data;
};
