// The boxes and dialogs the help pages describe beyond the drawings: each
// test holds a page's words beside what the program does, drawn from the
// menus as a person draws it and, where a script comes of it, run in a
// fresh Octave.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "canvas/box_information_dialog.h"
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
  // The dialog shown modally next takes the next hand; one that is not
  // there to take it is a failure, and nothing is left waiting.
  void HandOver() {
    if (hands.empty()) return;
    Hand hand = hands.front();
    hands.erase(hands.begin());
    QTimer::singleShot(0, [hand] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr) << "no dialog shown";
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

}  // namespace
}  // namespace quorvin::testing
