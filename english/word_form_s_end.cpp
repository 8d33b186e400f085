// MakeSForm, the end of its rule list: verb contexts and articles, early
// exceptions with the once-per-word guard, irregular plurals and number
// agreement of auxiliaries, the last exceptions and the regular endings
// ("church" gives "churches", "city" "cities", "wolf" "wolves", "wife"
// "wives", "foot" "feet", "fireman" "firemen", "give up" "gives up").
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/window.h"
#include "engine/procedures.h"
#include "english/word_form_rules.h"

namespace parlento::forms {
namespace {

// English modals: their form is the same in every person.
const Text kEnglishModals = " can cannot could must may might shall should will would ";


Num& TI = TargetIndex;
Num& SI = SourceIndex;

// Str(n), a whole number written without the general formatting (the
// index of a source slot, made once for every -s form).
Text NumberText(const Num& n) {
  if (!n.bad()) {
    const double v = n.value();
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(v)).ptr;
      return Text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
  }
  return Str(n);
}

// T(TI) = LCase(T(TI)), where the word holds a capital: a word already in
// small letters stays as it is.
void LowerCurrentWord() {
  const Text& word = T(TI).get();
  if (!word.bad()) {
    const std::string& w = word.str();
    bool capital = false;
    for (const char c : w) capital = capital || cp1252::Lower(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c);
    if (!capital) return;
  }
  T(TI) = LCase(T(TI));
}

// EndsWith(word, ending) && !LCaseIn(last_word, list), without
// lowering the last word where the word lacks the ending: the word, and so
// its last word, can be read, and the list test cannot fail.
Tri EndsUnlessListed(const Text& word, const char* ending, const Text& last_word, const Text& list) {
  const Tri ends = EndsWith(word, ending);
  if (ends.value() == Tri::kFalse && !last_word.bad() && !list.bad()) return false;
  return ends && !LCaseIn(last_word, list);
}

// The text before the first blank ("" when there is none).
Text FirstWord(const Text& s) {
  Text first;
  Num p;
  p = InStr(s, " ");
  if (p > 0) first = Left(s, p - 1);
  return first;
}

}  // namespace

#define PARLENTO_RULE_GROUP "forms.s.I"

// Verb contexts, a verb repair, "to" after "a number of", articles before a
// plural, lower-casing, fixed forms and the genitive of "varkaan".
bool SFormVerbContexts() {
  // 1: a verb after a finished word keeps its base form, unless its
  // Finnish form is a third person singular.
  if (RULE("1", CodesEndWith("09") && !CodesEndWith("0109") && WordClass == 3 &&
                    !InList(Right(S(SI), 2), " aa ee ii oo uu yy \xE4\xE4 "))) {
    return true;
  }
  // 1p: after "please" the verb is the order asked: "Ole hyv\xE4 ja avaa
  //     ikkuna." -- "Please open the window" (was "opens").
  if (TI > 2) {
    if (RULE("1p", WordClass == 3 && LCase(T(TI - 2)) == "please")) return true;
  }
  // 2: "does not know" stays.
  if (RULE("2", WordClass == 3 && BeginsWith(T(TI), "does "))) return true;
  // 3: "saaria" as "big saara" gives "big island".
  GATE(core::SourceMisses(0) || WordMayMatch<"", "">()) {
    if (RULE("3", EndsWith(T(TI), " saara") && S(SI) == "saaria")) {
      T(TI) = Left(T(TI), Len(T(TI)) - 5) + "island";
    }
  }
  // 4: "look after" that the dictionary gave as a verb, before a comma, is
  // a verb again.
  if (RULE("4", Contains(T(TI), " ") && WordClass == 1 && SavedWordClass == 3 &&
                    S(SI + 1) != " ")) {
    WordClass = 3;
  }
  // 5: "a number of" + "build" gives "to build".
  if (TI > 2) {
    if (RULE("5", WordClass == 3 && PluralSubject > 0 && Contains(T(TI - 2), " of ") &&
                      LookedUpForm == S(SI))) {
      T(TI) = "to " + T(TI);
      return true;
    }
  }
  // 6: "do not" + verb keeps the base form.
  if (TI > 2) {
    if (RULE("6", WordClass == 3 && (T(TI - 2) == "don't" || T(TI - 2) == "do not"))) {
      return true;
    }
  }
  // 7: "a big" + plural gives "big", "an old" "old".
  if (RULE("7", CodesEndWith("05"))) {
    if (BeginsWith(T(TI - 2), "a ")) T(TI - 2) = Mid(T(TI - 2), 3);
    if (BeginsWith(T(TI - 2), "an ")) T(TI - 2) = Mid(T(TI - 2), 4);
  }
  // 8a: "Hän ei osaa uida." -- "He cannot swim.": an English modal takes
  //     no -s ("cannots").
  if (WordClass == 3 && TI > 0) {
    if (RULE("8a", InList(T(TI), kEnglishModals) || BeginsWith(T(TI), "must not") ||
                       BeginsWith(T(TI), "cannot "))) {
      return true;
    }
  }
  GATE(WordMayMatch<"haiwn", "">()) {
    // 8: "is", "were" and "not" stay.
    if (RULE("8", InList(T(TI), " has had have are is am was were not "))) return true;
    // 9: "the company has" stays.
    if (RULE("9", EndsWith(T(TI), " has"))) return true;
  }
  // 10: "Decade" gives "decade".
  if (RULE("10", !Contains(T(TI), " "))) LowerCurrentWord();
  // 11: "decade" gives "decades", "it firm" "IT firms", "computer mouse"
  // "computer mice", "woman" "women"; "next" and "one" stay.
  GATE(WordMayMatch<"dvsnoOw", "">()) {
    if (RULE("11a", T(TI) == "decade")) {
      T(TI) = "decades";
      return true;
    }
    if (RULE("11b", T(TI) == "it firm")) {
      T(TI) = "IT firms";
      return true;
    }
    if (RULE("11c", InList(T(TI), " votes sold does next ") || T(TI) == "year ago" ||
                        EndsWith(T(TI), " next") || LCaseIs(T(TI), "one"))) {
      return true;
    }
    if (RULE("11d", EndsWith(T(TI), " mouse"))) {
      T(TI) = Left(T(TI), Len(T(TI)) - 5) + "mice";
      return true;
    }
    if (RULE("11e", T(TI) == "woman")) {
      T(TI) = "women";
      return true;
    }
    if (RULE("11f", EndsWith(T(TI), " not") || EndsWith(T(TI), " ice"))) return true;
  }
  // 12: "varkaan" is a genitive.
  if (RULE("12", EndsWith(S(SI), "varkaan"))) gen(TI) = 1;
  // 13: "5-year-old" (a numeral) + dictionary-form noun stays.
  if (TI > 2) {
    if (RULE("13", S(SI) == LookedUpForm && tag(TI - 2) == "Nu" &&
                       EndsWith(T(TI - 2), "-old"))) {
      return true;
    }
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.s.J"

// Words left as they are, "be late" as "are late", the once-per-word guard,
// "beliefs", "old men", "front teeth", "chiefs", "policewomen", and exits for
// classes that take no ending.
bool SFormEarlyExceptions() {
  Text key;

  // 1: "don't know", "200 euros", "goods", "information" stay; "fish" and
  // "face" as nouns stay.
  GATE(WordMayMatch<"dcmogitf", "">()) {
    if (RULE("1a", BeginsWith(T(TI), "don't") || BeginsWith(T(TI), "doesn't") ||
                       BeginsWith(T(TI), "could ") || BeginsWith(T(TI), "may "))) {
      return true;
    }
    if (RULE("1b", EndsWith(T(TI), " euros") || EndsWith(T(TI), " times") ||
                       EndsWith(T(TI), " information"))) {
      return true;
    }
    if (RULE("1c", InList(T(TI), " other men did goods information times "))) return true;
    if (RULE("1d", T(TI) == "fish" && WordClass < 3)) return true;
    if (RULE("1e", T(TI) == "face" && WordClass != 3)) return true;
  }
  if (RULE("1f", S(SI) == "katso" && WordClass == 3)) return true;
  if (TI > 2) {
    if (RULE("1g", WordClass < 3 && EndsWith(S(SI - 2), "-vuotiasta"))) return true;
  }
  // 2: "be late" as a verb gives "are late". 2a: the third person of a
  //    singular subject is "is": "Se löytyy." gives "It is found.", not
  //    "It are found."
  if (RULE("2", WordClass == 3 && BeginsWith(T(TI), "be "))) {
    const bool plural = (PluralSubject > 0).is_true() ||
                        (TI > 2 && LCaseIn(T(TI - 2), " we they you ")).is_true();
    T(TI) = (RULE("2a", !plural) ? Text("is") : Text("are")) + Mid(T(TI), 3);
    return true;
  }
  // 3: once per source word: "beliefs" is not made "beliefss".
  key = NumberText(SI);
  if (RULE("3", InStr(SFormDoneList, "*" + key + "*") > 0 && EndsWith(T(TI), "s"))) {
    return true;
  }
  SFormDoneList = SFormDoneList + key + "*";
  // 4.1: "would" + verb keeps the base form.
  if (RULE("4.1", WordClass == 3 && PendingWord == "would")) return true;
  GATE(WordMayMatch<"tb", "f">()) {
    // 4.2: "belief" gives "beliefs".
    if (RULE("4.2", EndsWith(T(TI), "lief"))) {
      T(TI) = T(TI) + "s";
      return true;
    }
    // 4.3, 4.4: "old man" gives "old men", "old woman" "old women".
    if (RULE("4.3", EndsWith(T(TI), " man") || EndsWith(T(TI), " woman"))) {
      Text slot;
      slot = T(TI);
      MidSet(slot, Len(slot) - 1, 1, "e");
      T(TI) = slot;
      return true;
    }
    // 4.5: "front tooth" gives "front teeth".
    if (RULE("4.5", EndsWith(T(TI), " tooth"))) {
      Text slot;
      slot = T(TI);
      MidSet(slot, Len(slot) - 3, 2, "ee");
      T(TI) = slot;
      return true;
    }
    // 4.6: "tooth" gives "teeth".
    if (RULE("4.6", T(TI) == "tooth")) {
      T(TI) = "teeth";
      return true;
    }
    // 4.7: "being" stays.
    if (RULE("4.7", T(TI) == "being" || EndsWith(T(TI), " being"))) return true;
  }
  // 4.8, 4.9: no class, or an adjective, modifier or phrase: no ending.
  if (RULE("4.8", WordClass == 0)) return true;
  if (RULE("4.9", WordClass > 3)) return true;
  GATE(core::SourceMisses(-2) || WordMayMatch<"", "fnd">()) {
    // 4.10: "chief" gives "chiefs".
    if (RULE("4.10", EndsWith(T(TI), "chief"))) {
      T(TI) = T(TI) + "s";
      return true;
    }
    // 4.11: "5" ... "two hundred" stays.
    if (SI > 2) {
      if (RULE("4.11", Val(S(SI - 2)) > 0 &&
                           (EndsWith(T(TI), "billion") || EndsWith(T(TI), "million") ||
                            EndsWith(T(TI), "thousand") || EndsWith(T(TI), "hundred")))) {
        return true;
      }
    }
    // 4.12: "policewoman" gives "policewomen".
    if (RULE("4.12", EndsWith(T(TI), "woman"))) {
      Text slot;
      slot = T(TI);
      MidSet(slot, Len(slot) - 1, 1, "e");
      T(TI) = slot;
      return true;
    }
  }
  // 4.13: a verb already in a past form stays, singular.
  if (RULE("4.13", WordClass == 3 && Tense > 0)) {
    PluralFlag = 0;
    return true;
  }
  // 4.14: "he goes" stays ("He goes" goes on).
  GATE(WordMayMatch<"", "">()) {
    if (RULE("4.14", Contains(T(TI), " ") &&
                         InList(FirstWord(T(TI)), " I you we they he she it "))) {
      return true;
    }
  }
  // 4.15: a verb in a sentence opened by an absorbed word stays.
  if (RULE("4.15", WordClass == 3 && Left(ClassHistory, 2) == "28")) return true;
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.s.K"

namespace {

const Text kAuxiliaryForms =
    " have has had be was been is are am can can't could couldn't would wouldn't should "
    "shouldn't will won't must ";
const Text kAuxiliaryFormsMay =
    " have has had be was been is are am can can't could couldn't would wouldn't should "
    "shouldn't will won't must may might ";

// Whole words with irregular forms, compared lower-cased.
struct SRow {
  const char* word;
  const char* form;
};
constexpr SRow kIrregularLower[] = {
    {"mouse", "mice"}, {"louse", "lice"}, {"go", "goes"}, {"do", "does"},
};

}  // namespace

// Irregular plurals and third persons, agreement of an earlier "is", the
// plural verb flag, names, auxiliaries and questions.
bool SFormIrregulars() {
  Num p;

  GATE(WordMayMatch<"pg", "">()) {
    // 1: "passer-by" gives "passers-by".
    if (RULE("1", T(TI) == "passer-by")) {
      T(TI) = "passers-by";
      return true;
    }
    // 2, 3: "goose" gives "geese", "wild goose" "wild geese".
    if (RULE("2", T(TI) == "goose")) {
      T(TI) = "geese";
      return true;
    }
    if (RULE("3", EndsWith(T(TI), " goose"))) {
      T(TI) = Left(T(TI), Len(T(TI)) - 5) + "geese";
      return true;
    }
  }
  // 4: "5 million" stays.
  p = InStr(T(TI), " ");
  GATE(NumberWords.bad() || WordMayMatch<"", "">()) {
    if (RULE("4", Val(T(TI)) > 0 && p > 0 && InList(Mid(T(TI), p + 1), NumberWords))) {
      return true;
    }
  }
  // 5, 6: a plural-tagged word before the noun: "is big" gives "are big",
  // one or two words back.
  if (WordClass < 3 && TI > 2) {
    if (RULE("5", tag(TI - 2) == "22" && BeginsWith(T(TI - 2), "is "))) {
      T(TI - 2) = "are" + Mid(T(TI - 2), 3);
    }
  }
  if (WordClass < 3 && TI > 4) {
    if (RULE("6", tag(TI - 2) == "22" && BeginsWith(T(TI - 4), "is "))) {
      T(TI - 4) = "are" + Mid(T(TI - 4), 3);
    }
  }
  // 7: a noun or name: the verbs that follow are plural.
  // 7t: not the plural "one of" picks one from: "Yksi veljist\xE4ni asuu
  //     Ruotsissa." gave "One of my brothers live in Sweden".
  const bool one_of = (TI > 2).is_true() && LCaseIn(T(TI - 2), " 1 one ").is_true() && !PendingWord.bad() &&
                      PendingWord.str().starts_with("from") && RULE("7t", Tri(true));
  if (!one_of && RULE("7", WordClass != 3)) PluralVerbFlag = 1;
  // 8: "can" + verb keeps the verb.
  if (TI > 2) {
    if (RULE("8", WordClass == 3 && InList(T(TI - 2), AuxiliaryList))) return true;
  }
  // 9, 10: "Saimaa Canal" is a noun; "Lahti" stays.
  if (RULE("9", WordClass == 2 && Contains(T(TI), " "))) WordClass = 1;
  if (RULE("10", WordClass == 2)) return true;
  // 11: "have to" gives "has to".
  if (RULE("11", T(TI) == "have to")) {
    T(TI) = "has to";
    return true;
  }
  // 11a: so does a verb of more words that opens with "have": "H\xE4n ehtii
  //      sy\xF6d\xE4." gives "He has time to eat" (was "He have time").
  if (RULE("11a", WordClass == 3 && BeginsWith(T(TI), "have "))) {
    T(TI) = "has" + Mid(T(TI), 5);
    return true;
  }
  // 12: "can't", "been" and "might" stay.
  GATE(WordMayBe<"hbwiacsm", "esdnmtly">()) {
    if (RULE("12", InList(T(TI), kAuxiliaryFormsMay))) return true;
  }
  // 13: "where he ... go?": a verb in a question keeps its base form.
  if (RULE("13", WordClass == 3 && TI > 3 && S(SourceTokenCount) == "?" &&
                     InList(T(1), " how what where when which ") &&
                     InList(T(3), " I you we they he she it "))) {
    return true;
  }
  // 14: "and half" stays.
  if (TI > 2) {
    if (RULE("14", WordClass == 1 && T(TI) == "half" && T(TI - 2) == "and")) return true;
  }
  // 15: "mouse" gives "mice", "go" "goes", "do it" "does it", "go out"
  // "goes out", "gas" "gases", "foster child" "foster children", "thief"
  // "thieves" ("grief" takes the regular "griefs").
  GATE(WordMayMatch<"mMlLgGdD", "f">()) {
    for (const SRow& row : kIrregularLower) {
      if (RULE("15a", LCaseIs(T(TI), row.word))) {
        T(TI) = row.form;
        return true;
      }
    }
    if (RULE("15b", BeginsWith(T(TI), "do "))) {
      T(TI) = "does" + Mid(T(TI), 3);
      return true;
    }
    if (RULE("15c", WordClass == 3 && BeginsWith(T(TI), "go "))) {
      T(TI) = "goes " + Mid(T(TI), 4);
      return true;
    }
    if (RULE("15d", LCaseIs(T(TI), "gas"))) {
      T(TI) = "gases";
      return true;
    }
    if (RULE("15e", T(TI) == "godchild")) {
      T(TI) = "godchildren";
      return true;
    }
    if (RULE("15f", EndsWith(T(TI), " child"))) {
      T(TI) = Left(T(TI), Len(T(TI)) - 5) + "children";
      return true;
    }
    if (RULE("15g", LCaseIs(T(TI), "grandchild"))) {
      T(TI) = "grandchildren";
      return true;
    }
    if (RULE("15h", EndsWith(T(TI), "ief") && T(TI) != "grief")) {
      T(TI) = Left(T(TI), Len(T(TI)) - 1) + "ves";
      return true;
    }
  }
  // 16: "can" + verb, and "can go", "must be" stay.
  if (TI > 2 && WordClass == 3) {
    if (RULE("16a", InList(T(TI - 2), kAuxiliaryForms))) return true;
    if (RULE("16b", Contains(T(TI), " ") && InList(FirstWord(T(TI)), kAuxiliaryForms))) {
      return true;
    }
    // 16c: so does a verb after a modal of more words: "H\xE4n ei voi en\xE4\xE4
    //      odottaa." gives "He can no longer wait" (was "waits").
    if (RULE("16c", Contains(T(TI - 2), " ") && InList(FirstWord(T(TI - 2)), " can cannot could must should would "))) {
      return true;
    }
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.s.L"

namespace {

// Words in "man" and "foot" that are no compounds of "man" or "foot" and
// take a plain "s": "human" gives "humans", not "humen"; "barefoot"
// "barefoots", not "barefeet".
const Text kManTakesS = " human shaman talisman caiman cayman ottoman roman german norman walkman "
                        "doberman dolman ";
const Text kFootTakesS = " barefoot bigfoot ";
// Words in -lf whose plural is a plain "s": "gulfs", not "gulves".
const Text kLfTakesS = " gulf golf ";
// Words in -o whose plural takes "es": "potatoes", not "potatos" ("photos",
// "radios", "pianos" take a plain "s").
const Text kOTakesEs = " potato tomato hero echo mosquito volcano torpedo veto embargo domino ";

}  // namespace

// The last exceptions, then the regular ending: "es", "ies", "men", "ves",
// "feet" or "s", on the first word of a verb phrase and the last word of a
// noun phrase.
void SFormEnding() {
  Text word;
  Text tail;
  Text last;
  Text before;
  Text last_two;
  Text repl;
  Text last_word;
  Num p;
  Num cut;

  // Exceptions 1, 2: "tekevät" and "tehdään" forms keep the verb.
  if (RULE("x1", WordClass == 3 && (EndsWith(S(SI), "vat") || EndsWith(S(SI), "v\xE4t")))) {
    return;
  }
  GATE((WordClass == 3).is_true() || T(TI).get().bad() || S(SI).get().bad()) {
    if (RULE("x2", WordClass == 3 && !Contains(T(TI), " ") &&
                       InList(Right(S(SI), 4), " maan m\xE4\xE4n "))) {
      return;
    }
  }
  // 3: "can go", "would like" and "has gone" stay.
  GATE(WordMayMatch<"", "">()) {
    if (RULE("x3", WordClass == 3 && Contains(T(TI), " ") &&
                       InList(FirstWord(T(TI)),
                              " might can must could would should can't will won't shouldn't "
                              "wouldn't has have be was been is are "))) {
      return;
    }
  }
  // 4: after "I", "you", "we" or "they" the verb keeps its base form.
  if (TI > 2) {
    GATE(TargetTags.bad() || TextMayBe<"iywt", "iuey", true>(T(TI - 2).get())) {
      if (RULE("x4", tag(TI) != "va" && LCaseIn(T(TI - 2), " i you we they "))) return;
    }
  }
  // 5: "came", "finnish" and "met" stay.
  GATE(WordMayBe<"cfm", "eht">()) {
    if (RULE("x5", InList(T(TI), " came finnish met "))) return;
  }
  // 6: one character is no word.
  if (RULE("x6", Len(T(TI)) < 2)) return;
  // 7: control text stays.
  if (RULE("x7", Left(T(TI), 1) == "\\")) return;
  // 8: "was late" stays.
  GATE(WordMayMatch<"", "">()) {
    if (RULE("x8", BeginsWith(T(TI), "was ") || BeginsWith(T(TI), "were "))) return;
  }
  // 9: a slot already coded as a name stays.
  if (RULE("x9", code(TI) == "02")) return;
  // 10: "could" and "shall" stay.
  GATE(WordMayBe<"cwsm", "dlnty">()) {
    if (RULE("x10", InList(T(TI), " could would should will can shall must may "))) return;
  }
  // 11: "to go", "has gone" and "have been" stay.
  GATE(WordMayMatch<"", "">()) {
    if (RULE("x11", WordClass == 3 && (BeginsWith(T(TI), "to ") || BeginsWith(T(TI), "has ") ||
                                       BeginsWith(T(TI), "have ")))) {
      return;
    }
  }
  // 12: "german" stays.
  if (RULE("x12", T(TI) == "german")) return;
  // 13: "would like" stays.
  GATE(WordMayMatch<"", "">()) {
    if (RULE("x13", Len(T(TI)) > 6 && BeginsWith(T(TI), "would "))) return;
  }
  // 14: rich-text control text ("\cf0") stays.
  GATE(WordMayMatch<"", "0">()) {
    if (RULE("x14", Len(T(TI)) > 4 && EndsWith(Trim(T(TI)), "\\cf0"))) return;
  }
  // 15, 16: "0.5" and "12" stay.
  if (RULE("x15", Left(T(TI), 1) == "0")) return;
  if (RULE("x16", Val(T(TI)) > 0 && !Contains(T(TI), " "))) return;
  // 17: a singular verb in a sentence with a plural subject keeps its form.
  if (RULE("x17", PluralFlag == 0 && PluralVerbFlag > 0 && WordClass == 3)) return;
  // 18: a verb phrase the dictionary holds in its third person has its -s
  // already ("tekee töitä" -- "works": "He works.", not "workses").
  if (WordClass == 3 && Contains(LookedUpForm, " ").is_true() && EndsWith(T(TI), "s").is_true() &&
      !EndsWith(T(TI), "ss").is_true() && !EndsWith(T(TI), "us").is_true() && !Contains(T(TI), " ").is_true()) {
    if (RULE("x18", WordFileLine == T(TI))) return;
  }

  // 19: a noun the dictionary holds in the plural whose English is a plural
  //     already: "terveisi\xE4" -- "greetings", "housuja" -- "pants",
  //     "farkkuja" -- "jeans" (were "greetingses", "pantses").
  if (WordClass < 3 && EndsWith(LookedUpForm, "t").is_true() && EndsWith(T(TI), "s").is_true() &&
      !EndsWith(T(TI), "ss").is_true() && !EndsWith(T(TI), "us").is_true()) {
    if (RULE("x19", WordFileLine == T(TI))) return;
  }
  // 1: "give up" takes the ending on "give"; "traffic light" on "light".
  word = T(TI);
  p = InStr(word, " ");
  if (RULE("1", p > 0 && WordClass == 3)) {
    tail = Mid(word, p);
    word = Left(word, p - 1);
  }
  // 2: the last letters.
  last = Right(word, 1);
  before = Mid(word, Len(word) - 1, 1);
  last_two = Right(word, 2);
  // 3: "church" gives "churches", "box" "boxes", "virus" "viruses".
  if (RULE("3", InList(last_two, " ch sh ss us ") || last == "x" || last == "s")) {
    T(TI) = word + "es" + tail;
    return;
  }
  // 3a: "potato" gives "potatoes".
  if (RULE("3a", last == "o" && InList(word, kOTakesEs))) {
    T(TI) = word + "es" + tail;
    return;
  }
  // 4: "city" gives "cities", "carry out" "carries out"; "play" "plays".
  if (RULE("4", last == "y" && !CharIn(before, "aeiou"))) {
    T(TI) = Left(word, Len(word) - 1) + "ies" + tail;
    return;
  }
  // 5: "fireman" gives "firemen" ("human" "humans"), "wolf" "wolves",
  // "wife" "wives", "foot" "feet".
  cut = 0;
  last_word = word;
  p = InStrRev(word, " ");
  if (p > 0) last_word = Mid(word, p + 1);
  if (RULE("5a", EndsUnlessListed(word, "man", last_word, kManTakesS))) {
    repl = "en";
    cut = 2;
  }
  if (RULE("5b", EndsUnlessListed(word, "lf", last_word, kLfTakesS))) {
    repl = "ves";
    cut = 1;
  }
  // 5w: "leaf" gives "leaves", "loaf" "loaves", "thief" "thieves".
  if (RULE("5w", InList(last_word, " leaf loaf thief "))) {
    repl = "ves";
    cut = 1;
  }
  if (RULE("5c", EndsWith(word, "ife"))) {
    repl = "ves";
    cut = 2;
  }
  if (RULE("5d", EndsUnlessListed(word, "foot", last_word, kFootTakesS))) {
    repl = "eet";
    cut = 3;
  }
  // 6: the replacement ending, else "s": "play" gives "plays".
  if (RULE("6", cut > 0)) {
    T(TI) = Left(word, Len(word) - cut) + repl + tail;
  } else {
    T(TI) = word + "s" + tail;
  }
  // 7: let the window breathe.
  STEP("7");
  Window().Yield();
}

#undef PARLENTO_RULE_GROUP

}  // namespace parlento::forms
