#pragma once

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "support/engine_test.h"

inline constexpr Color32 kRedPixel{255, 0, 0, 255};
inline constexpr Color32 kGreenPixel{0, 255, 0, 255};
inline constexpr Color32 kBluePixel{0, 0, 255, 255};
inline constexpr Color32 kBlackPixel{0, 0, 0, 255};
inline constexpr Color32 kWhitePixel{255, 255, 255, 255};

inline void PrintTo(const Color32& color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

MATCHER_P3(IsAbout, r, g, b, "") {
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

/// Red and green along the bottom, blue and white along the top.
inline Image FourColors() {
  Image image(2, 2, PixelFormat::Rgba, kWhitePixel);
  image.SetPixel(0, 0, kRedPixel);
  image.SetPixel(1, 0, kGreenPixel);
  image.SetPixel(0, 1, kBluePixel);
  return image;
}

/// A black square screen whose camera "Eye" sees x and y from -1 to 1, and the texture "four".
class RenderTest : public EngineTest {
 protected:
  static constexpr int kSide = 100;

  RenderTest() {
    Screen::Resize(kSide, kSide);
    resources.Write("four.png", FourColors().EncodePng());
    resources.Write("four.texture.json", R"({"filter": "Nearest"})");
    Place(R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
               "components": {"Camera": {"orthographic": true, "orthographicSize": 1}}}])");
  }

  static Image Draw() {
    Rendering::DrawFrame();
    return Rendering::Capture();
  }

  /// The colour that a fresh frame has at a point of the world.
  static Color32 Seen(float x, float y) {
    return Draw().Pixel(int((x + 1) * kSide / 2), int((y + 1) * kSide / 2));
  }
};
