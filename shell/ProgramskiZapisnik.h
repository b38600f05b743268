#pragma once

#include <QString>

namespace shell {

// The program log of the installation. It lives in the data folder: the folder "LOG" beside
// the settings file named on the command line, else in the user's own data folder, never
// beside the program. It records logins (never a password), sign-outs and the exit, what the
// users do in the windows (new records, storno, exports; not the mere opening of a window), a
// lost database connection, errors shown to the user and the first-run initialisation of a new
// database.

// The data folder for a settings file: the folder of the settings file named on the command
// line, else the user's own data folder (empty: none named).
QString MapaPodataka(const QString& postavkeIni);
// The data folder of this run (that of the settings file the program started with), with its
// trailing separator: where the files the program writes or proposes for the user go; the
// program's own folder holds only what the program ships.
QString PutanjaPodataka();
// The log folder for a settings file: "LOG" in the data folder.
QString MapaZapisnika(const QString& postavkeIni);
// Moves the program log into the log folder of the settings file; returns that folder.
QString PokreniZapisnik(const QString& postavkeIni);
// One entry: "<date time>  <OZNAKA> • text", where the tag is a short upper-case word
// (PRIJAVA, ODJAVA, AKTIVNOST, BAZA, GREŠKA, POKRETANJE).
void ZapisiDogadaj(const QString& oznaka, const QString& tekst);
// Waits until every entry so far is in the file.
void IsprazniZapisnik();

} // namespace shell
