/*
 * Reads files whole or as lines, tests for and creates folders, deletes a folder's files, appends
 * one file to another, and splits path text. A failed read or a failed folder creation throws
 * ProgramError, while the existence tests pass an error_code and answer false on any error.
 * FileMerge and SetFileLines read through ReadWholeFile, so an unreadable source throws before the
 * target is touched. FolderPart and NamePart both cut at NameStart, so the two always join back
 * into the path.
 */
#include "base/file_helpers.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/error_trap.h"

namespace pontaro {
namespace {

// Index just past the last separator, or 0 when there is none: in "c:\a\b.txt" the last "\" is at
// 4, giving 5, so the folder part keeps its separator and the name starts at "b".
std::size_t NameStart(const std::string& path) {
  const std::size_t last = path.find_last_of("\\/");
  return last == std::string::npos ? 0 : last + 1;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ProgramError(kErrorFileNotFound, "File not found: " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool FolderExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

void MakeFolder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // The FolderExists check also rejects a path that exists afterwards as something other than a
  // folder.
  if (error || !FolderExists(path)) {
    throw ProgramError(kErrorFileAccess, "Path/File access error: " + path.string());
  }
}

bool ClearFolder(const std::filesystem::path& folder, UserDialogs& dialogs) {
  if (!FolderExists(folder)) return true;
  std::error_code first_error;
  std::error_code error;
  // An error opening or advancing the iterator ends the loop; each entry's own error is kept
  // apart, so one file that cannot be deleted does not stop the rest from being removed.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entry_error;
    if (it->is_directory(entry_error)) continue;
    std::filesystem::remove(it->path(), entry_error);
    // Only the first error is kept, so the user sees one message however many files failed.
    if (entry_error && !first_error) first_error = entry_error;
  }
  // An iterator error counts too, but only when no file error came before it.
  if (error && !first_error) first_error = error;
  if (!first_error) return true;
  dialogs.Message("Error " + std::to_string(kErrorFileAccess) + " clearing folder " +
                  folder.string());
  return false;
}

std::uintmax_t FileMerge(const std::filesystem::path& source, const std::filesystem::path& target) {
  const std::string bytes = ReadWholeFile(source);
  std::error_code error;
  // A missing target counts as length 0; the returned length is the offset where source's bytes
  // begin in target.
  const std::uintmax_t old_length =
      FileExists(target) ? std::filesystem::file_size(target, error) : 0;
  if (error) throw ProgramError(kErrorFileAccess, "Path/File access error: " + target.string());
  std::ofstream out(target, std::ios::binary | std::ios::app);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the check makes a failed final flush fail the test too.
  out.close();
  if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error: " + target.string());
  return old_length;
}

std::vector<std::string> SetFileLines(const std::filesystem::path& path, bool strip_quotes) {
  const std::string bytes = ReadWholeFile(path);
  std::vector<std::string> lines;
  std::string line;
  for (const char c : bytes) {
    if (c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
    } else if (c != '\r' && !(strip_quotes && c == '"')) {
      line.push_back(c);
    }
  }
  // A text without a final newline still yields its last line; an empty file gives no lines, and
  // "a\n" gives one line, not two.
  if (!bytes.empty() && bytes.back() != '\n') lines.push_back(std::move(line));
  return lines;
}

std::string FolderPart(const std::string& path) {
  return path.substr(0, NameStart(path));
}

std::string NamePart(const std::string& path) {
  return path.substr(NameStart(path));
}

std::string NameWithoutExtension(const std::string& path) {
  const std::string name = NamePart(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string Clean(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c != '\0') result.push_back(c);
  }
  // An all-zero text has no non-zero position (npos), which min clamps to erase it whole. Zeros
  // behind a leading blank stay: " 007" gives "007", but "007 " gives "7".
  result.erase(0, std::min(result.find_first_not_of('0'), result.size()));
  const std::size_t first = result.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = result.find_last_not_of(' ');
  return result.substr(first, last - first + 1);
}

}  // namespace pontaro
