// Prepositional nouns: a target word that carries a preposition, pending
// from a Finnish case ending or standing first in its slot. "talossa" after
// a verb is finished as "in house" (code "01", tag "pr"); "keskustassa"
// after a genitive "city" becomes "in the city centre" in the slot before;
// "pojalla on" at the start of a sentence becomes "boy has".
#include "core/rules.h"
#include "core/word_marks.h"
#include "engine/driver.h"
#include "english/article_words.h"
#include "english/finishing.h"
#include "english/genitive_phrases.h"

#define PARLENTO_RULE_GROUP "en.prepositional"

namespace parlento {
namespace {

const Text kPossessives = " my your our their his her its ";
const Text kObjectPronouns = " me you him her us them it ";

// The verb of adessive possession after the noun: "on" has, "oli" had.
Text PossessionVerb(const Text& next) {
  Text verb;
  if (next == "on") verb = "has";
  if (next == "oli") verb = "had";
  if (next == "ei ole") verb = "has not";
  return verb;
}

}  // namespace

void FinishPrepositionalNoun(Num& done) {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num bp;
  Num pflag;
  Text verb;
  Text article;
  Text word;

  // The blank position and the moves that use it.
  auto take_blank = [&] { bp = InStr(T(TI), " "); };
  auto drop_first = [&] {
    if (RULE("drop", bp > 0)) T(TI) = Mid(T(TI), bp + 1);
  };
  auto first_to_pending = [&] {
    if (RULE("pending", bp > 0)) PendingWord = Left(T(TI), bp - 1);
  };

  // 1: "In house" becomes "in house".
  done = 0;
  word = T(TI);
  MidSet(word, 1, 1, LCase(Left(word, 1)));
  T(TI) = word;
  // 2: "almost" before the word.
  // 2z: "still" and "yet" of the adverb "viel\xE4" or "yh\xE4" stay the adverb
  //     before the place: "H\xE4n on viel\xE4 t\xF6iss\xE4." -- "He is still at
  //     work" (rule 2 made it part of the noun: "at the still work").
  const bool still_adverb = (SI > 2).is_true() && LCaseIn(T(TI - 2), " still yet ").is_true() &&
                            LCaseIn(S(SI - 2), " viel\xE4 yh\xE4 ").is_true() && RULE("2z", Tri(true));
  if (!still_adverb && RULE("2", LCaseIn(T(TI - 2), " under below over almost different whole all last next still yet much many "))) {
    SetCode(TI - 2, "05");
    SetTag(TI - 2, "g1");
  }
  // 3: "as a teacher": "teacher" with "as" pending.
  if (RULE("3", BeginsWith(T(TI), "as "))) {
    PendingWord = "as";
    T(TI) = Replace(T(TI), "as a ", "");
    T(TI) = Replace(T(TI), "as an ", "");
    T(TI) = Replace(T(TI), "as the ", "");
    T(TI) = Replace(T(TI), "as ", "");
    return;
  }
  // 4: after a numeral: "10:30" becomes "10.30", tagged as a genitive noun
  //    (a colon that is no clock time's stays: "3:2").
  if (RULE("4", CodesEndWith("05"))) {
    if (RULE("4a", Contains(T(TI - 2), ":"))) T(TI - 2) = ClockTimesWithPoint(T(TI - 2));
    if (RULE("4b", tag(TI - 2) == "  " && CharIn(Right(T(TI - 2), 1), "0123456789"))) SetTag(TI - 2, "g1");
    if (RULE("4c", tag(TI - 2) == "g1")) SetCode(TI - 2, "01");
  }
  // 5: a genitive before a capitalised word is absorbed: "the city".
  if (RULE("5", CodesEndWith("01") && BeginsWithCapital(CasedSourceWord) && tag(TI - 2) == "g1" &&
                    BeginsWithSmall(T(TI - 2)))) {
    SetCode(TI - 2, "88");
    SetTag(TI - 2, "  ");
    if (RULE("5a", !Contains(T(TI - 2), " "))) T(TI - 2) = "the " + T(TI - 2);
  }
  // 6: "in house" after an untagged noun: finished as it stands.
  if (RULE("6", CodesEndWith("01") && tag(TI - 2) == "  ")) {
    AppendCode("01");
    SetTag(TI, "pr");
    done = 1;
    return;
  }
  // 7: a genitive before a comma is absorbed.
  if (RULE("7", CodesEndWith("01") && tag(TI - 2) == "g1" && T(TI - 1) == ", ")) {
    SetCode(TI - 2, "88");
    SetTag(TI - 2, "  ");
  }
  if (RULE("8", CodesEndWith("0301") && BeginsWithCapital(CasedSourceWord) && tag(TI - 2) == "g1" &&
                    BeginsWithSmall(S(SI - 2)))) {
    SetCode(TI - 2, "88");
  }
  // 9: the first word of the sentence: "in house" finished.
  if (RULE("9", TI == 1)) {
    AppendCode("01");
    SetTag(TI, "pr");
    done = 1;
    return;
  }
  // 9a: a question's verb held back for its subject pronoun follows the
  //     pronoun, and the phrase stays as glossed: "Tuleeko hän juhliin?"
  //     gave "Does he to party?" (the verb was lost and the article
  //     dropped as after a function word).
  //     (Nested: the slots before are read only where a word is held back
  //     after a subject pronoun.)
  if ((TI > 4 && DeferredWord != "" && CodesEndWith("29")).is_true() &&
      RULE("9a", LCaseIn(T(TI - 4), " do does did ") && LCaseIn(T(TI - 2), " he she it they we you I "))) {
    T(TI - 2) = T(TI - 2) + " " + DeferredWord;
    DeferredWord = "";
    DeferredVerb = "";
    AppendCode("01");
    SetTag(TI, "pr");
    done = 1;
    return;
  }
  // 10: after an "as" phrase.
  if (RULE("10", PreviousPendingWord == "as" && !BeginsWith(T(TI), "an ") && WordClass == 9)) {
    AppendCode("01");
    SetTag(TI, "pr");
    done = 1;
    return;
  }
  // 11: "to be an engineer": "engineer" with "to be" pending.
  if (RULE("11", BeginsWith(T(TI), "to be "))) {
    T(TI) = Replace(T(TI), "to be a ", "");
    T(TI) = Replace(T(TI), "to be an ", "");
    T(TI) = Replace(T(TI), "to be the ", "");
    T(TI) = Replace(T(TI), "to be ", "");
    PendingWord = "to be";
    return;
  }
  // 12: "by teacher" for "opettajalla": an agent, left as it is.
  if (RULE("12", BeginsWith(T(TI), "by ") && InList(Right(S(SI), 5), " malla m\xE4ll\xE4 "))) return;
  if (RULE("13", BeginsWith(T(TI), "to have "))) return;

  // 14: the preposition of "in house" goes pending.
  take_blank();
  first_to_pending();
  // 15: a one-word slot after an absorbed word tagged "xx".
  if (RULE("15", CodesEndWith("88"))) {
    if (RULE("15a", tag(TI - 2) == "xx" && Left(T(TI - 2), bp - 1) == PendingWord)) {
      SetCode(TI - 2, "01");
      SetTag(TI - 2, "pr");
    }
  }
  // 16: "pojalla on" at the start: "boy has".
  if (RULE("16", SI == 1 && LCaseIs(PendingWord, "with"))) {
    drop_first();
    StripArticles(TI);
    verb = PossessionVerb(S(SI + 2));
    if (RULE("16c", verb != "")) {
      SI = SI + 2;
      PendingWord = "";
      T(TI) = T(TI) + " " + verb;
      ClassHistory = "88";
      SetTag(TI, "  ");
      done = 1;
      return;
    }
  }
  // 17: "over" before the word.
  if (RULE("17", TI > 2 && InList(T(TI - 2), " over under almost "))) SetTag(TI - 2, "g1");
  // 18: "in the house, in the garden": one slot under one preposition.
  if (RULE("18", CodesEndWith("01") && PreviousPendingWord == PendingWord)) {
    drop_first();
    StripArticles(TI);
    ApplySourceCapitalisation();
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    SetCode(TI, "01");
    SetTag(TI, "pr");
    done = 1;
    return;
  }
  // 19: "in house" after a verb: finished as a prepositional noun.
  take_blank();
  first_to_pending();
  if (RULE("19", CodesEndWith("03"))) {
    WordClass = 1;
    SetTag(TI, "pr");
    AppendCode("01");
    done = 1;
    return;
  }
  // 19a: a pronoun after an adjective, with the preposition the adjective
  //      asks for: "ylpeä sinusta" -- "proud of you", finished as it stands
  //      (split, the pronoun would be read as a subject and lose "of"); and
  //      after a noun, which it never follows as a genitive: "annan kirjan
  //      sinulle" -- "I give the book to you".
  if (RULE("19a", (CodesEndWith("05") || CodesEndWith("01")) && bp > 0 && InStr(PrepositionList, " " + Left(T(TI), bp)) > 0 &&
                      InList(Mid(T(TI), bp + 1), kObjectPronouns))) {
    WordClass = 1;
    SetTag(TI, "pr");
    AppendCode("01");
    done = 1;
    return;
  }
  // 20: "in the old house" after "in the old": one slot.
  if (RULE("20", CodesEndWith("05") && PreviousPendingWord != "" && WordClass == 9 &&
                     tag(TI - 2) == "pr" && BeginsWith(T(TI), PreviousPendingWord + " "))) {
    PendingWord = PreviousPendingWord;
    take_blank();
    drop_first();
    take_blank();
    if (RULE("20b", bp > 0 && InList(FirstWordOf(T(TI)), kPossessives))) {
      if (RULE("20b1", InList(FirstWordOf(T(TI)), " their his her its "))) {
        PendingWord = PendingWord + " " + SubjectPossessive;
      } else {
        PendingWord = PendingWord + " " + FirstWordOf(T(TI));
      }
      drop_first();
      T(TI - 2) = Replace(T(TI - 2), PreviousPendingWord + " ", PendingWord + " ");
    }
    StripArticles(TI);
    ApplySourceCapitalisation();
    if (RULE("20d", TI == NumeralIndex + 2)) {
      WordClass = 1;
      PluralFlag = 1;
      NumeralIndex = 0;
    }
    if (RULE("20e", PluralFlag > 0)) MakeSForm();
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    SetCode(TI, "01");
    done = 1;
    return;
  }
  // 21: "in house" after "two": "in two houses".
  take_blank();
  first_to_pending();
  if (RULE("21", CodesEndWith("05") && tag(TI - 2) == "Nu")) {
    drop_first();
    StripArticles(TI);
    ApplySourceCapitalisation();
    T(TI - 2) = PendingWord + " " + T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    SetCode(TI, "01");
    SetTag(TI, "pr");
    done = 1;
    return;
  }
  // 22: after an absorbed or complete word: the slot is cleaned only.
  take_blank();
  if (RULE("22", (CodesEndWith("88") || CodesEndWith("09")) && PendingWord != "" &&
                     !InList(Right(S(SI), 3), " lla ll\xE4 "))) {
    if (RULE("22a", Contains(T(TI), " ") && FirstWordOf(T(TI)) == PendingWord)) StripArticleAndToBe();
    return;
  }
  // 23: the preposition flag.
  take_blank();
  pflag = 0;
  if (RULE("23", InStr(PrepositionList, " " + Left(T(TI), bp)) > 0)) pflag = 1;
  if (RULE("23b", BeginsWith(T(TI), "with ") && InList(Right(S(SI), 3), " lla ll\xE4 "))) pflag = 1;
  if (RULE("23c", pflag == 1)) {
    // 24: "is considered" before: "is being held".
    if (RULE("24", TI > 2)) {
      if (RULE("24a", T(TI - 2) == "is considered")) T(TI - 2) = "is being held";
      if (RULE("24b", T(TI - 2) == "are considered")) T(TI - 2) = "are being held";
    }
    // 25: the preposition pending, the articles gone: "in the house" gives "house".
    first_to_pending();
    drop_first();
    DropPrefix(TI, "a ");
    DropPrefix(TI, "an ");
    DropPrefix(TI, "the ");
    // 26: "pojalla oli": "boy had".
    if (RULE("26", PendingWord == "with")) {
      verb = PossessionVerb(S(SI + 2));
      if (RULE("26a", verb != "")) {
        SI = SI + 2;
        PendingWord = "";
        T(TI) = T(TI) + " " + verb;
        AppendCode("88");
        SetTag(TI, "  ");
        done = 1;
        return;
      }
    }
    // 27: after a possessive or "over": "in my house" in the slot before.
    // (Not after an object pronoun a verb's government left without its
    // preposition: "Kerro minulle siitä." -- "Tell me about it.", not "Tell
    // about me it".)
    // 27a: the phrase names the person of the owner's word before it: the
    //      owner's word gives way ("minun edessäni" -- "in front of me",
    //      not "in my front of me").
    if (RULE("27a", TI > 2 && CodesEndWith("98") &&
                        Tri((TI > 2).is_true() && !T(TI - 2).get().bad() && !T(TI).get().bad() &&
                            NamesOwnersPerson(T(TI - 2).get().str(), T(TI).get().str())))) {
      ApplySourceCapitalisation();
      T(TI - 2) = PendingWord + " " + T(TI);
      TI = TI - 2;
      SetCode(TI, "01");
      SetTag(TI, "pr");
      done = 1;
      return;
    }
    if (RULE("27", TI > 2 && (CodesEndWith("98") || InList(T(TI - 2), " over under nearly too almost every ")) &&
                       !IsObjectPronoun(T(TI - 2)).is_true())) {
      ApplySourceCapitalisation();
      T(TI - 2) = PendingWord + " " + T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 2;
      SetCode(TI, "01");
      SetTag(TI, "pr");
      done = 1;
      return;
    }
    // 28: "which" then "third": "every third".
    if (RULE("28", InList(T(TI), " first secnd third fourth fifth sixth seventh eigth ninth tenth ") && TI > 2)) {
      if (RULE("28a", PendingWord == "on")) PendingWord = "with";
      if (RULE("28b", LCaseIs(T(TI - 2), "which"))) {
        T(TI - 2) = "every " + T(TI);
        TI = TI - 2;
        DropCodes();
      }
    }
    // 29: "pojalla" with "on" further on: "boy has".
    if (RULE("29", InList(PendingWord, " on in with ") && InList(Right(S(SI), 3), " lla ll\xE4 ") &&
                       InList(S(SI + 2), " on oli ") && SI + 2 < SourceTokenCount)) {
      ApplySourceCapitalisation();
      if (RULE("29a", S(SI + 2) == "on")) {
        T(TI) = T(TI) + " has";
      } else {
        T(TI) = T(TI) + " had";
      }
      SI = SI + 2;
      AppendCode("88");
      done = 1;
      return;
    }
    // 30: a genitive noun after a verb: "in the city centre".
    // (The slot two back is read only after a verb and an absorbed word.)
    if (RULE("30", CodesEndWith("0388")) && RULE("30a", gen(TI - 2) > 0 && PreviousWordClass < 3)) {
      ApplySourceCapitalisation();
      T(TI - 2) = PendingWord + " the " + T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 2;
      SetTag(TI, "pr");
      done = 1;
      return;
    }
    // 31: after a function word: "in house".
    if (RULE("31", Val(Right(ClassHistory, 2)) > 5 && !InList(T(TI), NumberWords))) {
      ApplySourceCapitalisation();
      T(TI) = PendingWord + " " + T(TI);
      AppendCode("01");
      SetTag(TI, "pr");
      done = 1;
      return;
    }
    // 32: "his house": "in his" pending.
    take_blank();
    if (RULE("32", bp > 0 && InList(FirstWordOf(T(TI)), kPossessives))) {
      PendingWord = PendingWord + " " + FirstWordOf(T(TI));
      drop_first();
    }
    WordClass = 2;
    if (RULE("33", InList(T(TI), NumberWords))) WordClass = 5;
  }
  // 34: "in centre" after a genitive "city": "in the city centre".
  if (RULE("34", CodesEndWith("01") && PendingWord != "")) {
    article = "";
    if (RULE("34a", tag(TI - 2) == "g1" && PluralSubject == 0)) article = " the ";
    if (RULE("34b", tag(TI - 2) == "g1" && PluralSubject > 0)) article = " ";
    // 34e: a word of quantity before takes no article: "En ole k\xE4ynyt
    //      siell\xE4 moneen vuoteen." gives "for many years" (34a gave "for
    //      the many years").
    if (RULE("34e", article == " the " && InList(LCase(T(TI - 2)), " many few several ") )) article = " ";
    // 34d: an owner who is a person takes "'s": "Olin isän autossa." gives
    //     "in father's car", not "in the father car".
    std::string phrase;
    if (article == " the " && (Trim(T(TI - 1)) == "").is_true() && !T(TI - 2).get().bad() && !T(TI).get().bad()) {
      phrase = PersonOwnerPhrase(T(TI - 2).get().str(), T(TI).get().str());
    }
    if (RULE("34d", Tri(!phrase.empty()))) {
      T(TI - 2) = PendingWord + " " + Text(phrase);
      TI = TI - 2;
      SetTag(TI, "pr");
      done = 2;
    } else if (RULE("34c", article != "")) {
      T(TI - 2) = PendingWord + article + T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      SetTag(TI, "pr");
      done = 2;
    }
  }
}

}  // namespace parlento
