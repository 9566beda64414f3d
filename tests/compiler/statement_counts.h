#pragma once
// How often a script writes each box, counted in its text, and how often a
// chart's plan says it must: every box of the chart once, a subroutine's
// boxes once for each call box, a Pickup once for each box it feeds.

#include <map>
#include <sstream>
#include <string>

#include "chart_plan.h"
#include "model/box_table.h"

namespace quorvin::testing {

struct StatementCounts {
  // Lines that assign box n ("boxn=..." or "for boxn=..."), by n. A Next box
  // writes "end;" before its line, an If box "if (...)," after it, a Break box
  // "break;" after it; an End If box writes only "end;" or "else", and an End
  // Subroutine box the line of its call box.
  std::map<int, int> assignments;
  int ifLines = 0;
  int endOrElseLines = 0;
  int breakLines = 0;

  bool operator==(const StatementCounts&) const = default;
};

inline StatementCounts CountStatements(const std::string& script) {
  StatementCounts counts;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    line.erase(0, line.find_first_not_of(' '));
    if (line == "end;" || line == "else") ++counts.endOrElseLines;
    if (line == "break;") ++counts.breakLines;
    if (line.starts_with("if (")) ++counts.ifLines;
    if (line.starts_with("for ")) line.erase(0, 4);
    if (!line.starts_with("box")) continue;
    const std::size_t digits = line.find_first_not_of("0123456789", 3);
    if (digits == 3 || digits == std::string::npos || line[digits] != '=') continue;
    ++counts.assignments[std::stoi(line.substr(3, digits - 3))];
  }
  return counts;
}

class ExpectedStatements {
 public:
  ExpectedStatements(const ChartPlan& plan, const BoxTable& table) : plan_(plan), table_(table) {}

  StatementCounts Count() {
    Add(plan_.main);
    return counts_;
  }

 private:
  void Add(const std::vector<Step>& steps) {
    for (const Step& s : steps) Add(s);
  }
  void Add(const Step& s) {
    switch (s.kind) {
      case StepKind::Box:
        ++counts_.assignments[s.box];
        // A Pickup's line comes with the box it feeds.
        for (int k = 1; k <= kEntries; ++k) {
          const int from = table_[s.box].InLink[k];
          if (from > 0 && table_[from].Kind == "Pickup") ++counts_.assignments[from];
        }
        return;
      case StepKind::Break:
        ++counts_.assignments[s.box];
        ++counts_.breakLines;
        return;
      case StepKind::Loop:
        ++counts_.assignments[s.box];
        Add(s.body);
        ++counts_.assignments[s.closer];
        ++counts_.endOrElseLines;
        return;
      case StepKind::Branch:
        ++counts_.assignments[s.box];
        ++counts_.ifLines;
        Add(s.body);
        Add(s.elsePart);
        counts_.endOrElseLines += s.elseCloser != 0 ? 2 : 1;
        return;
      case StepKind::Call: {
        const SubroutinePlan& sub = plan_.subroutines.at(static_cast<std::size_t>(s.subroutine));
        ++counts_.assignments[sub.start];
        Add(sub.body);
        ++counts_.assignments[s.box];
        return;
      }
    }
  }

  const ChartPlan& plan_;
  const BoxTable& table_;
  StatementCounts counts_;
};

}  // namespace quorvin::testing
