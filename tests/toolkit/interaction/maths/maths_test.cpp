#include <map>

#include "support/engine_test.h"
#include "toolkit/interaction/maths/hsb_color_model.h"
#include "toolkit/interaction/maths/random_list.h"
#include "toolkit/interaction/maths/vector3_extensions.h"
#include "toolkit/interaction/maths/vector3_helper.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

TEST(MathUtils, TheEndsOfARandomRangeComeHalfAsOften) {
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[MathUtils::BetterRandomInt(3, 1)];
  EXPECT_EQ(counts.size(), 3);
  EXPECT_NEAR(counts[1], 1000, 150);
  EXPECT_NEAR(counts[2], 2000, 150);
}

TEST(MathUtils, NumberListsAndSplines) {
  EXPECT_THAT(MathUtils::createNumberList(3), ElementsAre(0, 1, 2));
  EXPECT_THAT(MathUtils::createNumberList(-3), ElementsAre());
  EXPECT_THAT(MathUtils::GetSplinePoint({0, 0}, {1, 1}, {2, 1}, {5, 0}, 0.5F),
              IsNear(Vec2(1.375F, 1.125F), 1e-6));
}

TEST(Vectors, ClampedLengthsAndSignedAngles) {
  using namespace Vector3Extensions;
  EXPECT_EQ(CopyClampMagnitude(Vec3(0), 2, 3), Vec3(0));
  EXPECT_THAT(CopyClampMagnitude({3, 4, 0}, 0, 1), IsNear(Vec3(0.6F, 0.8F, 0), 1e-6));
  EXPECT_THAT(CopyClampMagnitude({3, 4, 0}, 10, 20), IsNear(Vec3(6, 8, 0), 1e-5));
  EXPECT_NEAR(GetCWAngleInPlane({0, 1}, {1, 0}), 90, 1e-3);
  EXPECT_NEAR(Vector3Helper::GetAngleInXYPlane({1, 0, 9}, {1, 1, -9}), -45, 1e-3);
  EXPECT_NEAR(Vector3Helper::GetAngleInXZPlane({1, 5, 0}, {0, -2, 1}), 90, 1e-3);
  EXPECT_NEAR(Vector3Helper::GetAngleInYZPlane({0, 3, 0}, {4, 0, 1}), -90, 1e-3);
}

TEST(HSBColorModel, GoesRoundTheHuesAndRejectsWhatIsOutOfRange) {
  using HSBColorModel::FromAhsb;
  const struct {
    float hue;
    int r, g, b;
  } hues[] = {{15, 255, 63, 0},  {75, 191, 255, 0},  {135, 0, 255, 63}, {195, 0, 191, 255},
              {255, 63, 0, 255}, {315, 255, 0, 191}, {360, 255, 0, 0}};
  for (const auto& [hue, r, g, b] : hues)
    EXPECT_EQ(FromAhsb(255, hue, 1, 0.5F), Color::FromBytes(r, g, b)) << hue;
  EXPECT_EQ(FromAhsb(128, 200, 0, 0.5F), Color::FromBytes(127, 127, 127, 128));
  EXPECT_EQ(FromAhsb(255, 120, 0.5F, 0.75F), Color::FromBytes(159, 223, 159));

  EXPECT_THAT([] { FromAhsb(256, -1, 1, 1); }, ThrowsMessage<std::out_of_range>(HasSubstr("alpha")));
  EXPECT_THAT(
      [] { FromAhsb(255, 360.5F, 1, 1); },
      ThrowsMessage<std::out_of_range>(HasSubstr("hue is 360.5: Value must be within a range of 0 - 360.")));
}

TEST(RandomList, DrawsEachEntryOnceThenRefillsFromItsSourceAsItIsByThen) {
  std::vector source{1, 2, 3};
  RandomList list(source);
  source = {7};
  const std::vector drawn{list.GetAny(), list.GetAny(), list.GetAny()};
  EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT(list.GetRemaining(), ElementsAre(7));
  list.RemoveFromRemaining(8);
  list.RemoveFromRemaining(7);
  EXPECT_THROW(list.GetAny(), std::out_of_range);
}
