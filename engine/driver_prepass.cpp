// The special-token pre-pass: one fixed cascade of rules over the current
// source token, before any look-up. Each rule sees what the rules before it
// left; several can act in one call on successive tokens.
#include "engine/driver.h"
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/rules.h"
#include "core/text_head.h"
#include "core/word_list.h"
#include "engine/procedures.h"
#include "engine/stop_abbreviations.h"

#define PARLENTO_RULE_GROUP "driver.prepass"

namespace parlento {
namespace {

Num& SI = SourceIndex;
Num& TI = TargetIndex;

// Token k slots from the current one; a slot past the sentence's last token
// reads as empty. The slot itself, not a copy: read it before the slot is
// written.
const Text kNoToken("");
const Text& Tok(int k) {
  Num i;
  i = SI + k;
  if (i > SourceTokenCount) return kNoToken;
  return S(i).get();
}

// What rule 16b split off the front of the sentence's first word.
std::string g_leading_mark;

void Copy(const Text& x) {
  TI = TI + 1;
  T(TI) = x;
}

// `lower` is `word` in lower case.
bool IsLowerOf(std::string_view lower, std::string_view word) {
  if (lower.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (static_cast<char>(cp1252::Lower(static_cast<unsigned char>(word[i]))) != lower[i]) return false;
  return true;
}

// CurrentWord becomes the current token in lower case (left as it is where
// it holds that already).
void Refresh() {
  const Text& tok = Tok(0);
  if (!tok.bad() && !CurrentWord.bad() && IsLowerOf(CurrentWord.str(), tok.str())) return;
  CurrentWord = LCase(tok);
}

// Copies the current word (as `word`) and its separator as one complete
// word.
void CopyWordAndSeparator(const Text& word) {
  Copy(word);
  Copy(Tok(1));
  SI = SI + 2;
  Refresh();
  AppendCode("09");
}

// Gates (core/dispatch.h) of the pass's rules, over the bytes as they
// stand. The tokens at and after the current one read as empty past the
// sentence and fail only when SourceIndex lies before the first slot:
// there every gate on a token opens, so that the rule decides as written.
bool TokensReadable() { return !SI.bad() && SI.value() >= 0; }
const std::string* TokBytes(int k) {
  if (!TokensReadable()) return nullptr;
  if ((SI + k > SourceTokenCount).is_true()) return &kNoToken.str();
  const Text& t = S(SI + k).get();
  return t.bad() ? nullptr : &t.str();
}
// The token k slots on is `word`, or lower-cased is one of `words` (a token
// with a blank may stand across two words of a list: it opens).
bool TokIs(int k, std::string_view word) {
  const std::string* t = TokBytes(k);
  return !t || *t == word;
}
bool TokLowerIn(int k, const core::WordList& words) {
  const std::string* t = TokBytes(k);
  if (!t || t->find(' ') != std::string::npos) return true;
  // (Lowering keeps a token's length.)
  if (!words.MayHoldLength(t->size())) return false;
  for (std::string_view w : words)
    if (w.size() == t->size() && IsLowerOf(w, *t)) return true;
  return false;
}
// The current word (CurrentWord) begins with / ends with / holds `part`, or
// is bad.
bool WordBegins(char c) { return CurrentWord.bad() || CurrentWord.str().starts_with(c); }
bool WordEnds(char c) { return CurrentWord.bad() || CurrentWord.str().ends_with(c); }
bool WordHolds(std::string_view part) {
  return CurrentWord.bad() || CurrentWord.str().find(part) != std::string::npos;
}
// The first character that is not a blank ('\0' for none).
char FirstFilled(const Text& t) {
  const std::size_t at = t.str().find_first_not_of(' ');
  return at == std::string::npos ? '\0' : t.str()[at];
}
bool Blank(const Text& t) { return t.bad() || t.str().find_first_not_of(' ') == std::string::npos; }
// "-5": a minus sign before a digit.
bool MinusBeforeDigit(const Text& t) {
  return !t.bad() && t.str().size() > 1 && t.str()[0] == '-' && t.str()[1] >= '0' && t.str()[1] <= '9';
}

// The bytes of a plain word: letters (those with another case) and digits.
// 'h' and 'w', which may begin "http" and "www", are told apart.
enum : unsigned char { kNotPlain = 0, kPlain = 1, kPlainHW = 3 };
constexpr std::array<unsigned char, 256> kPlainBytes = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= '0' && b <= '9') || cp1252::case_detail::LowerOf(b) != b || cp1252::case_detail::UpperOf(b) != b) {
      t[b] = b == 'h' || b == 'w' ? kPlainHW : kPlain;
    }
  }
  return t;
}();
// kNotPlain where a byte of `w` is no letter or digit, kPlainHW where one is
// an 'h' or a 'w', else kPlain.
unsigned char PlainKind(const std::string& w) {
  unsigned char kind = kPlain;
  for (const char c : w) {
    const unsigned char k = kPlainBytes[static_cast<unsigned char>(c)];
    if (k == kNotPlain) return kNotPlain;
    kind |= k;
  }
  return kind;
}

// The gates of rules 1 to 17 are all shut: the current token and the
// current word can be read and are made of letters and digits alone, the
// word is no "oy" and holds no "http" or "www", the token does not open
// with a punctuation mark, and the separator after it is no lone full stop.
// Most words of a sentence are such, and pass those rules over at once.
bool PlainWordInHand() {
  const std::string* tok = TokBytes(0);
  const std::string* next = TokBytes(1);
  if (SourceTokenCount.bad() || !tok || !next || tok->empty() || *next == "." || CurrentWord.bad() ||
      PunctuationChars.bad()) {
    return false;
  }
  const std::string& word = CurrentWord.str();
  const unsigned char kind = word.empty() ? kNotPlain : PlainKind(word);
  if (kind == kNotPlain || word == "oy" || PlainKind(*tok) == kNotPlain) return false;
  if (PunctuationChars.str().find(tok->front()) != std::string::npos) return false;
  return kind != kPlainHW || (word.find("http") == std::string::npos && word.find("www") == std::string::npos);
}

// BeginsWithCapital(Tok(0)) && KeepsAbbreviationStop(Tok(0) + "."), the
// table of abbreviations searched only for a capitalised token (its test
// cannot fail, so a token in small letters decides the whole).
Tri CapitalAbbreviation() {
  const Tri capital = BeginsWithCapital(Tok(0));
  if (capital.value() == Tri::kFalse && !SourceTokenCount.bad()) return false;
  return capital && KeepsAbbreviationStop(Tok(0) + ".");
}

void Swap(int a, int b) {
  Text x, y;
  x = Tok(a);
  y = Tok(b);
  S(SI + a) = y;
  S(SI + b) = x;
}

}  // namespace

std::string TakeLeadingMark() {
  if (g_leading_mark.empty()) [[likely]] return {};
  return std::exchange(g_leading_mark, std::string());
}

bool AtWordBeforeMarks() {
  return IsOdd(SI).is_true() && (Trim(S(SI + 1)) != "").is_true() && (SI + 1 < SourceTokenCount).is_true();
}

void PreprocessSpecialTokens() {
  // Rules 1 to 17 ask for marks, blanks and a few words: a plain word
  // passes them over.
  GATE(!PlainWordInHand()) {
  // 1: "oy Lahden Kone ab" -- a company name is one word.
  if (GATED(!TokensReadable() || CurrentWord.bad() || CurrentWord.str() == "oy", "1", CurrentWord == "oy" && LCaseIs(Tok(4), "ab"))) {
    S(SI + 4) = Tok(0) + " " + Tok(2) + " " + Tok(4);
    SI = SI + 4;
    Refresh();
  }
  // 2: an opening quote goes onto the previous word's target.
  if (GATED(WordBegins('"'), "2", Left(CurrentWord, 1) == "\"" && SI + 2 < SourceTokenCount && TI > 1)) {
    T(TI - 1) = T(TI - 1) + " \"";
    S(SI) = Mid(Tok(0), 2);
    Refresh();
  }
  // 3: a closing quote goes in front of the separator.
  if (GATED(WordEnds('"'), "3", EndsWith(CurrentWord, "\""))) {
    S(SI + 1) = "\"" + Tok(1);
    S(SI) = Left(Tok(0), Len(Tok(0)) - 1);
    Refresh();
    // 3t: so do the others of a run of them after a word ('house"""'): one
    //     left on the word was cut off with its last letter where the
    //     word took an ending ("Hoousellan", "n))" gave "n)))illa").
    while (GATED(WordEnds('"'), "3t", EndsWith(CurrentWord, "\"") && Trim(Replace(CurrentWord, "\"", "")) != "")) {
      S(SI + 1) = "\"" + Tok(1);
      S(SI) = Left(Tok(0), Len(Tok(0)) - 1);
      Refresh();
    }
  }
  // 4: "koulu- ja" -- a trailing hyphen goes in front of the separator.
  if (GATED(WordEnds('-'), "4", EndsWith(CurrentWord, "-") && Len(CurrentWord) > 2)) {
    S(SI + 1) = "-" + Tok(1);
    S(SI) = Left(Tok(0), Len(Tok(0)) - 1);
    Refresh();
  }
  // 5: line breaks and backslash tokens are copied. A backslash token takes
  //    a word's slot, so it is copied with its separator and writes a code
  //    as the other copied words do: the code history stays in step with
  //    the slots, and the next word does not overwrite it ("\lo xyz." kept
  //    "xyz" alone in English-to-Finnish; "\lo, the dog" lost the blank
  //    after the comma, which took a word's slot).
  if (GATED(WordHolds("\r") || WordBegins('\\'), "5", Contains(CurrentWord, "\r") || Left(CurrentWord, 1) == "\\")) {
    if (Left(CurrentWord, 1) == "\\") {
      CopyWordAndSeparator(CurrentWord);
    } else {
      Copy(CurrentWord);
      SI = SI + 1;
      Refresh();
    }
  }
  // 6: a blank word is copied.
  // 6a: one at a word's own (odd) slot, emptied when the token rules moved
  //     its marks onto a separator ("O ' \x93x"), keeps the slot with a code
  //     and its separator follows, and the pass goes on at the next word.
  //     (Stepping onto the separator read it as the word, and the word
  //     after it was lost.)
  if (GATED(Blank(CurrentWord), "6", Trim(CurrentWord) == "")) {
    if (IsOdd(SI).is_true()) {
      STEP("6a");
      CopyWordAndSeparator(Tok(0));
    } else {
      Copy(CurrentWord);
      SI = SI + 1;
      Refresh();
    }
  }
  // 7: "http://..." is copied with its separator.
  if (GATED(WordHolds("http"), "7", Contains(CurrentWord, "http"))) CopyWordAndSeparator(CurrentWord);
  // 8: "[1]" -- bracketed words are copied.
  while (GATED(WordBegins('['), "8", Left(CurrentWord, 1) == "[")) {
    CopyWordAndSeparator(CurrentWord);
    if (!(SI + 2 < SourceTokenCount)) break;
  }
  // 9: "www.x.fi".
  if (GATED(WordHolds("www"), "9", Contains(CurrentWord, "www"))) CopyWordAndSeparator(CurrentWord);
  // 10: "nimi@posti.fi".
  if (GATED(WordHolds("@"), "10", Contains(CurrentWord, "@"))) CopyWordAndSeparator(CurrentWord);
  // 10a: an abbreviation that kept its stop ("p.m.", "Jan.", "esim.") is
  //      copied as typed with its separator: it takes no ending, and no
  //      rule reads its stop as a sentence's end.
  if (GATED(CurrentWord.bad() || CurrentWord.str().ends_with('.'), "10a", KeepsAbbreviationStop(Tok(0)))) {
    CopyWordAndSeparator(Tok(0));
  }
  // 10b: so is one with a stop inside that ends the sentence ("at 5
  //      p.m."): its last stop is the sentence's closing mark, and nothing
  //      is left for the rules below.
  if (GATED(CurrentWord.bad() || CurrentWord.str().find('.') != std::string::npos, "10b",
            SI + 1 == SourceTokenCount && IsDottedAbbreviation(Tok(0)))) {
    CopyWordAndSeparator(Tok(0));
    return;
  }
  // 10c: and a capitalised one of one part whose stop closes the sentence
  //      ("on Jan."): copied with that stop as its separator ("Janilla"
  //      took an ending). One in small letters may be a plain word ("They
  //      wed.").
  if (GATED(TokIs(1, "."), "10c", SI + 1 == SourceTokenCount && Tok(1) == "." && CapitalAbbreviation())) {
    CopyWordAndSeparator(Tok(0));
    return;
  }
  // 11: a leading apostrophe goes onto the separator before the word.
  if (GATED(WordBegins('\''), "11", Len(CurrentWord) > 2 && SI > 1 && Left(CurrentWord, 1) == "'")) {
    T(TI) = T(TI) + "'";
    S(SI) = Mid(Tok(0), 2);
  }
  // 12 to 17: separators and leftovers at the current position.
  Num word_at = SI;
  bool word_emptied = false;
  for (int rule = 12; rule <= 17; ++rule) {
    // The token as an assignment reads it: one that cannot be read fails the
    // statement and leaves the word empty.
    const Text& read = Tok(0);
    if (read.bad()) core::Failed();
    const Text& tok = read.bad() ? kNoToken : read;
    // 17a: a word made only of one mark (" — - xyz" leaves "."), emptied by
    //      16 at the word's own slot: the mark keeps the word's slot with a
    //      code, its separator follows, and the pass goes on at the next
    //      word. (17 would step onto the separator and read it as the word;
    //      the word after it was lost.)
    if (rule == 17 && word_emptied && Blank(tok)) {
      STEP("17a");
      AppendCode("09");
      Copy(Tok(1));
      SI = SI + 2;
      Refresh();
      continue;
    }
    if (rule == 12 || rule == 14 || rule == 17) {
      if (GATED(Blank(tok), "12-14-17", Trim(tok) == "")) {
        // 12a: an emptied word reached here (after 6a copied the word
        //      before it) keeps its slot with a code, as in 6a ("\x02 '
        //      \x93 \x94\x0f\x12o" lost "\x0f\x12o"). The word after it
        //      is the word 16 splits a mark off ("( \" ].x \0\0": the "."
        //      took the slot of "x", and a later rule moved "\0\0" onto
        //      the blank before it).
        if (AtWordBeforeMarks()) {
          STEP("12a");
          CopyWordAndSeparator(tok);
          word_at = SI;
          continue;
        }
        // 12t: so one before a blank, at a word's (odd) slot after the
        //      slot 6a kept: copied without a code, it put the codes a slot
        //      behind, and the next word's slot was written over with its
        //      separator's held text ("x \" \" lo \\n3 /" lost "lo \\n3").
        if (IsOdd(SI).is_true() && (SI + 1 < SourceTokenCount).is_true() && (S(SI + 1) == " ").is_true() &&
            (SI + 2 < SourceTokenCount).is_true() && Trim(S(SI + 2)) != "") {
          STEP("12t");
          CopyWordAndSeparator(tok);
          word_at = SI;
          continue;
        }
        Copy(tok);
        SI = SI + 1;
        Refresh();
      }
    } else if (rule == 13 || rule == 15) {
      if (GATED(tok.bad() || FirstFilled(tok) == '\\', "13-15", Left(Trim(tok), 1) == "\\" && Left(Trim(tok), 2) != "\\'")) {
        // 13a: a backslash word at a word's (odd) slot keeps that slot with
        //      a code, as 16a gives a mark: without one the next word was
        //      written over it (", \\8 kis." lost "\\8").
        const bool at_word = IsOdd(SI).is_true();
        Copy(tok);
        if (at_word) {
          STEP("13a");
          AppendCode("09");
          // Its separator follows it, as rule 5 copies one: left to the
          // word step, a separator holding a mark (" ]") was read as a word
          // and written twice ("\\i ]\\ ]" gave "\\i ]\\ ] ]").
          Copy(Tok(1));
          SI = SI + 1;
        }
        SI = SI + 1;
        Refresh();
      }
    } else if (GATED(tok.bad() || PunctuationChars.bad() || (!Blank(tok) && PunctuationChars.str().find(tok.str()[0]) != std::string::npos), "16", Trim(tok) != "" && CharIn(Left(tok, 1), PunctuationChars) && !MinusBeforeDigit(tok))) {
      // 16: ", " gives the target slots "," and " ". A minus sign stays
      //     with its number ("Temperature: -5." lost it).
      const Text mark = Left(tok, 1);
      S(SI) = Mid(tok, 2);
      word_emptied = (SI == word_at && IsOdd(SI) && Trim(S(SI)) == "").is_true();  // a word's slot is odd
      // 16b: the sentence's first word keeps the first target slot, and
      //      its mark goes in front of the finished sentence: given a slot
      //      of its own, the mark made the rules of the first word read a
      //      word before it, and before the sentence's first source slot,
      //      which reads as a test that held (";qxn" came out "Pysähdytty",
      //      "/big" lost its slash); and the words after it read the mark
      //      as part of the first word (";5 cats" took no partitive).
      if (!word_emptied && TI == 0 && (SI == word_at && IsOdd(SI)).is_true() && !Blank(S(SI).get()) &&
          !mark.bad()) {
        STEP("16b");
        g_leading_mark = mark.str();
        continue;
      }
      Copy(mark);
      // 16a: a mark split off the front of a word (";T*\0", ".a]") keeps
      //      a word's slot, with a code and an empty separator after it:
      //      the rest of the word stays at a word's (odd) target slot. (At
      //      a separator's slot the name rules wrote the next word over it.)
      if (!word_emptied && (SI == word_at && IsOdd(SI)).is_true() && !Blank(S(SI).get())) {
        STEP("16a");
        AppendCode("09");
        Copy(Text(""));
      }
    }
  }

  // 17b: the pass ends at a word's (odd) slot. Where the blank copies above
  //      left it on a blank separator (emptied words in a row: "\x01 \" \"
  //      ' \x93 ..."), that blank is copied too: the word loop would have
  //      copied it as a word and the next word as its separator, and read
  //      each word after them at a separator's slot (the rules joined over
  //      "\x0f\x12..." and "ta\x10o" there, and lost them).
  if (!SI.bad() && SI.Int() % 2 == 0 && (SI <= SourceTokenCount).is_true() && Blank(Tok(0))) {
    STEP("17b");
    Copy(Tok(0));
    SI = SI + 1;
    Refresh();
  }
  }

  // Finnish source only (the mode's eighth and ninth characters are "SE").
  if (ModeString.bad() || ModeString.str().size() < 9 || ModeString.str().compare(7, 2, "SE") != 0) {
    if (ModeString.bad()) core::Failed();
    return;
  }

  // Rules 18 to 22 ask for a few words, each gated on its own: one gate over
  // all of them (in any case) passes any other word over.
  GATE(TokLowerIn(0, WORDS("terve", "oy", "min\344", "sin\344", "me", "te", "min\344kin", "sin\344kin", "mekin", "tekin", "siit\344"))) {
  // 18: "Terve Matti" -- a greeting becomes "Dear".
  if (GATED(TokIs(0, "Terve"), "18", Tok(0) == "Terve" && SI < 2 && BeginsWithCapital(Tok(2)))) {
    Copy("Dear");
    AppendCode("99");
    SI = SI + 1;
  }
  // 19: "oy x ab".
  if (GATED(TokIs(0, "oy"), "19", Tok(0) == "oy")) {
    if (BeginsWith(LCase(Tok(4)), "ab")) SI = SI + 2;
    if (BeginsWith(LCase(Tok(6)), "ab")) SI = SI + 2;
    if (BeginsWith(LCase(Tok(8)), "ab")) SI = SI + 2;
  }
  // 20: "minä olen" -- the pronoun goes, the verb carries the person.
  if (GATED(TokLowerIn(0, WORDS("min\344", "sin\344", "me", "te")), "20", LCaseIn(Tok(0), " min\344 sin\344 me te ") &&
                      LCaseIn(Tok(2), " olen olin olet olit olemme olimme olette olitte "))) {
    SI = SI + 2;
  }
  // 20a: so with "-kin" before the present: "Sin\344kin olet v\344synyt." --
  //      "You are tired too" (was "You you are"); the clause's "too" is
  //      written at its end. (The past keeps its pronoun: "olimme" alone
  //      carries no person, "Mekin olimme siell\344." would lose "we".)
  if (GATED(TokLowerIn(0, WORDS("min\344kin", "sin\344kin", "mekin", "tekin")), "20a",
            LCaseIn(Tok(0), " min\344kin sin\344kin mekin tekin ") && LCaseIn(Tok(2), " olen olet olemme olette "))) {
    SI = SI + 2;
  }
  // 21: "siitä, että" becomes "siitä".
  if (GATED(TokIs(0, "siit\344"), "21", Tok(0) == "siit\344" && Trim(Tok(1)) == "," && Tok(2) == "ett\344")) {
    SI = SI + 2;
    S(SI) = "siit\344";
  }
  // 22: "Oy" in any case.
  //     (The word before it read only where there is one: at the
  //     sentence's first word the failed read dropped "Oy", " oy" gave "".)
  if (GATED(TokLowerIn(0, WORDS("oy")), "22", LCaseIs(Tok(0), "oy"))) {
    if (LCaseIs(Tok(4), "ab") || LCaseIs(Tok(6), "ab")) SI = SI + 2;
    if ((SI > 2).is_true()) {
      if (Tok(-2) == LCase(Tok(-2))) SI = SI + 2;
    }
  }
  }
  Refresh();
  // 23: "välisenä aikana" becomes "aikana".
  if (GATED(TokIs(0, "v\344lisen\344"), "23", Tok(0) == "v\344lisen\344" && Tok(2) == "aikana")) SI = SI + 2;
  // 24: a leading hyphen goes onto the previous word's target. (Guarded:
  //     a sentence's first word has none, and lost the hyphen: "?—-\0"
  //     gave "?—\0".)
  //     Nor across a mark in the separator: "Talo (-10 astetta)" gave
  //     "House- (10 degrees)".
  if (GATED(WordBegins('-'), "24", Left(CurrentWord, 1) == "-" && Len(CurrentWord) > 2)) {
    if (TI > 0 && (Trim(T(TI)) == "").is_true()) {
      T(TI - 1) = T(TI - 1) + "-";
      S(SI) = Mid(Tok(0), 2);
      Refresh();
    }
  }
  // And so do rules 25 to 27.
  GATE(TokLowerIn(0, WORDS("sytty\344", "syttyi", "minulla", "sinulla", "meill\344", "heill\344", "h\344nell\344", "ota"))) {
  // 25: "syttyi talo tuleen" -- the verb stands before "tuleen".
  if (GATED(TokLowerIn(0, WORDS("sytty\344", "syttyi")), "25", InList(Tok(0), " sytty\344 syttyi ") && InStr("*tuleen*", "*" + Tok(4) + "*") > 0)) Swap(0, 2);
  // 26: "minulla kissa on" -- the verb follows the adessive pronoun.
  if (GATED(TokLowerIn(0, WORDS("minulla", "sinulla", "meill\344", "heill\344", "h\344nell\344")),
            "26", InList(Tok(0), " minulla sinulla meill\344 heill\344 h\344nell\344 "))) {
    Text second;
    second = Tok(2);
    if (!InList(second, " ei eiv\344t ")) {
      if (InList(Tok(4), " on oli ") && Tok(6) != "se") Swap(2, 4);
      if (InList(Tok(6), " on oli ") && Tok(8) != "se" && Tok(2) != "oli") {
        Text a, b, c;
        a = Tok(2);
        b = Tok(4);
        c = Tok(6);
        S(SI + 2) = c;
        S(SI + 4) = a;
        S(SI + 6) = b;
      }
    }
  }
  // 27: "ota se vastaan" -- the particle follows the verb.
  if (GATED(TokIs(0, "ota"), "27", Tok(0) == "ota" && Tok(4) == "vastaan")) {
    S(SI + 4) = Tok(2);
    S(SI + 2) = "vastaan";
  }
  }
  // 28: a "ÿ" in the word stands for a full stop.
  Num y;
  const std::string* t = TokBytes(0);
  const bool may_hold = !t || t->find('\377') != std::string::npos;
  if (may_hold) y = InStr(Tok(0), "\377");
  if (GATED(may_hold, "28", y > 0)) {
    Text tok;
    tok = Tok(0);
    MidSet(tok, y, 1, ".");
    S(SI) = tok;
  }
}

}  // namespace parlento
