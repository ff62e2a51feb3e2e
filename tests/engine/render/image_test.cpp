/*
 * Checks that pictures survive encoding and decoding, that files from other programs are read
 * correctly, and that unsuitable ones give an empty result. Most tests decode bytes held in memory
 * and compare the format and chosen pixels. Small PNG files are spelled out as literals, while
 * JPEG files come from the test folder. Pixel (0, 0) is the bottom left, so the rows of a file are
 * turned over on the way in.
 */
#include "engine/render/image.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/files.h"
#include "platform/folders.h"
#include "render_test.h"

using namespace std::string_view_literals;

TEST(Image, PngKeepsEveryPixelAndTheFormat) {
  Image clear = FourColors();
  // A translucent pixel whose colours must come back exactly, so they may not be multiplied by the
  // alpha on the way. The second image checks that a picture without alpha stays without it.
  clear.SetPixel(1, 1, {10, 20, 30, 40});
  for (const Image& image : {clear, clear.Converted(PixelFormat::Rgb)}) {
    const auto decoded = Image::Decode(image.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Format(), image.Format());
    EXPECT_TRUE(std::ranges::equal(decoded->Bytes(), image.Bytes()));
  }
}

TEST(Image, ADecodedPictureGivesItsPagesBackAndItsCopiesAreItsOwn) {
  Image large(512, 512);  // a megabyte, well over what is mapped
  large.SetPixel(511, 511, kRedPixel);
  const std::string file = large.EncodePng();
  // Taken after the source picture and its file exist, so the difference below belongs to the
  // decoded image alone.
  const std::size_t before = MappedBlocks::BytesHeld();
  {
    auto decoded = Image::Decode(file);
    ASSERT_TRUE(decoded);
#ifndef __SANITIZE_ADDRESS__  // whose build takes every block from the heap, to watch it
    EXPECT_EQ(MappedBlocks::BytesHeld(), before + decoded->Bytes().size());
#endif
    Image copy = *decoded;
    // Writing to the copy must not reach the original, so the two may not share their pixels at
    // this point.
    copy.SetPixel(511, 511, kBluePixel);
    EXPECT_EQ(decoded->Pixel(511, 511), kRedPixel);
    EXPECT_EQ(copy.Pixel(511, 511), kBluePixel);
    // Assignment has to replace the blue pixel just written; comparing with the source shows that
    // nothing of it is left.
    copy = *decoded;
    EXPECT_TRUE(std::ranges::equal(copy.Bytes(), large.Bytes()));
    // The moved image takes over the pixels and dies at the end of this block, by which time they
    // must have been given back once, with nothing held by the emptied original.
    const Image moved = std::move(*decoded);
    EXPECT_EQ(moved.Pixel(511, 511), kRedPixel);
  }
  EXPECT_EQ(MappedBlocks::BytesHeld(), before);
}

TEST(Image, RowsRunFromTheBottom) {
  // One column, written by another program: red above blue.
  constexpr char kFile[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02"
      "\x08\x02\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\x00\x02"
      "\xff\x01\x08\x00\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
  // The length is given explicitly because the data contains zero bytes, and one is taken off for
  // the zero that ends the literal.
  const auto image = Image::Decode({kFile, sizeof kFile - 1});
  ASSERT_TRUE(image);
  // PNG stores its top row first, so the blue that comes last in the file belongs at y = 0.
  EXPECT_EQ(image->Pixel(0, 0), kBluePixel);
  EXPECT_EQ(image->Pixel(0, 1), kRedPixel);
}

TEST(Image, ReadsTheKindsOfPngThatOtherProgramsWrite) {
  struct Case {
    std::string_view name, file;
    PixelFormat format;
    std::vector<std::pair<glm::ivec2, Color32>> pixels;
  };
  // The sv suffix keeps the full length of each literal; a plain conversion from a character
  // pointer would stop at the first zero byte. Grey files come out as Rgb with three equal
  // channels, and the sixteen-bit one must give the same values as the eight-bit one, without a
  // gamma correction. The palette with a transparent entry has to become Rgba.
  const std::vector<Case> cases = {
      {"grey",
       "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
       "\x08\x00\x00\x00\x00\xd1\x49\x20\x56\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x70\x38\x00\x00"
       "\x01\x43\x01\x01\x05\x11\x77\x7c\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
       PixelFormat::Rgb,
       {{{0, 0}, {64, 64, 64, 255}}, {{1, 0}, {192, 192, 192, 255}}}},
      {"sixteen-bit grey, with no word on its gamma",
       "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
       "\x10\x00\x00\x00\x00\x81\xd9\xfc\x15\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\x70\x60\x38\xf0"
       "\x1f\x00\x03\x84\x02\x00\xae\xa0\x66\xe4\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
       PixelFormat::Rgb,
       {{{0, 0}, {64, 64, 64, 255}}, {{1, 0}, {192, 192, 192, 255}}}},
      {"a palette with a transparent entry",
       "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
       "\x01\x03\x00\x00\x00\xce\xec\xed\xc9\x00\x00\x00\x06\x50\x4c\x54\x45\xff\x00\x00\x00\x00\xff\x6c"
       "\xa1\xfd\x8e\x00\x00\x00\x02\x74\x52\x4e\x53\xff\x00\xe5\xb7\x30\x4a\x00\x00\x00\x0a\x49\x44\x41"
       "\x54\x78\x9c\x63\x70\x00\x00\x00\x42\x00\x41\x29\x37\xf4\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae"
       "\x42\x60\x82"sv,
       PixelFormat::Rgba,
       {{{0, 0}, kRedPixel}, {{1, 0}, {0, 0, 255, 0}}}},
      {"interlaced",
       "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x03"
       "\x08\x06\x00\x00\x00\x56\x28\xb5\xbf\x00\x00\x00\x1f\x49\x44\x41\x54\x78\x9c\x63\xe4\x12\x91\xd3"
       "\x60\x60\x60\x60\xd8\x17\x20\x72\x9d\x11\xc6\x61\x60\x60\x60\x60\x62\x40\x02\x00\x4f\xbf\x02\xc6"
       "\x83\x50\x1e\xe2\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
       PixelFormat::Rgba,
       {{{2, 2}, {200, 100, 50, 255}}, {{0, 0}, {10, 20, 30, 40}}, {{2, 0}, {10, 20, 30, 40}}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto image = Image::Decode(each.file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Format(), each.format);
    for (const auto& [at, color] : each.pixels) EXPECT_EQ(image->Pixel(at.x, at.y), color);
  }
}

std::string TestPicture(const std::string& name) {
  // The pictures are found relative to the assets folder, and value() throws when there is none to
  // give, so a missing file fails the test at once.
  return Files::Read(Folders::Assets() + "/../tests/engine/render/" + name).value();
}

TEST(Image, ReadsBothFormatsAndRefusesWhatIsTooBigOrBroken) {
  struct Case {
    const char* name;
    std::string file;  // 40 by 16 pixels, in two halves of one colour each
    Color32 bottom, top;
  };
  const Color32 orange{200, 100, 50, 255}, blue{50, 100, 200, 255}, grey{120, 120, 120, 255};
  // Starts all orange and paints rows 8 to 15 blue, which is the upper half since y grows upwards.
  Image halves(40, 16, PixelFormat::Rgb, orange);
  for (int y = 8; y < 16; ++y)
    for (int x = 0; x < 40; ++x) halves.SetPixel(x, y, blue);
  const std::vector<Case> cases{
      {"png", halves.EncodePng(), orange, blue},
      {"jpeg", TestPicture("orange_under_blue.jpg"), orange, blue},
      {"grey jpeg", TestPicture("grey.jpg"), grey, grey},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The limit is inclusive: a picture 40 wide passes with 40 and is refused with 39 below.
    const auto image = Image::Decode(each.file, 40);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Format(), PixelFormat::Rgb);
    EXPECT_EQ(std::pair(image->Width(), image->Height()), std::pair(40, 16));
    // Rows 2 and 13 keep clear of the seam between 7 and 8, and the match is approximate because
    // JPEG is lossy.
    EXPECT_THAT(image->Pixel(20, 2), IsAbout(each.bottom.r, each.bottom.g, each.bottom.b));
    EXPECT_THAT(image->Pixel(20, 13), IsAbout(each.top.r, each.top.g, each.top.b));
    EXPECT_FALSE(Image::Decode(each.file, 39));
    // Thirty bytes still begin like a real file, so this fails on missing data and not on an
    // unknown format.
    EXPECT_FALSE(Image::Decode(each.file.substr(0, 30)));
  }
  EXPECT_FALSE(Image::Decode(""));
  EXPECT_FALSE(Image::Decode("GIF89a and then some more bytes"));
}

TEST(Image, AJpegThatItsDecoderRefusesIsNoPicture) {
  // Twelve bits a sample, in a header that declares a fair size.
  std::string file = TestPicture("orange_under_blue.jpg");
  // This is the marker of a baseline JPEG frame header. Two bytes of marker and two of length come
  // before the sample depth, hence the offset of 4 below.
  const std::size_t frame = file.find("\xff\xc0");
  ASSERT_NE(frame, std::string::npos);
  file[frame + 4] = 12;
  // The size can still be read, so the refusal that follows has to come from the decoding itself
  // and not from the size check.
  ASSERT_TRUE(Image::DeclaredSize(file));
  EXPECT_FALSE(Image::Decode(file));
}
