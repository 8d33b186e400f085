// Final stage, last rules: nouns joined to "ja" and "tai" and to a numeral,
// plural tags, the going-to future ("I am going to buy" gives "aion
// ostaa"), titles with names, "of" between nouns, the target index
// repaired, classes of pronouns and forms of "olla", and an English
// preposition inserted after "menossa", after "leave" and after "puhua".
#include "core/word_marks.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.goingto"

namespace parlento {

namespace {

struct Rewrite {
  const char* from;
  const char* to;
};
// A form of "olla" with "menossa" as a whole slot: the form of "aikoa".
constexpr Rewrite kGoingToSlots[] = {
    {"olen menossa", "aion"},
    {"olet menossa", "aiot"},
    {"olemme menossa", "aiomme"},
    {"he ovat menossa", "they aikoavat"},
    {"hän on menossa"_w, "hän aikoo"_w},
    {"se on menossa", "se aikoo"},
    {"on menossa", "aikoa"},
    {"olin menossa", "aikoin"},
    {"olit menossa", "aikoit"},
    {"olimme menossa", "aikoimme"},
    {"he olivat menossa", "they aikoivat"},
    {"hän oli menossa"_w, "hän aikoi"_w},
    {"se oli menossa", "se aikoi"},
};
// The same inside a longer slot.
constexpr Rewrite kGoingToInside[] = {
    {" is menossa", " aikoa"},   {" are menossa", " aikoa"},    {" was menossa", " aikoi"},
    {" were menossa", " aikoi"}, {" on menossa", " aikoa"},     {" ovat menossa", " aikoa"},
    {" oli menossa", " aikoi"},  {" olivat menossa", " aikoi"},
};

}  // namespace

// "olen menossa" before "to" and a verb: "aion".
void ConvertBeGoingTo() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  for (const Rewrite& row : kGoingToSlots) {
    if (T(TI) == row.from) T(TI) = row.to;
  }
  for (const Rewrite& row : kGoingToInside) T(TI) = Replace(T(TI), row.from, row.to);
  WordClass = 8;
}

namespace enfi02 {

bool RunGoingTo() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: "talo ja" + "auto": joined, a noun.
  if (GATED(ClassBelow(3) && CodesEnd("0188"), "1", CodesEndWith("0188") && WordClass < 3)) {
    if (RULE("1a", InList(T(TI - 2), " ja tai "))) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropLastCode();
      WordClass = 1;
    }
  }
  // 2: a plural noun is tagged.
  if (GATED(ClassBelow(3) && PluralFlag.value() > 0, "2", WordClass < 3 && PluralFlag > 0)) SetTag(TI, "pl");
  // 3: a name after a numeral: the numeral's code "05".
  if (GATED(CodesEnd("02"), "3", CodesEndWith("02"))) {
    if (RULE("3a", tag(TI - 2) == "Nu")) SetCode(TI - 2, "05");
  }
  // 4: "olevan" before a participle in -va is emptied.
  if (GATED(Misses(0) || (ClassIs(5) && (WordEnds("va") || WordEnds("v\xE4"))), "4", TI > 2 && WordClass == 5 && InList(Right(T(TI), 2), " va vä "_w))) {
    if (RULE("4a", T(TI - 2) == "olevan")) T(TI - 2) = "";
  }
  // 5: a verb + "5" + "taloa": the numeral and its noun in the verb's slot.
  if (GATED(ClassBelow(3) && (CodesEnd("0302") || CodesEnd("0301")), "5", (CodesEndWith("0302") || CodesEndWith("0301")) && WordClass < 3)) {
    if (RULE("5a", Val(T(TI - 2)) > 0)) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropLastCode();
      if (RULE("5b", tag(TI) == "Nu")) SetTag(TI, "  ");
      if (RULE("5c", gen(TI + 2) > 0)) {
        SetTag(TI, "g1");
        gen(TI + 2) = 0;
      }
      DropLastCode();
      WordClass = 1;
    }
  }
  // 6: rule 1 again in a chain "talo ja auto ja pyörä".
  if (GATED(ClassBelow(3) && CodesEnd("0188"), "6", CodesEndWith("0188") && WordClass < 3)) {
    if (RULE("6a", InList(T(TI - 2), " ja tai "))) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 7: "että" before a verb: the relative "joka".
  if (GATED(ClassIs(3) && TI.value() > 2, "7", TI > 2 && WordClass == 3)) {
    if (RULE("7a", T(TI - 2) == "että"_w)) {
      T(TI - 2) = "joka";
      PluralFlag = 1;
    }
  }
  // 8: a plural verb is tagged.
  if (GATED(ClassIs(3) && NumIs(PluralFlag, 1), "8", WordClass == 3 && PluralFlag == 1)) SetTag(TI, "pl");
  // 9: a past verb after a verb: a perfect.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && CodesEnd("03"), "9", CodesEndWith("03") && WordClass == 3 && Tense == 1)) Tense = 2;
  // 10: "is" for the English "on": "on".
  if (GATED(SourceMisses(0) || WordIs("is"), "10", T(TI) == "is" && S(SI) == "on")) {
    T(TI) = "on";
    WordClass = 95;
  }
  // 11: "ei", "eivät" are negation verbs.
  if (GATED(WordInList({"ei", "eiv\xE4t"}), "11", InList(T(TI), " ei eivät "_w))) WordClass = 78;
  // 12: a number word is a numeral.
  if (GATED(ClassBelow(3), "12", WordClass < 3 && InList(TypedSourceWord, NumberWords))) WordClass = 5;
  // 13: "olen menossa" + "to" + a verb: "aion" and the verb.
  if (GATED(SourceMisses(2) || WordEnds(" menossa"), "13", Right(T(TI), 8) == " menossa" && S(SI + 2) == "to")) {
    CurrentWord = S(SI + 4);
    PreferNounSense = 0;
    Num cut;
    Text ending;
    cut = 0;
    ending = "";
    LookUpWord(cut, ending);
    if (RULE("13a", WordHandled > 0 && WordClass != 3)) {
      WordHandled = 0;
      TI = TI - 1;
    }
    if (RULE("13b", WordHandled > 0 && WordClass == 3)) {
      TI = TI - 1;
      ConvertBeGoingTo();
    }
  }
  // 14: "rouva" + "Virtanen": "Rouva Virtanen" in one slot.
  if (GATED(ClassBelow(3) && CapitalisedInSentence.value() > 0 && TI.value() > 2, "14", TI > 2 && WordClass < 3 && CapitalisedInSentence > 0)) {
    if (RULE("14a", InList(T(TI - 2), " rouva herra "))) {
      CapitaliseFirst(T(TI));
      CapitaliseFirst(T(TI - 2));
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropLastCode();
      WordClass = 1;
    }
  }
  // 15: a plural noun after a noun is tagged.
  if (GATED(Misses(0) || (ClassBelow(3) && PluralFlag.value() > 0 && CodesEnd("01")), "15", CodesEndWith("01") && WordClass < 3 && gen(TI) == 0 && PluralFlag > 0)) {
    SetTag(TI, "pl");
    WordClass = 1;
  }
  // 16: a past verb after a preposition and a noun: a participle.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && CodesEnd("9001"), "16", CodesEndWith("9001") && WordClass == 3 && Tense == 1)) {
    Tense = 3;
    SetTag(TI, "p3");
    WordClass = 3;
  }
  // 17: two adjectives after a preposition: the second counts as a noun.
  if (GATED(ClassBelow(3) && CodesEnd("900505"), "17", CodesEndWith("900505") && WordClass < 3)) LastCodeDigitToOne();
  // 18: the word moves back to the slot after the last code.
  if (RULE("18", TI > Len(H) + 1)) {
    T(Len(H) + 1) = T(TI);
    TI = Len(H) + 1;
  }
  // 19: "of" between two nouns. [never at the second word: the failed read
  // of the codes two words back would recode the first word as "of"]
  if ((TI > 4).is_true() && RULE("19", TI > 4 && Mid(H, TI - 4, 4) == "0190" && T(TI - 2) == "of" && (WordClass < 3 || WordClass == 5))) {
    SetCode(TI - 2, "91");
  }
  // 20: a plural noun after a noun: the tag goes to the noun before.
  if (GATED(ClassBelow(3) && PluralFlag.value() > 0 && CodesEnd("01"), "20", CodesEndWith("01") && WordClass < 3 && PluralFlag > 0)) SetTag(TI - 2, "pl");
  // 21: a plural noun after an adjective: the adjective is tagged.
  if (GATED(ClassBelow(3) && PluralFlag.value() > 0 && CodesEnd("05"), "21", CodesEndWith("05") && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("21a", tag(TI - 2) != "Nu")) SetTag(TI - 2, "pl");
  }
  // 22, 23: genitive and subject pronouns.
  if (GATED(WordInList({"minun", "sinun", "meid\xE4n", "heid\xE4n", "h\xE4nen", "sen"}), "22", InList(T(TI), " minun sinun meidän heidän hänen sen "_w))) WordClass = 98;
  if (GATED(WordInList({"min\xE4", "sin\xE4", "me", "he", "h\xE4n", "se"}), "23", InList(T(TI), " minä sinä me he hän se "_w))) WordClass = 29;
  // 24: "on" has the class of a preposition.
  if (GATED(WordIs("on"), "24", T(TI) == "on")) WordClass = 90;
  // 25, 26: "menossa" + a noun: "to"; "leave" + a noun: "from".
  if (GATED(ClassBelow(3) && SI.value() > 2 && TI.value() > 2, "25", SI > 2 && TI > 2 && WordClass < 3)) {
    if (RULE("25a", LCaseIs(T(TI - 2), "menossa"))) {
      TI = TI + 1;
      T(TI) = " ";
      TI = TI + 1;
      T(TI) = "to";
      AppendCode("88");
      WordClass = 90;
    }
    if (RULE("26", InList(S(SI - 2), " leave leaves leaving left "))) {
      Text kept;
      kept = T(TI);
      T(TI) = "from";
      TI = TI + 1;
      T(TI) = " ";
      TI = TI + 1;
      T(TI) = kept;
      AppendCode("90");
    }
  }
  // 27: "puhua" + a noun: "to" before it.
  if (GATED(ClassBelow(3) && CodesEnd("03"), "27", CodesEndWith("03") && WordClass < 3)) {
    if (RULE("27a", InList(T(TI - 2), " puhua kertoa "))) {
      Text kept;
      kept = T(TI);
      T(TI) = "to";
      TI = TI + 1;
      T(TI) = " ";
      TI = TI + 1;
      T(TI) = kept;
      AppendCode("90");
    }
  }
  // 28: a form of "be" is an auxiliary.
  if (GATED(WordInList({"is", "are", "was", "were", "oli", "ovat"}), "28", InList(T(TI), " is are was were oli ovat "))) WordClass = 95;
  return kGoOn;
}

}  // namespace enfi02
}  // namespace parlento
