#pragma once

#include <functional>
#include <string>

class Tracked;

/// The identifier by which advertisers know a device. A desktop has none.
namespace AdvertisingIdentifier {

using Answer =
    std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;

/// False when the system refuses. Otherwise `answer` comes in a later frame, if `owner` still lives.
bool Request(const Tracked* owner, Answer answer);

}  // namespace AdvertisingIdentifier
