#pragma once
// The participle clause builder: one ordered rule list, shared by the
// Finnish-to-English rule stages, that turns a Finnish participle run
// standing in the target as separate slots (a noun, a participle or an
// auxiliary with a participle, another noun, the current word) into one
// English clause ("the car which has been repaired", "the man's house
// built by ...").
//
// The list runs in five stretches, each a function that returns true when
// its rule ended the procedure. The rules address slots relative to the
// current word: Tk(2) is T(TI - 2), tags(4, 4) the four tag characters from
// TI - 4, Tail("0103") the last codes of the history.
#include "core/rules.h"
#include "core/state.h"
#include "core/text_sentence.h"
#include "engine/procedures.h"

namespace parlento {

struct ParticipleClauseCalls {
  void (*look_up_word)(Num& cut, Text& ending) = &LookUpWord;
  void (*apply_source_capitalisation)() = &ApplySourceCapitalisation;
  void (*choose_article_for_slot)(Num& slot, Text& article) = &ChooseArticleForSlot;
  void (*choose_article_for_word)(Text& word, Text& article) = &ChooseArticleForWord;
};
ParticipleClauseCalls& ParticipleCalls();

namespace participle {

bool FirstRules(Num& done);     // head guards, first clauses (1 to 30)
bool RelativeRules(Num& done);  // relative clauses and agreement (31 to 62)
bool SecondRules(Num& done);    // separator guards, "to be" phrases (63 to 93)
bool ThirdRules(Num& done);     // "which" after an auxiliary (94 to 130)
bool LastRules(Num& done);      // articles, sentence starts (131 to 164)

// The target slot k places before the current word.
inline SlotRef<Text> Tk(int k) { return T(TargetIndex - k); }
// A test of the class history. When the codes do not match, the whole
// test it opens is false, whatever its other parts read: a history ending
// in n characters means that the n/2 words before the current one stand in
// the sentence, and without it a read of a slot before the sentence must
// not let the rule run.
struct CodeTest {
  bool holds;
  Tri value;
  operator Tri() const { return holds ? value : Tri(false); }  // NOLINT: tests mix with Tri
  explicit operator bool() const { return static_cast<bool>(static_cast<Tri>(*this)); }
};
inline CodeTest operator&&(CodeTest a, Tri b) { return {a.holds, a.value && b}; }
inline CodeTest operator&&(Tri a, CodeTest b) { return {b.holds, a && b.value}; }
inline CodeTest operator&&(CodeTest a, CodeTest b) { return {a.holds && b.holds, a.value && b.value}; }
inline CodeTest operator||(CodeTest a, CodeTest b) { return {a.holds || b.holds, Tri(true)}; }
// The class history ends in these codes / is exactly these codes.
inline CodeTest Tail(const char* codes) { return {CodesEndWith(codes).is_true(), Tri(true)}; }
inline CodeTest CodesAre(const char* codes) { return {(ClassHistory == codes).is_true(), Tri(true)}; }
// The tag characters from TI - k on, as long as `window`.
inline Tri Tags(int k, const char* window) {
  return Mid(TargetTags, TargetIndex - k, static_cast<int>(std::char_traits<char>::length(window))) == window;
}
inline Tri TagsNot(int k, const char* window) { return !Tags(k, window); }
// The first character is unchanged by upper-casing (an empty text too).
inline Tri CapFirst(const Text& s) { return UCase(Left(s, 1)) == Left(s, 1); }
// The outer test shared by many clause rules: no pending word, a noun or a
// name, and the current slot's genitive flag clear.
inline CodeTest Head(CodeTest codes) { return codes && PendingWord == "" && WordClass < 3 && gen(TargetIndex) == 0; }

inline void Cap() { ParticipleCalls().apply_source_capitalisation(); }
inline void CapIfPlural() {
  if (PluralFlag > 0) Cap();
}
inline void LookUpNext() {
  CurrentWord = LCase(S(SourceIndex + 2));
  Num cut = 0;
  Text ending;
  ParticipleCalls().look_up_word(cut, ending);
}

enum class Comma { kNone, kIfBlank, kAlways };
// "finish k": the k/2 words before the current one and the current word
// become one slot, coded "88"; `blanks` tag characters are cleared.
inline void Finish(int k, Num& done, Comma comma = Comma::kNone, int blanks = -1) {
  TargetIndex = TargetIndex - k;
  ClassHistory = Left(ClassHistory, Len(ClassHistory) - k) + "88";
  MidSet(TargetTags, TargetIndex, Space(blanks < 0 ? k : blanks));
  if (comma == Comma::kIfBlank) {
    if (S(SourceIndex + 1) == " ") S(SourceIndex + 1) = ", ";
  } else if (comma == Comma::kAlways) {
    S(SourceIndex + 1) = ", ";
  }
  done = 1;
}
// "close k with c": TI back by k, the k/2 codes before replaced by c.
inline void Close(int k, const char* c) {
  TargetIndex = TargetIndex - k;
  ClassHistory = Left(ClassHistory, Len(ClassHistory) - k) + c;
}
inline void BlankTags(int n) { MidSet(TargetTags, TargetIndex, Space(n)); }
inline void CommaIfBlank() {
  if (S(SourceIndex + 1) == " ") S(SourceIndex + 1) = ", ";
}

}  // namespace participle
}  // namespace parlento
