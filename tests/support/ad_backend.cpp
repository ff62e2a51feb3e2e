/*
 * Builds the advertising settings as text and keeps them in "ServiceSettings.json", with a
 * loopback server for the remote part.
 */
#include "support/ad_backend.h"

#include "engine/core/data.h"
#include "engine/core/text.h"

namespace {

// "A,B" becomes ["A","B"]; no names give [] and not a list with one empty name.
std::string JsonList(std::string_view names) {
  return names.empty() ? "[]" : fmt::format(R"(["{}"])", ReplaceAll(names, ",", R"(",")"));
}

}  // namespace

std::string AdBackend::Settings(bool enabled, std::string_view interstitials, std::string_view banners) {
  return fmt::format(
      R"({{"adsEnabled": {}, "interstitialSDKPriorityArray": {}, "bannerSDKPriorityArray": {}}})", enabled,
      JsonList(interstitials), JsonList(banners));
}

void AdBackend::Set(const std::string& key, std::string value) {
  serviceSettings[key] = std::move(value);
  std::string members;
  // Writes the whole file anew from the map, so keys set earlier stay in it.
  for (const auto& [name, text] : serviceSettings) {
    members += fmt::format("{}{}: {}", members.empty() ? "" : ", ", WriteData(name), WriteData(text));
  }
  resources.Write("ServiceSettings.json", fmt::format("{{{}}}", members));
}

void AdBackend::Serve(LoopbackServer::Reply reply) {
  // A second call only changes the reply; after Unplug it starts a new server, and the URL is
  // written again.
  if (!server) server = std::make_unique<LoopbackServer>();
  server->Serve("/settings", std::move(reply));
  Set("RemoteSettingsUrl", server->Url("/settings"));
}
