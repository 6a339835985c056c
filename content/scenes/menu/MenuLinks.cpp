#include "content/scenes/menu/MenuLinks.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace lw {

MenuLinks LoadMenuLinks(const std::string& contentDir) {
    static std::string cachedDir;
    static MenuLinks cached;
    static bool loaded = false;
    if (loaded && cachedDir == contentDir) return cached;
    loaded = true;
    cachedDir = contentDir;
    cached = MenuLinks{};
    const std::string path = contentDir + "/data/links.json";
    std::ifstream in(path);
    if (!in) {
        Log::Warning("links.json: cannot read " + path);
        return cached;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("links.json: not a JSON object");
        return cached;
    }
    auto text = [&j](const char* key) {
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
    };
    cached.moreGames = text("moreGames");
    cached.instagram = text("instagram");
    cached.youtube = text("youtube");
    cached.graphics = text("graphics");
    cached.translation = text("translation");
    if (j.contains("credits") && j["credits"].is_array()) {
        for (const auto& c : j["credits"]) {
            if (!c.is_object()) continue;
            auto field = [&c](const char* key) {
                return c.contains(key) && c[key].is_string() ? c[key].get<std::string>() : "";
            };
            cached.credits.push_back({field("type"), field("name"), field("role"), field("url")});
        }
    }
    return cached;
}

}  // namespace lw
