#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Camera;

/// Passes on that the camera on its object has drawn. A second one on an object removes itself.
class NativeTextureDrawerCameraHook : public Component {
 public:
  Event<> OnRendered;

 private:
  void Awake() override;
};

/// Owns a texture and queues lines and images for it, which are drawn, lines first, each time its camera has
/// rendered: by the native plugin on phones, and elsewhere by `PCTestTextureDrawing`, which says what the
/// jobs mean. Points are texels. A texture that is not readable is logged and left out. Only one drawer can
/// be enabled at a time.
class NativeTextureDrawer : public Component {
 public:
  static void Describe(Type<NativeTextureDrawer>& type);
  NativeTextureDrawer();

  /// Makes a new target, which is filled with `color` at the next flush.
  void SetTextureSize(int width, int height, Color color);
  /// Null is a stamp that leaves no mark.
  void SetStamp(std::shared_ptr<Texture> texture);
  /// These two take effect at once.
  void SetRestoreTexture(const std::shared_ptr<Texture>& texture);
  void SetDrawingBounds(int leftBound, int bottomBound, int rightBound, int topBound);
  /// At its start, and whenever it has none, it takes the main camera.
  void SetCamera(Camera& camera);

  const std::shared_ptr<Texture>& GetTexture() const { return targetTexture; }
  /// By the cut-out lines of the last flush.
  int GetLastAmountClearedPixels() const { return lastClearedPixels; }
  std::uint64_t FlushCount() const { return flushCount; }

  // Lines run between the centres of their stamps.
  void DrawLine(Vec3 start, Vec3 end, bool cutOut, bool drawOnEmpty, bool modifyAlpha, Color multiplyColorA,
                Color multiplyColorB, int cutoutTreshold);
  void DrawLine(Vec3 start, Vec3 end, bool cutOut, bool drawOnEmpty, bool modifyAlpha, int cutoutTreshold);
  void DrawRestoreLine(Vec3 start, Vec3 end);

  // Images are placed by their bottom left corner. The plugin knows no multiply colour for them.
  void DrawImage(Vec2 position, std::shared_ptr<Texture> texture, bool drawOnEmpty, bool modifyAlpha,
                 std::optional<Color> multiplyColor = {});
  void ReplaceDrawImage(Vec2 position, std::shared_ptr<Texture> texture);
  void CutOutImage(Vec2 position, std::shared_ptr<Texture> texture);

  /// The target has been replaced after a resume, and must be shown in place of the old one.
  Event<NativeTextureDrawer&> OnNewTexture;

  /// Texels from stamp to stamp; less than 1 counts as 1.
  int linePixelInterval = 7;
  int maxStampsPerLine = 20;

 private:
  struct Line {
    Vec3 start, end;
    int numStamps = 1;
    bool cutOut = false, drawOnEmpty = false, restore = false, modifyAlpha = false;
    Color multiplyColorA, multiplyColorB;
    bool useMultiplyColor = false;
    int cutoutTreshold = 0;
  };

  struct ImageJob {
    std::shared_ptr<Texture> texture;
    Vec2 position;
    bool replace = false, drawOnEmpty = false, modifyAlpha = false, cutout = false;
    std::optional<Color> multiplyColor;
  };

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void InternalDrawLine(Line line);
  void Flush();
  void Rebind();
  void SendStamp() const;
  void EnableTarget();
  /// Both give the number of texels cleared.
  static int DrawNatively(const Line& line);
  static int DrawInSoftware(const Line& line);
  static void Draw(const ImageJob& image);

  static inline Ref<NativeTextureDrawer> active;
  /// Whose target the one drawing context holds.
  static inline Ref<NativeTextureDrawer> contextOwner;

  std::shared_ptr<Texture> stamp;
  std::shared_ptr<Texture> targetTexture;
  Color32 clearColor;
  Ref<NativeTextureDrawerCameraHook> hook;
  std::vector<Line> lineQueue;
  std::vector<ImageJob> imageQueue;
  int lastClearedPixels = 0;
  std::uint64_t flushCount = 0;
  bool updateTexture = true;
  bool updateStamp = true;
  bool enabledInNative = false;
  bool rebindTextureOnPostRender = false;
};
