#pragma once
// A new, empty temporary folder of the caller's own: tests running side by
// side, or the same test run twice at once, never share one. The caller
// removes it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace parlento::testing {

inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::string path = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (::mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + path);
  return path;
}

// The name of the running test, for a folder's prefix.
inline std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info ? info->name() : "none";
}

}  // namespace parlento::testing
