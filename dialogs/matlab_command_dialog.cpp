/*
 * Builds frmMatlabFunction, a modal dialog that holds a Matlab function name and two rows of
 * numbered ticks for the open inputs and open outputs. Show Functions runs the function browser
 * and replaces the typed name with the chosen one. answer() returns the name and both rows of
 * ticks as bool arrays, but only after OK has closed the dialog. AskForMatlabCommand installs the
 * browser, runs the dialog with the name empty and no ticks set, and returns that answer.
 */
#include "dialogs/matlab_command_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/dialog_settling.h"
#include "dialogs/named_widget.h"

namespace quorvin {

namespace {

const QString kCaption = "Matlab Function";

// Check boxes captioned "1" to "N", named name(1) to name(N), in a row.
template <std::size_t N>
void AddNumberedChecks(QGroupBox* frame, const QString& name, std::array<QCheckBox*, N>& checks) {
  auto* row = new QHBoxLayout(frame);
  // k runs from 1 to N, so names and captions are 1-based while the array is 0-based: checks[0] is
  // named name(1) and captioned "1".
  for (std::size_t k = 1; k <= N; ++k) {
    const int index = static_cast<int>(k);
    checks[k - 1] = Named<QCheckBox>(IndexedName(name, index), QString::number(index), frame);
    row->addWidget(checks[k - 1]);
  }
  // The stretch keeps the ticks packed to the left of the frame.
  row->addStretch(1);
}

template <std::size_t N>
std::array<bool, N> Ticks(const std::array<QCheckBox*, N>& checks) {
  // ticks[k] tells whether tick k+1 is set, so the order matches the row shown.
  std::array<bool, N> ticks{};
  for (std::size_t k = 0; k < N; ++k) ticks[k] = checks[k]->isChecked();
  return ticks;
}

}  // namespace

MatlabCommandDialog::MatlabCommandDialog(QWidget* parent, Dialogs* questions)
    : QDialog(parent),
      Frame1(Named<QGroupBox>("Frame1", "Function Name", this)),
      txtFunc(Named<QLineEdit>("txtFunc", Frame1)),
      Frame2(Named<QGroupBox>("Frame2", "Open inputs", this)),
      Frame3(Named<QGroupBox>("Frame3", "Open outputs", this)),
      cmdShowFunc(Named<QPushButton>("cmdShowFunc", "Show Functions", this)),
      cmdOK(Named<QPushButton>("cmdOK", "OK", this)),
      questions_(this, questions) {
  setObjectName("frmMatlabFunction");
  setWindowTitle(kCaption);
  setModal(true);
  cmdOK->setDefault(true);

  auto* command = new QVBoxLayout(Frame1);
  command->addWidget(txtFunc);
  AddNumberedChecks(Frame2, "chkInputs", chkInputs);
  AddNumberedChecks(Frame3, "chkOutputs", chkOutputs);

  auto* openings = new QHBoxLayout;
  openings->addWidget(Frame2);
  // Only the outputs frame takes spare width; the inputs frame keeps its natural size.
  openings->addWidget(Frame3, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(cmdShowFunc);
  bottom->addStretch(1);
  bottom->addWidget(cmdOK);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Frame1);
  outer->addLayout(openings);
  outer->addLayout(bottom);
  resize(440, sizeHint().height());

  connect(cmdShowFunc, &QPushButton::clicked, this, [this] { cmdShowFunc_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  SettleParameterDialog(*this);
}

MatlabCommandDialog::~MatlabCommandDialog() = default;

void MatlabCommandDialog::cmdShowFunc_Click() {
  const std::optional<std::string> name =
      RunFunctionBrowser(*this, browser_, BrowserCaller::MatlabCommand, kCaption, *questions_);
  // The chosen name replaces the typed text rather than being appended to it; leaving the browser
  // without a name changes nothing.
  if (name) txtFunc->setText(QString::fromStdString(*name));
}

void MatlabCommandDialog::cmdOK_Click() { accept(); }

MatlabCommandAnswer MatlabCommandDialog::answer() const {
  // Any close other than OK gives a default-constructed MatlabCommandAnswer.
  if (result() != QDialog::Accepted) return {};
  MatlabCommandAnswer a;
  a.accepted = true;
  a.command = txtFunc->text().toStdString();
  // inputs[0] is the tick captioned "1", and likewise for outputs.
  a.inputs = Ticks(chkInputs);
  a.outputs = Ticks(chkOutputs);
  return a;
}

MatlabCommandAnswer AskForMatlabCommand(QWidget* parent, FunctionBrowser browser,
                                        Dialogs* questions) {
  MatlabCommandDialog dialog(parent, questions);
  dialog.setFunctionBrowser(std::move(browser));
  dialog.exec();
  return dialog.answer();
}

}  // namespace quorvin
