#pragma once

#include <string>

#include "engine/scene/component.h"

/// Undoes, when the menu starts, what an example has left behind: its music, its class-wide settings, and
/// the objects that outlive it, which it must tag "Leftover".
class ExampleTidier : public Component {
 public:
  static void Describe(Type<ExampleTidier>& type) { type.Field("tune", &ExampleTidier::tune); }

 private:
  void Start() override;

  std::string tune;  // the menu's own
};
