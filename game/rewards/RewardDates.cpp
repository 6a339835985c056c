#include "game/rewards/RewardDates.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace lw {

std::optional<CivilDate> DateFromClockAnswer(const HttpResponse& answer) {
    if (!answer.Ok()) return std::nullopt;
    const nlohmann::json j = nlohmann::json::parse(answer.body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto it = j.find("currentDateTime");
    if (it == j.end() || !it->is_string()) return std::nullopt;
    const std::string& value = it->get_ref<const std::string&>();
    if (value.size() < 10) return std::nullopt;
    return CivilDate::FromIso(std::string_view(value).substr(0, 10));
}

namespace {

// Splits "a?b?c" on one separator kind ('/', '.' or '-') into three runs of 1 to 4 digits.
bool ThreeNumbers(std::string_view text, int out[3], size_t digits[3]) {
    char separator = 0;
    int field = 0;
    out[0] = out[1] = out[2] = 0;
    digits[0] = digits[1] = digits[2] = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits[field] > 4) return false;
            out[field] = out[field] * 10 + (c - '0');
        } else if (c == '/' || c == '.' || c == '-') {
            if (separator == 0) separator = c;
            if (c != separator || digits[field] == 0 || ++field > 2) return false;
        } else {
            return false;
        }
    }
    return field == 2 && digits[2] > 0;
}

}  // namespace

std::optional<CivilDate> ReadStoredDate(std::string_view stored, bool* olderForm) {
    if (olderForm) *olderForm = false;
    if (auto iso = CivilDate::FromIso(stored)) return iso;

    // An older general date-and-time text: the date part comes before the first blank (or a 'T').
    size_t end = stored.find_first_of(" T");
    std::string_view datePart = stored.substr(0, end);
    int n[3];
    size_t digits[3];
    if (!ThreeNumbers(datePart, n, digits)) return std::nullopt;
    CivilDate d;
    if (digits[0] == 4) {
        d = {n[0], n[1], n[2]};  // year first
    } else if (digits[2] == 4) {
        // Month first in the cultures that write a 12-hour time (AM/PM), day first in the others.
        const bool twelveHour =
            stored.find("AM") != std::string_view::npos || stored.find("PM") != std::string_view::npos;
        d = twelveHour ? CivilDate{n[2], n[0], n[1]} : CivilDate{n[2], n[1], n[0]};
    } else {
        return std::nullopt;
    }
    if (!d.Valid()) return std::nullopt;
    if (olderForm) *olderForm = true;
    return d;
}

}  // namespace lw
