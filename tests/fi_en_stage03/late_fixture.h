#pragma once
// One word of a sentence laid out for the later blocks of the third
// stage: the source tokens, the target slots up to the current word, the
// codes and tags of the words before it and the word's own values; then a
// block runs, and the case says what it must leave.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../fi_en_head/fixture.h"
#include "rules_fi_en/stage03/stage03.h"

namespace parlento::test::late {

struct Case {
  const char* name;
  std::vector<const char*> source;  // source tokens from slot 1
  std::vector<const char*> target;  // target slots from 1; the last is the current word
  int si = 0;                       // the current source slot (0: the same as the target's)
  const char* history = "";         // ClassHistory
  const char* tags = "";            // TargetTags from position 1
  int word_class = 1;
  int tense = 0;
  int plural = 0;
  int genitive = 0;                 // the current slot's genitive flag
  const char* pending = "";
  const char* previous_pending = "";
  const char* looked_up = nullptr;  // LookedUpForm; the typed word when null
  int previous_class = 0;
  int plural_subject = 0;
  // What the block must leave.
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
  int plural_after = -1;
  std::function<void()> extra;      // anything else the case needs, set before the block runs
  std::function<void()> check;      // anything else to check
};

inline void LayOut(const Case& c) {
  ResetForFinnishSource();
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
  SavedWordClass = c.word_class;
  Tense = c.tense;
  PluralFlag = c.plural;
  gen(TargetIndex) = c.genitive;
  PendingWord = c.pending;
  PreviousPendingWord = c.previous_pending;
  PreviousWordClass = c.previous_class;
  PluralSubject = c.plural_subject;
  WordHandled = 1;
  stage03::NegationPosition = 0;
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
  if (c.plural_after >= 0) EXPECT_EQ(PluralFlag.value(), c.plural_after);
  if (c.check) c.check();
}

inline void CheckAll(const std::vector<Case>& cases, bool (*block)()) {
  for (const Case& c : cases) Check(c, block);
}

}  // namespace parlento::test::late
