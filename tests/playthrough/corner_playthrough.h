#pragma once

#include "playthrough/demo_backend.h"
#include "playthrough/playthrough_test.h"

/// Works the parents' corner on the title screen, with or without the demo backend.
class CornerPlaythrough : public PlaythroughTest, public Tracked {
 protected:
  CornerPlaythrough();
  // The game logs and talks to the server while it closes, so it goes before both. What the servers and
  // folders log as they go no longer reaches `log`, which goes first.
  ~CornerPlaythrough() override {
    game.reset();
    Retire();
  }

  void UseBackend() { backend.Serve(); }
  void EditDocument(std::string_view from, std::string_view to) { backend.EditDocument(from, to); }
  void EditRuntimeData(std::string_view from, std::string_view to) { backend.EditRuntimeData(from, to); }

  /// Opens the title screen and waits until the buttons have come in and are at rest.
  void OpenTitle();
  /// The same, once the backend's document and its pictures are in.
  void OpenTitleWithData();
  /// Runs frames no faster than the wall clock, so that no time-out of the game outruns the server.
  [[nodiscard]] bool Await(const std::function<bool()>& condition);
  [[nodiscard]] bool AwaitData();

  /// Scrolls About Us by dragging when the object is out of its view.
  void Press(std::string_view path);
  /// Also waits for the gate to go.
  void EnterYear(std::string_view year);
  void PassGate() { EnterYear("1985"); }
  void OpenAboutUs();

  static bool Shows(std::string_view path);
  static std::string TextAt(std::string_view path);
  static bool IsOnScreen();
  /// Each as "Name" or as "Name{parameters}".
  std::vector<std::string> Events() const;
  int RequestsFor(std::string_view pathStart) const;

  DemoBackend backend{resources};
  LoopbackServer& server = backend.server;
  std::vector<std::string> log;
};
