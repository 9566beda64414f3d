#pragma once
// What a compile asks of a person: the message and input boxes and file
// dialogs of every window, and the matrix-entry dialog. The document window
// implements it with Qt; tests supply a scripted one. Progress (pointer and
// gauge) goes to the model's DocumentViews instead, and running each box in
// the interpreter to an ExecutionHook.

#include <optional>
#include <string>

#include "model/host.h"

namespace quorvin {

// What the matrix-entry dialog answers when it is closed without OK: what OK
// on an untouched grid builds ("[" and the blanks of its empty cells), so the
// statement stays valid script.
inline const std::string kUnansweredMatrix = "[        ";

class CompileQuestions : public Dialogs {
 public:
  // The matrix-entry dialog, shown modally: the literal its OK built, or
  // kUnansweredMatrix when it was closed without OK.
  virtual std::string matrixEntry() = 0;

  // The Save As dialog an ASCII file output box shows at every compile,
  // titled title ("Save As: box6") and presetting offered (no name when it
  // is empty): the file chosen, or nothing when it was cancelled. A
  // document window shows the title; questions that show none (the test
  // doubles) answer it as a plain Save As.
  virtual std::optional<std::string> saveDataFileAs(const std::string& filter,
                                                    const std::string& /*title*/,
                                                    const std::string& offered) {
    return saveFileAs(filter, offered);
  }

  // Where ASCII file output box `box` saves its data: asked in its own
  // dialog, which offers the file last chosen for such a box in this
  // window (no name at first), never the chart's or the script's. The
  // script being written (scriptFile, when not empty) is refused with a
  // message, and the dialog asks again. Nothing when it was cancelled.
  std::optional<std::string> askForDataFile(int box, const std::string& scriptFile);

  // The arm of box `box` (of kind `kind`) failed with `what`: a fault of the
  // program, not of the flowchart. The compile ends after this call as an
  // abort does. Tells the user so, naming the box; test doubles fail the test
  // (or the fuzz run) here instead, so that no such fault passes unseen.
  virtual void internalError(int box, const std::string& kind, const std::string& what);

 private:
  std::string lastDataFile_;
};

// "Box 7 (Cos) could not be compiled: what"
std::string InternalErrorText(int box, const std::string& kind, const std::string& what);

}  // namespace quorvin
