// Post-edit of one translated English sentence: clean-up, a few rewrites
// that depend on the whole sentence, the two blocks of the correction list,
// and the final corrections.
#include <algorithm>
#include <cstring>

#include "core/cp1252.h"
#include "core/word_marks.h"
#include "core/window.h"
#include "engine/post_edit.h"
#include "english/finishing.h"
#include "engine/procedures.h"
#include "engine/sentence_state.h"
#include "engine/fixed_countries.h"
#include "engine/fixed_people.h"

namespace parlento {

namespace {
void FinaliseReadSentence();

// The sentence ends with a "ja" the user typed last ("Maito ja", a list
// cut short, or a line of its own): its "and" is the user's word, not one
// the rules left over.
bool EndsWithTypedJa(const Text& source) {
  if (source.bad()) return false;
  const std::string& s = source.str();
  std::size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '.')) --end;
  return end >= 2 && cp1252::Lower(static_cast<unsigned char>(s[end - 2])) == 'j' &&
         cp1252::Lower(static_cast<unsigned char>(s[end - 1])) == 'a' && (end == 2 || s[end - 3] == ' ');
}
}  // namespace

void FinaliseOutputSentence() {
  Text& R = SentenceResult;
  // A question read without its opening address is post-edited as it was
  // read, and gets the address back in front at the end.
  const Text typed_whole = SourceSentences(SentenceIndex);
  const OpeningAddress address =
      typed_whole.bad() ? OpeningAddress() : FinnishOpeningAddressOfQuestion(typed_whole.str());
  if (address.length > 0) {
    std::string question = typed_whole.str().substr(address.length);
    question[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(question[0])));
    SourceSentences(SentenceIndex) = Text(question);
  }
  FinaliseReadSentence();
  if (address.length > 0) {
    SourceSentences(SentenceIndex) = typed_whole;
    if (!R.bad() && !R.str().empty()) {
      std::string s = R.str();
      // (Not "I", nor a name the user wrote with its capital.)
      const unsigned char first = static_cast<unsigned char>(typed_whole.str()[address.length]);
      const bool name = cp1252::Lower(first) != first;
      if (!name && !(s.size() > 1 && s[0] == 'I' && s[1] == ' ')) {
        s[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[0])));
      }
      R = Text(address.finnish + ", " + s);
    }
  }
}

namespace {
void FinaliseReadSentence() {
  Text& R = SentenceResult;
  // Clean-up of blanks and punctuation.
  TrimInPlace(R);
  RewriteResult("  ", " ");
  if (EndsWith(R, ",")) R = Left(R, Len(R) - 1) + ".";
  RewriteResult("  ", " ");
  RewriteResult(",,", ",");
  RewriteResult(",.", ".");
  RewriteResult("  ", " ");
  RewriteResult("^", " ");
  RewriteResult("Fsb", "FSB");
  RewriteResult("fsb", "FSB");
  if (R == ".") R = Text("-");
  // (Not the user's own last "ja": "x\r\n ja" lost its line's word.)
  if (!EndsWithTypedJa(SourceSentences(SentenceIndex).get())) {
    if (EndsWith(R, " and.")) RewriteResult(" and.", ".");
    if (EndsWith(R, " and")) R = Left(R, Len(R) - 4);
  }
  // Only the first "Û"; the first block turns the others.
  Num p;
  p = InStr(R, "\333");
  if (p > 0) MidSet(R, p, 1, "-");
  // The sentence ends as its source did.
  if (S(SourceTokenCount) == "." && !EndsWith(R, ".")) R = R + ".";
  if (S(SourceTokenCount) == ":" && !EndsWith(R, ":")) R = R + ":";
  if (R != "") {
    UpperFirstLetter(R);
    // A closing quote whose opening one is gone takes every quote with it;
    // an opening quote kept in front of the sentence has its closing one,
    // and so does a sentence that holds no more quotes than its source (a
    // quote the user typed alone stays: "Talo\" on iso.").
    p = InStr(R, "\"");
    if (p > 0 && Mid(R, p + 1, 1) == " " && !Contains(sentence::OpeningMarks, "\"")) {
      const std::string& source = SourceSentences(SentenceIndex).get().str();
      const auto quotes = [](const std::string& t) { return std::count(t.begin(), t.end(), '"'); };
      // (Not one standing between two held characters: it keeps their runs
      // apart, and taken out it joined them, "\0\0 \"\".)\0\"\0H" gave
      // "\0\0H" for its last word.)
      if (quotes(R.str()) < quotes(source)) {
        R = WithoutMarksApartFromHeld(R, '"');
        // (One that opened the sentence leaves no blank before its first
        // word: the blank opened the line, an indentation never typed,
        // ",\x93 s\x04)1\x93 a" gave " s\x04)\x93 1\x93 a". Before a mark the
        // blank stays: it keeps ".house" of "\" .house" from reading as a
        // leftover stop.)
        if (!R.bad() && R.str().size() > 1 && R.str()[0] == ' ' &&
            cp1252::IsWordByte(static_cast<unsigned char>(R.str()[1]))) {
          R = LTrim(R);
        }
      }
    }
  }
  RewriteResult("\r", "");
  RewriteResult("\n", "");
  RewriteResult("  ", " ");
  RewriteResult(" ,", ",");

  // Rewrites that depend on the whole sentence.
  // (The tests below are joined texts' tests, evaluated whole: a find the
  // sentence cannot hold is ruled out before them.)
  // "The income dropped" speaks of a calculation.
  if (ResultMayHold(" dropped ")) {
    if (Contains(R, " dropped ") && Contains(R, " income")) RewriteResult(" dropped ", " calculated ");
  }
  // "The doctor cut" speaks of an operation.
  if (ResultMayHold("doctor") || ResultMayHold("hospital")) {
    if (Contains(R, "doctor") || Contains(R, "hospital")) {
      if (Contains(R, "cut")) RewriteResult(" cut", " operation");
    }
  }
  if (EndsWith(R, " the")) R = Left(R, Len(R) - 4);
  if (EndsWith(R, " the.")) R = Left(R, Len(R) - 5) + ".";
  // A quote before "s" is a genitive's apostrophe where it follows a
  // word's last letter; one opening the sentence or a word ("\"sana\"")
  // is the user's quote (") \u201c\u201cs" gave ")'s\u201c\u201c": its quotes
  // went after the apostrophe). Nor is one the user typed there: a word
  // with a quote before its "s" that no rule read is copied as typed, and
  // its quote is the user's ("a\u201cs" gave "A's\u201c", an apostrophe
  // invented and the quote moved).
  if (!R.bad() && R.str().find("\"s") != std::string::npos) {
    const auto after_letter = [](const std::string& text, std::size_t at) {
      const unsigned char before = at > 0 ? static_cast<unsigned char>(text[at - 1]) : ' ';
      return before != static_cast<unsigned char>(cp1252::kHeldClose) && cp1252::IsWordByte(before);
    };
    const Text& source = SourceSentences(SentenceIndex).get();
    bool typed_there = false;
    if (!source.bad()) {
      const std::string& s = source.str();
      for (std::size_t at = s.find("\"s"); at != std::string::npos && !typed_there; at = s.find("\"s", at + 1)) {
        typed_there = after_letter(s, at);
      }
    }
    std::string r = R.str();
    for (std::size_t at = r.find("\"s"); at != std::string::npos && !typed_there; at = r.find("\"s", at + 1)) {
      if (after_letter(r, at)) r[at] = '\'';
    }
    R = Text(r);
  }
  // "Stone" in a sentence is the surname it glosses, unless the Stone age.
  if (ResultMayHold(" Stone ")) {
    if (!Contains(R, " Stone age")) RewriteResult(" Stone ", (Text(" ") + kStoneSurname + " ").str().c_str());
  }

  // The correction list.
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  ApplyCorrectionRows(R, EnglishCorrectionsFirstBlock(), typed);
  std::span<const CorrectionRow> second = EnglishCorrectionsSecondBlock();
  ApplyCorrectionRows(R, second.first(kSecondBlockYieldAfter), typed);
  Window().Yield();
  ApplyCorrectionRows(R, second.subspan(kSecondBlockYieldAfter), typed);
  // Row 614 of the second block gives every ")" a blank after it: where a
  // blank or a mark followed already, the blank it added goes ("(big)  is",
  // "(big) .", "(big (cat) )").
  RewriteResult(")  ", ") ");
  RewriteResult(") .", ").");
  RewriteResult(") ,", "),");
  for (int k = 0; k < 4 && ResultMayHold(") )") && Contains(R, ") )").is_true(); ++k) RewriteResult(") )", "))");

  // Final corrections.
  Window().Yield();
  CorrectEnglishOutput();
  Window().Yield();
  // Two quotes the rules put side by side are a quote and the stop; two
  // the user typed so ("\x94\x94") stay.
  if (ResultMayHold("\"\"") && !Contains(SourceSentences(SentenceIndex), "\"\"").is_true()) RewriteResult("\"\"", "\".");
  if (Right(R, 2) == "'s") R = Left(R, Len(R) - 2);
  CorrectTranslateVerb();
  // A country or language that the rules lowered ("speak swedish") takes its
  // capital again.
  if (!R.bad()) {
    std::string sentence = R.str();
    fixed::CapitaliseCountryWords(sentence);
    DropArticleBeforeNames(sentence, typed);
    // "pitkä" of a person: "he is tall", "a tall man".
    fixed::TallOfPeople(sentence);
    fixed::AdjectiveOfItsNoun(sentence);
    fixed::RunOutOfSupplies(sentence);
    fixed::WeatherOfAir(sentence);
    fixed::LessonOfSubject(sentence);
    if (sentence.find(" a police") != std::string::npos) fixed::OfficerOfPolice(sentence);
    // "Kello on nyt puoli neljä." gives "It is now half past three": the
    // time told of the clock (the hour's phrase read whole came after "Clock
    // is"); "Kello on rikki." keeps its clock.
    if (sentence.starts_with("Clock is ")) {
      std::size_t at = 9;
      for (const char* adverb : {"now ", "already ", "almost ", "nearly "})
        if (sentence.compare(at, std::strlen(adverb), adverb) == 0) at += std::strlen(adverb);
      if (sentence.compare(at, 10, "half past ") == 0) sentence.replace(0, 8, "It is");
    }
    fixed::IllnessHad(sentence, typed);
    fixed::HeardOnTheRadio(sentence);
    fixed::FinishedToTheEnd(sentence, typed);
    if (sentence != R.str()) R = Text(sentence);
  }
  FinishFinnishClauses();
}
}  // namespace

void CorrectEnglishOutput() {
  core::RunStrict([] { ApplyCorrectionRows(SentenceResult, EnglishFinalCorrections()); });
}

// "The program turns the text" -- a sentence about a text translates it.
void CorrectTranslateVerb() {
  core::RunStrict([] {
    Text& R = SentenceResult;
    static const char* const kTopics[] = {" sentence ", " word ", " document ", " text ", " page ", " language "};
    Num found;
    found = 0;
    for (const char* topic : kTopics) {
      if (found == 0) {
        if (ResultMayHold(topic)) found = InStr(R, topic);
      }
    }
    // No topic (the sentence is good, or the search above ended the
    // procedure): the tests below are false, and the sentence is not
    // lower-cased for them.
    if ((found == 0).is_true()) return;
    if (found > 0 && InStr(LCase(R), " turns ") > 0) {
      R = Replace(R, " Turns ", " Translates ");
      R = Replace(R, " turns ", " translates ");
    }
    if (found > 0 && InStr(LCase(R), "turned ") > 0) {
      R = Replace(R, " Turned ", " Translated ");
      R = Replace(R, " turned ", " translated ");
    }
  });
}

}  // namespace parlento
