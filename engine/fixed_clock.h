#pragma once
// "kello" as a clock time or as the noun: "kello kolme" is "at three",
// "kello on kolme" "it is three", "tämä kello on vanha" "this clock". The
// per-word step and the English post-edit read it;
// rules_fi_en/fixed/clock_time.cpp holds it.

namespace parlento::fixed {

// What follows the source word at `si` (a "kello"): 1 a time right after it
// ("kello 8", "kello puoli", "kello noin kolme"), 2 a form of "olla" and then
// a time ("kello on jo yksitoista"), 0 no time (the noun).
int KelloBeforeTime(long long si);

// "kello" at the current source word before an hour in the illative
// ("kello kuuteen", "kello kuuteen asti", "kello kuuteen mennessä"): the
// whole time is written ("until six", "by six") and its words are consumed.
bool IllativeClockHour();

// The source sentence holds "kello" as the noun: a "kello" before no time,
// or a form or compound of it with an ending ("kellon", "herätyskello").
bool SentenceHoldsClockNoun();

}  // namespace parlento::fixed
