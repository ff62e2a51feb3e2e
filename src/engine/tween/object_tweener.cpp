/*
 * Translates loosely typed options into tweens of a scene object. `Start` fills in what all tweens
 * share, while each public function supplies the `begin` callback that yields the motion. Moves
 * and turns build theirs inside that callback, so they measure from the object's placement at that
 * moment.
 */
#include "engine/tween/object_tweener.h"

#include "engine/tween/motions.h"

namespace {

using Motions::Space;

// Separate groups let a move, a rotation and value tweens run on one object without cancelling
// each other.
const TweenGroup moves, rotations, values;

Space SpaceOf(const TweenOptions& options) {
  return options.Get("isLocal", false) ? Space::Local : Space::World;
}

void Start(const TweenGroup& group, SceneObject& object, const TweenOptions& options,
           std::function<Tween::Motion()> begin) {
  Tween tween{.clock = {.duration = options.Get("time", 1.F), .delay = options.Get("delay", 0.F)},
              .speed = options.Get("speed", 0.F),
              .begin = std::move(begin)};
  if (const auto* ease = options.Find<ObjectTweenEaseType>("easeType"))
    tween.ease = std::bind_front(Eased, *ease);
  if (const auto method = options.Get<std::string>("onComplete", ""); !method.empty()) {
    // The target may be destroyed before the tween ends; the `Ref` is then empty and the call is
    // dropped.
    tween.onComplete = [method, target = Ref<SceneObject>(options.Get("onCompleteTarget", &object)),
                        argument = options.GetArgument("onCompleteParams")] {
      if (target) target->Send(method, argument);
    };
  }
  group.Start(&object, std::move(tween));
}

template <class T>
Tween::Motion ValueMotion(SceneObject& object, const TweenOptions& options) {
  const T from = options.Get("from", T(0)), to = options.Get("to", T(0));
  const auto method = options.Get<std::string>("onUpdate", "");
  const Ref<SceneObject> target = options.Get("onUpdateTarget", &object);
  const auto apply = [=](float progress) {
    if (target) target->Send(method, Motions::Between(from, to, progress));
  };
  // For plain numbers the distance is the absolute difference, so from 10 to 4 the length is 6.
  return {apply, glm::distance(from, to)};
}

}  // namespace

namespace ObjectTweener {

void MoveTo(SceneObject& object, const TweenOptions& options) {
  const auto* path = options.Find<std::vector<Vec3>>("path");
  // An empty path counts as none, and "position" is used. The points are copied because the
  // callback outlives this call.
  const auto points = path && !path->empty() ? *path : std::vector{options.Get("position", Vec3(0))};
  moves.Cancel(&object);
  Start(moves, object, options,
        [&object, points, space = SpaceOf(options)] { return Motions::Move(object, points, space); });
}

void RotateTo(SceneObject& object, const TweenOptions& options) {
  const Quat to = FromEuler(options.Get("rotation", Vec3(0)));
  rotations.Cancel(&object);
  Start(rotations, object, options,
        [&object, to, space = SpaceOf(options)] { return Motions::Turn(object, to, space); });
}

// Cancels nothing, so several value tweens can run on one object at once. The type of "from"
// decides for both ends: unless it holds a `Vec3`, the values are floats.
void ValueTo(SceneObject& object, const TweenOptions& options) {
  const bool vectors = std::holds_alternative<Vec3>(options.GetArgument("from"));
  auto motion = vectors ? ValueMotion<Vec3>(object, options) : ValueMotion<float>(object, options);
  // A tween begins once.
  Start(values, object, options, [motion = std::move(motion)]() mutable { return std::move(motion); });
}

void Stop(const SceneObject& object) {
  // Covers value tweens too, which no new tween here would stop.
  for (const TweenGroup* group : {&moves, &rotations, &values}) group->Cancel(&object);
}

}  // namespace ObjectTweener
