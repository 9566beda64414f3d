/*
 * Builds the text of an .m file from a compiled script, with a function name taken from the save
 * path, tells whether two paths name one file, and writes text through WriteFileSafely.
 */
#include "compiler/script_delivery.h"

#include <filesystem>
#include <system_error>

#include "compiler/templates_text.h"
#include "model/safe_file.h"
#include "model/line_end.h"

namespace quorvin {

std::optional<std::string> FunctionNameForFile(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  std::string title = path.substr(slash + 1);
  // A title with no "." is kept whole, since find then gives npos; "/x/Run.v2.m" gives "run".
  return LowerCased(title.substr(0, title.find('.')));
}

std::string MFileContents(const std::string& script,
                          const std::optional<std::string>& functionName) {
  std::string text;
  if (functionName) text = "function " + *functionName + ";" + kCrLf;
  text += script;
  if (functionName) text += "end" + kCrLf;
  return text + kCrLf;
}

bool NamesTheSameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code failed;
  // Hard links, and any other two names of one existing file.
  if (fs::equivalent(a, b, failed) && !failed) return true;
  const fs::path resolvedA = fs::weakly_canonical(a, failed);
  if (failed) return a == b;
  const fs::path resolvedB = fs::weakly_canonical(b, failed);
  if (failed) return a == b;
  return resolvedA == resolvedB;
}

bool WriteTextFile(const std::string& path, const std::string& bytes, std::string* error) {
  return WriteFileSafely(path, bytes, error);
}

}  // namespace quorvin
