/*
 * Builds frmComment, a modal one-line editor with only an OK button, and keeps the comment within
 * kMaxCharacters only while the user edits it. setComment remembers the exact bytes and the text
 * shown for them. comment() gives those bytes back unchanged while the shown text is untouched,
 * and otherwise returns the edited text as UTF-8. AskForComment sets the text and runs the dialog,
 * then lets AnswerAfterShow choose between the dialog's answer and the text it opened with.
 */
#include "dialogs/comment_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/dialog_settling.h"
#include "dialogs/modal_answer.h"
#include "platform/qt_questions.h"

namespace quorvin {

namespace {

// The first count characters of text; a character beyond the basic plane
// counts once and is never split.
QString FirstCharacters(const QString& text, int count) {
  // end counts UTF-16 units while n counts characters: for "a" followed by one surrogate-pair
  // character and a count of 2, end goes 0, then 1, then 3.
  qsizetype end = 0;
  for (int n = 0; n < count && end < text.size(); ++n) {
    // A high surrogate with no low one after it counts as a character on its own.
    const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() &&
                      text[end + 1].isLowSurrogate();
    end += pair ? 2 : 1;
  }
  return text.left(end);
}

}  // namespace

CommentDialog::CommentDialog(QWidget* parent)
    : QDialog(parent),
      Frame1(new QGroupBox("The comment is:", this)),
      txtComment(new QLineEdit(Frame1)),
      Label1(new QLabel("Note: Comments can be up to 100 characters long.", this)),
      cmdOK(new QPushButton("OK", this)) {
  setObjectName("frmComment");
  setWindowTitle("Add a Comment");
  setModal(true);
  Frame1->setObjectName("Frame1");
  txtComment->setObjectName("txtComment");
  Label1->setObjectName("Label1");
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);

  auto* inner = new QVBoxLayout(Frame1);
  inner->addWidget(txtComment);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Label1, 1);
  bottom->addWidget(cmdOK);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Frame1);
  outer->addLayout(bottom);
  resize(420, sizeHint().height());

  // textEdited fires for the user's edits but not for setText, so a long text given to setComment
  // is not cut on display.
  connect(txtComment, &QLineEdit::textEdited, this, [this] { txtComment_Change(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  SettleParameterDialog(*this);
}

void CommentDialog::txtComment_Change() {
  const QString text = txtComment->text();
  const QString cut = FirstCharacters(text, kMaxCharacters);
  // Equal sizes mean nothing was cut, so the text and the cursor are left alone.
  if (cut.size() == text.size()) return;
  const int cursor = txtComment->cursorPosition();
  txtComment->setText(cut);  // no edit of the user: the handler does not run again
  // The cursor keeps its place unless it now lies past the cut end: after a paste that leaves it
  // at 105, it lands at 100.
  txtComment->setCursorPosition(std::min(cursor, static_cast<int>(cut.size())));
}

void CommentDialog::cmdOK_Click() { accept(); }

std::string CommentDialog::comment() const {
  const QString text = txtComment->text();
  // Comparing with the shown text rather than with set_ lets bytes that have no exact QString form
  // come back unchanged as long as nobody edits them.
  return text == shownSet_ ? set_ : text.toStdString();
}

void CommentDialog::setComment(const std::string& text) {
  set_ = text;
  shownSet_ = TextOfBytes(text);
  txtComment->setText(shownSet_);
}

std::string CommentAfterShow(const CommentDialog& dialog, const std::string& opened) {
  return AnswerAfterShow(dialog, opened);
}

std::string AskForComment(QWidget* parent, const std::string& text) {
  CommentDialog dialog(parent);
  dialog.setComment(text);
  dialog.exec();
  return CommentAfterShow(dialog, text);
}

}  // namespace quorvin
