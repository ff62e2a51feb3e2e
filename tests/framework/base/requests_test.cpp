/*
 * Sends real requests to a local server that can hold replies back, so a test decides when each
 * one ends. Six requests run at once and the others wait in order, which makes requests 6 to 8 of
 * nine the waiting ones. Await lets threads work without game time passing, whereas RunFrames and
 * RunFor advance the clock that time-outs go by.
 */
#include <deque>

#include "engine/io/http.h"
#include "framework/base/base_test.h"
#include "framework/base/requests/kivo_base_www_request.h"

namespace {

using namespace Kivo::Base;
using enum KivoBaseWWWRequestState;
using enum LoopbackServer::Manner;
using testing::ElementsAre;

class RequestsTest : public BaseTest {
 protected:
  /// Starts requests for "/0", "/1" and so on, whose replies the server holds back.
  void StartHeld(int count) {
    for (int number = 0; number < count; ++number) {
      const std::string path = fmt::format("/{}", number);
      server.Serve(path, {.body = "body", .manner = Held});
      requests.emplace_back(server.Url(path), true).OnRequestDone.Subscribe(this, [this, path] {
        heard.push_back(path);
      });
    }
  }

  bool AwaitRequests(std::size_t count) {
    return Await([&] { return server.Requests().size() == count; });
  }

  // Declared before the requests, so it is destroyed after them and outlives every request.
  LoopbackServer server;
  // A deque leaves its other elements in place when it grows or shrinks at an end; a vector would
  // have to move them.
  std::deque<KivoBaseWWWRequest> requests;
};

TEST_F(RequestsTest, SixRunAtOnceAndTheRestFollowInOrder) {
  StartHeld(9);
  ASSERT_TRUE(AwaitRequests(6));
  EXPECT_EQ(requests[6].RequestState(), Pending);
  // A stopped request gives up its turn, so the place freed by "/3" goes to request 7.
  requests[6].StopRequest();

  server.Release("/3");
  ASSERT_TRUE(Await([&] { return !heard.empty(); }));
  EXPECT_EQ(requests[3].RequestWWW()->Bytes(), "body");
  EXPECT_EQ(requests[7].RequestState(), Running);
  EXPECT_EQ(requests[8].RequestState(), Pending);
  ASSERT_TRUE(AwaitRequests(7));
  EXPECT_EQ(server.Requests().back(), "/7");

  // Destroying request 0 while it runs frees its place for the last one, and its handler is not
  // called.
  requests.pop_front();
  EXPECT_EQ(requests.back().RequestState(), Running);
  EXPECT_THAT(heard, ElementsAre("/3"));
}

TEST_F(RequestsTest, DroppingAWaitingRequestKeepsTheOthersInOrder) {
  StartHeld(9);
  requests.pop_back();
  server.Release("/0");
  ASSERT_TRUE(Await([&] { return !heard.empty(); }));
  EXPECT_EQ(requests[6].RequestState(), Running);
  EXPECT_EQ(requests[7].RequestState(), Pending);
}

TEST_F(RequestsTest, ASilentServerGetsFourAttemptsOfEightSeconds) {
  StartHeld(1);
  for (int attempt = 1; attempt <= 4; ++attempt) {
    ASSERT_TRUE(AwaitRequests(attempt));
    // The server may see the attempt before its first look, from which its 8 s are counted; that look
    // takes a frame in which no time passes either way.
    engine.RunFrame(0, Engine::Drawing::Skip);
    // Frames last 1/60 s, so these 479 stay just short of 8 s and the one after the checks
    // completes them. Three time-outs are followed by a recall, and the fourth ends the request.
    RunFrames(8 * 60 - 1);
    EXPECT_EQ(Logged("Recalling request."), attempt - 1);
    EXPECT_THAT(heard, ElementsAre());
    RunFrames(1);
  }
  EXPECT_THAT(heard, ElementsAre("/0"));
  EXPECT_EQ(requests[0].RequestState(), Timeout);
  EXPECT_TRUE(requests[0].HasError());
}

TEST_F(RequestsTest, ProgressPutsTheTimeOutOffAndARestartCanSucceed) {
  server.Serve("/", {.body = "12345678", .manner = HeldHalf});
  KivoBaseWWWRequest request(server.Url("/"), true);
  // Runs no frames, so the request notices the four bytes only in the next one, of 0.1 s. Counted
  // from the start, 0.1 + 7.95 s would exceed the limit of 8 s; counted from the progress, it
  // doesn't.
  ASSERT_TRUE(Eventually([&] { return request.RequestWWW()->BytesReceived() == 4; }));
  engine.RunFrame(0.1F, Engine::Drawing::Skip);
  RunFor(7.95F);
  EXPECT_EQ(Logged("Recalling request."), 0);

  server.Serve("/", {.body = "whole"});
  // Now 8.05 s have passed since the progress, and the recall meets the new reply. The half
  // received before must not remain in the body.
  RunFor(0.1F);
  ASSERT_TRUE(Await([&] { return request.IsCompleted(); }));
  EXPECT_EQ(request.RequestWWW()->Bytes(), "whole");
}

TEST_F(RequestsTest, ALocalFileCompletesWithAnErrorAndAHandlerMayDropItsRequest) {
  data.Write("private", "secret");
  requests.emplace_back("file://" + data / "private", true).OnRequestDone.Subscribe(this, [this] {
    EXPECT_TRUE(requests[0].IsCompleted() && requests[0].HasError());
    EXPECT_EQ(requests[0].RequestWWW()->Bytes(), "");
    // Destroys the request whose event is being published, so publishing must not touch the
    // request once its handler returns.
    requests.clear();
  });
  EXPECT_TRUE(Await([&] { return requests.empty(); }));
  EXPECT_EQ(Logged("Request completed."), 1);
}

}  // namespace
