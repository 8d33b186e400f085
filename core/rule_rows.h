#pragma once
// Rows of a rule table as named rule sites. A table of rows that share one
// shape is read by one interpreter; each row still counts its hits and shows
// in a trace under its own name. The sites are made and registered at
// start-up, with the table:
//
//   constexpr HeadRow kHeads[] = {{"4.2", "ajat", ...}, ...};
//   const core::RowSites kHeadSites("unknown.heads", kHeads);
//   ...
//   for (std::size_t i = 0; i < std::size(kHeads); ++i)
//     if (kHeadSites.Fire(i, Matches(kHeads[i]))) ...
#include <cstddef>
#include <memory>
#include <vector>

#include "core/dispatch.h"
#include "core/rules.h"

namespace parlento::core {

class RowSites {
 public:
  // Every row has a `name`: its number in its rule list.
  template <class Row, std::size_t N>
  RowSites(const char* group, const Row (&rows)[N]) {
    sites_.reserve(N);
    for (const Row& r : rows) sites_.push_back(std::make_unique<RuleSite>(group, r.name, 0));
  }
  // Row i's verdict: true when its block is to run (the test held or
  // failed), counted as a hit.
  bool Fire(std::size_t i, Tri test) const { return core::Fire(*sites_[i], test); }
  // The same behind a gate (core/dispatch.h): the test is evaluated only
  // where `open` (or gates are checked), so that a row whose cheap test
  // fails costs neither its test nor a call.
  //
  //   if (kGlossSites.FireGated(i, WordIs(r.gloss), [&] { return Tr(0) == r.gloss && ...; })) ...
  template <class Test>
  [[gnu::always_inline]] bool FireGated(std::size_t i, bool open, Test&& test) const {
    return core::FireGated(*sites_[i], open, static_cast<Test&&>(test));
  }
  // Counts a hit of row i whose block runs.
  void Record(std::size_t i) const { core::Record(*sites_[i]); }

 private:
  std::vector<std::unique_ptr<RuleSite>> sites_;
};

}  // namespace parlento::core
