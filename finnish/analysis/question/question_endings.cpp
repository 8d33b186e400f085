// The question verbs, block A: a guard against phrases, whole words and the
// question endings, each tried with fixed base-form candidates. The verb of
// a yes/no question in -ko/-kö becomes an English do/does/did/have/would
// question. Rows run in this order; block B (the auxiliary table and the
// stem fall-back) follows when none of them fires.
#include "finnish/analysis/question/question.h"

#define PARLENTO_RULE_GROUP "fi.question"

namespace parlento::analysis::question {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// A15: the conditional with a person ending: "would i", "would you",
// "would we"; the Finnish pronoun after the verb is skipped.
Outcome ConditionalPerson() {
  int cut = 0;
  const char* phrase = "";
  if (EndIn(6, " isinko isink\xF6 ")) {
    cut = 6;
    phrase = "would i";
  } else if (EndIn(6, " isitko isitk\xF6 ")) {
    cut = 6;
    phrase = "would you";
  } else if (EndIn(8, " isimmeko isimmek\xF6 ")) {
    cut = 8;
    phrase = "would we";
  } else {
    return kGoOn;
  }
  LookUp(cut, "a");
  if (!Found()) LookUp(cut, "ea");
  // ("olisitko" is "olla", not "ota": "Olisitko valmis?" -- "Would you be
  // ready?", was "Would you take ready?".)
  if (!Found() && CurrentWord.str().size() == static_cast<std::size_t>(cut) + 2 && CurrentWord.str().starts_with("ol")) {
    LookUp(cut, "la");
  }
  if (!Found()) LookUp(cut + 1, "y\xF6" "da");
  // A15a: the verbs in -uoda and -iedä, whose conditional is "toisi-",
  //       "veisi-": "Toisitko minulle lasin vettä?" gives "Would you bring
  //       me a glass of water?" (was "Did you repeat", of "toistaa"). Only a
  //       stem of one letter: "toivoisitko" is "toivoa"; "voisitko" is
  //       "voida".
  const bool one_letter_stem =
      CurrentWord.str().size() == static_cast<std::size_t>(cut) + 2 && !CurrentWord.str().starts_with("vo");
  if (!Found() && one_letter_stem) LookUp(cut + 1, "uoda");
  if (!Found() && one_letter_stem) LookUp(cut + 1, "ied\xE4");
  if (!Found()) LookUp(cut + 1, "ta");
  if (!Found()) return kGoOn;
  if (InList(S(SI + 2), " sin\xE4 min\xE4 me ")) SI = SI + 2;
  PendingWord = phrase;
  return kEnd;
}

Tri ConditionalEnding() {
  return EndIn(6, " isinko isink\xF6 ") || EndIn(6, " isitko isitk\xF6 ") || EndIn(8, " isimmeko isimmek\xF6 ");
}
Tri HasBlank() { return Contains(CurrentWord, " "); }
Tri LongWord() { return Len(CurrentWord) > 10; }
Tri NotAfter77() { return !CodesEndWith("77"); }
// A33: "does" before "se" or "hän".
void DoesBeforeThirdPerson() {
  if (InList(S(SI + 2), " se h\xE4n ")) T(TI) = "does";
}

constexpr Row kRows[] = {
    // A1: a phrase is left alone.
    {RULE_ROW("A1"), .sure = HasBlank, .accept = Anyway()},
    // A2: "tuliko" -- "did" ... "come".
    {RULE_ROW("A2"), .test = Word("tuliko"), .accept = Anyway(),
     .then = {NewWord("did"), DeferredVerbIs("come"), SetClass(8)}},
    // A3: "tuleeko" -- "does" ... "come".
    {RULE_ROW("A3"), .test = Last(4, " eeko eekö "_w), .tries = {L(3, "a")}, .accept = ClassIs(3),
     .then = {DeferTarget(), Target("does")}, .otherwise = kTakeBack},
    // A4: "maksoiko" -- "did" ... "pay".
    {RULE_ROW("A4"), .test = Last(4, " oiko öikö "_w), .tries = {L(4, "aa")}, .accept = ClassIs(3),
     .then = {DeferTarget(), Target("did")}, .otherwise = kTakeBack},
    // A5: "lämpeneekö" -- "do" ... "get warm".
    {RULE_ROW("A5"), .test = WordWithin(" lämpeneekö "_w), .accept = Anyway(),
     .then = {NewWord("get warm"), SetClass(3), DeferTarget(), Target("do")}},
    // A6: "tarvitseeko"-like "-neeko" -- "do".
    {RULE_ROW("A6"), .test = Within(5, " neeko neekö "_w), .tries = {L(4, "taa")}, .accept = ClassIs(3),
     .then = {DeferTarget(), Target("do")}, .otherwise = kTakeBack},
    // A7: "puhuvatko" -- "do" ... "speak".
    {RULE_ROW("A7"), .test = Within(5, " vatko vätkö "_w),
     .tries = {L(8, "vita").When(LongWord), L(5, "da"), L(5, "a"), L(5)}, .accept = ClassIs(3),
     .then = {DeferTarget(), Target("do")}, .otherwise = kTakeBack},
    // A8: "tapasiko" -- "did" ... "meet".
    {RULE_ROW("A8"), .test = Last(4, " siko sikö "_w),
     .tries = {L(4, "ata"), L(4, "ta"), TakeBackUnless(Eq(3)), L(3, "ta")}, .accept = ClassIs(3),
     .then = {DeferVerbTarget(), Target("did")}, .otherwise = kTakeBack},
    // A9: "syöneekö"-like "-eeko" -- "have" ... + the participle.
    {RULE_ROW("A9"), .test = Last(4, " eeko eekö "_w), .tries = {L(4, "ta"), L(4, "taa")}, .accept = ClassIs(3),
     .then = {SetClass(3), PastKeep(2), SetClass(8), DeferVerbTarget(), Target("have")}, .otherwise = kTakeBack},
    // A10: "tulko"-like "-lko" -- "does".
    {RULE_ROW("A10"), .test = Last(3, " lko lkö "_w), .tries = {L(2, "la")}, .accept = ClassIs(3),
     .then = {DeferVerbTarget(), Target("does")}, .otherwise = kTakeBack},
    // A11: "ajatteliko" -- "did" ... "think".
    {RULE_ROW("A11"), .test = Last(7, " tteliko ttelikö "_w), .tries = {L(6, "ella")}, .accept = ClassIs(3),
     .then = {DeferVerbTarget(), Target("did")}, .otherwise = kTakeBack},
    // A12: "tapasivatko" -- "did" ... "meet".
    {RULE_ROW("A12"), .test = Last(7, " sivatko sivätkö "_w), .tries = {L(7, "ata"), L(7, "ta"), L(7, "taa")},
     .accept = ClassIs(3), .then = {DeferVerbTarget(), Target("did")}, .otherwise = kTakeBack},
    // A13: "haluaako"-like "-oiko" -- "does".
    {RULE_ROW("A13"), .test = Last(4, " oiko öikö "_w), .tries = {L(4, "ata")},
     .then = {DeferVerbTarget(), Target("does")}},
    // A14: "tuleeko" of a -la verb -- "does".
    {RULE_ROW("A14"), .test = Last(4, " eeko eekö "_w), .tries = {L(4, "la")},
     .then = {DeferVerbTarget(), Target("does")}},
    // A15: "tulisitko sinä" -- "would you" + the verb.
    {RULE_ROW("A15"), .sure = ConditionalEnding, .body = ConditionalPerson},
    // A16: "makaako"-like "-kaako" -- "does".
    {RULE_ROW("A16"), .test = Last(5, " kaako kääkö "_w), .tries = {L(5, "ata")},
     .then = {DeferVerbTarget(), Target("does")}},
    // A17: "juuko" kind "-uuko" -- "do".
    {RULE_ROW("A17"), .test = Last(4, " uuko yykö "_w), .tries = {L(3, "a")},
     .then = {DeferVerbTarget(), Target("do")}},
    // A18: "ostitko" -- "did you buy".
    {RULE_ROW("A18"), .test = Last(4, " itko itkö "_w), .tries = {L(4, "taa"), L(4, "kea"), L(4, "ata")},
     .then = {Prefix("did you "), SetClass(8)}},
    // A19: "ostinko" -- "did i buy".
    {RULE_ROW("A19"), .test = Last(4, " inko inkö "_w), .tries = {L(4, "taa"), L(4, "kea")},
     .then = {Prefix("did i "), SetClass(8)}},
    // A20: "ylpeneekö" kind "-peneeko" -- "does".
    {RULE_ROW("A20"), .test = Last(7, " peneeko peneekö "_w), .tries = {L(7, "ventaa")},
     .then = {DeferVerbTarget(), Target("does"), SetClass(8)}},
    // A21: "ostimmeko" -- "did we buy".
    {RULE_ROW("A21"), .test = Last(6, " immeko immekö "_w), .tries = {L(6, "taa"), L(6, "kea")},
     .then = {Prefix("did we "), SetClass(8)}},
    // A22: "saako" kind "-aako" -- "does".
    {RULE_ROW("A22"), .test = Is(4, "aako"), .tries = {L(3)}, .accept = ClassIs(3),
     .then = {DeferVerbTarget(), Target("does")}, .otherwise = kTakeBack},
    // A23: "laulavatko" -- "does" for a verb or adjective.
    {RULE_ROW("A23"), .test = Last(5, " vatko vätkö "_w), .tries = {L(5, "a"), L(5, "ta")},
     .accept = ClassAtLeast(3), .then = {DeferVerbTarget(), Target("does")}, .otherwise = kTakeBack},
    // A24: "tulivatko" -- "did".
    {RULE_ROW("A24"), .test = Last(6, " ivatko ivätkö "_w), .tries = {L(6, "aa"), L(6, "ta")},
     .accept = ClassAtLeast(3), .then = {DeferVerbTarget(), Target("did")}, .otherwise = kTakeBack},
    // A25: "puuttuuko" kind "-uuko" -- "does".
    {RULE_ROW("A25"), .test = Is(4, "uuko"), .tries = {L(3, "a")}, .accept = ClassAtLeast(3),
     .then = {DeferVerbTarget(), Target("does")}, .otherwise = kTakeBack},
    // A26: "saako" -- "can".
    {RULE_ROW("A26"), .test = Word("saako"), .accept = Anyway(), .then = {NewWord("can"), SetClass(3)}},
    // A27: "pitääkö" -- "should".
    {RULE_ROW("A27"), .test = Word("pitääkö"_w), .accept = Anyway(), .then = {NewWord("should"), SetClass(8)}},
    // A28: "tehtiinkö" -- "was" ... + the participle.
    {RULE_ROW("A28"), .test = Last(6, " tiinko tiinkö "_w), .tries = {V(6, 2)},
     .then = {Past(2), DeferVerbTarget(), Target("was"), Pending(""), SetClass(8)}},
    // A29: "mennäänkö" -- "do we go".
    {RULE_ROW("A29"), .test = Last(6, " taanko täänkö däänkö daanko laanko läänkö "_w),
     .tries = {V(6, 5, "iin"), V(6, 5, "tiin"), V(6, 5, "tettiin")},
     .then = {Prefix("do we "), Pending(""), SetClass(8)}},
    // A29a: the passive of a verb in -nna, which A29's endings miss:
    //       "mennäänkö" ("mennä") -- "do we go", as
    //       "lähdetäänkö" ("Mennäänkö elokuviin?" gave "Does to the cinema?").
    {RULE_ROW("A29a"), .test = Last(7, " nnäänkö nnaanko "_w), .tries = {L(6, "nä"_w), L(6, "na")},
     .then = {Prefix("do we "), Pending(""), SetClass(8)}},
    // A30: "tulisitko" -- "would you come".
    {RULE_ROW("A30"), .test = Last(6, " isitko isitkö "_w), .tries = {V(3, 3)},
     .then = {Prefix("would you "), SetClass(8)}},
    // A30a: "voisitteko", "tulisitteko" -- "would you" + the verb, as A30 of
    //       the singular ("Voisitteko auttaa minua?": "Could you help me?").
    {RULE_ROW("A30a"), .test = Last(8, " isitteko isittekö "_w), .tries = {V(3, 5)},
     .then = {Prefix("would you "), SetClass(8)}},
    // A31: "tulisinko" -- "would I come".
    {RULE_ROW("A31"), .test = Last(6, " isinko isinkö "_w), .tries = {V(3, 3)},
     .then = {Prefix("would I "), SetClass(8)}},
    // A31a: "voisimmeko", "tulisimmeko" -- "would we" + the verb, as A31 of
    //       the first person ("Voisimmeko tavata huomenna?": "Could we meet
    //       tomorrow?", was "Does to meet tomorrow?").
    {RULE_ROW("A31a"), .test = Last(8, " isimmeko isimmekö "_w), .tries = {V(3, 5)},
     .then = {Prefix("would we "), SetClass(8)}},
    // A32: "tulisiko" -- "would" ... "come".
    {RULE_ROW("A32"), .test = Last(5, " isiko isikö "_w), .tries = {V(3, 2)},
     .then = {DeferVerbTarget(), Target("would"), SetClass(16)}},
    // A33: "saako se" kind "-aako" -- "do"/"does" ... the verb.
    {RULE_ROW("A33"), .test = Last(4, " aako ääkö "_w), .tries = {L(2)}, .accept = FoundAnd(NotAfter77, Eq(3)),
     .then = {DeferVerbTarget(), Target("do"), Do(DoesBeforeThirdPerson), SetClass(3)}, .otherwise = kTakeBack},
    // A34: "tekisivätkö" -- "would" ... "do".
    {RULE_ROW("A34"), .test = Last(8, " isivatko isivätkö "_w), .tries = {L(8, "ea"), V(1, 8)},
     .accept = ClassIs(3), .then = {DeferVerbTarget(), Target("would"), SetClass(62)}, .otherwise = kTakeBack},
    // A35: "tehtäisiinkö" kind "-isiinko" -- "would".
    {RULE_ROW("A35"), .test = Last(7, " isiinko isiinkö "_w), .tries = {L(7, "ea"), V(1, 7)},
     .accept = ClassIs(3), .then = {DeferVerbTarget(), Target("would"), SetClass(62)}, .otherwise = kTakeBack},
    // A36: "puhuvatko" -- "do" ... "speak".
    {RULE_ROW("A36"), .test = Last(5, " vatko vätkö "_w), .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {DeferTarget(), Target("do"), SetClass(8)}, .otherwise = kTakeBack},
    // A37: the same word through the stem rules.
    {RULE_ROW("A37"), .test = After(), .tries = {V(1, 5)}, .accept = ClassIs(3),
     .then = {DeferVerbTarget(), Target("do"), SetClass(62)}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kEndings(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::question
