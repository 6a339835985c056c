/*
 * Turns the words of a console line into checked values, taken from left to right. The typed
 * readers take their word through Text(), which gives an empty string and stays put once something
 * has failed. Count() measures what is still left, so it has to run before the readers. A fallback
 * such as 0 or false can also be a real result, so only ok() tells the two apart.
 */
#include "engine/console/ConsoleArgs.h"

#include <fmt/format.h>

namespace lw {

bool ConsoleArgs::Fail(const std::string& what) {
    if (ok_) error_ = what + " (" + usage_ + ")";
    ok_ = false;
    return false;
}

bool ConsoleArgs::Count(size_t n, size_t optional) {
    if (!ok_) return false;
    if (left() < n) return Fail("missing arguments");
    // With n = 2 and one trailing argument, 2 or 3 remaining words pass and 4 fail.
    if (left() > n + optional + trailing_) return Fail("too many arguments");
    return true;
}

std::string ConsoleArgs::Path() {
    std::string p = Text();
    if (ok_ && p.empty()) Fail("an empty object path");
    return p;
}

long long ConsoleArgs::Int(const char* what, long long lo, long long hi) {
    std::string t = Text();
    long long v = 0;
    if (!ok_) return 0;
    if (!ParseConsoleInt(t, v)) {
        Fail(fmt::format("{} \"{}\" is not a whole number", what, t));
    } else if (v < lo || v > hi) {
        Fail(fmt::format("{} {} is out of range {}..{}", what, t, lo, hi));
    }
    // A word such as "12x" fails after 12 has already been written to v, so v counts only if
    // nothing failed.
    return ok_ ? v : 0;
}

double ConsoleArgs::Real(const char* what, double lo, double hi) {
    std::string t = Text();
    double v = 0;
    if (!ok_) return 0;
    // A NaN would compare false with both bounds, but the parser lets only finite numbers through
    // to the range test.
    if (!ParseConsoleReal(t, v)) {
        Fail(fmt::format("{} \"{}\" is not a number", what, t));
    } else if (v < lo || v > hi) {
        Fail(fmt::format("{} {} is out of range {}..{}", what, t, FormatConsoleNumber(lo),
                         FormatConsoleNumber(hi)));
    }
    return ok_ ? v : 0;
}

bool ConsoleArgs::Bool(const char* trueWord, const char* falseWord) {
    std::string t = Text();
    if (!ok_) return false;
    if (t == trueWord) return true;
    if (t == falseWord) return false;
    return Fail(fmt::format("\"{}\" is neither {} nor {}", t, trueWord, falseWord));
}

CompareOp ConsoleArgs::Op() {
    std::string t = Text();
    if (!ok_) return CompareOp::Equal;
    if (auto op = CompareOpFromName(t)) return *op;
    Fail("\"" + t + "\" is not one of < <= > >= == !=");
    return CompareOp::Equal;
}

size_t ConsoleArgs::Choice(const char* what, std::initializer_list<std::string_view> words) {
    std::string t = Text();
    if (!ok_) return 0;
    size_t i = 0;
    for (std::string_view w : words) {
        if (w == t) return i;
        ++i;
    }
    Fail(fmt::format("unknown {} \"{}\"", what, t));
    return 0;
}

}  // namespace lw
