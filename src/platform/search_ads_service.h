#pragma once

#include <functional>
#include <string>

class Tracked;

/// Tells which campaign of the iOS store led to the installation.
namespace SearchAdsService {

/// `answer` gets the attribution's JSON in a later frame, if there is any and `owner` still lives.
void Request(const Tracked* owner, std::function<void(const std::string&)> answer);

}  // namespace SearchAdsService
