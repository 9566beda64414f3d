#include "compiler/compile_questions.h"

#include "compiler/script_delivery.h"

namespace quorvin {

namespace {

// "Save As: box6": the title of box 6's data file dialog.
std::string DataFileTitle(int box) { return "Save As: box" + std::to_string(box); }

// What is told when box chose the script being written (path as chosen)
// for its data.
std::string DataFileIsTheScriptText(int box, const std::string& path) {
  return "box" + std::to_string(box) + " cannot save its data in the script being written:\r\n" +
         path + "\r\nChoose another file.";
}

}  // namespace

std::string InternalErrorText(int box, const std::string& kind, const std::string& what) {
  return "Box " + std::to_string(box) + " (" + kind + ") could not be compiled: " + what;
}

void CompileQuestions::internalError(int box, const std::string& kind, const std::string& what) {
  messageBox(InternalErrorText(box, kind, what), style::kCritical, kAppTitle);
}

std::optional<std::string> CompileQuestions::askForDataFile(int box,
                                                            const std::string& scriptFile) {
  // A script that saves its data in itself would overwrite itself when it
  // runs; the file is remembered only once it is taken, so that the
  // dialog asking again does not offer the script once more.
  for (;;) {
    std::optional<std::string> chosen =
        saveDataFileAs(kMFileFilter, DataFileTitle(box), lastDataFile_);
    if (!chosen) return chosen;
    if (scriptFile.empty() || !NamesTheSameFile(*chosen, scriptFile)) {
      lastDataFile_ = *chosen;
      return chosen;
    }
    messageBox(DataFileIsTheScriptText(box, *chosen), style::kExclamation, kAppTitle);
  }
}

}  // namespace quorvin
