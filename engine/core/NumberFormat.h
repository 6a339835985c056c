#pragma once
// Number display and the game's rounding and integer-reading rules.
//
// Grouped display ("{0:0,0}" in the game's texts): a whole number with the culture's group separator
// every three digits and at least two digits, so 0 -> "00", 5 -> "05", -5 -> "-05", 78200 -> "78,200"
// (de-DE "78.200"). A value that rounds to zero never shows a minus sign.
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"

namespace lw {

// Longest grouped text of any 64-bit integer ("-9,223,372,036,854,775,808"), without the terminating NUL.
inline constexpr size_t kGroupedIntMaxChars = 26;

// Grouped display of a sign and magnitude; the building block of the overloads below.
std::string FormatGroupedMagnitude(bool negative, unsigned long long magnitude, const Culture& culture);
size_t FormatGroupedMagnitudeTo(char* buf, size_t cap, bool negative, unsigned long long magnitude,
                                const Culture& culture);

// Grouped display of a whole number.
template <std::integral T>
std::string FormatGrouped(T v, const Culture& culture = Culture::Current()) {
    if constexpr (std::signed_integral<T>) {
        unsigned long long mag = static_cast<unsigned long long>(v);
        if (v < 0) mag = 0ULL - mag;
        return FormatGroupedMagnitude(v < 0, mag, culture);
    } else {
        return FormatGroupedMagnitude(false, static_cast<unsigned long long>(v), culture);
    }
}

// Grouped display of a real number: first taken to the nearest whole number, halves away from zero
// (2.5 -> "03", -2.5 -> "-03", 0.4 -> "00"). NaN shows as "NaN", infinities as "Infinity"/"-Infinity".
std::string FormatGrouped(double v, const Culture& culture = Culture::Current());
inline std::string FormatGrouped(float v, const Culture& culture = Culture::Current()) {
    return FormatGrouped(static_cast<double>(v), culture);
}

// Allocation-free grouped display for per-frame text refreshes: writes at most cap - 1 characters and a
// terminating NUL into buf (nothing when cap is 0) and returns the length of the whole text, like
// snprintf; a return value >= cap means the text was cut. A buffer of kGroupedIntMaxChars + 1 always
// fits a whole number; reals beyond the 64-bit range may need more (and may allocate while formatting).
template <std::integral T>
size_t FormatGroupedTo(char* buf, size_t cap, T v, const Culture& culture = Culture::Current()) {
    if constexpr (std::signed_integral<T>) {
        unsigned long long mag = static_cast<unsigned long long>(v);
        if (v < 0) mag = 0ULL - mag;
        return FormatGroupedMagnitudeTo(buf, cap, v < 0, mag, culture);
    } else {
        return FormatGroupedMagnitudeTo(buf, cap, false, static_cast<unsigned long long>(v), culture);
    }
}
size_t FormatGroupedTo(char* buf, size_t cap, double v, const Culture& culture = Culture::Current());
inline size_t FormatGroupedTo(char* buf, size_t cap, float v, const Culture& culture = Culture::Current()) {
    return FormatGroupedTo(buf, cap, static_cast<double>(v), culture);
}

// Nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0,
// -1.5 -> -2), independent of the floating-point rounding mode. NaN gives 0; values outside the result
// type saturate at its limits.
long long RoundHalfToEven(double v);
int RoundToInt(float v);

// Reads a whole number written with British English conventions (en-GB), as the level list reads a
// reward label such as "1,500". Rules in NumberFormat.cpp; nullopt when the text is not such a number
// or does not fit a 32-bit int.
std::optional<int> ParseIntBritish(std::string_view text);

}  // namespace lw
