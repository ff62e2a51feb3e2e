/*
 * Registers the framework's component types with the engine, each under a string equal to its
 * class name.
 */
#include "framework/base/base_types.h"

#include "engine/scene/component_types.h"
#include "framework/base/data/kivo_base_runtime_settings.h"
#include "framework/base/language/kivo_base_language_text_snippet.h"
#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "framework/base/parentslock/kivo_parents_lock_ui_manager.h"
#include "framework/base/popup/kivo_generic_message_pop_up.h"
#include "framework/base/safearea/safe_area.h"
#include "framework/base/testmode/kivo_base_test_mode_controls.h"
#include "framework/base/tween/kivo_tween_testing.h"

using namespace Kivo::Base;

// Each name is a literal apart from the type argument. Renaming a class does not rename its
// registration, and the compiler does not notice when the two differ.
void RegisterBaseTypes() {
  // The using directive above lets these types be named without Kivo::Base, while
  // RegisterBaseTypes itself is defined in the global namespace. Moving the function into
  // Kivo::Base would make it a different function to the linker.
  ComponentTypes::Add<KivoBaseLanguageTextSnippetParentsLock>("KivoBaseLanguageTextSnippetParentsLock");
  ComponentTypes::Add<KivoBaseRuntimeSettings>("KivoBaseRuntimeSettings");
  ComponentTypes::Add<KivoBaseTestModeButton>("KivoBaseTestModeButton");
  ComponentTypes::Add<KivoBaseTestModeControls>("KivoBaseTestModeControls");
  ComponentTypes::Add<KivoBaseTestModeTierSelector>("KivoBaseTestModeTierSelector");
  ComponentTypes::Add<KivoGenericMessagePopUp>("KivoGenericMessagePopUp");
  ComponentTypes::Add<KivoGenericMessagePopUpUI>("KivoGenericMessagePopUpUI");
  ComponentTypes::Add<KivoParentsLockManager>("KivoParentsLockManager");
  ComponentTypes::Add<KivoParentsLockUIEnteredDigit>("KivoParentsLockUIEnteredDigit");
  ComponentTypes::Add<KivoParentsLockUIManager>("KivoParentsLockUIManager");
  ComponentTypes::Add<KivoSafeAreaScaler>("KivoSafeAreaScaler");
  ComponentTypes::Add<KivoSetCanvasBoundsIPhoneX>("KivoSetCanvasBoundsIPhoneX");
  ComponentTypes::Add<KivoTweenRectTesting>("KivoTweenRectTesting");
  ComponentTypes::Add<KivoTweenTransformTesting>("KivoTweenTransformTesting");
}
