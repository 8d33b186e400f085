// Final stage, first rules: a noun joined to a coordination, a plural
// subject at the start of a sentence, present verbs of a plain clause, and
// a possession phrase before a verb split into pronoun and auxiliary.
#include "rules_en_fi/stage02/stage02.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/word_marks.h"
#include "lexicon/lexicon.h"
#include "rules_en_fi/compound_harmony.h"
#include "rules_en_fi/owner_subject.h"
#include "rules_en_fi/question_shape.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.possession"

namespace parlento::enfi02 {

namespace {

// The possession phrase the dictionary found as one entry, and the English
// pronoun and auxiliary it splits into.
struct PossessionRow {
  const char* phrase;
  const char* pronoun;
  const char* auxiliary;
};
constexpr PossessionRow kPossessionRows[] = {
    {"i have", "i", "have"},     {"you have", "you", "have"}, {"we have", "we", "have"},
    {"they have", "they", "have"}, {"he has", "he", "has"},   {"she has", "she", "has"},
    {"it has", "it", "has"},     {"i had", "i", "had"},       {"you had", "you", "had"},
    {"we had", "we", "had"},     {"they had", "they", "had"}, {"he had", "he", "had"},
    {"she had", "she", "had"},   {"it had", "it", "had"},
};

// Possessive determiners and the suffix they left on the noun.
struct SuffixRow {
  const char* determiner;
  const char* suffix;
};
constexpr SuffixRow kSubjectSuffixes[] = {
    {"my", "ni"}, {"your", "si"}, {"our", "mme"}, {"his", "nsa"}, {"her", "nsa"}, {"their", "nsa"},
    {"his", "ns\xE4"}, {"her", "ns\xE4"}, {"their", "ns\xE4"},
};
// Things that hold what they have: the inessive ("Huoneessa on kaksi
// ikkunaa"); anyone else has it on the adessive ("Is\xE4ll\xE4ni on auto").
const Text kContainers =
    " huone talo asunto auto kaupunki kyl\xE4 maa koulu kirja kirjasto laatikko kaappi pullo laukku lompakko"
    " keitti\xF6 hotelli ravintola puisto mets\xE4 j\xE4rvi tietokone puhelin kauppa kahvila sairaala ";

// 2j: what follows "who has", "that had": a thing owned ("a dog", "three
// cats", "children"), not a participle of the perfect ("who has eaten").
bool PossessedAfterRelative(const Text& next) {
  if (next.bad() || next.str().empty()) return false;
  if (LCaseIn(next, enfi::kPossessedStarts).is_true()) return true;
  const std::string w = LCase(next).str();
  if (!std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
  return !w.ends_with("ed") && w != "been" && w != "got" && !lexicon::IsEnglishIrregularParticiple(w) &&
         lexicon::EnglishBaseOfPast(w).empty();
}

}  // namespace

// 2h: "My father has a new car": a noun that opens the sentence and has
// something takes the adessive, a place the inessive; "has" becomes "on"
// later, as after any subject: "Is\xE4ll\xE4ni on uusi auto", "Huoneessa on
// kaksi ikkunaa".
void NounPossession() {
  Num& TI = TargetIndex;
  Text suffix;
  suffix = "";
  for (const SuffixRow& row : kSubjectSuffixes) {
    if ((LCaseIs(S(SourceIndex - 4), row.determiner) && EndsWith(T(TI - 2), row.suffix)).is_true()) {
      suffix = row.suffix;
      break;
    }
  }
  Text stem;
  Text base;
  if ((suffix == "").is_true()) {
    base = T(TI - 2);
    Paradigm(1, T(TI - 2));
    stem = FormOf(T(TI - 2), 5 + PluralSubject);
  } else {
    stem = Left(T(TI - 2), Len(T(TI - 2)) - Len(suffix));
    // 2l: a plural that took its adessive with its paradigm keeps it
    //     (suffixes 13r: "Vanhemmillani on auto").
    if (RULE("2l", PluralSubject > 0 && (EndsWith(stem, "lla") || EndsWith(stem, "ll\xE4")))) return;
    base = stem;
    // 2i: "My son has a cold." gives "Pojallani on flunssa.", "Our
    //     neighbours have two dogs." "Naapureillamme on kaksi koiraa.": the
    //     owned noun takes its case on its own stem, the weak grade or the
    //     plural (were "poikallani", "naapurillamme"); a plural whose
    //     dictionary form the stem does not give back, and a stem in -e,
    //     stay as they were.
    Num mode;
    mode = 1;
    Text word = base;
    BuildFinnishParadigm(mode, word);
    const Text cut = Left(base, Len(base) - FormCut);
    const Text oblique = cut + FormTable(5 + PluralSubject);
    bool same_word = (PluralSubject == 0).is_true();
    if (!same_word) {
      const Text plural = cut + FormTable(3);
      same_word = (Left(plural, Len(plural) - 1) == base).is_true();
    }
    // (A stem in -e is the vowel stem of its word already: "sisarellani",
    // "veljell\xE4ni".)
    if (EndsWith(base, "e").is_true()) same_word = false;
    if (same_word && RULE("2i", !oblique.bad() && oblique != "" && oblique != stem)) stem = oblique;
  }
  // (The vowels of the word's last part decide: "iso\xE4idill\xE4ni", not
  // "iso\xE4idillani".)
  bool back = false;
  if (!stem.bad()) {
    for (auto c = stem.str().rbegin(); c != stem.str().rend(); ++c) {
      const unsigned char v = static_cast<unsigned char>(cp1252::Lower(static_cast<unsigned char>(*c)));
      if (v == 'a' || v == 'o' || v == 'u') {
        back = true;
        break;
      }
      if (v == 0xE4 || v == 0xF6 || v == 'y') break;
    }
  }
  // 2k: "My older brother has a car." gives "Isoveljell\xE4ni on auto.": a
  //     compound whose last part has only "e" and "i" takes that part's
  //     front vowels (was "isoveljellani").
  if (back && RULE("2k", Right(FormTable(4), 1) == "\xE4" && Tri(enfi::NeutralLastPartOfCompound(base)))) back = false;
  Text ending;
  if (LCaseIn(base, kContainers).is_true()) {
    ending = back ? "ssa" : "ss\xE4";
  } else {
    ending = back ? "lla" : "ll\xE4";
  }
  // A code or an address the paradigm keeps as typed takes its ending
  // after a colon ("X7b:ll\xE4 on auto"): glued to it, the ending made it
  // another code.
  if (stem == base && HoldsNonWordMark(base)) ending = ":" + ending;
  T(TI - 2) = stem + ending + suffix;
}

bool RunPossessionAndPresentVerbs() {
  Num& TI = TargetIndex;

  // 1: "talo ja" + "auto": "talo ja auto" in one slot.
  if (GATED(ClassBelow(3) && CodesEnd("9001"), "1", CodesEndWith("9001") && WordClass < 3)) {
    if (RULE("1a", Right(T(TI - 2), 3) == " ja")) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 2: "Dogs bark": the subject "koira" becomes "koirat".
  if (GATED(ClassAbove(2) && NumIs(TI, 3), "2", TI == 3 && WordClass > 2)) {
    if (RULE("2a", CodesEndWith("01") && PluralSubject > 0 && tag(TI - 2) != "pl")) {
      Paradigm(1, T(TI - 2));
      T(TI - 2) = FormOf(T(TI - 2), 3);
    }
  }
  // 2h: a noun subject that has something (NounPossession above).
  // (And a noun that opens a clause after "ja" or "mutta": "I have a dog
  // and my sister has a cat." gives "... ja sisarellani on kissa.", was
  // "sisareni on kissa".)
  if (TI == 3 || (TI == 5 && T(1) == "") ||
      (TI > 6 && T(TI - 3) == " " &&
       (LCaseIn(T(TI - 4), " ja mutta ") || (TI > 8 && (Trim(T(TI - 4)) == "" || InList(T(TI - 4), " h\xE4nen heid\xE4n ")) &&
                                          LCaseIn(T(TI - 6), " ja mutta ")))
           .is_true())) {
    if (RULE("2h", ((CodesEndWith("01") || CodesEndWith("88")) && !Contains(T(TI - 2), " ") &&
                    LCaseIn(S(SourceIndex), " has have had ") && InList(T(TI), " has have had ") &&
                    LCaseIn(S(SourceIndex + 2), enfi::kPossessedStarts))
                       .is_true())) {
      NounPossession();
    }
  }
  // 2q: "How many rooms does your flat have?" gives "Kuinka monta huonetta
  //     asunnossasi on?", "How many children do your neighbours have?"
  //     "... naapureillasi on?": in a question of "how many" or "how much",
  //     the noun subject after "do" that has the thing takes the adessive
  //     or the inessive as in 2h, "have" is "on" ("oli" after "did") and
  //     "do" goes (were "tekev\xE4t asuntosi saa").
  const auto question_has = [&TI] {
    if (!(TI > 6).is_true() || !InList(T(TI), " have ").is_true() ||
        !(CodesEndWith("01") || CodesEndWith("88")).is_true() || Contains(T(TI - 2), " ").is_true())
      return 0;
    const int at = enfi::HaveOfHowManyQuestion();
    if (at == 0) return 0;
    // (The slot of "do": before the noun, or before its determiner's empty
    // slot.)
    for (int k = 4; k <= 6; k += 2) {
      if (InList(LCase(T(TI - k)), " tee tekee tekev\xE4t teki tekiv\xE4t ").is_true()) return k;
    }
    return 0;
  };
  int do_slot = 0;
  if (GATED(WordIn({"have"}), "2q", Tri((do_slot = question_has()) > 0))) {
    const bool past = LCaseIs(S(SourceIndex - enfi::HaveOfHowManyQuestion()), "did").is_true();
    NounPossession();
    T(TI) = past ? "oli" : "on";
    T(TI - do_slot) = "";
  }
  // 2j: a relative pronoun that has something: "The woman who has a dog
  //     lives here." gives "Nainen, jolla on koira, ...", "a house that had
  //     a sauna" "talo, jossa oli sauna" (were "kuka on koira", "kuka oli
  //     sauna"); "who" is one who owns, "that" and "which" a thing that
  //     holds; a plural before it takes "joilla", "joissa".
  const auto relative_has = [&TI] {
    return (TI > 4).is_true() && (T(TI - 3) == ", ").is_true() && InList(T(TI - 2), " kuka joka ").is_true() &&
           InList(T(TI), " has have had ").is_true() && LCaseIn(S(SourceIndex), " has have had ").is_true() &&
           LCaseIn(S(SourceIndex - 2), " who that which ").is_true() && PossessedAfterRelative(S(SourceIndex + 2));
  };
  if (GATED(WordIn({"has", "have", "had"}), "2j", Tri(relative_has()))) {
    const bool who = LCaseIs(S(SourceIndex - 2), "who").is_true();
    const bool plural = EndsWith(T(TI - 4), "t").is_true();
    T(TI - 2) = plural ? (who ? "joilla" : "joissa") : (who ? "jolla" : "jossa");
  }
  // 3: a present verb of a plain clause takes its present stem and is
  // finished; "is reading" puts the verb into the slot of "is".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && NumIs(ClauseClassSum, 0), "3",
            ClauseClassSum == 0 && Tense == 0 && PluralFlag == 0 && WordClass == 3)) {
    if (RULE("3a", EndsWith(CasedSourceWord, "ing") && TI > 2)) {
      if (RULE("3b", InList(T(TI - 2), " is are am "))) {
        T(TI - 2) = T(TI);
        TI = TI - 2;
        DropLastCode();
      }
    }
    // 3c: "Go home." -- "Mene kotiin.": the words a phrase brings after its
    //     verb ("mennä kotiin") stay as they are; only the verb takes its
    //     stem (the whole slot gave "Mennä ko"); a phrase that opens with
    //     the negation verb or a ready imperative ("anna minulle") is left.
    Text rest;
    if (RULE("3c", InStr(T(TI), " ") > 0 && !InList(Left(T(TI), InStr(T(TI), " ") - 1), " ei Ei anna Anna "))) {
      rest = Mid(T(TI), InStr(T(TI), " "));
      T(TI) = Left(T(TI), InStr(T(TI), " ") - 1);
    }
    // 3d: "The phone cannot work." gives "Puhelin ei voi toimia.": a slot
    //     that opens with the negation verb ("ei voi") is finished as it
    //     stands (the paradigm of the whole slot gave "ei", and the verb
    //     after it was read as a noun: "Puhelin ei ty\xF6t\xE4").
    if (RULE("3d", BeginsWith(T(TI), "ei ") || BeginsWith(T(TI), "Ei "))) {
      AppendCode("03");
      return kLeave;
    }
    // 3e: the verb after that "ei voi" keeps its first infinitive: "Tom
    //     can't get out of the car." gives "Tom ei voi l\xE4hte\xE4 autosta"
    //     (was "ei voi l\xE4hde").
    if ((TI > 2).is_true() && RULE("3e", Tri((LCase(T(TI - 2)) == "ei voi").is_true()))) {
      T(TI) = T(TI) + rest;
      AppendCode("03");
      return kLeave;
    }
    // 3f: so after "ei tarvitse", "ei tarvinnut": "Meid\xE4n ei tarvinnut
    //     maksaa." (auxiliaries a2 of the first stage; was "maksa").
    //     (The emptied slot of "not" may stand between.)
    if ((TI > 6).is_true() &&
        RULE("3f", Tri(InList(LCase(T(TI - 2)), " tarvitse tarvinnut ").is_true() &&
                       ((LCase(T(TI - 4)) == "ei").is_true() ||
                        (T(TI - 4) == "" && LCase(T(TI - 6)) == "ei").is_true())))) {
      T(TI) = T(TI) + rest;
      AppendCode("03");
      return kLeave;
    }
    // 3g: "The doctor must see you." gives "L\xE4\xE4k\xE4rin t\xE4ytyy n\xE4hd\xE4
    //     sinut.": "must" after its subject is the need in the third person
    //     (the stem gave "t\xE4yty"), and the verb after it and after
    //     "pit\xE4isi" keeps its first infinitive: "Lasten t\xE4ytyy menn\xE4
    //     nukkumaan." (was "mene nukkumaan").
    //     So "have to" looked up whole ("pit\xE4\xE4"): "The students have to
    //     finish the work." gives "Opiskelijoiden t\xE4ytyy lopettaa ty\xF6."
    //     (was "pid\xE4 maalin").
    const bool have_to = (T(TI) == "pit\xE4\xE4" && (LookedUpForm == "have to" || LookedUpForm == "has to")).is_true();
    const bool had_to = (T(TI) == "pit\xE4\xE4" && LookedUpForm == "had to").is_true();
    if ((TI > 2).is_true() &&
        RULE("3g", Tri((T(TI) == "t\xE4yty\xE4" && LCaseIs(S(SourceIndex), "must")).is_true() || have_to || had_to))) {
      T(TI) = Text(had_to ? "t\xE4ytyi" : "t\xE4ytyy") + rest;
      AppendCode("03");
      return kLeave;
    }
    if ((TI > 2).is_true() &&
        RULE("3h", Tri(InList(LCase(T(TI - 2)), " t\xE4ytyy pit\xE4isi ").is_true() &&
                       InList(Right(T(TI), 1), " a \xE4 ").is_true()))) {
      T(TI) = T(TI) + rest;
      AppendCode("03");
      return kLeave;
    }
    Paradigm(2, T(TI));
    T(TI) = FormOf(T(TI), 1) + rest;
    AppendCode("03");
    return kLeave;
  }
  // 4: "i have" + a verb: "i", "have" and the verb in slots of their own.
  if (GATED(ClassIs(3) && TI.value() > 2, "4", Contains(PreviousLookedUpForm, " ") && TI > 2 && WordClass == 3)) {
    for (const PossessionRow& row : kPossessionRows) {
      if (!(PreviousLookedUpForm == row.phrase).is_true()) continue;
      STEP("4a");
      Text verb;
      verb = T(TI);
      T(TI - 2) = row.pronoun;
      T(TI) = row.auxiliary;
      TI = TI + 1;
      T(TI) = " ";
      TI = TI + 1;
      T(TI) = verb;
      SetCode(TI - 4, "29");
      AppendCode("95");
      break;
    }
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
