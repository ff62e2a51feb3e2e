#pragma once

#include <map>
#include <string>
#include <string_view>

#include "support/loopback_server.h"
#include "support/temporary_folder.h"

/// The outside world of the advertising module: the remote settings, and how the stand-in networks answer.
class AdBackend {
 public:
  /// `resources` is the overlay folder, whose "ServiceSettings.json" this writes.
  explicit AdBackend(const TemporaryFolder& resources) : resources(resources) {}

  /// The text of "AdsSettings". The lists are names with commas between them.
  static std::string Settings(bool enabled, std::string_view interstitials,
                              std::string_view banners = "SuperAwesome");

  void SetOutcomes(const std::string& network, std::string outcomes) {
    Set(network + "Outcomes", std::move(outcomes));
  }
  void Set(const std::string& key, std::string value);
  /// Points the game at a server that answers `reply`.
  void Serve(LoopbackServer::Reply reply);
  /// Takes the server away, and leaves the game pointed at where it was.
  void Unplug() { server.reset(); }

 private:
  const TemporaryFolder& resources;
  std::map<std::string, std::string> serviceSettings;
  std::unique_ptr<LoopbackServer> server;
};
