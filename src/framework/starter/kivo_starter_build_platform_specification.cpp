/*
 * Holds the splash back until the expansion file is there, or lets it start at once if the build
 * uses none.
 */
#include "framework/starter/kivo_starter_build_platform_specification.h"

#include "framework/deploy/build_checker.h"

namespace Kivo::Starter2 {

using Deploy::Runtime::BuildChecker;
using Deploy::Runtime::OBBMode;

void KivoStarterBuildPlatformSpecification::Describe(Type<KivoStarterBuildPlatformSpecification>& type) {
  type.Field("googleOBBDownloadHandler", &KivoStarterBuildPlatformSpecification::googleOBBDownloadHandler);
}

void KivoStarterBuildPlatformSpecification::Initialize() {
  if (BuildChecker::GetData().obbMode == OBBMode::None) return OnProcessBuildPlatformPostSteps.Raise();
  // The handler may complete within its `Initialize`, so the subscription comes first.
  googleOBBDownloadHandler->OnDownloadComplete.Subscribe(
      this, &KivoStarterBuildPlatformSpecification::OnOBBDownloadComplete);
  googleOBBDownloadHandler->Initialize();
}

void KivoStarterBuildPlatformSpecification::OnOBBDownloadComplete() {
  // The handler raises its event again at later returns to the foreground, which would replay the
  // splash.
  googleOBBDownloadHandler->OnDownloadComplete.UnsubscribeAll(this);
  OnProcessBuildPlatformPostSteps.Raise();
}

}  // namespace Kivo::Starter2
