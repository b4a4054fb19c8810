// The scoring-unit screen's live outputs: ticking a box shows its output at once, a batch
// refreshes the first cycling output, and the upload goes through the uploader it is given.

#include "ui/units/live_outputs.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <string>
#include <vector>

#include "base/text.h"
#include "store/boards_record.h"
#include "support/print_file_recording.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"

namespace pontaro {
namespace {

using Fixture = testing::UiFixture;
using testing::ReadFileBytes;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// One section, one round, one board played (NS 420), reports in their own folder, and the
// program's own windows rather than the system browser.
void OneBoardEvent(Fixture& fixture) {
  Program& program = fixture.program;
  program.paths.reports_folder = fixture.HomePath() / "Reports";
  std::filesystem::create_directories(program.paths.reports_folder);
  program.store.SetPaths({program.paths.reports_folder / "e.dat",
                          program.paths.reports_folder / "b.dat",
                          program.paths.reports_folder / "c.dat"});
  testing::MakeOneBoardEvent(program.store, 420);
  program.settings.Set("KVR", "Admin", "PC Browser", "0");
  program.settings.Set("KVR", "Printer", "ScrollTimeS", "5");
}

// The screen around the component, with recording windows and an uploader that keeps what
// it was sent.
struct Screen {
  explicit Screen(Fixture& fixture) : outputs(fixture.program, &widget) {
    auto* layout = new QVBoxLayout(&widget);
    layout->addWidget(outputs.OptionsBox());
    layout->addWidget(outputs.UploadLogPage());
    outputs.SetOutputWindows(&windows);
    outputs.SetUploader([this](const std::filesystem::path& file, const UnitLogWriter& log) {
      sent.push_back(ReadFileBytes(file));
      busy_while_sending = outputs.running() && !Button("cmdTestUpload")->isEnabled();
      log("Connected");
      log("CL: Uploaded in 0.02 seconds.");
      return true;
    });
  }
  QCheckBox* Box(const char* name) { return testing::Child<QCheckBox>(&widget, name); }
  QPushButton* Button(const char* name) { return testing::Button(&widget, name); }
  QListWidget* Log() { return testing::Child<QListWidget>(&widget, "lstUploadLog"); }
  std::vector<std::string> Shown(const char* channel) const {
    std::vector<std::string> files;
    for (const auto& request : windows.requests) {
      if (request.channel == channel) files.push_back(request.file.filename().string());
    }
    return files;
  }

  QWidget widget;
  LiveOutputs outputs;
  RecordingOutputWindows windows;
  std::vector<std::string> sent;
  bool busy_while_sending = false;
};

}  // namespace

class LiveOutputsTest : public QObject {
  Q_OBJECT

 private slots:
  // Ticking "Ranks" writes the scrolling ranks page and opens it in the scroller, busy
  // meanwhile, and the page then stays for "ScrollTimeS"; unticking writes nothing.
  void TickingRanksOrMatchesShowsTheScroller() {
    Fixture fixture;
    OneBoardEvent(fixture);
    Screen screen(fixture);
    const std::filesystem::path reports = fixture.program.paths.reports_folder;
    QSignalSpy busy(&screen.outputs, &LiveOutputs::busy);

    screen.Box("chkRanks")->setChecked(false);
    QVERIFY(!std::filesystem::exists(reports / "Ranks1.htm"));
    QCOMPARE(busy.count(), 0);

    screen.Box("chkRanks")->click();
    QVERIFY(Has(ReadFileBytes(reports / "Ranks1.htm"), "beginscroll()"));
    QCOMPARE(screen.Shown("scroller"), std::vector<std::string>{"Ranks1.htm"});
    QCOMPARE(busy.count(), 2);
    QCOMPARE(busy[0][0].toBool(), true);
    QCOMPARE(busy[1][0].toBool(), false);
    QVERIFY(screen.outputs.scroll_running());
    auto* scroll_timer = screen.outputs.findChild<QTimer*>("tmrScroll");
    QVERIFY(scroll_timer && scroll_timer->isSingleShot());
    QCOMPARE(scroll_timer->interval(), 5000);

    screen.Box("chkMatches")->click();
    QVERIFY(Has(ReadFileBytes(reports / "MatchScores1.htm"), "beginscroll()"));
    QVERIFY(Has(ReadFileBytes(reports / "MatchScores1.htm"), "Scoring: "));
    QCOMPARE(screen.Shown("scroller"),
             (std::vector<std::string>{"Ranks1.htm", "MatchScores1.htm"}));
    QVERIFY(screen.sent.empty());
    QVERIFY(fixture.dialogs.Shown().empty());
  }

  // "Test Upload" sends the scrolling results page (standing still unless "Scrolling" is
  // the display), leaves the text ranking behind, and the log keeps its last line in view
  // until "Clear Log".
  void TestUploadSendsThePageAndLogs() {
    Fixture fixture;
    OneBoardEvent(fixture);
    Screen screen(fixture);
    auto* settings = new QWidget;
    settings->setObjectName("fraUploadSettings");
    screen.outputs.AddUploadSettings(settings);
    QCOMPARE(settings->parentWidget(), screen.outputs.UploadLogPage());
    for (int i = 0; i < 60; ++i) screen.Log()->addItem(QString("earlier %1").arg(i));
    screen.widget.show();

    screen.Button("cmdTestUpload")->click();
    QCoreApplication::processEvents();
    QCOMPARE(screen.sent.size(), size_t{1});
    QVERIFY(Has(screen.sent[0], "beginscroll()"));
    QVERIFY(Has(screen.sent[0], "http-equiv=\"Refresh\""));
    QVERIFY(screen.busy_while_sending);
    QVERIFY(screen.Button("cmdTestUpload")->isEnabled());
    const std::string text = ReadFileBytes(fixture.program.paths.reports_folder / "Ranks1.txt");
    QVERIFY(!text.empty() && !Has(text, "<"));
    QVERIFY(!std::filesystem::exists(fixture.program.paths.reports_folder / "Ranks1.htm"));
    QVERIFY(screen.windows.requests.empty());
    QVERIFY(fixture.shell.shown_files.empty());

    QListWidget* log = screen.Log();
    QCOMPARE(log->count(), 62);
    QCOMPARE(log->item(61)->text(), QString("CL: Uploaded in 0.02 seconds."));
    QVERIFY(!log->visualItemRect(log->item(61)).isEmpty());
    QVERIFY(log->viewport()->rect().contains(log->visualItemRect(log->item(61))));

    testing::Child<QRadioButton>(&screen.widget, "optScroll")->click();
    screen.Button("cmdTestUpload")->click();
    QCOMPARE(screen.sent.size(), size_t{2});
    QVERIFY(!Has(screen.sent[1], "http-equiv=\"Refresh\""));

    screen.Button("cmdClearLog")->click();
    QCOMPARE(log->count(), 0);
  }

  // After a batch only the first cycling output runs: Ranks, CrossTable, Matches,
  // Travellers; the upload alone when nothing cycles but "Web Update" is ticked.
  void AfterBatchRunsTheFirstCyclingOutput() {
    struct Case {
      const char* boxes;  // R C M T W
      const char* written;
      bool uploaded;
    };
    const Case cases[] = {
        {"RCMTW", "Ranks1.txt", true},
        {"-CMTW", "CrossTable.txt", false},
        {"--MTW", "MatchScores1.txt", false},
        {"---TW", "Travellers1.txt", false},
        {"----W", "", true},
        {"-----", "", false},
    };
    const char* names[] = {"chkRanks", "chkCrossTable", "chkMatches", "chkTravellers",
                           "chkWebUpdate"};
    for (const Case& c : cases) {
      Fixture fixture;
      OneBoardEvent(fixture);
      const std::filesystem::path reports = fixture.program.paths.reports_folder;
      Screen screen(fixture);
      for (int i = 0; i < 5; ++i) screen.Box(names[i])->setChecked(c.boxes[i] != '-');
      // What ticking showed at once is not the batch's doing.
      for (const char* file :
           {"Ranks1.txt", "Ranks1.htm", "MatchScores1.txt", "MatchScores1.htm"}) {
        std::filesystem::remove(reports / file);
      }
      screen.windows.requests.clear();

      ReceiveState state;
      screen.outputs.AfterBatch(state);
      std::vector<std::string> written;
      for (const char* file :
           {"Ranks1.txt", "Ranks1.htm", "CrossTable.txt", "CrossTable.html", "MatchScores1.txt",
            "MatchScores1.htm", "Travellers1.txt", "Travellers1.htm"}) {
        if (std::filesystem::exists(reports / file)) written.push_back(file);
      }
      // The upload leaves the text ranking behind, no display.
      if (c.uploaded && *c.written == '\0') {
        QCOMPARE(written, std::vector<std::string>{"Ranks1.txt"});
      } else if (*c.written == '\0') {
        QVERIFY2(written.empty(), c.boxes);
      } else {
        QCOMPARE(written, std::vector<std::string>{c.written});
      }
      QCOMPARE(screen.sent.size(), size_t{c.uploaded ? 1u : 0u});
      // Notepad is the display: the text outputs open there.
      const bool in_notepad = c.boxes[0] == 'R' || std::string(c.written).ends_with(".txt");
      QCOMPARE(fixture.shell.shown_files.size(), size_t{in_notepad ? 1u : 0u});
      if (in_notepad)
        QCOMPARE(fixture.shell.shown_files[0].filename().string(), std::string(c.written));
      QVERIFY(screen.windows.requests.empty());
      QVERIFY(fixture.dialogs.Shown().empty());
    }
  }

  // "Matches" cycling shows the match scores on the chosen display after a batch, as the
  // other outputs do: the text in Notepad, the HTML table in the browser, or the scrolling
  // page that the scroller opened on ticking reloads.
  void MatchesAfterBatchFollowTheDisplayChoice() {
    struct Case {
      const char* option;
      const char* written;
      const char* part;
      const char* channel;  // where it is opened; "" for none
    };
    const Case cases[] = {
        {"optNotepad", "MatchScores1.txt", "Scoring: ", "notepad"},
        {"optHTM", "MatchScores1.htm", "<table", "browser"},
        {"optScroll", "MatchScores1.htm", "beginscroll()", ""},
    };
    for (const Case& c : cases) {
      Fixture fixture;
      OneBoardEvent(fixture);
      const std::filesystem::path reports = fixture.program.paths.reports_folder;
      Screen screen(fixture);
      testing::Child<QRadioButton>(&screen.widget, c.option)->click();
      screen.Box("chkRanks")->setChecked(false);
      screen.Box("chkMatches")->setChecked(true);
      // What ticking showed at once is not the batch's doing, and its scroll is over.
      for (const char* file : {"MatchScores1.txt", "MatchScores1.htm"}) {
        std::filesystem::remove(reports / file);
      }
      screen.outputs.findChild<QTimer*>("tmrScroll")->stop();
      screen.windows.requests.clear();

      ReceiveState state;
      screen.outputs.AfterBatch(state);
      const std::string written = ReadFileBytes(reports / c.written);
      QVERIFY2(Has(ToLower(written), ToLower(c.part)), c.option);
      const auto opened_in = [&c](const char* channel) {
        return std::string(c.channel) == channel ? std::vector<std::string>{c.written}
                                                 : std::vector<std::string>{};
      };
      std::vector<std::string> notepad;
      for (const auto& file : fixture.shell.shown_files)
        notepad.push_back(file.filename().string());
      QCOMPARE(notepad, opened_in("notepad"));
      QCOMPARE(screen.Shown("browser"), opened_in("browser"));
      QCOMPARE(screen.outputs.scroll_running(), std::string(c.option) == "optScroll");
      QVERIFY(fixture.dialogs.Shown().empty());
    }
  }

  // The display choice comes from the settings and goes back to them; the "Display"
  // boxes become the ranks options.
  void DisplayChoiceAndRanksOptions() {
    Fixture fixture;
    OneBoardEvent(fixture);
    fixture.program.settings.Set("KVR", "Bridgemate", "optHTM", "True");
    Screen screen(fixture);
    screen.outputs.LoadDisplay();
    QCOMPARE(screen.outputs.SelectedDisplay(), LiveDisplay::WebTable);
    testing::Child<QRadioButton>(&screen.widget, "optScroll")->click();
    screen.outputs.SaveDisplay();
    QCOMPARE(LoadLiveDisplay(fixture.program.settings), LiveDisplay::Scrolling);

    QCOMPARE(screen.Box("chkRoundMatchScores")->text(), QString("Ranks + Match Scores by Round "));
    QCOMPARE(screen.Box("chkTeamNamesOnly")->text(), QString("Ranks - TeamNames Only "));
    screen.Box("chkTeamMatchScores")->setChecked(true);
    screen.Box("chkExcludeAdjusts")->setChecked(true);
    const RanksOptions options = screen.outputs.SelectedRanksOptions();
    QVERIFY(options.team_match_scores && options.exclude_adjusts);
    QVERIFY(!options.current_match && !options.round_match_scores && !options.team_names_only);
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::LiveOutputsTest)
#include "live_outputs_test.moc"
