#pragma once

// The classifiers' pictures and help: the small picture of the POS sale screen and the five
// symbols printed on labels and declarations, each chosen with "..." (a BMP file copied beside
// the program), removed with "X" and shown beside its field; and the captions that explain the
// POS flags when clicked.

#include <QString>
#include <functional>

namespace masterdata {

class TfrmSifarnik;

// The folders beside the program: the small pictures and the symbols.
inline constexpr const char* kMapaIkona = "Roba/Ikone/";
inline constexpr const char* kMapaSimbola = "Resources/Naljepnice/";
// The work kinds' pictures, which document prints look for.
inline constexpr const char* kMapaRobe = "Roba/";

// The file a picture column names in its folder: only a plain file name, never a path out of
// the folder (empty otherwise).
QString DatotekaSlike(const QString& mapa, const QString& naziv);

// Whether a chosen file is taken: only a name ending in ".bmp" (in small letters).
bool JeBmpSlika(const QString& datoteka);
// The refusal of a symbol's file name (without its folder): more than 50 characters.
QString ProvjeriNazivSimbola(const QString& naziv);

// The help texts of the captions.
QString PomocBrzogPristupa();
QString PomocAutomatskogZaduzenja(bool repromaterijal);
QString PomocNarudzbeProizvodnji();

// Loads a picture into a column ("SlikaMala" or "SimbolRobe01" .. "SimbolRobe05"): the file the
// dialog answers is checked, copied into its folder under the program folder (a small picture
// replaces a file of that name, a symbol chosen in its folder stays where it is) and its name
// written; a copy that fails names the folder to make. UkloniSimbolRobe clears the column.
void UcitajSimbolRobe(TfrmSifarnik& forma, const QString& stupac,
                      const std::function<QString(const QString& filter, const QString& mapa)>& odaberi);
void UkloniSimbolRobe(TfrmSifarnik& forma, const QString& stupac);

// The register's additions: "..." and "X" beside the pictures, the captions' help.
void SlikeKlasifikatoraDodaci(TfrmSifarnik& forma);

// A work kind's picture ("PutanjaDoSlike"): the file the dialog answers is copied into "Roba/" under
// the program folder (a file of that name there stays) and its name written; a copy that fails
// names the folder to make. SlikaVrstePoslaDodaci puts "...", "X", the picture and the caption's
// help beside the field.
void UcitajSlikuVrstePosla(TfrmSifarnik& forma, const std::function<QString(const QString& mapa)>& odaberi);
void SlikaVrstePoslaDodaci(TfrmSifarnik& forma);

} // namespace masterdata
