#include "dialogs/subroutine_dialog.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/dialogs/dialog_test_support.h"
#include "tests/support/qt_application.h"

namespace quorvin {
namespace {

class SubroutineDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::EnsureGuiApplication(); }

  testing::ModelFixture f;
  testing::ScriptedDialogs& questions = f.dialogs;
};

TEST_F(SubroutineDialogTest, ControlsAndCaptions) {
  SubroutineDialog d(f.m.table, nullptr, &questions);
  EXPECT_EQ(d.objectName(), "frmSubs");
  EXPECT_EQ(d.windowTitle(), "Current Subs");
  EXPECT_EQ(d.findChild<QComboBox*>("available_subs"), d.available_subs);
  EXPECT_EQ(d.cmdOK->objectName(), "cmdOK");
  EXPECT_EQ(d.cmdOK->text(), "OK");
  EXPECT_EQ(d.available_subs->currentText(), "");
  EXPECT_EQ(d.focusWidget(), d.available_subs);
  EXPECT_TRUE(d.listed().empty());
}

TEST_F(SubroutineDialogTest, ListsTheStartBoxesOfEveryOpenDocument) {
  testing::AddSubroutinesInTwoDocuments(f);
  SubroutineDialog d(f.m.table, nullptr, &questions);
  EXPECT_EQ(d.listed(), (std::vector<std::string>{"filter Subroutine", "smooth Subroutine"}));
  EXPECT_EQ(d.available_subs->currentText(), "") << "nothing chosen yet";
}

TEST_F(SubroutineDialogTest, OkTakesAListedStartBox) {
  testing::AddSubroutinesInTwoDocuments(f);
  SubroutineDialog d(f.m.table, nullptr, &questions);
  d.show();
  d.available_subs->setCurrentIndex(1);
  d.cmdOK->click();
  EXPECT_TRUE(d.isHidden());
  EXPECT_EQ(d.answer(), (SubroutineChoice{true, "smooth Subroutine"}));
  EXPECT_EQ(d.answer().name(), "smooth");
}

// A subroutine of a chart read from a Latin-1 file is listed by its
// characters, and a call chosen or typed names it by the bytes its start
// box holds, as the compile matches them.
TEST_F(SubroutineDialogTest, ALatin1NameIsShownAsCharactersAndAnsweredAsStored) {
  f.AddBox(NewDocument(f.m), "caf\xE9 Subroutine", "Subroutine");
  const QString shown = QString::fromUtf8("caf\xC3\xA9 Subroutine");
  for (const bool typed : {false, true}) {
    SubroutineDialog d(f.m.table, nullptr, &questions);
    EXPECT_EQ(d.available_subs->itemText(0), shown);
    EXPECT_EQ(d.listed(), std::vector<std::string>{"caf\xE9 Subroutine"});
    d.show();
    if (typed)
      d.available_subs->setEditText(shown);
    else
      d.available_subs->setCurrentIndex(0);
    d.cmdOK->click();
    EXPECT_EQ(d.answer(), (SubroutineChoice{true, "caf\xE9 Subroutine"})) << typed;
  }
}

// One start box read from a Latin-1 file and one typed show alike: each
// entry answers its own box, whether chosen from the list by the mouse or by
// the keyboard.
TEST_F(SubroutineDialogTest, OfTwoEntriesThatShowAlikeTheChosenOneIsAnswered) {
  const std::string latin1 = "caf\xE9 Subroutine";
  const std::string utf8 = "caf\xC3\xA9 Subroutine";
  f.AddBox(NewDocument(f.m), latin1, "Subroutine");
  f.AddBox(NewDocument(f.m), utf8, "Subroutine");
  for (const int entry : {0, 1}) {
    for (const bool byKeyboard : {false, true}) {
      SubroutineDialog d(f.m.table, nullptr, &questions);
      ASSERT_EQ(d.listed(), (std::vector<std::string>{latin1, utf8}));
      ASSERT_EQ(d.available_subs->itemText(0), d.available_subs->itemText(1));
      d.show();
      if (byKeyboard) {
        for (int press = 0; press <= entry; ++press)
          QTest::keyClick(d.available_subs, Qt::Key_Down);
      } else {
        d.available_subs->setCurrentIndex(entry);
      }
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      SCOPED_TRACE(std::string("entry ") + (entry == 0 ? "1" : "2") +
                   (byKeyboard ? " by the keyboard" : " by the mouse"));
      EXPECT_TRUE(d.answer().accepted);
      EXPECT_EQ(d.answer().text, entry == 0 ? latin1 : utf8);
    }
  }
}

// A name typed as it shows names the start box that shows so, with or
// without " Subroutine": a call of a Latin-1 subroutine is found by the
// compile. Where a start box holds the typed bytes themselves, that one is
// meant; a name no entry shows as stays as typed.
TEST_F(SubroutineDialogTest, ATypedNameThatShowsAsAListedOneAnswersItsBytes) {
  f.AddBox(NewDocument(f.m), "caf\xE9 Subroutine", "Subroutine");
  f.AddBox(NewDocument(f.m), "na\xEFve Subroutine", "Subroutine");
  f.AddBox(NewDocument(f.m), "na\xC3\xAFve Subroutine", "Subroutine");
  struct Case {
    const char* typed;  // UTF-8
    const char* name;   // of the call
  };
  const Case cases[] = {
      {"caf\xC3\xA9", "caf\xE9"},
      {"caf\xC3\xA9 Subroutine", "caf\xE9"},
      {"na\xC3\xAFve", "na\xC3\xAFve"},
      {"Caf\xC3\xA9", "Caf\xC3\xA9"},
      {"caf\xC3\xA9s", "caf\xC3\xA9s"},
  };
  for (const Case& c : cases) {
    SubroutineDialog d(f.m.table, nullptr, &questions);
    d.show();
    d.available_subs->setFocus();
    // Key by key, as keyClicks does, but with letters beyond ASCII.
    for (const QChar letter : QString::fromUtf8(c.typed))
      QTest::sendKeyEvent(QTest::Click, d.available_subs, Qt::Key_unknown, letter, Qt::NoModifier);
    ASSERT_EQ(d.available_subs->currentText().toStdString(), c.typed);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(d.answer().accepted) << c.typed;
    EXPECT_EQ(d.answer().name(), c.name) << c.typed;
  }
}

TEST_F(SubroutineDialogTest, OkDoesNothingWhileTheTextIsEmpty) {
  SubroutineDialog d(f.m.table, nullptr, &questions);
  d.show();
  d.cmdOK->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(questions.messages.empty()) << "no message either";
  QTest::keyClicks(d.available_subs, "my filter");
  d.cmdOK->click();
  EXPECT_TRUE(d.isHidden());
  EXPECT_EQ(d.answer().text, "my filter");
  EXPECT_EQ(d.answer().name(), "my filter") << "typed text stays whole";
}

TEST_F(SubroutineDialogTest, TheTextSubroutineAloneNamesTheEmptyName) {
  SubroutineDialog d(f.m.table, nullptr, &questions);
  d.available_subs->setEditText("Subroutine");
  d.cmdOK->click();
  EXPECT_TRUE(d.answer().accepted);
  EXPECT_EQ(d.answer().name(), "");
}

TEST_F(SubroutineDialogTest, TypedNamesNoStartBoxCanCarryAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"End Subroutine", "A subroutine cannot be named \"End\""},
      {"Insert", "A subroutine cannot be named \"Insert\""},
      {"a~b", "A subroutine's name cannot hold \"~\""},
      {"two\nlines Subroutine", "A subroutine's name cannot hold \"~\""},
  };
  for (const auto& [typed, message] : cases) {
    questions.messages.clear();
    SubroutineDialog d(f.m.table, nullptr, &questions);
    d.show();
    d.available_subs->setEditText(QString::fromUtf8(typed));
    d.cmdOK->click();
    EXPECT_TRUE(d.isVisible()) << typed;
    EXPECT_FALSE(d.answer().accepted) << typed;
    ASSERT_EQ(questions.messages.size(), 1u) << typed;
    EXPECT_EQ(questions.messages[0].text.rfind(message, 0), 0u) << questions.messages[0].text;
    EXPECT_EQ(questions.messages[0].style, style::kExclamation);
    EXPECT_EQ(questions.messages[0].title, "Quorvin");
  }
}

TEST_F(SubroutineDialogTest, ClosedWithoutOkAnswersTheEmptyName) {
  testing::AddSubroutinesInTwoDocuments(f);
  SubroutineDialog d(f.m.table, nullptr, &questions);
  d.show();
  d.available_subs->setCurrentIndex(0);
  testing::CloseWithoutOk(d);
  EXPECT_TRUE(d.isHidden());
  EXPECT_EQ(d.answer(), SubroutineChoice{});
  EXPECT_EQ(d.answer().name(), "");
}

}  // namespace
}  // namespace quorvin
