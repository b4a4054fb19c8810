// The scoring-unit screen's receiving side: a timer tick stores what the units sent and
// the results list shows it; Return stops receiving.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <fstream>

#include "store/boards_record.h"
#include "support/ui_fixture.h"
#include "ui/frm_bridge_unit.h"
#include "units/sqlite_unit_database.h"

namespace pontaro {
namespace {

using Fixture = testing::UiFixture;
using testing::ToPath;

// One section, one round, one board with a single result position not yet scored, and an
// empty unit database; returns the database file.
std::filesystem::path OneBoardEvent(Fixture& fixture, SqliteUnitDatabase& setup) {
  Program& program = fixture.program;
  program.paths.reports_folder = ToPath(fixture.home.path()) / "Reports";
  std::filesystem::create_directories(program.paths.reports_folder);
  program.store.SetPaths({program.paths.reports_folder / "e.dat",
                          program.paths.reports_folder / "b.dat",
                          program.paths.reports_folder / "c.dat"});
  program.store.SetCurrentEvent(1);
  EventRecord& event = program.store.Events(1);
  event.ComponentCount = 1;
  event.Components(1) = 1;
  event.SectionName = std::string(1, 'A');
  event.Rounds = 1;
  event.BoardsPerRound = 1;
  event.LowBoard = 1;
  event.Movement(1, 1, 1) = 1;
  event.Movement(1, 1, 2) = 2;
  event.Movement(1, 1, 3) = 1;
  event.ResultsPerBoard(1) = 1;
  program.store.Boards(1).Result(1, 1) = ResultLine{1, 2, kScoreNotEntered};
  program.store.BackupEvent(1);

  const std::filesystem::path file = ToPath(fixture.home.path()) / "unit.bws";
  setup.Create(file);
  setup.Close();
  return file;
}

}  // namespace

class BridgeUnitScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void TickStoresResultAndUpdatesResultsList() {
    Fixture fixture;
    Program& program = fixture.program;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);

    frmBridgeUnit screen(program);
    screen.Open(file);
    auto* status = screen.findChild<QLabel*>("lblStatus");
    auto* results = screen.findChild<QTableWidget*>("lstResults");
    QVERIFY(status && results);
    QCOMPARE(status->text(), QString("Active"));
    QCOMPARE(results->item(0, 4)->text().trimmed(), QString("0"));

    {
      UnitConnection db(setup, file);
      db->Execute(
          "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, [NS/EW], "
          "Contract, Result, LeadCard, Remarks, Processed, Erased) "
          "VALUES (1, 1, 1, 1, 1, 2, 'N', '4 S', '=', '', '', 0, 0)");
    }
    screen.ResultsTimerTick();
    QCOMPARE(program.store.Boards(1).Result(1, 1).Score, int16_t{420});
    QCOMPARE(results->item(0, 4)->text().trimmed(), QString("1"));
    QCOMPARE(results->item(0, 5)->text(), QString("1"));
    QVERIFY(std::filesystem::exists(program.paths.reports_folder / "Ranks1.txt"));

    QSignalSpy left(&screen, &frmBridgeUnit::returnRequested);
    screen.findChild<QPushButton*>("cmdReturn")->click();
    QCOMPARE(left.count(), 1);
    QVERIFY(!screen.poller()->receiving());
  }

  // The display choice comes from the settings on opening and goes back on Return, exactly
  // one of the three keys "True".
  void DisplayChoiceLoadedAndSavedOnReturn() {
    Fixture fixture;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    SettingsStore& settings = fixture.program.settings;
    settings.Set("KVR", "Bridgemate", "optHTM", "True");

    frmBridgeUnit screen(fixture.program);
    screen.Open(file);
    auto* web = screen.findChild<QRadioButton*>("optHTM");
    auto* scroll = screen.findChild<QRadioButton*>("optScroll");
    QVERIFY(web && scroll);
    QVERIFY(web->isChecked());
    QCOMPARE(screen.SelectedDisplay(), LiveDisplay::WebTable);

    scroll->click();
    screen.findChild<QPushButton*>("cmdReturn")->click();
    QCOMPARE(settings.Get("KVR", "Bridgemate", "optNotepad", ""), std::string("False"));
    QCOMPARE(settings.Get("KVR", "Bridgemate", "optHTM", ""), std::string("False"));
    QCOMPARE(settings.Get("KVR", "Bridgemate", "optScroll", ""), std::string("True"));
  }

  // With ranks not cycling, a batch refreshes the match scores page instead of the ranks.
  void MatchesCycleWritesMatchScoresNotRanks() {
    Fixture fixture;
    Program& program = fixture.program;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    frmBridgeUnit screen(program);
    screen.Open(file);
    screen.findChild<QCheckBox*>("chkRanks")->setChecked(false);
    screen.findChild<QCheckBox*>("chkMatches")->setChecked(true);
    {
      UnitConnection db(setup, file);
      db->Execute(
          "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, [NS/EW], "
          "Contract, Result, LeadCard, Remarks, Processed, Erased) "
          "VALUES (1, 1, 1, 1, 1, 2, 'N', '4 S', '=', '', '', 0, 0)");
    }
    screen.ResultsTimerTick();
    std::ifstream page(program.paths.reports_folder / "MatchScores1.htm");
    const std::string text{std::istreambuf_iterator<char>(page), {}};
    QVERIFY(text.find("<H2>Match Scores</H2>") != std::string::npos);
    QVERIFY(!std::filesystem::exists(program.paths.reports_folder / "Ranks1.txt"));
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::BridgeUnitScreenTest)
#include "bridge_unit_test.moc"
