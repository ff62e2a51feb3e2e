/*
 * Drives a web view inside a running scene against a web server on the same machine, and judges it
 * mainly by the colours it leaves on the screen. The fixture collects load results and raw
 * messages through the view's events. A test serves pages, starts a load, runs frames until the
 * load ends, and then reads pixels or sends touches. Waiting means running frames, so nothing in
 * the view moves on between two checks unless a helper runs some. Two tests need no screen and
 * check the message parser and the file cache alone.
 */
#include "platform/web_view/web_view.h"

#include "../engine/render/render_test.h"
#include "engine/input/input.h"
#include "support/loopback_server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Manner = LoopbackServer::Manner;

// The text is a format string, so a {} in it receives the running index: "<img src='{}.png'>" with
// 3000 gives 0.png to 2999.png. Text without {} is simply repeated, and any other brace would be
// read as format syntax.
std::string Repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += fmt::format(fmt::runtime(text), i);
  return all;
}

std::string Block(std::string_view color, int height, std::string_view link = "") {
  return fmt::format("<a href='{}' style='display: block; height: {}px; background: {}'></a>", link, height,
                     color);
}

std::string Png(Color32 color, int side = 8) {
  return Image(side, side, PixelFormat::Rgba, color).EncodePng();
}

/// A shown view on a black screen of 384 by 512, where a CSS pixel is half a screen pixel. Points are in CSS
/// pixels from the top left.
class WebViewTest : public RenderTest {
 protected:
  WebViewTest() {
    Screen::Resize(384, 512);
    view->OnLoadComplete.Subscribe(this, [this](WebView&, bool success, const std::string& error) {
      // The error text must be empty exactly when the load succeeded.
      EXPECT_EQ(success, error.empty());
      loads.push_back(success);
    });
    view->OnReceivedMessage.Subscribe(
        this, [this](WebView&, const WebViewMessage& message) { messages.push_back(message.rawMessage); });
    view->Show();
  }

  void ServePage(const std::string& path, const std::string& html) {
    // Without its default margin the body starts at the corner, so block heights add up directly
    // to the points the tests probe.
    server.Serve(path, {"<body style='margin: 0'>" + html});
  }
  bool RunUntil(const std::function<bool()>& condition) {
    return Eventually(condition, [this] { RunFrames(); });
  }
  /// Whether the next load to end was a success.
  bool AwaitLoad() {
    // Results from before this call are dropped, so it belongs directly after the load it waits
    // for. The comparison also fails if two loads end before the wait notices, because the list
    // then holds two entries.
    loads.clear();
    EXPECT_TRUE(RunUntil([this] { return !loads.empty(); }));
    return loads == std::vector{true};
  }
  bool Open(const std::string& html) {
    ServePage("/page", html);
    view->Load(server.Url("/page"));
    return AwaitLoad();
  }
  long RequestsFor(std::string_view path) { return std::ranges::count(server.Requests(), path); }

  // Touches are fractions of the screen counted from the bottom left, so y is turned over:
  // Point(400, 900) is about (0.52, 0.12).
  static Vec2 Point(float x, float y) { return {x / 768, 1 - y / 1024}; }
  // Pixel rows count from the bottom, so (50, 630) reads column 25, row 511 - 315 = 196. Halving
  // drops the remainder: 38 and 39 both read column 19, and 40 is the first to read column 20.
  static Color32 ColorAt(int x, int y) { return Draw().Pixel(x / 2, 511 - y / 2); }
  void Tap(float x, float y) {
    Down(Point(x, y));
    Up();
  }
  void PressBack() {
    InputFeed::Back(true);
    InputFeed::Back(false);
    RunFrames(2);
  }

  LoopbackServer server;
  Ref<WebView> view = &Scene::Create("WebView").Add<WebView>();
  std::vector<bool> loads;
  std::vector<std::string> messages;
};

TEST(WebViewMessageTest, IsTakenApartAndKeepsItsRawText) {
  const std::string link = "kivo://Tap?Id=1&Name=Sea+side%21&Flag&Url=https://a.example/?x=1&Id=2";
  const WebViewMessage message = WebViewMessage::Parse(link).value();
  EXPECT_EQ(message.rawMessage, link);
  EXPECT_EQ(message.path, "Tap");
  // "+" and "%21" are decoded, Flag is left out for want of a value, and the first Id wins over
  // the second. A value may itself hold "?" and "=", since just the first "=" of a pair divides
  // it.
  EXPECT_THAT(message.args,
              ElementsAre(Pair("Id", "1"), Pair("Name", "Sea side!"), Pair("Url", "https://a.example/?x=1")));
  EXPECT_EQ(WebViewMessage::Parse("kivo://home")->path, "home");
  EXPECT_FALSE(WebViewMessage::Parse("https://kivo.example/"));
}

TEST_F(WebViewTest, PaintsWhatSheetsAndPicturesSayFromWhereverTheyLie) {
  // Relative addresses must resolve against the address where the redirect ends, and those in a
  // sheet against the sheet: "../css/main.css" becomes /css/main.css, and its "tile.png" becomes
  // /css/tile.png. The sheet also imports itself, which must not keep the load from ending.
  server.Serve("/start", {.status = 302, .location = "/site/page"});
  ServePage("/site/page", R"(<link rel="stylesheet" href="../css/main.css"><div class="round"></div>
      <img src="four colours.png"><div class="tiled"></div><img src="missing.png">
      <p style="margin: 0; font-size: 200px; color: #00f">&#9608;</p><script>Hidden text</script>)");
  server.Serve("/css/main.css", {R"(@import url(main.css); body { background: #ff0 } img { display: block }
      .round { width: 160px; height: 160px; background: #f00; border: 20px solid #00f; border-radius: 999px }
      img[src^=four] { width: 200px } .tiled { height: 100px; background: url(tile.png) })"});
  server.Serve("/css/tile.png", {Png({0, 0, 0, 128})});
  server.Serve("/site/four colours.png", {FourColors().EncodePng()});
  view->Load(server.Url("/start"));
  ASSERT_TRUE(AwaitLoad());

  EXPECT_EQ(view->Url(), server.Url("/site/page"));
  EXPECT_THAT(ColorAt(100, 100), IsAbout(255, 0, 0));
  // The circle has its centre at (100, 100), an outer radius of 100 and a 20 pixel border. (36,
  // 36) lies about 90 from the centre, within the border; (14, 14) lies about 122 away, outside
  // it.
  EXPECT_THAT(ColorAt(36, 36), IsAbout(0, 0, 255)) << "the border, where two sides meet";
  EXPECT_THAT(ColorAt(14, 14), IsAbout(255, 255, 0)) << "outside the round corner";
  EXPECT_THAT(ColorAt(10, 210), IsAbout(0, 0, 255));
  EXPECT_THAT(ColorAt(190, 390), IsAbout(0, 255, 0));
  // Black with alpha 128 over yellow leaves 255 * 127 / 255 = 127 of red and of green.
  EXPECT_THAT(ColorAt(700, 450), IsAbout(127, 127, 0));
  EXPECT_THAT(ColorAt(50, 630), IsAbout(0, 0, 255)) << "the text";
  EXPECT_THAT(ColorAt(700, 1020), IsAbout(255, 255, 0));
}

TEST_F(WebViewTest, LoadsWhileHiddenAndTakesTouchesOnlyWhereItShows) {
  // The touch is looked up while the finger is still down and lifted before returning, so that no
  // check leaves a touch for the next.
  const auto gameFeels = [this](float x, float y) {
    Down(Point(x, y));
    const bool felt = !Input::Touches().empty();
    Up();
    return felt;
  };
  view->Hide();
  // Insets count in screen pixels, two CSS pixels each: the view starts at CSS (40, 100), which is
  // why (38, 100) and (40, 98) must stay black below.
  view->insetsForOrientation = [](WebViewOrientation) { return WebViewEdgeInsets{.top = 50, .left = 20}; };
  ASSERT_TRUE(Open(Block("#f00", 100)));
  EXPECT_EQ(ColorAt(400, 150), kBlackPixel);
  EXPECT_TRUE(gameFeels(400, 800));

  view->autoShowWhenLoadComplete = true;
  ASSERT_TRUE(Open(Block("#f00", 100)));
  EXPECT_EQ(ColorAt(40, 100), kRedPixel);
  EXPECT_EQ(ColorAt(38, 100), kBlackPixel);
  EXPECT_EQ(ColorAt(40, 98), kBlackPixel);
  EXPECT_EQ(ColorAt(766, 1022), kWhitePixel);
  EXPECT_FALSE(gameFeels(400, 800));
  // CSS row 50 is screen row 25, within the top inset of 50, so this touch belongs to the game
  // although the view is shown.
  EXPECT_TRUE(gameFeels(400, 50));

  view->insetsForOrientation = nullptr;
  RunFrames();
  EXPECT_TRUE(RunUntil([] { return ColorAt(0, 1022) == kWhitePixel && ColorAt(0, 0) == kRedPixel; }));
  view->Destroy();
  RunFrames(2);
  EXPECT_EQ(ColorAt(400, 150), kBlackPixel);
}

TEST_F(WebViewTest, ADragScrollsAndCoastsAndTapsNothing) {
  // Red fills 0 to 1024, green goes on to 1424 and blue to 1624. With 1024 visible, the page can
  // scroll by at most 600.
  ASSERT_TRUE(Open(Block("#f00", 1024, "kivo://red") + Block("#0f0", 400, "kivo://green") + "<div id='end'>" +
                   Block("#00f", 200, "#top") + "</div>"));
  Down(Point(400, 900));
  for (float y = 870; y >= 600; y -= 30) MoveTo(Point(400, y));
  Up();
  EXPECT_EQ(ColorAt(400, 1000), kGreenPixel);
  Tap(400, 500);  // only stops it
  RunFor(1);
  EXPECT_EQ(ColorAt(400, 1000), kGreenPixel);
  EXPECT_THAT(messages, IsEmpty());
  Tap(400, 1000);
  EXPECT_THAT(messages, ElementsAre("kivo://green"));

  Down(Point(400, 900));
  for (float y = 870; y >= 750; y -= 30) MoveTo(Point(400, y));
  Up();
  RunFor(3);
  // Blue reaches row 830 from a scroll of 1424 - 830 = 594 on, so this holds just within the last
  // six pixels before the end of the page.
  EXPECT_EQ(ColorAt(400, 830), kBluePixel);
  // This hits the blue block, whose "#top" link returns to the start, where row 1000 is red again.
  Tap(400, 900);
  EXPECT_EQ(ColorAt(400, 1000), kRedPixel);
}

TEST_F(WebViewTest, FollowsLinksAndGoesBackUntilItAsksToClose) {
  ServePage("/second", Block("#0f0", 100));
  ASSERT_TRUE(Open("<div style='background: red; font-size: 80px'><a href='second'><b>Words</b></a></div>"));
  Tap(100, 50);
  ASSERT_TRUE(AwaitLoad());
  EXPECT_EQ(ColorAt(700, 50), kGreenPixel);

  int asked = 0;
  // Refuses the first request to close and grants the second. The count also shows that a step
  // back through the history does not ask.
  view->shouldClose = [&](WebView&) { return ++asked > 1; };
  PressBack();
  ASSERT_TRUE(AwaitLoad());
  EXPECT_EQ(ColorAt(700, 50), kRedPixel);
  EXPECT_EQ(asked, 0);
  PressBack();
  EXPECT_TRUE(view);
  PressBack();
  EXPECT_FALSE(view);
}

TEST_F(WebViewTest, MessagesArriveUnchangedEvenBeforeTheLoadEnds) {
  const std::string link =
      "kivo://BuyTap?Name=a%20b+ü&Url=https://Shop.example/a/../b?c=d#e&idfa=input_value";
  // The held picture keeps the load from ending, so both the refresh and the tap have to deliver
  // their messages during it.
  server.Serve("/slow.png", {.body = Png(kGreenPixel), .manner = Manner::Held});
  ServePage("/page", "<meta http-equiv='Refresh' content='0; URL=kivo://Ready?a=1;b'>" +
                         Block("#f00", 100, link) + "<img src='slow.png' width='100' height='100'>");
  view->Load(server.Url("/page"));
  ASSERT_TRUE(RunUntil([this] { return !messages.empty(); }));
  Tap(400, 50);
  EXPECT_THAT(loads, IsEmpty());

  server.Release("/slow.png");
  ASSERT_TRUE(AwaitLoad());
  EXPECT_EQ(ColorAt(50, 150), kGreenPixel);
  // The link comes through as written: "%20", "+", "ü", the capital in the host and "/../" are
  // neither decoded nor normalised.
  EXPECT_THAT(messages, ElementsAre("kivo://Ready?a=1;b", link));
  EXPECT_FALSE(view->CanGoBack());

  // Destroys the view from within its own event, so the code that raises a message must not rely
  // on the view afterwards.
  view->OnReceivedMessage.Subscribe(this, [this] { view->Object().DestroyNow(); });
  view->Load(server.Url("/page"));
  EXPECT_TRUE(RunUntil([this] { return !view; }));
}

TEST_F(WebViewTest, KeepsFilesUntilTheCacheIsCleaned) {
  server.Serve("/picture.png", {Png(kGreenPixel)});
  ASSERT_TRUE(Open("<img src='picture.png' width='100'>"));
  // The same address now serves another picture. Green after the next load proves that the stored
  // file was used.
  server.Serve("/picture.png", {Png(kBluePixel)});
  ASSERT_TRUE(Open("<img src='picture.png' width='100'>"));
  EXPECT_EQ(ColorAt(50, 50), kGreenPixel);
  view->CleanCache();
  ASSERT_TRUE(Open("<img src='picture.png' width='100'>"));
  EXPECT_EQ(ColorAt(50, 50), kBluePixel);
}

TEST(WebFileCacheTest, AFileFetchedAgainTakesItsPlaceOnce) {
  WebFileCache cache;
  const auto sheet = std::make_shared<const std::string>("p {}");
  cache.Add("sheet.css", sheet);
  // Each round replaces the file under the same key. If replaced files still counted, 40 MB would
  // add up here and could push out the sheet.
  for (int load = 0; load < 40; ++load)
    cache.Add("picture.png", std::make_shared<const std::string>(1 << 20, 'x'));
  EXPECT_EQ(cache.Find("sheet.css"), sheet) << "one picture of a megabyte does not fill the cache";
}

TEST_F(WebViewTest, ReachesNothingButTheWebAndKeepsItsPageWhenALoadFails) {
  resources.Write("secret.png", Png(kGreenPixel));
  const std::string secret = "file://" + std::string(resources.Path()) + "/secret.png";
  ASSERT_TRUE(Open(Block("#f00", 100, secret) + "<img width='100' height='100' src='" + secret + "'>"));
  EXPECT_EQ(ColorAt(50, 150), kWhitePixel);

  server.Serve("/endless", {.body = Repeated("<p>more", 1000), .manner = Manner::Endless});
  server.Serve("/escape", {.status = 302, .location = secret});
  // One address of each kind: not on the web, not found, a body that never ends, and a redirect
  // that leaves the web. After each failure the red page must still be there.
  for (const auto& url : {secret, server.Url("/missing"), server.Url("/endless"), server.Url("/escape")}) {
    view->Load(url);
    EXPECT_FALSE(AwaitLoad()) << url;
    EXPECT_EQ(ColorAt(50, 50), kRedPixel);
  }
}

TEST_F(WebViewTest, WhatIsTooMuchInAPageIsLeftOut) {
  std::string hugePicture = Png(kGreenPixel);
  // In a PNG, bytes 16 to 23 hold the width and height, most significant byte first, so both
  // become 65535. The explicit length is needed because the text contains zero bytes.
  hugePicture.replace(16, 8, "\0\0\xff\xff\0\0\xff\xff", 8);
  server.Serve("/huge.png", {hugePicture});
  server.Serve("/endless.png", {.body = std::string(1 << 16, 'x'), .manner = Manner::Endless});
  const std::pair<const char*, std::string> cases[] = {
      {"huge pictures", "<img src='huge.png'><img src='endless.png'>"},
      {"thousands of files", Repeated("<img src='{}.png'>", 3000)},
      {"endless height", Block("#00f", 100'000'000)},
      {"invalid text", "<p style='text-transform: capitalize'>\xff\xfe\xc3 \xed\xa0\x80 \xf0\x9f"},
  };
  for (const auto& [name, html] : cases) {
    EXPECT_TRUE(Open(Block("#f00", 100) + html)) << name;
    EXPECT_EQ(ColorAt(50, 50), kRedPixel) << name;
  }
  // The count covers all four pages together, although one of them alone names 3000 pictures.
  EXPECT_LT(server.Requests().size(), 80U);
}

TEST_F(WebViewTest, APageThatOverwhelmsTheTypesetterOnlyFailsToLoad) {
  EXPECT_FALSE(Open(Repeated("<b>", 500'000)));
  // The failure must not outlast its page: the same view goes on to load an ordinary one.
  EXPECT_TRUE(Open(Block("#f00", 100)));
}

TEST_F(WebViewTest, ARefreshLoopEndsAndLeavesNoHistory) {
  ServePage("/loop", "<meta http-equiv='refresh' content='1; url=/page'>");
  ASSERT_TRUE(Open("<meta http-equiv='refresh' content='1; url=/loop'>"));
  // The pages take turns, so eight refreshes after the first load request /loop four times. A
  // ninth would be the fifth request for it, which the count at the end would show.
  for (int refresh = 0; refresh < 8; ++refresh) ASSERT_TRUE(AwaitLoad());
  RunFor(2);
  EXPECT_FALSE(view->CanGoBack());

  // A ninth would have been asked for before this.
  ServePage("/last", "");
  view->Load(server.Url("/last"));
  ASSERT_TRUE(AwaitLoad());
  EXPECT_EQ(RequestsFor("/loop"), 4);
}

}  // namespace
