#pragma once
// What a check of "expect" and "until" answers: it holds, it fails (saying what was expected and what was
// found), or it cannot be checked (no object at the path, no widget of that kind).
#include <string>

namespace lw {

struct PredicateOutcome {
    enum class Status {
        Holds,
        Fails,     // checked and false: `expected` and `found` say how
        BadTarget  // cannot be checked: `found` says why
    };
    Status status = Status::Holds;
    std::string expected;
    std::string found;

    bool holds() const { return status == Status::Holds; }
    // "expected text \"78,200\", found \"00\"" or the reason it cannot be checked.
    std::string Message() const;

    static PredicateOutcome Check(bool holds, std::string expected, std::string found) {
        return {holds ? Status::Holds : Status::Fails, std::move(expected), std::move(found)};
    }
    static PredicateOutcome Bad(std::string why) { return {Status::BadTarget, {}, std::move(why)}; }
    // "PATH has no WHAT".
    static PredicateOutcome NoWidget(const std::string& path, const std::string& what);
};

}  // namespace lw
