#pragma once

namespace Kivo::Base {

/// Something that is made first and set up later, once, by its owner.
class IKivoBaseInitializable {
 public:
  virtual void Initialize() = 0;

 protected:
  ~IKivoBaseInitializable() = default;
};

}  // namespace Kivo::Base
