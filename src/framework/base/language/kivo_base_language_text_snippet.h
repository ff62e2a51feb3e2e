#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/base/data/kivo_base_module_keys.h"

namespace Kivo::Base {

/// Translates the `UiText` on its object, whose own text is the source. Each module derives a class that
/// names its key.
class KivoBaseLanguageTextSnippet : public Component {
 public:
  static void Describe(Type<KivoBaseLanguageTextSnippet>& type);

  virtual std::string GetModuleKey() const = 0;
  void Localize();

  bool isCustomLocalization = false;
  /// Translates by itself, as soon as it has started and its module's texts are loaded.
  bool autoLocalize = true;

 private:
  void Start() override;
  void OnModuleLanguageLoaded(const std::string& moduleKey);
  void CheckText() const;
};

class KivoBaseLanguageTextSnippetParentsLock : public KivoBaseLanguageTextSnippet {
 public:
  std::string GetModuleKey() const override { return KivoBaseModuleKeys::KivoBase; }
};

}  // namespace Kivo::Base
