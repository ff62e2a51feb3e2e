#pragma once

#include <string>

#include "framework/base/events/kivo_base_event_aggregator.h"

namespace Kivo::Base {

// From the modules.

/// The module with this key is ready.
struct OnModuleInitializedEvent : KivoBaseEventBase<const std::string&> {};
/// The module with this key has begun, or ceased, to cover the game.
struct OnModuleOnScreenEvent : KivoBaseEventBase<const std::string&, bool> {};
/// Asks for the backend configuration afresh. Heard once the first launch has completed.
struct OnDataReFetchRequestedEvent : KivoBaseEventBase<> {};

// From the framework base.

struct OnUtilitiesAndModulesLaunchedEvent : KivoBaseEventBase<> {};
struct OnTestModeToggledEvent : KivoBaseEventBase<bool> {};
struct OnTestModeHiddenEvent : KivoBaseEventBase<> {};
struct OnDataFetchStartedEvent : KivoBaseEventBase<> {};
struct OnDataFetchNotAllowedEvent : KivoBaseEventBase<> {};
struct OnDataFetchFailureEvent : KivoBaseEventBase<> {};

// Each module's part of a backend reply, as compact JSON; empty when the reply has none.

struct OnCPReceiveDataEvent : KivoBaseEventBase<const std::string&> {};
struct OnCP3ReceiveDataEvent : KivoBaseEventBase<const std::string&> {};
struct OnInterstitialReceiveDataEvent : KivoBaseEventBase<const std::string&> {};

}  // namespace Kivo::Base
