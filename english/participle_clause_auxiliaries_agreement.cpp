// The participle clause builder, third stretch: "which" clauses after an
// auxiliary, the merge of an adjective with the current noun before a " by"
// clause, agreement fix-ups of the verb slot ("is" to "are", "has" to
// "have", "is being" after a perfect) and the guards between them.
#include "english/participle_clause.h"

// Tries numbered rules in order on the latest run of words, matching word codes at the end of
// ClassHistory, tags in TargetTags and the English slots counted back from TargetIndex. A rule
// builds a clause and sets done, stops with no clause, or edits the state and falls through, so
// later rules test the edited text and codes. BuildParticipleClause gets here once the first,
// relative and second rules have all returned false.
#define PARLENTO_RULE_GROUP "fi-en.participle-clause"

namespace parlento::participle {
namespace {
// References, not copies: rule 103's TI = TI - 2 moves the shared TargetIndex for all that runs
// after it.
Num& TI = TargetIndex;
Num& SI = SourceIndex;

Tri NoPendingNoun() { return PendingWord == "" && WordClass < 3 && gen(TI) == 0; }
// Words stand two places apart in S with their separator between, so this tests the current word
// and the next; the separator need only begin with a blank.
Tri CapitalisedPair() {
  return CapFirst(S(SI)) && Left(S(SI + 1), 1) == " " && CapFirst(S(SI + 2));
}
}  // namespace

// True ends the builder and false hands on to LastRules. Only the rules that lay out a clause set
// done; a guard returns true and leaves it as it came.
bool ThirdRules(Num& done) {
  // 94: "kylään saapunut on mies" -- "the man which is arrived ...".
  if (RULE("94", Tail("019503") && Tags(6, "pr  pp") && WordClass < 3 && gen(TI) == 0)) {
    Cap();
    // "to the village", "is", "arrived", "man" become "the man which is arrived to the village".
    Tk(6) = "the " + T(TI) + " which " + Tk(4) + " " + Tk(2) + " " + Tk(6);
    Close(6, "88");
    BlankTags(6);
    gen(TI) = 0;
    S(SI + 1) = ", ";
    done = 1;
    return true;
  }
  if (RULE("95", Tail("0103") && CapitalisedPair())) return true;
  if (RULE("96", Tail("019503") && CapitalisedPair())) {
    // With 88 in place of the participle's 03, a later test for 0103 or 019503 no longer matches
    // this word.
    SetCode(TI - 2, "88");
    return true;
  }
  if (RULE("97", Left(Tk(2), 3) == "is " && PluralFlag > 0)) Tk(2) = Replace(Tk(2), "is ", "are ");
  if (RULE("98", Tail("0103") && Left(Tk(2), 3) == "to ")) return true;
  if (RULE("99", Tail("0103") && Left(Tk(2), 7) == "become " && WordClass < 3 && PluralFlag > 0)) return true;
  // Blanks the first tag of the pair only: "Nupp" becomes "  pp", which rule 101 tests next, so
  // the order matters.
  if (RULE("100", Tail("0103") && Tags(4, "Nu"))) MidSet(TargetTags, TI - 4, 2, "  ");
  if (RULE("101", Tail("0103") && Tags(4, "  pp") && Right(Tk(2), 3) != " by")) return true;
  // TI > 6 keeps the slot six back at 1 or higher. A slot ending in " by" passes on to rule 103.
  if (RULE("102", TI > 6 && Tail("010305") && Tags(6, "  pp") && Right(Tk(4), 3) != " by")) return true;
  // 103: the adjective and the current noun in one slot before " by".
  if (RULE("103", Right(ClassHistory, 2) == "05" && Right(Tk(4), 3) == " by" && WordClass < 3)) {
    // With TI 7 and codes 010305, "old" and "man" join as "old man" in slot 5; TI becomes 5 and
    // the codes 0103, so the rules for that tail can now match.
    Tk(2) = Tk(2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
  }
  // 104: "its" follows the subject's possessive.
  if (RULE("104", Left(Tk(4), 4) == "its ")) {
    if (SubjectPossessive == "his") Tk(4) = Replace(Tk(4), "its ", "his ");
    if (Left(Tk(4), 4) == "its " && SubjectPossessive == "her") Tk(4) = Replace(Tk(4), "its ", "her ");
  }
  if (RULE("105", Tail("0103") && NoPendingNoun() && Tags(4, "  pt"))) {
    Cap();
    Tk(4) = T(TI) + " " + Tk(2) + " " + Tk(4);
    Close(4, "88");
    BlankTags(4);
    done = 1;
    return true;
  }
  if (RULE("106", Tail("0103") && Tags(4, "va") && Mid(ClassHistory, TI - 4, 2) == "01")) return true;
  if (RULE("107", Tail("0103") && Right(S(SI - 2), 3) == "iin")) return true;
  if (RULE("108", Tail("0103") && InList(S(SI + 2), " ja tai "))) return true;
  if (RULE("109", Tail("0103") && S(SI - 1) != " ")) {
    SetCode(TI - 2, "88");
    return true;
  }
  if (RULE("110", Tail("0103") && S(SI - 3) != " ")) {
    SetCode(TI - 2, "88");
    return true;
  }
  if (RULE("111", Tail("0103") && Left(Tk(2), 4) == "has " && PluralFlag > 0)) Tk(2) = Replace(Tk(2), "has ", "have ");
  // "-ta" or "-tä" on the looked-up form is the Finnish partitive, as in "maa" and "maata".
  if (RULE("112", Tail("0103") && Tags(4, "  pp") &&
                      (S(SI) == LookedUpForm + "ta" || S(SI) == LookedUpForm + "tä"_cp))) {
    return true;
  }
  if (RULE("113", Tail("010305") && (Tags(6, "  pt") || Tags(4, "  ")))) return true;
  if (RULE("114", Tail("0103") && InList(Right(S(SI - 2), 5), " massa mässä "_cp))) {
    SetCode(TI - 2, "88");
    return true;
  }
  if (RULE("115", Left(Tk(2), 3) == "to ")) Tk(2) = Right(Tk(2), Len(Tk(2)) - 3);
  // 116: after a perfect, "is" becomes "is being".
  if (RULE("116", PreviousTense == 2)) {
    if (Left(Tk(2), 3) == "is ") Tk(2) = Replace(Tk(2), "is ", "is being ");
    if (Left(Tk(2), 4) == "are ") Tk(2) = Replace(Tk(2), "are ", "are being ");
  }
  if (RULE("117", Contains(Tk(2), " being ") && TagsNot(4, "pr"))) return true;
  // The whole slot is compared, so " with" is not added a second time.
  if (RULE("118", Tags(4, "g1") && (Tk(2) == "has become ill" || Tk(2) == "have become ill"))) Tk(2) = Tk(2) + " with";
  if (RULE("119", Tail("010305") && Tags(6, "      "))) return true;
  if (RULE("120", CodesAre("0103") && PendingWord == "as")) PendingWord = "";
  if (RULE("121", Tail("0103") && Tags(4, "prpt"))) return true;
  if (RULE("122", Tail("0103") && PluralSubject > 0 && PluralFlag > 0)) return true;
  // 019503 is six characters long, so a longer history means an earlier word; rule 125 is left
  // with runs that open the sentence.
  if (RULE("123", Tail("019503") && Len(ClassHistory) > 6)) return true;
  if (RULE("124", Tail("0103") && PendingWord == "" && gen(TI) == 0 && Tags(4, "  pp") &&
                      (Left(Tk(2), 4) == "has " || Left(Tk(2), 5) == "have "))) {
    return true;
  }
  // 125: "kylään saapunut on mies" with a noun after -- "which has ...".
  if (RULE("125", Tail("019503") && NoPendingNoun() && Tags(6, "pr  pp"))) {
    if (Tk(4) == "has" && PluralFlag > 0) Tk(4) = "have";
    Cap();
    // "to the village", "has", "arrived", "men" under PluralFlag give "men which have arrived to
    // the village".
    Tk(6) = T(TI) + " which " + Tk(4) + " " + Tk(2) + " " + Tk(6);
    Close(6, "88");
    MidSet(TargetTags, TI, 6, "    ");
    CommaIfBlank();
    done = 1;
    return true;
  }
  if (RULE("126", Tail("0103") && gen(TI) > 0 && gen(TI - 4) > 0)) {
    if (Left(Tk(2), 4) == "has ") Tk(2) = Replace(Tk(2), "has ", "");
    return true;
  }
  if (RULE("127", Tail("010301") && Trim(TargetTags) == "")) return true;
  if (RULE("128", TI > 6 && Tail("010301") && Tags(6, "  pt"))) return true;
  if (RULE("129", Left(Tk(2), 8) == "to have ")) Tk(2) = Replace(Tk(2), "to have ", "");
  // 130: "the X ... by  the Y".
  if (RULE("130", Tail("0103") && PendingWord == "" && Right(Tk(2), 3) == " by" && WordClass < 3 && gen(TI) == 0)) {
    Cap();
    Tk(4) = "the " + T(TI) + " " + Tk(2) + "  " + Tk(4);
    Close(4, "88");
    done = 1;
    return true;
  }
  return false;
}

}  // namespace parlento::participle
