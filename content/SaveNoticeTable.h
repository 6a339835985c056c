#pragma once
// The save notice's texts in every language the game ships.
#include <map>
#include <string>

#include "game/shell/SaveNotice.h"

namespace lw {

std::map<std::string, SaveNoticeTexts, std::less<>> SaveNoticeTable();

}  // namespace lw
