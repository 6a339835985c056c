#pragma once
// Application services: pause notices, quit, opening an address, reachability, system language,
// quality level, screen resolution, device screen size and the device clock.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lw {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Application {
  public:
    // Quit
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Opening an address in the system browser; the platform installs the opener. Every address asked for is
    // kept.
    void OpenURL(const std::string& url);
    std::function<bool(const std::string&)> urlOpener;
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // Network reachability (the console's "net online|offline").
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalArea;

    // A phone or tablet (touch screen and tilt sensor, no keyboard), else a desktop; set by the platform.
    bool handheld = false;

    // Device language by its English name ("English", "Turkish", ...).
    std::string systemLanguage = "English";

    // Rendering quality: index into the presets; the renderer reads it each frame.
    int qualityLevel = 4;
    std::vector<std::string> qualityNames{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    void SetQualityLevel(int level);

    // Rendering resolution (back-buffer size) and the device's full screen size.
    int screenWidth = 1920, screenHeight = 1080;
    bool fullScreen = true;
    int deviceWidth = 1920, deviceHeight = 1080;
    void SetResolution(int width, int height, bool full);

    // Device clock: the system clock shifted by the console's "clock +SECONDS".
    std::chrono::system_clock::time_point Now() const {
        return std::chrono::system_clock::now() + clockOffset;
    }
    std::chrono::seconds clockOffset{0};

    bool paused() const { return paused_; }

  private:
    friend class Engine;
    bool quitRequested_ = false;
    bool paused_ = false;
    std::vector<std::string> openedUrls_;
};

}  // namespace lw
