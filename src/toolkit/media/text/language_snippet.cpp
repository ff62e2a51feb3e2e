/*
 * Swaps the text on its object for the snippet it names, at the start and again after each load of
 * a language.
 */
#include "toolkit/media/text/language_snippet.h"

#include "engine/render/text_mesh.h"
#include "toolkit/media/text/language_manager.h"
#include "toolkit/media/text/multi_font_text_mesh.h"

void LanguageSnippet::Describe(Type<LanguageSnippet>& type) {
  type.State("snippetID", &LanguageSnippet::snippetID).Check(&LanguageSnippet::CheckText);
}

void LanguageSnippet::CheckText() const {
  if (!Get<TextMesh>() && !Get<MultiFontTextMesh>()) {
    throw ContentError("it needs a TextMesh or a MultiFontTextMesh on its object");
  }
}

void LanguageSnippet::Start() {
  // The key must be saved first, as the next steps overwrite the text with its translation.
  snippetID = Text();
  LanguageManager::AddListener(this, &LanguageSnippet::OnLanguageLoad);
  OnLanguageLoad();
}

void LanguageSnippet::OnLanguageLoad() {
  Text() = LanguageManager::GetSnippet(snippetID);
  // A `MultiFontTextMesh` shows a new text only once it is committed.
  if (!Get<TextMesh>()) Get<MultiFontTextMesh>()->Commit();
}

std::string& LanguageSnippet::Text() const {
  if (auto* mesh = Get<TextMesh>()) return mesh->text;
  return Get<MultiFontTextMesh>()->text;
}
