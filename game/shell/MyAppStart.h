#pragma once
// The ad-service keeper of the first scene: one live copy for the whole run. It starts the ad service and
// passes the application's pause state on to it.
//
// The application key is an account setting of the ad service, not something the code decides: the splash
// builder reads it from content/data/ads.json into `appKey` before the first scene is built. A key that is
// not exactly 8 lowercase hexadecimal characters is refused with kBadKeyLog and the service is not started.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace lw {

class MyAppStart : public Component {
  public:
    static inline std::string appKey;
    static inline InstanceSlot<MyAppStart> instance;

    static constexpr std::string_view kBadKeyLog =
        "Ads: the application key must be 8 lowercase hexadecimal characters; the ad service is not started.";

    static constexpr std::string_view kDuplicateLog =
        "Ads: a keeper is already running; the new copy is removed.";

    static bool IsValidAppKey(std::string_view key);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace lw
