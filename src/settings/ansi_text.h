#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pontaro {

// Core text is Windows-1252; Qt speaks Unicode. Every text crosses here.
QString ToQString(std::string_view ansi);
std::string ToAnsi(const QString& text);
// A caption for a button or label: a literal "&" must not become a mnemonic.
QString ToCaption(std::string_view ansi);
// A displayed caption without its mnemonic marker ("E&xit" -> "Exit").
QString PlainCaption(QString caption);

}  // namespace pontaro
