// The string functions, with the translator's own semantics: positions from
// 1, reads past the end never fail, bad starts and lengths do.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <limits>

#include "core/cp1252.h"
#include "core/slots.h"
#include "core/text.h"
#include "core/word_bytes.h"

namespace parlento {
namespace {

// "bad" marks a result that must fail.
constexpr const char* kBad = "<bad>";

std::string Show(const Text& t) { return t.bad() ? kBad : t.str(); }

struct PartCase {
  const char* what;
  Text result;
  const char* expected;
};

TEST(Text, PartsAndTheirFailures) {
  const PartCase cases[] = {
      {"Left inside", Left("talossa", 4), "talo"},
      {"Left longer than text", Left("ja", 5), "ja"},
      {"Left zero", Left("ja", 0), ""},
      {"Left negative fails", Left("ja", -1), kBad},
      {"Right inside", Right("talossa", 3), "ssa"},
      {"Right longer than text", Right("ja", 9), "ja"},
      {"Right negative fails", Right("ja", -2), kBad},
      {"Mid from 1", Mid("abcdef", 1, 2), "ab"},
      {"Mid to the end", Mid("abcdef", 4), "def"},
      {"Mid past the end gives empty", Mid("abc", 4, 2), ""},
      {"Mid far past the end gives empty", Mid("abc", 99), ""},
      {"Mid length past the end is cut", Mid("abc", 2, 10), "bc"},
      {"Mid start 0 fails", Mid("abc", 0, 1), kBad},
      {"Mid negative start fails", Mid("abc", -3), kBad},
      {"Mid negative length fails", Mid("abc", 1, -1), kBad},
      {"Mid of empty text", Mid("", 1, 2), ""},
      {"Trim blanks only", Trim("  a b \t "), "a b \t"},
      {"LTrim", LTrim("  a "), "a "},
      {"RTrim", RTrim("  a "), "  a"},
      {"Space", Space(3), "   "},
      {"Space negative fails", Space(-1), kBad},
      {"Str whole", Str(42), "42"},
      {"Str negative", Str(-3), "-3"},
      {"Str fraction", Str(0.5), "0.5"},
      {"Str zero", Str(0), "0"},
      {"Str negative zero", Str(-0.0), "0"},
      {"Str ten", Str(10), "10"},
      {"Str negative ten", Str(-10), "-10"},
      {"Str a whole number stored as a double", Str(1.0e3), "1000"},
      {"Str the last whole number written in digits", Str(999999999999999.0), "999999999999999"},
      {"Str its negative", Str(-999999999999999.0), "-999999999999999"},
      {"Str 1e15 in the short form", Str(1e15), "1e+15"},
      {"Str negative fraction", Str(-2.25), "-2.25"},
      {"Str a fraction of fifteen digits", Str(1.0 / 3), "0.333333333333333"},
      {"Chr", Chr(228), "\xE4"},
      {"Chr out of range fails", Chr(256), kBad},
      {"bad spreads through joins", Text("a") + Mid("x", 0) + "b", kBad},
  };
  for (const auto& c : cases) EXPECT_EQ(Show(c.result), c.expected) << c.what;
}

// The statements that change a text where it stands (append, trim, a slot
// written from a value made for it) give what the plain assignment of the
// new value gives: the new bytes, no index tag once the bytes changed, and
// a bad value or a bad place fails the statement and changes nothing.
TEST(Text, StatementsInPlaceActAsTheAssignmentOfTheNewValue) {
  constexpr std::uint32_t kTag = 77;
  struct Case {
    const char* what;
    const char* before;  // kBad: a bad text
    void (*statement)(Text&);
    const char* after;
    bool fails;
    bool keeps_tag;
  };
  const Case cases[] = {
      {"append", "talo", [](Text& t) { t += Text("ssa"); }, "talossa", false, false},
      {"append past the short size", "talossa on", [](Text& t) { t += Text(" iso ja vanha"); }, "talossa on iso ja vanha",
       false, false},
      {"append to itself", "ab", [](Text& t) { t += t; }, "abab", false, false},
      {"append the empty text", "ab", [](Text& t) { t += Text(""); }, "ab", false, false},
      {"append a bad text fails", "ab", [](Text& t) { t += Text::Bad(); }, "ab", true, true},
      {"append to a bad text fails", kBad, [](Text& t) { t += Text("x"); }, kBad, true, false},
      {"trim both ends", "  a b  ", [](Text& t) { TrimInPlace(t); }, "a b", false, false},
      {"trim the start", "  ab", [](Text& t) { TrimInPlace(t); }, "ab", false, false},
      {"trim the end", "ab  ", [](Text& t) { TrimInPlace(t); }, "ab", false, false},
      {"nothing to trim", "a b", [](Text& t) { TrimInPlace(t); }, "a b", false, true},
      {"only blanks", "   ", [](Text& t) { TrimInPlace(t); }, "", false, false},
      {"a literal", "talo", [](Text& t) { t = "kissa"; }, "kissa", false, false},
      {"emptied by a literal", "talossa on iso ja vanha", [](Text& t) { t = ""; }, "", false, false},
      {"a bad text emptied by a literal", kBad, [](Text& t) { t = ""; }, "", false, false},
  };
  for (const Case& c : cases) {
    Text t = c.before == kBad ? Text::Bad() : Text(c.before);
    t.set_tag(kTag);
    const unsigned long failures = core::g_failures;
    c.statement(t);
    EXPECT_EQ(Show(t), c.after) << c.what;
    EXPECT_EQ(core::g_failures != failures, c.fails) << c.what;
    if (!t.bad()) EXPECT_EQ(t.tag() == kTag, c.keeps_tag) << c.what;
  }

  TextArray slots(2);
  struct SlotCase {
    const char* what;
    int slot;
    void (*statement)(SlotRef<Text>);
    const char* after;  // what slot 1 holds then
    bool fails;
  };
  const SlotCase slot_cases[] = {
      {"a literal", 1, [](SlotRef<Text> s) { s = "kissa"; }, "kissa", false},
      {"a value made for the slot", 1, [](SlotRef<Text> s) { s = Text("koira") + " ja kissa"; }, "koira ja kissa", false},
      {"the slot itself", 1, [](SlotRef<Text> s) { s = s; }, "talo", false},
      {"a bad value fails", 1, [](SlotRef<Text> s) { s = Text::Bad(); }, "talo", true},
      {"a literal outside the array fails", 5, [](SlotRef<Text> s) { s = "kissa"; }, "talo", true},
      {"a made value outside the array fails", -1, [](SlotRef<Text> s) { s = Text("x") + "y"; }, "talo", true},
  };
  for (const SlotCase& c : slot_cases) {
    slots.items()[1] = "talo";
    slots.items()[1].set_tag(kTag);
    const unsigned long failures = core::g_failures;
    c.statement(slots(c.slot));
    EXPECT_EQ(Show(slots.items()[1]), c.after) << c.what;
    EXPECT_EQ(core::g_failures != failures, c.fails) << c.what;
  }
}

TEST(Text, MidAssignmentOverwritesInPlaceAndNeverChangesLength) {
  struct Case {
    const char* s;
    int start;
    int len;  // -1: no length given
    const char* x;
    const char* expected;  // kBad: the statement fails and s is unchanged
  } cases[] = {
      {"0103050", 3, 2, "88", "0188050"},
      {"0103", 3, -1, "88", "0188"},
      {"0103", 4, 2, "88", "0108"},     // at the last character: only one fits
      {"0103", 5, 2, "88", kBad},       // after the last character
      {"0103", 0, 2, "88", kBad},       // start 0
      {"abc", 1, 1, "XYZ", "Xbc"},      // length limits
      {"abc", 2, -1, "XYZ", "aXY"},     // the text's end limits
      {"abc", 1, 5, "", "abc"},         // an empty x changes nothing
      {"", 1, 1, "x", kBad},            // nothing to overwrite
  };
  for (const auto& c : cases) {
    Text s = c.s;
    unsigned long before = core::g_failures;
    if (c.len < 0) {
      MidSet(s, c.start, c.x);
    } else {
      MidSet(s, c.start, c.len, c.x);
    }
    if (std::string(c.expected) == kBad) {
      EXPECT_EQ(s.str(), c.s) << c.s << " at " << c.start;
      EXPECT_EQ(core::g_failures, before + 1) << c.s << " at " << c.start;
    } else {
      EXPECT_EQ(s.str(), c.expected) << c.s << " at " << c.start;
    }
  }
}

TEST(Text, MidAssignmentClearsTheTagAndTakesItsOwnBytes) {
  // A long text (the tags of a sentence) is written where it stands: its
  // tag goes with the change, as for a short one.
  Text tags = std::string(2000, ' ');
  tags.set_tag(7);
  MidSet(tags, 1999, 2, "Nu");
  EXPECT_EQ(tags.str().substr(1995), "   Nu");
  EXPECT_EQ(tags.size(), 2000u);
  EXPECT_EQ(tags.tag(), 0u);
  // A text written into itself reads its bytes as they were.
  Text self = "abcdef";
  MidSet(self, 3, self);
  EXPECT_EQ(self.str(), "ababcd");
  Text self_len = "abcdef";
  MidSet(self_len, 2, 3, self_len);
  EXPECT_EQ(self_len.str(), "aabcef");
}

TEST(Text, SearchesInLongTextsAnswerAsThePlainSearch) {
  // Long texts are searched another way than short ones: both must give
  // the plain search's answer, at every start, for needles anywhere.
  std::string rules;
  for (int i = 0; i < 40; ++i) rules += "/k" + std::to_string(i) + "#kea";
  rules += "/ki#kea/ki#x/i";
  std::string list;
  for (int i = 0; i < 50; ++i) list += " sana" + std::to_string(i);
  list += " sana  loppu";
  for (const std::string& hay : {rules, list, rules.substr(0, 40), list.substr(0, 30)}) {
    for (const std::string& needle : {"/ki#", "/k39#kea", "#kea/", "/i", "i", "kea", "sana4", " sana49 ",
                                      "  ", " loppu", "loppux", "/k0#", ""}) {
      for (std::size_t start : {std::size_t{1}, std::size_t{2}, hay.size() / 2, hay.size() - 3, hay.size()}) {
        std::size_t at = hay.find(needle, start - 1);
        long long want = hay.empty() ? 0 : (at == std::string::npos ? 0 : static_cast<long long>(at) + 1);
        EXPECT_EQ(InStr(static_cast<long long>(start), hay, needle).Int(), want)
            << "'" << needle << "' from " << start << " in " << hay.size() << " characters";
      }
      EXPECT_EQ(Contains(hay, needle).is_true(), !hay.empty() && hay.find(needle) != std::string::npos);
      EXPECT_EQ(InList(needle, hay).is_true(), hay.find(" " + needle + " ") != std::string::npos) << needle;
      EXPECT_EQ(InStarList(needle, "*" + hay + "*").is_true(),
                ("*" + hay + "*").find("*" + needle + "*") != std::string::npos);
    }
  }
  // Words longer than the search keeps at hand.
  const std::string word(100, 'a');
  EXPECT_TRUE(InList(Text(word), Text(" b " + word + " c ")).is_true());
  EXPECT_FALSE(InList(Text(word), Text(" b " + word + "a c ")).is_true());
}

// The literal forms of the tests and searches take no text of the literal:
// each must give what the text form gives, also for an empty or bad text, a
// literal longer than the text, and bytes above 127.
TEST(Text, LiteralFormsGiveWhatTextFormsGive) {
  const Text hays[] = {Text(""), Text("a"), Text(" talo ja talossa "), Text("p\xE4iv\xE4\xE4 \xE4iti"),
                       Text("*yksi*kaksi*"), Text::Bad()};
  const char* const lits[] = {"",   " ",   "a",     "talo", " ja ", "\xE4", "\xE4iti",      "*kaksi*",
                              "ss", "kaksi", " talo ja talossa on ", "x"};
  auto same_tri = [](Tri a, Tri b) { return a.value() == b.value(); };
  auto same_num = [](const Num& a, const Num& b) { return a.bad() == b.bad() && a.value() == b.value(); };
  auto same_text = [](const Text& a, const Text& b) { return a.bad() == b.bad() && a.str() == b.str(); };
  for (const Text& hay : hays) {
    for (const char* lit : lits) {
      const Text t(lit);
      const std::string where = "'" + hay.str() + "' / '" + lit + "'";
      EXPECT_TRUE(same_tri(Contains(hay, lit), Contains(hay, t))) << where;
      EXPECT_TRUE(same_tri(InList(hay, lit), InList(hay, t))) << where;
      EXPECT_TRUE(same_tri(InStarList(hay, lit), InStarList(hay, t))) << where;
      EXPECT_TRUE(same_tri(CharIn(hay, lit), CharIn(hay, t))) << where;
      EXPECT_TRUE(same_tri(hay == lit, hay == t)) << where;
      EXPECT_TRUE(same_num(InStr(hay, lit), InStr(hay, t))) << where;
      for (const Num& start : {Num(0), Num(1), Num(3), Num(40), Num::Bad()})
        EXPECT_TRUE(same_num(InStr(start, hay, lit), InStr(start, hay, t))) << where;
      for (const char* repl : {"", "\xF6\xF6", "a"}) {
        const Text r(repl);
        const Text want = Replace(hay, t, r);
        EXPECT_TRUE(same_text(Replace(hay, lit, repl), want)) << where;
        EXPECT_TRUE(same_text(Replace(hay, lit, r), want)) << where;
        EXPECT_TRUE(same_text(Replace(hay, t, repl), want)) << where;
      }
    }
  }
  // A bad find or replacement beside a literal fails the replacement.
  EXPECT_TRUE(Replace(Text("ab"), "a", Text::Bad()).bad());
  EXPECT_TRUE(Replace(Text("ab"), Text::Bad(), "a").bad());
}

TEST(Text, SearchesFindTheFirstPlaceAtEveryLength) {
  // Texts of every length around the sixteen places searched at once, the
  // needle at every place, a near miss (its first, second and last bytes
  // right) before it, from every start: the plain search's answer.
  for (std::size_t len = 0; len <= 50; ++len) {
    for (const std::string needle : {"ab", "abc", "ab#c", " ki ", "*kaksi*"}) {
      for (std::size_t at = 0; at + needle.size() <= len; ++at) {
        std::string hay(len, '.');
        hay.replace(at, needle.size(), needle);
        std::string miss = needle;
        if (miss.size() > 3) miss[2] = '-';
        if (miss != needle && at >= miss.size()) hay.replace(at - miss.size(), miss.size(), miss);
        for (std::size_t start = 1; start <= len; ++start) {
          const std::size_t want = hay.find(needle, start - 1);
          EXPECT_EQ(InStr(static_cast<long long>(start), hay, needle).Int(),
                    want == std::string::npos ? 0 : static_cast<long long>(want) + 1)
              << "'" << needle << "' from " << start << " in '" << hay << "'";
        }
        const std::string inner = needle.substr(1, needle.size() - 2);
        EXPECT_EQ(core::FramedIn(hay, needle[0], inner, needle.back()), true) << hay;
        EXPECT_EQ(core::FramedIn(hay, needle[0], inner + "x", needle.back()), false) << hay;
      }
    }
  }
}

TEST(Text, ShortTextsFindTheFirstOfRepeatedNeedles) {
  // Texts up to 32 bytes are searched in one go from reads that may
  // overlap: a needle of one byte, a byte above 127 or a zero byte (the
  // padding of a short read), a needle twice or overlapping itself, at the
  // text's first and last places, from every start.
  const std::string zero(1, '\0');
  for (std::size_t len = 0; len <= 40; ++len) {
    for (const std::string needle : {std::string("a"), std::string("\xE4"), zero, std::string("aa"),
                                     std::string("a") + zero, std::string(" a "), std::string("aba")}) {
      for (std::size_t at = 0; at + needle.size() <= len; ++at) {
        std::string hay(len, '.');
        hay.replace(at, needle.size(), needle);
        hay.replace(len - needle.size(), needle.size(), needle);  // again at the end
        for (std::size_t start = 1; start <= len; ++start) {
          const std::size_t want = hay.find(needle, start - 1);
          EXPECT_EQ(core::FindIn(hay, needle, start - 1), want)
              << "'" << needle << "' from " << start << " in '" << hay << "'";
        }
        if (needle.size() >= 2) {
          const std::string inner = needle.substr(1, needle.size() - 2);
          const bool want = hay.find(needle) != std::string::npos;
          EXPECT_EQ(core::FramedIn(hay, needle[0], inner, needle.back()), want) << hay;
        }
      }
    }
  }
  // The empty word of a list: two framing characters side by side.
  for (const char* list : {"  ", " a  b ", "a b", " ", "", "a  "})
    EXPECT_EQ(core::FramedIn(list, ' ', "", ' '), std::string_view(list).find("  ") != std::string_view::npos) << list;
}

TEST(Text, SearchesAgreeWithThePlainSearchOnAwkwardBytes) {
  // Short texts of bytes that trip a search done a word at a time (zero,
  // 0x01 after the byte looked for, 0x80, 0x7F, 0x81, letters above 127):
  // the plain search's answer for every start.
  const char bytes[] = {'a', 'b', ' ', '\x01', '\x80', '\xE4', '\0', '\x7F', '\x81', '\xFF'};
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  for (int round = 0; round < 20000; ++round) {
    std::string hay(next(34), ' ');
    for (char& c : hay) c = bytes[next(10)];
    std::string needle(2 + next(4), ' ');
    for (char& c : needle) c = bytes[next(10)];
    const std::size_t from = next(static_cast<std::uint32_t>(hay.size()) + 1);
    ASSERT_EQ(core::FindIn(hay, needle, from), std::string_view(hay).find(needle, from))
        << round << ": '" << needle << "' from " << from << " in '" << hay << "'";
    ASSERT_EQ(core::FramedIn(hay, needle[0], std::string_view(needle).substr(1, needle.size() - 2), needle.back()),
              hay.find(needle) != std::string::npos)
        << round;
  }
}

// Joining gives every byte of both sides at every pair of lengths around
// the short copies' steps (3, 4, 7, 8, 16, 17) and past the stack buffer.
TEST(Text, JoinsKeepEveryByteAtEveryLength) {
  std::string left;
  std::string right;
  for (int i = 0; i < 300; ++i) {
    left += static_cast<char>('a' + i % 26);
    right += static_cast<char>(i % 7 == 0 ? '\xE4' : 'A' + i % 26);
  }
  for (std::size_t n : {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 255, 256, 257, 300}) {
    for (std::size_t k : {0, 1, 3, 4, 7, 8, 16, 17, 200}) {
      const std::string a = left.substr(0, n);
      const std::string b = right.substr(300 - k);
      EXPECT_EQ((Text(a) + Text(b)).str(), a + b) << n << " + " << k;
      EXPECT_EQ((Text(a) + b.c_str()).str(), a + b) << n << " + " << k;
    }
  }
}

TEST(Text, InStrFindsFromOneAndFailsOnBadStart) {
  EXPECT_EQ(InStr("talossa", "ss").value(), 5);
  EXPECT_EQ(InStr("talossa", "x").value(), 0);
  EXPECT_EQ(InStr(6, "talossa", "s").value(), 6);
  EXPECT_EQ(InStr(8, "talossa", "a").value(), 0);  // start past the end
  EXPECT_EQ(InStr("abc", "").value(), 1);          // empty needle at the start
  EXPECT_EQ(InStr(3, "abc", "").value(), 3);
  EXPECT_EQ(InStr("", "").value(), 0);             // nothing in an empty text
  EXPECT_EQ(InStr("", "a").value(), 0);
  EXPECT_TRUE(InStr(0, "abc", "a").bad());
  EXPECT_EQ(InStrRev("a-b-c", "-").value(), 4);
  EXPECT_EQ(InStrRev("a-b-c", "-", 3).value(), 2);
  EXPECT_EQ(InStrRev("abc", "x").value(), 0);
}

TEST(Text, EqualsIgnoringCaseFollowsTheCodePage) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"\xC4ITI", "\xE4iti", true},   // Äiti
      {"\x8A", "\x9A", true},          // Š and š
      {"\xDF", "SS", false},           // ß has no capital of its own
      {"", "", true},
      {"a", "", false},
      {"talo", "talot", false},
      {"TALO", "talo", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EqualsIgnoringCase(c.a, c.b).is_true(), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(EqualsIgnoringCase(c.b, c.a).is_true(), c.equal) << c.b << " / " << c.a;
  }
  EXPECT_TRUE(EqualsIgnoringCase(Mid("x", 0), "").failed());
}

TEST(Text, ValReadsTheNumberAtTheStart) {
  struct Case {
    const char* s;
    double v;
  } cases[] = {{"8:n", 8},   {"5.", 5},     {"12.5kg", 12.5}, {"  7", 7}, {"-3", -3},
               {"+4", 4},    {"abc", 0},    {"", 0},          {".5", 0.5}, {"1 2", 12},
               {"3.4.5", 3.4}, {"1990-luvulla", 1990}, {"\t9", 9}, {"x12", 0}, {"\xE4" "12", 0},
               {"/7", 0},    {"-", 0},      {" ", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.s).value(), c.v) << c.s;
  EXPECT_FALSE(Val("x").bad());
}

TEST(Text, CaseFollowsTheCodePageLetters) {
  EXPECT_EQ(UCase("\xE4\xF6\xE5\xE9 talo").str(), "\xC4\xD6\xC5\xC9 TALO");  // äöåé
  EXPECT_EQ(LCase("\xC4\xD6\xC5\xC9 TALO").str(), "\xE4\xF6\xE5\xE9 talo");
  EXPECT_EQ(UCase("\x9A\x9E\xFF").str(), "\x8A\x8E\x9F");  // š ž ÿ
  EXPECT_EQ(UCase("\xDF\xF7\xD7").str(), "\xDF\xF7\xD7");  // ß ÷ × stay
  EXPECT_EQ(LCase("123-?").str(), "123-?");
}

// A long text is lowered a block at a time where a block needs nothing: a
// capital or a letter past ASCII at any place of a block, and in the tail
// after the last whole block, is lowered as the table says.
TEST(Text, LongTextsAreLoweredAsTheTableSays) {
  std::string plain;
  for (int i = 0; i < 300; ++i) plain += "house ";  // 1800 bytes, over the length kept lowered
  for (const std::size_t at : {std::size_t{0}, std::size_t{15}, std::size_t{16}, std::size_t{517}, plain.size() - 1}) {
    for (const int c : std::initializer_list<int>{'A', 'Z', '@', '[', 0xC4, 0x8A, 0xD7, 0x9F, 0xFF}) {
      std::string text = plain;
      text[at] = static_cast<char>(c);
      std::string want = text;
      want[at] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      EXPECT_EQ(LCase(Text(text)).str(), want) << at << " " << c;
    }
  }
  EXPECT_EQ(LCase(Text(plain)).str(), plain);
}

TEST(Text, ReplaceIsOnePassWithoutOverlap) {
  struct Case {
    const char* s;
    const char* find;
    const char* repl;
    const char* expected;
  } cases[] = {
      {"@@@@@@", "@@@@", "@@", "@@@@"},         // inserted text is not searched again
      {"aaa", "a", "aa", "aaaaaa"},
      {"the the", "the", "a", "a a"},
      {"abc", "", "x", "abc"},                  // empty find changes nothing
      {"", "a", "b", ""},
      {"Is is", "is", "xs", "Is xs"},           // case-sensitive
  };
  for (const auto& c : cases)
    EXPECT_EQ(Replace(c.s, c.find, c.repl).str(), c.expected) << c.s << " / " << c.find;
}

TEST(Text, WholeWordReplaceLeavesWordsThatContainTheFind) {
  EXPECT_EQ(ReplaceWholeWord("in inn in, tin in", "in", "at").str(), "at inn at, tin at");
  EXPECT_EQ(ReplaceWholeWord("on", "on", "upon").str(), "upon");
  EXPECT_EQ(ReplaceWholeWord("p\xE4\xE4 p\xE4", "p\xE4", "x").str(), "p\xE4\xE4 x");  // ä is a letter
}

// A list written in place is kept by its place and a word is passed over
// by its first and last letters: the answers are those of the same list as
// a text, for a word of two of the list's words, a blank at either end, an
// empty word, capitals, and letters that share no word's first or last.
// (Asked of the core's searches themselves: the test is compiled without
// the optimiser, which alone tells InList and LCaseIn a literal's length.)
#define EXPECT_LITERAL_LIST_AS_TEXT(list)                                                                 \
  for (const char* w : kListWords) {                                                                    \
    const std::size_t n = std::strlen(list);                                                            \
    const bool in = n >= core::kLongLiteralList ? core::InIndexedLiteral(list, n, w)                    \
                                                : core::InShortLiteral(list, n, w);                     \
    EXPECT_EQ(in, InList(Text(w), Text(list)).is_true()) << "'" << w << "' in '" << list << "'";        \
    EXPECT_EQ(core::LoweredInLiteral(list, n, w), LCaseIn(Text(w), Text(list)).is_true())               \
        << "'" << w << "' lowered in '" << list << "'";                                                 \
  }
TEST(Text, ListsWrittenInPlaceAnswerAsTexts) {
  static const char* const kListWords[] = {
      "",     " ",    "ei",   "EI",      "ole",   "ei ole", "ole ei", " ei",  "ei ",  "e",    "i",
      "on",   "\xE4iti", "\xC4iti", "d\xE4iti", "aiti", "talo", "Talo", "TALO", "talot", "alo",  "ei  ole",
      "kissa", "koira ja kissa", "ja", "x",  "\xF6", "\xD6"};
  EXPECT_LITERAL_LIST_AS_TEXT(" ei ole on ");
  EXPECT_LITERAL_LIST_AS_TEXT(" \xE4iti talo ");
  EXPECT_LITERAL_LIST_AS_TEXT(" ei  ole ");  // a double blank holds the empty word
  EXPECT_LITERAL_LIST_AS_TEXT("ei ole");     // no blank at the ends
  EXPECT_LITERAL_LIST_AS_TEXT(" \xF6 ");
  EXPECT_LITERAL_LIST_AS_TEXT("");
  // Long enough for the index of its words.
  EXPECT_LITERAL_LIST_AS_TEXT(
      " yksi kaksi kolme nelj\xE4 viisi kuusi seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen koira ja kissa "
      "talo talot \xE4iti is\xE4 sisko veli mummo pappa t\xE4ti set\xE4 eno serkku ");
  EXPECT_TRUE(core::LoweredInLiteral(" \xE4iti talo ", 11, "\xC4iti"));
  EXPECT_FALSE(core::InShortLiteral(" \xE4iti talo ", 11, "\xC4iti"));
  EXPECT_TRUE(core::InShortLiteral(" ei ole on ", 11, "ei ole"));
  EXPECT_TRUE(LCaseIn(Text::Bad(), " ei ole ").failed());
}
#undef EXPECT_LITERAL_LIST_AS_TEXT

TEST(Text, ListAndCharacterTests) {
  EXPECT_TRUE(InList("he", " he his him ").is_true());
  EXPECT_FALSE(InList("hi", " he his him ").is_true());
  EXPECT_FALSE(InList("", " he his ").is_true());
  EXPECT_TRUE(InList("", " he  his ").is_true());  // a double blank holds the empty word
  EXPECT_TRUE(InStarList("on", "*ei*on*").is_true());
  EXPECT_FALSE(InStarList("o", "*ei*on*").is_true());
  EXPECT_TRUE(CharIn("", ".,!?").is_true());        // an empty character passes
  EXPECT_TRUE(CharIn("?", ".,!?").is_true());
  EXPECT_FALSE(CharIn("a", ".,!?").is_true());
  EXPECT_TRUE(FirstIsDigit("").is_true());
  EXPECT_TRUE(FirstIsDigit("3rd").is_true());
  EXPECT_FALSE(LastIsDigit("3rd").is_true());
  EXPECT_TRUE(BeginsWithCapital("\xC4iti").is_true());  // Äiti
  EXPECT_FALSE(BeginsWithCapital("\xE4iti").is_true());
  EXPECT_TRUE(BeginsWithCapital("7").is_true());
  EXPECT_TRUE(BeginsWithCapital("").is_true());
  // A capital letter, never a sign or a digit ("\x97" is the dash "—").
  EXPECT_TRUE(BeginsWithCapitalLetter("\xC4iti").is_true());
  EXPECT_FALSE(BeginsWithCapitalLetter("\xE4iti").is_true());
  EXPECT_FALSE(BeginsWithCapitalLetter("\x97").is_true());
  EXPECT_FALSE(BeginsWithCapitalLetter("7").is_true());
  EXPECT_FALSE(BeginsWithCapitalLetter("").is_true());
  EXPECT_TRUE(BeginsWithSmall("").is_true());
  EXPECT_TRUE(BeginsWith("talossa", "talo").is_true());
  EXPECT_FALSE(BeginsWith("ta", "talo").is_true());
  EXPECT_TRUE(EndsWith("talossa", "").is_true());
  EXPECT_TRUE(EqualsIgnoringCase("\xC4ITI", "\xE4iti").is_true());
}

TEST(Text, ComparisonsWithABadSideFail) {
  Text bad = Mid("abc", 0);
  EXPECT_TRUE((bad == "x").failed());
  EXPECT_TRUE((bad != "x").failed());
  EXPECT_TRUE(InList(bad, " x ").failed());
  EXPECT_TRUE((Len(bad) > 0).failed());
  EXPECT_TRUE((Num(1) / 0).bad());
}

// An index is the whole number nearest the value, halves to even; a whole
// value comes back as it is, however large, and a slot outside the array
// (after rounding) cannot be read.
TEST(Text, IndicesRoundToTheNearestWholeNumber) {
  struct IntCase {
    double value;
    long long expected;
  };
  const IntCase cases[] = {
      {3, 3},
      {-0.0, 0},
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-0.4, 0},
      {-0.6, -1},
      {2.4999999999999996, 2},
      {9.0e15, 9'000'000'000'000'000},
      {9'007'199'254'740'994.0, 9'007'199'254'740'994},
      {-9'007'199'254'740'994.0, -9'007'199'254'740'994},
      {4.0e18, 4'000'000'000'000'000'000},
      {-9'223'372'036'854'775'808.0, std::numeric_limits<long long>::min()},
  };
  for (const IntCase& c : cases) EXPECT_EQ(Num(c.value).Int(), c.expected) << c.value;

  CheckedArray<Text> slots(4);
  slots.items()[0] = "zero";
  slots.items()[4] = "four";
  struct SlotCase {
    double index;
    const char* expected;
  };
  const SlotCase slot_cases[] = {
      {-0.4, "zero"}, {-0.6, kBad}, {-1, kBad}, {4.4, "four"}, {4.5, "four"}, {4.6, kBad}, {5, kBad}, {4.0e18, kBad},
  };
  for (const SlotCase& c : slot_cases) EXPECT_EQ(Show(slots(Num(c.index)).get()), c.expected) << c.index;
}

}  // namespace
// A short text looked through a word at a time finds the character at
// every place and every length, across the eight-byte reads, and no byte
// that differs from it in one bit (a high byte, a neighbour).
TEST(Text, WordReadsFindACharacterAtEveryPlace) {
  const char others[] = {'a', '\x00', '\xA0', '\x21', '\x1F', '\x3B', '\xFF'};
  for (std::size_t n = 0; n <= 40; ++n) {
    for (char other : others) {
      std::string s(n, other);
      EXPECT_FALSE(core::HoldsByte(s, ' ')) << n;
      EXPECT_FALSE(core::HoldsEither(s, ' ', '#')) << n;
      for (std::size_t at = 0; at < n; ++at) {
        s[at] = ' ';
        EXPECT_TRUE(core::HoldsByte(s, ' ')) << n << " at " << at;
        EXPECT_TRUE(core::HoldsEither(s, '#', ' ')) << n << " at " << at;
        s[at] = other;
      }
    }
  }
  // Only the text's own bytes count, not those read around it.
  const std::string padded = "  abc  ";
  EXPECT_FALSE(core::HoldsByte(std::string_view(padded).substr(2, 3), ' '));
  EXPECT_FALSE(core::HoldsByte(std::string_view(padded).substr(2, 0), ' '));
}

}  // namespace parlento
