// BuildFinnishVerbPhrase: the Finnish verb in T(TI) in the form its English
// context asks for. The frame (entry steps, the first rules, the closing
// step) is here; the portions after the subject rule run in order from
// verb_phrase_*.cpp:
//   participles, agreement, personal passive, the possession perfect;
//   third infinitives, relative pronouns, participles after auxiliaries;
//   negation, participle repairs, passives merged into the auxiliary;
//   conditionals, the perfect by the subject's number, copulas.
// A rule that returns ends the procedure; WordDoneFlag says whether it
// finished the word. When none returns, the slot is put back as it was.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/verb/verb.h"

#define PARLENTO_RULE_GROUP "en-fi.verb.phrase.A"

namespace parlento {

using namespace phrases;

namespace {

struct SwapRow {
  core::RuleSite site;
  const char* from;
  const char* to;
};

// A2: a be-form before a progressive back into its subject pronoun.
SwapRow kProgressiveBeForms[] = {
    {{PARLENTO_RULE_GROUP, "2.olen", __LINE__}, "olen", "i"},
    {{PARLENTO_RULE_GROUP, "2.olet", __LINE__}, "olet", "you"},
    {{PARLENTO_RULE_GROUP, "2.olemme", __LINE__}, "olemme", "we"},
    {{PARLENTO_RULE_GROUP, "2.han on", __LINE__}, "hän on"_w, "he"},
    {{PARLENTO_RULE_GROUP, "2.he ovat", __LINE__}, "he ovat", "they"},
    {{PARLENTO_RULE_GROUP, "2.se on", __LINE__}, "se on", "it"},
};

struct SubjectRow {
  core::RuleSite site;
  const char* list;
  const char* pronoun;
  // "pl": "v", the verb's last letter, "t"; "3sg": the third person
  // singular in the present ("hän puhuu"), nothing in the past.
  const char* ending;
};

// A3: the subject pronoun, its Finnish form and the person ending.
SubjectRow kSubjects[] = {
    {{PARLENTO_RULE_GROUP, "3.i", __LINE__}, " i minä "_w, "minä"_w, "n"},
    {{PARLENTO_RULE_GROUP, "3.you", __LINE__}, " you sinä "_w, "sinä"_w, "t"},
    {{PARLENTO_RULE_GROUP, "3.we", __LINE__}, " we me ", "me", "mme"},
    {{PARLENTO_RULE_GROUP, "3.he", __LINE__}, " he she hän "_w, "hän"_w, "3sg"},
    {{PARLENTO_RULE_GROUP, "3.they", __LINE__}, " they ", "he", "pl"},
    {{PARLENTO_RULE_GROUP, "3.it", __LINE__}, " it se ", "se", "3sg"},
};

// entry.6w: an English noun in the plural: "-s" (not "-ss", "-us", "-is"),
// or one of the plurals of their own.
bool PluralEnglishNoun(const std::string& w) {
  static constexpr std::string_view kOwnPlurals = " children people men women feet teeth mice police ";
  if (core::FramedIn(kOwnPlurals, ' ', w, ' ')) return true;
  return w.size() > 3 && w.ends_with("s") && !w.ends_with("ss") && !w.ends_with("us") && !w.ends_with("is");
}

// The entry steps: the verb alone in T(TI), the clause sum, "kuka" as
// "joka" after a noun.
void Enter(VerbPhrase& v) {
  Num p;
  WordDoneFlag = 0;
  v.original = T(TI);
  p = InStr(T(TI), " ");
  v.rest = "";
  if (p > 0) {
    v.rest = " " + Mid(T(TI), p + 1);
    T(TI) = Left(T(TI), p - 1);
  }
  ClauseClassSum = InStr(ClassHistory, "61") + InStr(ClassHistory, "90") + InStr(ClassHistory, "91") +
                   InStr(ClassHistory, "95");
  T(TI) = LCase(Left(T(TI), 1)) + Mid(T(TI), 2);
  // entry.6: "talo, kuka asuu": the question word after a noun is "joka".
  if (CodesEndWith("0188")) {
    if (RULE("entry.6", T(TI - 2) == "kuka")) T(TI - 2) = "joka";
    // entry.6w: after a plural noun the plural "jotka", the verb after it
    //     in the plural (rule C6): "the children who live here" -- "lapset,
    //     jotka asuvat t\xE4\xE4ll\xE4" (was "joka asuu").
    if (TI > 4 && SI > 4 && T(TI - 2) == "joka" && LCaseIn(S(SI - 2), " who that which ") &&
        RULE("entry.6w", !BeginsWithCapital(S(SI - 4)) && Tri(PluralEnglishNoun(LCase(S(SI - 4)).str())))) {
      T(TI - 2) = "jotka";
    }
  }
}

}  // namespace

bool phrases::RunVerbSubjectRules(VerbPhrase& v) {
  // 1: class 7: the active past participle ("puhunut").
  if (RULE("1", WordClass == 7)) {
    VerbForms();
    return v.Finish(4, "03");
  }
  // 2: "olen" before "running" with no tense: the pronoun "i" again, so
  //    that the subject rule gives "minä juoksen".
  if (CodesEndWith("95") && Tense == 0 && EndsWith(CasedSourceWord, "ing")) {
    for (SwapRow& row : kProgressiveBeForms) {
      if (core::Fire(row.site, T(TI - 2) == row.from)) {
        T(TI - 2) = row.to;
        SetCode(TI - 2, "29");
      }
    }
  }
  // (3a, 3b: the subject's slot goes and the phrase keeps its base form.)
  const auto asked_modal_done = [&v]() {
    T(TI - 2) = "";
    T(TI) = T(TI) + v.rest;
    Absorb(2);
    AppendCode("88");
    WordDoneFlag = 1;
    return true;
  };
  // 3a: a verb phrase asked with "can" or "could" opening the question
  //     ("Can you pick me up?"): the modal takes the person and "-ko", the
  //     phrase stays in its base form: "Voitko hakea minut?" (rule 3 gave
  //     "Voi sinä haet minut?").
  if (RULE("3a", Tri(CodesEndWith("0329").is_true() && (TI == 5).is_true() && (S(SourceTokenCount) == "?").is_true() &&
                     LCaseIn(S(1), " can could ").is_true() && LCaseIn(T(TI - 2), " you i we ").is_true() &&
                     LCaseIn(T(TI - 4), " voi voisi ").is_true()))) {
    const bool could = LCaseIs(S(1), "could").is_true();
    const Text person = LCaseIs(T(TI - 2), "you").is_true() ? Text("t") : LCaseIs(T(TI - 2), "i").is_true() ? Text("n") : Text("mme");
    T(TI - 4) = (could ? Text("voisi") : Text("voi")) + person + "ko";
    return asked_modal_done();
  }
  // 3b: so after "should" asked: the one who should in the genitive before
  //     "pit\xE4isi": "When should I pick you up?" -- "Milloin minun pit\xE4isi
  //     hakea sinut?" (rule 3 gave "pit\xE4isi min\xE4 haen sinut").
  if (RULE("3b", Tri(CodesEndWith("0329").is_true() && (TI > 4).is_true() && (S(SourceTokenCount) == "?").is_true() &&
                     LCaseIn(T(TI - 2), " you i we he she ").is_true() && LCaseIs(T(TI - 4), "pit\xE4isi").is_true()))) {
    const Text owner = LCaseIs(T(TI - 2), "you").is_true() ? Text("sinun")
                       : LCaseIs(T(TI - 2), "i").is_true() ? Text("minun")
                       : LCaseIs(T(TI - 2), "we").is_true() ? Text("meid\xE4n")
                                                            : Text("h\xE4nen");
    // (Opening the question: "Should I call him?" -- "Pit\xE4isik\xF6 minun ...".)
    T(TI - 4) = (TI == 5).is_true() ? Text("pit\xE4isik\xF6 ") + owner : owner + " " + T(TI - 4);
    return asked_modal_done();
  }
  // 3c: "I will help you find your keys." gives "Autan sinua l\xF6yt\xE4m\xE4\xE4n
  //     avaimesi.": "you" after "help" is the person helped, the partitive,
  //     and the bare verb after it the third infinitive (rule 3 took "you"
  //     for the verb's subject: "Autan sin\xE4 l\xF6yd\xE4t").
  if (RULE("3c", Tri(CodesEndWith("29").is_true() && (SI > 4).is_true() && LCaseIs(T(TI - 2), "you").is_true() &&
                     LCaseIn(S(SI - 4), enfi::kHelpForms).is_true() && (TI > 4).is_true() &&
                     Contains(LCase(T(TI - 4)), "aut").is_true()))) {
    Text verb;
    verb = T(TI);
    VerbForms();
    T(TI - 2) = "sinua";
    T(TI) = IllativeInfinitive(verb, Form(1)) + v.rest;
    Absorb(2);
    AppendCode("88");
    WordDoneFlag = 1;
    return true;
  }
  // 3: "we" + "puhua": "me puhumme"; both codes "88".
  if (RULE("3", CodesEndWith("29"))) {
    Text scratch;
    Text verb;
    verb = T(TI);
    // 3p: "I put the keys on the table." gives "Panin avaimet p\xF6yd\xE4lle."
    //     (was "Panen"): a verb whose past is its base form tells a thing
    //     done, where no word of habit, of now or of time to come stands in
    //     the statement ("I always cut the bread." keeps "leikkaan").
    if ((Tense == 0).is_true() && LCaseIn(CasedSourceWord, " put cut hit hurt shut ").is_true() &&
        LCaseIn(T(TI - 2), " i we they ").is_true()) {
      const std::string_view sentence = SourceSentences(SentenceIndex).get().str();
      bool now = sentence.find('?') != std::string_view::npos;
      // (Its own clause: "..., but now they are gone." is another's.)
      std::string typed = " " + cp1252::LowerWord(std::string(sentence.substr(0, sentence.find(','))));
      typed = typed.substr(0, typed.find(" but ", 1)) + " ";
      for (std::string_view w : {" usually ", " always ", " often ", " every ", " sometimes ", " never ", " now ",
                                 " today ", " tomorrow ", " each ", " when ", " if ", " will ", " soon ", " please "})
        now = now || typed.find(w) != std::string::npos;
      if (RULE("3p", Tri(!now))) Tense = 1;
    }
    VerbForms();
    for (SubjectRow& row : kSubjects) {
      if (core::Fire(row.site, LCaseIn(T(TI - 2), row.list))) {
        T(TI - 2) = row.pronoun;
        const Text ending = row.ending;
        if (ending == "pl") {
          scratch = "pl";
        } else if (ending == "3sg") {
          scratch = "3sg";
        } else {
          scratch = ending;
        }
      }
    }
    if (scratch == "3sg" && Tense == 0) {
      T(TI) = ThirdPersonPresent(verb, Form(1)) + v.rest;
    } else if (scratch == "pl") {
      // "he puhuvat", "he ottavat" (the strong grade), "he puhuivat".
      T(TI) = PluralForm(verb) + v.rest;
    } else {
      if (scratch == "3sg") scratch = "";
      if (Tense == 1 && scratch != "") {
        // "minä otin", not "ottin": the person endings take the weak grade.
        T(TI) = WeakPastStem(verb, Form(1), Form(2)) + scratch + v.rest;
      } else {
        T(TI) = Form(Tense + 1) + scratch + v.rest;
      }
    }
    Absorb(2);
    AppendCode("88");
    WordDoneFlag = 1;
    return true;
  }
  return false;
}

void BuildFinnishVerbPhrase() {
  core::Tolerant tolerant;
  VerbPhrase v;
  Enter(v);
  if (RunVerbSubjectRules(v)) return;
  if (RunVerbParticipleRules(v)) return;
  if (RunVerbInfinitiveRules(v)) return;
  if (RunVerbNegationRules(v)) return;
  if (RunVerbPerfectRules(v)) return;
  // close: no rule returned; the slot as it was at entry.
  STEP("close");
  T(TI) = v.original;
}

}  // namespace parlento
