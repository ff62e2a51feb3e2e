#pragma once

#include <cstdint>
#include <string>

/// The running engine. There is one in a process, for the game, the playtest tool and a test alike.
class Engine {
 public:
  struct Settings {
    std::string assetsFolder;
    std::string overlayFolder;  // its files stand in for packaged resources; may be empty
    std::string dataFolder;
    std::uint64_t seed = 0;
  };

  /// Throws a `std::runtime_error` when the data folder cannot be written.
  explicit Engine(const Settings& settings);
  /// Pauses, then quits and destroys everything.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  enum class Drawing { Skip, Draw };

  /// One frame, `seconds` after the last.
  void RunFrame(float seconds, Drawing drawing);

  bool IsPaused() const { return paused; }
  void SetPaused(bool value);

 private:
  bool paused = false;
};
