#pragma once

#include <vector>

#include "engine/scene/component.h"

class IcecreamContainer;

/// Pairs the tubs below its object with their stored records. A tub that has none stands empty.
class IcecreamContainerManager : public Component {
 public:
  void LoadData();
  /// The tubs' records replace the stored list, in memory.
  void SaveData();

  void Initialize();
  void Stop();
  void TriggerNewIcecreamHint(int id);

 private:
  void Start() override { LoadData(); }
  void OnDestroy() override { SaveData(); }

  std::vector<Ref<IcecreamContainer>> containers;
};
