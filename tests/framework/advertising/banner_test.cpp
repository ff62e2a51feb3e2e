/*
 * Follows banners from request through showing to hiding, for the sample network and for the
 * editor's placeholder, which share one check. The remaining tests overlap these steps: a request
 * runs while a banner is shown, hidden or dropped along with its network. A request and the banner
 * on screen are independent, so each must get its own reports.
 */
#include "engine/core/application.h"
#include "framework/advertising/advertising_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BannerTest : public AdvertisingTest {
 protected:
  void Load() {
    ads.RequestBanner();
    EXPECT_THAT(Heard(), ElementsAre("banner loaded"));
  }

  void CheckReplacingAndHiding(std::string_view name) {
    Use("");
    EXPECT_FALSE(ads.ShowBanner());
    EXPECT_THAT(Heard(), ElementsAre("banner failed"));
    Load();
    EXPECT_EQ(ads.ShowBanner().value().GetDebugString(), "Publisher : SuperAwesome - Banner");
    EXPECT_THAT(Heard(), ElementsAre("banner shown"));
    // Showing uses up the loaded banner, and a banner, unlike an interstitial, does not count as
    // the module being on screen.
    EXPECT_FALSE(ads.HasBanner() || ads.IsModuleOnScreen());
    const Ref<SceneObject> first = &At(name);

    Load();
    ads.ShowBanner();
    EXPECT_THAT(Heard(), ElementsAre("banner closed", "banner shown"));
    // The weak reference has gone empty, so the banner found under this name is a new object.
    EXPECT_TRUE(!first && IsUp(name));
    ads.HideBanner();
    ads.HideBanner();
    EXPECT_THAT(Heard(), ElementsAre("banner closed"));
    EXPECT_FALSE(IsUp(name));
  }
};

TEST_F(BannerTest, ANewBannerReplacesTheOld) { CheckReplacingAndHiding("SampleBanner"); }

TEST_F(BannerTest, ThePlaceholderBehavesTheSame) {
  Application::isEditor = true;
  CheckReplacingAndHiding("EditorBannerAd");
}

TEST_F(BannerTest, AnErrorMovesOnAtOnceButAnEmptyAnswerWaitsOutItsTime) {
  backend.SetOutcomes("SuperAwesomeBanner", "Error, Fill, NoFill, Silence");
  Use("", "AdMob,SuperAwesome");
  Load();
  ads.ShowBanner();
  Heard();
  // Load used up Error and Fill within half a second. This request meets NoFill and is held until
  // about 6 seconds are over, while the old banner stays up.
  ads.RequestBanner();
  EXPECT_THAT(Heard(5.9F), IsEmpty());
  EXPECT_THAT(Heard(0.2F), ElementsAre("no banner"));
  EXPECT_TRUE(IsUp("SampleBanner"));
}

TEST_F(BannerTest, ShowingAndHidingLeaveARunningRequestAlone) {
  Use("");
  Load();
  // The fill arrives after 2 seconds, one second after the hiding, and must still be reported.
  backend.SetOutcomes("SuperAwesomeBanner", "Fill 2");
  ads.ShowBanner();
  ads.RequestBanner();
  RunFor(1);
  ads.HideBanner();
  EXPECT_THAT(Heard(2), ElementsAre("banner shown", "banner closed", "banner loaded"));
}

TEST_F(BannerTest, ABannerHiddenBeforeItAppearsNeverDoes) {
  Use("");
  Load();
  ads.ShowBanner();
  ads.HideBanner();
  EXPECT_THAT(Heard(), ElementsAre("banner closed"));
  EXPECT_FALSE(IsUp("SampleBanner"));
}

TEST_F(BannerTest, DroppingTheNetworkClosesItsBannerAndEndsItsTimeOut) {
  Use("");
  Load();
  ads.ShowBanner();
  backend.SetOutcomes("SuperAwesomeBanner", "Silence");
  ads.RequestBanner();
  Heard();
  Loads();
  Use("", "");
  // Ten seconds outlast the 6 second time-out, so a timer left running would show up as a second
  // "no banner".
  EXPECT_THAT(Heard(10), ElementsAre("banner closed", "no banner"));
  EXPECT_THAT(Loads(), IsEmpty());
  EXPECT_FALSE(IsUp("SampleBanner"));
}

}  // namespace
