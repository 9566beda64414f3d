/*
 * Converts the m-file catalogue to and from the text of its file, and reads and writes that file
 * in the program directory. CatalogueText writes the directories section and then the files
 * section; ReadCatalogueText parses them back. ReadCatalogueFile checks that the bytes are plain
 * text before parsing, so a missing file and one that holds no text give different outcomes.
 */
#include "app/mfile_catalogue.h"

#include <optional>

#include "model/line_end.h"
#include "model/safe_file.h"
#include "model/text_encoding.h"
#include "model/text_lines.h"

namespace quorvin {

namespace {
const std::string kDirectoriesHeader = "[Directories]";
const std::string kFilesHeader = "[Files]";


// The split is at the first ";/", so a name holding ";" stays whole: "a;b;/usr/x" gives name "a;b"
// and directory "/usr/x". Without ";/" it splits at the first ";", and a line with no ";" becomes
// a name with an empty directory.
MFileDir DirectoryLine(const std::string& line) {
  std::size_t split = line.find(";/");
  if (split == std::string::npos) split = line.find(';');
  if (split == std::string::npos) return {line, ""};
  return {line.substr(0, split), line.substr(split + 1)};
}
}  // namespace

std::string LastPathPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CatalogueText(const MFileCatalogue& catalogue) {
  std::string text = kDirectoriesHeader + kCrLf;
  for (const MFileDir& dir : catalogue.mFileDirs) text += dir.Name + ";" + dir.Dir + kCrLf;
  text += kFilesHeader + kCrLf;
  for (const std::string& file : catalogue.mFiles) text += file + kCrLf;
  return text;
}

MFileCatalogue ReadCatalogueText(const std::string& bytes) {
  MFileCatalogue catalogue;
  const std::vector<std::string> lines = WholeLines(bytes);
  // Once "[Files]" is seen, every later nonempty line is taken as a file path, even one that reads
  // like a header.
  bool inFiles = false;
  // The first line is the directories header, whatever it says.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    if (inFiles)
      catalogue.mFiles.push_back(line);
    else if (line == kFilesHeader)
      inFiles = true;
    else
      catalogue.mFileDirs.push_back(DirectoryLine(line));
  }
  return catalogue;
}

std::string CataloguePath(const std::string& appDir) {
  if (appDir.empty()) return kCatalogueFileName;
  // Both "/opt/app/" and "/opt/app" give "/opt/app/mfiles.txt", with no doubled "/".
  return appDir.back() == '/' ? appDir + kCatalogueFileName : appDir + "/" + kCatalogueFileName;
}

bool WriteCatalogueFile(const std::string& appDir, const MFileCatalogue& catalogue,
                        std::string* error) {
  return WriteFileSafely(CataloguePath(appDir), CatalogueText(catalogue), error);
}

CatalogueRead ReadCatalogueFile(const std::string& appDir, MFileCatalogue& catalogue,
                                std::string* why) {
  // Cleared first, so the catalogue is empty after kUnread or kNoText.
  catalogue = {};
  std::string bytes;
  if (ReadWholeFile(CataloguePath(appDir), bytes) != ReadOutcome::kRead)
    return CatalogueRead::kUnread;
  if (std::optional<std::string> notText = WhyNotPlainText(bytes)) {
    if (why) *why = std::move(*notText);
    return CatalogueRead::kNoText;
  }
  catalogue = ReadCatalogueText(bytes);
  return CatalogueRead::kRead;
}

}  // namespace quorvin
