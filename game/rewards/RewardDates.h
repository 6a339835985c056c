#pragma once
// The dates of the daily calendar: the current date read from the world-clock service's answer, and the
// last-claim date as stored.
#include <optional>
#include <string_view>

#include "engine/core/CivilDate.h"

namespace lw {

struct HttpResponse;

// The date of a world-clock answer: a completed 2xx exchange whose body is a JSON object with a string
// "currentDateTime" whose first 10 characters are a real "YYYY-MM-DD" date. Anything else (a failed
// request, another status, no JSON, no field, a short value, an impossible date) is nullopt.
std::optional<CivilDate> DateFromClockAnswer(const HttpResponse& answer);

// A stored last-claim date. The stored form is "YYYY-MM-DD". Older saves hold a general date-and-time text
// written in the culture of the time ("3/1/2026 12:00:00 AM", "01.03.2026 00:00:00", "01/03/2026 00:00:00",
// "2026/03/01 0:00:00"); those are read too and `olderForm` is set, so the caller can store the date again
// in the ISO form. nullopt when the text holds no readable date.
std::optional<CivilDate> ReadStoredDate(std::string_view stored, bool* olderForm = nullptr);

// Whole days from `from` to `to` (negative when `from` is the later date).
inline long long DaysBetween(const CivilDate& from, const CivilDate& to) {
    return to.DaysSinceEpoch() - from.DaysSinceEpoch();
}

}  // namespace lw
