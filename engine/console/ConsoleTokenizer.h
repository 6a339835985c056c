#pragma once
// Splits one console line into arguments.
//
//  - arguments are separated by blanks (spaces and tabs);
//  - double quotes group an argument that holds blanks; inside and outside quotes \" is a quote and \\ a
//    backslash (any other backslash sequence is an error);
//  - a "#" at the start of an argument begins a comment that runs to the end of the line, unless a digit
//    follows it (so "#2" stays a path segment: "tree #0", "print menu/#1");
//  - a quoted argument may be empty ("").
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// Returns false with `error` set when the line cannot be split (unterminated quote, bad escape).
// `out` receives the arguments (cleared first).
bool TokenizeConsoleLine(std::string_view line, std::vector<std::string>& out, std::string& error);

// The argument written back so that TokenizeConsoleLine reads it as one argument again: bare when it
// needs no quoting, otherwise in double quotes with " and \ escaped.
std::string QuoteConsoleArgument(std::string_view text);
// Always in double quotes (so an empty text shows as ""), with " and \ escaped.
std::string QuoteConsoleText(std::string_view text);

}  // namespace lw
