#pragma once

// The partner list print: its one query (all partners, a name range, contract partners) and
// its HTML rows, the chosen columns grouped two to a cell.

#include <QHash>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace masterdata {

// The column choices (with their initial state).
struct StupciListePartnera {
    bool Naziv1 = true, Naziv2 = true, OIB = true, MB = false, Adresa = true, Mjesto = true, Telefon = true,
         Telefax = false, Telefon2 = true, KontaktOsoba = true, Email = false;
};

// The list's query; a range of names (both ends included) and contract partners only narrow it.
QString SqlListePartnera(bool raspon, const QString& odNaziva, const QString& doNaziva, bool ugovorni);
// The heading row, and the row of one partner (its values by result column), as HTML.
QString ZaglavljeListePartnera(const StupciListePartnera& s);
QString RedakListePartnera(int redniBroj, const StupciListePartnera& s, const QHash<QString, QString>& v);
// Writes the whole report through the report writer; answers the partners printed (0: nothing
// was written). The viewer is opened by the caller (RepEnd).
int NapisiListuPartnera(ado::TADOConnection& conn, const StupciListePartnera& s, bool raspon,
                        const QString& odNaziva, const QString& doNaziva, bool ugovorni);

// The envelope of one partner: a one-page report "Poslovni partneri - Omotnica" with the
// partner's two names in bold, the address and the post office (number and name), placed for a
// window envelope (4 mm letters, 14 cm from the left, 4.5 cm from the top). Answers false for a
// partner that does not exist (nothing is written). The viewer is opened by the caller (RepEnd).
bool NapisiOmotnicuPartnera(ado::TADOConnection& conn, const QString& partnerID);

} // namespace masterdata
