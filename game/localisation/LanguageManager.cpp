/*
 * Loads the language tables, picks the active one and hands it to the rest of the game. Awake
 * registers the manager as the live instance, then Start keeps its object across scene loads and
 * makes the start-up choice. That choice turns the saved code or the device language into a name,
 * which SetLanguage looks up among the loaded tables.
 */
#include "game/localisation/LanguageManager.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void LanguageManager::Awake() {
    // The newest manager takes over; the one it replaces goes, so a reload of the first scene never leaves
    // two alive.
    LanguageManager* previous = Instance.Get();
    // The check against this keeps a manager that is already registered from destroying itself.
    if (previous && previous != this) previous->gameObject().Destroy();
    Instance.Set(this);
}

void LanguageManager::Start() {
    engine().DontDestroyOnLoad(&gameObject());
    ChooseStartupLanguage();
}

std::string_view LanguageManager::CodeForSystemLanguage(std::string_view systemLanguage) {
    if (systemLanguage == "Arabic") return "ARA";
    if (systemLanguage == "French") return "FRE";
    if (systemLanguage == "German") return "GER";
    if (systemLanguage == "Russian") return "RUS";
    if (systemLanguage == "Spanish") return "SPA";
    if (systemLanguage == "Turkish") return "TUR";
    return "ENG";
}

std::string LanguageManager::StartupLanguageName(std::string_view systemLanguage) {
    // The saved name is not compared with the tables here; SetLanguage deals with one that matches
    // none.
    if (SavedKeys::Language.Has()) return SavedKeys::Language.Get();
    return std::string(CodeForSystemLanguage(systemLanguage));
}

void LanguageManager::ChooseStartupLanguage() {
    Engine* e = Engine::Current();
    SetLanguage(StartupLanguageName(e ? e->app.systemLanguage : std::string_view("English")));
}

void LanguageManager::SetLanguage(std::string_view languageName) {
    // A name that matches no table leaves the active one as it was.
    for (const auto& table : languages)
        if (table && table->name == languageName) language = table;
    // The first table steps in only when nothing is active, so a preset table survives an unknown
    // name.
    if (!language && !languages.empty()) language = languages.front();
}

const Language& LanguageManager::Current() {
    static const Language defaults;
    LanguageManager* m = Instance.Get();
    return m && m->language ? *m->language : defaults;
}

std::vector<std::shared_ptr<Language>> LanguageManager::LoadTables(const std::string& dir) {
    static constexpr std::string_view kCodes[] = {"ENG", "TUR", "GER", "RUS", "SPA", "FRE", "ARA"};
    std::vector<std::shared_ptr<Language>> tables;
    for (std::string_view code : kCodes) {
        std::string path = dir + "/" + LanguageCodeFile(code);
        // With an error code the test does not throw when it fails; the file then counts as
        // missing.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        auto table = std::make_shared<Language>();
        std::string error;
        if (!LoadLanguageJson(path, *table, &error)) {
            Log::Error("Language table skipped: " + error);
            continue;
        }
        tables.push_back(std::move(table));
    }
    // Puts English in front, where SetLanguage looks for its fallback: if only TUR and GER were
    // read, the result is ENG, TUR, GER.
    if (tables.empty() || tables.front()->name != "ENG") {
        auto english = std::make_shared<Language>();
        english->name = "ENG";
        tables.insert(tables.begin(), std::move(english));
    }
    return tables;
}

}  // namespace lw
