/*
 * Turns the argument list into an AppOptions in two passes: CLI11 sorts the words into flags and
 * text, then the checks after it convert the text that stands for numbers, sizes and names. The
 * first failed check ends the parse with a message and code 2, which can leave the options partly
 * filled. A language or culture from the command line also sets its Given flag.
 * ResolveEnvironmentDefaults reads those flags, so it has to run after a successful parse.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <ostream>

#include "app/DataDir.h"
#include "app/SystemLanguage.h"
#include "content/CarCatalogue.h"
#include "content/LevelFormat.h"
#include "engine/core/Culture.h"
#include "engine/prefs/PrefsDatabase.h"
#include "tools/autopilot/AutopilotCourse.h"

#ifndef LW_VERSION
#define LW_VERSION "0.0.0"
#endif

namespace lw {

namespace {

// from_chars takes no leading plus, so one is skipped by hand and a second is refused: "+5" gives
// 5, while "+" and "++5" fail. Text left over after the digits ("12x") and a number too large for
// T fail too, and so does a minus sign when T is unsigned.
template <class T>
bool ReadWhole(const std::string& text, T& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    if (b == e || *b == '+') return false;
    auto [end, ec] = std::from_chars(b, e, out);
    return ec == std::errc{} && end == e;
}

// from_chars reads "inf" and "nan" as numbers, so isfinite has to refuse them. Unlike ReadWhole,
// this takes no leading plus.
bool ReadReal(const std::string& text, double& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b == e) return false;
    auto [end, ec] = std::from_chars(b, e, out);
    return ec == std::errc{} && end == e && std::isfinite(out);
}

// Splits at the first x of either case: "1920x1080" gives 1920 and 1080, while "800x" fails
// because its second half is empty. w and h may already be overwritten when the result is false.
bool ReadScreen(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    // ReadWhole would let "+800x600" through, hence the two plus tests. They stand last, where
    // both halves are known to be non-empty, so text[x + 1] is a real character.
    return ReadWhole(text.substr(0, x), w) && ReadWhole(text.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= 16384 && h <= 16384 && text[0] != '+' && text[x + 1] != '+';
}

std::string JoinNames(std::span<const std::string_view> names) {
    std::string out;
    for (auto n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

std::string CultureNames() {
    std::string out;
    // A culture with an empty name is not offered: an empty --culture counts as left out, so it
    // could not be chosen that way.
    for (const Culture& c : Culture::All())
        if (!c.Name().empty()) out += (out.empty() ? "" : ", ") + std::string(c.Name());
    return out;
}

}  // namespace

int ParseCommandLine(const std::vector<std::string>& args, AppOptions& options, std::ostream& out,
                     std::ostream& err) {
    CLI::App app{"Lotwright: park the car, one marked bay after another.", "lotwright"};
    app.set_version_flag("--version", std::string("lotwright ") + LW_VERSION + "\nsave format " +
                                          std::to_string(PrefsDatabase::kFormatVersion));

    // Bound as text so that the checks after the parse can convert them and word their own
    // refusals. Empty means the option was left out.
    std::string seed, dt, scene, screen, language, culture, ads, frames, autopilotCar;
    GameOptions& g = options.game;
    app.add_flag("--headless", g.headless, "Run without a window at a fixed frame step");
    app.add_option("--script", options.script, "Automation console script to run ('-' reads standard input)")
        ->type_name("FILE|-");
    app.add_option("--replay", options.replay, "Replay file to play (the game quits at its end)")
        ->type_name("FILE");
    app.add_option("--autopilot", options.autopilot,
                   "Let the autopilot play a level headless, recording its run (parking-N or fun-N)")
        ->type_name("LEVEL");
    app.add_option("--autopilot-car", autopilotCar, "The car the autopilot drives (default 0)")
        ->type_name("N");
    app.add_option("--data-dir", g.dataDir, "Folder of the save file")->type_name("DIR");
    app.add_option("--seed", seed, "Seed of the game's random numbers")->type_name("N");
    app.add_option("--dt", dt, "Seconds per frame of a headless run (default 1/60)")->type_name("SECONDS");
    app.add_option("--scene", scene, "Scene to start in (default 0)")->type_name("N");
    app.add_option("--screen", screen, "Device screen size (default 1920x1080)")->type_name("WxH");
    app.add_option("--system-language", language,
                   "Device language by its English name (default: from the system locale)")
        ->type_name("NAME");
    app.add_option("--culture", culture,
                   "Number formatting culture such as en-US or de-DE (default: from the "
                   "system locale)")
        ->type_name("NAME");
    app.add_flag("--offline", g.offline, "Start with no network connection");
    app.add_option("--ads", ads, "Ad network behaviour: simulate, reward, abandon, fail or nofill")
        ->type_name("MODE");
    app.add_option("--clock-url", g.clockUrl, "Address of the world-clock service")->type_name("URL");
    app.add_option("--log-file", options.logFile, "Write the log to FILE instead of standard error")
        ->type_name("FILE");
    app.add_option("--frames", frames, "Stop after N frames")->type_name("N");
    app.add_flag(
        "--verbose", options.verbose,
        "A script's narration (its \"say\" lines) also prints the full state of the objects it names");
    app.add_flag("--startup-timeline", options.startupTimeline,
                 "Log the steps of the start-up and their times, up to the first interactive frame");
    app.add_option("--screenshot", options.screenshot, "Window only: save the last frame as a PNG file")
        ->type_name("FILE");

    // The pointers borrow the strings of args, which must stay unchanged until the parse is done.
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    try {
        // In CLI11 the help and version exceptions derive from ParseError, so their handlers must
        // come first; otherwise --help would end with code 2.
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        // exit prints the message, but its own code is dropped in favour of 2, the same code the
        // later checks give.
        app.exit(e, out, err);
        return 2;
    }

    // Gives the exit code back, so a check can report and leave in one return statement.
    auto bad = [&](const std::string& option, const std::string& value, const std::string& why) {
        err << "lotwright: " << option << " " << value << ": " << why
            << "\nRun with --help for more information.\n";
        return 2;
    };

    if (!seed.empty()) {
        if (!ReadWhole(seed, g.seed)) return bad("--seed", seed, "not a whole number from 0 to 2^64-1");
        // RunGame draws a random seed over g.seed unless this is set.
        options.seedGiven = true;
    }
    if (!dt.empty()) {
        double v = 0;
        if (!ReadReal(dt, v) || v <= 0 || v > 1)
            return bad("--dt", dt, "not a number of seconds above 0 and at most 1");
        g.dt = static_cast<float>(v);
    }
    if (!options.autopilot.empty()) {
        // Only the success of the parse matters here. The target is dropped, and RunGame parses
        // the same text again.
        AutopilotTarget target;
        if (!AutopilotTarget::Parse(options.autopilot, target))
            return bad("--autopilot", options.autopilot,
                       "not a level: parking-1 .. parking-" + std::to_string(kLevelCount) +
                           " or fun-1 .. fun-" + std::to_string(kFunLevelCount));
        if (!options.replay.empty())
            return bad("--autopilot", options.autopilot, "cannot be used with --replay");
    }
    if (!autopilotCar.empty() &&
        (!ReadWhole(autopilotCar, options.autopilotCar) || options.autopilotCar < 0 ||
         options.autopilotCar >= static_cast<int>(kMaxCars)))
        return bad("--autopilot-car", autopilotCar,
                   "not a car index (0 .. " + std::to_string(kMaxCars - 1) + ")");
    // Only the lower bound can be tested here. RunGame compares the index with the number of
    // scenes once they are registered.
    if (!scene.empty() && (!ReadWhole(scene, g.startScene) || g.startScene < 0))
        return bad("--scene", scene, "not a scene index (0, 1, 2, ...)");
    if (!screen.empty()) {
        if (!ReadScreen(screen, g.screenWidth, g.screenHeight))
            return bad("--screen", screen, "not a size WIDTHxHEIGHT such as 1920x1080 (1 to 16384 each)");
        options.screenGiven = true;
    }
    if (!language.empty()) {
        auto name = CanonicalSystemLanguage(language);
        if (!name)
            return bad("--system-language", language,
                       "unknown language; one of " + JoinNames(SystemLanguageNames()));
        g.systemLanguage = *name;
        options.languageGiven = true;
    }
    if (!culture.empty()) {
        // FromName returns a reference whether or not the name is known, so this flag is the one
        // sign of an unknown name and is tested before c is used.
        bool known = true;
        const Culture& c = Culture::FromName(culture, &known);
        if (!known) return bad("--culture", culture, "unknown culture; one of " + CultureNames());
        g.culture = std::string(c.Name());
        options.cultureGiven = true;
    }
    if (!ads.empty()) {
        auto mode = AdsModeFromName(ads);
        if (!mode) return bad("--ads", ads, "not one of simulate, reward, abandon, fail, nofill");
        g.adsMode = *mode;
    }
    if (!g.clockUrl.empty() && !g.clockUrl.starts_with("http://") && !g.clockUrl.starts_with("https://"))
        return bad("--clock-url", g.clockUrl, "not an http:// or https:// address");
    // 0 is a valid count. A negative one is refused because the field keeps negative values for
    // "no limit".
    if (!frames.empty() && (!ReadWhole(frames, options.frames) || options.frames < 0))
        return bad("--frames", frames, "not a frame count (0, 1, 2, ...)");
    // count tells an option given as empty from one left out. Without this test an empty folder
    // name would look like no --data-dir at all, and ResolveDataDir would quietly pick a default
    // folder.
    if (app.count("--data-dir") && g.dataDir.empty())
        return bad("--data-dir", "\"\"", "an empty folder name");
    if (app.count("--script") && options.script.empty()) return bad("--script", "\"\"", "an empty file name");
    if (app.count("--log-file") && options.logFile.empty())
        return bad("--log-file", "\"\"", "an empty file name");
    return -1;
}

// A missing data dir returns early, before language and culture are filled in, so the options are
// complete only when this returns true.
bool ResolveEnvironmentDefaults(AppOptions& options, const std::function<const char*(const char*)>& getenv,
                                std::ostream& err) {
    GameOptions& g = options.game;
    auto dir = ResolveDataDir(g.dataDir, getenv, HomeFromPasswd());
    if (!dir) {
        err << "lotwright: no home folder to keep the save file in; give one with --data-dir DIR\n";
        return false;
    }
    g.dataDir = *dir;
    if (!options.languageGiven) g.systemLanguage = SystemLanguageFromEnvironment(getenv);
    if (!options.cultureGiven) {
        const char* value = nullptr;
        // A variable that is set but empty is passed over: with LC_ALL="" and
        // LC_NUMERIC="de_DE.UTF-8" the second one decides. value goes back to null each round, so
        // finding nothing ends in the empty locale name.
        for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            value = getenv(var);
            if (value && *value) break;
            value = nullptr;
        }
        g.culture = std::string(Culture::FromPosixLocale(value ? value : "").Name());
    }
    return true;
}

}  // namespace lw
