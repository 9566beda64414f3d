/*
 * Tests the rescan that rebuilds the M-file tables. The settings supply the program directory, a
 * string of drive letters, a function that maps a letter to its root folders, and an optional
 * lister for reading a directory. RescanMFiles walks the roots of each letter and replaces both
 * scanDirs and the catalogue in the tables. It then writes mfiles.txt into appDir and asks a
 * question only when that write fails. A ScanningWindow names each drive as it goes, and it must
 * already be painted before the first directory is listed.
 */
#include "app/mfile_rescan.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <filesystem>

#include "app/empty_caption.h"
#include "tests/support/file_sandbox.h"
#include "tests/support/qt_application.h"
#include "tests/support/scripted_questions.h"

namespace quorvin {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::ScratchFolder;
using testing_support::WriteBytes;

// Each test gets two fake drives, c holding tools/t.m and d holding mine/m.m, plus an empty app
// folder for the catalogue.
class RescanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureGuiApplication();
    ASSERT_TRUE(scratch_.ok());
    fs::create_directories(scratch_ / "app");
    fs::create_directories(scratch_ / "c/tools");
    fs::create_directories(scratch_ / "d/mine");
    WriteBytes(scratch_ / "c/tools/t.m", "% t\n");
    WriteBytes(scratch_ / "d/mine/m.m", "% m\n");
    settings_.appDir = scratch_ / "app";
    // Both 'c' and 'C' map to the c folder, but only lowercase 'd' maps to d, and every other
    // letter gives no roots.
    settings_.rootsOfDrive = [this](char letter) -> std::vector<std::string> {
      if (letter == 'c' || letter == 'C') return {scratch_ / "c"};
      if (letter == 'd') return {scratch_ / "d"};
      return {};
    };
  }

  ScratchFolder scratch_;
  ScanSettings settings_;
  testing_support::ScriptedQuestions questions_;
};

TEST_F(RescanTest, ScansEveryLetterWritesTheCatalogueAndReplacesBothTables) {
  MFileTables tables;
  tables.scanDirs = {"/stale"};
  tables.catalogue = {{{"old", "/old"}}, {"/old/o.m"}};
  // In "aCd", 'a' has no roots and adds nothing, while 'C' and 'd' give tools and then mine, in
  // the order of the letters.
  settings_.driveLetters = "aCd";
  ASSERT_TRUE(RescanMFiles(nullptr, tables, settings_, questions_));
  const std::string c = scratch_ / "c", d = scratch_ / "d";
  // The old "/stale" entry and the old catalogue are gone, so nothing from before the rescan is
  // merged in.
  EXPECT_EQ(tables.scanDirs, (std::vector<std::string>{c + "/tools", d + "/mine"}));
  const MFileCatalogue expected{{{"tools", c + "/tools"}, {"mine", d + "/mine"}},
                                {c + "/tools/t.m", d + "/mine/m.m"}};
  EXPECT_EQ(tables.catalogue, expected);
  EXPECT_TRUE(tables.loaded);
  EXPECT_EQ(ReadBytes(scratch_ / "app/mfiles.txt"),
            "[Directories]\r\ntools;" + c + "/tools\r\nmine;" + d + "/mine\r\n[Files]\r\n" + c +
                "/tools/t.m\r\n" + d + "/mine/m.m\r\n");
  // A successful write asks no question.
  EXPECT_TRUE(questions_.questions.empty());
}

TEST_F(RescanTest, TheWindowNamesEachDriveThenTheTwoWritingSteps) {
  ScanningWindow window;
  // Before any scan, the label already names drive A.
  EXPECT_EQ(window.lbl->text(), "Now scanning drive A:");
  EXPECT_EQ(window.windowTitle(), kEmptyCaption) << "an empty caption, not the program's name";
  settings_.driveLetters = "aCd";
  ScanDrives(window, settings_);
  // The label shows each letter uppercased, including the 'a' that has no roots.
  EXPECT_EQ(window.shownTexts, (QStringList{"Now scanning drive A:", "Now scanning drive C:",
                                            "Now scanning drive D:"}));
  MFileTables tables;
  ASSERT_TRUE(RescanMFiles(nullptr, tables, settings_, questions_));
}

// The walk gives the event loop no turn, so the window must be on the screen
// and painted, with its text, before it starts.
TEST_F(RescanTest, TheWindowIsPaintedBeforeTheWalkStarts) {
  // Counts paint events for the object named frmScanning; returning false lets every event go on
  // to its target.
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint && watched->objectName() == "frmScanning") ++paints;
      return false;
    }
  } counter;
  qApp->installEventFilter(&counter);
  std::optional<int> paintsAtFirstListing;
  std::optional<bool> exposedAtFirstListing;
  // Wraps the real ListDirectory and records, only at the first listing, how many paints have
  // happened and whether the window is exposed.
  settings_.lister = [&](const std::string& dir, std::vector<ListedEntry>& entries) {
    if (!paintsAtFirstListing) {
      paintsAtFirstListing = counter.paints;
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "frmScanning")
          exposedAtFirstListing = window->windowHandle() && window->windowHandle()->isExposed();
    }
    return ListDirectory(dir, entries);
  };
  settings_.driveLetters = "c";
  MFileTables tables;
  ASSERT_TRUE(RescanMFiles(nullptr, tables, settings_, questions_));
  qApp->removeEventFilter(&counter);
  ASSERT_TRUE(paintsAtFirstListing.has_value());
  EXPECT_GT(*paintsAtFirstListing, 0);
  EXPECT_EQ(exposedAtFirstListing, std::optional<bool>(true));
}

TEST_F(RescanTest, AnEmptyLetterSettingWritesTheTwoHeadersOnly) {
  MFileTables tables;
  settings_.driveLetters = "";
  ASSERT_TRUE(RescanMFiles(nullptr, tables, settings_, questions_));
  // With no letters, nothing is scanned, but both section headers are still written.
  EXPECT_EQ(ReadBytes(scratch_ / "app/mfiles.txt"), "[Directories]\r\n[Files]\r\n");
}

TEST_F(RescanTest, ACatalogueThatCannotBeWrittenIsReportedAndTheScanStillUsed) {
  MFileTables tables;
  // appDir does not exist, so writing mfiles.txt fails.
  settings_.appDir = scratch_ / "no/such/dir";
  settings_.driveLetters = "c";
  EXPECT_FALSE(RescanMFiles(nullptr, tables, settings_, questions_));
  // The failure is reported as one question that names the full catalogue path.
  ASSERT_EQ(questions_.questions.size(), 1u);
  EXPECT_NE(questions_.questions[0].find("no/such/dir/mfiles.txt"), std::string::npos)
      << questions_.questions[0];
  // The scan results stay in the tables even though the write failed.
  EXPECT_EQ(tables.catalogue.mFiles, std::vector<std::string>{scratch_ / "c/tools/t.m"});
}

TEST_F(RescanTest, TheInterpreterDriveOfThisMachineFindsElfun) {
  MFileTables tables;
  settings_.driveLetters = "c";
  // Uses the real roots of this machine for drive c, so the test passes only where an elfun
  // directory holding acosd.m lies under them.
  settings_.rootsOfDrive = SystemDriveRoots("");
  ASSERT_TRUE(RescanMFiles(nullptr, tables, settings_, questions_));
  const auto& dirs = tables.catalogue.mFileDirs;
  const auto elfun = std::find_if(dirs.begin(), dirs.end(),
                                  [](const MFileDir& d) { return d.Name == "elfun"; });
  ASSERT_NE(elfun, dirs.end());
  const std::string acosd = elfun->Dir + "/acosd.m";
  EXPECT_NE(std::find(tables.catalogue.mFiles.begin(), tables.catalogue.mFiles.end(), acosd),
            tables.catalogue.mFiles.end());
  MFileCatalogue read;
  EXPECT_EQ(ReadCatalogueFile(settings_.appDir, read), CatalogueRead::kRead);
  // The catalogue written to appDir reads back equal to the one kept in the tables.
  EXPECT_EQ(read, tables.catalogue);
}

}  // namespace
}  // namespace quorvin
