/*
 * Splits a console line into arguments and, in the other direction, quotes text so that it reads
 * back as one argument. The quoting functions follow the tokenizer's rules for blanks, comments
 * and escapes, so a change to one side needs the same change on the other.
 */
#include "engine/console/ConsoleTokenizer.h"

namespace lw {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool TokenizeConsoleLine(std::string_view line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && IsBlank(line[i])) ++i;
        if (i >= n) break;
        // A "#" opens a comment only where an argument would start and no digit follows: #3 and
        // a#b are arguments.
        if (line[i] == '#' && !(i + 1 < n && IsDigit(line[i + 1]))) break;  // comment

        std::string arg;
        bool quoted = false;
        // Quotes toggle inside an argument, so a"b c"d gives ab cd, and "" gives an empty
        // argument.
        while (i < n && (quoted || !IsBlank(line[i]))) {
            char c = line[i];
            if (c == '\\') {
                // Escapes are also read outside quotes.
                if (i + 1 >= n || (line[i + 1] != '"' && line[i + 1] != '\\')) {
                    error = i + 1 >= n ? "a backslash ends the line (escapes are \\\" and \\\\)"
                                       : "unknown escape \"\\" + std::string(1, line[i + 1]) +
                                             "\" (escapes are \\\" and \\\\)";
                    return false;
                }
                arg += line[i + 1];
                i += 2;
                continue;
            }
            if (c == '"') {
                quoted = !quoted;
                ++i;
                continue;
            }
            arg += c;
            ++i;
        }
        if (quoted) {
            error = "unterminated quote";
            return false;
        }
        out.push_back(std::move(arg));
    }
    return true;
}

std::string QuoteConsoleArgument(std::string_view text) {
    // Empty text and text that would start a comment need quotes too.
    bool plain = !text.empty() && !(text[0] == '#' && !(text.size() > 1 && IsDigit(text[1])));
    for (char c : text)
        if (IsBlank(c) || c == '"' || c == '\\') plain = false;
    return plain ? std::string(text) : QuoteConsoleText(text);
}

std::string QuoteConsoleText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace lw
