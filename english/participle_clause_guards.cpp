// The participle clause builder, head and first rules: guards that end the
// procedure when the run is no participle construction (an -ing form, "is
// being", a coordinator, a number), and the first clauses ("talon
// korjannut mies" laid out as "house", "repaired", "man" gives "the man
// which has repaired the house").
#include "english/participle_clause.h"
#include "finnish/verb_forms.h"

#define PARLENTO_RULE_GROUP "fi-en.participle-clause"

namespace parlento {

ParticipleClauseCalls& ParticipleCalls() {
  static ParticipleClauseCalls calls;
  return calls;
}

namespace participle {
namespace {
Num& TI = TargetIndex;
Num& SI = SourceIndex;

// The English slot ends in a noun of one: "the girl", "my brother" (not
// "the dogs", "the children", "people").
bool SingularEnglishNoun(const Text& slot) {
  if (slot.bad() || slot.str().empty()) return false;
  const std::string& w = slot.str();
  const std::size_t blank = w.rfind(' ');
  const std::string last = LCase(Text(w.substr(blank == std::string::npos ? 0 : blank + 1))).str();
  if (last.empty() || !(last.back() >= 'a' && last.back() <= 'z') || last.back() == 's') return false;
  return !InList(Text(last), " children people men women police feet teeth mice geese cattle we you they ").is_true();
}
}  // namespace

bool FirstRules(Num& done) {
  // 1: "on korjannut" with "has" -- a perfect, no clause.
  if (Tail("0103")) {
    if (RULE("1", Tags(4, "  pp") && Left(Tk(2), 4) == "has ")) return true;
  }
  // 2: "... ja" -- a coordination follows; "-vat" in the simple past.
  if (Tail("0103") || Tail("9503")) {
    if (RULE("2a", InList(S(SI + 2), " ja tai "))) return true;
    if (RULE("2b", Tags(4, "prpt") && InList(Right(S(SI - 2), 3), " vat vät "_cp))) return true;
  }
  // 2t: a place, a finite verb and its subject after it, a word before the
  //     subject's noun: "Pys\xE4kill\xE4 seisoi vanha mies." gives "An old man
  //     stood at the stop." (the run was taken for a participle clause: "An
  //     old stood at the stop, man."), as "Pys\xE4kill\xE4 seisoi mies." gives "Man
  //     stood at the stop.". A participle ("kyl\xE4\xE4n saapunut mies") is no
  //     finite verb and goes on to the clause rules.
  if (Tail("010301") && WordClass < 3 && PendingWord == "") {
    if (RULE("2t", Tags(6, "pr") && Tri(verb_forms::IsFinite(LCase(S(SI - 4)).str())) && S(SI - 5) == " " &&
                       S(SI - 3) == " " && S(SI - 1) == " ")) {
      Text before;
      before = Tk(2);
      if (Left(before, 1) == " ") before = Mid(before, 2);
      Cap();
      Tk(6) = before + " " + T(TI) + " " + Tk(4) + " " + Tk(6);
      Finish(6, done);
      return true;
    }
  }
  // 3: "is being ..." -- no clause.
  if (Tail("010305")) {
    if (RULE("3", Left(Tk(4), 9) == "is being ")) return true;
  }
  // 4: a sentence of "has" and a participle.
  if (CodesAre("01950305")) {
    if (RULE("4", Tk(6) == "has")) return true;
  }
  // 5: "talon korjanneen miehen takana" -- "behind the house ... ".
  if (Tail("010301") && WordClass == 81) {
    if (RULE("5", Tags(6, "prppg1"))) {
      if (Left(Tk(4), 8) == "to have ") Tk(4) = Replace(Tk(4), "to have ", "which ");
      Tk(6) = T(TI) + " the " + Tk(2) + " " + Tk(4) + " " + Tk(6);
      Finish(6, done);
      return true;
    }
  }
  // 6 to 9: a number, "is ...ing", "and", a "'s" genitive: no clause.
  if (RULE("6", Val(T(TI)) > 0)) return true;
  if (RULE("7", Left(Tk(2), 3) == "is " && Right(Tk(2), 3) == "ing")) return true;
  if (RULE("8", Right(T(TI), 4) == " and")) return true;
  if (Tail("0103")) {
    if (RULE("9", Contains(Tk(4), "'s"))) return true;
  }
  // 10: "Kylään saapunut mies" at the start -- "man arrived to the village".
  if (CodesAre("010301")) {
    if (RULE("10", Left(TargetTags, 6) == "prpp  ")) {
      Cap();
      T(5) = Tk(2) + T(TI - 1) + Tk(4) + " " + LCase(Tk(6));
      ClassHistory = "888888";
      Tk(4) = "";
      Tk(6) = "";
      // 10a: no comma after "ja" or "tai", which go on the phrase: "a man
      //      arrived to the village and his wife", never "and, his wife".
      if (S(SI + 1) == " " && !RULE("10a", LCaseIn(S(SI), " ja tai "))) {
        S(SI + 1) = ", ";
        return true;
      }
    }
  }
  if (Tail("01950305")) {
    if (RULE("11", Contains(Tk(8), "'s "))) return true;
  }
  // 12: "is not" before a participle -- "has not".
  if (Tail("019503")) {
    if (RULE("12", Tk(4) == "is not")) Tk(4) = "has not";
  }
  if (Tail("010301")) {
    if (RULE("13", Left(Tk(4), 3) == "is ")) return true;
  }
  // 14: "Pekka Puupää" -- a two-word name in one slot.
  if (Tail("0103") && WordClass < 3 && CapFirst(CasedSourceWord)) {
    if (RULE("14", S(SI + 1) == " " && CapFirst(S(SI + 2)))) {
      LookUpNext();
      if (WordHandled > 0) {
        T(TI) = UCase(Left(T(TI), 1)) + Mid(T(TI), 2);
        T(TI - 1) = T(TI - 1) + " " + T(TI);
        TI = TI - 1;
        SI = SI + 2;
      }
    }
  }
  if (RULE("15", Tail("0103") && WordClass < 3 && gen(TI) > 0)) return true;
  // 16: "to have" between two nouns -- "the X which ... the Y".
  if (RULE("16", Tail("018801") && Left(Tk(4), 8) == "to have " && Tk(4) != "to have been")) {
    Tk(4) = Replace(Tk(4), "to have ", "");
    Tk(6) = "the " + Tk(2) + " which " + Tk(4) + " the " + Tk(6);
    SetCode(TI - 2, "88");
    Tk(4) = "";
    Tk(2) = "";
    return true;
  }
  if (Tail("010301")) {
    if (RULE("17", Tags(6, "g1pp"))) return true;
  }
  // 18: "is " before a plural -- "are ".
  if (Tail("010305")) {
    if (RULE("18", Left(Tk(4), 3) == "is " && PluralFlag > 0)) Tk(4) = Replace(Tk(4), "is ", "are ");
  }
  // 19: "him" and a participle -- "the X which has ... him,".
  if (Head(Tail("0103"))) {
    if (RULE("19", Tags(2, "pp") && InList(Tk(4), " me you us the him her it "))) {
      Cap();
      Tk(4) = "the " + T(TI) + " which has " + Tk(2) + " " + LCase(Tk(4)) + ",";
      Finish(4, done);
      return true;
    }
  }
  // 20a: not where the noun before the verb is one, its subject: "Tytt\xF6
  //      pelk\xE4\xE4 koiria." -- "The girl is afraid of dogs" (the plural is the
  //      thing after the verb; was "are afraid of").
  if (Tail("0103")) {
    if (RULE("20", Left(Tk(2), 3) == "is " && PluralFlag > 0) && !RULE("20a", Tri(SingularEnglishNoun(Tk(4))))) {
      Tk(2) = Replace(Tk(2), "is ", "are ");
    }
  }
  // 21: "Kylään saapunut mies" as the whole sentence so far.
  if (Head(CodesAre("0103"))) {
    if (RULE("21", Left(TargetTags, 4) == "prpp")) {
      Cap();
      Tk(4) = T(TI) + T(TI - 1) + Tk(2) + " " + LCase(Tk(4));
      Finish(4, done, Comma::kIfBlank);
      return true;
    }
  }
  // 22: "Taloa korjannut mies" -- "man which repaired house,".
  if (Head(CodesAre("0103"))) {
    if (RULE("22", Tags(2, "pp") && !Contains(Tk(2), " "))) {
      Cap();
      Tk(4) = T(TI) + " which " + Tk(2) + " " + LCase(Tk(4));
      Finish(4, done, Comma::kIfBlank);
      return true;
    }
  }
  // 23: "have" before a participle is absorbed.
  if (Tail("0103") && Tags(4, "  pp")) {
    if (RULE("23a", Left(Tk(2), 5) == "have ")) {
      SetCode(TI - 2, "88");
      return true;
    }
    if (RULE("23b", InList(Right(S(SI - 2), 2), " ut yt ") && PluralFlag > 0)) return true;
  }
  if (Tail("0103") && WordClass < 3 && CapFirst(S(SI))) {
    if (RULE("24", CapFirst(S(SI + 2)))) return true;
  }
  if (Tail("01950301")) {
    if (RULE("25a", Tags(8, "    pp  "))) return true;
    if (RULE("25b", Right(Tk(6), 5) == " been")) return true;
  }
  // 26: "talon takana" -- "behind the house", the postposition taken in.
  if (WordClass < 2 && gen(TI) > 0 && S(SI + 1) == " ") {
    if (RULE("26", InList(S(SI + 2), PostpositionList))) {
      LookUpNext();
      if (WordHandled > 0) {
        WordClass = 1;
        T(TI - 1) = T(TI) + " the " + T(TI - 1);
        TI = TI - 1;
        SI = SI + 2;
        gen(TI) = 0;
        if (Right(ClassHistory, 2) == "88" && Left(Tk(2), 8) == "to have ") {
          Tk(2) = Replace(Tk(2), "to have ", "");
          SetCode(TI - 2, "03");
          SetTag(TI - 2, "pp");
        }
      }
    }
  }
  // 27: progressive, perfect, past and prepositional runs: no clause.
  if (RULE("27a", Tail("0103") && Left(Tk(2), 3) == "is " && Right(Tk(2), 3) == "ing")) return true;
  if (RULE("27b", Tail("0103") && !Contains(Tk(2), " being ") && Left(Tk(2), 3) == "is " && Contains(Tk(2), "ing "))) {
    return true;
  }
  if (RULE("27c", Tail("0103") && Left(Tk(2), 4) == "are " && Right(Tk(2), 3) == "ing")) return true;
  if (RULE("27d", Tail("0103") && Left(Tk(2), 4) == "are " && Contains(Tk(2), "ing "))) return true;
  if (RULE("27e", Tail("0103") && Contains(Tk(2), " been "))) return true;
  if (RULE("27f", Tail("0103") && Left(Tk(2), 4) == "was ")) return true;
  if (RULE("27g", Tail("0103") && Left(Tk(2), 5) == "were ")) return true;
  if (RULE("27h", Tail("0103") && Tags(4, "  pt"))) return true;
  if (RULE("27i", Tail("0103") && Tags(4, "pr  "))) return true;
  // 28: "is " before a plural noun -- "are ".
  //     28a: not after a noun of one, the verb's subject (as 20a).
  if (Tail("0103") && WordClass < 3 && PluralFlag > 0) {
    if (RULE("28", Left(Tk(2), 3) == "is ") && !RULE("28a", Tri(SingularEnglishNoun(Tk(4))))) {
      Tk(2) = Replace(Tk(2), "is ", "are ");
    }
  }
  if (Tail("010301")) {
    if (RULE("29a", Contains(Tk(4), " been "))) return true;
    if (RULE("29b", Tags(6, "  pt"))) return true;
  }
  if (Tail("019503")) {
    if (RULE("30", Tags(6, "    pp") && WordClass < 3)) return true;
  }
  return false;
}

}  // namespace participle

void BuildParticipleClause(Num& done) {
  core::Tolerant tolerant;
  if (participle::FirstRules(done)) return;
  if (participle::RelativeRules(done)) return;
  if (participle::SecondRules(done)) return;
  if (participle::ThirdRules(done)) return;
  participle::LastRules(done);
}

}  // namespace parlento
