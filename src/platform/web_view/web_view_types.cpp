/*
 * Enters WebView in the component registry under the name "WebView".
 */
#include "platform/web_view/web_view_types.h"

#include "engine/scene/component_types.h"
#include "platform/web_view/web_view.h"

void RegisterWebViewTypes() { ComponentTypes::Add<WebView>("WebView"); }
