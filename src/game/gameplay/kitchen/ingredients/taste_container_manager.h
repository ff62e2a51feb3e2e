#pragma once

#include <vector>

#include "engine/scene/component.h"

class AddOnStuffBox;
class OriginalTasteContainer;

/// Joins the kitchen's holders to their records in the save data.
class TasteContainerManager : public Component {
 public:
  static void Describe(Type<TasteContainerManager>& type);

  /// A holder that has no record stays inert.
  void LoadData();
  /// Replaces the records in memory by one for each holder.
  void SaveData() const;

  void DisableOriginalTasteContainers();
  void DisableAddOnStuffContainers();

 private:
  void LoadOriginalTasteData();
  void LoadAddOnStuffData();
  void SetOriginalTasteData() const;
  void SetAddOnStuffData() const;

  std::vector<Ref<OriginalTasteContainer>> containers;
  std::vector<Ref<AddOnStuffBox>> boxes;
};
