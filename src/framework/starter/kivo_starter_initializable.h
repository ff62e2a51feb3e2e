#pragma once

namespace Kivo::Starter2 {

/// A part of the starter, which its owner sets up.
class IKivoStarterInitializable {
 public:
  virtual void Initialize() = 0;

 protected:
  ~IKivoStarterInitializable() = default;
};

}  // namespace Kivo::Starter2
