#pragma once

/// Makes the game's components known to levels, a folder at a time.
void RegisterGameTypes();
