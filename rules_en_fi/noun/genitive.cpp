// Genitives: a subject pronoun as a Finnish genitive pronoun
// (MakeGenitivePronoun), and after a preposition an English genitive in
// "'s" or "s'" or a possessive determiner with its noun
// (TranslateGenitiveAndPossessive: "to my house" gives "minun talolleni").
#include "core/word_marks.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/noun/noun.h"
#include "rules_en_fi/owner_subject.h"
#include "rules_en_fi/possessive_stem.h"
#include "core/text_finnish.h"

namespace parlento {

using namespace phrases;

#define PARLENTO_RULE_GROUP "en-fi.noun.genitive-pronoun"

namespace {

struct PronounRow {
  core::RuleSite site;
  const char* english;
  const char* genitive;
};

PronounRow kGenitivePronouns[] = {
    {{PARLENTO_RULE_GROUP, "i", __LINE__}, "i", "minun"},
    {{PARLENTO_RULE_GROUP, "you", __LINE__}, "you", "sinun"},
    {{PARLENTO_RULE_GROUP, "we", __LINE__}, "we", "meidän"_w},
    {{PARLENTO_RULE_GROUP, "they", __LINE__}, "they", "heidän"_w},
    {{PARLENTO_RULE_GROUP, "he", __LINE__}, "he", "hänen"_w},
    {{PARLENTO_RULE_GROUP, "she", __LINE__}, "she", "hänen"_w},
    {{PARLENTO_RULE_GROUP, "it", __LINE__}, "it", "sen"},
};

// Verbs of going somewhere: "to" after them is where one goes, not to whom
// ("brings honor to our class" is "luokallemme"); one is invited where one
// goes ("kutsui minut juhliinsa").
const char* const kMotionVerbs =
    " go goes going went gone come comes coming came run runs running ran walk walks walking walked"
    " drive drives driving drove driven return returns returning returned move moves moving moved"
    " hurry hurries hurried rush rushes rushed invite invites inviting invited ";

// Occasions a thing is got, given or made for ("for her birthday").
const char* const kOccasionNouns = " birthday christmas easter anniversary ";

// Nouns Finnish has only in the plural, as the transfer writes them, whose
// paradigm gives the plural forms ("juhlat" is read as a singular's plural
// there, "juhloihin", and keeps the singular).
const Text kOnlyPluralNouns = " h\xE4\xE4t ";

// A verb of going stands among the sentence's words before this one.
bool AfterMotionVerb() {
  for (Num i = 1; (i < SourceIndex).is_true(); i = i + 2) {
    if (LCaseIn(S(i), kMotionVerbs).is_true()) return true;
  }
  return false;
}

}  // namespace

// "i" gives "minun"; a capitalised or Finnish pronoun stays.
void MakeGenitivePronoun(Num& index) {
  core::Tolerant tolerant;
  for (PronounRow& row : kGenitivePronouns) {
    if (core::Fire(row.site, T(index) == row.english)) T(index) = row.genitive;
  }
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "en-fi.noun.genitive"

namespace {

struct PossessorRow {
  core::RuleSite site;
  const char* list;
  const char* suffix;  // "3": the last letter of the case ending and "n"
  const char* pronoun;
};

PossessorRow kPossessors[] = {
    {{PARLENTO_RULE_GROUP, "5.my", __LINE__}, " my minun ", "ni", "minun"},
    {{PARLENTO_RULE_GROUP, "5.your", __LINE__}, " your sinun ", "si", "sinun"},
    {{PARLENTO_RULE_GROUP, "5.our", __LINE__}, " our meidän "_w, "mme", "meidän"_w},
    {{PARLENTO_RULE_GROUP, "5.their", __LINE__}, " their heidän "_w, "3", "heidän"_w},
    {{PARLENTO_RULE_GROUP, "5.his", __LINE__}, " his her hänen "_w, "3", "hänen"_w},
    {{PARLENTO_RULE_GROUP, "5.its", __LINE__}, " its sen ", "3", "sen"},
};

}  // namespace

void TranslateGenitiveAndPossessive(Num& done) {
  core::Tolerant tolerant;
  Text ending;
  Text result;
  Text suffix;
  Text pronoun;
  Num stem_slot;
  // 1: an adjective keeps its form.
  if (RULE("1", WordClass == 5)) {
    AppendCode("05");
    return;
  }
  // 2: "John's": the genitive singular.
  if (RULE("2", WordClass < 3 && Right(CasedSourceWord, 2) == "'s")) {
    // (The word before its genitive is kept for the owner's suffix, which
    // takes the strong grade: "pojan" of "poika" gives "poikansa".)
    OwnerBaseForm = T(TI);
    NounForms();
    T(TI) = Form(1);
    OwnerGenitive = T(TI);
    AppendCode("01");
    SetTag(TI, "g1");
    return;
  }
  // 3: "students'": the genitive plural.
  if (RULE("3", WordClass < 3 && Right(CasedSourceWord, 2) == "s'")) {
    NounForms();
    T(TI) = Form(2);
    AppendCode("01");
    SetTag(TI, "g1");
    return;
  }
  // 4: "my old house": the modifier and the noun in one slot.
  if (RULE("4", Right(ClassHistory, 6) == "909805" || Right(ClassHistory, 6) == "909801")) {
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    DropCodes(1);
  }
  // 5: "to my house": "minun talolleni".
  if (!(Right(ClassHistory, 4) == "9098" && WordClass < 3)) return;
  STEP("5");
  // (Not what one thanks for, the elative: "Thank you for your help." gives
  // "Kiitos avustasi.", was "avullesi".)
  // (Nor an occasion a thing is for, the translative: rule 5xo.)
  const bool occasion = (T(TI - 4) == "for" && LCaseIn(S(SourceIndex), kOccasionNouns)).is_true();
  // (And a gathering a thing is for is gone into, rule 5ev.)
  const bool for_gathering =
      (T(TI - 4) == "for" && InList(Mid(T(TI), InStrRev(T(TI), " ") + 1), kOnlyPluralNouns)).is_true();
  if (T(TI - 4) == "for" && !ThankedFor() && !occasion) T(TI - 4) = "to";
  // (A place of inside after "to", read before the slot is written over:
  // rule 5b.)
  // (Or a place typed "into", whatever the verb: "She put the money into her
  // bag." gives "laukkuunsa", was "laukulleen".)
  bool to_inside = (T(TI - 4) == "to").is_true() && ((InsidePlace() && AfterMotionVerb()) || IntoBefore());
  // (5g: after an owner in 's the place is the slot's last word.)
  if (!to_inside && (T(TI - 4) == "to").is_true() && OwnerGenitive != "" &&
      BeginsWith(T(TI), OwnerGenitive + " ").is_true()) {
    const Text whole = T(TI);
    T(TI) = Mid(whole, Len(OwnerGenitive) + 2);
    to_inside = InsidePlace() && AfterMotionVerb();
    T(TI) = whole;
  }
  // 5ev: "She bought a dress for her sister's wedding." gives "... sisarensa
  //      h\xE4ihin" (was the receiver's "h\xE4ille"), as one goes into it.
  if (for_gathering && RULE("5ev", InsidePlace() || Contains(T(TI), " "))) to_inside = true;
  {
    Num preposition = TI - 4;
    Text* word = T(TI).ptr();
    if (word == nullptr) {
      core::Failed();
    } else {
      // (5g: after an owner in 's the place is the slot's last word, whose
      // family of local cases counts: "naapurimme talossa".)
      if (OwnerGenitive != "" && !(T(TI - 4) == "to").is_true() && BeginsWith(*word, OwnerGenitive + " ").is_true() &&
          EndsWith(LCase(S(SourceIndex - 2)), "'s").is_true()) {
        Text last = Mid(*word, Len(OwnerGenitive) + 2);
        ChoosePlaceCase(last, ending, preposition, result);
      } else {
        ChoosePlaceCase(*word, ending, preposition, result);
      }
    }
  }
  // 5d: a verb joined by "at" or "off" to its object in the allative or the
  //     ablative (the government table) gives the owned noun that case:
  //     "They laughed at my brother." -- "He nauroivat veljelleni.", "She
  //     smiled at her son." -- "hymyili pojalleen" (the place case of "at"
  //     gave "veljell\xE4ni", "pojallaan").
  if ((SourceIndex > 6).is_true() && LCaseIn(S(SourceIndex - 4), " at off ").is_true()) {
    const enfi::Governed governed =
        enfi::ObjectCase(enfi::GovernmentBefore(LCase(S(SourceIndex - 4)), LCase(S(SourceIndex - 6))));
    if (RULE("5d", Tri(governed == enfi::Governed::kAllative || governed == enfi::Governed::kAblative)))
      ending = governed == enfi::Governed::kAllative ? Text("lle") : Text("lta");
  }
  // The ending goes on the slot's last word and takes its harmony: "is\xE4ni
  // autossa" after an owner in 's.
  const Text last_word = Mid(T(TI), InStrRev(T(TI), " ") + 1);
  if (Contains(last_word, "ä"_w)) ending = Replace(ending, "a", "ä"_w);
  if (Contains(last_word, "ö"_w)) ending = Replace(ending, "a", "ä"_w);
  if (Contains(last_word, "y")) ending = Replace(ending, "a", "ä"_w);
  // "tiellä", "Helsingissä": the paradigm's mark of a front-vowel word.
  if (FrontVowelWord()) ending = Replace(ending, "a", "ä"_w);
  bool third_person = false;
  for (PossessorRow& row : kPossessors) {
    if (core::Fire(row.site, InList(T(TI - 2), row.list))) {
      suffix = row.suffix;
      third_person = (suffix == "3").is_true();
      if (third_person) suffix = Right(ending, 1) + "n";
      pronoun = row.pronoun;
    }
  }
  NounForms();
  stem_slot = 5;
  if (PluralFlag > 0 || tag(TI) == "pl") stem_slot = 6;
  // 5pl: a noun Finnish has only in the plural takes the plural's forms:
  //      "We are going to my cousin's wedding." gives "Menemme serkkuni
  //      h\xE4ihin.", "at her daughter's wedding" "tytt\xE4rens\xE4 h\xE4iss\xE4"
  //      (were "h\xE4\xE4h\xE4n", "h\xE4\xE4ss\xE4", the singular's).
  if (RULE("5pl", InList(Mid(T(TI), InStrRev(T(TI), " ") + 1), kOnlyPluralNouns))) stem_slot = 6;
  // (The illative, read before the slot is written over: rule 5a.)
  Text illative;
  illative = Form(stem_slot == 5 ? 8 : 9);
  // "ssa" and "ni" on the stem: "talossani".
  // 5w: a word the paradigm keeps as typed, a code held whole with its own
  //     capitals or a character of another script, takes its ending and
  //     the owner's suffix after a colon ("on her iPhone": "h\xE4nen
  //     iPhone:llaan"): glued to it they made it another word
  //     ("iPhonellaan", "sWnoellaan").
  const Text held_word = T(TI);
  if (RULE("5w", Form(stem_slot) == held_word && Tri(HoldsNonWordMark(held_word)))) ending = ":" + ending;
  // (The case alone, read before the slot is written over: rule 5g.)
  const Text case_alone = Form(stem_slot) + ending;
  // (The partitive, read before the slot is written over: rule 5dt.)
  const Text partitive = Form(stem_slot == 5 ? 7 : 4);
  T(TI) = Form(stem_slot) + ending + suffix;
  // 5dt: a verb joined by "to" to an object in the partitive (the
  //      government table) gives the owned noun that case: "I listened to
  //      my father." gives "Kuuntelin is\xE4\xE4ni.", "The children never
  //      listen to their parents." "... vanhempiaan" (the "to" gave
  //      "is\xE4lleni", "heid\xE4n vanhemmilleen"); a noun subject's own is
  //      said by the suffix alone.
  if ((SourceIndex > 6).is_true() && LCaseIs(S(SourceIndex - 4), "to").is_true() &&
      RULE("5dt", Tri(enfi::ObjectCase(enfi::GovernmentBefore(Text("to"), LCase(S(SourceIndex - 6)))) ==
                      enfi::Governed::kPartitive))) {
    Text own = suffix;
    if (third_person) {
      const bool long_vowel = (Len(partitive) > 2 && Left(Right(partitive, 2), 1) == Right(partitive, 1)).is_true();
      own = long_vowel ? (BackHarmony(partitive) ? Text("nsa") : Text("ns\xE4")) : Right(partitive, 1) + "n";
    }
    T(TI) = partitive + own;
    if (third_person && enfi::OwnerIsOpeningNounSubject(SourceIndex - 2)) pronoun = "";
  }
  // 5xo: "My son wants a dog for his birthday." gives "Poikani haluaa koiran
  //      syntym\xE4p\xE4iv\xE4kseen.", "for your birthday" "syntym\xE4p\xE4iv\xE4ksesi":
  //      an occasion a thing is for takes the translative, whose -ksi is
  //      -kse- before the suffix (the "to" of a receiver gave
  //      "syntym\xE4p\xE4iv\xE4lleen"); the subject's own occasion is said by the
  //      suffix alone (rule 5c, and a noun subject's here).
  if (occasion && RULE("5xo", ending == "ksi")) {
    T(TI) = Left(case_alone, Len(case_alone) - 1) + "e" + (third_person ? Text("en") : suffix);
    if (enfi::OwnerIsOpeningNounSubject(SourceIndex - 2)) pronoun = "";
  }
  // 5a: "She put the keys in her bag." gives "H\xE4n pani avaimet
  //     laukkuunsa.": where a thing is put into, the illative, its last
  //     "n" giving way to the suffix ("laukkuun", "laukkuunsa"; rule 5
  //     gave "h\xE4nen laukussaan"); the owner who is the subject, and the
  //     first and second persons, are said by the suffix alone ("laukkuuni").
  const bool put_into = (ending == "ssa" || ending == "ss\xE4").is_true() &&
                        LCaseIn(S(SourceIndex - 4), " in into ").is_true() && AfterPlacingVerb();
  // 5b: "Go to your room." gives "Mene huoneeseesi.": "to" and a place of
  //     inside (a room, a house, a car) take the illative with the suffix,
  //     as rule 5a does, not the allative ("huoneellesi"); a person after
  //     "to" keeps it ("to my friend": "yst\xE4v\xE4lleni").
  const bool into = put_into ? RULE("5a", EndsWith(illative, "n"))
                             : to_inside && (ending == "lle").is_true() && RULE("5b", EndsWith(illative, "n"));
  if (into) {
    T(TI) = Left(illative, Len(illative) - 1) + (third_person || (suffix == "an" || suffix == "\xE4n").is_true()
                                                    ? (FrontVowelWord() ? Text("ns\xE4") : Text("nsa"))
                                                    : suffix);
    const Text subject = LCase(S(1));
    const Text owner = LCase(S(SourceIndex - 2));
    if (((subject == "he" && owner == "his") || (subject == "she" && owner == "her") ||
         (subject == "they" && owner == "their") || InList(owner, " my your our "))
            .is_true()) {
      pronoun = "";
    }
  }
  // 5c: "I gave the book to my friend." gives "Annoin kirjan
  //     ystävälleni.": the first and second persons are said by the suffix
  //     alone (was "minun ystävälleni"), and so is the subject's own ("He
  //     gave it to his friend." "Hän antoi sen ystävälleen."); any other
  //     "his", "her" and "their" keep "hänen", "heidän", which tell whose.
  {
    const Text subject = LCase(S(1));
    const Text owner = LCase(S(SourceIndex - 2));
    const bool own = ((subject == "he" && owner == "his") || (subject == "she" && owner == "her") ||
                      (subject == "they" && owner == "their"))
                         .is_true();
    if (!pronoun.bad() && pronoun != "" && RULE("5c", InList(owner, " my your our ") || Tri(own))) pronoun = "";
  }
  // 5cw: so where a word stands between the owner and this word, a word
  //      group ("little sister") or an adjective, and so the owner that is
  //      the noun subject: "The book is too difficult for my little sister."
  //      gives "... pikkusiskolleni" (was "minun pikkusiskolleni"), "My
  //      friend invited me to his party." "Yst\xE4v\xE4ni kutsui minut
  //      juhliinsa" (was "h\xE4nen").
  if (!pronoun.bad() && pronoun != "") {
    Num owner_at;
    owner_at = 0;
    for (int back = 2; back <= 6 && (SourceIndex > back).is_true(); back += 2) {
      if (LCaseIn(S(SourceIndex - back), " my your our his her their ").is_true()) {
        owner_at = SourceIndex - back;
        break;
      }
    }
    if ((owner_at > 0).is_true()) {
      const Text subject = LCase(S(1));
      const Text owner = LCase(S(owner_at));
      const bool own = ((subject == "he" && owner == "his") || (subject == "she" && owner == "her") ||
                        (subject == "they" && owner == "their"))
                           .is_true();
      // (An animal that opens the sentence is no owner of "his" or "her",
      // someone else's: "The dog sat on her bed." keeps "h\xE4nen".)
      const bool animal = LCaseIn(S(3), " dog cat horse bird puppy kitten cow ").is_true() ||
                          LCaseIn(S(5), " dog cat horse bird puppy kitten cow ").is_true();
      if (RULE("5cw", InList(owner, " my your our ") || Tri(own) ||
                          Tri(!animal && enfi::OwnerIsOpeningNounSubject(owner_at))))
        pronoun = "";
    }
  }
  // 5g: "The dog is in my sister's room." gives "Koira on siskoni
  //     huoneessa.", "We went to my sister's house." "Menimme sisareni
  //     taloon.": after an owner in 's the suffix goes on the owner, in its
  //     strong grade, and the owned noun takes the case alone (rule 5 gave
  //     "minun sisaren huoneessani"); "my", "your" and "our" are said by the
  //     suffix.
  if ((SourceIndex > 6).is_true() && OwnerGenitive != "" && OwnerBaseForm != "" &&
      EndsWith(LCase(S(SourceIndex - 2)), "'s").is_true() && BeginsWith(held_word, OwnerGenitive + " ").is_true() &&
      !Contains(Mid(held_word, Len(OwnerGenitive) + 2), " ").is_true() && !Contains(ending, ":").is_true()) {
    const Text owned = into ? illative : case_alone;
    const Text owner_text = LCase(S(SourceIndex - 4));
    const std::vector<Text> saved_forms = FormTable.items();
    const Num saved_cut = FormCut;
    const Text strong = enfi01::OwnerStrongStem(OwnerBaseForm);
    FormTable.items() = saved_forms;
    FormCut = saved_cut;
    Text owner_suffix = "";
    if ((owner_text == "my").is_true()) owner_suffix = "ni";
    if ((owner_text == "your").is_true()) owner_suffix = "si";
    if ((owner_text == "our").is_true()) owner_suffix = "mme";
    if (InList(owner_text, " his her their ").is_true()) owner_suffix = BackHarmony(strong) ? Text("nsa") : Text("ns\xE4");
    if (RULE("5g", owner_suffix != "" && !strong.bad() && Len(strong) > 1 && BeginsWith(owned, OwnerGenitive + " "))) {
      // (The ending takes the harmony of the owned noun's last vowel, which
      // the letters rule 5 reads miss in a compound: "\xE4itins\xE4
      // k\xE4sivarsissa".)
      std::string word = Mid(owned, Len(OwnerGenitive) + 2).str();
      const std::string noun = Mid(held_word, Len(OwnerGenitive) + 2).str();
      if (BackHarmony(Text(noun))) {
        std::size_t same = 0;
        while (same < word.size() && same < noun.size() && word[same] == noun[same]) ++same;
        for (std::size_t k = same; k < word.size(); ++k) {
          if (word[k] == '\xE4') word[k] = 'a';
          if (word[k] == '\xF6') word[k] = 'o';
          if (word[k] == 'y') word[k] = 'u';
        }
      }
      T(TI) = strong + owner_suffix + " " + Text(word);
      const Text subject = LCase(S(1));
      if (InList(owner_text, " my your our ").is_true() ||
          ((subject == "he" && owner_text == "his") || (subject == "she" && owner_text == "her") ||
           (subject == "they" && owner_text == "their"))
              .is_true() ||
          enfi::OwnerIsOpeningNounSubject(SourceIndex - 4)) {
        pronoun = "";
      }
    }
  }
  MidSet(ClassHistory, TI - 4, 4, "8888");
  T(TI - 4) = pronoun;
  T(TI - 2) = T(TI);
  TI = TI - 2;
}

}  // namespace parlento
