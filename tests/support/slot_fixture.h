#pragma once
// One word of a sentence laid out for a Finnish-to-English rule stage: the
// source tokens, the target slots up to the current word, the codes and
// tags of the words before it and the word's own values; then one rule
// block runs, and the case says what it must leave. A stage's table test
// writes its cases with designated initializers, naming only the fields it
// needs, in the order they are declared here:
//
//   CheckAll({
//       {.name = "from the front takes of", .source = {"talon", " ", "edestä"},
//        .target = {"house", " ", "from the front"}, .history = "01",
//        .slot = "from the front of", .class_after = 81},
//   }, RunGlosses);
//
// Each test program that uses the fixture defines EnterStage() once: the
// stage's own entry step (its scratch values cleared), run after the
// layout and before the case's `extra`.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/fi_en_head/fixture.h"

namespace parlento::test {

// The entry step of the stage under test; defined by the test program.
void EnterStage();

struct Case {
  const char* name = "";
  // ---- The sentence and the word ----
  std::vector<const char*> source{};  // source tokens from slot 1
  std::vector<const char*> target{};  // target slots from 1; the last is the current word
  int si = 0;                       // the current source slot (0: the same as the target's)
  const char* history = "";         // ClassHistory
  const char* tags = "";            // TargetTags from position 1
  int word_class = 1;
  int saved_class = -1;             // SavedWordClass (-1: the word class)
  int tense = 0;
  int plural = 0;
  int genitive = 0;                 // the current slot's genitive flag
  int genitive_before = 0;          // the previous word's genitive flag
  const char* pending = "";
  const char* previous_pending = "";
  const char* looked_up = nullptr;  // LookedUpForm; the typed word when null
  const char* previous_looked_up = "";
  int previous_class = 0;
  int plural_subject = 0;
  int plural_subject_mark = 0;
  const char* deferred_verb = "";
  int ing = 0;                      // IngFormFlag
  int kiinni = 0;                   // TokenIndexKiinni
  // ---- What the block must leave ----
  bool leaves = false;
  const char* slot = nullptr;       // T(TI) afterwards
  int ti = 0;                       // TI afterwards (0: not checked)
  const char* codes = nullptr;      // ClassHistory afterwards
  const char* pending_after = nullptr;
  int class_after = -1;
  int at = 0;                       // another slot to check, and its text
  const char* at_text = nullptr;
  int tag_at = 0;                   // a tag to check, and its two characters
  const char* tag_text = nullptr;
  int si_after = 0;                 // SI afterwards (0: not checked)
  int tense_after = -1;
  int plural_after = -1;
  int source_at = 0;                // a source token to check, and its text
  const char* source_text = nullptr;
  // ---- Anything else ----
  std::function<void()> extra{};    // set after the layout, before the block runs
  std::function<void()> check{};    // checked after the block
};

inline void LayOut(const Case& c) {
  ResetForFinnishSource();
  TitleList = " president doctor ";
  int i = 1;
  for (const char* t : c.source) S(i++) = Text(t);
  SourceTokenCount = i - 1;
  i = 1;
  for (const char* t : c.target) T(i++) = Text(t);
  TargetIndex = static_cast<int>(c.target.size());
  SourceIndex = c.si ? c.si : static_cast<int>(c.target.size());
  ClassHistory = c.history;
  std::string tags(2000, ' ');
  tags.replace(0, std::char_traits<char>::length(c.tags), c.tags);
  TargetTags = Text(tags);
  CasedSourceWord = S(SourceIndex);
  TypedSourceWord = CasedSourceWord;
  TypedWordEarly = CasedSourceWord;
  CurrentWord = LCase(CasedSourceWord);
  LookedUpForm = c.looked_up ? Text(c.looked_up) : CasedSourceWord;
  WordClass = c.word_class;
  SavedWordClass = c.saved_class >= 0 ? c.saved_class : c.word_class;
  Tense = c.tense;
  PluralFlag = c.plural;
  gen(TargetIndex) = c.genitive;
  if (TargetIndex.Int() > 2) gen(TargetIndex - 2) = c.genitive_before;
  PendingWord = c.pending;
  PreviousPendingWord = c.previous_pending;
  PreviousLookedUpForm = c.previous_looked_up;
  PreviousWordClass = c.previous_class;
  PluralSubject = c.plural_subject;
  PluralSubjectMark = c.plural_subject_mark;
  DeferredVerb = c.deferred_verb;
  IngFormFlag = c.ing;
  TokenIndexKiinni = c.kiinni;
  WordHandled = 1;
  EnterStage();
  if (c.extra) c.extra();
}

// Runs the block on the case and checks what it left.
inline void Check(const Case& c, bool (*block)()) {
  SCOPED_TRACE(c.name);
  LayOut(c);
  bool left = block();
  EXPECT_EQ(left, c.leaves);
  if (c.slot) EXPECT_EQ(Slot(TargetIndex.Int()), c.slot);
  if (c.ti) EXPECT_EQ(TargetIndex.Int(), c.ti);
  if (c.codes) EXPECT_EQ(ClassHistory.str(), c.codes);
  if (c.pending_after) EXPECT_EQ(PendingWord.str(), c.pending_after);
  if (c.class_after >= 0) EXPECT_EQ(WordClass.value(), c.class_after);
  if (c.at_text) EXPECT_EQ(Slot(c.at), c.at_text);
  if (c.tag_text) EXPECT_EQ(tag(c.tag_at).str(), c.tag_text);
  if (c.si_after) EXPECT_EQ(SourceIndex.Int(), c.si_after);
  if (c.tense_after >= 0) EXPECT_EQ(Tense.value(), c.tense_after);
  if (c.plural_after >= 0) EXPECT_EQ(PluralFlag.value(), c.plural_after);
  if (c.source_text) EXPECT_EQ(S(c.source_at).get().str(), c.source_text);
  if (c.check) c.check();
}

// Runs every case of a table through the block.
inline void CheckAll(const std::vector<Case>& cases, bool (*block)()) {
  for (const Case& c : cases) Check(c, block);
}

}  // namespace parlento::test
