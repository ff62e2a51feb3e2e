/*
 * Brings the module up in stages: Awake claims the single instance, the texts load, then one level
 * per page, and each page reports through OnModuleLoaded. When the last one has reported, the
 * pages are initialised, the stored or received document is handed out, and the framework is told.
 * modulesToLoadCount and modulesLoadedCount decide that moment, so a page level that does not
 * report holds the whole start back.
 */
#include "framework/crosspromotion/cp_manager.h"

#include "engine/core/enum_names.h"
#include "engine/render/camera.h"
#include "engine/scene/levels.h"
#include "framework/base/events/module_events.h"
#include "framework/base/kivo_base.h"
#include "framework/base/language/kivo_base_language_manager.h"
#include "framework/crosspromotion/cp_loader.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "framework/crosspromotion/pages/cp_module.h"

namespace Kivo::CrossPromotion {

using namespace Base;

void CPManager::Describe(Type<CPManager>& type) {
  type.Field("cpCamera", &CPManager::cpCamera).State("isAllModuleLoaded", &CPManager::isAllModuleLoaded);
}

Camera* CPManager::GetCPCamera() { return instance ? instance->cpCamera.Get() : nullptr; }

void CPManager::OnModuleLoaded(CPModule& module) {
  cpModulesList.emplace_back(&module);
  // In full mode this is the fourth report, with SettingPageOnly the second. LoadModules must have
  // counted every level before the first report, or 1 would match 1 too early.
  if (++modulesLoadedCount == modulesToLoadCount) InitializeModules();
}

void CPManager::ShowHideCrossPromotion(CrossPromotionStatus status) {
  if (status != CrossPromotionStatus::Show && status != CrossPromotionStatus::Hide) return;
  StopAllRoutines();
  crossPromotionStatus = status;
}

void CPManager::Awake() {
  if (!BecomeInstance(instance)) return;
  Object().KeepAcrossLoads();
  Initialize();
}

void CPManager::OnDestroy() {
  // Ends the hold under the null holder only; other holders must give up their own.
  CPLoader::SetIsModuleOnScreen(false);
  cpModulesList.clear();
}

void CPManager::Initialize() {
  CrossPromotionInformationData& record =
      KivoBase::Instance().RuntimeCoreData().crossPromotionInformationData;
  record.version = CPModuleVersion::moduleVersion;
  record.apiVersion = CPModuleVersion::apiVersion;
  // Subscribed before the texts and pages load, so that a document arriving meanwhile is kept;
  // CPDataManager::Initialize announces it later.
  CPDataManager::Instance().RegisterOnBackendDataReceived();
  KivoBaseLanguageManager::Instance().LoadModuleLanguage(
      KivoBaseModuleKeys::KivoCrosspromotion, [this] { LoadModules(); }, this);
}

void CPManager::LoadModules() {
  isModuleLanguageLoaded = true;
  LoadModule(CPModuleType::CPAboutUs);
  LoadModule(CPModuleType::CPSettings);
  if (CPModuleSettings::IsSettingPageOnly()) return;
  LoadModule(CPModuleType::CPPromo);
  LoadModule(CPModuleType::CPNews);
}

void CPManager::LoadModule(CPModuleType type) {
  ++modulesToLoadCount;
  Levels::LoadAsync(EnumName(type), LoadMode::Additive);
}

void CPManager::InitializeModules() {
  for (const Ref<CPModule>& module : cpModulesList) {
    if (module->ModuleType() != CPModuleType::CPSettings) module->Initialize();
  }
  // Set before the data is handed out, so that pages told of it already find IsAllModuleLoaded
  // true.
  isAllModuleLoaded = true;
  CPDataManager::Instance().Initialize();
  // The settings come last, because they read the data.
  for (const Ref<CPModule>& module : cpModulesList) {
    if (module->ModuleType() == CPModuleType::CPSettings) module->Initialize();
  }
  KivoBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(
      KivoBaseModuleKeys::KivoCrosspromotion);
}

}  // namespace Kivo::CrossPromotion
