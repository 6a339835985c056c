#pragma once
// Number cultures: the separators our number display uses, from a small built-in table.
//
// We never rely on the machine's generated locales (a fresh install may only have C.UTF-8). Each table
// entry carries its own std::locale (the classic locale plus a std::numpunct facet built from the entry),
// created once when the table is first used, so fmt's "{:L}" can group digits with it at no extra cost.
//
// Separators are single bytes. Cultures whose own group separator is a no-break space (fr-FR, ru-RU,
// pt-PT) use a plain space here. Digits are always Latin; the Arabic entries group with "," and use "."
// as the decimal point, as Arabic texts with Latin digits do.
#include <locale>
#include <span>
#include <string_view>

namespace lw {

class Culture {
  public:
    // "de-DE"; the invariant culture's name is "".
    std::string_view Name() const { return name_; }
    char GroupSeparator() const { return groupSeparator_; }
    char DecimalSeparator() const { return decimalSeparator_; }
    // Classic locale plus this culture's numpunct facet (grouping by threes). Lives as long as the program.
    const std::locale& Locale() const { return locale_; }

    // Every culture of the table.
    static std::span<const Culture> All();
    static const Culture& Invariant();
    static const Culture& EnglishUS();

    // Exact, case-insensitive lookup; "_" counts as "-" ("de_de" finds de-DE; "invariant" finds "").
    // nullptr when the name is not in the table.
    static const Culture* Find(std::string_view name);

    // Lookup for a name from outside (command line, system locale): the exact entry, else the first entry
    // of the same language ("de-AT" -> de-DE, "fr" -> fr-FR), else en-US. `known` (when given) is set to
    // false only in the last case, so the caller can warn.
    static const Culture& FromName(std::string_view name, bool* known = nullptr);

    // Culture named by a POSIX locale value such as "de_DE.UTF-8" or "tr_TR@euro": the codeset and
    // modifier are dropped and the rest goes through FromName. "", "C", "C.UTF-8" and "POSIX" give en-US
    // (known). `known` as in FromName.
    static const Culture& FromPosixLocale(std::string_view value, bool* known = nullptr);

    // Culture of the process environment: the first non-empty of LC_ALL, LC_NUMERIC, LANG, through
    // FromPosixLocale; none set gives en-US (known).
    static const Culture& FromSystemLocale(bool* known = nullptr);

    // The culture of "{0:0,0}" displays. en-US until the application sets it (it sets it from
    // FromSystemLocale() or its command line at start-up). Safe to read from any thread.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

  private:
    Culture(std::string_view name, char groupSeparator, char decimalSeparator);

    std::string_view name_;
    char groupSeparator_;
    char decimalSeparator_;
    std::locale locale_;
};

}  // namespace lw
