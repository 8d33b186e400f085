#pragma once
// A fresh engine with the Finnish-source word lists, and a sentence laid
// out in the token arrays: words at odd slots from 1, separators between.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/state.h"
#include "core/text_sentence.h"
#include "engine/procedures.h"
#include "english/finishing.h"

namespace parlento::test {

inline void ResetForFinnishSource() {
  ResetAllState();
  ModeString = "KALVIO_SE";
  PrepositionList = " from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";
  CaseEndingList = " sta  stä  lla llä lle ksi lta  ltä  ssa ssä hin hön hun                     ssa          lla "_cp;
  CalendarWords =
      " january february march april may june july august september october november december monday "
      "tuesday wednesday thursday friday saturday sunday ";
  NumberWords =
      " two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
      "seventeen eighteen nineteen twenty thirty forty fourty fifty sixty seventy eighty ninety hundred "
      "thousand million billion hundreds thousands millions ";
}

// Source tokens from slot 1 on; SourceTokenCount is the last slot filled.
inline void SetSource(std::initializer_list<const char*> tokens) {
  int i = 1;
  for (const char* t : tokens) S(i++) = Text(t);
  SourceTokenCount = i - 1;
}

// Target slots from slot 1 on.
inline void SetTarget(std::initializer_list<const char*> tokens) {
  int i = 1;
  for (const char* t : tokens) T(i++) = Text(t);
}

inline std::string Slot(int i) { return T(i).get().str(); }

}  // namespace parlento::test
