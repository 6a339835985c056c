// The rewards' readers of outside text: the rewards data, the world clock's answer and a stored claim date.
// Any text gives a result or an error, never a crash, and every date they return is a real one.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/RewardsData.h"
#include "engine/net/HttpClient.h"
#include "game/rewards/RewardDates.h"

namespace {

void CheckDate(const std::optional<lw::CivilDate>& d) {
    if (!d) return;
    if (!d->Valid()) std::abort();
    if (lw::CivilDate::FromIso(d->Iso()) != d) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            static const std::vector<lw::CarPtr> cars = [] {
                std::vector<lw::CarPtr> list;
                for (const char* name : {"Pipster", "Iskarra", "Nyxaline"}) {
                    auto car = std::make_shared<lw::Car>();
                    car->name = name;
                    list.push_back(car);
                }
                return list;
            }();
            std::string error;
            const lw::RewardsData rewards = lw::ParseRewardsData(text, cars, &error);
            if (error.empty() == rewards.calendar.empty()) std::abort();
            for (const auto& day : rewards.calendar)
                if (!day || (day->rewardType == lw::DailyRewardAsset::RewardType::Car && !day->rewardCar))
                    std::abort();
            break;
        }
        case 1: {
            lw::HttpResponse answer;
            answer.status = 200;
            answer.body = std::string(text);
            CheckDate(lw::DateFromClockAnswer(answer));
            break;
        }
        default: {
            bool older = false;
            CheckDate(lw::ReadStoredDate(text, &older));
            break;
        }
    }
    return 0;
}
