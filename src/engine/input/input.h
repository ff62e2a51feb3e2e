#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  // the lowest free number when the finger came down
  Vec2 position{0};  // screen pixels
  TouchPhase phase = TouchPhase::Began;

  /// False in the frame in which the finger lifts.
  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the player is doing in this frame. The left mouse button is a finger like any other. A finger
/// has one phase a frame, so a quick tap is spread over two.
namespace Input {

/// The game's touches, oldest first: all but the captured ones.
const std::vector<Touch>& Touches();
const Touch* FindTouch(int fingerId);

/// For overlays, which get to see a touch first.
const std::vector<Touch>& AllTouches();
/// Keeps this finger from the game until it has lifted.
void Capture(int fingerId);

/// While off, a finger that comes down beside another is ignored.
void SetMultiTouch(bool enabled);
bool IsMultiTouch();

/// True for the first caller in the frame in which Back went down, who then has that press alone:
/// its release is not reported either.
bool TakeBackPress();
/// Back came up in this frame, and nobody had taken the press.
bool BackReleased();

/// Whether a letter key, named in lower case, is down. For diagnostics: play needs no keyboard.
bool IsKeyHeld(char letter);

/// In units of g, in screen axes: (0, -1, 0) for a device held upright, and where there is no sensor.
Vec3 Acceleration();

}  // namespace Input

/// How the platform hands input in. `pointer` is its own name for a finger or the mouse.
namespace InputFeed {

void Press(std::int64_t pointer, Vec2 position);
void Move(std::int64_t pointer, Vec2 position);
void Release(std::int64_t pointer);
void CancelAll();
void Back(bool down);
void Key(char letter, bool down);
void Tilt(Vec3 acceleration);

/// Turns what was handed in into the new frame's state.
void BeginFrame();

}  // namespace InputFeed
