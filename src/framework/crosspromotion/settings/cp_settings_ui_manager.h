#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/crosspromotion/pages/cp_module.h"
#include "framework/crosspromotion/settings/cp_settings_ui_module.h"

namespace Kivo::CrossPromotion {

enum class CPSettingsUIWindowState { Open, Close };

/// The settings window. It only reports what is chosen; `CPSettingsManager` acts on it.
class CPSettingsUIManager : public CPModule {
 public:
  using Listener = std::function<void(Base::KivoGameSettingsModuleType type, bool newState)>;

  static void Describe(Type<CPSettingsUIManager>& type);

  /// Null until the page has been initialised.
  static CPSettingsUIManager* Instance() { return instance.Get(); }
  /// The listeners last until the window is left by Back.
  static void ShowWindow(Listener listener, std::function<void()> resetListener);
  static void HideWindow();
  static bool Visible() { return instance && instance->IsVisible(); }

  Event<Base::KivoGameSettingsModuleType, bool> OnSettingChanged;
  Event<> OnSettingsResetConfirmed;

  void Initialize() override;
  CPModuleType ModuleType() const override { return CPModuleType::CPSettings; }
  void RegisterForOnLoadedBackendImagesLoaded() override {}
  void UnregisterForOnLoadedBackendImagesLoaded() override {}

  bool IsVisible() const { return cpSettingsUIWindowState == CPSettingsUIWindowState::Open; }

  // For the window's buttons.
  void OnBackButtonPressed();
  void OnResetProgressButtonPressed() { ChangeConfirmationWindowState(true); }
  void OnConfirmationWindowBackButtonPressed() { ChangeConfirmationWindowState(false); }
  void OnConfirmationWindowButtonPressed(bool decision);
  void ChangeConfirmationWindowState(bool state) { confirmationPanel->SetActive(state); }
  void OpenPrivacyPolicy();
  void OnResetConfirmed() { OnSettingsResetConfirmed.Raise(); }

 private:
  using Rows = std::vector<Ref<CPSettingsUIModule>>;

  void Update() override;
  void OnDestroy() override;

  void InitializeRows(const std::vector<std::string>& panelNames);
  void ShowRow(CPSettingsUIModule& row);
  /// Takes in the panels that the game has switched on since the last call.
  void ShowNewPanels();
  void OnModuleStateChanged(Base::KivoGameSettingsModuleType type, bool state) {
    OnSettingChanged.Raise(type, state);
  }
  void ChangeModuleState(CPSettingsUIWindowState state);

  static inline Ref<CPSettingsUIManager> instance;
  static inline int defaultPixelDragThresholdValue = 0;

  Ref<SceneObject> settingsPanelLandscape, confirmationPanelLandscape, settingsPrivacyPolicyLandscape;
  Ref<SceneObject> settingsPanelPortrait, confirmationPanelPortrait, settingsPrivacyPolicyPortrait;
  Rows modulesListLandscape, modulesListPortrait;

  // Those of the orientation in use.
  Ref<SceneObject> settingsPanel, confirmationPanel;
  Rows modulesList;

  CPSettingsUIWindowState cpSettingsUIWindowState = CPSettingsUIWindowState::Close;
  bool previousMultiTouchValue = false;
  std::vector<std::string> uiModulePanelList{CPSettingsUIPanelsName::SFXUIPanel,
                                             CPSettingsUIPanelsName::MusicUIPanel};
};

}  // namespace Kivo::CrossPromotion
