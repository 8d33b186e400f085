// Postposition phrases: the gloss of a Finnish postposition, or of a case
// form that English says with a preposition, made a ready English
// prepositional phrase of class 81 after a common noun ("talon edessä"
// glossed "ahead" gives "in front of", "reunalla" glossed "on the edge"
// gives "on the edge of").
//
// Every row is tried in order; a row whose tests hold writes its text,
// sets class 81 and its further effects, and the next row is tried, so a
// later row sees what an earlier one wrote. Only the rows marked kReturns
// end the procedure.
#include "rules_fi_en/fixed/fixed.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "core/dispatch.h"
#include "rules_fi_en/chain_helpers.h"

#define PARLENTO_RULE_GROUP "fi.fixed.postposition-phrases"

namespace parlento {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

enum GlossTest : unsigned char { kAnyGloss, kGlossIs, kGlossEmpty, kGlossEnds };
enum SourceTest : unsigned char { kNoSource, kSourceIs, kCasedIs, kTypedIs, kFormIs, kCasedEnds, kTypedEnds };

enum : unsigned {
  k01 = 1u << 0,         // the codes end in "01"
  kG1 = 1u << 1,         // the previous slot is tagged "g1"
  kGen = 1u << 2,        // the previous slot is flagged genitive
  kPrev3 = 1u << 3,      // PreviousWordClass < 3
  kSep = 1u << 4,        // the separator after the word is not a single blank
  kTI2 = 1u << 5,        // TI > 2
  kTI4 = 1u << 6,        // TI > 4
  kPWEmpty = 1u << 7,    // PendingWord empty
  kPPWEmpty = 1u << 8,   // PreviousPendingWord empty
  kPWEmptied = 1u << 9,  // effect: PendingWord emptied
  kReturns = 1u << 10,   // effect: the procedure ends
  kKeepClass = 1u << 11, // effect: WordClass is not written
  kPrefix = 1u << 12,    // effect: the new text goes in front of the gloss
};

struct Row {
  core::RuleSite site;
  GlossTest gloss_test;
  const char* gloss;
  SourceTest source_test;
  const char* source;
  unsigned flags;
  const char* pending;           // PendingWord must be this
  const char* previous_pending;  // PreviousPendingWord must be this
  const char* becomes;           // the new text of T(TI)
  Tri (*extra)();                // further tests
  bool (*after)();               // further effects; true: the procedure ends
};

Tri PreviousTagIs(const char* t) { return Mid(TargetTags, TI - 2, 2) == t; }

Tri RowTest(const Row& r) {
  Tri test = true;
  switch (r.gloss_test) {
    case kAnyGloss: break;
    case kGlossIs: test = test && T(TI) == r.gloss; break;
    case kGlossEmpty: test = test && T(TI) == ""; break;
    case kGlossEnds: test = test && Right(T(TI), Len(r.gloss)) == r.gloss; break;
  }
  switch (r.source_test) {
    case kNoSource: break;
    case kSourceIs: test = test && S(SI) == r.source; break;
    case kCasedIs: test = test && CasedSourceWord == r.source; break;
    case kTypedIs: test = test && TypedSourceWord == r.source; break;
    case kFormIs: test = test && LookedUpForm == r.source; break;
    case kCasedEnds: test = test && Right(CasedSourceWord, Len(r.source)) == r.source; break;
    case kTypedEnds: test = test && Right(TypedSourceWord, Len(r.source)) == r.source; break;
  }
  const unsigned f = r.flags;
  if (f & k01) test = test && Right(ClassHistory, 2) == "01";
  if (f & kG1) test = test && PreviousTagIs("g1");
  if (f & kGen) test = test && gen(TI - 2) > 0;
  if (f & kPrev3) test = test && PreviousWordClass < 3;
  if (f & kSep) test = test && S(SI + 1) != " ";
  if (f & kTI2) test = test && TI > 2;
  if (f & kTI4) test = test && TI > 4;
  if (f & kPWEmpty) test = test && PendingWord == "";
  if (f & kPPWEmpty) test = test && PreviousPendingWord == "";
  if (r.pending) test = test && PendingWord == r.pending;
  if (r.previous_pending) test = test && PreviousPendingWord == r.previous_pending;
  if (r.extra) test = test && r.extra();
  return test;
}

// Further tests of single rows.
Tri BlankBefore() { return S(SI - 1) == " "; }
// (Not "ilman" opening a clause: "..., pyörän ilman, että kukaan auttoi.")
Tri InPostpositionList() {
  if (fi_en::IlmanOpensClause()) return Tri(false);
  return fi_en::InSharedList(fi_en::postpositions_list, CasedSourceWord, PostpositionList);
}
Tri InPostpositionPhrases() { return InStarList(T(TI), PostpositionPhrases); }
Tri ClassIs81() { return WordClass == 81; }
Tri PreviousPendingNotTo() { return PreviousPendingWord != "to"; }
Tri PreviousIsNumeral() { return Mid(TargetTags, TI - 2, 2) == "Nu"; }
Tri BeginningAfterGenitive() { return S(SI + 2) == "jälkeen"_cp && gen(TI) == 1; }
Tri GlossIsOver() { return fi_en::LowerIs(T(TI), "over"); }
Tri ClassNot8() { return WordClass != 8; }
Tri PluralSubjectSet() { return PluralSubject > 0; }
Tri PreviousBeginsFrom() { return fi_en::LowerIs(Left(T(TI - 2), 5), "from "); }
// Read only when four slots back lie in the sentence ("hengen" as the
// second word keeps its gloss).
Tri SavedFourBack() {
  if (!(TI > 4).is_true()) return false;
  return InList(T(TI - 4), " save saves saved rescue rescues rescued ");
}
Tri PreviousPendingIsPossessive() { return PreviousPendingWord == SubjectPossessive; }
Tri GlossBackOrBehind() { return InList(T(TI), " back behind "); }
Tri GlossOverOrInside() { return InList(T(TI), " over inside "); }
Tri GlossInOrderTo() { return Left(T(TI), 12) == "in order to " && Right(S(SI), 5) == "kseen"; }
Tri GlossByThirdInfinitive() {
  return Left(T(TI), 3) == "by " && InList(Right(S(SI), 5), " malla mällä "_cp);
}
Tri ClassIs9AndG1() { return WordClass == 9; }
Tri SeparatorOrG1() { return S(SI + 1) != " " || PreviousTagIs("g1"); }
Tri TurnOrBasis() { return InStarList(T(TI), "*since the turn of*on the basis of*"); }

// Further effects of single rows.
bool PreviousBecomesNoun() {
  SetCode(TI - 2, "01");
  return false;
}
bool NoteA() {
  // The previous word becomes a common noun in the genitive.
  if (PreviousPendingWord == "to" && PreviousWordClass < 3) {
    SetCode(TI - 2, "01");
    gen(TI - 2) = 1;
  }
  return false;
}
bool TakeJalkeen() {
  SI = SI + 2;
  return false;
}
bool NoteB() {
  // After a noun the phrase goes on; after anything else the word is a
  // finished function word.
  // (Not after a noun in the object's case, which is the clause's object
  // and never the doing's: "Avasin oven painamalla nappia." gives "I opened
  // the door by pressing the button", where the phrase read on was merged
  // before the noun, "I opened by pressing the door button"; so "Säästimme
  // rahaa syömällä kotona." "We saved money by eating at home".)
  const bool object_before = (PreviousTagIs("g1") || InList(Right(S(SI - 2), 1), " a ä "_cp)).is_true();
  if (PreviousWordClass < 3 && !object_before) {
    WordClass = 81;
    return false;
  }
  WordClass = 8;
  ClassHistory = ClassHistory + "88";
  return true;
}

Row kRows[] = {
    // 1: a word of the postposition list -- a phrase as it stands.
    {RULE_ROW("1"), kAnyGloss, nullptr, kNoSource, nullptr, kReturns, nullptr, nullptr, nullptr, &InPostpositionList, nullptr},
    // 2: "between" -- a finished phrase.
    {RULE_ROW("2"), kAnyGloss, nullptr, kNoSource, nullptr, kReturns, nullptr, nullptr, nullptr, &InPostpositionPhrases, nullptr},
    {RULE_ROW("3"), kGlossIs, "inside", kNoSource, nullptr, k01 | kG1, nullptr, nullptr, nullptr, nullptr, nullptr},
    // 4: "puun poikki" -- "across".
    {RULE_ROW("4"), kGlossIs, "broke", kCasedIs, "poikki", k01 | kG1, nullptr, nullptr, "across", nullptr, nullptr},
    {RULE_ROW("5"), kGlossIs, "on the brink", kNoSource, nullptr, 0, nullptr, nullptr, "on the brink of", nullptr, nullptr},
    {RULE_ROW("6"), kAnyGloss, nullptr, kSourceIs, "ohitse", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("7"), kAnyGloss, nullptr, kSourceIs, "on the border between", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("8"), kAnyGloss, nullptr, kSourceIs, "resulted from", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("9"), kAnyGloss, nullptr, kSourceIs, "with the help of", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    // 10: "vuodesta 2000 lähtein" -- "as from".
    {RULE_ROW("10"), kAnyGloss, nullptr, kSourceIs, "lähtein"_cp, 0, nullptr, nullptr, "as from", nullptr, nullptr},
    {RULE_ROW("11"), kAnyGloss, nullptr, kSourceIs, "kanssa", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("12"), kGlossIs, "to the beginning", kNoSource, nullptr, 0, nullptr, nullptr, "to the beginning of", nullptr, nullptr},
    {RULE_ROW("13"), kGlossIs, "as the result", kNoSource, nullptr, 0, nullptr, nullptr, "as a result of", nullptr, nullptr},
    {RULE_ROW("14"), kGlossIs, "amount", kNoSource, nullptr, kKeepClass, nullptr, nullptr, "amount of", &ClassIs81, nullptr},
    {RULE_ROW("15"), kGlossIs, "amount", kNoSource, nullptr, kPrev3, nullptr, nullptr, "amount of", nullptr, nullptr},
    // 16: "pöydän päälle" -- "on top of".
    {RULE_ROW("16"), kGlossIs, "onto", kCasedIs, "päälle"_cp, k01, nullptr, nullptr, "on top of", nullptr, nullptr},
    // 17 to 22: "parantamiseksi" glossed "improving" with "for" pending --
    // "for improving".
    {RULE_ROW("17"), kGlossEnds, "ing", kCasedEnds, "miseksi", kPWEmptied | kPrefix, "for", nullptr, "for ", nullptr, nullptr},
    {RULE_ROW("18"), kGlossEnds, "ing", kCasedEnds, "misesta", kPWEmptied | kPrefix, "from", nullptr, "from ", nullptr, nullptr},
    {RULE_ROW("19"), kGlossEnds, "ing", kCasedEnds, "misestä"_cp, kPWEmptied | kPrefix, "from", nullptr, "from ", nullptr, nullptr},
    {RULE_ROW("20"), kGlossEnds, "ing", kCasedEnds, "misella", kPWEmptied | kPrefix, "on", nullptr, "by ", nullptr, nullptr},
    {RULE_ROW("21"), kGlossEnds, "ing", kCasedEnds, "misellä"_cp, kPWEmptied | kPrefix, "on", nullptr, "by ", nullptr, nullptr},
    {RULE_ROW("22"), kGlossEnds, "ing", kCasedEnds, "miseen", kPWEmptied | kPrefix, "for", nullptr, "for ", nullptr, nullptr},
    {RULE_ROW("23"), kGlossIs, "connected", kCasedIs, "liittyen", 0, nullptr, nullptr, "associated", nullptr, nullptr},
    {RULE_ROW("24"), kGlossIs, "to inside", kNoSource, nullptr, k01 | kG1, nullptr, nullptr, "inside", nullptr, nullptr},
    {RULE_ROW("25"), kGlossIs, "participating", kNoSource, nullptr, k01 | kPWEmptied, "from", nullptr, "from participating in", nullptr, nullptr},
    {RULE_ROW("26"), kGlossIs, "in fear", kNoSource, nullptr, k01 | kG1, nullptr, nullptr, "in fear of", nullptr, nullptr},
    {RULE_ROW("27"), kGlossIs, "to the relationship", kNoSource, nullptr, kPrev3, nullptr, nullptr, "in relation to", &PreviousPendingNotTo, nullptr},
    {RULE_ROW("28"), kGlossIs, "on the side", kNoSource, nullptr, k01, nullptr, nullptr, "on the side of", nullptr, nullptr},
    // 29: "5 euron arvosta" -- "worth".
    {RULE_ROW("29"), kGlossIs, "from the value", kNoSource, nullptr, kTI2 | kPWEmptied, nullptr, nullptr, "worth", &PreviousIsNumeral, &PreviousBecomesNoun},
    // 30: "talon takan" glossed "back" -- "behind".
    {RULE_ROW("30"), kGlossIs, "back", kSourceIs, "takan", 0, nullptr, nullptr, "behind", nullptr, nullptr},
    {RULE_ROW("31"), kGlossIs, "in connection to", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, &NoteA},
    {RULE_ROW("32"), kGlossIs, "beside", kSourceIs, "äärestä"_cp, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("33"), kGlossIs, "on the ride", kNoSource, nullptr, k01 | kGen, nullptr, nullptr, "riding on", nullptr, nullptr},
    {RULE_ROW("34"), kGlossIs, "past", kSourceIs, "ohi", k01, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("35"), kGlossIs, "guilty", kSourceIs, "syyllinen", k01 | kSep | kG1, nullptr, nullptr, "guilty party of", nullptr, nullptr},
    // 36: "sodan alun jälkeen" -- "since the beginning of", "jälkeen" taken in.
    {RULE_ROW("36"), kGlossIs, "beginning", kNoSource, nullptr, k01 | kGen, nullptr, nullptr, "since the beginning of", &BeginningAfterGenitive, &TakeJalkeen},
    // 37: "talon edessä" glossed "ahead" -- "in front of".
    {RULE_ROW("37"), kGlossIs, "ahead", kSourceIs, "edessä"_cp, 0, nullptr, nullptr, "in front of", nullptr, nullptr},
    {RULE_ROW("38"), kGlossIs, "in connection", kNoSource, nullptr, k01, nullptr, "to", nullptr, nullptr, nullptr},
    {RULE_ROW("39"), kGlossIs, "ahead", kSourceIs, "edelle", k01 | kGen, nullptr, nullptr, "ahead of", nullptr, nullptr},
    {RULE_ROW("40"), kGlossIs, "with", kSourceIs, "parissa", kSep, nullptr, nullptr, "with regard to", nullptr, nullptr},
    {RULE_ROW("41"), kAnyGloss, nullptr, kNoSource, nullptr, kSep, nullptr, nullptr, nullptr, &GlossIsOver, nullptr},
    {RULE_ROW("42"), kGlossIs, "to the middle", kNoSource, nullptr, kPrev3, nullptr, nullptr, "to the middle of", nullptr, nullptr},
    {RULE_ROW("43"), kGlossIs, "with the help of", kSourceIs, "varassa", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("44"), kGlossIs, "under control", kNoSource, nullptr, k01 | kPPWEmpty, nullptr, nullptr, "under control of", &ClassNot8, nullptr},
    {RULE_ROW("45"), kGlossIs, "amount", kSourceIs, "määrä"_cp, 0, nullptr, nullptr, "amount of", nullptr, nullptr},
    {RULE_ROW("46"), kGlossIs, "on the edge", kNoSource, nullptr, 0, nullptr, nullptr, "on the edge of", nullptr, nullptr},
    {RULE_ROW("47"), kGlossIs, "full", kSourceIs, "täynnä"_cp, kPrev3, nullptr, nullptr, "full of", &PluralSubjectSet, nullptr},
    {RULE_ROW("48"), kGlossIs, "among", kSourceIs, "seassa", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("49"), kGlossIs, "intervals", kSourceIs, "välejä"_cp, kGen, nullptr, nullptr, "relations with", nullptr, nullptr},
    {RULE_ROW("50"), kAnyGloss, nullptr, kSourceIs, "edustajalla", kPWEmptied, "on", nullptr, "in front of", nullptr, nullptr},
    {RULE_ROW("51"), kGlossIs, "after being forced", kNoSource, nullptr, k01, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("52"), kGlossIs, "along with", kNoSource, nullptr, k01 | kGen, nullptr, nullptr, "according to", nullptr, nullptr},
    {RULE_ROW("53"), kAnyGloss, nullptr, kSourceIs, "matkaaville", 0, nullptr, nullptr, "to those travelling", &PreviousBeginsFrom, &PreviousBecomesNoun},
    {RULE_ROW("54"), kAnyGloss, nullptr, kSourceIs, "perällä"_cp, k01 | kG1, nullptr, nullptr, "from the rear of", nullptr, nullptr},
    {RULE_ROW("55"), kGlossIs, "from nearby", kNoSource, nullptr, k01 | kG1, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("56"), kGlossIs, "memory", kNoSource, nullptr, k01 | kG1 | kPWEmptied, "to", nullptr, "in memory of", nullptr, nullptr},
    {RULE_ROW("57"), kGlossIs, "to be safe", kNoSource, nullptr, k01 | kGen, nullptr, nullptr, "for the safety of", nullptr, nullptr},
    {RULE_ROW("58"), kGlossIs, "into consideration", kNoSource, nullptr, k01 | kG1, nullptr, nullptr, "in the opinion of", nullptr, nullptr},
    // 59: "pelasti hänen henkensä" -- "saved the life of".
    {RULE_ROW("59"), kGlossIs, "person", kSourceIs, "hengen", kTI4, nullptr, nullptr, "the life of", &SavedFourBack, nullptr},
    {RULE_ROW("60"), kGlossIs, "at the top", kNoSource, nullptr, k01 | kGen, nullptr, nullptr, "at the top of", nullptr, nullptr},
    {RULE_ROW("61"), kGlossIs, "any meaning", kSourceIs, "väliä"_cp, k01 | kGen, nullptr, nullptr, "gap of", nullptr, nullptr},
    {RULE_ROW("62"), kGlossIs, "deficiency", kNoSource, nullptr, k01 | kPWEmptied, nullptr, nullptr, "due to the deficiency of", nullptr, nullptr},
    {RULE_ROW("63"), kGlossIs, "conducting", kNoSource, nullptr, k01, "for", nullptr, "for carrying out", nullptr, nullptr},
    {RULE_ROW("64"), kGlossIs, "amount", kTypedIs, "määrä"_cp, k01 | kGen, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("65"), kGlossIs, "inside", kTypedIs, "sisällä"_cp, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    // 66: "pöydän päällä" glossed "is" -- "on".
    {RULE_ROW("66"), kGlossIs, "is", kSourceIs, "päällä"_cp, 0, nullptr, nullptr, "on", nullptr, nullptr},
    {RULE_ROW("67"), kGlossIs, "against", kSourceIs, "vastoin", kPrev3, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("68"), kGlossIs, "competition between", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("69"), kGlossIs, "to be favourable", kSourceIs, "myötäileväksi"_cp, kTI2, nullptr, nullptr, "in favour of", nullptr, nullptr},
    {RULE_ROW("70"), kGlossIs, "on the ride", kNoSource, nullptr, k01, nullptr, nullptr, "riding", &PreviousPendingIsPossessive, nullptr},
    {RULE_ROW("71"), kGlossIs, "to the place", kSourceIs, "tilalle", kTI2 | kGen, nullptr, nullptr, "in place of", nullptr, nullptr},
    {RULE_ROW("72"), kGlossIs, "while starting", kNoSource, nullptr, 0, nullptr, nullptr, "starting", nullptr, nullptr},
    {RULE_ROW("73"), kGlossIs, "from the marks", kNoSource, nullptr, 0, nullptr, nullptr, "from the remains of", nullptr, nullptr},
    {RULE_ROW("74"), kGlossIs, "in the name of", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("75"), kAnyGloss, nullptr, kTypedIs, "vasten", k01, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("76"), kGlossIs, "until the end", kNoSource, nullptr, 0, nullptr, nullptr, "until the end of", nullptr, nullptr},
    {RULE_ROW("77"), kGlossIs, "with the power", kNoSource, nullptr, 0, nullptr, nullptr, "with the power of", nullptr, nullptr},
    {RULE_ROW("78"), kGlossIs, "at the end", kNoSource, nullptr, 0, nullptr, nullptr, "at the end of the ", nullptr, nullptr},
    {RULE_ROW("79"), kGlossIs, "within reach", kSourceIs, "ulottuvilla", 0, nullptr, nullptr, "within reach of", nullptr, nullptr},
    {RULE_ROW("80"), kGlossIs, "beside", kTypedIs, "ääressä"_cp, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("81"), kGlossIs, "ahead", kTypedIs, "edessä"_cp, 0, nullptr, nullptr, "in front of", nullptr, nullptr},
    // 82: "pöydän alla" glossed "under" -- a phrase as it stands.
    {RULE_ROW("82"), kGlossIs, "under", kTypedIs, "alla", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("83"), kGlossIs, "under", kNoSource, nullptr, k01 | kGen, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("84"), kGlossIs, "paris", kSourceIs, "parista", k01 | kGen, nullptr, nullptr, "in", nullptr, nullptr},
    // 85: "kuuteen asti" -- "until", a phrase; not after a comma, where
    //     "kunnes" opens a clause ("Odotin tunnin, kunnes juna tuli.": was
    //     "until the hour").
    {RULE_ROW("85"), kGlossIs, "until", kNoSource, nullptr, k01, nullptr, nullptr, nullptr, BlankBefore, nullptr},
    {RULE_ROW("86"), kGlossIs, "since the start of", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("87"), kGlossIs, "as target", kSourceIs, "kohteena", k01 | kPWEmptied, nullptr, nullptr, "target of", nullptr, nullptr},
    {RULE_ROW("88"), kGlossIs, "against", kTypedIs, "vastaan", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("89"), kGlossIs, "after the beginning", kNoSource, nullptr, 0, nullptr, nullptr, "since the beginning of", nullptr, nullptr},
    {RULE_ROW("90"), kGlossIs, "from nearby", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("91"), kGlossIs, "after ending", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("92"), kGlossIs, "with the help of", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("93"), kGlossIs, "on behalf of", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("94"), kAnyGloss, nullptr, kTypedIs, "ympärille"_cp, kTI2 | kGen, nullptr, nullptr, "arround", nullptr, nullptr},
    // 95: "talon takana" glossed "back" after a genitive -- "behind".
    {RULE_ROW("95"), kAnyGloss, nullptr, kNoSource, nullptr, k01 | kPWEmpty | kGen | kReturns, nullptr, nullptr, "behind", &GlossBackOrBehind, nullptr},
    {RULE_ROW("96"), kAnyGloss, nullptr, kSourceIs, "suhteen", k01 | kGen, nullptr, nullptr, "in relation to", nullptr, nullptr},
    {RULE_ROW("97"), kGlossIs, "over", kNoSource, nullptr, k01 | kG1, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("98"), kGlossIs, "in the near", kNoSource, nullptr, k01, nullptr, nullptr, "near", nullptr, nullptr},
    {RULE_ROW("99"), kAnyGloss, nullptr, kTypedIs, "päästä"_cp, k01 | kG1, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("100"), kGlossIs, "towards", kSourceIs, "kohden", k01, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("101"), kGlossIs, "from the leadership", kSourceIs, "johdosta", k01 | kGen, nullptr, nullptr, "as a result of", nullptr, nullptr},
    {RULE_ROW("102"), kGlossIs, "under control", kNoSource, nullptr, k01 | kGen, nullptr, nullptr, "under control of", nullptr, nullptr},
    {RULE_ROW("103"), kAnyGloss, nullptr, kNoSource, nullptr, kTI2 | kGen, nullptr, nullptr, nullptr, &GlossOverOrInside, nullptr},
    {RULE_ROW("104"), kGlossIs, "amount", kTypedIs, "määrät"_cp, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("105"), kGlossIs, "in the vicinity", kTypedIs, "liepeillä"_cp, 0, nullptr, nullptr, "in the vicinity of", nullptr, nullptr},
    {RULE_ROW("106"), kAnyGloss, nullptr, kTypedIs, "sijaitseva", k01, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("107"), kGlossIs, "about the middle of", kNoSource, nullptr, kPrev3, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("108"), kGlossIs, "reserve", kTypedIs, "varalle", kPWEmptied, nullptr, nullptr, "in case of", nullptr, nullptr},
    {RULE_ROW("109"), kGlossIs, "reserve", kTypedIs, "varalta", kPWEmptied, nullptr, nullptr, "in case of", nullptr, nullptr},
    {RULE_ROW("110"), kGlossIs, "night between", kNoSource, nullptr, k01 | kGen | kReturns, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("111"), kGlossIs, "when basing", kNoSource, nullptr, 0, nullptr, nullptr, "with regard", nullptr, nullptr},
    {RULE_ROW("112"), kGlossIs, "up to", kSourceIs, "asti", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("113"), kGlossIs, "as compared to", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("114"), kGlossIs, "night between", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("115"), kGlossIs, "from the middle of", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("116"), kGlossIs, "up", kSourceIs, "ylle", kPrev3, nullptr, nullptr, "above", nullptr, nullptr},
    {RULE_ROW("117"), kGlossIs, "along", kSourceIs, "pitkin", kPrev3, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("118"), kGlossIs, "from the leadership", kNoSource, nullptr, k01 | kG1, nullptr, nullptr, "as a result of", nullptr, nullptr},
    {RULE_ROW("119"), kGlossIs, "in order to get", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    // 120: "hänen kanssa" with no gloss -- "with".
    {RULE_ROW("120"), kGlossEmpty, nullptr, kTypedIs, "kanssa", 0, nullptr, nullptr, "with", nullptr, nullptr},
    {RULE_ROW("121"), kGlossIs, "by the beginning of", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("122"), kGlossIs, "in the beginning", kNoSource, nullptr, 0, nullptr, nullptr, "in the beginning of", nullptr, nullptr},
    {RULE_ROW("123"), kGlossEnds, " by", kNoSource, nullptr, k01 | kG1, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("124"), kGlossIs, "into use", kNoSource, nullptr, k01, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("125"), kGlossIs, "opposition", kFormIs, "vastaisia", k01 | kG1, nullptr, nullptr, "against", nullptr, nullptr},
    {RULE_ROW("126"), kAnyGloss, nullptr, kNoSource, nullptr, k01, nullptr, nullptr, nullptr, &GlossInOrderTo, nullptr},
    {RULE_ROW("127"), kGlossIs, "regardless of", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("128"), kGlossIs, "to the relationship", kTypedIs, "suhteen", kGen, nullptr, nullptr, "in relation to", nullptr, nullptr},
    {RULE_ROW("129"), kGlossIs, "to the border between", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("130"), kGlossIs, "for the time between", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    // 131: "juoksemalla" glossed "by running" -- a phrase after a noun, a
    // finished word after anything else.
    {RULE_ROW("131"), kAnyGloss, nullptr, kNoSource, nullptr, kTI2 | kKeepClass, nullptr, nullptr, nullptr, &GlossByThirdInfinitive, &NoteB},
    {RULE_ROW("132"), kGlossIs, "in the shadow", kTypedIs, "varjolla", k01, nullptr, nullptr, "in the shadow of", nullptr, nullptr},
    {RULE_ROW("133"), kGlossIs, "under control", kTypedIs, "hallinnassa", k01, nullptr, nullptr, "under control of", nullptr, nullptr},
    {RULE_ROW("134"), kGlossIs, "death", kTypedIs, "kuoltua", k01, nullptr, nullptr, "after the death of", nullptr, nullptr},
    {RULE_ROW("135"), kAnyGloss, nullptr, kTypedEnds, "miseksi", k01 | kG1, nullptr, nullptr, nullptr, &ClassIs9AndG1, nullptr},
    {RULE_ROW("136"), kGlossIs, "is ordering", kTypedIs, "määrää"_cp, k01, nullptr, nullptr, "amount of", &SeparatorOrG1, nullptr},
    {RULE_ROW("137"), kGlossIs, "broke", kTypedIs, "poikki", k01, nullptr, nullptr, "across", nullptr, nullptr},
    {RULE_ROW("138"), kGlossIs, "towards", kCasedIs, "kohden", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("139"), kGlossIs, "importance", kCasedIs, "väliä"_cp, kTI2 | kG1, nullptr, nullptr, "between", nullptr, nullptr},
    {RULE_ROW("140"), kAnyGloss, nullptr, kNoSource, nullptr, k01 | kG1, nullptr, nullptr, nullptr, &TurnOrBasis, nullptr},
    {RULE_ROW("141"), kGlossIs, "beside", kNoSource, nullptr, k01 | kG1, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("142"), kGlossIs, "also after", kTypedIs, "jälkeenkin"_cp, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {RULE_ROW("143"), kGlossIs, "to times", kNoSource, nullptr, 0, nullptr, nullptr, "around", nullptr, nullptr},
    {RULE_ROW("144"), kGlossIs, "tensions between", kNoSource, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    // 145: "päällään" glossed "on him" -- "wearing".
    {RULE_ROW("145"), kGlossIs, "on him", kTypedIs, "päällään"_cp, k01, nullptr, nullptr, "wearing", nullptr, nullptr},
};

// The gate of a row: shut only where the row's test is false, never
// failed. The gloss and the source word are compared first; the parts that
// read a slot (the gloss itself, the source word, the separator, the tag or
// genitive flag two slots back) and the further tests may fail, so where
// one of them can, the gate opens and the row decides as written.
//
// The further tests read no slot but the gloss, the slot two (or, past the
// fourth word, four) back, the tags there, and the source slots from the
// word to two after it: where all of these can be read they cannot fail.
// Decided for the rows as they are run (RowsForWord), anew after every row
// that fired.
bool extras_may_fail = true;

bool MayFail(const Row& r) {
  if ((r.extra && extras_may_fail) || core::Misses(0)) return true;
  if (r.source_test == kSourceIs && core::SourceMisses(0)) return true;
  if ((r.flags & kSep) && core::SourceMisses(1)) return true;
  return (r.flags & (kG1 | kGen)) && core::Misses(-2);
}

bool GlossMayHold(const Row& r) {
  switch (r.gloss_test) {
    case kAnyGloss: return true;
    case kGlossIs: return core::WordIs(r.gloss);
    case kGlossEmpty: return core::WordIs("");
    case kGlossEnds: return core::WordEnds(r.gloss);
  }
  return true;
}

bool SourceMayHold(const Row& r) {
  const auto ends = [&r](const Text& word) { return std::string_view(word.str()).ends_with(r.source); };
  switch (r.source_test) {
    case kNoSource: return true;
    case kSourceIs: return core::SourceMisses(0) || S(SI).get().str() == r.source;
    case kCasedIs: return core::SourceIs(r.source);
    case kTypedIs: return TypedSourceWord.str() == r.source;
    case kFormIs: return LookedUpForm.str() == r.source;
    case kCasedEnds: return ends(CasedSourceWord);
    case kTypedEnds: return ends(TypedSourceWord);
  }
  return true;
}

// The row's conditions on the shared state, none of which can fail.
bool StateMayHold(const Row& r) {
  const unsigned f = r.flags;
  if ((f & k01) && !core::CodesEnd("01")) return false;
  if ((f & kPrev3) && !(PreviousWordClass.value() < 3)) return false;
  if ((f & kTI2) && !(TI.value() > 2)) return false;
  if ((f & kTI4) && !(TI.value() > 4)) return false;
  if ((f & kPWEmpty) && !PendingWord.str().empty()) return false;
  if ((f & kPPWEmpty) && !PreviousPendingWord.str().empty()) return false;
  if (r.pending && PendingWord.str() != r.pending) return false;
  return !r.previous_pending || PreviousPendingWord.str() == r.previous_pending;
}

bool Open(const Row& r) { return MayFail(r) || (GlossMayHold(r) && SourceMayHold(r) && StateMayHold(r)); }

// The rows bucketed by their gloss: a row that compares the gloss with a
// word is reached only when the gloss is its word (where its further test
// cannot fail).
const char* KeyOf(const Row& r) { return r.gloss_test == kGlossIs ? r.gloss : nullptr; }
const core::WordBuckets kBuckets(kRows, KeyOf);


// Every row, for a word where a slot a row reads may be missing: there
// each row's own gate decides.
std::span<const std::uint32_t> AllRows() {
  static const std::vector<std::uint32_t> all = [] {
    std::vector<std::uint32_t> v(std::size(kRows));
    for (std::uint32_t i = 0; i < v.size(); ++i) v[i] = i;
    return v;
  }();
  return all;
}

// The slots missing for the word, as bits: the further tests may fail, the
// source word, the separator after it, the slot two back.
enum MissingSlots : unsigned { kExtrasMayFail = 1u, kNoSource0 = 2u, kNoSeparator = 4u, kNoSlotBack = 8u };

// The rows whose own test may fail where the slots of `missing` are
// missing (MayFail with the current word readable), in table order.
const std::vector<std::uint32_t>& RowsThatMayFail(unsigned missing) {
  static const auto by_missing = [] {
    std::array<std::vector<std::uint32_t>, 16> v;
    for (unsigned m = 0; m < v.size(); ++m) {
      for (std::uint32_t i = 0; i < std::size(kRows); ++i) {
        const Row& r = kRows[i];
        if ((r.extra && (m & kExtrasMayFail)) || (r.source_test == kSourceIs && (m & kNoSource0)) ||
            ((r.flags & kSep) && (m & kNoSeparator)) || ((r.flags & (kG1 | kGen)) && (m & kNoSlotBack))) {
          v[m].push_back(i);
        }
      }
    }
    return v;
  }();
  return by_missing[missing];
}

// The rows for the word as it stands: the rows of its gloss, and with them
// the rows whose test may fail on a missing slot (each decided by its own
// gate); every row where the word itself cannot be read.
std::span<const std::uint32_t> RowsForWord() {
  if (core::Misses(0)) {
    extras_may_fail = true;
    return AllRows();
  }
  const bool no_slot_back = core::Misses(-2);
  const bool no_source = core::SourceMisses(0);
  const bool no_separator = core::SourceMisses(1);
  extras_may_fail = no_slot_back || no_source || no_separator || core::SourceMisses(2);
  const unsigned missing = (extras_may_fail ? kExtrasMayFail : 0u) | (no_source ? kNoSource0 : 0u) |
                           (no_separator ? kNoSeparator : 0u) | (no_slot_back ? kNoSlotBack : 0u);
  const std::span<const std::uint32_t> of_word = kBuckets.ForCurrentWord();
  if (missing == 0) return of_word;
  const std::vector<std::uint32_t>& may_fail = RowsThatMayFail(missing);
  static std::vector<std::uint32_t> rows;
  rows.clear();
  std::set_union(of_word.begin(), of_word.end(), may_fail.begin(), may_fail.end(), std::back_inserter(rows));
  return rows;
}

}  // namespace

void TranslatePostpositionPhrases() {
  core::RunBucketed(RowsForWord, [](std::size_t i) {
    Row& r = kRows[i];
    if (!core::FireGated(r.site, Open(r), [&r] { return RowTest(r); })) return core::RowVerdict::kNoHit;
    if (r.becomes) {
      if (r.flags & kPrefix) {
        T(TI) = r.becomes + T(TI);
      } else {
        T(TI) = r.becomes;
      }
    }
    if (!(r.flags & kKeepClass)) WordClass = 81;
    if (r.flags & kPWEmptied) PendingWord = "";
    bool ends = false;
    if (r.after) ends = r.after();
    return ends || (r.flags & kReturns) ? core::RowVerdict::kStop : core::RowVerdict::kHit;
  });
}

}  // namespace parlento
