#include "app/text_results_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "app/screen_placement.h"
#include "model/utf8_text.h"
#include "platform/qt_questions.h"

namespace quorvin {

TextResultsWindow::TextResultsWindow(QWidget* parent)
    // A dialog's window type: a window manager keeps it in front of its
    // owner, the frame, and of the questions the run asks there. It keeps
    // the buttons of an ordinary window.
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      pnl(new QFrame(this)),
      txt(new QPlainTextEdit(pnl)),
      cmdOK(new QPushButton("OK", this)) {
  setObjectName("frmTextResults");
  setWindowTitle("Matlab Text Results");
  pnl->setObjectName("pnl");
  pnl->setFrameShape(QFrame::StyledPanel);
  txt->setObjectName("txt");
  txt->setReadOnly(true);
  txt->setLineWrapMode(QPlainTextEdit::NoWrap);
  txt->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  cmdOK->setObjectName("cmdOK");
  // Outside a dialog a button takes Enter only when told to; a person who
  // tabs to OK presses Enter there, as on every other OK of the program.
  cmdOK->setAutoDefault(true);

  // The layouts keep the text box filling the window as it is resized.
  auto* inner = new QVBoxLayout(pnl);
  inner->addWidget(txt);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(pnl, 1);
  outer->addLayout(buttons);
  resize(560, 420);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void TextResultsWindow::append(const std::string& text) {
  dropLiveTail();
  text_ += text;
  addShown(TextOfBytes(text));
}

void TextResultsWindow::showStatement(const std::string& statement) {
  dropLiveTail();
  liveTail_ = endOfText();
  addShown(TextOfBytes(statement));
}

void TextResultsWindow::showArriving(const std::string& output) {
  if (liveTail_ < 0) liveTail_ = endOfText();
  std::string bytes = std::move(unfinished_) + output;
  if (unfinishedAt_ >= 0) removeFrom(unfinishedAt_);
  const std::size_t whole = bytes.size() - UnfinishedUtf8Tail(bytes);
  unfinished_ = bytes.substr(whole);
  bytes.resize(whole);
  addShown(TextOfBytes(bytes));
  unfinishedAt_ = unfinished_.empty() ? -1 : endOfText();
  addShown(TextOfBytes(unfinished_));
}

int TextResultsWindow::endOfText() const { return txt->document()->characterCount() - 1; }

void TextResultsWindow::removeFrom(int position) {
  QTextCursor tail(txt->document());
  tail.setPosition(std::min(position, endOfText()));
  tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  tail.removeSelectedText();
}

void TextResultsWindow::dropLiveTail() {
  if (liveTail_ >= 0) removeFrom(liveTail_);
  liveTail_ = -1;
  unfinished_.clear();
  unfinishedAt_ = -1;
}

void TextResultsWindow::addShown(QString text) {
  text.remove('\r');
  txt->moveCursor(QTextCursor::End);
  txt->insertPlainText(text);
  txt->ensureCursorVisible();
}

void TextResultsWindow::showInFront(const QWidget* beside) {
  QScreen* screen = beside ? beside->screen() : this->screen();
  // Until the window manager has framed it, its decorations are taken to be
  // those it gave the window beside it.
  create();
  const QMargins decorations = Decorations(*this, beside);
  if (screen) {
    const QRect available = screen->availableGeometry();
    setGeometry(placed_ ? WholeOnScreen(geometry(), decorations, available)
                        : AtBottomRight(size(), decorations, available));
    placed_ = true;
  }
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TextResultsWindow::cmdOK_Click() {
  hide();
  text_.clear();
  dropLiveTail();
  txt->clear();
}

void TextResultsWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  cmdOK_Click();
}

}  // namespace quorvin
