#pragma once

// The payment cards' pictures: the small icon and the KEKS Pay picture, each a BMP file chosen with
// "..." (copied into "Ikone/" beside the program, a file of that name there kept), removed with "X"
// and shown beside its field.

#include <QString>
#include <functional>

namespace pos::postavke {

class TfrmRegistarPOS;

inline constexpr const char* kMapaIkonaKartica = "Ikone/";

// Loads the picture of a column ("SlikaMala" or "KeksPaySlika") from the file the dialog answers:
// only a name ending in ".bmp" (small letters) is taken; a copy that fails names the folder to
// make, and the name is written all the same. UkloniSlikuKartice clears the column.
void UcitajSlikuKartice(TfrmRegistarPOS& forma, const QString& stupac,
                        const std::function<QString(const QString& mapa)>& odaberi);
void UkloniSlikuKartice(TfrmRegistarPOS& forma, const QString& stupac);
// "...", "X" and the picture beside both fields.
void SlikeKarticaDodaci(TfrmRegistarPOS& forma);

} // namespace pos::postavke
