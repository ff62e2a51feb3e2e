#pragma once

#include "platform/web_view/web_page.h"

/// Lays a page out and paints it. There is no telling what a page makes this cost, so only the typesetter's
/// own process calls it.
WebPage Typeset(const WebPageSource& source);
