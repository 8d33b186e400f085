// The names the special-word rules keep as names, read from
// data/fixed/names.inc into one table keyed by rule and word.
#include "rules_fi_en/fixed/names.h"

#include <string>
#include <unordered_map>

#include "core/cp1252.h"

namespace parlento::fixed {
namespace {

struct SourceRow {
  const char* rule;
  const char* word;
  const char* english;
};
constexpr SourceRow kNames[] = {
#include "data/fixed/names.inc"
};

std::string Key(const char* rule, const std::string& word) { return std::string(rule) + '\x01' + word; }

const std::unordered_map<std::string, Text>& Table() {
  static const std::unordered_map<std::string, Text> table = [] {
    std::unordered_map<std::string, Text> t;
    for (const SourceRow& r : kNames) {
      t.emplace(Key(r.rule, cp1252::FromUtf8(r.word)), Text(cp1252::FromUtf8(r.english)));
    }
    return t;
  }();
  return table;
}

}  // namespace

const Text* NameFor(const char* rule, const Text& word) {
  if (word.bad()) return nullptr;
  const auto& t = Table();
  // The key is made in one kept buffer: a word is looked up for rule after
  // rule, and a key made anew each time would be a new allocation.
  static std::string key;
  key.assign(rule);
  key += '\x01';
  key += word.str();
  auto it = t.find(key);
  return it == t.end() ? nullptr : &it->second;
}

Tri NameListHolds(const char* rule, const Text& word) {
  if (word.bad()) return Tri::Fail();
  return NameFor(rule, word) != nullptr;
}

}  // namespace parlento::fixed
