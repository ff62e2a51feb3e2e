#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/shell/save/save_data.h"

class ParticleSystem;
class Renderer;

/// The flavour being made. The renderers that the level puts below it stay hidden until the blend is
/// done, and then wear the flavour. The pieces in the jar are its children too.
class NewTaste : public Component {
 public:
  static void Describe(Type<NewTaste>& type);

  // In drop order, repeats included.
  void AddNewTasteType(TasteType type) { tasteTypes.push_back(type); }
  const std::vector<TasteType>& GetTasteTypes() const { return tasteTypes; }
  void AddAddOnStuffType(AddOnSutffType type) { addOnTypes.push_back(type); }
  const std::vector<AddOnSutffType>& GetAddOnStuffTypes() const { return addOnTypes; }

  /// Hides the pieces, fills in `data` and grows the ball to its full size.
  void ShowNewTasteModel();
  void ReceiveAnPiece() {}

  /// The ball has its full size.
  Event<> OnShowNewTasteDone;
  /// A full tub of this flavour, for the tub that was sent to the kitchen.
  IcecreamContainerData data;

 private:
  void Start() override;

  void HideAllRenderers();
  void RefreshNewTaste();
  void SetRendererTexture(Renderer& ballRenderer) const;
  static IcecreamBallType GenerateBallType();
  void ScaleOut();
  void OnScaleOutFinish();

  Ref<ParticleSystem> sparkles;  // optional, and not below this object: played when the ball appears

  std::vector<Ref<Renderer>> ballRenderers;
  std::vector<TasteType> tasteTypes;
  std::vector<AddOnSutffType> addOnTypes;
};
