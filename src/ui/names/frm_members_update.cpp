/*
 * Builds a modal dialog that offers the national-list lines matching one database player, and the
 * function that runs it. The constructor reads the player from the members file and matches them
 * against the downloaded national list. It then fills a read-only, single-selection table with one
 * row per candidate, in the order the match returns them. SaveClick saves the chosen line,
 * accepting on success and rejecting otherwise, while "Cancel All Updates" sets stop_all_ before
 * rejecting. UpdatePlayer checks that a national list is available, reports when nothing matches,
 * and otherwise runs the dialog and hands back the stop flag and the saved record.
 */
#include "ui/names/frm_members_update.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/text.h"
#include "members/member_file.h"
#include "members/player_update.h"
#include "platform/error_trap.h"
#include "settings/ansi_text.h"

namespace pontaro {

namespace {

const ErrorSite kUpdateSite{"frmUpdatePlayer", OwnerKind::Form, "frmUpdatePlayer"};

}  // namespace

frmUpdatePlayer::frmUpdatePlayer(Program& program, int id, QWidget* parent)
    : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("frmUpdatePlayer"));
  setWindowTitle(QStringLiteral("Update Player Details"));
  const std::string& nbo = program.nbo;
  player_.PlayerID = id;
  ErrorTrap(program.dialogs, kUpdateSite, [&] {
    // When GetMember fails, candidates_ stays empty, so the table gets no rows and UpdatePlayer
    // reports the surname as not found.
    if (!GetMember(program.paths.members_file, player_)) return;
    candidates_ = MatchNboMembers(ReadNboList(program.paths.member_list_download), player_, nbo);
  });

  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(ToQString(UpdatePlayerHeading(player_, nbo)), this);
  heading->setObjectName(QStringLiteral("lblHeading"));
  layout->addWidget(heading);
  grdMembers_ = new QTableWidget(static_cast<int>(candidates_.size()), 8, this);
  grdMembers_->setObjectName(QStringLiteral("grdMembers"));
  grdMembers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdMembers_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdMembers_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdMembers_->verticalHeader()->hide();
  grdMembers_->setHorizontalHeaderLabels(
      {QStringLiteral("Forename"), QStringLiteral("Surname"), ToQString(nbo + " No."),
       QStringLiteral("County"), QStringLiteral("PostCode/Town"), QStringLiteral("MP Rank"),
       QStringLiteral("FType"), QStringLiteral("Grade")});
  for (int r = 0; r < static_cast<int>(candidates_.size()); ++r) {
    const NboCandidate& line = candidates_[static_cast<std::size_t>(r)];
    // A candidate without a rank code shows "18000" in the Grade column, while the MP Rank column
    // is still looked up from the empty code.
    const std::string grade = line.rank_code.empty() ? "18000" : line.rank_code;
    const std::string texts[] = {line.first_name,
                                 line.surname,
                                 line.number,
                                 line.county,
                                 line.place,
                                 RankNameOfCode(program.codes, nbo, line.rank_code),
                                 std::to_string(line.quality),
                                 grade};
    for (int c = 0; c < 8; ++c)
      grdMembers_->setItem(r, c, new QTableWidgetItem(ToQString(texts[c])));
  }
  // Preselecting the first line means a line is already chosen when the dialog opens.
  if (!candidates_.empty()) grdMembers_->selectRow(0);
  layout->addWidget(grdMembers_);

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  auto* save = new QPushButton(
      ToCaption("Save Details in Player Database? \n(" + nbo + " No, MP Rank, County, KPG)"), this);
  save->setObjectName(QStringLiteral("cmdSaveNBO"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel This Update"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* cancel_all = new QPushButton(QStringLiteral("Cancel All Updates"), this);
  cancel_all->setObjectName(QStringLiteral("cmdCancelAll"));
  for (QPushButton* button : {save, cancel, cancel_all}) {
    // With autoDefault off, no button becomes the dialog's default, so Enter alone does not press
    // Save or a Cancel.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  connect(save, &QPushButton::clicked, this, &frmUpdatePlayer::SaveClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cancel_all, &QPushButton::clicked, this, [this] {
    stop_all_ = true;
    reject();
  });
  resize(760, 360);
}

void frmUpdatePlayer::SaveClick() {
  const int row = grdMembers_->currentRow();
  // With no current row, or a row outside the candidates, the click does nothing and the dialog
  // stays open.
  if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
  ErrorTrap(program_.dialogs, kUpdateSite, [&] {
    saved_ = SaveNboMember(program_, player_.PlayerID, candidates_[static_cast<std::size_t>(row)]);
  });
  // A save that leaves saved_ without a value still closes the dialog, as rejected, so another
  // line cannot be tried in the same dialog.
  if (saved_) {
    accept();
  } else {
    reject();
  }
}

std::optional<MemberRecord> UpdatePlayer(Program& program, int id, bool& stop_all,
                                         QWidget* parent) {
  // The flag is reset first, so an early return never leaves a true value from an earlier call.
  stop_all = false;
  if (!NboListAvailable(program)) return std::nullopt;
  frmUpdatePlayer screen(program, id, parent);
  // The constructor has already matched the player; with zero candidates the dialog is never
  // shown. The message uses whatever surname was read, which may be blank.
  if (screen.Candidates() == 0) {
    program.dialogs.Message("The Surname " + Trim(screen.Player().Surname) +
                            " cannot be found in the " + program.nbo + " Database");
    return std::nullopt;
  }
  screen.exec();
  // Both results are read after exec returns, once the dialog has closed one way or the other.
  stop_all = screen.StopAll();
  return screen.Saved();
}

}  // namespace pontaro
