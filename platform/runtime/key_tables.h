// What stands between the keyboard and a screen: aliases and alert keys.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "platform/runtime/key.h"

namespace runtime {

/// Replaces one key code by another in all later input. A replacement is not replaced again.
class AliasTable {
 public:
  void Install(Key key, Key replacement) { pairs_[key] = replacement; }
  void Remove(Key key) { pairs_.erase(key); }

  Key Translate(Key key) const {
    const auto pair = pairs_.find(key);
    return pair == pairs_.end() ? key : pair->second;
  }

 private:
  std::map<Key, Key> pairs_;
};

/// The keys that end the editing of a field at once, whatever the editor would make of them.
class AlertKeys {
 public:
  void Add(Key key) { Add(key, key); }
  void Add(Key first, Key last) { ranges_.push_back({first, last}); }
  void Clear() { ranges_.clear(); }

  bool Contains(Key key) const {
    return std::ranges::any_of(
        ranges_, [key](const Range& range) { return key >= range.first && key <= range.last; });
  }

 private:
  struct Range {
    Key first;
    Key last;
  };

  std::vector<Range> ranges_;
};

}  // namespace runtime
