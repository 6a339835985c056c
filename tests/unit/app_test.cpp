// The lotwright command line: option values, bad values, and the defaults taken from the environment.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataDir.h"
#include "app/SystemLanguage.h"
#include "engine/prefs/PrefsDatabase.h"

using namespace lw;

namespace {

// What one parse gives back. In these tests a code of -1 means the options were accepted and the
// program goes on, 0 means it ends at once with success, and 2 means a bad command line.
struct Parsed {
    int code;
    AppOptions options;
    std::string out, err;
};

// Puts the program name in front, as in a real argv, so callers list only the options. The output
// streams are local and copied out as strings, which lets tests read messages without touching the
// console.
Parsed ParseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "lotwright");
    Parsed p;
    std::ostringstream out, err;
    p.code = ParseCommandLine(args, p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLine, ReadsEveryOption) {
    Parsed p = ParseArgs({"--headless",
                          "--script",
                          "-",
                          "--data-dir",
                          "/tmp/lw",
                          "--seed",
                          "18446744073709551615",
                          "--dt",
                          "0.02",
                          "--scene",
                          "2",
                          "--screen",
                          "1280x720",
                          "--system-language",
                          "turkish",
                          "--culture",
                          "de-DE",
                          "--offline",
                          "--ads",
                          "nofill",
                          "--clock-url",
                          "https://clock.example/now",
                          "--log-file",
                          "/tmp/lw.log",
                          "--frames",
                          "30",
                          "--screenshot",
                          "shot.png"});
    // The error text is printed on failure, since a refused option would make all the checks below
    // meaningless.
    ASSERT_EQ(p.code, -1) << p.err;
    const GameOptions& g = p.options.game;
    EXPECT_TRUE(g.headless);
    EXPECT_EQ(p.options.script, "-");
    EXPECT_EQ(g.dataDir, "/tmp/lw");
    // The largest 64-bit unsigned value, 2^64 - 1. Going through a signed integer or a double on
    // the way would lose it.
    EXPECT_EQ(g.seed, 18446744073709551615ULL);
    EXPECT_TRUE(p.options.seedGiven);
    EXPECT_FLOAT_EQ(g.dt, 0.02f);
    EXPECT_EQ(g.startScene, 2);
    EXPECT_EQ(g.screenWidth, 1280);
    EXPECT_EQ(g.screenHeight, 720);
    EXPECT_EQ(g.systemLanguage, "Turkish");  // case-insensitive, stored in its proper spelling
    EXPECT_EQ(g.culture, "de-DE");
    EXPECT_TRUE(g.offline);
    EXPECT_EQ(g.adsMode, AdsMode::NoFill);
    EXPECT_EQ(g.clockUrl, "https://clock.example/now");
    EXPECT_EQ(p.options.logFile, "/tmp/lw.log");
    EXPECT_EQ(p.options.frames, 30);
    EXPECT_EQ(p.options.screenshot, "shot.png");
}

TEST(CommandLine, DefaultsWhenOptionsAreLeftOut) {
    Parsed p = ParseArgs({});
    ASSERT_EQ(p.code, -1) << p.err;
    const GameOptions& g = p.options.game;
    EXPECT_FALSE(g.headless);
    EXPECT_FLOAT_EQ(g.dt, 1.0f / 60.0f);
    EXPECT_EQ(g.startScene, 0);
    EXPECT_EQ(g.screenWidth, 1920);
    EXPECT_EQ(g.screenHeight, 1080);
    EXPECT_EQ(g.adsMode, AdsMode::Simulate);
    EXPECT_FALSE(g.offline);
    // Kept apart from the seed itself, so a caller can tell a seed that was left out from any
    // number that was typed.
    EXPECT_FALSE(p.options.seedGiven);
    EXPECT_EQ(p.options.frames, -1);
    EXPECT_TRUE(p.options.script.empty());
}

TEST(CommandLine, HelpAndVersionEndAtOnceWithExitZero) {
    Parsed help = ParseArgs({"--help"});
    EXPECT_EQ(help.code, 0);
    // A new option is checked in the help text only once its name is added to this list.
    for (const char* option :
         {"--headless", "--script", "--data-dir", "--seed", "--dt", "--scene", "--screen",
          "--system-language", "--culture", "--offline", "--ads", "--clock-url", "--log-file", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    Parsed version = ParseArgs({"--version"});
    EXPECT_EQ(version.code, 0);
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    EXPECT_EQ(version.out.rfind("lotwright ", 0), 0u) << version.out;
    // The newline in the searched text makes sure the save format begins a line of its own. The
    // number comes from the constant, so raising the format version needs no change here.
    EXPECT_NE(version.out.find("\nsave format " + std::to_string(PrefsDatabase::kFormatVersion)),
              std::string::npos)
        << version.out;
}

TEST(CommandLine, BadValuesExitTwoNamingTheOption) {
    // Each message is looked for as a part of the error text; rows that give only the option and
    // value leave the rest of the wording free. The sizes cover a missing height, a zero width, a
    // third number and no numbers at all. The last rows are an unknown option, an option without
    // its value and a word that is no option. Every row needs at least one argument, because
    // args[0] labels the failures.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--seed", "-1"}, "--seed -1: not a whole number"},
        {{"--seed", "12abc"}, "--seed 12abc: not a whole number"},
        {{"--dt", "0"}, "--dt 0: not a number of seconds"},
        {{"--dt", "fast"}, "--dt fast"},
        {{"--dt", "2"}, "--dt 2"},
        {{"--scene", "-1"}, "--scene -1: not a scene index"},
        {{"--scene", "one"}, "--scene one"},
        {{"--screen", "1920"}, "--screen 1920: not a size"},
        {{"--screen", "0x1080"}, "--screen 0x1080"},
        {{"--screen", "1920x1080x2"}, "--screen 1920x1080x2"},
        {{"--screen", "x"}, "--screen x"},
        {{"--system-language", "Klingon"}, "--system-language Klingon: unknown language; one of"},
        {{"--culture", "xx-YY"}, "--culture xx-YY: unknown culture; one of"},
        {{"--ads", "sometimes"}, "--ads sometimes: not one of simulate, reward, abandon, fail, nofill"},
        {{"--clock-url", "ftp://clock"}, "--clock-url ftp://clock: not an http:// or https:// address"},
        {{"--frames", "-3"}, "--frames -3"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--bogus"}, "--bogus"},
        {{"--seed"}, "--seed"},
        {{"stray"}, "stray"},
    };
    for (const auto& [args, message] : cases) {
        Parsed p = ParseArgs(args);
        EXPECT_EQ(p.code, 2) << args[0];
        EXPECT_NE(p.err.find(message), std::string::npos) << args[0] << " -> " << p.err;
    }
}

// A region that is not offered falls back to one of the same language, so de-LU becomes de-DE, and
// a bare fr becomes fr-FR. Underscores and lower case are accepted too. Only a language that is
// not known at all is refused, as xx-YY is in the bad values above.
TEST(CommandLine, CultureNamesFallBackWithinTheirLanguage) {
    Parsed p = ParseArgs({"--culture", "de-LU"});
    ASSERT_EQ(p.code, -1) << p.err;
    EXPECT_EQ(p.options.game.culture, "de-DE");
    p = ParseArgs({"--culture", "fr"});
    ASSERT_EQ(p.code, -1) << p.err;
    EXPECT_EQ(p.options.game.culture, "fr-FR");
    p = ParseArgs({"--culture", "tr_tr"});
    ASSERT_EQ(p.code, -1) << p.err;
    EXPECT_EQ(p.options.game.culture, "tr-TR");
}

// Only the letters before the territory, encoding and modifier decide: de_AT.UTF-8@euro is read as
// de. The C and POSIX locales, an empty name and an unknown language all give English, so the
// result is never empty for these rows.
TEST(SystemLanguage, FollowsTheLanguagePartOfTheLocale) {
    const std::pair<const char*, const char*> rows[] = {
        {"tr_TR.UTF-8", "Turkish"},
        {"de_DE", "German"},
        {"de_AT.UTF-8@euro", "German"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"ru_RU.KOI8-R", "Russian"},
        {"es_MX", "Spanish"},
        {"fr_CA.UTF-8", "French"},
        {"ar_EG.UTF-8", "Arabic"},
        {"en_GB.UTF-8", "English"},
        {"ja", "Japanese"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "English"},
    };
    for (const auto& [locale, name] : rows) EXPECT_EQ(SystemLanguageFromLocale(locale), name) << locale;
}

std::function<const char*(const char*)> Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

TEST(SystemLanguage, TakesTheFirstSetOfLcAllLcMessagesAndLang) {
    EXPECT_EQ(SystemLanguageFromEnvironment(Env({{"LANG", "tr_TR.UTF-8"}})), "Turkish");
    EXPECT_EQ(SystemLanguageFromEnvironment(Env({{"LANG", "tr_TR.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}})),
              "German");
    EXPECT_EQ(SystemLanguageFromEnvironment(Env({{"LANG", "tr_TR.UTF-8"}, {"LC_MESSAGES", "ru_RU"}})),
              "Russian");
    // An LC_ALL that is set but empty counts as not set, so the search goes on to LANG.
    EXPECT_EQ(SystemLanguageFromEnvironment(Env({{"LANG", "es_ES"}, {"LC_ALL", ""}})), "Spanish");
    EXPECT_EQ(SystemLanguageFromEnvironment(Env({})), "English");
}

TEST(DataDir, CommandLineThenXdgThenHome) {
    // A directory from the command line is used as it is, with no lotwright folder added. The last
    // argument is the home directory to fall back on when HOME is missing.
    EXPECT_EQ(ResolveDataDir("/given", Env({{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}), "/pw"),
              "/given");
    EXPECT_EQ(ResolveDataDir("", Env({{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}), "/pw"),
              "/xdg/lotwright");
    // A relative XDG_DATA_HOME is not valid and is ignored.
    EXPECT_EQ(ResolveDataDir("", Env({{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p/"}}), "/pw"),
              "/home/p/.local/share/lotwright");
    // An empty XDG_DATA_HOME is treated like a missing one.
    EXPECT_EQ(ResolveDataDir("", Env({{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}), "/pw"),
              "/home/p/.local/share/lotwright");
    EXPECT_EQ(ResolveDataDir("", Env({}), "/pw"), "/pw/.local/share/lotwright");
    // A home of / must not give a double slash at the start of the result.
    EXPECT_EQ(ResolveDataDir("", Env({{"HOME", "/"}}), ""), "/.local/share/lotwright");
    // With no source left there is no directory to name, so the result is nullopt rather than a
    // relative path.
    EXPECT_EQ(ResolveDataDir("", Env({}), ""), std::nullopt);
}

TEST(DataDir, EnvironmentDefaultsFillOnlyWhatTheCommandLineLeftOut) {
    AppOptions options;
    std::ostringstream err;
    // LANG and LC_NUMERIC name different languages on purpose: the display language must follow
    // the first and the number culture the second, giving Turkish and de-DE side by side.
    auto env = Env({{"HOME", "/home/p"}, {"LANG", "tr_TR.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}});
    ASSERT_TRUE(ResolveEnvironmentDefaults(options, env, err));
    EXPECT_EQ(options.game.dataDir, "/home/p/.local/share/lotwright");
    EXPECT_EQ(options.game.systemLanguage, "Turkish");
    EXPECT_EQ(options.game.culture, "de-DE");

    // These options go through the real parser, and each differs from what the same environment
    // would supply, so a default written over a given value would show.
    Parsed p = ParseArgs({"--system-language", "English", "--culture", "en-US", "--data-dir", "/d"});
    ASSERT_TRUE(ResolveEnvironmentDefaults(p.options, env, err));
    EXPECT_EQ(p.options.game.dataDir, "/d");
    EXPECT_EQ(p.options.game.systemLanguage, "English");
    EXPECT_EQ(p.options.game.culture, "en-US");
}

}  // namespace
