#pragma once

#include <stdexcept>
#include <string>

#include "platform/user_dialogs.h"

namespace pontaro {

// An unexpected failure inside an operation, with the error number and
// description the common error message shows. The description is plain and names the
// file concerned; a technical detail (a statement, a library's text) is kept apart
// for the log.
class ProgramError : public std::runtime_error {
 public:
  ProgramError(int number, const std::string& description, std::string detail = {})
      : std::runtime_error(description), number_(number), detail_(std::move(detail)) {}
  int number() const { return number_; }
  const std::string& detail() const { return detail_; }

 private:
  int number_;
  std::string detail_;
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

// What an escaped exception says to the scorer: its number, a plain description (the
// standard library's own texts, such as "vector::_M_range_check", become the classic
// plain ones) and the technical detail, empty when there is none.
struct ErrorDescription {
  int number = kErrorInvalidCall;
  std::string description;
  std::string detail;
};
ErrorDescription DescribeError(std::exception_ptr error);

// Runs an operation; an exception escaping it is shown once through the dialogs
// with the common error message (its detail kept through the dialogs, not shown), and
// the call reports failure. Files the operation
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
