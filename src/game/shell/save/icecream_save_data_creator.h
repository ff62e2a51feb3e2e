#pragma once

#include <vector>

#include "engine/scene/component.h"

class AddOnStuffBox;
class IcecreamContainer;
class OriginalTasteContainer;

/// For authoring: names the objects and values that a default save is made from. The game never reads it.
class IcecreamSaveDataCreator : public Component {
 public:
  static void Describe(Type<IcecreamSaveDataCreator>& type);

  float SaveDataVersion() const { return saveDataVersion; }
  const std::vector<Ref<IcecreamContainer>>& IceContainers() const { return icecreamContainers; }
  const std::vector<Ref<OriginalTasteContainer>>& OriginalTasteContainers() const {
    return originalTasteContainers;
  }
  const std::vector<Ref<AddOnStuffBox>>& AddOnStuffBoxes() const { return addOnStuffBoxes; }
  int CurrentMoney() const { return currentMoney; }

 private:
  float saveDataVersion = 1;
  std::vector<Ref<IcecreamContainer>> icecreamContainers;
  std::vector<Ref<OriginalTasteContainer>> originalTasteContainers;
  std::vector<Ref<AddOnStuffBox>> addOnStuffBoxes;
  int currentMoney = 0;
};
