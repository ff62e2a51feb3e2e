#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kivo::Base {

class KivoParentsLockUIManager;

/// The parental gate: it opens for the year of birth of someone aged 14 to 100, and allows one attempt a
/// showing. It is made from the template "KivoParentsLock" and goes with its level.
class KivoParentsLockManager : public Component {
 public:
  using CustomArguments = std::map<std::string, std::any>;
  /// The arguments are null unless the gate was passed.
  using OutcomeWithArguments = std::function<void(bool unlocked, const CustomArguments* arguments)>;

  static void Describe(Type<KivoParentsLockManager>& type);

  /// `outcome` comes once, as soon as it is known, if `owner` still lives; the gate lingers a moment longer.
  /// It comes within this call when the gate is killed (true) or its template is missing (false).
  /// Of the callbacks given during one showing, those with arguments are called only if there is no other.
  static void Show(std::function<void(bool unlocked)> outcome, bool fade, bool destroyAfterAgeVerification,
                   const Tracked* owner = nullptr);
  static void Show(OutcomeWithArguments outcome, bool fade, bool destroyAfterAgeVerification,
                   CustomArguments customArguments, const Tracked* owner = nullptr);

  /// Ends the showing with no outcome: after the usual moment, or at once when given either value.
  static void ForceClose(std::optional<bool> destroyAfter = std::nullopt);

  /// Until its moment of lingering is over. Meanwhile the Back key is the gate's.
  static bool IsActiveAndVisible() { return instance && instance->isActiveAndVisible; }
  /// The runtime data has removed the gate.
  static bool IsKilled();

 private:
  static bool SetupParentsLock(bool fade, bool destroyAfterAgeVerification);

  void Awake() override;
  void Update() override;

  void ShowParentsLock();
  /// Digits are taken until the year has been judged or the showing is ending.
  bool AcceptsInput() const { return isActiveAndVisible && !isShaking && !isCompleted && !closing; }
  void OnKeypadButtonPressed(int number);
  void OnBackButtonPressed();
  void OnCloseButtonPressed();
  void AgeVerificationCheck();

  void OnClose(bool unlocked);
  void DropCallbacks();
  void StartClosing();
  Routine CloseParentsLockWithDelay();
  void ClearEntry();
  void DestroyParentsLock();

  static inline Ref<KivoParentsLockManager> instance;

  Ref<KivoParentsLockUIManager> uiManager;

  Event<bool> OnAgeVerificationEvent;
  Event<bool, const CustomArguments*> OnAgeVerificationWithCustomArgumentsEvent;
  CustomArguments customArguments;
  std::vector<int> birthYear;  // the digits entered so far
  bool destroyAfterAgeVerification = false;
  bool fadeRequested = false;
  bool isShaking = false;    // a wrong year is being shown
  bool isCompleted = false;  // a right year was entered
  bool isAllowToUseCloseButton = true;
  bool isActiveAndVisible = false;
  Ref<RunningRoutine> closing;  // the delayed close, while it waits
};

}  // namespace Kivo::Base
