// Damaged data: every data file (the user's own databases too) missing,
// empty, cut off mid-line, random bytes, with a line far too long, with
// offsets past the end of its target-word file, or with its scrambled table
// section cut short. The runner must name the file that is wrong, exit 1
// without writing a translation, never crash, and never change the user's
// own databases.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const fs::path& p, const std::string& content) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
}

struct RunResult {
  int status = -1;      // exit status, or -1 when the runner did not exit normally
  std::string output;   // standard error followed by standard output
  std::string translation;  // standard output alone
};

class DamagedData : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = parlento::testing::MakeTempFolder("parlento-damaged-" + parlento::testing::CurrentTestName());
    for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Kalvio.mph"}) {
      fs::path from = fs::path(PARLENTO_DATA_DIR) / name;
      if (!fs::exists(from)) GTEST_SKIP() << "data files not built";
      fs::copy_file(from, folder_ / name);
    }
    // The user's own words, which no read may change.
    WriteFile(folder_ / "Finnish.oma", "\r\nkissa{1}cat\r\n");
    WriteFile(folder_ / "English.oma", "\r\ncat{1}kissa\r\n");
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  RunResult Run(const std::string& direction, const std::string& text) {
    fs::path input = folder_ / "input.txt";
    fs::path errors = folder_ / "errors.txt";
    WriteFile(input, text);
    // The user's own word pairs stand beside the data, in the same folder.
    std::string cmd = std::string("\"") + PARLENTO_BIN_DIR + "/parlento-cli\" " + direction + " --data \"" +
                      folder_.string() + "\" --user-folder \"" + folder_.string() + "\" < \"" + input.string() +
                      "\" 2>\"" + errors.string() + "\"";
    RunResult r;
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.translation.append(buf, n);
    int raw = pclose(p);
    if (WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
    r.output = ReadFile(errors) + r.translation;
    return r;
  }

  // Damages one file, runs both directions, and checks the runner's answer:
  // refused by name with nothing translated, or (for a file that is not
  // damaged) translated as usual.
  void Check(const std::string& name, const std::function<std::string(const std::string&)>& damage,
             bool expect_refusal = true) {
    SCOPED_TRACE(name);
    WriteFile(folder_ / name, damage(ReadFile(folder_ / name)));
    const std::string fi_user = ReadFile(folder_ / "Finnish.oma");
    const std::string en_user = ReadFile(folder_ / "English.oma");
    for (const char* direction : {"--fi-en", "--en-fi"}) {
      RunResult r = Run(direction, "Talo on suuri. The cat is big.\n");
      ASSERT_NE(r.status, -1) << "the runner crashed:\n" << r.output;
      if (expect_refusal) {
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find(name), std::string::npos) << "the runner did not name " << name << ":\n"
                                                            << r.output;
        EXPECT_EQ(r.translation, "") << "a translation made with a damaged " << name;
      } else {
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.translation, "") << r.output;
      }
    }
    EXPECT_EQ(ReadFile(folder_ / "Finnish.oma"), fi_user);
    EXPECT_EQ(ReadFile(folder_ / "English.oma"), en_user);
  }

  fs::path folder_;
};

const char* const kFiles[] = {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Kalvio.mph"};
const char* const kAllFiles[] = {"Finnish.db", "English.db",  "English.wds", "finnish.wds",
                                 "Kalvio.mph", "Finnish.oma", "English.oma"};

TEST_F(DamagedData, MissingFileIsRefusedByName) {
  for (const char* name : kFiles) {
    std::string saved = ReadFile(folder_ / name);
    fs::remove(folder_ / name);
    RunResult r = Run("--fi-en", "Talo.");
    EXPECT_EQ(r.status, 1) << name << ": " << r.output;
    EXPECT_NE(r.output.find(name), std::string::npos) << r.output;
    WriteFile(folder_ / name, saved);
  }
}

// Every data file empty, cut off just before the end of a line a third of
// the way in, or replaced by random bytes. A user database of 0 bytes holds
// no pairs yet: it is not damaged.
TEST_F(DamagedData, EmptyCutOrRandomFileIsRefusedByName) {
  std::string noise;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 3000; ++i) {
    seed = seed * 1103515245u + 12345u;
    noise += static_cast<char>(seed >> 24);
  }
  const struct {
    const char* kind;
    std::function<std::string(const std::string&)> damage;
  } kDamages[] = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut", [](const std::string& s) { return s.substr(0, s.find("\r\n", s.size() / 3) - 1); }},
      {"random", [&noise](const std::string&) { return noise; }},
  };
  for (const char* name : kAllFiles) {
    for (const auto& d : kDamages) {
      SCOPED_TRACE(d.kind);
      const std::string saved = ReadFile(folder_ / name);
      const bool user_database = std::string(name).find(".oma") != std::string::npos;
      Check(name, d.damage, !(user_database && std::string(d.kind) == "empty"));
      WriteFile(folder_ / name, saved);
    }
  }
}

TEST_F(DamagedData, DictionaryLineFarTooLongIsNamed) {
  for (const char* name : {"Finnish.db", "English.db"}) {
    std::string saved = ReadFile(folder_ / name);
    Check(name,
          [](const std::string& s) {
            std::size_t mid = s.find("\r\n", s.size() / 2) + 2;
            return s.substr(0, mid) + "talo;" + std::string(200000, '1') + ":1\r\n" + s.substr(mid);
          });
    WriteFile(folder_ / name, saved);
  }
}

TEST_F(DamagedData, OffsetsPastTheEndOfTheTargetWordFileAreNamed) {
  // The target-word file loses its second half: half the dictionary's
  // offsets now point past its end.
  for (const char* name : {"English.wds", "finnish.wds"}) {
    std::string saved = ReadFile(folder_ / name);
    WriteFile(folder_ / name, saved.substr(0, saved.find("\r\n", saved.size() / 2) + 2));
    const char* db = std::string(name) == "English.wds" ? "Finnish.db" : "English.db";
    RunResult r = Run(std::string(name) == "English.wds" ? "--fi-en" : "--en-fi", "Talo on suuri. Zebra.");
    ASSERT_NE(r.status, -1) << r.output;
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(db), std::string::npos) << r.output;
    EXPECT_EQ(r.translation, "");
    WriteFile(folder_ / name, saved);
  }
}

TEST_F(DamagedData, ScrambledSectionCutShortIsNamed) {
  Check("Kalvio.mph",
        [](const std::string& s) {
          std::size_t end = s.find("\r\nxxxxx");
          return s.substr(0, end / 2);
        });
}

// With the manifest the build wrote beside them, one flipped byte in the
// middle of any shipped file, or a few bytes appended, is named as damage:
// the file is still well formed, and its translations would change silently.
TEST_F(DamagedData, AFlippedOrAppendedByteIsNamedByTheManifest) {
  fs::copy_file(fs::path(PARLENTO_DATA_DIR) / "data.manifest", folder_ / "data.manifest");
  for (const char* name : kFiles) {
    const std::string saved = ReadFile(folder_ / name);
    Check(name, [](const std::string& s) {
      std::string flipped = s;
      flipped[s.size() / 2] = static_cast<char>(flipped[s.size() / 2] ^ 0x20);
      return flipped;
    });
    WriteFile(folder_ / name, saved);
    Check(name, [](const std::string& s) { return s + "garbage\r\n"; });
    WriteFile(folder_ / name, saved);
  }
  // The sound files give no message.
  RunResult r = Run("--fi-en", "Talo on iso.");
  EXPECT_EQ(r.status, 0) << r.output;
}

// A data file or a file of word pairs that is a pipe with no writer, or a
// link to an endless device, is refused by name at once: it neither blocks
// the runner nor is read on without end. A file of word pairs past its size
// limit is refused the same way, and none of them is written to.
TEST_F(DamagedData, SpecialFilesAndAnOverlargeWordPairFileAreRefused) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* said;
  } kKinds[] = {
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
  };
  for (const char* name : kAllFiles) {
    for (const auto& kind : kKinds) {
      SCOPED_TRACE(std::string(name) + " as " + kind.what);
      const fs::path path = folder_ / name;
      const std::string saved = ReadFile(path);
      fs::remove(path);
      kind.make(path);
      RunResult r = Run("--fi-en", "Talo on iso.");
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find(name), std::string::npos) << r.output;
      EXPECT_NE(r.output.find(kind.said), std::string::npos) << r.output;
      EXPECT_EQ(r.translation, "");
      fs::remove_all(path);
      WriteFile(path, saved);
    }
  }
  const fs::path pairs = folder_ / "Finnish.oma";
  fs::resize_file(pairs, (std::uintmax_t{16} << 20) + 1);
  RunResult r = Run("--fi-en", "Talo on iso.");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("Finnish.oma: is too large"), std::string::npos) << r.output;
  EXPECT_EQ(fs::file_size(pairs), (std::uintmax_t{16} << 20) + 1);
}

}  // namespace
