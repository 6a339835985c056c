/*
 * Loads links.json into a MenuLinks value and tolerates bad input: a problem costs fields, not the
 * menu. LoadMenuLinks reads the file, passes its text to ParseMenuLinks and keeps the result for
 * the next call with the same directory.
 */
#include "content/scenes/menu/MenuLinks.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextLimits.h"

namespace lw {

namespace {
constexpr TextLimits kLinksLimits{64 * 1024, 2000};
}  // namespace

bool ParseMenuLinks(std::string_view json, MenuLinks& out, std::string& error) {
    // Cleared first, so a failed parse leaves empty links rather than earlier ones.
    out = MenuLinks{};
    error = CheckTextLimits(json, "links.json", kLinksLimits);
    if (!error.empty()) return false;
    // The last argument turns exceptions off: malformed JSON comes back as a discarded value,
    // tested below.
    nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "links.json: not a JSON object";
        return false;
    }
    auto text = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : "";
    };
    out.moreGames = text("moreGames");
    out.instagram = text("instagram");
    out.youtube = text("youtube");
    out.graphics = text("graphics");
    out.translation = text("translation");
    auto credits = j.find("credits");
    if (credits != j.end() && credits->is_array()) {
        for (const auto& c : *credits) {
            if (!c.is_object()) continue;
            auto field = [&c](const char* key) {
                auto it = c.find(key);
                return it != c.end() && it->is_string() ? it->get<std::string>() : "";
            };
            // An object with none of these keys still adds a credit of four empty strings; only
            // entries that are not objects are skipped.
            out.credits.push_back({field("type"), field("name"), field("role"), field("url")});
        }
    }
    return true;
}

MenuLinks LoadMenuLinks(const std::string& contentDir) {
    static std::string cachedDir;
    static MenuLinks cached;
    static bool loaded = false;
    if (loaded && cachedDir == contentDir) return cached;
    // Set before the read, so a failure is cached too: an unreadable file is not tried again until
    // the directory changes.
    loaded = true;
    cachedDir = contentDir;
    cached = MenuLinks{};
    const std::string path = contentDir + "/data/links.json";
    std::string text;
    if (!ReadLimitedFile(path, kLinksLimits, text)) {
        Log::Warning("links.json: cannot read " + path);
        return cached;
    }
    std::string error;
    if (!ParseMenuLinks(text, cached, error)) Log::Warning(error);
    return cached;
}

}  // namespace lw
