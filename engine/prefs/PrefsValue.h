#pragma once
// One saved value: a 32-bit signed int, a 32-bit float or a text string.
#include <cstdint>
#include <string>

namespace lw {

enum class PrefsType { None = 0, Int = 1, Float = 2, String = 3 };

struct PrefsValue {
    PrefsType type = PrefsType::None;
    std::int32_t i = 0;
    float f = 0.0f;
    std::string s;
};

}  // namespace lw
