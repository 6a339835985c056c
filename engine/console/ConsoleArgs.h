#pragma once
// The arguments of one console command or predicate, read in order with typed readers. The first problem
// is kept as the error, with the usage in brackets: `frames "x" is not a whole number (frames N)`. Every
// reader returns a harmless value once something has failed, so a parse step can read all its arguments
// and check ok() once at the end.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/ConsoleNumbers.h"

namespace lw {

class ConsoleArgs {
  public:
    using List = std::vector<std::string>;

    // Reads args[first...]; `trailing` more arguments may follow what the parse step reads (the timeout
    // after the predicate of "until").
    ConsoleArgs(const List& args, size_t first, std::string usage, std::string& error, size_t trailing = 0)
        : args_(args), pos_(first), usage_(std::move(usage)), error_(error), trailing_(trailing) {}

    bool ok() const { return ok_; }
    size_t pos() const { return pos_; }
    size_t left() const { return pos_ < args_.size() ? args_.size() - pos_ : 0; }
    const List& all() const { return args_; }
    const std::string& usage() const { return usage_; }
    // The next argument without taking it ("" at the end).
    std::string Peek(size_t ahead = 0) const {
        return pos_ + ahead < args_.size() ? args_[pos_ + ahead] : std::string();
    }

    // Arguments from args[first] on, sharing this one's error, for a part with a usage of its own (the
    // predicate of "expect"); Take() moves on past what the part read and keeps its failure.
    ConsoleArgs Sub(size_t first, std::string usage, size_t trailing) const {
        return ConsoleArgs(args_, first, std::move(usage), error_, trailing);
    }
    void Take(const ConsoleArgs& part) {
        pos_ = part.pos_;
        if (!part.ok_) ok_ = false;
    }
    size_t trailing() const { return trailing_; }

    // Records the problem (the first one wins); always false.
    bool Fail(const std::string& what);
    // Exactly `n` more arguments, or between n and n + `optional`.
    bool Count(size_t n, size_t optional = 0);

    std::string Text() { return ok_ && pos_ < args_.size() ? args_[pos_++] : std::string(); }
    // A non-empty object path.
    std::string Path();
    long long Int(const char* what, long long lo = std::numeric_limits<long long>::min(),
                  long long hi = std::numeric_limits<long long>::max());
    double Real(const char* what, double lo = -std::numeric_limits<double>::infinity(),
                double hi = std::numeric_limits<double>::infinity());
    // One of two words.
    bool Bool(const char* trueWord, const char* falseWord);
    // One of `< <= > >= == !=`.
    CompareOp Op();
    // One of the given words; returns its index.
    size_t Choice(const char* what, std::initializer_list<std::string_view> words);

  private:
    const List& args_;
    size_t pos_;
    std::string usage_;
    std::string& error_;
    size_t trailing_;
    bool ok_ = true;
};

}  // namespace lw
