/*
 * Writes variants of the packaged settings and checks how their text is converted into build data.
 * A value that cannot be converted can make the whole set give way to fake data, so that real and
 * default values are not mixed. The deployment names and the URL encoder are tested on their own.
 */
#include "framework/deploy/build_checker.h"

#include "engine/io/resources.h"
#include "framework/deploy/kivo_deploy_runtime_utils.h"
#include "framework/deploy/url_encoder.h"
#include "support/engine_test.h"

namespace {

using namespace Kivo::Deploy;
using namespace Kivo::Deploy::Runtime;

class BuildCheckerTest : public EngineTest {
 protected:
  /// The packaged settings, with `members` in place of those of the same names.
  void Change(std::string_view members) {
    const std::string packaged = *Resources::ReadBytes("KivoRuntimeSettings.json");
    // The last brace is cut off and added again after the new members, so a repeated name stands
    // twice and the later one must count.
    resources.Write("KivoRuntimeSettings.json",
                    fmt::format("{},{}}}", packaged.substr(0, packaged.rfind('}')), members));
  }
};

TEST_F(BuildCheckerTest, ConvertsTheSettingsAndPrintsThemOnce) {
  Change(
      R"("Platform": "Amazon", "Plan": "amazon", "OBBMode": "2", "OBBVersion": " +42 ", "AdvertisementEnabled": "TRUE")");
  const auto& build = BuildChecker::GetData();
  EXPECT_EQ(build.bundleIdentifier, "com.mossberry.scoops");
  EXPECT_EQ(BuildChecker::GetPlatform(), Platforms::Amazon);
  // The lower case name is not found, which by itself does not discard the rest.
  EXPECT_EQ(BuildChecker::GetPlan(), Plans::Unknown);
  EXPECT_EQ(build.obbMode, OBBMode::ByVersionCode);
  EXPECT_EQ(build.obbVersion, 42);
  EXPECT_TRUE(build.advertisementEnabled);
  // Several reads have been made by now, but only the first one prints.
  EXPECT_EQ(log.size(), 11U);
  EXPECT_THAT(log, testing::Contains("buildData.deploymentInfo.platform=Kivo.Deploy.Platforms.Amazon"));
}

class BadBuildSetting : public BuildCheckerTest, public testing::WithParamInterface<const char*> {};

TEST_P(BadBuildSetting, DiscardsAllTheOthers) {
  Change(GetParam());
  EXPECT_EQ(BuildChecker::GetData().bundleIdentifier, "com.mossberry.unknown");
  EXPECT_EQ(BuildChecker::GetBuildEnvironment(), BuildEnvironment::Unknown);
  EXPECT_FALSE(BuildChecker::GetData().advertisementEnabled);
  EXPECT_THAT(log, testing::Contains("Fake data"));
}

// The 42 has no quotes, where the settings keep numbers as text, and 2147483648 is one more than a
// 32 bit int holds.
INSTANTIATE_TEST_SUITE_P(BuildChecker, BadBuildSetting,
                         testing::Values("not JSON", R"("BundleVersionCode": 42)", R"("OverlayMode": "full")",
                                         R"("OBBMode": "3")", R"("OBBVersion": "2147483648")",
                                         R"("Platform": "IPlatform")"));

TEST(DeploymentMarkers, AreFoundByFullNameOrInAnyCase) {
  using namespace KivoDeployRuntimeUtils;
  EXPECT_EQ(GetClass<IPlan>("Kivo.Deploy.Plans.Google"), Plans::Google);
  // The short name is not enough for this lookup.
  EXPECT_EQ(GetClass<IPlan>("Google"), std::nullopt);
  EXPECT_EQ(GetPlanFromDifferentStringFormat("amazonfreetime"), Plans::AmazonFreeTime);
}

TEST(URLEncoder, RoundTripsAndClearsOnAMalformedPart) {
  URLEncoder encoder;
  ASSERT_TRUE(encoder.Load("a=x+y%26%c3%bc&b=100%"));
  EXPECT_EQ(encoder.TryGetValue("a"), "x y&ü");
  // A space is written as %20 though it came as a plus, and the lone percent sign is kept and
  // escaped.
  EXPECT_EQ(encoder.ToString(), "a=x%20y%26%C3%BC&b=100%25");
  // The second equals sign makes the pair malformed, and the pairs loaded earlier go too.
  EXPECT_FALSE(encoder.Load("c=1=2"));
  EXPECT_EQ(encoder.ToString(), "");
}

}  // namespace
