#pragma once
// The device language by its English name, from a command-line name or the POSIX locale.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lw {

// Every language name the game accepts ("English", "Turkish", ..., "Unknown").
std::span<const std::string_view> SystemLanguageNames();

// The accepted name matching `name` case-insensitively ("turkish" -> "Turkish"); nullopt for others.
std::optional<std::string> CanonicalSystemLanguage(std::string_view name);

// Language of a POSIX locale value ("tr_TR.UTF-8" -> "Turkish", "pt_BR" -> "Portuguese"). "", "C", "POSIX",
// "C.UTF-8" and languages not in the list give "English".
std::string SystemLanguageFromLocale(std::string_view locale);

// Language of the process environment: the first non-empty of LC_ALL, LC_MESSAGES, LANG.
// `getenv` looks up a variable (nullptr when unset).
std::string SystemLanguageFromEnvironment(const std::function<const char*(const char*)>& getenv);

}  // namespace lw
