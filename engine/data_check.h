#pragma once
// A quick check of the data files before they are used, so that a missing
// or damaged file is named in a clear message instead of silently giving
// poor translations. The readers themselves never crash on a bad file; this
// only tells the user which file is wrong.
#include <string>
#include <vector>

namespace parlento {

struct DataProblem {
  std::string file;     // bare name, e.g. "Finnish.db"
  std::string message;  // what is wrong, in plain English
  bool missing = false; // the file is not there at all
};

// Checks the shipped data files in the data folder (core/files.h).
std::vector<DataProblem> CheckDataFiles();

// One line per problem: "Finnish.db: line 12 is cut short".
std::string DescribeProblems(const std::vector<DataProblem>& problems);

}  // namespace parlento
