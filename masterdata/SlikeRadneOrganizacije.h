#pragma once

// The pictures of an entity (logos, the stamp facsimile, the icon) live as files in folders
// beside the program, "Logo" and "Ikone"; the entity's row holds only the bare file names.
// Folder and file names are matched without regard to case, so a folder or file that
// differs only in case is the same one. A chosen picture is copied in under its own name,
// never overwriting a file already there, and its name can never lead out of the folder.

#include <QString>

namespace masterdata {

inline constexpr const char* kMapaLogo = "Logo";
inline constexpr const char* kMapaIkone = "Ikone";

// The picture folder beside the program: an existing entry whose name differs only in case,
// else the folder under its own name (which may not exist yet). No trailing separator.
QString MapaSlika(const QString& putanjaPrograma, const QString& mapa);

// The file of a stored bare name in the picture folder, matched without regard to case;
// empty when the name is empty, unsafe or not there.
QString DatotekaSlike(const QString& putanjaPrograma, const QString& mapa, const QString& ime);

// Whether a bare file name stays inside its folder: not empty, not "." or "..", and without
// path separators (of either kind) or control characters.
bool SiguranNazivDatoteke(const QString& ime);

struct KopijaSlike {
    QString ime;     // the bare name to store in the column
    QString putanja; // the file in the picture folder to show
    QString greska;  // why nothing was copied (empty on success)
};

// Copies the chosen picture into the folder under its own name; a file of that name already
// there is kept. With bezDijakritika a name holding a Croatian diacritic is refused (such a
// picture does not show in a PDF export).
KopijaSlike KopirajSliku(const QString& putanjaPrograma, const QString& mapa, const QString& izabrana,
                         bool bezDijakritika);

} // namespace masterdata
