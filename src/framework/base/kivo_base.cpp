/*
 * Builds the framework's one lasting object and drives it through events. Initialize subscribes to
 * the test mode, the module manager and the data fetcher; a launch then goes from analytics to
 * language texts to modules. When the modules report ready, the fetch is tried and the launch is
 * announced. A reply is kept and handed on to the modules, while failures and refusals go out
 * through the aggregator.
 */
#include "framework/base/kivo_base.h"

#include "engine/scene/scene.h"
#include "framework/base/analytics/kivo_analytics.h"
#include "framework/base/appgroup/kivo_base_app_group_manager.h"
#include "framework/base/backend/kivo_base_data_fetcher.h"
#include "framework/base/backend/kivo_modules_data_services.h"
#include "framework/base/events/module_events.h"
#include "framework/base/language/kivo_base_language_manager.h"
#include "framework/base/logging/kivo_console.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/modules/kivo_base_module_proxy_manager.h"
#include "framework/base/testmode/kivo_base_test_mode.h"

namespace Kivo::Base {

namespace {

constexpr char kBaseName[] = "KivoBase";
const std::string kLogTag = KivoLogger::Tag("orange", kBaseName);

void LogMessage(std::string_view message) { KivoLogger::Log(kLogTag, message); }

void ShowDiagnostics(bool shown) {
  KivoLogger::Enabled(shown);
  KivoConsole::Toggle(shown);
}

}  // namespace

// Defined here because the header only declares KivoBaseModuleProxyManager, which unique_ptr must
// see whole to destroy.
KivoBase::KivoBase() = default;
KivoBase::~KivoBase() = default;

KivoBase& KivoBase::Instance() {
  if (!instance) {
    // Stored before Initialize runs, so a call to Instance from within the setup finds this object
    // instead of building a second one.
    instance = &Scene::CreateLasting<KivoBase>(kBaseName);
    instance->Initialize();
  }
  return *instance;
}

bool KivoBase::IsOnScreen() {
  // The manager is still null during the early part of Initialize, so both pointers are tested.
  return instance && instance->moduleProxyManager && instance->moduleProxyManager->IsAnyModuleOnScreen();
}

void KivoBase::Initialize() {
  LogMessage("Initializing!");
  runtimeCoreData = &baseData.GetRuntimeCoreData();
  KivoBaseAppGroupManager::Instance().Initialize();

  KivoBaseTestMode& testMode = KivoBaseTestMode::Instance();
  // Subscribed before testMode.Initialize, so that a toggle raised during it is already heard.
  testMode.OnTestModeToggled.Subscribe(this, &KivoBase::HandleOnTestModeToggled);
  testMode.OnTestModeHidden.Subscribe(this, &KivoBase::HandleOnTestModeHidden);
  testMode.Initialize();

  moduleProxyManager = std::make_unique<KivoBaseModuleProxyManager>(*runtimeCoreData);
  moduleProxyManager->OnAllModulesInitialized.Subscribe(this, &KivoBase::HandleOnAllModulesInitialized);

  KivoBaseDataFetcher& fetcher = KivoBaseDataFetcher::Instance();
  fetcher.OnDataFetchComplete.Subscribe(this, &KivoBase::HandleOnDataFetchComplete);
  fetcher.OnDataFetchFailure.Subscribe(this, &KivoBase::HandleOnDataFetchFailure);
  LogMessage("Initialization complete.");
}

void KivoBase::LaunchUtilitiesAndModules() {
  LogMessage("Launching utilities and modules.");
  KivoAnalytics::Initialize();
  const auto loadModules = [this] {
    LogMessage("Loading enabled modules.");
    moduleProxyManager->LoadAndInitializeEnabledModules();
  };
  // In English or with the texts already loaded, loadModules runs inside this call; otherwise it
  // waits for the files. Passing this as owner drops the callback if the object is gone by then.
  KivoBaseLanguageManager::Instance().LoadModuleLanguage(KivoBaseModuleKeys::KivoBase, loadModules, this);
}

void KivoBase::HandleOnTestModeToggled(bool isEnabled) {
  // The logger is switched between the two messages, so that the first is written before it goes
  // off and the second after it comes on.
  if (!isEnabled) LogMessage("Disabling test mode.");
  ShowDiagnostics(isEnabled);
  if (isEnabled) LogMessage("Test mode is enabled.");
  KivoBaseEventAggregator::GetEvent<OnTestModeToggledEvent>().Publish(
      KivoBaseTestMode::Instance().IsEnabled());
}

void KivoBase::HandleOnTestModeHidden() {
  LogMessage("Hiding test mode.");
  ShowDiagnostics(false);
  KivoBaseEventAggregator::GetEvent<OnTestModeHiddenEvent>().Publish();
}

void KivoBase::HandleOnAllModulesInitialized() {
  TryFetchData();
  // A later launch comes through here again; the aggregator's events drop an equal handler before
  // adding it, so each is still called once.
  KivoBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Subscribe(
      this, &KivoBase::HandleOnModuleOnScreenEvent);
  KivoBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Subscribe(
      this, &KivoBase::HandleOnDataReFetchRequested);
  RaiseOnUtilitiesAndModulesLaunched();
}

void KivoBase::HandleOnModuleOnScreenEvent(const std::string& moduleKey, bool isOnScreen) {
  LogMessage(fmt::format("Module with a key {} is {} on the screen.", moduleKey, isOnScreen ? "" : " not "));
  OnIsOnScreen.Raise(moduleKey, isOnScreen);
}

void KivoBase::RaiseOnUtilitiesAndModulesLaunched() {
  LogMessage("Utilities and modules launched.");
  KivoBaseEventAggregator::GetEvent<OnUtilitiesAndModulesLaunchedEvent>().Publish();
  OnUtilitiesAndModulesLaunched.Raise();
}

void KivoBase::TryFetchData() {
  LogMessage("Trying to fetch the data.");
  const KivoBaseDataFetcher& fetcher = KivoBaseDataFetcher::Instance();
  // A second launch does not fetch again what the first has fetched; a re-fetch request bypasses
  // this test.
  if (fetcher.IsCompleted() || fetcher.IsFetching()) {
    LogMessage("Data is already present or is being fetched now.");
    return;
  }
  FetchData(false);
}

void KivoBase::FetchData(bool isForced) {
  // Forced and unforced fetches both pass here, so this flag stops re-fetch requests too.
  if (runtimeCoreData->baseInformationData.killOutgoingTraffic) {
    LogMessage("Outgoing traffic is not allowed. Data fetching will not start.");
    KivoBaseEventAggregator::GetEvent<OnDataFetchNotAllowedEvent>().Publish();
    return;
  }
  LogMessage("Starting the data fetch.");
  // Published before the fetcher is called, so listeners hear of the start before the result.
  KivoBaseEventAggregator::GetEvent<OnDataFetchStartedEvent>().Publish();
  KivoBaseDataFetcher::Instance().FetchData(isForced);
}

void KivoBase::HandleOnDataReFetchRequested() {
  LogMessage("Refetch data request received.");
  FetchData(true);
}

void KivoBase::HandleOnDataFetchComplete(const std::string& reply) {
  dataFetcherJSON = reply;
  LogMessage("Fetching the data complete.\n" + reply);
  KivoModulesDataServices::GetModulesDataAndSendToModule(dataFetcherJSON);
}

void KivoBase::HandleOnDataFetchFailure() {
  LogMessage("Announcing the data fetch failure.");
  KivoBaseEventAggregator::GetEvent<OnDataFetchFailureEvent>().Publish();
}

}  // namespace Kivo::Base
