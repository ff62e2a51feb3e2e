#pragma once

#include <string>

#include "engine/core/enum_names.h"

/// How a stand-in network answers one load.
struct SampleAdOutcome {
  enum class Kind {
    Fill,
    Broken,  // loads, and then fails to show
    NoFill,
    Error,
    Silence,
  };
  BOOST_DESCRIBE_NESTED_ENUM(Kind, Fill, Broken, NoFill, Error, Silence)

  /// The next entry, round and round, of the service setting NETWORK + "Outcomes", which reads like
  /// "NoFill, Silence, Fill 2.5". With no such setting every load fills.
  static SampleAdOutcome Next(const std::string& network);

  bool Loads() const { return kind == Kind::Fill || kind == Kind::Broken; }

  Kind kind = Kind::Fill;
  float delay = 0.1F;  // real seconds
};
