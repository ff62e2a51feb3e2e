/*
 * Runs a showing of the gate from request to outcome. Show finds or makes the single instance,
 * makes it visible and then subscribes the callback. The fourth digit brings the verdict, which is
 * reported at once, while a delayed close clears the entry and hides or destroys the gate
 * afterwards. Callbacks may call Show again, so the order of steps around them matters.
 */
#include "framework/base/parentslock/kivo_parents_lock_manager.h"

#include <ctime>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "framework/base/analytics/kivo_analytics.h"
#include "framework/base/kivo_base.h"
#include "framework/base/parentslock/kivo_parents_lock_ui_manager.h"
#include "framework/base/popup/kivo_generic_message_pop_up.h"

namespace Kivo::Base {

namespace {

constexpr int kMinParentAge = 14;
constexpr int kMaxParentAge = 100;
constexpr float kTimeToCloseParentsLock = 0.7F;  // seconds
constexpr char kParentsLockResourcePath[] = "KivoParentsLock";

int CurrentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900, so 124 means 2024.
  return 1900 + local.tm_year;
}

}  // namespace

void KivoParentsLockManager::Describe(Type<KivoParentsLockManager>& type) {
  type.Field("uiManager", &KivoParentsLockManager::uiManager);
}

void KivoParentsLockManager::Show(std::function<void(bool)> outcome, bool fade,
                                  bool destroyAfterAgeVerification, const Tracked* owner) {
  if (!IsKilled() && SetupParentsLock(fade, destroyAfterAgeVerification)) {
    if (outcome) instance->OnAgeVerificationEvent.Subscribe(owner, std::move(outcome));
  } else if (outcome) {
    outcome(IsKilled());
  }
}

void KivoParentsLockManager::Show(OutcomeWithArguments outcome, bool fade, bool destroyAfterAgeVerification,
                                  CustomArguments customArguments, const Tracked* owner) {
  if (!IsKilled() && SetupParentsLock(fade, destroyAfterAgeVerification)) {
    instance->customArguments = std::move(customArguments);
    if (outcome) instance->OnAgeVerificationWithCustomArgumentsEvent.Subscribe(owner, std::move(outcome));
  } else if (outcome) {
    outcome(IsKilled(), IsKilled() ? &customArguments : nullptr);
  }
}

void KivoParentsLockManager::ForceClose(std::optional<bool> destroyAfter) {
  if (!instance) return;
  if (destroyAfter) {
    instance->DestroyParentsLock();
  } else if (instance->isActiveAndVisible) {
    // The instance may be used again, and a callback left subscribed would then get the outcome of
    // the next showing.
    instance->DropCallbacks();
    instance->StartClosing();
  }
}

bool KivoParentsLockManager::IsKilled() {
  return KivoBase::Instance().RuntimeCoreData().baseInformationData.killParentsLock;
}

bool KivoParentsLockManager::SetupParentsLock(bool fade, bool destroyAfterAgeVerification) {
  if (!instance) {
    const auto source = Resources::Load<Template>(kParentsLockResourcePath);
    if (!source) return false;
    SceneObject& made = source->Instantiate();
    instance = made.Get<KivoParentsLockManager>();
    if (!instance) {
      // The object is of no use without the component; instance stays null, so the next Show tries
      // again.
      made.Destroy();
      return false;
    }
  }
  instance->fadeRequested = fade;
  instance->destroyAfterAgeVerification = destroyAfterAgeVerification;
  instance->ShowParentsLock();
  return true;
}

void KivoParentsLockManager::Awake() {
  // Setup has to come before any fade, as it chooses the canvas group that the fades change.
  uiManager->Setup();
  uiManager->OnKeypadButtonPressedEvent.Subscribe(this, &KivoParentsLockManager::OnKeypadButtonPressed);
  uiManager->OnBackButtonPressedEvent.Subscribe(this, &KivoParentsLockManager::OnBackButtonPressed);
  uiManager->OnCloseButtonPressedEvent.Subscribe(this, &KivoParentsLockManager::OnCloseButtonPressed);
}

void KivoParentsLockManager::Update() {
  // The Back press is asked for last, so a hidden gate, or one under a message pop-up, does not
  // take it from others.
  if (!isActiveAndVisible || KivoGenericMessagePopUp::IsActiveAndVisible() || !Input::TakeBackPress()) return;
  if (birthYear.empty()) {
    OnCloseButtonPressed();
  } else {
    OnBackButtonPressed();
  }
}

void KivoParentsLockManager::ShowParentsLock() {
  // The earlier showing was judged or is closing: its delayed close and its shake must stop, or
  // they would end the new showing. A gate that is still taking digits skips this and keeps those
  // entered.
  if (isShaking || isCompleted || closing) {
    StopAllRoutines();
    ClearEntry();
    isAllowToUseCloseButton = true;
  }
  isShaking = false;
  isCompleted = false;
  KivoAnalytics::LogEvent(KivoAnalyticsEvents::ParentsLockShow);
  if (fadeRequested) {
    uiManager->Fade(1);
  } else {
    uiManager->FadeInstantly(1);
  }
  isActiveAndVisible = true;
}

void KivoParentsLockManager::OnKeypadButtonPressed(int number) {
  if (!AcceptsInput()) return;
  birthYear.push_back(number);
  uiManager->SetBirthYearNumbers(birthYear);
  if (birthYear.size() == KivoParentsLockUIManager::kYearDigitCount) AgeVerificationCheck();
}

void KivoParentsLockManager::OnBackButtonPressed() {
  if (!AcceptsInput() || birthYear.empty()) return;
  birthYear.pop_back();
  uiManager->SetBirthYearNumbers(birthYear);
}

void KivoParentsLockManager::OnCloseButtonPressed() {
  if (!isActiveAndVisible || !isAllowToUseCloseButton) return;
  KivoAnalytics::LogEvent(KivoAnalyticsEvents::ParentsLockClose);
  // Started before the outcome is raised, so that a callback which calls Show finds the close
  // pending and cancels it. Started afterwards, it would end the new showing.
  StartClosing();
  OnClose(false);
}

void KivoParentsLockManager::AgeVerificationCheck() {
  int year = 0;
  // The digits 1, 9, 8, 4 build up as 1, 19, 198, 1984. Only calendar years are compared: in 2024
  // that gives 40 and passes, 2010 gives 14 and passes too, while 0000 gives 2024 and a future
  // year a negative age, and both fail.
  for (const int digit : birthYear) year = year * 10 + digit;
  const int age = CurrentYear() - year;
  const bool unlocked = age >= kMinParentAge && age <= kMaxParentAge;

  if (unlocked) {
    isCompleted = true;
    isAllowToUseCloseButton = false;
    KivoAnalytics::LogEvent(KivoAnalyticsEvents::ParentsLockSuccess);
    StartClosing();
  } else {
    isShaking = true;
    KivoAnalytics::LogEvent(KivoAnalyticsEvents::ParentsLockFail);
    uiManager->ShakeToShowError([this] { StartClosing(); });
  }
  OnClose(unlocked);
}

// The events are left empty, so pressing close while a wrong year still shakes calls nobody a
// second time. The arguments pointer leads to a local and is valid only during the call.
void KivoParentsLockManager::OnClose(bool unlocked) {
  // Taken first, because a callback may begin the next showing.
  const auto plain = std::exchange(OnAgeVerificationEvent, {});
  const auto withArguments = std::exchange(OnAgeVerificationWithCustomArgumentsEvent, {});
  const CustomArguments arguments = std::exchange(customArguments, {});
  if (plain.HasSubscribers()) {
    plain.Raise(unlocked);
  } else {
    withArguments.Raise(unlocked, unlocked ? &arguments : nullptr);
  }
}

void KivoParentsLockManager::DropCallbacks() {
  OnAgeVerificationEvent.Clear();
  OnAgeVerificationWithCustomArgumentsEvent.Clear();
}

void KivoParentsLockManager::StartClosing() { closing = StartRoutine(CloseParentsLockWithDelay()); }

Routine KivoParentsLockManager::CloseParentsLockWithDelay() {
  co_await WaitSeconds(kTimeToCloseParentsLock);
  StopAllRoutines();
  ClearEntry();
  isActiveAndVisible = false;
  isAllowToUseCloseButton = true;
  if (destroyAfterAgeVerification) {
    DestroyParentsLock();
  } else if (fadeRequested) {
    // A new showing during this fade replaces it, and the callback that would destroy the gate is
    // dropped with it.
    uiManager->Fade(0, [this] { DestroyParentsLock(); });
  } else {
    uiManager->FadeInstantly(0);
  }
}

void KivoParentsLockManager::ClearEntry() {
  uiManager->ForceShakeToStop();
  birthYear.clear();
  uiManager->SetBirthYearNumbers(birthYear);
}

void KivoParentsLockManager::DestroyParentsLock() {
  DropCallbacks();
  // Cleared here so that the next Show makes a new gate instead of using the one going away.
  instance = nullptr;
  Object().SetActive(false);
  Object().Destroy();
}

}  // namespace Kivo::Base
