/*
 * Sends real requests to a local LoopbackServer and checks what HttpRequest reports at the end:
 * status, body, final address or error. A request runs in the background from its construction, so
 * the tests poll it with Eventually. The server's manners hold, break off or overstate a reply to
 * reach the states between and the failures.
 */
#include "engine/io/http.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace {

using Manner = LoopbackServer::Manner;
using testing::HasSubstr;

bool Finishes(const HttpRequest& request) {
  return Eventually([&] { return request.IsDone(); });
}

TEST(Http, FollowsRedirectsToABinaryBody) {
  LoopbackServer server;
  // The length is given because the body contains a zero byte, at which a plain C string would
  // end.
  const std::string body("a\0\xff", 3);
  server.Serve("/old", {.status = 302, .location = "/new?x=%20"});
  server.Serve("/new", {.body = body});

  const HttpRequest request(server.Url("/old"));
  ASSERT_TRUE(Finishes(request));
  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(request.Status(), 200);
  EXPECT_EQ(request.Bytes(), body);
  EXPECT_EQ(request.FinalUrl(), server.Url("/new?x=%20"));
}

TEST(Http, AStalledTransferShowsItsProgressAndHoldsUpNoOther) {
  LoopbackServer server;
  server.Serve("/slow", {.body = "12345678", .manner = Manner::HeldHalf});
  server.Serve("/silent", {.manner = Manner::Held});
  server.Serve("/quick", {.body = "quick"});

  const HttpRequest slow(server.Url("/slow"));
  {
    // The block destroys this request while it still waits for its reply, and neither the slow nor
    // the quick one may suffer from it.
    const HttpRequest abandoned(server.Url("/silent"));
    // Half of the 8 bytes have come and both requests have reached the server, so both are truly
    // stalled before the quick one sets out.
    ASSERT_TRUE(Eventually([&] { return slow.Progress() == 0.5F && server.Requests().size() == 2; }));
  }
  EXPECT_TRUE(Finishes(HttpRequest(server.Url("/quick"))));
  EXPECT_FALSE(slow.IsDone());
  // Bytes are withheld until the transfer is done, even though four have arrived.
  EXPECT_EQ(slow.Bytes(), "");

  server.Release("/slow");
  ASSERT_TRUE(Finishes(slow));
  EXPECT_EQ(slow.Bytes(), "12345678");
}

TEST(Http, BadAddressesAndBadServersEndInAnError) {
  LoopbackServer server;
  LoopbackServer untrusted(LoopbackServer::Scheme::Https);
  untrusted.Serve("/", {.body = "secret"});
  server.Serve("/fine", {.body = "fine"});
  // The limits on protocols must hold for the target of a redirect as well as for the address
  // first given.
  server.Serve("/to-file", {.status = 302, .location = "file:///etc/passwd"});
  server.Serve("/to-ftp", {.status = 302, .location = "ftp://127.0.0.1:1/"});
  server.Serve("/loop", {.status = 302, .location = "/loop"});
  server.Serve("/short", {.body = "12345678", .manner = Manner::BrokenOff});
  server.Serve("/endless", {.body = std::string(1 << 16, 'x'), .manner = Manner::Endless});
  server.Serve("/overstated", {.body = "12345678", .manner = Manner::Overstated});

  const std::pair<std::string, std::string> cases[] = {
      {"", "URL"},
      {server.Url("/fine") + '\0', "URL"},
      {server.Url("/fine").substr(7), "Unsupported protocol"},
      {"file:///etc/passwd", "Unsupported protocol"},
      {server.Url("/to-file"), "Unsupported protocol"},
      {server.Url("/to-ftp"), "Unsupported protocol"},
      {server.Url("/loop"), "redirects"},
      {server.Url("/absent"), "404"},
      {server.Url("/short"), "partial"},
      {server.Url("/endless"), "size exceeded"},
      {server.Url("/overstated"), "size exceeded"},
      {untrusted.Url("/"), "certificate"},
  };
  for (const auto& [url, error] : cases) {
    HttpRequest request(url);
    ASSERT_TRUE(Finishes(request)) << url;
    EXPECT_THAT(request.Error(), HasSubstr(error)) << url;
    // Some of these replies did deliver bytes before failing. None may be passed off as a result.
    EXPECT_EQ(request.Bytes(), "") << url;
    EXPECT_LT(request.TakeBytes().capacity(), 1U << 10) << url << " keeps the room of a body it dropped";
  }
}

}  // namespace
