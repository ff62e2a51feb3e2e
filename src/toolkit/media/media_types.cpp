/*
 * Ties the component classes of the media toolkit to the names under which `ComponentTypes` knows
 * them. Each name is the same as its class's. `TouchButton` is abstract and cannot be created by
 * itself, so its derived buttons are entered instead, and each names it as its base in its own
 * `Describe`.
 */
#include "toolkit/media/media_types.h"

#include "engine/scene/component_types.h"
#include "toolkit/media/atlas/sprite_texture_loader.h"
#include "toolkit/media/examples/atlas_example.h"
#include "toolkit/media/examples/example_selection.h"
#include "toolkit/media/examples/example_tidier.h"
#include "toolkit/media/examples/language_example.h"
#include "toolkit/media/examples/painting_examples.h"
#include "toolkit/media/loader/loader.h"
#include "toolkit/media/painting/line_drawing.h"
#include "toolkit/media/painting/native_texture_drawer.h"
#include "toolkit/media/painting/painting_3d.h"
#include "toolkit/media/text/language_snippet.h"
#include "toolkit/media/text/multi_font_text_mesh.h"
#include "toolkit/media/text/pixel_cameras.h"

// The names are separate string literals, so renaming a class does not change the name it is
// registered under. The entries are in alphabetical order.
void RegisterMediaTypes() {
  // This class has no fields or code of its own; the entry lets a level carry it as a mark.
  ComponentTypes::Add<AllExamples>("AllExamples");
  ComponentTypes::Add<AtlasExample>("AtlasExample");
  ComponentTypes::Add<CutOutCounter>("CutOutCounter");
  ComponentTypes::Add<DrawImageButton>("DrawImageButton");
  ComponentTypes::Add<DrawLineButton>("DrawLineButton");
  ComponentTypes::Add<ExampleButton>("ExampleButton");
  ComponentTypes::Add<ExampleLoader>("ExampleLoader");
  ComponentTypes::Add<ExampleTidier>("ExampleTidier");
  ComponentTypes::Add<LanguageExample>("LanguageExample");
  ComponentTypes::Add<LanguageSnippet>("LanguageSnippet");
  ComponentTypes::Add<LineDrawing>("LineDrawing");
  ComponentTypes::Add<Loader>("Loader");
  ComponentTypes::Add<MultiFontTextMesh>("MultiFontTextMesh");
  ComponentTypes::Add<NativeTextureDrawer>("NativeTextureDrawer");
  ComponentTypes::Add<Painting3D>("Painting3D");
  ComponentTypes::Add<PixelPerfectHelper>("PixelPerfectHelper");
  ComponentTypes::Add<SceneSelectButton>("SceneSelectButton");
  ComponentTypes::Add<SpriteCamera>("SpriteCamera");
  ComponentTypes::Add<SpriteTextureLoader>("SpriteTextureLoader");
  ComponentTypes::Add<ToggleButton>("ToggleButton");
}
