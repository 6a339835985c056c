#pragma once
// The ad service's settings file, content/data/ads.json: {"appKey": "<8 lowercase hex characters>"}.
#include <cstddef>
#include <string>
#include <string_view>

namespace lw {

inline constexpr std::size_t kAdsFileLimit = 4096;

// The "appKey" text of the file; "" with `error` set when the text is not a JSON object with an "appKey"
// string (or is over the size limit). Whether the key has the right form is the keeper's check.
std::string ParseAppKey(std::string_view json, std::string& error);

}  // namespace lw
