// The drawings the help pages teach, drawn arrow by arrow as a page tells a
// person to draw them and compiled: each test holds the page's sentence
// beside what the compile makes of the drawing, so that neither can change
// without the other.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>

#include "app/execute_commands.h"
#include "canvas/box_information_dialog.h"
#include "canvas/logic/box_buttons.h"
#include "canvas/logic/canvas_press.h"
#include "canvas/logic/rubber_band.h"
#include "commands/command_registry.h"
#include "commands/flow_control_commands.h"
#include "dialogs/formula_dialog.h"
#include "model/settings_file.h"
#include "model/settings_store.h"
#include "tests/app/drawn_by_menus.h"
#include "tests/app/help_page_text.h"
#include "tests/commands/command_fixture.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/octave_runner.h"
#include "tests/compiler/octave_runner.h"
#include "tests/support/editor_backdoor.h"
#include "tests/support/file_sandbox.h"
#include "tests/support/qt_application.h"
#include "tests/support/step_fakes.h"

namespace quorvin::testing {
namespace {

using Strings = std::vector<std::string>;

const QString kBoxes = "boxes.html";
const QString kBlocks = "blocks";

// The boxes that open and close a body, as the menus make them.
struct Block {
  const char* opener;
  const char* params;
  const char* closer;
  const char* name;  // as the compile's end message calls it
};
const Block kLoopsAndBranch[] = {
    {"For", "1:1:3,", "Next", "loop"},
    {"While", "box1<3", "Next", "loop"},
    {"If", "box1>3", "End If", "branch"},
};

struct HelpDrawings : CompileTest {
  // Box 1, the input 5, and box 2, the block box it leads to, on a fresh chart.
  int Opened(const char* kind, const char* params) {
    c = ChartBuilder{};
    host.questions.clear();
    const int in = c.input("Constant Input", "5");
    const int opener = c.box(kind, params);
    c.link(in, opener);
    return opener;
  }
};

// 1 input, 2 If: its first arrow to 3 (Sin), 3 to 4 (End If), its second
// arrow to 5 (Cos).
TEST_F(HelpDrawings, AnIfBranchIsItsFirstArrowAndTheWayOnItsSecond) {
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "The condition of an If or While box is a MATLAB expression over the "
                    "results of boxes, each named box followed by its number"));
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "An If box passes on the value at its entry under its own name"));
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "Without Second Output is 'else' Branch ticked, draw the If box's first "
                    "arrow to the branch, the boxes that run when the condition holds, ending "
                    "at an End If box, and its second arrow to the box that comes after the "
                    "branch."));
  const int branch = Opened("If", "box1>3");
  const int holds = c.box("Sin");
  c.link(branch, holds).link(holds, c.box("End If"));
  c.link(branch, c.box("Cos"));
  EXPECT_EQ(Compile(),
            "box1=5;\r\n"
            "box2=box1;\r\n"
            "if (box1>3),\r\n"
            "   box3=sin(box2);\r\n"
            "end;\r\n"
            "box5=cos(box2);\r\n");
  EXPECT_EQ(Asked(), Strings{kDone});
}

// 1 input, 2 If with else: its first arrow to 3 (Sin) and 4 (End If), its
// second to 5 (Cos) and 6 (End If), its third to 7 (Tan).
TEST_F(HelpDrawings, WithElseTheSecondArrowHoldsAndTheFirstIsTheElsePart) {
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "With it ticked, the boxes behind the second arrow run when the condition "
                    "holds and those behind the first arrow are the else part; each part ends at "
                    "an End If box of its own, and the third arrow leads on after the branch."));
  const int branch = Opened("If", "elsebox1>3");
  const char* parts[] = {"Sin", "Cos"};
  for (const char* part : parts) {
    const int first = c.box(part);
    c.link(branch, first).link(first, c.box("End If"));
  }
  c.link(branch, c.box("Tan"));
  EXPECT_EQ(Compile(),
            "box1=5;\r\n"
            "box2=box1;\r\n"
            "if (box1>3),\r\n"
            "      box5=cos(box2);\r\n"
            "   else\r\n"
            "   box3=sin(box2);\r\n"
            "end;\r\n"
            "box7=tan(box2);\r\n");
  EXPECT_EQ(Asked(), Strings{kDone});
}

// 1 input, 2 the opener, 3 (Sin) its body, 4 the closer, 5 (Cos) drawn from
// the closer: after a loop it is the way on, after a branch it is not
// written. A While box passes on its entry as an If box does, so its body
// reads box2 set.
TEST_F(HelpDrawings, TheWayOnLeavesTheIfBoxOrTheNextBox) {
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "An If box passes on the value at its entry under its own name, and so does "
                    "a While box, once, before its loop begins: its condition and the boxes of "
                    "its loop read that value by the While box's name"));
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "Arrows drawn out of an End If box are not followed: the way on after a "
                    "branch leaves the If box, while the way on after a loop leaves its Next "
                    "box."));
  const std::pair<Block, std::string> cases[] = {
      {kLoopsAndBranch[0],
       "box1=5;\r\nfor box2=1:1:3,\r\n   box3=sin(box2);\r\nend;\r\nbox4=box3;\r\n"
       "box5=cos(box4);\r\n"},
      {kLoopsAndBranch[1],
       "box1=5;\r\nbox2=box1;\r\nwhile box1<3\r\n   box3=sin(box2);\r\nend;\r\nbox4=box3;\r\n"
       "box5=cos(box4);\r\n"},
      {kLoopsAndBranch[2], "box1=5;\r\nbox2=box1;\r\nif (box1>3),\r\n   box3=sin(box2);\r\nend;\r\n"},
  };
  for (const auto& [block, script] : cases) {
    SCOPED_TRACE(block.opener);
    const int opener = Opened(block.opener, block.params);
    // One box a statement: arguments are made in no set order.
    const int body = c.box("Sin");
    const int closer = c.box(block.closer);
    c.chain(opener, body, closer, c.box("Cos"));
    EXPECT_EQ(Compile(), script);
  }
}

// 1 input, 2 If, 3 (Sin) its branch, 4 (End If), and 5 (Cos) drawn from the
// End If box only.
TEST_F(HelpDrawings, ABoxOnlyAnEndIfLeadsToIsNamedAtTheEnd) {
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "A box that only an End If box leads to is left out, and the message at the "
                    "end of the compile names it."));
  const int branch = Opened("If", "box1>3");
  const int holds = c.box("Sin");
  const int endIf = c.box("End If");
  c.chain(branch, holds, endIf, c.box("Cos"));
  Compile();
  EXPECT_EQ(Asked(), Strings{Incomplete({"box5 (Cos) is left out: arrows out of box4 (End If) "
                                         "are not followed; the way on after a branch leaves "
                                         "its If box."})});
}

// 1 input, 2 the opener, 3 (Sin) the box before the closer, with 4 (Screen
// Output) and 5 (the closer) on its exits in the order drawn.
TEST_F(HelpDrawings, AnOutputBesideTheBodyIsKeptWhenTheClosingArrowComesFirst) {
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "The compile writes a body until it comes to its Next or End If box, which "
                    "ends the block at once: a box of the body it has not reached by then is left "
                    "out, and the message at the end of the compile names it."));
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "One output box may stand beside the way, on the box just before the closing "
                    "box, when that box's arrow to the closing box is drawn first and its arrow "
                    "to the output second."));
  for (const Block& block : kLoopsAndBranch) {
    for (const bool closerFirst : {false, true}) {
      SCOPED_TRACE(std::string(block.opener) + (closerFirst ? ", closer first" : ", output first"));
      const int opener = Opened(block.opener, block.params);
      const int last = c.box("Sin");
      c.link(opener, last);
      const int output = c.box("Screen Output");
      const int closer = c.box(block.closer);
      if (closerFirst) c.link(last, closer).link(last, output);
      else c.link(last, output).link(last, closer);
      const std::string script = Compile();
      EXPECT_EQ(script.find("   box4=box3\r\n") != std::string::npos, closerFirst) << script;
      EXPECT_EQ(Asked(), closerFirst ? Strings{kDone}
                                     : Strings{Incomplete({"box4 (Screen Output) is left out: "
                                                           "box5 (" + std::string(block.closer) +
                                                           ") closed its " + block.name +
                                                           " first."})});
    }
  }
}

// 1 input, 2 the opener, 3 (Sin) with two ways, 4 (Cos) and 5 (Tan), that
// join again in 6 (+) before 7, the closer: every box is written, whatever
// the order the arrows of the body are drawn in.
TEST_F(HelpDrawings, ABodyWhoseBoxesAllLeadToTheClosingBoxKeepsThemInAnyDrawingOrder) {
  EXPECT_TRUE(Tells(kBoxes, kBlocks,
                    "A box that leads on through arrows to the closing box is always written "
                    "before it, so draw every box of a body on the way to its closing box, "
                    "joining a second way back into it (into a + box before the Next box, "
                    "say)."));
  // The arrows after the opener's own, as (from, to) box numbers.
  std::vector<std::pair<int, int>> arrows{{3, 4}, {3, 5}, {4, 6}, {5, 6}, {6, 7}};
  for (const Block& block : kLoopsAndBranch) {
    SCOPED_TRACE(block.opener);
    std::sort(arrows.begin(), arrows.end());
    do {
      const int opener = Opened(block.opener, block.params);
      for (const char* kind : {"Sin", "Cos", "Tan", "+"}) c.box(kind);
      c.box(block.closer);
      c.link(opener, 3);
      for (const auto& [from, to] : arrows) c.link(from, to);
      Compile();
      ASSERT_EQ(Asked(), Strings{kDone});
    } while (std::next_permutation(arrows.begin(), arrows.end()));
  }
}

// The first flowchart: Create a Linearly Spaced Vector (1) to Matlab Plot (2).
TEST(HelpFirstFlowchart, TheScriptIsOnTheClipboardOnceDoneIsClosed) {
  EXPECT_TRUE(Tells("getting_started.html", "steps",
                    "When Quorvin says \"Done !\", click OK: the script is then on the "
                    "clipboard. Paste it into MATLAB or Octave and run it."));
  testing_support::EnsureGuiApplication();
  testing_support::QueuedQuestions host;
  testing_support::RecordingViews views;
  MemorySettingsStore store;
  Model model{host, views, store};
  ChartBuilder c;
  const int vector = c.input("Vector Make Input", "[1:1:100];");
  c.link(vector, c.box("Plot Output", "Plot2d;plot([1:1:length(Input1)],Input1,'y-')"));
  testing_support::WritableTable(model) = c.table;
  QGuiApplication::clipboard()->clear();
  const RunState run;
  mnuExeDDE_Click(model, 1, host, run);
  EXPECT_EQ(host.messages, Strings{"Done !|64|Quorvin"});
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "box1=[1:1:100];\r\nplot([1:1:length(box1)],box1,'y-')\r\n");
}

// The start of a compile: input boxes, and with the preference every box
// whose three entries are free; a closed entry keeps a box from starting.
TEST(HelpStartBoxes, OnlyABoxWithThreeFreeEntriesStartsBesideTheInputs) {
  EXPECT_TRUE(Tells("execute.html", "start",
                    "With Use All Boxs with No Inputs as Starting Boxs ticked in the "
                    "preferences, as it is at first, it also starts at every box whose three "
                    "entries are all open and have no arrow."));
  // At first: before the settings file is read, and as the shipped file says.
  EXPECT_TRUE(DesignPreferences().chkInput);
  Preferences shipped;
  ReadSettings(testing_support::ReadBytes(QUORVIN_SOURCE_DIR "/app/quorvin.ini"), shipped);
  EXPECT_TRUE(shipped.chkInput);
  for (const char* sentence : {
           "A box whose kind has fewer entries, or whose dialog closed some, never "
           "starts the compile: a Function box, which keeps open only the entries its "
           "formula names, does not, nor a Matlab Command box with an entry left "
           "unticked under Open inputs. A chart that begins with such a box, and has "
           "no other start box, answers \"There are no inputs !\"",
           "Begin it at an input or constant box of Functions > Inputs, and draw its "
           "arrow to the box",
           "tick Open Locked Inputs in its Box Information: with all three entries "
           "open it starts the compile",
           "A box that reads an entry no arrow leads to finds box0 there, which MATLAB "
           "does not know, unless the function does without that argument (the second of "
           "polyder, the options of ode45): the argument is then left out of the call.",
       })
    EXPECT_TRUE(Tells("execute.html", "start", sentence));
  EXPECT_TRUE(Tells("preferences.html", "settings",
                    "the compile also starts at every box whose three entries are all open and "
                    "have no arrow; a box with a closed entry, such as a Function box, never "
                    "does"));
  testing_support::EnsureGuiApplication();
  const Strings noInputs{Message(48, "There are no inputs !")};
  {
    SCOPED_TRACE("a Function box alone, then begun at a constant");
    DrawnByMenus chart;
    const int f = chart.Place("mnuOperatorsFunc_Click", Formulas(Formula("output", "sin(Input1)")));
    EXPECT_EQ(chart.Compile(), "");
    EXPECT_EQ(chart.asked.questions, noInputs);
    chart.Arrow(chart.Place("mnuConst_Click", kPi), f);
    EXPECT_EQ(chart.Compile(), "box2=pi;\r\nbox1=sin(box2);\r\n");
    EXPECT_EQ(chart.asked.questions, Strings{kDone});
  }
  {
    SCOPED_TRACE("a Matlab Command box that reads no entry");
    DrawnByMenus chart;
    const int c =
        chart.Place("mnuSpecMatlab_Click", Commands(Command("ones(2)", {true, true, false})));
    EXPECT_EQ(chart.Compile(), "");
    EXPECT_EQ(chart.asked.questions, noInputs);
    chart.OpenLockedInputs(c);
    EXPECT_EQ(chart.Compile(), "box1=ones(2)\r\n");
    EXPECT_EQ(chart.asked.questions, Strings{kDone});
    EXPECT_EQ(chart.Compile(false), "");  // without the preference only inputs start
  }
  {
    SCOPED_TRACE("a Matlab Command box with all three Open inputs ticked");
    DrawnByMenus chart;
    chart.Place("mnuSpecMatlab_Click", Commands(Command("ones(2)", {true, true, true})));
    EXPECT_EQ(chart.Compile(), "box1=ones(2)\r\n");
  }
  {
    SCOPED_TRACE("a Function box opened in Box Information");
    DrawnByMenus chart;
    const int f = chart.Place("mnuOperatorsFunc_Click", Formulas(Formula("output", "sin(Input1)")));
    chart.OpenLockedInputs(f);
    EXPECT_EQ(chart.Compile(), "box1=sin(box0);\r\n");
  }
  {
    SCOPED_TRACE("a polynomial differentiated with no arrow to its second entry");
    DrawnByMenus chart;
    const int derivative = chart.Place("mnuSpecialPoly_Click", Option("frmPoly", 6));
    chart.Arrow(chart.Place("mnuConst_Click", Option("frmConst", 5, {{"txtConst", "[1 2 3]"}})),
                derivative);
    const std::string script = chart.Compile();
    EXPECT_EQ(script, "box2=[1 2 3];\r\nbox1=polyder(box2 );\r\n");
    const OctaveRun run = RunInOctave(script, {"box1"});
    EXPECT_TRUE(run.ok()) << run.errors;
    EXPECT_EQ(run.value("box1"), "[2 2]");
  }
}

// Box Information offers to open the slots a box's kind or dialog closed,
// and only where some are closed.
TEST(HelpBoxInformation, OpenLockedInputsAndOutputsShowWhereSlotsAreClosed) {
  EXPECT_TRUE(Tells("flowcharts.html", "information",
                    "Open Locked Inputs and Open Locked Outputs, shown when its kind or its "
                    "dialog closed some of its entries or exits, to open them"));
  testing_support::EnsureGuiApplication();
  NoColours noColours;
  DrawnByMenus chart;
  struct Row {
    int box;
    bool inputsShown, outputsShown;
  };
  ForLoopAnswer range;
  range.accepted = true;
  const Row rows[] = {
      {chart.Place("mnuLoopFor_Click", Loops(range)), false, false},  // all free
      {chart.Place("mnuOperatorsFunc_Click", Formulas(Formula("output", "Input2"))), true, false},
      {chart.Place("mnuOutputScreen_Click"), true, true},  // one entry, no exit
      {chart.Place("mnuSpecMatlab_Click", Commands(Command("x", {true, true, true}, {true}))),
       false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(chart.f.m.table[row.box].Kind);
    BoxInformationDialog information(chart.f.m, row.box, noColours);
    EXPECT_EQ(!information.chkLockedInputs->isHidden(), row.inputsShown);
    EXPECT_EQ(!information.chkLockedOutputs->isHidden(), row.outputsShown);
  }
}

const QString kFunction = "function";

// A Function box's entries are the placeholders its formula names, and the
// box after it receives what the output name makes of its value. Each case
// is drawn as a constant (2) -> the Function box -> Matlab Screen and run:
// the screen shows what the Function box gave on.
TEST(HelpFunctionEditor, TheOutputNameAndThePlaceholdersSayWhatALaterBoxReceives) {
  for (const char* sentence : {
           "The formula names the values that arrive at the box's entries Input1, "
           "Input2 and Input3, spelt exactly so",
           "input1 in lower case is not one of them",
           "The box keeps open only the entries whose names its formula uses",
           "A formula that names none keeps entry 1 open: the box's own value is then "
           "the value at entry 1, and the formula's value goes to the variable of the "
           "output name",
           "Left as output, the formula's value becomes the box's own value, box",
           "Any other name is the MATLAB variable the value is assigned to, such as "
           "box2 to change the value of box 2; the box's own value is then 0, and 0 "
           "is what the boxes after it receive.",
       })
    EXPECT_TRUE(Tells(kBoxes, kFunction, sentence));
  struct Case {
    FormulaAnswer answer;
    std::array<int16_t, 4> entries;  // InLink, [0] unused
    const char* statement;
    const char* shown;
  };
  const Case cases[] = {
      {Formula("output", "Input1^2"), {0, 0, -1, -1}, "box2=box1^2;", "box3 = 4\n"},
      {Formula("y", "Input1^2"), {0, 0, -1, -1}, "box2=0;y=box1^2;", "box3 = 0\n"},
      {Formula("output", "5"), {0, 0, -1, -1}, "box2=0;box2=box1;\r\noutput=5;", "box3 = 2\n"},
      {Formula("output", "Input1^2", true), {0, 0, -1, -1}, "box2(1,1)=box1^2;", "box3 = 4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.output + " = " + c.answer.formula);
    DrawnByMenus chart;
    const int two = chart.Place("mnuConst_Click", Option("frmConst", 5, {{"txtConst", "2"}}));
    const int f = chart.Place("mnuOperatorsFunc_Click", Formulas(c.answer));
    chart.Arrow(two, f);
    chart.Arrow(f, chart.Place("mnuOutputScreen_Click"));
    std::array<int16_t, 4> entries = chart.f.m.table[f].InLink;
    entries[1] = entries[1] == two ? 0 : entries[1];
    EXPECT_EQ(entries, c.entries);
    const std::string script = chart.Compile();
    EXPECT_EQ(script, "box1=2;\r\n" + std::string(c.statement) + "\r\nbox3=box2\r\n");
    const OctaveRun run = RunInOctave(script);
    EXPECT_TRUE(run.ok()) << run.errors;
    EXPECT_EQ(run.output, c.shown);
  }
  // Only the placeholders spelt so open entries: here entry 2 alone.
  DrawnByMenus chart;
  const int f = chart.Place("mnuOperatorsFunc_Click", Formulas(Formula("output", "input1+Input2")));
  EXPECT_EQ(chart.f.m.table[f].InLink, (std::array<int16_t, 4>{0, -1, 0, -1}));

  // Box Information shows a Function box's statement as the page quotes it.
  const int adds =
      chart.Place("mnuOperatorsFunc_Click", Formulas(Formula("box1", "box1+Input1^2")));
  const std::string statement = DescribeBox(chart.f.m.table, adds)->function;
  EXPECT_EQ(statement, "Function: box1=box1+Input1^2;");
  EXPECT_TRUE(Tells(kBoxes, kFunction,
                    "Box Information shows its statement after \"Function:\", as " +
                        QString::fromStdString(statement).mid(10) + "."));
}

// A Matlab Command box's statement is the command as typed, with no ";"
// added: constant 2 -> Matlab Command input1*2, run, shows its value.
TEST(HelpMatlabCommand, ACommandWithoutASemicolonShowsItsValue) {
  EXPECT_TRUE(Tells(kBoxes, "command",
                    "Quorvin adds no ; to the command, so a command without one lets MATLAB "
                    "show its value."));
  DrawnByMenus chart;
  const int two = chart.Place("mnuConst_Click", Option("frmConst", 5, {{"txtConst", "2"}}));
  chart.Arrow(two, chart.Place("mnuSpecMatlab_Click", Commands(Command("input1*2", {true}))));
  const std::string script = chart.Compile();
  EXPECT_EQ(script, "box1=2;\r\nbox2=box1*2\r\n");
  const OctaveRun run = RunInOctave(script);
  EXPECT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.output, "box2 = 4\n");
}

// The editor as the Function command opens it.
TEST(HelpFunctionEditor, TheEditorAppendsPlaceholdersAndOpensOnOneCell) {
  for (const char* sentence : {
           "Input #1, Input #2 and Input #3 under Echo input add Input1, Input2 or "
           "Input3 to the end of the formula",
           "The editor opens with it ticked, at row 1 and column 1: untick it unless "
           "you mean one cell",
           "The row and column take numbers only; OK with the box ticked and no row or "
           "column answers \"Please enter which cell to change.\"",
       })
    EXPECT_TRUE(Tells(kBoxes, kFunction, sentence));
  testing_support::EnsureGuiApplication();
  MessageRecordingDialogs messages;
  FormulaDialog editor(nullptr, &messages);
  editor.presetForInsert();
  EXPECT_TRUE(editor.chkcell->isChecked());
  EXPECT_EQ(editor.txtRow->text(), "1");
  EXPECT_EQ(editor.txtCol->text(), "1");
  editor.txtFunc->setText("sin(");
  editor.opnInput[1]->setChecked(true);
  EXPECT_EQ(editor.txtFunc->text(), "sin(Input2");
  EXPECT_FALSE(editor.opnInput[1]->isChecked());
  editor.txtRow->setText("x");
  EXPECT_EQ(editor.txtRow->text(), "");
  editor.cmdOK_Click();
  EXPECT_EQ(messages.messages, Strings{"Please enter which cell to change."});
  EXPECT_NE(editor.result(), QDialog::Accepted);
  EXPECT_TRUE(Tells(kBoxes, kFunction,
                    "the function chosen there is added to the end of the formula, in lower "
                    "case"));
  editor.setFunctionBrowser([](BrowserCaller) { return std::optional<std::string>("Max"); });
  editor.cmdMatlab->click();
  EXPECT_EQ(editor.txtFunc->text(), "sin(Input2max");
  editor.chkcell->setChecked(false);
  editor.cmdOK_Click();
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_FALSE(editor.answer().cell);
}

const QString kExample = "example";

// A worked example of boxes.html as its steps draw it: a constant, a loop
// box, a Function box, a Next box, a Matlab Command box and a screen output,
// placed in this order as boxes 1 to 6 and joined each to the next.
struct LoopExample {
  QString section;
  const char* constant;
  const char* loopCommand;
  Script loopAnswers;
  FormulaAnswer formula;
  const char* command;
  const char* script;  // as Write to ClipBoard gives it and the page shows it
  const char* shown;   // what a run shows of it
};

void DrawCompileAndRun(const LoopExample& e) {
  DrawnByMenus chart;
  // A braced list is evaluated in order: the boxes are placed as listed.
  const std::vector<int> boxes{
      chart.Place("mnuConst_Click", Option("frmConst", 5, {{"txtConst", e.constant}})),
      chart.Place(e.loopCommand, e.loopAnswers),
      chart.Place("mnuOperatorsFunc_Click", Formulas(e.formula)),
      chart.Place("mnuLoopNext_Click"),
      chart.Place("mnuSpecMatlab_Click", Commands(Command(e.command, {true}, {true}))),
      chart.Place("mnuOutputScreen_Click"),
  };
  EXPECT_EQ(boxes, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  for (std::size_t k = 1; k < boxes.size(); ++k) chart.Arrow(boxes[k - 1], boxes[k]);
  for (const bool allFreeBoxesStart : {true, false}) {
    const std::string script = chart.Compile(allFreeBoxesStart);
    EXPECT_EQ(chart.asked.questions, Strings{kDone});
    EXPECT_EQ(script, e.script);
    // The page shows the script as the compile writes it.
    EXPECT_TRUE(Tells(kBoxes, e.section, QString::fromStdString(script).simplified()));
    const OctaveRun run = RunInOctave(script);
    EXPECT_TRUE(run.ok()) << run.errors;
    EXPECT_EQ(run.output, e.shown);
  }
}

// The worked example of boxes.html, drawn step by step as the page tells:
// the boxes in the order of the steps, then the arrows in the order given.
TEST(HelpWorkedExample, TheSumOfTheSquaresOf1To10IsShownAfterTheLoop) {
  for (const char* sentence : {
           "Choose Functions > Inputs > Constants..., choose Arbiturary constant: and "
           "type 0 in the box beside it",
           "In the For Loop dialog set Loop From: to 1, Until: to 10 and Increment: to "
           "1",
           "type box1 as the output name and box1+Input1^2 as the formula, untick "
           "Manipulate a cell on row:",
           "tick 1 under Open inputs and 1 under Open outputs, type box1; as the "
           "command",
           "box1 to box2, box2 to box3, box3 to box4, box4 to box5 and box5 to box6",
           "it shows box6 = 385",
       })
    EXPECT_TRUE(Tells(kBoxes, kExample, sentence));
  ForLoopAnswer range;
  range.accepted = true;
  range.from = "1";
  range.until = "10";
  range.increment = "1";
  DrawCompileAndRun({kExample, "0", "mnuLoopFor_Click", Loops(range),
                     Formula("box1", "box1+Input1^2"), "box1;",
                     "box1=0;\r\n"
                     "for box2=1:1:10,\r\n"
                     "   box3=0;box1=box1+box2^2;\r\n"
                     "end;\r\n"
                     "box4=box3;\r\n"
                     "box5=box1;\r\n"
                     "box6=box5\r\n",
                     "box6 = 385\n"});
}

// The While example of boxes.html, drawn as the page tells: the While box
// passes the 1 at its entry on as box2, which the loop doubles up to 128.
TEST(HelpWorkedExample, DoublingInAWhileLoopStopsAt128) {
  const QString example = "while-example";
  for (const char* sentence : {
           "choose Arbiturary constant: and type 1 in the box beside it",
           "type box2 as the output name and Input1*2 as the formula, untick Manipulate "
           "a cell on row:",
           "tick 1 under Open inputs and 1 under Open outputs, type box2; as the command",
           "box1 to box2, box2 to box3, box3 to box4, box4 to box5 and box5 to box6",
           "the loop turns seven times and it shows box6 = 128",
       })
    EXPECT_TRUE(Tells(kBoxes, example, sentence));
  // The prompt as the While command asks it.
  const QString prompt = QString::fromStdString(std::string(kWhilePrompt));
  EXPECT_TRUE(Tells(kBoxes, example, "Under \"" + prompt + "\" type box2<100"));
  EXPECT_TRUE(Tells(kBoxes, kBlocks, "(see the While example)"));
  const Script condition = [](ScriptedCommandQuestions& q) { q.inputs.push_back("box2<100"); };
  DrawCompileAndRun({example, "1", "mnuLoopWhile_Click", condition, Formula("box2", "Input1*2"),
                     "box2;",
                     "box1=1;\r\n"
                     "box2=box1;\r\n"
                     "while box2<100\r\n"
                     "   box3=0;box2=box2*2;\r\n"
                     "end;\r\n"
                     "box4=box3;\r\n"
                     "box5=box2;\r\n"
                     "box6=box5\r\n",
                     "box6 = 128\n"});
}

// Changing a box's options: delete it and insert it anew. The box with the
// highest number takes the deleted box's number, and a text that named the
// deleted box names the box that moved in.
TEST(HelpEditing, ABoxIsChangedByDeletingItAndInsertingItAnew) {
  const QString page = "flowcharts.html";
  for (const char* sentence : {
           "A placed box keeps the options its dialog gave it: no click and no menu "
           "command opens that dialog again.",
           "drag a rectangle over its top-left corner and choose Edit > Clear Boxes "
           "next (a click in a document first drops the selection), insert the box "
           "again with the options you want, and draw its arrows again.",
           "the box with the highest number, in whichever open document it lies, "
           "takes the deleted box's number",
           "A text that named the deleted box still names its number, and so now the "
           "box that moved in.",
           "Insert the new box before you delete the old one",
       })
    EXPECT_TRUE(Tells(page, "editing", sentence));
  DrawnByMenus chart;
  BoxTable& boxes = chart.f.boxes;
  // Boxes 1 to 11, then box 12, the If box 13 whose condition names it, and
  // box 14, the highest.
  while (chart.placed < 11) chart.Place("mnuTrigSin_Click");
  const int changed = chart.Place("mnuTrigCos_Click");
  ConditionAnswer condition;
  condition.accepted = true;
  condition.condition = "box12>0";
  const int branch = chart.Place("mnuCondIf_Click", Conditions(condition));
  const int highest = chart.Place("mnuTrigTan_Click");
  ASSERT_EQ((std::vector<int>{changed, branch, highest}), (std::vector<int>{12, 13, 14}));

  // A click on a placed box asks for none of its options again, and Box
  // Information, with everything ticked, changes none of them.
  const BoxRecord before = boxes[branch];
  const Strings dialogsAsked = chart.f.questions.asked;
  BoxClick(chart.f.m, chart.window, chart.f.doc1, branch);
  BoxInformationAnswer everything;
  everything.disconnectFrom.fill(true);
  everything.disconnectTo.fill(true);
  everything.openLockedInputs = everything.openLockedOutputs = true;
  chart.f.m.editor.applyBoxInformation(branch, everything);
  EXPECT_EQ(boxes[branch].Kind, before.Kind);
  EXPECT_EQ(boxes[branch].Params, before.Params);
  EXPECT_EQ(chart.f.questions.asked, dialogsAsked);

  // A click in the document between the band and the command drops the
  // selection: nothing is deleted.
  chart.SelectByBand(changed);
  EXPECT_EQ(chart.f.m.editor.selection(), std::vector<int16_t>{12});
  FormMouseDown(chart.f.m, chart.window, chart.f.doc1, 100, 100);
  FormMouseUp(chart.f.m, chart.window, chart.f.doc1);
  EXPECT_TRUE(chart.f.m.editor.selection().empty());

  // Deleted first: the Tan box becomes box 12, which the condition names.
  chart.SelectByBand(changed);
  chart.f.m.editor.deleteSelection(false);  // Edit > Clear Boxes
  const std::string warning =
      "Warning: Box12 is about to be deleted.\r\nThis box is used as an operator for box13.\r\n";
  EXPECT_EQ(chart.f.dialogs.messages, Strings{warning});
  EXPECT_TRUE(Tells(page, "editing", "\"Warning: Box12 is about to be deleted.\""));
  EXPECT_TRUE(Tells(page, "editing", "\"This box is used as an operator for box13.\""));
  EXPECT_EQ(boxes[12].Kind, "Tan");
  EXPECT_EQ(boxes[branch].Params, "box12>0");

  // Inserted first: the new box is the highest and takes the number.
  const int replacement = chart.Place("mnuTrigCos_Click");
  EXPECT_EQ(replacement, 14);
  chart.SelectByBand(12);
  chart.f.m.editor.deleteSelection(false);
  EXPECT_EQ(boxes[12].Kind, "Cos");
  EXPECT_EQ(boxes[branch].Params, "box12>0");
  EXPECT_EQ(boxes.highestBox(), 13);

  // The highest box may lie in another open document: it moves, and stays
  // in its document.
  const int elsewhere = chart.PlaceOn(chart.f.doc2, "mnuTrigSin_Click");
  EXPECT_EQ(elsewhere, 14);
  chart.SelectByBand(12);
  chart.f.m.editor.deleteSelection(false);
  EXPECT_EQ(boxes[12].Kind, "Sin");
  EXPECT_EQ(boxes[12].Doc, chart.f.doc2);
}

// Write to file: the file is chosen, the compile says "Done !", the header
// question follows, and only its answer writes the file.
TEST(HelpWriteToFile, TheFileIsWrittenOnlyAfterTheHeaderQuestion) {
  for (const char* sentence : {
           "\"Done !\" comes first, then \"Do you want to add a function header ?\"; "
           "the file is written only after that answer",
           "Yes wraps the script as a function named after the file, in lower case",
           "A chart that gives no script answers \"No file to make, check your "
           "algorithm.\" and writes no file.",
       })
    EXPECT_TRUE(Tells("execute.html", "file", sentence));
  QTemporaryDir dir;
  const QString file = dir.filePath("SumUp.m");
  struct Watching : testing_support::QueuedQuestions {
    QString file;
    Answer messageBox(const std::string& text, MessageStyle, const std::string&) override {
      messages.push_back(text + (QFile::exists(file) ? " (file there)" : " (no file yet)"));
      if (answers.empty()) return Answer::No;
      const Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    std::optional<std::string> saveFileAs(const std::string&, const std::string&) override {
      messages.push_back("save as");
      return file.toStdString();
    }
  } asked;
  asked.file = file;
  DrawnByMenus chart;
  const int constant = chart.Place("mnuConst_Click", kPi);
  chart.Arrow(constant, chart.Place("mnuOutputScreen_Click"));
  const RunState run;
  asked.answers = {Answer::Ok, Answer::Yes};
  mnuExeFile_Click(chart.f.m, chart.f.doc1, asked, run);
  EXPECT_EQ(asked.messages, (Strings{"save as", "Done ! (no file yet)",
                                     "Do you want to add a function header ? (no file yet)"}));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(),
            "function sumup;\r\nbox1=pi;\r\nbox2=box1\r\nend\r\n\r\n");

  // Nothing to compile: no file.
  written.close();
  QFile::remove(file);
  asked.messages.clear();
  DrawnByMenus empty;
  mnuExeFile_Click(empty.f.m, empty.f.doc1, asked, run);
  EXPECT_EQ(asked.messages, (Strings{"save as", "There are no inputs ! (no file yet)",
                                     "No file to make, check your algorithm. (no file yet)"}));
  EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace quorvin::testing
