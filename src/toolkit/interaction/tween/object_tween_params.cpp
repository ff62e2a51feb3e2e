/*
 * Builds a tween's option table from the fields. Callbacks, name and range go in only when given,
 * but the four vectors go in even when unset, as zeros, so the tween can't tell the two apart.
 */
#include "toolkit/interaction/tween/object_tween_params.h"

TweenOptions ObjectTweenParams::ToHash() const {
  TweenOptions options{{"delay", delay}, {"time", time}, {"easetype", easeType}};
  if (onUpdate) options.Set("onUpdate", *onUpdate).SetTarget("onUpdateTarget", onUpdateTarget);
  if (onComplete) options.Set("onComplete", *onComplete).SetTarget("onCompleteTarget", onCompleteTarget);
  if (!onCompleteParams.IsNone()) options.Set("oncompleteparams", onCompleteParams);
  if (!from.IsNone() && !to.IsNone()) options.Set("from", from).Set("to", to);
  if (name) options.Set("name", *name);
  options.Set("islocal", isLocal).Set("amount", amount);
  options.Set("position", position).Set("scale", scale).Set("rotation", rotation);
  return options;
}
