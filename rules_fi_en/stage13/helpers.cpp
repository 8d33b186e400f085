// The thirteenth stage's own helpers.
#include "core/cp1252.h"
#include "rules_fi_en/stage13/stage13.h"

namespace parlento::stage13 {

namespace {
std::string Folded(const std::string& s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

// With no current target the answer is true, as in WordIsFolded; only the target is folded, so the
// part must come in lower case.
bool WordHoldsFolded(std::string_view part) {
  const std::string* t = core::CurrentTarget();
  return !t || Folded(*t).find(part) != std::string::npos;
}

bool WordIsFolded(std::string_view word) {
  const std::string* t = core::CurrentTarget();
  if (!t) return true;
  // Folding maps byte to byte, so unequal lengths settle it without a copy.
  if (t->size() != word.size()) return false;
  return Folded(*t) == word;
}

Num NegationAt() {
  if (H.bad()) return Num::Bad();
  const std::string& h = H.str();
  // Steps by whole two-digit codes: "0178" gives 3, while "0788" gives 0 because its "78"
  // straddles two codes.
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) {
    if (h[i] == '7' && h[i + 1] == '8') return static_cast<long long>(i + 1);
  }
  return 0;
}

Text PronounForHe(const Text& s, const char* pronoun) {
  if (s.bad()) return s;
  const std::string& in = s.str();
  std::string out;
  for (std::size_t i = 0; i < in.size();) {
    // The blank or start before it keeps "the " intact; a final "he" with no blank after it also
    // stays.
    if (in.compare(i, 3, "he ") == 0 && (i == 0 || in[i - 1] == ' ')) {
      out += pronoun;
      out += ' ';
      i += 3;
    } else {
      out += in[i++];
    }
  }
  return Text(out);
}


}  // namespace parlento::stage13
