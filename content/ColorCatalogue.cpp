/*
 * Reads the paint catalogue from JSON and registers image generators for its camouflage patterns.
 * LoadColorCatalogue reads the file and hands the text to ParseColorCatalogue, which checks the
 * entries one by one through ReadColour and a ColourReader. Loading is all or nothing: the first
 * bad entry yields an empty list and one message naming the file and the entry.
 * RegisterCamouflagePatterns is a separate step that takes the finished list.
 */
#include "content/ColorCatalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/render/GeneratedImages.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

namespace {

using Json = nlohmann::json;

// Reads typed fields from one entry and remembers whether anything failed. Readers return a
// harmless value on failure, so callers must check failed() before using the results. It keeps a
// reference to the entry, which must outlive it.
class ColourReader {
  public:
    ColourReader(const Json& entry, std::string label, std::string* error)
        : entry_(entry), label_(std::move(label)), error_(error) {}

    // Only the first failure writes its message; later ones often just follow from it. The result
    // is false in every case, so a caller can write `return r.Fail(...)`. A null error pointer
    // drops the text but still marks the failure.
    bool Fail(const std::string& message) {
        if (!failed_ && error_) *error_ = label_ + ": " + message;
        failed_ = true;
        return false;
    }
    bool failed() const { return failed_; }
    bool Has(const char* name) const { return entry_.contains(name); }

    std::string Text(const char* name) {
        auto it = entry_.find(name);
        // The comma operator records the failure first and then returns the empty string.
        if (it == entry_.end()) return Fail(std::string("missing field '") + name + "'"), std::string();
        if (!it->is_string()) return Fail(std::string("'") + name + "' must be a string"), std::string();
        return it->get<std::string>();
    }

    // An [r, g, b] or [r, g, b, a] list of numbers 0..1.
    Color Rgba(const Json& f, const std::string& what) {
        if (!f.is_array() || (f.size() != 3 && f.size() != 4))
            return Fail("'" + what + "' must be a list of 3 or 4 numbers"), Color{};
        // Alpha starts at 1, so a list of three numbers gives an opaque colour.
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < f.size(); ++i) {
            // The type is tested first because get<double>() on a non-number would throw.
            if (!f[i].is_number() || f[i].get<double>() < 0 || f[i].get<double>() > 1)
                return Fail("'" + what + "' values must be numbers in 0..1"), Color{};
            c[i] = f[i].get<float>();
        }
        return {c[0], c[1], c[2], c[3]};
    }
    Color OptionalRgba(const char* name, Color fallback) {
        auto it = entry_.find(name);
        return it == entry_.end() ? fallback : Rgba(*it, name);
    }

    // An absent field gives the fallback without a range check; a present one must lie within both
    // limits, ends included.
    float OptionalNumber(const char* name, float fallback, float least, float most) {
        auto it = entry_.find(name);
        if (it == entry_.end()) return fallback;
        if (!it->is_number() || it->get<double>() < least || it->get<double>() > most) {
            std::ostringstream s;
            s << "'" << name << "' must be a number in " << least << ".." << most;
            return Fail(s.str()), fallback;
        }
        return it->get<float>();
    }

    long long OptionalWhole(const char* name, long long fallback, long long least, long long most) {
        auto it = entry_.find(name);
        if (it == entry_.end()) return fallback;
        // A number written as 5.0 is refused too, as the parser stores it as floating point.
        if (!it->is_number_integer()) return Fail(std::string("'") + name + "' must be a whole number"), 0;
        long long v = it->get<long long>();
        if (v < least || v > most)
            return Fail(std::string("'") + name + "' must lie in " + std::to_string(least) + ".." +
                        std::to_string(most)),
                   0;
        return v;
    }

    bool OptionalFlag(const char* name) {
        auto it = entry_.find(name);
        if (it == entry_.end()) return false;
        if (!it->is_boolean()) return Fail(std::string("'") + name + "' must be true or false"), false;
        return it->get<bool>();
    }

    const Json& entry() const { return entry_; }

  private:
    const Json& entry_;
    std::string label_;
    std::string* error_;
    bool failed_ = false;
};

bool UsableName(std::string_view name) {
    if (name.empty() || name.size() > 40) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Fills `out` field by field and may leave it half filled on failure, so it counts only when the
// result is true.
bool ReadColour(const Json& entry, size_t index, std::string_view fileName, ColorSpec& out,
                std::string* error) {
    std::string label = std::string(fileName) + ": colour " + std::to_string(index);
    if (!entry.is_object()) {
        if (error) *error = label + ": must be an object";
        return false;
    }
    // The name joins the label before it is checked, so that even a message about a bad name shows
    // it.
    if (auto it = entry.find("name"); it != entry.end() && it->is_string())
        label += " '" + it->get<std::string>() + "'";
    ColourReader r(entry, label, error);
    out.name = r.Text("name");
    if (r.failed()) return false;
    if (!UsableName(out.name)) return r.Fail("name must be ASCII letters and digits");
    const bool plain = out.name.find("Color") != std::string::npos;
    out.camouflage = out.name.find("Camouflage") != std::string::npos;
    // Equal flags mean both words or neither. "RedColor" passes as plain and "ForestCamouflage" as
    // camouflage, while "Red" and "ColorCamouflage" are refused.
    if (plain == out.camouflage) return r.Fail("name must contain either \"Color\" or \"Camouflage\"");
    out.specularColor = r.OptionalRgba("specularColor", {0.5f, 0.5f, 0.5f, 1});
    out.smoothness = r.OptionalNumber("smoothness", 0, 0, 1);
    out.price = static_cast<int>(r.OptionalWhole("price", 0, 0, 1000000));
    out.watchAD = r.OptionalFlag("watchAD");
    if (out.camouflage) {
        auto it = entry.find("pattern");
        if (it == entry.end() || !it->is_array() || it->size() != 4)
            return r.Fail("a camouflage needs 'pattern': a list of 4 colours");
        // A bad shade does not end the loop; the failure is remembered and decides the result at
        // the end.
        for (size_t i = 0; i < 4; ++i) out.pattern[i] = r.Rgba((*it)[i], "pattern");
        out.seed = static_cast<uint32_t>(r.OptionalWhole("seed", 1, 0, 1000000));
    } else {
        if (!r.Has("color")) return r.Fail("missing field 'color'");
        out.color = r.Rgba(entry.at("color"), "color");
    }
    // Every colour of price 0 is granted at start-up: one unlocked by video needs a price to stay locked.
    if (out.watchAD && out.price == 0) r.Fail("a colour unlocked by video needs a price above 0");
    // Failures of the optional fields, the shades and the video rule did not return at once; they
    // all take effect here.
    return !r.failed();
}

}  // namespace

// An empty result always means failure, because an empty "colors" array is refused as well. The
// error text is cleared first, so a message left from an earlier call cannot be mistaken for a new
// one.
std::vector<ColorSpec> ParseColorCatalogue(std::string_view json, std::string_view fileName,
                                           std::string* error) {
    if (error) error->clear();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) {
        if (error) *error = std::string(fileName) + ": not valid JSON";
        return {};
    }
    auto list = root.is_object() ? root.find("colors") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array() || list->empty()) {
        if (error) *error = std::string(fileName) + ": expected an object with a non-empty \"colors\" array";
        return {};
    }
    std::vector<ColorSpec> colours;
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        ColorSpec c;
        if (!ReadColour((*list)[i], i, fileName, c, error)) return {};
        // insert reports false for a name already in the set. The comparison is case-sensitive, so
        // "RedColor" and "redColor" count as two names.
        if (!names.insert(c.name).second) {
            if (error)
                *error = std::string(fileName) + ": colour " + std::to_string(i) + " '" + c.name +
                         "': name used twice";
            return {};
        }
        colours.push_back(std::move(c));
    }
    return colours;
}

std::vector<ColorSpec> LoadColorCatalogue(const std::string& path, std::string* error) {
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so the whole path
    // serves as the name.
    std::string fileName = path.substr(path.find_last_of('/') + 1);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = fileName + ": cannot be read (" + path + ")";
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseColorCatalogue(text.str(), fileName, error);
}

std::string ColorCataloguePath(const std::string& contentDir) {
    return contentDir + "/data/colors.json";
}

void RegisterCamouflagePatterns(const std::vector<ColorSpec>& colours) {
    TextureLibrary& library = TextureLibrary::Shared();
    for (const ColorSpec& c : colours) {
        // Patterns already in the library are skipped, so repeated calls are harmless, but a
        // changed shade or seed under the same pattern name does not replace the first generator.
        if (!c.camouflage || library.Has(c.PatternName())) continue;
        // The generator captures copies, since it may run after the catalogue's list is gone.
        std::array<Color, 4> shades = c.pattern;
        uint32_t seed = c.seed;
        library.RegisterGenerator(c.PatternName(),
                                  [shades, seed] { return CamouflagePattern(shades, seed); });
    }
}

}  // namespace lw
