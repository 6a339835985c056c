/*
 * Records and forwards address requests, and sets the quality index and the resolution from
 * checked arguments.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace lw {

void Application::OpenURL(const std::string& url) {
    openedUrls_.push_back(url);
    // The && skips an empty urlOpener, whose call would throw; the address then counts as not
    // opened.
    bool opened = urlOpener && urlOpener(url);
    Log::Info(opened ? "Opened address " + url : "Address to open (no browser here): " + url);
}

void Application::SetQualityLevel(int level) {
    int last = static_cast<int>(qualityNames.size()) - 1;
    // With the six default names, 9 becomes 5 and -2 becomes 0.
    qualityLevel = level < 0 ? 0 : (level > last ? last : level);
}

void Application::SetResolution(int width, int height, bool full) {
    if (width <= 0 || height <= 0) return;
    screenWidth = width;
    screenHeight = height;
    fullScreen = full;
}

}  // namespace lw
