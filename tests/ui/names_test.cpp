// The names screen on a one-section event of four teams: players typed by name,
// number and national number with Enter moving along the grid, the cell colours, the
// duplicate warning, picking from the player list, adding visitors and printing.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <fstream>
#include <memory>

#include "members/member_file.h"
#include "support/ui_fixture.h"
#include "ui/editable_grid.h"
#include "ui/names/frm_names.h"
#include "ui/reports/grid_window.h"

namespace pontaro {
namespace {

using testing::Child;
using testing::Click;

// Ann Able (national number 12345, club member) and Bob Baker (not a club member) in
// the player file; Cara Cole, 777, only in the national list.
struct Fixture : testing::UiFixture {
  Fixture() {
    const auto folder = HomePath();
    program.paths.members_file = folder / "TSMembers.dat";
    program.paths.member_list_download = folder / "TAVMemberList.csv";
    std::ofstream(program.paths.member_list_download) << "777,Cara,Cole,Kent\n";
    std::ofstream(program.paths.members_file).flush();
    AddPlayer("Ann", "Able", "12345", "Y", "Bob Baker");
    AddPlayer("Bob", "Baker", "", "N", "");
    program.store.SetPaths(
        {folder / "TSEvents.dat", folder / "TSBoards.dat", folder / "TSContracts.dat"});
    EventRecord& event = program.store.Events(1);
    event.SlotNumber = 1;
    event.SectionName = "Red";
    event.Teams = 4;
    event.Rounds = 3;
    event.TeamNames(1) = "Lions";
    event.UseTeamNames = 1;
    program.store.Boards(1);
    program.store.Contracts(1);
    program.store.SetCurrentEvent(1);
    program.store.BackupEvent(1);
  }

  void AddPlayer(const std::string& first, const std::string& surname, const std::string& number,
                 const std::string& club_member, const std::string& partner) {
    MemberRecord record;
    InitialiseMember(record);
    record.FirstName = first;
    record.Surname = surname;
    record.NBONumber = number;
    record.ClubMember = club_member;
    record.Partner = partner;
    AddMember(program.paths.members_file, record);
  }

  EventRecord Saved() {
    EventStore saved(program.store.Paths());
    saved.LoadEvent(1);
    return saved.Events(1);
  }
};

}  // namespace

class NamesScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  std::unique_ptr<frmNames> screen_;

  EditableGrid* Grid() { return Child<EditableGrid>(screen_.get(), "grdNames"); }
  QLineEdit* Box() { return Grid()->EditBox(); }
  QString Cell(int row, int column) { return Grid()->item(row, column)->text(); }
  QColor Colour(int row, int column) { return Grid()->item(row, column)->background().color(); }
  // Types into the current cell as the scorer does: the first key on the grid opens
  // the edit box, the rest go into it, then Enter.
  void Type(const QString& text) {
    if (!Box()->isVisible()) {
      QTest::keyClicks(Grid(), text.left(1));
      QTest::keyClicks(Box(), text.mid(1));
    } else {
      QTest::keyClicks(Box(), text);
    }
    QTest::keyClick(Box(), Qt::Key_Return);
  }
  std::pair<int, int> Current() { return {Grid()->currentRow(), Grid()->currentColumn()}; }

 private slots:
  void init() {
    f_ = std::make_unique<Fixture>();
    screen_ = std::make_unique<frmNames>(f_->program);
    screen_->SetPlayerSearch([](int, bool&) { return std::optional<MemberRecord>(); });
    screen_->Open();
    screen_->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
  }
  void cleanup() {
    screen_.reset();
    f_.reset();
  }

  void TypedPlayersAreDecodedColouredAndSaved() {
    QCOMPARE(Grid()->rowCount(), 5);  // headings and one row per team of four
    QCOMPARE(Cell(0, 1), QStringLiteral("TEAMNAME"));
    QCOMPARE(Cell(1, 1), QStringLiteral("Lions"));
    QCOMPARE(Current(), std::make_pair(1, 2));

    Type(QStringLiteral("12345"));
    QCOMPARE(Current(), std::make_pair(1, 3));
    Type(QStringLiteral("zoe o'neill-smith"));
    Type(QStringLiteral("bob baker"));
    Type(QStringLiteral("777"));
    // Enter on West goes on to North of the next row.
    QCOMPARE(Current(), std::make_pair(2, 2));
    QVERIFY(Box()->isVisible());
    Type(QStringLiteral("dan dale"));

    const QStringList shown{"Ann Able", "Zoe O'Neill-Smith", "Bob Baker", "Cara Cole"};
    for (int c = 0; c < 4; ++c) QCOMPARE(Cell(1, 2 + c), shown[c]);
    QCOMPARE(Colour(1, 2), QColor(Qt::white));
    QCOMPARE(Colour(1, 3), QColor(Qt::yellow));  // a visitor
    QCOMPARE(Colour(1, 4), QColor(Qt::cyan));    // not a club member
    QCOMPARE(Colour(1, 5), QColor(Qt::cyan));    // joined the database from the list

    // Up moves one row within the grid, the box following with the cell's text.
    QTest::keyClick(Box(), Qt::Key_Up);
    QCOMPARE(Current(), std::make_pair(1, 3));
    QCOMPARE(Box()->text(), QStringLiteral("Zoe O'Neill-Smith"));
    QCOMPARE(Child<QLabel>(screen_.get(), "lblName")->text(), QStringLiteral("Zoe O'Neill-Smith"));
    QCOMPARE(Child<QLabel>(screen_.get(), "lblClubId")->text(), QString());
    QTest::keyClick(Box(), Qt::Key_Escape);
    Grid()->SetCurrent(1, 2);
    QCOMPARE(Child<QLabel>(screen_.get(), "lblClubId")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLabel>(screen_.get(), "lblNBONo")->text(), QStringLiteral("12345"));

    QSignalSpy left(screen_.get(), &frmNames::returnToEventMenu);
    Click(screen_.get(), "cmdOK");
    QCOMPARE(left.count(), 1);
    const EventRecord saved = f_->Saved();
    const std::vector<std::string> stored{"12345", "Zoe O'Neill-Smith", "Bob Baker", "777",
                                          "Dan Dale"};
    for (int p = 1; p <= 4; ++p) {
      QCOMPARE(saved.PlayerNames(1, p), stored[static_cast<std::size_t>(p - 1)]);
    }
    QCOMPARE(saved.PlayerNames(2, 1), std::string("Dan Dale"));
    QCOMPARE(saved.TeamNames(1), std::string("Lions"));
  }

  void DuplicateStopsTheSaveAndMaxPlayersRebuildsTheGrid() {
    Type(QStringLiteral("john smith"));
    Type(QStringLiteral("John Smith"));
    f_->dialogs.QueueAnswer(Answer::Cancel);
    Click(screen_.get(), "cmdOK");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Warning: The name JOHN SMITH (Team 1) has been duplicated ?"));
    QVERIFY(screen_->isVisible());
    QCOMPARE(f_->Saved().PlayerNames(1, 1), std::string());

    // Eight players take two rows a team; what was typed is kept.
    Child<QComboBox>(screen_.get(), "cboMaxPlayers")->setCurrentIndex(4);
    QCOMPARE(Grid()->rowCount(), 9);
    QCOMPARE(Cell(1, 2), QStringLiteral("John Smith"));
    QCOMPARE(Cell(3, 0), QStringLiteral("2"));
    QCOMPARE(Cell(2, 0), QString());
    Grid()->SetCurrent(1, 5);
    Type(QStringLiteral("eve east"));
    QCOMPARE(Current(), std::make_pair(2, 2));  // player 5, the team's second row
  }

  void EditMenuCopiesCutsAndPastesBlocks() {
    Type(QStringLiteral("john smith"));
    Type(QStringLiteral("jim jones"));
    const auto menu = [&](const char* name) { Child<QAction>(screen_.get(), name)->trigger(); };
    Grid()->clearSelection();
    Grid()->setRangeSelected({1, 2, 1, 3}, true);
    menu("mnuCopy");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("John Smith\tJim Jones"));
    Grid()->SetCurrent(4, 4);
    menu("mnuPaste");
    QCOMPARE(Cell(4, 4), QStringLiteral("John Smith"));
    QCOMPARE(Cell(4, 5), QStringLiteral("Jim Jones"));
    Grid()->SetCurrent(4, 5);  // the block stops at the grid's last column
    menu("mnuPaste");
    QCOMPARE(Cell(4, 5), QStringLiteral("John Smith"));

    Grid()->clearSelection();
    Grid()->setRangeSelected({1, 2, 1, 3}, true);
    menu("mnuCut");
    QCOMPARE(Cell(1, 2), QString());
    QCOMPARE(Cell(1, 3), QString());
    // Rows from another program; the number column takes nothing.
    QApplication::clipboard()->setText(QStringLiteral("9\tKim Kay\r\n8\tLee Lu\r\n"));
    Grid()->SetCurrent(2, 0);
    menu("mnuPaste");
    QCOMPARE(Cell(2, 0), QStringLiteral("2"));
    QCOMPARE(Cell(3, 1), QStringLiteral("Lee Lu"));  // a team-name cell, names enabled

    f_->dialogs.QueueAnswer(Answer::Ok);  // saved despite John Smith twice in team 4
    Click(screen_.get(), "cmdOK");
    const EventRecord saved = f_->Saved();
    QCOMPARE(saved.TeamNames(2), std::string("Kim Kay"));
    QCOMPARE(saved.TeamNames(3), std::string("Lee Lu"));
    QCOMPARE(saved.PlayerNames(4, 3), std::string("John Smith"));
    QCOMPARE(saved.PlayerNames(4, 4), std::string("John Smith"));
    QCOMPARE(saved.PlayerNames(1, 1), std::string());
  }

  void PlayerListAddVisitorsAndPrint() {
    // A click in the player list fills the cell and offers the usual partner.
    auto* list = Child<QTableWidget>(screen_.get(), "lstPlayers");
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("Able"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0, 1)).center());
    QCOMPARE(Cell(1, 2), QStringLiteral("Ann Able"));
    QCOMPARE(Current(), std::make_pair(1, 3));
    Click(screen_.get(), "cmdPartner");
    QCOMPARE(Cell(1, 3), QStringLiteral("Bob Baker"));
    Type(QStringLiteral("zoe zed"));
    QCOMPARE(Colour(1, 4), QColor(Qt::yellow));

    f_->dialogs.QueueAnswer(Answer::Yes);
    f_->dialogs.QueueAnswer(Answer::No);
    Click(screen_.get(), "cmdAddVisitors");
    QCOMPARE(f_->dialogs.LastShown(), std::string("Update complete"));
    QCOMPARE(Colour(1, 4), QColor(Qt::cyan));
    QCOMPARE(list->rowCount(), 3);

    Child<QCheckBox>(screen_.get(), "chkAZOrder")->setChecked(true);
    Click(screen_.get(), "cmdPrintNames");
    frmFlex* report = screen_->ReportWindow();
    QVERIFY(report != nullptr);
    std::vector<std::string> order;  // empty seats sort first
    for (int r = 2; r < report->Grid().Rows(); ++r) {
      if (!report->Grid().Text(r, 2).empty()) {
        order.push_back(report->Grid().Text(r, 0) + " " + report->Grid().Text(r, 2));
      }
    }
    QCOMPARE(order, (std::vector<std::string>{"1N Able", "1S Baker", "1E Zed"}));
    report->close();

    // Cancel reads the event back: nothing typed was kept.
    QSignalSpy left(screen_.get(), &frmNames::returnToEventMenu);
    f_->dialogs.QueueAnswer(Answer::Yes);
    Click(screen_.get(), "cmdCancel");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Confirm you wish to Cancel... All changes will be lost ?"));
    QCOMPARE(left.count(), 1);
    QCOMPARE(f_->program.store.Events(1).PlayerNames(1, 1), std::string());
  }

  void CancelPreselectsNoAndNoKeepsTheTypedNames() {
    Type(QStringLiteral("zoe zed"));
    QSignalSpy left(screen_.get(), &frmNames::returnToEventMenu);
    f_->dialogs.QueueAnswer(Answer::No);
    Click(screen_.get(), "cmdCancel");
    QCOMPARE(f_->dialogs.LastShown(),
             std::string("Confirm you wish to Cancel... All changes will be lost ?"));
    QCOMPARE(f_->dialogs.LastPreselected(), Answer::No);
    QCOMPARE(left.count(), 0);
    QCOMPARE(Cell(1, 2), QStringLiteral("Zoe Zed"));
  }
};

}  // namespace pontaro

QTEST_MAIN(pontaro::NamesScreenTest)
#include "names_test.moc"
