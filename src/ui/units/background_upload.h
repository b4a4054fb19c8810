#pragma once

#include <filesystem>
#include <functional>

#include "base/program.h"
#include "net/ftp_upload.h"
#include "units/unit_process.h"

namespace pontaro {

// One upload, given the log it writes to (from whatever thread it runs on).
using UploadJob = std::function<bool(const UnitLogWriter& log)>;
// What the live outputs call to upload a file.
using FileUploader = std::function<bool(const std::filesystem::path&, const UnitLogWriter&)>;

// Runs the upload on a worker thread while this (the screen's) thread waits in a local
// event loop, so windows repaint and timers fire meanwhile. The upload's log lines reach
// `log` on this thread, in order, all before this returns. Returns the upload's result;
// a second upload asked for while one is running is refused (logged, false).
bool RunUploadInBackground(const UploadJob& upload, const UnitLogWriter& log);

// The live outputs' uploader: the settings (and the password, from the secret store,
// which answers on this thread) are read at each call, then BMFTPUploadCL runs in the
// background.
FileUploader BackgroundUploader(Program& program);
// The same with the settings from elsewhere, e.g. what is typed in the settings box.
FileUploader BackgroundUploader(std::function<FtpUploadSettings()> settings);

}  // namespace pontaro
