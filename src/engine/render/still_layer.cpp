#include "engine/render/still_layer.h"

#include <algorithm>

const StillLayer* StillLayer::holder = nullptr;

StillLayer::~StillLayer() {
  if (holder == this) holder = nullptr;
}

void StillLayer::LetGo() {
  pictured.clear();
  if (holder == this) holder = nullptr;
}

StillPicture& StillLayer::Picture() {
  // Handed from camera to camera, it is made anew only for another size.
  static StillPicture picture;
  return picture;
}

StillLayer::Use StillLayer::Plan(std::span<const Item> items, const Frame& frame,
                                 std::vector<bool>& inPicture) {
  const std::vector<int> stillFrames = CountStillFrames(items);
  inPicture.assign(items.size(), false);

  // A thing is drawn from the picture, and so before all the others, only where that changes nothing: either
  // all before it are too, or it and all those before it that are drawn live are interchangeable. Over what
  // other cameras drew, the picture can tell only where something wrote depth, as if those were live.
  std::vector<Look> chosen;
  size_t triangles = 0;
  bool afterLive = !frame.whole;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (stillFrames[i] >= kStillFrames && (!afterLive || item.interchangeable)) {
      inPicture[i] = true;
      chosen.push_back(item.look);
      triangles += item.triangles;
    } else if (item.interchangeable) {
      afterLive = true;
    } else {
      break;
    }
  }

  if (triangles < kFewestTriangles || (holder && holder != this)) {
    LetGo();
    inPicture.assign(items.size(), false);
    return Use::None;
  }
  holder = this;
  if (chosen == pictured && frame == picturedFrame) return Use::Picture;
  pictured = std::move(chosen);
  picturedFrame = frame;
  return Use::NewPicture;
}

std::vector<int> StillLayer::CountStillFrames(std::span<const Item> items) {
  constexpr auto kIdentity = [](const Still& still) {
    return std::pair(still.look.renderer, still.look.subMesh);
  };
  std::vector<Still> now;
  now.reserve(items.size());
  std::vector<int> frames;
  frames.reserve(items.size());
  for (const Item& item : items) {
    const auto identity = std::pair(item.look.renderer, item.look.subMesh);
    const auto before = std::ranges::lower_bound(stills, identity, {}, kIdentity);
    const bool same = before != stills.end() && before->look == item.look && !item.animated;
    frames.push_back(same ? std::min(before->frames + 1, kStillFrames) : 0);
    now.push_back({frames.back(), item.look});
  }
  std::ranges::sort(now, {}, kIdentity);
  stills = std::move(now);
  return frames;
}
