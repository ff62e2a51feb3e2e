#pragma once

#include <memory>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Painting3D;

/// Lets a finger work the `Painting3D` on its object: from a touch there until any release, one job a frame.
class LineDrawing : public Component {
 public:
  enum class InputMode { DrawImage, DrawImageAlpha, DrawLine };
  BOOST_DESCRIBE_NESTED_ENUM(InputMode, DrawImage, DrawImageAlpha, DrawLine)
  enum class LineDrawMode { Restore, Rainbow, Normal };
  BOOST_DESCRIBE_NESTED_ENUM(LineDrawMode, Restore, Rainbow, Normal)

  static void Describe(Type<LineDrawing>& type);

  /// One unit in front of the main camera, under the oldest finger. None without either.
  static std::optional<Vec3> GetMouseWorldPosition();
  /// The hues before and after `timeAdd` seconds. They go round once a second.
  std::pair<Color, Color> GetRainbowColors(float timeAdd);

  /// Whether those made from now on can restore their picture.
  static inline bool useRestoring = true;

  InputMode inputMode = InputMode::DrawImage;
  LineDrawMode drawMode = LineDrawMode::Restore;
  /// The readable picture to start from. A copy is painted on.
  std::shared_ptr<Texture> texture;
  /// What the image modes blend in or cut out with.
  std::shared_ptr<Texture> drawingImage;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void CheckParts() const;

  void OnTouch();
  void OnTouchReleaseAnywhere() { drawing = false; }
  void DrawLineTo(Painting3D& painting, Vec3 point);

  bool drawing = false;
  float rainbowPercentage = 0;
};
