/*
 * Converts text between the core's Windows-1252 and QString by way of UTF-8, and adds or strips
 * button mnemonics.
 */
#include "settings/ansi_text.h"

#include "platform/ansi.h"

namespace pontaro {

QString ToQString(std::string_view ansi) {
  return QString::fromStdString(AnsiToUtf8(ansi));
}

std::string ToAnsi(const QString& text) {
  return Utf8ToAnsi(text.toStdString());
}

QString ToCaption(std::string_view ansi) {
  return ToQString(ansi).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString PlainCaption(QString caption) {
  QString plain;
  plain.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // An '&' is dropped and the next character kept, so '&&' yields a single '&'; a final '&'
    // stays.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

}  // namespace pontaro
