// Where a Finnish clause opens: the clauses of time and condition, and the
// main clause after a clause that opens the sentence (verb_forms.cpp).
#pragma once

namespace parlento::verb_forms {

// The clause of the source word at `index` opens with "kun", "jos",
// "kunnes" or "ennen kuin": English says a time to come there in the
// present ("Kun tulet huomenna, soita minulle." When you come tomorrow).
bool InClauseOfTimeOrCondition(long long index);

// The source word at `index` is the first after the sentence's first comma,
// and the sentence opens with a clause of "kun", "jos", "koska", "vaikka",
// "kunnes", "ennen kuin" or "sen jälkeen kun": the main clause begins there,
// as a sentence does ("Jos tarvitset apua, sano minulle.").
bool OpensMainClauseAfterOpeningClause(long long index);

}  // namespace parlento::verb_forms
