// Ending rules of the analysis entry, blocks I to K: participles, -isi
// conditionals, past stems, local cases, four whole words, questions and
// plural verbs. Rules run in this order; `return true` ends the analysis.
#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"
#include "finnish/paradigm.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento::entry {

bool RunBlockI() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // I1: "-nnut" -- perfect.
  if (RULE("I1", LAST(4, " nnut nnyt "))) {
    if (Try(4, "ta") || Try(4, "a")) {
      Tense = 2;
      return true;
    }
  }
  // I2: "-oita" -- a verb in -taa, or plural partitive.
  if (RULE("I2", LAST(4, " oita öitä "_w))) {
    if (Try(1, "taa")) return true;
    if (Try(4, "a")) {
      PluralFlag = 1;
      return true;
    }
  }
  // I3: "-ta" -- imperative of a verb in -taa.
  if (RULE("I3", LAST(2, " ta tä "_w))) {
    if (Try(1, "taa")) {
      if (KeepVerb()) return true;
    }
  }
  // I4: "paremmin" -- the comparative.
  if (RULE("I4", LAST(4, " mmin "))) {
    if (Try(3, "pi")) return true;
  }
  // I5: "-neet" -- perfect.
  if (RULE("I5", LAST(4, " neet "))) {
    if (Try(4, "a")) {
      Tense = 2;
      return true;
    }
  }
  // I6: "-sta" -- the word without it.
  if (RULE("I6", LAST(3, " sta stä "_w))) {
    if (Try(2, "")) return true;
  }
  // I7: "-tomilla" -- "with". The name "Tomilla" is the ending alone: its
  // empty stem and "on" would be the verb "on".
  if (RULE("I7", LAST(7, " tomilla tömällä "_w) && Len(CurrentWord) > 7)) {
    if (Try(7, "on")) {
      PendingWord = "with";
      return true;
    }
  }
  // I8: "-tuja" -- plural participle, or plural.
  if (RULE("I8", LAST(4, " tuja tyjä "_w))) {
    if (Try(4, "a") || Try(3, "aa") || Try(4, "da")) {
      Tense = 3;
      PluralFlag = 1;
      return true;
    }
    if (Try(2, "")) {
      PluralFlag = 1;
      return true;
    }
  }
  // I9: "-ojen" -- plural genitive.
  if (RULE("I9", LAST(4, " ojen öjen "_w))) {
    if (Try(4, "a")) {
      Genitive();
      PluralFlag = 1;
      return true;
    }
  }
  // I10: "laulaen" -- "singing".
  if (RULE("I10", LAST(3, " aen äen len "_w))) {
    if (Try(2, "a") || Try(2, "")) {
      if (KeepVerb()) {
        IngFormFlag = 1;
        Ing();
        WordClass = 81;
        IngFormFlag = 0;
        return true;
      }
    }
  }
  // I11: "-kottu" -- past participle.
  if (RULE("I11", LAST(5, " kottu kötty "_w))) {
    if (Try(3, "a")) {
      Tense = 3;
      return true;
    }
  }
  // I12: "-miseen" -- "to" + verbal noun with an -ing gloss.
  if (RULE("I12", LAST(6, " miseen misiin "))) {
    if (Try(4, "nen")) {
      if (EndsWith(T(TI), "ing")) {
        PendingWord = "to";
        return true;
      }
      TakeBack();
    }
  }
  // I13: "-masta" -- "from".
  if (RULE("I13", LAST(5, " masta mästä "_w))) {
    if (Try(4, "inen")) {
      // I13a: "Lakkasin tupakoimasta." -- "I stopped smoking.": after a
      //       verb of stopping the -ing form is its object, without "from".
      if (!RULE("I13a", InList(PreviousLookedUpForm, " lakata lopettaa "))) Prefix("from ");
      WordClass = 8;
      return true;
    }
    if (Try(5, "a")) {
      Tense = 3;
      Past();
      Tense = 0;
      WordClass = 5;
      PendingWord = "from";
      return true;
    }
  }
  // I14: "Helsingistä" -- "from" a capitalised name.
  if (RULE("I14", WITHIN(4, " ilta iltä  ista istä"_w))) if (BeginsWithCapital(S(SI))) {
    if (Try(3, "") || Try(4, "")) {
      PendingWord = "from";
      return true;
    }
  }
  // I15: "-etkin" -- "also", plural.
  if (RULE("I15", WITHIN(5, " etkin "))) {
    if (Try(5, "")) {
      PluralFlag = 1;
      PendingWord = "also";
      return true;
    }
  }
  // I16: the word is saved; "-isivatkin" is tried as "-isi".
  STEP("I16");
  SavedWord = CurrentWord;
  if (WITHIN(9, " isivatkin isivätkin "_w)) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 6);
  // I17: "-isi" -- simple past, or "would".
  if (RULE("I17", WITHIN(3, " isi "))) {
    if (Try(2, "da") || Try(2, "ta")) {
      Tense = 1;
      return true;
    }
    if (Try(3, "a") || Try(4, "ta")) {
      PendingWord = "would";
      return true;
    }
  }
  // I18: the whole word again: "-isi" -- "would", or simple past.
  Restore();
  if (RULE("I18", WITHIN(3, " isi "))) {
    if (Try(3, "a")) {
      PendingWord = "would";
      return true;
    }
    if (Try(2, "sta")) {
      Tense = 1;
      return true;
    }
  }
  // I19: "olevan" -- "to be ...ing".
  if (RULE("I19", LAST(3, " van vän "_w))) {
    if (Try(3, "a")) {
      IngFormFlag = 1;
      Ing();
      IngFormFlag = 0;
      Prefix("to be ");
      WordClass = 9;
      return true;
    }
  }
  // I20: "-tin", "-tit" -- "you", plural, or "i"/"you" + simple past.
  if (RULE("I20", LAST(3, " tin tit "))) {
    if (Try(1, "")) {
      if (FoundVerb()) {
        PendingWord = "you";
        return true;
      }
      if (WordClass < 3) {
        PluralFlag = 1;
        return true;
      }
      TakeBack();
    }
    if (Try(2, "a") || Try(2, "taa")) {
      if (KeepVerb()) {
        if (EndsWith(S(SI), "n")) {
          PendingWord = "i";
        } else {
          PendingWord = "you";
        }
        Tense = 1;
        return true;
      }
    }
  }
  // I21: "-ta" of an -i word.
  if (RULE("I21", LAST(2, " ta tä "_w))) {
    if (Try(2, "i")) return true;
  }
  // I22: "-ettu" -- past participle.
  if (RULE("I22", LAST(4, " ettu etty "))) {
    if (Try(4, "aa")) {
      if (KeepVerb()) {
        Tense = 3;
        return true;
      }
    }
  }
  // I23: "-si" -- simple past.
  if (RULE("I23", LAST(2, " si "))) {
    if (Try(2, "ta")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // I24: "-misien" -- genitive.
  if (RULE("I24", LAST(6, " misien "))) {
    if (Try(4, "nen")) {
      Genitive();
      return true;
    }
  }
  // I25: "-ksen" -- genitive.
  if (RULE("I25", LAST(4, " ksen "))) {
    if (Try(4, "s")) {
      Genitive();
      return true;
    }
  }
  // I26: "-jiin" -- "to", plural.
  if (RULE("I26", LAST(4, " jiin "))) {
    if (Try(3, "a")) {
      PendingWord = "to";
      PluralFlag = 1;
      return true;
    }
  }
  // I27: "-teesta" -- "from".
  if (RULE("I27", LAST(6, " teesta teestä "_w))) {
    if (Try(6, "e")) {
      PendingWord = "from";
      return true;
    }
  }
  // I28: "-kin" -- genitive of a -ki word.
  if (RULE("I28", LAST(3, " kin "))) {
    if (Try(2, "ki")) {
      Genitive();
      return true;
    }
  }
  // I29: "-lisen" -- genitive.
  if (RULE("I29", LAST(5, " lisen "))) {
    if (Try(3, "nen")) {
      Genitive();
      return true;
    }
  }
  // I30: "-tuun" -- "to" + participle.
  if (RULE("I30", LAST(4, " tuun tyyn "))) {
    if (Try(4, "da")) {
      if (KeepVerb()) {
        Tense = 3;
        PendingWord = "to";
        return true;
      }
    }
  }
  return false;
}

bool RunBlockJ() {
  Num& TI = TargetIndex;
  // J1: "-sti" -- simple past.
  if (RULE("J1", LAST(3, " sti "))) {
    if (Try(1, "aa")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // J2: "nopeasti" -- the adjective.
  if (RULE("J2", LAST(3, " sti "))) {
    if (Try(3)) {
      if (FoundClass(5)) return true;
      TakeBack();
    }
  }
  // J3: "-tettua" -- "be" + participle.
  if (RULE("J3", WITHIN(6, " tettua tettyä "_w))) {
    if (Try(5, "aa") || Try(5, "taa")) {
      Tense = 2;
      Past();
      Prefix("be ");
      return true;
    }
  }
  // J4: "-visi" -- simple past.
  if (RULE("J4", LAST(4, " visi "))) {
    if (Try(2, "ta")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // J5: "-mmilla" -- "with".
  if (RULE("J5", LAST(6, " mmilla mmillä "_w))) {
    if (Try(5, "pi")) {
      PendingWord = "with";
      return true;
    }
  }
  // J6: "-ksiaan" -- the subject's possessive, plural.
  if (RULE("J6", LAST(6, " ksiaan ksiään "_w))) {
    if (Try(6, "s")) {
      PendingWord = SubjectPossessive;
      PluralFlag = 1;
      return true;
    }
  }
  // J7: "-llisen" -- genitive.
  if (RULE("J7", LAST(6, " llisen "))) {
    if (Try(1, "sti")) {
      Genitive();
      return true;
    }
  }
  // J8: noun + "-oista" -- "from", plural.
  if (RULE("J8", LAST(5, " oista öistä "_w))) if (CodesEndWith("01")) {
    if (Try(4)) {
      PluralFlag = 1;
      PendingWord = "from";
      return true;
    }
  }
  // J9: "-televathan".
  if (RULE("J9", LAST(10, " televathan televäthän "_w))) {
    if (Try(10, "ella")) return true;
  }
  // J10: "a-talkissa" -- "in A-talk", the discussion programme.
  if (RULE("J10", Is("a-talkissa"))) {
    NewWord("in A-talk");
    WordClass = 8;
    return true;
  }
  // J11: "-ttavaa" -- an -ing adjective.
  if (RULE("J11", LAST(8, " dettavaa dettävää tettevaa tettevää tettavaa tettävää duttavaa dyttävää "_w))) {
    if (Try(7, "taa")) {
      if (KeepVerb()) {
        IngFormFlag = 1;
        Ing();
        IngFormFlag = 0;
        WordClass = 5;
        return true;
      }
    }
  }
  // J12: noun + "-ttava" -- "must".
  if (RULE("J12", LAST(7, " dettava dettävä tettava tettävä duttava dyttävä "_w))) if (CodesEndWith("01")) if (!Contains(ClassHistory, "95")) {
    if (Try(6, "taa") || Try(6, "aa")) {
      if (KeepVerb()) {
        Prefix("must ");
        WordClass = 8;
        return true;
      }
    }
  }
  // J13: noun + "-vat" after a preposition -- an adjective.
  if (RULE("J13", LAST(3, " vat vät "_w))) if (CodesEndWith("01")) if (PreviousPendingWord != "") {
    if (Try(1)) {
      if (FoundClass(5)) return true;
      TakeBack();
    }
  }
  // J14: "jääkö" -- "does ... stay".
  if (RULE("J14", Is("jääkö"_w))) {
    NewWord("does");
    WordClass = 8;
    DeferredWord = "stay";
    return true;
  }
  // J15: "ei eroteta" -- the negation slot is emptied, "is not" waits.
  if (RULE("J15", LAST(3, " eta etä "_w))) if (NegationSlot > 0) {
    if (Try(2, "a")) {
      if (KeepVerb()) {
        SetCode(NegationSlot, "08");
        T(NegationSlot) = "";
        Tense = 2;
        PendingWord = "is not";
        return true;
      }
    }
  }
  // J16..J18: "-sta": after an adjective the word itself, else "from", else a verb.
  if (RULE("J16", LAST(3, " sta stä "_w))) if (CodesEndWith("05")) {
    if (Try(2)) return true;
  }
  if (RULE("J17", LAST(3, " sta stä "_w))) {
    if (Try(3)) {
      PendingWord = "from";
      return true;
    }
  }
  if (RULE("J18", LAST(3, " sta stä "_w))) {
    if (Try(3, "nen") || Try(0, "a")) {
      if (KeepVerb()) return true;
    }
  }
  // J19: "-kselle" -- "to".
  if (RULE("J19", LAST(6, " kselle "))) {
    if (Try(6, "s")) {
      PendingWord = "to";
      return true;
    }
  }
  // J20: "-kkaa" -- plural imperative.
  if (RULE("J20", LAST(4, " kkaa kkää "_w))) {
    if (Try(3, "ata")) {
      if (KeepVerb()) {
        PluralFlag = 1;
        return true;
      }
    }
  }
  // J21: "-kasivat" -- simple past.
  if (RULE("J21", LAST(7, " kasivat käsivät "_w))) {
    if (Try(7, "ata")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // J22: "-iita" -- plural.
  if (RULE("J22", LAST(4, " iita iitä "_w))) {
    if (Try(3, "s")) {
      PluralFlag = 1;
      return true;
    }
  }
  // J23: "-paan" -- "to".
  if (RULE("J23", LAST(4, " paan pään "_w))) {
    if (Try(3, "i")) {
      PendingWord = "to";
      return true;
    }
  }
  // J24: "-joina" -- "as", plural.
  if (RULE("J24", LAST(5, " joina jöinä "_w))) {
    if (Try(4, "a")) {
      PluralFlag = 1;
      PendingWord = "as";
      return true;
    }
  }
  // J25: "-jian" -- plural genitive.
  if (RULE("J25", LAST(4, " jian jiän "_w))) {
    if (Try(3, "a")) {
      PluralFlag = 1;
      Genitive();
      return true;
    }
  }
  // J26: "-oi" -- a verb in -oida; plural after a singular noun.
  if (RULE("J26", LAST(2, " oi öi "_w))) {
    if (Try(0, "da")) {
      if (CodesEndWith("01") && PluralSubject == 0) PluralFlag = 1;
      return true;
    }
  }
  // J27: "-tui" -- simple past.
  if (RULE("J27", LAST(3, " tui tyi "))) {
    if (Try(1, "a")) {
      Tense = 1;
      return true;
    }
  }
  // J28: "-pat" -- plural.
  if (RULE("J28", LAST(3, " pat pät "_w))) {
    if (Try(2, "pa")) {
      PluralFlag = 1;
      return true;
    }
  }
  // J29: "tulvii" -- "flood".
  if (RULE("J29", Is("tulvii"))) {
    NewWord("flood");
    WordClass = 3;
    PluralFlag = 1;
    return true;
  }
  // J30: "lehdolla" -- the family name Lehto, "on".
  if (RULE("J30", Is("lehdolla"))) {
    NewWord("Lehto");
    WordClass = 1;
    PendingWord = "on";
    return true;
  }
  (void)TI;
  return false;
}

bool RunBlockK() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Restore();
  // K1: "tuleeko" -- "does" ... the verb waits.
  if (RULE("K1", LAST(4, " eeko eekö "_w))) {
    if (Try(4, "ta") || Try(4, "la")) {
      DeferredWord = T(TI);
      T(TI) = "does";
      WordClass = 3;
      return true;
    }
  }
  // K2: "tekemästä" -- "from", "... by".
  if (RULE("K2", LAST(5, " masta mästä "_w))) {
    if (Try(5, "a") || Try(5, "da")) {
      if (KeepVerb()) {
        Tense = 2;
        PendingWord = "from";
        Suffix(" by");
        return true;
      }
    }
  }
  // K3: "-masta" of a -mainen word -- "from".
  if (RULE("K3", LAST(5, " masta mästä "_w))) {
    if (Try(4, "inen")) {
      PendingWord = "from";
      return true;
    }
  }
  // K4: "-kaa" -- plural.
  if (RULE("K4", LAST(3, " kaa kää "_w))) {
    if (Try(3, "ata")) {
      PluralFlag = 1;
      return true;
    }
  }
  // K5: "-vissa" -- "in", plural adjective.
  if (RULE("K5", WITHIN(5, " vissa vissä "_w))) {
    if (Try(4, "a")) {
      // (Where the adjective's row has another plural stem the word is not
      // its form: "kiviss\xE4" is no "kiva", whose plural is "kivoissa".)
      if (FoundClass(5) &&
          !RULE("K5a", Tri(CaseStemByRow(Left(CurrentWord, Len(CurrentWord) - 3), LookedUpForm) == StemByRow::kNeither))) {
        PendingWord = "in";
        PluralFlag = 1;
        return true;
      }
      TakeBack();
    }
  }
  // K6: "-neita" -- plural noun.
  if (RULE("K6", LAST(5, " neita neitä "_w))) {
    if (Try(3)) {
      if (WordClass < 3) {
        PluralFlag = 1;
        return true;
      }
      TakeBack();
    }
  }
  // K7: "-neita" -- participle adjective ("be " and "become " go).
  if (RULE("K7", LAST(5, " neita neitä "_w))) {
    if (Try(5, "ta") || Try(5, "a")) {
      if (BeginsWith(T(TI), "be ")) {
        T(TI) = Replace(T(TI), "be ", "");
        WordClass = 5;
        return true;
      }
      if (BeginsWith(T(TI), "become ")) {
        T(TI) = Replace(T(TI), "become ", "");
        WordClass = 5;
        return true;
      }
      ParticipleAdjective();
      return true;
    }
  }
  // K8: "-eita" -- plural.
  if (RULE("K8", LAST(4, " eita eitä "_w))) {
    if (Try(3) || Try(3, "a") || Try(4, "i")) {
      PluralFlag = 1;
      return true;
    }
  }
  // K9: "tulisiko" -- "would" ... the verb waits.
  if (RULE("K9", LAST(5, " isiko isikö "_w))) {
    if (Try(5, "a")) {
      DeferredWord = T(TI);
      T(TI) = "would";
      WordClass = 3;
      return true;
    }
  }
  // K10: "-isivätkö" -- "would" ... "be" + participle waits.
  if (RULE("K10", LAST(8, " isivatko isivätkö "_w))) {
    if (Try(8, "a") || Try(8, "taa")) {
      if (!Contains(T(TI), " ")) {
        Tense = 2;
        Past();
        Prefix("be ");
        Tense = 0;
      }
      DeferredWord = T(TI);
      T(TI) = "would";
      WordClass = 8;
      return true;
    }
  }
  // K11: "-oilleen" -- "to his", plural.
  if (RULE("K11", LAST(7, " oilleen öilleen "_w))) {
    if (Try(7, "a")) {
      PluralFlag = 1;
      PendingWord = "to his";
      return true;
    }
  }
  // K12: "-killeen" -- "to his".
  if (RULE("K12", LAST(7, " killeen "))) {
    if (Try(6, "ki")) {
      PendingWord = "to his";
      return true;
    }
  }
  // K13: "tulleen" kind "-lleen" -- "to have" + participle.
  if (RULE("K13", LAST(5, " lleen "))) {
    if (Try(3, "a")) {
      if (KeepVerb()) {
        Tense = 2;
        Past();
        Prefix("to have ");
        Tense = 0;
        WordClass = 8;
        return true;
      }
    }
  }
  // K14: "-tiin" -- "was" + participle.
  if (RULE("K14", LAST(4, " tiin "))) {
    if (Try(4, "da")) {
      PendingWord = "was";
      Tense = 2;
      return true;
    }
  }
  // K15: "-set" -- plural of a -nen word.
  if (RULE("K15", LAST(3, " set "))) {
    if (Try(3, "nen")) {
      PluralFlag = 1;
      return true;
    }
  }
  // K16: "-avissa" -- "can be" + participle.
  if (RULE("K16", LAST(6, " avissa ävissä "_w))) {
    if (Try(5, "a")) {
      if (KeepVerb()) {
        Tense = 2;
        Past();
        Tense = 0;
        Prefix("can be ");
        WordClass = 9;
        return true;
      }
    }
  }
  // K17: "-teille" -- "to", plural.
  if (RULE("K17", LAST(6, " teille "))) {
    if (Try(6, "de")) {
      PendingWord = "to";
      PluralFlag = 1;
      return true;
    }
  }
  // K18: "-levat" -- a verb.
  if (RULE("K18", LAST(5, " levat levät "_w))) {
    if (Try(4, "la")) {
      if (KeepVerb()) return true;
    }
  }
  // K19: "-mia" -- past participle.
  if (RULE("K19", LAST(3, " mia miä "_w))) {
    if (Try(3, "a") || Try(3)) {
      if (KeepVerb()) {
        Tense = 3;
        return true;
      }
    }
  }
  // K20: "-mat", "-mia" -- plural of a non-verb.
  if (RULE("K20", LAST(3, " mat mät mia miä "_w))) {
    if (Try(1) || Try(2, "a")) {
      if (WordClass != 3) {
        PluralFlag = 1;
        return true;
      }
      TakeBack();
    }
  }
  // K21: "-laisisia" -- "people of".
  if (RULE("K21", LAST(8, " laisisia läisisiä "_w))) {
    if (Try(8)) {
      Prefix("people of ");
      return true;
    }
  }
  // K22: "-mpaa" -- plural.
  if (RULE("K22", LAST(4, " mpaa mpää "_w))) {
    if (Try(3, "mata")) {
      if (KeepVerb()) {
        PluralFlag = 1;
        return true;
      }
    }
  }
  // K23: "-voi" -- simple past.
  if (RULE("K23", LAST(3, " voi vöi "_w))) {
    if (Try(2, "ata")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // K24, K25: "-kaa" -- plural, or "please" + the verb.
  if (RULE("K24", LAST(3, " kaa kää "_w))) {
    if (Try(1)) {
      PluralFlag = 1;
      return true;
    }
  }
  if (RULE("K25", LAST(3, " kaa kää "_w))) {
    if (Try(3, "a")) {
      if (WordClass == 3) {
        Prefix("please ");
        WordClass = 8;
      }
      return true;
    }
  }
  // K26..K28: noun + "-vat" after "and", "or", or its own partitive -- a verb.
  if (RULE("K26", LAST(3, " vat vät "_w))) if (CodesEndWith("01")) if (PreviousPendingWord == "") if (Contains(T(TI - 1), " and ")) {
    if (Try(3, "a")) {
      if (KeepVerb()) return true;
    }
  }
  if (RULE("K27", LAST(3, " vat vät "_w))) if (CodesEndWith("01")) if (PreviousPendingWord == "") if (Contains(T(TI - 1), " or ")) {
    if (Try(3, "a")) {
      if (KeepVerb()) return true;
    }
  }
  if (RULE("K28", LAST(3, " vat vät "_w))) if (CodesEndWith("01")) if (PreviousPendingWord == "") if (S(SI - 2) == PreviousLookedUpForm + "a") {
    if (Try(3, "a")) {
      if (KeepVerb()) return true;
    }
  }
  // K29: "-sivat" -- simple past.
  if (RULE("K29", LAST(5, " sivat sivät "_w))) {
    if (Try(5, "ta") || Try(5, "taa") || Try(5, "a")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // K30: "-vat" after a plural word -- "their".
  if (RULE("K30", LAST(3, " vat vät "_w))) if (SI > 2) if (EndsWith(S(SI - 2), "t")) {
    if (Try(3, "a") || Try(4, "ta") || Try(4, "ea")) {
      SubjectPossessive = "their";
      return true;
    }
  }
  // K31: "they" + "-vat" -- "their".
  if (RULE("K31", LAST(3, " vat vät "_w))) if (CodesEndWith("29")) if (T(TI - 1) == "they") {
    if (Try(3, "a") || Try(4, "la") || Try(3)) {
      SubjectPossessive = "their";
      return true;
    }
  }
  return false;
}

}  // namespace parlento::entry
