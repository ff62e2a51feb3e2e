#pragma once

#include <string_view>

class Animation;

/// Operations on all states of an `Animation` at once. A percentage runs from 0 to 1.
namespace AnimationHelper {

void SetPlaySpeed(Animation& animation, float speed);
/// Of the one state of that name; with `notAnimationName`, of all the others.
void SetPlaySpeed(Animation& animation, float speed, std::string_view animationName,
                  bool notAnimationName = false);

/// These leave the object posed, by the playing clip or else the default one, and the animation stopped.
void SetToTime(Animation& animation, float time);
void SetToPercentage(Animation& animation, float percentage);
void SetToEnd(Animation& animation);

/// These leave the default clip playing on from that point.
void SetToPercentageAndPlay(Animation& animation, float percentage, float speed = 1);
void SetToTimeAndPlay(Animation& animation, float time);

}  // namespace AnimationHelper
