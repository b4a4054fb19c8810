#include "ui/units/background_upload.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <exception>
#include <string>
#include <thread>
#include <utility>

namespace pontaro {
namespace {

constexpr const char* kUploadBusyText = "Upload skipped: the previous upload is still running";

// Only the screen's thread starts uploads, so a plain flag guards against a timer or a
// button starting a second one from inside the wait.
bool upload_running = false;

}  // namespace

bool RunUploadInBackground(const UploadJob& upload, const UnitLogWriter& log) {
  if (upload_running) {
    log(kUploadBusyText);
    return false;
  }
  upload_running = true;
  struct Running {
    ~Running() { upload_running = false; }
  } running;

  // Lines are posted to an object of this thread: its queue keeps them in order, and the
  // end of the upload is posted last, after every line.
  QObject relay;
  QEventLoop loop;
  bool result = false;
  const UnitLogWriter post_line = [&relay, &log](const std::string& line) {
    QMetaObject::invokeMethod(
        &relay, [&log, line] { log(line); }, Qt::QueuedConnection);
  };
  std::thread worker([&] {
    try {
      result = upload(post_line);
    } catch (const std::exception& error) {
      post_line(error.what());
      result = false;
    }
    QMetaObject::invokeMethod(
        &relay, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  loop.exec();
  // The loop also ends when the program is quitting; the upload is finished either way
  // before its lines are handed over and its result is read.
  worker.join();
  QCoreApplication::sendPostedEvents(&relay, QEvent::MetaCall);
  return result;
}

FileUploader BackgroundUploader(Program& program) {
  return BackgroundUploader([&program] { return ReadFtpUploadSettings(program); });
}

FileUploader BackgroundUploader(std::function<FtpUploadSettings()> settings) {
  return [settings = std::move(settings)](const std::filesystem::path& file,
                                          const UnitLogWriter& log) {
    const FtpUploadSettings values = settings();
    return RunUploadInBackground(
        [values, file](const UnitLogWriter& worker_log) {
          return BMFTPUploadCL(values, file, worker_log);
        },
        log);
  };
}

}  // namespace pontaro
