// The word-form procedures, the look-up and the participle clause builder
// keep their own tolerance when a strict procedure calls them: a statement
// that fails inside them is skipped, and the strict caller goes on after
// the call instead of ending there.
#include <gtest/gtest.h>

#include "core/state.h"
#include "engine/procedures.h"
#include "tests/english/forms_fixture.h"

namespace parlento::test {
namespace {

struct StrictCallerCase {
  const char* name;
  void (*lay_out)();  // a state in which a statement of the service fails
  void (*call)();
};

void FarSlot() {
  FreshSentence();
  PutWord(3, "walk", "kävelee");
  WordClass = 3;
  TargetIndex = 2001;  // past the last slot
}
void BeforeTheFirstWord() {
  FreshSentence();
  ClassHistory = "0103";
  TargetIndex = -1;
  SourceIndex = -1;
}

void CallLookUp() {
  Num cut = Num::Bad();  // a cut that is no number
  Text ending;
  CurrentWord = "talo";
  LookUpWord(cut, ending);
}
void CallParticipleClause() {
  Num done = 0;
  BuildParticipleClause(done);
}

const StrictCallerCase kCases[] = {
    {"-ing form", FarSlot, MakeIngForm},
    {"past form", FarSlot, MakePastForm},
    {"-s form", FarSlot, MakeSForm},
    {"look-up", FreshSentence, CallLookUp},
    {"participle clause", BeforeTheFirstWord, CallParticipleClause},
};

TEST(StrictCaller, ServicesFailingInsideLetTheStrictCallerGoOn) {
  for (const StrictCallerCase& c : kCases) {
    SCOPED_TRACE(c.name);
    c.lay_out();
    const unsigned long failures = core::g_failures;
    bool after_call = false;
    core::RunStrict([&] {
      c.call();
      after_call = true;
    });
    EXPECT_GT(core::g_failures, failures) << "no statement failed inside the service";
    EXPECT_TRUE(after_call);
    EXPECT_FALSE(core::g_strict);
  }
}

}  // namespace
}  // namespace parlento::test
