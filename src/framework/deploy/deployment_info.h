#pragma once

#include <boost/describe/enum.hpp>

// The markers that say what a build was made for. Each kind has a namespace of its own, as they share names.

namespace Kivo::Deploy::Platforms {
BOOST_DEFINE_ENUM(IPlatform, Amazon, Google, Huawei, IOS, KDDI, SamsungKids, Unknown)
}

namespace Kivo::Deploy::Plans {
BOOST_DEFINE_ENUM(IPlan, Amazon, AmazonFreeTime, Google, Huawei, IOS, KDDI, SamsungKids, Unknown)
}

namespace Kivo::Deploy::BuildEnvironment {
BOOST_DEFINE_ENUM(IBuildEnvironment, BatchMode, Cloud, Editor, Unknown)
}

namespace Kivo::Deploy::Runtime {

using BuildEnvironment::IBuildEnvironment;
using Plans::IPlan;
using Platforms::IPlatform;

/// The store, the distribution plan and the build environment of a build.
struct DeploymentInfo {
  static DeploymentInfo Default() { return {}; }

  bool IsGooglePlatform() const { return platform == Platforms::Google; }
  bool IsAmazonPlatform() const { return platform == Platforms::Amazon; }
  bool IsIOSPlatform() const { return platform == Platforms::IOS; }

  IPlatform platform = Platforms::Unknown;
  IPlan plan = Plans::Unknown;
  IBuildEnvironment environment = BuildEnvironment::Unknown;
};

}  // namespace Kivo::Deploy::Runtime
