// Stage 5, block F: participles with a possessive in reported speech
// ("to be", the subject's possessive, "he"), agent participles (" by"),
// genitives, plurals, the present participle and the instructive (-ing),
// past forms, superlatives, "halutaan", -kaan forms, short stems by context
// and illatives ("to"). Rows run in this order.
#include "finnish/analysis/stage05/stage05.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento::analysis::stage05 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// F1: "sanoi tekevänsä" -- "to be doing"; "kirjansa"-like -- the
// subject's possessive; "sanoi tehneensä"... -- "to be" + the -ing form.
Outcome ReportedSpeech() {
  LookUp(3);
  if (Found() && WordClass == 5 && Right(T(TI), 3) == "ing") {
    PendingWord = "to be";
    return kEnd;
  }
  if (Found() && WordClass < 3) {
    PendingWord = SubjectPossessive;
    return kEnd;
  }
  if (Found()) TakeBack();
  if (Try({L(5, "a"), L(5)})) {
    IngFormFlag = 1;
    g_analysis_calls.make_ing_form();
    IngFormFlag = 0;
    T(TI) = "to be " + T(TI);
    WordClass = 9;
    return kEnd;
  }
  if (Try({L(3)})) {
    PendingWord = "to be";
    return kEnd;
  }
  return kGoOn;
}

// F14: "suurista"... "-toista": the adjective, or "from" the plural.
Outcome AdjectiveOrFromPlural() {
  if (Try({L(3, "nen")})) return kEnd;
  if (Try({L(4)})) {
    PendingWord = "from";
    PluralFlag = 1;
    return kEnd;
  }
  return kGoOn;
}

// F28: "-n": a verb gets "i", a long -avan adjective "to be", else a genitive.
void ByClassOfN() {
  if (WordClass == 3) {
    PendingWord = "i";
  } else if (WordClass == 5 && Len(CurrentWord) > 7 && InList(Right(CurrentWord, 4), " avan ävän "_w)) {
    PendingWord = "to be";
  } else {
    gen(TI) = 1;
  }
}

// F40: "-kaan": "tulekaan" -- a verb; "taloonkaan" "to"; "kenenkään"...
Outcome KaanForms() {
  Try({L(4, "a")});
  if (Keep(Eq(3))) return kEnd;
  if (Try({L(3, "ka"), L(2)})) {
    PendingWord = "to";
    return kEnd;
  }
  if (Try({L(1)})) {
    gen(TI) = 1;
    return kEnd;
  }
  Try({L(4)});
  if (Keep(Eq(5))) return kEnd;
  Try({L(5)});
  if (Keep(Lt(3))) return kEnd;
  return kGoOn;
}

// F46: "lasten"... "-jen": plural genitive; "-jen" of a verb stem: genitive.
Outcome GenitiveJen() {
  if (Try({L(3), L(4, "a")})) {
    gen(TI) = 1;
    PluralFlag = 1;
    return kEnd;
  }
  if (Try({L(2, "a")})) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // F1: "sanoi tekevänsä" -- "to be doing".
    {RULE_ROW("F1"), .test = Last(5, " vansa vänsä "_w), .sure = []() -> Tri { return Len(CurrentWord) > 7; },
     .body = ReportedSpeech},
    // F2: "kaikkikin"... "-lkin": a genitive.
    {RULE_ROW("F2"), .test = Last(4, " lkin ikin "), .tries = {L(2, "ki")}, .then = {Genitive()}},
    // F3: "autoon"... "-toon": "to".
    {RULE_ROW("F3"), .test = Last(4, " toon töön "_w), .tries = {L(3, "to")}, .then = {Pending("to")}},
    // F4: "-loita": "keskusteluita" -- plural.
    {RULE_ROW("F4"), .test = Last(5, " loita löitä "_w), .tries = {L(3)}, .then = {Plural()}},
    // F5: "-tun": the participle.
    {RULE_ROW("F5"), .test = Last(3, " tun tyn "), .tries = {L(3, "a")}, .then = {SetTense(3)}},
    // F6: "kokoukset" -- plural.
    {RULE_ROW("F6"), .test = Last(4, " kset "), .tries = {L(4, "s")}, .then = {Plural()}},
    // F7: "tapaamiseen"... "-paaseen": plural of a word in -mas.
    {RULE_ROW("F7"), .test = Last(7, " paaseen pääseen "_w), .tries = {L(7, "mas")}, .then = {Plural()}},
    // F8: "-lista" after the subject's possessive: class 81.
    {RULE_ROW("F8"), .test = Last(5, " lista listä mista mistä "_w),
     .sure = []() -> Tri { return TI > 1 && PreviousPendingWord == SubjectPossessive; }, .tries = {L(3, "nen")},
     .then = {SetClass(81)}},
    // F9: "sanoi rakastavansa" -- "he".
    {RULE_ROW("F9"), .test = Last(7, " aavansa äävänsä "_w), .codes = "03", .tries = {L(6, "ta")},
     .then = {Pending("he")}},
    // F10: "rakastamat" -- "loved by".
    {RULE_ROW("F10"), .test = Last(5, " aamat äämät "_w), .tries = {L(6, "ata")}, .then = {SetTense(2), Suffix(" by")}},
    // F11: "-oisen": a genitive of a word in -nen.
    {RULE_ROW("F11"), .test = Last(5, " oisen öisen "_w), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // F12: "-dan": "i" with the verb.
    {RULE_ROW("F12"), .test = Last(3, " dan dän "_w), .tries = {L(3, "taa")}, .accept = ClassIs(3),
     .then = {Pending("i")}, .otherwise = kTakeBack},
    // F13: "Talot ovat" -- first word plural, the next in -t.
    {RULE_ROW("F13"), .test = Last(3, " vat vät "_w),
     .sure = []() -> Tri { return ClassHistory == "01" && Right(S(SI + 2), 1) == "t"; }, .reads = {SourceAt(2)}, .tries = {L(1)}},
    // F14: "suurista" -- the adjective; "-toista" "from" the plural.
    {RULE_ROW("F14"), .test = Last(6, " toista töistä "_w), .body = AdjectiveOrFromPlural},
    // F15: "-lia": plural.
    {RULE_ROW("F15"), .test = Last(3, " lia liä "_w), .tries = {L(1)}, .then = {Plural()}},
    // F16: "-teiden": plural genitive.
    {RULE_ROW("F16"), .test = Last(6, " teiden "), .tries = {L(6, "de"), L(6, "e")}, .then = {Plural(), Genitive()}},
    // F17: "katsoen" -- the -ing form.
    {RULE_ROW("F17"), .test = Last(3, " oen uen yen "), .tries = {L(2, "a")}, .then = {IngFlag(1)}},
    // F18: "-uneinta": the participle as an adjective.
    {RULE_ROW("F18"), .test = Last(7, " uneinta yneintä "_w), .tries = {L(6, "a")}, .accept = ClassIs(3),
     .then = {Past(2), SetTense(1), SetClass(5)}},
    // F19: "meni"... "-ni": the past.
    {RULE_ROW("F19"), .test = Last(2, " ni "), .tries = {L(1, "nä"_w)}, .then = {SetTense(1)}},
    // F20: "-ten": the instructive, -ing.
    {RULE_ROW("F20"), .test = Last(3, " ten "), .tries = {L(2, "taa")}, .then = {IngFlag(1)}},
    // F21: "-eteen": a genitive of a word in -de.
    {RULE_ROW("F21"), .test = Last(5, " eteen hteen "), .tries = {L(4, "de")}, .then = {Genitive()}},
    // F22: "-pan": a genitive.
    {RULE_ROW("F22"), .test = Last(3, " pan pän "_w), .tries = {L(2, "pa")}, .then = {Genitive()}},
    // F23: "-ren": a genitive of a word in -ri.
    {RULE_ROW("F23"), .test = Last(3, " ren "), .tries = {L(2, "i")}, .then = {Genitive()}},
    // F24: "radiota" -- a noun.
    {RULE_ROW("F24"), .test = Last(4, " iota iötä "_w), .tries = {L(2)}, .accept = ClassBelow(3),
     .otherwise = kTakeBack},
    // F25: "-oinut": the perfect.
    {RULE_ROW("F25"), .test = Last(5, " oinut öinyt "_w), .tries = {L(3, "da")}, .then = {SetTense(2)}},
    // F26: "-eltua": the participle.
    {RULE_ROW("F26"), .test = Last(5, " eltua eltyä "_w), .tries = {L(3, "la")}, .then = {SetTense(3)}},
    // F27: "-dan": a genitive of a word in -ta.
    {RULE_ROW("F27"), .test = Last(3, " dan dän "_w), .tries = {L(3, "ta")}, .then = {Genitive()}},
    // F28: "talon" -- a genitive; "menen" "i"; "rakastavan" "to be".
    {RULE_ROW("F28"), .test = Last(1, " n "), .tries = {L(1), L(1, "da"), L(3, "tia")}, .then = {Do(ByClassOfN)}},
    // F29: "-leen": "to"; a word of another class stays written.
    {RULE_ROW("F29"), .test = Last(4, " leen "), .tries = {L(3, "i")}, .accept = ClassBelow(3),
     .then = {Pending("to")}, .otherwise = kTakeBack},
    // F29a: an adjective or a numeral in "-leen" is its own word: "puoleen"
    //       -- "half". (F29 gave it back: left written, a later row wrote a
    //       second word after it, "Mekko oli puoleen hintaan." gave "halfto
    //       have staveto price".)
    {RULE_ROW("F29a"), .test = Last(4, " leen "), .tries = {L(3, "i")}, .accept = ClassIs(5),
     .otherwise = kTakeBack},
    // F30: "-iden": plural genitive.
    {RULE_ROW("F30"), .test = Last(4, " iden "), .tries = {L(4, "a")}, .then = {Genitive(), Plural()}},
    // F31: "-tettanut": the perfect.
    {RULE_ROW("F31"), .test = Last(8, " tettanut tettänyt "_w), .tries = {L(7, "taa")}, .then = {SetTense(2)}},
    // F32: "poika halutaan" -- "is wanted".
    {RULE_ROW("F32"), .test = Word("halutaan"),
     .sure = []() -> Tri { return TI > 1 && CodesEndWith("01") && PreviousPendingWord == ""; }, .accept = Anyway(),
     .then = {NewWord("want"), Pending("is"), SetClass(3), SetTense(2)}},
    // F33: "pöydältä" -- "from".
    {RULE_ROW("F33"), .test = Last(3, " lta ltä "_w), .tries = {L(3)}, .then = {Pending("from")}},
    // F33a: "kahdeksalta", "seitsemältä": the numerals in -n lose it
    //       before the ending ("from eight"; a clock time, "at eight",
    //       by fi-en.stage05.clock-times 11c).
    {RULE_ROW("F33a"), .test = Last(3, " lta ltä "_w), .tries = {L(3, "n")}, .accept = ClassIs(5),
     .then = {Pending("from")}, .otherwise = kTakeBack},
    // F33b: "kahdeltatoista", "yhdeltätoista": the teens take the ending
    //       inside ("from twelve"; a clock time "at twelve", as F33a).
    {RULE_ROW("F33b"), .test = Word("kahdeltatoista"), .accept = Anyway(),
     .then = {NewWord("twelve"), Pending("from"), SetClass(5)}},
    {RULE_ROW("F33c"), .test = Word("yhdeltätoista"_w), .accept = Anyway(),
     .then = {NewWord("eleven"), Pending("from"), SetClass(5)}},
    // F34: "-aa" after a noun that is no genitive.
    // (The word before is read only when there is one.)
    {RULE_ROW("F34"), .test = Last(2, " aa ää "_w), .codes = "01", .inner = []() -> Tri { return gen(TI - 1) == 0; },
     .tries = {L(1, "ta")}},
    // F35: "-misten": plural genitive.
    {RULE_ROW("F35"), .test = Last(6, " misten "), .tries = {L(4, "nen")}, .then = {Genitive(), Plural()}},
    // F36: "-tun": a genitive participle.
    {RULE_ROW("F36"), .test = Last(3, " tun "), .tries = {L(2, "a")}, .then = {Genitive(), SetTense(3)}},
    // F37: "-veni": the past.
    {RULE_ROW("F37"), .test = Last(4, " veni "), .tries = {L(1, "taa")}, .then = {SetTense(1)}},
    // F38: "-den": a genitive of a word in -ti.
    {RULE_ROW("F38"), .test = Last(3, " den "), .tries = {L(3, "ti")}, .then = {Genitive()}},
    // F39: "-kkaan": a genitive of a word in -kas.
    {RULE_ROW("F39"), .test = Last(5, " kkaan kkään "_w), .tries = {L(4, "as")}, .then = {Genitive()}},
    // F40: "-kaan" forms.
    {RULE_ROW("F40"), .test = Last(4, " kaan kään "_w), .body = KaanForms},
    // F41: the first word in -aa before a word in -a.
    {RULE_ROW("F41"), .test = Last(2, " aa ää "_w),
     .sure = []() -> Tri { return TI < 2 && Contains(Text("a\xE4"), Right(S(SI + 2), 1)); }, .reads = {SourceAt(2)}, .tries = {L(1)}},
    // F42: "ei tapaa"... after "ei": the verb in -ata.
    // (The word before is read only when there is one.)
    {RULE_ROW("F42"), .test = Last(2, " aa ää "_w), .sure = []() -> Tri { return TI > 1; },
     .inner = []() -> Tri { return InList(S(SI - 2), " ei eivät "_w); },
     .tries = {L(3, "ata")}},
    // F43: "-ttua": plural.
    {RULE_ROW("F43"), .test = Last(4, " ttua ttyä "_w), .tries = {L(1)}, .then = {Plural()}},
    // F44: "-jien": plural genitive.
    {RULE_ROW("F44"), .test = Last(4, " jien "), .tries = {L(3, "a")}, .then = {Plural(), Genitive()}},
    // F45: "-nikin": "also".
    {RULE_ROW("F45"), .test = Last(5, " nikin "), .tries = {L(3)}, .then = {Pending("also")}},
    // F46: "-jen": plural genitive.
    {RULE_ROW("F46"), .test = Last(3, " jen "), .body = GenitiveJen},
    // F47: "-euteen": "to".
    {RULE_ROW("F47"), .test = Last(6, " euteen "), .tries = {L(4, "s")}, .then = {Pending("to")}},
};

}  // namespace

const RuleTable kBlockF(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage05
