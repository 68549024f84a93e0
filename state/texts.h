#pragma once
// The texts a player reads, one table per language (assets/texts/<code>.json, built into the
// game), looked up by key: texts::get("menu.newGame"). A text may hold named places for
// numbers or words, "{days}", filled by texts::format("hud.daysLeft", {{"days", 3}}).
// Chinese is the default language.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Language { zh, en };

namespace texts {

// One value for a named place of a text.
struct Arg {
  Arg(std::string_view n, std::string v) : name(n), value(std::move(v)) {}
  Arg(std::string_view n, const char* v) : name(n), value(v) {}
  Arg(std::string_view n, int v) : name(n), value(std::to_string(v)) {}
  std::string_view name;
  std::string value;
};

// The text of `key` in the current language. A key missing there logs an error line and
// gives the Chinese text, or the key itself when Chinese has none either.
const std::string& get(std::string_view key);
// The text of `key` with each "{name}" replaced by its value.
std::string format(std::string_view key, std::initializer_list<Arg> args);
// A text about a count `n`: `key`.zero when n is 0 and the language has one, `key`.one when n
// is 1, else `key`.other, with "{n}" filled.
std::string count(std::string_view key, int n);

void setLanguage(Language language);
Language language();

// "zh" or "en".
const char* code(Language language);
// The language a code or a locale name speaks: "en", "en_GB.UTF-8", "zh-CN", "zh_TW" ...;
// nothing for a language the game has no table for.
std::optional<Language> languageOf(std::string_view codeOrLocale);

// Every language the game has, and every key of one language's table (sorted), for checks.
const std::vector<Language>& languages();
std::vector<std::string> keys(Language language);

}  // namespace texts
