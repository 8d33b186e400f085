// Ending rules of the analysis entry, blocks C and D: river names,
// participles, plural and case endings, endings from -sten to -eensa.
// Rules run in this order; `return true` ends the analysis.
#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"
#include "finnish/paradigm.h"
#include "lexicon/lexicon.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento::entry {

bool RunBlockC() {
  Num& TI = TargetIndex;
  // C1: "kemijoella" -- "kemi river", "on".
  if (RULE("C1", Ends("joella"))) {
    NewWord(Left(CurrentWord, Len(CurrentWord) - 6) + " river");
    WordClass = 2;
    PendingWord = "on";
    return true;
  }
  // C2: "hylättyjä" kind "-ettuja" -- plural past participle.
  if (RULE("C2", LAST(6, " ettuja ettyjä "_w))) {
    if (Try(6, "a") || Try(6, "taa")) {
      if (KeepVerb()) {
        WordClass = 3;
        Tense = 3;
        PluralFlag = 1;
        return true;
      }
    }
  }
  // C3: "puhuessa" kind "-uessa" -- "when ... is ...ed".
  if (RULE("C3", LAST(5, " uessa yessä "_w))) {
    if (Try(4, "a")) {
      if (KeepVerb()) {
        PendingWord = "when";
        Tense = 2;
        Past();
        if (Contains(T(TI), " ")) return true;
        Prefix("is ");
        Tense = 0;
        return true;
      }
    }
  }
  // C4: "-maiselta" -- "...-like".
  if (RULE("C4", Ends("maiselta"))) {
    if (Try(8)) {
      Suffix("-like");
      return true;
    }
  }
  // C5: "kokouksien" -- plural genitive.
  if (RULE("C5", Ends("ksien"))) {
    if (Try(5, "s")) {
      Genitive();
      PluralFlag = 1;
      return true;
    }
  }
  // C6: "-misiin" -- "to".
  if (RULE("C6", Ends("misiin"))) {
    if (Try(4, "nen")) {
      PendingWord = "to";
      return true;
    }
  }
  // C7: "-uivat" -- simple past; a find of another class ends the analysis empty.
  if (RULE("C7", LAST(5, " uivat yivät "_w))) {
    if (Try(4, "a")) {
      if (FoundVerb()) {
        Tense = 1;
        return true;
      }
      TakeBack();
      return true;
    }
  }
  // C8: "-nee" -- plural of a verb in -tää; a find of another class ends empty.
  if (RULE("C8", LAST(3, " nee "))) {
    if (Try(2, "tää"_w)) {
      if (FoundVerb()) {
        PluralFlag = 1;
        return true;
      }
      TakeBack();
      return true;
    }
  }
  // C9: "-uu" -- plural.
  if (RULE("C9", LAST(2, " uu yy "))) {
    if (Try(1, "a")) {
      PluralFlag = 1;
      return true;
    }
  }
  // C10: "tullut" kind "-lut" -- perfect.
  if (RULE("C10", LAST(3, " lut lyt "))) {
    if (Try(2, "a")) {
      Tense = 2;
      return true;
    }
  }
  // C11: "-eiksi" -- plural "to be".
  if (RULE("C11", LAST(5, " eiksi "))) {
    if (Try(4)) {
      PluralFlag = 1;
      PendingWord = "to be";
      return true;
    }
  }
  // C12: "-ttua" -- the stem in -ttu.
  if (RULE("C12", LAST(4, " ttua ttyä "_w))) {
    if (Try(1)) return true;
  }
  // C13: "ei sanota" -- after a negation the word becomes "sanotaan" for the rules after.
  if (RULE("C13", LAST(2, " ta tä "_w))) if (NegationSlot > 0) {
    CurrentWord = CurrentWord + Right(CurrentWord, 1) + "n";
  }
  // C14: "-tomien" -- plural genitive of -ton.
  if (RULE("C14", LAST(6, " tomien tömien "_w))) {
    if (Try(6, "on")) {
      Genitive();
      PluralFlag = 1;
      return true;
    }
  }
  // C15: "-mita" -- plural partitive.
  if (RULE("C15", LAST(4, " mita mitä "_w))) {
    if (Try(2, "s")) {
      PluralFlag = 1;
      return true;
    }
  }
  // C16: "-sta" of a -nen word.
  //      (Not where the word before "-sta" is a noun in -i whose plural stem
  //      it is: "kivist\xE4" is "from stones", not "stony" of "kivinen";
  //      "j\xE4rvist\xE4" no name "J\xE4rvinen". The elative rules read it.)
  if (RULE("C16", LAST(3, " sta stä "_w))) {
    if (Try(3, "nen")) {
      const Text base = Left(CurrentWord, Len(CurrentWord) - 3);
      if (!RULE("C16a", Tri(EndsWith(base, "i").is_true() && lexicon::FormHasClass(base.str(), '1') &&
                             CaseStemByRow(base, base) == StemByRow::kPluralOnly))) {
        return true;
      }
      TakeBack();
    }
  }
  // C17: "estä" -- "estää".
  if (RULE("C17", Is("estä"_w))) {
    if (Try(0, "ä"_w)) return true;
  }
  // C18: "-ttujen" -- participle as a noun modifier.
  if (RULE("C18", LAST(6, " ttujen ttyjen "))) {
    if (Try(4, "aa") || Try(7, "taa")) {
      Tense = 3;
      Past();
      Tense = 0;
      WordClass = 4;
      return true;
    }
  }
  // C19: "tulleen" -- "to have come"; only verbs.
  if (RULE("C19", LAST(4, " neen "))) {
    Try(4, "a");
    KeepVerb();
    Try(4, "da");
    KeepVerb();
    Try(5, "taa");
    if (KeepVerb()) {
      Tense = 2;
      Past();
      Prefix("to have ");
      WordClass = 8;
      Tense = 0;
      return true;
    }
  }
  // C20: "-eineen" -- "with".
  if (RULE("C20", LAST(6, " eineen "))) {
    if (Try(6, "i")) {
      PendingWord = "with";
      PluralFlag = 1;
      return true;
    }
  }
  // C21: "-aisiin" -- "to", plural.
  if (RULE("C21", LAST(6, " aisiin äisiin "_w))) {
    if (Try(4, "nen")) {
      PendingWord = "to";
      PluralFlag = 1;
      return true;
    }
  }
  // C22: "-na" -- the word without its last letter.
  if (RULE("C22", LAST(2, " na nä "_w))) {
    if (Try(1)) return true;
  }
  // C23: "-ksiin" -- "to", plural.
  if (RULE("C23", LAST(5, " ksiin "))) {
    if (Try(5, "s")) {
      PendingWord = "to";
      PluralFlag = 1;
      return true;
    }
  }
  // C24: "-sen" of a -nen word -- genitive.
  if (RULE("C24", LAST(3, " sen "))) {
    if (Try(3, "nen")) {
      Genitive();
      return true;
    }
  }
  // C25: "-nnee" -- plural.
  if (RULE("C25", LAST(4, " nnee "))) {
    if (Try(4, "ta")) {
      PluralFlag = 1;
      return true;
    }
  }
  // C26: "-isi" -- "would".
  if (RULE("C26", LAST(3, " isi "))) {
    if (Try(3, "la")) {
      PendingWord = "would";
      return true;
    }
  }
  // C27: "-teita" -- plural.
  if (RULE("C27", LAST(5, " teita teitä "_w))) {
    if (Try(3) || Try(5, "de")) {
      PluralFlag = 1;
      return true;
    }
  }
  // C28: "-seensa" -- the word itself, or "to" with a -nen word.
  if (RULE("C28", LAST(6, " seensa seensä "_w))) {
    if (Try(2)) return true;
    if (Try(6, "nen")) {
      PendingWord = "to";
      return true;
    }
  }
  // C29: "-ta" -- plural.
  if (RULE("C29", LAST(2, " ta tä "_w))) {
    if (Try(2)) {
      // C29a: a base form with "-ta" is the singular partitive ("teetä",
      // "maata", "kaunista": "tea", "land", "beautiful"); only a base in -i
      // ("voita") can be read as a plural.
      if (RULE("C29a", Right(Left(CurrentWord, Len(CurrentWord) - 2), 1) == "i")) PluralFlag = 1;
      return true;
    }
  }
  // C30: "viisi taloa" -- the partitive after a numeral is plural.
  if (RULE("C30", LAST(2, " aa ää "_w))) if (CodesEndWith("05")) {
    if (tag(TI - 1) == "Nu") {
      if (Try(1)) {
        PluralFlag = 1;
        return true;
      }
    }
  }
  // C31a: "liikaa suolaa", "paljon kermaa", "Keitossa on suolaa": after a
  //       word of quantity or a form of "olla" a word in "-aa" whose stem is
  //       a noun is the noun's partitive ("salt"), not the verb in "-ata"
  //       C31 reads ("Hän suolaa keiton." keeps the verb).
  //       (Each test nested: a read before the first word must not pass.)
  if (LAST(2, " aa ää "_w) && (SourceIndex > 2).is_true() && !CurrentWord.bad() && CurrentWord.str().size() > 4) {
    const std::string w = CurrentWord.str();
    if (LCaseIn(S(SourceIndex - 2), " liikaa paljon vähän lisää tarpeeksi enemmän hieman vähemmän on oli ole "_w).is_true() &&
        lexicon::FormHasClass(std::string_view(w).substr(0, w.size() - 1), '1') && RULE("C31a", Tri(true)) && Try(1)) {
      return true;
    }
  }
  // C31b: so after a receiver in the allative: "Anna minulle suolaa." --
  //       "Give me salt" (was "salts", the verb "suolata"), "Voisitko antaa
  //       isälle kermaa?".
  if (LAST(2, " aa ää "_w) && (SourceIndex > 2).is_true() && !CurrentWord.bad() && CurrentWord.str().size() > 4) {
    const std::string w = CurrentWord.str();
    const Text before = LCase(S(SourceIndex - 2));
    if (!before.bad() && before.str().size() > 4 && (EndsWith(before, "lle")).is_true() &&
        lexicon::FormHasClass(std::string_view(w).substr(0, w.size() - 1), '1') && RULE("C31b", Tri(true)) && Try(1)) {
      return true;
    }
  }
  // C31: "-aa" -- plural, with "ta".
  if (RULE("C31", LAST(2, " aa ää "_w))) {
    if (Try(1, "ta")) {
      PluralFlag = 1;
      return true;
    }
  }
  // C32: "-ien" -- plural genitive.
  if (RULE("C32", WITHIN(3, " ien "))) {
    if (Try(2)) {
      PluralFlag = 1;
      Genitive();
      return true;
    }
  }
  // C33: "-en" -- genitive.
  if (RULE("C33", WITHIN(2, " en "))) {
    if (Try(2)) {
      Genitive();
      return true;
    }
  }
  // C34: "-ene".
  if (RULE("C34", WITHIN(3, " ene "))) {
    if (Try(2, "a")) return true;
  }
  // C35: "-lut" -- plural, or perfect.
  if (RULE("C35", LAST(3, " lut lyt "))) {
    if (Try(1)) {
      PluralFlag = 1;
      return true;
    }
    if (Try(2, "la")) {
      Tense = 2;
      return true;
    }
  }
  // C36: "-kuttu" -- past participle.
  if (RULE("C36", LAST(5, " kuttu kytty "))) {
    if (Try(4, "kua")) {
      Tense = 3;
      return true;
    }
  }
  return false;
}

bool RunBlockD() {
  // D1: "-sten" -- plural genitive of a -nen word.
  if (RULE("D1", LAST(4, " sten "))) {
    if (Try(4, "nen")) {
      PluralFlag = 1;
      Genitive();
      return true;
    }
  }
  // D2: "-det" -- plural.
  if (RULE("D2", LAST(3, " det "))) {
    if (Try(3, "si")) {
      PluralFlag = 1;
      return true;
    }
  }
  // D3: "suomalaiset" -- plural.
  if (RULE("D3", LAST(6, " laiset läiset "_w))) {
    if (Try(3, "nen")) {
      PluralFlag = 1;
      return true;
    }
  }
  // D4: "-eiden" -- plural genitive.
  if (RULE("D4", LAST(5, " eiden "))) {
    if (Try(4, "")) {
      Genitive();
      PluralFlag = 1;
      return true;
    }
  }
  // D5: "-teli" -- simple past.
  if (RULE("D5", LAST(4, " teli "))) {
    if (Try(1, "la")) {
      Tense = 1;
      return true;
    }
  }
  // D6: "alettu" -- "started".
  if (RULE("D6", InList(CurrentWord, " alettua alettu ").is_true())) {
    NewWord("start");
    WordClass = 3;
    Tense = 2;
    return true;
  }
  // D7: "oppiakseen" -- "in order to learn"; a noun gets "to".
  if (RULE("D7", LAST(5, " kseen "))) {
    if (Try(5, "s") || Try(5, "")) {
      if (FoundVerb()) {
        Prefix("in order to ");
        WordClass = 8;
        return true;
      }
      PendingWord = "to";
      return true;
    }
  }
  // D8: "-mmista" -- "from" the comparative.
  if (RULE("D8", LAST(6, " mmista mmistä "_w))) {
    if (Try(6, "n") || Try(5, "pi")) {
      PendingWord = "from";
      return true;
    }
  }
  // D9: "-isia" -- plural.
  if (RULE("D9", LAST(4, " isia isiä "_w))) {
    if (Try(3, "nen")) {
      PluralFlag = 1;
      return true;
    }
  }
  // D10: "sanottua" kind "-tettua" -- "when" + participle.
  if (RULE("D10", LAST(6, " tettua tettyä "_w))) {
    if (Try(5, "aa") || Try(5, "taa")) {
      if (KeepVerb()) {
        Tense = 3;
        PendingWord = "when";
        return true;
      }
    }
  }
  // D11: "-sella" / "-sessa" of a -nen word -- "on" / "in".
  if (RULE("D11", LAST(5, " sella sellä sessa sessä "_w))) {
    if (Try(5, "nen")) {
      if (Mid(CurrentWord, Len(CurrentWord) - 1, 1) == "l") {
        PendingWord = "on";
        return true;
      }
      PendingWord = "in";
      return true;
    }
  }
  // D12: "-hun" -- "to".
  if (RULE("D12", LAST(3, " hun "))) {
    if (Try(3, "")) {
      PendingWord = "to";
      return true;
    }
  }
  // D13: "-kea" -- the partitive of a -ki word.
  if (RULE("D13", LAST(3, " kea keä "_w))) {
    if (Try(2, "i")) return true;
  }
  // D14: "-ksena" -- "as".
  if (RULE("D14", LAST(5, " ksena ksenä "_w))) {
    if (Try(5, "s")) {
      PendingWord = "as";
      return true;
    }
  }
  // D15: "-mat" -- plural.
  if (RULE("D15", LAST(3, " mat mät "_w))) {
    if (Try(1, "")) {
      PluralFlag = 1;
      return true;
    }
  }
  // D16: "-sisivat" -- "would", "their".
  if (RULE("D16", LAST(7, " sisivat sisivät "_w))) {
    if (Try(7, "ta")) {
      if (KeepVerb()) {
        PendingWord = "would";
        SubjectPossessive = "their";
        return true;
      }
    }
  }
  // D17: "-ivat" -- simple past.
  if (RULE("D17", LAST(4, " ivat ivät "_w))) {
    if (Try(3, "a")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // D18: "-lut" -- perfect.
  if (RULE("D18", LAST(3, " lut lyt "))) {
    if (Try(2, "a")) {
      Tense = 2;
      return true;
    }
  }
  // D19: "-ttu" -- past participle.
  if (RULE("D19", LAST(3, " ttu tty "))) {
    if (Try(2, "a")) {
      Tense = 3;
      return true;
    }
  }
  // D20: "talonsa" -- the subject's possessive; the cut-3 form only as a noun or name.
  if (RULE("D20", LAST(3, " nsa nsä "_w))) {
    bool found = Try(3, "");
    if (found && WordClass > 2) {
      TakeBack();
      found = false;
    }
    if (found || Try(2, "")) {
      PendingWord = SubjectPossessive;
      return true;
    }
  }
  // D21: "-si" -- simple past.
  if (RULE("D21", LAST(2, " si "))) {
    if (Try(1, "yä"_w) || Try(1, "ua") || Try(1, "ia")) {
      Tense = 1;
      return true;
    }
  }
  // D22: "olevansa" -- the participle itself, or "to be".
  if (RULE("D22", LAST(5, " vansa vänsä "_w))) {
    if (Try(2, "")) return true;
    if (Try(3, "")) {
      WordClass = 9;
      Prefix("to be ");
      return true;
    }
  }
  // D23: "tehneensä" -- "to have done".
  if (RULE("D23", LAST(5, " eensa eensä "_w))) {
    if (Try(5, "a")) {
      Tense = 2;
      Past();
      Tense = 0;
      WordClass = 8;
      Prefix("to have ");
      return true;
    }
  }
  return false;
}

}  // namespace parlento::entry
