/*
 * Checks the text that condition, for-loop and subroutine answers turn into, and which subroutine
 * names are refused. Each answer struct is built by hand and passed straight to its rule function,
 * so no dialog is shown. The subroutine cases read a box table that ModelFixture and the
 * two-document helper fill.
 */
#include "commands/rules/flow_control_rules.h"

#include <gtest/gtest.h>

#include "commands/rules/subroutine_rules.h"
#include "model/box_kinds.h"
#include "tests/commands/subroutine_boxes.h"

namespace quorvin {
namespace {

TEST(FlowControlRules, ConditionWithAndWithoutElse) {
  // By brace order the fields are accepted, the condition text and whether it has an else; a
  // default answer gives an empty string, not "else".
  EXPECT_EQ(ConditionParams({true, "a==b", false}), "a==b");
  EXPECT_EQ(ConditionParams({true, "x>0", true}), "elsex>0") << "no blank after else";
  EXPECT_EQ(ConditionParams({true, "", true}), "else");
  EXPECT_EQ(ConditionParams(ConditionAnswer{}), "") << "closed without OK";
}

TEST(FlowControlRules, ForRangeReadsFromIncrementUntil) {
  ForLoopAnswer a;
  a.accepted = true;
  a.from = "0";
  a.until = "10";
  a.increment = "2";
  // The range is written from, increment, until, joined by colons and ended with a comma, so 0, 2
  // and 10 give "0:2:10,".
  EXPECT_EQ(ForLoopParams(a), "0:2:10,");
  EXPECT_EQ(ForLoopParams(ForLoopAnswer{}), "1:1:1,") << "closed: the initial 1, 1 and 1";
  // By brace order the fields are accepted, from, until, increment, so the empty increment gives
  // "n::" and the until " -1 " keeps both its blanks.
  EXPECT_EQ(ForLoopParams({true, "n", " -1 ", ""}), "n:: -1 ,") << "each exactly as typed";
}

class SubroutineRulesTest : public ::testing::Test {
 protected:
  testing::ModelFixture f;
};

TEST_F(SubroutineRulesTest, StartKindsOfEveryOpenDocumentInBoxOrder) {
  const auto [first, second] = testing::AddSubroutinesInTwoDocuments(f);
  f.AddBox(second, "filter Subroutine", "Subroutine");  // duplicates stay
  f.AddBox(first, " Subroutine", "Subroutine");         // the empty name
  f.AddBox(first, "subroutine", "");                    // case matters
  // The list follows box numbers across documents: the second "filter Subroutine" lies in the
  // second document yet comes before the first document's " Subroutine" because it was added
  // earlier.
  EXPECT_EQ(SubroutineStartKinds(f.m.table),
            (std::vector<std::string>{"filter Subroutine", "smooth Subroutine",
                                      "filter Subroutine", " Subroutine"}));
  // These pin where the helper put "smooth Subroutine": box 4, in the second document.
  EXPECT_EQ(f.m.table[4].Kind, "smooth Subroutine");
  EXPECT_EQ(f.m.table[4].Doc, second);
}

TEST_F(SubroutineRulesTest, NoStartBoxNoList) {
  EXPECT_TRUE(SubroutineStartKinds(f.m.table).empty());
  const int doc = NewDocument(f.m);
  f.AddBox(doc, "End Subroutine", "Subroutine");
  f.AddBox(doc, "Insert Subroutine x", "Subroutine");
  // End and Insert kinds mark the end and the calls of a subroutine, so neither counts as a start,
  // though both hold the word.
  EXPECT_TRUE(SubroutineStartKinds(f.m.table).empty());
}

TEST(SubroutineRules, ChosenTextGivesTheName) {
  // Only the exact suffix " Subroutine", blank included, is cut from the end; text without it, or
  // with a lower-case suffix, is kept whole as the name.
  const std::pair<const char*, const char*> cases[] = {
      {"filter Subroutine", "filter"},
      {" Subroutine", ""},
      {"Subroutine", ""},  // no blank to remove: the empty name
      {"my filter", "my filter"},
      {"filter subroutine", "filter subroutine"},
      {"", ""},
  };
  for (const auto& [text, name] : cases) {
    EXPECT_EQ((SubroutineChoice{true, text}.name()), name) << text;
  }
}

TEST(SubroutineRules, NamesNoStartBoxCanCarryAreRefused) {
  const char* accepted[] = {"filter", "", "my filter", "end", "End2", "Ending", "insert",
                            "Insertion", "Insert Sub", "a;b", "Insert Subroutin"};
  for (const char* name : accepted) {
    EXPECT_EQ(SubroutineNameRefusal(name), std::nullopt) << name;
    // Each accepted name must also come back as a start kind once built, so names that only begin
    // like End or Insert, such as "End2" or "Insert Subroutin", stay allowed.
    EXPECT_TRUE(IsSubroutineStartKind(SubroutineStartKind(name))) << name;
  }
  const std::pair<const char*, const char*> refused[] = {
      {"a~b", "A subroutine's name cannot hold \"~\" or a line break."},
      {"~", "A subroutine's name cannot hold \"~\" or a line break."},
      {"two\r\nlines", "A subroutine's name cannot hold \"~\" or a line break."},
      {"two\nlines", "A subroutine's name cannot hold \"~\" or a line break."},
      {"cr\r", "A subroutine's name cannot hold \"~\" or a line break."},
      {"End",
       "A subroutine cannot be named \"End\": its start box would read as the end of a "
       "subroutine."},
      {"Insert",
       "A subroutine cannot be named \"Insert\": its start box would read as a call of a "
       "subroutine."},
      {"Insert Subroutine x",
       "A subroutine cannot be named \"Insert Subroutine x\": its start box would read as a "
       "call of a subroutine."},
  };
  // The whole message is compared, so rewording it breaks these cases; "Insert" alone and "Insert
  // Subroutine x" are refused while "Insert Sub" passes.
  for (const auto& [name, message] : refused) {
    EXPECT_EQ(SubroutineNameRefusal(name), std::optional<std::string>(message)) << name;
  }
}

}  // namespace
}  // namespace quorvin
