/*
 * Holds a fixed table of number cultures and finds entries by name, by POSIX locale value or from
 * the environment. Each looser lookup reduces its input and hands it to the stricter one, from
 * FromSystemLocale down to Find. Callers get references into the table, and the current culture is
 * a shared atomic pointer to one of its entries.
 */
#include "engine/core/Culture.h"

#include <atomic>
#include <cstdlib>
#include <string>

namespace lw {
namespace {

// Grouping by threes with the table's separators; everything else as the classic locale.
class TableNumpunct final : public std::numpunct<char> {
  public:
    TableNumpunct(char group, char decimal) : group_(group), decimal_(decimal) {}

  protected:
    char do_thousands_sep() const override { return group_; }
    char do_decimal_point() const override { return decimal_; }
    // A single byte of value 3; the last group size repeats, so 1234567 gets separators after the
    // 1 and the 4.
    std::string do_grouping() const override { return "\3"; }

  private:
    char group_;
    char decimal_;
};

// Folds ASCII only, without the C library's locale-dependent tolower, so matching is the same on
// every machine.
char Fold(char c) {
    if (c == '_') return '-';
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

std::string_view LanguageOf(std::string_view name) {
    size_t cut = name.find_first_of("-_");
    return cut == std::string_view::npos ? name : name.substr(0, cut);
}

std::atomic<const Culture*> g_current{nullptr};

}  // namespace

// The new locale owns the facet and deletes it when its last user goes, so no delete is needed
// here.
Culture::Culture(std::string_view name, char groupSeparator, char decimalSeparator)
    : name_(name),
      groupSeparator_(groupSeparator),
      decimalSeparator_(decimalSeparator),
      locale_(std::locale::classic(), new TableNumpunct(groupSeparator, decimalSeparator)) {}

std::span<const Culture> Culture::All() {
    // The first entry of each language is the one a bare or unknown regional name of it falls back to.
    static const Culture table[] = {
        {"en-US", ',', '.'},  {"en-GB", ',', '.'}, {"de-DE", '.', ','}, {"de-AT", '.', ','},
        {"de-CH", '\'', '.'}, {"tr-TR", '.', ','}, {"ru-RU", ' ', ','}, {"es-ES", '.', ','},
        {"es-MX", ',', '.'},  {"fr-FR", ' ', ','}, {"pt-BR", '.', ','}, {"pt-PT", ' ', ','},
        {"it-IT", '.', ','},  {"ar-SA", ',', '.'}, {"ar-EG", ',', '.'}, {"", ',', '.'},
    };
    return table;
}

const Culture& Culture::Invariant() {
    return *Find("");
}

const Culture& Culture::EnglishUS() {
    // Relies on en-US staying first in the table.
    return All()[0];
}

const Culture* Culture::Find(std::string_view name) {
    if (SameName(name, "invariant")) name = "";
    for (const Culture& c : All())
        if (SameName(c.name_, name)) return &c;
    return nullptr;
}

const Culture& Culture::FromName(std::string_view name, bool* known) {
    if (known) *known = true;
    if (const Culture* exact = Find(name)) return *exact;
    std::string_view language = LanguageOf(name);
    if (!language.empty()) {
        // Table order decides: "es_AR" has no entry, is cut to "es" and gets es-ES, which stands
        // before es-MX.
        for (const Culture& c : All())
            if (!c.name_.empty() && SameName(LanguageOf(c.name_), language)) return c;
    }
    if (known) *known = false;
    return EnglishUS();
}

const Culture& Culture::FromPosixLocale(std::string_view value, bool* known) {
    size_t cut = value.find_first_of(".@");
    std::string_view base = cut == std::string_view::npos ? value : value.substr(0, cut);
    // Tested after the cut, so "C.UTF-8" is already "C" here.
    if (base.empty() || base == "C" || base == "POSIX") {
        if (known) *known = true;
        return EnglishUS();
    }
    return FromName(base, known);
}

const Culture& Culture::FromSystemLocale(bool* known) {
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(var);
        // The first non-empty variable decides even when its culture is unknown; later ones are
        // not tried.
        if (value && *value) return FromPosixLocale(value, known);
    }
    if (known) *known = true;
    return EnglishUS();
}

const Culture& Culture::Current() {
    const Culture* c = g_current.load(std::memory_order_acquire);
    return c ? *c : EnglishUS();
}

void Culture::SetCurrent(const Culture& culture) {
    // Stores only the address. The release store pairs with the acquire load in Current, so a
    // reader on another thread sees a fully built culture.
    g_current.store(&culture, std::memory_order_release);
}

}  // namespace lw
