#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Material;
class StreamingRequest;
class Texture;

/// Puts atlases on materials, loading each name once. An atlas is the first that exists of
///
///   resources/binaryatlases/NAME.png or .jpg   an ordinary texture, there within the call
///   resources/binaryatlases/NAME.bytes         a PNG or JPEG file, decoded without mipmaps within the call
///   streaming/binaryatlases/NAME.bytes         the same, but it arrives in a later frame
///
/// Atlases that are not permanent go with the level that was active at the first load. One that is absent
/// or broken is logged, and its materials and callbacks wait in vain.
class BinaryAtlasLoader {
 public:
  using AtlasLoadHandler = std::function<void(Material&, const std::string& name, bool isReload)>;

  /// The first load of a name fixes `permanent` and `readable`. The material is not kept alive. The callback
  /// is called again after each resume on Android, where all atlases are loaded anew.
  static void Load(const std::shared_ptr<Material>& material, const std::string& name, bool permanent,
                   bool readable, AtlasLoadHandler callback = {});

  /// Begins decoding the atlas of a `Load` soon after on a worker, when it is a resource not loaded yet.
  static void ReadAhead(const std::string& name);

  /// These take the whole atlas off all its materials.
  static void UnloadForMaterial(const Material& material);
  static void UnloadForTexture(const Texture& texture);
  static void UnloadAtlases(bool alsoPermanent);

 private:
  struct User;
  struct AtlasData;

  static void Join(const AtlasData& wanted, const User& user);
  static std::shared_ptr<AtlasData> GetExistingData(const std::string& name);
  static void LoadFromPath(AtlasData& atlas);
  static void LoadStreamingAsset(AtlasData& atlas);
  static void HandleRequestDone(const StreamingRequest& request);
  static std::shared_ptr<Texture> BuildTexture(const AtlasData& atlas, const std::string& bytes);
  static void CompleteLoad(AtlasData& atlas, std::shared_ptr<Texture> texture);
  static void Serve(const AtlasData& atlas, const User& user);
  static void UnloadWhere(const std::function<bool(const AtlasData&)>& chosen);
  static void UnloadAtlas(AtlasData& atlas);

  static void CheckListener();
  static void OnListenerDestroy() { UnloadAtlases(false); }
  static void HandlePause(bool paused);
  static void HandleQuit() { UnloadAtlases(true); }

  /// Shared, because a callback may unload the atlas that it is being told of.
  static inline std::vector<std::shared_ptr<AtlasData>> atlases;
};
