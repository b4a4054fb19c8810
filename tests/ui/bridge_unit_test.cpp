// The scoring-unit screen's receiving side: a timer tick stores what the units sent and
// the results list shows it; Return stops receiving.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "base/text.h"
#include "scoring/contract_codes.h"
#include "store/boards_record.h"
#include "support/test_support.h"
#include "support/ui_fixture.h"
#include "swiss/swiss_event.h"
#include "ui/units/frm_bridge_unit.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

using Fixture = testing::UiFixture;

// One section, one round, one board with a single result position not yet scored, and an
// empty unit database; returns the database file.
std::filesystem::path OneBoardEvent(Fixture& fixture, SqliteUnitDatabase& setup) {
  Program& program = fixture.program;
  // The reports folder and the three data files all sit in the test's own temporary folder.
  program.paths.reports_folder = fixture.HomePath() / "Reports";
  std::filesystem::create_directories(program.paths.reports_folder);
  program.store.SetPaths({program.paths.reports_folder / "e.dat",
                          program.paths.reports_folder / "b.dat",
                          program.paths.reports_folder / "c.dat"});
  // The only result line of board 1 starts unscored, so a received result can be seen to arrive.
  testing::MakeOneBoardEvent(program.store, kScoreNotEntered);

  const std::filesystem::path file = fixture.HomePath() / "unit.bws";
  // Created and then closed, so the screen's own connection is the only one open while it runs.
  setup.Create(file);
  setup.Close();
  return file;
}

// A second round for OneBoardEvent: team 1 v 2 again, on board 2, not yet scored.
void AddSecondRound(Program& program) {
  EventRecord& event = program.store.Events(1);
  // Round 2 is added to section 1 with the same two teams.
  event.Rounds = 2;
  event.Movement(1, 2, 1) = 1;
  event.Movement(1, 2, 2) = 2;
  event.Movement(1, 2, 3) = 2;
  // One result line for board 2, unscored, so a result for it can be seen to arrive.
  event.ResultsPerBoard(2) = 1;
  program.store.Boards(1).Result(2, 1) = ResultLine{1, 2, kScoreNotEntered};
  // Saved, so the screen finds round 2 when it reads the store.
  program.store.BackupEvent(1);
}

// 4 S = by North for team 1 v 2 on the board of that round.
void AddResult(SqliteUnitDatabase& setup, const std::filesystem::path& file, int round) {
  UnitConnection db(setup, file);
  db->Execute(
      "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, [NS/EW], "
      "Contract, Result, LeadCard, Remarks, Processed, Erased) "
      "VALUES (1, 1, ?, ?, 1, 2, 'N', '4 S', '=', '', '', 0, 0)",
      {round, round});
}

void AddPlayerNumber(SqliteUnitDatabase& setup, const std::filesystem::path& file, int table,
                     const char* direction, const char* number, const char* name, bool processed) {
  UnitConnection db(setup, file);
  db->Execute(
      "INSERT INTO PlayerNumbers (Section, [Table], Direction, Number, Processed, Round, Name, "
      "Updated) VALUES (1, ?, ?, ?, ?, 1, ?, 0)",
      {table, direction, number, processed, name});
}

QStringList Column(QTableWidget* grid, int column) {
  QStringList texts;
  // Expects an item in every row of that column, and keeps the rows' current order.
  for (int r = 0; r < grid->rowCount(); ++r) texts << grid->item(r, column)->text();
  return texts;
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
    screen.Open(file, 0);
    auto* status = screen.findChild<QLabel*>("lblStatus");
    auto* results = screen.findChild<QTableWidget*>("lstResults");
    QVERIFY(status && results);
    // Opening the database starts receiving at once.
    QCOMPARE(status->text(), QString("Active"));
    // Column 4 counts the results held, 0 before any tick.
    QCOMPARE(results->item(0, 4)->text().trimmed(), QString("0"));
    QVERIFY(screen.findChild<QPushButton*>("cmdDrawNextRound")->isHidden());  // not Swiss

    {
      UnitConnection db(setup, file);
      db->Execute(
          "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, [NS/EW], "
          "Contract, Result, LeadCard, Remarks, Processed, Erased) "
          "VALUES (1, 1, 1, 1, 1, 2, 'N', '4 S', '=', '', '', 0, 0)");
    }
    // The tick is called directly, so the test runs the timer's work without waiting for the
    // timer.
    screen.ResultsTimerTick();
    // Four spades made by North, not vulnerable on board 1, scores 420.
    QCOMPARE(program.store.Boards(1).Result(1, 1).Score, int16_t{420});
    QCOMPARE(results->item(0, 4)->text().trimmed(), QString("1"));
    QCOMPARE(results->item(0, 5)->text(), QString("1"));
    // After storing a batch, the ranks are written to the reports folder, since they cycle by
    // default.
    QVERIFY(std::filesystem::exists(program.paths.reports_folder / "Ranks1.txt"));

    QSignalSpy left(&screen, &frmBridgeUnit::returnRequested);
    screen.findChild<QPushButton*>("cmdReturn")->click();
    QCOMPARE(left.count(), 1);
    // Return stops the poller as well as asking to leave.
    QVERIFY(!screen.poller()->receiving());
  }

  // The display choice comes from the settings on opening and goes back on Return, exactly
  // one of the three keys "True".
  void DisplayChoiceLoadedAndSavedOnReturn() {
    Fixture fixture;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    SettingsStore& settings = fixture.program.settings;
    // Set before Open, since the choice is read from the settings when the screen opens.
    settings.Set("KVR", "Bridgemate", "optHTM", "True");

    frmBridgeUnit screen(fixture.program);
    screen.Open(file, 0);
    auto* web = screen.findChild<QRadioButton*>("optHTM");
    auto* scroll = screen.findChild<QRadioButton*>("optScroll");
    QVERIFY(web && scroll);
    QVERIFY(web->isChecked());
    QCOMPARE(screen.SelectedDisplay(), LiveDisplay::WebTable);

    scroll->click();
    screen.findChild<QPushButton*>("cmdReturn")->click();
    // All three keys are written on Return, so a choice stored earlier is turned off.
    QCOMPARE(settings.Get("KVR", "Bridgemate", "optNotepad", ""), std::string("False"));
    QCOMPARE(settings.Get("KVR", "Bridgemate", "optHTM", ""), std::string("False"));
    QCOMPARE(settings.Get("KVR", "Bridgemate", "optScroll", ""), std::string("True"));
  }

  // With ranks not cycling, a batch refreshes the match scores instead of the ranks, on
  // the display chosen (Notepad here).
  void MatchesCycleWritesMatchScoresNotRanks() {
    Fixture fixture;
    Program& program = fixture.program;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    frmBridgeUnit screen(program);
    screen.Open(file, 0);
    // These boxes are set after Open, so the next tick sees the changed choice.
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
    const std::filesystem::path text_file = program.paths.reports_folder / "MatchScores1.txt";
    std::ifstream page(text_file);
    const std::string text{std::istreambuf_iterator<char>(page), {}};
    QVERIFY(text.find("Scoring: ") != std::string::npos);
    // The match scores file is handed to the shell to show. The recording shell lists it, so no
    // program is actually opened.
    QCOMPARE(fixture.shell.shown_files, std::vector<std::filesystem::path>{text_file});
    // No ranks file appears because ranks are not cycling.
    QVERIFY(!std::filesystem::exists(program.paths.reports_folder / "Ranks1.txt"));
  }

  // A result of a round after the chosen receive round waits in the database until
  // "End of Play" is chosen.
  void ReceiveRoundHoldsLaterRoundsBack() {
    Fixture fixture;
    Program& program = fixture.program;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    AddSecondRound(program);
    frmBridgeUnit screen(program);
    auto* rounds = screen.findChild<QComboBox*>("cboReceiveRound");
    QVERIFY(rounds);
    // One "End of Play" entry followed by Rounds 1 to 30.
    QCOMPARE(rounds->count(), 31);
    QCOMPARE(rounds->itemText(0), QString("End of Play"));
    QCOMPARE(rounds->itemText(30), QString("Round 30"));
    // Chosen before Open, so Open passes round 1 to the poller as its limit.
    rounds->setCurrentIndex(1);
    screen.Open(file, 0);
    QCOMPARE(screen.poller()->options().round_limit, 1);

    AddResult(setup, file, 1);
    AddResult(setup, file, 2);
    screen.ResultsTimerTick();
    QCOMPARE(program.store.Boards(1).Result(1, 1).Score, int16_t{420});
    // The round 2 result stays unread in the database while the limit is round 1.
    QCOMPARE(program.store.Boards(1).Result(2, 1).Score, kScoreNotEntered);

    // Back to "End of Play", which lifts the limit, so the next tick reads the waiting round 2
    // result.
    rounds->setCurrentIndex(0);
    screen.ResultsTimerTick();
    QCOMPARE(program.store.Boards(1).Result(2, 1).Score, int16_t{620});  // NS vulnerable

    screen.findChild<QCheckBox*>("chkAddVisitors")->setChecked(true);
    // The visitors box reaches the poller's options as soon as it is ticked.
    QVERIFY(screen.poller()->options().add_visitors);
  }

  // The round filter and the missing/all choice pick the rows; "Entries" counts them.
  void StatusListFiltersByRoundAndChoice() {
    Fixture fixture;
    Program& program = fixture.program;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    AddSecondRound(program);
    frmBridgeUnit screen(program);
    screen.Open(file, 0);
    // The status page is the second tab.
    screen.findChild<QTabWidget*>("tabPages")->setCurrentIndex(1);
    auto* rounds = screen.findChild<QComboBox*>("cboStatusRound");
    auto* list = screen.findChild<QTableWidget*>("lstStatus");
    auto* entries = screen.findChild<QLabel*>("txtEntries");
    QVERIFY(rounds && list && entries);
    QCOMPARE(rounds->itemText(0), QString("All Rounds"));
    QCOMPARE(rounds->itemText(2), QString("Round 2"));
    QVERIFY(screen.findChild<QRadioButton*>("optMissingScores")->isChecked());
    // By default only missing scores are listed: boards 1 and 2, neither scored yet.
    QCOMPARE(entries->text(), QString("2"));

    rounds->setCurrentIndex(2);
    QCOMPARE(entries->text(), QString("1"));
    QCOMPARE(list->item(0, 0)->text(), QString("A  1"));
    // Column 4 shows the row's round, 2 under this filter.
    QCOMPARE(list->item(0, 4)->text(), QString("2"));

    // A result arriving while the page shows takes its row off the missing list.
    rounds->setCurrentIndex(0);
    AddResult(setup, file, 1);
    screen.ResultsTimerTick();
    QCOMPARE(entries->text(), QString("1"));
    // The board 1 result arrived, so only the round 2 row is still missing.
    QCOMPARE(Column(list, 1), QStringList({"2"}));

    screen.findChild<QRadioButton*>("optRoundData")->click();
    QCOMPARE(entries->text(), QString("2"));
    // All round data lists both rounds whether scored or not.
    QCOMPARE(Column(list, 4), QStringList({"1", "2"}));
  }

  // The grid shows section names, the name source and the disallowed caption, sorts by a
  // clicked heading (numbers as numbers) and takes in each player-number batch.
  void PlayerNumbersGridShowsSectionNamesAndFollowsBatches() {
    Fixture fixture;
    Program& program = fixture.program;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    program.store.Events(1).SectionName = "Blue";
    // Member numbers are turned off in the settings, and the caption checked below reports that
    // player number entry is not allowed.
    program.settings.Set("TS", "Settings", "MemberNumbers", "0");
    program.settings.Set("TS", "Settings", "BM2NameSource", "1");
    AddPlayerNumber(setup, file, 10, "N", "77", "Zed", true);
    // Both rows are already processed, so they fill the grid on Open without changing the event.
    AddPlayerNumber(setup, file, 9, "S", "12", "Amy", true);

    frmBridgeUnit screen(program);
    screen.Open(file, 0);
    auto* pages = screen.findChild<QTabWidget*>("tabPages");
    QCOMPARE(pages->tabText(3), QString("Player Numbers"));
    pages->setCurrentIndex(3);
    auto* grid = screen.findChild<QTableWidget*>("grdPlayerNumbers");
    QVERIFY(grid);
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Section"));
    QCOMPARE(Column(grid, 0), QStringList({"Blue", "Blue"}));
    // Before any sort, rows keep the database order: table 10 first, then table 9.
    QCOMPARE(Column(grid, 1), QStringList({"10", "9"}));
    QCOMPARE(screen.findChild<QLabel*>("lblPlayerNumbersCaption")->text(),
             QString("Player Number Entry disallowed in BCS Options"));
    QCOMPARE(screen.findChild<QLabel*>("txtNameSource")->text(), QString("TAV Database"));
    QCOMPARE(screen.findChild<QLabel*>("lblMemberNumbers")->text(),
             QString("Handle both PIDs and TAV Numbers"));
    program.settings.Set("TS", "Names", "chkNBOInput", "1");
    // Opened again because the labels are read from the settings on Open.
    screen.Open(file, 0);
    QCOMPARE(screen.findChild<QLabel*>("lblMemberNumbers")->text(),
             QString("Handle TAV Numbers only"));

    emit grid->horizontalHeader()->sectionClicked(1);
    // Numbers sort as numbers, so 9 comes before 10, where a text sort would put "10" first.
    QCOMPARE(Column(grid, 1), QStringList({"9", "10"}));
    // The names move with their rows.
    QCOMPARE(Column(grid, 7), QStringList({"Amy", "Zed"}));

    AddPlayerNumber(setup, file, 1, "E", "0", "Kim", false);
    screen.PlayerNumbersTimerTick();
    // The new row joins in the sorted order already chosen.
    QCOMPARE(Column(grid, 1), QStringList({"1", "9", "10"}));
    // The unprocessed row's name is written into the event's player names, padded, hence the Trim.
    QCOMPARE(Trim(program.store.Events(1).PlayerNames(2, 3)), std::string("Kim"));
  }

  // The button reads every row again and says how many it processed, or that there were
  // none; both read buttons are usable again afterwards.
  void ReadPlayerNumbersReportsWhatItProcessed() {
    Fixture fixture;
    Program& program = fixture.program;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    frmBridgeUnit screen(program);
    screen.Open(file, 0);
    auto* read = screen.findChild<QPushButton*>("cmdReadPlayerNumbers");

    // Yes is queued for the confirmation the button asks first.
    fixture.dialogs.QueueAnswer(Answer::Yes);
    read->click();
    QCOMPARE(fixture.dialogs.LastShown(), std::string("No Player Number Entries available"));

    AddPlayerNumber(setup, file, 1, "N", "0", "Ann", true);
    AddPlayerNumber(setup, file, 1, "S", "0", "n/a", true);
    fixture.dialogs.QueueAnswer(Answer::Yes);
    read->click();
    // Of the two rows, only one is counted as processed, and the message gives that count.
    QCOMPARE(fixture.dialogs.LastShown(), std::string("1 Player Number Entry(s) processed"));
    QVERIFY(read->isEnabled());
    QVERIFY(screen.findChild<QPushButton*>("cmdReadAll")->isEnabled());
  }

  void PrintAnomaliesWritesTempFileAndOpensIt() {
    Fixture fixture;
    Program& program = fixture.program;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    // A score of 260 against a result of "+6" is the anomaly the list should report.
    program.store.Boards(1).Result(1, 1).Score = 260;
    program.store.Contracts(1).Contract(1, 1).ResultCode = EncodeResult("+6");
    frmBridgeUnit screen(program);
    screen.Open(file, 0);

    screen.findChild<QPushButton*>("cmdPrintAnomalies")->click();
    const std::filesystem::path temp = program.paths.reports_folder / "Temp.txt";
    std::ifstream in(temp, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // One line per anomaly, ended by CR LF, and nothing else in the file.
    QCOMPARE(text, std::string("A      Bd 1  NS1 - EW2     6 overtricks\r\n"));
    QCOMPARE(fixture.shell.shown_files.size(), std::size_t{1});
    // The file is shown through the shell once.
    QCOMPARE(fixture.shell.shown_files[0], temp);
  }

  // A result that matches no line (4 S + 5 has no valid score) is shown once: while its
  // message is open both timers are off and a tick that fires anyway reads nothing; after
  // OK it never comes back, and the anomalies list keeps it in view.
  void ResultMatchingNoLineIsShownOnceWhileItsMessageIsOpen() {
    Fixture fixture;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    frmBridgeUnit screen(fixture.program);
    screen.Open(file, 0);
    auto* results_timer = screen.findChild<QTimer*>("tmrResults");
    auto* numbers_timer = screen.findChild<QTimer*>("tmrPlayerNumbers");
    QVERIFY(results_timer && numbers_timer && results_timer->isActive());
    {
      UnitConnection db(setup, file);
      db->Execute(
          "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, [NS/EW], "
          "Contract, Result, LeadCard, Remarks, Processed, Erased) "
          "VALUES (1, 1, 1, 1, 1, 2, 'N', '4 S', '+5', '', '', 0, 0)");
    }
    bool asking = false;
    bool timers_off = true;
    fixture.dialogs.SetWhileAsking([&](const std::string&) {
      // The guard keeps the checks from running again if a message opens inside this one.
      if (asking) return;  // a message inside the message: counted as shown twice below
      asking = true;
      for (int tick = 0; tick < 3; ++tick) {
        // Ticks that fire while the message is open must read nothing. Any read would show the
        // same error again, and the count below would catch it.
        timers_off = timers_off && !results_timer->isActive() && !numbers_timer->isActive();
        screen.ResultsTimerTick();
        screen.PlayerNumbersTimerTick();
        QCoreApplication::processEvents();
      }
      timers_off = timers_off && !results_timer->isActive() && !numbers_timer->isActive();
      asking = false;
    });
    // Ok closes the single error message.
    fixture.dialogs.QueueAnswer(Answer::Ok);
    screen.ResultsTimerTick();
    QCOMPARE(fixture.dialogs.Shown(),
             std::vector<std::string>{"Error: Section A Table 1, NS1-EW2,  Round 1,  Board 1, "
                                      "4 S+5 by NRemarks = "});
    QVERIFY(timers_off);
    // Both timers run again once the message is closed.
    QVERIFY(results_timer->isActive() && numbers_timer->isActive());

    for (int tick = 0; tick < 3; ++tick) screen.ResultsTimerTick();
    // The bad result is not read again on later ticks, so the message count stays 1.
    QCOMPARE(fixture.dialogs.Shown().size(), std::size_t{1});
    auto* pages = screen.findChild<QTabWidget*>("tabPages");
    // Finds the tab holding the anomalies list by its page, not by a fixed index.
    pages->setCurrentIndex(
        pages->indexOf(screen.findChild<QWidget*>("lstAnomalies")->parentWidget()));
    auto* anomalies = screen.findChild<QListWidget*>("lstAnomalies");
    QCOMPARE(anomalies->count(), 1);
    // The anomalies list keeps the same text as the message.
    QCOMPARE(anomalies->item(0)->text().toStdString(), fixture.dialogs.Shown()[0]);
  }

  // A confirmed restart stops receiving and tells the settings screen; No changes nothing.
  void RestartStopsReceivingAndSignalsOnlyWhenConfirmed() {
    Fixture fixture;
    SqliteUnitDatabase setup;
    const std::filesystem::path file = OneBoardEvent(fixture, setup);
    frmBridgeUnit screen(fixture.program);
    screen.Open(file, 0);
    QSignalSpy restarted(&screen, &frmBridgeUnit::restarted);

    fixture.dialogs.QueueAnswer(Answer::No);
    screen.findChild<QPushButton*>("cmdRestart")->click();
    // Answering No sends no signal and leaves receiving on.
    QCOMPARE(restarted.count(), 0);
    QVERIFY(screen.poller()->receiving());

    fixture.dialogs.QueueAnswer(Answer::Yes);
    screen.findChild<QPushButton*>("cmdRestart")->click();
    QCOMPARE(restarted.count(), 1);
    QVERIFY(!screen.poller()->receiving());
    QCOMPARE(screen.findChild<QLabel*>("lblStatus")->text(), QString("Inactive"));
    // Reading all rows is disabled while not receiving.
    QVERIFY(!screen.findChild<QPushButton*>("cmdReadAll")->isEnabled());
  }

  // At the end of a Swiss round the next one is drawn here and goes straight to the units;
  // before the round is complete nothing is drawn and the units keep their movement.
  void DrawNextRoundOfASwissEventUpdatesTheUnits() {
    Fixture fixture;
    Program& program = fixture.program;
    fixture.KeepFilesInHome();
    testing::MakeOneBoardEvent(program.store, kScoreNotEntered);
    program.store.Events(1).EventDate = "05/01/2026";  // names the units' database
    program.store.BackupEvent(1);
    // Every confirmation, including those of the Swiss setup and the unit database, is answered
    // Yes.
    fixture.dialogs.SetDefaultAnswer(Answer::Yes);
    SwissSetup swiss;
    swiss.rounds = 3;
    swiss.boards_per_round = 2;
    // Four teams, 3 rounds of 2 boards. Round 1 is drawn as 1 v 2 and 3 v 4.
    QVERIFY(CreateSwissEvent(program, 1, 4, swiss));
    SqliteUnitDatabase database;
    UnitDatabaseState state;
    UnitContext context{program, database, state};
    // An empty message means the database was created. Its path is left in the state for the
    // screen to open.
    QCOMPARE(CreateUnitDatabase(context, 1).message, std::string());
    const auto round_two = [&] {
      UnitConnection db(database, state.database_path);
      std::vector<std::pair<int, int>> pairs;
      // Only round 2 rows with a team at North-South, ordered by table.
      for (const UnitRow& row : db->Query("SELECT NSPair, EWPair FROM RoundData WHERE Round = 2 "
                                          "AND NSPair > 0 ORDER BY [Table]")) {
        pairs.emplace_back(row.Int("NSPair"), row.Int("EWPair"));
      }
      return pairs;
    };

    frmBridgeUnit screen(program);
    screen.Open(state.database_path, 0);
    QPushButton* draw = screen.findChild<QPushButton*>("cmdDrawNextRound");
    // Shown because the event is Swiss; the plain event above has it hidden.
    QVERIFY(!draw->isHidden());
    fixture.dialogs.ClearShown();
    draw->click();
    QCOMPARE(fixture.dialogs.Shown(),
             std::vector<std::string>{"Round 1 is not complete: enter every result first"});
    // The refused draw writes nothing for round 2 to the units.
    QVERIFY(round_two().empty());

    // Round 1 played: 1 beats 2 by a lot, 3 beats 4 by a little.
    EventRecord& event = program.store.Events(1);
    const int16_t scores[] = {600, -600, 100, -100};
    for (int board = 1; board <= 2; ++board) {
      for (int line = 1; line <= 4; ++line) {
        program.store.Boards(1).Result(board, line).Score = scores[line - 1];
      }
      event.ScoresEntered(board) = 4;
    }
    // Saved, so the draw reads the completed round.
    program.store.BackupEvent(1);
    fixture.dialogs.ClearShown();
    draw->click();
    QCOMPARE(fixture.dialogs.Shown().size(), std::size_t{1});
    // The message lists round 2 as table, home and away: table 1 is team 1 v 3 and table 2 is team
    // 4 v 2.
    QVERIFY(fixture.dialogs.Shown()[0].starts_with("Round 2\n1, 1, 3\n2, 4, 2\n"));
    // Each match at two tables, home and away North-South in turn.
    QCOMPARE(round_two(), (std::vector<std::pair<int, int>>{{1, 3}, {3, 1}, {4, 2}, {2, 4}}));
    // Drawing leaves the screen receiving for round 2.
    QVERIFY(screen.poller()->receiving());
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::BridgeUnitScreenTest)
#include "bridge_unit_test.moc"
