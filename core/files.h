#pragma once
// The file layer. Data files are opened by bare name: the shipped data
// ("Finnish.db", "Kalvio.mph" ...) from the data folder, the user databases
// ("*.oma") from the user folder when one is set. Files hold Windows-1252
// bytes. A missing file never crashes: reads report failure.
//
// Open files carry numbers, as the engine's procedures name them (the
// target-word file is file 47 for a whole translation); CloseAll closes them
// together.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlento::files {

// Where the shipped data lives, and where the user's own databases are read
// and written (empty: beside the shipped data).
void SetDataFolder(const std::string& folder);
const std::string& DataFolder();
void SetUserFolder(const std::string& folder);
const std::string& UserFolder();
// No user databases at all (until the next SetUserFolder): they read as
// missing, and nothing can be written to them.
void SetNoUserDatabases();

// The full path of a bare file name.
std::string PathOf(const std::string& name);

bool Exists(const std::string& name);

// Why a file cannot be read, for a message that names the real fault. Only
// a regular file is ever read: a pipe with no writer would block the read
// for ever and a link to a device would read on without end. A file of the
// user's own word pairs is read only up to kLargestUserDatabase bytes.
enum class FileFault { kNone, kMissing, kUnreadable, kFolder, kNotRegular, kTooLarge };
inline constexpr std::uintmax_t kLargestUserDatabase = std::uintmax_t{16} << 20;
FileFault FaultOf(const std::string& name);
// "is missing", "cannot be read (no permission)", "is a folder, not a
// file" ...; "" for kNone.
std::string FaultMessage(FileFault fault);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& name);
// The same as bytes that are not filled before they are read, for a data
// file of megabytes read once to be taken apart.
struct FileBytes {
  std::shared_ptr<const char[]> data;
  std::size_t length = 0;
  std::string_view view() const { return {data.get(), length}; }
};
std::optional<FileBytes> ReadFileBytes(const std::string& name);
// A file's size and its last bytes, read without the rest of it.
struct FileEnd {
  std::uintmax_t size = 0;
  std::string last;  // the last min(n, size) bytes
};
// The size and last n bytes of the file, or nothing when it cannot be read.
std::optional<FileEnd> ReadFileEnd(const std::string& name, std::size_t n);
// The file's lines (ended by CR LF, CR or LF), or nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& name);
// Appends lines, each ended by CR LF; creates the file (and the user folder)
// when missing. False when the write failed; a failed write leaves the file
// as it was.
bool AppendLines(const std::string& name, const std::vector<std::string>& lines);
// Replaces the whole file, through a temporary file, so that a failed write
// loses nothing. False when the write failed.
bool WriteWholeFile(const std::string& name, const std::string& content);

// Where the line that begins at `from` in `text` ends: its first CR or LF,
// or the end of the text.
std::size_t LineEndIn(std::string_view text, std::size_t from);

// A file opened for reading by lines, with its read position. The file is
// read whole when it is opened (the data files are a few megabytes at most),
// so that reads at byte positions cost no system calls.
class LineReader {
 public:
  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  bool Open(const std::string& name);
  bool is_open() const { return open_; }
  void Close();
  // Reads the next line without its line break; false at the end of the
  // file or when the file is not open.
  bool ReadLine(std::string& line);
  bool AtEnd();
  // The 1-based byte position of the next byte to read.
  long long Position() const;
  // Moves so that the next read starts at 1-based byte position `pos`.
  bool Seek(long long pos);

 private:
  // The file's content, shared with later readers of the same unchanged
  // file (a target-word file is opened at every translation): `text_` is
  // the bytes `data_` holds.
  std::shared_ptr<const char[]> data_;
  std::string_view text_;
  std::size_t pos_ = 0;
  bool open_ = false;
};

// Numbered files.
bool OpenInput(int number, const std::string& name);
bool IsOpen(int number);
// The reader of an open numbered file, or nullptr.
LineReader* Reader(int number);
// Positions file `number` at 1-based byte `pos` and reads the line there.
std::optional<std::string> ReadLineAt(int number, long long pos);
void Close(int number);
void CloseAll();

}  // namespace parlento::files
