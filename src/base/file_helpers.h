#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/user_dialogs.h"

namespace pontaro {

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

// Creates every missing folder along the path; throws ProgramError when that fails.
void MakeFolder(const std::filesystem::path& path);

// Deletes every file of the folder (sub-folders stay) without asking. A file that
// cannot be deleted is reported once as "Error N clearing folder F"; returns false then.
// A folder that does not exist has nothing to clear.
bool ClearFolder(const std::filesystem::path& folder, UserDialogs& dialogs);

// Appends the bytes of source to target (created when missing) and returns the
// length target had before. Throws ProgramError when source cannot be read.
std::uintmax_t FileMerge(const std::filesystem::path& source, const std::filesystem::path& target);

// The bytes of a file as they are. Throws ProgramError when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// The lines of a text file, carriage returns dropped and, with strip_quotes, every
// double quote too. A line end after the last line does not start another line.
// Throws ProgramError when the file cannot be read.
std::vector<std::string> SetFileLines(const std::filesystem::path& path, bool strip_quotes);

// Parts of a file path as typed; both "\" and "/" separate folders.
// "c:\a\b.txt": folder "c:\a\" (separator kept), name "b.txt", without extension "b".
std::string FolderPart(const std::string& path);
std::string NamePart(const std::string& path);
std::string NameWithoutExtension(const std::string& path);

// Removes every NUL, then every leading "0", then blanks at both ends: member numbers
// from outside lists come padded in all these ways.
std::string Clean(const std::string& text);

}  // namespace pontaro
