/*
 * Moves a composed draft into the "Send Email" screen's fields and turns those fields back into a
 * message for SendSmtpMail. The form holds each address list as one ";"-joined string, while the
 * draft and the message hold lists. A failed send's outcome is also turned into the text the
 * screen shows.
 */
#include "net/send_mail_form.h"

#include "base/text.h"

namespace pontaro {
namespace {

// Puts ";" only between addresses, so {"a","b"} gives "a;b" and an empty list gives "".
std::string Joined(const std::vector<std::string>& addresses) {
  std::string joined;
  for (const std::string& address : addresses) joined += (joined.empty() ? "" : ";") + address;
  return joined;
}

// Splits at every ";" and trims each piece, dropping empty ones: " a ; b;;c;" gives {"a","b","c"}.
// On the last piece `find` returns npos, `substr` takes the rest, and the loop ends.
std::vector<std::string> Addresses(const std::string& joined) {
  std::vector<std::string> addresses;
  std::size_t start = 0;
  for (std::size_t end = 0; end != std::string::npos; start = end + 1) {
    end = joined.find(';', start);
    const std::string address = Trim(joined.substr(start, end - start));
    if (!address.empty()) addresses.push_back(address);
  }
  return addresses;
}

}  // namespace

SendMailForm FormFor(const MailDraft& draft, const std::string& from) {
  SendMailForm form;
  form.from = from;
  // Exactly one recipient goes to "To:". None or several go to "Bcc:", so zero recipients leave
  // both fields empty. The text field stays empty.
  if (draft.recipients.size() == 1) {
    form.to = draft.recipients.front();
  } else {
    form.bcc = Joined(draft.recipients);
  }
  form.subject = draft.subject;
  form.attachments = draft.attachments;
  return form;
}

MailMessage MessageOf(const SendMailForm& form) {
  return {Trim(form.from), Addresses(form.to), Addresses(form.bcc),
          form.subject,    form.text,          form.attachments};
}

std::string SendFailureText(const MailOutcome& outcome) {
  return "Error " + std::to_string(outcome.error_number) + "\n" + outcome.description + "\n\n";
}

}  // namespace pontaro
