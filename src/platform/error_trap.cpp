/*
 * Turns exceptions that escape an operation into a number, a plain description and a detail, and
 * formats them as the common error message. ShowTrappedError shows that message and keeps any
 * detail through the dialogs. An UnansweredQuestion passes through unchanged.
 */
#include "platform/error_trap.h"

#include <filesystem>
#include <new>
#include <stdexcept>

namespace pontaro {

std::string CommonErrorText(int number, const std::string& description, const ErrorSite& site) {
  // Number 53, description "x" and site {"Load", Module, "Main"} give "Error 53 (x) in procedure
  // Load of Module Main".
  return "Error " + std::to_string(number) + " (" + description + ") in procedure " +
         site.procedure + " of " + (site.kind == OwnerKind::Form ? "Form" : "Module") + " " +
         site.owner;
}

ErrorDescription DescribeError(std::exception_ptr error) {
  ErrorDescription described;
  try {
    std::rethrow_exception(error);
  } catch (const ProgramError& e) {
    described = {e.number(), e.what(), e.detail()};
  } catch (const std::filesystem::filesystem_error& e) {
    described = {kErrorFileAccess, e.code().message() + ": " + e.path1().string(), e.what()};
  } catch (const std::bad_alloc& e) {
    described = {kErrorOutOfMemory, "Out of memory", e.what()};
  } catch (const std::length_error& e) {
    // A size beyond reach: in practice one read from a damaged file.
    described = {kErrorOutOfMemory, "Out of memory", e.what()};
  } catch (const std::out_of_range& e) {
    described = {kErrorSubscript, "Subscript out of range", e.what()};
  } catch (const std::logic_error& e) {
    described = {kErrorInvalidCall, "Invalid procedure call or argument", e.what()};
  } catch (const std::exception& e) {
    // Other exceptions keep the default number, kErrorInvalidCall.
    described.description = e.what();
  } catch (...) {
    described.description = "Unknown error";
  }
  return described;
}

void ShowTrappedError(UserDialogs& dialogs, const ErrorSite& site, std::exception_ptr error) {
  try {
    // This rethrow only tests the type; any other exception falls through to be described.
    std::rethrow_exception(error);
  } catch (const UnansweredQuestion&) {
    throw;  // the command line stops on a question it may not answer
  } catch (...) {
  }
  const ErrorDescription described = DescribeError(error);
  dialogs.Message(CommonErrorText(described.number, described.description, site));
  // The detail gets the same message shape, so the log line reads like the one shown.
  if (!described.detail.empty()) {
    dialogs.KeepDetail(CommonErrorText(described.number, described.detail, site));
  }
}

}  // namespace pontaro
