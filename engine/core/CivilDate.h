#pragma once
// Calendar dates of the proleptic Gregorian calendar, and the "YYYY-MM-DD" form they are written in.
#include <optional>
#include <string>
#include <string_view>

namespace lw {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    // A real date (the 29th of February only in leap years), years 1 to 9999.
    bool Valid() const;
    // Days since 1970-01-01 (negative before it).
    long long DaysSinceEpoch() const;
    static CivilDate FromDaysSinceEpoch(long long days);
    CivilDate PlusDays(long long days) const { return FromDaysSinceEpoch(DaysSinceEpoch() + days); }

    // "2026-03-01".
    std::string Iso() const;
    // Exactly "YYYY-MM-DD" with a real date; anything else (other lengths, signs, blanks) is nullopt.
    static std::optional<CivilDate> FromIso(std::string_view text);

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

}  // namespace lw
