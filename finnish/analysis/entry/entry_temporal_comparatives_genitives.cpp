// Ending rules of the analysis entry, blocks E and F: endings from -essa to
// -nee and from -aisessa to -mien. Rules run in this order; `return true`
// ends the analysis.
#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"
#include "english/place_nouns.h"
#include "finnish/verb_forms.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento::entry {

namespace {

// A form of "käydä" stands one or two words before the word, in its
// clause: "Kävin kaupassa ostamassa maitoa."
bool WentThereToDo() {
  for (int back = 2; back <= 4; back += 2) {
    if ((SourceIndex - back < 1).is_true()) return false;
    const Text& separator = S(SourceIndex - back + 1).get();
    if (separator.bad() || Contains(separator, ",").is_true()) return false;
    const Text word = LCase(S(SourceIndex - back).get());
    if (word.bad()) return false;
    const verb_forms::Reading* reading = verb_forms::Find(word.str());
    if (reading != nullptr) return reading->headword == "k\xE4yd\xE4";
  }
  return false;
}

}  // namespace

bool RunBlockE() {
  Num& TI = TargetIndex;
  // E1: noun + "tehdessä" -- "is doing", "as".
  if (RULE("E1", LAST(4, " essa essä "_w))) if (CodesEndWith("01")) {
    if (Try(4, "a") || Try(4, "taa") || Try(5, "taa") || Try(5, "aa")) {
      if (KeepVerb()) {
        IngFormFlag = 1;
        Ing();
        Prefix("is ");
        WordClass = 8;
        IngFormFlag = 0;
        PendingWord = "as";
        return true;
      }
    }
  }
  // E2: noun + "-essa"/"-ttua" -- "after" + participle.
  if (RULE("E2", LAST(4, " essa essä ttua ttyä "_w))) if (CodesEndWith("01")) {
    if (Try(4, "a") || Try(5, "taa") || Try(5, "aa")) {
      if (KeepVerb()) {
        Tense = 2;
        Past();
        PendingWord = "after";
        WordClass = 9;
        Tense = 0;
        return true;
      }
    }
  }
  // E3: "rikkaan" -- genitive of a -kas adjective.
  if (RULE("E3", WITHIN(4, " kaan kään "_w))) {
    if (Try(4, "as")) {
      Genitive();
      return true;
    }
  }
  // E4: "-nnut" -- perfect.
  if (RULE("E4", WITHIN(4, " nnut nnyt "))) {
    if (Try(3, "na") || Try(4, "ta") || Try(4, "ttaa") || Try(4, "a")) {
      Tense = 2;
      return true;
    }
  }
  // E5: "-nut", "-lut", "-sut" -- perfect, plural, or a participle in -tu.
  if (RULE("E5", WITHIN(3, " nut nyt lut lyt sut syt "))) {
    if (Try(3, "da") || Try(3, "a") || Try(3, "na")) {
      Tense = 2;
      return true;
    }
    if (Try(1, "")) {
      PluralFlag = 1;
      return true;
    }
    if (Try(3, "tu")) {
      if (KeepVerb()) {
        PluralFlag = 1;
        return true;
      }
    }
    if (Try(3, "ta") || Try(2, "a")) {
      Tense = 2;
      return true;
    }
  }
  // E6: "-lista" of a -linen word.
  if (RULE("E6", LAST(5, " lista listä "_w))) {
    if (Try(3, "nen")) return true;
  }
  // E7: "opettajana" -- "as".
  if (RULE("E7", LAST(2, " na nä "_w))) {
    if (Try(2, "")) {
      PendingWord = "as";
      return true;
    }
  }
  // E8: "-sti" -- simple past.
  if (RULE("E8", LAST(3, " sti "))) {
    if (Try(1, "aa")) {
      Tense = 1;
      return true;
    }
  }
  // E9: "-ksessa" -- "in".
  if (RULE("E9", LAST(6, " ksessa ksessä "_w))) {
    if (Try(6, "s")) {
      PendingWord = "in";
      return true;
    }
  }
  // E10: "-kseensa" -- "to".
  if (RULE("E10", LAST(7, " kseensa kseensä "_w))) {
    if (Try(7, "s")) {
      PendingWord = "to";
      return true;
    }
  }
  // E11: "-keensa" -- "to".
  if (RULE("E11", LAST(6, " keensa keensä "_w))) {
    if (Try(5, "i")) {
      PendingWord = "to";
      return true;
    }
  }
  // E12: "-tettu" -- past participle.
  if (RULE("E12", LAST(5, " tettu tetty "))) {
    if (Try(4, "taa") || Try(4, "aa")) {
      Tense = 3;
      return true;
    }
  }
  // E13: "tullessa" -- "when coming".
  if (RULE("E13", LAST(4, " essa essä "_w))) {
    if (Try(4, "a") || Try(8, "taa")) {
      if (KeepVerb()) {
        if (CodesEndWith("01")) {
          IngFormFlag = 1;
          Ing();
          Prefix("when ");
          IngFormFlag = 0;
          WordClass = 81;
          return true;
        }
        IngFormFlag = 1;
        PendingWord = "when";
        return true;
      }
    }
  }
  // E14: "-lainen".
  if (RULE("E14", LAST(6, " lainen läinen "_w))) {
    if (Try(6, "")) return true;
  }
  // E15..E17: "-laisesta" -- "from".
  if (RULE("E15", LAST(8, " laisesta läisestä "_w))) {
    if (Try(5, "nen")) {
      PendingWord = "from";
      return true;
    }
  }
  if (RULE("E16", LAST(8, " laisesta läisestä "_w))) {
    if (Try(8, "")) {
      PendingWord = "from";
      return true;
    }
  }
  if (RULE("E17", LAST(9, " ilaisesta iläisestä "_w))) {
    if (Try(9, "")) {
      PendingWord = "from";
      return true;
    }
  }
  // E18: "-laisen" -- genitive.
  if (RULE("E18", LAST(6, " laisen läisen "_w))) {
    if (Try(6, "")) {
      Genitive();
      return true;
    }
  }
  // E19: "-lisen" -- genitive of a -linen word.
  if (RULE("E19", LAST(5, " lisen "))) {
    if (Try(3, "nen")) {
      Genitive();
      return true;
    }
  }
  // E20: "tekemässä" -- "doing".
  if (RULE("E20", LAST(5, " massa mässä "_w))) {
    if (Try(5, "a")) {
      if (KeepVerb()) {
        // E20a: after a form of "käydä" it is what one went there to do:
        //       "Kävin postissa hakemassa paketin." -- "I went to the post
        //       office to get the package" (was "getting").
        if (RULE("E20a", Tri(WentThereToDo()))) {
          PendingWord = "to";
          return true;
        }
        IngFormFlag = 1;
        return true;
      }
    }
  }
  // E21: "-laita" -- plural.
  if (RULE("E21", LAST(5, " laita läitä "_w))) {
    if (Try(3, "s")) {
      PluralFlag = 1;
      return true;
    }
  }
  // E22: "-kainta" -- plural.
  if (RULE("E22", LAST(6, " kainta käintä "_w))) {
    if (Try(6, "as")) {
      PluralFlag = 1;
      return true;
    }
  }
  // E23: "-eaa" -- plural.
  if (RULE("E23", LAST(3, " eaa eää "_w))) {
    if (Try(1, "")) {
      PluralFlag = 1;
      return true;
    }
  }
  // E24: "-neet" -- perfect.
  if (RULE("E24", LAST(4, " neet "))) {
    if (Try(4, "a") || Try(4, "da")) {
      Tense = 2;
      return true;
    }
  }
  // E25: "-neisiin" -- "to" + participle adjective.
  if (RULE("E25", LAST(7, " neisiin "))) {
    if (Try(7, "a")) {
      Tense = 2;
      Past();
      Tense = 0;
      WordClass = 5;
      PendingWord = "to";
      return true;
    }
  }
  // E26: "-teisiin" -- "to", plural.
  if (RULE("E26", LAST(7, " teisiin "))) {
    if (Try(7, "de")) {
      PluralFlag = 1;
      PendingWord = "to";
      return true;
    }
  }
  // E27: "-pettu" -- past participle.
  if (RULE("E27", LAST(5, " pettu petty "))) {
    if (Try(4, "paa")) {
      Tense = 3;
      return true;
    }
  }
  // E28: "tekemänsä" -- participle with the subject's possessive.
  if (RULE("E28", LAST(5, " mansa mänsä "_w))) {
    if (Try(5, "a")) {
      Tense = 2;
      Past();
      Tense = 0;
      WordClass = 5;
      PendingWord = SubjectPossessive;
      return true;
    }
  }
  // E29: "-mista" -- "from"; or the -minen noun when its gloss is an -ing form.
  if (RULE("E29", WITHIN(5, " mista mistä "_w))) {
    if (Try(4, "a")) {
      PluralFlag = 1;
      PendingWord = "from";
      return true;
    }
    if (Try(3, "nen")) {
      if (EndsWith(T(TI), "ing") || Contains(T(TI), "ing ")) {
        WordClass = 2;
        return true;
      }
      TakeBack();
    }
  }
  // E30: "-sta" -- plural partitive of an -s noun, or "from".
  // E30a: the infinitive in -masta after a verb of stopping is its doing,
  //       no noun's "from" (I13 reads it): "Lakkasin juomasta kahvia." --
  //       "I stopped drinking coffee", not "from the drink" ("juoma").
  const bool doing_after_stopping =
      LAST(5, " masta mästä "_w) && RULE("E30a", InList(PreviousLookedUpForm, " lakata lopettaa "));
  if (!doing_after_stopping && RULE("E30", LAST(3, " sta stä "_w))) {
    if (Try(2, "")) {
      PendingWord = "";
      PluralFlag = 1;
      return true;
    }
    if (Try(3, "")) {
      PendingWord = "from";
      return true;
    }
  }
  // E31: "-jen" -- plural genitive.
  if (RULE("E31", LAST(3, " jen "))) {
    if (Try(3, "")) {
      Genitive();
      PluralFlag = 1;
      return true;
    }
  }
  // E32: "tullee" -- plural, or "will probably".
  if (RULE("E32", LAST(3, " nee "))) {
    if (Try(2, "na")) {
      PluralFlag = 1;
      return true;
    }
    if (Try(3, "da") || Try(2, "taa") || Try(3, "a")) {
      Prefix("will probably ");
      WordClass = 8;
      return true;
    }
  }
  return false;
}

bool RunBlockF() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // F1: "-aisessa" -- "in".
  if (RULE("F1", LAST(7, " aisessa äisessä  "_w))) {
    if (Try(5, "nen")) {
      PendingWord = "in";
      return true;
    }
  }
  // F2: "-tettaisi" -- "would be".
  if (RULE("F2", LAST(8, " tettaisi tettäisi "_w))) {
    if (Try(7, "a") || Try(7, "aa")) {
      if (KeepVerb()) {
        PendingWord = "would be";
        Tense = 2;
        return true;
      }
    }
  }
  // F3: "-aisi" -- simple past.
  if (RULE("F3", LAST(4, " aisi äisi  "_w))) {
    if (Try(1, "ta")) {
      Tense = 1;
      return true;
    }
  }
  // F4: "-tti" -- simple past.
  if (RULE("F4", LAST(3, " tti "))) {
    if (Try(1, "aa")) {
      Tense = 1;
      return true;
    }
  }
  // F5: "-ista" -- "from".
  if (RULE("F5", LAST(4, " ista istä "_w))) {
    if (Try(3, "")) {
      PendingWord = "from";
      return true;
    }
  }
  // F6: "-naista" of a -nen word.
  if (RULE("F6", LAST(6, " naista näistä "_w))) {
    if (Try(3, "nen")) return true;
  }
  // F7: "paremman" -- genitive of a comparative. Here and in F8 a word of
  // five letters is none: "Emman" is no form of "en" ("Tapasin Emman." I
  // met Emma).
  if (RULE("F7", LAST(4, " mman mmän "_w))) {
    if (Try(3, "pi") || (CurrentWord.str().size() > 5 && Try(4, "n"))) {
      Genitive();
      return true;
    }
  }
  // F8: "-mmat", "-mmin" -- the comparative.
  if (RULE("F8", LAST(4, " mman mmän mmat mmät mmin "_w))) {
    if (Try(3, "pi") || (CurrentWord.str().size() > 5 && Try(4, "n"))) return true;
  }
  // F9: "tekemään" -- "to".
  if (RULE("F9", LAST(4, " maan mään "_w))) {
    if (Try(4, "a") || Try(6, "ata") || Try(6, "hda") || Try(5, "ta") || Try(5, "taa") || Try(5, "la")) {
      if (KeepVerb()) {
        PendingWord = "to";
        return true;
      }
    }
    // F9t: the stem is the present's, whose consonant the base form changes:
    //      "tapaamaan" -- "to meet" (tavata; the cuts gave "tapaa", the
    //      partitive of "tapa": "to the way"), "tekemään" (tehdä). The
    //      present's third person is the stem ("tapaa") or the stem and its
    //      last vowel again ("teke", "tekee").
    const std::string word = CurrentWord.bad() ? std::string() : CurrentWord.str();
    if (word.size() > 6) {
      const std::string stem = word.substr(0, word.size() - 4);
      const verb_forms::Reading* reading = verb_forms::Find(stem + stem.back());
      if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentThird) reading = verb_forms::Find(stem);
      if (reading != nullptr && reading->kind == verb_forms::Kind::kPresentThird && RULE("F9t", Tri(true)) &&
          Try(static_cast<int>(word.size()), reading->headword.c_str())) {
        if (KeepVerb()) {
          PendingWord = "to";
          return true;
        }
      }
    }
  }
  // F10: "-maan" -- an adjective with "to".
  if (RULE("F10", LAST(4, " maan mään "_w))) {
    if (Try(2, "")) {
      if (FoundClass(5)) {
        PendingWord = "to";
        return true;
      }
      TakeBack();
    }
  }
  // F11: "-in" (not "-iin") -- genitive.
  if (RULE("F11", LAST(2, " in ") && !Ends("iin"))) {
    if (Try(2, "")) {
      Genitive();
      return true;
    }
  }
  // F12: "he tulevat" -- a verb after "he" or "ne".
  if (RULE("F12", LAST(3, " vat vät "_w))) if (TI > 1) {
    if (LCaseIn(S(SI - 2), " he ne ")) {
      if (Try(3, "a")) {
        if (KeepVerb()) return true;
      }
    }
  }
  // F13: "-ksia" -- plural.
  if (RULE("F13", LAST(4, " ksia ksiä "_w))) {
    if (Try(4, "s")) {
      PluralFlag = 1;
      return true;
    }
  }
  // F14: "-ta" of a verb in -taa.
  if (RULE("F14", LAST(2, " ta tä "_w))) {
    if (Try(1, "taa")) return true;
  }
  // F15: "-a" -- the word without it; plural after a numeral.
  if (RULE("F15", WITHIN(1, "aä"_w))) if (TI > 2) if (HistoryLacksNegation()) {
    if (Try(1, "")) {
      if (tag(TI - 2) == "Nu") PluralFlag = 1;
      return true;
    }
  }
  // F16: "-ia" -- as F15.
  if (RULE("F16", LAST(2, " ia iä "_w))) if (TI > 2) {
    if (Try(1, "")) {
      if (tag(TI - 2) == "Nu") PluralFlag = 1;
      return true;
    }
  }
  // F17: "-ien" -- plural genitive.
  if (RULE("F17", LAST(3, " ien  "))) {
    if (Try(2, "")) {
      PluralFlag = 1;
      Genitive();
      return true;
    }
  }
  // F18: "-neet" -- perfect.
  if (RULE("F18", LAST(4, " neet  "))) {
    if (Try(4, "ta")) {
      Tense = 2;
      return true;
    }
  }
  // F19: "Pekalla on" -- "Pekka has"; the verb is passed over. F19a: a
  // place or a time owns nothing ("Pihalla on koira." There is a dog in
  // the yard): the case rules give it its preposition.
  if (RULE("F19", LAST(3, " lla llä "_w))) if (S(SI + 2) == "on") {
    if (Try(3, "") && RULE("F19a", Tri(PlaceNotOwner(T(TI).get())))) TakeBack();
    if (Found()) {
      // F19b: a word in -si whose own adessive is "-sella" is a plural
      //       here: "Lapsilla on paljon leluja." -- "The children have a
      //       lot of toys", not "Child has".
      if (RULE("F19b", InList(Right(S(SI), 5), " silla sill\xE4 ") && EndsWith(T(TI), "child"))) {
        T(TI) = "the children";
        PluralFlag = 1;
        Suffix(" have");
      } else {
        Suffix(" has");
      }
      SI = SI + 2;
      WordClass = 8;
      return true;
    }
  }
  // F20: "-iin" -- "to".
  if (RULE("F20", LAST(3, " iin "))) {
    if (Try(2, "")) {
      PendingWord = "to";
      return true;
    }
  }
  // F21: "-iselle" -- "to".
  if (RULE("F21", LAST(6, " iselle "))) {
    if (Try(5, "nen")) {
      PendingWord = "to";
      return true;
    }
  }
  // F22: "-ksille" -- "to", plural.
  if (RULE("F22", LAST(6, " ksille "))) {
    if (Try(6, "s")) {
      PluralFlag = 1;
      PendingWord = "to";
      return true;
    }
  }
  // F23: "-tetut" -- past participle.
  if (RULE("F23", LAST(5, " tetut tetyt "))) {
    if (Try(4, "taa")) {
      Tense = 3;
      return true;
    }
  }
  // F24: "-nnyt" -- perfect.
  if (RULE("F24", LAST(4, " nnyt nnut "))) {
    if (Try(4, "ta") || Try(4, "da")) {
      Tense = 2;
      return true;
    }
  }
  // F25: "-sivat" -- simple past.
  if (RULE("F25", LAST(5, " sivat sivät "_w))) {
    if (Try(5, "ta")) {
      Tense = 1;
      return true;
    }
  }
  // F26: "-aansa" -- the subject's possessive.
  if (RULE("F26", LAST(5, " aansa äänsä "_w))) {
    if (Try(4, "")) {
      PendingWord = SubjectPossessive;
      return true;
    }
  }
  // F26u: an illative with the owner's suffix: "laukkuunsa", "autoonsa",
  //       "kotiinsa" -- "to its" bag (was "to the bag", the owner lost).
  if (RULE("F26u", LAST(5, " oonsa uunsa iinsa öönsä yynsä iinsä "_w))) {
    if (Try(4, "")) {
      if (WordClass > 2) {
        TakeBack();
      } else {
        PendingWord = "to " + SubjectPossessive;
        return true;
      }
    }
  }
  // F27: "-ttaan".
  if (RULE("F27", LAST(5, " ttaan ttään "_w))) {
    if (Try(5, "s")) return true;
  }
  // F28: "-eista" of a -nen word.
  if (RULE("F28", LAST(5, " eista eistä "_w))) {
    if (Try(3, "nen")) return true;
  }
  // F29: "-kasta" -- "from".
  if (RULE("F29", LAST(5, " kasta kästä "_w))) {
    if (Try(4, "ka")) {
      PendingWord = "from";
      return true;
    }
  }
  // F30: "-sen" -- genitive of a -nen word.
  if (RULE("F30", LAST(3, " sen "))) {
    if (Try(3, "nen")) {
      Genitive();
      return true;
    }
  }
  // F31: "talon" -- genitive of a noun or name.
  if (RULE("F31", LAST(1, " n "))) {
    if (Try(1, "")) {
      if (WordClass < 3) {
        Genitive();
        return true;
      }
      TakeBack();
    }
  }
  // F32: "-ksen" -- genitive.
  if (RULE("F32", LAST(4, " ksen "))) {
    if (Try(4, "s")) {
      Genitive();
      return true;
    }
  }
  // F33: "-tta" -- plural.
  if (RULE("F33", LAST(3, " tta ttä "_w))) {
    if (Try(3, "")) {
      PluralFlag = 1;
      return true;
    }
  }
  // F34: "-teet" -- plural.
  if (RULE("F34", LAST(4, " teet "))) {
    if (Try(4, "de")) {
      PluralFlag = 1;
      return true;
    }
  }
  // F35: "tehtyjä" -- participle adjective.
  if (RULE("F35", LAST(5, " ttuja ttyjä "_w))) {
    if (Try(5, "a")) {
      if (KeepVerb()) {
        ParticipleAdjective();
        return true;
      }
    }
  }
  // F36: "tekemien" -- participle adjective, genitive.
  if (RULE("F36", LAST(4, " mien "))) {
    if (Try(4, "a")) {
      if (KeepVerb()) {
        Tense = 3;
        Past();
        WordClass = 5;
        Genitive();
        return true;
      }
    }
  }
  return false;
}

}  // namespace parlento::entry
