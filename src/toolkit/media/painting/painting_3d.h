#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Camera;
class NativeTextureDrawer;

/// Paints on its object, through a `NativeTextureDrawer` there, which it adds if need be. Whatever readable
/// picture is put on the material is copied into the drawer's target, which is then shown in its place. World
/// points are mapped by a ray from the camera onto the object's `MeshCollider`. Before its start it draws
/// nothing.
class Painting3D : public Component {
 public:
  static void Describe(Type<Painting3D>& type);

  // In the world. A line gives false when it misses the object, and the next hit starts a new stroke.
  void MoveTo(Vec3 point);
  bool LineTo(Vec3 point);
  bool LineTo(Vec3 point, Color multiplyColorA, Color multiplyColorB);
  bool RestoreLineTo(Vec3 point);
  /// The point is the image's bottom left corner.
  void ImageAt(const std::shared_ptr<Texture>& texture, Vec3 point, bool cutout = false);

  // In texels.
  void MoveToTexel(Vec3 texel);
  void LineToTexel(Vec3 texel);
  void LineToTexel(Vec3 texel, Color multiplyColorA, Color multiplyColorB);
  void RestoreLineToTexel(Vec3 texel);
  void ImageAtTexel(const std::shared_ptr<Texture>& texture, Vec3 texel, bool cutout = false);
  void ImageAtTexel(const std::shared_ptr<Texture>& texture, Vec3 texel, Color multiplyColor);

  /// Not rounded. None when the object is not seen at that point.
  std::optional<Vec3> GetTexelFromWorldPoint(Vec3 point) const;
  int GetLastAmountClearedPixels() const;
  /// Null before the start.
  NativeTextureDrawer* Drawer() const;
  Camera* DetermineCamera() const;
  std::shared_ptr<Material> GetMaterial() const;

  /// Lines lower the alpha, down to `cutoutTreshold` (0 to 255), in place of painting.
  bool cutOutMode = false;
  int cutoutTreshold = 0;
  /// Lines add their alpha; to fully transparent texels only with `drawOnEmpty`.
  bool modifyAlpha = false;
  bool drawOnEmpty = false;
  /// Keeps the picture that is taken over, for restore lines.
  bool enableRestoring = false;
  std::shared_ptr<Texture> stamp;
  int linePixelInterval = 7;
  Ref<Camera> overrideCamera;
  std::shared_ptr<Material> overrideMaterial;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void TakeOver(const std::shared_ptr<Texture>& picture);
  void ShowTarget();
  /// The texel that a line to `point` would end at.
  std::optional<Vec3> Reach(Vec3 point);
  /// Moves the stroke on to `texel`, and gives where it stood.
  Vec3 Advance(Vec3 texel);

  Ref<NativeTextureDrawer> drawer;
  std::shared_ptr<Texture> oldStamp;
  /// The picture being taken over, which stays on show until the target holds it.
  std::shared_ptr<Texture> switchToNativeTextureFor;
  std::uint64_t flushesAtTakeOver = 0;
  Vec3 lastPoint{0};
  bool lastLinePointOutside = true;
};
