// Stage 4, block B: passives, past forms, words in -n, illatives,
// participles in -va through the comparison analyser, possessive suffixes
// on case forms, plural partitives, clitics, potentials and conditionals.
// Rows run in this order.
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// B3: a verb in -n is "i"; anything else a genitive.
void FirstPersonOrGenitive() {
  if (WordClass == 3) {
    PendingWord = "i";
  } else {
    gen(TI) = 1;
  }
}
// B25: "to" for a noun, "would be" + the participle for a verb.
void ToOrWouldBe() {
  if (WordClass != 3) {
    PendingWord = "to";
  } else {
    PendingWord = "would be";
    Tense = 2;
  }
}
// B35: "tekemäni" -- "my", "tekemäsi" -- "your".
void MyOrYourPerfect() {
  Tense = 2;
  if (EndIs("ni")) {
    PendingWord = "my";
  } else {
    PendingWord = "your";
  }
}
// B41: a "be ..." word loses its "be "; another verb becomes a plural participle.
void ParticiplePlural() {
  if (BeginsWith(T(TI), "be ")) {
    T(TI) = Mid(T(TI), 4);
  } else {
    Apply(Past(3));
    PluralFlag = 1;
  }
  WordClass = 5;
}
// B43: "kotiini" -- "to my", "kotiisi" -- "to your".
void ToMyOrYour() {
  PluralFlag = 1;
  if (EndIs("ni")) {
    PendingWord = "to my";
  } else {
    PendingWord = "to your";
  }
}

constexpr Row kRows[] = {
    // B1: "tehdään"-like "-llaan" -- "is" + the participle.
    {RULE_ROW("B1"), .test = Last(5, " llaan llään "_w), .tries = {L(2)}, .then = {Pending("is"), SetTense(2)}},
    // B2: "nukahti"-like "-kasi" -- the past.
    {RULE_ROW("B2"), .test = Last(4, " kasi käsi "_w), .tries = {L(2, "ta")}, .then = {SetTense(1)}},
    // B3: "menen" -- "i go"; "kissan" -- a genitive.
    {RULE_ROW("B3"), .test = Last(1, " n "), .tries = {L(1)}, .then = {Do(FirstPersonOrGenitive)}},
    // B4: "kokoukset" -- plural.
    {RULE_ROW("B4"), .test = Last(4, " kset "), .tries = {L(4, "s")}, .then = {Plural()}},
    // B5: "tekemään" -- "to".
    {RULE_ROW("B5"), .test = Last(4, " maan mään "_w), .tries = {L(2, "n")}, .then = {Pending("to")}},
    // B6: "-eaan" -- "to".
    {RULE_ROW("B6"), .test = Last(4, " eaan eään "_w), .tries = {L(2)}, .then = {Pending("to")}},
    // B7: the same word -- the subject's possessive.
    {RULE_ROW("B7"), .test = After(), .tries = {L(4, "i")}, .then = {PendingPossessive()}},
    // B8: "-vista" -- the -nen word.
    {RULE_ROW("B8"), .test = Last(5, " vista vistä "_w), .tries = {L(3, "nen")}},
    // B9: "tehtävää" kind "-tettavaa" -- the word found.
    {RULE_ROW("B9"), .test = Last(8, " tettavaa tettävää "_w), .tries = {L(7, "ava")}},
    // B10: "lukeva" -- the comparison analyser.
    {RULE_ROW("B10"), .test = Last(3, " ova övä eva evä uva yvä iva ivä ava ävä  "_w), .tries = {Compare()}},
    // B11: a verb, then "-aa" -- the word found.
    {RULE_ROW("B11"), .test = Within(2, "aa\xE4\xE4"), .codes = "03", .tries = {L(1)}},
    // B12: "lukiko" kind "-tiko" -- "did" ... the verb.
    {RULE_ROW("B12"), .test = Last(4, " tiko tikö "_w), .tries = {L(3, "aa")},
     .then = {DeferTarget(), Target("did"), SetClass(8)}},
    // B13: "taloonsa" -- "to".
    {RULE_ROW("B13"), .test = Last(5, " aansa äänsä eensa eensä iinsa iinsä oonsa öönsä uunsa yynsä "_w),
     .tries = {L(4)}, .then = {Pending("to")}},
    // B14: "-ksiin" -- "for", plural.
    {RULE_ROW("B14"), .test = Last(5, " ksiin "), .tries = {L(5, "s")}, .then = {Pending("for"), Plural()}},
    // B15: "-ssaan" and the like without the suffix -- "to".
    {RULE_ROW("B15"), .test = Last(5, " ltaan ltään ssaan ssään llaan llään staan stään ksiin lleen "_w),
     .tries = {L(2)}, .accept = ClassNot(3), .then = {Pending("to")}, .otherwise = kTakeBack},
    // B16: "talossaan" -- the case analyser on "talossa".
    {RULE_ROW("B16"), .test = After(), .tries = {CutW(2), Case(), RestoreW()}},
    // B17: "-uivat" -- the past.
    {RULE_ROW("B17"), .test = Last(5, " uivat yivät "_w), .tries = {L(4, "a")}, .then = {SetTense(1)}},
    // B18: "kokouksia" -- plural.
    {RULE_ROW("B18"), .test = Last(4, " ksia ksiä "_w), .tries = {L(4, "s")}, .then = {Plural()}},
    // B19: "-telemia" -- a plural participle.
    {RULE_ROW("B19"), .test = Last(7, " telemia telemiä "_w), .tries = {L(7, "ella")}, .accept = ClassBelow(3),
     .then = {Past(2), SetClass(5), Plural()}, .otherwise = kTakeBack},
    // B20: "-tamia" -- a plural participle.
    {RULE_ROW("B20"), .test = Last(5, " tamia tämiä "_w), .tries = {L(3, "a")}, .accept = ClassBelow(3),
     .then = {Past(2), SetClass(5), Plural()}, .otherwise = kTakeBack},
    // B21: "taloonkin" kind "-aankin" -- "also to".
    {RULE_ROW("B21"), .test = Last(6, " aankin äänkin "_w), .tries = {L(5)}, .then = {Pending("also to")}},
    // B22: the same word -- the subject's possessive.
    {RULE_ROW("B22"), .test = After(), .tries = {L(6)}, .accept = ClassBelow(3), .then = {PendingPossessive()},
     .otherwise = kTakeBack},
    // B23: noun + "-nevat" after a plural -- the potential.
    {RULE_ROW("B23"), .test = Last(5, " nevat nevät "_w), .codes = "01",
     .inner = [] { return EndsWith(S(SI - 2), "t"); }, .tries = {L(4, "taa")}},
    // B24: "-aisiin" before a word in -in -- "to".
    {RULE_ROW("B24"), .test = Last(6, " äisiin aisiin "_w), .inner = [] { return EndsWith(S(SI + 2), "in"); },
     .tries = {L(4, "nen")}, .then = {Pending("to")}},
    // B25: "tehtäisiin" -- "would be" + the participle.
    {RULE_ROW("B25"), .test = Last(6, " äisiin aisiin "_w), .tries = {L(5, "a"), L(5)}, .then = {Do(ToOrWouldBe)}},
    // B26: "nukahti"-like "-kasi" of an -ata verb -- the past.
    {RULE_ROW("B26"), .test = Last(4, " kasi käsi "_w), .tries = {L(4, "ata")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // B27: "pelsi" kind "-lsi" -- the past.
    {RULE_ROW("B27"), .test = Last(3, " lsi "), .tries = {L(2, "taa")}, .accept = ClassIs(3), .then = {SetTense(1)},
     .otherwise = kTakeBack},
    // B28: "puuhun" -- "to".
    {RULE_ROW("B28"), .test = Last(3, " uun yyn "), .tries = {L(2)}, .then = {Pending("to")}},
    // B29: "-oitiin" -- "was" + the participle.
    {RULE_ROW("B29"), .test = Last(6, " oitiin öitiin "_w), .tries = {L(4, "da")},
     .then = {Pending("was"), SetTense(2)}},
    // B30: "-eeko" of an -ua verb -- "do" ... the verb.
    {RULE_ROW("B30"), .test = Last(4, " eeko eekö "_w), .tries = {L(4, "ua"), L(4, "yä"_w)},
     .then = {DeferVerbTarget(), Target("do")}},
    // B31: "-mittu" -- the participle.
    {RULE_ROW("B31"), .test = Last(5, " mittu mitty "), .tries = {L(2, "a")}, .then = {SetTense(3)}},
    // B32: "-tomat" -- the word found.
    {RULE_ROW("B32"), .test = Last(5, " tomat tömät "_w), .tries = {L(5, "on")}},
    // B33: "-mistaan" -- "from his".
    {RULE_ROW("B33"), .test = Last(7, " mistaan mistään "_w), .tries = {L(7, "a")},
     .then = {Pending("from his"), SetTense(3)}},
    // B34: "-neita" -- plural.
    {RULE_ROW("B34"), .test = Last(5, " neita neitä "_w), .tries = {L(3)}, .then = {Plural()}},
    // B35: "tekemäni" -- "my" + the participle.
    {RULE_ROW("B35"), .test = Last(4, " mani masi mäni mäsi "_w), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {Do(MyOrYourPerfect)}, .otherwise = kTakeBack},
    // B36: "-sia" -- the word found.
    {RULE_ROW("B36"), .test = Last(3, " sia siä "_w), .tries = {L(1)}},
    // B37: the same word -- plural.
    {RULE_ROW("B37"), .test = After(), .tries = {L(2, "ä"_w), L(2, "a")}, .then = {Plural()}},
    // B38: "-rrot" -- "you".
    {RULE_ROW("B38"), .test = Last(4, " rrot rröt "_w), .tries = {L(3, "toa")}, .then = {Pending("you")}},
    // B39: "-kaa" -- plural.
    {RULE_ROW("B39"), .test = Last(3, " kaa kää "_w), .tries = {L(1, "ta")}, .then = {Plural()}},
    // B40: "-neita" -- plural.
    {RULE_ROW("B40"), .test = Last(5, " neita neitä "_w), .tries = {L(4, "ut"), L(4, "yt")}, .then = {Plural()}},
    // B41: "tulleita" -- a plural participle.
    {RULE_ROW("B41"), .test = After(), .tries = {L(5, "a"), L(6, "aa")}, .accept = ClassIs(3),
     .then = {Do(ParticiplePlural)}, .otherwise = kTakeBack},
    // B42: "rakennetun"-like "-tun" -- a genitive participle: of a verb
    //      only ("ketun" is the genitive of "kettu", not a form of "ketä").
    {RULE_ROW("B42"), .test = Last(3, " tun tyn "), .tries = {L(2, "taa"), L(2, "a")}, .accept = ClassIs(3),
     .then = {Genitive(), SetTense(3)}, .otherwise = kTakeBack},
    // B43: "kotiini" -- "to my".
    {RULE_ROW("B43"), .test = Last(4, " iini iisi  "), .tries = {L(4, "a")}, .then = {Do(ToMyOrYour)}},
    // B44: "-laa" before a word in -n -- plural.
    {RULE_ROW("B44"), .test = Last(3, " laa lää "_w), .sure = [] { return EndsWith(S(SI + 2), "n"); }, .reads = {SourceAt(2)},
     .tries = {L(1, "ta")}, .then = {Plural()}},
    // B45: "ajattelevatkin" -- "also".
    {RULE_ROW("B45"), .test = Last(10, " televatkin televätkin "_w), .tries = {L(10, "ella")},
     .then = {Pending("also")}},
    // B46: an adjective, then "-si" -- "your".
    {RULE_ROW("B46"), .test = Last(2, " si "), .codes = "05", .sure = [] { return Tri(!EndIs("ksi")); },
     .tries = {L(2)}, .accept = ClassBelow(3), .then = {Pending("your")}, .otherwise = kTakeBack},
    // B47: "-teensa" -- the subject's possessive.
    {RULE_ROW("B47"), .test = Last(6, " teensa teensä "_w), .tries = {L(6, "de")}, .then = {PendingPossessive()}},
    // B48: "talostakin" -- "from also".
    {RULE_ROW("B48"), .test = Last(6, " stakin stäkin "_w), .tries = {L(6)}, .then = {Pending("from also")}},
    // B49: "-sisi" -- "would".
    {RULE_ROW("B49"), .test = Last(4, " sisi "), .tries = {L(4, "a")}, .then = {Pending("would")}},
    // B50: "-mittu" -- the participle.
    {RULE_ROW("B50"), .test = Last(5, " mittu mitty "), .tries = {L(3, "a")}, .then = {SetTense(3)}},
    // B51: a verb, then "-sta" -- "from". The base in -ki is that of a word
    //      in -jesta ("j\xE4rjest\xE4" gives "j\xE4rki"); "j\xE4rvest\xE4" keeps its
    //      own word ("Isois\xE4 sai j\xE4rvest\xE4 kolme ahventa." was "from the
    //      reason").
    {RULE_ROW("B51"), .test = Last(3, " sta stä "_w), .sure = [] { return PreviousWordClass == 3; },
     .tries = {L(3), L(5, "ki").When([] { return Tri(EndIs("jesta") || EndIs("jest\xE4")); })},
     .then = {Pending("from")}},
    // B52: "-nisi" -- "would".
    {RULE_ROW("B52"), .test = Last(4, " nisi "), .tries = {L(3, "na")}, .then = {Pending("would")}},
    // B53: "kokouksen" -- a genitive.
    {RULE_ROW("B53"), .test = Within(4, " ksen "), .tries = {L(4, "s")}, .then = {Genitive()}},
};

}  // namespace

const RuleTable kBlockB(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
