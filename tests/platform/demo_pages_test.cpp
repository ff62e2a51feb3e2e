/*
 * Walks the example pages from the news and promo pages through their links, and checks that
 * together they offer the messages listed here and ask the server for no file that is absent.
 * CollectMessages loads a page, takes its links and calls itself for those that are not messages,
 * gathering the rest into one set. A second test reads the example files as text and checks the
 * hosts of the web addresses in them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/io/files.h"
#include "platform/folders.h"
#include "platform/web_view/web_page_load.h"
#include "platform/web_view/web_view_message.h"
#include "support/loopback_server.h"

namespace {

/// Each message that can be reached from `url`, as its path and the names of its arguments.
void CollectMessages(const std::string& url, std::set<std::string>& messages) {
  WebFileCache cache;
  WebPageLoad load(url, cache);
  ASSERT_TRUE(Eventually([&] { return load.IsAtRest(); }, [&] { load.Step({768, 1024}); }));
  ASSERT_EQ(load.Error(), "") << url;

  const WebPage page = load.TakePage();
  std::set<std::string> links{page.refreshLink};
  for (const WebPage::LinkArea& area : page.links) links.insert(area.link);
  for (const std::string& link : links) {
    if (const auto message = WebViewMessage::Parse(link)) {
      std::string form = message->path;
      // Only the names of arguments count, not their values, so taps on two different tiles make
      // one entry.
      for (const auto& [name, value] : message->args) form += " " + name;
      messages.insert(form);
    } else {
      // A link that is no message is taken for a page and loaded in turn. Nothing remembers the
      // pages already seen, so they must not link in a circle.
      CollectMessages(link, messages);
    }
  }
}

TEST(DemoPagesTest, OfferEveryMessageAndNameNoFileInVain) {
  const std::string folder = Folders::Assets() + "/../examples/backend";
  LoopbackServer server;
  server.ServeFolder(folder);
  std::set<std::string> messages;
  CollectMessages(server.Url("/news.html"), messages);
  CollectMessages(server.Url("/promo.html"), messages);

  EXPECT_THAT(messages, testing::IsSupersetOf({
                            "home",
                            "onWebViewReadyToDisplay",
                            "NewsPageLinkTap PageName TileID Url",
                            "NewsPageVideoTap TileID",
                            "CrossPromoFeatureBuyTap BundleIdentifier SliderID Url idfa",
                            "CrossPromoNormalBuyTap BundleIdentifier CategoryID TileID Url",
                            "CrossPromoFeatureVideoTap BundleIdentifier SliderID",
                            "CrossPromoNormalVideoTap BundleIdentifier CategoryID TileID",
                            "CrossPromoNewsletterTap Url",
                            "CrossPromoRateMeTap Url",
                        }));
  for (const std::string& path : server.Requests())
    EXPECT_TRUE(std::filesystem::exists(folder + path)) << path;
}

TEST(DemoPagesTest, LeadNowhereButToThisMachineAndToExampleDomains) {
  // The host ends at a port, path, quote or closing bracket, among others: shop.example:80/a gives
  // shop.example.
  const std::regex address(R"(https?://([^/:"'?#\s)]+))");
  int addresses = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(Folders::Assets() + "/../examples")) {
    const std::string extension = entry.path().extension();
    if (extension != ".json" && extension != ".html" && extension != ".css" && extension != ".md") continue;
    const std::string text = Files::Read(entry.path()).value();
    for (std::sregex_iterator match(text.begin(), text.end(), address), end; match != end; ++match) {
      const std::string host = (*match)[1];
      EXPECT_TRUE(host == "127.0.0.1" || host.ends_with(".example")) << entry.path() << ": " << host;
      ++addresses;
    }
  }
  // Without this, a folder or pattern that matched nothing would pass.
  EXPECT_GT(addresses, 30);
}

}  // namespace
