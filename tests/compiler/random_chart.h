#pragma once
// Random flowcharts of the shapes people draw: chains of operators and
// functions, For loops nested up to three deep, If with and without else,
// Break, accumulators read back through Pickup boxes, subroutines called
// once or twice (on the chart's document or another), and blocks side by
// side fed by one box. Each is drawn on a fresh model as a person draws it
// from the help (app/help/boxes.html): every box through its insert command
// and dialog answer and placed, every arrow with the arrow tool; every box of
// a body on the way to its closing box; the If box's first arrow into its
// branch (with an else part: the else part, then the part that runs when the
// condition holds) and its next arrows on after the branch; the way on after
// a loop from its Next box. Alongside, the chart's plan (chart_plan.h) says
// what it means.
//
// What a box reads: the boxes before it in its own body, always at least
// one (so the walk reaches it there), and besides those the boxes its block
// was fed by, the For boxes around it and the chart's constants: all
// written before its block opens. A value a branch sets is not read after
// the branch (it may never be set); an accumulator (a constant that feeds a
// block, to which a Function box in the block's body adds) is read back by
// name through a Pickup box on a box's last entry, after the Function box.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "chart_plan.h"
#include "commands/command_registry.h"
#include "commands/rules/flow_control_rules.h"
#include "commands/rules/formula_rules.h"
#include "commands/rules/subroutine_rules.h"
#include "model/box_kinds.h"
#include "tests/commands/command_fixture.h"

namespace quorvin::testing {

class RandomChart {
 public:
  explicit RandomChart(uint32_t seed) : rng_(seed) { Draw(); }

  Model& model() { return f.m; }
  const BoxTable& table() const { return f.m.table; }
  int document() const { return f.doc1; }
  int otherDocument() const { return f.doc2; }
  const ChartPlan& plan() const { return plan_; }
  // What went wrong while drawing (an arrow the editor refused, a box not
  // numbered as expected): the chart is not the one planned.
  const std::vector<std::string>& drawingFaults() const { return faults_; }

 private:
  // A chart of more boxes than this draws no further blocks.
  static constexpr int kBoxBudget = 22;
  static constexpr int kMaxDepth = 3;

  // One body being drawn, or the chart's top level.
  struct Scope {
    std::vector<Step>* steps = nullptr;
    // Boxes of this body that its boxes may read.
    std::vector<int> local;
    // Boxes outside it, written before it opens, that its boxes may read too.
    std::vector<int> outer;
    // Boxes of this body that no box of it reads yet: a body ends by joining
    // them into the box that leads to its closing box.
    std::vector<int> frontier;
    // The If box whose branch this is, until the branch's first box reads
    // it (through the one exit that leads into the part).
    int once = 0;
    // The For box whose body this is (0 in a branch), its values in order,
    // and whether a Break already leaves it.
    int loop = 0;
    std::vector<double> loopValues;
    bool broken = false;
    bool inSubroutine = false;
    int depth = 0;
    // A constant this body is still to add to through a Function box.
    int accumulator = 0;
  };

  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  const T& OneOf(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }
  static std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  static std::string Name(int box) { return "box" + std::to_string(box); }

  // The boxes of the chart as the commands and the arrow tool make them.
  int Insert(const char* handler) {
    const int expected = f.m.table.nextBox;
    ScriptedContext ctx = f.on(doc_);
    commands_.run(handler, ctx);
    const int n = f.m.table.highestBox();
    if (n != expected) faults_.push_back(std::string(handler) + " made no box " + Name(expected));
    for (const std::string& message : f.dialogs.messages) faults_.push_back(message);
    f.dialogs.messages.clear();
    f.m.editor.placePendingBox(doc_, 600.0 * (n % 20), 600.0 * (n / 20));
    return n;
  }
  void Connect(int from, int to) {
    if (from == 0) faults_.push_back("nothing to lead into " + Name(to));
    f.m.editor.armArrowTool();
    f.m.editor.chooseArrowSource(from);
    f.m.editor.connectArrowTo(to);
    for (const std::string& refused : f.dialogs.messages) faults_.push_back(refused);
    f.dialogs.messages.clear();
  }
  int FreeExits(int box) const {
    int free = 0;
    for (int k = 1; k <= kExits; ++k) free += f.m.table[box].OutLink[k] == kFreeSlot ? 1 : 0;
    return free;
  }

  int Constant(const std::string& value) {
    f.questions.scriptOption("frmConst", 5, {{"txtConst", value}});
    return Insert("mnuConst_Click");
  }
  int Arithmetic(ArithmeticOperator op) {
    f.questions.arithmetic.push_back(ArithmeticAnswer{op, false});
    return Insert("mnuOperatorsArith_Click");
  }
  int Formula(const std::string& output, const std::string& formula) {
    FormulaAnswer answer;
    answer.accepted = true;
    answer.output = output;
    answer.formula = formula;
    f.questions.formulas.push_back(answer);
    return Insert("mnuOperatorsFunc_Click");
  }
  // A MATLAB command with `inputs` entries and three exits.
  int Command(const std::string& command, int inputs) {
    MatlabCommandAnswer answer;
    answer.accepted = true;
    answer.command = command;
    for (int k = 0; k < inputs; ++k) answer.inputs[static_cast<std::size_t>(k)] = true;
    for (int k = 0; k < 3; ++k) answer.outputs[static_cast<std::size_t>(k)] = true;
    f.questions.matlabCommands.push_back(answer);
    return Insert("mnuSpecMatlab_Click");
  }
  int Pickup(int variableOf) {
    f.questions.inputs.push_back(Name(variableOf));
    return Insert("mnuSpecPickup_Click");
  }

  // A box of `inputs` entries that computes a value from them.
  int PlainBox(int inputs) {
    static const std::vector<std::string> kFormulas[] = {
        {"Input1*0.5+1", "sin(Input1)*2", "abs(Input1)-0.5"},
        {"Input1*0.5+Input2", "Input1-Input2/2", "abs(Input1)+Input2"},
        {"Input1+Input2-Input3", "Input1*0.5+Input2*0.25+Input3"},
    };
    static const std::vector<std::string> kCommands[] = {
        {"input1*2-1;", "abs(input1)+0.25;"},
        {"input1+input2;", "input1-input2*0.5;"},
        {"input1+input2+input3;"},
    };
    const auto index = static_cast<std::size_t>(inputs - 1);
    switch (Below(4)) {
      case 0:
        return Formula("output", OneOf(kFormulas[index]));
      case 1:
        return Command(OneOf(kCommands[index]), inputs);
      default:
        if (inputs == 1) {
          if (Chance(50)) return Insert("mnuTrigSin_Click");
          f.questions.scriptOption("frmCmplx", 0);
          return Insert("mnuOperatorsComplex_Click");
        }
        return Arithmetic(inputs == 2 && Chance(50) ? ArithmeticOperator::Subtract
                                                    : ArithmeticOperator::Add);
    }
  }

  // A box of this body to read first: the If box of a branch not yet read,
  // else (mostly) one no box reads yet; 0 when there is none.
  int PickLocal(Scope& s) {
    if (s.once != 0) return std::exchange(s.once, 0);
    std::vector<int> frontier, local;
    for (const int b : s.frontier)
      if (FreeExits(b) > 0) frontier.push_back(b);
    for (const int b : s.local)
      if (FreeExits(b) > 0) local.push_back(b);
    if (!frontier.empty() && (local.empty() || Chance(70))) return OneOf(frontier);
    return local.empty() ? 0 : OneOf(local);
  }
  // Another box to read, not among taken: of this body, or one outside it
  // that is written before it opens; 0 when there is none. A box outside
  // keeps one exit free for the box that feeds a second block beside this
  // one.
  int PickAnother(const Scope& s, const std::vector<int>& taken) {
    std::vector<int> local, outer;
    auto untaken = [&](int b) { return std::find(taken.begin(), taken.end(), b) == taken.end(); };
    for (const int b : s.local)
      if (FreeExits(b) > 0 && untaken(b)) local.push_back(b);
    for (const int b : s.outer)
      if (FreeExits(b) >= 2 && untaken(b)) outer.push_back(b);
    if (!outer.empty() && (local.empty() || Chance(35))) return OneOf(outer);
    return local.empty() ? 0 : OneOf(local);
  }
  void Consume(Scope& s, const std::vector<int>& read) {
    for (const int b : read) std::erase(s.frontier, b);
  }
  void Add(Scope& s, int box) {
    s.local.push_back(box);
    s.frontier.push_back(box);
  }
  // box reads inputs, in entry order, and is a new box of the body.
  void Feed(Scope& s, int box, const std::vector<int>& inputs) {
    for (const int in : inputs) Connect(in, box);
    Consume(s, inputs);
    Add(s, box);
    s.steps->push_back(Step{StepKind::Box, box});
  }
  // The scope of a body of a block in s, fed by input (0: a box the body
  // cannot read, the If box whose branch s is).
  Scope Inside(const Scope& s, int input) const {
    Scope body;
    body.inSubroutine = s.inSubroutine;
    body.depth = s.depth + 1;
    body.outer = s.outer;
    if (input != 0) body.outer.push_back(input);
    if (s.loop != 0) body.outer.push_back(s.loop);
    if (!s.inSubroutine)
      body.outer.insert(body.outer.end(), constants_.begin(), constants_.end());
    return body;
  }

  void DrawPlain(Scope& s) {
    std::vector<int> inputs{PickLocal(s)};
    if (inputs[0] == 0) return;
    const int wanted = 1 + Below(3);
    while (static_cast<int>(inputs.size()) < wanted) {
      const int another = PickAnother(s, inputs);
      if (another == 0) break;
      inputs.push_back(another);
    }
    Feed(s, PlainBox(static_cast<int>(inputs.size())), inputs);
  }

  // Joins the body's open ends into one box and returns it.
  int Join(Scope& s) {
    if (s.frontier.empty()) DrawPlain(s);
    while (s.frontier.size() > 1) {
      const std::size_t count = std::min<std::size_t>(s.frontier.size(), 2 + Below(2));
      const std::vector<int> inputs(s.frontier.begin(),
                                    s.frontier.begin() + static_cast<std::ptrdiff_t>(count));
      const int join = Chance(70) ? Arithmetic(ArithmeticOperator::Add)
                                  : Command(count == 2 ? "input1+input2;" : "input1+input2+input3;",
                                            static_cast<int>(count));
      Feed(s, join, inputs);
    }
    return s.frontier.empty() ? 0 : s.frontier.front();
  }

  // A constant that feeds the block about to be drawn: its body adds to it.
  int Accumulator() {
    const int a = Constant(Chance(50) ? "0" : "1");
    inputs_.push_back(Step{StepKind::Box, a});
    return a;
  }
  void DrawAccumulation(Scope& s) {
    const int a = std::exchange(s.accumulator, 0);
    const int in = PickLocal(s);
    if (in == 0) return;
    static const std::vector<std::string> kSteps = {"+Input1", "*0.5+Input1", "-Input1*0.25"};
    const int adder = Formula(Name(a), Name(a) + OneOf(kSteps));
    Feed(s, adder, {in});
    if (Chance(50)) DrawPickupReader(s, adder, a);
  }
  // A box after `after` that adds the accumulator's value as it stands then.
  void DrawPickupReader(Scope& s, int after, int accumulator) {
    const int pickup = Pickup(accumulator);
    Feed(s, Arithmetic(ArithmeticOperator::Add), {after, pickup});
  }

  int DrawLoop(Scope& s, int input = 0) {
    const bool branchExit = input == 0 && s.once != 0;
    if (input == 0) input = PickLocal(s);
    if (input == 0) return 0;
    static const std::vector<double> kFrom = {1, 0, 2, -1};
    static const std::vector<double> kStep = {1, 1, -1, 0.5, 2};
    const double from = OneOf(kFrom), step = OneOf(kStep);
    const int count = 1 + Below(3);
    std::vector<double> values;
    for (int k = 0; k < count; ++k) values.push_back(from + k * step);
    ForLoopAnswer answer;
    answer.accepted = true;
    answer.from = Number(from);
    answer.until = Number(values.back());
    answer.increment = Number(step);
    f.questions.forLoops.push_back(answer);
    const int loop = Insert("mnuLoopFor_Click");
    Connect(input, loop);
    Consume(s, {input});
    Step block{StepKind::Loop, loop};
    Scope body = Inside(s, branchExit ? 0 : input);
    body.steps = &block.body;
    body.local = {loop};
    body.loop = loop;
    body.loopValues = values;
    if (!s.inSubroutine && Chance(30)) {
      body.accumulator = Accumulator();
      Connect(body.accumulator, loop);
    }
    const int accumulator = body.accumulator;
    DrawBody(body, BodyLength());
    const int last = Chance(8) ? BreakAtEnd(body) : Join(body);
    block.closer = Insert("mnuLoopNext_Click");
    Connect(last, block.closer);
    s.steps->push_back(std::move(block));
    const int next = s.steps->back().closer;
    Add(s, next);
    if (accumulator != 0 && Chance(60)) DrawPickupReader(s, next, accumulator);
    return next;
  }
  // The body's open ends, joined to three at most, all lead into a Break
  // box that ends it: the loop runs once.
  int BreakAtEnd(Scope& s) {
    if (s.frontier.empty()) DrawPlain(s);
    while (s.frontier.size() > 3) {
      const std::vector<int> two(s.frontier.begin(), s.frontier.begin() + 2);
      Feed(s, Arithmetic(ArithmeticOperator::Add), two);
    }
    const int brk = Insert("mnuLoopBreak_Click");
    for (const int in : s.frontier) Connect(in, brk);
    s.frontier.clear();
    s.steps->push_back(Step{StepKind::Break, brk});
    return brk;
  }

  int DrawBranch(Scope& s, int input = 0) {
    const bool branchExit = input == 0 && s.once != 0;
    if (input == 0) input = PickLocal(s);
    if (input == 0) return 0;
    static const std::vector<std::string> kOps = {">", "<", ">="};
    static const std::vector<std::string> kThresholds = {"0", "0.5", "1", "-0.5", "2"};
    // The condition names the box at the If box's entry, or the If box itself.
    const int subject = Chance(50) ? input : f.m.table.nextBox;
    ConditionAnswer answer;
    answer.accepted = true;
    answer.condition = Name(subject) + OneOf(kOps) + OneOf(kThresholds);
    answer.elseBranch = Chance(45);
    f.questions.conditions.push_back(answer);
    const int branch = Insert("mnuCondIf_Click");
    Connect(input, branch);
    Consume(s, {input});
    const int accumulator = !s.inSubroutine && Chance(25) ? Accumulator() : 0;
    if (accumulator != 0) Connect(accumulator, branch);
    Step block{StepKind::Branch, branch};
    // The Function box that adds to the accumulator goes into one part.
    const bool addsInElse = answer.elseBranch && Chance(50);
    const int readable = branchExit ? 0 : input;
    if (answer.elseBranch)
      block.elseCloser =
          DrawPart(s, branch, readable, block.elsePart, addsInElse ? accumulator : 0);
    block.closer = DrawPart(s, branch, readable, block.body, addsInElse ? 0 : accumulator);
    s.steps->push_back(std::move(block));
    Add(s, branch);
    if (accumulator != 0 && Chance(60)) DrawPickupReader(s, branch, accumulator);
    return branch;
  }
  // One part of a branch, into steps; its End If box.
  int DrawPart(const Scope& s, int branch, int input, std::vector<Step>& steps, int accumulator) {
    Scope part = Inside(s, input);
    part.steps = &steps;
    part.once = branch;
    part.accumulator = accumulator;
    DrawBody(part, BodyLength());
    const int last = Join(part);
    const int endIf = Insert("mnuCondEndIf_Click");
    Connect(last, endIf);
    return endIf;
  }
  // An If whose branch is a Break: it leaves the loop at one of its later
  // turns, never at the first (the Next box reads a value of the turn
  // before). Whether a box of the body runs on the turn the loop is left
  // must not depend on the order the walk writes the body in: every box
  // drawn before the If leads into it, and every box drawn after it reads it
  // or a box after it.
  void DrawBreakBranch(Scope& s) {
    while (s.frontier.size() > kEntries) {
      const std::vector<int> two(s.frontier.begin(), s.frontier.begin() + 2);
      Feed(s, Arithmetic(ArithmeticOperator::Add), two);
    }
    const std::vector<int> inputs = s.frontier.empty() ? std::vector<int>{PickLocal(s)} : s.frontier;
    const auto turn = static_cast<std::size_t>(1 + Below(static_cast<int>(s.loopValues.size()) - 1));
    const bool rising = s.loopValues[1] > s.loopValues[0];
    ConditionAnswer answer;
    answer.accepted = true;
    answer.condition = Name(s.loop) + (rising ? ">=" : "<=") + Number(s.loopValues[turn]);
    f.questions.conditions.push_back(answer);
    const int branch = Insert("mnuCondIf_Click");
    for (const int in : inputs) Connect(in, branch);
    Consume(s, inputs);
    const int brk = Insert("mnuLoopBreak_Click");
    Connect(branch, brk);
    Step block{StepKind::Branch, branch};
    block.body.push_back(Step{StepKind::Break, brk});
    block.closer = Insert("mnuCondEndIf_Click");
    Connect(brk, block.closer);
    s.steps->push_back(std::move(block));
    s.outer.insert(s.outer.end(), s.local.begin(), s.local.end());
    s.local.clear();
    Add(s, branch);
    s.broken = true;
  }

  // A call of subroutine i, or of one still to be called as often as
  // planned when i is -1.
  void DrawCall(Scope& s, int i = -1) {
    if (i < 0) {
      for (std::size_t k = 0; k < plan_.subroutines.size(); ++k)
        if (calls_[k] < plannedCalls_[k]) i = static_cast<int>(k);
      if (i < 0) return;
    }
    const int input = PickLocal(s);
    if (input == 0) return;
    const SubroutinePlan& sub = plan_.subroutines[static_cast<std::size_t>(i)];
    // The dialog lists the start boxes drawn so far; a name not drawn yet is
    // typed.
    const bool drawn = sub.start != 0;
    f.questions.subroutines.push_back(
        SubroutineChoice{true, drawn ? SubroutineStartKind(sub.name) : sub.name});
    const int call = Insert("mnuSpecSubInsert_Click");
    Connect(input, call);
    Consume(s, {input});
    Add(s, call);
    Step step{StepKind::Call, call};
    step.subroutine = i;
    s.steps->push_back(step);
    ++calls_[static_cast<std::size_t>(i)];
  }
  bool CallsLeft() const {
    for (std::size_t k = 0; k < calls_.size(); ++k)
      if (calls_[k] < plannedCalls_[k]) return true;
    return false;
  }

  // A For loop and an If, two loops or two branches, both fed by one box,
  // and a box that joins what they pass on.
  void DrawSideBySide(Scope& s) {
    std::vector<int> feeders;
    for (const int b : s.local)
      if (FreeExits(b) >= 2) feeders.push_back(b);
    if (feeders.empty()) return DrawPlain(s);
    const int input = OneOf(feeders);
    const int shape = Below(4);
    const int first = shape < 2 ? DrawLoop(s, input) : DrawBranch(s, input);
    const int second = shape % 2 == 0 ? DrawBranch(s, input) : DrawLoop(s, input);
    const int join = Chance(50) ? Arithmetic(ArithmeticOperator::Add) : Command("input1+input2;", 2);
    Feed(s, join, {first, second});
  }

  void DrawElement(Scope& s) {
    // Blocks thin out with depth, and stop once the chart is large.
    const bool large = f.m.table.highestBox() >= kBoxBudget;
    const int blocks = s.depth >= kMaxDepth || large ? 0 : 30 - 8 * s.depth;
    const int roll = Below(100);
    if (roll < blocks / 2) return static_cast<void>(DrawLoop(s));
    if (roll < blocks * 9 / 10 || (roll < blocks && s.once != 0))
      return static_cast<void>(DrawBranch(s));
    if (roll < blocks) return DrawSideBySide(s);
    if (s.loop != 0 && !s.broken && s.loopValues.size() >= 2 && roll < blocks + 10)
      return DrawBreakBranch(s);
    if (!s.inSubroutine && CallsLeft() && roll < blocks + 20) return DrawCall(s);
    DrawPlain(s);
  }
  // How many elements a body is drawn with: mostly one or two.
  int BodyLength() { return Chance(20) ? 3 : 1 + Below(2); }
  void DrawBody(Scope& s, int elements) {
    const int accumulateAt = s.accumulator != 0 ? Below(elements + 1) : -1;
    for (int k = 0; k < elements; ++k) {
      if (k == accumulateAt) DrawAccumulation(s);
      DrawElement(s);
    }
    if (s.accumulator != 0) DrawAccumulation(s);
  }

  void DrawSubroutine(SubroutinePlan& sub) {
    doc_ = sub.doc;
    f.questions.inputs.push_back(sub.name);
    sub.start = Insert("mnuSpecSubStart_Click");
    Scope body;
    body.steps = &sub.body;
    body.local = {sub.start};
    body.inSubroutine = true;
    body.depth = 1;
    DrawBody(body, BodyLength());
    const int last = Join(body);
    sub.end = Insert("mnuSpecSubEnd_Click");
    Connect(last, sub.end);
    doc_ = f.doc1;
  }

  void Draw() {
    doc_ = f.doc1;
    const int roll = Below(100);
    const int subroutines = roll < 55 ? 0 : roll < 88 ? 1 : 2;
    for (int k = 0; k < subroutines; ++k) {
      SubroutinePlan sub;
      sub.name = k == 0 ? "suba" : "subb";
      sub.doc = Chance(25) ? f.doc2 : f.doc1;
      plan_.subroutines.push_back(sub);
      plannedCalls_.push_back(1 + Below(2));
      calls_.push_back(0);
    }
    const bool subroutinesFirst = Chance(50);
    if (subroutinesFirst)
      for (SubroutinePlan& sub : plan_.subroutines) DrawSubroutine(sub);
    static const std::vector<std::string> kValues = {"2.87", "-3", "0.5", "1.25", "4", "-0.75"};
    const int constants = 1 + Below(3);
    for (int k = 0; k < constants; ++k) {
      constants_.push_back(Constant(OneOf(kValues)));
      inputs_.push_back(Step{StepKind::Box, constants_.back()});
    }
    std::vector<Step> steps;
    Scope top;
    top.steps = &steps;
    top.local = constants_;
    top.frontier = constants_;
    DrawBody(top, 2 + Below(4));
    for (std::size_t k = 0; k < plan_.subroutines.size(); ++k)
      for (int before = -1; calls_[k] < plannedCalls_[k] && calls_[k] != before;) {
        before = calls_[k];
        DrawCall(top, static_cast<int>(k));
      }
    if (Chance(30)) {
      const int shown = PickLocal(top);
      if (shown != 0) Feed(top, Insert("mnuOutputScreen_Click"), {shown});
    }
    if (!subroutinesFirst)
      for (SubroutinePlan& sub : plan_.subroutines) DrawSubroutine(sub);
    plan_.main = std::move(inputs_);
    plan_.main.insert(plan_.main.end(), steps.begin(), steps.end());
  }

  CommandFixture f;
  const CommandRegistry commands_ = InsertCommandRegistry();
  std::mt19937 rng_;
  ChartPlan plan_;
  int doc_ = 0;
  // The chart's constants, which any box may read; the input boxes' steps.
  std::vector<int> constants_;
  std::vector<Step> inputs_;
  std::vector<int> plannedCalls_, calls_;
  std::vector<std::string> faults_;
};

}  // namespace quorvin::testing
