/*
 * Checks and sends one message over SMTP with libcurl. Nothing connects until the message has
 * passed three checks: no line break in any header field, at least one recipient, and every
 * attachment a regular file. One easy handle then receives the server address, the TLS rule, the
 * login, the time limits, the envelope sender and recipients, the From/To/Subject headers, and a
 * MIME body of UTF-8 text plus base64 attachments. A refusal reports one of this file's numbers
 * above 1000; a transfer fault reports libcurl's code and text.
 */
#include "net/smtp_mail.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "net/curl_easy.h"
#include "platform/ansi.h"

namespace pontaro {
namespace {

// Numbers of our own for faults found before any connection; the library's are below 100.
constexpr int kRefusedHeader = 1001;
constexpr int kNoRecipient = 1002;
constexpr int kMissingAttachment = 1003;

// Lets a unique_ptr free the MIME tree with curl_mime_free when SendSmtpMail returns, after the
// perform call has used it.
struct MimeDeleter {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

MailOutcome Failure(int number, const std::string& description) {
  return {false, number, description};
}

// Joins with ", " for the To header, so {"a","b"} gives "a, b".
std::string JoinAddresses(const std::vector<std::string>& addresses) {
  std::string joined;
  for (const std::string& address : addresses) joined += (joined.empty() ? "" : ", ") + address;
  return joined;
}

// Checks From, Subject and every To and Bcc address; the body and the attachment paths are not
// checked.
bool AnyLineBreak(const MailMessage& message) {
  if (HasLineBreak(message.from) || HasLineBreak(message.subject)) return true;
  for (const auto* list : {&message.to, &message.bcc}) {
    for (const std::string& address : *list) {
      if (HasLineBreak(address)) return true;
    }
  }
  return false;
}

std::string ServerAddress(const SmtpServer& server) {
  constexpr int kImplicitTlsPort = 465;
  const bool implicit_tls = server.ssl && server.port == kImplicitTlsPort;
  return std::string(implicit_tls ? "smtps://" : "smtp://") + server.host + ":" +
         std::to_string(server.port);
}

}  // namespace

std::string MailHeaderText(const std::string& ansi_text) {
  bool plain = true;
  // When every byte is below 0x80, the text goes out unchanged.
  for (const char c : ansi_text) plain = plain && static_cast<unsigned char>(c) < 0x80;
  if (plain) return ansi_text;
  // Converts to UTF-8 and writes a quoted-printable encoded word. For example, Windows-1252 "Café"
  // (byte 0xE9) becomes "=?UTF-8?Q?Caf=C3=A9?=".
  std::string encoded = "=?UTF-8?Q?";
  for (const char c : AnsiToUtf8(ansi_text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      encoded += '_';
    } else if (byte < 0x80 && std::isalnum(byte)) {
      encoded += c;
    } else {
      char hex[4];
      // Every byte other than an ASCII letter or digit is written as "=XX", three characters plus
      // the terminator in hex[4]. This includes "?", "=" and "_", so none of them can end the word
      // or be read as a space.
      std::snprintf(hex, sizeof hex, "=%02X", byte);
      encoded += hex;
    }
  }
  return encoded + "?=";
}

MailOutcome SendSmtpMail(const SmtpServer& server, const MailMessage& message) {
  // The three checks run in this order before any handle exists, so a refused message never opens
  // a connection.
  if (AnyLineBreak(message)) return Failure(kRefusedHeader, "A header field holds a line break");
  if (message.to.empty() && message.bcc.empty()) return Failure(kNoRecipient, "No recipient");
  for (const auto& file : message.attachments) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
      return Failure(kMissingAttachment, "Attachment not found: " + file.string());
    }
  }
  CurlEasy curl = NewCurlEasy();
  if (!curl) return Failure(CURLE_FAILED_INIT, curl_easy_strerror(CURLE_FAILED_INIT));
  CURL* handle = curl.get();

  const std::string address = ServerAddress(server);
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  // With ssl, CURLUSESSL_ALL fails the session unless TLS is in use. Without it, CURLUSESSL_TRY
  // upgrades when the server offers TLS and goes on in the clear otherwise.
  curl_easy_setopt(handle, CURLOPT_USE_SSL, server.ssl ? CURLUSESSL_ALL : CURLUSESSL_TRY);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (server.authenticate) {
    curl_easy_setopt(handle, CURLOPT_USERNAME, server.user_name.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, server.password.c_str());
  }
  // Sets a connect limit plus a stall limit: the transfer aborts when it moves less than 1 byte
  // per second for timeout_seconds. No total time limit is set, so a slow upload that keeps moving
  // goes on.
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, server.timeout_seconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, server.timeout_seconds);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);

  // The envelope sender and every To and Bcc address are sent in angle brackets.
  const std::string from = "<" + message.from + ">";
  curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
  CurlList recipients;
  for (const auto* list : {&message.to, &message.bcc}) {
    for (const std::string& recipient : *list) AppendToList(recipients, "<" + recipient + ">");
  }
  curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());

  // Blind copies go to the server as recipients only, never into the headers.
  CurlList headers;
  AppendToList(headers, "From: " + message.from);
  if (!message.to.empty()) AppendToList(headers, "To: " + JoinAddresses(message.to));
  // Only the subject is encoded; From and To are written as given.
  AppendToList(headers, "Subject: " + MailHeaderText(message.subject));
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(handle));
  curl_mimepart* text = curl_mime_addpart(mime.get());
  const std::string body = AnsiToUtf8(message.body);
  curl_mime_data(text, body.c_str(), body.size());
  curl_mime_type(text, "text/plain; charset=UTF-8");
  for (const auto& file : message.attachments) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_filedata(part, file.string().c_str());
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(handle, CURLOPT_MIMEPOST, mime.get());

  // Zeroed so the detail is empty when libcurl writes nothing into it.
  char detail[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);
  const CURLcode code = curl_easy_perform(handle);
  if (code != CURLE_OK) {
    // The error text passes through HidePassword with the server's password before it is returned.
    return Failure(code, HidePassword(CurlErrorText(code, detail), server.password));
  }
  return {true, 0, ""};
}

}  // namespace pontaro
