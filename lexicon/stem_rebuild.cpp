// Rebuilding the base form of an inflected Finnish word by stem rules, and
// looking it up. The analysis passes a row of the stem-rule table (which form
// the word is in), a cut and an ending that bring the word into the shape the
// row's rules are written for. A rule "/tail#replacement" turns a candidate
// ending in the tail into one ending in the replacement: the past "luki" with
// the rule "/ki#kea" of row 2 gives «lukea», found as the verb "read", and the
// row makes it a simple past.
#define PARLENTO_RULE_GROUP "lexicon.stem-rebuild"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/rules.h"
#include "core/text_finnish.h"
#include "core/text_index.h"
#include "core/window.h"
#include "lexicon/builtin_lists.h"
#include "lexicon/lexicon.h"
#include "lexicon/short_key_hash.h"

namespace parlento {
namespace {


struct TailRange {
  int shortest;
  int longest;  // 0: the row is never searched
};

// Tail lengths tried per row, shortest first (index = row). Verb row 7 is
// never searched: its one rule, "/oisi#oa", has no "/" after it and would
// give the bare stem ("sanoisi" would give «san»).
constexpr TailRange kVerbTails[] = {{0, 0}, {1, 4}, {1, 5}, {1, 9}, {1, 7}, {1, 7}, {1, 7}, {0, 0}};
constexpr TailRange kNounTails[] = {{0, 0}, {2, 6}, {2, 9}, {2, 6}, {2, 7}, {1, 5},
                                    {1, 6}, {1, 6}, {3, 8}, {3, 9}, {2, 5}};

// The rules of one row by their tails: where "/" + tail + "#" stands in the
// row's rule text, for every tail, so that the search for a tail of the word
// is one look-up instead of a pass over the text. A tail without "/" and "#"
// can stand only where a "/" opens it and the first "#" or "/" after that is
// a "#": those are the places kept. Made anew when the row's text changes.
class RuleTails {
 public:
  // Makes the positions for `rules` unless they are made for it already.
  // The row's text is marked (core/text_index.h): while it keeps its mark it
  // holds the bytes the positions were made for, and is not compared again.
  void Hold(const Text& rules) {
    if (rules.bad()) return;
    if (built_ && tag_ != 0 && rules.tag() == tag_) return;
    if (built_ && rules.str() == text_) {
      Mark(rules);
      return;
    }
    text_ = rules.str();
    built_ = true;
    Mark(rules);
    first_.clear();
    places_.clear();
    const std::string_view t(text_);
    // About one rule in every eight characters: room made once, not grown.
    first_.reserve(t.size() / 8 + 8);
    places_.reserve(t.size() / 8 + 8);
    for (std::size_t open = t.find('/'); open != std::string_view::npos;) {
      const std::size_t end = t.find_first_of("/#", open + 1);
      if (end == std::string_view::npos) break;
      if (t[end] == '#') {
        const auto place = static_cast<std::uint32_t>(places_.size());
        places_.push_back({static_cast<std::uint32_t>(open + 1), kNone});
        auto [it, added] = first_.try_emplace(t.substr(open + 1, end - open - 1), Chain{place, place});
        if (!added) {  // places come in text order: the new one ends the tail's chain
          places_[it->second.last].next = place;
          it->second.last = place;
        }
      }
      open = t[end] == '/' ? end : t.find('/', end + 1);
    }
  }
  // The places of the rules with the tail `tail` in text order, walked
  // from the index: First gives the first (kNone for none), Next the one
  // after place i; At is the 1-based place of the rule's "/". Only where
  // Answers: the walk gives what Find(1, ...), Find(p + 2, ...) ... give.
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  bool Answers(const Text& rules, std::string_view tail) const {
    if (!built_ || rules.bad() || rules.str().size() != text_.size() || text_.size() >= 0xFFFFFFF0u) return false;
    for (const char c : tail) {
      if (c == '/' || c == '#') return false;
    }
    return true;
  }
  std::uint32_t First(std::string_view tail) const {
    auto it = first_.find(tail);
    return it == first_.end() ? kNone : it->second.first;
  }
  std::uint32_t Next(std::uint32_t i) const { return places_[i].next; }
  long long At(std::uint32_t i) const { return places_[i].at; }
  // InStr(start, rules, "/" + tail + "#"), for the rules last held.
  Num Find(const Num& start, const Text& rules, const Text& tail) const {
    if (!built_ || rules.bad() || tail.bad() || start.bad() || rules.str().size() != text_.size() ||
        tail.str().find_first_of("/#") != std::string::npos || text_.size() >= 0xFFFFFFF0u) {
      return InStr(start, rules, "/" + tail + "#");
    }
    const long long from = start.Int();
    if (from < 1) return InStr(start, rules, "/" + tail + "#");  // fails as the search does
    auto it = first_.find(std::string_view(tail.str()));
    if (it == first_.end()) return 0;
    for (std::uint32_t i = it->second.first; i != kNone; i = places_[i].next) {
      if (places_[i].at >= static_cast<unsigned long long>(from)) return Num(static_cast<long long>(places_[i].at));
    }
    return 0;
  }

 private:
  void Mark(const Text& rules) {
    if (rules.tag() == 0) rules.set_tag(NewTextTag());
    tag_ = rules.tag();
  }

  bool built_ = false;
  std::uint32_t tag_ = 0;
  std::string text_;
  // The 1-based places of the "/" of each tail's rules, in text order: the
  // first and last of a tail in first_, the ones between linked through
  // places_.
  struct Place {
    std::uint32_t at;
    std::uint32_t next;
  };
  struct Chain {
    std::uint32_t first;
    std::uint32_t last;
  };
  struct TailHash {
    std::size_t operator()(std::string_view tail) const { return lexicon::ShortKeyHash(tail); }
  };
  std::unordered_map<std::string_view, Chain, TailHash> first_;
  std::vector<Place> places_;
};

// Right(word, n) without a text made: the last n letters, or the whole
// word when it is shorter (n >= 1, the word readable).
std::string_view LastLetters(const Text& word, long long n) {
  const std::string_view w(word.str());
  return static_cast<std::size_t>(n) >= w.size() ? w : w.substr(w.size() - static_cast<std::size_t>(n));
}

// The places of a row's rules with the last n letters of a candidate as
// their tail, one after another: from the index where it answers, else by
// searching the rules as the rule text says (InStr(p + 2, rules, "/" + tail
// + "#")).
class TailPlaces {
 public:
  TailPlaces(const RuleTails& tails, const Text& rules, const Text& candidate, long long n)
      : tails_(tails), rules_(rules) {
    const std::string_view last = LastLetters(candidate, n);
    walked_ = !candidate.bad() && tails.Answers(rules, last);
    if (walked_) {
      i_ = tails.First(last);
    } else {
      tail_ = Right(candidate, n);
    }
  }
  // The place of the first rule, then of each next one; 0 (or a failed
  // search) when there is none left.
  Num First() {
    if (walked_) return i_ == RuleTails::kNone ? Num(0) : Num(tails_.At(i_));
    return tails_.Find(1, rules_, tail_);
  }
  Num Next(const Num& p) {
    if (walked_) {
      i_ = tails_.Next(i_);
      return First();
    }
    return tails_.Find(p + 2, rules_, tail_);
  }

 private:
  const RuleTails& tails_;
  const Text& rules_;
  bool walked_ = false;
  std::uint32_t i_ = RuleTails::kNone;
  Text tail_;
};

// The rule texts of the rows, by kind (verb, noun) and row.
RuleTails& TailsOf(bool verb, const Num& row, const Text& rules) {
  constexpr long long kRows = 16;
  static RuleTails verb_rows[kRows], noun_rows[kRows];
  static std::unordered_map<long long, RuleTails> verbs, nouns;
  const long long r = row.bad() ? -1 : row.Int();
  RuleTails& tails = r >= 0 && r < kRows ? (verb ? verb_rows : noun_rows)[r] : (verb ? verbs : nouns)[r];
  tails.Hold(rules);
  return tails;
}

// The rule text of a row, read in place (a rebuild never changes it); a
// row that cannot be read is copied into `copy`, failing as a copy fails.
const Text& RulesOf(TextArray& table, const Num& row, Text& copy) {
  const SlotRef<Text> slot = table(row);
  if (slot.ok() && !slot.get().bad()) return slot.get();
  copy = slot;
  return copy;
}

// Mid(word, n, 1) == " ", read in place (n >= 1).
bool LetterIsBlank(const Text& word, long long n) {
  if (word.bad()) return (Mid(word, n, 1) == " ").is_true();
  const std::string& w = word.str();
  return static_cast<std::size_t>(n) <= w.size() && w[static_cast<std::size_t>(n) - 1] == ' ';
}

template <std::size_t N>
TailRange RangeOf(const TailRange (&table)[N], const Num& row) {
  if (row.bad()) return {0, 0};
  long long r = row.Int();
  if (r < 0 || r >= static_cast<long long>(N)) return {0, 0};
  return table[r];
}

// Takes back the hit of the last look-up: the slot's text stays, the next
// word goes to the same slot.
void TakeBack() {
  WordHandled = 0;
  TargetIndex -= 1;
}

// Looks the word in CurrentWord up with `cut` letters cut and `ending` added.
void LookUp(int cut, const char* ending) {
  Num c = cut;
  Text e = ending;
  LookUpWord(c, e);
}

bool Hit() { return (WordHandled > 0).is_true(); }

// Whether the candidate stands at the start of a line of the user database
// or of its dictionary bucket.
bool Present(Text& candidate) {
  SelectDictionaryBucket(candidate);
  if (lexicon::UserLinePosition(SentenceBuffer(2), candidate) > 0) return true;
  return (FindHeadwordInHeldBucket(candidate) > 0).is_true();
}

// CurrentWord := form, then whether CurrentWord stands in the user database
// or its dictionary bucket. A candidate the rebuild loops find absent is
// followed by CurrentWord := candidate, which CurrentWord holds already as
// they come to it: the word is changed only for a form present (or a bad
// one, whose failed assignment and search go as written).
bool PresentAsCurrentWord(Text& form) {
  if (form.bad()) {
    CurrentWord = form;
    Text probe;
    probe = CurrentWord;
    return Present(probe);
  }
  if (!Present(form)) return false;
  CurrentWord = std::move(form);
  return true;
}

// The replacement of the rule whose "/" stands at p: from after the first "#"
// after it up to the next "/"; nothing when no "/" follows.
Text Replacement(const Text& rules, const Num& p) {
  // The usual case, found in place: a "#" between the rule's tail and the
  // next "/".
  if (!rules.bad() && !p.bad() && p.value() >= 1 && p.value() == static_cast<double>(p.Int()) &&
      static_cast<std::size_t>(p.Int()) + 2 <= rules.size()) {
    const std::string_view t(rules.str());
    const std::size_t from = static_cast<std::size_t>(p.Int()) + 1;
    const std::size_t slash = t.find('/', from);
    if (slash == std::string_view::npos) return "";
    const std::size_t hash = t.find('#', from);
    if (hash < slash) return Text(t.substr(hash + 1, slash - hash - 1));
  }
  Num slash;
  slash = InStr(p + 2, rules, "/");
  if (!(slash > 0).is_true()) return "";
  Num hash;
  hash = InStr(p + 2, rules, "#");
  return Mid(rules, hash + 1, slash - hash - 1);
}

// The replacement of the rule whose "/" stands at p read in place, where
// it can be (Replacement(rules, p) gives the same text): false where the
// rule text or p is bad or out of reach, and the slow path must decide.
bool ReplacementInPlace(const Text& rules, const Num& p, std::string_view& replacement) {
  if (rules.bad() || p.bad() || !(p.value() >= 1) || p.value() != static_cast<double>(p.Int()) ||
      static_cast<std::size_t>(p.Int()) + 2 > rules.size())
    return false;
  const std::string_view t(rules.str());
  const std::size_t from = static_cast<std::size_t>(p.Int()) + 1;
  const std::size_t slash = t.find('/', from);
  const std::size_t hash = t.find('#', from);
  if (slash != std::string_view::npos && hash >= slash) return false;
  replacement = slash == std::string_view::npos ? std::string_view() : t.substr(hash + 1, slash - hash - 1);
  return true;
}

// The stem and the replacement of the rule whose "/" stands at p, as one
// text: Text(stem) + Replacement(rules, p), made in one piece where the
// replacement is read in place.
Text Rebuilt(std::string_view stem, const Text& rules, const Num& p) {
  std::string_view replacement;
  if (ReplacementInPlace(rules, p, replacement)) {
    std::string word;
    word.reserve(stem.size() + replacement.size());
    word.append(stem);
    word.append(replacement);
    return Text(std::move(word));
  }
  return Text(std::string(stem)) + Replacement(rules, p);
}

// PresentAsCurrentWord(Rebuilt(stem, rules, p)), the form made on the stack
// where the replacement is read in place: only a form present becomes a text.
bool RebuiltPresentAsCurrentWord(std::string_view stem, const Text& rules, const Num& p) {
  std::string_view replacement;
  char letters[64];
  if (ReplacementInPlace(rules, p, replacement) && stem.size() + replacement.size() <= sizeof letters) {
    // (An empty part may have no bytes at all to copy from.)
    if (!stem.empty()) std::memcpy(letters, stem.data(), stem.size());
    if (!replacement.empty()) std::memcpy(letters + stem.size(), replacement.data(), replacement.size());
    const std::string_view form(letters, stem.size() + replacement.size());
    if (!lexicon::FormPresent(form)) return false;
    CurrentWord = Text(form);
    return true;
  }
  Text form = Rebuilt(stem, rules, p);
  return PresentAsCurrentWord(form);
}

// Cuts `cut` letters off CurrentWord and appends the ending; false (and no
// change) when the cut letters hold a blank.
bool CutAndExtend(const Num& cut, const Text& ending) {
  if (cut > 0) {
    if (Contains(Right(CurrentWord, cut), " ")) return false;
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - cut);
  }
  CurrentWord = CurrentWord + ending;
  return true;
}

// What the verb's form means for the English sentence, after a stem-rule hit.
void ApplyVerbRowEffect(long long row) {
  switch (row) {
    case 1:
      // "ei" before a present stem became "no": "doesn't" / "don't".
      if (RULE("verb.1", TargetIndex > 2 && T(TargetIndex - 2) == "no")) {
        if (PluralVerbFlag == 0) T(TargetIndex - 2) = "doesn't";
        else T(TargetIndex - 2) = "don't";
      }
      break;
    case 2:
      Tense = 1;
      break;
    case 3:
      PendingWord = "would";
      break;
    case 4:
      Tense = 2;
      break;
    case 5:
      Tense = 2;
      // "are" before a plural participle: "have".
      if (RULE("verb.5", TargetIndex > 2 && T(TargetIndex - 2) == "are")) T(TargetIndex - 2) = "have";
      break;
    case 6:
      Tense = 2;
      // The passive past after a singular pronoun: "was".
      if (RULE("verb.6", TargetIndex > 2 && LCaseIn(T(TargetIndex - 2), " i he she it "))) PluralVerbFlag = 0;
      if (PluralVerbFlag == 0) PendingWord = "was";
      else PendingWord = "were";
      break;
    default:
      break;
  }
}

void ApplyNounRowEffect(long long row) {
  if (RULE("noun.their", PreviousWordClass < 3 && PluralSubject > 0)) SubjectPossessive = "their";
  switch (row) {
    case 1:
      gen(TargetIndex) = 1;
      PendingWord = "";
      break;
    case 2:
      gen(TargetIndex) = 1;
      PluralFlag = 1;
      PendingWord = "";
      break;
    case 3:
    case 4:
    case 6:
      PluralFlag = 1;
      break;
    case 8:
      PendingWord = "to";
      break;
    case 9:
      PendingWord = "to";
      PluralFlag = 1;
      break;
    default:
      break;
  }
}

}  // namespace

void RebuildVerbBaseForm(Num& row, Num& cut, Text& ending) {
  if (Len(CurrentWord) < 2) return;
  Text start;
  start = CurrentWord;
  if (!CutAndExtend(cut, ending)) return;
  Text candidate;
  candidate = CurrentWord;

  // A passive participle in -ttu: the infinitive in -a.
  if (RULE("verb.ttu", EndsWith(candidate, "ttu"))) {
    LookUp(3, "a");
    if (Hit()) {
      Tense = 3;
      return;
    }
  }
  if (RULE("verb.hoidi", candidate == "hoidi" && row == 2)) {
    TargetIndex += 1;
    T(TargetIndex) = "take care of";
    WordClass = 3;
    WordHandled = 1;
    return;
  }
  if (RULE("verb.lykkaisi", candidate == "lykkäisi"_w)) {
    TargetIndex += 1;
    T(TargetIndex) = "postpone";
    PendingWord = "would";
    WordClass = 3;
    WordHandled = 1;
    return;
  }

  // The candidate itself, as a verb.
  LookUp(0, "");
  if (Hit()) {
    if (WordClass == 3) return;
    TakeBack();
  }

  Text copy;
  const Text& rules = RulesOf(VerbStemRules, row, copy);
  const RuleTails& tails = TailsOf(true, row, rules);
  const TailRange range = RangeOf(kVerbTails, row);
  long long longest = range.longest;
  if (Len(candidate).Int() < longest) longest = Len(candidate).Int();
  for (long long n = range.shortest; range.longest > 0 && n <= longest; ++n) {
    TailPlaces places(tails, rules, candidate, n);
    Num p;
    p = places.First();
    Window().Yield();
    while ((p > 0).is_true()) {
      // n is at most the candidate's length: the letters before its tail.
      if (RebuiltPresentAsCurrentWord(
              std::string_view(candidate.str()).substr(0, candidate.size() - static_cast<std::size_t>(n)), rules, p)) {
        LookUp(0, "");
        if (Hit()) {
          if (WordClass != 3) TakeBack();
        }
      }
      CurrentWord = candidate;
      if (Hit()) {
        ApplyVerbRowEffect(row.Int());
        CurrentWord = start;
        return;
      }
      p = places.Next(p);
      Window().Yield();
    }
  }
  CurrentWord = start;
}

void RebuildNounBaseForm(Num& row, Num& cut, Text& ending) {
  if (Len(CurrentWord) < 2) return;
  Text start;
  start = CurrentWord;

  // Fixed forms of the word as met.
  if (RULE("noun.asui", start == "asui")) {
    TargetIndex += 1;
    T(TargetIndex) = "clothing";
    WordClass = 2;
    WordHandled = 1;
    PluralFlag = 1;
    return;
  }
  // "kavioita"-like plurals in -voi: the singular in -pa.
  if (RULE("noun.voi", EndsWith(start, "voi"))) {
    LookUp(3, "pa");
    if (Hit()) {
      PluralFlag = 1;
      return;
    }
  }
  // An illative plural in -eihin: "to" and the plural.
  if (RULE("noun.eihin", EndsWith(start, "eihin"))) {
    LookUp(5, "i");
    if (Hit()) {
      PluralFlag = 1;
      PendingWord = "to";
      return;
    }
  }
  if (RULE("noun.di", EndsWith(start, "di"))) {
    LookUp(2, "ti");
    if (Hit()) return;
  }
  // A nominative plural: the word without its "t".
  if (RULE("noun.plural", row == 3)) {
    LookUp(1, "");
    if (Hit()) {
      if ((WordClass != 3).is_true()) {
        PluralFlag = 1;
        return;
      }
      TakeBack();
    }
  }

  if (!CutAndExtend(cut, ending)) return;
  Text candidate;
  candidate = CurrentWord;

  // Fixed forms of the candidate.
  if (RULE("noun.angyi", EndsWith(candidate, "ängyi"_w))) {
    LookUp(3, "ky");
    if (Hit()) {
      PluralFlag = 1;
      return;
    }
  }
  if (RULE("noun.cand-di", EndsWith(candidate, "di"))) {
    LookUp(2, "ti");
    if (Hit()) {
      PluralFlag = 1;
      return;
    }
  }
  if (RULE("noun.pun", EndsWith(candidate, "pun"))) {
    LookUp(2, "pu");
    if (Hit()) {
      gen(TargetIndex) = 1;
      return;
    }
  }

  // The candidate itself, in any class.
  LookUp(0, "");
  if (Hit()) return;

  Text copy;
  const Text& rules = RulesOf(NounStemRules, row, copy);
  const RuleTails& tails = TailsOf(false, row, rules);
  const TailRange range = RangeOf(kNounTails, row);
  for (long long n = range.shortest; range.longest > 0 && n <= range.longest; ++n) {
    if (LetterIsBlank(candidate, n)) {
      CurrentWord = start;
      return;
    }
    TailPlaces places(tails, rules, candidate, n);
    Num p;
    p = places.First();
    while ((p > 0).is_true()) {
      // A candidate no longer than the tail keeps all its letters.
      const std::string_view whole(candidate.str());
      const std::size_t kept = whole.size() > static_cast<std::size_t>(n) ? whole.size() - static_cast<std::size_t>(n)
                                                                          : whole.size();
      if (RebuiltPresentAsCurrentWord(whole.substr(0, kept), rules, p)) {
        LookUp(0, "");
        // A verb, or an adjective for a capitalised word, is not the noun wanted.
        if (Hit()) {
          if (WordClass == 3 || (TargetIndex > 2 && WordClass == 5 &&
                                 Left(S(SourceIndex), 1) == UCase(Left(S(SourceIndex), 1)))) {
            TakeBack();
          }
        }
      }
      if (Hit()) {
        ApplyNounRowEffect(row.Int());
        return;
      }
      CurrentWord = candidate;
      p = places.Next(p);
    }
  }
  CurrentWord = start;
}

}  // namespace parlento
