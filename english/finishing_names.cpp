// Proper names and titles: a run of capitalised Finnish source words is
// gathered into the current target slot as one phrase. "Matti Virtanen"
// becomes one slot "Matti Virtanen"; "professori Matti Virtanen" joins the
// title's slot: "Professor Matti Virtanen"; "Helsinki ja Tampere" gives
// "Helsinki and" and leaves "Tampere" to the next word.
#include "core/cp1252.h"
#include "core/rules.h"
#include "core/text_sentence.h"
#include "core/window.h"
#include "english/article_words.h"
#include "core/word_marks.h"
#include "english/finishing.h"

#define PARLENTO_RULE_GROUP "en.names"

namespace parlento {
namespace {

// Titles that a following name joins (entries between "*"; "director"
// stands twice).
const Text kTitleMerge =
    "*lieutenant general*commander*politician*director*leader*professor*inspector*minister*"
    "teacher*director*commodore*organisation*president*governor*judge*actor*";

}  // namespace

void AssembleProperNamePhrase() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num cut;
  Text ending;
  Text title;

  Window().Yield();
  // 2: only nouns and names (class 0 to 2) are taken.
  if (RULE("2", WordClass > 2)) return;
  // 3: "destruction" never starts a name.
  if (RULE("3", T(TI) == "destruction")) return;
  // 4: "Etelä-Suomi" with a hyphen is left alone.
  if (RULE("4", Contains(S(SI), "-"))) return;
  // 5: "Helsinki ja Tampere": "Helsinki and", "ja" consumed.
  if (RULE("5", S(SI + 2) == "ja" && S(SI + 3) == " " && BeginsWithCapital(S(SI + 4)))) {
    T(TI) = T(TI) + " and";
    SI = SI + 2;
  }
  // 6: "Helsinki tai Tampere": "Helsinki or".
  if (RULE("6", S(SI + 2) == "tai" && S(SI + 3) == " " && BeginsWithCapital(S(SI + 4)))) {
    T(TI) = T(TI) + " or";
    SI = SI + 2;
  }
  // 7: "Helsinki, Tampere": a comma ends the name.
  if (RULE("7", S(SI + 1) != " ")) return;
  // 8: a word with a pending preposition is no name start.
  if (RULE("8", PendingWord != "")) return;
  // 9: a word copied through as itself is not a plural.
  if (RULE("9", LCase(T(TI)) == LCase(CasedSourceWord))) PluralFlag = 0;
  if (RULE("10", PluralFlag > 0)) return;
  if (RULE("11", SavedWordClass == 9)) return;
  // 12: a held-back verb ("seem like") follows the word instead.
  if (RULE("12", DeferredVerb != "")) {
    T(TI) = T(TI) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
    return;
  }
  // 13: likewise a held-back word.
  if (RULE("13", DeferredWord != "")) {
    T(TI) = T(TI) + " " + DeferredWord;
    DeferredVerb = "";
    DeferredWord = "";
    return;
  }
  // 14: the next word must begin with a capital letter.
  if (RULE("14", !IsCapitalLetter(Left(S(SI + 2), 1)))) return;
  // 15: "talo" found as "talo" passes; "talossa" found as "talo" does not.
  if (RULE("15", !IsCapitalLetter(Left(S(SI), 1)) && LookedUpForm != CasedSourceWord)) return;
  // 15a: a common noun is no title of a name in a case of place after it:
  //      "Yksi lippu Helsinkiin, kiitos." gives "One ticket to Helsinki"
  //      (was "One to the ticket Helsinki"); a title joins its name in any
  //      case: "presidentti Niinistö", "prinssi Uljasta".
  if (RULE("15a", !IsCapitalLetter(Left(S(SI), 1)) && InStr(kTitleMerge, "*" + LCase(T(TI)) + "*") == 0 &&
                      !InList(LCase(T(TI)), " prince princess king queen ") &&
                      (InList(Right(S(SI + 2), 3), " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 lle ") ||
                       InList(Right(S(SI + 2), 3), " aan \xE4\xE4n een iin oon uun yyn \xF6\xF6n ")))) {
    return;
  }
  // 16: a genitive never starts a name run.
  if (RULE("16", gen(TI) > 0)) return;
  // 17: "EU:n" next stops here.
  if (RULE("17", Right(S(SI + 2), 2) == ":n")) return;

  // 18: "Matti" gives "Matti".
  if (RULE("18", BeginsWithCapital(S(SI)))) CapitaliseSlotAt(TI, 1);
  // 19: "Satu" is a given name, not a "story".
  if (RULE("19", T(TI) == "story" && LCaseIs(S(SI), "satu"))) T(TI) = "Satu";
  // 20: "prime minister" in the slot before takes the name: one slot.
  if (RULE("20", TI > 2)) {
    title = AfterFirstBlank(T(TI - 2));
    if (RULE("20a", InStr(kTitleMerge, "*" + LCase(title) + "*") > 0)) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropCodes();
    }
  }
  // 21: the phrase starts with a capital when the source word does.
  if (RULE("21", BeginsWithCapital(CasedSourceWord))) CapitaliseSlotAt(TI, 1);

  // The name loop: each pass takes S+2 into the phrase.
  for (int pass = 0; pass <= kTokenSlots; ++pass) {
    // 22, 23, 24: a separator, a word with ":" or a lower-case word ends it.
    if (RULE("22", S(SI + 1) != " ")) return;
    if (RULE("23", Contains(S(SI + 2), ":"))) return;
    // 23a: so does a word that holds a mark no name holds ("H--\u2014", a
    //      control character): the analysis of a name would lose it.
    if (RULE("23a", Tri(HoldsNonWordMark(S(SI + 2))))) return;
    if (RULE("24", !IsCapitalLetter(Left(S(SI + 2), 1)))) return;
    CurrentWord = LCase(S(SI + 2));
    // 26: "Matti" makes the subject "his", "Liisa" "her".
    if (RULE("26", InList(CurrentWord, FinnishMaleNames))) SubjectPossessive = "his";
    if (RULE("26b", InList(CurrentWord, FinnishFemaleNames))) SubjectPossessive = "her";
    // 27: the dictionary's word goes into the slot after the phrase.
    cut = 0;
    ending = "";
    LookUpWord(cut, ending);
    // 28: else the ending analysis, with the source index on that word.
    if (RULE("28", WordHandled == 0)) {
      const Num slot_before = TI;
      SI = SI + 2;
      AnalyseInflectedFinnishWord();
      SI = SI - 2;
      // 28a: an analysis that found nothing leaves the slots as they were:
      //      the blank slot its compound split set aside (to put its word on
      //      an odd slot) moved the phrase, and the joins below wrote the
      //      name over the word before it ("sÔ1j H©‚¬1-is" lost "sÔ1j").
      if (WordHandled == 0 && (TI != slot_before).is_true()) {
        STEP("28a");
        TI = slot_before;
      }
      if (RULE("28b", WordHandled > 0 && IsOdd(TI))) {
        T(TI - 1) = T(TI);
        TI = TI - 1;
      }
    }
    // 29: "Virtasen" unknown: the genitive ending is cut, "Virtase"; a name
    // in "-nen" ("Virtanen") is a base form and is copied whole below.
    if (RULE("29", WordHandled == 0 && EndsWith(CurrentWord, "n") && !EndsWith(CurrentWord, "nen"))) {
      if (RULE("29a", EndsWith(CurrentWord, "hin"))) {
        cut = 3;
      } else if (RULE("29b", EndsWith(CurrentWord, "in"))) {
        cut = 2;
      } else {
        cut = 1;
      }
      WordHandled = 1;
      TI = TI + 1;
      T(TI) = Left(CurrentWord, Len(CurrentWord) - cut);
      gen(TI) = 1;
    }
    if (RULE("30", WordHandled > 0)) CapitaliseSlotAt(TI, 1);
    // 31: an unknown name is copied as typed.
    if (RULE("31", WordHandled == 0)) {
      WordHandled = 1;
      TI = TI + 1;
      T(TI) = S(SI + 2);
    }
    if (RULE("32", SavedWordClass == 4)) {
      WordClass = 1;
      gen(TI) = 1;
    }
    gen(TI - 1) = gen(TI);
    CapitaliseSlotAt(TI, 1);
    // 35: "Matti" + "Virtanen" gives "Matti Virtanen" in the phrase's slot.
    T(TI - 1) = T(TI - 1) + " " + T(TI);
    TI = TI - 1;
    SI = SI + 2;
    Window().Yield();
    // 38: a name in the genitive ends the run; after a genitive noun the
    // whole phrase joins it.
    if (RULE("38", gen(TI) > 0)) {
      // Only after a noun: at the first slot there is no slot two back.
      if (RULE("38a", CodesEndWith("01")) && RULE("38b", tag(TI - 2) == "g1")) {
        T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
        TI = TI - 2;
        DropCodes();
      }
      return;
    }
    if (RULE("39", PendingWord != "")) return;
    if (RULE("40", CurrentWord == "")) return;
  }
}

namespace {

bool IsCapital(char c) { return cp1252::Upper(static_cast<unsigned char>(c)) == static_cast<unsigned char>(c) && cp1252::Lower(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c); }
bool IsLetter(char c) { return cp1252::IsWordByte(static_cast<unsigned char>(c)) && !(c >= '0' && c <= '9'); }

// The words after which a name ends its noun phrase: "asked Tom to",
// "What Tom did", "with Tom and".
constexpr std::string_view kAfterName[] = {
    "to", "and", "or", "but", "in", "on", "at", "from", "with", "for", "about", "is", "was", "are", "were", "did",
    "does", "do", "has", "have", "had", "will", "would", "can", "could", "should", "must", "said", "says",
};

// Whether a word typed with a capital opens with the first three letters
// of `name`, any case.
bool TypedAsName(std::string_view name, std::string_view typed) {
  if (name.size() < 3) return false;
  for (std::size_t k = 0; k + 3 <= typed.size(); ++k) {
    if (k > 0 && IsLetter(typed[k - 1])) continue;
    if (!IsCapital(typed[k])) continue;
    bool same = true;
    for (std::size_t j = 0; j < 3 && same; ++j) {
      same = cp1252::Lower(static_cast<unsigned char>(typed[k + j])) == cp1252::Lower(static_cast<unsigned char>(name[j]));
    }
    if (same) return true;
  }
  return false;
}

}  // namespace

void DropArticleBeforeNames(std::string& sentence, std::string_view typed) {
  std::size_t at = 0;
  while ((at = sentence.find("he ", at)) != std::string::npos) {
    const std::size_t the = at - 1;
    at += 3;
    if (the == std::string::npos || (sentence[the] != 't' && sentence[the] != 'T')) continue;
    if (the > 0 && IsLetter(sentence[the - 1])) continue;
    const std::size_t name = the + 4;
    if (name >= sentence.size() || !IsCapital(sentence[name])) continue;
    std::size_t end = name;
    while (end < sentence.size() && IsLetter(sentence[end])) ++end;
    const std::string word = sentence.substr(name, end - name);
    if (word.size() > 1 && IsCapital(word[1])) continue;  // "the BBC"
    if (InList(Text(word), kNamesWithThe).is_true()) continue;
    if (!TypedAsName(word, typed)) continue;
    // A lower-case word after the name that is no function word: the name
    // is its modifier ("the Helsinki office").
    if (end + 1 < sentence.size() && sentence[end] == ' ' && IsLetter(sentence[end + 1]) && !IsCapital(sentence[end + 1])) {
      std::size_t next_end = end + 1;
      while (next_end < sentence.size() && IsLetter(sentence[next_end])) ++next_end;
      const std::string_view next(sentence.data() + end + 1, next_end - end - 1);
      bool function_word = false;
      for (std::string_view w : kAfterName) function_word = function_word || w == next;
      if (!function_word) continue;
    }
    sentence.erase(the, 4);
    at = the;
  }
}

}  // namespace parlento
