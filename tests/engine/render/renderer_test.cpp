/*
 * Draws small scenes on a 100 by 100 screen and checks single pixels of the result against the
 * colours that shading, sorting, materials, textures, sprites and text should give. A test places
 * objects from JSON, often changes their material, mesh or texture through the renderer, and then
 * calls Seen or Draw, which render a fresh frame and read it back. The world spans -1 to 1, so a
 * unit quad about the middle covers pixels 25 to 74 each way. The last two tests turn to the
 * shaders' variants and to the errors that bad content raises.
 */
#include "engine/io/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "render_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

class RendererTest : public RenderTest {
 protected:
  // The material goes into the JSON as it stands, so it is either an object or a name that brings
  // its own quotes, as "flat" does below. The name and the mesh get their quotes here.
  MeshRenderer& PlaceMesh(std::string_view name, std::string_view mesh, std::string_view material) {
    Place(fmt::format(
        R"([{{"name": "{}", "components": {{"MeshRenderer": {{"mesh": "{}", "material": {}}}}}}}])", name,
        mesh, material));
    return At<MeshRenderer>(name);
  }
};

TEST_F(RendererTest, ToonShadingIsLitFromTheUpperLeftAndOutlinedInADarkerShade) {
  PlaceMesh("Ball", "sphere", R"({"_Color": "#c8c8c8", "_Outline": 0.1, "_Gloss": 0})");
  // A mirrored object must not turn inside out.
  for (const Vec3 scale : {Vec3(1), Vec3(-1, 1, 1)}) {
    At("Ball").SetLocalScale(scale);
    EXPECT_THAT(Seen(-0.2F, 0.2F), IsAbout(200, 200, 200));
    EXPECT_THAT(Seen(0.2F, -0.3F), IsAbout(176, 152, 168));
    // The body reaches 0.5 from its centre and the outline 0.1 further: 0.54 lies in the outline
    // and 0.66 beyond it.
    EXPECT_THAT(Seen(0.54F, 0), IsAbout(110, 76, 90));
    EXPECT_EQ(Seen(0.66F, 0), kBlackPixel);
  }
  // The body now starts at 1.52 - 0.5 = 1.02, just past the edge of the view at 1, while its
  // outline starts at 0.92. An object culled by the bounds of its body alone would lose the strip
  // seen at 0.97.
  At("Ball").SetPosition({1.52F, 0, 0});
  EXPECT_THAT(Seen(0.97F, 0), IsAbout(110, 76, 90)) << "an outline shows while its body is out of view";
}

TEST_F(RendererTest, AnOutlineThinnerThanAPixelStaysUnbroken) {
  At<Camera>("Eye").backgroundColor = kWhite;
  // A pixel is 2 / 100 = 0.02 units wide, so this outline covers about a third of one and could
  // fall between the samples.
  PlaceMesh("Ball", "sphere", R"({"_Outline": 0.007, "_Unlit": 1})");
  const Image frame = Draw();
  // With an unlit ball on white, a dark value in a row has to come from the outline. The rows stop
  // short of the ball's top and bottom, at about 25 and 75.
  for (int y = 30; y < 70; ++y) EXPECT_LT(std::ranges::min(frame.Row(y)), 170) << "row " << y;
}

TEST_F(RendererTest, EdgesAreAntiAliased) {
  const auto greyPixels = [] {
    const Image frame = Draw();
    // White on black gives a grey pixel three equal channels, so each is counted three times and
    // the sum is divided by 3. The bounds leave out values that are black or white but for
    // rounding.
    return std::ranges::count_if(frame.Bytes(), [](int value) { return value > 20 && value < 235; }) / 3;
  };
  PlaceMesh("Quad", "quad", R"({"shader": "shader/unlit"})");
  // The quad's edges at -0.5 and 0.5 fall on the pixel borders 25 and 75, so no pixel is covered
  // in part until the quad is turned.
  EXPECT_EQ(greyPixels(), 0) << "level edges and corners stay crisp";
  At("Quad").SetLocalEulerAngles({0, 0, 20});
  EXPECT_GT(greyPixels(), 100);
}

TEST_F(RendererTest, BlendedThingsGoByQueueThenSortingOrderThenDistance) {
  MeshRenderer& near = PlaceMesh("Near", "quad", R"({"shader": "shader/sprite", "_Color": "#ff0000"})");
  MeshRenderer& far = PlaceMesh("Far", "quad", R"({"shader": "shader/sprite", "_Color": "#00ff00"})");
  // The camera looks from z = -10, so this one is further away and is drawn first; the near one
  // then covers it.
  At("Far").SetPosition({0, 0, 1});
  EXPECT_EQ(Seen(0, 0), kRedPixel);
  far.sortingOrder = 1;
  EXPECT_EQ(Seen(0, 0), kGreenPixel);
  // The queue outranks the sorting order: the near quad comes last again although the far one
  // still has the higher order.
  near.OwnMaterial().renderQueue = 3001;
  EXPECT_EQ(Seen(0, 0), kRedPixel);
  near.SetEnabled(false);
  EXPECT_EQ(Seen(0, 0), kGreenPixel);
}

TEST_F(RendererTest, OwnMaterialsAndMeshesLeaveTheSharedOnesAlone) {
  resources.Write("flat.material.json", R"({"shader": "shader/unlit"})");
  MeshRenderer& changed = PlaceMesh("Changed", "quad", R"("flat")");
  PlaceMesh("Other", "quad", R"("flat")").Object().SetPosition({1, 0, 0});
  EXPECT_EQ(Seen(0, 0), kWhitePixel);

  // The material's yellow times the vertices' cyan leaves green: (1 * 0, 1 * 1, 0 * 1). The result
  // shows both changes at once, and the other quad, seen at 0.8, must show neither.
  changed.OwnMaterial().SetColor({1, 1, 0, 1});
  for (Vertex& vertex : changed.OwnMesh().EditVertices()) vertex.color = {0, 1, 1, 1};
  EXPECT_EQ(Seen(0, 0), kGreenPixel);
  EXPECT_EQ(Seen(0.8F, 0), kWhitePixel);
}

TEST_F(RendererTest, EachSubMeshHasItsOwnMaterial) {
  MeshRenderer& renderer = PlaceMesh("Pair", "quad", R"({"shader": "shader/unlit"})");
  // The new sub-mesh has to be there before the quad is added, as the quad goes into the last one.
  // It spans 0.6 to 0.9 across, clear of the first quad, which ends at 0.5.
  renderer.OwnMesh().EditSubMeshes().emplace_back();
  renderer.OwnMesh().AddQuad({0.6F, 0, 0.3F, 0.3F}, {});
  renderer.OwnMaterial(1).SetColor({0, 0, 1, 1});
  EXPECT_EQ(Seen(0, 0), kWhitePixel);
  EXPECT_EQ(Seen(0.7F, 0.1F), kBluePixel);
}

TEST_F(RendererTest, TexturesAreUprightAndScrollAndBlend) {
  Material& material =
      PlaceMesh("Quad", "quad",
                R"({"shader": "shader/blend", "_Unlit": 1, "_MainTex": "four", "wrap": "Repeat"})")
          .OwnMaterial();
  EXPECT_EQ(Seen(-0.25F, -0.25F), kRedPixel);
  EXPECT_EQ(Seen(-0.25F, 0.25F), kBluePixel);
  // At x = 0.25 the quad's own coordinate is 0.75; the offset makes it 1.25, which repeats as
  // 0.25, the red column. Without the repeat wrap it would stay at the green edge.
  material.SetMainTextureOffset({0.5F, 0});
  EXPECT_EQ(Seen(0.25F, -0.25F), kRedPixel);
  material.SetFloat("_Blend", 0.5F);
  EXPECT_THAT(Seen(0.25F, -0.25F), IsAbout(255, 128, 128));
}

TEST_F(RendererTest, OnlyTheAppliedPartOfATextureChanges) {
  // Other textures may be alive already, so only the difference is checked.
  const int before = Texture::LiveCount();
  auto texture = std::make_shared<Texture>(
      Image(3, 3, PixelFormat::Alpha), TextureOptions{.filter = TextureFilter::Nearest, .readable = true});
  EXPECT_EQ(Texture::LiveCount(), before + 1);
  PlaceMesh("Quad", "quad", R"({"shader": "shader/sprite"})").OwnMaterial().SetMainTexture(texture);
  EXPECT_EQ(Seen(0.4F, 0.4F), kBlackPixel);

  texture->Pixels().Fill(kWhitePixel);
  // The part reaches past the 3 by 3 picture and is cut down to the texel (2, 2). The point 0.4
  // falls into it, as (0.4 + 0.5) * 3 = 2.7, while the middle at 1.5 lies in texel 1, which keeps
  // its old value on the GPU although the kept pixels are white.
  texture->Apply({2, 2, 5, 5});
  EXPECT_EQ(Seen(0.4F, 0.4F), kWhitePixel);
  EXPECT_EQ(Seen(0, 0), kBlackPixel);
}

TEST_F(RendererTest, APartOfAPictureChangesTexelByTexel) {
  auto texture =
      std::make_shared<Texture>(Image(3, 3, PixelFormat::Rgba, kBlackPixel),
                                TextureOptions{.filter = TextureFilter::Nearest, .readable = true});
  PlaceMesh("Quad", "quad", R"({"shader": "shader/unlit"})").OwnMaterial().SetMainTexture(texture);
  EXPECT_EQ(Seen(0, 0), kBlackPixel);

  // Opaque pixels go to the GPU as they are, the others premultiplied: both keep to the part.
  for (const Color32 color : {kGreenPixel, Color32{255, 255, 255, 128}}) {
    // The red is never applied: it would show up wherever an upload took in more than the part.
    // What lies outside the part stays black from the first upload through both passes.
    texture->Pixels().Fill(kRedPixel);
    for (int y = 1; y < 3; ++y) {
      for (int x = 0; x < 2; ++x) texture->Pixels().SetPixel(x, y, color);
    }
    texture->Apply({0, 1, 2, 2});
    // The quad is a unit wide, about the middle.
    const auto texel = [](int x, int y) { return Seen((x + 0.5F) / 3 - 0.5F, (y + 0.5F) / 3 - 0.5F); };
    // White at alpha 128 comes out as 255 * 128 / 255 = 128 in each channel, and opaque green
    // stays as it is.
    EXPECT_THAT(texel(0, 2),
                IsAbout(color.r * color.a / 255, color.g * color.a / 255, color.b * color.a / 255));
    EXPECT_EQ(texel(1, 1), texel(0, 2));
    EXPECT_EQ(texel(0, 0), kBlackPixel) << "below the part";
    EXPECT_EQ(texel(2, 1), kBlackPixel) << "beside the part";
  }
}

TEST_F(RendererTest, APictureGoesToTheGpuPremultipliedWhetherOrNotItsPixelsAreKept) {
  // A picture that is not kept is premultiplied where it lies, one that is as a copy.
  for (const bool mipmaps : {false, true}) {
    for (const bool readable : {false, true}) {
      auto texture = std::make_shared<Texture>(
          Image(2, 2, PixelFormat::Rgba, Color32{255, 255, 255, 128}),
          TextureOptions{.filter = TextureFilter::Nearest, .mipmaps = mipmaps, .readable = readable});
      PlaceMesh("Quad", "quad", R"({"shader": "shader/unlit"})").OwnMaterial().SetMainTexture(texture);
      EXPECT_THAT(Seen(0, 0), IsAbout(128, 128, 128)) << "mipmaps " << mipmaps << ", readable " << readable;
      if (readable) {
        EXPECT_EQ(texture->Pixels().Pixel(0, 0), (Color32{255, 255, 255, 128})) << "kept as it came";
      }
      // The next pass places a quad of the same name, and the old one would still cover the
      // middle.
      At("Quad").DestroyNow();
    }
  }
}

TEST_F(RendererTest, AFarTextureShowsTheMeanOfItsTexelsAlsoAfterAChange) {
  Image checker(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) checker.SetPixel(x, y, (x + y) % 2 ? kRedPixel : kBluePixel);
  }
  auto texture =
      std::make_shared<Texture>(std::move(checker), TextureOptions{.mipmaps = true, .readable = true});
  PlaceMesh("Quad", "quad", R"({"shader": "shader/unlit"})").OwnMaterial().SetMainTexture(texture);
  // The quad is now 0.06 * 50 = 3 pixels wide for 64 texels, about 21 texels to a pixel, so one of
  // the small levels is sampled. Half the texels are red and half blue, hence 128 in both
  // channels.
  At("Quad").SetLocalScale(Vec3(0.06F));
  EXPECT_THAT(Seen(0, 0), IsAbout(128, 0, 128));

  texture->Pixels().Fill(kGreenPixel);
  // The part is only 1/64 of the picture. Smaller levels that took in nothing but this part would
  // stay mostly purple, so they have to be made from all the kept pixels.
  texture->Apply({0, 0, 8, 8});
  EXPECT_THAT(Seen(0, 0), IsAbout(0, 255, 0)) << "the smaller levels follow the whole picture";
}

TEST_F(RendererTest, APictureDrawnForATallerScreenKeepsOnlyTheLevelsThisOneSamples) {
  Image checker(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) checker.SetPixel(x, y, (x + y) % 2 ? kRedPixel : kBluePixel);
  }
  resources.Write("checker.png", checker.EncodePng());
  // The screen is 100 pixels tall: only one twice as tall or more leaves out the finest level, and the
  // picture without smaller levels is halved as the one with them.
  for (const bool mipmaps : {true, false}) {
    // 199 / 100 is less than 2 and keeps the finest level, whose corner texel is blue. 200 / 100
    // drops it, and each texel of the 2 by 2 level is the mean of two red and two blue ones.
    for (const auto& [screenHeight, seen] :
         {std::pair(199, kBluePixel), std::pair(200, Color32{128, 0, 128, 255})}) {
      resources.Write("checker.texture.json",
                      fmt::format(R"({{"filter": "Nearest", "mipmaps": {}, "screenHeight": {}}})", mipmaps,
                                  screenHeight));
      const auto texture = Texture::Load("checker");
      // Sprites and layouts can go on reckoning in the picture's own texels, because the dropped
      // level does not show in the size.
      EXPECT_EQ(texture->Size(), Vec2(4)) << "its size is the picture's";
      PlaceMesh("Quad", "quad", R"({"shader": "shader/unlit"})").OwnMaterial().SetMainTexture(texture);
      EXPECT_THAT(Seen(-0.45F, -0.45F), IsAbout(seen.r, seen.g, seen.b)) << screenHeight << " " << mipmaps;
      At("Quad").DestroyNow();
    }
  }
}

TEST_F(RendererTest, APictureDecodedWhenDrawnKeepsItsSizeAndShowsFromItsFirstDraw) {
  constexpr auto kOptions = R"({"filter": "Nearest", "mipmaps": false, "decodeWhenDrawn": true})";
  resources.Write("late.png", FourColors().EncodePng());
  resources.Write("late.texture.json", kOptions);
  std::string cut = FourColors().EncodePng();
  // The PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 keep the size readable.
  cut.resize(40);  // the header whole, the pixels gone
  resources.Write("cut.png", cut);
  resources.Write("cut.texture.json", kOptions);

  const auto late = Texture::Load("late");
  EXPECT_EQ(late->Size(), Vec2(2));
  Material& material = PlaceMesh("Quad", "quad", R"({"shader": "shader/unlit"})").OwnMaterial();
  material.SetMainTexture(late);
  EXPECT_EQ(Seen(-0.25F, -0.25F), kRedPixel);
  EXPECT_EQ(Seen(0.25F, 0.25F), kWhitePixel);

  const auto broken = Texture::Load("cut");
  EXPECT_EQ(broken->Size(), Vec2(2)) << "only its header is read when it is loaded";
  material.SetMainTexture(broken);
  EXPECT_EQ(Seen(0.25F, 0.25F), kBlackPixel) << "what cannot be decoded is drawn clear";

  // Reading ahead does the decoding that the option puts off, so the error comes out of the next
  // Load instead of being drawn as clear. That Load uses up the result, and the one after it reads
  // just the header again.
  Texture::ReadAhead("cut");
  EXPECT_THROW(Texture::Load("cut"), ContentError) << "one read ahead is decoded already";
  EXPECT_EQ(Texture::Load("cut")->Size(), Vec2(2)) << "and taken only once";
}

TEST_F(RendererTest, APictureSetBeforeTheFileIsDecodedStaysSet) {
  resources.Write("late.png", FourColors().EncodePng());
  resources.Write("late.texture.json", R"({"filter": "Nearest", "mipmaps": false, "decodeWhenDrawn": true})");
  const auto texture = Texture::Load("late");
  // The new image has to cancel the decoding that is still due, or the first draw would put the
  // file's red back into this corner.
  texture->SetImage(Image(2, 2, PixelFormat::Rgba, kGreenPixel));
  PlaceMesh("Quad", "quad", R"({"shader": "shader/unlit"})").OwnMaterial().SetMainTexture(texture);
  EXPECT_EQ(Seen(-0.25F, -0.25F), kGreenPixel);
}

TEST_F(RendererTest, ACompressedPictureKeepsItsShadesNearlyAndItsFlatAndClearPartsWhole) {
  // Shades on the left, a flat colour on the right and, with alpha, a clear part and a fading one above; no
  // side is a whole number of blocks.
  constexpr int kSize = 50;
  constexpr int kHalf = kSize / 2;
  const auto picture = [](PixelFormat format) {
    Image image(kSize, kSize, format);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // The shades stay within a byte: 10 * 24 = 240 and 5 * 49 = 245. Below, alpha falls from
        // 255 to 255 - 9 * 24 = 39, so the fading part never becomes fully clear.
        Color32 color =
            x < kHalf ? Color32{uint8_t(10 * x), uint8_t(5 * y), 200, 255} : Color32{40, 160, 90, 255};
        if (format == PixelFormat::Rgba && y >= kHalf)
          color.a = x < kHalf ? 0 : uint8_t(255 - 9 * (x - kHalf));
        image.SetPixel(x, y, color);
      }
    }
    return image;
  };
  // Draws the picture alone and removes the quad again, so that two frames differ only by the
  // compression asked for.
  const auto seen = [&](PixelFormat format, bool compressed) {
    PlaceMesh("Quad", "quad", R"({"shader": "shader/sprite"})")
        .OwnMaterial()
        .SetMainTexture(std::make_shared<Texture>(
            picture(format),
            TextureOptions{.filter = TextureFilter::Nearest, .mipmaps = true, .compressed = compressed}));
    Image frame = Draw();
    At("Quad").DestroyNow();
    return frame;
  };
  /// The greatest difference of a channel over a square of the quad, which covers the screen's middle half,
  /// a screen pixel to a texel. The squares keep clear of the blocks that take in two parts.
  const auto greatestDifference = [](const Image& a, const Image& b, int left, int bottom) {
    int greatest = 0;
    // A margin of 4 on each side leaves 25 - 8 = 17 pixels each way.
    for (int y = bottom + 4; y < bottom + kHalf - 4; ++y) {
      for (int x = left + 4; x < left + kHalf - 4; ++x) {
        const Color32 p = a.Pixel(x, y);
        const Color32 q = b.Pixel(x, y);
        greatest = std::max({greatest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      }
    }
    return greatest;
  };
  // Over white, a clear texel shows as white, so colour left in the clear part by mistake would be
  // seen.
  At<Camera>("Eye").backgroundColor = kWhite;
  constexpr int kLeft = kSide / 4;
  // Half a step of a channel kept in five bits.
  constexpr int kRounding = 4;
  for (const PixelFormat format : {PixelFormat::Rgb, PixelFormat::Rgba}) {
    const Image plain = seen(format, false);
    const Image compressed = seen(format, true);
    EXPECT_LE(greatestDifference(plain, compressed, kLeft, kLeft), 10) << "shades";
    // A step of five bits is 255 / 31, about 8.2, and rounding to the nearest step is off by half
    // of that at most.
    EXPECT_LE(greatestDifference(plain, compressed, kLeft + kHalf, kLeft), kRounding) << "a flat colour";
    if (format == PixelFormat::Rgba) {
      EXPECT_EQ(greatestDifference(plain, compressed, kLeft, kLeft + kHalf), 0) << "clear";
      // Two frames that are wrong in the same way would also differ by 0, so the middle of the
      // clear part, pixel (37, 62), is checked against the background itself.
      EXPECT_EQ(compressed.Pixel(kLeft + kHalf / 2, kLeft + 3 * kHalf / 2), kWhitePixel);
      EXPECT_LE(greatestDifference(plain, compressed, kLeft + kHalf, kLeft + kHalf), 10) << "fading";
    }
  }
}

TEST_F(RendererTest, ClearTexelsLeaveNoDarkFringe) {
  Image image(2, 1);
  image.SetPixel(0, 0, kWhitePixel);
  At<Camera>("Eye").backgroundColor = kWhite;
  PlaceMesh("Quad", "quad", R"({"shader": "shader/sprite"})")
      .OwnMaterial()
      .SetMainTexture(std::make_shared<Texture>(image));
  // The middle lies between the white texel and the clear one. Premultiplied, their mean is 128 at
  // half alpha, and the white behind adds the other 127. Mixed without premultiplying, it would
  // come to about 191, a grey fringe.
  EXPECT_THAT(Seen(0, 0), IsAbout(255, 255, 255));
}

TEST_F(RendererTest, SpritesChangeByNameAndFollowTheirCollectionsTexture) {
  // At 2 pixels per unit a sprite of one texel is 0.5 units wide. With its pivot in the corner the
  // green one covers 0 to 0.5, while the blue one lies about the middle and so covers -0.1.
  resources.Write("set.sprites.json", R"({"texture": "four", "pixelsPerUnit": 2, "sprites":
      {"green": {"rect": [1, 0, 1, 1], "pivot": [0, 0]}, "blue": {"rect": [0, 1, 1, 1]}}})");
  Place(R"([{"name": "Pic", "components": {"SpriteRenderer": {"sprite": "set#green"}}}])");
  SpriteRenderer& renderer = At<SpriteRenderer>("Pic");
  EXPECT_EQ(Seen(0.4F, 0.4F), kGreenPixel);
  EXPECT_EQ(Seen(-0.1F, -0.1F), kBlackPixel);

  EXPECT_TRUE(renderer.SetSprite("blue"));
  // A name that the collection lacks is refused and the sprite shown before stays, as the blue
  // pixel proves.
  EXPECT_FALSE(renderer.SetSprite("purple"));
  EXPECT_EQ(Seen(-0.1F, -0.1F), kBluePixel);

  // This is the material that the collection shares, not a copy owned by the renderer, so the
  // change reaches the sprite already placed.
  Material& atlas = *Resources::Load<SpriteCollection>("set")->material;
  atlas.SetMainTexture(Texture::White());
  EXPECT_EQ(Seen(0, 0), kWhitePixel);
  atlas.SetMainTexture(nullptr);
  EXPECT_EQ(Seen(0, 0), kBlackPixel);
}

TEST_F(RendererTest, TextIsUprightOutlinedAndFollowsChanges) {
  Place(R"([{"name": "Label", "components": {"TextMesh":
             {"text": "T", "size": 2, "color": "#ff0000", "outline": 0.1, "outlineColor": "#00ff00"}}}])");
  const auto count = [](Color32 color, int fromRow, int toRow) {
    const Image frame = Draw();
    int found = 0;
    for (int y = fromRow; y < toRow; ++y) {
      // Only exact matches count, which leaves out the smoothed pixels along the edges.
      for (int x = 0; x < kSide; ++x) found += frame.Pixel(x, y) == color;
    }
    return found;
  };
  // The bar of a T puts more red into the upper half, and the foot of an L more into the lower
  // one. Text drawn upside down would fail both checks.
  EXPECT_GT(count(kRedPixel, 50, 100), 3 * count(kRedPixel, 0, 50) / 2);
  EXPECT_GT(count(kGreenPixel, 0, 100), 200);
  At<TextMesh>("Label").text = "L";
  EXPECT_GT(count(kRedPixel, 0, 50), 3 * count(kRedPixel, 50, 100) / 2);
}

TEST_F(RendererTest, EveryPackagedShaderCompilesInEveryVariant) {
  // No frame is drawn in this test, so the GPU has to be made ready before programs can be built.
  Gpu::Prepare();
  for (const std::string& name : Resources::List(".shader")) {
    const auto shader = Resources::Require<Shader>(name);
    // Each property is one bit of the variant: two properties give the variants 0 to 3, and none
    // still gives variant 0.
    for (uint32_t variant = 0; variant < 1U << shader->VariantProperties().size(); ++variant)
      EXPECT_NO_THROW(shader->Program(variant));
  }
}

TEST_F(RendererTest, BrokenContentIsNamed) {
  EXPECT_THAT([&] { PlaceMesh("A", "quad", R"({"colour": 1})"); },
              ThrowsMessage<ContentError>(HasSubstr("colour")));
  EXPECT_THAT([&] { PlaceMesh("B", "quad", R"({"_MainTex": "absent"})"); },
              ThrowsMessage<ContentError>(HasSubstr("absent")));
  resources.Write("broken.shader", "void main() { nonsense }");
  // Placing succeeds, because the source is compiled only when something is drawn with it. The two
  // errors above come while placing.
  PlaceMesh("C", "quad", R"({"shader": "broken"})");
  EXPECT_THAT(Draw, ThrowsMessage<ContentError>(HasSubstr("broken: ")));
}
