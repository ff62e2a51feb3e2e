/*
 * Decides whether this run may use test mode, and links the testers' panel with the stored state.
 * Initialization loads that state and then either allows the panel at once or asks the server in a
 * routine that ends in `HandleOnPermissionRequestComplete`. The panel's events come back to the
 * handlers here, which write through `dataManager` and tell the listeners. Permission and the
 * stored flag are separate, and test mode counts as enabled only with both.
 */
#include "framework/base/testmode/kivo_base_test_mode.h"

#include <array>
#include <chrono>
#include <ctime>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/http.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/base/kivo_base.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/popup/kivo_generic_message_pop_up.h"
#include "framework/base/testmode/kivo_base_test_mode_controls.h"
#include "platform/service_settings.h"

namespace Kivo::Base {

namespace {

constexpr char kBaseName[] = "KivoBaseTestMode";
constexpr char kControlsResourcePath[] = "KivoBaseTestModeControls";
constexpr float kPermissionTimeout = 6;  // seconds of game time
const std::string kLogTag = KivoLogger::Tag("yellow", kBaseName);

constexpr std::array kGrumbles = {
    "(╯°□°）╯︵ ┻━┻",
    "ლ(ಠ_ಠლ)",
    "ლ(╥﹏╥ლ)",
    "(╬ Ò ‸ Ó)",
    "щ(ºДºщ)",
    "( \u0615\u0614\u0298\u0325\u0325\u0325\u0325 \u0647 \u0614\u0615\u0298\u0325\u0325\u0325\u0325 )?",
    "ヽ༼ ಠ益ಠ ༽ﾉ",
    "(ノಠ益ಠ)ノ",
};

void LogMessage(std::string_view message) { KivoLogger::Log(kLogTag, message); }

/// Local time in steps of 100 nanoseconds since the year 1, which no cache has seen before.
std::int64_t LocalTicks() {
  using namespace std::chrono;
  using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto now = system_clock::now();
  const std::time_t calendarTime = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&calendarTime, &local);
  // The count is taken in 100-nanosecond steps because nanoseconds since the year 1 would overflow
  // 64 bits. A zone two hours ahead adds 7200 seconds, or 72,000,000,000 ticks.
  return (floor<Ticks>(now) + seconds(local.tm_gmtoff) - sys_days(year(1) / January / 1)).count();
}

}  // namespace

KivoBaseTestMode& KivoBaseTestMode::Instance() {
  static Ref<KivoBaseTestMode> instance;
  if (!instance) instance = &Scene::CreateLasting<KivoBaseTestMode>(kBaseName);
  return *instance;
}

void KivoBaseTestMode::Initialize() {
  LogMessage("Initializing!");
  // This comes before the check below because the constructor also applies the forced flag: when
  // forced, `Stored()` already says enabled, and no request is made.
  dataManager.emplace(KivoBase::Instance().RuntimeCoreData().baseInformationData.forceTestModeOn);
  if (Stored().isTestModeEnabled) {
    permissionStatus = PermissionStatus::Allowed;
    LoadControls();
  } else if (permissionStatus == PermissionStatus::Pending && !permissionRequest) {
    StartPermissionRequest();  // once a run, even for a framework that is built again
  }
  RaiseOnTestModeToggled();
}

void KivoBaseTestMode::LoadControls() {
  // A second call must neither build another panel nor subscribe twice. It also leaves a closed
  // panel closed.
  if (controls) return;
  const auto source = Resources::Require<Template>(kControlsResourcePath);
  controls = source->Instantiate({.parent = &Object()}).Get<KivoBaseTestModeControls>();
  controls->OnClickTestModeToggle.Subscribe(this, &KivoBaseTestMode::Controls_OnClickTestModeToggle);
  controls->OnClickTestModeCloseButton.Subscribe(this,
                                                 &KivoBaseTestMode::Controls_OnClickTestModeCloseButton);
  controls->OnTierSelected.Subscribe(this, &KivoBaseTestMode::Controls_OnTierSelected);
  // `Initialize` ends by hiding the panel and stopping its routines, so it has to run before
  // `EnableControls` starts the opening animation.
  controls->Initialize();
  controls->EnableControls();
  controls->DisplayTestMode(Stored());
}

void KivoBaseTestMode::Controls_OnClickTestModeToggle() {
  LogMessage("Toggled!");
  // The new flag is stored first, since both the panel and the event read it back through
  // `Stored()`.
  dataManager->SetIsEnabled(!Stored().isTestModeEnabled);
  controls->DisplayTestMode(Stored());
  RaiseOnTestModeToggled();
}

void KivoBaseTestMode::Controls_OnClickTestModeCloseButton() {
  LogMessage("Closing controls.");
  controls->DisableControls(false);
  OnTestModeHidden.Raise();
}

void KivoBaseTestMode::Controls_OnTierSelected(KivoBaseTestModeTierType tier) {
  LogMessage(fmt::format("Selecting Tier {}.", EnumName(tier)));
  controls->DisableControls(false);
  // The tier is stored only when the pop-up's callback runs; until then `TierType()` gives the old
  // one.
  KivoGenericMessagePopUp::Show(
      TierChangeNotice(tier), "Oh ok!", [this, tier] { HandleTierChangeConfirmed(tier); }, this);
}

std::string KivoBaseTestMode::TierChangeNotice(KivoBaseTestModeTierType tier) {
  return fmt::format(
      "This app is going to quit now. The next time you open it, Test Mode is going to be set to the {} "
      "tier.\n\n{}",
      EnumName(tier), Random::Pick(kGrumbles));
}

void KivoBaseTestMode::HandleTierChangeConfirmed(KivoBaseTestModeTierType tier) {
  dataManager->SetTierType(tier);
  Quit();
}

void KivoBaseTestMode::Quit() { Application::Quit(); }

void KivoBaseTestMode::StartPermissionRequest() {
  const std::string url = ServiceSettings::Get("TestModeUrl");
  const std::string phrase = ServiceSettings::Get("TestModePhrase");
  if (url.empty() || phrase.empty()) {
    permissionStatus = PermissionStatus::Disallowed;
    return;
  }
  LogMessage("Starting permission request.");
  // The ticks follow the address with no separator, so the setting has to end where digits may
  // follow.
  permissionRequest = StartRoutine(PermissionRequestRoutine(url + std::to_string(LocalTicks()), phrase));
}

// It goes round the request queue, which would log the address.
Routine KivoBaseTestMode::PermissionRequestRoutine(std::string url, std::string phrase) {
  // The strings are parameters by value because the routine outlives the locals of
  // `StartPermissionRequest`. The request lives in the routine's frame and goes with it.
  const HttpRequest request(std::move(url));
  co_await NextFrame();
  float elapsed = 0;
  while (!request.IsDone()) {
    elapsed += Time::Delta();
    // Completion is tested before the time, so an answer that is there by the deciding frame still
    // counts. With frames of 0.5 seconds the twelfth reaches exactly 6 and waits on; the
    // thirteenth gives up.
    if (elapsed > kPermissionTimeout) {
      LogMessage("Permission request timed out.");
      HandleOnPermissionRequestComplete(false);
      co_return;
    }
    co_await NextFrame();
  }
  const bool failed = !request.Error().empty();
  if (failed) LogMessage("Permission request failed.");
  // The whole body must equal the phrase; even an added line break means no.
  HandleOnPermissionRequestComplete(!failed && request.Bytes() == phrase);
}

void KivoBaseTestMode::HandleOnPermissionRequestComplete(bool allowed) {
  LogMessage("Permission request completed.");
  permissionStatus = allowed ? PermissionStatus::Allowed : PermissionStatus::Disallowed;
  // Permission alone does not turn test mode on: the panel appears, and the tester still has to
  // use the toggle.
  if (!allowed) return;
  LogMessage("Enabling controls.");
  LoadControls();
}

}  // namespace Kivo::Base
