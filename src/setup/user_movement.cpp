/*
 * Carries out the add, edit and delete commands of the movement library screen, talking to the
 * scorer through program.dialogs and to the library files through program.paths. Adding stores and
 * checks the displayed card through the editor before asking, then appends the cards and the
 * manual reference under the same name. Editing loads a library movement into the editor.
 * Deleting, and the optional clean-up after an add, both go through DeleteClubRow. DeleteClubRow
 * re-reads the row before removing anything, and every removal waits for an explicit Yes.
 */
#include "setup/user_movement.h"

#include "base/text.h"
#include "setup/movement_library.h"

namespace pontaro {
namespace {

// The club row's movement and its manual section go, when the file still holds that
// movement at the row's index: another window or the command line may have changed the
// file since it was listed, and the index would then name a different movement.
void DeleteClubRow(Program& program, const LibraryRow& row) {
  LibraryMovement movement;
  // The row is re-read from the club file (second argument false). A read message, or a reference
  // or description that differs from the listed row, means nothing is deleted.
  if (!ReadMoveFile(row.index, false, program.paths, movement).empty() || movement.ref != row.ref ||
      movement.description != row.description) {
    program.dialogs.Message("Movement Not Found");
    return;
  }
  DeleteMovement(program.paths, row.index);
  DeleteReference(program.paths, row.ref);
}

}  // namespace

bool AddNewUserMovement(Program& program, MovementEditor& editor, const NewMovementText& text,
                        const std::vector<CardRow>& displayed_card,
                        const std::optional<LibraryRow>& retrieved) {
  UserDialogs& dialogs = program.dialogs;
  // A blank or all-blank name is refused before any card is stored.
  if (Trim(text.name).empty()) {
    dialogs.Message("Please set Movement name");
    return false;
  }
  // Storing comes first so that CheckTeamsPlay sees the displayed card. A storing message takes
  // the place of the team check.
  std::string problem = editor.StoreMoveCard(displayed_card);
  if (problem.empty()) problem = CheckTeamsPlay(editor.Cards(), text.cross_section);
  if (!problem.empty()) {
    dialogs.Message(problem);
    return false;
  }
  if (dialogs.Ask("Confirm you want to add this Movement?", true) != Answer::Yes) return false;
  // The name may still carry its "[reference]" prefix, and the same text is given to AddReference.
  AppendUserMovement(program.paths, text.name, editor.Cards());
  AddReference(program.paths, text.name, text.description);
  dialogs.Message(kMovementAddedText);
  // Only a club row, not a supplied one, is offered for deletion, and only after the new movement
  // is in. The add counts as done whatever the answer.
  if (retrieved && !retrieved->supplied &&
      dialogs.Ask("Delete previously retrieved movement (" + retrieved->description + ") ?",
                  true) == Answer::Yes) {
    DeleteClubRow(program, *retrieved);
  }
  return true;
}

std::optional<EditedMovement> EditLibraryMovement(Program& program, MovementEditor& editor,
                                                  const LibraryRow& row) {
  if (program.dialogs.Ask("Confirm you want to edit this Movement?", true) != Answer::Yes) {
    return std::nullopt;
  }
  // The editor is cleared before the read, so it is already empty when the read fails.
  editor.ResetMoveDetails();
  LibraryMovement movement;
  const std::string message = ReadMoveFile(row.index, row.supplied, program.paths, movement);
  if (!message.empty()) {
    program.dialogs.Message(message);
    EditedMovement unread;
    // A failed read still returns a value with found false, which callers can tell apart from
    // nullopt for No.
    unread.found = false;
    return unread;
  }
  EditedMovement edited;
  // The second field is the number of sets: 24 boards in sets of 3 give 8.
  edited.setup = {movement.tables, movement.boards / movement.set_size, movement.set_size,
                  movement.rounds};
  // The name takes the "[reference] description" form that NewMovementText.name accepts.
  edited.text.name = movement.ref.empty() ? movement.description
                                          : "[" + movement.ref + "] " + movement.description;
  if (!movement.ref.empty()) DescribeMovement(program.paths, movement.ref, edited.text.description);
  editor.TakeCards(movement.cards);
  return edited;
}

bool DeleteLibraryMovement(Program& program, const LibraryRow& row) {
  // Supplied rows are refused before any question is asked.
  if (row.supplied) {
    program.dialogs.Message("Supplied System Movement may not be deleted");
    return false;
  }
  if (program.dialogs.Ask("Confirm you want to delete this Movement?", true) != Answer::Yes) {
    return false;
  }
  DeleteClubRow(program, row);
  // Returns true even when DeleteClubRow found the movement gone and showed "Movement Not Found".
  return true;
}

}  // namespace pontaro
