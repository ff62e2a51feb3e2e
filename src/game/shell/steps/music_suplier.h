#pragma once

#include <string>

namespace MusicSuplier {

/// A level's music clip has the level's name.
inline std::string SupplyMusicClipForScene(const std::string& sceneType) { return sceneType; }

}  // namespace MusicSuplier
