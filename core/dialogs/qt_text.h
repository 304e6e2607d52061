#pragma once
// Texts between the program's own code (UTF-8 in std::string) and Qt's controls (QString).
#include <QString>
#include <string>

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }
