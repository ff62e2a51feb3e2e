/*
 * Supplies the steps that tests of the corner for parents share: opening the title, waiting for
 * the backend, pressing elements by path, passing the lock and reading back texts, events and
 * requests. The title counts as open once the modules are loaded and the parents' button is shown
 * with nothing left on screen. Tests that depend on the backend's document wait for its data
 * before that. Presses go through real touches, so an element has to be active and within view.
 */
#include "playthrough/corner_playthrough.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_text.h"
#include "framework/base/kivo_base.h"
#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "framework/crosspromotion/cp_manager.h"
#include "framework/crosspromotion/data/cp_data_manager.h"

using namespace Kivo::Base;
using namespace Kivo::CrossPromotion;

CornerPlaythrough::CornerPlaythrough() {
  Log::OnLine.Subscribe(this, [this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

void CornerPlaythrough::OpenTitle() {
  // A game that is already open is kept, so OpenTitleWithData can start it, wait for the data and
  // then come here without a second start.
  if (!game) Open("start");
  ASSERT_TRUE(Await(CPManager::IsAllModuleLoaded));
  ASSERT_TRUE(WaitUntil([] { return Shows("ParentsButton") && !IsOnScreen(); }));
}

void CornerPlaythrough::OpenTitleWithData() {
  Open("start");
  ASSERT_TRUE(AwaitData());
  OpenTitle();
}

bool CornerPlaythrough::Await(const std::function<bool()>& condition) {
  return Eventually(condition, [this] {
    // The server answers in real time while the game advances by frames, so each frame also sleeps
    // for its own length. Without this the frames could run far ahead of the downloads.
    std::this_thread::sleep_for(std::chrono::duration<float>(Playtest::kFrame));
    game->RunFrame();
  });
}

bool CornerPlaythrough::AwaitData() {
  return Await(
      [] { return CPDataManager::IsDataFromBackend() && !CPDataManager::Instance().IsAProcessOnGoing(); });
}

void CornerPlaythrough::Press(std::string_view path) {
  ASSERT_TRUE(Shows(path)) << path;
  game->RunFrame();
  SceneObject& object = *Scene::FindObject(path);
  if (const auto* scroll = object.GetInParent<ScrollView>()) {
    const Rect view = UiFrame::Of(scroll->Object()).ScreenBounds();
    for (int drags = 0; drags < 20; ++drags) {
      const float y = UiFrame::Of(object).ScreenBounds().Center().y;
      // Screen y grows upwards. The element's centre must lie above the lower edge of the scroll
      // view and at least 60 pixels below the upper one.
      if (y > view.Min().y && y < view.Max().y - 60) break;
      game->Down({0.5F, 0.5F});
      // An element below the middle needs the content to move up, so the finger goes from 0.5 to
      // 0.8, and otherwise to 0.2. Twenty drags are the limit; after that the tap is made wherever
      // the element lies.
      game->Move({0.5F, y < view.Center().y ? 0.8F : 0.2F}, 0.2F);
      game->Wait(0.3F);
      game->Up();
      game->Wait(0.5F);
    }
  }
  Tap(TouchPoint(object));
}

void CornerPlaythrough::EnterYear(std::string_view year) {
  for (const char digit : year)
    Press(fmt::format("KivoParentsLock/{}/Key{}", Screen::Aspect() > 1 ? "Landscape" : "Portrait", digit));
  ASSERT_TRUE(WaitUntil([] { return !KivoParentsLockManager::IsActiveAndVisible(); }));
  game->RunFrame();
}

void CornerPlaythrough::OpenAboutUs() {
  Press("ParentsButton");
  PassGate();
}

bool CornerPlaythrough::Shows(std::string_view path) {
  const SceneObject* object = Scene::FindObject(path);
  // An object that is missing counts as not shown, so tests can ask about elements that were never
  // created.
  return object && object->IsActive();
}

std::string CornerPlaythrough::TextAt(std::string_view path) { return The<UiText>(path).text; }

bool CornerPlaythrough::IsOnScreen() { return KivoBase::IsOnScreen(); }

std::vector<std::string> CornerPlaythrough::Events() const {
  std::vector<std::string> events;
  // Each line is one JSON record, and a missing file gives an empty list. An event without
  // parameters becomes its bare name, such as "NewsPopup_Closed"; otherwise its parameters follow
  // the name, without quotation marks.
  const std::string records = Files::Read(data / "analytics.jsonl").value_or("");
  for (const std::string_view line : Split(records, '\n')) {
    if (line.empty()) continue;
    const DataFile record = DataFile::Parse(line);
    const std::string parameters = ReplaceAll(record.Root()["parameters"].Dump(), "\"", "");
    events.push_back(record.Root().Get<std::string>("name") + (parameters == "{}" ? "" : parameters));
  }
  return events;
}

int CornerPlaythrough::RequestsFor(std::string_view pathStart) const {
  const auto requests = server.Requests();
  // Matches the start of the path, so "/corner/" counts the requests for everything in that
  // folder, repeated ones included.
  return static_cast<int>(
      std::ranges::count_if(requests, [&](const auto& path) { return path.starts_with(pathStart); }));
}
