#pragma once

#include <string>

#include "engine/scene/component.h"

/// Keeps the `TextMesh`, or else the `MultiFontTextMesh`, on its object in the `LanguageManager`'s language.
/// The text that the level gives it is the key.
class LanguageSnippet : public Component {
 public:
  static void Describe(Type<LanguageSnippet>& type);

 private:
  void Start() override;
  void OnLanguageLoad();
  void CheckText() const;
  std::string& Text() const;

  std::string snippetID;
};
