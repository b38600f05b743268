#pragma once

#include <QString>

namespace shell {

// Passwords of the settings file are kept scrambled by the program's scrambling routine;
// these two turn a clear password into its stored form and back.
QString sakrijLozinkuZaPostavke(const QString& clear);
QString otkrijLozinkuIzPostavki(const QString& stored);

} // namespace shell
