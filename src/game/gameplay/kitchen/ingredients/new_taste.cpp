/*
 * Gathers the types of the pieces that are dropped in, then turns them into a finished ball.
 * ShowNewTasteModel hides everything, builds the record, dresses the ball's renderers from it and
 * starts the growth, whose end raises OnShowNewTasteDone.
 */
#include "game/gameplay/kitchen/ingredients/new_taste.h"

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr float kGrowTime = 0.1F;

}  // namespace

void NewTaste::Describe(Type<NewTaste>& type) {
  type.Field("sparkles", &NewTaste::sparkles)
      .State("data", &NewTaste::data)
      .State("tasteTypes", &NewTaste::tasteTypes)
      .State("addOnTypes", &NewTaste::addOnTypes)
      .Method("OnScaleOutFinish", &NewTaste::OnScaleOutFinish);
}

void NewTaste::ShowNewTasteModel() {
  HideAllRenderers();
  RefreshNewTaste();
  ScaleOut();
  if (sparkles) sparkles->Play();
}

void NewTaste::Start() {
  // Collected before any piece has dropped in, so that the list holds the ball alone and no piece
  // is dressed as the flavour.
  for (Renderer* renderer : GetAllInChildren<Renderer>()) ballRenderers.emplace_back(renderer);
  HideAllRenderers();
}

void NewTaste::HideAllRenderers() {
  // Searches afresh instead of using `ballRenderers`, as the pieces that have joined since must
  // vanish too.
  for (Renderer* renderer : GetAllInChildren<Renderer>()) renderer->SetEnabled(false);
}

void NewTaste::RefreshNewTaste() {
  // Filled in before the loop below, which dresses the renderers from it. The ball type is drawn
  // once here, so they all share it.
  data = {.containerId = IcecreamSaveDataManager::chosenContainerId,
          .tasteTypes = tasteTypes,
          .addOnTypes = addOnTypes,
          .ballType = GenerateBallType(),
          .ballCount = IcecreamSaveDataManager::MaxContainerBallCount};
  for (Renderer* renderer : ballRenderers) SetRendererTexture(*renderer);
}

void NewTaste::SetRendererTexture(Renderer& ballRenderer) const {
  IcecreamTextureHelper::DressKitchenBall(ballRenderer, data);
}

IcecreamBallType NewTaste::GenerateBallType() {
  using enum IcecreamBallType;
  return Random::Pick(std::array{A, B, C, D});
}

void NewTaste::ScaleOut() {
  const ScheduledTweenParams grow{.easeType = ScheduledTweenEaseType::easeOutBack,
                                  .onComplete = "OnScaleOutFinish"};
  // No starting size is set: the ball grows from the scale that its object has.
  TweenScheduler::Scale(Object(), Vec3(1), kGrowTime, grow.ToHash());
}

void NewTaste::OnScaleOutFinish() { OnShowNewTasteDone.Raise(); }
