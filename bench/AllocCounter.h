#pragma once
// Counts heap allocations made by this process (the bench binary replaces the global operator new).
#include <cstddef>

namespace lw::bench {
std::size_t Allocations();
}
