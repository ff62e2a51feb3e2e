#pragma once

#include <functional>
#include <memory>
#include <string>

/// What we use of the VideoAds network, which prepares its ads by itself. Destroying it ends its reports
/// and its ad.
class VideoAdsSdk {
 public:
  enum class Result { Failed, Skipped, Finished };

  static std::unique_ptr<VideoAdsSdk> Initialize(const std::string& gameId, bool testMode);
  virtual ~VideoAdsSdk() = default;

  virtual bool IsReady(const std::string& placement) = 0;
  virtual void Show(const std::string& placement, std::function<void(Result)> onResult) = 0;
};
