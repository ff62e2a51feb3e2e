/*
 * Downloads one JSON object in a routine and keeps it in `values`, which the getters read afresh
 * at each call. A good reply replaces the whole object before `OnUpdated` is raised, so listeners
 * already read the new values.
 */
#include "platform/remote_settings.h"

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/io/http.h"
#include "platform/service_settings.h"

namespace {

DataFile values;

/// False, after a warning, when the reply is no JSON object.
bool TakeValues(const HttpRequest& request) {
  try {
    if (!request.Error().empty()) throw ContentError("{}", request.Error());
    // Parsed and checked apart from `values`, so that a bad reply leaves the earlier ones in
    // place.
    DataFile reply = DataFile::Parse(request.Bytes());
    if (!reply.Root().IsObject()) throw ContentError("the reply is no JSON object");
    values = std::move(reply);
    return true;
  } catch (const ContentError& error) {
    Log::Warning("No remote settings: {}", error.what());
    return false;
  }
}

// Takes the address by value, as the routine outlives the call that starts it.
Routine Download(std::string url) {
  const HttpRequest request(std::move(url));
  // At least one frame passes before the reply is looked at, even when it is there at once.
  do {
    co_await NextFrame();
  } while (!request.IsDone());
  if (TakeValues(request)) RemoteSettings::OnUpdated.Raise();
}

template <class Number>
Number GetNumber(std::string_view key, Number fallback) {
  try {
    return values.Root().Get(key, fallback);
  } catch (const ContentError& error) {
    Log::Warning("Remote settings: {}", error.what());
    return fallback;
  }
}

}  // namespace

void RemoteSettings::Fetch() {
  const std::string url = ServiceSettings::Get("RemoteSettingsUrl");
  if (!url.empty()) Routines::Start(nullptr, Download(url));
}

bool RemoteSettings::HasKey(std::string_view key) { return values.Root().Has(key); }

std::string RemoteSettings::GetString(std::string_view key) {
  const Data value = values.Root()[key];
  if (value.IsNull()) return {};
  // The number 5 comes as "5", and text without its JSON quotes.
  return value.IsString() ? value.As<std::string>() : value.Dump();
}

int RemoteSettings::GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }

float RemoteSettings::GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }
