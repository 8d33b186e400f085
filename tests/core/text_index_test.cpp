// The indexes behind searches on long texts give exactly the plain search's
// answers: the first position, no key where its closing character is
// missing, the text replaced between searches, keys the index cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"
#include "core/text_index.h"

namespace parlento {
namespace {

long long Plain(const std::string& text, char open, const std::string& key, char close) {
  Num n = InStr(Text(text), Text(std::string(1, open) + key + std::string(1, close)));
  return n.bad() ? -1 : n.Int();
}

TEST(KeyIndexTest, AnswersAsThePlainSearch) {
  std::vector<std::string> texts = {
      "\n\r\ntalo;1F2:1\r\ntalo;2A:5\r\ntalot;3B:1\r\ntal\r\nta;9:1\r\n;7:1\r",  // repeated key: the first
      "\ntalo",                    // no closing character
      "talo;x\nkissa;1",            // a key before the first opening character is no key
      "\n\n\nab;\nab;cd;\n",        // empty stretches, two closings
      "",
      "xxx",
  };
  // The same stretches across the sixteen characters read at once.
  texts.push_back(texts[2] + texts[3] + std::string(13, 'x') + texts[0] + texts[3] + texts[1]);
  const std::vector<std::string> keys = {"talo", "talot", "tal", "ta", "", "kissa", "ab", "ab;cd", "a\nb", "cd"};
  KeyIndex index('\n', ';');
  for (int round = 0; round < 2; ++round) {  // the second round finds every text indexed anew
    for (const std::string& text : texts) {
      for (const std::string& key : keys) {
        Num found = index.Find(Text(text), Text(key));
        ASSERT_FALSE(found.bad());
        EXPECT_EQ(found.Int(), Plain(text, '\n', key, ';')) << "text " << text << " key " << key;
      }
    }
  }
  EXPECT_TRUE(index.Find(Text::Bad(), "talo").bad());
  EXPECT_TRUE(index.Find("\ntalo;", Text::Bad()).bad());
}

// The table is sized from the text's length and grows while the scan
// fills it: texts whose keys stand denser than that (one-letter words, a
// key in every other character) must still give every key its first
// place, across the growth, at the text's first and last characters too.
TEST(KeyIndexTest, DenseKeysGrowTheTableAndKeepTheirFirstPlaces) {
  struct Case {
    const char* name;
    char open;
    char close;
    std::string text;
  };
  std::string letters = " ";  // " a b c ... " twice: every key repeated after the growth
  for (int round = 0; round < 2; ++round)
    for (char c = 'a'; c <= 'z'; ++c) letters += std::string(1, c) + " ";
  std::string numbers = " ";  // hundreds of short keys, a double blank among them
  for (int i = 0; i < 400; ++i) numbers += std::to_string(i % 300) + (i == 200 ? "  " : " ");
  std::string lines;  // headwords of one letter, a line of three characters
  for (int i = 0; i < 300; ++i) lines += "\n" + std::string(1, static_cast<char>('a' + i % 26)) + ";";
  const Case cases[] = {
      {"empty", ' ', ' ', ""},
      {"only blanks", ' ', ' ', "     "},
      {"one key filling the text", ' ', ' ', " a "},
      {"letters", ' ', ' ', letters},
      {"numbers", ' ', ' ', numbers},
      {"lines", '\n', ';', lines},
      {"lines closed at the very end", '\n', ';', lines + "\nzz;"},
  };
  std::vector<std::string> keys = {"", "a", "z", "zz", "b c", "0", "1", "299", "300", "200", "q", "a\nb"};
  for (int i = 0; i < 300; i += 37) keys.push_back(std::to_string(i));
  for (const Case& c : cases) {
    KeyIndex index(c.open, c.close);
    for (const std::string& key : keys) {
      EXPECT_EQ(index.Find(Text(c.text), Text(key)).Int(), Plain(c.text, c.open, key, c.close))
          << c.name << ": key '" << key << "'";
    }
  }
}

TEST(KeyIndexTest, KeysOfEveryLengthAreToldApart) {
  // Keys of 1 to 20 characters that differ in one middle character, or
  // only in length, or hold letters above 127: a key is hashed from a few
  // reads that may overlap, and none of these may answer for another.
  std::vector<std::string> keys;
  for (std::size_t n = 1; n <= 20; ++n) {
    keys.push_back(std::string(n, 'a'));
    std::string mid(n, 'a');
    mid[n / 2] = '\xE4';
    keys.push_back(mid);
  }
  std::string text = "\n";
  for (std::size_t i = 0; i < keys.size(); i += 2) text += keys[i] + ";1:1\r\n";  // the plain ones only
  KeyIndex index('\n', ';');
  for (const std::string& key : keys) {
    EXPECT_EQ(index.Find(Text(text), Text(key)).Int(), Plain(text, '\n', key, ';')) << key.size() << " " << key;
  }
}

TEST(KeyIndexTest, KeysThatHoldTheClosingCharacter) {
  // A phrase stands where its first word stands as a key and the rest
  // follows: not always at that word's first place, sometimes at none.
  struct Case {
    char open;
    char close;
    const char* text;
  } cases[] = {
      {' ', ' ', " a x a b  c a b c d a "},  // "a b" at its second "a"; a double blank
      {' ', ' ', "a b c "},                   // no blank before the first word
      {'\n', ';', "\nab;x;\nab;cd;1\ncd;ab;"},  // headwords followed by ";" and more
  };
  const char* keys[] = {"a b", "a b c", "b c d a", "c a", "a b c d a", " c", " ", "x a", "d a", "q r", "ab;cd",
                        "ab;x", "ab;cd;1", "cd;ab", "ab;q", "a\nb", ";cd", "b  c"};
  for (const auto& c : cases) {
    KeyIndex index(c.open, c.close);
    for (int round = 0; round < 2; ++round) {  // the places are linked at the first such key
      for (const char* key : keys) {
        EXPECT_EQ(index.Find(Text(c.text), Text(key)).Int(), Plain(c.text, c.open, key, c.close))
            << "'" << c.text << "' key '" << key << "'";
      }
    }
  }
}

// A key holding the opening or closing character is not a key of the
// index: it is found where the plain search finds it. Long keys are looked
// through eight characters at a time, so the character stands at every
// place of keys of 1 to 20 characters.
TEST(KeyIndexTest, KeysHoldingTheFramingCharactersAtEveryPlace) {
  for (std::size_t n = 1; n <= 20; ++n) {
    for (std::size_t at = 0; at < n; ++at) {
      for (char c : {'\n', ';', '\xE4'}) {
        std::string key(n, 'a');
        key[at] = c;
        const std::string text = "\n" + key + ";1\n" + std::string(n, 'a') + ";2\n";
        KeyIndex index('\n', ';');
        EXPECT_EQ(index.Answers(key), c == '\xE4') << n << " " << at;
        EXPECT_EQ(index.Find(Text(text), Text(key)).Int(), Plain(text, '\n', key, ';')) << n << " " << at << " " << int(c);
      }
    }
  }
}

TEST(KeyIndexTest, VerbRecordKeys) {
  KeyIndex index('/', '#');
  const Text records = "/ottaa#a/b/antaa#x/ottaa#y/";
  EXPECT_EQ(index.Find(records, "ottaa").Int(), 1);
  EXPECT_EQ(index.Find(records, "antaa").Int(), 11);
  EXPECT_EQ(index.Find(records, "b").Int(), 0);  // "/b/" has no "#"
  // The records replaced by a table of other content are indexed anew.
  EXPECT_EQ(index.Find(Text("/antaa#z/"), "antaa").Int(), 1);
  EXPECT_EQ(index.Find(Text("/antaa#z/"), "ottaa").Int(), 0);
}

TEST(LongListTest, AnswersAsThePlainSearch) {
  std::string list = "first";  // no blank before: not a word of the list
  for (int i = 0; i < 60; ++i) list += " name" + std::to_string(i);
  list += " ann  anna last";  // a double blank holds the empty word; no blank after "last"
  ASSERT_GE(list.size(), core::kLongList);
  const std::vector<std::string> words = {"name7", "name70", "ann", "anna", "", "first", "last",
                                          "name1 name2", "e1 n", "nam", "x"};
  // Three times: first plain, then indexed, then indexed again.
  for (int round = 0; round < 3; ++round) {
    for (const std::string& w : words) {
      const bool plain = list.find(" " + w + " ") != std::string::npos;
      EXPECT_EQ(InList(Text(w), Text(list)).is_true(), plain) << "'" << w << "' round " << round;
    }
  }
  // The list changed: the index of the old one does not answer for it.
  std::string other = list;
  other.replace(other.find(" name7 "), 7, " nameX ");
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(InList("name7", Text(other)).is_true());
    EXPECT_TRUE(InList("nameX", Text(other)).is_true());
    EXPECT_TRUE(InList("name7", Text(list)).is_true());
  }
  EXPECT_TRUE(InList(Text::Bad(), Text(list)).failed());
}

TEST(LongListTest, ACopyThatChangesIsNotAnsweredByTheOldIndex) {
  std::string words;
  for (int i = 0; i < 60; ++i) words += " name" + std::to_string(i);
  words += " ";
  const Text list(words);
  for (int round = 0; round < 3; ++round) EXPECT_TRUE(InList("name7", list).is_true());
  // A copy shares the list's index until it changes, whichever way it changes.
  Text copy = list;
  EXPECT_TRUE(InList("name7", copy).is_true());
  MidSet(copy, static_cast<long long>(words.find("name7 ") + 1), "nameX");  // same length, same place
  EXPECT_FALSE(InList("name7", copy).is_true());
  EXPECT_TRUE(InList("nameX", copy).is_true());
  Text moved = list;
  Text taken = std::move(moved);
  moved = "";
  moved += Text(" name7 ");
  EXPECT_TRUE(InList("name7", taken).is_true());
  EXPECT_FALSE(InList("name8", moved).is_true());
  copy = list;
  copy += Text("extra ");
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(InList("extra", copy).is_true());
    EXPECT_FALSE(InList("extra", list).is_true());
  }
  // A bucket in the holder, searched form after form.
  KeyIndexes buckets('\n', ';');
  Text bucket = "\n\r\ntalo;1:1\r\ntalot;2:1\r";
  for (int round = 0; round < 3; ++round) EXPECT_EQ(buckets.Find(bucket, "talot").Int(), 13);
  Text held = bucket;
  MidSet(held, 4, "kyla");
  EXPECT_EQ(buckets.Find(held, "talo").Int(), 0);
  EXPECT_EQ(buckets.Find(held, "kyla").Int(), 3);
  EXPECT_EQ(buckets.Find(bucket, "talo").Int(), 3);
}

// Long lists lowered for every word (the names) are lowered once and kept:
// lists taken in turn, more of them than are kept, give their own lower
// case every time, and a changed copy of a kept lower case is not answered
// by its index.
TEST(LongListTest, LoweredListsAnswerAsThePlainSearch) {
  std::vector<std::string> lists;
  for (int n = 0; n < 10; ++n) {
    std::string l = " ";
    for (int i = 0; i < 150; ++i) l += "Nimi" + std::to_string(n) + "x" + std::to_string(i) + "\xC4 ";
    lists.push_back(l);
  }
  for (int round = 0; round < 3; ++round) {
    for (int n = 0; n < 10; ++n) {
      const Text lower = LCase(lists[n]);
      ASSERT_EQ(lower.str().size(), lists[n].size());
      EXPECT_EQ(lower.str().substr(0, 11), " nimi" + std::to_string(n) + "x0\xE4 n");
      const std::string word = "nimi" + std::to_string(n) + "x7\xE4";
      EXPECT_TRUE(InList(Text(word), lower).is_true()) << n;
      EXPECT_FALSE(InList(Text("nimi" + std::to_string((n + 1) % 10) + "x7\xE4"), lower).is_true()) << n;
      Text changed = lower;
      MidSet(changed, static_cast<long long>(lower.str().find(word) + 1), "n1m1");
      EXPECT_FALSE(InList(Text(word), changed).is_true()) << n;
    }
  }
  EXPECT_TRUE(LCase(Text::Bad()).bad());
}

// Kept buckets are indexed when they come in (Adopt) and their copies go
// straight to the index by their tag. Two buckets of one length with the
// same beginning and end share a fingerprint, so one index serves them in
// turn: a copy of the first must not be answered by the index made anew
// for the second, nor a changed copy by either.
TEST(KeyIndexesTest, KeptBucketsSharingAFingerprintAnswerAsThePlainSearch) {
  const std::string head = "\n\r\n" + std::string(70, 'a') + ";1:1\r";
  const std::string tail = "\r\n" + std::string(70, 'z') + ";9:1\r";
  const Text first(head + "\ntalo;2:1\r\nkissa;3:1" + tail);
  const Text second(head + "\nkissa;2:1\r\ntalo;3:1" + tail);
  ASSERT_EQ(first.size(), second.size());
  KeyIndexes buckets('\n', ';');
  buckets.Adopt(first);
  buckets.Adopt(second);  // the shared index is made anew for the second
  const Text held_first = first, held_second = second;  // copies keep the tags
  for (int round = 0; round < 2; ++round) {
    for (const char* key : {"talo", "kissa", "koira", ""}) {
      SCOPED_TRACE(key);
      EXPECT_EQ(buckets.Find(held_first, key).Int(), Plain(first.str(), '\n', key, ';'));
      EXPECT_EQ(buckets.Find(held_second, key).Int(), Plain(second.str(), '\n', key, ';'));
    }
  }
  Text changed = held_first;
  MidSet(changed, static_cast<long long>(first.str().find("talo;") + 1), "tila");
  EXPECT_EQ(buckets.Find(changed, "talo").Int(), 0);
  EXPECT_EQ(buckets.Find(changed, "tila").Int(), Plain(changed.str(), '\n', "tila", ';'));
  EXPECT_EQ(buckets.Find(held_first, "talo").Int(), Plain(first.str(), '\n', "talo", ';'));
}

}  // namespace
}  // namespace parlento
