#pragma once
// Inside the console's line parser: reading typed arguments with one error message, and the predicate
// parser shared by "expect" and "until".
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/console/ConsoleCommand.h"

namespace lw::console_detail {

using Args = std::vector<std::string>;

// Reads arguments of one command or predicate, recording the first problem.
class Reader {
  public:
    Reader(const Args& args, size_t first, std::string_view usage, std::string& error)
        : args_(args), pos_(first), usage_(usage), error_(error) {}

    bool ok() const { return ok_; }
    size_t pos() const { return pos_; }
    size_t left() const { return pos_ < args_.size() ? args_.size() - pos_ : 0; }

    bool Fail(const std::string& what) {
        if (ok_) error_ = what + " (" + std::string(usage_) + ")";
        ok_ = false;
        return false;
    }
    // Exactly `n` more arguments (`extra` optional ones allowed after them).
    bool Count(size_t n, size_t extra = 0) {
        if (left() < n) return Fail("missing arguments");
        if (left() > n + extra) return Fail("too many arguments");
        return true;
    }
    std::string Text() { return ok_ && pos_ < args_.size() ? args_[pos_++] : std::string(); }
    std::string Path() {
        std::string p = Text();
        if (ok_ && p.empty()) Fail("an empty object path");
        return p;
    }
    long long Int(const char* what, long long lo = std::numeric_limits<long long>::min(),
                  long long hi = std::numeric_limits<long long>::max()) {
        std::string t = Text();
        long long v = 0;
        if (!ok_) return 0;
        if (!ParseConsoleInt(t, v)) {
            Fail(fmt::format("{} \"{}\" is not a whole number", what, t));
        } else if (v < lo || v > hi) {
            Fail(fmt::format("{} {} is out of range {}..{}", what, t, lo, hi));
        }
        return ok_ ? v : 0;
    }
    double Real(const char* what, double lo = -std::numeric_limits<double>::infinity(),
                double hi = std::numeric_limits<double>::infinity()) {
        std::string t = Text();
        double v = 0;
        if (!ok_) return 0;
        if (!ParseConsoleReal(t, v)) {
            Fail(fmt::format("{} \"{}\" is not a number", what, t));
        } else if (v < lo || v > hi) {
            Fail(fmt::format("{} {} is out of range {}..{}", what, t, FormatConsoleNumber(lo),
                             FormatConsoleNumber(hi)));
        }
        return ok_ ? v : 0;
    }
    bool Bool(const char* trueWord, const char* falseWord) {
        std::string t = Text();
        if (!ok_) return false;
        if (t == trueWord) return true;
        if (t == falseWord) return false;
        return Fail(fmt::format("\"{}\" is neither {} nor {}", t, trueWord, falseWord));
    }

  private:
    const Args& args_;
    size_t pos_;
    std::string usage_;  // owned: callers often build it in the call
    std::string& error_;
    bool ok_ = true;
};

// Parses the predicate starting at args[first]; `extra` optional arguments may follow it (until's timeout).
// `end` is set to the index after the predicate.
bool ParsePredicate(const Args& args, size_t first, size_t extra, ConsolePredicate& p, size_t& end,
                    std::string& error);

}  // namespace lw::console_detail
