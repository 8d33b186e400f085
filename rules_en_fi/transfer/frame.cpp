// The English-to-Finnish word transfer, run by the per-word step for every
// English source word: the entry ("will go" gives the verb alone, "so"
// gives "niin"), then the rule blocks in order, each of which may take the
// word and end the transfer; a word none of them takes goes to the
// verb-phrase transfer.
#include "lexicon/lexicon.h"
#include "rules_en_fi/plural_only.h"
#include "rules_en_fi/question_shape.h"
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.entry"

namespace parlento {

using namespace transfer;

namespace {

// "He carried the ladder to the garage." gives "H\xE4n kantoi tikapuut
// autotalliin.": a noun Finnish has only in the plural is written as its
// stem with the plural flag, so that its forms are those of the plural (the
// nominative plural inflected as a singular gave "tikapuutin").
void PluralOnlyNoun() {
  if (!(WordHandled > 0 && WordClass == 1 && TI > 0).is_true()) return;
  const Text word = T(TI);
  if (word.bad()) return;
  const char* stem = enfi::StemOfPluralOnlyNoun(word);
  if (stem != nullptr && RULE("pl", true)) {
    T(TI) = stem;
    PluralFlag = 1;
  }
}

bool RunWordTransfer(WordCall& c);

}  // namespace

void TranslateEnglishWord(Num& done) {
  core::Tolerant tolerant;
  WordCall c(done);
  RunWordTransfer(c);
  PluralOnlyNoun();
}

namespace {

bool RunWordTransfer(WordCall& c) {
  if (RunEntry(c)) return kEnd;
  if (RunProgressiveAfterCopulaPhrase(c)) return kEnd;
  if (RunContextLookUps(c)) return kEnd;
  if (RunPlainLookUp(c)) return kEnd;
  if (RunClassByContextFirst(c)) return kEnd;
  if (RunClassByContextSecond(c)) return kEnd;
  if (RunIngAndGenitives(c)) return kEnd;
  if (RunIngAfterAuxiliaries(c)) return kEnd;
  if (RunContextAndFixedWords(c)) return kEnd;
  if (RunPossessivesAndForms(c)) return kEnd;
  if (RunModalsAndDeterminers(c)) return kEnd;
  if (RunCutLookUps(c)) return kEnd;
  if (RunProgressivesAndOpeners(c)) return kEnd;
  if (RunQuestionsAndPronouns(c)) return kEnd;
  if (RunNeighboursAndVerbalNouns(c)) return kEnd;
  if (RunClosingRules(c)) return kEnd;
  TranslateEnglishVerbPhrase();
  return kEnd;
}

}  // namespace

namespace transfer {

namespace {

// A place one sleeps in within three words after "at" or "in" ("at a
// hotel", "in a small hotel", "at a cheap little hostel").
bool LodgingAhead() {
  const char* const lodgings = " hotel hostel motel guesthouse inn campsite ";
  for (int k = 4; k <= 8; k += 2) {
    if (!(S(SI + k - 1) == " ").is_true()) return false;
    if (InList(LCase(S(SI + k)), lodgings).is_true()) return true;
  }
  return false;
}

// "left" ends its clause, and "no", "any" or "some" stands one to three
// words before it ("no milk left", "any fresh bread left").
bool RemainingLeft() {
  const SlotRef<Text> after = S(SI + 1);
  if (!after.ok() || after.get().bad() || after.get().str().find_first_of(".,!?;") == std::string::npos) return false;
  for (int k = 4; k <= 8 && (SI > k).is_true(); k += 2) {
    if (LCaseIn(S(SI - k), " no any some much little ").is_true()) return true;
  }
  // (A number too, after "have" or "be": "There is one apple left.", "We have
  // only two days left."; "The two friends left." is the past.)
  bool number = false;
  for (int k = 4; k <= 8 && (SI > k).is_true(); k += 2) {
    number = number || LCaseIn(S(SI - k), " one two three four five six seven eight nine ten few ").is_true();
    if (number && (SI > k + 2).is_true() && LCaseIn(S(SI - k - 2), " have has had is are was were only ").is_true())
      return true;
  }
  return false;
}

// 5aw: so after a noun that "have" or "there is" has, where the
// preparation took the "any" of a denial or a question away: "We don't have
// any bread left." (read "We do not have bread left"), "Is there any coffee
// left?" ("Is there coffee left?").
bool RemainingLeftOfHave() {
  const SlotRef<Text> after = S(SI + 1);
  if (!after.ok() || after.get().bad() || after.get().str().find_first_of(".,!?;") == std::string::npos) return false;
  if (LCaseIn(S(SI - 2), " the a an my your his her our their it them him us me you ").is_true()) return false;
  // (Only a noun before "left": "He has already left." is the perfect.)
  const Text noun = LCase(S(SI - 2));
  if (noun.bad() || !lexicon::FormHasClass(noun.str(), '1') || lexicon::FormHasClass(noun.str(), '8')) return false;
  return (SI > 4).is_true() && LCaseIn(S(SI - 4), " have has had there ").is_true();
}

// 5h: a verb of reading, choosing, checking or writing stands before the
// word in its clause.
bool AfterVerbOfThoroughness() {
  static const Text kVerbs =
      " read reads reading choose chooses chose chosen choosing check checks checked checking listen listens"
      " listened listening plan plans planned planning write writes wrote written writing prepare prepares"
      " prepared preparing study studies studied studying examine examines examined select selects selected"
      " pick picks picked explain explains explained count counts counted measure measures measured consider"
      " considers considered think thinks thought ";
  for (int k = 2; k <= 12 && (SI > k).is_true(); k += 2) {
    const Text separator = S(SI - k + 1);
    if (separator.bad() || !(separator == " ").is_true()) return false;
    if (LCaseIn(S(SI - k), kVerbs).is_true()) return true;
  }
  return false;
}

// 5b: the months, and a number typed in digits that no day of a month is
// ("32", "100"; "5", "21st" are days).
constexpr const char* kMonthNames =
    " january february march april may june july august september october november december ";
bool NumberOfNoDay(const Text& word) {
  if (word.bad() || word.size() == 0) return false;
  const std::string& w = word.str();
  if (w.find_first_not_of("0123456789") != std::string::npos) return false;
  return w.size() > 2 || std::stoi(w) == 0 || std::stoi(w) > 31;
}

}  // namespace

bool RunEntry(WordCall& c) {
  // 1: "will go" -- "will" gets no word of its own; "go" takes its place.
  //    1a: "Will" opening a question stays, as "Do" does, for the question
  //    rules: "Will you come?" gives "Tuletko sinä?" (before a personal
  //    pronoun, whose verb the question rules take).
  const bool opens_question = (SI == 1 && S(SourceTokenCount) == "?").is_true() &&
                              LCaseIn(S(3), " i you we they he she ").is_true();
  //    1b: only before a blank: a backslash word the split left in the
  //    separator after it ("will\\1 x"), or a mark there ("will!" ending
  //    the sentence, "will, but"), was lost with "will".
  const bool backslash_after = (CurrentWord == "will").is_true() && !(S(SI + 1) == " ").is_true();
  if (RULE("1", CurrentWord == "will" && !opens_question && !backslash_after)) {
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
  }
  STEP("2");
  CasedSourceWord = S(SI);
  CurrentWord = LCase(S(SI));
  IrregularFormCode = 0;
  // 2a: "We stayed at a small hotel." gives "Asuimme pieness\xE4 hotellissa.":
  //     staying at a place one sleeps in is living there, the place in the
  //     inessive ("j\xE4\xE4d\xE4" took it as remaining, "j\xE4imme pieneen
  //     hotelliin"); the source word is read as that of "live".
  if (InList(CurrentWord, " stay stays stayed staying ").is_true() && (S(SI + 1) == " ").is_true() &&
      RULE("2a", InList(LCase(S(SI + 2)), " at in ") && Tri(LodgingAhead()))) {
    static constexpr const char* kLive[][2] = {
        {"stay", "live"}, {"stays", "lives"}, {"stayed", "lived"}, {"staying", "living"}};
    for (const auto& row : kLive) {
      if (!(CurrentWord == row[0]).is_true()) continue;
      const Text live = BeginsWithCapital(S(SI)).is_true() ? UCase(Left(Text(row[1]), 1)) + Mid(Text(row[1]), 2)
                                                           : Text(row[1]);
      S(SI) = live;
      CasedSourceWord = live;
      CurrentWord = row[1];
    }
  }
  // 5h: "Read the instructions carefully." gives "Lue ohjeet
  //     huolellisesti.", "She chose her words carefully." "... huolellisesti":
  //     care in reading, choosing, checking or writing a thing is thoroughness
  //     ("varovasti", the word's first sense, is the care of one who drives or
  //     walks: "Drive carefully." keeps it).
  if (CurrentWord == "carefully" && RULE("5h", Tri(AfterVerbOfThoroughness()))) {
    Write(Text("huolellisesti"), 8);
    return kEnd;
  }
  // 5q: "How many rooms does your flat have?": the "have" of a question of
  //     "how many" after a noun subject stays English, as after a subject
  //     that has something (class 95), for the possession rules of the last
  //     stage (the verb "saada" was taken: "tekev\xE4t asuntosi saa").
  if (CurrentWord == "have" && RULE("5q", Tri(enfi::HaveOfHowManyQuestion() > 0))) {
    Write("have", 95);
    return kEnd;
  }
  // 4: a name met earlier in the sentence counts as a noun from here on.
  ReplaceCode("02", "01");
  // 5: "so" gives "niin".
  if (RULE("5", CurrentWord == "so")) {
    Write("niin", 8);
    return kEnd;
  }
  // 5b: "It was 32 May." gives "Se oli 32 May.": a month typed with its
  //     capital after a number that is no day of a month is no date, and
  //     stays as typed (the verb "saattaa" gave "32 Saata").
  if (RULE("5b", Tri(InList(CurrentWord, kMonthNames).is_true() && BeginsWithCapital(CasedSourceWord).is_true() &&
                     (SI > 2).is_true() && (S(SI - 1) == " ").is_true() && NumberOfNoDay(S(SI - 2))))) {
    Write(CasedSourceWord, 8);
    return kEnd;
  }
  // 5a: "There is no milk left." gives "Maitoa ei ole en\xE4\xE4 j\xE4ljell\xE4.":
  //     "left" that ends its clause after "no", "any" or "some" and its
  //     noun is what remains, "j\xE4ljell\xE4" (the past of "leave" gave
  //     "Maitoa l\xE4hti ei ole").
  // (Asked of "left" only: the tests read several slots.)
  if ((CurrentWord == "left").is_true() && (SI > 4).is_true() &&
      (RULE("5a", Tri(RemainingLeft())) || RULE("5aw", Tri(RemainingLeftOfHave())))) {
    Write(Text("j\xE4ljell\xE4"), 8);
    return kEnd;
  }
  return kGoOn;
}

}  // namespace transfer
}  // namespace parlento
