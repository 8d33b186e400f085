// AttachPossessiveSuffix: the suffix a possessive determiner asks for on its
// noun ("my car": "minun autoni"), the genitive of a noun after a
// postposition, and the postposition moved behind its noun phrase ("with
// the car": "auton kanssa").
#include "core/word_marks.h"
#include "rules_en_fi/noun/noun.h"
#include "rules_en_fi/owner_subject.h"
#include "engine/stop_abbreviations.h"

#define PARLENTO_RULE_GROUP "en-fi.noun.possessive"

namespace parlento {

using namespace phrases;

namespace {

struct SuffixRow {
  core::RuleSite site;
  const char* list;
  const char* suffix;
};

SuffixRow kSuffixes[] = {
    {{PARLENTO_RULE_GROUP, "table.my", __LINE__}, " my minun ", "ni"},
    {{PARLENTO_RULE_GROUP, "table.your", __LINE__}, " your sinun ", "si"},
    {{PARLENTO_RULE_GROUP, "table.our", __LINE__}, " our meidän "_w, "mme"},
    {{PARLENTO_RULE_GROUP, "table.their", __LINE__}, " their heidän "_w, "nsa"},
    {{PARLENTO_RULE_GROUP, "table.his", __LINE__}, " his her hänen "_w, "nsa"},
    {{PARLENTO_RULE_GROUP, "table.its", __LINE__}, " its sen ", "nsa"},
};

// The suffix of the determiner in `slot`; "nsä" for a front-vowel noun.
Text SuffixFor(const Num& slot) {
  Text suffix;
  for (SuffixRow& row : kSuffixes) {
    if (core::Fire(row.site, InList(T(slot), row.list))) suffix = row.suffix;
  }
  if (suffix == "nsa" && Right(FormTable(4), 1) == "ä"_w) suffix = "nsä"_w;
  return suffix;
}

// The genitive and the suffix base of the word in T(TI) as it stands. The
// nominative plural drops its -t before the suffix and keeps the singular
// stem ("kädet" + "si": "kätesi", "lapset" + "ni": "lapseni"); the plural
// stem is the other cases' ("käsissäni").
Text Genitive() { return Form(PluralFlag + 1); }
Text SuffixBase() { return Form(5); }
// Before a postposition the plural takes the genitive plural's stem
// ("lasten" + "ni": "lasteni kanssa").
// The singular takes the strong grade, the illative's stem ("äitiin":
// "äitini kanssa", "pöytään": "pöytäni alla"; "huoneeseen": "huoneeni",
// "maahan": "maani"), not the weak stem of the other cases ("äidini").
Text GenitiveSuffixBase() {
  if ((PluralFlag == 1).is_true()) return Left(Form(2), Len(Form(2)) - 1);
  Text illative;
  illative = Form(8);
  Num cut;
  cut = 2;
  if (EndsWith(illative, "seen").is_true()) {
    cut = 4;
  } else if ((Len(illative) > 3).is_true() && (Mid(illative, Len(illative) - 2, 1) == "h").is_true()) {
    cut = 3;
  }
  if (!(Len(illative) > cut + 1).is_true() || !(Right(illative, 1) == "n").is_true()) return Form(5);
  return Left(illative, Len(illative) - cut);
}

// The Finnish prepositions that stand before their noun, in the partitive:
// "ilman sokeria" (without sugar).
const char* const kPartitivePrepositions = " ilman ";
// The postpositions after a partitive: "suunnitelmaa vastaan", "sein\xE4\xE4
// vasten", "jokea pitkin".
const char* const kPartitivePostpositions = " vastaan vasten pitkin ";

// Where a thing is put, the postposition says where to: "put the bag
// under the table" gives "p\xF6yd\xE4n alle" (as "is under the table" gives
// "alla"); other postpositions stay.
struct Direction {
  const char* where;
  const char* where_to;
};
constexpr Direction kDirections[] = {
    {"alla", "alle"},         {"takana", "taakse"},     {"edess\xE4", "eteen"},     {"p\xE4\xE4ll\xE4", "p\xE4\xE4lle"},
    {"vieress\xE4", "viereen"}, {"l\xE4hell\xE4", "l\xE4helle"}, {"v\xE4liss\xE4", "v\xE4liin"}, {"ymp\xE4rill\xE4", "ymp\xE4rille"},
};
Text WhereTo(const Text& postposition) {
  if (!AfterPlacingVerb()) return postposition;
  for (const Direction& row : kDirections) {
    if (RULE("4d", postposition == row.where)) return Text(row.where_to);
  }
  return postposition;
}

// The partitive of the word in T(TI) with an owner's suffix: "vaimoa" +
// "ni" gives "vaimoani"; the third person's "nsa" lengthens the last vowel,
// "vaimoaan", "yst\xE4vi\xE4\xE4n".
Text PartitiveWithSuffix(const Text& suffix) {
  const Text partitive = Form(PluralFlag > 0 ? 4 : 7);
  if (BeginsWith(suffix, "ns").is_true()) return partitive + Right(partitive, 1) + "n";
  return partitive + suffix;
}

// The phrase so far, in T(TI-2), opens with a number ("12", "12 ison"): the
// noun after it is singular ("12 ison koiran kanssa").
bool AfterNumber() { return FirstIsDigit(Trim(T(TargetIndex - 2))).is_true(); }

// A title written with a stop and typed before the name.
bool IsTitle(const Text& word) { return !word.bad() && StopAbbreviationKind(LCase(word).str()) == 'T'; }

// What goes between the two nouns of a phrase in T(TI-2) and T(TI): a
// blank, the stop of a title left as typed ("Prof. Ruskean kanssa"), or
// the separator holding a backslash word the user typed between them
// ("over\x12" "3ub\\0\x1F\xFF" lost "\\0").
Text NounJoint() {
  return (Trim(T(TI - 1)) == ".").is_true() && IsTitle(T(TI - 2)) ? Text(". ") : JoiningBlank(T(TI - 1));
}

}  // namespace

void AttachPossessiveSuffix(Num& done) {
  core::Tolerant tolerant;
  Num distance;
  Num postposition_slot;
  Text suffix;
  Text word;
  // Prologue: the capital, the paradigm, where the determiner stands.
  done = 0;
  if (RULE("p2", BeginsWithCapital(CasedSourceWord))) UpperFirst(TI);
  word = T(TI);
  NounForms();
  T(TI) = word;
  distance = 0;
  postposition_slot = 0;
  if (CodesEndWith("98")) distance = 2;
  if (Right(ClassHistory, 4) == "9805" || Right(ClassHistory, 4) == "9801") distance = 4;
  if (Right(ClassHistory, 6) == "619805" || Right(ClassHistory, 6) == "619801") postposition_slot = TI - 6;
  // 1: "with my car": "minun autoni kanssa" in the postposition's slot.
  if (RULE("1", Right(ClassHistory, 4) == "6198" && WordClass < 3)) {
    suffix = SuffixFor(TI - 2);
    // 1b: "He came without his wife." gives "H\xE4n tuli ilman vaimoaan.":
    //     a preposition that takes the partitive stays before its noun, the
    //     partitive with the suffix (was "vaimonsa ilman").
    if (RULE("1b", suffix != "" && InList(T(TI - 4), kPartitivePrepositions))) {
      T(TI) = PartitiveWithSuffix(suffix);
      if (LCaseIn(T(TI - 2), " my your our ").is_true() ||
          (LCaseIs(T(TI - 2), "his") && LCaseIs(S(1), "he")).is_true() ||
          (LCaseIs(T(TI - 2), "her") && LCaseIs(S(1), "she")).is_true() ||
          (LCaseIs(T(TI - 2), "their") && LCaseIs(S(1), "they")).is_true()) {
        T(TI - 4) = T(TI - 4) + " " + T(TI);
      } else {
        T(TI - 4) = T(TI - 4) + " " + T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      }
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      done = 1;
      return;
    }
    if (suffix != "") T(TI) = GenitiveSuffixBase() + suffix;
    // 1a: "I went with my friend." gives "Minä menin ystäväni kanssa.",
    //     "She came with her mother." "Hän tuli äitinsä kanssa.": the
    //     suffix alone says whose, where the owner is the speaker, the one
    //     spoken to or the subject pronoun that opens the sentence.
    //     1c: so where the subject is a noun with its owner or article and
    //     the owner stands after its verb: "My sister lives with her
    //     husband." gives "Sisareni asuu miehens\xE4 kanssa.", "The children
    //     sat between their parents." "Lapset istuivat vanhempiensa
    //     v\xE4liss\xE4." (were "h\xE4nen", "heid\xE4n").
    const bool owner_is_subject = (suffix != "").is_true() && LCaseIn(T(TI - 2), " his her their ").is_true() &&
                                  enfi::OwnerIsOpeningNounSubject(SourceIndex - 2);
    if (RULE("1a", suffix != "" && (LCaseIn(T(TI - 2), " my your our ") ||
                                    (LCaseIs(T(TI - 2), "his") && LCaseIs(S(1), "he")) ||
                                    (LCaseIs(T(TI - 2), "her") && LCaseIs(S(1), "she")) ||
                                    (LCaseIs(T(TI - 2), "their") && LCaseIs(S(1), "they")))) ||
        (owner_is_subject && RULE("1c", Tri(true)))) {
      T(TI - 4) = T(TI) + " " + WhereTo(T(TI - 4));
    } else {
      T(TI - 4) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI) + " " + WhereTo(T(TI - 4));
    }
    TI = TI - 4;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
    done = 1;
    return;
  }
  // 2: "my car": "autoni"; the determiner's code (and the modifier's) "88";
  //    a postposition six slots back follows the noun.
  if (RULE("2", distance > 0)) {
    suffix = SuffixFor(TI - distance);
    if (suffix != "") T(TI) = SuffixBase() + suffix;
    MidSet(ClassHistory, TI - distance, distance, Left("8888", distance));
    if (RULE("2.4", postposition_slot > 0)) {
      T(TI) = T(TI) + " " + WhereTo(T(postposition_slot));
      T(postposition_slot) = "";
      SetCode(postposition_slot, "88");
    }
    done = 1;
    return;
  }
  // 3: an adjective after a genitive noun after a postposition.
  if (Right(ClassHistory, 4) == "6101" && WordClass == 5) {
    if (RULE("3", Mid(TargetTags, TI - 2, 1) == "g")) {
      NounForms();
      T(TI) = Genitive();
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      done = 1;
      return;
    }
  }
  // 4: "in front of the house.": "talon edessä".
  //    A title's stop ends no phrase: the name after it is the noun
  //    ("with Prof. Brown" gave "Profin kanssa. Ruskea").
  if (RULE("4", CodesEndWith("61") && WordClass < 3 && S(SI + 1) != " " && !(S(SI + 1) == ". " && IsTitle(S(SI))))) {
    Text postposition;
    postposition = T(TI - 2);
    // 4b: "I drink tea without sugar." gives "Juon teet\xE4 ilman sokeria.":
    //     a preposition that takes the partitive stays before its noun (was
    //     "sokerin ilman").
    if (RULE("4b", InList(postposition, kPartitivePrepositions))) {
      T(TI) = Form(PluralFlag > 0 ? 4 : 7);
      SetCode(TI - 2, "88");
      AppendCode("88");
      done = 1;
      return;
    }
    // 4c: "I am against the plan." gives "Olen suunnitelmaa vastaan.": a
    //     postposition of the partitive takes it before it (was
    //     "suunnitelman").
    T(TI - 2) = RULE("4c", InList(postposition, kPartitivePostpositions)) ? Form(PluralFlag > 0 ? 4 : 7) : Genitive();
    T(TI) = WhereTo(postposition);
    // 4a: "Wash your hands with soap." gives "Pese k\xE4tesi saippualla.": a
    //     tool one does a thing with is in the adessive, on the stem of its
    //     genitive ("veitsell\xE4", "lusikalla"), with no "kanssa", which is
    //     company ("yst\xE4v\xE4ni kanssa").
    const char* const tools =
        " soap knife spoon fork pen pencil key hammer brush towel stick shampoo toothbrush comb needle sponge ";
    if (postposition == "kanssa" && PluralFlag == 0 && EndsWith(T(TI - 2), "n").is_true() &&
        RULE("4a", LCaseIn(LookedUpForm, tools))) {
      const Text stem = Left(T(TI - 2), Len(T(TI - 2)) - 1);
      const bool back = (Contains(stem, "a") || Contains(stem, "o") || Contains(stem, "u")).is_true();
      T(TI - 2) = stem + (back ? "lla" : "ll\xE4");
      T(TI - 1) = "";
      T(TI) = "";
    }
    SetCode(TI - 2, "88");
    AppendCode("88");
    done = 1;
    return;
  }
  // 5: the noun goes on: its genitive, the postposition still in front.
  //    A number before its noun stays as typed ("with 12 dogs": "12").
  if (RULE("5", CodesEndWith("61") && WordClass < 3 && S(SI + 1) == " ")) {
    // (5b: before a preposition of the partitive, the partitive: "without
    // fresh butter" gives "ilman tuoretta voita".)
    if (!LastIsDigit(CasedSourceWord).is_true()) {
      T(TI) = RULE("5b", InList(T(TI - 2), kPartitivePrepositions) || InList(T(TI - 2), kPartitivePostpositions))
                  ? Form(PluralFlag > 0 ? 4 : 7)
                  : Genitive();
    }
    AppendCode("01");
    SetTag(TI, "g1");
    done = 1;
    return;
  }
  // 6: the second noun closes the phrase: both nouns, then the
  //    postposition. After a number the noun is singular ("12 koiran
  //    kanssa", not "12:n koirien").
  if (RULE("6", Right(ClassHistory, 4) == "6101" && WordClass < 3 && S(SI + 1) != " ")) {
    if (AfterNumber()) PluralFlag = 0;
    // 6b: so the second noun, and the preposition stays before both:
    //     "ilman tuoretta voita".
    if (RULE("6b", InList(T(TI - 4), kPartitivePrepositions))) {
      T(TI - 4) = T(TI - 4) + " " + T(TI - 2) + NounJoint() + Form(PluralFlag > 0 ? 4 : 7);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      done = 1;
      return;
    }
    // (6c: "vastaan" after the partitive: "hyv\xE4\xE4 joukkuetta vastaan".)
    T(TI) = RULE("6c", InList(T(TI - 4), kPartitivePostpositions)) ? Form(PluralFlag > 0 ? 4 : 7) : Genitive();
    // (A backslash word the split left after the postposition stays with
    //  it: "over\\0 x house" lost the "\\0".)
    const Text joint = JoiningBlank(T(TI - 3));
    T(TI - 4) = T(TI - 2) + NounJoint() + T(TI) + " " + WhereTo(T(TI - 4)) + (joint == " " ? Text("") : RTrim(joint));
    TI = TI - 4;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
    done = 1;
    return;
  }
  // 7: the second noun, more to come: joined to the first.
  if (RULE("7", Right(ClassHistory, 4) == "6101" && WordClass < 3 && S(SI + 1) == " ")) {
    if (AfterNumber()) PluralFlag = 0;
    T(TI - 2) = T(TI - 2) + NounJoint() +
                (RULE("7b", InList(T(TI - 4), kPartitivePrepositions) || InList(T(TI - 4), kPartitivePostpositions))
                     ? Form(PluralFlag > 0 ? 4 : 7)
                     : Genitive());
    TI = TI - 2;
    done = 2;
    return;
  }
  // 8: a word of another class after the phrase: the noun before the
  //    postposition.
  if (RULE("8", Right(ClassHistory, 4) == "6101" && WordClass > 2)) {
    Text held;
    held = T(TI - 4);
    // (8b: a preposition of the partitive stays before its noun: "without
    // milk and sugar" gives "ilman maitoa ja".)
    if (!RULE("8b", InList(held, kPartitivePrepositions))) {
      T(TI - 4) = T(TI - 2);
      T(TI - 2) = held;
    }
    MidSet(ClassHistory, TI - 4, 4, "8888");
  }
}

}  // namespace parlento
