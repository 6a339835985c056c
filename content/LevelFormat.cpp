/*
 * Turns level text into a LevelData and collects problems as messages, so one pass can report many
 * of them. ParseLevel applies the size limits, then feeds the text line by line to a LineReader,
 * which picks a handler by the first word and stores a line only after its values have passed
 * their checks. Checks that need the whole file run after the last line, since lines may come in
 * any order. The folder loaders read numbered files in turn and add the rules that depend on the
 * kind of level. GatePosts works separately, on a finished gate object.
 */
#include "content/LevelFormat.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/TextLimits.h"

namespace lw {

namespace {

struct NamedColor {
    std::string_view name;
    std::array<float, 3> rgb;
};

// The words a `car` line may use, with rgb in 0..1. An error message lists them in this order.
// "silver" must stay, since ReadCar falls back on it when a line names no colour.
constexpr NamedColor kCarColors[] = {
    {"silver", {0.75f, 0.76f, 0.78f}}, {"white", {0.93f, 0.93f, 0.91f}},  {"black", {0.08f, 0.08f, 0.09f}},
    {"red", {0.72f, 0.10f, 0.09f}},    {"blue", {0.13f, 0.27f, 0.62f}},   {"green", {0.16f, 0.45f, 0.24f}},
    {"yellow", {0.92f, 0.76f, 0.16f}}, {"orange", {0.90f, 0.45f, 0.12f}}, {"grey", {0.42f, 0.43f, 0.45f}},
    {"teal", {0.10f, 0.50f, 0.52f}},
};

struct PropKind {
    std::string_view name;
    float length, width, height;
};

// Sizes in metres, with length along the prop's local z and width along its local x: at yaw 0 a
// bench spans 1.6 m in world x and 0.5 m in z.
constexpr PropKind kPropKinds[] = {
    {"bench", 0.5f, 1.6f, 0.8f},     {"bin", 0.5f, 0.5f, 0.9f},     {"planter", 1.2f, 1.2f, 0.6f},
    {"bollard", 0.25f, 0.25f, 0.9f}, {"hydrant", 0.3f, 0.3f, 0.7f}, {"sign", 0.1f, 0.5f, 2.2f},
};

// Builds the prefix of a message tied to a line, such as "level07.lvl:12: ".
std::string Where(std::string_view file, int line) {
    std::string s(file);
    s += ':';
    s += std::to_string(line);
    s += ": ";
    return s;
}

std::string Quoted(std::string_view word) {
    std::string s;
    s.reserve(word.size() + 2);
    s += '\'';
    s.append(word);
    s += '\'';
    return s;
}

// The words are views into `line`, not copies, so they are valid only while the level text is. A
// carriage return counts as a blank, which lets files with Windows line endings parse the same
// way.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks leave i equal to start at the end of the line; the test keeps an empty
        // word out of the list.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Accepts a word only if the whole of it is a finite number, whatever the locale: "2.5" passes,
// "2.5m" and "+2" do not.
std::optional<float> ToNumber(std::string_view word) {
    float value = 0.0f;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // from_chars also reads "inf" and "nan", and it stops quietly at the first character that does
    // not fit, hence the tests for a finite value and for the end of the word.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::array<float, 3>> ToColor(std::string_view word) {
    for (const NamedColor& c : kCarColors) {
        if (c.name == word) return c.rgb;
    }
    return std::nullopt;
}

// Returns a pointer into the constant table, so it stays valid and nobody frees it; null means an
// unknown word.
const PropKind* FindProp(std::string_view word) {
    for (const PropKind& p : kPropKinds) {
        if (p.name == word) return &p;
    }
    return nullptr;
}

// Reads one line of a level file into `level`.
class LineReader {
  public:
    // Keeps references to the level and the error list and a view of the file name, so all three
    // must outlive the reader.
    LineReader(LevelData& level, std::string_view file, std::vector<std::string>& errors)
        : level_(level), file_(file), errors_(errors) {}

    // Handles one line on its own. The line number is stored first because Error and the stored
    // objects take it from line_.
    void Read(std::string_view text, int line) {
        line_ = line;
        // Everything from '#' on is cut before splitting, so a comment may follow values on the
        // same line and a pure comment line counts as blank.
        if (size_t hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
        words_ = SplitWords(text);
        if (words_.empty()) return;
        std::string_view word = words_[0];
        if (word == "time") return ReadTime();
        if (word == "spawn") return ReadSpawn();
        if (word == "ground") return ReadGround();
        if (word == "area") return ReadArea();
        if (word == "wall") return ReadBox(LevelObjectKind::Wall, kDefaultWallHeight, kObstacleTag);
        if (word == "kerb") return ReadBox(LevelObjectKind::Kerb, kDefaultKerbHeight, kKerbTag);
        if (word == "car") return ReadCar();
        if (word == "cone") return ReadCone();
        if (word == "line") return ReadLine();
        if (word == "prop") return ReadProp();
        if (word == "gate") return ReadGate();
        Error("unknown word " + Quoted(word));
    }

  private:
    void Error(const std::string& message) { errors_.push_back(Where(file_, line_) + message); }

    // Reads words [first, first + count) as numbers; reports and fails on anything else.
    bool Numbers(size_t first, size_t count, float* out) {
        // Indexes words_ without a bounds check, so callers must have passed Count first; they
        // rely on || or an early return for that order. It stops at the first bad word, leaving
        // the rest of `out` unset.
        for (size_t i = 0; i < count; ++i) {
            std::optional<float> value = ToNumber(words_[first + i]);
            if (!value) {
                Error(Quoted(words_[first + i]) + " is not a number");
                return false;
            }
            out[i] = *value;
        }
        return true;
    }

    // Checks that the line has between `least` and `most` words after the keyword.
    bool Count(size_t least, size_t most, std::string_view what) {
        // The keyword is not counted; Read has already returned on an empty list, so the
        // subtraction cannot wrap. "cone 1 2 3" gives "'cone' expected 2 numbers, got 3".
        size_t n = words_.size() - 1;
        if (n >= least && n <= most) return true;
        std::string expected = std::to_string(least);
        if (most != least) expected += " to " + std::to_string(most);
        Error(Quoted(words_[0]) + " expected " + expected + " " + std::string(what) + ", got " +
              std::to_string(n));
        return false;
    }

    bool Positive(float value, std::string_view name) {
        if (value > 0.0f) return true;
        Error(std::string(name) + " must be above 0");
        return false;
    }

    // Lets the first valid line of its kind through and refuses later ones, so the first value
    // stands. Callers run it after their other checks: a malformed line does not set `seen`, and a
    // correct one further down is still accepted.
    bool Once(bool& seen, int& firstLine) {
        if (!seen) {
            seen = true;
            firstLine = line_;
            return true;
        }
        Error("second " + Quoted(words_[0]) + " (first on line " + std::to_string(firstLine) + ")");
        return false;
    }

    void ReadTime() {
        if (!Count(1, 1, "number")) return;
        float t = 0;
        if (!Numbers(1, 1, &t)) return;
        // Numbers reads floats, so whole seconds are checked here: 90 passes, 90.5 and 600 are
        // refused. The range also keeps the cast to int exact.
        if (t != std::floor(t) || t < 1 || t > 599) {
            Error("time must be a whole number of seconds from 1 to 599");
            return;
        }
        // hasTime serves both as the mark for a repeated line and as the flag the folder loaders
        // test later.
        if (!Once(level_.hasTime, timeLine_)) return;
        level_.time = static_cast<int>(t);
    }

    void ReadSpawn() {
        float v[3];
        if (!Count(3, 3, "numbers") || !Numbers(1, 3, v)) return;
        if (!Once(level_.hasSpawn, spawnLine_)) return;
        level_.spawn = {v[0], v[1], v[2]};
    }

    void ReadGround() {
        float v[2];
        if (!Count(2, 2, "numbers") || !Numbers(1, 2, v)) return;
        if (!Positive(v[0], "ground size") || !Positive(v[1], "ground size")) return;
        // The level has no flag of its own for the ground, so the reader keeps one and ParseLevel
        // asks for it through hasGround().
        if (!Once(hasGround_, groundLine_)) return;
        level_.groundSizeX = v[0];
        level_.groundSizeZ = v[1];
    }

    void ReadArea() {
        float v[5];
        if (!Count(5, 5, "numbers") || !Numbers(1, 5, v)) return;
        if (!Positive(v[3], "length") || !Positive(v[4], "width")) return;
        // The 17th valid area gives one message; further ones are dropped without another, so an
        // overlong file does not flood the list.
        if (level_.areas.size() >= kMaxLevelAreas) {
            if (!tooManyAreas_) Error("more than " + std::to_string(kMaxLevelAreas) + " areas");
            tooManyAreas_ = true;
            return;
        }
        level_.areas.push_back({v[0], v[1], v[2], v[3], v[4], line_});
    }

    // Appends an object with its kind, tag and line set, and the caller fills in the rest. The
    // reference must be used at once, because a later Add may grow the vector and move its
    // elements.
    LevelObject& Add(LevelObjectKind kind, std::string_view tag) {
        if (level_.objects.size() >= kMaxLevelObjects) {
            // Read into a spare that is not kept: the level keeps its first objects only.
            if (!tooManyObjects_) Error("more than " + std::to_string(kMaxLevelObjects) + " objects");
            tooManyObjects_ = true;
            // Cleared each time so that nothing from an earlier dropped object remains in it.
            spare_ = LevelObject{};
            return spare_;
        }
        LevelObject& o = level_.objects.emplace_back();
        o.kind = kind;
        o.tag = std::string(tag);
        o.line = line_;
        return o;
    }

    // Shared by `wall` and `kerb`, which differ only in kind, default height and tag. The values
    // are x, z, yaw, length, width and an optional height.
    void ReadBox(LevelObjectKind kind, float defaultHeight, std::string_view tag) {
        float v[6];
        if (!Count(5, 6, "numbers") || !Numbers(1, words_.size() - 1, v)) return;
        // Seven words are the keyword plus six numbers. With fewer, v[5] was never written and
        // must not be read.
        float height = words_.size() == 7 ? v[5] : defaultHeight;
        if (!Positive(v[3], "length") || !Positive(v[4], "width") || !Positive(height, "height")) return;
        LevelObject& o = Add(kind, tag);
        o.x = v[0];
        o.z = v[1];
        o.yaw = v[2];
        o.length = v[3];
        o.width = v[4];
        o.height = height;
    }

    void ReadCar() {
        if (!Count(3, 4, "words")) return;
        float v[3];
        if (!Numbers(1, 3, v)) return;
        // Five words means the keyword, three numbers and a colour.
        std::string style = words_.size() == 5 ? std::string(words_[4]) : "silver";
        std::optional<std::array<float, 3>> color = ToColor(style);
        // The colour is checked before Add, so a line with an unknown one leaves no half-filled
        // object in the level.
        if (!color) {
            std::string known;
            for (const NamedColor& c : kCarColors) known += (known.empty() ? "" : ", ") + std::string(c.name);
            Error("unknown colour " + Quoted(style) + " (" + known + ")");
            return;
        }
        LevelObject& o = Add(LevelObjectKind::ParkedCar, kObstacleTag);
        o.x = v[0];
        o.z = v[1];
        o.yaw = v[2];
        o.length = kParkedCarLength;
        o.width = kParkedCarWidth;
        o.height = kParkedCarHeight;
        o.style = style;
        o.color = *color;
    }

    // A cone line gives only a position; the yaw stays 0 and the size comes from the fixed
    // measures.
    void ReadCone() {
        float v[2];
        if (!Count(2, 2, "numbers") || !Numbers(1, 2, v)) return;
        LevelObject& o = Add(LevelObjectKind::Cone, kObstacleTag);
        o.x = v[0];
        o.z = v[1];
        o.length = kConeSize;
        o.width = kConeSize;
        o.height = kConeHeight;
    }

    void ReadLine() {
        float v[5];
        if (!Count(4, 5, "numbers") || !Numbers(1, words_.size() - 1, v)) return;
        // Six words are the keyword plus five numbers; otherwise v[4] is unset and the default
        // width applies.
        float width = words_.size() == 6 ? v[4] : kDefaultLineWidth;
        if (!Positive(v[3], "length") || !Positive(width, "width")) return;
        LevelObject& o = Add(LevelObjectKind::Line, kLineTag);
        o.x = v[0];
        o.z = v[1];
        o.yaw = v[2];
        o.length = v[3];
        o.width = width;
        o.height = 0.01f;
    }

    void ReadProp() {
        if (!Count(4, 4, "words")) return;
        const PropKind* kind = FindProp(words_[1]);
        if (!kind) {
            std::string known;
            for (const PropKind& p : kPropKinds) known += (known.empty() ? "" : ", ") + std::string(p.name);
            Error("unknown prop " + Quoted(words_[1]) + " (" + known + ")");
            return;
        }
        float v[3];
        // The kind takes the first place after the keyword, so the numbers start at word 2.
        if (!Numbers(2, 3, v)) return;
        LevelObject& o = Add(LevelObjectKind::Prop, kPropTag);
        o.x = v[0];
        o.z = v[1];
        o.yaw = v[2];
        o.length = kind->length;
        o.width = kind->width;
        o.height = kind->height;
        o.style = std::string(kind->name);
    }

    // Stores the opening itself: v[3] is its clear width, and the thin length is the depth of the
    // door panel. The posts are not added to the level's objects here; GatePosts derives them from
    // this one.
    void ReadGate() {
        float v[4];
        if (!Count(4, 4, "numbers") || !Numbers(1, 4, v)) return;
        if (!Positive(v[3], "width")) return;
        LevelObject& o = Add(LevelObjectKind::Gate, kGateTag);
        o.x = v[0];
        o.z = v[1];
        o.yaw = v[2];
        o.length = 0.15f;
        o.width = v[3];
        o.height = kGateHeight;
    }

    LevelData& level_;
    std::string_view file_;
    std::vector<std::string>& errors_;
    // Words of the current line, replaced on each Read. They point into the text passed to it.
    std::vector<std::string_view> words_;
    int line_ = 0;
    bool hasGround_ = false;
    int timeLine_ = 0, spawnLine_ = 0, groundLine_ = 0;
    bool tooManyObjects_ = false, tooManyAreas_ = false;
    LevelObject spare_;

  public:
    bool hasGround() const { return hasGround_; }
};

// The ground is centred on the origin, so a 40 m side reaches from -20 to 20, edges included. Only
// the given point is tested; a box centred near the edge may stick out.
bool Inside(const LevelData& level, float x, float z) {
    return std::fabs(x) <= level.groundSizeX * 0.5f && std::fabs(z) <= level.groundSizeZ * 0.5f;
}

}  // namespace

LevelData ParseLevel(std::string_view text, std::string_view fileName, std::vector<std::string>& errors) {
    LevelData level;
    level.fileName = std::string(fileName);
    // A non-empty result is the refusal message. Returning here leaves just the file name set and
    // avoids further complaints about a missing ground or spawn.
    if (std::string refused = CheckTextLimits(text, fileName, {kMaxLevelFileBytes, kMaxLevelLineLength});
        !refused.empty()) {
        errors.push_back(refused);
        return level;
    }
    LineReader reader(level, fileName, errors);
    int lineNumber = 0;
    size_t pos = 0;
    // Using <= lets an empty text, or the part after a final newline, pass through as one blank
    // line, which Read ignores. The last line needs no newline: `end` becomes the text size and
    // the next `pos` lies past it.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        reader.Read(text.substr(pos, end - pos), ++lineNumber);
        pos = end + 1;
    }
    std::string whole = std::string(fileName) + ": ";
    if (!reader.hasGround()) errors.push_back(whole + "missing ground");
    if (!level.hasSpawn) errors.push_back(whole + "missing spawn");
    if (level.areas.empty()) errors.push_back(whole + "no areas");
    // Without a ground both sizes are 0 and nearly everything would be reported as outside, so the
    // position checks wait for a valid one.
    if (reader.hasGround()) {
        if (level.hasSpawn && !Inside(level, level.spawn.x, level.spawn.z)) {
            errors.push_back(whole + "spawn lies outside the ground");
        }
        for (const LevelArea& a : level.areas) {
            if (!Inside(level, a.x, a.z))
                errors.push_back(Where(fileName, a.line) + "area lies outside the ground");
        }
        for (const LevelObject& o : level.objects) {
            if (!Inside(level, o.x, o.z)) {
                errors.push_back(Where(fileName, o.line) + "object lies outside the ground");
            }
        }
    }
    return level;
}

LevelData LoadLevelFile(const std::string& path, std::vector<std::string>& errors) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is taken
    // as the name.
    std::string fileName = path.substr(path.find_last_of('/') + 1);
    std::string text;
    if (!ReadLimitedFile(path, {kMaxLevelFileBytes, kMaxLevelLineLength}, text)) {
        errors.push_back(fileName + ": cannot be read (" + path + ")");
        LevelData empty;
        empty.fileName = fileName;
        return empty;
    }
    return ParseLevel(text, fileName, errors);
}

std::vector<LevelData> LoadAllLevels(const std::string& dir, std::vector<std::string>& errors) {
    std::vector<LevelData> levels;
    levels.reserve(kLevelCount);
    for (int n = 1; n <= kLevelCount; ++n) {
        LevelData level = LoadLevelFile(dir + "/" + LevelFileName(n), errors);
        // A file that could not be read or was refused has no spawn and already has its own
        // message; testing hasSpawn avoids adding a second one about time.
        if (IsTimedLevel(n) && !level.hasTime && level.hasSpawn) {
            errors.push_back(level.fileName + ": a timed level needs 'time'");
        }
        if (!IsTimedLevel(n) && level.hasTime) {
            errors.push_back(level.fileName + ": 'time' on a level without a countdown");
        }
        // Pushed even after errors, so that index n - 1 stays level n.
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<LevelData> LoadFunLevels(const std::string& dir, std::vector<std::string>& errors) {
    std::vector<LevelData> levels;
    levels.reserve(kFunLevelCount);
    for (int n = 1; n <= kFunLevelCount; ++n) {
        LevelData level = LoadLevelFile(dir + "/" + FunLevelFileName(n), errors);
        if (level.hasTime) errors.push_back(level.fileName + ": 'time' on a fun level");
        // As with the timed levels, hasSpawn keeps unread files from being reported twice. A file
        // with a spawn but no area does get this message besides "no areas".
        if (level.hasSpawn && level.areas.size() != 1)
            errors.push_back(level.fileName + ": a fun level has exactly one area");
        levels.push_back(std::move(level));
    }
    return levels;
}

// Pads one-digit numbers to two digits: 7 gives "fun07.lvl", 42 gives "fun42.lvl".
std::string FunLevelFileName(int funLevelNumber) {
    std::string prefix = funLevelNumber >= 0 && funLevelNumber < 10 ? "fun0" : "fun";
    return prefix + std::to_string(funLevelNumber) + ".lvl";
}

std::string LevelFileName(int levelNumber) {
    std::string prefix = levelNumber >= 0 && levelNumber < 10 ? "level0" : "level";
    return prefix + std::to_string(levelNumber) + ".lvl";
}

bool IsTimedLevel(int levelNumber) {
    return levelNumber >= 21 && levelNumber <= 40;
}

// Kerbs, lines, props and gates pass; walls, parked cars, cones and gate posts carry the empty tag
// and do not.
bool IsCityObjectTag(std::string_view tag) {
    return tag.find("CityObject") != std::string_view::npos;
}

// Puts one post beyond each end of the opening, the one on the local -x side first, both turned
// with the gate.
std::array<LevelObject, 2> GatePosts(const LevelObject& gate) {
    std::array<LevelObject, 2> posts;
    float yaw = gate.yaw * 3.14159265358979f / 180.0f;
    // Local +x (across the opening) in world x/z.
    float rightX = std::cos(yaw), rightZ = -std::sin(yaw);
    // Half the opening plus half a post, so the posts' inner faces meet its ends. A 3 m gate gives
    // 1.5 + 0.15 = 1.65 m from the centre; at yaw 0 the posts stand at x - 1.65 and x + 1.65.
    float offset = gate.width * 0.5f + kGatePostSize * 0.5f;
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.0f : 1.0f;
        LevelObject& p = posts[i];
        p.kind = LevelObjectKind::Wall;
        p.x = gate.x + side * offset * rightX;
        p.z = gate.z + side * offset * rightZ;
        p.yaw = gate.yaw;
        p.length = kGatePostSize;
        p.width = kGatePostSize;
        p.height = kGateHeight + 0.3f;
        // Unlike the gate's own tag this is the obstacle tag, so touching a post counts as a
        // crash.
        p.tag = std::string(kObstacleTag);
        p.line = gate.line;
    }
    return posts;
}

}  // namespace lw
