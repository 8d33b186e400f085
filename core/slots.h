#pragma once
// Checked arrays of the translation state: the token arrays (slots 0 to
// 2000), the genitive flags, the message table. A slot outside the array is
// a bad place: reading it gives a bad value, writing it fails and changes
// nothing. Slots never crash, whatever the index.
#include <vector>

#include "core/text.h"

namespace parlento {

// One element of a checked array, read and written like the element itself.
template <class V>
class SlotRef {
 public:
  explicit SlotRef(V* p) : p_(p) {}
  bool ok() const { return p_ != nullptr; }
  // The value, or a bad one for a slot outside the array. A reference, so
  // that reading a long slot (the whole input text) copies nothing.
  const V& get() const { return p_ ? *p_ : BadValue(); }
  operator const V&() const { return get(); }  // NOLINT: slots read as values
  // Writing is a statement: a bad place or a bad value fails it.
  SlotRef& operator=(const V& v) {
    if (!p_ || v.bad()) {
      core::Failed();
      return *this;
    }
    *p_ = v;
    return *this;
  }
  // A value made for the slot (a temporary) is moved in.
  SlotRef& operator=(V&& v) {
    if (!p_ || v.bad()) {
      core::Failed();
      return *this;
    }
    *p_ = std::move(v);
    return *this;
  }
  SlotRef& operator=(const SlotRef& o) {
    V copy = o.get();  // the source may be this very slot
    return *this = std::move(copy);
  }
  // A literal is written straight into the slot.
  SlotRef& operator=(const char* s) requires std::is_same_v<V, Text> {
    if (!p_) {
      core::Failed();
      return *this;
    }
    *p_ = s;
    return *this;
  }
  SlotRef& operator=(int n) requires std::is_same_v<V, Num> { return *this = Num(n); }
  SlotRef& operator+=(const V& v) { return *this = get() + v; }
  // The element itself, for in-place work; nullptr outside the array.
  V* ptr() const { return p_; }

 private:
  static const V& BadValue() {
    static const V bad = V::Bad();
    return bad;
  }
  V* p_;
};

template <class V>
class CheckedArray {
 public:
  CheckedArray() = default;
  explicit CheckedArray(int upper) { Allocate(upper); }
  // Makes the array anew with elements 0 to upper, all empty.
  void Allocate(int upper) { items_.assign(static_cast<std::size_t>(upper) + 1, V()); }
  int Upper() const { return static_cast<int>(items_.size()) - 1; }
  SlotRef<V> operator()(const Num& i) {
    if (i.bad()) return SlotRef<V>(nullptr);
    // One compare for both ends: a negative index is a huge unsigned one.
    const auto k = static_cast<unsigned long long>(i.Int());
    if (k >= items_.size()) return SlotRef<V>(nullptr);
    return SlotRef<V>(&items_[k]);
  }
  SlotRef<V> operator[](const Num& i) { return (*this)(i); }
  // Direct access for code outside the rules (loaders, tests); no check.
  std::vector<V>& items() { return items_; }
  const std::vector<V>& items() const { return items_; }

 private:
  std::vector<V> items_;
};

using TextArray = CheckedArray<Text>;
using NumArray = CheckedArray<Num>;

// Trims a slot where it stands (see TrimInPlace); a slot outside the array
// fails.
inline void TrimInPlace(const SlotRef<Text>& slot) {
  if (!slot.ptr()) {
    core::Failed();
    return;
  }
  TrimInPlace(*slot.ptr());
}

// Comparisons straight on slots, so that rules read naturally.
[[gnu::always_inline]] inline Tri operator==(const SlotRef<Text>& a, const char* b) { return a.get() == b; }
[[gnu::always_inline]] inline Tri operator!=(const SlotRef<Text>& a, const char* b) { return a.get() != b; }
inline Tri operator==(const SlotRef<Text>& a, const Text& b) { return a.get() == b; }
inline Tri operator!=(const SlotRef<Text>& a, const Text& b) { return a.get() != b; }
inline Tri operator==(const Text& a, const SlotRef<Text>& b) { return a == b.get(); }
inline Tri operator!=(const Text& a, const SlotRef<Text>& b) { return a != b.get(); }
inline Tri operator==(const SlotRef<Text>& a, const SlotRef<Text>& b) { return a.get() == b.get(); }
inline Tri operator!=(const SlotRef<Text>& a, const SlotRef<Text>& b) { return a.get() != b.get(); }
inline Text operator+(const SlotRef<Text>& a, const char* b) { return a.get() + b; }
inline Text operator+(const char* a, const SlotRef<Text>& b) { return a + b.get(); }
inline Text operator+(const SlotRef<Text>& a, const Text& b) { return a.get() + b; }
inline Text operator+(const Text& a, const SlotRef<Text>& b) { return a + b.get(); }
inline Text operator+(const SlotRef<Text>& a, const SlotRef<Text>& b) { return a.get() + b.get(); }
inline Tri operator==(const SlotRef<Num>& a, const Num& b) { return a.get() == b; }
inline Tri operator!=(const SlotRef<Num>& a, const Num& b) { return a.get() != b; }
inline Tri operator>(const SlotRef<Num>& a, const Num& b) { return a.get() > b; }
inline Tri operator<(const SlotRef<Num>& a, const Num& b) { return a.get() < b; }
inline Tri operator>=(const SlotRef<Num>& a, const Num& b) { return a.get() >= b; }
inline Tri operator<=(const SlotRef<Num>& a, const Num& b) { return a.get() <= b; }
inline Tri operator==(const Num& a, const SlotRef<Num>& b) { return a == b.get(); }
inline Tri operator!=(const Num& a, const SlotRef<Num>& b) { return a != b.get(); }

}  // namespace parlento
