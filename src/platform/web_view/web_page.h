#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "platform/web_view/web_file_cache.h"

/// The room that a page is shown in.
struct WebViewport {
  bool operator==(const WebViewport&) const = default;

  int width = 0, height = 0;  // screen pixels
  float scale = 1;            // screen pixels for a CSS pixel
};

/// What the typesetter is given.
struct WebPageSource {
  std::string url;
  WebFile html;
  /// The style sheets and pictures so far, by address. One that could not be had is empty.
  std::map<std::string, WebFile> files;
  WebViewport viewport;
};

/// What the typesetter makes of it. Places are in screen pixels from the page's top left, with y down.
/// A link is a message, an http or https address in full, or "#" and the name of a place.
struct WebPage {
  static constexpr int kStripHeight = 128;
  static constexpr std::size_t kMaxFiles = 64;

  struct LinkArea {
    Rect area;
    std::string link;
  };

  /// The picture from the top down, in parts that each go to the GPU when first seen. There is none while
  /// a style sheet is wanted.
  std::vector<Image> strips;
  /// Later ones lie on top.
  std::vector<LinkArea> links;
  std::map<std::string, float> places;
  /// The files that the page names and the source lacks.
  std::vector<std::string> wantedSheets, wantedPictures;
  std::string refreshLink;
  float refreshSeconds = 0;
};

/// How the two pass between the game and the typesetter. They throw a `std::runtime_error` on failure.
void WriteTo(std::FILE* file, const WebPageSource& source);
void WriteTo(std::FILE* file, const WebPage& page);
void ReadFrom(std::FILE* file, WebPageSource& source);
void ReadFrom(std::FILE* file, WebPage& page);
