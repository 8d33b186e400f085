// Ending rules of the analysis entry, blocks G and H: past plurals,
// possessive locatives, agent participles, passive conditionals, past
// persons and case endings. Rules run in this order; `return true` ends the
// analysis.
#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento::entry {

bool RunBlockG() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // G1: "-sivat" -- simple past.
  if (RULE("G1", Last(5, " sivat sivät "_w))) {
    if (Try(4, "ta")) {
      Tense = 1;
      return true;
    }
  }
  // G2: "-vat" before a word in -t -- a plural noun, not a verb.
  if (RULE("G2", Last(3, " vat vät "_w))) if (EndsWith(S(SI + 2), "t")) {
    if (Try(1, "")) {
      if (WordClass != 3) {
        PluralFlag = 1;
        return true;
      }
      TakeBack();
    }
  }
  // G3: "-aista" -- a -nen word, or "from" + plural of an -s word.
  if (RULE("G3", Last(5, " aista äistä "_w))) {
    if (Try(3, "nen")) return true;
    if (Try(4, "s")) {
      PendingWord = "from";
      PluralFlag = 1;
      return true;
    }
  }
  // G4: "-kivat" -- simple past.
  if (RULE("G4", Last(5, " kivat kivät "_w))) {
    if (Try(4, "ea")) {
      Tense = 1;
      return true;
    }
  }
  // G5: "-aista", "-lista" -- "from".
  if (RULE("G5", Last(5, " aista äistä lista listä "_w))) {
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
  // G6: "-ia" -- plural partitive.
  if (RULE("G6", Last(2, " ia iä "_w))) {
    if (Try(2, "a")) {
      PluralFlag = 1;
      return true;
    }
  }
  // G7: "talossaan" -- "in its".
  if (RULE("G7", Last(5, " ssaan ssään "_w))) {
    if (Try(5, "")) {
      PendingWord = "in its";
      return true;
    }
  }
  // G8: "tekemässään" -- "in his" + participle.
  if (RULE("G8", Last(7, " massaan mässään "_w))) if (TI > 1) {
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
  if (RULE("G9", Last(3, " ien "))) {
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
  // G10: "-matta" of a -maton word.
  if (RULE("G10", Last(5, " matta mättä "_w))) {
    if (Try(2, "on")) return true;
  }
  // G11: "-mia" -- plural.
  if (RULE("G11", Last(3, " mia miä "_w))) {
    if (Try(3, "n")) {
      PluralFlag = 1;
      return true;
    }
  }
  // G12: "-isivat" -- "would".
  if (RULE("G12", Last(6, " isivat  isivät "_w))) {
    if (Try(6, "a")) {
      PendingWord = "would";
      return true;
    }
  }
  // G13: "-ista" of a -nen word.
  if (RULE("G13", Last(4, " ista  istä "_w))) {
    if (Try(3, "nen")) return true;
  }
  // G14: "-nnut" -- perfect.
  if (RULE("G14", Last(4, " nnut nnyt "))) {
    if (Try(4, "a")) {
      if (KeepVerb()) {
        Tense = 2;
        return true;
      }
    }
  }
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
  // G17: "-mmat" -- plural comparative.
  if (RULE("G17", Last(4, " mmat mmät "_w))) {
    if (Try(3, "pi")) {
      if (FoundClass(5)) {
        PluralFlag = 1;
        return true;
      }
      TakeBack();
    }
  }
  // G18: "-miaan" -- perfect with the subject's possessive.
  if (RULE("G18", Last(5, " miaan miään "_w))) {
    if (Try(5, "da") || Try(5, "a") || Try(5, "")) {
      if (KeepVerb()) {
        Tense = 2;
        PendingWord = SubjectPossessive;
        return true;
      }
    }
  }
  // G19: "-kaan" -- the subject's possessive.
  if (RULE("G19", Last(4, " kaan kään "_w))) {
    if (Try(4, "as")) {
      PendingWord = SubjectPossessive;
      return true;
    }
  }
  // G20: "kokouksenkaan" -- the clitic goes for the rules after.
  if (RULE("G20", Last(4, " kaan kään "_w))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 4);
  }
  // G21: "-ksen" -- genitive.
  if (RULE("G21", Last(4, " ksen "))) {
    if (Try(4, "s")) {
      Genitive();
      return true;
    }
  }
  // G22: "tekemä" -- participle adjective; else tried as "tekemän".
  if (RULE("G22", Last(2, " ma mä "_w))) {
    if (Try(2, "a")) {
      if (KeepVerb()) {
        ParticipleAdjective();
        return true;
      }
    }
    CurrentWord = CurrentWord + "n";
  }
  // G23: "isän tekemän" -- agent participle: "made by", or a participle after a genitive.
  bool double_m = Last(4, " mman mmän mmia mmiä mmat mmät mmaa mmää "_w);
  if (RULE("G23", Last(3, " ema emä man män mia miä mat mät maa mää mat mät "_w) && !double_m)) {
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
  // H1: "-ttäisiin" -- "would be".
  if (RULE("H1", Last(8, " ttäisiin ttaisiin "_w))) {
    if (Try(7, "a") || Try(7, "taa") || Try(9, "taa")) {
      PendingWord = "would be";
      Tense = 2;
      return true;
    }
  }
  // H2: "-ttelemassa" -- "-ing".
  if (RULE("H2", Last(10, " ttelemassa ttelemässä "_w))) {
    if (Try(9, "ella")) {
      if (KeepVerb()) {
        IngFormFlag = 1;
        return true;
      }
    }
  }
  // H3: "-lista" -- an adjective.
  if (RULE("H3", Last(5, " lista listä "_w))) {
    if (Try(2, "") || Try(3, "nen")) {
      if (FoundClass(5)) return true;
      TakeBack();
    }
  }
  // H4: "-tetuissa" -- "in" + participle adjective.
  if (RULE("H4", Last(8, " tetuissa tetyissä "_w))) {
    if (Try(7, "taa")) {
      if (KeepVerb()) {
        Tense = 2;
        Past();
        WordClass = 5;
        Tense = 0;
        PendingWord = "in";
        return true;
      }
    }
  }
  // H5: "-tetussa" -- the same, singular.
  if (RULE("H5", Last(7, " tetussa tetyssä "_w))) {
    if (Try(6, "taa")) {
      if (KeepVerb()) {
        Tense = 2;
        Past();
        WordClass = 5;
        Tense = 0;
        PendingWord = "in";
        return true;
      }
    }
  }
  // H6: "-vat" -- present plural; the neighbours mark the subject plural.
  if (RULE("H6", Last(3, " vat vät "_w))) {
    if (SI > 2) {
      if (EndsWith(S(SI + 2), "t") && PreviousPendingWord != "") PluralFlag = 1;
      if (EndsWith(S(SI - 2), "t") && PreviousWordClass < 3) PluralSubject = 1;
      if (LCase(S(SI - 2)) == "jotka") PluralSubject = 1;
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
  // H7: "-uuteen" -- "to".
  if (RULE("H7", Last(6, " uuteen yyteen "))) {
    if (Try(4, "s")) {
      PendingWord = "to";
      return true;
    }
  }
  // H8: "-nutta" -- perfect.
  if (RULE("H8", Last(5, " nutta nyttä "_w))) {
    if (Try(5, "da") || Try(5, "a")) {
      if (KeepVerb()) {
        Tense = 2;
        return true;
      }
    }
  }
  // H9: "-oi" -- simple past.
  if (RULE("H9", Last(2, " oi öi  "_w))) {
    if (Try(1, "a")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // H10..H12: "-oin", "-oit", "-oimme" -- "i", "you", "we" + simple past.
  if (RULE("H10", Last(3, " oin öin  "_w))) {
    if (Try(3, "ata")) {
      PendingWord = "i";
      Tense = 1;
      return true;
    }
  }
  if (RULE("H11", Last(3, " oit öit  "_w))) {
    if (Try(3, "ata")) {
      PendingWord = "you";
      Tense = 1;
      return true;
    }
  }
  if (RULE("H12", Last(5, " oimme öimme  "_w))) {
    if (Try(5, "ata")) {
      PendingWord = "we";
      Tense = 1;
      return true;
    }
  }
  // H13: "-sivat" -- simple past.
  if (RULE("H13", Last(5, " sivat sivät "_w))) {
    if (Try(5, "ta")) {
      Tense = 1;
      return true;
    }
  }
  // H14: "-lisi" -- simple past.
  if (RULE("H14", Last(4, " lisi lisi "))) {
    if (Try(1, "ta")) {
      Tense = 1;
      return true;
    }
  }
  // H15: noun + "-mista" -- "from" + participle.
  if (RULE("H15", Within(5, " mista mistä milta miltä "_w))) if (CodesEndWith("01")) {
    if (Try(5, "a")) {
      if (KeepVerb()) {
        Tense = 3;
        PendingWord = "from";
        return true;
      }
    }
  }
  // H16: "-oista" of a -nen word.
  if (RULE("H16", Last(5, " oista öistä "_w))) {
    if (Try(3, "nen")) return true;
  }
  // H17: "-teta" -- "is" + participle.
  if (RULE("H17", Last(4, " tita titä teta tetä deta detä neta netä "_w))) {
    if (Try(3, "taa") || Try(3, "a") || Try(3, "aa")) {
      if (KeepVerb()) {
        Tense = 2;
        PendingWord = "is";
        return true;
      }
    }
  }
  // H18: "-en" -- genitive of a non-verb.
  if (RULE("H18", Last(2, " en "))) {
    if (Try(2, "") || Try(1, "") || Try(2, "i")) {
      if (WordClass != 3) {
        Genitive();
        return true;
      }
      TakeBack();
    }
  }
  // H19: "-tsi" -- simple past.
  if (RULE("H19", Last(3, " tsi "))) {
    if (Try(2, "a")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // H20: "-eidän" -- plural genitive.
  if (RULE("H20", Last(5, " eidan eidän "_w))) {
    if (Try(5, "i")) {
      PluralFlag = 1;
      Genitive();
      return true;
    }
  }
  // H21: "-kon" -- genitive.
  if (RULE("H21", Last(3, " kon kön "_w))) {
    if (Try(2, "ko")) {
      Genitive();
      return true;
    }
  }
  // H22: "-eja" -- plural.
  if (RULE("H22", Last(3, " eja ejä "_w))) {
    if (Try(3, "i")) {
      PluralFlag = 1;
      return true;
    }
  }
  // H23: "-ta" -- the word without it.
  if (RULE("H23", Last(2, " ta tä "_w))) {
    if (Try(2, "")) return true;
  }
  // H24: "-aa" -- plural.
  if (RULE("H24", Last(2, " aa ää "_w))) {
    if (Try(1, "")) {
      PluralFlag = 1;
      return true;
    }
  }
  // H25: "-hty" -- past participle.
  if (RULE("H25", Last(3, " hty "))) {
    if (Try(2, "da")) {
      Tense = 3;
      return true;
    }
  }
  // H26: "-men" -- genitive.
  if (RULE("H26", Last(3, " men "))) {
    if (Try(2, "i")) {
      Genitive();
      return true;
    }
  }
  // H27: "-staan" -- "from".
  if (RULE("H27", Last(5, " staan stään "_w))) {
    if (Try(5, "nen")) {
      PendingWord = "from";
      return true;
    }
  }
  // H28: "-tonta".
  if (RULE("H28", Last(5, " tonta töntä "_w))) {
    if (Try(2, "")) return true;
  }
  // H29: "-laisten" -- plural genitive.
  if (RULE("H29", Last(7, " laisten läisten "_w))) {
    if (Try(4, "nen")) {
      PluralFlag = 1;
      Genitive();
      return true;
    }
  }
  // H30: "-ttuja" -- plural noun, or plural participle adjective.
  if (RULE("H30", Last(5, " ttuja ttyjä iduja idyjä "_w))) {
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
  // H31: "-ju" -- the word with "a".
  if (RULE("H31", Last(2, " ju jy "))) {
    if (Try(0, "a")) return true;
  }
  // H32: "-tele".
  if (RULE("H32", Last(4, " tele "))) {
    if (Try(4, "della")) return true;
  }
  // H33: "-uutta".
  if (RULE("H33", Last(5, " uutta yyttä "_w))) {
    if (Try(3, "s")) return true;
  }
  // H34: "-tit" -- plural.
  if (RULE("H34", Last(3, " tit "))) {
    if (Try(2, "ti")) {
      PluralFlag = 1;
      return true;
    }
  }
  // H35: "-si" -- simple past.
  if (RULE("H35", Last(2, " si "))) {
    if (Try(2, "taa")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  return false;
}

}  // namespace parlento::entry
