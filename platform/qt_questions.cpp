/*
 * Builds the Qt dialogs behind the model's questions and runs them modally: message boxes, the
 * input box, and the open and save-as file dialogs. Each dialog is made by a Build function that
 * returns it unshown, so QtQuestions only calls exec and reads the result. Filters arrive as
 * "Name|pattern" pairs and pass through QtFileFilter, and a save dialog's default suffix follows
 * whichever filter is selected. Every file chosen in a dialog moves the FileDialogPlace, so the
 * next open or save dialog starts in that file's folder.
 */
#include "platform/qt_questions.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "model/utf8_text.h"
#include "platform/title_bar.h"

namespace quorvin {

namespace {

using Button = QMessageBox::StandardButton;

// The buttons of each set, in their order on the box.
std::vector<Button> ButtonsOf(MessageButtons buttons) {
  // MessageButtons::Ok, and any value not listed here, falls through to a lone Ok, so the list
  // always has at least one button.
  switch (buttons) {
    case MessageButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::AbortRetryIgnore:
      return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case MessageButtons::YesNoCancel:
      return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MessageButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
    case MessageButtons::Ok: break;
  }
  return {QMessageBox::Ok};
}

// Exclamation maps to Qt's Warning; None and any unlisted value give NoIcon.
QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// How many buttons come before the one Enter presses.
std::size_t DefaultIndexOf(DefaultButton button) {
  // First and any unlisted value give index 0.
  switch (button) {
    case DefaultButton::Second: return 1;
    case DefaultButton::Third: return 2;
    case DefaultButton::First: break;
  }
  return 0;
}

// AnswerOfButton looks up the clicked standard button here; a button not in this table counts as
// Cancel.
constexpr std::pair<Button, Answer> kAnswers[] = {
    {QMessageBox::Ok, Answer::Ok},       {QMessageBox::Cancel, Answer::Cancel},
    {QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry},
    {QMessageBox::Ignore, Answer::Ignore}, {QMessageBox::Yes, Answer::Yes},
    {QMessageBox::No, Answer::No},
};

// An empty title falls back on kAppTitle.
QString TitleOf(const std::string& title) { return DisplayText(title.empty() ? kAppTitle : title); }

// A filter that yields no usable pattern leaves Qt's default filter in place.
void SetFilter(QFileDialog& dialog, const std::string& filter) {
  const QString filters = QtFileFilter(filter);
  if (!filters.isEmpty()) dialog.setNameFilter(filters);
}

// A name typed without an extension is saved with the chosen filter's, as
// the Open dialog's filter then shows the file again.
void AddFilterSuffix(QFileDialog& dialog) {
  // The suffix is set once for the filter selected now, and again on each filterSelected signal.
  // For example, "Quorvin Files (*.qvn)" gives "qvn", while "All Files (*)" gives no suffix, so no
  // extension is added.
  const auto follow = [&dialog](const QString& nameFilter) {
    dialog.setDefaultSuffix(SuffixOfFilter(nameFilter));
  };
  follow(dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
}

// A message box is as wide as its title needs, so that a window manager
// shows the whole title over a short text ("Done !").
void WidenForTitle(QMessageBox& box) {
  // If the layout is not a grid, the box is left as it is. Otherwise a zero-high spacer,
  // TitleBarWidth wide with a Minimum horizontal policy, goes on a new row below the existing ones
  // and spans every column, so the box cannot be made narrower than the title.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum,
                                QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

QString TextOfBytes(const std::string& bytes) {
  return QString::fromStdString(ReadableText(bytes));
}

QString DisplayText(const std::string& text) {
  QString shown = TextOfBytes(text);
  // Model text ends its lines with CR LF, but Qt widgets expect LF alone.
  shown.replace("\r\n", "\n");
  return shown;
}

QString QtFileFilter(const std::string& filter) {
  // Parts are read in pairs (name, pattern), and a trailing name without a pattern is dropped. For
  // example, "Mathlab Files (*.m)|*.m|All Files (*.*)|*.*" becomes "Mathlab Files (*.m);;All Files
  // (*)", because each name loses its own "(pattern)" and "*.*" becomes "*".
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString given = parts[i + 1].trimmed();
    QStringList patterns;
    for (const QString& p : given.split(';', Qt::SkipEmptyParts))
      if (!p.trimmed().isEmpty()) patterns << (p.trimmed() == "*.*" ? "*" : p.trimmed());
    if (patterns.isEmpty()) continue;  // a name without a pattern filters nothing
    // A name that already shows its pattern ("Quorvin Files (*.qvn)") shows it once.
    QString name = parts[i].trimmed();
    if (name.endsWith("(" + given + ")")) name = name.chopped(given.size() + 2).trimmed();
    // A filter with an empty name is shown as just "(patterns)".
    filters << (name.isEmpty() ? QString() : name + " ") + "(" + patterns.join(' ') + ")";
  }
  return filters.join(";;");
}

QString SuffixOfFilter(const QString& nameFilter) {
  // "Quorvin Files (*.qvn)": the first pattern's extension; "*" has none.
  const qsizetype open = nameFilter.lastIndexOf('(');
  const QString patterns = nameFilter.mid(open + 1).chopped(nameFilter.endsWith(')') ? 1 : 0);
  const QString first = patterns.split(' ', Qt::SkipEmptyParts).value(0);
  if (!first.startsWith("*.")) return QString();
  const QString suffix = first.mid(2);
  return suffix.contains('*') || suffix.contains('?') ? QString() : suffix;
}

MessageBoxLook LookOfStyle(MessageStyle style) {
  MessageBoxLook look;
  look.buttons = ButtonsOf(style.buttons);
  look.icon = IconOf(style.icon);
  // A later default than the set has falls back on its last button.
  const std::size_t later = DefaultIndexOf(style.defaultButton);
  // A default past the last button is clamped. For example, Third with OkCancel gives min(2, 1) =
  // 1, which is Cancel. ButtonsOf never returns an empty list, so size() - 1 cannot wrap.
  look.defaultButton = look.buttons[std::min(later, look.buttons.size() - 1)];
  return look;
}

Answer AnswerOfButton(int button) {
  for (const auto& [b, answer] : kAnswers)
    if (b == button) return answer;
  return Answer::Cancel;
}

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const std::string& text,
                                             MessageStyle style, const std::string& title) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(TitleOf(title));
  // Plain text, so a message holding '<' is never read as rich text.
  box->setTextFormat(Qt::PlainText);
  box->setText(DisplayText(text));
  const MessageBoxLook look = LookOfStyle(style);
  box->setIcon(look.icon);
  for (Button b : look.buttons) box->addButton(b);
  box->setDefaultButton(look.defaultButton);
  // The widening spacer goes in after the icon and buttons are set.
  WidenForTitle(*box);
  return box;
}

InputBox::InputBox(QWidget* parent, const std::string& prompt, const std::string& title,
                   const std::string& defaultAnswer)
    : QDialog(parent),
      lblPrompt(new QLabel(DisplayText(prompt), this)),
      txtAnswer(new QLineEdit(DisplayText(defaultAnswer), this)),
      cmdOK(new QPushButton("OK", this)),
      cmdCancel(new QPushButton("Cancel", this)) {
  // The label, field and buttons are parented to this dialog, which deletes them with itself.
  setWindowTitle(TitleOf(title));
  setModal(true);
  lblPrompt->setTextFormat(Qt::PlainText);
  lblPrompt->setWordWrap(true);
  lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The preset answer starts selected, so typing replaces it.
  txtAnswer->selectAll();
  // Enter presses OK.
  cmdOK->setDefault(true);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();
  // The prompt sits top-left, with OK and Cancel stacked to its right above a stretch, and the
  // answer field spans both columns below them.
  auto* grid = new QGridLayout(this);
  grid->addWidget(lblPrompt, 0, 0);
  grid->addLayout(buttons, 0, 1);
  grid->addWidget(txtAnswer, 1, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  resize(360, sizeHint().height());
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string InputBox::answer() const {
  // After Cancel, Escape or closing the window, result() is not Accepted, so the answer is empty
  // even when a default answer was preset.
  return result() == QDialog::Accepted ? txtAnswer->text().toStdString() : std::string();
}

std::unique_ptr<QFileDialog> BuildOpenDialog(QWidget* parent, const std::string& filter,
                                             const QString& directory) {
  auto dialog = std::make_unique<QFileDialog>(parent, "Open", directory);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // Only a file that already exists can be chosen.
  dialog->setFileMode(QFileDialog::ExistingFile);
  SetFilter(*dialog, filter);
  return dialog;
}

std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget* parent, const std::string& filter,
                                             const std::string& initialName) {
  auto dialog = std::make_unique<QFileDialog>(parent, "Save As");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  SetFilter(*dialog, filter);
  AddFilterSuffix(*dialog);
  // selectFile presets the given name in the save dialog.
  if (!initialName.empty()) dialog->selectFile(QString::fromStdString(initialName));
  return dialog;
}

std::optional<std::string> ChosenFile(const QFileDialog& dialog) {
  if (dialog.result() != QDialog::Accepted) return std::nullopt;
  // value(0) gives an empty string when nothing was selected, which is reported as no file.
  const QString file = dialog.selectedFiles().value(0);
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

QString FileDialogPlace::directory() const {
  // The start directory is used when no file has been chosen yet, or when the last folder no
  // longer exists.
  return !last_.isEmpty() && QFileInfo(last_).isDir() ? last_ : start_;
}

void FileDialogPlace::chose(const std::string& file) {
  // An empty name leaves the place unchanged; otherwise the place becomes the chosen file's
  // folder.
  if (!file.empty()) last_ = QFileInfo(QString::fromStdString(file)).absolutePath();
}

QtQuestions::QtQuestions(QWidget* window, FileDialogPlace* place)
    : window_(window), ownPlace_(QDir::currentPath()), place_(place ? place : &ownPlace_) {}

Answer QtQuestions::messageBox(const std::string& text, MessageStyle style,
                               const std::string& title) {
  const std::unique_ptr<QMessageBox> box = BuildMessageBox(window_, text, style, title);
  box->exec();
  // The clicked button is mapped back to its standard button and then to the model's Answer.
  return AnswerOfButton(box->standardButton(box->clickedButton()));
}

std::string QtQuestions::inputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultAnswer) {
  InputBox box(window_, prompt, title, defaultAnswer);
  box.exec();
  return box.answer();
}

std::optional<std::string> QtQuestions::openFile(const std::string& filter) {
  const std::unique_ptr<QFileDialog> dialog = openDialog(filter);
  dialog->exec();
  return takeAnswer(*dialog);
}

std::unique_ptr<QFileDialog> QtQuestions::openDialog(const std::string& filter) const {
  return BuildOpenDialog(window_, filter, place_->directory());
}

std::optional<std::string> QtQuestions::saveFileAs(const std::string& filter,
                                                   const std::string& initialName) {
  const std::unique_ptr<QFileDialog> dialog = saveDialog(filter, initialName);
  dialog->exec();
  return takeAnswer(*dialog);
}

std::optional<std::string> QtQuestions::nameFile(const std::string& filter,
                                                 const std::string& initialName) {
  const std::unique_ptr<QFileDialog> dialog = nameDialog(filter, initialName);
  dialog->exec();
  return takeAnswer(*dialog);
}

std::unique_ptr<QFileDialog> QtQuestions::nameDialog(const std::string& filter,
                                                     const std::string& initialName) const {
  std::unique_ptr<QFileDialog> dialog = saveDialog(filter, initialName);
  // Same as the save dialog, but choosing an existing file asks no replace question.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  return dialog;
}

std::unique_ptr<QFileDialog> QtQuestions::saveDialog(const std::string& filter,
                                                     const std::string& initialName) const {
  std::unique_ptr<QFileDialog> dialog = BuildSaveDialog(window_, filter, initialName);
  // A preset name keeps the directory selectFile gave the dialog; only a dialog with no preset
  // name opens at the place.
  if (initialName.empty()) dialog->setDirectory(place_->directory());
  return dialog;
}

std::optional<std::string> QtQuestions::takeAnswer(const QFileDialog& dialog) {
  std::optional<std::string> chosen = ChosenFile(dialog);
  // Only a file actually chosen moves the place; a cancelled dialog leaves it where it was.
  if (chosen) place_->chose(*chosen);
  return chosen;
}

}  // namespace quorvin
