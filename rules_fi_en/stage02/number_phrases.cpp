// Second stage: a preposition, a number and a noun joined, a Finnish
// participle phrase put in English order, nouns after "to be" given "the",
// a plural verb moved out of an even slot, a possessive that repeats the
// subject made "the", percentages, genitive nouns finished, and a genitive
// object with a verbal noun in -minen made a gerund phrase.
#include "rules_fi_en/stage02/stage02.h"

#include "english/genitive_phrases.h"

#include <string>
#include <utility>

#define PARLENTO_RULE_GROUP "fi-en.stage02.numbers"

namespace parlento::stage02 {

namespace {

// 11a: the subject pronoun and the owner's word English gives its thing.
constexpr std::pair<const char*, const char*> kSubjectOwners[] = {
    {"he", "his"}, {"she", "her"}, {"they", "their"}, {"i", "my"}, {"we", "our"}, {"you", "your"},
};

}  // namespace

// The sentence opens with a noun or a name and its verb follows: "Matti
// myi", "Pieni poika etsii" (codes "01", "0501" then "03").
bool NounSubjectOpens() {
  const std::string& codes = ClassHistory.bad() ? std::string() : ClassHistory.str();
  return codes.starts_with("0103") || codes.starts_with("050103");
}

// The owner's word of the person the sentence opens with: a woman or girl
// "her", a man or boy "his", a name the owner's word its gender gave
// ("Liisa" her, "Matti" his); "" for a thing or where the gender is not
// known ("Opettaja").
Text OpeningPersonOwner() {
  Text first = T(Num(1));
  if (first.bad()) return "";
  const bool article = BeginsWith(LCase(first), "the ").is_true();
  if (article) first = Mid(first, 5);
  // (An owner before the person is no part of its gender: "Veljeni asuu
  // vaimonsa kanssa." -- "my brother" is "his", "Vaimoni sisko" "her".)
  // (Nor is an owner's genitive: "Naapurin poika leikkii koiransa kanssa."
  // -- "the neighbour's boy" is "his".)
  const bool owned = (!article && InList(FirstWordOf(LCase(first)), " my your his her our their ").is_true()) ||
                     Contains(first, "'s ").is_true();
  const Text word = owned ? Mid(LCase(first), InStrRev(first, " ") + 1) : LCase(first);
  if (InList(word, " girl woman mother sister daughter wife aunt grandmother grandma mum mom lady girlfriend ").is_true()) {
    return "her";
  }
  if (InList(word, " boy man father brother son husband uncle grandfather grandpa dad boyfriend ").is_true()) return "his";
  if (article || !BeginsWithCapital(first).is_true() || Contains(first, " ").is_true()) return "";
  const Text name = LCase(S(Num(1)));
  if (InList(name, FinnishFemaleNames).is_true() || InList(name, EnglishFemaleNames).is_true()) return "her";
  if (InList(name, FinnishMaleNames).is_true() || InList(name, EnglishMaleNames).is_true()) return "his";
  return "";
}

// The sentence opens with an animal ("Koira", "The dog"): the owner's word
// of what it has is "its".
bool OpeningAnimal() {
  Text first = T(Num(1));
  if (first.bad()) return false;
  if (BeginsWith(LCase(first), "the ").is_true()) first = Mid(first, 5);
  return InList(LCase(first), " dog cat horse bird cow animal puppy kitten rabbit mouse hen sheep pig bear fox ").is_true();
}

// The verb after the noun opening the sentence is in a plural person:
// "Lapset avasivat", "Puut kasvavat".
bool PluralVerbAfterSubject() {
  const Text verb = LCase(S(Num(3)));
  if (verb.bad()) return false;
  return InList(Right(verb, 3), " vat v\xE4t ").is_true();
}

Text OtherPersonsOwner(const Text& owner) {
  if (owner.bad()) return "";
  if (InList(owner, " my your our ").is_true()) return "his";
  if (!owner.str().empty()) return "";
  const Text first = T(Num(1));
  if (first.bad()) return "";
  return InList(FirstWordOf(LCase(first)), " i we you ").is_true() ? Text("his") : Text("");
}

Text SubjectOwnerWord() {
  Num& TI = TargetIndex;
  Text owner;
  for (int k = 2; (TI > k).is_true() && owner.str().empty(); k += 2) {
    const Text word = LCase(Tr(-k));
    for (const auto& [pronoun, possessive] : kSubjectOwners) {
      if ((word == pronoun).is_true()) owner = possessive;
    }
  }
  return owner;
}

PARLENTO_BLOCK_TWICE
bool RunNumberPhrasesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text article;

  // 1: "5 talossa": "in 5 houses" in one slot.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord != "" && WordClass < 3) &&
      RULE("1", tagR(-2) == "Nu" && Tr(-1) == " ")) {
    ApplySourceCapitalisation();
    Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    return kLeave;
  }
  // 2: "talo kasvava iso puu": "big tree growing house".
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("010505")))
  if (Holds(CodesEndWith("010505") && PendingWord == "" && WordClass < 3 && G(0) == 0) &&
      RULE("2", TagsFrom(-4, "va  "))) {
    ApplySourceCapitalisation();
    Tr(-6) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " " + Tr(-4) + " " + Tr(-6);
    TI = TI - 6;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6) + "88";
    return kLeave;
  }
  // 3: an adjective after a participle in -va: a modifier.
  GATE(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("0105")))
  if (Holds(CodesEndWith("0105") && PendingWord == "" && WordClass == 5 && G(0) == 0) &&
      RULE("3", tagR(-2) == "va")) {
    return Finish("05");
  }
  // 4: a prepositional phrase after a genitive: the genitive is a noun.
  GATE(ClassIs(81) && CodesEnd("88"))
  if (Holds(CodesEndWith("88") && WordClass == 81) && RULE("4", tagR(-2) == "g1")) SetCodeR(-2, "01");
  // 5: "on isompi": "is bigger", "is" absorbed.
  GATE(ClassIs(5) && TextEnds(CasedSourceWord, "mpi") && CodesEnd("95"))
  if (Holds(CodesEndWith("95") && Right(CasedSourceWord, 3) == "mpi" && WordClass == 5) &&
      RULE("5", Tr(-2) == "is")) {
    SetCodeR(-2, "88");
    return Finish("05");
  }
  // 6: a genitive "to be" phrase after a genitive: complete.
  GATE(slots.Misses(0) || (TextEnds(CasedSourceWord, "n") && CodesEnd("01") && slots.WordBegins("to be ")))
  if (Holds(CodesEndWith("01") && BeginsWith(Tr(0), "to be ") && Right(CasedSourceWord, 1) == "n") &&
      RULE("6", tagR(-2) == "g1")) {
    return Finish("88");
  }
  // 7: "olla Matin talo": "the house" after the genitive "to be" phrase.
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("")))
  if (Holds(TI > 2 && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
      RULE("7", BeginsWith(Tr(-2), "to be ") && Right(Sr(-2), 1) == "n")) {
    ApplySourceCapitalisation();
    AppendCode("01");
    Tr(0) = "the " + Tr(0);
    return kLeave;
  }
  // 8: a noun after "to be ...": a noun.
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && G(0) == 0 && PendingWord == "" && WordClass < 3) &&
      RULE("8", BeginsWith(Tr(-2), "to be "))) {
    return CapitaliseAndFinish("01");
  }
  // 9: "menevät" written at an even slot moves to the odd slot after it.
  if (GATED(SourceEnds("vat") || SourceEnds("v\xE4t"), "9", InList(Right(CasedSourceWord, 3), " vat vät "_cp) && !IsOdd(TI))) {
    TI = TI + 1;
    Tr(0) = Tr(-1);
    Tr(-1) = " ";
  }
  // 10: "Matti erosi": "resigned", not "separated".
  GATE(slots.Misses(0) || slots.WordIs("separated"))
  if (Holds(TI > 2 && Tr(0) == "separated") && RULE("10", BeginsWithCapital(Sr(-2)))) Tr(0) = "resigned";
  // 11: "hän myi talonsa": "the house", not "his house". 11a: English
  //     says the owner's word: "Hän vaihtoi nimensä." is "He changed his
  //     name.", "Myin autoni." "I sold my car." ("the name" lost whose).
  if (GATED(ClassBelow(3), "11", !CodesEndWith("98") && PendingWord == SubjectPossessive && WordClass < 3)) {
    ApplySourceCapitalisation();
    AppendCode("01");
    // (The owner's word by the subject pronoun before: "its" from "-nsa"
    // after "he" is "his"; after a noun or "it", or where an owner's word
    // stands just before ("his pink ... tie"), the rule's "the" stays.)
    Text owner;
    bool owned = false;
    for (int k = 2; k <= 4 && (TI > k).is_true(); k += 2) {
      // (The subject's own owner is no owner of this noun: "\xC4itini myi
      // autonsa." -- "My mother sold her car".)
      if ((TI - k == 1).is_true() && NounSubjectOpens()) continue;
      const std::string words = " " + LCase(Tr(-k)).str() + " ";
      for (const char* w : {" my ", " your ", " his ", " her ", " its ", " our ", " their "}) {
        owned = owned || words.find(w) != std::string::npos;
      }
    }
    if (!owned) owner = SubjectOwnerWord();
    // 11x: a third person's suffix after "I", "we" or "you" is someone
    //      else's: "Menin isänsä kanssa." gives "I went with his father"
    //      (was "with the father"), "Myin autonsa." "I sold his car".
    if (!owned && PendingWord == "its" && RULE("11x", OtherPersonsOwner(owner) != "")) owner = OtherPersonsOwner(owner);
    // 11b: after a name or a person opening the sentence, that person's:
    //      "Matti myi autonsa." gives "Matti sold his car", "Tyttö rakastaa
    //      kissaansa." "The girl loves her cat" (a thing's "its" keeps the
    //      rule's "the": the person of "its" is not known).
    if (!owned && owner.str().empty() && NounSubjectOpens()) {
      const Text person = OpeningPersonOwner();
      if (RULE("11b", person != "")) owner = person;
    }
    // 11c: after a plural noun opening the sentence, whose verb is plural,
    //      its owner's word is "their": "Lapset avasivat lahjansa." gives
    //      "The children opened their presents" (was "opened the gift").
    if (!owned && owner.str().empty() && NounSubjectOpens() && RULE("11c", Tri(PluralVerbAfterSubject()))) {
      owner = "their";
    }
    // 11w: after an animal opening the sentence, "its": "Koira s\xF6i
    //      ruokansa." gives "The dog ate its food" (was "the food").
    if (!owned && owner.str().empty() && NounSubjectOpens() && RULE("11w", Tri(OpeningAnimal()))) owner = "its";
    const bool known = !owned && LCaseIn(PendingWord, " my your our ").is_true();
    if (known) owner = LCase(PendingWord);
    Tr(0) = (RULE("11a", !owner.str().empty()) ? owner + " " : Text("the ")) + Tr(0);
    return kLeave;
  }
  // 12: "5 prosentista": "from 5 percent".
  GATE(slots.Misses(0) || (PendingIs("from") && CodesEnd("05") && slots.WordIs("per cent")))
  if (Holds(CodesEndWith("05") && Tr(0) == "per cent" && PendingWord == "from") && RULE("12", tagR(-2) == "Nu")) {
    Tr(-2) = "from " + Tr(-2) + " percent";
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 13: a plural noun after a modifier: " a " inside it becomes " the ".
  if (GATED(ClassBelow(3) && CodesEnd("05"), "13", CodesEndWith("05") && WordClass < 3 && PluralFlag > 0)) Tr(-2) = Replace(Tr(-2), " a ", " the ");
  // 14: a complete word after a verb: the verb is absorbed.
  if (GATED(ClassIs(9) && CodesEnd("03"), "14", CodesEndWith("03") && WordClass == 9)) SetCodeR(-2, "88");
  // 15a: a genitive after a person with a possessive suffix is that
  //      person's: "Isäni ystävän auto" gives "my father's friend's car"
  //      (15 left "my father" apart: "My father the friend's car").
  GATE(slots.Misses(0) || slots.SourceMisses(0) || ClassBelow(3))
  if (Holds(TI > 2 && WordClass < 3 && G(0) > 0 && InList(Right(LCase(Sr(-2)), 2), " ni si ")) &&
      RULE("15a", Tri(!Tr(-2).get().bad() && IsPossessedPerson(Tr(-2).get().str())))) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    SetCodeR(-2, "01");
    SetTagR(-2, "g1");
    TI = TI - 2;
    return kLeave;
  }
  // 15: "näki talon": a genitive noun, tagged "g1".
  GATE(slots.Misses(0) || ClassBelow(3))
  if (Holds(!CodesEndWith("05") && TI > 2 && WordClass < 3 && G(0) > 0) && RULE("15", tagR(-2) != "g1")) {
    ApplySourceCapitalisation();
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 16: "talon rakentaminen": "building a house".
  GATE(slots.SourceMisses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(!InList(CasedSourceWord, " ihminen ihmisen ") && CodesEndWith("01") && PendingWord == "" &&
            InList(Right(Sr(0), 5), " minen mista mistä "_cp) && WordClass < 3) &&
      RULE("16", tagR(-2) == "g1")) {
    if (CharIn(Left(Tr(-2), 1), "aeiou")) {
      article = " an ";
    } else {
      article = " a ";
    }
    Tr(-2) = Tr(0) + article + Tr(-2);
    TI = TI - 2;
    if (!InList(Sr(2), PostpositionList)) {
      SetTagR(0, "  ");
      SetCodeR(0, "88");
    }
    return kLeave;
  }
  // 17: "isossa talossa": the same preposition twice, one phrase.
  if (GATED(ClassBelow(3) && CodesEnd("05"), "17", CodesEndWith("05") && PreviousPendingWord != "" && PendingWord == PreviousPendingWord &&
                     WordClass < 3)) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    return kLeave;
  }
  return kGoOn;
}
bool RunNumberPhrases() { return PARLENTO_RUN_BLOCK(RunNumberPhrasesBody); }

}  // namespace parlento::stage02
