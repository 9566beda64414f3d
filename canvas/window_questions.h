#pragma once
// The questions a document window asks for a compile: the Qt message, input
// and file dialogs of the window, and the matrix-entry grid.

#include <QDialog>
#include <QFileDialog>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "compiler/compile_questions.h"
#include "dialogs/matrix_dialog.h"
#include "platform/qt_questions.h"

namespace quorvin {

class WindowQuestions : public CompileQuestions {
 public:
  // How a dialog of the compile is shown: modally, unless a test drives it
  // in its own way.
  using ShowDialog = std::function<void(QDialog& dialog)>;

  // The file dialogs open where place says (see QtQuestions).
  explicit WindowQuestions(QWidget* window, FileDialogPlace* place = nullptr)
      : window_(window), qt_(window, place) {}
  // The Qt questions behind the message, input and file dialogs.
  QtQuestions& dialogs() { return qt_; }

  Answer messageBox(const std::string& text, MessageStyle style,
                    const std::string& title) override {
    return qt_.messageBox(text, style, title);
  }
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultAnswer) override {
    return qt_.inputBox(prompt, title, defaultAnswer);
  }
  std::optional<std::string> openFile(const std::string& filter) override {
    return qt_.openFile(filter);
  }
  // Given no name, the window's dialog offers the script last chosen in it
  // (Write to file). The flowchart's own Save As asks through the model,
  // which keeps the name of each document itself, and the ASCII file
  // outputs ask with saveDataFileAs, whose names are kept apart: neither
  // offers the other's file, which it would overwrite.
  std::optional<std::string> saveFileAs(const std::string& filter,
                                        const std::string& initialName) override {
    std::optional<std::string> chosen =
        qt_.saveFileAs(filter, initialName.empty() ? lastScriptName_ : initialName);
    if (chosen) lastScriptName_ = *chosen;
    return chosen;
  }
  // The ASCII file output's dialog, titled for its box; it offers what it
  // is given and nothing else.
  std::optional<std::string> saveDataFileAs(const std::string& filter, const std::string& title,
                                            const std::string& offered) override {
    const std::unique_ptr<QFileDialog> dialog = qt_.saveDialog(filter, offered);
    dialog->setWindowTitle(DisplayText(title));
    dialog->exec();
    return qt_.takeAnswer(*dialog);
  }
  // frmMatrix over the window: the literal its OK built, or the fresh
  // grid's when it was closed any other way.
  std::string matrixEntry() override {
    MatrixDialog dialog(window_);
    if (showDialog_)
      showDialog_(dialog);
    else
      dialog.exec();
    return dialog.answer();
  }
  void setShowDialog(ShowDialog show) { showDialog_ = std::move(show); }

 private:
  QWidget* window_;
  QtQuestions qt_;
  std::string lastScriptName_;
  ShowDialog showDialog_;
};

}  // namespace quorvin
