/*
 * Decides how the next sample ad load of a network ends, by going round the list in its settings.
 */
#include "platform/ads/sample_ad_outcome.h"

#include <charconv>
#include <map>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/service_settings.h"

SampleAdOutcome SampleAdOutcome::Next(const std::string& network) {
  static std::map<std::string, std::size_t> loads;
  const std::string setting = ServiceSettings::Get(network + "Outcomes", "Fill");
  const auto entries = Split(setting, ',');
  // With "Fill,Error 2" the first and third loads give Fill, and the second gives Error with a
  // delay of 2.
  const auto words = Split(Trim(entries[loads[network]++ % entries.size()]), ' ');

  const auto kind = ParseEnum<Kind>(words.front());
  if (!kind) Log::Error("ServiceSettings.json: {}Outcomes: \"{}\" is no outcome", network, words.front());
  SampleAdOutcome outcome{kind.value_or(Kind::Error)};
  // A delay that is not a number leaves the default in place.
  if (words.size() > 1)
    std::from_chars(words.back().data(), words.back().data() + words.back().size(), outcome.delay);
  return outcome;
}
