#include "app/text_results_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <random>

#include "model/utf8_text.h"
#include "tests/support/qt_application.h"

namespace quorvin {
namespace {

TEST(TextResultsWindow, KeepsTheExchangeAcrossRunsUntilOk) {
  testing_support::EnsureGuiApplication();
  TextResultsWindow window;
  EXPECT_EQ(window.objectName(), "frmTextResults");
  EXPECT_EQ(window.windowTitle(), "Matlab Text Results");
  EXPECT_EQ(window.cmdOK->text(), "OK");
  EXPECT_TRUE(window.isWindow());
  EXPECT_FALSE(window.isModal());

  window.show();
  window.append("box1=[ 1 2 3 ];\r\n");
  window.append("box3=box2\r\nbox3 = 0.8415\r\n");  // a second run goes on from the first
  EXPECT_EQ(window.text(), "box1=[ 1 2 3 ];\r\nbox3=box2\r\nbox3 = 0.8415\r\n");
  EXPECT_EQ(window.txt->toPlainText(), "box1=[ 1 2 3 ];\nbox3=box2\nbox3 = 0.8415\n");

  window.cmdOK->click();
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(window.text(), "");
  EXPECT_EQ(window.txt->toPlainText(), "");
  window.append("x\r\n");
  EXPECT_EQ(window.txt->toPlainText(), "x\n");

  window.show();
  window.close();  // the close box
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(window.text(), "");
}

// By the keyboard alone: Tab leaves the text for OK, and Enter there does
// what a click does, as on every other OK of the program.
TEST(TextResultsWindow, TabThenEnterOnOkClosesIt) {
  testing_support::EnsureGuiApplication();
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "keypad Enter");
    TextResultsWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    window.append("box1=1\r\nbox1 = 1\r\n");
    window.txt->setFocus();
    QTest::keyClick(window.txt, Qt::Key_Tab);
    ASSERT_TRUE(window.cmdOK->hasFocus());
    QTest::keyClick(window.cmdOK, enter);
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(window.text(), "");
  }
}

// While a statement runs, the window shows it and its output so far below
// the exchange; the statement's entry takes the place of that live tail.
TEST(TextResultsWindow, ALiveTailShowsTheRunningStatementUntilItsEntryComes) {
  testing_support::EnsureGuiApplication();
  TextResultsWindow window;
  window.show();
  window.append("box1=1;\r\n");
  window.showStatement("box2=f(box1)\r\n");
  window.showArriving("partial");
  window.showArriving(" more\nline");
  EXPECT_EQ(window.txt->toPlainText(), "box1=1;\nbox2=f(box1)\npartial more\nline");
  EXPECT_EQ(window.text(), "box1=1;\r\n");  // the tail is not part of the exchange
  window.append("box2=f(box1)\r\npartial more\r\nlines\r\nbox2 = 1\r\n");
  EXPECT_EQ(window.txt->toPlainText(), "box1=1;\nbox2=f(box1)\npartial more\nlines\nbox2 = 1\n");

  // A statement whose entry never came gives way to the next; output
  // without a statement starts a tail of its own.
  window.showStatement("a\r\n");
  window.showArriving("from a\n");
  window.showStatement("b\r\n");
  EXPECT_TRUE(window.txt->toPlainText().endsWith("box2 = 1\nb\n"));
  window.append("b\r\n");
  window.showArriving("stray");
  EXPECT_TRUE(window.txt->toPlainText().endsWith("box2 = 1\nb\nstray"));
  window.append("c\r\n");
  EXPECT_TRUE(window.txt->toPlainText().endsWith("box2 = 1\nb\nc\n"));

  // OK empties the tail with the rest.
  window.showStatement("d\r\n");
  window.cmdOK->click();
  EXPECT_EQ(window.txt->toPlainText(), "");
  window.append("e\r\n");
  EXPECT_EQ(window.txt->toPlainText(), "e\n");
}

// A chart read from a Latin-1 file sends its bytes to the interpreter, which
// sends them back in its answers: the window shows their characters, as the
// clipboard does, in the exchange, the running statement and its output
// alike, and keeps the exchange's bytes as they came. A character that one
// piece of output cuts short shows whole once the next piece comes.
TEST(TextResultsWindow, ShowsTheCharactersOfLatin1BytesAsOfUtf8Ones) {
  testing_support::EnsureGuiApplication();
  TextResultsWindow window;
  window.show();
  const auto shown = [&] { return window.txt->toPlainText().toStdString(); };  // as UTF-8
  const std::string latin1 = "caf\xE9 \xB0" "C";
  const std::string cafe = "caf\xC3\xA9 \xC2\xB0" "C";
  window.append("box1='" + latin1 + "';\r\nbox2=box1\r\nbox2 = " + latin1 + "\r\n");
  EXPECT_EQ(window.text(), "box1='" + latin1 + "';\r\nbox2=box1\r\nbox2 = " + latin1 + "\r\n");
  EXPECT_EQ(shown(), "box1='" + cafe + "';\nbox2=box1\nbox2 = " + cafe + "\n");

  window.cmdOK_Click();
  window.showStatement("box1='" + latin1 + "'; disp(box1)\r\n");
  window.showArriving(latin1 + "\n");
  EXPECT_EQ(shown(), "box1='" + cafe + "'; disp(box1)\n" + cafe + "\n");

  const std::pair<std::vector<std::string>, std::string> pieces[] = {
      {{"caf\xC3", "\xA9!"}, "caf\xC3\xA9!"},         // UTF-8 cut in two
      {{"5 \xE2", "\x82", "\xAC"}, "5 \xE2\x82\xAC"},  // and in three
      {{"caf\xE9", " ok"}, "caf\xC3\xA9 ok"},          // Latin-1 that might have begun one
      {{"caf\xE9"}, "caf\xC3\xA9"},                   // and nothing after it yet
  };
  for (const auto& [arriving, output] : pieces) {
    window.cmdOK_Click();
    window.showStatement("s\r\n");
    for (const std::string& piece : arriving) window.showArriving(piece);
    EXPECT_EQ(shown(), "s\n" + output);
  }
  // The entry takes the place of a tail whose last character is unfinished.
  window.append("s\r\ncaf\xE9\r\n");
  EXPECT_EQ(shown(), "s\ncaf\xC3\xA9\n");
  window.showArriving("x");
  EXPECT_EQ(shown(), "s\ncaf\xC3\xA9\nx");
}

// However the output is cut into pieces, the live tail shows what the whole
// of it shows: bytes drawn from UTF-8 and Latin-1 alike, cut anywhere. (No
// A8 or A9, which after E2 80 make the line and paragraph separators that
// the text box keeps as line ends.)
TEST(TextResultsWindow, OutputCutAnywhereShowsAsTheWholeDoes) {
  testing_support::EnsureGuiApplication();
  TextResultsWindow window;
  const std::string alphabet = "a \n\xC3\xB6\xE2\x82\xAC\xE9\xB0\xF0\x9F\x98\x80\xED\xC0";
  std::mt19937 random(29);
  for (int run = 0; run < 300; ++run) {
    std::string output;
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    for (int i = 0; i < 12; ++i) output += alphabet[letter(random)];
    window.cmdOK_Click();
    window.showStatement("");
    std::size_t from = 0;
    while (from < output.size()) {
      const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 4)(random);
      window.showArriving(output.substr(from, length));
      from += length;
    }
    ASSERT_EQ(window.txt->toPlainText().toStdString(), ReadableText(output)) << run;
  }
}

}  // namespace
}  // namespace quorvin
