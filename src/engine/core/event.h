#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

/// Tells functions and methods apart, so that one can be unsubscribed. Lambdas have no identity.
class HandlerId {
 public:
  HandlerId() = default;

  template <class Handler>
  explicit HandlerId(const Handler& handler) {
    if constexpr (std::is_member_pointer_v<Handler> || std::is_pointer_v<Handler>) {
      static_assert(sizeof handler <= sizeof bytes);
      std::memcpy(bytes.data(), &handler, sizeof handler);
    }
  }

  bool operator==(const HandlerId&) const = default;

 private:
  std::array<char, 2 * sizeof(void*)> bytes{};
};

/// A list of handlers, called in the order they subscribed. A subscription ends with its owner, so
/// nobody unsubscribes on destruction. A handler may subscribe, unsubscribe or destroy anything while
/// the event is being raised: those added wait for the next raise, those removed are not called.
template <class... Args>
class Event {
 public:
  /// `handler` is a method of `owner` or any callable; it takes the event's arguments or none.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    const HandlerId id(handler);
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Add(owner, id, Adapt(std::bind_front(handler, owner)));
    } else {
      Add(owner, id, Adapt(std::move(handler)));
    }
  }

  /// Without an owner, for a static function: it stays until it is unsubscribed.
  template <class Handler>
  void Subscribe(Handler handler) {
    const HandlerId id(handler);
    Add(nullptr, id, Adapt(std::move(handler)));
  }

  /// Ends the latest subscription of this method or function, if there is one.
  template <class Handler>
  void Unsubscribe(const Tracked* owner, Handler handler) {
    if (const auto found = Find(owner, HandlerId(handler)); found != subscriptions.rend()) {
      (*found)->ended = true;
    }
  }

  template <class... Parameters>
  void Unsubscribe(void (*function)(Parameters...)) {
    Unsubscribe(nullptr, function);
  }

  /// Ends every subscription of `owner`, lambdas included.
  void UnsubscribeAll(const Tracked* owner) {
    for (const auto& subscription : subscriptions) {
      if (subscription->owner == owner) subscription->ended = true;
    }
  }

  template <class Handler>
  bool IsSubscribed(const Tracked* owner, Handler handler) const {
    return Find(owner, HandlerId(handler)) != subscriptions.rend();
  }

  bool HasSubscribers() const {
    for (const auto& subscription : subscriptions) {
      if (subscription->Live()) return true;
    }
    return false;
  }

  /// The owner of each live subscription, in the order they subscribed; null for one without an owner.
  std::vector<const Tracked*> Owners() const {
    std::vector<const Tracked*> owners;
    for (const auto& subscription : subscriptions) {
      if (subscription->Live()) owners.push_back(subscription->owner.Get());
    }
    return owners;
  }

  void Clear() {
    for (const auto& subscription : subscriptions) subscription->ended = true;
    subscriptions.clear();
  }

  void Raise(Args... args) const {
    // The copy keeps the handlers alive even if one of them destroys this event.
    for (const auto snapshot = subscriptions; const auto& subscription : snapshot) {
      if (subscription->Live()) subscription->call(args...);
    }
  }

 private:
  struct Subscription {
    Ref<const Tracked> owner;
    HandlerId id;
    std::function<void(Args...)> call;
    bool ended = false;

    bool Live() const { return !ended && !owner.Expired(); }
  };

  template <class Handler>
  static std::function<void(Args...)> Adapt(Handler handler) {
    if constexpr (std::is_invocable_v<Handler, Args...>) {
      return handler;
    } else {
      return [handler](Args...) mutable { handler(); };
    }
  }

  void Add(const Tracked* owner, HandlerId id, std::function<void(Args...)> call) {
    std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->Live(); });
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, id, std::move(call)}));
  }

  auto Find(const Tracked* owner, HandlerId id) const {
    auto it = subscriptions.rbegin();
    while (it != subscriptions.rend() && !((*it)->Live() && (*it)->owner == owner && (*it)->id == id)) ++it;
    return it;
  }

  std::vector<std::shared_ptr<Subscription>> subscriptions;
};
