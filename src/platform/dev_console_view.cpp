/*
 * Draws the console and feeds it keystrokes. Each frame Update copies the console's state onto the
 * widgets, but the rows are set only when `OnLinesChanged` has raised a flag, so a burst of lines
 * costs one pass. Typed text gathers here until Enter hands it to the console; while the window is
 * hidden, keys are ignored.
 */
#include "platform/dev_console_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/vertical_layout.h"
#include "platform/dev_console.h"
#include "platform/keyboard.h"

namespace {

constexpr std::size_t kMaxRows = 150;  // the latest lines; each is set anew when they all move up
constexpr std::size_t kMaxRowBytes = 1000;

DevConsole& Console() { return DevConsole::Load(); }

/// Shortens `text` to at most `bytes`, between two characters.
void Shorten(std::string& text, std::size_t bytes) {
  // Also keeps `text[bytes]` inside the string. Bytes of the form 10xxxxxx continue a UTF-8
  // character: cutting the 3 bytes of "aé" to 2 would split the é, so the loop steps back to 1 and
  // leaves "a".
  if (bytes >= text.size()) return;
  while (bytes > 0 && (text[bytes] & 0xC0) == 0x80) --bytes;
  text.resize(bytes);
}

// Tags go before the cut, so none is left half. "<color=red>Low</color> fuel" becomes "Low fuel";
// an opening tag without its ">" stays and ends the loop.
std::string RowText(std::string_view line) {
  std::string text = ReplaceAll(line, "</color>", "");
  for (std::size_t at; (at = text.find("<color=")) != text.npos && text.find('>', at) != text.npos;)
    text.erase(at, text.find('>', at) + 1 - at);
  Shorten(text, kMaxRowBytes);
  return text;
}

}  // namespace

void DevConsoleView::Describe(Type<DevConsoleView>& type) {
  type.Field("openButton", &DevConsoleView::openButton)
      .Field("window", &DevConsoleView::window)
      .Field("log", &DevConsoleView::log)
      .Field("commandLine", &DevConsoleView::commandLine)
      .Field("row", &DevConsoleView::row)
      .Field("infoColor", &DevConsoleView::infoColor)
      .Field("warningColor", &DevConsoleView::warningColor)
      .Field("errorColor", &DevConsoleView::errorColor);
  type.Method("Open", &DevConsoleView::Open)
      .Method("Close", &DevConsoleView::Close)
      .Method("ToggleMaximized", &DevConsoleView::ToggleMaximized);
}

void DevConsoleView::Load() {
  if (instance) return;
  instance = Resources::Require<Template>("DevConsole")->Instantiate().Get<DevConsoleView>();
  instance->Object().KeepAcrossLoads();
}

void DevConsoleView::Awake() {
  // Kept before Update overwrites the anchor, to undo maximising later.
  windowBottom = window->anchorMin.y;
  Console().OnLinesChanged.Subscribe(this, [this] { linesChanged = true; });
  Keyboard::OnText.Subscribe(this, &DevConsoleView::HandleText);
  Keyboard::OnBackspace.Subscribe(this, &DevConsoleView::HandleBackspace);
  Keyboard::OnEnter.Subscribe(this, &DevConsoleView::HandleEnter);
}

void DevConsoleView::Update() {
  const DevConsole& console = Console();
  PlaceOpenButton();
  window->Object().SetActive(console.IsVisible());
  // The flag stays up while hidden, so lines that came meanwhile appear on opening.
  if (!console.IsVisible()) return;
  window->anchorMin.y = console.isMaximized ? 0 : windowBottom;
  commandLine->text = fmt::format("> {}_", typed);
  if (std::exchange(linesChanged, false)) ShowLines();
}

void DevConsoleView::Open() { Console().SetVisible(true); }

void DevConsoleView::Close() { Console().SetVisible(false); }

void DevConsoleView::ToggleMaximized() { Console().isMaximized = !Console().isMaximized; }

void DevConsoleView::HandleText(std::string_view text) {
  if (Console().IsVisible()) typed += text;
}

void DevConsoleView::HandleBackspace() {
  // Asking for one byte less makes Shorten drop all bytes of the last character.
  if (Console().IsVisible() && !typed.empty()) Shorten(typed, typed.size() - 1);
}

void DevConsoleView::HandleEnter() {
  if (Console().IsVisible()) Console().Execute(std::exchange(typed, {}));
}

void DevConsoleView::PlaceOpenButton() {
  using enum DevConsole::Corner;
  const DevConsole& console = Console();
  // True counts as 1: BottomRight gives (1, 0) and TopLeft (0, 1). Anchors and pivot share the
  // point, which keeps the button inside its corner.
  const Vec2 corner(console.corner == TopRight || console.corner == BottomRight,
                    console.corner == TopLeft || console.corner == TopRight);
  openButton->anchorMin = openButton->anchorMax = openButton->pivot = corner;
  openButton->GetInChildren<UiText>()->text = console.openButtonText;
  openButton->Object().SetActive(console.drawOpenButton && !console.IsVisible());
}

void DevConsoleView::ShowLines() {
  // Asked before the rows change, since new lines move the end. A reader who has scrolled back is
  // not pulled down.
  const bool wasAtEnd = log->Offset() >= log->MaxOffset() - 1;
  const auto& lines = Console().Lines();
  const std::size_t count = std::min(lines.size(), kMaxRows);

  SceneObject& list = log->content->Object();
  // Every child is taken for a row, so the content must hold nothing else.
  std::vector<SceneObject*> rows = list.Children();
  while (rows.size() < count) rows.push_back(&row->Instantiate({.parent = &list}));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Spare rows are hidden, not destroyed, and serve again when the list grows.
    rows[i]->SetActive(i < count);
    if (i >= count) continue;
    const auto& [level, text] = lines[lines.size() - count + i];
    UiText& label = *rows[i]->Get<UiText>();
    label.text = RowText(text);
    label.color = level == Log::Level::Error     ? errorColor
                  : level == Log::Level::Warning ? warningColor
                                                 : infoColor;
  }

  list.Get<VerticalLayout>()->Arrange();
  if (wasAtEnd) log->SetOffset(log->MaxOffset());
}
