/*
 * Reads a field's listeners and later sends each target its method; a method is checked against
 * its target on reading, and Raise passes over targets that are gone by then.
 */
#include "engine/scene/listeners.h"

Listeners Listeners::Read(const Data& data) {
  Listeners read;
  for (const Data& item : data.Items()) {
    item.AllowOnly({"target", "method", "argument"});
    SceneObject& target = ResolveReference(item["target"]);
    auto method = item.Get<std::string>("method");
    if (!target.Answers(method)) throw ContentError("\"{}\" has no method \"{}\"", target.Path(), method);
    read.listeners.push_back({&target, std::move(method), item["argument"].As<Argument>()});
  }
  return read;
}

void Listeners::Raise() const {
  for (const auto& [target, method, argument] : listeners) {
    if (target) target->Send(method, argument);
  }
}
