#pragma once

#include <vector>

#include "engine/scene/component.h"

class Blender;
class SwapPageChecker;
class SwapPageDragChecker;
class SwapPageTrigger;
class TasteContainerManager;

/// The pages of ingredients. When the blender is full of one kind, that kind's pages are switched off and
/// the other kind's come up; when it is full of both, the ingredients leave. The page rig is below its
/// object.
class KitchenContainer : public Component {
 public:
  static void Describe(Type<KitchenContainer>& type);

  void Initialize(Blender& blender);

  void DisableAddOnPage();
  void DisableTastePage();
  /// The ingredients leave, whichever pages were still on.
  void NewTasteDone();

 private:
  void SwapToTaste() { SendRigTo(tasteTriggers.front()); }
  void SwapToAddOn() { SendRigTo(addOnTriggers.front()); }
  void SendRigTo(const SwapPageTrigger* page);
  void HandleOnPageSwapFinish();
  void MoveOutContainer();

  // The rig is sent to the first of each. That must be the page next to the other kind's, because the rig
  // takes the first page that it meets on its way for the one it is on.
  std::vector<Ref<SwapPageTrigger>> tasteTriggers;
  std::vector<Ref<SwapPageTrigger>> addOnTriggers;
  Ref<SceneObject> outPosition;  // where the object of `containerManager` leaves to
  Ref<TasteContainerManager> containerManager;

  Ref<SwapPageChecker> swapPageChecker;
  Ref<SwapPageDragChecker> dragChecker;
  // Only for the kind that went off first.
  bool tasteDisabled = false;
  bool addOnDisabled = false;
};
