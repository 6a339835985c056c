/*
 * Converts between text and numbers for the console and compares numbers. The parsers accept a
 * text only if all of it is used up. One operator table serves both directions, name to operator
 * and back, so a new operator needs a row there and a case in CompareConsoleNumbers().
 */
#include "engine/console/ConsoleNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace lw {

bool ParseConsoleInt(std::string_view text, long long& out) {
    // std::from_chars takes a leading minus but no plus, so "+5" is cut to "5" first.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParseConsoleReal(std::string_view text, double& out) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // std::from_chars also reads "inf" and "nan"; isfinite() turns them away.
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

std::string FormatConsoleNumber(double v) {
    float f = static_cast<float>(v);
    // A float 0.1f widened to double prints as 0.1 this way, not as 0.10000000149.
    if (static_cast<double>(f) == v) return fmt::format("{}", f);
    return fmt::format("{}", v);
}

namespace {
constexpr std::pair<CompareOp, std::string_view> kOps[] = {
    {CompareOp::Less, "<"},          {CompareOp::LessEqual, "<="}, {CompareOp::Greater, ">"},
    {CompareOp::GreaterEqual, ">="}, {CompareOp::Equal, "=="},     {CompareOp::NotEqual, "!="},
};
}  // namespace

std::string_view CompareOpName(CompareOp op) {
    for (const auto& [o, name] : kOps)
        if (o == op) return name;
    return "?";
}

std::optional<CompareOp> CompareOpFromName(std::string_view name) {
    for (const auto& [o, n] : kOps)
        if (n == name) return o;
    return std::nullopt;
}

bool CompareConsoleNumbers(double a, CompareOp op, double b) {
    switch (op) {
        case CompareOp::Less:
            return a < b;
        case CompareOp::LessEqual:
            return a <= b;
        case CompareOp::Greater:
            return a > b;
        case CompareOp::GreaterEqual:
            return a >= b;
        case CompareOp::Equal:
            // For b = 2000 the tolerance is 0.2, so 2000.15 counts as equal; for |b| below 1 it
            // stays at 1e-4.
            return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
        case CompareOp::NotEqual:
            return !CompareConsoleNumbers(a, CompareOp::Equal, b);
    }
    return false;
}

}  // namespace lw
