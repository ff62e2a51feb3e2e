#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/crosspromotion/cp_module_settings.h"

class Camera;

namespace Kivo::CrossPromotion {

class CPModule;

enum class CrossPromotionStatus { Hide = 1, Show = 2 };

/// The root of the level "CPMain". It loads the module's texts and pages, and reports to the framework when
/// all are ready.
class CPManager : public Component {
 public:
  static void Describe(Type<CPManager>& type);

  /// Null until the level has loaded.
  static CPManager* Instance() { return instance.Get(); }
  static Camera* GetCPCamera();
  static bool IsModuleLanguageLoaded() { return instance && instance->isModuleLanguageLoaded; }
  static bool IsAllModuleLoaded() { return instance && instance->isAllModuleLoaded; }

  /// Whether the game last asked for the pages' buttons to be shown.
  static inline bool IsRequestedToBeAnimateIn = false;

  /// In the order in which they reported.
  const std::vector<Ref<CPModule>>& CPModuleList() const { return cpModulesList; }
  void OnModuleLoaded(CPModule& module);
  void ShowHideCrossPromotion(CrossPromotionStatus status);

 private:
  void Awake() override;
  void OnDestroy() override;

  void Initialize();
  void LoadModules();
  void LoadModule(CPModuleType type);
  void InitializeModules();

  static inline Ref<CPManager> instance;

  Ref<Camera> cpCamera;
  CrossPromotionStatus crossPromotionStatus = CrossPromotionStatus::Show;
  bool isAllModuleLoaded = false;
  bool isModuleLanguageLoaded = false;
  int modulesToLoadCount = 0;
  int modulesLoadedCount = 0;
  std::vector<Ref<CPModule>> cpModulesList;
};

}  // namespace Kivo::CrossPromotion
