/*
 * Builds the Params text an If or For box stores from its dialog's answers, by joining the
 * answer's fields.
 */
#include "commands/rules/flow_control_rules.h"

namespace quorvin {

std::string ConditionParams(const ConditionAnswer& answer) {
  return answer.elseBranch ? "else" + answer.condition : answer.condition;
}

std::string ForLoopParams(const ForLoopAnswer& answer) {
  // From "1", until "10" and increment "2" give "1:2:10,".
  return answer.from + ":" + answer.increment + ":" + answer.until + ",";
}

}  // namespace quorvin
