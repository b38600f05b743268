#pragma once

// The till receipt of the touch sale screen: the till's register row and the checks of the
// start that refuse it (the till, its unit and default document, the clerk), the unit's
// settings the screen follows, and the queries over the receipt's temporary tables (the
// position's items, their total, the header's number and date, its shift). A plain class over
// the connection; the screen shows the refusals and asks the questions.

#include "framework/Odbijanje.h"
#include "platform/rtl/Currency.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/TimeriProdaje.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos::prodaja {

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
    // and the sum of their amounts, to the cent as the database adds them.
    void OtvoriStavke(ado::TADOQuery& q, const QString& filter) const;
    rtl::Currency UkupnoStavki(const QString& filter) const;

    // An item of the rate `porez` on the entity's receipts: refused with VAT shown outside the VAT
    // system, and without VAT inside it unless the entity issues receipts at rate 0.
    framework::Odbijanje ProvjeraPDVaStavke(bool uSustavuPDV, double porez,
                                            const QString& radnaOrganizacijaID) const;
    // The position has its receipt header.
    bool PostojiZaglavlje(int pozicija) const;
    // The item's own discount written; the rebate it gives with the receipt's two discounts.
    double PostaviPopustStavke(const QString& stavkaID, double popust) const;
    // Items of the position already ordered from the kitchen.
    bool ImaNarudzbuKuhinji(int pozicija) const;
    // What cancelling the position's receipt drops, for the activity log (empty without items).
    QString OpisPonistenja(int pozicija, const QDate& datum, int oznakaBlagajne) const;
    // The position's receipt cancelled: its items with their serial numbers and attributes, and
    // its header, in one transaction.
    void PonistiPoziciju(int pozicija) const;
    // The item's note; the position's payment card.
    void UpisiNapomenuStavke(const QString& stavkaID, const QString& napomena) const;
    void PostaviKarticu(int pozicija, const QString& karticaID) const;

    // The till has positions at all; it returns to the sales price list after each receipt.
    bool ImaPozicija() const;
    bool VracaNaProdajniCjenik(const QString& blagajnaID) const;
    // The till's price entry: the extended entry (whether it starts on the price) unless the till
    // keeps the old way of price and discount (none).
    std::optional<bool> ProsireniUnosCijene(const QString& blagajnaID) const;
    // The user's own flag of the settings' column `stupac`; the reports fill the screen.
    bool PostavkaKorisnika(const char* stupac) const;
    bool PrikazNaCijeliEkran() const;
    // The goods of `id` (keys without braces) by name, for the pick list.
    void OtvoriPopisRobe(ado::TADOQuery& q, const QStringList& id) const;
    // The names of the goods' attributes in their order, for the attribute buttons.
    QStringList AtributiRobe(const QString& robaID) const;
    // The clerk's OIB, identifier (of an active clerk only when asked) and name (null unless active).
    QString OIBDjelatnika(const QString& djelatnikID) const;
    QString IdentifikatorDjelatnika(const QString& djelatnikID, bool samoAktivan) const;
    QVariant ImeAktivnogDjelatnika(const QString& djelatnikID) const;

private:
    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
};

} // namespace pos::prodaja
