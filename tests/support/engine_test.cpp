/*
 * Drives the engine by hand, frame by frame at a fixed step and without drawing. Touches are fed
 * in first and take effect in the frame that follows.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/level_builder.h"
#include "platform/folders.h"
#include "platform/gl_window.h"

// The folders are declared before the engine, so they exist when it is made and outlive it.
EngineTest::EngineTest() : engine({Folders::Assets(), resources.Path(), data.Path()}) {
  GlWindow::DrawOffscreen();
  Log::OnLine.Subscribe(this, [this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine.RunFrame(kFrame, Engine::Drawing::Skip);
}

// Rounds to the nearest frame, as the division may land just below a whole number: 0.1 s gives 6
// frames.
void EngineTest::RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

void EngineTest::Place(std::string_view entries) {
  LevelBuilder builder("test", DataFile::Parse(fmt::format("{{\"objects\": {}}}", entries)));
  builder.Build();
  builder.Admit(nullptr);
}

SceneObject& EngineTest::At(std::string_view path) {
  if (SceneObject* object = Scene::FindObject(path)) return *object;
  throw std::out_of_range("no object " + std::string(path));
}

// The point is a share of the screen and is scaled to pixels here.
void EngineTest::Down(Vec2 point) {
  InputFeed::Press(0, point * Screen::Size());
  RunFrames();
}

void EngineTest::MoveTo(Vec2 point) {
  InputFeed::Move(0, point * Screen::Size());
  RunFrames();
}

void EngineTest::Up() {
  InputFeed::Release(0);
  RunFrames();
}
