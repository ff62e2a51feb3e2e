#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

class Camera;
class Texture;

/// Keeps what a camera sees as a tub's baked picture. "prefab/flavour_bake" is a camera set up for this.
class BakeTextureHelper : public Component {
 public:
  static void Describe(Type<BakeTextureHelper>& type);

  /// Draws the picture now. Its file is written in a later frame, once a worker has encoded it, which takes
  /// longer than a frame.
  void BakeTexture(const std::string& textureName);
  /// Whether a picture waits for its file.
  bool IsSaving() const { return saving.has_value(); }
  /// Writes the waiting picture's file now, if there is one, waiting for its encoding.
  void FinishSaving();
  /// `overrideCamera`, or else the camera on this object, or else the main one.
  Camera* GetCamera() const;
  /// Draws once, and copies the camera's target into a readable RGB texture. A camera without a target
  /// draws a picture of the baked size.
  static std::shared_ptr<Texture> RenderTextureImage(Camera& cam);

 private:
  struct Saving {
    std::string name;
    std::shared_ptr<Texture> picture;
    std::future<std::string> png;
  };

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { FinishSaving(); }

  Ref<Camera> overrideCamera;
  std::optional<Saving> saving;
};
