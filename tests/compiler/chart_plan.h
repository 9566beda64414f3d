#pragma once
// What a flowchart means, as the steps it runs in their order: the plan the
// walk's property test draws a chart from (random_chart.h) and evaluates it
// by (chart_meaning.h), apart from the compiler's walk. The plan says which
// boxes form a loop's body or a branch's part; what each box computes is read
// from its record.

#include <string>
#include <vector>

namespace quorvin::testing {

enum class StepKind {
  Box,     // an input, operator, function or output box: it computes its value
  Loop,    // a For box, its body and its Next box
  Branch,  // an If box, its parts and their End If boxes
  Break,   // a Break box: passes its entry on and leaves the innermost loop
  Call,    // an Insert Subroutine box: its subroutine runs on its entry's value
};

struct Step {
  Step() = default;
  Step(StepKind k, int b) : kind(k), box(b) {}

  StepKind kind = StepKind::Box;
  // The box of a Box step; the For, If, Break or Insert Subroutine box.
  int box = 0;
  // Loop: the Next box. Branch: the End If box of body.
  int closer = 0;
  // A Branch with an else part: the End If box of elsePart; 0 without one.
  int elseCloser = 0;
  // Loop: the body. Branch: what runs when the condition holds.
  std::vector<Step> body;
  // A Branch with an else part: what runs when the condition does not hold.
  std::vector<Step> elsePart;
  // Call: the subroutine, as an index of ChartPlan::subroutines.
  int subroutine = -1;
};

struct SubroutinePlan {
  std::string name;
  int doc = 0;    // the document it is drawn on
  int start = 0;  // its start box ("name Subroutine")
  std::vector<Step> body;
  int end = 0;  // its End Subroutine box
};

struct ChartPlan {
  // Document 1's chart, its input boxes first.
  std::vector<Step> main;
  std::vector<SubroutinePlan> subroutines;
};

// Every box the steps name, their closing boxes and the boxes of their
// bodies and parts included (not those of the subroutines they call).
inline void CollectBoxes(const std::vector<Step>& steps, std::vector<int>& boxes) {
  for (const Step& s : steps) {
    boxes.push_back(s.box);
    if (s.closer != 0) boxes.push_back(s.closer);
    if (s.elseCloser != 0) boxes.push_back(s.elseCloser);
    CollectBoxes(s.body, boxes);
    CollectBoxes(s.elsePart, boxes);
  }
}

// How many Insert Subroutine boxes of the steps call subroutine i.
inline int CallsOf(const std::vector<Step>& steps, int i) {
  int calls = 0;
  for (const Step& s : steps)
    calls += (s.kind == StepKind::Call && s.subroutine == i ? 1 : 0) + CallsOf(s.body, i) +
             CallsOf(s.elsePart, i);
  return calls;
}

}  // namespace quorvin::testing
