#pragma once
// A chart drawn as a person draws it from the menus, for the tests that hold
// a help page's words beside what the program makes of the drawing: the
// dialog answers a test scripts, and a colour dialog that is cancelled.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas/box_information_dialog.h"
#include "canvas/logic/box_buttons.h"
#include "canvas/logic/canvas_press.h"
#include "canvas/logic/colour_chooser.h"
#include "canvas/logic/rubber_band.h"
#include "commands/command_registry.h"
#include "commands/rules/flow_control_rules.h"
#include "commands/rules/formula_rules.h"
#include "compiler/compiler.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/scripted_questions.h"

namespace quorvin::testing {

using testing_support::ScriptedQuestions;

// A colour dialog that is always cancelled.
struct NoColours : ColourChooser {
  std::optional<std::uint32_t> chooseColour() override { return std::nullopt; }
};

// A chart drawn as a person draws it from the menus: each box by its menu
// command with the answers its dialog is given, placed by a click on the
// canvas, and each arrow by Functions > Arrow and a click on each box.
struct DrawnByMenus {
  CommandFixture f;
  const CommandRegistry commands = InsertCommandRegistry();
  WindowState window;
  ScriptedQuestions asked;  // what the last compile asked
  int placed = 0;

  // Runs the menu item's command with these dialog answers and places its
  // box with a click, each box a little right of the one before; its number.
  int Place(const char* handler, const Script& answers = {}) {
    return PlaceOn(f.doc1, handler, answers);
  }
  int PlaceOn(int doc, const char* handler, const Script& answers = {}) {
    if (answers) answers(f.questions);
    return PlaceAsking(doc, handler, f.questions);
  }
  // The same with the command's dialogs asked of questions.
  int PlaceAsking(int doc, const char* handler, ScriptedCommandQuestions& questions) {
    ScriptedContext ctx(f.m, doc, questions);
    EXPECT_TRUE(commands.run(handler, ctx)) << handler;
    const int n = f.m.editor.pendingBox();
    EXPECT_NE(n, 0) << handler;
    ++placed;
    FormMouseDown(f.m, window, doc, 900.0 * placed, 900.0);
    return n;
  }
  // Places the boxes of these menu items, each with the answers its dialog
  // opens with, and draws an arrow from each to the next.
  void PlaceInALine(const std::vector<const char*>& handlers) {
    int previous = 0;
    for (const char* handler : handlers) {
      const int n = Place(handler);
      if (previous != 0) Arrow(previous, n);
      previous = n;
    }
  }
  void Arrow(int from, int to) {
    f.m.editor.armArrowTool();
    BoxClick(f.m, window, f.doc1, from);
    BoxClick(f.m, window, f.doc1, to);
  }
  // Drags the rubber band over box n's top-left corner.
  void SelectByBand(int n) {
    const BoxRecord& r = f.m.table[n];
    FormMouseDown(f.m, window, f.doc1, r.X - 100.0, r.Y - 100.0);
    ToolPick pick;
    const ToolPickup pickup{pick, [](const Tool&) {}};
    const MouseButtons left{.left = true};
    FormMouseMove(f.m, window, left, r.X - 100.0, r.Y - 100.0, pickup);
    FormMouseMove(f.m, window, left, r.X + 100.0, r.Y + 100.0, pickup);
    FormMouseUp(f.m, window, f.doc1);
  }
  // Ticks Open Locked Inputs in box n's Box Information and clicks OK.
  void OpenLockedInputs(int n) {
    NoColours noColours;
    BoxInformationDialog information(f.m, n, noColours);
    EXPECT_FALSE(information.chkLockedInputs->isHidden());
    information.chkLockedInputs->setChecked(true);
    information.cmdOK_Click();
    EXPECT_TRUE(information.applyAnswer());
  }
  // The script a compile of the document writes, with the preference "Use
  // All Boxs with No Inputs as Starting Boxs" as given (on, as shipped).
  std::string Compile(bool allFreeBoxesStart = true) {
    f.m.prefs.chkInput = allFreeBoxesStart;
    asked.questions.clear();
    return Compiler(f.m, asked).CompileFlowchart(CompileMode::Text, f.doc1);
  }
};

inline FormulaAnswer Formula(const char* output, const char* formula, bool cell = false) {
  FormulaAnswer a;
  a.accepted = true;
  a.output = output;
  a.formula = formula;
  a.cell = cell;
  a.row = a.column = cell ? "1" : "";
  return a;
}

inline MatlabCommandAnswer Command(const char* command, std::array<bool, 3> inputs,
                            std::array<bool, 5> outputs = {}) {
  MatlabCommandAnswer a;
  a.accepted = true;
  a.command = command;
  a.inputs = inputs;
  a.outputs = outputs;
  return a;
}

// The next Function Editor, Matlab Function, For Loop or Condition
// Statement dialog answers so.
inline Script Formulas(FormulaAnswer a) {
  return [=](ScriptedCommandQuestions& q) { q.formulas.push_back(a); };
}
inline Script Commands(MatlabCommandAnswer a) {
  return [=](ScriptedCommandQuestions& q) { q.matlabCommands.push_back(a); };
}
inline Script Loops(ForLoopAnswer a) {
  return [=](ScriptedCommandQuestions& q) { q.forLoops.push_back(a); };
}
inline Script Conditions(ConditionAnswer a) {
  return [=](ScriptedCommandQuestions& q) { q.conditions.push_back(a); };
}

inline const Script kPi = Option("frmConst", 0);

}  // namespace quorvin::testing
