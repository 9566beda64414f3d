#pragma once
// Boxes whose statement leaves their own variable unset. A Dummy Input only
// starts a compile; sound, auwrite and wavwrite return nothing, so their
// call stands as a statement of its own (an assignment of it fails as
// "called with too many outputs"). A box that reads one of them reads a
// variable nothing set, and a Pause has no value of theirs to pass on.

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvin {

inline constexpr std::array<std::string_view, 4> kKindsWithoutValue = {
    "Dummy Input", "Sound", "Auwrite", "wavwrite"};

inline bool SetsNoValue(std::string_view kind) {
  return std::find(kKindsWithoutValue.begin(), kKindsWithoutValue.end(), kind) !=
         kKindsWithoutValue.end();
}

}  // namespace quorvin
