#pragma once

#include "game/gameplay/customer/icecream_animal.h"
#include "game/gameplay/icecream/icecream_ball.h"
#include "game/gameplay/shop/icecream_container.h"
#include "game/shell/ui/ui_button_type.h"
#include "playthrough/kitchen_playthrough.h"

/// What a child does in the shop, and in the kitchen behind it. Tubs go by their ids: 0 to 3 stand at the
/// first sight and 4 to 7 at the second.
class ShopPlaythrough : public KitchenPlaythrough {
 protected:
  /// Opens the game on the shop, and waits for the first customer.
  void OpenShop();
  /// Until the make step's tubs take touches.
  [[nodiscard]] bool WaitForCustomer();

  static IcecreamAnimal& Customer() { return The<IcecreamAnimal>(); }
  static IcecreamContainer& Tub(int id);
  static const std::vector<IcecreamBall*>& Balls() { return IcecreamBall::GetIcecreamBalls(); }
  static int CountBalls(IcecreamBall::BallState state);
  static int Sight();
  /// The point that shows the place `offset` world units from the middle of the cone's rim.
  static Vec2 ByCone(Vec2 offset);

  /// Takes a ball, lets it grow for `growSeconds`, and carries it to `to`. The finger stays down.
  void Carry(int tub, Vec2 to, float growSeconds = 0);
  /// Lifts the finger, and waits until the ball has landed or is lost.
  void LetGo();
  /// One more ball on the ice cream.
  void Scoop(int tub);

  /// To the next sight for 1, and to the one before for -1.
  void SwipeSight(int direction);
  void GoToSight(int sight);

  /// Waves a bottle or a shaker about over `point`, and lets it fly home. They go by their objects' names,
  /// such as "CaramelSyrup" and "CandyShaker".
  void Pour(std::string_view bottle, Vec2 point, float seconds = 2);
  /// Takes the piece from a box such as "FruitBox", lets it go at `point` and waits for it to stick or be
  /// lost.
  void Decorate(std::string_view box, Vec2 point);

  void Press(UIButtonType button);
  /// Presses Done, and waits until the balls can be eaten.
  void Serve();
  /// Once the balls can be eaten, taps them from the bottom up until none is left.
  void FeedAll();
  /// Whether the customer's coins can be dragged.
  static bool CoinsReady();
  /// Until the customer's coins can be dragged.
  [[nodiscard]] bool WaitForCoins();
  /// Drags the coins to the till, and waits until its drawer has shut on them.
  void Pay();
  /// Both touches of Home, and the wait for the title screen.
  void GoHome();
  /// Waits on the title screen until its button answers, and in the shop for the customer.
  void StartFromTitle();

  /// Whatever was asked for in vain, but for what is optional.
  static std::vector<std::string> MissingNames();
};
