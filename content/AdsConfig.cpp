/*
 * Pulls one string out of a small JSON text, reporting failure through `error` and an empty
 * result.
 */
#include "content/AdsConfig.h"

#include <nlohmann/json.hpp>

namespace lw {

std::string ParseAppKey(std::string_view json, std::string& error) {
    error.clear();
    if (json.size() > kAdsFileLimit) {
        error = "ads.json: larger than " + std::to_string(kAdsFileLimit) + " bytes";
        return "";
    }
    // With exceptions off, bad syntax gives a discarded value, which the checks below turn into
    // the error.
    nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    auto key = j.is_object() ? j.find("appKey") : j.end();
    if (j.is_discarded() || !j.is_object() || key == j.end() || !key->is_string()) {
        error = "ads.json: no \"appKey\" text";
        return "";
    }
    return key->get<std::string>();
}

}  // namespace lw
