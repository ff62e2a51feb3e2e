#pragma once

/// Makes the shell's steps, loader, buttons and helpers known to levels.
void RegisterShellTypes();
