// Which rules acted (core/rule_acts.h): the shared state compared at every
// firing with a copy of it taken at the firing before.
#include "core/rule_acts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/state.h"

namespace parlento::core {
namespace {

// The values the copy holds: every value of the translation, sentence and
// word state, and of the run state all but the lists the data files and the
// word-list set-up fill (rules read those, never write them).
const char* const kLoadedLists[] = {
    "ModeString",         "PrepositionList",    "CaseEndingList",     "NumberWords",        "CalendarWords",
    "PostpositionList",   "TitleList",          "AuxiliaryList",      "FinnishMaleNames",   "FinnishFemaleNames",
    "EnglishMaleNames",   "EnglishFemaleNames", "PunctuationChars",   "IrregularVerbTable", "UserDatabaseFileName",
    "InputText",          "ModifierWords",      "ListsDirection",     "PostpositionPhrases", "PrepositionPhrases",
    "TextTopicWords",
};

bool Loaded(const char* name) {
  return std::any_of(std::begin(kLoadedLists), std::end(kLoadedLists),
                     [name](const char* l) { return std::strcmp(l, name) == 0; });
}

struct TextField {
  const char* name;
  Text* value;
  std::string copy;
  bool bad = false;
};
struct NumField {
  const char* name;
  Num* value;
  double copy = 0;
  bool bad = false;
};

// A checked array watched over its first slots. The copy holds the bytes
// (or the number) and whether the value was bad: a bad value cannot be
// assigned.
template <class V, class Raw>
struct Slots {
  const char* name;
  CheckedArray<V>* array;
  std::vector<std::pair<Raw, bool>> copy;
};
using TextSlots = Slots<Text, std::string>;
using NumSlots = Slots<Num, double>;

const std::string& Raw(const Text& t) { return t.str(); }
double Raw(const Num& n) { return n.value(); }

struct Watched {
  std::vector<TextField> texts;
  std::vector<NumField> nums;
  TextSlots target{"T", &TargetTokens, {}};
  TextSlots source{"S", &SourceTokens, {}};
  NumSlots genitive{"gen", &GenitiveFlags, {}};
  TextSlots buffer{"SentenceBuffer", &SentenceBuffer, {}};
  TextSlots forms{"FormTable", &FormTable, {}};
  RuleSite* open = nullptr;    // the rule the next changes count for
  std::size_t open_index = 0;  // its place in g_trace.fired, when kept there
  bool open_kept = false;

  Watched() {
#define PARLENTO_WATCH_FIELD(type, name, init) Add(#name, &name);
#define PARLENTO_WATCH_RUN_FIELD(type, name, init) \
  if (!Loaded(#name)) Add(#name, &name);
    PARLENTO_RUN_STATE(PARLENTO_WATCH_RUN_FIELD)
    PARLENTO_TRANSLATION_STATE(PARLENTO_WATCH_FIELD)
    PARLENTO_SENTENCE_STATE(PARLENTO_WATCH_FIELD)
    PARLENTO_WORD_STATE(PARLENTO_WATCH_FIELD)
#undef PARLENTO_WATCH_FIELD
#undef PARLENTO_WATCH_RUN_FIELD
  }
  void Add(const char* name, Text* t) { texts.push_back({name, t, {}, false}); }
  void Add(const char* name, Num* n) { nums.push_back({name, n, 0, false}); }
};

Watched& W() {
  static Watched w;
  return w;
}

std::string Shown(const Text& t) { return t.bad() ? "(bad)" : t.str(); }
std::string Shown(const std::string& s, bool bad) { return bad ? "(bad)" : s; }
// TargetTags is 2000 blanks long: shown without its trailing blanks.
std::string ShownTags(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
std::string Shown(const Num& n) { return n.bad() ? "(bad)" : Str(n).str(); }
std::string Shown(double v, bool bad) { return Shown(bad ? Num::Bad() : Num(v)); }

// How many slots of the token arrays are watched: those of the sentence,
// and a few past the last index (rules write a slot or two ahead).
std::size_t SlotsWatched(std::size_t upper) {
  long long last = std::max({SourceTokenCount.Int(), SourceIndex.Int(), TargetIndex.Int(), 0LL});
  return std::min<std::size_t>(upper, static_cast<std::size_t>(last) + 8);
}

// Compares one array with its copy and brings the copy up to date; a slot
// the copy did not hold yet is taken as it stands.
template <class V, class R, class Note>
void Compare(Slots<V, R>& slots, std::size_t count, Note&& note) {
  const auto& items = slots.array->items();
  count = std::min(count, items.size());
  const std::size_t held = std::min(count, slots.copy.size());
  for (std::size_t i = 0; i < held; ++i) {
    const V& now = items[i];
    auto& [was, was_bad] = slots.copy[i];
    if (now.bad() != was_bad || Raw(now) != was) {
      note(std::string(slots.name) + "(" + std::to_string(i) + ")", Shown(was, was_bad), Shown(now));
      was = Raw(now);
      was_bad = now.bad();
    }
  }
  for (std::size_t i = held; i < count; ++i) slots.copy.emplace_back(Raw(items[i]), items[i].bad());
}

// Compares the state with the copy, brings the copy up to date, and gives
// each change to note(name, before, after). True when anything changed.
template <class Note>
bool CompareState(Note&& note) {
  Watched& w = W();
  bool changed = false;
  auto noted = [&](std::string name, std::string before, std::string after) {
    changed = true;
    note(std::move(name), std::move(before), std::move(after));
  };
  for (TextField& f : w.texts) {
    const Text& now = *f.value;
    if (now.bad() != f.bad || now.str() != f.copy) {
      if (f.value == &TargetTags && !now.bad() && !f.bad) {
        noted(f.name, ShownTags(f.copy), ShownTags(now.str()));
      } else {
        noted(f.name, Shown(f.copy, f.bad), Shown(now));
      }
      f.copy = now.str();
      f.bad = now.bad();
    }
  }
  for (NumField& f : w.nums) {
    const Num& now = *f.value;
    if (now.bad() != f.bad || now.value() != f.copy) {
      noted(f.name, Shown(f.copy, f.bad), Shown(now));
      f.copy = now.value();
      f.bad = now.bad();
    }
  }
  const std::size_t slots = SlotsWatched(static_cast<std::size_t>(kTokenSlots) + 1);
  Compare(w.target, slots, noted);
  Compare(w.source, slots, noted);
  Compare(w.genitive, slots, noted);
  Compare(w.buffer, w.buffer.array->items().size(), noted);
  Compare(w.forms, w.forms.array->items().size(), noted);
  return changed;
}

// Takes the state as the copy without noting anything.
void Retake() {
  Watched& w = W();
  w.target.copy.clear();
  w.source.copy.clear();
  w.genitive.copy.clear();
  w.buffer.copy.clear();
  w.forms.copy.clear();
  CompareState([](std::string, std::string, std::string) {});
}

// What changed since the last firing counts for the open rule.
void Settle() {
  Watched& w = W();
  RuleSite* open = w.open;
  std::vector<StateChange>* kept = nullptr;
  if (open && w.open_kept && w.open_index < g_trace.changes.size()) kept = &g_trace.changes[w.open_index];
  const bool changed = CompareState([kept](std::string name, std::string before, std::string after) {
    if (kept) kept->push_back({std::move(name), std::move(before), std::move(after)});
  });
  if (open && changed) ++open->acted;
}

}  // namespace

void Trace(RuleSite& site) {
  if (g_trace.watch) Settle();
  if (g_trace.on) {
    // changes runs beside fired: a caller that cleared fired alone (or set
    // the trace on after the watch) starts it afresh
    if (g_trace.changes.size() != g_trace.fired.size()) g_trace.changes.assign(g_trace.fired.size(), {});
    g_trace.fired.push_back(&site);
    g_trace.changes.emplace_back();
  }
  if (g_trace.watch) {
    Watched& w = W();
    w.open = &site;
    w.open_kept = g_trace.on;
    w.open_index = g_trace.fired.size() - 1;
  }
}

void OpenActs() {
  if (!g_trace.watch) return;
  W().open = nullptr;
  Retake();
}

void CloseActs() {
  if (!g_trace.watch) return;
  Settle();
  W().open = nullptr;
}

}  // namespace parlento::core
