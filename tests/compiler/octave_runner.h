#pragma once
// Runs generated MATLAB script in GNU Octave for tests and reads back the
// values of chosen variables. Header-only so that any test file can use it.
//
//   OctaveRun run = RunInOctave(script, {"box2", "box4"});
//   EXPECT_TRUE(run.ok()) << run.errors;
//   EXPECT_EQ(run.value("box4"), "10");
//
// Each run is a fresh octave-cli in a temporary directory (removed after),
// with stdin from /dev/null (input() and pause cannot block) and a no-op
// system_dependent on the path. Values are printed with mat2str, so a
// scalar reads "10", a row "[1 2 3]", a string "\"abc\"", a logical "true";
// a variable the script never set reads "<undefined>".
//
// RunEachInOctave runs many scripts in one octave-cli, each in a function of
// its own, for tests that run hundreds of them.

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace quorvin::testing {

struct OctaveRun {
  std::string output;  // stdout, the printed values included
  std::string errors;  // stderr without Octave's own exit noise
  int status = -1;     // exit status of octave-cli
  bool ok() const { return status == 0 && errors.find("error:") == std::string::npos; }
  // The value printed for name, or "" when it was not printed.
  std::string value(const std::string& name) const {
    const std::string key = "@@" + name + "=";
    const std::size_t at = output.find(key);
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size();
    return output.substr(start, output.find('\n', start) - start);
  }
};

// quorvin_close(v, e): v has e's size and its values agree with e's to a
// relative 1e-8, text compared by its character codes.
constexpr const char* kOctaveCloseFunction =
    "function ok = quorvin_close(v, e)\n"
    "  ok = isequal(size(v), size(e)) && "
    "all(abs(double(v(:)) - double(e(:))) <= 1e-8 * max(1, abs(double(e(:)))));\n"
    "end\n";

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh temporary directory for one octave-cli run, holding the no-op
// system_dependent every run gets; empty (and why in error) when none could
// be made.
inline std::filesystem::path NewOctaveDirectory(std::string& error) {
  namespace fs = std::filesystem;
  std::string dirTemplate = (fs::temp_directory_path() / "quorvin-octave-XXXXXX").string();
  if (mkdtemp(dirTemplate.data()) == nullptr) {
    error = "error: no temporary directory";
    return {};
  }
  const fs::path dir = dirTemplate;
  std::ofstream stub(dir / "system_dependent.m", std::ios::binary);
  stub << "function system_dependent(varargin)\nend\n";
  return dir;
}

// Runs file, a script in dir, in octave-cli with dir as the current
// directory; its output, errors and exit status go into run.
inline void RunOctaveFile(const std::filesystem::path& dir, const std::string& file,
                          OctaveRun& run) {
  const std::string command = "cd '" + dir.string() +
                              "' && octave-cli --quiet --norc --no-history --no-window-system " +
                              file + " </dev/null 2>stderr.txt";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> chunk{};
    std::size_t n = 0;
    while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) run.output.append(chunk.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::istringstream err(ReadWholeFile(dir / "stderr.txt"));
  for (std::string line; std::getline(err, line);)
    if (line.find("ignoring const execution_exception") == std::string::npos)
      run.errors += line + "\n";
}

inline OctaveRun RunInOctave(const std::string& script,
                             const std::vector<std::string>& show = {}) {
  namespace fs = std::filesystem;
  OctaveRun run;
  const fs::path dir = NewOctaveDirectory(run.errors);
  if (dir.empty()) return run;
  {
    std::ofstream m(dir / "quorvin_script.m", std::ios::binary);
    m << "crash_dumps_octave_core(false);\n" << script << "\n";
    for (const std::string& name : show) {
      m << "if exist('" << name << "', 'var'), printf('@@%s=%s\\n', '" << name
        << "', mat2str(" << name << ")); else, printf('@@%s=<undefined>\\n', '" << name
        << "'); end\n";
    }
  }
  RunOctaveFile(dir, "quorvin_script.m", run);
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return run;
}

// One script of a batch, run as the body of a function called name (a
// MATLAB name), so in a workspace of its own as a fresh interpreter gives.
// Its own checks, at its end, report by printing lines "@@" name " " what;
// quorvin_close is on the path.
struct OctaveJob {
  std::string name;
  std::string script;
};

struct OctaveBatch {
  OctaveRun run;
  // Whether the batch ran to its end (a crash or a kill stops it early).
  bool finished = false;
  // What each job printed after "@@" name " ": "ran" once it returned,
  // "error: " and the message when it stopped at an error.
  std::map<std::string, std::vector<std::string>> reports;
};

// Runs every job in one octave-cli, one after the other: far faster than a
// process each. An error in one job (a parse error of its script included)
// stops that job alone.
inline OctaveBatch RunEachInOctave(const std::vector<OctaveJob>& jobs) {
  namespace fs = std::filesystem;
  OctaveBatch batch;
  const fs::path dir = NewOctaveDirectory(batch.run.errors);
  if (dir.empty()) return batch;
  std::ofstream(dir / "quorvin_close.m", std::ios::binary) << kOctaveCloseFunction;
  {
    std::ofstream driver(dir / "quorvin_batch.m", std::ios::binary);
    driver << "crash_dumps_octave_core(false);\n";
    for (const OctaveJob& job : jobs) {
      std::ofstream(dir / (job.name + ".m"), std::ios::binary)
          << "function " << job.name << "()\n" << job.script << "\nend\n";
      driver << "try, " << job.name << "(); printf('@@" << job.name << " ran\\n'); "
             << "catch failure, printf('@@" << job.name
             << " error: %s\\n', strrep(failure.message, sprintf('\\n'), ' ')); end\n";
    }
    driver << "printf('@@ end\\n');\n";
  }
  RunOctaveFile(dir, "quorvin_batch.m", batch.run);
  std::istringstream lines(batch.run.output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("@@")) continue;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string name = line.substr(2, blank - 2);
    if (name.empty()) {
      batch.finished = true;
      continue;
    }
    batch.reports[name].push_back(line.substr(blank + 1));
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return batch;
}

}  // namespace quorvin::testing
