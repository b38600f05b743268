#pragma once

// The business entity's data that the VAT return and the EU statement carry: name, address,
// OIB, tax office, the bookkeeping service as tax representative, the bookkeeping contact
// and the e-filing folder and file suffix. Read from the database for the entity.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace tax {

struct MaticniPodaciPDV {
    QString naziv, mjesto, adresaUlica, adresaBroj, adresaDodatak, oib, sifraDjelatnosti;
    QString ispostavaBroj, ispostavaNaziv, poreznaUprava;
    bool vodiServis = false;
    QString servisNaziv, servisMjesto, servisUlica, servisBroj, servisOIB;
    QString kontaktIme, kontaktPrezime, kontaktTelefon, kontaktEmail;
    QString sufiksObrazaca;  // EPoreznaSufiksNazivaObrazaca, may be empty
    bool imaSufiks = false;  // the column is not null
    QString putanjaObrazaca; // EPoreznaPutanjaDoObrazaca, may be empty
    bool imaPutanju = false;
};

MaticniPodaciPDV DohvatiMaticnePodatkePDV(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

// The folder of the e-filing files: the entity's folder with its trailing separator when the
// setting has at least three characters and the folder exists, else the default folder given
// (the data folder's XML folder, framework::izvjestaj::ReportEnvironment::xmlFolder).
QString MapaEPorezne(const MaticniPodaciPDV& p, const QString& zadanaMapa);

} // namespace tax
