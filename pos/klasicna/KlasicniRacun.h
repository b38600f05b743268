#pragma once

// The classic sale screen's receipt: what it reads and writes differently from the touch
// screen's receipt (prodaja/POSRacun), which it uses for the rest. One header and its items in the
// screen's own temporary tables, without table positions: the till by its mark, the shift of an
// interrupted receipt, the items (of the course shown) and their total, the item's value of a
// column, the item's own discount and the rebate it gives, the till's flags, the clerk's name
// and the clerk written to the header, the till's default buyer. A plain class over the
// connection; the screen shows the refusals and asks the questions.

#include "pos/prodaja/DugmadPanela.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/TimeriProdaje.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos::dijalozi {
struct KupacR1R2;
} // namespace pos::dijalozi

namespace pos::klasicna {

// The till's row the classic screen starts from (`nadena` false when the entity has no till of
// that mark).
struct BlagajnaKlasicneProdaje {
    bool nadena = false;
    QString ID, PoslovnaJedinicaID, DefDokumentFakturiranjaID, DefDokumentNaKreditID;
};

// The day and shift an interrupted receipt was rung up in.
struct SmjenaPrekinutogRacuna {
    QDate datum;
    QString smjenaID;
    int smjenaOznaka = 0;
};

// The till's screen settings: the goods buttons hidden after a choice, the favourites bar, the
// three grids' layouts, the card terminal, the print at once, the idle seconds before the
// automatic position display (0: off).
struct PostavkeKlasicneBlagajne {
    bool SakrijDugmadRobePoIzboruRobe = false, PrikazFavoriteBar = false, OdmahIspisiRacun = false;
    prodaja::RasporedMreze roba, klasifikatori, favoriti;
    QString PaymentPosID;
    int sekundiPrikazaPozicija = 0;
};

// The background checks' settings of the unit and the till: the intervals, the till's timed sales
// terms, the product's web service root, and the unit's KEKS Pay terminal.
struct ProvjereKlasicneBlagajne {
    prodaja::PostavkeTimera timeri;
    QString keksPayTid;
};

// The goods of an item as the serial numbers' entry needs them (`nadena` false without the item).
struct SerijskaRobaStavke {
    bool nadena = false, unosSerijskogBroja = false;
    QString naziv;
    double kolicina = 0;
};

// A row of a lookup list: the key as the table holds it and the name shown.
struct StavkaPopisa {
    QString ID, naziv;
};

// The position header's number and day (`nadeno` false without the header).
struct BrojIDatumRacuna {
    bool nadeno = false;
    QString broj;
    QDate datum;
};

// An item as the activity log describes it.
struct OpisStavkeRacuna {
    QString naziv, jedinicaMjere, pozicija;
    double kolicina = 0;
    bool poslanoKuhinji = false;
};

class KlasicniRacun {
public:
    KlasicniRacun(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t) : conn_(conn), t_(t) {}

    BlagajnaKlasicneProdaje UcitajBlagajnu(const QString& radnaOrganizacijaID, int oznaka) const;
    // The interrupted receipt's day and shift; none when its header has no day or shift.
    std::optional<SmjenaPrekinutogRacuna> SmjenaPrekinutog() const;
    // The highest position of the header table (0 without one); whether there is a header.
    int ZadnjaPozicija() const;
    bool ImaZaglavlje() const;
    // The clerk's name (of an active clerk only when asked; empty otherwise).
    QString ImeDjelatnika(const QString& djelatnikID, bool samoAktivan) const;
    // The clerk written into the header unless already there.
    void PostaviDjelatnika(const QString& djelatnikID, const QString& ime) const;
    // The unit charges the consumption tax, the return fee.
    std::pair<bool, bool> PorezIPovratnaJedinice(const QString& poslovnaJedinicaID) const;
    // The till's flag of the column `stupac` (0 when not set).
    int ZastavicaBlagajne(const QString& blagajnaID, const char* stupac) const;
    // The till's screen settings (the grids' defaults without a till row).
    PostavkeKlasicneBlagajne PostavkeBlagajne(const QString& blagajnaID) const;
    // The buyer whose discounts the till gives every receipt (none: empty).
    QString ZadaniKupac(const QString& blagajnaID) const;
    // The day of the position's header while it has no buyer; none otherwise.
    std::optional<QDate> DatumBezKupca(int pozicija) const;

    // `filter` is the items' condition of the course shown (" WHERE Slijed = n") or empty.
    // The items in their order for the grid; the items as the search lists them; their total.
    void OtvoriStavke(ado::TADOQuery& q, const QString& filter) const;
    void OtvoriPretraguStavki(ado::TADOQuery& q, const QString& filter) const;
    double IznosUkupno(const QString& filter) const;
    // An item (any item for an empty key) was already sent to the kitchen.
    bool PoslanaKuhinji(const QString& stavkaID) const;
    // The item's value of the column, 0 when empty.
    double VrijednostStavke(const QString& stavkaID, const QString& stupac) const;
    // The item's own discount written; the rebate it gives with the receipt's two discounts.
    double PostaviPopustStavke(const QString& stavkaID, double popustPosto) const;
    // Every item dropped, with their attributes and serial numbers (the header stays).
    void ObrisiStavke() const;

    // The till has positions (tables) at all.
    bool ImaPozicijaBlagajne() const;
    // The header's number (empty without a header); the day of the position's header (invalid
    // without one).
    QString BrojRacuna() const;
    QDate DatumPozicije(int pozicija) const;
    // The shift written to the position's header.
    void PostaviSmjenu(int pozicija, const QString& smjenaID, int smjenaOznaka) const;
    // The item's goods for the serial numbers' entry.
    SerijskaRobaStavke RobaStavke(const QString& stavkaID) const;
    // The receipt has items; the position still has its header.
    bool ImaStavki() const;
    bool ImaPoziciju(int pozicija) const;
    // The position's header and items dropped, in one transaction.
    void ObrisiPoziciju(int pozicija) const;
    // The active partners the buyer is chosen from; the buyer's cost centres in the entity.
    QList<StavkaPopisa> Kupci() const;
    QList<StavkaPopisa> MjestaTroska(const QString& kupacID, const QString& radnaOrganizacijaID) const;
    // The buyer and cost centre of the position's header (empty when not set or without one).
    std::pair<QString, QString> KupacIMjestoPozicije(int pozicija) const;
    // The buyer with his descriptions and the cost centre (empty: none) written to the position's
    // header in one transaction; the buyer's contact is cleared.
    void SpremiKupcaPozicije(int pozicija, const dijalozi::KupacR1R2& kupac,
                             const QString& mjestoTroskaID) const;
    // The position header's number and day; the items (one item, or all for an empty key) in
    // their order.
    BrojIDatumRacuna BrojIDatum(int pozicija) const;
    QList<OpisStavkeRacuna> OpisiStavki(const QString& stavkaID) const;
    // The OIB of the clerk written to the header (empty without one).
    QString OIBDjelatnika() const;
    // The background checks' settings (no intervals for a unit that is no row).
    ProvjereKlasicneBlagajne PostavkeProvjera(const QString& poslovnaJedinicaID,
                                              const QString& blagajnaID) const;

private:
    ado::TADOConnection& conn_;
    prodaja::NaziviTempTablica t_;
};

} // namespace pos::klasicna
