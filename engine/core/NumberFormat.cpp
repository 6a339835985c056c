#include "engine/core/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace lw {
namespace {

using Buffer = fmt::basic_memory_buffer<char, 64>;

void AppendMagnitude(Buffer& out, bool negative, unsigned long long magnitude, const Culture& culture) {
    if (negative && magnitude != 0) out.push_back('-');
    fmt::format_to(fmt::appender(out), culture.Locale(), "{:02L}", magnitude);
}

// Non-finite values and reals whose rounded value lies beyond the 64-bit range. Returns false when v
// is an ordinary value that the integer path handles (its rounded magnitude is stored in `magnitude`).
bool AppendSpecialReal(Buffer& out, double v, const Culture& culture, unsigned long long& magnitude) {
    if (std::isnan(v)) {
        fmt::format_to(fmt::appender(out), "NaN");
        return true;
    }
    if (std::isinf(v)) {
        fmt::format_to(fmt::appender(out), "{}", v < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    double rounded = std::fabs(std::round(v));  // halves away from zero
    if (rounded < 18446744073709551616.0) {     // 2^64
        magnitude = static_cast<unsigned long long>(rounded);
        return false;
    }
    if (v < 0) out.push_back('-');
    fmt::format_to(fmt::appender(out), culture.Locale(), "{:.0Lf}", rounded);
    return true;
}

size_t CopyOut(const Buffer& text, char* buf, size_t cap) {
    if (cap > 0) {
        size_t n = text.size() < cap - 1 ? text.size() : cap - 1;
        std::memcpy(buf, text.data(), n);
        buf[n] = '\0';
    }
    return text.size();
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FormatGroupedMagnitude(bool negative, unsigned long long magnitude, const Culture& culture) {
    Buffer out;
    AppendMagnitude(out, negative, magnitude, culture);
    return fmt::to_string(out);
}

size_t FormatGroupedMagnitudeTo(char* buf, size_t cap, bool negative, unsigned long long magnitude,
                                const Culture& culture) {
    Buffer out;
    AppendMagnitude(out, negative, magnitude, culture);
    return CopyOut(out, buf, cap);
}

std::string FormatGrouped(double v, const Culture& culture) {
    Buffer out;
    unsigned long long magnitude = 0;
    if (!AppendSpecialReal(out, v, culture, magnitude)) AppendMagnitude(out, v < 0, magnitude, culture);
    return fmt::to_string(out);
}

size_t FormatGroupedTo(char* buf, size_t cap, double v, const Culture& culture) {
    Buffer out;
    unsigned long long magnitude = 0;
    if (!AppendSpecialReal(out, v, culture, magnitude)) AppendMagnitude(out, v < 0, magnitude, culture);
    return CopyOut(out, buf, cap);
}

long long RoundHalfToEven(double v) {
    if (std::isnan(v)) return 0;
    double whole = std::trunc(v);
    double fraction = v - whole;  // exact for every finite double
    double r;
    if (std::fabs(fraction) == 0.5)
        r = std::fmod(whole, 2.0) == 0.0 ? whole : whole + std::copysign(1.0, v);
    else
        r = std::round(v);
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (r >= kLimit) return std::numeric_limits<long long>::max();
    if (r < -kLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

int RoundToInt(float v) {
    long long r = RoundHalfToEven(static_cast<double>(v));
    if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::optional<int> ParseIntBritish(std::string_view text) {
    // The accepted form, in order (the British English reading of a whole number):
    //   1. any white space (space, tab, line feed, vertical tab, form feed, carriage return);
    //   2. at most one sign, "+" or "-", directly before the first digit or decimal point;
    //   3. integer digits; after the first of them, "," group separators may appear anywhere among them
    //      (not checked against groups of three: "1,2,3" reads 123, "1,500," reads 1500);
    //   4. optionally "." and fraction digits ("5." and ".0" are fine; no separators after the point);
    //      parts 3 and 4 together hold at least one digit;
    //   5. optionally "e" or "E", an optional sign and at least one exponent digit;
    //   6. any white space, then the end of the text.
    // The value (digits times ten to the exponent) must be a whole number ("1.50E1" = 15 is fine, "1.5"
    // and "15e-1" are not) and lie within the 32-bit int range, -2147483648 to 2147483647; "-0" is 0.
    // Anything else (empty text, other characters, "--1", "- 1", "1 000", a bare "e") gives nullopt.
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && IsWhite(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Significant digits accumulate in `value`; zeros after the last non-zero digit wait in `zeros`
    // so that "1,500,000.000" never overflows while it is read.
    unsigned long long value = 0;
    int significant = 0;
    long long zeros = 0;
    long long scale = 0;  // power of ten the digits are multiplied by
    bool anyDigit = false;
    auto takeDigit = [&](char c) {
        anyDigit = true;
        if (c == '0') {
            if (significant > 0) ++zeros;
            return;
        }
        // Capped: anything past 19 digits is out of range anyway.
        significant = static_cast<int>(std::min<long long>(significant + zeros + 1, 100));
        if (significant <= 19) {
            for (long long z = 0; z < zeros; ++z) value *= 10;
            value = value * 10 + static_cast<unsigned long long>(c - '0');
        }
        zeros = 0;
    };

    while (i < n && (IsDigit(text[i]) || (text[i] == ',' && anyDigit))) {
        if (text[i] != ',') takeDigit(text[i]);
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            takeDigit(text[i++]);
            --scale;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        if (i >= n || !IsDigit(text[i])) return std::nullopt;
        long long exponent = 0;
        while (i < n && IsDigit(text[i])) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        scale += expNegative ? -exponent : exponent;
    }
    while (i < n && IsWhite(text[i])) ++i;
    if (i != n) return std::nullopt;

    if (significant == 0) return 0;
    scale += zeros;                                     // trailing zeros of the digits
    if (scale < 0) return std::nullopt;                 // the last non-zero digit lies after the point
    if (significant + scale > 10) return std::nullopt;  // at least 10^10: far beyond int
    for (long long s = 0; s < scale; ++s) value *= 10;
    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    if (value > limit) return std::nullopt;
    return negative ? static_cast<int>(-static_cast<long long>(value)) : static_cast<int>(value);
}

}  // namespace lw
