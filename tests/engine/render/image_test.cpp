#include "engine/render/image.h"

#include "render_test.h"

TEST(Image, PngKeepsEveryPixelAndTheFormat) {
  Image clear = FourColors();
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
  const std::size_t before = MappedBlocks::BytesHeld();
  {
    auto decoded = Image::Decode(file);
    ASSERT_TRUE(decoded);
#ifndef __SANITIZE_ADDRESS__  // whose build takes every block from the heap, to watch it
    EXPECT_EQ(MappedBlocks::BytesHeld(), before + decoded->Bytes().size());
#endif
    Image copy = *decoded;
    copy.SetPixel(511, 511, kBluePixel);
    EXPECT_EQ(decoded->Pixel(511, 511), kRedPixel);
    EXPECT_EQ(copy.Pixel(511, 511), kBluePixel);
    copy = *decoded;
    EXPECT_TRUE(std::ranges::equal(copy.Bytes(), large.Bytes()));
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
  const auto image = Image::Decode({kFile, sizeof kFile - 1});
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Pixel(0, 0), kBluePixel);
  EXPECT_EQ(image->Pixel(0, 1), kRedPixel);
}

TEST(Image, RefusesWhatIsTooBigOrBroken) {
  const Image image(40, 8, PixelFormat::Rgb, {200, 100, 50, 255});
  for (const std::string& file : {image.EncodePng(), image.EncodeJpeg()}) {
    ASSERT_TRUE(Image::Decode(file, 40));
    EXPECT_THAT(Image::Decode(file, 40)->Pixel(20, 4), IsAbout(200, 100, 50));
    EXPECT_FALSE(Image::Decode(file, 39));
    EXPECT_FALSE(Image::Decode(file.substr(0, 30)));
  }
  EXPECT_FALSE(Image::Decode(""));
  EXPECT_FALSE(Image::Decode("GIF89a and then some more bytes"));
}
