/*
 * Turns a JSON file of texts into a Language. One table pairs each JSON key with the member it
 * fills, and both the parser and the list of field names are built on it. Loading goes from the
 * file through a size-limited read to the parser, which works on a copy and replaces the caller's
 * Language only when the whole file has passed. The tips are an array, not a single text, so they
 * are handled apart from the table at each step.
 */
#include "game/localisation/Language.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/TextLimits.h"

namespace lw {

// The table is built on the first call and shared by later ones. A text member without an entry
// here cannot be set from a file, because the parser refuses its key as unknown. Lookup goes by
// key, so the order matters only to LanguageFieldNames.
const std::vector<LanguageTextField>& LanguageTextFields() {
    static const std::vector<LanguageTextField> fields = {
        {"drive", &Language::drive},
        {"garage", &Language::garage},
        {"settings", &Language::settings},
        {"moreGames", &Language::moreGames},
        {"aboutUs", &Language::aboutUs},
        {"mainMenu", &Language::mainMenu},
        {"restart", &Language::restart},
        {"skipLevel", &Language::skipLevel},
        {"nextLevel", &Language::nextLevel},
        {"resume", &Language::resume},
        {"continueFree", &Language::continueFree},
        {"retry", &Language::retry},
        {"getYourReward", &Language::getYourReward},
        {"stayHome", &Language::stayHome},
        {"dailyRewards", &Language::dailyRewards},
        {"freeRewards", &Language::freeRewards},
        {"freeMode", &Language::freeMode},
        {"parkingMode", &Language::parkingMode},
        {"funMode", &Language::funMode},
        {"expertMode", &Language::expertMode},
        {"timeMode", &Language::timeMode},
        {"beginnerMode", &Language::beginnerMode},
        {"parkourMode", &Language::parkourMode},
        {"nowAvailable", &Language::nowAvailable},
        {"comingSoon", &Language::comingSoon},
        {"level", &Language::level},
        {"levels", &Language::levels},
        {"toUnlock", &Language::toUnlock},
        {"neww", &Language::neww},
        {"acceleration", &Language::acceleration},
        {"maxSpeed", &Language::maxSpeed},
        {"brake", &Language::brake},
        {"purchase", &Language::purchase},
        {"yes", &Language::yes},
        {"no", &Language::no},
        {"select", &Language::select},
        {"selected", &Language::selected},
        {"warning1", &Language::warning1},
        {"warningM", &Language::warningM},
        {"warningG", &Language::warningG},
        {"testDrive", &Language::testDrive},
        {"testError", &Language::testError},
        {"alreadyTested", &Language::alreadyTested},
        {"customize", &Language::customize},
        {"selectColor", &Language::selectColor},
        {"buyColor", &Language::buyColor},
        {"aboutUsHeader", &Language::aboutUsHeader},
        {"programming", &Language::programming},
        {"userInterface", &Language::userInterface},
        {"graphicsPart", &Language::graphicsPart},
        {"contactUs", &Language::contactUs},
        {"translation", &Language::translation},
        {"language", &Language::language},
        {"music", &Language::music},
        {"musicOn", &Language::musicOn},
        {"musicOff", &Language::musicOff},
        {"soundOn", &Language::soundOn},
        {"soundOff", &Language::soundOff},
        {"congrats_short", &Language::congrats_short},
        {"collect", &Language::collect},
        {"tipsHeader", &Language::tipsHeader},
        {"loading", &Language::loading},
        {"copyright", &Language::copyright},
        {"follow", &Language::follow},
        {"follow_long", &Language::follow_long},
        {"watchVideo", &Language::watchVideo},
        {"watchVideo_long", &Language::watchVideo_long},
        {"download", &Language::download},
        {"download_long", &Language::download_long},
        {"subscribe", &Language::subscribe},
        {"subscribe_long", &Language::subscribe_long},
        {"alreadyTaken", &Language::alreadyTaken},
        {"connectionProblem", &Language::connectionProblem},
        {"matchBetter", &Language::matchBetter},
        {"slowDown", &Language::slowDown},
        {"reward", &Language::reward},
        {"congratulations", &Language::congratulations},
        {"levelCompleted", &Language::levelCompleted},
        {"gameOver", &Language::gameOver},
        {"gameOver_TimeMode", &Language::gameOver_TimeMode},
        {"gamePaused", &Language::gamePaused},
        {"controls", &Language::controls},
        {"graphics", &Language::graphics},
        {"ultra", &Language::ultra},
        {"high", &Language::high},
        {"medium", &Language::medium},
        {"low", &Language::low},
        {"sound", &Language::sound},
        {"ready", &Language::ready},
        {"notEnoughMoney", &Language::notEnoughMoney},
        {"notEnoughMoney_mode", &Language::notEnoughMoney_mode},
        {"playAgain", &Language::playAgain},
        {"newHighScore", &Language::newHighScore},
        {"highScore", &Language::highScore},
        {"Score", &Language::Score},
        {"watchAD", &Language::watchAD},
        {"totalScore", &Language::totalScore},
        {"totalMoney", &Language::totalMoney},
        {"introTutorial", &Language::introTutorial},
        {"resetButtonTutorial", &Language::resetButtonTutorial},
        {"testEnded", &Language::testEnded},
        // Added by us after the designer's fields: the chest button's label.
        {"chests", &Language::chests},
        // The key hint of the first drive and the crash toast's word.
        {"keyHint", &Language::keyHint},
        {"crash", &Language::crash},
        // ... the settings panel's guide line and parking sensor switches.
        {"guideLinesOn", &Language::guideLinesOn},
        {"guideLinesOff", &Language::guideLinesOff},
        {"sensorsOn", &Language::sensorsOn},
        {"sensorsOff", &Language::sensorsOff},
        {"paletteOn", &Language::paletteOn},
        {"paletteOff", &Language::paletteOff},
        {"controlChoiceTitle", &Language::controlChoiceTitle},
        {"controlChoiceNote", &Language::controlChoiceNote},
        {"controlWheel", &Language::controlWheel},
        {"controlButtons", &Language::controlButtons},
        {"controlTilt", &Language::controlTilt},
        {"controlKeyboard", &Language::controlKeyboard},
        {"controlGamepad", &Language::controlGamepad},
        {"chooseControls", &Language::chooseControls},
        {"keyHintGamepad", &Language::keyHintGamepad},
        // ... the ghost car switch and the outcome screens' replay buttons.
        {"ghostOn", &Language::ghostOn},
        {"ghostOff", &Language::ghostOff},
        {"watchReplay", &Language::watchReplay},
        {"watchHow", &Language::watchHow},
        {"replayBadge", &Language::replayBadge},
        // ... and the engine button's two states.
        {"engineStart", &Language::engineStart},
        {"engineStop", &Language::engineStop},
    };
    return fields;
}

const std::vector<std::string_view>& LanguageFieldNames() {
    // The text fields in table order, with the tips array in its place after their header.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        // Derived from the table, so a field added there appears here without a second edit.
        for (const LanguageTextField& f : LanguageTextFields()) {
            all.push_back(f.name);
            // The tips have no table entry, since they are a list of strings and the table points
            // at single texts.
            if (f.name == "tipsHeader") all.push_back("tips");
        }
        return all;
    }();
    return names;
}

// Applies one file's texts on top of what `out` already holds. On failure it returns false, leaves
// `out` as it was and, if `error` is given, stores a message there.
bool ParseLanguageJson(std::string_view json, std::string_view fileName, Language& out, std::string* error) {
    // Returns false itself so that each check can report and leave in one statement; the file name
    // goes in front of the message.
    auto fail = [&](const std::string& message) {
        if (error) *error = std::string(fileName) + ": " + message;
        return false;
    };
    // The limits are checked before the JSON parser sees the text. The check is given the file
    // name, so its message is passed on without the prefix that fail would add.
    if (std::string refused = CheckTextLimits(json, fileName, kLanguageFileLimits); !refused.empty()) {
        if (error) *error = refused;
        return false;
    }
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, tested
    // on the next line, instead of a throw.
    nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) return fail("not valid JSON");
    if (!root.is_object()) return fail("expected an object of texts");

    // Starting from the caller's values makes a partial file valid: {"drive": "Go"} changes that
    // one text and keeps the rest. Working on a copy means an error at a later key leaves no
    // half-applied language behind.
    Language result = out;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        if (key == "tips") {
            // An empty array is refused, so a file cannot wipe out the tips that `out` already
            // has.
            if (!it->is_array() || it->empty()) return fail("'tips' must be a non-empty array of strings");
            std::vector<std::string> tips;
            for (const auto& tip : *it) {
                if (!tip.is_string()) return fail("'tips' must be a non-empty array of strings");
                tips.push_back(tip.get<std::string>());
            }
            // The list is replaced as a whole, not merged: a file with three tips leaves exactly
            // three, however many there were.
            result.tips = std::move(tips);
            continue;
        }
        const LanguageTextField* field = nullptr;
        // A plain linear search over the table, run once for each key in the file.
        for (const LanguageTextField& f : LanguageTextFields()) {
            if (f.name == key) {
                field = &f;
                break;
            }
        }
        // An unknown key fails the whole file, so a misspelt field name is reported instead of
        // silently leaving its text unchanged.
        if (!field) return fail("unknown field '" + key + "'");
        if (!it->is_string()) return fail("'" + key + "' must be a string");
        // Writes through the pointer to member, so one line serves every field in the table.
        result.*(field->member) = it->get<std::string>();
    }
    out = std::move(result);
    // Clears a message left from an earlier call, so after success the string is empty.
    if (error) error->clear();
    return true;
}

// Reads the file, parses it over `out` and names the language after the file. Since the name is
// set last, a failure at either step leaves `out` wholly unchanged.
bool LoadLanguageJson(const std::string& path, Language& out, std::string* error) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // file name. Only '/' counts as a separator.
    std::string fileName = path.substr(path.find_last_of('/') + 1);
    std::string text;
    if (!ReadLimitedFile(path, kLanguageFileLimits, text)) {
        if (error) *error = fileName + ": cannot be read (" + path + ")";
        return false;
    }
    if (!ParseLanguageJson(text, fileName, out, error)) return false;
    // "ENG.json" gives the name "ENG"; the cut is at the first dot, and a name without a dot is
    // kept whole. The name comes from here and not from the JSON, where a "name" key would be
    // refused as unknown.
    out.name = fileName.substr(0, fileName.find('.'));
    return true;
}

// Maps a language code to its file name, "TUR" to "TUR.json". The match is exact, so "tur" or an
// empty code gives an empty string, which callers have to check before building a path. A further
// language needs its code in this list.
std::string LanguageCodeFile(std::string_view code) {
    static constexpr std::string_view kCodes[] = {"ENG", "TUR", "GER", "RUS", "SPA", "FRE", "ARA"};
    for (std::string_view known : kCodes) {
        if (code == known) return std::string(code) + ".json";
    }
    return {};
}

}  // namespace lw
