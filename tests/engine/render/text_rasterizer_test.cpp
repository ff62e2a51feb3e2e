/*
 * Checks text as measured by MeasureText and as drawn by RasterizeText. The tests compare sizes
 * under the same options, or read the rows of a drawn image to find where its ink lies. They cover
 * wrapping, shrinking, alignment, characters from other fonts and malformed text.
 */
#include "engine/render/text_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace {

constexpr std::string_view kSentence = "Ask a grown-up to help you with this";
constexpr float kMargins = 4;

TEST(TextRasterizer, WrapsAndThenShrinksToFit) {
  const Vec2 oneLine = MeasureText(kSentence, {});
  const Vec2 wrapped = MeasureText(kSentence, {.maxWidth = 200});
  EXPECT_GT(oneLine.x, 400);
  EXPECT_LE(wrapped.x, 200 + kMargins);
  EXPECT_GT(wrapped.y, 2 * oneLine.y);

  const Image shrunk = RasterizeText(kSentence, {.maxWidth = 200, .maxHeight = 50, .minSize = 8});
  EXPECT_LE(shrunk.Height(), 50 + kMargins);
  // The shrunk text still has to use most of the 200 it may take, so shrinking far more than the
  // height of 50 asks for fails here.
  EXPECT_GT(shrunk.Width(), 140);
  EXPECT_LT(MeasureText("Unbreakable", {.maxWidth = 100, .minSize = 8}).y, oneLine.y)
      << "a word is kept whole";
}

TEST(TextRasterizer, GivesPicturesOfTheMeasuredSizeWithNoSideAPowerOfTwo) {
  // Without the extra pixel, three of these sizes would give a side of 16, 32 or 256 pixels.
  for (float size = 6; size <= 90; size += 1) {
    const Image image = RasterizeText("Hi you", {.size = size, .outline = size / 10});
    EXPECT_EQ(Vec2(image.Width(), image.Height()),
              MeasureText("Hi you", {.size = size, .outline = size / 10}));
    EXPECT_FALSE(std::has_single_bit(unsigned(image.Width())) ||
                 std::has_single_bit(unsigned(image.Height())))
        << image.Width() << "x" << image.Height() << " at " << size;
  }
}

TEST(TextRasterizer, AlignsShortLines) {
  for (const TextAlignment alignment : kEnumValues<TextAlignment>) {
    const Image image = RasterizeText("wide wide wide\nI", {.alignment = alignment, .maxWidth = 900});
    const auto lowerLine = image.Row(image.Height() / 4);
    // The brightest pixel of the lone letter lies in the left, middle or right third, which the
    // division turns into 0, 1 or 2: column 50 of 100 gives 150 / 100 = 1. The values of the enum
    // must keep that order.
    const auto ink = std::ranges::max_element(lowerLine) - lowerLine.begin();
    EXPECT_EQ(3 * ink / image.Width(), int(alignment));
  }
}

TEST(TextRasterizer, TakesMissingCharactersFromOtherFontsAndSurvivesBadText) {
  // The character for "one" is a single bar, where the box for a missing character would be tall.
  const Image one = RasterizeText("一", {});
  int inkedRows = 0;
  for (int y = 0; y < one.Height(); ++y) inkedRows += std::ranges::max(one.Row(y)) > 0;
  EXPECT_GT(inkedRows, 0);
  EXPECT_LT(inkedRows, 10);

  EXPECT_FALSE(RasterizeText("\xff\xfe", {}).IsEmpty());
  EXPECT_TRUE(RasterizeText("", {}).IsEmpty());
}

}  // namespace
