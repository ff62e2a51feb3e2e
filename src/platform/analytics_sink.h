#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An analytics service that keeps everything on the device: one line of JSON a record, in
/// "analytics.jsonl" in the data folder. A full file replaces "analytics.jsonl.old".
class AnalyticsSink {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  /// Starts a session. The key is written nowhere; the record only says whether there was one.
  explicit AnalyticsSink(std::string_view key);

  /// Also writes each record to the log.
  void SetLogging(bool enabled) { logging = enabled; }

  void LogEvent(std::string_view name, const Parameters& parameters, bool timed);
  void EndTimedEvent(std::string_view name, const Parameters& parameters);

 private:
  void Write(std::string_view kind, std::string_view name, const Parameters& parameters) const;

  bool logging = false;
};
