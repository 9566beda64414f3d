// The boxes and dialogs the help pages describe beyond the drawings: each
// test holds a page's words beside what the program does, drawn from the
// menus as a person draws it and, where a script comes of it, run in a
// fresh Octave.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "canvas/box_information_dialog.h"
#include "canvas/logic/box_information.h"
#include "dialogs/matlab_command_dialog.h"
#include "dialogs/option_dialog.h"
#include "dialogs/plot_dialog.h"
#include "dialogs/qt_command_questions.h"
#include "model/flowchart_file.h"
#include "model/model.h"
#include "tests/app/drawn_by_menus.h"
#include "tests/app/help_page_text.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/octave_runner.h"
#include "tests/support/qt_application.h"

namespace quorvin::testing {
namespace {

using Strings = std::vector<std::string>;

const QString kBoxes = "boxes.html";

// The plot and option dialogs of an insert are the program's own Qt
// dialogs, each handed, once shown, to the next step of the person's hand;
// every other dialog answers from the script.
class RealDialogs : public ScriptedCommandQuestions {
 public:
  using Hand = std::function<void(QDialog&)>;

  RealDialogs() { testing_support::EnsureGuiApplication(); }

  PlotOutputAnswer askPlot() override {
    HandOver();
    return qt_.askPlot();
  }
  OptionAnswer askOption(const OptionCommand& family) override {
    HandOver();
    return qt_.askOption(family);
  }

  std::vector<Hand> hands;  // one per dialog, in order
  MessageRecordingDialogs messages;

 private:
  // The dialog shown modally next takes the next hand, and is closed if
  // the hand left it open; a dialog no hand was given for is a failure,
  // closed at once, so no test waits on a dialog.
  void HandOver() {
    Hand hand = [](QDialog&) { ADD_FAILURE() << "a dialog no hand was given for"; };
    if (!hands.empty()) {
      hand = hands.front();
      hands.erase(hands.begin());
    }
    QTimer::singleShot(0, [hand] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        ADD_FAILURE() << "no dialog shown";
        return;
      }
      hand(*dialog);
      if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    });
  }

  QtCommandQuestions qt_{nullptr, messages};
};

// The lines on the axes and their data, and the style of a line as
// "colour linestyle marker".
const std::string kLineStyles =
    "h = get(gca, 'children'); drawn = get(h, 'ydata');\n"
    "function s = quorvin_style(l)\n"
    "  s = [mat2str(get(l, 'color')) ' ' get(l, 'linestyle') ' ' get(l, 'marker')];\n"
    "end\n";

// Line #n of Plot Options styles the line drawn for Input #n: three
// vectors, each on its own entry and marked Y, each line a style of its own.
TEST(HelpPlotOptions, LineNStylesTheLineDrawnForInputN) {
  EXPECT_TRUE(Tells("getting_started.html", "steps",
                    "Under Line color and line type, Line #1 to Line #3 set the colour (Line "
                    "Color:), the type (Line Type:) and the markers (Data points:) of the line "
                    "drawn for Input #1 to Input #3: the scroll bar beside Line #1 chooses the "
                    "line, and a marker takes the place of the line type."));
  DrawnByMenus chart;
  std::vector<int> vectors;
  for (const char* from : {"1", "4", "7"}) {
    VectorAnswer range{from, "1", std::to_string(std::stoi(from) + 2)};
    vectors.push_back(chart.Place("mnuMatMakeVec_Click", Then(range)));
  }
  ASSERT_EQ(vectors, (std::vector<int>{1, 2, 3}));
  RealDialogs asked;
  asked.hands.push_back([](QDialog& shown) {
    auto& plot = dynamic_cast<PlotDialog&>(shown);
    for (int input = 1; input <= 3; ++input) plot.chkInput(input, kYColumn)->setChecked(true);
    EXPECT_EQ(plot.lblLineNum->text(), "Line #1");
    plot.sclLinenum->setValue(2);
    EXPECT_EQ(plot.lblLineNum->text(), "Line #2");
    plot.cmbLineColor->setEditText("Red");
    plot.cmbLineType->setEditText("Dashed");
    plot.sclLinenum->setValue(3);
    EXPECT_EQ(plot.lblLineNum->text(), "Line #3");
    plot.cmbLineColor->setEditText("Blue");
    plot.cmbPoints->setEditText("o");
    plot.cmdOK->click();
  });
  const int plot = chart.PlaceAsking(chart.f.doc1, "mnuOutputPlot_Click", asked);
  for (const int vector : vectors) chart.Arrow(vector, plot);
  const std::string script = chart.Compile();
  ASSERT_EQ(chart.asked.questions, Strings{kDone});
  ASSERT_NE(script.find("plot("), std::string::npos) << script;

  std::string query = kLineStyles;
  for (const int vector : vectors) {
    const std::string name = "box" + std::to_string(vector);
    query += "printf('@@line of " + name + "=%s\\n', quorvin_style(h(cellfun(@(y) isequal(y, " +
             name + "), drawn))));\n";
  }
  const OctaveRun run = RunInOctave("set(0, 'defaultfigurevisible', 'off');\n" + script + query);
  ASSERT_TRUE(run.ok()) << run.errors << script;
  EXPECT_EQ(run.value("line of box1"), "[1 1 0] - none");   // Yellow, Solid
  EXPECT_EQ(run.value("line of box2"), "[1 0 0] -- none");  // Red, Dashed
  EXPECT_EQ(run.value("line of box3"), "[0 0 1] none o");   // Blue, the marker alone
}

// A dialog closed with Esc still gives its box, with what the dialog held
// when it opened: the plot whose OK refused it draws nothing, the constant
// typed is not taken. Edit > Clear Boxes on the placed box takes it back.
TEST(HelpInsertDialogs, ADialogClosedWithEscStillGivesItsBox) {
  EXPECT_TRUE(Tells("flowcharts.html", "editing",
                    "Closing a box's dialog with Esc or its close box does not take the box "
                    "back: it still waits for its click and is placed, with what the dialog held "
                    "when it opened, and none of the choices made in it."));
  EXPECT_TRUE(Tells("flowcharts.html", "editing",
                    "So a Plot Options dialog closed after its OK refused a plot with no input "
                    "marked for the Y axis still gives a plot box, one that draws no plot and "
                    "takes no arrow. To take such a box back, place it, select it and choose "
                    "Edit > Clear Boxes."));
  EXPECT_TRUE(Tells("getting_started.html", "steps",
                    "(OK refuses a plot with no input marked for the Y axis)"));
  const auto escape = [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
  DrawnByMenus chart;
  RealDialogs asked;
  asked.hands.push_back([&](QDialog& shown) {
    auto& plot = dynamic_cast<PlotDialog&>(shown);
    plot.chkInput(1, kXColumn)->setChecked(true);
    plot.cmdOK->click();
    EXPECT_EQ(asked.messages.messages,
              Strings{"No variable marked for Y axis. Please mark at least one input as Y axis"});
    EXPECT_TRUE(plot.isVisible()) << "OK refuses";
    escape(plot);
    EXPECT_FALSE(plot.isVisible());
  });
  const int plot = chart.PlaceAsking(chart.f.doc1, "mnuOutputPlot_Click", asked);
  asked.hands.push_back([&](QDialog& shown) {
    QTest::keyClicks(dynamic_cast<ConstantDialog&>(shown).txtConst, "5");
    escape(shown);
  });
  const int constant = chart.PlaceAsking(chart.f.doc1, "mnuConst_Click", asked);
  EXPECT_TRUE(asked.hands.empty());

  const BoxTable& boxes = chart.f.m.table;
  EXPECT_EQ(boxes[plot].Kind, "Plot Output");
  EXPECT_EQ(boxes[plot].Params, "") << "no plot";
  for (int entry = 1; entry <= kEntries; ++entry) EXPECT_EQ(boxes[plot].InLink[entry], kAbsentSlot);
  for (int exit = 1; exit <= kExits; ++exit) EXPECT_EQ(boxes[plot].OutLink[exit], kAbsentSlot);
  EXPECT_EQ(boxes[constant].Kind, "Constant Input");
  EXPECT_EQ(boxes[constant].Params, "pi") << "the constant the dialog opens at";

  chart.SelectByBand(plot);
  chart.f.m.editor.deleteSelection(false);  // Edit > Clear Boxes
  EXPECT_EQ(boxes.placedBoxes(chart.f.doc1), std::vector<int>{1});
  EXPECT_EQ(boxes[1].Kind, "Constant Input") << "the constant took the number of the plot";
}

// The first word of each question a compile asked: input, matrix, open,
// save or message.
Strings Kinds(const Strings& questions) {
  Strings kinds;
  for (const std::string& q : questions) kinds.push_back(q.substr(0, q.find(' ')));
  return kinds;
}

// The keyboard, matrix and ASCII file boxes ask at every compile; the
// chart's file keeps only the keyboard's last answer. Each row's chart,
// its boxes each leading to the next, is compiled twice and run.
TEST(HelpInputs, TheKeyboardMatrixAndFileBoxesAskAtEveryCompile) {
  for (const char* sentence : {
           "ask for their data or their file not when they are placed but at every compile, "
           "and so at every Execute > Write to ClipBoard, every Execute > Write to file and "
           "every run of Execute > Execute to Matlab.",
           "The keyboard input asks \"Enter the data devided by spaces\" in a box titled "
           "\"Quorvin: box1\" for box1, the matrix input opens the Matrix Input grid, and an "
           "ASCII file box asks for the file to read or to write.",
           "The chart's file keeps none of the matrices typed and none of the files chosen. "
           "The keyboard input offers the data typed at the compile before as its answer, "
           "which the chart's file keeps too when the chart is saved after that compile.",
       })
    EXPECT_TRUE(Tells(kBoxes, "inputs", sentence));
  QTemporaryDir folder;
  const std::string data = folder.filePath("data.txt").toStdString();
  const std::string written = folder.filePath("written.txt").toStdString();
  QFile numbers(QString::fromStdString(data));
  ASSERT_TRUE(numbers.open(QIODevice::WriteOnly));
  numbers.write("4 5 6\n");
  numbers.close();
  const std::string keyboardQuestion =
      "input \"Quorvin: box1\" \"Enter the data devided by spaces\" default ";
  struct Row {
    std::vector<const char*> handlers;
    Strings answers;         // at each compile
    Strings asked;           // the questions' first words
    Strings firstQuestions;  // at the first compile and the second
    const char* box1;        // as Octave shows it
    const char* fileLine;    // box 1's kind line in the chart's file
  };
  const Row rows[] = {
      {{"mnuInputKeyboardScalar_Click", "mnuOutputScreen_Click"},
       {"1 2 3"},
       {"input", "message"},
       {keyboardQuestion + "\"\"", keyboardQuestion + "\"1 2 3\""},
       "[1 2 3]",
       "Keyboard Input~1 2 3\r\n"},
      {{"mnuInputKeyboardMatrix_Click", "mnuOutputScreen_Click"},
       {"[1 2; 3 4"},
       {"matrix", "message"},
       {"matrix", "matrix"},
       "[1 2;3 4]",
       "Matrix Input~\r\n"},
      {{"mnuInputAscii_Click", "mnuOutputAsciiFile_Click"},
       {data, written},
       {"open", "save", "message"},
       {},
       "[4 5 6]",
       "Ascii File Input~\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fileLine);
    DrawnByMenus chart;
    chart.PlaceInALine(row.handlers);
    std::string script;
    for (int compile = 0; compile < 2; ++compile) {
      chart.asked.answers = {row.answers.begin(), row.answers.end()};
      const std::string compiled = chart.Compile();
      if (compile == 0) script = compiled;
      EXPECT_EQ(Kinds(chart.asked.questions), row.asked) << "compile " << compile + 1;
      if (!row.firstQuestions.empty()) {
        EXPECT_EQ(chart.asked.questions.front(), row.firstQuestions[compile]);
      }
    }
    // A run in the interpreter compiles in the other mode, and asks the same.
    chart.asked.answers = {row.answers.begin(), row.answers.end()};
    chart.asked.questions.clear();
    Compiler(chart.f.m, chart.asked).CompileFlowchart(CompileMode::Execute, chart.f.doc1);
    EXPECT_EQ(Kinds(chart.asked.questions), row.asked) << "a run";
    const std::string file = FormatFlowchart(chart.f.m.table, chart.f.doc1);
    EXPECT_TRUE(file.starts_with("2\r\n" + std::string(row.fileLine))) << file;
    for (const std::string& chosen : {data, written})
      EXPECT_EQ(file.find(chosen), std::string::npos) << file;

    const OctaveRun run = RunInOctave(script, {"box1"});
    ASSERT_TRUE(run.ok()) << run.errors << script;
    EXPECT_EQ(run.value("box1"), row.box1);
  }
  QFile saved(QString::fromStdString(written));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the ASCII file output wrote nothing";
  EXPECT_EQ(saved.readAll().simplified().toStdString(),
            "4.00000000e+00 5.00000000e+00 6.00000000e+00");
}

// mean, max and median have no box: a Function box and a Matlab Command box
// write them, the second from the function browser. The keyboard input
// 1 2 6 leads to each, and each to a screen.
TEST(HelpOtherFunctions, AFunctionOrCommandBoxWritesAFunctionWithNoBoxOfItsOwn) {
  EXPECT_TRUE(Tells(kBoxes, "other-functions",
                    "A MATLAB function that has no box of its own, such as mean, max or median, "
                    "is written by a Function box, as the formula mean(Input1) (see the Function "
                    "Editor), or by a Matlab Command box, as the command max(input1)"));
  EXPECT_TRUE(Tells(kBoxes, "other-functions",
                    "Both dialogs open the function browser, which lists the functions that are "
                    "m-files (median is one in GNU Octave) and writes the one chosen into the "
                    "formula or the command; add its arguments there."));
  testing_support::EnsureGuiApplication();
  MatlabCommandDialog fromTheBrowser;
  fromTheBrowser.setFunctionBrowser(
      [](BrowserCaller) { return std::optional<std::string>("median"); });
  fromTheBrowser.cmdShowFunc->click();
  EXPECT_EQ(fromTheBrowser.txtFunc->text(), "median");
  fromTheBrowser.txtFunc->setText(fromTheBrowser.txtFunc->text() + "(input1)");
  fromTheBrowser.chkInputs[0]->setChecked(true);
  fromTheBrowser.chkOutputs[0]->setChecked(true);
  fromTheBrowser.cmdOK->click();

  DrawnByMenus chart;
  const int data = chart.Place("mnuInputKeyboardScalar_Click");
  const int screens[] = {
      chart.Place("mnuOperatorsFunc_Click", Formulas(Formula("output", "mean(Input1)"))),
      chart.Place("mnuSpecMatlab_Click", Commands(Command("max(input1)", {true}, {true}))),
      chart.Place("mnuSpecMatlab_Click", Commands(fromTheBrowser.answer())),
  };
  std::vector<std::string> shown;
  for (const int box : screens) {
    chart.Arrow(data, box);
    const int screen = chart.Place("mnuOutputScreen_Click");
    chart.Arrow(box, screen);
    shown.push_back("box" + std::to_string(screen));
  }
  chart.asked.answers = {"1 2 6"};
  const std::string script = chart.Compile();
  EXPECT_EQ(chart.asked.questions.back(), kDone);
  shown.insert(shown.end(), {"fileOfMedian", "fileOfMax"});
  const OctaveRun run = RunInOctave(
      script + "fileOfMedian = exist('median') == 2; fileOfMax = exist('max') == 2;", shown);
  ASSERT_TRUE(run.ok()) << run.errors << script;
  EXPECT_EQ(run.value(shown[0]), "3");  // mean
  EXPECT_EQ(run.value(shown[1]), "6");  // max
  EXPECT_EQ(run.value(shown[2]), "2");  // median
  EXPECT_EQ(run.value("fileOfMedian"), "true");
  EXPECT_EQ(run.value("fileOfMax"), "false") << "max is built in: the browser lists no file";
}

// Octave's pause stands still for no one in a test.
const std::string kNoPause = "function pause(varargin)\nend\n";

// A start box begins a chart with no value: what it leads to is written,
// what reads it fails. Each row draws a chart from the menus and runs its
// script; an empty error is a clean run.
TEST(HelpStartBox, AStartBoxBeginsAChartWithNoValue) {
  for (const char* sentence : {
           "It starts a compile, as an input box does, but with no value: it writes "
           "nothing, and the boxes its arrows lead to are written.",
           "a pause after start box box1 writes only pause(1);, where after any other box "
           "it first passes on that box's value.",
           "A box that reads the start box gets no value: a Sin box after it writes "
           "box2=sin(box1);, and that statement fails, since nothing sets box1; so does the "
           "statement of a box that reads a pause after a start box.",
       })
    EXPECT_TRUE(Tells(kBoxes, "start", sentence));
  EXPECT_TRUE(Tells(kBoxes, "start", "which Box Information names Dummy Input"));
  {
    DrawnByMenus chart;
    const int start = chart.Place("mnuSpecDummy_Click");
    EXPECT_EQ(DescribeBox(chart.f.m.table, start)->boxName,
              "This box's name is: box1 (Dummy Input)");
  }
  struct Row {
    const char* chart;
    std::vector<const char*> handlers;  // placed in order, each leading to the next
    const char* script;
    const char* error;
  };
  const Row rows[] = {
      {"start, pause", {"mnuSpecDummy_Click", "mnuInputPause_Click"}, "pause(1);\r\n", ""},
      {"constant, pause",
       {"mnuConst_Click", "mnuInputPause_Click"},
       "box1=pi;\r\nbox2=box1;\r\npause(1);\r\n",
       ""},
      {"start, Sin", {"mnuSpecDummy_Click", "mnuTrigSin_Click"}, "box2=sin(box1);\r\n",
       "'box1' undefined"},
      {"start, pause, screen",
       {"mnuSpecDummy_Click", "mnuInputPause_Click", "mnuOutputScreen_Click"},
       "pause(1);\r\nbox3=box2\r\n",
       "'box2' undefined"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.chart);
    DrawnByMenus chart;
    chart.PlaceInALine(row.handlers);
    const std::string script = chart.Compile();
    EXPECT_EQ(chart.asked.questions, Strings{kDone});
    EXPECT_EQ(script, row.script);
    const OctaveRun run = RunInOctave(kNoPause + script);
    if (*row.error == '\0')
      EXPECT_TRUE(run.ok()) << run.errors;
    else
      EXPECT_NE(run.errors.find(row.error), std::string::npos) << run.errors;
  }
}

// The pause and the prompt keep an entry: alone they start no compile; a
// start box before them, or their locked inputs opened, begins the chart.
// input() answers 7 in the test's Octave, as no one is there to type.
TEST(HelpStartBox, APauseOrAPromptBeginsAtAStartBoxOrWithItsInputsOpened) {
  for (const char* sentence : {
           "The pause and the prompt for user input of Functions > Inputs > User Input and "
           "Response keep an entry, so they start no compile either: a chart that begins with "
           "one answers \"There are no inputs !\" as well.",
           "Begin it at a start box of Functions > Special Commands > Start (see the start "
           "box) with its arrow to the pause or the prompt, which need no value, or tick Open "
           "Locked Inputs in their Box Information, as below.",
       })
    EXPECT_TRUE(Tells("execute.html", "start", sentence));
  const std::string standIns = kNoPause + "function answer = input(varargin)\n  answer = 7;\nend\n";
  struct Row {
    const char* handler;
    Script answers;
    const char* statement;  // the box is box1
  };
  const Row rows[] = {
      {"mnuInputPause_Click", {}, "pause(1);\r\n"},
      {"mnuInputUser_Click", Prompt("How many?"), "box1=input('How many?');\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.handler);
    {
      DrawnByMenus chart;
      chart.Place(row.handler, row.answers);
      EXPECT_EQ(chart.Compile(), "");
      EXPECT_EQ(chart.asked.questions, Strings{Message(48, "There are no inputs !")});
    }
    {
      SCOPED_TRACE("after a start box");
      DrawnByMenus chart;
      const int box = chart.Place(row.handler, row.answers);
      chart.Arrow(chart.Place("mnuSpecDummy_Click"), box);
      const std::string script = chart.Compile();
      EXPECT_EQ(script, row.statement);
      const OctaveRun run = RunInOctave(standIns + script);
      EXPECT_TRUE(run.ok()) << run.errors;
    }
    {
      SCOPED_TRACE("its locked inputs opened");
      DrawnByMenus chart;
      chart.OpenLockedInputs(chart.Place(row.handler, row.answers));
      EXPECT_EQ(chart.Compile(), row.statement);
      EXPECT_EQ(chart.asked.questions, Strings{kDone});
    }
  }
}

// A Pick up box offers its own name, which names nothing, and stands for
// the variable typed in the box it leads to; it starts no compile.
TEST(HelpPickup, APickUpBoxStandsForTheVariableTypedInTheBoxItLeadsTo) {
  for (const char* sentence : {
           "It asks \"Please enter the variable to pick up\" and proposes the box's own "
           "name, such as box7 for box 7, which names nothing yet: type the variable to pick "
           "up instead.",
           "The box writes box7=speed; (for the variable speed) before each box its arrows "
           "lead to, as that box is compiled, so that box reads the variable as box7.",
           "A Pick up box starts no compile: draw its arrow to a box that the compile "
           "reaches through another arrow too, to entry 2 of a + box whose entry 1 comes "
           "from a constant, say.",
       })
    EXPECT_TRUE(Tells(kBoxes, "pickup", sentence));
  // Constant 2 and the Pick up box into a + box, shown on the screen;
  // typed is the answer to the Pick up box's question, none for its own.
  const auto draw = [](DrawnByMenus& chart, std::optional<std::string> typed) {
    const int two = chart.Place("mnuConst_Click", Option("frmConst", 5, {{"txtConst", "2"}}));
    if (typed) chart.f.questions.inputs = {*typed};
    const int pickup = chart.Place("mnuSpecPickup_Click");
    EXPECT_EQ(chart.f.questions.asked.back(),
              "input:Please enter the variable to pick up|Quorvin|box" + std::to_string(pickup));
    const int plus = chart.Place("mnuOperatorsArith_Click");
    chart.Arrow(two, plus);
    chart.Arrow(pickup, plus);
    chart.Arrow(plus, chart.Place("mnuOutputScreen_Click"));
  };
  {
    DrawnByMenus chart;
    draw(chart, "speed");
    const std::string script = chart.Compile();
    EXPECT_EQ(script, "box1=2;\r\nbox2=speed;\r\nbox3=box1+box2;\r\nbox4=box3\r\n");
    const OctaveRun run = RunInOctave("speed=5;\n" + script);
    EXPECT_TRUE(run.ok()) << run.errors;
    EXPECT_EQ(run.output, "box4 = 7\n");
  }
  {
    SCOPED_TRACE("the name proposed");
    DrawnByMenus chart;
    draw(chart, std::nullopt);
    const std::string script = chart.Compile();
    EXPECT_NE(script.find("box2=box2;"), std::string::npos) << script;
    EXPECT_NE(RunInOctave(script).errors.find("'box2' undefined"), std::string::npos);
  }
  {
    SCOPED_TRACE("a Pick up box alone");
    DrawnByMenus chart;
    chart.f.questions.inputs = {"speed"};
    chart.Arrow(chart.Place("mnuSpecPickup_Click"), chart.Place("mnuOutputScreen_Click"));
    EXPECT_EQ(chart.Compile(), "");
    EXPECT_EQ(chart.asked.questions, Strings{Message(48, "There are no inputs !")});
  }
}

// Saving numbers the boxes as the file meets them, and opening gives them
// those numbers after the boxes already open. Constant 2 (box1), a screen
// (box2) and Sin (box3) drawn 1 to 3 to 2, and an If box naming box3: the
// file meets Sin second, through the constant's arrow.
TEST(HelpSaving, AReopenedChartsBoxesAreNumberedAsTheFileMetThem) {
  EXPECT_TRUE(Tells("flowcharts.html", "editing",
                    "Saving numbers a chart's boxes anew: the file numbers them 1, 2, 3 and so on "
                    "in the order it meets them, each box in the order of its number followed by "
                    "the boxes its arrows join that have no number yet, and every box text that "
                    "names one of them follows. Opening the file gives its boxes these numbers, "
                    "after the highest one already open. So a reopened chart's box names may "
                    "differ from those you noted before saving, even with no other document "
                    "open"));
  DrawnByMenus drawn;
  const int two = drawn.Place("mnuConst_Click", Option("frmConst", 5, {{"txtConst", "2"}}));
  const int screen = drawn.Place("mnuOutputScreen_Click");
  const int sine = drawn.Place("mnuTrigSin_Click");
  ConditionAnswer condition;
  condition.accepted = true;
  condition.condition = "box3>0";
  drawn.Place("mnuCondIf_Click", Conditions(condition));
  drawn.Arrow(two, sine);
  drawn.Arrow(sine, screen);
  // Only inputs start, so the If box, which nothing leads to, is no start.
  const std::string before = drawn.Compile(false);
  EXPECT_EQ(before, "box1=2;\r\nbox3=sin(box1);\r\nbox2=box3\r\n");
  const std::string file = FormatFlowchart(drawn.f.m.table, drawn.f.doc1);

  struct Reopening {
    int boxesOpen;  // on another document before the file is opened
    const char* kinds;
    const char* condition;
    const char* script;
    const char* shown;
  };
  const Reopening reopenings[] = {
      {0, "Constant Input, Sin, Screen Output, If", "box2>0",
       "box1=2;\r\nbox2=sin(box1);\r\nbox3=box2\r\n", "box3 = 0.9093\n"},
      {2, "Constant Input, Sin, Screen Output, If", "box4>0",
       "box3=2;\r\nbox4=sin(box3);\r\nbox5=box4\r\n", "box5 = 0.9093\n"},
  };
  for (const Reopening& r : reopenings) {
    SCOPED_TRACE(std::to_string(r.boxesOpen) + " boxes open");
    DrawnByMenus reopened;
    for (int k = 0; k < r.boxesOpen; ++k) reopened.PlaceOn(reopened.f.doc2, "mnuTrigCos_Click");
    ASSERT_TRUE(ReadFlowchartInto(reopened.f.m, reopened.f.doc1, file, "chart.qvn"));
    const std::vector<int> boxes = reopened.f.m.table.placedBoxes(reopened.f.doc1);
    std::string kinds;
    for (const int n : boxes) kinds += (kinds.empty() ? "" : ", ") + reopened.f.m.table[n].Kind;
    EXPECT_EQ(kinds, r.kinds);
    EXPECT_EQ(boxes.front(), r.boxesOpen + 1);
    EXPECT_EQ(reopened.f.m.table[boxes.back()].Params, r.condition);
    const std::string script = reopened.Compile(false);
    EXPECT_EQ(reopened.asked.questions, Strings{kDone});
    EXPECT_EQ(script, r.script);
    const OctaveRun run = RunInOctave(script);
    EXPECT_TRUE(run.ok()) << run.errors;
    EXPECT_EQ(run.output, r.shown);
  }
}

}  // namespace
}  // namespace quorvin::testing
