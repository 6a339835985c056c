#pragma once
// Holds the available language tables and the active one. It chooses the table once before its first frame
// (the saved choice "Language", else the device language) and switches when the settings ask.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/localisation/Language.h"

namespace lw {

class LanguageManager : public Component {
  public:
    static inline InstanceSlot<LanguageManager> Instance;

    // The available tables; the first one is the fallback.
    std::vector<std::shared_ptr<Language>> languages;
    // The active table (the scene may preset it).
    std::shared_ptr<Language> language;

    void Awake() override;
    void Start() override;

    void SetLanguage(std::string_view languageName);
    // The start-up choice: steps 2 to 4 of the set-up (no object is kept alive here).
    void ChooseStartupLanguage();

    // The code the start-up choice asks for: the saved "Language", else the device language's code.
    static std::string StartupLanguageName(std::string_view systemLanguage);
    // "Turkish" -> "TUR"; any language without a table of its own -> "ENG".
    static std::string_view CodeForSystemLanguage(std::string_view systemLanguage);

    // The active table of the live manager, or the English defaults when there is none.
    static const Language& Current();

    // Reads the tables of the seven language codes found in `dir`, ENG first; a file that is missing is
    // skipped, a broken one is logged and skipped. Always returns at least the English defaults.
    static std::vector<std::shared_ptr<Language>> LoadTables(const std::string& dir);
};

}  // namespace lw
