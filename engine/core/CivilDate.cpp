/*
 * Converts calendar dates to and from a day count and ISO text. Both day conversions split time
 * into 400-year eras of 146097 days, after which the leap pattern repeats. FromIso returns only
 * dates that pass Valid, while DaysSinceEpoch and Iso use the fields unchecked.
 */
#include "engine/core/CivilDate.h"

#include <cstdio>

namespace lw {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool CivilDate::Valid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// Howard Hinnant's days-from-civil arithmetic: years start in March so the leap day ends the year.
long long CivilDate::DaysSinceEpoch() const {
    const long long y = year - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too, where plain division would round towards zero, so yoe
    // stays within 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (month + 9) % 12;
    const long long doy = (153 * mp + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 gives y 1969, era 4, yoe 369, mp 10, doy 306 and doe 135080; 4 * 146097 + 135080
    // is 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

CivilDate CivilDate::FromDaysSinceEpoch(long long days) {
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146096, the final
    // term makes it 145999 / 365 = 399; without it the year would be 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    CivilDate d;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

std::string CivilDate::Iso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::optional<CivilDate> CivilDate::FromIso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t from, size_t count, int& out) {
        out = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    CivilDate d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day)) return std::nullopt;
    // The digit checks alone would let through "2023-02-29" or year 0000.
    if (!d.Valid()) return std::nullopt;
    return d;
}

}  // namespace lw
