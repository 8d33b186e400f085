// The preposition of an adessive word whose provisional preposition is
// "on": chosen by the context (the previous word's preposition, a
// capitalised word) and by the word's ending ("järvellä" -- "in",
// "kivellä" -- "with"). Strict: its first failing step ends it.
#include "core/rule_rows.h"
#include "finnish/case/case_analyser.h"

#define PARLENTO_RULE_GROUP "fi.case.adessive"

namespace parlento {

using namespace fi_case;

namespace {

struct EndingRow {
  const char* name;
  int n;
  const char* list;
  const char* preposition;
};

// Step 12, tried from the first row down; row 7 reads LookedUpForm.
constexpr EndingRow kEndingRows[] = {
    {"12.1", 8, " järvellä kaudella käydellä "_w, "in"},
    {"12.2", 6, " teillä "_w, "on"},
    {"12.3", 7, " vesillä "_w, "in"},
    {"12.4", 6,
     " noilla ueilla opalla öpällä neillä neilla reilla reillä stöllä stolla köillä koilla "_w,
     "in"},
    {"12.5", 5, " dellä della mällä malla lällä lalla eella eellä "_w, "in"},
    {"12.6", 5, " vällä valla "_w, "by"},
    {"12.7", 4, " meri ", "in"},
    {"12.8", 5, " oilla öillä rellä rella lillä lilla millä milla eilla eillä eillä "_w, "with"},
    {"12.9", 6, " moilla möillä seella "_w, "with"},
    {"12.10", 7, " uudella yydellä "_w, "with"},
};
const core::RowSites kEndingSites(PARLENTO_RULE_GROUP, kEndingRows);

}  // namespace

void ChooseAdessivePreposition(Num& cut, Text& ending) {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text copy;
  core::RunStrict([&] {
    copy = CurrentWord;
    // 2: "talolla olevan" -- nothing changes.
    if (RULE("2", S(SI + 2) == "olevan")) return;
    // 3: "Helsingillä" -- "in".
    if (RULE("3", TI > 1 && BeginsWithCapital(S(SI)))) {
      PendingWord = "in";
      return;
    }
    // (Named values: a failing cut must reach the strict stop, which the
    // move of a temporary cannot carry.)
    if (cut > 0) {
      const Text shorter = Left(CurrentWord, Len(CurrentWord) - cut);
      CurrentWord = shorter;
    }
    const Text extended = CurrentWord + ending;
    CurrentWord = extended;
    if (PendingWord != "on") return;
    // 6: after "by the car" two slots back -- "by".
    if (TI > 2) {
      if (RULE("6", BeginsWith(T(TI - 2), "by "))) {
        PendingWord = "by";
        return;
      }
    }
    // 7 to 10: the previous word's preposition.
    if (RULE("7", PreviousPendingWord == "by")) {
      PendingWord = "by";
      return;
    }
    if (RULE("8", PreviousPendingWord == "with")) PendingWord = "with";
    if (RULE("9", PreviousPendingWord == "on")) {
      PendingWord = "on";
      return;
    }
    if (PreviousPendingWord == "in") {
      if (RULE("10", EndsWith(S(SI - 2), "lla") || EndsWith(S(SI - 2), "llä"_w))) {
        PendingWord = "in";
        return;
      }
    }
    // 11: a lake: "Näsijärvellä" -- "in".
    if (RULE("11", InStr(LookUpResultLine, "järvi{"_w) > 0)) PendingWord = "in";
    // 12a: a balcony is a surface, whatever its ending: "Parvekkeella on
    //      tuoli." -- "There is a chair on the balcony" (12.5 reads "-eella"
    //      as "in", was "in the balcony").
    if (RULE("12a", InList(Mid(LookUpResultLine, InStr(LookUpResultLine, "}") + 1), " balcony "))) return;
    // 12: the word's ending.
    Text typed;
    typed = S(SI);
    for (std::size_t i = 0; i < std::size(kEndingRows); ++i) {
      const EndingRow& row = kEndingRows[i];
      const Text& tested = i == 6 ? LookedUpForm : typed;
      if (kEndingSites.Fire(i, LastOf(tested, row.n, row.list))) {
        PendingWord = row.preposition;
        return;
      }
    }
    // 13: "veneköllä" -- "by".
    if (RULE("13", Right(typed, 5) == "köllä"_w || Right(typed, 5) == "kolla")) PendingWord = "by";
    CurrentWord = copy;
  });
}

}  // namespace parlento
