#pragma once
// Numbers as the console reads and writes them, and the comparisons of counted and measured checks.
#include <optional>
#include <string>
#include <string_view>

namespace lw {

// Whole numbers with an optional sign; finite reals.
bool ParseConsoleInt(std::string_view text, long long& out);
bool ParseConsoleReal(std::string_view text, double& out);
// Shortest text that reads back as the same float ("0.5", "-1500", "1e+20").
std::string FormatConsoleNumber(double v);

enum class CompareOp { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
std::string_view CompareOpName(CompareOp op);
std::optional<CompareOp> CompareOpFromName(std::string_view name);
// `a OP b`; == and != allow a relative 1e-4 (values measured in floats).
bool CompareConsoleNumbers(double a, CompareOp op, double b);

}  // namespace lw
