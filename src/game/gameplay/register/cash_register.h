#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class CashCoin;
class TextMesh;

/// The till: it shows the price and takes coins into its drawer. Coins are dropped on the collider of its
/// object, which is on the layer "raycastreceiver".
class CashRegister : public Component {
 public:
  static void Describe(Type<CashRegister>& type);

  /// Shows the price on the first text below its object.
  void Initialize();
  void OpenDrawer();
  /// The coins fly into the drawer, which then closes over them and destroys them.
  void PutMoney(std::vector<Ref<CashCoin>> coins);
  void PlayCoinsSound();

  /// The drawer has shut. The display is refreshed after the handlers have run.
  Event<> OnRegisterGetMoney;

 private:
  void RefreshPrice();
  void CloseDrawer();
  void OnDrawerClose();
  void DestroyCoins();

  Ref<SceneObject> drawer;
  Ref<SceneObject> drawerOpenPosition;
  Ref<SceneObject> drawerClosePosition;
  Ref<SceneObject> coinReleasePosition;  // above the open drawer
  Ref<TextMesh> textMesh;
  std::vector<Ref<CashCoin>> coinsInDrawer;
};
