/*
 * Turns bare file names into paths and does all reading and writing on them. PathOf picks the
 * folder first; reads then go through OpenRegular, which checks the opened file itself, while the
 * two writers ask FaultOf before they touch the disk. A LineReader walks over a whole file held in
 * memory, and its bytes may be shared with other readers through the contents kept by path.
 * Numbered files are such readers owned by a map. The folder settings, that map and the kept
 * contents are shared by the whole program without a lock, so calls must not overlap between
 * threads.
 */
#include "core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace parlento::files {
namespace {

std::string g_data_folder = ".";
std::string g_user_folder;
bool g_no_user_databases = false;

// Built at the first call. The map owns the readers, so erasing or replacing an entry destroys the
// reader and ends every pointer Reader gave to it.
std::map<int, std::unique_ptr<LineReader>>& Numbered() {
  static std::map<int, std::unique_ptr<LineReader>> open;
  return open;
}

// The content of the files read by line, kept while the file stays as it
// was (same size, same time of change).
struct KeptContent {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed;
  std::shared_ptr<const char[]> content;
  std::size_t length = 0;  // the bytes of `content`
};
// Keyed by full path, so the same name under another folder has its own entry. An entry is
// replaced when the file has changed, never dropped.
std::map<std::string, KeptContent>& Kept() {
  static std::map<std::string, KeptContent> kept;
  return kept;
}

// The ending is compared with case, and something must stand before it: "a.oma" counts, ".oma" and
// "a.OMA" do not.
bool IsUserDatabase(const std::string& name) {
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".oma") == 0;
}

// Opens a regular file for reading, or nothing: a pipe, a device, a socket
// or a folder is refused before a byte is read (the open itself does not
// wait for a pipe's writer), and so is a file of the user's own word pairs
// larger than kLargestUserDatabase. `size` receives the file's size.
std::FILE* OpenRegular(const std::string& name, const std::string& path, std::uintmax_t& size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // The test is made on the open descriptor, not on the path, so it holds for the very file that
  // will be read even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      (IsUserDatabase(name) && static_cast<std::uintmax_t>(st.st_size) > kLargestUserDatabase)) {
    ::close(fd);
    return nullptr;
  }
  // Non-blocking mode served only the open; it is taken off before stdio reads from the
  // descriptor.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // On success the stream owns the descriptor and fclose closes both; on failure it is still ours
  // to close.
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return nullptr;
  }
  size = static_cast<std::uintmax_t>(st.st_size);
  return f;
}

}  // namespace

// Asks by path and opens nothing. With user databases off, PathOf gives an empty path for them,
// stat fails on it, and the answer is kMissing.
FileFault FaultOf(const std::string& name) {
  const std::string path = PathOf(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == EACCES ? FileFault::kUnreadable : FileFault::kMissing;
  if (S_ISDIR(st.st_mode)) return FileFault::kFolder;
  if (!S_ISREG(st.st_mode)) return FileFault::kNotRegular;
  if (IsUserDatabase(name) && static_cast<std::uintmax_t>(st.st_size) > kLargestUserDatabase) return FileFault::kTooLarge;
  // stat succeeds without read permission on the file itself, so that permission is asked for
  // separately.
  if (::access(path.c_str(), R_OK) != 0) return FileFault::kUnreadable;
  return FileFault::kNone;
}

std::string FaultMessage(FileFault fault) {
  switch (fault) {
    case FileFault::kNone: return "";
    case FileFault::kMissing: return "is missing";
    case FileFault::kUnreadable: return "cannot be read (no permission)";
    case FileFault::kFolder: return "is a folder, not a file";
    case FileFault::kNotRegular: return "is not a regular file (a pipe, a device or a socket) and is not read";
    case FileFault::kTooLarge:
      // The shift turns bytes into units of 2^20: the limit of 16 << 20 bytes is shown as 16.
      return "is too large for a file of word pairs (more than " + std::to_string(kLargestUserDatabase >> 20) +
             " MB) and is not read";
  }
  return "";
}

// A whole file read straight into a buffer of its size, which is not
// filled before it is read (a data file is megabytes long); a file whose
// size cannot be told, or that grows while it is read, is read whole as
// ReadWholeFile reads it.
std::optional<FileBytes> ReadFileBytes(const std::string& name) {
  const std::string path = PathOf(name);
  std::uintmax_t size = 0;
  std::FILE* f = OpenRegular(name, path, size);
  if (!f) return std::nullopt;
  if (size < (std::uintmax_t{1} << 32)) {
    // The extra byte shows growth. With a size of 100, 101 bytes are asked for: 100 or fewer mean
    // the end was reached, 101 mean there is more and the file is read again by ReadWholeFile. A
    // file that reports size 0 but has content takes the same way.
    std::unique_ptr<char[]> data = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size) + 1);
    const std::size_t got = std::fread(data.get(), 1, static_cast<std::size_t>(size) + 1, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    // One byte more than the size was asked for: none came, so the file
    // ended where its size said (or sooner).
    if (got <= size) return FileBytes{std::shared_ptr<const char[]>(std::move(data)), got};
  } else {
    std::fclose(f);
  }
  std::optional<std::string> content = ReadWholeFile(name);
  if (!content) return std::nullopt;
  std::unique_ptr<char[]> data = std::make_unique_for_overwrite<char[]>(content->size());
  std::copy(content->begin(), content->end(), data.get());
  return FileBytes{std::shared_ptr<const char[]>(std::move(data)), content->size()};
}

void SetDataFolder(const std::string& folder) { g_data_folder = folder.empty() ? "." : folder; }
const std::string& DataFolder() { return g_data_folder; }
void SetUserFolder(const std::string& folder) {
  g_user_folder = folder;
  g_no_user_databases = false;
}
const std::string& UserFolder() { return g_user_folder; }
void SetNoUserDatabases() { g_no_user_databases = true; }

// An empty result means that no file may be used; the writers test for it, and opening it fails
// for the readers.
std::string PathOf(const std::string& name) {
  if (g_no_user_databases && IsUserDatabase(name)) return std::string();
  const std::string& folder =
      (IsUserDatabase(name) && !g_user_folder.empty()) ? g_user_folder : g_data_folder;
  return (std::filesystem::path(folder) / name).string();
}

bool Exists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> ReadWholeFile(const std::string& name) {
  const std::string path = PathOf(name);
  std::uintmax_t size = 0;
  std::FILE* f = OpenRegular(name, path, size);
  if (!f) return std::nullopt;
  std::string content;
  // Read straight into a string of the file's size; a file that grows while
  // it is read is read on to its end (a file of word pairs only to its limit).
  if (size > 0 && size < (std::uintmax_t{1} << 32)) {
    content.resize(static_cast<std::size_t>(size));
    // Cuts the string back to what really came, in case the file shrank after its size was taken.
    content.resize(std::fread(content.data(), 1, content.size(), f));
  }
  // The size was checked at opening, but the file may have grown since. The loop stops once the
  // content passes the limit, at most one buffer beyond it, and the read then counts as failed.
  const std::uintmax_t limit = IsUserDatabase(name) ? kLargestUserDatabase : ~std::uintmax_t{0};
  char buf[65536];
  std::size_t n;
  while (content.size() <= limit && (n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
  bool failed = std::ferror(f) != 0 || content.size() > limit;
  std::fclose(f);
  if (failed) return std::nullopt;
  return content;
}

std::optional<FileEnd> ReadFileEnd(const std::string& name, std::size_t n) {
  const std::string path = PathOf(name);
  std::uintmax_t regular_size = 0;
  std::FILE* f = OpenRegular(name, path, regular_size);
  if (!f) return std::nullopt;
  FileEnd end;
  bool failed = std::fseek(f, 0, SEEK_END) != 0;
  const long size = failed ? -1 : std::ftell(f);
  failed = failed || size < 0;
  if (!failed) {
    end.size = static_cast<std::uintmax_t>(size);
    // For 10 bytes and n = 4 the read starts at 6; for n = 20 it starts at 0 and takes all 10.
    const long from = size > static_cast<long>(n) ? size - static_cast<long>(n) : 0;
    end.last.resize(static_cast<std::size_t>(size - from));
    failed = std::fseek(f, from, SEEK_SET) != 0 ||
             std::fread(end.last.data(), 1, end.last.size(), f) != end.last.size();
  }
  std::fclose(f);
  if (failed) return std::nullopt;
  return end;
}

// An empty file gives an empty list, not nothing, and a line break at the very end adds no empty
// line.
std::optional<std::vector<std::string>> ReadLines(const std::string& name) {
  LineReader r;
  if (!r.Open(name)) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (r.ReadLine(line)) lines.push_back(line);
  return lines;
}

bool AppendLines(const std::string& name, const std::vector<std::string>& lines) {
  std::string path = PathOf(name);
  if (path.empty()) return false;
  std::error_code ec;
  // Only to a regular file, or one not there yet: a pipe with no reader
  // would block the write for ever.
  const FileFault fault = FaultOf(name);
  if (fault != FileFault::kNone && fault != FileFault::kMissing) return false;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::string block;
  for (const auto& l : lines) {
    block += l;
    block += "\r\n";
  }
  // Taken before the file is opened for appending, as it is the length to cut back to when the
  // write fails.
  auto old_size = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  bool ok = std::fwrite(block.data(), 1, block.size(), f) == block.size();
  // fclose writes out what is still buffered, so a full disk may show only here. It stands first
  // in the && so that the file is closed even after a failed write.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) std::filesystem::resize_file(path, old_size, ec);  // no half-written line
  return ok;
}

bool WriteWholeFile(const std::string& name, const std::string& content) {
  std::string path = PathOf(name);
  if (path.empty()) return false;
  std::error_code ec;
  const FileFault fault = FaultOf(name);
  if (fault != FileFault::kNone && fault != FileFault::kMissing) return false;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // Beside the target, hence on the same file system, so that the rename can replace the old file
  // in one step.
  std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  ok = (std::fclose(f) == 0) && ok;
  if (ok) {
    std::filesystem::rename(tmp, path, ec);
    ok = !ec;
  }
  if (!ok) std::filesystem::remove(tmp, ec);
  return ok;
}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::string& name) {
  // Also empties `data_`, which the test below relies on to tell whether kept content was found; a
  // failed open leaves the reader closed.
  Close();
  const std::string path = PathOf(name);
  std::error_code size_error, time_error;
  // Size and time are taken before the content is read. If the file changes during the read, the
  // entry carries the older time and the next Open reads afresh.
  const std::uintmax_t size = std::filesystem::file_size(path, size_error);
  const std::filesystem::file_time_type changed = std::filesystem::last_write_time(path, time_error);
  const bool known = !size_error && !time_error;
  if (known) {
    auto it = Kept().find(path);
    if (it != Kept().end() && it->second.size == size && it->second.changed == changed) {
      data_ = it->second.content;
      text_ = std::string_view(data_.get(), it->second.length);
    }
  }
  if (!data_) {
    std::optional<FileBytes> content = ReadFileBytes(name);
    if (!content) return false;
    data_ = std::move(content->data);
    text_ = std::string_view(data_.get(), content->length);
    // Kept only when the bytes read match the size seen before, so a file caught while growing is
    // not kept.
    if (known && text_.size() == size) Kept()[path] = KeptContent{size, changed, data_, text_.size()};
  }
  pos_ = 0;
  open_ = true;
  return true;
}

void LineReader::Close() {
  data_.reset();
  text_ = {};
  pos_ = 0;
  open_ = false;
}

std::size_t LineEndIn(std::string_view text, std::size_t from) {
  const char* const s = text.data();
  std::size_t i = from;
#if defined(__SSE2__)
  // Sixteen bytes a turn: a line is tens of bytes.
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    // Sets one bit for each byte that is CR or LF, the lowest for the first byte. A break in the
    // fourth byte gives bit 3, hence i + 3.
    const unsigned breaks = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n')))));
    if (breaks != 0) return i + static_cast<std::size_t>(__builtin_ctz(breaks));
  }
#endif
  while (i < text.size() && s[i] != '\r' && s[i] != '\n') ++i;
  return i;
}

bool LineReader::ReadLine(std::string& line) {
  line.clear();
  if (!open_ || pos_ >= text_.size()) return false;
  const std::string_view data = text_;
  const std::size_t end = LineEndIn(data, pos_);
  line.assign(data.data() + pos_, end - pos_);
  pos_ = end;
  // Steps over one break, with CR LF counted as one. In "ab\r\ncd" the first line ends at 2 and
  // the next begins at 4; a last line without a break leaves the position at the end.
  if (end < data.size()) pos_ += (data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n') ? 2 : 1;
  return true;
}

bool LineReader::AtEnd() { return !open_ || pos_ >= text_.size(); }

long long LineReader::Position() const {
  if (!open_) return 0;
  return static_cast<long long>(pos_) + 1;
}

// A position past the end is accepted, and the next ReadLine returns false. One inside a line
// reads the rest of that line.
bool LineReader::Seek(long long pos) {
  if (!open_ || pos < 1) return false;
  pos_ = static_cast<std::size_t>(pos - 1);
  return true;
}

bool OpenInput(int number, const std::string& name) {
  auto reader = std::make_unique<LineReader>();
  if (!reader->Open(name)) {
    // A failed open also closes the file that held this number before, so IsOpen is false
    // afterwards.
    Numbered().erase(number);
    return false;
  }
  Numbered()[number] = std::move(reader);
  return true;
}

bool IsOpen(int number) { return Numbered().count(number) > 0; }

LineReader* Reader(int number) {
  auto it = Numbered().find(number);
  return it == Numbered().end() ? nullptr : it->second.get();
}

// Moves the reader's own position: later reads through Reader(number) go on after this line.
std::optional<std::string> ReadLineAt(int number, long long pos) {
  LineReader* r = Reader(number);
  if (!r || !r->Seek(pos)) return std::nullopt;
  std::string line;
  if (!r->ReadLine(line)) return std::nullopt;
  return line;
}

void Close(int number) { Numbered().erase(number); }

void CloseAll() { Numbered().clear(); }

}  // namespace parlento::files
