#include "framework/base/base_types.h"

#include "engine/scene/component_types.h"
#include "framework/base/data/kivo_base_runtime_settings.h"
#include "framework/base/language/kivo_base_language_text_snippet.h"
#include "framework/base/tween/kivo_tween_testing.h"

using namespace Kivo::Base;

void RegisterBaseTypes() {
  ComponentTypes::Add<KivoBaseLanguageTextSnippetParentsLock>("KivoBaseLanguageTextSnippetParentsLock");
  ComponentTypes::Add<KivoBaseRuntimeSettings>("KivoBaseRuntimeSettings");
  ComponentTypes::Add<KivoTweenRectTesting>("KivoTweenRectTesting");
  ComponentTypes::Add<KivoTweenTransformTesting>("KivoTweenTransformTesting");
}
