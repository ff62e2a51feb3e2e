#pragma once

#include "framework/starter/google_obb_handler.h"
#include "framework/starter/kivo_starter_initializable.h"

namespace Kivo::Starter2 {

/// What the build's store needs done before the splash: fetching the expansion file, if there is one.
class KivoStarterBuildPlatformSpecification : public Component, public IKivoStarterInitializable {
 public:
  static void Describe(Type<KivoStarterBuildPlatformSpecification>& type);

  /// Once, when the platform is ready; within `Initialize` when there is nothing to wait for.
  Event<> OnProcessBuildPlatformPostSteps;

  void Initialize() override;

 private:
  void OnOBBDownloadComplete();

  Ref<GoogleOBBHandler> googleOBBDownloadHandler;
};

}  // namespace Kivo::Starter2
