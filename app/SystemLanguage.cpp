/*
 * Maps typed names and POSIX locale values to one fixed set of English language names. A typed
 * name is matched against kNames and can fail, so the caller can report it. A locale is cut down
 * to its language code and looked up in kCodes, where a miss falls back to English instead of
 * failing.
 */
#include "app/SystemLanguage.h"

#include <algorithm>
#include <cctype>

namespace lw {

namespace {

struct LanguageCode {
    std::string_view code;  // ISO 639-1 (and a few old or alternative codes)
    std::string_view name;
};

// Codes must be lower case, since the lookup lowers only the locale's part. Several codes may
// share a name, as "he" and "iw" do.
constexpr LanguageCode kCodes[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"zh", "Chinese"},    {"hr", "Croatian"},
    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},     {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},
    {"hi", "Hindi"},      {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
    {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sr", "Serbian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

// "Unknown" has no entry in kCodes, so it can be typed but never comes from a locale.
constexpr std::string_view kNames[] = {
    "Afrikaans", "Arabic",     "Basque",  "Belarusian", "Bulgarian", "Catalan",   "Chinese",    "Croatian",
    "Czech",     "Danish",     "Dutch",   "English",    "Estonian",  "Faroese",   "Finnish",    "French",
    "German",    "Greek",      "Hebrew",  "Hindi",      "Hungarian", "Icelandic", "Indonesian", "Italian",
    "Japanese",  "Korean",     "Latvian", "Lithuanian", "Norwegian", "Polish",    "Portuguese", "Romanian",
    "Russian",   "Serbian",    "Slovak",  "Slovenian",  "Spanish",   "Swedish",   "Thai",       "Turkish",
    "Ukrainian", "Vietnamese", "Unknown",
};

std::string Lower(std::string_view s) {
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // non-ASCII bytes can be.
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::span<const std::string_view> SystemLanguageNames() {
    return kNames;
}

std::optional<std::string> CanonicalSystemLanguage(std::string_view name) {
    std::string lower = Lower(name);
    for (std::string_view n : kNames)
        if (Lower(n) == lower) return std::string(n);
    return std::nullopt;
}

std::string SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    size_t end = locale.find_first_of("_.@-");
    // "pt_BR" is cut at index 2 and gives "pt". With no separator end is npos, and substr takes
    // the whole text.
    std::string code = Lower(locale.substr(0, end));
    for (const auto& c : kCodes)
        if (c.code == code) return std::string(c.name);
    return "English";
}

std::string SystemLanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(var);
        // The first non-empty variable settles it, even when its language is not in the table:
        // LC_ALL=C gives English although LANG says tr_TR.
        if (value && *value) return SystemLanguageFromLocale(value);
    }
    return "English";
}

}  // namespace lw
