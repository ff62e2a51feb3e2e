#pragma once

#include <memory>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

class RenderTexture;

/// What a camera wipes before it draws: colour and depth, only depth, or nothing.
BOOST_DEFINE_ENUM_CLASS(ClearMode, Color, Depth, Nothing)

/// Looks along its object's +z; the object's scale has no effect.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points are pixels of the screen
/// or of the target texture. The z of both is the distance in front of the camera, measured along its axis.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The first enabled camera tagged "MainCamera", or null.
  static Camera* Main();
  /// The enabled cameras in drawing order.
  static std::vector<Camera*> All();

  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
  Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
  Vec3 ScreenToViewportPoint(Vec3 point) const { return point / Vec3(PixelSize(), 1); }
  Vec3 ViewportToScreenPoint(Vec3 point) const { return point * Vec3(PixelSize(), 1); }
  /// Rays start on the near plane.
  Ray ViewportPointToRay(Vec2 point) const;
  Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PixelSize()); }

  /// Draws now, even when disabled. Returns whether anything was drawn besides the clearing.
  bool Render();
  /// Wipes GL's current target as `clear` says.
  void Clear() const;

  /// Raised each time this camera has drawn.
  Event<> OnPostRender;

  /// Cameras of lower depth draw first.
  float depth = 0;
  LayerMask cullingMask = LayerMask::All();
  ClearMode clear = ClearMode::Color;
  Color backgroundColor = kBlack;
  bool orthographic = false;
  /// Half the height of an orthographic view.
  float orthographicSize = 5;
  /// Degrees from the bottom edge to the top.
  float fieldOfView = 60;
  float nearClip = 0.3F;
  float farClip = 1000;
  /// Null draws to the screen.
  std::shared_ptr<RenderTexture> targetTexture;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CheckLens() const;
  /// Half the width and height of what is seen at a distance.
  Vec2 HalfViewAt(float distance) const;

  DrawList drawList;
};
