// Generated loops, branches, calls and inputs run in GNU Octave: the values
// they compute, not only that they parse.

#include <filesystem>
#include <fstream>

#include "compile_fixture.h"
#include "control_flow_charts.h"
#include "octave_runner.h"

namespace quorvin::testing {
namespace {

TEST_F(CompileTest, OctaveForLoopEndsWithItsLastValue) {
  ForLoopChart(c);
  // After the loop the For variable keeps its last value 10, box3 holds 10*2 = 20 from the last
  // pass, and box5 is box4+1 = 21.
  const OctaveRun run = RunInOctave(Compile(), {"box2", "box3", "box5"});
  ASSERT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.value("box2"), "10");
  EXPECT_EQ(run.value("box3"), "20");
  EXPECT_EQ(run.value("box5"), "21");
}

// 1 Constant Input 100, 2 While box2>=1, 3 a Function box whose output
// name is box2 and formula Input1/2, 4 Next, 5 Screen Output. The body halves
// the value the While box passed on; only seven passes leave 0.78125.
TEST_F(CompileTest, OctaveWhileBodyHalvesTheValueItsBoxPassedOn) {
  const int in = c.input("Constant Input", "100");
  const int loop = c.box("While", "box2>=1");
  const int halves = c.box("Compute Function", "box2=Input1/2;");
  c.absent(halves, 2);
  c.absent(halves, 3);
  const int next = c.box("Next");
  c.chain(in, loop, halves, next, c.box("Screen Output"));
  const std::string script = Compile();
  // The script is checked as text first, so the values read below trace back to exactly these
  // lines.
  EXPECT_EQ(script,
            "box1=100;\r\n"
            "box2=box1;\r\n"
            "while box2>=1\r\n"
            "   box3=0;box2=box2/2;\r\n"
            "end;\r\n"
            "box4=box3;\r\n"
            "box5=box4\r\n");
  const OctaveRun run = RunInOctave(script, {"box2", "box5"});
  ASSERT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.value("box2"), "0.78125");
  // box3 is only ever set to 0 inside the body, so box4 and box5 read 0 however many passes run.
  EXPECT_EQ(run.value("box5"), "0");
}

TEST_F(CompileTest, OctaveIfRunsItsBranchOnlyWhenTheConditionHolds) {
  IfChart(c, "box2>3", "5");
  OctaveRun run = RunInOctave(Compile(), {"box3", "box5"});
  ASSERT_TRUE(run.ok()) << run.errors;
  // The input 5 meets box2>3, so the branch sets box3 to 1, and box5 is 5+100 = 105.
  EXPECT_EQ(run.value("box3"), "1");
  EXPECT_EQ(run.value("box5"), "105");
  // Box 1 is the Constant Input; with 2 the condition fails, box3 is never assigned and box5
  // becomes 2+100 = 102.
  c[1].Params = "2";
  run = RunInOctave(Compile(), {"box3", "box5"});
  ASSERT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.value("box3"), "<undefined>");
  EXPECT_EQ(run.value("box5"), "102");
}

TEST_F(CompileTest, OctaveIfWithElseTakesExitTwoWhenTrueAndExitOneWhenFalse) {
  IfElseChart(c, "5");
  OctaveRun run = RunInOctave(Compile(), {"box3", "box5", "box7"});
  ASSERT_TRUE(run.ok()) << run.errors;
  // With 5 the condition holds, so only exit 2's box5=2 runs, box3 stays unset and box7 is 5*10 =
  // 50.
  EXPECT_EQ(run.value("box3"), "<undefined>");
  EXPECT_EQ(run.value("box5"), "2");
  EXPECT_EQ(run.value("box7"), "50");
  // With 1 the condition fails, so only the else part runs and sets box3, leaving box5 unset.
  c[1].Params = "1";
  run = RunInOctave(Compile(), {"box3", "box5"});
  ASSERT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.value("box3"), "1");
  EXPECT_EQ(run.value("box5"), "<undefined>");
}

TEST_F(CompileTest, OctaveSubroutineCallsComputeWithTheirArguments) {
  const int in = c.input("Constant Input", "2");
  const int first = c.box("Insert Subroutine sq", "Subroutine");
  const int second = c.box("Insert Subroutine sq", "Subroutine");
  c.chain(in, first, second);
  const int start = c.box("sq Subroutine", "Subroutine");
  const int body = c.box("Constant Input", "box4^2");
  c.chain(start, body, c.box("End Subroutine", "Subroutine"));
  c.link(second, c.box("Constant Input", "box3+1"));
  // The first call squares 2 into box2 = 4, the second squares that into box3 = 16, and box7 adds
  // 1 for 17.
  const OctaveRun run = RunInOctave(Compile(), {"box2", "box3", "box7"});
  ASSERT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.value("box2"), "4");
  EXPECT_EQ(run.value("box3"), "16");
  EXPECT_EQ(run.value("box7"), "17");
}

TEST_F(CompileTest, OctaveCallInsideABranch) {
  CallInBranchChart(c);
  // Box2 holds 5, which meets box2>0, so the call inside the branch writes 5*3 = 15 to box3, while
  // box8 copies box2's 5.
  const OctaveRun run = RunInOctave(Compile(), {"box3", "box8"});
  ASSERT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.value("box3"), "15");
  EXPECT_EQ(run.value("box8"), "5");
}

TEST_F(CompileTest, OctaveBreakLeavesTheLoopAtOnce) {
  const int in = c.input("Constant Input", "3");
  const int loop = c.box("For", "1:1:10,");
  const int brk = c.box("Break");
  c.chain(in, loop, brk, c.box("Next"));
  // The Break runs on the first pass, so the loop variable stays 1 and box4 gets box3, the Break
  // box's copy of box2.
  const OctaveRun run = RunInOctave(Compile(), {"box2", "box4"});
  ASSERT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.value("box2"), "1");
  EXPECT_EQ(run.value("box4"), "1");
}

TEST_F(CompileTest, OctaveInputFormsWithScriptedAnswers) {
  namespace fs = std::filesystem;
  // The process id keeps test runs that happen at the same time from sharing one folder.
  const fs::path dir = fs::temp_directory_path() / ("quorvin-input-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "samples.txt") << "1 2\n3 4\n";
  std::ofstream(dir / "values") << "5 6 7\n";
  c.input("Keyboard Input");
  c.input("Matrix Input");
  c.input("Ascii File Input");
  c.input("Ascii File Input");
  c.input("Vector Make Input", "[0:0.5:1];");
  c.input("Matrix Make Input", "ones(2,3)");
  c.input("Constant Input", "pi");
  // Asked in the order the walk reaches the boxes: 1, 3, then 2, then 4.
  host.answers = {"1 2 3", (dir / "samples.txt").string(), "[1 2; 3 4",
                  (dir / "values").string()};
  const std::string script = Compile();
  // Four answers plus the closing "Done !" make five questions.
  ASSERT_EQ(host.questions.size(), 5u);  // and "Done !"
  // The third question belongs to box 2, the Matrix Input, which is asked after boxes 1 and 3.
  EXPECT_EQ(host.questions[2], "matrix");
  const OctaveRun run =
      RunInOctave(script, {"box1", "box2", "box3", "box4", "box5", "box6", "box7"});
  // The run has returned by now, so the files can be removed before the values are checked.
  fs::remove_all(dir);
  EXPECT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.value("box1"), "[1 2 3]");
  // The typed answer for box 2 and the file for box 3 both give the same 2 by 2 matrix.
  EXPECT_EQ(run.value("box2"), "[1 2;3 4]");
  EXPECT_EQ(run.value("box3"), "[1 2;3 4]");
  EXPECT_EQ(run.value("box4"), "[5 6 7]");
  EXPECT_EQ(run.value("box5"), "[0 0.5 1]");
  EXPECT_EQ(run.value("box6"), "[1 1 1;1 1 1]");
  EXPECT_EQ(run.value("box7"), "3.14159265358979");
}

// Files a person picks anywhere: a folder with a blank, names that are no
// variable names, an extension of other than three letters.
TEST_F(CompileTest, OctaveLoadsAsciiFilesWhateverTheirNames) {
  namespace fs = std::filesystem;
  // The outer folder's name has blanks in it, and the inner one has an apostrophe.
  const fs::path dir =
      fs::temp_directory_path() / ("quorvin input " + std::to_string(getpid())) / "it's here";
  fs::create_directories(dir);
  std::ofstream(dir / "run-1.txt") << "1 2\n";
  std::ofstream(dir / "2024 data") << "3\n";
  std::ofstream(dir / "set.dat1") << "4 5 6\n";
  // Three Ascii File Input boxes with nothing linked, numbered 1 to 3.
  for (int k = 0; k < 3; ++k) c.input("Ascii File Input");
  // Asked in the order the walk reaches the boxes: 1, 3, then 2.
  host.answers = {(dir / "run-1.txt").string(), (dir / "set.dat1").string(),
                  (dir / "2024 data").string()};
  const OctaveRun run = RunInOctave(Compile(), {"box1", "box2", "box3"});
  // Removing the parent takes away the outer folder with the blanks as well, not only the inner
  // one.
  fs::remove_all(dir.parent_path());
  EXPECT_TRUE(run.ok()) << run.errors;
  EXPECT_EQ(run.value("box1"), "[1 2]");
  // A file holding a single number loads as a scalar, shown without brackets.
  EXPECT_EQ(run.value("box2"), "3");
  EXPECT_EQ(run.value("box3"), "[4 5 6]");
}

}  // namespace
}  // namespace quorvin::testing
