#pragma once
// English aspect for a Finnish present verb. Finnish has one present;
// English says "is ...ing" only of what is going on at the moment spoken of
// ("Hän nukkuu nyt.": "He is sleeping now.") and of the weather ("Sataa.":
// "It is raining."); states, habits and general truths take the simple
// present ("Hän asuu Oulussa.": "He lives in Oulu."). The stages that would
// make a progressive of a present verb ask here first.
#include "core/text.h"

namespace parlento::fi_en {

// The sentence holds a word of the moment ("nyt", "parhaillaan") or the
// English verb (the base form in the current target slot) is one of the
// weather's ("rain", "shine").
bool EnglishProgressiveWanted();

// The same for a subject of one, of the weather only: the sun, the wind or
// the rain in the English slot before the verb ("Aurinko paistaa.": "The
// sun is shining."), not beside a clause of time or condition ("kun
// aurinko paistaa": "when the sun shines").
bool SingularProgressiveWanted();

// The present verb in the current target slot is to be finished as a
// simple present here: English does not use the progressive of it, and it is
// no English modal ("täytyy": must, which later stages finish from "is must").
bool SimplePresentWanted();

// The clause holds a word of time to come: its present is said of the
// future ("Hän tulee huomenna.": "He will come tomorrow.").
bool FutureMeant();

// The simple present of the verb in the current target slot: its -s form
// after a singular subject of the third person, the base form after a
// plural one; "will" and the base form where the future is meant.
void MakeSimplePresent();

}  // namespace parlento::fi_en
