/*
 * Ties each component class to the name by which levels know it. The names are plain strings,
 * separate from the classes, so renaming a class leaves its name in levels alone, while changing a
 * string does not.
 */
#include "engine/ui/ui_types.h"

#include "engine/scene/component_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/vertical_layout.h"

void RegisterUiTypes() {
  ComponentTypes::Add<Canvas>("Canvas");
  ComponentTypes::Add<CanvasGroup>("CanvasGroup");
  ComponentTypes::Add<HorizontalLayout>("HorizontalLayout");
  ComponentTypes::Add<RectTransform>("RectTransform");
  ComponentTypes::Add<ScrollView>("ScrollView");
  ComponentTypes::Add<UiButton>("UiButton");
  ComponentTypes::Add<UiClip>("UiClip");
  ComponentTypes::Add<UiImage>("UiImage");
  ComponentTypes::Add<UiText>("UiText");
  ComponentTypes::Add<VerticalLayout>("VerticalLayout");
}
