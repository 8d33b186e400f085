#pragma once
// Which rules acted. A rule's test may hold and its block change nothing
// (the slot already read as the rule would write it, or a later test of the
// block failed): the rule held. It acted when its block changed the shared
// state: a slot (T, S, gen), a code (ClassHistory), a tag (TargetTags), an
// index (TargetIndex, SourceIndex) or any other value of core/state.h that
// a rule writes.
//
// While g_trace.watch is on, every firing compares the state with the state
// at the firing before and gives what changed in between to that earlier
// rule (changes made by code that runs after a rule's block, before the
// next rule fires, count for that rule too); the rule's `acted` count grows
// by one. With g_trace.on as well, the changes of each firing are kept
// beside it in g_trace.changes. The word loop closes a word at its end
// (CloseActs) and starts the next afresh (OpenActs), so that the driver's
// work between words counts for no rule. Off, none of this costs anything
// but the test of the flag at every firing.
#include "core/rules.h"

namespace parlento::core {

// Takes the state as it stands as the base of the next comparison, giving
// it to no rule: at the start of a word.
void OpenActs();
// Gives what changed since the last firing to the rule that fired last and
// leaves no rule open: at the end of a word.
void CloseActs();

}  // namespace parlento::core
