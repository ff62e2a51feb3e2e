/*
 * Turns each call into one JSON record and appends it to a file. The file is opened and closed for
 * every record, so none waits in memory. A file that has reached 1,048,576 bytes is set aside
 * before the next record is written.
 */
#include "platform/analytics_sink.h"

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

constexpr std::uintmax_t kFullFileBytes = 1 << 20;

std::string Quoted(std::string_view text) { return WriteData(std::string(text)); }

}  // namespace

AnalyticsSink::AnalyticsSink(std::string_view key) {
  // Logging is still off here, so the session record goes to the file alone.
  Write("session", key.empty() ? "keyless" : "keyed", {});
}

void AnalyticsSink::LogEvent(std::string_view name, const Parameters& parameters, bool timed) {
  Write(timed ? "start" : "event", name, parameters);
}

void AnalyticsSink::EndTimedEvent(std::string_view name, const Parameters& parameters) {
  Write("end", name, parameters);
}

void AnalyticsSink::Write(std::string_view kind, std::string_view name, const Parameters& parameters) const {
  std::string members;
  for (const auto& [key, value] : parameters) {
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Quoted(key), Quoted(value));
  }
  // Doubled braces print as single ones. The kind is one of four fixed words and needs no
  // escaping, unlike the name and the parameters.
  const std::string record = fmt::format(R"({{"time":{:.2f},"kind":"{}","name":{},"parameters":{{{}}}}})",
                                         Time::RealNow(), kind, Quoted(name), members);
  if (logging) Log::Info("Analytics: {}", record);

  // A lost record harms nobody, so failures pass in silence.
  const std::string path = Application::dataFolder + "/analytics.jsonl";
  std::error_code error;
  // For a missing file `file_size` returns the largest value, which passes the size test; the
  // error check prevents the rename.
  if (std::filesystem::file_size(path, error) >= kFullFileBytes && !error)
    std::filesystem::rename(path, path + ".old", error);
  std::ofstream(path, std::ios::app) << record << '\n';
}
