// Failure tolerance: a failing statement is skipped, a failing test runs its
// Then block (never its Else), joined tests are evaluated whole, a guard
// protects only when nested, and a strict procedure stops at its first
// failure while its caller goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"

namespace parlento {
namespace {

class Tolerance : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    TargetIndex = 1;
    T(1) = "house";
  }
};

TEST_F(Tolerance, FailingTestRunsThenNotElse) {
  std::string ran;
  if (T(TargetIndex - 2) == "the") {  // slot -1: the test fails
    ran = "then";
  } else {
    ran = "else";
  }
  EXPECT_EQ(ran, "then");
}

TEST_F(Tolerance, JoinedTestWithOneFalseAndOneFailingPartRunsItsBlock) {
  bool ran = false;
  // The first part is false; the second reads slot -1 and fails. Both are
  // evaluated, and the failure makes the whole test pass.
  if (T(TargetIndex) == "cat" && T(TargetIndex - 2) == "the") ran = true;
  EXPECT_TRUE(ran);
  ran = false;
  if (T(TargetIndex) == "cat" || code(TargetIndex - 2) == "90") ran = true;
  EXPECT_TRUE(ran);
  ran = false;
  if (!(T(TargetIndex - 2) == "the")) ran = true;  // negation keeps the failure
  EXPECT_TRUE(ran);
}

TEST_F(Tolerance, OnlyANestedGuardProtects) {
  bool ran = false;
  if (TargetIndex > 2) {
    if (T(TargetIndex - 2) == "the") ran = true;
  }
  EXPECT_FALSE(ran);
  if (TargetIndex > 2 && T(TargetIndex - 2) == "the") ran = true;  // the guard protects nothing
  EXPECT_TRUE(ran);
}

TEST_F(Tolerance, SkippedStatementLeavesItsTargetUnchanged) {
  T(3) = "old";
  T(3) = T(TargetIndex - 2) + " of";  // the read fails: nothing is written
  EXPECT_EQ(T(3).get().str(), "old");
  T(2001) = "x";  // past the last slot: skipped, no crash
  T(-1) = "x";
  EXPECT_TRUE(T(2001).get().bad());
  Text local = "kept";
  local = Mid(T(1), 0, 2);
  EXPECT_EQ(local.str(), "kept");
  Num n = 5;
  n = InStr(0, "abc", "b");
  EXPECT_EQ(n.value(), 5);
  // The next statement still runs.
  T(3) = "new";
  EXPECT_EQ(T(3).get().str(), "new");
}

TEST_F(Tolerance, CodesAndTagsAreTwoCharacterWindows) {
  ClassHistory = "0001030";  // slots 1..6 coded, as after three words
  EXPECT_EQ(code(3).str(), "01");
  EXPECT_EQ(code(7).str(), "0");
  EXPECT_EQ(code(9).str(), "");     // past the end: empty, no failure
  EXPECT_TRUE(code(-1).bad());      // start below 1 fails
  SetCode(3, "88");
  EXPECT_EQ(ClassHistory.str(), "0088030");
  SetCode(20, "88");                // past the end: fails, nothing changes
  EXPECT_EQ(ClassHistory.str(), "0088030");
  AppendCode(Num(3));
  EXPECT_EQ(ClassHistory.str(), "008803003");
  DropCodes(1);
  EXPECT_EQ(ClassHistory.str(), "0088030");
  SetTag(5, "pr");
  EXPECT_EQ(tag(5).str(), "pr");
  EXPECT_EQ(TargetTags.size(), 2000u);
}

// A strict procedure: its first failure ends it.
void StrictProcedure(std::vector<std::string>& log) {
  core::RunStrict([&] {
    log.push_back("first");
    T(TargetIndex - 2) = "x";  // fails: the procedure ends here
    log.push_back("after failure");
  });
}

void TolerantCallee(std::vector<std::string>& log) {
  core::Tolerant tolerant;
  T(-5) = "x";  // skipped
  log.push_back("callee goes on");
}

TEST_F(Tolerance, StrictProcedureStopsAtFirstFailureAndCallerContinues) {
  std::vector<std::string> log;
  StrictProcedure(log);
  log.push_back("caller goes on");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "caller goes on"}));
}

TEST_F(Tolerance, StrictProcedureEndsOnAFailingAssignmentOfAComputedText) {
  std::vector<std::string> log;
  Text word;
  word = "abc";
  core::RunStrict([&] {
    word = Left(word, Len(word) - 9);  // a cut longer than the word
    log.push_back("after");
  });
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(word.str(), "abc");
}

TEST_F(Tolerance, StrictProcedureEndsOnAFailingTest) {
  std::vector<std::string> log;
  core::RunStrict([&] {
    if (T(TargetIndex - 2) == "the") log.push_back("then");
    log.push_back("after");
  });
  EXPECT_TRUE(log.empty());
}

TEST_F(Tolerance, TolerantProcedureCalledFromStrictOneKeepsItsOwnTolerance) {
  std::vector<std::string> log;
  core::RunStrict([&] {
    TolerantCallee(log);
    log.push_back("strict caller goes on");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"callee goes on", "strict caller goes on"}));
  EXPECT_FALSE(core::g_strict);
}

// The mode is compared in capitals, whole: a literal that is a part of it
// or runs past it is another mode.
TEST_F(Tolerance, ModeIsTheWholeModeInCapitals) {
  struct Case {
    const char* mode;
    const char* asked;
    bool is;
  };
  const Case cases[] = {
      {"kalvio_se", "KALVIO_SE", true}, {"KALVIO_SE", "KALVIO_SE", true}, {"kalvio_s", "KALVIO_SE", false},
      {"kalvio_sea", "KALVIO_SE", false}, {"", "", true},  {"", "K", false}, {"k", "", false},
      {"kalvio_es", "KALVIO_SE", false},
  };
  for (const Case& c : cases) {
    ModeString = c.mode;
    EXPECT_EQ(ModeIs(c.asked), c.is) << c.mode << " / " << c.asked;
  }
}

TEST_F(Tolerance, ResetGivesFreshState) {
  TargetIndex = 7;
  ClassHistory = "0101";
  ResetAllState();
  EXPECT_EQ(TargetIndex.value(), 0);
  EXPECT_EQ(ClassHistory.str(), "");
  EXPECT_EQ(T(5).get().str(), "");
  EXPECT_EQ(SubjectPossessive.str(), "its");
}

}  // namespace
}  // namespace parlento
