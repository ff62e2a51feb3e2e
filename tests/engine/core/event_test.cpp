/*
 * Checks who is called when an Event is raised, as owners die, unsubscribe or alter the event from
 * within a handler, by the letters each Listener has collected.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Listener : Tracked {
  void Hear(char letter) { heard += letter; }
  void Nod() { heard += '.'; }

  std::string heard;
};

TEST(EventTest, ASubscriptionEndsWithItsOwnerOrByName) {
  Event<char> event;
  Listener staying;
  auto leaving = std::make_unique<Listener>();
  event.Subscribe(leaving.get(), &Listener::Hear);
  event.Subscribe(&staying, &Listener::Hear);
  event.Subscribe(&staying, &Listener::Hear);
  event.Subscribe(&staying, &Listener::Nod);

  // The subscription is not ended by hand: raising must pass over the destroyed owner.
  leaving.reset();
  event.Raise('a');
  // Ends one of the two equal subscriptions, so 'a' was heard twice and 'b' once.
  event.Unsubscribe(&staying, &Listener::Hear);
  event.Raise('b');
  EXPECT_EQ(staying.heard, "aa.b.");

  event.UnsubscribeAll(&staying);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, AHandlerMayChangeOrDestroyTheEventItIsCalledBy) {
  auto event = std::make_unique<Event<char>>();
  Listener first, removed, added, last;
  event->Subscribe(&first, [&] {
    event->Unsubscribe(&removed, &Listener::Hear);
    event->Subscribe(&added, &Listener::Hear);
    event.reset();
  });
  event->Subscribe(&removed, &Listener::Hear);
  event->Subscribe(&last, &Listener::Hear);

  event->Raise('a');
  // Changes count at once for the handler removed, but the one added waits for a next raise. The
  // last is still called although its event is gone.
  EXPECT_EQ(removed.heard + added.heard, "");
  EXPECT_EQ(last.heard, "a");
}

}  // namespace
