// BuildFinnishVerbPhrase, third portion: the third infinitive in -massa and
// -maan, the present passive after "is", "are" or "am", the verb after
// "voisi", "joka" and "jotka", the perfect after "has", "have" and "had",
// and the passive participle after an adverb in -sti, an absorbed word, a
// postposition, "of", another participle or at the start of the sentence.
#include "rules_en_fi/government.h"
#include "lexicon/lexicon.h"
#include "rules_en_fi/verb/verb.h"

#define PARLENTO_RULE_GROUP "en-fi.verb.phrase.C"

namespace parlento {

using namespace phrases;

namespace {

// Verbs whose base form is written as a past form of theirs.
const char* const kBaseFormsLikePasts =
    " read put come cut hit let set shut run quit cost hurt spread become beat bet burst cast ";

// 5e: the question words after which "to" + verb is the dictionary form:
// "what to do" gives "mit\xE4 tehd\xE4", "how to get there" "miten p\xE4\xE4st\xE4 sinne".
const char* const kQuestionWordsBeforeTo = " what where how when which who whom ";

// "have to" + a verb after a possession phrase: the necessive, the subject
// in the genitive ("I have to go." gives "Minun täytyy mennä.").
struct NecessityRow {
  const char* possession;
  const char* necessity;
};
constexpr NecessityRow kHaveTo[] = {
    {"minulla on", "minun t\xE4ytyy"},     {"sinulla on", "sinun t\xE4ytyy"},
    {"h\xE4nell\xE4 on", "h\xE4nen t\xE4ytyy"}, {"meill\xE4 on", "meid\xE4n t\xE4ytyy"},
    {"teill\xE4 on", "teid\xE4n t\xE4ytyy"},   {"heill\xE4 on", "heid\xE4n t\xE4ytyy"},
    {"minulla oli", "minun t\xE4ytyi"},    {"sinulla oli", "sinun t\xE4ytyi"},
    {"h\xE4nell\xE4 oli", "h\xE4nen t\xE4ytyi"}, {"meill\xE4 oli", "meid\xE4n t\xE4ytyi"},
    {"teill\xE4 oli", "teid\xE4n t\xE4ytyi"},  {"heill\xE4 oli", "heid\xE4n t\xE4ytyi"},
};

// 5w: the words before a noun that opens the sentence.
const char* const kNeedDeterminers = " the this that these those ";

// 5d: a question of need before "to": the subject pronoun (as the verb
// phrase wrote it, or as the possession's adessive) and its genitive.
struct QuestionSubject {
  const char* nominative;
  const char* adessive;
  const char* genitive;
};
constexpr QuestionSubject kNeedQuestionSubjects[] = {
    {"min\xE4", "minulla", "minun"},  {"sin\xE4", "sinulla", "sinun"},      {"h\xE4n", "h\xE4nell\xE4", "h\xE4nen"},
    {"me", "meill\xE4", "meid\xE4n"}, {"te", "teill\xE4", "teid\xE4n"}, {"he", "heill\xE4", "heid\xE4n"},
};
// The question verbs of "do you have", "do you need", present and past.
const char* const kNeedQuestionsNow =
    " onko tarvitsenko tarvitsetko tarvitseeko tarvitsemmeko tarvitsetteko tarvitsevatko ";
const char* const kNeedQuestionsPast =
    " oliko tarvitsinko tarvitsitko tarvitsiko tarvitsimmeko tarvitsitteko tarvitsivatko ";

// 5d: "Do you have to go?" gives "T\xE4ytyyk\xF6 sinun menn\xE4?" (was "Onko
// sinulla menem\xE4\xE4n?"): the question verb two slots or more before the
// pronoun becomes "t\xE4ytyy" with -k\xF6, the pronoun its genitive; false
// when the slots do not hold such a question.
bool NeedQuestionBecomesNecessive() {
  if (!(TI - 6 >= 1).is_true()) return false;
  const Text pronoun = LCase(T(TI - 4));
  const QuestionSubject* subject = nullptr;
  for (const QuestionSubject& row : kNeedQuestionSubjects) {
    if ((pronoun == row.nominative || pronoun == row.adessive).is_true()) subject = &row;
  }
  if (subject == nullptr) return false;
  // (The slots between may be empty: "Do you need" left the slot of "you".)
  Num at = TI - 6;
  while ((at > 1).is_true() && IsBlank(T(at)).is_true()) at = at - 2;
  const Text verb = LCase(T(at));
  const bool now = InList(verb, kNeedQuestionsNow).is_true();
  if (!now && !InList(verb, kNeedQuestionsPast).is_true()) return false;
  Text asked;
  asked = now ? Text("t\xE4ytyyk\xF6") : Text("t\xE4ytyik\xF6");
  if (BeginsWithCapital(T(at)).is_true()) asked = UCase(Left(asked, 1)) + Mid(asked, 2);
  T(at) = asked;
  T(TI - 4) = subject->genitive;
  return true;
}

// 5c: the forms of "pit\xE4\xE4" the verb phrase builds for "like", and those
// of "tyk\xE4t\xE4", which takes the dictionary form of a verb after it.
struct LikeRow {
  const char* pitaa;
  const char* tykata;
};
constexpr LikeRow kLikeToForms[] = {
    {"pid\xE4n", "tykk\xE4\xE4n"},         {"pid\xE4t", "tykk\xE4\xE4t"},
    {"pit\xE4\xE4", "tykk\xE4\xE4"},        {"pid\xE4mme", "tykk\xE4\xE4mme"},
    {"pid\xE4tte", "tykk\xE4\xE4tte"},     {"pit\xE4v\xE4t", "tykk\xE4\xE4v\xE4t"},
    {"pidin", "tykk\xE4sin"},            {"pidit", "tykk\xE4sit"},
    {"piti", "tykk\xE4si"},              {"pidimme", "tykk\xE4simme"},
    {"piditte", "tykk\xE4sitte"},        {"pitiv\xE4t", "tykk\xE4siv\xE4t"},
    {"pid\xE4", "tykk\xE4\xE4"},           {"pit\xE4nyt", "tykk\xE4nnyt"},
    {"pit\xE4neet", "tykk\xE4nneet"},
};

// 5c: the slot before the verb's that holds a form of "pit\xE4\xE4" (with or
// without the question's -k\xF6), made the same form of "tyk\xE4t\xE4"; false
// when none of the few slots before holds one.
bool LikeBecomesTykata() {
  for (int back = 4; back <= 10; back += 2) {
    if (!(TI - back >= 1).is_true()) return false;
    const Text word = LCase(T(TI - back));
    if (word.bad()) continue;
    std::string_view w(word.str());
    const bool question = w.ends_with("k\xF6");
    if (question) w.remove_suffix(2);
    for (const LikeRow& row : kLikeToForms) {
      if (w != std::string_view(row.pitaa)) continue;
      Text form;
      form = Text(row.tykata) + Text(question ? "k\xF6" : "");
      if (BeginsWithCapital(T(TI - back)).is_true()) form = UCase(Left(form, 1)) + Mid(form, 2);
      T(TI - back) = form;
      // (The pronoun before a first or second person goes, as before any
      // verb of its person: "Tykk\xE4\xE4n", not "Min\xE4 tykk\xE4\xE4n".)
      if ((TI - back > 2).is_true() && LCaseIn(T(TI - back - 2), " min\xE4 sin\xE4 me te ").is_true() &&
          (EndsWith(word, "n") || EndsWith(word, "t") || EndsWith(word, "mme") || EndsWith(word, "tte")).is_true() &&
          !InList(word, " pit\xE4v\xE4t pitiv\xE4t ").is_true()) {
        T(TI - back - 2) = "";
      }
      return true;
    }
  }
  return false;
}

// The source slot of the word before the "to" of this verb, which a verb
// found as a phrase ("go home") may stand a few words before.
// A "to" inside the phrase itself ("go to bed") is none before it: "I want
// to go to bed." read "go" as the governing word ("Haluan menem\xE4\xE4n
// nukkumaan").
Num SourceBeforeTo() {
  int inside = 0;
  if (!LookedUpForm.bad()) {
    for (const char ch : LookedUpForm.str()) inside += ch == ' ' ? 1 : 0;
  }
  for (int back = 2 + 2 * inside; back <= 6 + 2 * inside; back += 2) {
    if ((SourceIndex - back > 2).is_true() && (LCaseIs(S(SourceIndex - back), "to")).is_true())
      return SourceIndex - back - 2;
  }
  return SourceIndex - 4;
}

}  // namespace

bool phrases::EnglishPluralNoun(const Text& word) {
  const std::string w = LCase(word).str();
  if (std::string_view(" children people men women ").find(" " + w + " ") != std::string_view::npos) return true;
  if (w.size() < 4 || w.back() != 's' || w.ends_with("ss") || w.ends_with("us") || w.ends_with("is")) return false;
  return lexicon::FormHasClass(w.substr(0, w.size() - 1), '1') ||
         (w.ends_with("ies") && lexicon::FormHasClass(w.substr(0, w.size() - 3) + "y", '1'));
}

bool phrases::PluralNounBeforeHad() {
  // ("had" stands before the verb's word or before its phrase's words:
  // "had gone home", "had already left")
  for (int k = 2; k <= 8; k += 2) {
    if (!(SI > k + 2).is_true()) return false;
    if (LCaseIs(S(SI - k), "had").is_true()) return EnglishPluralNoun(S(SI - k - 2));
  }
  return false;
}

bool phrases::RunVerbInfinitiveRules(VerbPhrase& v) {
  Text verb;
  verb = T(TI);
  // 0a: "Let's eat." gives "Syödään.": the verb after "let's" in the
  //     present passive; the slot of "let's" emptied.
  if (WordClass == 3 && SI > 2) {
    if (RULE("0a", LCaseIs(S(SI - 2), "let's"))) {
      VerbForms();
      T(TI) = PresentPassive(Form(6), !(Right(verb, 1) == "a").is_true());
      T(TI - 2) = "";
      Absorb(2);
      return v.Done("03");
    }
  }
  // 1: "by reading" after an absorbed word: "lukemassa".
  if (RULE("1", CodesEndWith("88") && IngFormFlag == 1)) {
    VerbForms();
    T(TI) = StrongStem(verb, Form(1)) + Harmony(verb, "massa", "mässä"_w) + v.rest;
    AppendCode("88");
    WordDoneFlag = 1;
    return true;
  }
  if (TI > 2 && Tense > 0) {
    // 2.1: "tule" for "will be" before a participle: "is".
    if (RULE("2.1", T(TI - 2) == "tule" && S(SI - 2) == "will be")) T(TI - 2) = "is";
    // 2.2: "is built": "rakennetaan" from "rakennettiin"; "is" emptied.
    if (RULE("2.2", InList(T(TI - 2), " is are am "))) {
      VerbForms();
      T(TI) = PresentPassive(Form(6), !(Right(verb, 1) == "a").is_true());
      T(TI - 2) = "";
      Absorb(2);
      return v.Done("03");
    }
  }
  // 3: "voisi" + a verb: "voi" and the dictionary form.
  if (WordClass == 3 && TI > 2) {
    if (RULE("3", T(TI - 2) == "voisi")) {
      T(TI - 2) = "voi";
      return v.Done("03");
    }
  }
  // 4: "hyvin tehty": a past verb after an adverb in -sti, a participle.
  if (WordClass == 3 && TI > 2 && Tense > 0) {
    if (RULE("4", EndsWith(T(TI - 2), "sti"))) {
      VerbForms();
      T(TI) = Form(3);
      SetTag(TI, "pp");
      return v.Done("05");
    }
  }
  // 5: "to read" coded as a preposition: "lukemaan"; "to" emptied. The
  //    harmony follows the passive participle (u: "maan", y: "mään").
  if (CodesEndWith("90") && WordClass == 3 && Tense == 0 && PluralFlag == 0) {
    // 5a: "She wants to buy a car." gives "Hän haluaa ostaa auton.": after
    //     a word of the table the dictionary form; "to" emptied.
    if (SI > 4 && T(TI - 2) == "to") {
      // 5b: "We have to wait." gives "Meidän täytyy odottaa.": the
      //     possession phrase before "to" becomes the necessive.
      for (const NecessityRow& row : kHaveTo) {
        if (!(LCaseIs(T(TI - 4), row.possession)).is_true() || !RULE("5b", true)) continue;
        T(TI - 4) = row.necessity;
        T(TI - 2) = "";
        Absorb(2);
        return v.Done("03");
      }
      // 5w: so after a noun that opens the sentence, which took the genitive
      //     before "have to" (prepositions 13w): "The student has to leave."
      //     gives "Opiskelijan t\xE4ytyy l\xE4hte\xE4.", "The children have to
      //     wait." "Lasten t\xE4ytyy odottaa." (were "on l\xE4htem\xE4\xE4n",
      //     "pid\xE4 odottamaan").
      if ((TI == 7 && SI == 7 + (LCaseIn(S(1), kNeedDeterminers) ? 2 : 0)).is_true() &&
          RULE("5w", LCaseIn(S(SI - 4), " has have had ") && EndsWith(T(1), "n") && !Contains(T(1), " "))) {
        T(TI - 4) = LCaseIs(S(SI - 4), "had").is_true() ? "t\xE4ytyi" : "t\xE4ytyy";
        T(TI - 2) = "";
        Absorb(2);
        return v.Done("03");
      }
      // 5d: "Do you have to go?", "Do you need to go?": "T\xE4ytyyk\xF6 sinun
      //     menn\xE4?"; "to" emptied.
      if (RULE("5d", Tri(NeedQuestionBecomesNecessive()))) {
        T(TI - 2) = "";
        Absorb(2);
        return v.Done("03");
      }
      const Num governing = SourceBeforeTo();
      const Text before = (governing > 2).is_true() ? LCase(S(governing - 2)) : Text();
      // 5c: "I like to read books." gives "Tykk\xE4\xE4n lukea kirjoja." (was
      //     "Pid\xE4n lukemaan"): "like" + "to" is "tyk\xE4t\xE4" with the
      //     dictionary form; not after "would", which is "haluaisin" (5a).
      if (LCaseIn(S(governing), " like likes liked ").is_true() &&
          !enfi::TakesFirstInfinitive(LCase(S(governing)), before).is_true() &&
          RULE("5c", Tri(LikeBecomesTykata()))) {
        T(TI - 2) = "";
        Absorb(2);
        return v.Done("03");
      }
      // 5e: "I don't know what to do." gives "En tied\xE4, mit\xE4 tehd\xE4.": "to"
      //     + verb after a question word is the dictionary form ("miten
      //     p\xE4\xE4st\xE4", "mist\xE4 ostaa"); "to" emptied (rule 5 gave "mit\xE4
      //     tekem\xE4\xE4n").
      //     (Getting to a place keeps its person, which the sentence's
      //     post-edit gives: "Can you tell me how to get to the museum?"
      //     "..., miten p\xE4\xE4sen museoon?")
      const bool reaching = LCaseIs(S(SI), "get").is_true() && LCaseIn(S(SI + 2), " to there ").is_true();
      if (!reaching && RULE("5e", LCaseIn(S(governing), kQuestionWordsBeforeTo))) {
        T(TI - 2) = "";
        Absorb(2);
        return v.Done("03");
      }
      if (RULE("5a", enfi::TakesFirstInfinitive(LCase(S(governing)), before))) {
        T(TI - 2) = "";
        Absorb(2);
        return v.Done("03");
      }
    }
    if (RULE("5", T(TI - 2) == "to")) {
      VerbForms();
      T(TI) = IllativeInfinitive(verb, Form(1));
      T(TI - 2) = "";
      Absorb(2);
      return v.Done("03");
    }
  }
  // 6: "joka puhuu", "jotka puhuvat": the present stem, whatever the tense.
  if (WordClass == 3 && TI > 2) {
    if (RULE("6", InList(T(TI - 2), " jotka joka "))) {
      // 6w: a simple past of its own keeps its tense: "the letters that
      //     came today" -- "kirjeet, jotka tulivat t\xE4n\xE4\xE4n", "the man
      //     who called" -- "mies, joka soitti" (the present stem gave
      //     "tulevat", "soittaa").
      const bool past = (Tense == 1).is_true() && !lexicon::EnglishBaseOfPast(LCase(CasedSourceWord).str()).empty();
      if (past && RULE("6w", Tri(true))) {
        VerbForms();
        T(TI) = T(TI - 2) == "jotka" ? PluralForm(verb) : Form(2);
        return v.Done("03");
      }
      if (Tense > 0) Tense = 1;
      VerbForms();
      T(TI) = Form(1);
      if (RULE("6a", T(TI - 2) == "joka")) T(TI) = ThirdPersonPresent(verb, T(TI));
      if (RULE("6b", T(TI - 2) == "jotka")) T(TI) = StrongStem(verb, T(TI)) + Harmony(verb, "vat", "vät"_w);
      return v.Done("03");
    }
  }
  // 7: "has seen": "on nähnyt"; "have seen": "ovat nähneet".
  if (CodesEndWith("95") && WordClass == 3 && Tense > 0) {
    Num number;
    number = 0;
    if (T(TI - 2) == "has") T(TI - 2) = "on";
    // (7w, 7y: "have" after a modal becomes `have`, and the participle takes
    // the number of the modal's person or of a plural subject.)
    const auto participle_of_modal = [&v](const Text& modal, bool plural_subject, const char* have) {
      const bool plural =
          (EndsWith(modal, "mme") || EndsWith(modal, "tte") || EndsWith(modal, "vat")).is_true() || plural_subject;
      T(TI - 2) = have;
      VerbForms();
      T(TI) = Form(plural ? 5 : 4);
      Absorb(2);
      return v.Done("03");
    };
    // 7w: "I would have bought it." gives "Olisin ostanut sen.": "have"
    //     after the conditional of "would" goes, and the participle takes
    //     the number of that verb's person (the row below gave "Olisin
    //     ovat ostaneet").
    if (TI > 4 && (T(TI - 2) == "have").is_true() &&
        RULE("7w", BeginsWith(T(TI - 4), "olisi") && LCaseIn(S(SourceIndex - 4), " would 'd "))) {
      return participle_of_modal(T(TI - 4), (PluralSubject > 0).is_true(), "");
    }
    // 7x: "I could have helped you." gives "Olisin voinut auttaa sinua.":
    //     "could have" is the conditional perfect of "voida" with the verb's
    //     dictionary form (was "Voin ovat auttaneet").
    if (TI > 4 && (T(TI - 2) == "have").is_true() &&
        RULE("7x", BeginsWith(LCase(T(TI - 4)), "voi") && LCaseIs(S(SourceIndex - 4), "could"))) {
      const Text modal = T(TI - 4);
      // ("voin" -- "olisin", "voivat" -- "olisivat": the person's ending
      // after "voi" goes to "olisi".)
      const Text ending = Mid(modal, 4);
      const bool plural = InList(ending, " mme tte vat ").is_true();
      const bool person = InList(ending, " n t mme tte vat ").is_true();
      const Text conditional = Text(BeginsWith(modal, "V").is_true() ? "Olisi" : "olisi") + (person ? ending : Text(""));
      T(TI - 4) = conditional + (plural ? " voineet" : " voinut");
      T(TI - 2) = "";
      Absorb(2);
      return v.Done("03");
    }
    // 7y: "They might have left." gives "He saattavat olla l\xE4hteneet.":
    //     after "might" or "may", "have" is "olla" and the participle takes
    //     the modal's number (was "saattavat ovat l\xE4hteneet").
    if (TI > 4 && (T(TI - 2) == "have").is_true() &&
        RULE("7y", BeginsWith(LCase(T(TI - 4)), "saat") && LCaseIn(S(SourceIndex - 4), " might may "))) {
      return participle_of_modal(T(TI - 4), false, "olla");
    }
    if (T(TI - 2) == "have") {
      T(TI - 2) = "ovat";
      number = 1;
    }
    // 7c: "The guests had left." gives "Vieraat olivat l\xE4hteneet.": "had"
    //     after a plural noun is "olivat" with the plural participle (the
    //     row below gave "oli l\xE4htenyt" after every subject).
    if ((T(TI - 2) == "had").is_true() && RULE("7c", Tri(PluralNounBeforeHad()))) {
      T(TI - 2) = "olivat";
      number = 1;
    }
    if (T(TI - 2) == "had") T(TI - 2) = "oli";
    if (RULE("7", InList(T(TI - 2), " on oli ovat olivat "))) {
      VerbForms();
      T(TI) = Form(number + 4);
      Absorb(2);
      return v.Done("03");
    }
  }
  // 7b: "The bus has already left." gives "Bussi on jo l\xE4htenyt.": an adverb
  //     of time between "has" and the past verb keeps the perfect (rule 10
  //     took the absorbed adverb for a passive: "on jo l\xE4hdetty").
  if (WordClass == 3 && Tense > 0 && TI > 4) {
    if (RULE("7b", InList(T(TI - 4), " has have had ") &&
                       InList(T(TI - 2), kPerfectAdverbs))) {
      // (and after a plural noun, as 7c: "Hänen vanhempansa olivat jo sy\xF6neet.")
      const int number = T(TI - 4) == "have" ||
                                 (T(TI - 4) == "had" && (PluralSubject > 0 || PluralNounBeforeHad()))
                             ? 1
                             : 0;
      T(TI - 4) = T(TI - 4) == "has" ? "on" : T(TI - 4) == "have" ? "ovat" : number == 1 ? "olivat" : "oli";
      VerbForms();
      T(TI) = Form(number + 4);
      return v.Done("03");
    }
  }
  // 7d: "My brother has never flown." gives "Veljeni ei ole koskaan
  //     lent\xE4nyt.": "never" between "has" and the past verb negates the
  //     perfect, "ei ole koskaan" with the active participle ("have" after
  //     a plural noun "eiv\xE4t ole", "had" "ei ollut"); rule 10 took the
  //     absorbed "never" for a passive ("on ei koskaan lennetty").
  if (WordClass == 3 && Tense > 0 && TI > 4) {
    if (RULE("7d", InList(T(TI - 4), " has have had ") && T(TI - 2) == "ei koskaan")) {
      const bool had = (T(TI - 4) == "had").is_true();
      const int number =
          T(TI - 4) == "have" || (had && (PluralSubject > 0 || PluralNounBeforeHad())) ? 1 : 0;
      T(TI - 4) = number == 1 ? "eiv\xE4t" : "ei";
      T(TI - 2) = had ? (number == 1 ? Text("olleet koskaan") : Text("ollut koskaan")) : Text("ole koskaan");
      VerbForms();
      T(TI) = Form(number + 4);
      return v.Done("03");
    }
  }
  // 8: an adjective-coded adverb in -sti: the active participle.
  if (CodesEndWith("05") && WordClass == 3 && Tense > 0) {
    if (RULE("8", EndsWith(T(TI - 2), "sti"))) {
      VerbForms();
      return v.Finish(4, "03");
    }
  }
  // 9: "the man spoke": the past stem.
  if (RULE("9", CodesEndWith("01") && WordClass == 3 && Tense > 0 && PluralSubject == 0)) {
    VerbForms();
    return v.Finish(2, "03");
  }
  // 10: a past verb after an absorbed word: the passive participle.
  if (RULE("10", CodesEndWith("88") && WordClass == 3 && Tense > 0)) {
    VerbForms();
    return v.Finish(3, "05");
  }
  // 11a: "Read this book." gives "Lue tämä kirja.": a verb whose base
  //      form is also its past, first in the sentence, is the imperative
  //      (the negation portion builds it), not the participle of rule 11.
  if (TI == 1 && WordClass == 3 && Tense > 0) {
    if (RULE("11a", LCaseIn(CasedSourceWord, kBaseFormsLikePasts))) Tense = 0;
  }
  // 11: "Broken windows": a past verb first in the sentence.
  if (RULE("11", TI == 1 && WordClass == 3 && Tense > 0)) {
    VerbForms();
    return v.Finish(3, "05");
  }
  // 12: "ole" or "oli" before a past verb: the passive participle.
  if (WordClass == 3 && TI > 2 && Tense > 0) {
    if (RULE("12", EndsWith(T(TI - 2), "ole") || EndsWith(T(TI - 2), "oli"))) {
      VerbForms();
      T(TI) = Form(3);
      Absorb(2);
      return v.Done("03");
    }
  }
  // 13: a participle after a postposition: its genitive ("rakennetun").
  if (RULE("13", CodesEndWith("61") && WordClass == 3 && Tense > 0)) {
    VerbForms();
    T(TI) = Form(3);
    NounForms();
    T(TI) = Form(1);
    return v.Done("05");
  }
  // 14: "of" + a past verb: an adjective with no tense; the slot is put
  //     back by the closing step when no later rule returns.
  if (RULE("14", CodesEndWith("91") && WordClass == 3 && Tense > 0)) {
    VerbForms();
    T(TI) = Form(3);
    WordClass = 5;
    Tense = 0;
  }
  // 15: a participle after a participle: the passive participle.
  if (RULE("15", CodesEndWith("03") && WordClass == 3 && Tense == 3)) {
    VerbForms();
    return v.Finish(3, "05");
  }
  return false;
}

}  // namespace parlento
