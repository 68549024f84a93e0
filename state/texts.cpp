/*
 * Looks up the game's texts by key in the current language and fills in their placeholders. Each
 * language's JSON is parsed once into a map, and get() tries the current language, then Chinese,
 * then falls back to the key itself. format() and count() build on get(), so they share that
 * fallback.
 */
#include "state/texts.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "state/text_data.h"

namespace texts {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Nothing here catches nlohmann's exceptions: malformed JSON or a value that is not a string ends
// the parse with a throw.
Table parse(const char* text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  Table table;
  for (auto it = json.begin(); it != json.end(); ++it) table[it.key()] = it->get<std::string>();
  return table;
}

// Both tables are parsed at the first call and never change afterwards, so the references get()
// returns stay valid, even across a change of language.
const Table& table(Language language) {
  static const Table zh = parse(textData(Language::zh));
  static const Table en = parse(textData(Language::en));
  return language == Language::en ? en : zh;
}

Language current = Language::zh;

}  // namespace

const std::string& get(std::string_view key) {
  const Table& mine = table(current);
  if (auto it = mine.find(key); it != mine.end()) return it->second;
  engine::logError("no text \"" + std::string(key) + "\" in " + code(current));
  const Table& zh = table(Language::zh);
  if (auto it = zh.find(key); it != zh.end()) return it->second;
  // Kept for the whole run because get() returns a reference; a map's entries do not move when
  // others are added.
  static Table unknown;
  return unknown.try_emplace(std::string(key), key).first->second;
}

// Replaces each {name} that has a matching argument: "{n} left" with n as 3 gives "3 left". An
// unknown name or an unclosed brace is copied as it stands. Inserted values are not scanned again,
// so braces inside them stay literal.
std::string format(std::string_view key, std::initializer_list<Arg> args) {
  const std::string& text = get(key);
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '{') {
      const std::size_t end = text.find('}', i);
      if (end != std::string::npos) {
        const std::string_view name(text.data() + i + 1, end - i - 1);
        const Arg* arg = nullptr;
        for (const Arg& a : args)
          if (a.name == name) arg = &a;
        if (arg) {
          out += arg->value;
          i = end + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

std::string count(std::string_view key, int n) {
  // A language may say none in words of its own: "the festival is tomorrow".
  if (const std::string zero = std::string(key) + ".zero"; n == 0 && table(current).count(zero))
    return format(zero, {{"n", n}});
  // Without a ".zero" text, 0 takes ".other", as 2 does; only 1 takes ".one".
  const std::string full = std::string(key) + (n == 1 ? ".one" : ".other");
  return format(full, {{"n", n}});
}

void setLanguage(Language language) {
  current = language;
}
Language language() {
  return current;
}

const char* code(Language language) {
  return language == Language::en ? "en" : "zh";
}

std::optional<Language> languageOf(std::string_view codeOrLocale) {
  // Keeps what comes before the first separator, so "en_US.UTF-8" gives "en"; a bare "zh" has none
  // and is kept whole.
  const std::string_view lang = codeOrLocale.substr(0, codeOrLocale.find_first_of("_-.@"));
  for (Language l : languages())
    if (lang == code(l)) return l;
  return std::nullopt;
}

const std::vector<Language>& languages() {
  static const std::vector<Language> all{Language::zh, Language::en};
  return all;
}

std::vector<std::string> keys(Language language) {
  std::vector<std::string> out;
  for (auto& [key, text] : table(language)) out.push_back(key);
  return out;
}

}  // namespace texts
