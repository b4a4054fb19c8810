#include "platform/error_trap.h"

#include <filesystem>
#include <new>

namespace pontaro {

std::string CommonErrorText(int number, const std::string& description, const ErrorSite& site) {
  return "Error " + std::to_string(number) + " (" + description + ") in procedure " +
         site.procedure + " of " + (site.kind == OwnerKind::Form ? "Form" : "Module") + " " +
         site.owner;
}

void ShowTrappedError(UserDialogs& dialogs, const ErrorSite& site, std::exception_ptr error) {
  int number = kErrorInvalidCall;
  std::string description = "Unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const UnansweredQuestion&) {
    throw;  // the command line stops on a question it may not answer
  } catch (const ProgramError& e) {
    number = e.number();
    description = e.what();
  } catch (const std::filesystem::filesystem_error& e) {
    number = kErrorFileAccess;
    description = e.code().message() + ": " + e.path1().string();
  } catch (const std::bad_alloc&) {
    number = kErrorOutOfMemory;
    description = "Out of memory";
  } catch (const std::exception& e) {
    description = e.what();
  } catch (...) {
  }
  dialogs.Message(CommonErrorText(number, description, site));
}

}  // namespace pontaro
