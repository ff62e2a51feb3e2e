#pragma once

class Overlay;

/// What is drawn over the screen's cameras. Private to this folder.
Overlay& ScreenOverlay();
