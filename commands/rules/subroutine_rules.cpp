/*
 * Lists the subroutine start kinds found in the box table and refuses names whose start box would
 * read as an end or a call.
 */
#include "commands/rules/subroutine_rules.h"

#include "model/box_kinds.h"

namespace quorvin {

std::string SubroutineChoice::name() const { return SubroutineNameOfStartKind(text); }

std::vector<std::string> SubroutineStartKinds(const BoxTable& table) {
  std::vector<std::string> kinds;
  // Unused box numbers give nullptr and are skipped.
  for (int n = 1; n <= table.highestBox(); ++n) {
    const BoxRecord* box = table.box(n);
    if (box != nullptr && IsSubroutineStartKind(box->Kind)) kinds.push_back(box->Kind);
  }
  return kinds;
}

std::optional<std::string> SubroutineNameRefusal(std::string_view name) {
  if (name.find_first_of("~\r\n") != std::string_view::npos) {
    return "A subroutine's name cannot hold \"~\" or a line break.";
  }
  // The name is turned into its start kind and tested with the same kind checks that the table
  // scan uses.
  const std::string startKind = SubroutineStartKind(name);
  const std::string quoted = "\"" + std::string(name) + "\"";
  if (IsSubroutineEndKind(startKind)) {
    return "A subroutine cannot be named " + quoted +
           ": its start box would read as the end of a subroutine.";
  }
  if (IsSubroutineCallKind(startKind)) {
    return "A subroutine cannot be named " + quoted +
           ": its start box would read as a call of a subroutine.";
  }
  return std::nullopt;
}

}  // namespace quorvin
