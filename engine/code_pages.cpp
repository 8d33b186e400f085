#include "engine/code_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#if defined(__linux__) && defined(__x86_64__)
#include <link.h>
#include <sys/mman.h>
#define PARLENTO_CODE_PAGES 1
#endif

// The sanitizers and the fuzzing build watch the program's memory and code
// themselves: the program's code stays where the loader put it there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
#undef PARLENTO_CODE_PAGES
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(undefined_behavior_sanitizer)
#undef PARLENTO_CODE_PAGES
#endif
#endif

namespace parlento {

#ifdef PARLENTO_CODE_PAGES
namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

// The kernel gives large pages to memory that asks for them ("madvise") or
// to all memory ("always"); "never" refuses them.
bool KernelGivesLargePages() {
  std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string line;
  if (!in || !std::getline(in, line)) return false;
  return line.find("[never]") == std::string::npos;
}

// Only where the user asks for it (PARLENTO_LARGE_CODE_PAGES=1): the move
// took start-up from about 47 ms to 70-99 ms on the profiled build, next to
// the 100 ms it must stay under, for a gain in words a second that timing
// did not show. Never under valgrind (its tools read the code as it is
// loaded).
bool Wanted() {
  const char* asked = std::getenv("PARLENTO_LARGE_CODE_PAGES");
  if (asked == nullptr || std::strcmp(asked, "1") != 0) return false;
  const char* preload = std::getenv("LD_PRELOAD");
  if (preload && std::strstr(preload, "valgrind")) return false;
  const char* valgrind = std::getenv("VALGRIND_LAUNCHER");
  return valgrind == nullptr;
}

constexpr std::uintptr_t kSmallPage = 4096;

struct CodeRange {
  // The code segment's bytes.
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
  // The 2 MB pages to move: those inside the code, and the one around its
  // first or last byte where no other segment of the program shares it
  // (the linker puts the code on a 2 MB boundary; the rest of such a page
  // is no mapping of the program's).
  std::uintptr_t from = 0;
  std::uintptr_t to = 0;
};

// The program's own code: the executable segment of the main program (the
// first object the loader lists).
int FindProgramCode(dl_phdr_info* info, std::size_t, void* data) {
  auto* range = static_cast<CodeRange*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD || (ph.p_flags & PF_X) == 0) continue;
    range->begin = info->dlpi_addr + ph.p_vaddr;
    range->end = range->begin + ph.p_memsz;
    break;
  }
  if (range->begin == 0) return 1;
  range->from = range->begin & ~(kLargePage - 1);
  range->to = (range->end + kLargePage - 1) & ~(kLargePage - 1);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD || (ph.p_flags & PF_X) != 0) continue;
    // The small pages the segment takes.
    const std::uintptr_t first = (info->dlpi_addr + ph.p_vaddr) & ~(kSmallPage - 1);
    const std::uintptr_t last = (info->dlpi_addr + ph.p_vaddr + ph.p_memsz + kSmallPage - 1) & ~(kSmallPage - 1);
    if (first < range->begin && last > range->from) range->from = (range->begin + kLargePage - 1) & ~(kLargePage - 1);
    if (last > range->end && first < range->to) range->to = range->end & ~(kLargePage - 1);
  }
  return 1;  // the main program only
}

// Nothing but the code itself is mapped in [from, to): the address space
// beside the code on its first and last 2 MB page is free.
bool OnlyCodeMappedIn(std::uintptr_t from, std::uintptr_t to, const CodeRange& code) {
  std::ifstream maps("/proc/self/maps");
  if (!maps) return false;
  const std::uintptr_t code_first = code.begin & ~(kSmallPage - 1);
  const std::uintptr_t code_last = (code.end + kSmallPage - 1) & ~(kSmallPage - 1);
  std::string line;
  while (std::getline(maps, line)) {
    char* rest = nullptr;
    const std::uintptr_t a = std::strtoull(line.c_str(), &rest, 16);
    if (!rest || *rest != '-') return false;
    const std::uintptr_t b = std::strtoull(rest + 1, nullptr, 16);
    if (b <= from || a >= to) continue;
    if (a < code_first || b > code_last) return false;
  }
  return true;
}

// Moves the whole 2 MB pages of the code onto anonymous memory that asks
// for large pages: the code is copied aside, made executable, and moved
// over the code's own addresses in one step, so that the code is never
// missing. Any failure before that step leaves the code as it was.
CodePages MoveCode() {
  CodePages result;
  if (!Wanted() || !KernelGivesLargePages()) return result;
  CodeRange code;
  dl_iterate_phdr(FindProgramCode, &code);
  if (code.begin == 0) return result;
  std::uintptr_t begin = code.from;
  std::uintptr_t end = code.to;
  if (!OnlyCodeMappedIn(begin, end, code)) {
    // Only the 2 MB pages inside the code.
    begin = (code.begin + kLargePage - 1) & ~(kLargePage - 1);
    end = code.end & ~(kLargePage - 1);
  }
  if (end <= begin) return result;
  const std::size_t size = end - begin;
  // Room for a 2 MB aligned block of the size.
  void* room = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) return result;
  const auto room_begin = reinterpret_cast<std::uintptr_t>(room);
  const std::uintptr_t copy = (room_begin + kLargePage - 1) & ~(kLargePage - 1);
  if (copy > room_begin) munmap(room, copy - room_begin);
  const std::uintptr_t room_end = room_begin + size + kLargePage;
  if (room_end > copy + size) munmap(reinterpret_cast<void*>(copy + size), room_end - (copy + size));
  void* copy_at = reinterpret_cast<void*>(copy);
  if (madvise(copy_at, size, MADV_HUGEPAGE) != 0) {
    munmap(copy_at, size);
    return result;
  }
  // The code's bytes at their places; the rest of a page beside the code
  // stays zero.
  const std::uintptr_t code_from = std::max(begin, code.begin);
  const std::uintptr_t code_to = std::min(end, code.end);
  std::memcpy(reinterpret_cast<void*>(copy + (code_from - begin)), reinterpret_cast<const void*>(code_from),
              code_to - code_from);
  if (mprotect(copy_at, size, PROT_READ | PROT_EXEC) != 0) {
    munmap(copy_at, size);
    return result;
  }
  void* moved = mremap(copy_at, size, size, MREMAP_MAYMOVE | MREMAP_FIXED, reinterpret_cast<void*>(begin));
  if (moved == MAP_FAILED) {
    munmap(copy_at, size);
    return result;
  }
  result.moved_bytes = size;
  return result;
}

}  // namespace

CodePages MoveCodeOntoLargePages() {
  static const CodePages done = MoveCode();
  return done;
}
#else
CodePages MoveCodeOntoLargePages() { return {}; }
#endif

}  // namespace parlento
