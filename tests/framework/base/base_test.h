#pragma once

#include <algorithm>

#include "framework/base/base_types.h"
#include "framework/base/events/module_events.h"
#include "platform/platform_types.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

class BaseTest : public EngineTest {
 protected:
  BaseTest() {
    RegisterPlatformTypes();
    RegisterBaseTypes();
  }

  /// Runs frames in which no game time passes, so that nothing times out while other threads work.
  [[nodiscard]] bool Await(const std::function<bool()>& condition) {
    return Eventually(condition, [this] { engine.RunFrame(0, Engine::Drawing::Skip); });
  }

  /// How many lines of the log hold `text`.
  int Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  template <class TEvent>
  static TEvent& The() {
    return Kivo::Base::KivoBaseEventAggregator::GetEvent<TEvent>();
  }

  /// Adds `name` to `heard` whenever the event is published.
  template <class TEvent>
  void Hear(const std::string& name) {
    The<TEvent>().Subscribe(this, [this, name] { heard.push_back(name); });
  }

  std::vector<std::string> heard;
};
