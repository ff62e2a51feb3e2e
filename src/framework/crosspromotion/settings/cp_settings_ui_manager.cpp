/*
 * Runs the settings window: its rows, its opening and closing, the confirmation of a reset and the
 * privacy policy link. Initialize must come first, since it claims the instance that the static
 * calls use, picks the panels of the layout that is left and starts the window closed. ShowWindow
 * then subscribes the caller's listeners, adds rows that the game has listed since, and opens. The
 * back button, on screen or on the device, hides the window and drops the listeners.
 */
#include "framework/crosspromotion/settings/cp_settings_ui_manager.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/ui_touches.h"
#include "framework/base/settings/kivo_game_settings.h"
#include "framework/crosspromotion/cp_loader.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "framework/crosspromotion/data/cp_web_service_urls.h"
#include "framework/crosspromotion/pages/cp_helper.h"
#include "platform/device.h"
#include "platform/url_opener.h"

namespace Kivo::CrossPromotion {

using namespace Base;

namespace {

constexpr int kDragThreshold = 28;  // pixels at the reference density, and never fewer
constexpr float kReferenceDpi = 160;

bool Holds(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

/// The backend knows nothing of the game's own toggle.
std::vector<std::string> BackendPanelNames(const CPData& data) {
  std::vector<std::string> names;
  // Lower case is needed because Holds compares names exactly.
  for (const std::string& name : data.settingsModules) names.push_back(ToLower(name));
  // The custom row is added only if the game itself lists it.
  if (Holds(KivoGameSettings::uiModulePanelList, CPSettingsUIPanels::CustomUIPanel)) {
    names.emplace_back(CPSettingsUIPanels::CustomUIPanel);
  }
  return names;
}

}  // namespace

void CPSettingsUIManager::Describe(Type<CPSettingsUIManager>& type) {
  type.Base<CPModule>()
      .Field("settingsPanelLandscape", &CPSettingsUIManager::settingsPanelLandscape)
      .Field("confirmationPanelLandscape", &CPSettingsUIManager::confirmationPanelLandscape)
      .Field("settingsPrivacyPolicyLandscape", &CPSettingsUIManager::settingsPrivacyPolicyLandscape)
      .Field("modulesListLandscape", &CPSettingsUIManager::modulesListLandscape)
      .Field("settingsPanelPortrait", &CPSettingsUIManager::settingsPanelPortrait)
      .Field("confirmationPanelPortrait", &CPSettingsUIManager::confirmationPanelPortrait)
      .Field("settingsPrivacyPolicyPortrait", &CPSettingsUIManager::settingsPrivacyPolicyPortrait)
      .Field("modulesListPortrait", &CPSettingsUIManager::modulesListPortrait)
      .State("isVisible", &CPSettingsUIManager::IsVisible);
  type.Method("OnBackButtonPressed", &CPSettingsUIManager::OnBackButtonPressed)
      .Method("OnResetProgressButtonPressed", &CPSettingsUIManager::OnResetProgressButtonPressed)
      .Method("OnConfirmationWindowBackButtonPressed",
              &CPSettingsUIManager::OnConfirmationWindowBackButtonPressed)
      .Method("OnConfirmationWindowButtonPressed", &CPSettingsUIManager::OnConfirmationWindowButtonPressed)
      .Method("OpenPrivacyPolicy", &CPSettingsUIManager::OpenPrivacyPolicy);
}

void CPSettingsUIManager::ShowWindow(Listener listener, std::function<void()> resetListener) {
  // A second call while the window is open would subscribe another pair of listeners and save the
  // raised drag threshold as if it were the default.
  if (!instance || instance->IsVisible()) return;
  // The distance grows with the screen's density, so a drag takes about the same finger movement
  // everywhere. At 320 dpi it is 320 * 28 / 160 = 56 pixels; 120 dpi would give 21, which is
  // raised to 28.
  const int threshold =
      std::max(kDragThreshold, static_cast<int>(Device::dpi * kDragThreshold / kReferenceDpi));
  defaultPixelDragThresholdValue = std::exchange(UiTouches::dragThreshold, threshold);
  Input::SetMultiTouch(false);
  instance->OnSettingChanged.Subscribe(std::move(listener));
  instance->OnSettingsResetConfirmed.Subscribe(std::move(resetListener));
  // Repeated at each opening, because the game may have extended its list since Initialize.
  instance->ShowNewPanels();
  instance->ChangeModuleState(CPSettingsUIWindowState::Open);
}

void CPSettingsUIManager::HideWindow() {
  if (!Visible()) return;
  UiTouches::dragThreshold = defaultPixelDragThresholdValue;
  instance->ChangeModuleState(CPSettingsUIWindowState::Close);
}

void CPSettingsUIManager::Initialize() {
  RegisterCameraToCanvas();
  // A page that does not become the instance stops here, before its panels are chosen.
  if (!BecomeInstance(instance)) return;

  // The layout for the other orientation was destroyed when the page woke.
  const bool landscape = static_cast<bool>(settingsPanelLandscape);
  settingsPanel = landscape ? settingsPanelLandscape : settingsPanelPortrait;
  confirmationPanel = landscape ? confirmationPanelLandscape : confirmationPanelPortrait;
  modulesList = landscape ? modulesListLandscape : modulesListPortrait;
  (landscape ? settingsPrivacyPolicyLandscape : settingsPrivacyPolicyPortrait)
      ->SetActive(CPModuleSettings::IsSettingPageOnly());

  if (const CPData* data = CPDataManager::Data(); data && !data->settingsModules.empty())
    InitializeRows(BackendPanelNames(*data));
  InitializeRows(uiModulePanelList);
  ShowNewPanels();

  // Closing writes this value back to the input, so it has to hold the present setting first.
  previousMultiTouchValue = Input::IsMultiTouch();
  ChangeModuleState(CPSettingsUIWindowState::Close);
}

void CPSettingsUIManager::OnBackButtonPressed() {
  if (!IsVisible()) return;
  if (CPModuleSettings::IsSettingPageOnly()) CPLoader::SetIsModuleOnScreen(false);
  HideWindow();
  // ShowWindow subscribes listeners at each opening; those left over would be called again next
  // time.
  OnSettingChanged.Clear();
  OnSettingsResetConfirmed.Clear();
}

void CPSettingsUIManager::OnConfirmationWindowButtonPressed(bool decision) {
  // Only a yes resets, but either answer closes the confirmation panel.
  if (decision) OnResetConfirmed();
  ChangeConfirmationWindowState(false);
}

void CPSettingsUIManager::OpenPrivacyPolicy() {
  const CPData* data = CPDataManager::Data();
  const std::string url = data ? data->aboutUs.privacyPolicy.url : "";
  // The default address serves both when there is no data and when the data has an empty address.
  UrlOpener::Open(url.empty() ? CPWebServiceURLs::PrivacyPolicyURL() : url);
}

void CPSettingsUIManager::Update() {
  // Visibility is tested first, so a closed window does not take the Back press from others.
  if (IsVisible() && CPHelper::TakeBackPress()) OnBackButtonPressed();
}

void CPSettingsUIManager::OnDestroy() { Input::SetMultiTouch(true); }

void CPSettingsUIManager::InitializeRows(const std::vector<std::string>& panelNames) {
  for (const Ref<CPSettingsUIModule>& row : modulesList) {
    if (Holds(panelNames, row->PanelName())) {
      ShowRow(*row);
    } else {
      row->Object().SetActive(false);
    }
  }
}

void CPSettingsUIManager::ShowRow(CPSettingsUIModule& row) {
  using enum KivoGameSettingsModuleType;
  row.Object().SetActive(true);
  const KivoGameSettingsModuleType type = row.ModuleType();
  // These three types start from a stored on/off state; a row of another type is shown and
  // subscribed without one.
  if (type == SFX || type == MUSIC || type == CUSTOM)
    row.Initialize(KivoGameSettings::Instance().GetModuleState(type));
  row.OnSettingStateChanged.Subscribe(this, &CPSettingsUIManager::OnModuleStateChanged);
}

void CPSettingsUIManager::ShowNewPanels() {
  for (const std::string& name : KivoGameSettings::uiModulePanelList) {
    if (Holds(uiModulePanelList, name)) continue;
    // The name is remembered even if no row matches it, so each new name is handled once. With "a"
    // known and "a" and "b" listed by the game, only the row for "b" is shown now, and the next
    // opening finds nothing new.
    uiModulePanelList.push_back(name);
    for (const Ref<CPSettingsUIModule>& row : modulesList) {
      if (row->PanelName() == name) ShowRow(*row);
    }
  }
}

void CPSettingsUIManager::ChangeModuleState(CPSettingsUIWindowState state) {
  // Stored before IsVisible is asked, so that the branches and the panel below follow the new
  // state.
  cpSettingsUIWindowState = state;
  if (IsVisible()) {
    previousMultiTouchValue = Input::IsMultiTouch();
    Input::SetMultiTouch(false);
  } else {
    Input::SetMultiTouch(previousMultiTouchValue);
    // Closing also puts the confirmation panel away, so the next opening does not start with a
    // pending question.
    ChangeConfirmationWindowState(false);
  }
  settingsPanel->SetActive(IsVisible());
}

}  // namespace Kivo::CrossPromotion
