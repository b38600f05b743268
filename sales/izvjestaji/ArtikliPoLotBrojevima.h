#pragma once

// "Pregled artikala po LOT brojevima": per LOT number the goods whose document lines carry it
// in a period, with the pieces and quantities in and out (input and output kinds) and the
// balance, and a total per LOT number; aggregated on the server, one row per LOT and goods.

#include <QDate>
#include <QString>
#include <QStringList>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::izvjestaji {

struct ParametriLot {
    QString modul = QStringLiteral("Prodaja");
    QString radnaOrganizacijaID;
    QDate od, do_;
    QString poslovnaJedinicaID, poslovnaJedinica;
    QString klasifikatorOd, klasifikatorDo, klasifikatorOdNaziv, klasifikatorDoNaziv;
    // The checked kinds of goods by their flag column ("Roba", "Proizvod" ...; "Neoznaceno" for
    // goods with none of the eleven flags); empty: no restriction.
    QStringList vrste;
};

// The eleven flags of a kind of goods, in the order of the form's boxes.
const QStringList& VrsteRobe();
QString UpitLot(const ParametriLot& p);
void IspisiLot(ado::TADOConnection& conn, const ParametriLot& p);
// False with "Ne postoje stavke za tražene uvjete." when there is no row.
bool PrikaziLot(QWidget* forma, ado::TADOConnection& conn, const ParametriLot& p);

} // namespace sales::izvjestaji
