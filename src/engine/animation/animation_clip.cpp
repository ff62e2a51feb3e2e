#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <span>

#include "engine/io/resources.h"
#include "engine/render/model.h"

namespace {

using Property = TrackTarget::Property;
using Axes = AnimationTrack::Axes;

constexpr Axes kAlpha{0b1000};

Vec4 ReadNumber(const Data& data) { return Vec4(data.As<float>()); }
Vec4 ReadFlag(const Data& data) { return Vec4(data.As<bool>() ? 1.F : 0.F); }
Vec4 ReadVector(const Data& data) { return {data.As<Vec3>(), 0}; }
Vec4 ReadColor(const Data& data) { return PackColor(data.As<Color>()); }
Vec4 ReadNumberOrColor(const Data& data) { return data.IsNumber() ? ReadNumber(data) : ReadColor(data); }

/// What the property in a track's name stands for, and how the values of its keys are written.
struct PropertyForm {
  Property property;
  Vec4 (*readValue)(const Data&);
  Axes axes = AnimationTrack::kAllAxes;
};

PropertyForm FormOf(std::string_view name) {
  if (name == "active") return {Property::Active, ReadFlag};
  if (name == "color") return {Property::Color, ReadColor};
  if (name == "alpha") return {Property::Color, ReadNumber, kAlpha};
  if (name.starts_with('_')) return {Property::Material, ReadNumberOrColor};
  for (const auto& [vector, property] : {std::pair{"position", Property::Position},
                                         {"rotation", Property::Rotation},
                                         {"scale", Property::Scale}}) {
    if (name == vector) return {property, ReadVector};
    for (int axis = 0; axis < 3; ++axis) {
      if (name == fmt::format("{}.{}", vector, "xyz"[axis])) return {property, ReadNumber, Axes().set(axis)};
    }
  }
  throw ContentError("\"{}\" is no property that can be animated", name);
}

/// The axes of one property share a track.
void AddTrack(AnimationClip& clip, std::string_view name, const Data& keys, Ease ease) {
  const std::size_t colon = name.rfind(':');
  const bool own = colon == std::string_view::npos;
  const std::string_view property = own ? name : name.substr(colon + 1);
  const PropertyForm form = FormOf(property);
  const TrackTarget target{std::string(own ? "" : name.substr(0, colon)), form.property,
                           std::string(property.starts_with('_') ? property : "")};
  const bool euler = form.property == Property::Rotation;

  auto curve = Curve<Vec4>::Read(keys, ease, form.readValue);
  if (form.property == Property::Active) {
    for (auto& key : curve.keys) key.ease.reset();
  }
  clip.timeline.length = std::max(clip.timeline.length, curve.EndTime());

  auto track = std::ranges::find(clip.tracks, target, &AnimationTrack::target);
  if (track == clip.tracks.end()) track = clip.tracks.insert(track, {.target = target});
  if (track->euler != euler) *track = {.target = target, .euler = euler};  // Angles replace a model's keys.
  track->parts.push_back({form.axes, std::move(curve)});
}

Property PropertyOf(const ModelChannel& channel) {
  if (channel.property == ModelChannel::Property::Position) return Property::Position;
  return channel.property == ModelChannel::Property::Rotation ? Property::Rotation : Property::Scale;
}

using Key = Curve<Vec4>::Key;

/// A model's clip holds a key for each frame, and most lie on straight runs that linear easing gives as well.
/// Leaving those out takes over a third off the customers' keys, and moves no value by more than this.
constexpr float kStraightness = 5e-6F;

bool LiesBetween(const Key& key, const Key& from, const Key& to) {
  const Vec4 eased = glm::mix(from.value, to.value, (key.time - from.time) / (to.time - from.time));
  return glm::all(glm::lessThanEqual(glm::abs(eased - key.value), Vec4(kStraightness)));
}

/// Keeps the first and the last key, and each that the kept key before it and the key after it do not give.
void LeaveOutStraightRuns(std::vector<Key>& keys) {
  if (keys.size() < 3) return;
  std::vector<Key> kept{keys.front()};
  size_t lastKept = 0;
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    // Each key since the last one kept, this one too, must lie between that one and the next.
    const auto run = std::span(keys).subspan(lastKept + 1, i - lastKept);
    const bool straight = std::ranges::all_of(
        run, [&](const Key& key) { return LiesBetween(key, keys[lastKept], keys[i + 1]); });
    if (!straight) {
      kept.push_back(keys[i]);
      lastKept = i;
    }
  }
  kept.push_back(keys.back());
  keys = std::move(kept);
}

AnimationTrack TrackOf(const ModelChannel& channel) {
  const Property property = PropertyOf(channel);
  const bool still = std::ranges::count(channel.values, channel.values[0]) == std::ssize(channel.values);
  Curve<Vec4> curve;
  for (std::size_t i = 0; i < (still ? 1 : channel.times.size()); ++i) {
    Vec4 value = channel.values[i];
    // A quaternion and its negative are one rotation; the one nearer to the last key gives the short way.
    if (property == Property::Rotation && i > 0 && glm::dot(value, curve.keys.back().value) < 0)
      value = -value;
    curve.keys.push_back(
        {channel.times[i], value, channel.stepped ? std::nullopt : std::optional(Ease::linear)});
  }
  if (!channel.stepped) LeaveOutStraightRuns(curve.keys);
  return {.target = {channel.node, property}, .parts = {{.curve = std::move(curve)}}};
}

/// The keys move from the model into the clip, which is kept under its own name, so they are not held twice.
/// A clip asked for again after it was let go, while its model stayed, is read from the file afresh.
std::shared_ptr<AnimationClip> LoadFromModel(std::string_view modelName, std::string_view clipName) {
  const auto model = Resources::Load<Model>(modelName);
  const ModelClip* source = model ? model->FindClip(clipName) : nullptr;
  if (!source) return nullptr;
  std::vector<ModelChannel> channels = model->TakeChannels(clipName);
  if (channels.empty()) {
    if (const auto afresh = Model::Load(modelName)) channels = afresh->TakeChannels(clipName);
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->timeline.length = source->duration;
  for (const ModelChannel& channel : channels) clip->tracks.push_back(TrackOf(channel));
  return clip;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view name) {
  if (const std::size_t hash = name.find('#'); hash != std::string_view::npos) {
    return LoadFromModel(name.substr(0, hash), name.substr(hash + 1));
  }
  const std::string file = fmt::format("{}.clip.json", name);
  const auto data = Resources::ReadData(file);
  return data ? Within(file, [&] { return Read(data->Root()); }) : nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::Read(const Data& data) {
  data.AllowOnly({"loop", "length", "ease", "from", "tracks", "events"});
  const auto from = data.Get<std::shared_ptr<AnimationClip>>("from", nullptr);
  auto clip = from ? std::make_shared<AnimationClip>(*from) : std::make_shared<AnimationClip>();

  const Ease ease = data.Get("ease", Ease::linear);
  for (const auto& track : data["tracks"].Members()) {
    Within(track.first, [&] { AddTrack(*clip, track.first, track.second, ease); });
  }

  Timeline& timeline = clip->timeline;
  for (const AnimationEvent& event : data.Get("events", std::vector<AnimationEvent>())) {
    timeline.events.push_back(event);
    timeline.length = std::max(timeline.length, event.time);
  }
  timeline.length = data.Get("length", timeline.length);
  timeline.loop = data.Get("loop", timeline.loop);
  if (timeline.length < 0) throw ContentError("the length is negative");
  return clip;
}
