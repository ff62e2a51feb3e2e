/*
 * Measures frames of a crowded shop at rest, while sprinkling and while pouring, each with and
 * without drawing. The shop is filled through simulated touches, as a player would do it, and that
 * happens once: the benchmarks share the one instance. Each therefore has to lift its finger and
 * let things settle before the next begins.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/rendering.h"
#include "engine/scene/scene.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/toppings/icecream_decoration.h"
#include "game/gameplay/toppings/sprinkle.h"
#include "game/gameplay/toppings/syrup_meta_ball.h"
#include "playtest/playtest.h"
#include "playtest/touch_point.h"
#include "support/temporary_folder.h"

namespace {

/// The shop at 768x1024, with six scoops under every syrup, every kind of sprinkles and sixteen decorations.
class BusyShop {
 public:
  // Built on the first call, which comes before the timed loop, so the long filling is not
  // measured.
  static BusyShop& Instance() {
    static BusyShop shop;
    return shop;
  }

  Playtest& Game() { return game; }
  /// Swipes until the object is in the middle of the screen, or near it.
  void GoTo(std::string_view name) {
    const auto offCentre = [&] { return TouchPoint(*Scene::FindObject(name)).x - 0.5F; };
    // An object at x = 1.2 is 0.7 off centre, so the finger goes left from 0.5 to 0.2. Its place
    // is looked up again after each swipe, until x lies between 0.1 and 0.9.
    while (std::abs(offCentre()) > 0.4F) {
      game.Down({0.5F, 0.6F});
      game.Move({0.5F - std::copysign(0.3F, offCentre()), 0.6F}, 0.2F);
      game.Up();
      game.Wait(1.5F);
    }
  }
  // Leaves the finger down at the top, holding the object. The caller has to end the touch with
  // Up.
  void Grab(std::string_view name) {
    game.Down(TouchPoint(*Scene::FindObject(name)));
    game.Move(kTop, 0.3F);
    game.Wait(0.3F);
  }
  /// One frame of shaking what is held over the tower.
  void Shake() { game.Move(kTop + Vec2(0.05F * std::sin(0.3F * static_cast<float>(shakes++)), 0), 0); }

 private:
  static constexpr Vec2 kTop{0.62F, 0.93F}, kBottom{0.62F, 0.62F};

  BusyShop() {
    game.Wait(9);
    for (const char* tub : {"Tub0", "Tub1", "Tub2", "Tub0", "Tub1", "Tub2"}) Drop(tub, kTop);
    GoTo("ChocolateSyrup");
    for (const char* bottle : {"ChocolateSyrup", "StrawberrySyrup", "CaramelSyrup", "RainbowSyrup"})
      Pour(bottle);
    GoTo("CandyShaker");
    for (const char* kind : {"Candy", "Chocolate1", "Chocolate2", "MM", "GreenTea", "Walnuts"}) {
      Pour(fmt::format("{}Shaker", kind));
    }
    GoTo("CandyBox");
    // The boxes take turns, the sides alternate and the height falls evenly from kTop to kBottom.
    // For i = 5 it is the ChocolateBox, dropped at x = 0.62 + 0.08 = 0.70 and a third of the way
    // down, y = 0.827.
    for (int i = 0; i < 16; ++i) {
      const Vec2 side(i % 2 == 0 ? -0.08F : 0.08F, 0);
      Drop(std::array{"CandyBox", "ChocolateBox", "FruitBox", "FlagBox"}[i % 4],
           Lerp(kTop, kBottom, static_cast<float>(i) / 15) + side);
    }
    game.Wait(3);
  }

  void Drop(std::string_view name, Vec2 point) {
    Grab(name);
    game.Move(point, 0.1F);
    game.Up();
    game.Wait(1.2F);
  }

  void Pour(std::string_view name) {
    Grab(name);
    game.Move(kBottom, 2);
    game.Up();
    game.Wait(0.6F);
  }

  // Declared before the game, which is given its path, and so destroyed after it.
  TemporaryFolder data;
  int shakes = 0;
  Playtest game{{.dataFolder = data.Path(), .level = "icecreamlevel"}, {}};
};

/// The time is that of one frame. The CPU column adds up the rasteriser's threads.
void BusiestShop(benchmark::State& state, std::string_view bottle) {
  // An empty name stands for the shop at rest: nothing is grabbed, and no touch has to be ended.
  const bool shaking = !bottle.empty(), drawing = state.range(0) != 0;
  BusyShop& shop = BusyShop::Instance();
  shop.GoTo(bottle.empty() ? "CandyBox" : bottle);
  if (shaking) shop.Grab(bottle);
  const auto runFrame = [&] {
    shaking ? shop.Shake() : shop.Game().RunFrame();
    if (drawing) Rendering::DrawFrame();
  };
  // Untimed frames, so that the pouring or shaking is well under way when the measurement starts.
  for (int frame = 0; frame < 120; ++frame) runFrame();
  for ([[maybe_unused]] auto _ : state) runFrame();
  if (shaking) shop.Game().Up();
  // Gives what is still falling time to land before the tower's children are counted.
  shop.Game().Wait(3);

  const Icecream& icecream = *Icecream::Instance();
  state.counters["scoops"] = icecream.GetAllInChildren<IcecreamBall>().size();
  state.counters["drops"] = icecream.GetAllInChildren<SyrupMetaBall>().size();
  state.counters["sprinkles"] = icecream.GetAllInChildren<Sprinkle>().size();
  state.counters["decorations"] = icecream.GetAllInChildren<IcecreamDecoration>().size();
}

void WithAndWithoutDrawing(benchmark::internal::Benchmark* benchmark) {
  // With a fixed count the function runs once per case. Otherwise the library would repeat it to
  // find a count, and each try would pour more onto the shared tower.
  benchmark->ArgName("drawing")->Arg(0)->Arg(1)->Iterations(180);
  benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK_CAPTURE(BusiestShop, AtRest, "")->Apply(WithAndWithoutDrawing);
BENCHMARK_CAPTURE(BusiestShop, Sprinkling, "CandyShaker")->Apply(WithAndWithoutDrawing);
BENCHMARK_CAPTURE(BusiestShop, Pouring, "RainbowSyrup")->Apply(WithAndWithoutDrawing);

}  // namespace
