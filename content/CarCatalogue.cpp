/*
 * Turns the catalogue's JSON text into a list of car specs, all or nothing: one bad entry empties
 * the result. Text limits are checked before parsing, then the list's shape and length, then each
 * entry through a reader that keeps the first error and lets later reads go on with zero values.
 * Names get checks of their own, because they also serve as saved-data keys and must not repeat.
 */
#include "content/CarCatalogue.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/TextLimits.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {

using Json = nlohmann::json;

// Names a numbered key family could take once its separators are dropped (car names hold letters and
// digits only): a car named so would be confused with those keys.
constexpr std::string_view kNumberedFamilies[] = {"FunModeLevel", "Level", "CarTested_"};

// False for an empty string, so a bare family name such as "Level" does not count as a numbered
// key.
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Reads typed fields of one entry. A failed read returns zero or an empty string and sets a flag,
// so ReadCar can read the fields in a row and test once at the end. The entry is held by reference
// and must outlive the reader.
class EntryReader {
  public:
    EntryReader(const Json& entry, std::string label, std::string* error)
        : entry_(entry), label_(std::move(label)), error_(error) {}

    // Only the first message is kept, which needs `*error` to be empty at the start;
    // ParseCarCatalogue clears it. The flag is set even when the caller gave no error string.
    bool Fail(const std::string& message) {
        if (error_ && error_->empty()) *error_ = label_ + ": " + message;
        failed_ = true;
        return false;
    }

    const Json* Field(const char* name) {
        auto it = entry_.find(name);
        if (it == entry_.end()) {
            Fail(std::string("missing field '") + name + "'");
            return nullptr;
        }
        return &*it;
    }

    float Number(const char* name, float least, float most) {
        const Json* f = Field(name);
        if (!f) return 0.0f;
        if (!f->is_number()) return Fail(std::string("'") + name + "' must be a number"), 0.0f;
        double v = f->get<double>();
        // The negated form also refuses a NaN, which the test `v < least || v > most` would let
        // through.
        if (!(v >= least && v <= most)) {
            std::ostringstream s;
            s << "'" << name << "' must lie in " << least << ".." << most << ", is " << v;
            return Fail(s.str()), 0.0f;
        }
        return static_cast<float>(v);
    }

    int Whole(const char* name, int least, int most) {
        const Json* f = Field(name);
        if (!f) return 0;
        // A number written as 5.0 is stored as a float and refused here, although its value is
        // whole.
        if (!f->is_number_integer()) return Fail(std::string("'") + name + "' must be a whole number"), 0;
        // Read wider than int, so that 3000000000 reaches the range check as it is instead of
        // being cut to int first.
        long long v = f->get<long long>();
        if (v < least || v > most) {
            return Fail(std::string("'") + name + "' must lie in " + std::to_string(least) + ".." +
                        std::to_string(most)),
                   0;
        }
        return static_cast<int>(v);
    }

    std::string Text(const char* name) {
        const Json* f = Field(name);
        if (!f) return {};
        if (!f->is_string()) return Fail(std::string("'") + name + "' must be a string"), std::string();
        return f->get<std::string>();
    }

    bool failed() const { return failed_; }

  private:
    const Json& entry_;
    std::string label_;
    std::string* error_;
    bool failed_ = false;
};

CarStyle DefaultStyle(CarSpec::CarType type) {
    switch (type) {
        case CarSpec::CarType::Hatchback:
            return CarStyle::Hatchback;
        case CarSpec::CarType::SUV:
            return CarStyle::SUV;
        case CarSpec::CarType::Supersport:
            return CarStyle::Supersport;
        case CarSpec::CarType::Sedan:
            break;
    }
    return CarStyle::Sedan;
}

// The optional look fields: a body style other than the car type's, and extra details.
void ReadLook(const Json& entry, CarSpec& car, EntryReader& r) {
    // Set before the lookup, so an entry without "bodyStyle" gets its car type's shape. The car
    // type must therefore have been read already.
    car.bodyStyle = DefaultStyle(car.carType);
    if (auto it = entry.find("bodyStyle"); it != entry.end()) {
        bool known = false;
        // A value that is not a string never enters the loop and ends up as unknown.
        for (int i = 0; it->is_string() && i < static_cast<int>(CarStyle::Count); ++i)
            if (it->get<std::string>() == CarStyleName(static_cast<CarStyle>(i))) {
                car.bodyStyle = static_cast<CarStyle>(i);
                known = true;
            }
        if (!known && !r.failed()) r.Fail("'bodyStyle' must name a body style (\"Sedan\", \"Estate\", ...)");
    }
    static const std::pair<const char*, CarDetail> kNames[] = {{"spoiler", kDetailSpoiler},
                                                               {"roofRails", kDetailRoofRails},
                                                               {"bullBar", kDetailBullBar},
                                                               {"scoop", kDetailScoop},
                                                               {"sideSkirt", kDetailSideSkirt}};
    auto it = entry.find("details");
    if (it == entry.end()) return;
    bool ok = it->is_array();
    // Stops at the first item that is not a known name. The bits are OR-ed, so a detail listed
    // twice counts once, and an empty list is accepted and sets nothing.
    for (size_t i = 0; ok && i < it->size(); ++i) {
        const Json& d = (*it)[i];
        bool found = false;
        for (const auto& [name, bit] : kNames)
            if (d.is_string() && d.get<std::string>() == name) car.details |= bit, found = true;
        ok = found;
    }
    if (!ok && !r.failed())
        r.Fail(
            "'details' must be a list of \"spoiler\", \"roofRails\", \"bullBar\", \"scoop\", \"sideSkirt\"");
}

// Fills `car` field by field and returns false if any of them failed; `car` may then be half
// filled and must be dropped. The index in the messages counts from 0.
bool ReadCar(const Json& entry, size_t index, std::string_view fileName, CarSpec& car, std::string* error) {
    std::string label = std::string(fileName) + ": car " + std::to_string(index);
    if (!entry.is_object()) {
        if (error) *error = label + ": must be an object";
        return false;
    }
    // The name joins the label only when it is there and is a string. Otherwise the messages,
    // including the one about the missing name, go by the index alone.
    if (auto it = entry.find("name"); it != entry.end() && it->is_string()) {
        label += " '" + it->get<std::string>() + "'";
    }
    EntryReader r(entry, label, error);
    car.name = r.Text("name");
    // Skipped when the name could not be read, since the empty string left behind would fail for
    // the wrong reason.
    if (!r.failed() && !IsUsableCarName(car.name)) {
        r.Fail("name must be ASCII letters and digits, start with a letter, and not be a saved-data key");
    }
    std::string purchase = r.Text("carPurchaseType");
    if (purchase == "Money") {  // not a saved key: the catalogue's purchase type
        car.carPurchaseType = CarSpec::CarPurchaseType::Money;
    } else if (purchase == "Gold") {  // not a saved key
        car.carPurchaseType = CarSpec::CarPurchaseType::Gold;
    } else if (!r.failed()) {
        r.Fail("'carPurchaseType' must be \"Money\" or \"Gold\"");
    }
    car.price = r.Whole("price", 0, 100000000);
    car.acceleration = r.Number("acceleration", 0, 100);
    car.maxSpeed = r.Number("maxSpeed", 0, 360);
    car.brakePower = r.Number("brakePower", 0, 100);
    std::string type = r.Text("carType");
    if (type == "Sedan") {
        car.carType = CarSpec::CarType::Sedan;
    } else if (type == "Hatchback") {
        car.carType = CarSpec::CarType::Hatchback;
    } else if (type == "SUV") {
        car.carType = CarSpec::CarType::SUV;
    } else if (type == "Supersport") {
        car.carType = CarSpec::CarType::Supersport;
    } else if (!r.failed()) {
        r.Fail("'carType' must be \"Sedan\", \"Hatchback\", \"SUV\" or \"Supersport\"");
    }
    if (const Json* color = r.Field("bodyColor")) {
        bool ok = color->is_array() && color->size() == 3;
        for (size_t i = 0; ok && i < 3; ++i) {
            // The type test must come first: get<double>() throws on a value that is not a number.
            ok = (*color)[i].is_number() && (*color)[i].get<double>() >= 0.0 &&
                 (*color)[i].get<double>() <= 1.0;
            if (ok) car.bodyColor[i] = (*color)[i].get<float>();
        }
        if (!ok) r.Fail("'bodyColor' must be [r, g, b] with each from 0 to 1");
    }
    car.length = r.Number("length", 2.5f, 6.5f);
    car.width = r.Number("width", 1.2f, 2.5f);
    car.height = r.Number("height", 0.9f, 2.5f);
    car.wheelbase = r.Number("wheelbase", 1.5f, 4.5f);
    car.mass = r.Number("mass", 400.0f, 4000.0f);
    ReadLook(entry, car, r);
    // With a length of 4.5 m the limit is about 4.1 m: a wheelbase of 4.0 m passes with 0.25 m at
    // each end, 4.2 m fails with 0.15 m. After an earlier failure either measure may be a mere 0,
    // so the test is left out.
    if (!r.failed() && car.wheelbase >= car.length - 0.4f) {
        r.Fail("'wheelbase' must leave at least 0.2 m of overhang at each end");
    }
    return !r.failed();
}

}  // namespace

bool IsUsableCarName(std::string_view name) {
    if (name.empty() || name.size() > 40) return false;
    if (!((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    // A car's ownership key must never be one of the fixed keys.
    for (const SavedKeyInfo& key : SavedKeys::Fixed()) {
        if (name == key.name) return false;
    }
    for (std::string_view family : kNumberedFamilies) {
        // Only a family name followed by nothing but digits is refused: "Level12" is, while
        // "Level12B" and "Levels" pass this step.
        if (name.substr(0, family.size()) == family && AllDigits(name.substr(family.size()))) return false;
    }
    // Colour buttons are saved keys too; theirs contain "Color" or "Camouflage".
    if (name.find("Color") != std::string_view::npos || name.find("Camouflage") != std::string_view::npos) {
        return false;
    }
    return true;
}

// An empty result always means failure, because an empty "cars" array is refused as well.
std::vector<CarSpec> ParseCarCatalogue(std::string_view json, std::string_view fileName, std::string* error) {
    if (error) error->clear();
    if (std::string refused = CheckTextLimits(json, fileName, kCatalogueLimits); !refused.empty()) {
        if (error) *error = refused;
        return {};
    }
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) {
        if (error) *error = std::string(fileName) + ": not valid JSON";
        return {};
    }
    // For a root that is not an object, end() only fills the variable. The next test checks
    // is_object() first, so the iterator is not followed in that case.
    auto list = root.is_object() ? root.find("cars") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array() || list->empty()) {
        if (error) *error = std::string(fileName) + ": expected an object with a non-empty \"cars\" array";
        return {};
    }
    if (list->size() > kMaxCars) {
        if (error) *error = std::string(fileName) + ": more than " + std::to_string(kMaxCars) + " cars";
        return {};
    }
    std::vector<CarSpec> cars;
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        CarSpec car;
        // A car's index is its place in this list. Leaving out just the bad entry would shift
        // every car after it, so the whole list is given up.
        if (!ReadCar((*list)[i], i, fileName, car, error)) return {};
        // The comparison is case-sensitive, so "Nova" and "nova" count as two names.
        if (!names.insert(car.name).second) {
            if (error)
                *error = std::string(fileName) + ": car " + std::to_string(i) + " '" + car.name +
                         "': name used twice";
            return {};
        }
        cars.push_back(std::move(car));
    }
    return cars;
}

std::vector<CarSpec> LoadCarCatalogue(const std::string& path, std::string* error) {
    // In a path without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole
    // path is taken as the file name.
    std::string fileName = path.substr(path.find_last_of('/') + 1);
    std::string text;
    if (!ReadLimitedFile(path, kCatalogueLimits, text)) {
        if (error) *error = fileName + ": cannot be read (" + path + ")";
        return {};
    }
    return ParseCarCatalogue(text, fileName, error);
}

std::string CarCataloguePath(const std::string& contentDir) {
    return contentDir + "/data/cars.json";
}

std::string_view ToString(CarSpec::CarPurchaseType type) {
    return type == CarSpec::CarPurchaseType::Gold ? "Gold" : "Money";  // not a saved key
}

// Gives the same words ReadCar accepts for "carType". The return after the switch covers a value
// outside the enum.
std::string_view ToString(CarSpec::CarType type) {
    switch (type) {
        case CarSpec::CarType::Sedan:
            return "Sedan";
        case CarSpec::CarType::Hatchback:
            return "Hatchback";
        case CarSpec::CarType::SUV:
            return "SUV";
        case CarSpec::CarType::Supersport:
            return "Supersport";
    }
    return "Sedan";
}

}  // namespace lw
