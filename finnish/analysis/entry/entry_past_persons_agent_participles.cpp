// Ending rules of the analysis entry, blocks G and H: past plurals,
// possessive locatives, agent participles, passive conditionals, past
// persons and case endings. Rules run in this order; `return true` ends the
// analysis.
#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"
#include "finnish/analysis/rule_table.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento::entry {
namespace {

namespace a = analysis;

// The word's first vowel is "a" and no "o" or "u" stands before its last
// two letters: a word in -a of that shape has its plural partitive in -oja
// ("taksa" -- "taksoja", "kassa" -- "kassoja"), so "-ia" there is the
// singular partitive of the word in -i.
Tri FirstVowelAWithoutBackRound() {
  if (CurrentWord.bad()) return Tri(false);
  const std::string& w = CurrentWord.str();
  if (w.size() < 4) return Tri(false);
  for (std::size_t i = 0; i + 2 < w.size(); ++i) {
    const char c = w[i];
    if (c == 'o' || c == 'u') return Tri(false);
  }
  for (const char c : w) {
    if (c == 'a') return Tri(true);
    if (c == 'e' || c == 'i' || c == 'y' || c == '\xE4' || c == '\xF6') return Tri(false);
  }
  return Tri(false);
}

// G6, G7: plural partitives and "in its".
constexpr a::Row kPartitiveLocativeData[] = {
    // G6z: "taksia" -- "taxi", the singular partitive of a noun in -i, found
    //      before the plural of a word in -a whose plural it cannot be
    //      ("Odotamme taksia." was "for the rates"; "kassia" a bag, not
    //      checkouts). The plural flag as the later "-ia" rule sets it: the
    //      word's own ending decides the number after.
    {RULE_ROW("G6z"), .test = a::Last(2, " ia "_w), .sure = &FirstVowelAWithoutBackRound, .tries = {Find(1)},
     .accept = a::ClassIs(1), .then = {a::Plural()}, .otherwise = a::kTakeBack},
    // G6: "-ia" -- plural partitive.
    {RULE_ROW("G6"), .test = a::Last(2, " ia iä "_w), .tries = {Find(2, "a")}, .then = {a::Plural()}},
    // G7: "talossaan" -- "in its".
    {RULE_ROW("G7"), .test = a::Last(5, " ssaan ssään "_w), .tries = {Find(5)}, .then = {a::Pending("in its")}},
};
const a::RuleTable kPartitiveLocativeRows(PARLENTO_RULE_GROUP, kPartitiveLocativeData);

// G10 to G14: -matta, plurals, "would", -ista, perfects.
constexpr a::Row kCaseConditionalData[] = {
    // G10: "-matta" of a -maton word.
    {RULE_ROW("G10"), .test = a::Last(5, " matta mättä "_w), .tries = {Find(2, "on")}},
    // G11: "-mia" -- plural.
    {RULE_ROW("G11"), .test = a::Last(3, " mia miä "_w), .tries = {Find(3, "n")}, .then = {a::Plural()}},
    // G12: "-isivat" -- "would".
    {RULE_ROW("G12"), .test = a::Last(6, " isivat  isivät "_w), .tries = {Find(6, "a")}, .then = {a::Pending("would")}},
    // G13: "-ista" of a -nen word.
    {RULE_ROW("G13"), .test = a::Last(4, " ista  istä "_w), .tries = {Find(3, "nen")}},
    // G14: "-nnut" -- perfect.
    {RULE_ROW("G14"), .test = a::Last(4, " nnut nnyt "), .tries = {Find(4, "a")}, .accept = a::ClassIs(3), .then = {a::SetTense(2)}, .otherwise = a::kTakeBack},
};
const a::RuleTable kCaseConditionalRows(PARLENTO_RULE_GROUP, kCaseConditionalData);

// G17 to G21: plural comparatives, the subject's possessive, the -kaan clitic, -ksen.
constexpr a::Row kComparativeCliticData[] = {
    // G17: "-mmat" -- plural comparative.
    {RULE_ROW("G17"), .test = a::Last(4, " mmat mmät "_w), .tries = {Find(3, "pi")}, .accept = a::ClassIs(5), .then = {a::Plural()}, .otherwise = a::kTakeBack},
    // G18: "-miaan" -- perfect with the subject's possessive.
    {RULE_ROW("G18"), .test = a::Last(5, " miaan miään "_w), .tries = {Find(5, "da"), Find(5, "a"), Find(5)}, .accept = a::ClassIs(3), .then = {a::SetTense(2), a::PendingPossessive()}, .otherwise = a::kTakeBack},
    // G19: "-kaan" -- the subject's possessive.
    {RULE_ROW("G19"), .test = a::Last(4, " kaan kään "_w), .tries = {Find(4, "as")}, .then = {a::PendingPossessive()}},
    // G20: "kokouksenkaan" -- the clitic goes for the rules after.
    {RULE_ROW("G20"), .test = a::Last(4, " kaan kään "_w), .accept = a::Anyway(), .then = {a::CutWord(4)}, .ends = false},
    // G21: "-ksen" -- genitive.
    {RULE_ROW("G21"), .test = a::Last(4, " ksen "), .tries = {Find(4, "s")}, .then = {a::Genitive()}},
};
const a::RuleTable kComparativeCliticRows(PARLENTO_RULE_GROUP, kComparativeCliticData);

// H1 to H5: passive conditionals, -ing forms, adjectives and participles with "in".
constexpr a::Row kConditionalParticipleData[] = {
    // H1: "-ttäisiin" -- "would be".
    {RULE_ROW("H1"), .test = a::Last(8, " ttäisiin ttaisiin "_w), .tries = {Find(7, "a"), Find(7, "taa"), Find(9, "taa")}, .then = {a::Pending("would be"), a::SetTense(2)}},
    // H2: "-ttelemassa" -- "-ing".
    {RULE_ROW("H2"), .test = a::Last(10, " ttelemassa ttelemässä "_w), .tries = {Find(9, "ella")}, .accept = a::ClassIs(3), .then = {a::IngFlag(1)}, .otherwise = a::kTakeBack},
    // H3: "-lista" -- an adjective.
    {RULE_ROW("H3"), .test = a::Last(5, " lista listä "_w), .tries = {Find(2), Find(3, "nen")}, .accept = a::ClassIs(5), .otherwise = a::kTakeBack},
    // H4: "-tetuissa" -- "in" + participle adjective.
    {RULE_ROW("H4"), .test = a::Last(8, " tetuissa tetyissä "_w), .tries = {Find(7, "taa")}, .accept = a::ClassIs(3), .then = {a::Past(2), a::SetClass(5), a::Pending("in")}, .otherwise = a::kTakeBack},
    // H5: "-tetussa" -- the same, singular.
    {RULE_ROW("H5"), .test = a::Last(7, " tetussa tetyssä "_w), .tries = {Find(6, "taa")}, .accept = a::ClassIs(3), .then = {a::Past(2), a::SetClass(5), a::Pending("in")}, .otherwise = a::kTakeBack},
};
const a::RuleTable kConditionalParticipleRows(PARLENTO_RULE_GROUP, kConditionalParticipleData);

// H7 to H14: "to", perfects and simple pasts with their persons.
constexpr a::Row kPastPersonData[] = {
    // H7: "-uuteen" -- "to".
    {RULE_ROW("H7"), .test = a::Last(6, " uuteen yyteen "), .tries = {Find(4, "s")}, .then = {a::Pending("to")}},
    // H8: "-nutta" -- perfect.
    {RULE_ROW("H8"), .test = a::Last(5, " nutta nyttä "_w), .tries = {Find(5, "da"), Find(5, "a")}, .accept = a::ClassIs(3), .then = {a::SetTense(2)}, .otherwise = a::kTakeBack},
    // H9: "-oi" -- simple past.
    {RULE_ROW("H9"), .test = a::Last(2, " oi öi  "_w), .tries = {Find(1, "a")}, .accept = a::ClassIs(3), .then = {a::SetTense(1)}, .otherwise = a::kTakeBack},
    // H10..H12: "-oin", "-oit", "-oimme" -- "i", "you", "we" + simple past.
    {RULE_ROW("H10"), .test = a::Last(3, " oin öin  "_w), .tries = {Find(3, "ata")}, .then = {a::Pending("i"), a::SetTense(1)}},
    {RULE_ROW("H11"), .test = a::Last(3, " oit öit  "_w), .tries = {Find(3, "ata")}, .then = {a::Pending("you"), a::SetTense(1)}},
    {RULE_ROW("H12"), .test = a::Last(5, " oimme öimme  "_w), .tries = {Find(5, "ata")}, .then = {a::Pending("we"), a::SetTense(1)}},
    // H13: "-sivat" -- simple past.
    {RULE_ROW("H13"), .test = a::Last(5, " sivat sivät "_w), .tries = {Find(5, "ta")}, .then = {a::SetTense(1)}},
    // H14: "-lisi" -- simple past.
    {RULE_ROW("H14"), .test = a::Last(4, " lisi lisi "), .tries = {Find(1, "ta")}, .then = {a::SetTense(1)}},
};
const a::RuleTable kPastPersonRows(PARLENTO_RULE_GROUP, kPastPersonData);

// H16 to H29: -nen words, participles, genitives, plurals, "from".
constexpr a::Row kCaseEndingData[] = {
    // H16: "-oista" of a -nen word.
    {RULE_ROW("H16"), .test = a::Last(5, " oista öistä "_w), .tries = {Find(3, "nen")}},
    // H17: "-teta" -- "is" + participle.
    {RULE_ROW("H17"), .test = a::Last(4, " tita titä teta tetä deta detä neta netä "_w), .tries = {Find(3, "taa"), Find(3, "a"), Find(3, "aa")}, .accept = a::ClassIs(3), .then = {a::SetTense(2), a::Pending("is")}, .otherwise = a::kTakeBack},
    // H18: "-en" -- genitive of a non-verb.
    {RULE_ROW("H18"), .test = a::Last(2, " en "), .tries = {Find(2), Find(1), Find(2, "i")}, .accept = a::ClassNot(3), .then = {a::Genitive()}, .otherwise = a::kTakeBack},
    // H19: "-tsi" -- simple past.
    {RULE_ROW("H19"), .test = a::Last(3, " tsi "), .tries = {Find(2, "a")}, .accept = a::ClassIs(3), .then = {a::SetTense(1)}, .otherwise = a::kTakeBack},
    // H20: "-eidän" -- plural genitive.
    {RULE_ROW("H20"), .test = a::Last(5, " eidan eidän "_w), .tries = {Find(5, "i")}, .then = {a::Plural(), a::Genitive()}},
    // H21: "-kon" -- genitive.
    {RULE_ROW("H21"), .test = a::Last(3, " kon kön "_w), .tries = {Find(2, "ko")}, .then = {a::Genitive()}},
    // H22: "-eja" -- plural.
    {RULE_ROW("H22"), .test = a::Last(3, " eja ejä "_w), .tries = {Find(3, "i")}, .then = {a::Plural()}},
    // H23: "-ta" -- the word without it.
    {RULE_ROW("H23"), .test = a::Last(2, " ta tä "_w), .tries = {Find(2)}},
    // H24: "-aa" -- plural.
    {RULE_ROW("H24"), .test = a::Last(2, " aa ää "_w), .tries = {Find(1)}, .then = {a::Plural()}},
    // H25: "-hty" -- past participle.
    {RULE_ROW("H25"), .test = a::Last(3, " hty "), .tries = {Find(2, "da")}, .then = {a::SetTense(3)}},
    // H26: "-men" -- genitive.
    {RULE_ROW("H26"), .test = a::Last(3, " men "), .tries = {Find(2, "i")}, .then = {a::Genitive()}},
    // H27: "-staan" -- "from".
    {RULE_ROW("H27"), .test = a::Last(5, " staan stään "_w), .tries = {Find(5, "nen")}, .then = {a::Pending("from")}},
    // H28: "-tonta".
    {RULE_ROW("H28"), .test = a::Last(5, " tonta töntä "_w), .tries = {Find(2)}},
    // H29: "-laisten" -- plural genitive.
    {RULE_ROW("H29"), .test = a::Last(7, " laisten läisten "_w), .tries = {Find(4, "nen")}, .then = {a::Plural(), a::Genitive()}},
};
const a::RuleTable kCaseEndingRows(PARLENTO_RULE_GROUP, kCaseEndingData);

// H31 to H35: the last endings of block H.
constexpr a::Row kLastData[] = {
    // H31: "-ju" -- the word with "a".
    {RULE_ROW("H31"), .test = a::Last(2, " ju jy "), .tries = {Find(0, "a")}},
    // H32: "-tele".
    {RULE_ROW("H32"), .test = a::Last(4, " tele "), .tries = {Find(4, "della")}},
    // H33: "-uutta".
    {RULE_ROW("H33"), .test = a::Last(5, " uutta yyttä "_w), .tries = {Find(3, "s")}},
    // H34: "-tit" -- plural.
    {RULE_ROW("H34"), .test = a::Last(3, " tit "), .tries = {Find(2, "ti")}, .then = {a::Plural()}},
    // H35: "-si" -- simple past.
    {RULE_ROW("H35"), .test = a::Last(2, " si "), .tries = {Find(2, "taa")}, .accept = a::ClassIs(3), .then = {a::SetTense(1)}, .otherwise = a::kTakeBack},
};
const a::RuleTable kLastRows(PARLENTO_RULE_GROUP, kLastData);

}  // namespace

bool RunBlockG() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // G1: "-sivat" -- simple past.
  if (RULE("G1", LAST(5, " sivat sivät "_w))) {
    if (Try(4, "ta")) {
      Tense = 1;
      return true;
    }
  }
  // G2: "-vat" before a word in -t -- a plural noun, not a verb.
  if (RULE("G2", LAST(3, " vat vät "_w))) if (EndsWith(S(SI + 2), "t")) {
    if (Try(1, "")) {
      if (WordClass != 3) {
        PluralFlag = 1;
        return true;
      }
      TakeBack();
    }
  }
  // G3: "-aista" -- a -nen word, or "from" + plural of an -s word.
  if (RULE("G3", LAST(5, " aista äistä "_w))) {
    if (Try(3, "nen")) return true;
    if (Try(4, "s")) {
      PendingWord = "from";
      PluralFlag = 1;
      return true;
    }
  }
  // G4: "-kivat" -- simple past.
  if (RULE("G4", LAST(5, " kivat kivät "_w))) {
    if (Try(4, "ea")) {
      Tense = 1;
      return true;
    }
  }
  // G5: "-aista", "-lista" -- "from".
  if (RULE("G5", LAST(5, " aista äistä lista listä "_w))) {
    if (Try(4, "s")) {
      PendingWord = "from";
      PluralFlag = 1;
      return true;
    }
    if (Try(3, "")) {
      PendingWord = "from";
      return true;
    }
    if (Try(3, "nen")) return true;
  }
  if (a::RunRows(kPartitiveLocativeRows) == a::kEnd) return true;
  // G8: "tekemässään" -- "in his" + participle.
  if (RULE("G8", LAST(7, " massaan mässään "_w))) if (TI > 1) {
    if (Try(7, "a")) {
      if (KeepVerb()) {
        PendingWord = "in his";
        Tense = 3;
        Past();
        WordClass = 5;
        Tense = 0;
        return true;
      }
    }
  }
  // G9: "-ien" -- plural genitive; through "-a" only an adjective.
  if (RULE("G9", LAST(3, " ien "))) {
    bool found = Try(2, "");
    if (!found && Try(3, "a")) {
      if (!FoundClass(5)) {
        TakeBack();
      } else {
        found = true;
      }
    }
    if (found) {
      PluralFlag = 1;
      Genitive();
      return true;
    }
  }
  if (a::RunRows(kCaseConditionalRows) == a::kEnd) return true;
  // G15: "-iinkin" -- "to also".
  if (RULE("G15", Ends("iinkin"))) {
    if (Try(5, "")) {
      if (FoundClass(5)) {
        PendingWord = "to also";
        return true;
      }
      TakeBack();
    }
  }
  // G16: "-n" -- "i" before a verb, else genitive.
  if (RULE("G16", Ends("n"))) {
    if (Try(1, "")) {
      if (FoundVerb()) {
        PendingWord = "i";
        return true;
      }
      Genitive();
      return true;
    }
  }
  if (a::RunRows(kComparativeCliticRows) == a::kEnd) return true;
  // G22: "tekemä" -- participle adjective; else tried as "tekemän".
  if (RULE("G22", LAST(2, " ma mä "_w))) {
    if (Try(2, "a")) {
      if (KeepVerb()) {
        ParticipleAdjective();
        return true;
      }
    }
    CurrentWord = CurrentWord + "n";
  }
  // G23: "isän tekemän" -- agent participle: "made by", or a participle after a genitive.
  bool double_m = LAST(4, " mman mmän mmia mmiä mmat mmät mmaa mmää "_w);
  if (RULE("G23", LAST(3, " ema emä man män mia miä mat mät maa mää mat mät "_w) && !double_m)) {
    if (Try(3, "da") || Try(3, "a") || Try(4, "la") || Try(3, "") || Try(4, "ta") || Try(4, "taa") ||
        Try(3, "ta") || Try(4, "hda") || Try(5, "hda")) {
      KeepVerb();
    }
    if (!Found()) {
      Num row = 1;
      Num cut = 3;
      Text ending = "";
      g_analysis_calls.rebuild_verb_base_form(row, cut, ending);
    }
    if (Found()) {
      if (KeepVerb()) {
        Tense = 2;
        if (CodesEndWith("01") && tag(TI - 2) == "g1") {
          Past();
          WordClass = 5;
          Tense = 0;
          return true;
        }
        Suffix(" by");
        return true;
      }
    }
  }
  Restore();
  return false;
}

bool RunBlockH() {
  Num& SI = SourceIndex;
  if (a::RunRows(kConditionalParticipleRows) == a::kEnd) return true;
  // H6: "-vat" -- present plural; the neighbours mark the subject plural.
  if (RULE("H6", LAST(3, " vat vät "_w))) {
    if (SI > 2) {
      if (EndsWith(S(SI + 2), "t") && PreviousPendingWord != "") PluralFlag = 1;
      if (EndsWith(S(SI - 2), "t") && PreviousWordClass < 3) PluralSubject = 1;
      if (LCaseIs(S(SI - 2), "jotka")) PluralSubject = 1;
    }
    if (PluralSubject > 0 && PreviousWordClass < 3) Try(4, "la");
    Try(3, "a");
    if (Is("uhkaavat") && Found()) {
      T(TargetIndex) = "threaten";
      WordClass = 3;
    }
    if (KeepVerb()) {
      SubjectPossessive = "their";
      return true;
    }
  }
  if (a::RunRows(kPastPersonRows) == a::kEnd) return true;
  // H15: noun + "-mista" -- "from" + participle.
  if (RULE("H15", WITHIN(5, " mista mistä milta miltä "_w))) if (CodesEndWith("01")) {
    if (Try(5, "a")) {
      if (KeepVerb()) {
        Tense = 3;
        PendingWord = "from";
        return true;
      }
    }
  }
  if (a::RunRows(kCaseEndingRows) == a::kEnd) return true;
  // H30: "-ttuja" -- plural noun, or plural participle adjective.
  if (RULE("H30", LAST(5, " ttuja ttyjä iduja idyjä "_w))) {
    if (Try(2, "")) {
      PluralFlag = 1;
      return true;
    }
    if (Try(3, "aa") || Try(4, "a") || Try(6, "taa")) {
      if (KeepVerb()) {
        Tense = 2;
        Past();
        Tense = 0;
        PluralFlag = 1;
        WordClass = 5;
        return true;
      }
    }
  }
  if (a::RunRows(kLastRows) == a::kEnd) return true;
  return false;
}

}  // namespace parlento::entry
