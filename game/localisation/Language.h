#pragma once

// One language table: every on-screen text of one language. A table starts with the English texts below;
// a JSON file (content/languages/<CODE>.json) overrides any of them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TextLimits.h"

namespace lw {

// What a language file may hold; beyond it the file is refused.
inline constexpr TextLimits kLanguageFileLimits{64 * 1024, 2000};

struct Language {
    // The table's name, which is its language code ("ENG", "TUR", ...).
    std::string name = "ENG";

    std::string drive = "DRIVE";
    std::string garage = "GARAGE";
    std::string settings = "SETTINGS";
    std::string moreGames = "MORE GAMES";
    std::string aboutUs = "ABOUT US";
    std::string mainMenu = "MAIN MENU";
    std::string restart = "RESTART";
    std::string skipLevel = "SKIP LEVEL";
    std::string nextLevel = "NEXT LEVEL";
    std::string resume = "RESUME";
    std::string continueFree = "CONTINUE FREE";
    std::string retry = "RETRY";
    std::string getYourReward = "GET YOUR REWARDS!";
    std::string stayHome = "#STAYHOME";
    std::string dailyRewards = "DAILY REWARDS";
    std::string freeRewards = "FREE REWARDS";
    std::string chests = "CHESTS";
    std::string freeMode = "FREE MODE";
    std::string parkingMode = "PARKING MODE";
    std::string funMode = "FUN MODE";
    std::string expertMode = "EXPERT MODE";
    std::string timeMode = "TIME MODE";
    std::string beginnerMode = "BEGINNER MODE";
    std::string parkourMode = "DRIFT & PARKOUR";
    std::string nowAvailable = "AVAILABLE NOW!";
    std::string comingSoon = "COMING SOON!";
    std::string level = "LEVEL";
    std::string levels = "LEVELS";
    std::string toUnlock = "TO UNLOCK";
    std::string neww = "NEW!";
    std::string acceleration = "ACCELERATION";
    std::string maxSpeed = "MAX SPEED";
    std::string brake = "BRAKE";
    std::string purchase = "PURCHASE";
    std::string yes = "YES";
    std::string no = "NO";
    std::string select = "SELECT";
    std::string selected = "SELECTED";
    std::string warning1 = "Are you sure you want to purchase?";
    std::string warningM = "You do not have enough money to buy this car. Finish more levels to earn some!";
    std::string warningG = "You do not have enough gold to buy this car. Collect rewards to earn some!";
    std::string testDrive = "TEST DRIVE";
    std::string testError = "You should have an active internet connection to watch the ad.";
    std::string alreadyTested = "You have already tested this car.";
    std::string customize = "CUSTOMIZE";
    std::string selectColor = "SELECT COLOR";
    std::string buyColor = "BUY COLOR";
    std::string aboutUsHeader = "ABOUT US";
    std::string programming = "Game Design, Marketing;";
    std::string userInterface = "Programming, User Interface (UI) Design;";
    std::string graphicsPart = "3D Graphics, Lighting, Level Design;";
    std::string contactUs = "CONTACT US";
    std::string translation = "Translation;";
    std::string language = "LANGUAGE";
    std::string music = "MUSIC";
    std::string musicOn = "MUSIC: ON";
    std::string musicOff = "MUSIC: OFF";
    std::string soundOn = "SOUND: ON";
    std::string soundOff = "SOUND: OFF";
    std::string congrats_short = "CONGRATULATIONS!";
    std::string collect = "COLLECT!";
    std::string tipsHeader = "TIPS";
    std::vector<std::string> tips = std::vector<std::string>(15);
    std::string loading = "LOADING";
    std::string copyright = "Copyright (C) Lotwright Games. All rights reserved.";
    std::string follow = "FOLLOW!";
    std::string follow_long = "FOLLOW US ON INSTAGRAM!";
    std::string watchVideo = "WATCH VIDEO!";
    std::string watchVideo_long = "WATCH VIDEO AND EARN!";
    std::string download = "DOWNLOAD!";
    std::string download_long = "DOWNLOAD OUR NEW GAME!";
    std::string subscribe = "SUBSCRIBE!";
    std::string subscribe_long = "SUBSCRIBE ON YOUTUBE!";
    std::string alreadyTaken = "You've already taken this reward! Thank you!";
    std::string connectionProblem = "Please check your internet connection and try again.";
    std::string matchBetter = "PARK BETTER";
    std::string slowDown = "SLOW DOWN";
    std::string reward = "Reward : ";
    std::string congratulations = "CONGRATULATIONS! You are making progress on being a real Lotwright.";
    std::string levelCompleted = "LEVEL COMPLETED";
    std::string gameOver = "OOPS! IT LOOKS LIKE YOU HAVE CRASHED.";
    std::string gameOver_TimeMode = "OOPS! IT LOOKS LIKE YOUR TIME IS UP.";
    std::string gamePaused = "GAME PAUSED";
    std::string controls = "CONTROLS";
    std::string graphics = "GRAPHICS1";
    std::string ultra = "ULTRA";
    std::string high = "HIGH";
    std::string medium = "MEDIUM";
    std::string low = "LOW";
    std::string sound = "SOUND";
    std::string ready = "READY!";
    std::string notEnoughMoney = "Not enough balance!";
    std::string notEnoughMoney_mode =
        "You do not have enough money for this mode. Play more levels to earn it!";
    std::string playAgain = "PLAY AGAIN";
    std::string newHighScore = "NEW HIGH SCORE!";
    std::string highScore = "HIGH SCORE";
    std::string Score = "SCORE";
    std::string watchAD = "WATCH AD";
    std::string totalScore = "TOTAL SCORE:";
    std::string totalMoney = "MONEY:";
    std::string introTutorial =
        "WELCOME TO FUN MODE! Here you can find a lot of challenging & enjoyable levels. Don't forget, "
        "levels will be harder as you complete them!";
    std::string resetButtonTutorial = "If you get stuck, use this button to reset your car.";
    std::string testEnded =
        "You have completed your test drive. You can purchase this car on Main Menu if you have enough "
        "money! :)";
    // Added by us after the designer's fields: the one-line desktop key hint of the first drive and the
    // word of the crash toast ("CRASH 2/3").
    std::string keyHint =
        "Arrows/WASD drive and steer  |  R reverse  |  E drive  |  N neutral  |  Space handbrake  |  C "
        "camera  |  M mirror";
    std::string crash = "CRASH";
    // Driving guidance switches in the settings panel.
    std::string guideLinesOn = "GUIDE LINES: ON";
    std::string guideLinesOff = "GUIDE LINES: OFF";
    std::string sensorsOn = "SENSORS: ON";
    std::string sensorsOff = "SENSORS: OFF";
    std::string paletteOn = "COLOUR-BLIND: ON";
    std::string paletteOff = "COLOUR-BLIND: OFF";
    // The choice of controls (first run and the settings row that opens it) and the gamepad's key hint.
    std::string controlChoiceTitle = "HOW DO YOU WANT TO DRIVE?";
    std::string controlChoiceNote = "You can change it any time in the settings.";
    std::string controlWheel = "STEERING WHEEL";
    std::string controlButtons = "BUTTONS";
    std::string controlTilt = "TILT";
    std::string controlKeyboard = "KEYBOARD";
    std::string controlGamepad = "GAMEPAD";
    std::string chooseControls = "CHOOSE CONTROLS";
    std::string keyHintGamepad =
        "Left stick steer  |  RT gas  |  LT brake  |  A handbrake  |  LB/RB gear  |  C camera  |  M mirror";
    // The settings panel's ghost car switch, and the outcome screens' replay buttons.
    std::string ghostOn = "GHOST CAR: ON";
    std::string ghostOff = "GHOST CAR: OFF";
    std::string watchReplay = "WATCH REPLAY";
    std::string watchHow = "WATCH HOW";
    // The badge over a watched replay.
    std::string replayBadge = "REPLAY";
    // The engine button of the harbour's driving screen: what a press does now.
    std::string engineStart = "START";
    std::string engineStop = "STOP";
};

// A text field of the table, by its name in the files.
struct LanguageTextField {
    std::string_view name;
    std::string Language::*member;
};

// Every text field (all but `tips`), in table order.
const std::vector<LanguageTextField>& LanguageTextFields();

// Every field name including "tips", in table order.
const std::vector<std::string_view>& LanguageFieldNames();

// Reads a language file over `out`: fields the file names replace the ones in `out`, the others keep
// their texts. The file is a JSON object of strings (and "tips", an array of strings). A file that cannot
// be read, is not valid JSON, names an unknown field or has a value of the wrong type is an error: `out`
// is left unchanged and `error` (when given) says what and where.
bool LoadLanguageJson(const std::string& path, Language& out, std::string* error);

// Same, from JSON text; `fileName` only labels the messages.
bool ParseLanguageJson(std::string_view json, std::string_view fileName, Language& out, std::string* error);

// The file that holds the table of a language code: "TUR" -> "TUR.json". Only the seven codes the game
// chooses from ("ENG", "TUR", "GER", "RUS", "SPA", "FRE", "ARA") have a file; any other code gives "".
std::string LanguageCodeFile(std::string_view code);

}  // namespace lw
