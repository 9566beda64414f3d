// The walk writes every chart that can be written: random charts of the
// shapes people draw (random_chart.h), each compiled for the clipboard, must
// end with "Done !" and nothing else asked, write each box as often as it
// must (statement_counts.h), and compute in a fresh Octave workspace what an
// evaluation of the chart itself gives (chart_meaning.h): no value read
// before it is set, none that differs. All the scripts run in one
// octave-cli.
//
// Every run compiles the charts of seeds 1 to kSeedCount. To run others set
// QUORVIN_WALK_SEEDS to seeds and ranges, as "17,42" or "1-8000". A failure
// names its seed and prints its boxes, its script and its flowchart files,
// which qvn2m and the program read (document 2 with --with).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "chart_meaning.h"
#include "compile_fixture.h"
#include "model/flowchart_file.h"
#include "octave_runner.h"
#include "random_chart.h"
#include "statement_counts.h"

namespace quorvin::testing {
namespace {

constexpr uint32_t kSeedCount = 500;

// Seeds and ranges, "17,42" or "1-8000"; none when the text is unreadable.
std::vector<uint32_t> ParseSeeds(const std::string& text) {
  std::vector<uint32_t> seeds;
  std::istringstream items(text);
  for (std::string item; std::getline(items, item, ',');) {
    const std::size_t dash = item.find('-');
    try {
      const unsigned long first = std::stoul(item.substr(0, dash));
      const unsigned long last =
          dash == std::string::npos ? first : std::stoul(item.substr(dash + 1));
      for (unsigned long s = first; s <= last; ++s) seeds.push_back(static_cast<uint32_t>(s));
    } catch (const std::exception&) {
      return {};
    }
  }
  return seeds;
}

bool SeedsChosen() { return std::getenv("QUORVIN_WALK_SEEDS") != nullptr; }

std::vector<uint32_t> SeedsToRun() {
  if (SeedsChosen()) return ParseSeeds(std::getenv("QUORVIN_WALK_SEEDS"));
  std::vector<uint32_t> seeds;
  for (uint32_t s = 1; s <= kSeedCount; ++s) seeds.push_back(s);
  return seeds;
}

// What can go wrong with one chart, in the order it is looked for.
enum class Failure {
  Drawing,        // the chart is not the one planned: a fault of the test
  Meaning,        // its plan reads a value before it is set: a fault of the test
  StuckQuestion,  // the compile asked "There seems to be an infinite loop here, ..."
  OtherQuestion,  // something besides "Done !" alone was asked
  WrittenCounts,  // a box was written more or fewer times than it must be
  OctaveError,    // the script stopped at an error in Octave
  WrongValue,     // a value differs from the chart's, or is set where it must not be
};
constexpr const char* kFailureNames[] = {
    "the chart was not drawn as planned",
    "the chart's plan reads a value before it is set",
    "the stuck question",
    "a question other than \"Done !\"",
    "a box written a wrong number of times",
    "an error in Octave",
    "a value that differs from the chart's",
};

struct ChartFailure {
  uint32_t seed;
  Failure failure;
  std::string detail;
  std::string chart;  // its boxes and flowchart files
  std::string script;
};

std::string FunctionName(uint32_t seed) { return "walk_" + std::to_string(seed); }

std::string Literal(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// The boxes by number, as the script names them, then the flowchart files:
// document 1, and document 2 when a subroutine is drawn there.
std::string DescribeChart(RandomChart& chart) {
  const BoxTable& table = chart.table();
  std::ostringstream text;
  for (int n = 1; n <= table.highestBox(); ++n) {
    const BoxRecord& r = table[n];
    text << "box" << n << " doc" << r.Doc << " " << r.Kind << " \"" << r.Params << "\" in";
    for (int k = 1; k <= kEntries; ++k) text << " " << r.InLink[k];
    text << " out";
    for (int k = 1; k <= kExits; ++k) text << " " << r.OutLink[k];
    text << "\n";
  }
  text << "document 1:\n" << FormatFlowchart(table, chart.document());
  if (!table.placedBoxes(chart.otherDocument()).empty())
    text << "document 2:\n" << FormatFlowchart(table, chart.otherDocument());
  return text.str();
}

// The boxes whose last value the chart leaves open: a Pickup's own variable,
// written each time a box it feeds is tried, and the boxes of a subroutine
// called twice, which hold the values of whichever call ran last when
// nothing orders the two.
std::vector<int> OpenEndedBoxes(const ChartPlan& plan, const BoxTable& table) {
  std::vector<int> boxes;
  for (int n = 1; n <= table.highestBox(); ++n)
    if (table[n].Kind == "Pickup") boxes.push_back(n);
  for (std::size_t i = 0; i < plan.subroutines.size(); ++i) {
    if (CallsOf(plan.main, static_cast<int>(i)) < 2) continue;
    boxes.push_back(plan.subroutines[i].start);
    CollectBoxes(plan.subroutines[i].body, boxes);
  }
  return boxes;
}

// Octave lines that report, under the chart's function name, each box
// variable whose value differs from meaning's, or that is set where meaning
// sets none.
std::string ValueChecks(uint32_t seed, const ChartMeaning& meaning, const ChartPlan& plan,
                        const BoxTable& table) {
  const std::string report = "printf('@@" + FunctionName(seed) + " ";
  const std::vector<int> openEnded = OpenEndedBoxes(plan, table);
  std::string checks;
  for (int n = 1; n <= table.highestBox(); ++n) {
    if (std::find(openEnded.begin(), openEnded.end(), n) != openEnded.end()) continue;
    const std::string name = "box" + std::to_string(n);
    const auto it = meaning.values.find(name);
    if (it == meaning.values.end()) {
      checks += "if exist('" + name + "', 'var'), " + report + name +
                " is %s; it should not be set\\n', mat2str(" + name + ", 17)); end\n";
      continue;
    }
    const std::string expected = Literal(it->second);
    checks += "if ~exist('" + name + "', 'var'), " + report + name +
              " is not set; it should be " + expected + "\\n'); elseif ~quorvin_close(" + name +
              ", " + expected + "), " + report + name + " is %s; it should be " + expected +
              "\\n', mat2str(" + name + ", 17)); end\n";
  }
  return checks;
}

std::string Describe(const StatementCounts& c) {
  std::string text;
  for (const auto& [box, count] : c.assignments)
    text += " box" + std::to_string(box) + "x" + std::to_string(count);
  return text + "; if lines " + std::to_string(c.ifLines) + ", end/else lines " +
         std::to_string(c.endOrElseLines) + ", break lines " + std::to_string(c.breakLines);
}

bool IsStuckQuestion(const std::string& question) {
  const std::string stuck = Message(18, "There seems to be an infinite loop here");
  return question.starts_with(stuck.substr(0, stuck.size() - 1));
}

// A chart whose script went to Octave.
struct RunChart {
  uint32_t seed;
  std::string chart, script;
};

// Draws, evaluates and compiles the chart of seed; the failure found, or
// the chart and its Octave job.
void CompileChart(uint32_t seed, std::vector<ChartFailure>& failures, std::vector<RunChart>& runs,
                  std::vector<OctaveJob>& jobs) {
  RandomChart chart(seed);
  auto fail = [&](Failure failure, const std::string& detail, const std::string& script) {
    failures.push_back({seed, failure, detail, DescribeChart(chart), script});
  };
  if (!chart.drawingFaults().empty())
    return fail(Failure::Drawing, chart.drawingFaults().front(), "");
  const ChartMeaning meaning = EvaluateChart(chart.plan(), chart.table());
  if (!meaning.faults.empty()) return fail(Failure::Meaning, meaning.faults.front(), "");
  ScriptedQuestions questions;
  Compiler compiler(chart.model(), questions);
  const std::string script = compiler.CompileFlowchart(CompileMode::Text, chart.document());
  if (questions.questions != std::vector<std::string>{kDone}) {
    std::string asked;
    for (const std::string& q : questions.questions) asked += "\n  " + q;
    const bool stuck = !questions.questions.empty() && IsStuckQuestion(questions.questions.back());
    return fail(stuck ? Failure::StuckQuestion : Failure::OtherQuestion, "asked:" + asked, script);
  }
  const StatementCounts written = CountStatements(script);
  const StatementCounts expected = ExpectedStatements(chart.plan(), chart.table()).Count();
  if (written != expected)
    return fail(Failure::WrittenCounts,
                "written:" + Describe(written) + "\nexpected:" + Describe(expected), script);
  runs.push_back({seed, DescribeChart(chart), script});
  jobs.push_back({FunctionName(seed), script + "\n" + ValueChecks(seed, meaning, chart.plan(),
                                                                   chart.table())});
}

// How many charts failed so, their seeds, and the first few in full.
std::string Report(const std::vector<const ChartFailure*>& list, std::size_t charts) {
  std::ostringstream text;
  text << list.size() << " of " << charts
       << " charts: " << kFailureNames[static_cast<int>(list.front()->failure)] << "\nseeds:";
  for (std::size_t k = 0; k < list.size() && k < 40; ++k) text << " " << list[k]->seed;
  if (list.size() > 40) text << " ...";
  for (std::size_t k = 0; k < list.size() && k < 3; ++k)
    text << "\n\nseed " << list[k]->seed << " (QUORVIN_WALK_SEEDS=" << list[k]->seed
         << "): " << list[k]->detail << "\n"
         << list[k]->chart << "script:\n"
         << list[k]->script;
  return text.str();
}

TEST(WalkProperty, RandomChartsCompileToScriptsThatComputeWhatTheyMean) {
  const std::vector<uint32_t> seeds = SeedsToRun();
  ASSERT_FALSE(seeds.empty()) << "QUORVIN_WALK_SEEDS names no seed";
  std::vector<ChartFailure> failures;
  std::vector<RunChart> runs;
  std::vector<OctaveJob> jobs;
  for (const uint32_t seed : seeds) CompileChart(seed, failures, runs, jobs);

  const OctaveBatch batch = RunEachInOctave(jobs);
  ASSERT_TRUE(batch.finished) << "Octave did not run to the end:\n"
                              << batch.run.errors << batch.run.output.substr(0, 4000);
  for (const RunChart& run : runs) {
    const auto it = batch.reports.find(FunctionName(run.seed));
    bool ran = false;
    std::string errors, values;
    for (const std::string& line :
         it == batch.reports.end() ? std::vector<std::string>{} : it->second) {
      if (line == "ran")
        ran = true;
      else if (line.starts_with("error: "))
        errors += "\n  " + line;
      else
        values += "\n  " + line;
    }
    if (!errors.empty() || !ran)
      failures.push_back({run.seed, Failure::OctaveError, "Octave:" + errors, run.chart, run.script});
    else if (!values.empty())
      failures.push_back({run.seed, Failure::WrongValue, "values:" + values, run.chart, run.script});
  }

  std::map<Failure, std::vector<const ChartFailure*>> byKind;
  for (const ChartFailure& f : failures) byKind[f.failure].push_back(&f);
  for (const auto& [failure, list] : byKind) ADD_FAILURE() << Report(list, seeds.size());
  std::printf("[ charts   ] %zu compiled, %zu computed what they mean\n", seeds.size(),
              seeds.size() - failures.size());
}

}  // namespace
}  // namespace quorvin::testing
