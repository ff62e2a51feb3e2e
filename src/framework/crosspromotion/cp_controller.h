#pragma once

namespace Kivo::CrossPromotion {

class CPModule;

/// How the game shows and hides the pages' buttons. Nothing happens before the module has loaded.
class CPController {
 public:
  static void AnimateCrossPromotionIn() { BringIn(false); }
  static void ShowCrossPromotionInstant() { BringIn(true); }
  static void AnimateCrossPromotionOut() { TakeOut(false); }
  static void HideCrossPromotionInstant() { TakeOut(true); }

  /// False for a page that the backend has not enabled.
  static bool CheckIfModuleCanBeAnimated(const CPModule& module);
  static bool CheckSubModuleIfCanBeAnimateIN(const CPModule& module);
  static bool CheckSubModuleIfCanBeAnimateOUT(const CPModule& module);
  /// A page that moves its own button says so here, so that it goes out with the others.
  static void SetSubModuleAnimationState(const CPModule& module, bool isIn);

 private:
  static void BringIn(bool immediately);
  static void TakeOut(bool immediately);
  /// Null for a page without a button.
  static bool* AnimatedInFlag(const CPModule& module);

  static inline bool isNewsPageAnimatedIN = false;
  static inline bool isPromoPageAnimatedIN = false;
  static inline bool isAboutUsPageAnimatedIN = false;
};

}  // namespace Kivo::CrossPromotion
