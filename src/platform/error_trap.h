#pragma once

#include <stdexcept>
#include <string>

#include "platform/user_dialogs.h"

namespace pontaro {

// An unexpected failure inside an operation, with the error number and
// description the common error message shows.
class ProgramError : public std::runtime_error {
 public:
  ProgramError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Numbers used for failures of our own.
inline constexpr int kErrorInvalidCall = 5;
inline constexpr int kErrorOutOfMemory = 7;
inline constexpr int kErrorSubscript = 9;  // subscript out of range
inline constexpr int kErrorFileNotFound = 53;
inline constexpr int kErrorBadRecord = 62;  // input past end / unreadable record
inline constexpr int kErrorBadRecordNumber = 63;
inline constexpr int kErrorInUse = 70;       // permission denied: another program holds the files
inline constexpr int kErrorFileAccess = 75;  // path or file access error

enum class OwnerKind { Form, Module };

// Where an operation lives, for the common error message.
struct ErrorSite {
  std::string procedure;
  OwnerKind kind = OwnerKind::Module;
  std::string owner;
};

// "Error N (description) in procedure P of Module M"
std::string CommonErrorText(int number, const std::string& description, const ErrorSite& site);

// Runs an operation; an exception escaping it is shown once through the dialogs
// with the common error message, and the call reports failure. Files the operation
// opened close by themselves as their owners unwind.
template <class Operation>
bool ErrorTrap(UserDialogs& dialogs, const ErrorSite& site, Operation&& operation);

void ShowTrappedError(UserDialogs& dialogs, const ErrorSite& site, std::exception_ptr error);

template <class Operation>
bool ErrorTrap(UserDialogs& dialogs, const ErrorSite& site, Operation&& operation) {
  try {
    operation();
    return true;
  } catch (...) {
    ShowTrappedError(dialogs, site, std::current_exception());
    return false;
  }
}

}  // namespace pontaro
