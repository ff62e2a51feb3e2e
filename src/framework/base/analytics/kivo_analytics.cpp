/*
 * Passes usage events to the primary analytics sink and writes a line to the log for each.
 * `Initialize` reads from the runtime data which services are enabled and creates the sink; until
 * then the event methods return without keeping anything for later. The secondary service has no
 * sink, just a flag that lets its events into the log. Test mode switches the sink's own logging
 * on and off.
 */
#include "framework/base/analytics/kivo_analytics.h"

#include <optional>

#include "framework/base/kivo_base.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/testmode/kivo_base_test_mode.h"

namespace Kivo::Base {

namespace {

const std::string kLogTag = KivoLogger::Tag("lightblue", "KivoAnalytics");

// Holds a value only while the primary service is in use, so it doubles as that service's enabled
// flag.
std::optional<AnalyticsSink> primary;
bool secondaryEnabled = false;

void LogMessage(std::string_view message) { KivoLogger::Log(kLogTag, fmt::format("{}\n", message)); }

void LogEventLine(std::string_view action, std::string_view name,
                  const KivoAnalytics::Parameters& parameters) {
  // With the parameters a=1 and b=2 the line ends in "name a=1 b=2 ". Without parameters the
  // separating space is left out too.
  LogMessage(fmt::format("{}: {}{}{}", action, name, parameters.empty() ? "" : " ",
                         KivoAnalytics::DictToString(parameters)));
}

void LogSession(std::string_view service, bool enabled) {
  if (enabled) {
    LogMessage(fmt::format("Starting the {} session.", service));
    LogMessage(fmt::format("The {} key has been determined.", service));
  } else {
    LogMessage(fmt::format("The {} service is disabled.", service));
  }
}

void HandleOnTestModeToggled(bool isEnabled) {
  if (isEnabled) LogMessage("Enabling analytics to emit logging information.");
  // The sink is absent when only the secondary service is enabled.
  if (primary) primary->SetLogging(isEnabled);
}

}  // namespace

void KivoAnalytics::Initialize() {
  const AnalyticsInformationData& settings = KivoBase::Instance().RuntimeCoreData().analyticsInformationData;
  const bool initialized = primary || secondaryEnabled;
  // A repeated call stops here once a service is running, which keeps the sink and avoids a second
  // subscription. If nothing was enabled, a later call looks at the settings again.
  if (initialized || !settings.Enabled()) return;

  LogMessage("Initializing");
  LogSession("primary", settings.primaryEnabled);
  if (settings.primaryEnabled) primary.emplace(settings.primaryKey);
  LogSession("secondary", settings.secondaryEnabled);
  secondaryEnabled = settings.secondaryEnabled;

  KivoBaseTestMode& testMode = KivoBaseTestMode::Instance();
  testMode.OnTestModeToggled.Subscribe(HandleOnTestModeToggled);
  // The event tells of later toggles only, so the present state is applied by hand. The sink has
  // to exist by now, or it would miss this.
  HandleOnTestModeToggled(testMode.IsEnabled());
}

void KivoAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
  if (!primary) return;
  LogEventLine("Logging a primary event", name, parameters);
  primary->LogEvent(name, parameters, false);
}

void KivoAnalytics::StartTimedEvent(std::string_view name, const Parameters& parameters) {
  if (!primary) return;
  LogEventLine("Starting a timed primary event", name, parameters);
  // The last argument marks the event as timed. It is ended by `StopTimedEvent` under the same
  // name.
  primary->LogEvent(name, parameters, true);
}

void KivoAnalytics::StopTimedEvent(std::string_view name, const Parameters& parameters) {
  if (!primary) return;
  LogEventLine("Stopping a timed primary event", name, parameters);
  primary->EndTimedEvent(name, parameters);
}

void KivoAnalytics::LogSecondaryEvent(std::string_view eventName, const Parameters& attributes) {
  if (secondaryEnabled) LogEventLine("Logging a secondary event", eventName, attributes);
}

std::string KivoAnalytics::DictToString(const Parameters& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters) text += fmt::format("{}={} ", key, value);
  return text;
}

}  // namespace Kivo::Base
