#pragma once

// The floor plan of the tills: rooms and the tables (positions) in them, one row per table
// with its room repeated. The rules of the editor without its screen: moving and resizing
// limits, where a new room or table goes, free object names, the next table number, the
// checks of a row and the geometry written back.

#include "pos/postavke/PravilaBlagajne.h"

#include <QRect>
#include <QStringList>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace pos::postavke {

// A room or table drawn at least this size.
constexpr int kNajmanjiProstor = 100;
constexpr int kNajmanjiStol = 30;

// An object moved to `polozaj` inside a parent of that size: at least 30 pixels stay inside
// (a coordinate below 0 becomes 1; one past the far edge less 30 becomes that edge less 30).
QPoint OgraniciPomak(QPoint polozaj, QSize roditelj);
// A resize: each side changes only while it stays over 30 pixels.
QSize OgraniciVelicinu(QSize staro, QSize novo);

// Where a new room goes: below the last room (10 pixels apart), at (10, 10) when there is none.
QPoint NoviPolozajProstora(const std::vector<QRect>& prostori);
// Where a new table goes in a room (its tables in creation order): right of the last one
// when 60 pixels or more are left, else a new row at left 10; when the last table's bottom is
// within 60 pixels of the room's bottom the room first grows by 50 (`visinaProstora`).
QPoint NoviPolozajStola(const std::vector<QRect>& stolovi, QSize prostor, int& visinaProstora);
// A name "soba" or "stol" + an index no object has yet.
QString NoviIndexZaName(const QString& prefiks, const QStringList& postojeci);
// The next table number over all rows; 1 when the query fails.
int NoviRbrStolaIzBaze(ado::TADOConnection& conn);

// A table needs its name, its room's label and a number above 0.
std::vector<GreskaPOS> ProvjeriPoziciju(ado::TADOConnection& conn, const ZapisPOS& z);

// The geometry of a table (its row) and of a room (every row of that room) written back.
void SpremiStol(ado::TADOConnection& conn, const QString& stName, const QRect& r);
void SpremiProstor(ado::TADOConnection& conn, const QString& prName, const QRect& r);

} // namespace pos::postavke
