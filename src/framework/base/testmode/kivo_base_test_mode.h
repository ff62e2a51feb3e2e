#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/base/kivo_base_initializable.h"
#include "framework/base/testmode/kivo_base_test_mode_data_manager.h"

namespace Kivo::Base {

class KivoBaseTestModeControls;

/// The testers' hidden switch for the log, the console and the backend tier. It is allowed where it was on
/// before, where the runtime data forces it, or where the test server answers with the agreed phrase: the
/// service settings "TestModeUrl" and "TestModePhrase".
class KivoBaseTestMode : public Component, public IKivoBaseInitializable {
 public:
  static KivoBaseTestMode& Instance();

  /// With the stored flag; also once at every start.
  Event<bool> OnTestModeToggled;
  /// The panel has been closed.
  Event<> OnTestModeHidden;

  /// `KivoBase` calls it, and again for a framework that is built anew. Until then test mode is off, on the
  /// Production tier. The test server is asked once a run.
  void Initialize() override;

  bool IsAllowed() const { return permissionStatus == PermissionStatus::Allowed; }
  bool IsEnabled() const { return IsAllowed() && Stored().isTestModeEnabled; }
  KivoBaseTestModeTierType TierType() const { return Stored().testModeTierType; }

  void Controls_OnClickTestModeToggle();
  void Controls_OnClickTestModeCloseButton();
  void Controls_OnTierSelected(KivoBaseTestModeTierType tier);

  /// What the tester is told before a change of tier quits the app.
  static std::string TierChangeNotice(KivoBaseTestModeTierType tier);
  /// Stores the tier, which takes effect at the next start, and quits.
  void HandleTierChangeConfirmed(KivoBaseTestModeTierType tier);
  static void Quit();

 private:
  enum class PermissionStatus { Pending, Allowed, Disallowed };

  KivoBaseTestModeData Stored() const { return dataManager ? dataManager->Data() : KivoBaseTestModeData(); }

  /// Only testers pay for the panel: it is made when test mode is allowed.
  void LoadControls();
  void StartPermissionRequest();
  Routine PermissionRequestRoutine(std::string url, std::string phrase);
  void HandleOnPermissionRequestComplete(bool allowed);
  void RaiseOnTestModeToggled() const { OnTestModeToggled.Raise(Stored().isTestModeEnabled); }

  PermissionStatus permissionStatus = PermissionStatus::Pending;
  std::optional<KivoBaseTestModeDataManager> dataManager;
  Ref<RunningRoutine> permissionRequest;
  Ref<KivoBaseTestModeControls> controls;  // made once, and kept when closed
};

}  // namespace Kivo::Base
