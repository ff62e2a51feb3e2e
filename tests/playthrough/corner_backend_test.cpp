/*
 * Checks how the cross-promotion pages take up a document from the backend, store it together with
 * its pictures, and fall back on the stored copy. Most tests edit the demo document or the
 * server's answers first, then open the title and look at page texts, pictures, stored files and
 * request counts. Several play an earlier run before the one they check, with stored data and the
 * server's request count carried over. The last test uses the plain fixture and passes its
 * document directly to the data manager.
 */
#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "playthrough/corner_playthrough.h"
#include "toolkit/interaction/touch/input_detector.h"

using namespace Kivo::CrossPromotion;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kDemoPictures = 12;

class CornerBackendTest : public CornerPlaythrough {
 protected:
  CornerBackendTest() { UseBackend(); }

  /// The level's own pictures are parts of a collection; downloaded ones are not.
  static bool HasDownloadedPicture(std::string_view path) {
    // Decides by the number of frames in the sprite's collection: fewer than two means that the
    // picture stands alone and so was downloaded.
    return The<UiImage>(path).sprite->Collection()->frames.size() < 2;
  }

  int CachedFiles() const {
    // Recognises stored pictures by their extension, at any depth below the data folder.
    const auto isCached = [](const auto& entry) { return entry.path().extension() == ".kvc"; };
    return static_cast<int>(
        std::ranges::count_if(std::filesystem::recursive_directory_iterator(data.Path()), isCached));
  }
};

TEST_F(CornerBackendTest, TheDemoDocumentFillsEveryPage) {
  OpenTitleWithData();
  EXPECT_TRUE(Shows("CPPromo/Face") && Shows("CPPromo/PopUp"));
  EXPECT_EQ(TextAt("CPNews/Bubble/Text"), "News!");
  Press("CPNews/Dismiss");
  EXPECT_FALSE(Shows("CPNews/PopUp"));
  for (const char* image :
       {"CPNews/Face", "CPPromo/Face", "Header/Picture", "Newsletter", "RateUs/Picture"}) {
    EXPECT_TRUE(HasDownloadedPicture(image)) << image;
  }

  OpenAboutUs();
  EXPECT_EQ(TextAt("Header/Title"), "Summer at Mossberry");
  EXPECT_FALSE(Shows("Offline") || Shows("Incomplete"));
  for (const char* link : {"SocialButton", "Newsletter/Button", "RateUs/Button"}) Press(link);
  // The order matters here: addresses are listed as they were opened, one for each press above.
  EXPECT_THAT(game->Opened(),
              ElementsAre("https://films.example/mossberry", "https://mossberry.example/newsletter/scoops",
                          "https://store.example/apps/scoops/review"));
  EXPECT_THAT(Events(), Contains("NewsPopup_Closed"));
}

TEST_F(CornerBackendTest, ASecondStartDownloadsNoPicture) {
  // Files are stored under the last part of their address, which stored caches rely on.
  server.Serve(
      "/elsewhere/promo_button.png",
      {.body = Files::Read(Folders::Assets() + "/../examples/backend/corner/promo_button.png").value()});
  // Gives two pictures the same last part under different folders. All twelve are downloaded, but
  // these two share one file, which leaves eleven.
  EditDocument("/corner/promo_note.png", "/elsewhere/promo_button.png");
  InEarlierRun([&] {
    OpenTitleWithData();
    EXPECT_EQ(CachedFiles(), kDemoPictures - 1);
  });
  EXPECT_EQ(RequestsFor("/corner/") + RequestsFor("/elsewhere/"), kDemoPictures);
  OpenTitleWithData();
  // The count includes the earlier run, so an unchanged total means that the second start asked
  // for no picture.
  EXPECT_EQ(RequestsFor("/corner/") + RequestsFor("/elsewhere/"), kDemoPictures);
  EXPECT_TRUE(Shows("CPNews/Face") && HasDownloadedPicture("CPNews/Face"));
  EXPECT_TRUE(HasDownloadedPicture("CPPromo/PopUp/Picture"));
}

TEST_F(CornerBackendTest, WithTheServerGoneAllButTheNewsComesFromTheCache) {
  InEarlierRun([&] { OpenTitleWithData(); });
  // Just the document fails; the pictures could still be served. The unchanged count at the end
  // therefore shows that they came from the cache.
  server.Serve("/config.json", {.status = 503});
  OpenTitle();
  EXPECT_TRUE(Shows("CPPromo/Face") && HasDownloadedPicture("CPPromo/Face"));
  EXPECT_FALSE(Shows("CPNews/Face"));
  OpenAboutUs();
  EXPECT_EQ(TextAt("Header/Title"), "Summer at Mossberry");
  EXPECT_TRUE(HasDownloadedPicture("Header/Picture") && Shows("Offline"));
  EXPECT_EQ(RequestsFor("/corner/"), kDemoPictures);
}

TEST_F(CornerBackendTest, WhatIsUnsafeOrMissingInTheDocumentDoesNoHarm) {
  // A successful answer that holds a web page, as a login page in a public network would give,
  // must not be stored as a picture.
  server.Serve("/corner/header.png", {.body = "<html>Please log in</html>"});
  EditDocument("/corner/rate_front.png", "file:///etc/hostname");
  EditDocument("/corner/promo_note.png", R"(/corner/promo_note.png?..\\..\\escaped)");
  EditDocument("/corner/social_films.png", "");
  EditDocument("https://films.example/mossberry", "file:///bin/sh");
  EditDocument("https://support.mossberry.example/scoops", "");
  EditDocument(R"("newsModule", )", "");
  OpenTitleWithData();
  // The four missing files are the header, which is no picture, and the three picture addresses
  // edited above.
  EXPECT_EQ(CachedFiles(), kDemoPictures - 4);
  EXPECT_FALSE(HasDownloadedPicture("Header/Picture") || HasDownloadedPicture("RateUs/Picture"));
  EXPECT_FALSE(Shows("CPNews/Face"));

  OpenAboutUs();
  EXPECT_TRUE(Shows("Incomplete"));
  Press("SocialButton");
  Press("Support");
  // One entry for two presses: the file address behind SocialButton opened nothing, while Support
  // fell back on a general address after its own was taken out.
  EXPECT_THAT(game->Opened(), ElementsAre("https://support.mossberry.example/"));
}

TEST_F(CornerBackendTest, AfterAChangeOfLanguageAboutUsWaitsForTheBackendEvenIfItSaysTheSame) {
  InEarlierRun([&] { OpenTitleWithData(); });
  const std::string stored =
      DataFile::Parse(Files::Read(data / "preferences.json").value()).Root().Get<std::string>("CPDataCache");
  // Wraps the stored document as the backend's answer, so that the content is the same before and
  // after. The page may therefore not wait for a difference, but for the answer itself.
  server.Serve("/config.json",
               {.body = R"({"crosspromotionData":)" + stored + "}", .manner = LoopbackServer::Manner::Held});
  Device::locale = "fr_FR";
  Open("start");
  // Waits for the stored document to be loaded while the answer is held. The default title below
  // is then a decision of the page and not a lack of data.
  ASSERT_TRUE(Await([] { return CPDataManager::Data() && !CPDataManager::Instance().IsAProcessOnGoing(); }));
  EXPECT_EQ(TextAt("Header/Title"), "Hello, parents!");

  server.Release("/config.json");
  ASSERT_TRUE(AwaitData());
  EXPECT_EQ(TextAt("Header/Title"), "Summer at Mossberry");
  EXPECT_EQ(Preferences::GetString("CPDataLanguageKey"), "French");
}

TEST_F(CornerBackendTest, ANewDocumentWaitsForRunningDownloadsAndForTheParentToLeave) {
  OpenTitleWithData();
  OpenAboutUs();
  CPDataManager& manager = CPDataManager::Instance();
  const auto document = [&](std::string_view title) {
    return fmt::format(
        R"({{"aboutUs": {{"headerImageTitle": "{}", "socialLinks": [{{"socialImage": "{}"}}]}}}})", title,
        server.Url("/slow.png"));
  };
  server.Serve("/slow.png", {.manner = LoopbackServer::Manner::Held});
  // The first document is taken at once and starts a download that is held. The other two arrive
  // during it and must wait, and of these the last one wins.
  for (const char* title : {"First", "Second", "Third"}) manager.OnBackendDataReceived(document(title));
  EXPECT_EQ(CPDataManager::Data()->aboutUs.headerImageTitle, "First");
  server.Release("/slow.png");
  ASSERT_TRUE(AwaitData());
  KivoLogger::Enabled(true);
  // A number where a list belongs makes the document unreadable. It must be logged and must not
  // replace the stored "Third".
  manager.OnBackendDataReceived(R"({"aboutUs": {"socialLinks": 3}})");
  EXPECT_THAT(log, Contains(HasSubstr("Can't deserialize CPData: ")));
  EXPECT_EQ(Preferences::GetString("CPDataCache"), document("Third"));
  // About Us is still open, so it keeps the content the parent is reading until Back has left the
  // page.
  EXPECT_EQ(TextAt("Header/Title"), "Summer at Mossberry");

  game->Back();
  game->Wait(2);
  EXPECT_EQ(TextAt("Header/Title"), "Third");
  EXPECT_EQ(Scene::FindObject("Social")->Children().size(), 1U);
  EXPECT_FALSE(Shows("CPPromo/Face")) << "the new document has no promotion";
}

TEST_F(CornerPlaythrough, ButtonsThatCameInByThemselvesGoOutWithTheOthers) {
  // A stored document without modules brings the title up without the two buttons. They then have
  // to come in later, on their own, when the modules arrive.
  data.Write("preferences.json", R"({"CPDataCache": "{}"})");
  OpenTitle();
  EXPECT_FALSE(Shows("NewsButton") || Shows("PromoButton"));
  CPDataManager::Instance().OnBackendDataReceived(
      R"({"crosspromotionModules": ["newsModule", "promotionModule"]})");
  game->Wait(1.1F);
  EXPECT_TRUE(Shows("CPNews/Face") && Shows("CPPromo/Face"));

  Tap(The<InputDetector>("StartButton"));
  game->Wait(1.1F);
  EXPECT_FALSE(Shows("NewsButton") || Shows("PromoButton") || Shows("ParentsButton"));
}

}  // namespace
