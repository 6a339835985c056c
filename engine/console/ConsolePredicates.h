#pragma once
// Evaluates the predicates of "expect" and "until" against the running engine.
#include <string>

#include "engine/console/ConsoleCommand.h"

namespace lw {

class Engine;

struct PredicateOutcome {
    enum class Status {
        Holds,
        Fails,     // checked and false: `expected` and `found` say how
        BadTarget  // cannot be checked (no object at the path, no widget of that kind): `found` says why
    };
    Status status = Status::Holds;
    std::string expected;
    std::string found;

    bool holds() const { return status == Status::Holds; }
    // "expected text \"78,200\", found \"00\"" or the reason it cannot be checked.
    std::string Message() const;
};

PredicateOutcome EvaluatePredicate(Engine& engine, const ConsolePredicate& p);

}  // namespace lw
