/*
 * Asks `LanguageManager` for the configured language at each touch, and with `loadAtOnce` already
 * in `Awake`.
 */
#include "toolkit/media/examples/language_example.h"

#include "toolkit/media/text/language_manager.h"

void LanguageExample::Describe(Type<LanguageExample>& type) {
  type.Base<TouchButton>()
      .Field("language", &LanguageExample::language)
      .Field("loadAtOnce", &LanguageExample::loadAtOnce);
}

// `TouchButton::Start` is not overridden, so touches are still subscribed to.
void LanguageExample::Awake() {
  if (loadAtOnce) LanguageManager::Load(language);
}

void LanguageExample::HandleTouch() { LanguageManager::Load(language); }
