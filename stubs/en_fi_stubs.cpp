// Stand-ins for the English-to-Finnish verb and noun phrase builders that
// the final rule stage calls. The verb inflector does what its callers rely
// on; the others leave the word as it is.
#include "engine/procedures.h"

namespace parlento {

// "puhua" in form 1 with "n": "puhun"; the words after the first blank
// follow the new form.
PARLENTO_STUB void ConjugateFinnishVerb(Num& index, Num& form_number, Text& person_ending) {
  core::Tolerant tolerant;
  Text rest;
  Num blank;
  blank = InStr(T(index), " ");
  if (blank > 0) {
    rest = " " + Mid(T(index), blank + 1);
    T(index) = Left(T(index), blank - 1);
  }
  if (person_ending != "" && EndsWith(T(index), "\xE4")) person_ending = Replace(person_ending, "a", "\xE4");
  Num verb_mode = 2;
  if (SlotRef<Text> slot = T(index); slot.ptr()) BuildFinnishParadigm(verb_mode, *slot.ptr());
  T(index) = Left(T(index), Len(T(index)) - FormCut) + FormTable(form_number).get() + person_ending + rest;
}
PARLENTO_STUB void BuildConditionalOlisi() {}
PARLENTO_STUB void InflectFinnishNounPhrase() {}
// BuildFinnishVerbPhrase stands in enfi_stubs.cpp.

}  // namespace parlento
