#pragma once
// English finishing steps shared by the Finnish-to-English rule stages:
// capitals from the source word, proper names and titles, article choice,
// article and "to be" stripping, prepositional nouns. The ones other
// subsystems call across their border are declared in engine/procedures.h;
// the two below take their arguments as the rules pass them.
#include <string>
#include <string_view>

#include "core/text_head.h"
#include "engine/procedures.h"

namespace parlento {

// Removes a leading "a", "an" or "the" (also capitalised) from slot `index`
// ("a house" gives "house"; "another day" stays).
void StripArticles(Num& index);
// Settles a target word that carries a preposition ("in house" after a
// verb is finished as a prepositional noun; "in centre" after a genitive
// "city" becomes "in the city centre"). `done` becomes 0, 1 (finished) or 2
// (joined into the slot before by the last rule).
void FinishPrepositionalNoun(Num& done);
// In a finished English sentence: "the" before a name the user typed goes
// ("Puhuin Tomin kanssa." came as "I spoke with the Tom."). A name is a
// word with a capital after "the" whose first three letters open a word
// typed with a capital in `typed`; one that stands before a noun as its
// modifier ("the Helsinki office") and the names that keep "the" ("the
// United States") stay.
void DropArticleBeforeNames(std::string& sentence, std::string_view typed);

}  // namespace parlento
