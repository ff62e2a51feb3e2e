/*
 * Replaces the text of a UiText with its translation, on request or by itself. Start subscribes to
 * the manager's event and also checks for texts already loaded, so either may come first. In
 * English neither applies and the source text stays.
 */
#include "framework/base/language/kivo_base_language_text_snippet.h"

#include "engine/ui/ui_text.h"
#include "framework/base/language/kivo_base_language_manager.h"

namespace Kivo::Base {

void KivoBaseLanguageTextSnippet::Describe(Type<KivoBaseLanguageTextSnippet>& type) {
  type.Field("isCustomLocalization", &KivoBaseLanguageTextSnippet::isCustomLocalization)
      .Field("autoLocalize", &KivoBaseLanguageTextSnippet::autoLocalize);
  type.Method("Localize", &KivoBaseLanguageTextSnippet::Localize);
  type.Check(&KivoBaseLanguageTextSnippet::CheckText);
}

void KivoBaseLanguageTextSnippet::Localize() {
  // Relies on the UiText that CheckText demands. Its text is both key and result, so a second call
  // looks up the translation.
  std::string& text = Get<UiText>()->text;
  text =
      KivoBaseLanguageManager::Instance().GetModuleLocalizedText(GetModuleKey(), text, isCustomLocalization);
}

void KivoBaseLanguageTextSnippet::Start() {
  if (!autoLocalize) return;
  KivoBaseLanguageManager& manager = KivoBaseLanguageManager::Instance();
  manager.OnModuleLanguageLoaded.Subscribe(this, &KivoBaseLanguageTextSnippet::OnModuleLanguageLoaded);
  if (manager.IsModuleLanguageLoaded(GetModuleKey())) Localize();
}

void KivoBaseLanguageTextSnippet::OnModuleLanguageLoaded(const std::string& moduleKey) {
  // The event comes for other modules' loads too.
  if (moduleKey == GetModuleKey()) Localize();
}

void KivoBaseLanguageTextSnippet::CheckText() const {
  if (!Get<UiText>()) throw ContentError("needs a UiText on its object");
}

}  // namespace Kivo::Base
