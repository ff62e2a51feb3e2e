#pragma once

#include <type_traits>

#include "engine/core/event.h"

namespace Kivo::Base {

/// An event of the aggregator. Handlers run within `Publish`, in the order they subscribed. A method or
/// function is never listed twice: subscribing it again moves it to the end.
template <class... Payloads>
class KivoBaseEventBase {
 public:
  /// `handler` is a method of `owner` or any callable; the subscription ends with `owner`.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    if constexpr (!std::is_class_v<Handler>) Unsubscribe(owner, handler);
    event.Subscribe(owner, std::move(handler));
  }

  template <class Handler>
  void Subscribe(Handler handler) {
    Subscribe(static_cast<Tracked*>(nullptr), std::move(handler));
  }

  template <class Handler>
  void Unsubscribe(const Tracked* owner, Handler handler) {
    event.Unsubscribe(owner, handler);
  }

  template <class... Parameters>
  void Unsubscribe(void (*function)(Parameters...)) {
    event.Unsubscribe(function);
  }

  void Publish(Payloads... payloads) const { event.Raise(payloads...); }

 private:
  Event<Payloads...> event;
};

/// Where the framework base and its modules meet without knowing each other. Main thread only.
struct KivoBaseEventAggregator {
  /// The one object of that event class.
  template <class TEvent>
  static TEvent& GetEvent() {
    static TEvent event;
    return event;
  }
};

}  // namespace Kivo::Base
