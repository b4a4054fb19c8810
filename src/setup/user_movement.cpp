#include "setup/user_movement.h"

#include "base/text.h"
#include "setup/movement_library.h"

namespace pontaro {

bool AddNewUserMovement(Program& program, MovementEditor& editor, const NewMovementText& text,
                        const std::vector<CardRow>& displayed_card,
                        const std::optional<LibraryRow>& retrieved) {
  UserDialogs& dialogs = program.dialogs;
  if (Trim(text.name).empty()) {
    dialogs.Message("Please set Movement name");
    return false;
  }
  std::string problem = editor.StoreMoveCard(displayed_card);
  if (problem.empty()) problem = CheckTeamsPlay(editor.Cards(), text.cross_section);
  if (!problem.empty()) {
    dialogs.Message(problem);
    return false;
  }
  if (dialogs.Ask("Confirm you want to add this Movement?", true) != Answer::Yes) return false;
  AppendUserMovement(program.paths, text.name, editor.Cards());
  AddReference(program.paths, text.name, text.description);
  dialogs.Message(kMovementAddedText);
  if (retrieved && !retrieved->supplied &&
      dialogs.Ask("Delete previously retrieved movement (" + retrieved->description + ") ?",
                  true) == Answer::Yes) {
    DeleteMovement(program.paths, retrieved->index);
    DeleteReference(program.paths, retrieved->ref);
  }
  return true;
}

std::optional<EditedMovement> EditLibraryMovement(Program& program, MovementEditor& editor,
                                                  const LibraryRow& row) {
  if (program.dialogs.Ask("Confirm you want to edit this Movement?", true) != Answer::Yes) {
    return std::nullopt;
  }
  editor.ResetMoveDetails();
  LibraryMovement movement;
  const std::string message = ReadMoveFile(row.index, row.supplied, program.paths, movement);
  if (!message.empty()) {
    program.dialogs.Message(message);
    EditedMovement unread;
    unread.found = false;
    return unread;
  }
  EditedMovement edited;
  edited.setup = {movement.tables, movement.boards / movement.set_size, movement.set_size,
                  movement.rounds};
  edited.text.name = movement.ref.empty() ? movement.description
                                          : "[" + movement.ref + "] " + movement.description;
  if (!movement.ref.empty()) DescribeMovement(program.paths, movement.ref, edited.text.description);
  editor.TakeCards(movement.cards);
  return edited;
}

bool DeleteLibraryMovement(Program& program, const LibraryRow& row) {
  if (row.supplied) {
    program.dialogs.Message("Supplied System Movement may not be deleted");
    return false;
  }
  if (program.dialogs.Ask("Confirm you want to delete this Movement?", true) != Answer::Yes) {
    return false;
  }
  DeleteMovement(program.paths, row.index);
  DeleteReference(program.paths, row.ref);
  return true;
}

}  // namespace pontaro
