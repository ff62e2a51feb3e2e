#pragma once

#include <string>

#include "game/shell/save/save_data.h"

/// The file "savedata.xml" in the data folder, and the folder of baked ball textures beside it.
/// A failure of the file system is logged and leaves the old file whole.
namespace SaveDataReader {

/// The stored progress. The packaged default takes its place when there is none, when it is of an
/// older version, and when it cannot be parsed: that file is set aside first. A record that the game
/// could not use is replaced by the default's, alone.
SaveData Read();
void Write(const SaveData& newData);

/// The file and every baked texture.
void DeleteCurrentSaveData();

std::string TextureFolder();

// For authoring: these change the packaged default itself.
void WriteDefaultSaveData(const SaveData& newData);
void DeleteDefaultSaveData();

}  // namespace SaveDataReader
