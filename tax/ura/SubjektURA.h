#pragma once

// What the received-invoice book form reads of the business entity and of the user's ledger
// settings: the filer's data of the ObrazacURA file, the e-filing folder and file suffix, the
// natural person of a craftsman's entity and the display period.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace tax::ura {

struct SubjektURA {
    QString id, naziv, oib, vatNumber, oblik;
    QString fizickaOsobaIme, fizickaOsobaPrezime;
    QString mjesto, ulica, broj, dodatakBroju, podrucjeDjelatnosti, sifraDjelatnosti;
    QString kontaktIme, kontaktPrezime;
    bool vodiServis = false;
    QString servisOIB, servisNaziv, servisIme, servisPrezime;
    bool imaSufiks = false, imaPutanju = false;
    QString sufiks, putanja;
    bool Obrt() const { return oblik == QLatin1String("Obrt"); }
};

SubjektURA DohvatiSubjektURA(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

// The natural person's names from the entity's name: the first name is its last word ("dr."
// dropped), the surname the rest.
void ImeIPrezimeIzNaziva(const QString& naziv, QString& ime, QString& prezime);

// The logged-in user's settings of the ledger (prefix "Financijsko" ...): display period
// (the general ledger) and posting period; invalid dates where the user has none.
struct PostavkeURA {
    QDate prikazOd, prikazDo, knjizenjeOd, knjizenjeDo;
};
PostavkeURA DohvatiPostavkeURA(ado::TADOConnection& conn, const QString& prefiks);

} // namespace tax::ura
