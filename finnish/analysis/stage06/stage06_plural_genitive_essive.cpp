// Stage 6, block B: endings whose English needs only the word found,
// plural and genitive endings, past forms (-joi, -ttu, -attiin with "was",
// -nneet, -nnut), agent participles with " by", and endings that put a
// function word in front: "in", "from", "to", "for", "as", "on", "also",
// "our", the subject's possessive, and "they had"/"he had"/"it had".
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// B18: "opettajana" -- "as" a teacher; "tekemänä" -- "as made by".
Outcome EssiveMana() {
  if (Try({L(2), L(4, "n")})) {
    PendingWord = "as";
    return kEnd;
  }
  if (Try({L(4), L(4, "da"), L(4, "ata"), V(1, 4)})) {
    PendingWord = "as";
    Tense = 2;
    g_analysis_calls.make_past_form();
    Tense = 0;
    T(TI) = "as " + T(TI) + " by";
    WordClass = 80;
    return kEnd;
  }
  return kGoOn;
}

// B39: "tehneensä" -- "he had" done.
void SubjectHad() {
  if (SubjectPossessive == "their") PendingWord = "they had";
  if (SubjectPossessive == "his") PendingWord = "he had";
  if (SubjectPossessive == "its") PendingWord = "it had";
}

// B47: "menneeseen" -- "to" the past; the participle as an adjective.
Outcome IllativeParticiple() {
  if (Try({L(5)})) {
    PendingWord = "to";
    return kEnd;
  }
  Try({L(7, "a")});
  if (Keep(Eq(3))) {
    Tense = 2;
    g_analysis_calls.make_past_form();
    Tense = 0;
    WordClass = 5;
    PendingWord = "to";
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // B1: "rohkeutta"... "-uutta": a noun in -us.
    {RULE_ROW("B1"), .test = Last(5, " uutta uuttä "_w), .tries = {L(3, "s")}},
    // B2: "rahaton"... "-aton": a genitive.
    {RULE_ROW("B2"), .test = Last(4, " aton ätön "_w), .tries = {L(2, "to")}, .then = {Genitive()}},
    // B3: "-ta": the verb in -taa.
    {RULE_ROW("B3"), .test = Last(2, " ta tä "_w), .tries = {L(1, "taa")}},
    // B4: "hevoskeissa"... "-keissa": "in" the plural.
    {RULE_ROW("B4"), .test = Last(6, " keissa "), .tries = {L(6, "e")}, .then = {Plural(), Pending("in")}},
    // B5: "-lusta": the word.
    {RULE_ROW("B5"), .test = Last(5, " lusta lystä "_w), .tries = {L(2)}},
    // B6: "-joi": the past.
    {RULE_ROW("B6"), .test = Last(3, " joi jöi "_w), .tries = {L(2, "aa")}, .then = {SetTense(1)}},
    // B7: "pesta minua" -- the verb before an object pronoun.
    {RULE_ROW("B7"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return InList(S(SI + 2), " minua sinua meitä heitä häntä sitä "_w); }, .reads = {SourceAt(2)},
     .tries = {L(0, "a")}},
    // B8: "very talosta"... "from" after a pre-modifier.
    {RULE_ROW("B8"), .test = Last(3, " sta stä "_w), .sure = []() -> Tri { return TI > 1; },
     .inner = []() -> Tri { return InList(T(TI - 1), ModifierWords); }, .tries = {L(3)}, .then = {Pending("from")}},
    // B9: "sanottu" -- the participle.
    {RULE_ROW("B9"), .test = Last(3, " ttu tty idu idy "), .tries = {L(3, "a"), L(1, "aa"), L(5, "taa")},
     .then = {SetTense(3)}},
    // B10: "tiemme" -- "our" roads.
    {RULE_ROW("B10"), .test = Last(6, " tiemme "), .tries = {L(5, "a")}, .then = {Pending("our"), Plural()}},
    // B11: "-taita": plural of a word in -das.
    {RULE_ROW("B11"), .test = Last(5, " taita täitä "_w), .tries = {L(5, "das")}, .then = {Plural()}},
    // B12: "-ten": a genitive.
    {RULE_ROW("B12"), .test = Last(3, " ten "), .tries = {L(1)}, .then = {Genitive()}},
    // B13: "tekemiin" -- "made by".
    {RULE_ROW("B13"), .test = Last(4, " miin "), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {Suffix(" by"), SetTense(2)}, .otherwise = kTakeBack},
    // B14: "-doista": the word in -ta.
    {RULE_ROW("B14"), .test = Last(6, " doista döistä "_w), .tries = {L(6, "ta")}},
    // B15: "autoja"... "-toja": plural.
    {RULE_ROW("B15"), .test = Last(4, " toja töjä "_w), .tries = {L(3, "to")}, .then = {Plural()}},
    // B16: "-tujen": a genitive.
    {RULE_ROW("B16"), .test = Last(5, " tujen tyjen "), .tries = {L(3)}, .then = {Genitive()}},
    // B17: "tavattiin" -- "was" met.
    {RULE_ROW("B17"), .test = Last(6, " attiin "), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {SetTense(2), Pending("was")}, .otherwise = kTakeBack},
    // B18: "opettajana" -- "as".
    {RULE_ROW("B18"), .test = Last(4, " mana mänä "_w), .body = EssiveMana},
    // B19: "-oiden": plural genitive.
    {RULE_ROW("B19"), .test = Last(5, " oiden öiden "_w), .tries = {L(4)}, .then = {Genitive(), Plural()}},
    // B20: "-jat": plural.
    {RULE_ROW("B20"), .test = Last(3, " jat jät "_w), .tries = {L(1)}, .then = {Plural()}},
    // B21: "-rin": plural genitive.
    {RULE_ROW("B21"), .test = Last(3, " rin "), .tries = {L(2, "ä"_w)}, .then = {Plural(), Genitive()}},
    // B22: "-viin": "to".
    {RULE_ROW("B22"), .test = Last(4, " viin "), .tries = {L(2)}, .then = {Pending("to")}},
    // B23: "-jistaankin": "also".
    {RULE_ROW("B23"), .test = Last(10, " jistaankin jistäänkin "_w), .tries = {L(9, "a")}, .then = {Pending("also")}},
    // B24: "suomalaisina"... "-sina": "as".
    {RULE_ROW("B24"), .test = Last(4, " sina sinä "_w), .tries = {L(4, "nen")}, .then = {Pending("as")}},
    // B25: "-vista": the word with "a".
    {RULE_ROW("B25"), .test = Last(5, " vista vistä "_w), .tries = {L(0, "a")}},
    // B26: "suomalaisten" -- plural genitive.
    {RULE_ROW("B26"), .test = Last(7, " laisten läisten "_w), .tries = {L(4, "nen")},
     .then = {Plural(), Genitive()}},
    // B27: "-nemaan": "to".
    {RULE_ROW("B27"), .test = Last(6, " nemaan nemään "_w), .tries = {L(5, "taa")}, .then = {Pending("to")}},
    // B28: "-ioiden": plural.
    {RULE_ROW("B28"), .test = Last(6, " ioiden iöiden "_w), .tries = {L(6, "a")}, .then = {Plural()}},
    // B29: "-telemaan": "to".
    {RULE_ROW("B29"), .test = Last(8, " telemaan telemään "_w), .tries = {L(8, "ella")}, .then = {Pending("to")}},
    // B30: "-mantena": "on".
    {RULE_ROW("B30"), .test = Last(7, " mantena mäntenä "_w), .tries = {L(4)}, .then = {Pending("on")}},
    // B31: "-misen": a genitive.
    {RULE_ROW("B31"), .test = Last(5, " misen pisen "), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // B32: "-joista": "from" the plural.
    {RULE_ROW("B32"), .test = Last(6, " joista jöistä "_w), .tries = {L(5, "a")}, .then = {Plural(), Pending("from")}},
    // B33: "-atiin": "was".
    {RULE_ROW("B33"), .test = Last(5, " atiin "), .tries = {L(4, "da")}, .accept = ClassIs(3),
     .then = {SetTense(2), Pending("was")}, .otherwise = kTakeBack},
    // B34: "-nneet": the perfect.
    {RULE_ROW("B34"), .test = Last(5, " nneet "), .tries = {L(3, "a")}, .accept = ClassIs(3), .then = {SetTense(2)},
     .otherwise = kTakeBack},
    // B35: "-miseen": "for".
    {RULE_ROW("B35"), .test = Last(6, " miseen "), .tries = {L(4, "nen")}, .then = {Pending("for")}},
    // B36: "-kemiin": "to".
    {RULE_ROW("B36"), .test = Last(6, " kemiin "), .tries = {L(3, "a")}, .then = {Pending("to")}},
    // B37: "-kseksi": "for".
    {RULE_ROW("B37"), .test = Last(6, " kseksi "), .tries = {L(6, "s")}, .then = {Pending("for")}},
    // B38: "-nnut": the perfect.
    {RULE_ROW("B38"), .test = Last(4, " nnut nnyt "), .tries = {L(2, "a")}, .accept = ClassIs(3),
     .then = {SetTense(2)}, .otherwise = kTakeBack},
    // B39: "tehneensä" -- "he had" done.
    {RULE_ROW("B39"), .test = Last(5, " eensa eensä "_w), .tries = {V(5, 3, "t")}, .then = {Do(SubjectHad)}},
    // B40: "kolme ... -sta" -- "from" the plural after a number word.
    {RULE_ROW("B40"), .test = Last(3, " sta stä "_w), .codes = "01",
     .inner = []() -> Tri { return InList(T(TI - 1), NumberWords); }, .tries = {L(3)},
     .then = {Pending("from"), Plural()}},
    // B41: "from big ... -eista" -- "from" the plural.
    {RULE_ROW("B41"), .test = Last(5, " eista eistä "_w),
     .sure = []() -> Tri { return PreviousPendingWord == "from" && PreviousWordClass == 5; }, .tries = {L(4)},
     .then = {Pending("from"), Plural()}},
    // B42: "-maa": plural.
    {RULE_ROW("B42"), .test = Last(3, " maa mää "_w), .tries = {L(1, "ta")}, .then = {Plural()}},
    // B43: "-tensa": the subject's possessive.
    {RULE_ROW("B43"), .test = Last(5, " tensa tensä "_w), .tries = {L(5, "s")}, .then = {PendingPossessive()}},
    // B44: "-llen": a genitive.
    {RULE_ROW("B44"), .test = Last(4, " llen "), .tries = {L(1)}, .then = {Genitive()}},
    // B45: "naisten"... "-sten": plural genitive.
    {RULE_ROW("B45"), .test = Last(4, " sten "), .tries = {L(3)}, .then = {Genitive(), Plural()}},
    // B46: "-aa" after a verb.
    {RULE_ROW("B46"), .test = Last(2, " aa ää "_w), .codes = "03", .tries = {L(1)}},
    // B47: "menneeseen" -- "to".
    {RULE_ROW("B47"), .test = Last(7, " neeseen "), .body = IllativeParticiple},
    // B48: "-liin": "to".
    {RULE_ROW("B48"), .test = Last(4, " liin "), .tries = {L(2)}, .then = {Pending("to")}},
    // B49: "maahansa"... "-oonsa": "to".
    {RULE_ROW("B49"), .test = Last(5, " oonsa öönsä "_w), .tries = {L(4)}, .then = {Pending("to")}},
    // B50: "-lain": a genitive of a word in -ki.
    {RULE_ROW("B50"), .test = Last(4, " lain läin "_w), .tries = {L(2, "ki")}, .then = {Genitive()}},
    // B51: "lakin" -- a genitive of "lakki".
    {RULE_ROW("B51"), .test = Word("lakin"), .tries = {L(2, "ki")}, .then = {Genitive()}},
};

}  // namespace

const RuleTable kBlockB(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
