/*
 * Reads the daily reward calendar, the chest waiting times and the clock address from JSON into a
 * RewardsData. LoadRewardsData reads the file and passes its text to ParseRewardsData, which
 * checks the address, then runs ReadDays and ReadWaits. The first problem ends the work: Fail
 * stores the message, and the caller gets a default RewardsData instead of a half-filled one. The
 * car list must be loaded beforehand, because car rewards are matched to it by name.
 */
#include "content/RewardsData.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lw {

namespace {

using Json = nlohmann::json;

// A text field of an object: `fallback` while absent, nullopt when present but not a text.
std::optional<std::string> TextField(const Json& object, const char* key, const char* fallback) {
    auto it = object.find(key);
    if (it == object.end()) return std::string(fallback);
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Always returns false, so a reader can report and leave in one statement. A null `error` drops
// the message but not the failure.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = "rewards.json: " + message;
    return false;
}

// Fills the calendar in file order, counting days from 1 for the messages. On failure `out` may
// hold the days read so far, which ParseRewardsData throws away.
bool ReadDays(const Json& j, const std::vector<CarPtr>& cars, RewardsData& out, std::string* error) {
    // value() returns a temporary, which this reference keeps alive to the end of the function.
    const Json& sprites = j.value("sprites", Json::object());
    auto sprite = [&](const char* key) {
        // Sprites are optional: a missing or non-text entry gives an empty name, not an error.
        // contains() must come first, since [] on a const object requires the key to exist.
        return sprites.is_object() && sprites.contains(key) && sprites[key].is_string()
                   ? sprites[key].get<std::string>()
                   : std::string();
    };
    if (!j.contains("calendar") || !j["calendar"].is_array() || j["calendar"].empty())
        return Fail(error, "'calendar' must be a list of days");
    int number = 0;
    for (const Json& day : j["calendar"]) {
        const std::string where = "day " + std::to_string(++number) + ": ";
        if (!day.is_object()) return Fail(error, where + "must be an object");
        auto asset = std::make_shared<DailyRewardAsset>();
        asset->moneySprite = sprite("money");
        asset->goldSprite = sprite("gold");
        asset->carSprite = sprite("car");
        asset->tickSprite = sprite("tick");
        // The reward types' names in the data (not saved keys).
        const std::optional<std::string> typeText = TextField(day, "rewardType", "Money");  // not a saved key
        if (!typeText) return Fail(error, where + "'rewardType' must be a text");
        const std::string& type = *typeText;
        if (type == "Money")  // not a saved key
            asset->rewardType = DailyRewardAsset::RewardType::Money;
        else if (type == "Gold")  // not a saved key
            asset->rewardType = DailyRewardAsset::RewardType::Gold;
        else if (type == "Car")
            asset->rewardType = DailyRewardAsset::RewardType::Car;
        else
            return Fail(error, where + "'rewardType' must be Money, Gold or Car, not '" + type + "'");
        // Without the field the asset keeps its default value.
        if (day.contains("rewardValue")) {
            const Json& v = day["rewardValue"];
            // 5.0 is refused because JSON reads it as a float. The upper bound lets the value fit
            // in an int.
            if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 1000000000)
                return Fail(error, where + "'rewardValue' must be a whole number from 1 to 1000000000");
            asset->rewardValue = v.get<int>();
        }
        if (asset->rewardType == DailyRewardAsset::RewardType::Car) {
            // A missing or non-text name becomes empty and ends in the same message as an unknown
            // car.
            const std::string name = TextField(day, "rewardCar", "").value_or("");
            int index = -1;
            // The loop does not stop at a match, so with duplicate names the last car wins.
            for (size_t i = 0; i < cars.size(); ++i)
                if (cars[i]->name == name) index = static_cast<int>(i);
            if (index < 0)
                return Fail(error, where + "'rewardCar' names no car of the catalogue: '" + name + "'");
            asset->rewardCar = cars[static_cast<size_t>(index)];
            // The catalogue positions of the cars on days 7 and 14 are also kept separately; if
            // such a day gives no car, its index keeps its default.
            if (number == 7) out.car1Index = index;
            if (number == 14) out.car2Index = index;
        }
        out.calendar.push_back(std::move(asset));
    }
    return true;
}

bool ReadWaits(const Json& j, RewardsData& out, std::string* error) {
    if (!j.contains("chests") || !j["chests"].is_object()) return Fail(error, "'chests' must be an object");
    const Json& chests = j["chests"];
    // Both waits go through the same check, each key paired with the field it fills. Hours become
    // milliseconds, rounded to the nearest: 1.5 hours gives 5,400,000. A full year is
    // 31,536,000,000, too large for 32 bits but not for the 64-bit target.
    for (auto [key, target] :
         {std::pair{"silverWaitHours", &out.silverWaitMs}, std::pair{"goldWaitHours", &out.goldWaitMs}}) {
        if (!chests.contains(key) || !chests[key].is_number() || chests[key].get<double>() <= 0 ||
            chests[key].get<double>() > 24.0 * 365)
            return Fail(error, std::string("chests: '") + key +
                                   "' must be a number of hours above 0, at most a year");
        *target = static_cast<uint64_t>(chests[key].get<double>() * 3600.0 * 1000.0 + 0.5);
    }
    return true;
}

}  // namespace

RewardsData ParseRewardsData(std::string_view json, const std::vector<CarPtr>& cars, std::string* error) {
    RewardsData out;
    // With exceptions switched off, malformed text yields a discarded value, which the next test
    // catches together with valid JSON that is not an object.
    const Json j = Json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "not a JSON object");
        return {};
    }
    // The order matters: the key must exist before [] and be a text before get, which would
    // otherwise throw. Only the start of the address is checked.
    if (!j.contains("worldClock") || !j["worldClock"].is_string() ||
        !(j["worldClock"].get<std::string>().starts_with("http://") ||
          j["worldClock"].get<std::string>().starts_with("https://"))) {
        Fail(error, "'worldClock' must be an http:// or https:// address");
        return {};
    }
    out.worldClock = j["worldClock"].get<std::string>();
    if (!ReadDays(j, cars, out, error) || !ReadWaits(j, out, error)) return {};
    return out;
}

RewardsData LoadRewardsData(const std::string& contentDir, const std::vector<CarPtr>& cars,
                            std::string* error) {
    const std::string path = contentDir + "/data/rewards.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "rewards.json: cannot read " + path;
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRewardsData(text.str(), cars, error);
}

}  // namespace lw
