/*
 * Builds a tween's option table from the fields. The completion argument goes in only along with
 * its callback, the update argument whenever it is set.
 */
#include "toolkit/interaction/tween/scheduled_tween_params.h"

TweenOptions ScheduledTweenParams::ToHash() const {
  TweenOptions options{{"delay", delay}, {"ease", easeType}, {"orientToPath", orientToPath}};
  // Uses the same key as easeType above, so it must come after it to win.
  if (animationCurve) options.Set("ease", *animationCurve);
  if (onUpdate) options.Set("onUpdate", *onUpdate).SetTarget("onUpdateTarget", onUpdateTarget);
  if (onUpdateParams) options.Set("onUpdateParam", std::make_shared<const TweenOptions>(*onUpdateParams));
  if (onComplete) {
    options.Set("onComplete", *onComplete);
    options.SetTarget("onCompleteTarget", onCompleteTarget);
    options.Set("onCompleteParam", onCompleteParams);
  }
  return options;
}
