// The participle clause builder, last rules: adjective clauses rebuilt
// behind an article, the join of a following noun, the rebuilds of a
// sentence start into its first slot, and the last relative clauses.
#include "english/participle_clause.h"

#define PARLENTO_RULE_GROUP "fi-en.participle-clause"

namespace parlento::participle {
namespace {
// References, not copies: moving TI here moves the shared TargetIndex, and every Tk(k) read
// afterwards shifts with it.
Num& TI = TargetIndex;
Num& SI = SourceIndex;

// The same tests as Head without its class-history part, so each caller pairs it with Tail or
// CodesAre.
Tri NoPendingNoun() { return PendingWord == "" && WordClass < 3 && gen(TI) == 0; }

// Rules 138 and 139: the article of the adjective's noun.
Text ArticleSteps() {
  Text article;
  Text word;
  word = Tk(2);
  ParticipleCalls().choose_article_for_word(word, article);
  Tk(2) = word;
  // Overrides the article just chosen: a source word that differs from its looked-up form gets
  // "the", whatever the helper answered.
  if (!LCaseIs(S(SI), LookedUpForm)) article = "the";
  if (Left(Tk(4), 3) == "is " && PluralFlag > 0) {
    Tk(4) = Replace(Tk(4), "is ", "are ");
    article = "the";
  }
  return article;
}

// "y is all blanks": Trim(y) is empty.
Tri NotBlank(const Text& y) { return Trim(y) != ""; }
}  // namespace

// Rules run in number order, and later ones rely on what earlier ones let through or changed. 133,
// 134, 136, 137, 150 and 159 edit the state and fall on to the next rule. A true return ends the
// procedure but does not imply done: several rules return true only to keep the clause from the
// rules below.
bool LastRules(Num& done) {
  // The odd steps back from TI are the separators between words. Text in either of the last two,
  // such as a comma, stops the joining rules below.
  if (RULE("131", NotBlank(T(TI - 1)) || NotBlank(T(TI - 3)))) return true;
  if (RULE("132", WordClass == 5)) return true;
  // 133: "has written by" -- "written by".
  if (RULE("133", Right(Tk(2), 3) == " by")) {
    if (Left(Tk(2), 4) == "has ") Tk(2) = Replace(Tk(2), "has ", "");
    if (Left(Tk(2), 5) == "have ") Tk(2) = Replace(Tk(2), "have ", "");
  }
  // Six code characters stand for three words, which would put the current word at slot 7. At TI 5
  // only slots 1 and 3 precede it, so the last code is dropped and "010301" ends in "0103".
  if (RULE("134", Tail("010301") && TI == 5)) ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
  if (RULE("135", Tail("010301") && Tags(6, "  pp  ") && Contains(Tk(4), " "))) return true;
  if (RULE("136", Tail("010305") && Tags(2, "Nu") && Left(Tk(4), 4) == "was ")) Tk(4) = Replace(Tk(4), "was ", "were ");
  // 137: the next noun joined to the current one.
  if (RULE("137", Tail("010305") && S(SI + 1) == " " && WordClass < 3 && SI + 2 < SourceTokenCount)) {
    // Looks ahead one word: SI + 1 is the blank between, SI + 2 the word. The lookup replaces
    // CurrentWord.
    LookUpNext();
    // The word found is no noun or name: TI steps back and SI stays, so the word is still to be
    // read. Clearing WordHandled also keeps the join below from running.
    if (WordHandled > 0 && WordClass > 2) {
      WordHandled = 0;
      TI = TI - 1;
    }
    if (WordHandled > 0) {
      // The next word is used up here, so SI moves past it and its blank.
      SI = SI + 2;
      T(TI - 1) = T(TI - 1) + " " + T(TI);
      TI = TI - 1;
    }
  }
  // 138: "miehen rakentama uusi talo" -- "a new house which built by ...".
  if (RULE("138", Tail("010305") && PendingWord == "" && Right(Tk(4), 3) == " by" && WordClass < 3 && gen(TI) == 0)) {
    Text article;
    article = ArticleSteps();
    Cap();
    // With TI 7, article "a", T(1) "the man", T(3) "is built by", T(5) "new" and T(7) "house",
    // slot 1 becomes "a new house which is built by the man".
    Tk(6) = article + " " + Tk(2) + T(TI - 1) + T(TI) + " which " + Tk(4) + " " + Tk(6);
    Close(6, "88");
    done = 1;
    return true;
  }
  if (RULE("139", Tail("010305") && PendingWord == "" && Right(Tk(4), 3) != " by" && WordClass < 3 && gen(TI) == 0)) {
    Text article;
    article = ArticleSteps();
    Cap();
    Tk(6) = article + " " + Tk(2) + T(TI - 1) + T(TI) + " " + Tk(4) + " " + Tk(6);
    Close(6, "88");
    BlankTags(6);
    done = 1;
    return true;
  }
  if (RULE("140", Tail("0103") && Tags(4, "g1pp") && NoPendingNoun() && PreviousTense == 2)) {
    Cap();
    Tk(4) = T(TI) + " which " + Tk(2) + " the " + Tk(4);
    // Close comes after the text is assembled, because it moves TI and so changes what Tk(4)
    // means. BlankTags then clears from the new TI.
    Close(4, "88");
    BlankTags(4);
    CommaIfBlank();
    done = 1;
    return true;
  }
  if (RULE("141", Tail("0103") && Tags(4, "prCo") && NoPendingNoun())) {
    Cap();
    Tk(4) = T(TI) + " " + Tk(2) + " " + Tk(4);
    Close(4, "88");
    BlankTags(4);
    done = 1;
    return true;
  }
  if (RULE("142", Tail("010305") && NoPendingNoun() && Tags(6, "prCo  "))) {
    Cap();
    Tk(6) = Tk(2) + T(TI - 1) + T(TI) + " " + Tk(4) + " " + Tk(6);
    Close(6, "88");
    BlankTags(6);
    done = 1;
    return true;
  }
  // 143: "be" -- "which has been"; the current word keeps its slot.
  if (RULE("143", CodesAre("010301") && Tags(6, "prpp  "))) {
    if (Left(Tk(4), 3) == "be ") {
      // Only a plainly true test gives the singular; any other result gives "which have been".
      Tk(4) = Replace(Tk(4), "be ", (PluralSubject == 0).is_true() ? "which has been " : "which have been ");
    }
    Tk(6) = Tk(2) + " " + Tk(4) + " " + Tk(6);
    // The three words now stand in the first slot and the other two are emptied, but TI does not
    // move. The history keeps its six characters so that it still matches the slots.
    MidSet(ClassHistory, TI - 6, 6, "888888");
    Tk(2) = "";
    Tk(4) = "";
    return true;
  }
  if (RULE("144", CodesAre("0103") && Left(TargetTags, 4) == "prpp")) {
    Cap();
    if (Left(T(3), 5) == "been ") {
      T(3) = Replace(T(3), "been ", (PluralFlag == 0).is_true() ? "which has been " : "which have been ");
    }
    // Exactly two codes put the words at slots 1 and 3 and the current one at 5: "in town", "been
    // built", "house" give "house which has been built in town".
    T(1) = T(TI) + " " + T(3) + " " + T(1);
    ClassHistory = "88";
    TI = 1;
    MidSet(TargetTags, 1, 4, "    ");
    done = 1;
    return true;
  }
  if (RULE("145", CodesAre("010305") && NoPendingNoun() && Left(TargetTags, 6) == "pr    ")) {
    Cap();
    // T(3) and Tk(4) are the same slot here, since three codes put the current word at 7. The line
    // below picks up this change.
    if (Left(T(3), 3) == "be ") T(3) = Replace(T(3), "be ", (PluralFlag == 0).is_true() ? "is " : "are ");
    T(1) = Tk(2) + T(TI - 1) + T(TI) + " " + Tk(4) + " " + Tk(6);
    TI = 1;
    ClassHistory = "88";
    MidSet(TargetTags, 1, 6, Space(6));
    done = 1;
    return true;
  }
  if (RULE("146", Tail("0103") && PendingWord == "" && Tags(4, "g1pp") && WordClass < 3 && gen(TI) == 0)) {
    // Each prefix ends in a blank, so "be " does not match "been seen".
    for (const char* x : {"be ", "been ", "has ", "have "}) {
      if (Left(Tk(2), Len(x)) == x) Tk(2) = Replace(Tk(2), x, "");
    }
    return true;
  }
  if (RULE("147", Tail("0103") && Tags(4, "prpp") && PendingWord != "" && PendingWord == PreviousPendingWord)) {
    Text aux;
    aux = "which has";
    if (PluralFlag > 0) {
      Cap();
      aux = "which have";
    }
    Tk(4) = PendingWord + " the " + T(TI) + " " + aux + " " + Tk(2) + " " + Tk(4);
    Close(4, "88");
    BlankTags(4);
    return true;
  }
  // Because this returns for a noun with a pending word, rules 151 and 153 need not test
  // PendingWord themselves.
  if (RULE("148", Tail("0103") && PendingWord != "" && WordClass < 3)) return true;
  if (RULE("149", Tail("0103") && (Right(Tk(4), 6) == " which" || Right(Tk(4), 5) == " this"))) return true;
  // Runs before 151, which accepts "are " as well as "is ". PluralVerbFlag is read again in 157,
  // where it keeps "to have " from becoming "has ".
  if (RULE("150", PluralFlag > 0)) {
    if (Left(Tk(2), 3) == "is ") {
      Tk(2) = Replace(Tk(2), "is ", "are ");
      PluralVerbFlag = 1;
    }
    if (Left(Tk(2), 4) == "has ") {
      Tk(2) = Replace(Tk(2), "has ", "have ");
      PluralVerbFlag = 1;
    }
  }
  if (RULE("151", Tail("0103") && WordClass < 3 && gen(TI) == 0 &&
                      ((Tags(4, "prpp") && Left(Tk(2), 3) == "is ") || (Tags(4, "prpp") && Left(Tk(2), 4) == "are ") ||
                       (PluralSubject > 0 && PluralFlag > 0)))) {
    CapIfPlural();
    Tk(4) = T(TI) + " " + Tk(2) + " " + Tk(4);
    // Coded "01", not "88", so a later rule that looks for "01" in the history can still take up
    // the joined phrase.
    Close(4, "01");
    BlankTags(4);
    done = 1;
    return true;
  }
  if (RULE("152", CodesAre("010305") && Left(TargetTags, 6) == "prpt  ")) {
    CapIfPlural();
    T(1) = Tk(2) + T(TI - 1) + T(TI) + " " + Tk(4) + " " + Tk(6);
    TI = TI - 6;
    ClassHistory = "88";
    MidSet(TargetTags, 1, 6, Space(6));
    done = 1;
    return true;
  }
  if (RULE("153", Tail("0103") && WordClass < 3 && gen(TI) > 0 && Tags(4, "g1pp"))) {
    CapIfPlural();
    Tk(4) = T(TI) + " " + Tk(2) + " " + Tk(4);
    Close(4, "01");
    // The joined phrase keeps the genitive mark of its noun, so rules that look for "g1" still
    // find it.
    MidSet(TargetTags, TI, 4, "g1  ");
    done = 1;
    return true;
  }
  if (RULE("154", Tail("0103") && NoPendingNoun() && Tags(4, "prpp") && LCaseIs(Left(Tk(4), 6), "to be "))) {
    CapIfPlural();
    Tk(4) = T(TI) + " " + Tk(2) + " " + Tk(4);
    Close(4, "88");
    BlankTags(4);
    done = 1;
    return true;
  }
  // 155, 156: "the X which ... the Y," with the current word after it.
  if (RULE("155", Tail("010301") && !InList(S(SI + 2), " ja tai vai ") && WordClass > 2 && Tags(6, "  pp  "))) {
    Tk(6) = "the " + Tk(2) + " which " + Tk(4) + " the " + Tk(6) + ",";
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6) + "88";
    // The current word moves down behind the finished clause, from slot 7 to 3 when TI is 7. Tk(4)
    // must already have been read into Tk(6), or the participle would be lost.
    Tk(4) = T(TI);
    TI = TI - 4;
    MidSet(TargetTags, 1, 6, Space(6));
    return true;
  }
  if (RULE("156", Tail("010301") && Tags(6, "prpp  ") && Left(Tk(6), 3) == "as ")) {
    Tk(6) = Tk(2) + " which " + Tk(4) + " " + Tk(6) + ",";
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6) + "88";
    Tk(4) = T(TI);
    TI = TI - 4;
    MidSet(TargetTags, 1, 6, Space(6));
    return true;
  }
  // 157: the first clause of the sentence rebuilt into slot 1.
  if (RULE("157", CodesAre("010301") && PendingWord == "" && T(TI - 1) == " " && WordClass < 3 && gen(TI) == 0)) {
    CapIfPlural();
    if (!Contains(T(TI), "'")) {
      // Joins slots 5 to 7 into slot 5. With TI then at 5, Tk(2) below means slot 3: "city", "to
      // have seen", "car", "park" with blank tags give "car park which has seen the city".
      Tk(2) = Tk(2) + T(TI - 1) + T(TI);
      TI = TI - 2;
    }
    Text link;
    link = " ";
    if (Left(TargetTags, 2) == "  ") link = " which ";
    if (link == " which " && Left(Tk(2), 8) == "to have " && PluralVerbFlag == 0) {
      Tk(2) = Replace(Tk(2), "to have ", "has ");
    }
    T(1) = T(5) + link + T(3) + " the " + T(1);
    CommaIfBlank();
    ClassHistory = "88";
    TI = 1;
    MidSet(TargetTags, 1, 6, Space(6));
    done = 1;
    return true;
  }
  if (RULE("158", Tail("0103") && Tags(4, "prpp") && gen(TI) > 0)) return true;
  if (RULE("159", Tail("0103") && Left(Tk(2), 3) == "is " && PluralFlag > 0)) Tk(2) = Replace(Tk(2), "is ", "are ");
  if (RULE("160", CodesAre("0103") && Mid(TargetTags, 3, 2) != "pp" && Mid(TargetTags, 3, 2) != "pt")) return true;
  if (RULE("161", CodesAre("010301") && Left(TargetTags, 4) != "prpp")) return true;
  if (RULE("162", CodesAre("010301") && Left(TargetTags, 4) == "prpp" && NoPendingNoun() && gen(TI - 2) > 0)) {
    Cap();
    // The owner goes behind its noun first, then TI drops to 5 and the rest is joined: "in town",
    // "built", "the house", "roof" give "the roof of the house built in town".
    Tk(2) = "the " + T(TI) + " of " + Tk(2);
    TI = TI - 2;
    Tk(4) = T(TI) + " " + Tk(2) + " " + Tk(4);
    S(SI + 1) = ", ";
    TI = TI - 4;
    ClassHistory = "88";
    done = 1;
    return true;
  }
  if (RULE("163", CodesAre("0103") && Left(TargetTags, 4) == "  pp" && NoPendingNoun())) {
    Text lead;
    lead = "the ";
    // A capital first letter is taken as a name, which gets no "the". CapFirst also holds for a
    // digit or an empty text.
    if (CapFirst(T(TI))) lead = "";
    Tk(4) = lead + T(TI) + " which " + Tk(2) + " " + Tk(4);
    S(SI + 1) = ", ";
    TI = TI - 4;
    ClassHistory = "88";
    done = 1;
    return true;
  }
  if (RULE("164", TI > 5 && Tail("010301") && Tags(6, "  ") && (Left(Tk(4), 4) == "has " || Left(Tk(4), 5) == "have "))) {
    return true;
  }
  // No rule ended the procedure, but edits made on the way, such as "is " to "are ", remain in the
  // slots.
  return false;
}

}  // namespace parlento::participle
