#pragma once

#include <string>

/// What the running program knows of itself.
class Application {
 public:
  /// The persistent data folder, with no closing slash.
  static inline std::string dataFolder;
  /// Behave as inside an editor.
  static inline bool isEditor = false;
  /// The window's frame loop runs no faster than this.
  static inline int targetFrameRate = 60;

  /// Ends the program after this frame.
  static void Quit() { quitting = true; }
  static bool IsQuitting() { return quitting; }

 private:
  static inline bool quitting = false;
};
