// The per-word step: the frame, the opening rules and the common tail.
//
// TranslateSourceWord runs once for every source word, in both directions.
// Its rules stand in one ordered list, split into stretches (see
// engine/per_word_rules.h); the first rule that ends the step or jumps to
// the common tail wins, and a word no rule ended reaches the tail at the end
// of the list. WordHandled > 0 tells the driver the word was recognised.
#include <algorithm>
#include <string>

#include "core/dispatch.h"
#include "core/word_marks.h"
#include "engine/per_word_rules.h"
#include "engine/fixed_clock.h"
#include "engine/fixed_comparatives.h"
#include "engine/fixed_countries.h"
#include "engine/fixed_expressions.h"
#include "engine/fixed_weekdays.h"
#include "finnish/verb_forms.h"

#define PARLENTO_RULE_GROUP "perword.open"

namespace parlento {
namespace perword {

using namespace std::string_view_literals;

namespace {

// A word's place among the shapes of a table's words: its first letter and
// its length (31 for any longer).
std::size_t ShapeOf(const std::string& word) {
  const std::size_t first = word.empty() ? 0 : static_cast<unsigned char>(word[0]);
  return first * 32 + std::min<std::size_t>(word.size(), 31);
}

// A word of five letters or more ending in a long vowel, as a third person
// present does ("tietää", "tekee", "muuttuu"); "maa" and "puu" are too short.
bool EndsInLongVowel(const std::string& lower) {
  const std::size_t n = lower.size();
  return n >= 5 && lower[n - 1] == lower[n - 2] &&
         std::string_view("aeiouy\xE4\xF6").find(lower[n - 1]) != std::string_view::npos;
}

}  // namespace

WordTable::WordTable(const char* group, std::initializer_list<WordRow> rows) : rows_(rows) {
  auto bytes = [](const char* utf8) { return utf8 ? Cp(utf8) : Text(); };
  for (const WordRow& row : rows_) {
    sites_.push_back(std::make_unique<core::RuleSite>(group, row.name, 0));
    bytes_.push_back({bytes(row.word), bytes(row.next), bytes(row.emit), bytes(row.new_next)});
    shapes_[static_cast<int>(row.key)].set(ShapeOf(bytes_.back().word.str()));
    keyed_[static_cast<int>(row.key)] = true;
    if (row.next) reads_next_ = true;
  }
}

namespace {

const Text& KeyOf(const WordRow& row) {
  switch (row.key) {
    case Key::kWord:
      return CurrentWord;
    case Key::kCased:
      return CasedSourceWord;
    case Key::kToken:
      break;
  }
  return S(SI).get();
}

// The text begins with a letter or a digit (rule 9: a word follows).
bool BeginsWithWordByte(const Text& t) {
  return !t.bad() && !t.str().empty() && cp1252::IsWordByte(static_cast<unsigned char>(t.str()[0]));
}

// The token at SI is missing or begins with a held character (the gate of
// rule 5a).
bool SourceOpensHeld() {
  const std::string* t = SourceAt(0);
  return !t || (!t->empty() && (*t)[0] == cp1252::kHeldOpen);
}

// The token two slots on (the next word) is missing or begins with a held
// character (the gate of rule 5c).
bool NextOpensHeld() {
  const std::string* t = SourceAt(2);
  return !t || (!t->empty() && (*t)[0] == cp1252::kHeldOpen);
}

// A tab set apart from the words (rules 5b and 5d) is copied as layout: it
// hands the word before it its number, so that the verb after it agrees
// with the subject before it ("The dogs\tplay." gave "Koirat\tleikkii.").
void EmitTab() {
  PluralFlag = PluralSubject;
  Emit(S(SI), 9);
}

// A word of the translation stands before the word at SI (not blanks and
// tabs alone): the sentence opened with a word kept.
bool WordWrittenBefore() {
  for (Num k = 1; (k <= TI).is_true(); k = k + 1) {
    const Text& t = T(k).get();
    if (!t.bad() && t.str().find_first_not_of(" \t") != std::string::npos) return true;
  }
  return false;
}

// The token is a markup tag held whole ("<b>", "[/i]"): held characters
// only, the first "<" or "[", the last ">" or "]".
bool HeldMarkupTag(const std::string& token) {
  char32_t first = 0;
  char32_t last = 0;
  for (std::size_t i = 0; i < token.size();) {
    char32_t cp = 0;
    const std::size_t len = cp1252::HeldAt(token, i, cp);
    if (len == 0) return false;
    if (i == 0) first = cp;
    last = cp;
    i += len;
  }
  return (first == U'<' && last == U'>') || (first == U'[' && last == U']');
}

}  // namespace

Then WordTable::RunRow(std::size_t i) const {
  const WordRow& row = rows_[i];
  const Bytes& b = bytes_[i];
  // The row is reached only when the word is its word, or when a read of
  // its test could fail (the key, or the word two slots on).
  const Text& key = KeyOf(row);
  const bool open = key.bad() || key.str() == b.word.str() || (row.next && core::SourceMisses(2));
  const auto test = [&] {
    Tri t = key == b.word;
    if (row.next) t = t && (S(SI + 2) == b.next);
    return t;
  };
  if (!core::FireGated(*sites_[i], open, test)) return Then::kGoOn;
  if (row.new_next) S(SI + 2) = b.new_next;
  const unsigned f = row.flags;
  if (row.emit || (f & (kEmitToken | kEmitWord | kEmitUpper))) {
    Text text;
    if (row.emit) {
      text = b.emit;
    } else if (f & kEmitToken) {
      text = S(SI);
    } else if (f & kEmitWord) {
      text = CurrentWord;
    } else {
      text = UCase(CurrentWord);
    }
    if (f & kNoClass) {
      EmitNoClass(text);
    } else {
      Emit(text, row.word_class);
    }
  }
  if (f & kGenitive) Genitive();
  if (f & kPlural) Plural();
  if (f & kSwallow) SI = SI + 2;
  return row.then;
}

bool WordTable::MayReachRow() const {
  // A row's gate opens where its key is bad, where the key is its word, or,
  // for a row that reads the word two slots on, where that slot is missing.
  // (The source token is read only for a table keyed on it.)
  if (core::g_check_gates || (reads_next_ && core::SourceMisses(2))) return true;
  const auto may_be = [&](int k, const Text& key) { return key.bad() || shapes_[k].test(ShapeOf(key.str())); };
  if (keyed_[0] && may_be(0, CurrentWord)) return true;
  if (keyed_[1] && may_be(1, CasedSourceWord)) return true;
  return keyed_[2] && may_be(2, S(SI).get());
}

Then WordTable::Run() const {
  // Where no row can be reached, none is: a shut gate changes nothing, so
  // the rows after it meet the word as the first did.
  if (!MayReachRow()) return Then::kGoOn;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    Then then = RunRow(i);
    if (then != Then::kGoOn) return then;
  }
  return Then::kGoOn;
}

namespace {

// LCase(S(SI)) from rule 3 of the opening on: rule 3 and Reselect set
// CurrentWord so from S(SI) whenever that slot can be read, and nothing in
// between writes either; where it cannot be read, LCase gives a bad text.
const Text& LowerSourceWord() {
  static const Text bad = Text::Bad();
  return S(SI).ok() ? CurrentWord : bad;
}

// The word after "about" (a slot that cannot be read is no word).
std::string AfterAbout(int k) {
  const auto t = S(SI + k);
  return t.ok() && !t.get().bad() ? LCase(t.get()).str() : std::string();
}

// "about" before a number, a number word or "a"/"an" and a unit of time,
// distance or count.
bool AboutAnAmount() {
  if (!(S(SI) == "about").is_true()) return false;
  const std::string next = AfterAbout(2);
  if (next.empty()) return false;
  if (next[0] >= '0' && next[0] <= '9') return true;
  static constexpr std::string_view kNumbers =
      " two three four five six seven eight nine ten eleven twelve fifteen twenty thirty forty fifty sixty seventy"
      " eighty ninety hundred thousand half ";
  static constexpr std::string_view kUnits =
      " hour minute second day week month year hundred thousand million dozen mile kilometre kilometer metre meter"
      " kilo litre liter ";
  if (kNumbers.find(" " + next + " ") != std::string_view::npos) return true;
  return (next == "a" || next == "an") && kUnits.find(" " + AfterAbout(4) + " ") != std::string_view::npos;
}

// "about" before a thing pointed at or owned, a word for anyone or anything,
// or a name that closes its phrase; not after "how" or "what".
bool AboutAThingOrName() {
  if (!(S(SI) == "about").is_true() || !(SI > 2).is_true()) return false;
  const std::string before = AfterAbout(-2);
  if (before == "how" || before == "what") return false;
  static constexpr std::string_view kThings =
      " my your his our their its this that these those everything anything something nothing everybody anybody"
      " somebody nobody everyone anyone someone ";
  const std::string next = AfterAbout(2);
  if (next.empty()) return false;
  if (kThings.find(" " + next + " ") != std::string_view::npos) return true;
  if (!BeginsWithCapitalLetter(S(SI + 2)).is_true() || next.ends_with("'s")) return false;
  const auto after = S(SI + 3);
  if (!after.ok() || after.get().bad() || after.get().str() != " ") return true;
  static constexpr std::string_view kJoining = " and or but because when if ";
  return kJoining.find(" " + AfterAbout(4) + " ") != std::string_view::npos;
}

}  // namespace

// The first rules of the list: token rewrites, capitals copied at once, the
// article and some olla forms dropped.
Then RunOpening() {
  // 1b: "about" before a number or an amount is a measure: "It costs about
  //     ten euros." gives "noin kymmenen euroa", "about an hour" "noin
  //     tunnin" (the words gave "koskee kymmenen", rule 1 "tunnista").
  if (GATED(core::SourceMisses(2) || SourceSlotIs(0, "about"), "1b", Tri(AboutAnAmount()))) S(SI) = "approximately";
  // 1: "about the" -- "about" becomes "from" before anything reads it.
  if (GATED(core::SourceMisses(2) || SourceSlotIs(0, "about"), "1", S(SI) == "about" && InList(S(SI + 2), " a an the "))) {
    S(SI) = "from";
  }
  // 1a: so before a thing pointed at or owned, a word for anyone or
  //     anything, or a name closing its phrase: "Tom told Mary about John."
  //     gives "kertoi Marylle Johnista", "I know nothing about this."
  //     "t\xE4st\xE4" (the words gave "koskee"); not after "how" or "what"
  //     ("How about you?"). (A pronoun after "about" takes the elative in
  //     the transfer: stage01.entry 1j.)
  if (GATED(core::SourceMisses(2) || SourceSlotIs(0, "about"), "1a", Tri(AboutAThingOrName()))) S(SI) = "from";
  // 2: "lets" is read as "let's".
  if (GATED(SourceFoldedIs(0, "lets"), "2", EqualsIgnoringCase(S(SI), Text("lets")))) {
    S(SI) = "let's";
  }
  // 3: the word to work on.
  STEP("3");
  TakeLoweredSourceWord();
  CasedSourceWord = S(SI);
  // 3a: a fixed expression the sentence preparation joined into one token:
  //     "ei kestä" -- "you're welcome"; or a word that is the whole
  //     sentence: "Nähdään!" -- "See you!", not "Let's see!".
  {
    const fixed::FixedExpression* expression = nullptr;
    const bool joined = CurrentWord.bad() || CurrentWord.str().find(' ') != std::string::npos;
    // The whole sentence: the first word, and no word after it.
    // (Or all that follows an opening answer word and its comma: "Kiitos,
    // voin hyvin.")
    const bool whole = (SI + 1 >= SourceTokenCount).is_true() &&
                       ((SI == 1).is_true() ||
                        ((SI == 3).is_true() && S(2).get().str() == ", " && fixed::OpensAnswer(LCase(S(1)).str())));
    const bool asked = joined || whole;
    if (asked && !CurrentWord.bad() && FiEn().is_true()) expression = fixed::FindFixedExpression(CurrentWord.str(), whole);
    if (GATED(asked, "3a", Tri(expression != nullptr))) {
      Emit(expression->english, expression->word_class);
      // The expression is its own headword: it may govern the word after it
      // ("ota yhteyttä minuun" -- "contact me").
      LookedUpForm = CurrentWord;
      return Then::kEnd;
    }
  }
  // 3b: a country that is also its language: "Ruotsissa" -- "in Sweden",
  //     "ruotsia" -- "Swedish", "Suomeksi" at the start -- "in Finnish".
  {
    fixed::CountryForm form;
    bool found = false;
    if (!CurrentWord.bad() && FiEn().is_true()) found = fixed::FindCountryForm(CurrentWord.str(), form);
    if (GATED(!CurrentWord.bad() || found, "3b", Tri(found))) {
      const bool capital = BeginsWithCapital(S(SI)).is_true();
      const bool first = (SI == 1).is_true();
      // A local case or the translative is a complete prepositional phrase
      // (class 9, as "autossa" is "in the car"): a name takes no article.
      // First in a sentence about a language ("Ranskan kieli on vaikea",
      // "Englanti ei ole hänen äidinkielensä"): the language.
      bool language_noun = false;
      if (capital && first) {
        for (long long k = 3; k <= SourceTokenCount.Int() && !language_noun; k += 2) {
          const Text& word = S(Num(k)).get();
          language_noun = !word.bad() && fixed::IsLanguageNoun(LCase(word).str());
        }
      }
      const bool country = capital && (!first || !(form.partitive || form.translative || language_noun));
      const Text& english = country ? form.country : form.language;
      // A partitive is a form of its own headword, so that a verb before it
      // governs it: "osaan englantia" -- "I know English".
      if (form.partitive) LookedUpForm = Left(CurrentWord, Len(CurrentWord) - 1);
      // 3i: after "käydä" the country is where one goes: "Kävimme
      //     Italiassa." -- "We went to Italy" (was "went in Italy"), as
      //     "Kävin Helsingissä." gives "went to Helsinki".
      Text preposition = form.preposition;
      if (GATED(core::TextIs(preposition, "in"), "3i", preposition == "in" && LCase(PreviousLookedUpForm) == "k\xE4yd\xE4")) {
        preposition = "to";
      }
      // 3ia: so with words of time between them: "K\xE4vimme viime kes\xE4n\xE4
      //      Italiassa." -- "We went to Italy last summer" (was "went in").
      if (preposition == "in" && (SI > 2).is_true()) {
        static constexpr std::string_view kTimeWords[] = {
            "eilen", "t\xE4n\xE4\xE4n", "huomenna", "viime", "ensi", "kes\xE4n\xE4", "talvella", "kev\xE4\xE4ll\xE4",
            "syksyll\xE4", "viikolla", "vuonna", "usein", "joskus", "aina", "koskaan", "ikin\xE4", "jo", "taas",
            "kes\xE4ll\xE4", "viikonloppuna", "lomalla", "kerran", "viime kes\xE4n\xE4", "viime viikolla",
            "viime vuonna", "ensi kes\xE4n\xE4", "ensi viikolla", "viime talvena", "viime kev\xE4\xE4n\xE4"};
        for (long long back = 2; back <= 6 && SI.Int() - back >= 1; back += 2) {
          const Text& word = S(Num(SI.Int() - back)).get();
          if (word.bad()) break;
          const std::string lower = LCase(word).str();
          const verb_forms::Reading* reading = verb_forms::Find(lower);
          // (The perfect's participle too: "Olen k\xE4ynyt usein Saksassa.")
          const bool kayda = (reading != nullptr && reading->headword == "k\xE4yd\xE4") || lower == "k\xE4ynyt" ||
                             lower == "k\xE4yneet";
          if (kayda && back > 2 && RULE("3ia", Tri(true))) {
            preposition = "to";
            break;
          }
          if (std::find(std::begin(kTimeWords), std::end(kTimeWords), lower) == std::end(kTimeWords)) break;
        }
      }
      if (preposition != "") {
        Emit(preposition + " " + english, 9);
      } else {
        Emit(english, 2);
        if (country && form.genitive) gen(TI) = 1;
      }
      return Then::kEnd;
    }
  }
  // 3c: "kuin" after a comparative in its clause: "isompi kuin tuo" --
  //     "bigger than that", "enemmän aikaa kuin" -- "more time than"; after
  //     "niin" or "yhtä" and an adjective: "niin pitkä kuin" -- "as tall as",
  //     "yhtä hyvä kuin" -- "as good as".
  if (GATED(core::TextIs(CurrentWord, "kuin"), "3c", FiEn() && CurrentWord == "kuin")) {
    bool compares = false;
    for (long long k = SI.Int() - 2; k >= 1 && !compares; k -= 2) {
      const Text& word = S(Num(k)).get();
      const Text& after = S(Num(k + 1)).get();
      if (word.bad() || after.bad() || after.str().find_first_of(",;:") != std::string::npos) break;
      compares = fixed::ComparesWithKuin(LCase(word).str());
    }
    // A pronoun after it is the object form: "kuin minä", "kuin minulla"
    // -- "than me".
    auto with_object = [&](const char* word) {
      // UTF-8 here: converted where compared.
      static constexpr const char* kPronouns[][2] = {
          {"minä", "me"},   {"sinä", "you"},   {"hän", "him"},     {"me", "us"},      {"te", "you"},
          {"he", "them"},   {"minulla", "me"}, {"sinulla", "you"}, {"hänellä", "him"}, {"meillä", "us"},
          {"teillä", "you"}, {"heillä", "them"}};
      Text out;
      out = word;
      for (const auto& pronoun : kPronouns) {
        if (S(SI + 1) == " " && LCase(S(SI + 2)) == Cp(pronoun[0])) {
          out = out + " " + pronoun[1];
          SI = SI + 2;
          break;
        }
      }
      return out;
    };
    // After "as" the pronoun stays a word of its own (a slot "as me" would
    // be read as "as" pending): its object form in the source, "kuin minä"
    // -- "kuin minut" -- "as me".
    auto object_in_source = [&] {
      // UTF-8 here: converted where compared.
      static constexpr const char* kObjects[][2] = {{"minä", "minut"}, {"sinä", "sinut"}, {"hän", "hänet"},
                                                    {"me", "meidät"}, {"te", "teidät"},  {"he", "heidät"}};
      if (!(S(SI + 1) == " ").is_true()) return;
      for (const auto& pronoun : kObjects) {
        if (LCase(S(SI + 2)) == Cp(pronoun[0])) {
          S(SI + 2) = Cp(pronoun[1]);
          return;
        }
      }
    };
    if (compares) {
      Emit(with_object("than"), 8);
      return Then::kEnd;
    }
    // (The adjective's slot is TI - 1 here, the separator after it TI.)
    if (SI > 4 && TI > 3 && ((LCaseIs(S(SI - 4), "niin") && T(TI - 3) == "so") ||
                             (LCaseIs(S(SI - 4), "yhtä"_cp) && T(TI - 3) == "just as"))) {
      T(TI - 3) = "as";
      object_in_source();
      Emit("as", 8);
      return Then::kEnd;
    }
    // (The rules may have joined "just as" and the adjective in one slot.)
    if (SI > 4 && TI > 1 && LCaseIs(S(SI - 4), "yhtä"_cp) && BeginsWith(T(TI - 1), "just as ")) {
      T(TI - 1) = Mid(T(TI - 1), 6);
      object_in_source();
      Emit("as", 8);
      return Then::kEnd;
    }
    // Right after a verb or "olla", before a noun: "puhui kuin opettaja" --
    // "talked like a teacher", "on kuin isänsä" -- "is like his father";
    // before a conditional it is "as if" ("tuntuu kuin olisin kotona").
    if (SI > 2 && TI > 1 && S(SI - 1) == " " && (CodesEndWith("03") || CodesEndWith("95")).is_true()) {
      const Text& next = S(SI + 2).get();
      const bool conditional = !next.bad() && fixed::IsConditionalForm(LCase(next).str());
      Emit(conditional ? "as if" : "like", 8);
      return Then::kEnd;
    }
  }
  // 3d: "kohta" after a determiner or an adjective is the noun:
  //     "tämä kohta" -- "this point"; alone it is "soon" ("tulen kohta").
  if (GATED(core::TextIs(CurrentWord, "kohta"), "3d", FiEn() && CurrentWord == "kohta")) {
    if (SI > 2) {
      const Text before = LCase(S(SI - 2));
      if (!before.bad() && verb_forms::KohtaIsNounAfter(before.str())) {
        Emit("point", 1);
        return Then::kEnd;
      }
    }
  }
  // 3e: "kello" before no time is the noun: "tämä kello on vanha" -- "this
  //     clock"; before a form of "olla" and a time it is the subject "it":
  //     "kello on jo yksitoista" -- "it is already eleven"; right before a
  //     time ("kello kolme", "kello 8", "kello puoli") the clock-time rules
  //     read it as "at".
  if (GATED(core::TextIs(CurrentWord, "kello"), "3e", FiEn() && CurrentWord == "kello")) {
    const int time = fixed::KelloBeforeTime(SI.Int());
    if (time == 0) {
      Emit("clock", 1);
      return Then::kEnd;
    }
    if (time == 2) {
      Emit("it", 29);
      return Then::kEnd;
    }
    if (fixed::IllativeClockHour()) return Then::kEnd;
  }
  // 3f: a day of the week: "maanantaina" -- "on Monday", "maanantaisin" --
  //     "on Mondays", "ensi maanantaina" -- "next Monday" (the word before
  //     says when); "perjantai" alone is a name, without an article.
  {
    fixed::WeekdayForm day;
    bool found = false;
    if (!CurrentWord.bad() && FiEn().is_true()) found = fixed::FindWeekdayForm(CurrentWord.str(), day);
    if (GATED(!CurrentWord.bad() || found, "3f", Tri(found))) {
      bool when = false;
      if (SI > 2 && day.essive)
        when = LCaseIn(S(SI - 2), " ensi viime tänä joka jokaisena seuraavana edellisenä samana "_cp).is_true();
      if (day.essive && !when) {
        Emit("on " + day.english, 8);
      } else if (!day.essive && SI > 2 && TI > 1 && LCaseIs(S(SI - 2), "joka") && T(TI - 1) == "which") {
        // "joka maanantai" -- "every Monday" (the slot before is TI - 1).
        T(TI - 1) = "every";
        Emit(day.english.starts_with("the ") ? day.english.substr(4) : day.english, 2);
      } else if (when && day.english.starts_with("the ")) {
        Emit(day.english.substr(4), 2);  // "ensi viikonloppuna" -- "next weekend"
      } else {
        Emit(day.english, 2);
      }
      return Then::kEnd;
    }
  }
  // 3fu: "joka" before a word of time is "every": "joka tunti" -- "every
  //      hour", "joka kesä" -- "every summer" (was "which hour").
  {
    const char* every = nullptr;
    if (!CurrentWord.bad() && FiEn().is_true() && SI > 2 && TI > 1) every = fixed::EveryTimeWord(CurrentWord.str());
    if (every != nullptr && GATED(every != nullptr, "3fu", Tri((LCaseIs(S(SI - 2), "joka") && T(TI - 1) == "which").is_true()))) {
      T(TI - 1) = "every";
      Emit(every, 2);
      return Then::kEnd;
    }
  }
  // 3g: "jokainen" before a verb is the pronoun: "jokainen tietää sen" --
  //     "everyone knows it"; before a noun it is "every" ("jokainen lapsi").
  if (GATED(core::TextIs(CurrentWord, "jokainen"), "3g", FiEn() && CurrentWord == "jokainen")) {
    const Text& next = S(SI + 2).get();
    // (A verb of the form index, or a third person with its long vowel:
    // "tietää", "tekee"; a noun as short as "maa" or "puu" is none.)
    bool verb = false;
    if ((S(SI + 1) == " ").is_true() && !next.bad()) {
      const std::string lower = LCase(next).str();
      verb = verb_forms::Find(lower) != nullptr || EndsInLongVowel(lower);
    }
    if (verb) {
      Emit("everyone", 1);
      return Then::kEnd;
    }
  }
  // 3h: "kaikki" before a verb is the pronoun: "kaikki meni hyvin" --
  //     "everything went well", before a plural past "everyone" ("kaikki
  //     tulivat" -- "everyone came"); before a noun it is "all" ("kaikki
  //     lapset").
  if (GATED(core::TextIs(CurrentWord, "kaikki"), "3h", FiEn() && CurrentWord == "kaikki")) {
    const Text& next = S(SI + 2).get();
    if ((S(SI + 1) == " ").is_true() && !next.bad()) {
      const std::string lower = LCase(next).str();
      using verb_forms::Kind;
      const verb_forms::Reading* verb = verb_forms::Find(lower);
      // (A present plural keeps "all": the rules give its verb no -s.)
      const bool plural = verb != nullptr && verb->kind == Kind::kPastPlural;
      const bool long_vowel = EndsInLongVowel(lower);
      // ("on" and "oli" too: "Kaikki on valmista." -- "Everything is ready",
      // was "All is ready".)
      const bool singular = (verb != nullptr && (verb->kind == Kind::kPresentThird || verb->kind == Kind::kPastThird ||
                                                 verb->kind == Kind::kConditionalThird)) ||
                            (verb == nullptr && long_vowel) || lower == "on" || lower == "oli";
      if (plural || singular) {
        Emit(plural ? "everyone" : "everything", 5);
        return Then::kEnd;
      }
    }
  }
  // 3j: "kaiken" with no noun after it, the clause's last word, is the
  //     pronoun: "S\xF6in kaiken." -- "I ate everything" (was "ate all").
  if (GATED(core::TextIs(CurrentWord, "kaiken"), "3j",
            FiEn() && CurrentWord == "kaiken" && S(SI + 1) != " " && !S(SI + 1).get().bad())) {
    Emit("everything", 5);
    return Then::kEnd;
  }
  // 4: "PM" -- "pääministeri".
  if (GATED(SourceSlotIs(0, "PM"), "4", S(SI) == "PM")) {
    Emit("pääministeri"_cp, 2);
    return Then::kEnd;
  }
  // 5: "EV" -- "sähköauto".
  if (GATED(core::TextIs(CasedSourceWord, "EV"), "5", CasedSourceWord == "EV")) {
    Emit("sähköauto"_cp, 1);
    return Then::kEnd;
  }
  // 5a: a markup tag set apart from its words ("<b>Talo on iso</b>") is
  //     copied as a mark, not as a name: it is no noun for an article ("a
  //     big </b>").
  if (GATED(SourceOpensHeld(), "5a", Tri(!S(SI).get().bad() && HeldMarkupTag(S(SI).get().str())))) {
    Emit(S(SI), 9);
    return Then::kEnd;
  }
  // 5b: a tab set apart from the words (a table's cell edge) is copied as
  //     layout, not as a name: it is no noun for an article or a
  //     preposition before it ("in\tcat" gave "\tkissassa").
  if (GATED(SourceOpensHeld(), "5b", Tri(!S(SI).get().bad() && TabsOnly(S(SI).get())))) {
    EmitTab();
    return Then::kEnd;
  }
  // 5c: from English, a preposition or "will" that ends a table's cell (a
  //     tab after it) keeps its English form: the noun or verb it would go
  //     with stands in the next cell, and no rule reaches across the tab
  //     for it ("in\tcat" gave "\tkissa", the "in" lost).
  if (GATED(NextOpensHeld(), "5c",
            EnFi() && S(SI + 1) == " " && Tri(TabsOnly(S(SI + 2).get())) &&
                (InList(CurrentWord, PrepositionList) || InList(CurrentWord, " of will shall ")))) {
    // 5d: a "will" after a word of its sentence, a plain blank between, is
    //     the future of the verb in the next cell, and gets no word of its
    //     own, as before a blank: the tab takes its place ("The dogs
    //     will\tcome." gave "Koirat will\ttulee."). Opening its sentence
    //     (an article before it dropped) it stays, so that the line opens
    //     with a word as typed.
    if (RULE("5d", CurrentWord == "will" && S(SI - 1) == " " && Tri(WordWrittenBefore()))) {
      SI = SI + 2;
      EmitTab();
      return Then::kEnd;
    }
    Emit(S(SI), 9);
    return Then::kEnd;
  }
  // 6: a token without small letters ("NATO", "2024", "A") is copied as a
  //    name; the small "i" goes on. (CurrentWord is LCase(S(SI)) here: a
  //    token with a small letter differs from the upper case of its own
  //    lower case.)
  if (GATED(CurrentWord.bad() || SourceWithoutSmall(0), "6", CurrentWord != "i" && S(SI) == UCase(CurrentWord))) {
    Emit(S(SI), 2);
    return Then::kEnd;
  }
  // 6a: a letter before a closing bracket is a list mark, copied as typed:
  //     "kohta a) ja b)" keeps "b)" (the dictionary gave "b-flat)", "h)").
  if (GATED(core::SourceMisses(1) || CurrentWord.bad() || SourceSizeIs(0, 1), "6a",
            Len(S(SI)) == 1 && CharIn(CurrentWord, "abcdefghijklmnopqrstuvwxyz") && Left(S(SI + 1), 1) == ")")) {
    Emit(S(SI), 9);
    return Then::kEnd;
  }
  // 7: "one of" -- "of" becomes "from ".
  if (GATED(core::SourceMisses(2) || core::TextIs(CurrentWord, "one"), "7", CurrentWord == "one" && S(SI + 2) == "of")) {
    S(SI + 2) = "from ";
  }
  // 8: "three of" -- "of" becomes "from ".
  //    (Shut where the word two slots on can be read and is no "of".)
  if (GATED(core::SourceMisses(2) || S(SI + 2).get().str() == "of", "8",
            InList(CurrentWord, NumberWords) && S(SI + 2) == "of")) {
    S(SI + 2) = "from ";
  }
  // 9: "the house" -- the article is dropped, "house" is the word. Only
  //    before a blank: "a)" in "kohta a) ja b)" is a list mark and stays;
  //    and only before a word: "| a | b |" keeps its "a".
  if (GATED(core::SourceMisses(1) || !SourceAt(0) || TextInWords(CurrentWord, {"a"sv, "an"sv, "the"sv}), "9",
            InList(LowerSourceWord(), " a an the ") && S(SI + 1) == " " && Tri(BeginsWithWordByte(S(SI + 2))))) {
    SI = SI + 2;
    Reselect();
  }
  // 10: "olevassa talossa" -- the olla form is dropped, "talossa" is the word.
  //     (Every olla form begins "ol", so a word that stands framed among
  //     them does too.)
  //     Guarded: "olutta" in the list is the partitive of "olut" (beer) too, which stays: "Haluan olutta." is
  //     "I want beer.", not "I want.".
  if (GATED(!SourceAt(0) || core::TextBegins(CurrentWord, "ol"), "10", InList(LowerSourceWord(),
                        " oleviin olleita ollessa olevasta olevista olevassa olevista olevia olutta olessa oleista olevaa "_cp) &&
                        Tri(LowerSourceWord() != "olutta"))) {
    SI = SI + 2;
    Reselect();
  }
  // 11: "as of" -- "of" becomes "from".
  if (GATED(core::SourceMisses(2) || core::TextIs(CurrentWord, "as"), "11", CurrentWord == "as" && S(SI + 2) == "of")) {
    S(SI + 2) = "from";
  }
  return Then::kGoOn;
}

// The end of every run that no rule ended at once: a verb found under
// another form ("went" under "go") is offered to the phrase look-up with
// the words after it ("go on"); otherwise the slot keeps its text.
void RunCommonTail() {
  // tail.1: the word as the driver's fall-backs want it.
  if (RULE("tail.1", WordHandled == 0)) {
    TakeLoweredSourceWord();
  } else {
    CurrentWord = TypedSourceWord;
  }
  // tail.2: the slot's text, put back at the end.
  STEP("tail.2");
  Text kept;
  kept = T(TI);
  // tail.3: "went on" -- a verb found under "go" tries "go on".
  if (RULE("tail.3", WordHandled > 0 && WordClass == 3 && LookedUpForm != CasedSourceWord)) {
    PerWordCalls.LookUpPhraseFromFoundWord(WordDoneFlag);
    if (WordDoneFlag > 0) return;
  }
  // tail.4: "to have ..." -- the phrase look-up from the form found.
  if (RULE("tail.4", Left(T(TI), 8) == "to have ")) {
    CasedSourceWord = LookedUpForm;
    PerWordCalls.LookUpPhraseFromFoundWord(WordDoneFlag);
    if (WordDoneFlag > 0) return;
  }
  // tail.5: the slot keeps its text.
  STEP("tail.5");
  T(TI) = kept;
}

}  // namespace perword

void TranslateSourceWord() {
  core::Tolerant tolerant;
  using namespace perword;
  KeptWord = "";
  static constexpr Then (*kStretches[])() = {
      RunOpening,     RunSpecialWords, RunFirstAttempts, RunSecondAttempts, RunNamesAndHints, RunNameRuns,
      RunNecessity,   RunLateFinnish,  RunSenseHints,    RunPluralVerbs,    RunNumbersAndTimes, RunLastAttempts,
  };
  for (auto* stretch : kStretches) {
    Then then = stretch();
    if (then == Then::kEnd) return;
    if (then == Then::kTail) break;
  }
  RunCommonTail();
}

}  // namespace parlento
