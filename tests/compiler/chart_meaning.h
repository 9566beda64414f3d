#pragma once
// What a chart computes, found without the compiler: its plan (chart_plan.h)
// is run step by step, in the order the chart means, and each box computes
// its value from its own record (kind, parameters and the boxes at its
// entries), as MATLAB would run the box's statement. Scalars only: the
// kinds, formulas, conditions and loop ranges that random_chart.h draws.

#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart_plan.h"
#include "model/ascii_case.h"
#include "model/box_table.h"

namespace quorvin::testing {

// A MATLAB expression over scalars: numbers, names, + - * / (left to right,
// * and / first), unary minus, parentheses, sin() and abs(), and one
// comparison (> < >= <=) giving 1 or 0. A name's value comes from lookup;
// nullopt there, or text outside this grammar, makes the whole value
// nullopt with why in fault.
class ScalarExpression {
 public:
  using Lookup = std::function<std::optional<double>(const std::string& name)>;

  static std::optional<double> Evaluate(std::string_view text, const Lookup& lookup,
                                        std::string& fault) {
    ScalarExpression e(text, lookup, fault);
    std::optional<double> v = e.Comparison();
    e.SkipBlanks();
    if (v && e.at_ != text.size()) return e.Fail("cannot read \"" + std::string(text) + "\"");
    return v;
  }

 private:
  ScalarExpression(std::string_view text, const Lookup& lookup, std::string& fault)
      : text_(text), lookup_(lookup), fault_(fault) {}

  std::optional<double> Fail(const std::string& why) {
    if (fault_.empty()) fault_ = why;
    return std::nullopt;
  }
  void SkipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(std::string_view token) {
    SkipBlanks();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  std::optional<double> Comparison() {
    std::optional<double> left = Sum();
    if (!left) return left;
    for (const std::string_view op : {">=", "<=", ">", "<"}) {
      if (!Take(op)) continue;
      const std::optional<double> right = Sum();
      if (!right) return right;
      bool holds = false;
      if (op == ">=") holds = *left >= *right;
      if (op == "<=") holds = *left <= *right;
      if (op == ">") holds = *left > *right;
      if (op == "<") holds = *left < *right;
      return holds ? 1.0 : 0.0;
    }
    return left;
  }
  std::optional<double> Sum() { return LeftToRight(&ScalarExpression::Product, "+-"); }
  std::optional<double> Product() { return LeftToRight(&ScalarExpression::Unary, "*/"); }
  // operand, then any number of (an operator of ops, operand), applied left
  // to right as MATLAB does.
  std::optional<double> LeftToRight(std::optional<double> (ScalarExpression::*operand)(),
                                    std::string_view ops) {
    std::optional<double> v = (this->*operand)();
    while (v) {
      SkipBlanks();
      if (at_ >= text_.size() || ops.find(text_[at_]) == std::string_view::npos) break;
      const char op = text_[at_++];
      const std::optional<double> r = (this->*operand)();
      if (!r) return r;
      if (op == '+') v = *v + *r;
      if (op == '-') v = *v - *r;
      if (op == '*') v = *v * *r;
      if (op == '/') v = *v / *r;
    }
    return v;
  }
  std::optional<double> Unary() {
    if (Take("-")) {
      const std::optional<double> v = Unary();
      return v ? std::optional<double>(-*v) : v;
    }
    return Primary();
  }
  std::optional<double> Primary() {
    SkipBlanks();
    if (Take("(")) {
      const std::optional<double> v = Comparison();
      if (v && !Take(")")) return Fail("a \"(\" is not closed");
      return v;
    }
    const std::size_t begin = at_;
    if (at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == '.')) {
      while (at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == '.')) ++at_;
      return std::stod(std::string(text_.substr(begin, at_ - begin)));
    }
    while (at_ < text_.size() && (IsDigit(text_[at_]) || IsLetter(text_[at_]))) ++at_;
    const std::string name(text_.substr(begin, at_ - begin));
    if (name.empty()) return Fail("cannot read \"" + std::string(text_) + "\"");
    if (name == "sin" || name == "abs") {
      if (!Take("(")) return Fail(name + " without its argument");
      const std::optional<double> v = Comparison();
      if (v && !Take(")")) return Fail("a \"(\" is not closed");
      if (!v) return v;
      return name == "sin" ? std::sin(*v) : std::fabs(*v);
    }
    const std::optional<double> v = lookup_(name);
    return v ? v : Fail(name + " has no value");
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

  std::string_view text_;
  const Lookup& lookup_;
  std::string& fault_;
  std::size_t at_ = 0;
};

struct ChartMeaning {
  // Every variable the chart has set when it ends, by name.
  std::map<std::string, double> values;
  // What could not be evaluated: a value read before anything set it, a
  // box or a parameter outside what the evaluation knows.
  std::vector<std::string> faults;
};

class ChartEvaluation {
 public:
  ChartEvaluation(const ChartPlan& plan, const BoxTable& table) : plan_(plan), table_(table) {}

  ChartMeaning Run() {
    RunSteps(plan_.main);
    return std::move(meaning_);
  }

 private:
  enum class Flow { On, LeftLoop };

  static std::string Name(int box) { return "box" + std::to_string(box); }

  void Fault(int box, const std::string& what) {
    meaning_.faults.push_back(Name(box) + " (" + table_[box].Kind + "): " + what);
  }
  void Set(int box, std::optional<double> v) {
    if (v) meaning_.values[Name(box)] = *v;
  }
  std::optional<double> Variable(const std::string& name) const {
    const auto it = meaning_.values.find(name);
    return it == meaning_.values.end() ? std::nullopt : std::optional<double>(it->second);
  }
  // expression evaluated for box, whose inputs the names placeholder
  // followed by 1 to 3 stand for ("" when it has none).
  std::optional<double> Evaluate(int box, std::string_view expression,
                                 std::string_view placeholder = {}) {
    std::string fault;
    const auto lookup = [&](const std::string& name) -> std::optional<double> {
      if (!placeholder.empty() && name.size() == placeholder.size() + 1 &&
          name.starts_with(placeholder) && name.back() >= '1' && name.back() <= '3')
        return In(box, name.back() - '0');
      return Variable(name);
    };
    std::optional<double> v = ScalarExpression::Evaluate(expression, lookup, fault);
    if (!v) Fault(box, fault);
    return v;
  }
  // The value at box's entry k: the linked box's variable, or for a Pickup
  // the variable it names, as it stands now.
  std::optional<double> In(int box, int k) {
    const int from = table_[box].InLink[k];
    if (from <= 0) {
      Fault(box, "entry " + std::to_string(k) + " is not linked");
      return std::nullopt;
    }
    if (table_[from].Kind == "Pickup") return Evaluate(from, table_[from].Params);
    std::optional<double> v = Variable(Name(from));
    if (!v) Fault(box, Name(from) + " is read before it is set");
    return v;
  }
  // What a Box step computes, from its kind.
  void Compute(int box) {
    const BoxRecord& r = table_[box];
    const std::string& kind = r.Kind;
    if (kind == "Constant Input") {
      Set(box, Evaluate(box, r.Params));
    } else if (kind == "+") {
      double sum = 0;
      int terms = 0;
      for (int k = 1; k <= kEntries; ++k) {
        if (r.InLink[k] <= 0) continue;
        const std::optional<double> v = In(box, k);
        if (!v) return;
        sum = terms++ == 0 ? *v : sum + *v;
      }
      if (terms < 2) return Fault(box, "adds fewer than two values");
      Set(box, sum);
    } else if (kind == "-") {
      const std::optional<double> a = In(box, 1), b = In(box, 2);
      if (a && b) Set(box, *a - *b);
    } else if (kind == "Abs" || kind == "Sin") {
      const std::optional<double> a = In(box, 1);
      if (a) Set(box, kind == "Abs" ? std::fabs(*a) : std::sin(*a));
    } else if (kind == "Screen Output") {
      Set(box, In(box, 1));
    } else if (kind == "Compute Function" || kind == "Matlab Command") {
      ComputeStatement(box);
    } else {
      Fault(box, "no meaning known for this kind");
    }
  }
  // "name=expression;": the output named output is the box's own value; any
  // other name is a variable the value goes to, the box's own value then 0.
  void ComputeStatement(int box) {
    const std::string& p = table_[box].Params;
    const std::size_t equals = p.find('=');
    if (equals == std::string::npos || !p.ends_with(";") || p.find('\n') != std::string::npos)
      return Fault(box, "cannot read \"" + p + "\"");
    const std::string output = p.substr(0, equals);
    const std::string expression = p.substr(equals + 1, p.size() - equals - 2);
    const bool command = table_[box].Kind == "Matlab Command";
    const std::optional<double> v = Evaluate(box, expression, command ? "input" : "Input");
    if (!v) return;
    if (LowerCased(output) == "output") {
      Set(box, v);
    } else {
      Set(box, 0.0);
      meaning_.values[output] = *v;
    }
  }
  // The values of "from:step:until," (the step may be negative).
  std::vector<double> Range(int box) {
    std::string p = table_[box].Params;
    if (p.ends_with(",")) p.pop_back();
    const std::size_t first = p.find(':'), second = p.find(':', first + 1);
    if (second == std::string::npos) {
      Fault(box, "cannot read the range \"" + p + "\"");
      return {};
    }
    const std::optional<double> from = Evaluate(box, p.substr(0, first));
    const std::optional<double> step = Evaluate(box, p.substr(first + 1, second - first - 1));
    const std::optional<double> until = Evaluate(box, p.substr(second + 1));
    if (!from || !step || !until || *step == 0) return {};
    std::vector<double> values;
    const double count = std::floor((*until - *from) / *step + 1e-10);
    for (int k = 0; k <= static_cast<int>(count); ++k) values.push_back(*from + k * *step);
    return values;
  }

  Flow RunSteps(const std::vector<Step>& steps) {
    for (const Step& s : steps)
      if (RunStep(s) == Flow::LeftLoop) return Flow::LeftLoop;
    return Flow::On;
  }
  Flow RunStep(const Step& s) {
    switch (s.kind) {
      case StepKind::Box:
        Compute(s.box);
        return Flow::On;
      case StepKind::Break:
        Set(s.box, In(s.box, 1));
        return Flow::LeftLoop;
      case StepKind::Loop: {
        for (const double v : Range(s.box)) {
          Set(s.box, v);
          if (RunSteps(s.body) == Flow::LeftLoop) break;
        }
        Set(s.closer, In(s.closer, 1));
        return Flow::On;
      }
      case StepKind::Branch: {
        Set(s.box, In(s.box, 1));
        const std::string& p = table_[s.box].Params;
        const bool hasElse = p.starts_with("else");
        const std::optional<double> holds = Evaluate(s.box, hasElse ? p.substr(4) : p);
        if (!holds) return Flow::On;
        if (*holds != 0) return RunSteps(s.body);
        return hasElse ? RunSteps(s.elsePart) : Flow::On;
      }
      case StepKind::Call: {
        if (s.subroutine < 0 || s.subroutine >= static_cast<int>(plan_.subroutines.size())) {
          Fault(s.box, "calls no subroutine of the plan");
          return Flow::On;
        }
        const SubroutinePlan& sub = plan_.subroutines[static_cast<std::size_t>(s.subroutine)];
        Set(sub.start, In(s.box, 1));
        RunSteps(sub.body);
        Set(s.box, In(sub.end, 1));
        return Flow::On;
      }
    }
    return Flow::On;
  }

  const ChartPlan& plan_;
  const BoxTable& table_;
  ChartMeaning meaning_;
};

inline ChartMeaning EvaluateChart(const ChartPlan& plan, const BoxTable& table) {
  return ChartEvaluation(plan, table).Run();
}

}  // namespace quorvin::testing
