// The Finnish fixed expressions, read from data/fixed/expressions_fi_en.inc
// into one table keyed by the expression's words in small letters.
#include "engine/fixed_expressions.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/cp1252.h"
#include "core/word_map.h"
#include "core/word_shape.h"

namespace parlento::fixed {
namespace {

struct SourceRow {
  const char* finnish;
  const char* english;
  int word_class;
};
constexpr SourceRow kExpressions[] = {
#include "data/fixed/expressions_fi_en.inc"
};

struct Table {
  core::WordMap<FixedExpression> by_phrase;
  core::WordSet last_words;
  // The shapes of the last words: most words are passed over by them.
  core::ShapeTable<4096> last_shapes;
};

const Table& TheTable() {
  static const Table table = [] {
    Table t;
    for (const SourceRow& r : kExpressions) {
      // A row for a sentence alone is written "= words" and kept as "=words".
      std::string phrase = cp1252::FromUtf8(r.finnish);
      if (phrase.starts_with("= ")) phrase.erase(1, 1);
      // The first row of an expression wins.
      t.by_phrase.emplace(phrase, FixedExpression{Text(cp1252::FromUtf8(r.english)), r.word_class});
      const std::string last = phrase.substr(phrase.rfind(' ') + 1);
      t.last_shapes.Add(last);
      t.last_words.insert(last);
    }
    return t;
  }();
  return table;
}

}  // namespace

const FixedExpression* FindFixedExpression(std::string_view phrase, bool whole) {
  const Table& t = TheTable();
  if (whole) {
    const auto alone = t.by_phrase.find("=" + std::string(phrase));
    if (alone != t.by_phrase.end()) return &alone->second;
  }
  const auto it = t.by_phrase.find(phrase);
  return it == t.by_phrase.end() ? nullptr : &it->second;
}

bool MayEndFixedExpression(std::string_view lowered) {
  const Table& t = TheTable();
  return t.last_shapes.MayBeAsTyped(lowered) && t.last_words.count(lowered) > 0;
}

}  // namespace parlento::fixed
