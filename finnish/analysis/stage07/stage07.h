#pragma once
// Stage 7 of the Finnish word analysis: its blocks of ending rules, in their
// running order, the values the stage carries from rule to rule, and the
// candidate steps its hand-written rules (and those of stage 8) are made of.
// A word none of the blocks recognises goes on to stage 8.
#include "finnish/analysis/rule_table.h"
#include "finnish/analysis/entry/entry.h"

namespace parlento::analysis {

// ---- Candidates for rules written by hand ----
// Each makes its candidate and tells whether a word is found; the More...
// forms make it only while nothing is found yet ("then" in a rule list).
inline bool Look(int cut, const char* ending = "") {
  LookUp(cut, ending);
  return Found();
}
inline bool More(int cut, const char* ending = "") { return Found() || Look(cut, ending); }
inline bool Verb(int set, int cut, const char* ending = "") {
  Make(V(set, cut, ending));
  return Found();
}
inline bool MoreVerb(int set, int cut, const char* ending = "") { return Found() || Verb(set, cut, ending); }
inline bool Noun(int set, int cut, const char* ending = "") {
  Make(N(set, cut, ending));
  return Found();
}
inline bool MoreNoun(int set, int cut, const char* ending = "") { return Found() || Noun(set, cut, ending); }
// The case analyser; cut 0 lets it find the ending itself.
inline bool CaseForm(int cut = 0) {
  Make(Case(cut));
  return Found();
}
inline bool ParticipleStem(int cut) {
  Make(Stem(cut));
  return Found();
}
inline bool MoreParticipleStem(int cut) { return Found() || ParticipleStem(cut); }
inline bool Comparison() {
  Make(Compare());
  return Found();
}
inline bool Passive() {
  Make(PassiveForm());
  return Found();
}
// A found word of another class than a verb is given back.
inline void KeepOnlyVerb() {
  if (Found() && WordClass != 3) TakeBack();
}
inline bool FoundVerb() { return Found() && (WordClass == 3).is_true(); }
// The -ing form of the found verb, made under the -ing flag.
// (The word forms tolerate failure, also under the strict last stage.)
inline void IngForm() {
  IngFormFlag = 1;
  {
    core::Tolerant tolerant;
    g_analysis_calls.make_ing_form();
  }
  IngFormFlag = 0;
}
inline void PastForm() {
  core::Tolerant tolerant;
  g_analysis_calls.make_past_form();
}
// The last three letters of W are an entry of the case-ending list.
inline Tri CaseEndingOfWord() { return InStr(CaseEndingList, " " + Right(CurrentWord, 3) + " ") > 0; }
inline Tri NothingFound() { return WordHandled == 0; }
inline Tri SomethingFound() { return WordHandled > 0; }

namespace stage07 {

// The values of one call of the stage.
// "also" once the clitic -kin has been cut off W, else empty.
inline Text CliticWord;
// The word before is an illative too, or the word ends the sentence.
inline bool IllativeContext = false;
// How clearly the words before a -vat verb show a plural subject: 0, 1, 2.
inline Num PluralSubjectLevel;

// The blocks, in running order.
extern const RuleTable kBlockA;  // -van participles, imperatives, -kin, persons
extern const RuleTable kBlockB;  // -han, local cases, past persons, partitives
extern const RuleTable kBlockC;  // translatives, conditionals, passive participles
extern const RuleTable kBlockD;  // elatives, plural stems, comparatives, names
extern const RuleTable kBlockE;  // passive forms, genitive stems, persons
extern const RuleTable kBlockF;  // genitive, illative, elative endings, -aa verbs
extern const RuleTable kBlockG;  // past participles, -vat verbs, elatives
extern const RuleTable kBlockH;  // -han, -kaan, when-clauses, third infinitive
extern const RuleTable kBlockI;  // -han, -pa, -kin, the -va participle, passive past
extern const RuleTable kBlockJ;  // the clitic -kin
extern const RuleTable kBlockK;  // genitive, plural and passive endings
// L: third-person plural verbs in -vat/-vät, written by hand.
Outcome RunBlockL();
extern const RuleTable kBlockM;  // infinitive, agent, genitive plural endings
// N: illative nouns and first-person forms, written by hand.
Outcome RunBlockN();
// O: -kaan and -koon forms, possessives, elatives.
Outcome RunBlockO();

}  // namespace stage07
}  // namespace parlento::analysis
