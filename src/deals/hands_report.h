#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/user_dialogs.h"
#include "store/event_record.h"

namespace pontaro {

enum class HandsFormat { Text, Html, Xml };

// The hands of a session on their own, into the Deals folder: Hands.txt ("DealFile - "
// and the file's path, then the text diagrams three abreast), Hands.htm (a diagram per
// board) or Hands.xml (the hand set). A file missing from the Deals folder is reported
// as "<path> does not exist" and nothing is written. With double_dummy the text and
// HTML diagrams carry each board's tricks table and par (kept beside the file, made
// when missing). Returns the file written.
std::optional<std::filesystem::path> WriteHands(const std::filesystem::path& program_folder,
                                                const std::string& name, HandsFormat format,
                                                const EventRecord& event, UserDialogs& dialogs,
                                                bool double_dummy = false);

}  // namespace pontaro
