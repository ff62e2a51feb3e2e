#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kivo::Base {

/// How the framework base starts a module that it does not know. Making a proxy must do nothing else:
/// those of disabled modules are made too, and dropped.
class IKivoBaseModuleProxy {
 public:
  virtual ~IKivoBaseModuleProxy() = default;

  /// Answered by publishing `OnModuleInitializedEvent` with the key, within the call or later.
  virtual void LoadAndInitializeModule() = 0;
  virtual std::string GetModuleKey() const = 0;
  /// A module also publishes `OnModuleOnScreenEvent` when this changes.
  virtual bool IsModuleOnScreen() const = 0;
};

/// The program's module proxies. The app registers them before the framework is first used, in the order
/// in which they are to load.
class KivoBaseReflectionHelper {
 public:
  using Proxies = std::vector<std::unique_ptr<IKivoBaseModuleProxy>>;
  using Implementer = std::function<std::unique_ptr<IKivoBaseModuleProxy>()>;

  template <class Proxy>
  static void Register() {
    implementers.emplace_back([] { return std::make_unique<Proxy>(); });
  }

  static const std::vector<Implementer>& GetInterfaceImplementers() { return implementers; }

  /// One new proxy of each class.
  static Proxies CreateInstance(const std::vector<Implementer>& classes = GetInterfaceImplementers()) {
    Proxies proxies;
    for (const Implementer& make : classes) proxies.push_back(make());
    return proxies;
  }

 private:
  static inline std::vector<Implementer> implementers;
};

}  // namespace Kivo::Base
