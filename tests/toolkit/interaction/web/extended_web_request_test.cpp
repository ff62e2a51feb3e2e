/*
 * Drives web requests against a loopback server that can hold an answer back, and checks when they
 * retry, give up or fail. Durations are measured in game time.
 */
#include "toolkit/interaction/web/extended_web_request.h"

#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

class ExtendedWebRequestTest : public EngineTest {
 protected:
  ExtendedWebRequestTest() {
    server.Serve("/slow", {.body = "late", .manner = LoopbackServer::Manner::Held});
  }

  /// Polls for that much game time, or until the request is done, and gives the time it took.
  float Poll(ExtendedWebRequest& request, float seconds) {
    const double start = Time::Now();
    // At least one frame runs, even for a request that is already done.
    do {
      RunFrames();
    } while (!request.isDone() && Time::Now() < start + seconds);
    return static_cast<float>(Time::Now() - start);
  }

  LoopbackServer server;
};

TEST_F(ExtendedWebRequestTest, GivesUpForGoodAfterNineAttempts) {
  ExtendedWebRequest request(server.Url("/slow"));
  // Nine attempts in 27.1 seconds come to about three seconds each.
  EXPECT_NEAR(Poll(request, 60), 27.1F, 0.1F);
  // An answer released after the request gave up must change neither its error nor its bytes.
  server.Release("/slow");
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.Error(), "Timed out");
  EXPECT_EQ(request.Bytes(), "");
}

TEST_F(ExtendedWebRequestTest, ALaterAttemptBringsTheDataAndARefusalIsFinal) {
  ExtendedWebRequest slow(server.Url("/slow")), absent(server.Url("/absent"));
  // Four seconds outlast the first attempt, so a later one receives the answer.
  Poll(slow, 4);
  server.Release("/slow");
  // Game time stands still from here, so the requests must end by their answers and not by time
  // passing.
  Time::SetScale(0);
  RunFrames();
  ASSERT_TRUE(Eventually([&] { return slow.isDone() && absent.isDone(); }));
  EXPECT_EQ(slow.Error(), "");
  EXPECT_EQ(slow.Bytes(), "late");
  EXPECT_THAT(absent.Error(), testing::HasSubstr("404"));
}
