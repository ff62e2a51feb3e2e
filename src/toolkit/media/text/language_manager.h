#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

/// The toolkit's table of texts, for one language at a time, named as `Device::SystemLanguage` names it.
///
/// The resources language/NAME.txt and then language/languages.txt, which all languages share, are read as
/// one run of "key,value," pairs. A line may break before a key; "|" in a value stands for a comma. A file
/// must not end with a comma, which would shift the pairs after it, or with a line break, which would become
/// part of its last value.
class LanguageManager {
 public:
  /// English stands in for a language that has no file. Without it or the shared file this throws a
  /// `ContentError` and changes nothing. Loading the present language again does nothing.
  static void Load(std::string_view language);
  static const std::string& GetLoadedLanguage() { return currentLanguage; }
  /// Empty for an unknown key.
  static std::string GetSnippet(std::string_view id);

  /// The method is called after each load. Adding it again moves it to the end of the line.
  template <class Owner>
  static void AddListener(Owner* owner, void (Owner::*method)()) {
    RemoveListener(owner, method);
    listeners.Subscribe(owner, method);
  }
  template <class Owner>
  static void RemoveListener(Owner* owner, void (Owner::*method)()) {
    listeners.Unsubscribe(owner, method);
  }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  static Table Parse(std::string_view text);

  static inline std::optional<Table> table;
  static inline std::string currentLanguage = "Afrikaans";
  static inline Event<> listeners;
};
