// Uploads in the background: the screen's thread keeps running its timers while the upload
// waits, and the upload's log lines arrive there, in order, before the result.

#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/ftp_upload.h"
#include "net/loopback_ftp_server.h"
#include "support/test_support.h"
#include "ui/units/background_upload.h"

namespace pontaro {

class BackgroundUploadTest : public QObject {
  Q_OBJECT

 private slots:
  // The job goes on only once the timer has fired on the screen's thread, so a wait that
  // blocked that thread would end with the job giving up. A second upload asked for
  // from that timer is refused rather than nested.
  void TimersFireAndLinesArriveInOrderOnTheScreensThread() {
    std::atomic<int> ticks = 0;
    std::vector<std::string> log;
    bool lines_on_screen_thread = true;
    bool nested_result = true;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (++ticks == 1) {
        nested_result =
            RunUploadInBackground([](const UnitLogWriter&) { return true; },
                                  [&](const std::string& line) { log.push_back(line); });
      }
    });
    timer.start();

    const bool result = RunUploadInBackground(
        [&](const UnitLogWriter& worker_log) {
          for (int i = 1; i <= 100; ++i) worker_log("line " + std::to_string(i));
          const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
          while (ticks < 3 && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
          worker_log("done");
          return ticks >= 3;
        },
        [&](const std::string& line) {
          lines_on_screen_thread =
              lines_on_screen_thread && QThread::currentThread() == qApp->thread();
          log.push_back(line);
        });
    timer.stop();

    QVERIFY(result);
    QVERIFY(!nested_result);
    QVERIFY(lines_on_screen_thread);
    std::vector<std::string> expected = {"Upload skipped: the previous upload is still running"};
    for (int i = 1; i <= 100; ++i) expected.push_back("line " + std::to_string(i));
    expected.push_back("done");
    // The refusal is logged by the timer whenever it fired; the upload's own lines keep
    // their order around it.
    std::vector<std::string> own = log;
    std::erase(own, expected.front());
    QCOMPARE(own, std::vector<std::string>(expected.begin() + 1, expected.end()));
    QCOMPARE(log.size(), expected.size());
  }

  void UploadsToTheServerWithThePasswordFromTheSecretStore() {
    testing::TestProgram test;
    MemorySecretStore secrets;
    test.program.secrets = &secrets;
    testing::LoopbackFtpServer server("pa ss", std::chrono::milliseconds(300));
    SaveFtpUploadSettings(
        test.settings, secrets,
        {"127.0.0.1:" + std::to_string(server.port()), "scorer", "Ranks1.htm", "pa ss"});
    const auto file = test.folder.path() / "Ranks1.htm";
    testing::WriteFileBytes(file, "<html>ranks</html>");
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    std::vector<std::string> log;

    const bool result = BackgroundUploader(test.program)(
        file, [&](const std::string& line) { log.push_back(line); });
    server.Join();

    QVERIFY(result);
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    QCOMPARE(server.stored_bytes(), std::string("<html>ranks</html>"));
    QCOMPARE(log.size(), std::size_t{2});
    QCOMPARE(log[0], std::string("Connected"));
    QVERIFY(log[1].starts_with("CL: Uploaded in "));
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::BackgroundUploadTest)
#include "background_upload_test.moc"
