#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

class RectTransform;
class ScrollView;
class Template;
class UiText;

/// The look of `DevConsole`: the button that opens it, and a window with the log and the command line.
class DevConsoleView : public Component {
 public:
  static void Describe(Type<DevConsoleView>& type);

  /// Puts the template "DevConsole" on the screen for the rest of the run, unless it is there.
  static void Load();

 private:
  void Awake() override;
  void Update() override;

  void Open();
  void Close();
  void ToggleMaximized();

  void HandleText(std::string_view text);
  void HandleBackspace();
  void HandleEnter();

  void PlaceOpenButton();
  void ShowLines();

  static inline Ref<DevConsoleView> instance;

  Ref<RectTransform> openButton, window;
  Ref<ScrollView> log;
  Ref<UiText> commandLine;
  std::shared_ptr<Template> row;  // a `UiText`
  Color infoColor = kWhite, warningColor = kWhite, errorColor = kWhite;

  float windowBottom = 0;  // a share of the screen's height, while not maximised
  bool linesChanged = true;
  std::string typed;
};
