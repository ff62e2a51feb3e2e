// Every client of a server in the game, against servers that stall, lie about lengths, redirect for ever,
// send without end or trickle. None may cost a frame or unbounded memory, and each that has a time-out
// gives up within it. The engine's request, the remote settings and the web view have none: they end when
// the server does, and otherwise when their caller lets them go.

#include <chrono>
#include <limits>
#include <thread>

#include "engine/io/http.h"
#include "framework/base/backend/kivo_base_data_fetcher.h"
#include "framework/base/base_test.h"
#include "framework/base/requests/kivo_base_www_request.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "platform/expansion_downloader.h"
#include "platform/remote_settings.h"
#include "platform/web_view/web_file_cache.h"
#include "platform/web_view/web_page_load.h"
#include "support/held_memory.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Manner = LoopbackServer::Manner;
using Kivo::CrossPromotion::CPDataManager;

constexpr char kPath[] = "/file";
constexpr std::size_t kBodyBytes = 64 << 10;

struct Misbehaviour {
  std::string name;
  LoopbackServer::Reply reply;
  /// Whether the server ends the transfer soon, never (so that only a client's time-out can), or slowly.
  enum { Ends, Stalls, Trickles } course = Ends;
};

const Misbehaviour kMisbehaviours[] = {
    {"Silent", {.body = std::string(kBodyBytes, 'x'), .manner = Manner::Held}, Misbehaviour::Stalls},
    {"StallsHalfway",
     {.body = std::string(kBodyBytes, 'x'), .manner = Manner::HeldHalf},
     Misbehaviour::Stalls},
    {"HangsUpHalfway", {.body = std::string(kBodyBytes, 'x'), .manner = Manner::BrokenOff}},
    {"AnnouncesTooMuch", {.body = std::string(kBodyBytes, 'x'), .manner = Manner::Overstated}},
    {"AnnouncesTooLittle", {.body = std::string(kBodyBytes, 'x'), .manner = Manner::Understated}},
    {"RedirectsForEver", {.status = 302, .location = kPath}},
    {"SendsWithoutEnd", {.body = std::string(kBodyBytes, 'x'), .manner = Manner::Endless}},
    {"Trickles", {.body = std::string(kBodyBytes, 'x'), .manner = Manner::Trickle}, Misbehaviour::Trickles},
};

void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out) { *out << misbehaviour.name; }

class HostileServersTest;

/// One way the game fetches from a server.
struct Client {
  std::string name;
  /// Game seconds in which a stalled transfer is given up for good; 0 when it never is.
  float timeOut = 0;
  /// Starts fetching `kPath`. The result, polled once a frame, tells whether the caller has heard the end;
  /// destroying it abandons the fetch.
  std::function<std::function<bool()>(HostileServersTest&)> start;
};

void PrintTo(const Client& client, std::ostream* out) { *out << client.name; }

class HostileServersTest : public BaseTest,
                           public testing::WithParamInterface<std::tuple<Client, Misbehaviour>> {
 public:
  HostileServersTest() {
    resources.Write(
        "ServiceSettings.json",
        fmt::format(
            R"({{"RemoteSettingsUrl": "{0}", "ExpansionFilesUrl": "{0}?", "DataUrlBaseProduction": "{0}?"}})",
            server.Url(kPath)));
    server.Serve("/sheet.html",
                 {.body = fmt::format(R"(<link rel="stylesheet" href="{}"><p>Hello</p>)", kPath),
                  .contentType = "text/html"});
    server.Serve("/picture.html",
                 {.body = fmt::format(R"(<p>Hello</p><img src="{}">)", kPath), .contentType = "text/html"});
  }

  /// The web view's load of the page at `path`, stepped once a frame.
  std::function<bool()> LoadPage(const std::string& path) {
    auto cache = std::make_shared<WebFileCache>();
    auto load = std::make_shared<WebPageLoad>(server.Url(path), *cache);
    return [cache, load] {
      load->Step({768, 1024});
      return load->IsAtRest();
    };
  }

  using BaseTest::Logged;

  LoopbackServer server;
};

const Client kClients[] = {
    {"EngineRequest", 0,
     [](HostileServersTest& test) {
       auto request = std::make_shared<HttpRequest>(test.server.Url(kPath));
       return [request] { return request->IsDone(); };
     }},
    {"FrameworkRequest", 4 * 8,
     [](HostileServersTest& test) {
       auto request = std::make_shared<Kivo::Base::KivoBaseWWWRequest>(test.server.Url(kPath), true);
       auto heard = std::make_shared<bool>(false);
       request->OnRequestDone.Subscribe(&test, [heard] { *heard = true; });
       return [request, heard] { return *heard; };
     }},
    {"BackendFetch", 7 * 4 * 8 + 6 * 2,
     [](HostileServersTest& test) {
       auto heard = std::make_shared<bool>(false);
       auto& fetcher = Kivo::Base::KivoBaseDataFetcher::Instance();
       fetcher.OnDataFetchComplete.Subscribe(&test, [heard](const std::string&) { *heard = true; });
       fetcher.OnDataFetchFailure.Subscribe(&test, [heard] { *heard = true; });
       fetcher.FetchData(true);
       return [heard] { return *heard; };
     }},
    {"CrossPromotionPicture", 4 * 8,
     [](HostileServersTest& test) {
       auto heard = std::make_shared<bool>(false);
       CPDataManager::Instance().LaunchSpriteLoadProcess(CPDataManager::ProcessType::NewsPage, "picture",
                                                         test.server.Url(kPath),
                                                         [heard](const std::string&) { *heard = true; });
       return [heard] { return *heard; };
     }},
    {"RemoteSettings", 0,
     [](HostileServersTest& test) {
       auto heard = std::make_shared<bool>(false);
       RemoteSettings::OnUpdated.Subscribe(&test, [heard] { *heard = true; });
       RemoteSettings::Fetch();
       return [&test, heard] { return *heard || test.Logged("No remote settings") > 0; };
     }},
    {"ExpansionFile", 30,
     [](HostileServersTest& test) {
       ExpansionDownloader::Initialize("com.mossberry.scoops", 1);
       ExpansionDownloader::StartDownload();
       return [&test] {
         return test.Logged("Cannot download") > 0 || !Scene::FindObject("ExpansionDownloader");
       };
     }},
    {"WebPage", 0, [](HostileServersTest& test) { return test.LoadPage(kPath); }},
    {"WebStyleSheet", 0, [](HostileServersTest& test) { return test.LoadPage("/sheet.html"); }},
    {"WebPicture", 0, [](HostileServersTest& test) { return test.LoadPage("/picture.html"); }},
};

TEST_P(HostileServersTest, CostsNoFrameNorUnboundedMemory) {
  const auto& [client, misbehaviour] = GetParam();
  server.Serve(kPath, misbehaviour.reply);
  const std::size_t heldBefore = HeldBytes();
  std::function<bool()> hasEnded = client.start(*this);

  // Each frame is of a fixed game time, and most are far shorter in real time, so that time-outs come
  // soon: a stall is watched for as many frames as any time-out needs, the rest until they end. A trickle
  // is watched at the real pace.
  const auto course = misbehaviour.course;
  const bool mustEnd = course == Misbehaviour::Ends || (course == Misbehaviour::Stalls && client.timeOut > 0);
  const int frameLimit = course == Misbehaviour::Stalls
                             ? static_cast<int>((std::max(client.timeOut, 8.F) * 1.25F + 2) / kFrame)
                             : std::numeric_limits<int>::max();
  const auto deadline = Clock::now() + (course == Misbehaviour::Trickles ? 3s : 120s);

  int frames = 0, slowFrames = 0;
  Clock::duration worstFrame{};
  std::size_t heldMost = heldBefore;
  bool ended = false;
  while (!ended && frames < frameLimit && Clock::now() < deadline) {
    const auto start = Clock::now();
    RunFrames();
    ended = hasEnded();
    const Clock::duration frame = Clock::now() - start;
    worstFrame = std::max(worstFrame, frame);
    slowFrames += frame > 5ms;
    ++frames;
    heldMost = std::max(heldMost, HeldBytes());
    if (course == Misbehaviour::Trickles) {
      std::this_thread::sleep_until(start + std::chrono::duration<float>(kFrame));
    } else {
      std::this_thread::sleep_for(1ms);  // the network thread's turn
    }
  }
  hasEnded = nullptr;

  RecordProperty("frames", frames);
  RecordProperty("worstFrameMicroseconds",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(worstFrame).count()));
  RecordProperty("heldGrowthKiB", static_cast<int>((heldMost - heldBefore) >> 10));

  if (mustEnd) {
    EXPECT_TRUE(ended) << "after " << frames << " frames";
  }
  // A client that waited on the server would hold a frame for as long as the server stalls.
  EXPECT_LT(worstFrame, 250ms);
  EXPECT_LE(slowFrames, frames / 20 + 1);
  // A body is cut off at the limit, which leaves room for growing it; an uncapped endless body would
  // reach gigabytes in this time on loopback.
  EXPECT_LT(heldMost - heldBefore, 4 * HttpRequest::kMaxBytes);
}

INSTANTIATE_TEST_SUITE_P(, HostileServersTest,
                         testing::Combine(testing::ValuesIn(kClients), testing::ValuesIn(kMisbehaviours)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
