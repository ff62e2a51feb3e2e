#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Tells the atlas loader, which has no object, of the end of a level and of the app's life.
class BinaryAtlasLoaderStaticListener : public Component {
 public:
  Event<> Destroyed;
  Event<bool> Paused;
  Event<> Quitting;

 private:
  void OnDestroy() override { Destroyed.Raise(); }
  void OnApplicationPause(bool paused) override { Paused.Raise(paused); }
  void OnApplicationQuit() override { Quitting.Raise(); }
};
