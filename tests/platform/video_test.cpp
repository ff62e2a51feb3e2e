#include "engine/core/content_error.h"
#include "engine/io/files.h"
#include "engine/render/image.h"
#include "platform/folders.h"
#include "platform/video_decoder.h"
#include "support/engine_test.h"

namespace {

class VideoTest : public EngineTest {
 protected:
  static Vec3 ColorAt(const Image& picture, int y) {
    const Color color = picture.Pixel(18, y).ToColor();
    return {color.r, color.g, color.b};
  }

  /// 36 by 20 at ten frames a second: a second of red over black, a second of green, a frame of blue.
  /// The encoder has left out the repeated frames.
  const std::string file = Files::Read(Folders::Assets() + "/../tests/platform/three_stills.ogv").value();
};

TEST_F(VideoTest, PicturesComeByTheirTimestampsAndRightWayUp) {
  VideoDecoder decoder(file);
  EXPECT_NEAR(decoder.Duration(), 2.1, 1e-6);
  EXPECT_EQ(decoder.SoundTrack(), "");
  const std::tuple<double, Vec3, Vec3> cases[] = {{0, {1, 0, 0}, {0, 0, 0}},
                                                  {0.99, {1, 0, 0}, {0, 0, 0}},
                                                  {1.01, {0, 1, 0}, {0, 1, 0}},
                                                  {1.99, {0, 1, 0}, {0, 1, 0}},
                                                  {9, {0, 0, 1}, {0, 0, 1}}};
  Image picture;  // each picture is written over the one before
  for (const auto& [time, top, bottom] : cases) {
    decoder.AdvanceTo(time);
    decoder.Picture(picture);
    ASSERT_EQ(Vec2(picture.Width(), picture.Height()), Vec2(36, 20));
    EXPECT_THAT(ColorAt(picture, 17), IsNear(top, 0.05F)) << time;
    EXPECT_THAT(ColorAt(picture, 2), IsNear(bottom, 0.05F)) << time;
  }
}

TEST_F(VideoTest, DamagedFilesAreErrors) {
  std::string flipped = file;
  flipped[200] ^= 1;
  for (const std::string& broken :
       {std::string(), file.substr(0, 100), file.substr(0, file.size() - 1), flipped})
    EXPECT_THROW(VideoDecoder{broken}, ContentError) << broken.size();
}

}  // namespace
