#pragma once

// The till receipt of the touch sale screen: the till's register row and the checks of the
// start that refuse it (the till, its unit and default document, the clerk), the unit's
// settings the screen follows, and the queries over the receipt's temporary tables (the
// position's items, their total, the header's number and date, its shift). A plain class over
// the connection; the screen shows the refusals and asks the questions.

#include "framework/Odbijanje.h"
#include "pos/sale/TempTablice.h"
#include "pos/sale/TimeriProdaje.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos {

// The till's register row.
struct BlagajnaRacuna {
    QString ID, RadnaOrganizacijaID, PoslovnaJedinicaID, DefDokumentFakturiranjaID, PaymentPosID,
        InicijalniKlasifikatorID, PoslovnaJedinicaNaziv;
    int Oznaka = 0;
    bool OdmahIspisiRacun = false, ProdajniUvjeti = false;
    bool KwOrderAktivan = false;
    std::optional<int> BrMinutaInicijalizacijeSlijeda; // minutes after which new items take the next course
    // The till's columns that carry screen settings (PostavkeZaslona), by column name.
    QMap<QString, QVariant> stupciZaslona;
};

// The business unit's settings the screen follows: taxes it charges, the background checks'
// intervals and its KEKS Pay terminal.
struct PostavkeJediniceRacuna {
    bool porezNaPotrosnju = false;
    bool povratnaNaknada = false;
    PostavkeTimera timeri;
    QString keksPayTid;
};

class POSRacun {
public:
    POSRacun(ado::TADOConnection& conn, const NaziviTempTablica& t) : conn_(conn), t_(t) {}

    // The till with the mark `oznaka` of the entity into `b`; refused when it is not there, has
    // no unit or default document, archives into a missing folder, or posts credit sales on the
    // default document.
    framework::Odbijanje UcitajBlagajnu(int oznaka, const QString& radnaOrganizacijaID,
                                        BlagajnaRacuna& b) const;
    // The till has a floor plan (positions with a mark).
    bool ImaPlanPozicija() const;
    // The clerk exists, is active and has an identifier no other active clerk has; its
    // identifier into `identifikator`.
    framework::Odbijanje ProvjeraDjelatnika(const QString& djelatnikID, QString& identifikator) const;
    // The entity enters attributes on its items.
    bool UnosiAtributeStavki(const QString& radnaOrganizacijaID) const;
    // The entity sells plant-protection products (the checks of their sales).
    bool ProdajeOpasneKemikalije(const QString& radnaOrganizacijaID) const;
    // The unit's settings, and the web service's address among the timers' settings.
    PostavkeJediniceRacuna UcitajPostavkeJedinice(const QString& poslovnaJedinicaID) const;
    // The entity's tax number.
    static QString OIBRadneOrganizacije(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

    // The position's receipt header: its date (invalid when none) and number.
    QVariant DatumPozicije(int pozicija) const;
    QString BrojRacuna(int pozicija) const;
    // The shift into the position's header.
    void PostaviSmjenu(int pozicija, const QString& smjenaID, int smjenaOznaka) const;
    // The items that `filter` (a condition on the items table) selects into `q`, in their order,
    // and the sum of their amounts.
    void OtvoriStavke(ado::TADOQuery& q, const QString& filter) const;
    double UkupnoStavki(const QString& filter) const;

private:
    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
};

} // namespace pos
