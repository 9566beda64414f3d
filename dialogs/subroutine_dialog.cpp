#include "dialogs/subroutine_dialog.h"

#include <QHBoxLayout>

#include "dialogs/dialog_settling.h"
#include "dialogs/named_widget.h"
#include "model/box_kinds.h"
#include "platform/qt_questions.h"

namespace quorvin {

SubroutineDialog::SubroutineDialog(const BoxTable& table, QWidget* parent, Dialogs* questions)
    : QDialog(parent),
      available_subs(Named<QComboBox>("available_subs", this)),
      cmdOK(Named<QPushButton>("cmdOK", "OK", this)),
      questions_(this, questions) {
  setObjectName("frmSubs");
  setWindowTitle("Current Subs");
  setModal(true);
  // A typed name is taken as it stands: no completion lengthens it, and
  // Enter adds nothing to the list.
  available_subs->setEditable(true);
  available_subs->setInsertPolicy(QComboBox::NoInsert);
  available_subs->setCompleter(nullptr);
  available_subs->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  available_subs->setMinimumContentsLength(20);
  cmdOK->setDefault(true);

  auto* row = new QHBoxLayout(this);
  row->addWidget(available_subs, 1);
  row->addWidget(cmdOK);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  Form_Load(table);
  SettleParameterDialog(*this);
}

SubroutineDialog::~SubroutineDialog() = default;

void SubroutineDialog::Form_Load(const BoxTable& table) {
  available_subs->clear();
  // Each entry keeps its kind's bytes, which a chart read from a Latin-1
  // file need not hold as UTF-8: the call box must name the kind as stored.
  for (const std::string& kind : SubroutineStartKinds(table))
    available_subs->addItem(TextOfBytes(kind), QByteArray::fromStdString(kind));
  available_subs->setCurrentIndex(-1);
  available_subs->setEditText(QString());
}

std::string SubroutineDialog::kindAt(int index) const {
  return available_subs->itemData(index).toByteArray().toStdString();
}

std::string SubroutineDialog::chosenKind() const {
  const QString text = available_subs->currentText();
  // Two start boxes may show alike, one read from a Latin-1 file and one
  // typed: only the entry chosen tells which of them is meant.
  const int chosen = available_subs->currentIndex();
  if (chosen >= 0 && available_subs->itemText(chosen) == text) return kindAt(chosen);
  // A typed name stands for the start box it shows as; one whose bytes it
  // is goes first, else the first listed. Other names stay as typed.
  const std::string typed = text.toStdString();
  const std::string name = SubroutineNameOfStartKind(typed);
  const QString shownName = QString::fromStdString(name);
  int alike = -1;
  for (int i = 0; i < available_subs->count(); ++i) {
    const std::string listedName = SubroutineNameOfStartKind(kindAt(i));
    if (listedName == name) return typed;
    if (alike < 0 && TextOfBytes(listedName) == shownName) alike = i;
  }
  return alike >= 0 ? kindAt(alike) : typed;
}

void SubroutineDialog::cmdOK_Click() {
  const std::string text = chosenKind();
  if (text.empty()) return;
  const SubroutineChoice choice{false, text};
  if (const auto refusal = SubroutineNameRefusal(choice.name())) {
    questions_->messageBox(*refusal, kSubroutineRefusalStyle, kAppTitle);
    return;
  }
  accept();
}

SubroutineChoice SubroutineDialog::answer() const {
  if (result() != QDialog::Accepted) return {};
  return {true, chosenKind()};
}

std::vector<std::string> SubroutineDialog::listed() const {
  std::vector<std::string> kinds;
  for (int i = 0; i < available_subs->count(); ++i) {
    kinds.push_back(kindAt(i));
  }
  return kinds;
}

SubroutineChoice AskForSubroutine(QWidget* parent, const BoxTable& table, Dialogs* questions) {
  SubroutineDialog dialog(table, parent, questions);
  dialog.exec();
  return dialog.answer();
}

}  // namespace quorvin
