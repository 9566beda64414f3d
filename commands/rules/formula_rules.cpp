/*
 * Builds what a "Compute Function" or "Matlab Command" box stores from its dialog's answer: the
 * Params text and the entry and exit slot arrays. A formula is scanned for the placeholders Input1
 * to Input3, and each one it uses opens an entry. When it uses none, ComputeFunctionParams writes
 * the echo line and FormulaEntrySlots keeps entry 1 free, so both must see the same formula.
 */
#include "commands/rules/formula_rules.h"

#include <cstddef>

namespace quorvin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

template <std::size_t N>
std::array<int16_t, N> SlotsOfTicks(const std::array<bool, N>& ticks) {
  std::array<int16_t, N> slots{};
  // Ticked gives kFreeSlot and unticked gives kAbsentSlot, so {true,false,true} becomes
  // {kFreeSlot,kAbsentSlot,kFreeSlot}.
  for (std::size_t k = 0; k < N; ++k) slots[k] = ticks[k] ? kFreeSlot : kAbsentSlot;
  return slots;
}

}  // namespace

std::string FormulaPlaceholder(int k) { return "Input" + std::to_string(k); }

FormulaPlaceholders ScanFormulaPlaceholders(std::string_view formula) {
  FormulaPlaceholders scan;
  for (int k = 1; k <= kFormulaInputs; ++k) {
    // A plain substring search, so a formula holding Input12 also counts as using Input1.
    scan.used[static_cast<std::size_t>(k - 1)] =
        formula.find(FormulaPlaceholder(k)) != std::string_view::npos;
  }
  return scan;
}

std::array<int16_t, kFormulaInputs> FormulaEntrySlots(const FormulaPlaceholders& scan) {
  std::array<int16_t, kFormulaInputs> slots = SlotsOfTicks(scan.used);
  if (scan.none()) slots[0] = kFreeSlot;
  return slots;
}

std::string FormulaEchoLine(int box) {
  return "box" + std::to_string(box) + "=" + FormulaPlaceholder(1) + ";" + std::string(kLineEnd);
}

std::string FormulaCellSuffix(const FormulaAnswer& answer) {
  if (!answer.cell) return {};
  return "(" + answer.row + "," + answer.column + ")";
}

std::string ComputeFunctionParams(int box, const FormulaAnswer& answer) {
  std::string params;
  // For box 4, output "y", formula "2*3" and no cell, Params becomes "box4=Input1;" with CR LF,
  // then "y=2*3;".
  if (ScanFormulaPlaceholders(answer.formula).none()) params = FormulaEchoLine(box);
  params += answer.output;
  params += FormulaCellSuffix(answer);
  params += "=";
  params += answer.formula;
  params += ";";
  return params;
}

std::string MatlabCommandParams(std::string_view command) {
  return "Output=" + LowerCased(command);
}

std::array<int16_t, kCommandInputs> MatlabCommandEntrySlots(const MatlabCommandAnswer& answer) {
  return SlotsOfTicks(answer.inputs);
}

std::array<int16_t, kCommandOutputs> MatlabCommandExitSlots(const MatlabCommandAnswer& answer) {
  return SlotsOfTicks(answer.outputs);
}

}  // namespace quorvin
