// Word groups looked up as one dictionary entry, in either direction: the
// group from the current word on (TranslateEnglishNounGroup: "hong kong's
// port", "bus stops", "end of the war"), with the English function words
// kept as placeholders when no group is found; and the phrase from a word
// just found (LookUpPhraseFromFoundWord: "gave up on" as "give up on").
#include "rules_en_fi/shapes/shapes.h"

#include "core/dispatch.h"
#include "core/list_gate.h"
#include "core/text_head.h"
#include "core/word_marks.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_state.h"
#include "rules_en_fi/government.h"
#include "core/gate_words.h"

#include <string>
#include <string_view>

#define PARLENTO_RULE_GROUP "word-shapes.groups"

namespace parlento {

using namespace shapes;

namespace {

struct FunctionWordRow {
  core::RuleSite site;
  const char* list;  // "" : PrepositionList
  int word_class;
};

// 7: function words that keep their English form for the chain's rules.
FunctionWordRow kFunctionWords[] = {
    {{PARLENTO_RULE_GROUP, "7.of", __LINE__}, " of ", 91},
    {{PARLENTO_RULE_GROUP, "7.preposition", __LINE__}, "", 90},
    {{PARLENTO_RULE_GROUP, "7.be-have", __LINE__}, " is am are was were has have had ", 95},
    {{PARLENTO_RULE_GROUP, "7.possessive", __LINE__}, " my your our their his her its ", 29},
};

// The best group found so far.
struct Longest {
  Num last_index;  // the source slot of its last word (0: none)
  Text target;
  Num handled;
};

// Words that open a noun phrase after "to": "going to the station".
const char* const kNounPhraseOpeners = " the a an my your his her our their this that these those school church bed ";

// Whether `hay` holds `word` followed by a blank. A bucket holds few
// blanks (only its headwords of several words): they are found and the
// word's last letter tried before the word.
bool HoldsWordAndBlank(std::string_view hay, std::string_view word) {
  const std::size_t n = word.size();
  if (n == 0) return hay.find(' ') != std::string_view::npos;
  const char last = word.back();
  for (std::size_t p = hay.find(' ', n); p != std::string_view::npos; p = hay.find(' ', p + 1)) {
    if (hay[p - 1] == last && hay.compare(p - n, n, word) == 0) return true;
  }
  return false;
}

// Contains(BucketHolder(1), word + " ") is true, searched without the text
// made.
bool BucketHoldsWordAndBlank(const Text& word) {
  const SlotRef<Text> holder = BucketHolder(1);
  if (!holder.ok() || holder.get().bad() || word.bad()) return false;
  bool answered = false;
  const bool holds = lexicon::HeldBucketHoldsWordAndBlank(word.str(), answered);
  return answered ? holds : HoldsWordAndBlank(holder.get().str(), word.str());
}

// The token's character before its closing apostrophe is a letter or digit.
Tri LetterBeforeApostrophe(const Text& token) {
  if (token.bad()) return Tri::Fail();
  const std::string& t = token.str();
  return Tri(t.size() >= 2 && cp1252::IsWordByte(static_cast<unsigned char>(t[t.size() - 2])));
}

// Look(cut, ending) of a group or a phrase, where the look-up cannot find
// it only what its miss writes.
void GroupLook(std::size_t cut, std::string_view ending = {}) {
  if (!lexicon::LookUpSurelyMisses(cut, ending)) Look(static_cast<long long>(cut), Text(ending));
}

// 5.9t: the group of two words ending at source slot j ("tram stops")
// opens its clause (the sentence's start, a comma or a joining word, after
// an article or a possessive), its last word is the form in "s" of a verb,
// a preposition, an adverb of place or time or the clause's end follows,
// and no verb of its own stands after it in the clause.
bool SubjectAndItsVerb(const Num& j) {
  if (!EnglishToFinnish() || !(j == SI + 2).is_true() || !(S(SI + 1) == " ").is_true()) return false;
  const Text last = LCase(S(j));
  if (last.bad() || !last.str().ends_with('s') || last.str().ends_with("'s") || last.str().size() < 4) return false;
  const std::string& w = last.str();
  if (!lexicon::FormHasClass(w.substr(0, w.size() - 1), '3') &&
      !(w.ends_with("es") && lexicon::FormHasClass(w.substr(0, w.size() - 2), '3')))
    return false;
  // The clause opens before the group, or before its article.
  Num start;
  start = SI;
  if ((start > 2).is_true() && LCaseIn(S(start - 2), " the a an my your his her our their this that every ").is_true())
    start = start - 2;
  if ((start > 2).is_true()) {
    const Text before = S(start - 1);
    if (before.bad()) return false;
    if (!Contains(before, ",").is_true() &&
        !LCaseIn(S(start - 2), " and but or when if because while where that after before until ").is_true())
      return false;
  }
  // What follows: a word that opens no noun phrase of the group's.
  static const Text kAfterVerb = " here there every near outside inside now always often never again today ";
  const Text after = S(j + 1);
  if (after.bad()) return false;
  if (!(after == " ").is_true()) return after.str().find_first_of(".!;") != std::string::npos;
  const Text next = LCase(S(j + 2));
  if (next.bad() || !(InList(next, PrepositionList) || InList(next, kAfterVerb)).is_true()) return false;
  static const Text kVerbsOfTheirOwn =
      " is are am was were isn't aren't wasn't weren't do does did don't doesn't didn't have has had can could will"
      " would should must may might ";
  for (Num k = j + 2; (k <= SourceTokenCount).is_true(); k = k + 2) {
    const Text word = LCase(S(k));
    if (word.bad() || InList(word, kVerbsOfTheirOwn).is_true()) return false;
    const Text separator = S(k + 1);
    if (separator.bad() || !(separator == " ").is_true()) break;
  }
  return true;
}

// 5: one step of the group loop: the group one word longer, normalised and
// looked up. False when no headword can continue the group.
bool GroupStep(Text& group, Num& j, Longest& best) {
  Text next;
  Text tried;
  Window().Yield();
  j = j + 2;
  // 5.2: "parents'": the apostrophe off the token.
  //      guarded: only after a letter, before blanks only: the separator
  //      is the sentence's own ("Did he say 'parents'?" keeps its "?"),
  //      and a held character is no plural (its "'?" was lost); nor is
  //      an article: the apostrophe typed after it is the user's mark, and
  //      the word stays as typed ("I saw a' cat." lost it).
  const bool article_and_apostrophe = ArticleWithApostrophe(S(j));
  if (RULE("5.2", EndsWith(S(j), "'") && IsBlank(S(j + 1)) && LetterBeforeApostrophe(S(j)) &&
                      !article_and_apostrophe)) {
    S(j) = Left(S(j), Len(S(j)) - 1);
    S(j + 1) = " ";
  }
  // 5.3-5.4: articles as "#".
  next = S(j);
  if (InList(S(j), " a an the ")) next = "#";
  CurrentWord = group + " " + LCase(next);
  group = CurrentWord;
  // 5.5-5.7: "''", "'s", "men".
  //      guarded: 5.5 writes no ", " over the sentence's own mark.
  if (RULE("5.5", EndsWith(CurrentWord, "'") && IsBlank(S(j + 1)) && !article_and_apostrophe)) {
    CurrentWord = Replace(CurrentWord, "'", "");
    S(j + 1) = ", ";
  }
  if (RULE("5.6", EndsWith(CurrentWord, "'s"))) CurrentWord = Replace(CurrentWord, "'s", "");
  if (RULE("5.7", EndsWith(CurrentWord, " men"))) {
    CurrentWord = Replace(CurrentWord, " men", " man");
    PluralFlag = 1;
  }
  // 5.8-5.9: the group, then its plural forms.
  GroupLook(0);
  bool found_as_plural = false;
  const Num plural_before = PluralFlag;
  if (!Found() && EndsWith(CurrentWord, "s").is_true() && (Len(CurrentWord) > 4).is_true()) {
    STEP("5.9");
    GroupLook(1);
    if (!Found()) GroupLook(2);
    if (!Found()) GroupLook(3, "y");
    if (Found()) PluralFlag = 1;
    found_as_plural = Found();
  }
  // 5.9t: "The tram stops in front of the museum." gives "Raitiovaunu
  //       pys\xE4htyy museon edess\xE4.": a noun that opens its clause and a
  //       verb in "s" after it are the subject and its verb, no plural group
  //       ("Raitiovaunupys\xE4kit museon edess\xE4"), where no verb of its own
  //       follows in the clause.
  if (found_as_plural && RULE("5.9t", Tri(SubjectAndItsVerb(j)))) {
    TakeBack();
    PluralFlag = plural_before;
    return false;
  }
  // 5.10: "end of # war" also as "end of war".
  // 5.10a: guarded: a preposition and one noun with its article is no
  //        idiom said without one: "on the board" is no "on board"
  //        ("kirjoittaa taululle", not "kyydissä"), "by the car" no "by
  //        car".
  if (!Found() && Contains(CurrentWord, " # ").is_true() &&
      !RULE("5.10a", InList(FirstWordOf(CurrentWord), " on in at by ") &&
                         Len(CurrentWord) - InStr(CurrentWord, " # ") - 2 > 0 &&
                         !Contains(Mid(CurrentWord, InStr(CurrentWord, " # ") + 3), " "))) {
    STEP("5.10");
    tried = CurrentWord;
    CurrentWord = Replace(CurrentWord, " # ", " ");
    GroupLook(0);
    if (!Found()) CurrentWord = tried;
  }
  Window().Yield();
  // 5.12: English source: one letter less.
  if (!Found() && EnglishToFinnish() && EndsWith(CurrentWord, "s").is_true()) {
    STEP("5.12");
    GroupLook(1);
    if (Found()) PluralFlag = 1;
  }
  // 5.13: no headword of the bucket continues the group.
  if (!Found() && !BucketHoldsWordAndBlank(CurrentWord)) return false;
  // 5.14a: "going to" before a noun phrase or a name is going somewhere,
  //        not the future: "They are going to the station." gives "He
  //        menevät asemalle.", not "He ovat aikoa asema."
  if (Found() && RULE("5.14a", CurrentWord == "going to" && (LCaseIn(S(j + 2), kNounPhraseOpeners) ||
                                                             BeginsWithCapital(S(j + 2))))) {
    TakeBack();
    return false;
  }
  // 5.14b: after a word that takes the "to"-infinitive, or "have" or
  //        "need", "to" opens the infinitive, never a group of place:
  //        "I want to work." is "haluan tehd\xE4 t\xF6it\xE4", "I have to
  //        work." "minun t\xE4ytyy ...", never "t\xF6ihin".
  if (Found() && (SI > 2).is_true() && core::TextBegins(CurrentWord, "to ")) {
    const Text before = LCase(S(SI - 2));
    if (RULE("5.14b", Left(CurrentWord, 3) == "to " &&
                          (enfi::TakesFirstInfinitive(before) || InList(before, " have has had need needs needed ")))) {
      TakeBack();
      return false;
    }
  }
  // 5.14c: "Does this bus stop at the station?" gives "Pys\xE4htyyk\xF6 t\xE4m\xE4
  //         bussi asemalla?": "stop" after the subject of a question of
  //         "do", "does" or "did" is its verb, no "bus stop" (the group
  //         gave "Tehty t\xE4m\xE4 linja-autopys\xE4kki asemalla?"); "Does the bus
  //         stop have a roof?" keeps the group.
  if (Found() && (SI > 2).is_true() && core::TextEnds(CurrentWord, " stop") && (S(SourceTokenCount) == "?").is_true()) {
    const bool after_do = LCaseIn(S(SI - 2), " do does did ").is_true() ||
                          ((SI > 4).is_true() && LCaseIn(S(SI - 2), " the this that my your his her our their ").is_true() &&
                           LCaseIn(S(SI - 4), " do does did ").is_true());
    if (after_do && RULE("5.14c", !LCaseIn(S(j + 2), " have has is was "))) {
      TakeBack();
      return false;
    }
  }
  // 5.14-5.15: a hit is remembered; the next one lands in the same slot.
  if (Found()) {
    STEP("5.15");
    if (EndsWith(S(j), "'s").is_true()) gen(TI) = 1;
    best.last_index = j;
    best.target = T(TI);
    best.handled = WordHandled;
    TI = TI - 1;
  }
  return true;
}

// 6a: "have" before the word at `start`: right before it, before its
// "not" or adverb ("has not come", "have just come"), or before the subject
// pronoun of a question ("Has he come home?").
bool HaveBeforeParticiple(const Num& start) {
  static const Text kHave = " have has had ";
  static const Text kBetween = " not just already never ever also i you he she it we they ";
  if (LCaseIn(S(start - 2), kHave).is_true()) return true;
  return (start > 4).is_true() && LCaseIn(S(start - 2), kBetween).is_true() && LCaseIn(S(start - 4), kHave).is_true();
}

// 5, the short way: a Finnish word whose dictionary bucket holds it
// followed by a blank nowhere begins no group. The loop's first step would
// look the pair ("talo on") up in vain and end the loop; where it has
// nothing else to do (no apostrophe, article, "men" or plural -s to try,
// no user's words), gives the pair and holds its bucket, and the caller
// makes the step's one failed look-up.
bool GroupCannotStart(const Text& group, Text& pair) {
  if (ModeString.bad() || !FinnishToEnglish() || !ModeLetterIs(9, 'E') || PrepositionList.bad()) return false;
  if (group.bad() || !(S(SI + 1) == " ").is_true()) return false;
  const SlotRef<Text> next_slot = S(SI + 2);
  if (!next_slot.ok() || next_slot.get().bad()) return false;
  const std::string_view word(group.str());
  const std::string_view next(next_slot.get().str());
  // (A blank or an apostrophe is looked for byte by byte: find_first_of
  // searches its set once for every byte.)
  const auto blank_or_apostrophe = [](std::string_view s) {
    for (const char c : s)
      if (c == ' ' || c == '\'') return true;
    return false;
  };
  if (word.size() < 2 || blank_or_apostrophe(word) || blank_or_apostrophe(next) || next == std::string_view("a") ||
      next == std::string_view("an") || next == std::string_view("the")) {
    return false;
  }
  const SlotRef<Text> user_words = SentenceBuffer(2);
  if (!user_words.ok() || user_words.get().bad() || !user_words.get().str().empty()) return false;
  // group + " " + LCase(next), made in one piece.
  std::string joined;
  joined.reserve(word.size() + 1 + next.size());
  joined.append(word);
  joined += ' ';
  for (const char c : next) joined += static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  pair = Text(std::move(joined));
  const std::string_view form(pair.str());
  if (core::EndsWithText(form, " men") || (core::EndsWithText(form, "s") && form.size() > 4)) return false;
  SelectDictionaryBucket(pair);
  const SlotRef<Text> holder = BucketHolder(1);
  if (!holder.ok() || holder.get().bad()) return false;
  bool answered = false;
  const bool holds = lexicon::HeldBucketHoldsWordAndBlank(word, answered);
  return !(answered ? holds : HoldsWordAndBlank(holder.get().str(), word));
}

}  // namespace

namespace {

// 8: dates. The months in English and their Finnish partitive, "the fifth
// of May" being "viides toukokuuta"; the day ordinals one to twelve in
// words, nominative and essive ("on the fifth" "viidenten\xE4").
constexpr std::string_view kMonths[][2] = {
    {"january", "tammikuuta"}, {"february", "helmikuuta"}, {"march", "maaliskuuta"},
    {"april", "huhtikuuta"},   {"may", "toukokuuta"},      {"june", "kes\xE4kuuta"},
    {"july", "hein\xE4kuuta"},  {"august", "elokuuta"},     {"september", "syyskuuta"},
    {"october", "lokakuuta"},  {"november", "marraskuuta"}, {"december", "joulukuuta"}};
constexpr std::string_view kDayOrdinals[][3] = {
    {"first", "ensimm\xE4inen", "ensimm\xE4isen\xE4"}, {"second", "toinen", "toisena"},
    {"third", "kolmas", "kolmantena"},                  {"fourth", "nelj\xE4s", "nelj\xE4nten\xE4"},
    {"fifth", "viides", "viidenten\xE4"},                {"sixth", "kuudes", "kuudentena"},
    {"seventh", "seitsem\xE4s", "seitsem\xE4nten\xE4"},  {"eighth", "kahdeksas", "kahdeksantena"},
    {"ninth", "yhdeks\xE4s", "yhdeks\xE4nten\xE4"},      {"tenth", "kymmenes", "kymmenenten\xE4"},
    {"eleventh", "yhdestoista", "yhdenten\xE4toista"}, {"twelfth", "kahdestoista", "kahdentenatoista"}};

// A word of at most `N` letters lowered onto the stack; empty for a longer
// word (or a bad one), which no month, day number or ordinal is.
template <std::size_t N>
struct ShortLowered {
  char letters[N];
  std::string_view word;
  explicit ShortLowered(const Text& typed) {
    if (typed.bad() || typed.size() > N) return;
    const std::string& t = typed.str();
    for (std::size_t i = 0; i < t.size(); ++i) letters[i] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(t[i])));
    word = std::string_view(letters, t.size());
  }
};

// The Finnish partitive of a month typed as `word` (any case), or empty.
std::string_view MonthPartitive(const Text& word) {
  const ShortLowered<9> w(word);  // "september"
  if (w.word.empty()) return {};
  for (const auto& row : kMonths) {
    if (w.word == row[0]) return row[1];
  }
  return {};
}

// A day typed as a number, "5", "5th", "21st": the number 1 to 31, else 0.
int DayNumber(const Text& word) {
  const ShortLowered<4> lowered(word);  // "21st"
  std::string_view w = lowered.word;
  if (w.size() > 2 && (w.ends_with("st") || w.ends_with("nd") || w.ends_with("rd") || w.ends_with("th"))) {
    w.remove_suffix(2);
  }
  if (w.empty() || w.size() > 2 || w.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  int day = 0;
  for (const char c : w) day = day * 10 + (c - '0');
  return day >= 1 && day <= 31 ? day : 0;
}

// The day at source slot `k` in Finnish: a number "5.", an ordinal word in
// the nominative or, after "on", the essive; empty when it is neither.
std::string DayAt(const Num& k, bool on) {
  const Text word = S(k);
  if (word.bad()) return {};
  if (const int day = DayNumber(word); day > 0) return std::to_string(day) + ".";
  const ShortLowered<8> w(word);  // "eleventh"
  if (w.word.empty()) return {};
  for (const auto& row : kDayOrdinals) {
    if (w.word == row[0]) return std::string(on ? row[2] : row[1]);
  }
  return {};
}

// "the fifth of May", "5 May", "May 5th" from source slot `k` (the article
// already passed): the Finnish, "viides toukokuuta" ("viidenten\xE4
// toukokuuta" after "on"), and the slot of its last word; empty when no
// date stands there.
// Whether `word` can open a date at all: a month, a day number or an
// ordinal of the tables above, by its length and first letter (most words
// are passed over by that).
bool MayOpenDate(const Text& word) {
  if (word.bad() || word.size() == 0) return false;
  const std::size_t n = word.size();
  const unsigned char c = cp1252::Lower(static_cast<unsigned char>(word.str()[0]));
  if (c >= '0' && c <= '9') return n <= 4;  // "5", "21st"
  const std::string_view months = "jfmasond";
  const std::string_view ordinals = "fsten";
  return (n >= 3 && n <= 9 && months.find(static_cast<char>(c)) != std::string_view::npos) ||
         (n >= 5 && n <= 8 && ordinals.find(static_cast<char>(c)) != std::string_view::npos);
}

std::string DateAt(const Num& k, bool on, Num& last) {
  if (!(k + 2 <= SourceTokenCount).is_true() || !(S(k + 1) == " ").is_true()) return {};
  if (!MayOpenDate(S(k))) return {};
  // "May 5", "May 5th".
  if (const std::string_view month = MonthPartitive(S(k)); !month.empty()) {
    const int day = DayNumber(S(k + 2));
    if (day == 0) return {};
    last = k + 2;
    return std::to_string(day) + ". " + std::string(month);
  }
  const std::string day = DayAt(k, on);
  if (day.empty()) return {};
  // "5 May" (a number only: "fifth May" is no date).
  if (DayNumber(S(k)) > 0) {
    if (const std::string_view month = MonthPartitive(S(k + 2)); !month.empty()) {
      last = k + 2;
      return day + " " + std::string(month);
    }
  }
  // "the fifth of May", "the 5th of May" (the "of" after a number word is
  // "from " by now, per-word rule 8).
  if (!(k + 4 <= SourceTokenCount).is_true() || !(LCaseIs(S(k + 2), "of") || S(k + 2) == "from ").is_true() ||
      !(S(k + 3) == " ").is_true())
    return {};
  const std::string_view month = MonthPartitive(S(k + 4));
  if (month.empty()) return {};
  last = k + 4;
  return day + " " + std::string(month);
}

}  // namespace

void TranslateEnglishNounGroup(Num& done) {
  core::Tolerant tolerant;
  Num j;
  Text group;
  Longest best;
  WordHandled = 0;
  done = 0;
  j = SI;
  AssignLowered(CurrentWord, S(SI));
  // 1: "EVs": "sähköauto".
  if (RULE("1", Left(S(SI), 2) == "EV")) {
    Emit("sähköauto"_w, 1);
    if (EndsWith(CurrentWord, "s")) PluralFlag = 1;
    CasedSourceWord = CurrentWord;
    return;
  }
  // 2: "in the house": the preposition two words back absorbed. Only a
  //    slot that holds the preposition alone: one that words after it were
  //    joined into ("at \x005\x00") keeps them.
  //    guarded: only into Finnish, whose ending the preposition becomes;
  //    English keeps it (an English "in" of a Finnish text, "in\tI a u",
  //    lost its word and its line's first word).
  if (CodesEndWith("9001")) {
    if (RULE("2", Tri(EnglishToFinnish()) && InList(S(SI - 2), " a an the ") && !Contains(Trim(T(TI - 3)), " "))) {
      MidSet(ClassHistory, TI - 3, 2, "88");
      T(TI - 3) = "";
    }
  }
  // 3: after a genitive noun, the noun sense.
  //    (Not after a comma, where a clause begins: "Odotin tunnin, kunnes
  //    viimeinen juna tuli." -- "until", was the plural of "kunne",
  //    "whither".)
  //    (Nor for a preposition, which opens a phrase of its own: "We walked
  //    along the river to the old bridge." gives "... jokea pitkin vanhalle
  //    sillalle", was "vanha silta", the ready word "to".)
  if (CodesEndWith("01") && !(S(SI - 1) != " ").is_true() &&
      !LCaseIn(CurrentWord, " to into onto from in on at ").is_true()) {
    if (RULE("3", Mid(TargetTags, TI - 1, 2) == "g1")) {
      LookEnglish(":1");
      if (Found()) return;
    }
  }
  // 8: a date: "on the fifth of May" is "viidenten\xE4 toukokuuta", "on 5
  //    June" "5. kes\xE4kuuta", "the first of June" "ensimm\xE4inen
  //    kes\xE4kuuta" (the words were read one by one: "kvintill\xE4 Saattaa").
  if (EnglishToFinnish() && (S(SI + 1) == " ").is_true()) {
    Num last = 0;
    const bool on = (CurrentWord == "on").is_true();
    Num from = on ? SI + 2 : SI;
    if (on && LCaseIs(S(from), "the").is_true() && (S(from + 1) == " ").is_true()) from = from + 2;
    const std::string date = DateAt(from, on, last);
    if (!date.empty() && RULE("8", Tri(true))) {
      TI = TI + 1;
      T(TI) = Text(date);
      SI = last;
      WordHandled = 1;
      WordClass = 8;
      done = 2;
      return;
    }
  }
  // 8a: "May is a warm month." gives "Toukokuu on l\xE4mmin kuukausi.": "May"
  //     typed with its capital before a verb of being is the month, never
  //     the verb "saattaa".
  if (EnglishToFinnish() && (S(SI) == "May" && S(SI + 1) == " ").is_true() &&
      RULE("8a", LCaseIn(S(SI + 2), " is was will has had seems "))) {
    Emit("toukokuu", 1);
    return;
  }
  // 4: a group needs a single blank after the word.
  if (S(SI + 1) != " ") return;
  // 4a: "Did you see the dog?": the pronoun after "do", "does" or "did"
  //     opening a sentence is the question's subject, never the first
  //     word of a group ("you see", "katsos"); "you have" stays the group
  //     "sinulla on" ("Onko sinulla ...?").
  if ((SI == 3).is_true() && InList(CurrentWord, " i you we they he she it ").is_true() &&
      !LCaseIn(S(SI + 2), " have has ").is_true()) {
    if (RULE("4a", LCaseIn(S(1), " do does did "))) return;
  }
  // 5: the longest group that the dictionary holds.
  group = CurrentWord;
  Text pair;
  if (GroupCannotStart(group, pair)) {
    // The pair's look-up, which cannot find it; where its hints stay shut,
    // only what a failed look-up leaves.
    CurrentWord = pair;
    if (core::Misses(-1) || core::CodesEnd("0390")) {
      Look(0);
    } else {
      WordHandled = 0;
      LookUpResultLine = "";
      CandidateForm = pair;
    }
  } else {
    while ((S(j + 1) == " ").is_true()) {
      if (!GroupStep(group, j, best)) break;
    }
  }
  // 6: a group found: the driver goes on after its last word.
  if (RULE("6", best.last_index > 0)) {
    WordHandled = best.handled;
    const Num start = SI;
    SI = best.last_index;
    // 6a: "He has not come home." gives "H\xE4n ei ole tullut kotiin.": a
    //     group of a verb that is its own participle ("come", "become",
    //     "run") after "have", its "not" or an adverb, or the pronoun of
    //     "Has he ...?", is the perfect's participle, as the word alone is
    //     (the group's base form gave "H\xE4nell\xE4 ei ole tule kotiin").
    if (EnglishToFinnish() && (start > 2).is_true() && (Tense == 0).is_true()) {
      const Text first = LCase(S(start));
      if (HaveBeforeParticiple(start) && lexicon::EnglishParticipleOf(first.str()) == first.str() &&
          RULE("6a", Tri(true))) {
        Tense = 2;
        IrregularFormCode = 2;
      }
    }
    TI = TI + 1;
    T(TI) = best.target;
    done = 2;
    return;
  }
  // 7: English function words keep their form: "of" 91, prepositions 90,
  //    be and have 95, possessive determiners 29. (A Finnish "on" is left
  //    to the Finnish look-up.)
  AssignLowered(CurrentWord, CasedSourceWord);
  if (!EnglishToFinnish()) return;
  // (The prepositions' long list answered by the words of its gate, with
  // no copy of it.)
  static core::ListGate prepositions;
  for (FunctionWordRow& row : kFunctionWords) {
    const Tri in = row.list[0] == '\0' ? prepositions.Holds(CurrentWord, PrepositionList) : InList(CurrentWord, row.list);
    if (core::Fire(row.site, in)) {
      Emit(CurrentWord, row.word_class);
      done = 1;
      return;
    }
  }
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "word-shapes.phrase"

namespace {

// Words of time after "in", "on" or "at": the phrase of the verb before
// them ends before the particle.
const Text kTimeWords =
    " morning evening afternoon night weekend summer winter spring autumn monday tuesday wednesday thursday"
    " friday saturday sunday january february march april may june july august september october november"
    " december noon midnight time ";
// Their abbreviations with a stop: "came on Jan. 3" is "tuli Jan. 3",
// never "come on" ("hopi hopi").
const Text kTimeAbbreviations =
    " jan. feb. mar. apr. jun. jul. aug. sep. sept. oct. nov. dec. mon. tue. tues. wed. thu. thur. thurs. fri."
    " sat. sun. ";

// The word at source slot `at` is "in", "on" or "at" before a time word,
// a month's or a weekday's abbreviation or a number, an article between
// them or none.
bool ParticleBeforeTime(const Num& at) {
  if (!LCaseIn(S(at), " in on at ").is_true() || S(at + 1) != " ") return false;
  Text next;
  next = LCase(S(at + 2));
  if (InList(next, " a an the this ").is_true()) next = LCase(S(at + 4));
  // The abbreviation's stop may be the sentence's closing one ("on Wed.").
  return (InList(next, kTimeWords) || InList(next, kTimeAbbreviations) || FirstIsDigit(next) ||
          (InList(next + ".", kTimeAbbreviations) && S(at + 3) == "."))
      .is_true();
}

}  // namespace

// "gave up on it": "give up on" found; SI at "on".
void LookUpPhraseFromFoundWord(Num& done) {
  core::Tolerant tolerant;
  Num j;
  Text kept;
  Longest best;
  done = 0;
  // 1a: a word the transfer wrote without looking it up ("raining" of "It
  //     is raining") begins no phrase: "It is raining in Helsinki." keeps
  //     its verb (the particle alone, " in", was looked up and took the
  //     verb's slot: "Helsingiss\xE4.").
  if (RULE("1a", LookedUpForm == "")) {
    done = 1;
    return;
  }
  j = SI;
  // The class the word was found in: a verb's phrases are verb phrases.
  Num found_class;
  found_class = WordClass;
  CurrentWord = LookedUpForm;
  kept = T(TI);
  WordHandled = 0;
  TI = TI - 1;
  // 2: every longer string up to the next sign or the sentence's end.
  while ((S(j + 1) == " " && S(j + 2) != "").is_true()) {
    Window().Yield();
    j = j + 2;
    if (InList(S(j), " a an the ")) {
      CurrentWord = CurrentWord + " #";
    } else {
      CurrentWord = CurrentWord + " " + LCase(S(j));
    }
    // 3a: a phrase that ends in its particle before a time word is not
    //     looked up: "came in May" is "tuli toukokuussa", "comes in the
    //     morning" "tulee aamulla", never "tuli sis\xE4\xE4n"; "came on
    //     Jan. 3" keeps "came". (A shorter phrase found before it stays:
    //     "gave up on Monday" is still "give up".)
    if (RULE("3a", ParticleBeforeTime(j))) continue;
    GroupLook(0);
    // 2.4: a verb under another form takes no noun's phrase: "walked in
    //      the park" is a walk, not the noun "walk in the park".
    if (Found() && RULE("2.4", found_class == 3 && WordClass == 1)) {
      WordClass = found_class;
      SavedWordClass = found_class;
      TI = TI - 1;
      continue;
    }
    if (Found()) {
      STEP("2.5");
      best.last_index = j;
      best.target = T(TI);
      best.handled = WordHandled;
      TI = TI - 1;
    }
  }
  // 3: the longest phrase in the word's slot.
  if (RULE("3", best.last_index > 0)) {
    WordHandled = best.handled;
    SI = best.last_index;
    TI = TI + 1;
    T(TI) = best.target;
    done = 1;
    return;
  }
  // 4: none: the word's own target back.
  STEP("4");
  WordHandled = 1;
  TI = TI + 1;
  T(TI) = kept;
  done = 1;
}

}  // namespace parlento
