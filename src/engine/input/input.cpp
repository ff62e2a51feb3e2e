/*
 * Turns queued reports from the platform into one steady picture of the input per frame.
 * InputFeed's calls append touch and Back reports; BeginFrame applies touch reports in order until
 * one has to wait, then rebuilds the two touch lists from `fingers`. Between frames the lists stay
 * as they are, except that Capture shortens the game's. Keys and tilt skip the queue and take
 * effect at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {

struct Report {
  std::int64_t pointer;
  TouchPhase phase;
  Vec2 position{0};
};

struct Finger {
  std::int64_t pointer;
  Touch touch;
  bool captured = false;
};

std::deque<Report> reports;
std::vector<Finger> fingers;
std::vector<Touch> allTouches, gameTouches;
bool multiTouch = true;

std::deque<bool> backReports;
bool backPressed = false, backReleased = false, backTaken = false;

std::set<char> heldKeys;
Vec3 tilt{0, -1, 0};

int FreeFingerId() {
  int id = 0;
  while (std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.touch.fingerId == id; }))
    ++id;
  return id;
}

/// False when the report has to wait for the next frame.
bool Apply(const Report& report) {
  const auto finger = std::ranges::find(fingers, report.pointer, &Finger::pointer);
  if (report.phase == TouchPhase::Began) {
    // A lifted finger stays listed until the next BeginFrame. A press applied beside it could get
    // a higher id than needed, and with multi-touch off would be ignored.
    if (std::ranges::any_of(fingers, [](const Finger& other) { return !other.touch.IsDown(); })) return false;
    // An ignored press still counts as applied; its later moves and release find no finger and
    // drop out below.
    if (finger == fingers.end() && (multiTouch || fingers.empty())) {
      fingers.push_back({report.pointer, {FreeFingerId(), report.position}});
    }
    return true;
  }
  if (finger == fingers.end() || !finger->touch.IsDown()) return true;

  Touch& touch = finger->touch;
  if (report.phase == TouchPhase::Moved && report.position == touch.position) return true;
  // A press and release that arrive together show as Began now, while Ended waits until the next
  // frame has made the phase Stationary. Moves in a row merge into the last position.
  if (touch.phase != TouchPhase::Stationary && touch.phase != report.phase) return false;
  touch.phase = report.phase;
  // A release or cancel carries no position, so the finger keeps its last one.
  if (report.phase == TouchPhase::Moved) touch.position = report.position;
  return true;
}

void ListTouches() {
  allTouches.clear();
  gameTouches.clear();
  for (const Finger& finger : fingers) {
    allTouches.push_back(finger.touch);
    if (!finger.captured) gameTouches.push_back(finger.touch);
  }
}

void BeginBackFrame() {
  backPressed = backReleased = false;
  if (backReports.empty()) return;
  // One report a frame, so a press and release that arrive together still show in two frames.
  // `backTaken` lasts until the next press, which keeps a taken press's release quiet.
  backPressed = backReports.front();
  backReports.pop_front();
  if (backPressed) backTaken = false;
  backReleased = !backPressed && !backTaken;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return gameTouches; }

const Touch* Input::FindTouch(int fingerId) {
  const auto found = std::ranges::find(gameTouches, fingerId, &Touch::fingerId);
  return found == gameTouches.end() ? nullptr : &*found;
}

const std::vector<Touch>& Input::AllTouches() { return allTouches; }

void Input::Capture(int fingerId) {
  // The mark on the finger keeps it out of the game's list in later frames; the erase takes it out
  // of the present one.
  for (Finger& finger : fingers) finger.captured |= finger.touch.fingerId == fingerId;
  std::erase_if(gameTouches, [&](const Touch& touch) { return touch.fingerId == fingerId; });
}

void Input::SetMultiTouch(bool enabled) { multiTouch = enabled; }

bool Input::IsMultiTouch() { return multiTouch; }

bool Input::TakeBackPress() {
  if (!backPressed || backTaken) return false;
  backTaken = true;
  return true;
}

bool Input::BackReleased() { return backReleased; }

bool Input::IsKeyHeld(char letter) { return heldKeys.contains(letter); }

Vec3 Input::Acceleration() { return tilt; }

void InputFeed::Press(std::int64_t pointer, Vec2 position) {
  reports.push_back({pointer, TouchPhase::Began, position});
}

void InputFeed::Move(std::int64_t pointer, Vec2 position) {
  reports.push_back({pointer, TouchPhase::Moved, position});
}

void InputFeed::Release(std::int64_t pointer) { reports.push_back({pointer, TouchPhase::Ended}); }

void InputFeed::CancelAll() {
  // Touch reports not yet applied are dropped, so a waiting press never becomes a touch. The
  // cancels show after the next BeginFrame.
  reports.clear();
  for (const Finger& finger : fingers) reports.push_back({finger.pointer, TouchPhase::Canceled});
}

void InputFeed::Back(bool down) { backReports.push_back(down); }

void InputFeed::Key(char letter, bool down) {
  if (down) {
    heldKeys.insert(letter);
  } else {
    heldKeys.erase(letter);
  }
}

void InputFeed::Tilt(Vec3 acceleration) { tilt = acceleration; }

void InputFeed::BeginFrame() {
  // Lifted fingers go first, for the reset to Stationary would put them down again.
  std::erase_if(fingers, [](const Finger& finger) { return !finger.touch.IsDown(); });
  for (Finger& finger : fingers) finger.touch.phase = TouchPhase::Stationary;
  while (!reports.empty() && Apply(reports.front())) reports.pop_front();
  ListTouches();
  BeginBackFrame();
}
