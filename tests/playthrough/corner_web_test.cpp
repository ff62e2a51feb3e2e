/*
 * Opens the news and promotion pages from the loopback server and checks how page and game act on
 * each other. A test serves its pages and makes its edits first, then calls OpenTitleWithData,
 * opens a page and taps its links by position. Links that begin with kivo: are messages to the
 * game, which logs taps, sends addresses through the gate, or goes back or closes the page on
 * "home". While a page is open the game is muted, and ExpectTheGameGoesOn checks that closing has
 * undone this and left nothing on top.
 */
#include "engine/core/application.h"
#include "engine/ui/scroll_view.h"
#include "framework/base/kivo_base.h"
#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "framework/base/popup/kivo_generic_message_pop_up.h"
#include "framework/crosspromotion/web/cp_web_view.h"
#include "framework/crosspromotion/web/cp_web_view_loading_overlay.h"
#include "platform/device.h"
#include "playthrough/corner_playthrough.h"
#include "toolkit/interaction/audio/audio_volume_control.h"

using namespace Kivo::Base;
using namespace Kivo::CrossPromotion;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

constexpr int kLinkHeight = 100;  // pixels

class CornerWebTest : public CornerPlaythrough {
 protected:
  // Runs before the test's body, so a page that a test serves takes the place of the demo's page
  // at the same path.
  CornerWebTest() { UseBackend(); }

  /// A page of nothing but these links, one below the other.
  void ServeLinks(const std::string& path, std::initializer_list<std::string_view> links,
                  std::string html = "") {
    // Without the margin the first link starts at the very top, which TapLink counts on.
    html += R"(<body style="margin: 0">)";
    for (const std::string_view link : links) {
      html += fmt::format(R"(<a href="{}" style="display: block; height: {}px">link</a>)", link, kLinkHeight);
    }
    server.Serve(path, {.body = html, .contentType = "text/html"});
  }

  void TapLink(int index) {
    // Links stack from the top, but heights on the screen count from the bottom. The middle of
    // link 1 lies 150 pixels down, which gives 1 - 150 / 1024, or about 0.854. This holds for a
    // page that is not scrolled, on a screen 1024 pixels high.
    Tap({0.5F, 1 - (static_cast<float>(index) + 0.5F) * kLinkHeight / 1024});
    game->Wait(0.1F);
  }

  void OpenPage(const std::string& page) {
    Press(page + "/Face");
    ASSERT_TRUE(Await(IsPageShown));
    game->Wait(0.1F);
  }

  static bool IsPageShown() {
    const WebView* view = Scene::Find<WebView>();
    return view && view->IsShown();
  }
  static bool IsMuted() {
    // Volumes are not negative, so the sum is 0 only when both are.
    return AudioVolumeControl::getMusicVolume() + AudioVolumeControl::getSoundVolume() == 0;
  }

  static void ExpectTheGameGoesOn() {
    EXPECT_FALSE(IsMuted() || IsOnScreen() || Application::IsQuitting());
    EXPECT_FALSE(Scene::Find<WebView>() || CPWebViewLoadingOverlay::Instance().IsVisible());
  }
};

TEST_F(CornerWebTest, TheDemoPagesOpenScrollMuteAndClose) {
  OpenTitleWithData();
  for (const char* page : {"CPNews", "CPPromo", "CPNews"}) {
    OpenPage(page);
    EXPECT_TRUE(IsMuted() && IsOnScreen());
    EXPECT_FALSE(CPWebViewLoadingOverlay::Instance().IsVisible());
    // Drags upwards over half the screen, about 512 pixels, so an offset above 300 leaves room for
    // what a drag loses before it scrolls.
    Swipe({0.5F, 0.2F}, {0.5F, 0.7F});
    EXPECT_GT(The<WebView>().GetInChildren<ScrollView>()->Offset(), 300);

    game->SetPaused(true);
    EXPECT_FALSE(IsPageShown());
    game->SetPaused(false);
    EXPECT_TRUE(IsPageShown());
    game->Back();
    ExpectTheGameGoesOn();
  }
  // A name listed twice needs two separate events, one for each time the news was opened.
  EXPECT_THAT(Events(), IsSupersetOf({"NewsPage_Enter", "CrossPromo_Enter", "NewsPage_Enter"}));
}

TEST_F(CornerWebTest, ANewsLinkLeavesTheAppOnlyThroughTheGate) {
  ServeLinks("/news.html", {"kivo://NewsPageLinkTap?TileID=4&PageName=Summer&Url=https://a.example/?b=1&c=2",
                            "kivo://NewsPageLinkTap?TileID=7&Url=file:///bin/sh",
                            "kivo://NewsPageVideoTap?TileID=2", "kivo://home"});
  OpenTitleWithData();
  OpenPage("CPNews");
  TapLink(0);
  EXPECT_FALSE(IsPageShown());
  // A wrong year and the back key are the two ways to leave the gate without passing it. Both have
  // to bring the page back and open nothing.
  EnterYear("1066");
  TapLink(0);
  game->Back();
  game->Wait(1);
  EXPECT_TRUE(IsPageShown());
  // This address is no web page, so it stays closed even though the gate is passed.
  TapLink(1);
  PassGate();
  EXPECT_THAT(game->Opened(), IsEmpty());

  TapLink(0);
  PassGate();
  EXPECT_THAT(game->Opened(), ElementsAre("https://a.example/?b=1&c=2"));
  TapLink(2);
  TapLink(3);
  ExpectTheGameGoesOn();
  // Link 0 was tapped three times and link 1 once. Each tap is logged whatever the gate's outcome,
  // which makes four.
  EXPECT_THAT(Events(), Contains(testing::StartsWith("NewsPageLinkTap")).Times(4));
  EXPECT_THAT(Events(), IsSupersetOf({"NewsPageLinkTap{TileID:4}", "NewsPageLinkTap{TileID:7}",
                                      "NewsPage_VideoTap{TileID:2}"}));
}

TEST_F(CornerWebTest, EveryMessageOfThePromotionPageIsLoggedAndItsLinksAreGated) {
  struct Case {
    std::string_view message, event, link;
  };
  const Case cases[] = {
      {"kivo://CrossPromoFeatureBuyTap?BundleIdentifier=b&SliderID=1&Url=https://s.example/"
       "?a&idfa=input_value",
       "CrossPromo_FeatureBuyTap{BundleIdentifier:b,SliderID:1}", "https://s.example/?a&idfa=none"},
      {"kivo://CrossPromoNormalBuyTap?BundleIdentifier=b&TileID=2&CategoryID=c&Url=https://s.example/Url=x",
       "CrossPromo_NormalBuyTap{BundleIdentifier:b,TileID:2,CategoryID:c}", "https://s.example/"},
      {"kivo://CrossPromoFeatureVideoTap?BundleIdentifier=b&SliderID=3",
       "CrossPromo_FeatureVideoTap{BundleIdentifier:b,SliderID:3}"},
      {"kivo://CrossPromoNormalVideoTap?BundleIdentifier=b&TileID=4&CategoryID=c",
       "CrossPromo_NormalVideoTap{BundleIdentifier:b,TileID:4,CategoryID:c}"},
      {"kivo://CrossPromoNewsletterTap?Url=https://n.example/", "CrossPromo_NewsletterTap",
       "https://n.example/"},
      {"kivo://CrossPromoRateMeTap?Url=https://r.example/", "CrossPromo_RateUsTap", "https://r.example/"}};
  OpenTitleWithData();
  std::vector<std::string> opened;
  for (const auto& [message, event, link] : cases) {
    SCOPED_TRACE(message);
    ServeLinks("/promo.html", {message});
    OpenPage("CPPromo");
    TapLink(0);
    // Looked at before the gate is answered, because the gate logs a record of its own that would
    // then be the last.
    EXPECT_EQ(Events().back(), event);
    // Until the gate is passed, the list holds just the addresses of the earlier cases.
    EXPECT_EQ(game->Opened(), opened);
    if (!link.empty()) {
      PassGate();
      opened.emplace_back(link);
    }
    EXPECT_EQ(game->Opened(), opened);
    EXPECT_TRUE(IsPageShown());
    game->Back();
  }
}

TEST_F(CornerWebTest, WithoutAGateThePageStaysInViewAndCanBeClosed) {
  EditRuntimeData(R"("killParentsLock": false)", R"("killParentsLock": true)");
  ServeLinks("/promo.html",
             {"kivo://CrossPromoNewsletterTap?Url=https://n.example/?a&idfa=input_value", "kivo://home"});
  // With an identifier and the permission to use it, the link carries 1234 where the test above
  // gets "none".
  Device::advertisingIdentifier = "1234";
  Device::adTrackingAllowed = true;
  OpenTitleWithData();
  OpenPage("CPPromo");
  TapLink(0);
  EXPECT_THAT(game->Opened(), ElementsAre("https://n.example/?a&idfa=1234"));
  // No gate has hidden the page, so its next link can be tapped at once.
  TapLink(1);
  ExpectTheGameGoesOn();
}

TEST_F(CornerWebTest, APageThatSaysItIsReadyCountsAsLoaded) {
  // The picture never arrives, so the page cannot finish loading by itself. Its immediate refresh
  // to the kivo: address is what tells the game that it can be shown.
  server.Serve("/slow.png", {.manner = LoopbackServer::Manner::Held});
  ServeLinks(
      "/news.html", {"kivo://NewsPageLinkTap?Url=https://a.example/"},
      R"(<meta http-equiv="refresh" content="0; url=kivo://onWebViewReadyToDisplay"><style>a {background: url(slow.png)}</style>)");
  OpenTitleWithData();
  OpenPage("CPNews");
  // Longer than one attempt, which takes about 10 seconds, as three end after about 30 in the last
  // test. A single request shows that no second attempt was made.
  game->Wait(12);
  EXPECT_TRUE(IsPageShown());
  EXPECT_EQ(RequestsFor("/news.html"), 1);
  TapLink(0);
  EXPECT_FALSE(IsPageShown());
}

TEST_F(CornerWebTest, HomeGoesBackFirstAndABrokenLinkLeavesAWayOut) {
  ServeLinks("/news.html", {"inner.html", "gone.html"});
  ServeLinks("/inner.html", {"kivo://home"});
  OpenTitleWithData();
  OpenPage("CPNews");
  // Link 0 leads to the inner page first. There, link 0 is "home", which goes back to the news
  // instead of closing the view.
  for (const char* page : {"/inner.html", "/news.html"}) {
    TapLink(0);
    ASSERT_TRUE(Await([&] { return The<WebView>().Url().ends_with(page); }));
    game->Wait(0.1F);
  }
  TapLink(1);
  ASSERT_TRUE(Await(KivoGenericMessagePopUp::IsActiveAndVisible));
  // The first back closes just the message and leaves the overlay; the second leaves the overlay
  // for the game.
  game->Back();
  EXPECT_TRUE(CPWebViewLoadingOverlay::Instance().IsVisible());
  game->Back();
  ExpectTheGameGoesOn();
  EXPECT_EQ(RequestsFor("/gone.html"), 1);
}

TEST_F(CornerWebTest, APageThatNeverAnswersEndsInTheNoticeAfterThreeAttempts) {
  server.Serve("/news.html", {.manner = LoopbackServer::Manner::Held});
  OpenTitleWithData();
  Press("CPNews/Face");
  // Three attempts of about 10 seconds each end between 29 and 31 seconds, so the notice must be
  // missing now and there two seconds later.
  game->Wait(29);
  EXPECT_TRUE(IsMuted());
  EXPECT_FALSE(KivoGenericMessagePopUp::IsActiveAndVisible());
  game->Wait(2);
  EXPECT_THAT(TextAt("Box/Message"), HasSubstr("issue connecting"));
  EXPECT_FALSE(Shows("CPWebViewLoadingOverlay/Background/Problem")) << "the message says it alone";
  EXPECT_EQ(Scene::Find<WebView>(), nullptr);

  Press("Box/First");
  game->RunFrame();
  Press("CPWebViewLoadingOverlay/Portrait/Home");
  ExpectTheGameGoesOn();
  // The failure must not keep another page from opening.
  OpenPage("CPPromo");
}

}  // namespace
