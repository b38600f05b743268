#pragma once

// The payment of a till receipt as the payment dialog reads and writes it: the position's header
// (the till's row, the payment split, the buyer and the texts printed on the receipt), its total
// and discounts, the lookups of cards, the till's document kinds, partners and their units and
// buyers, the document kind a partner or its unit buys on, the refusal of a partner who may not
// buy on document, and the header written back. A plain class over the connection; the dialog
// shows the refusals and asks the questions.

#include "framework/Odbijanje.h"
#include "platform/rtl/Currency.h"
#include "pos/prodaja/TempTablice.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
} // namespace ado

namespace pos::prodaja {

// One entry of a lookup box: its key (braced upper case, as the program passes keys) and the
// text shown.
struct StavkaIzbora {
    QString id, naziv;
};

// The position's header as the payment dialog edits it. Keys braced upper case; texts as typed.
struct ZaglavljeNaplate {
    QJsonObject blagajna; // the till's row, columns by lower-case name (read only)
    QString ID, PoslovnaJedinicaID;
    PlacanjaZaglavlja placanja;
    QString KarticaID, DokumentFakturiranjaID, PoslovniPartnerID, PoslovniPartnerKontaktID, MjestoTroskaID;
    QString Opis1, Opis2, Opis3, Opis4, Opis5, Opis6, Opis, Napomena, FisOznakaParagonRacuna;
    QString FakturiraIME, PrikaziNacinPlacanjaOstaloKao; // read only
};

// The header's total and the receipt's two discounts (percentages).
struct UkupnoIPopustiNaplate {
    rtl::Currency ukupno;
    double popust1 = 0, popust2 = 0;
};

// What the card terminal's test request names: the receipt's number, the unit's and till's
// fiscal marks, and the card amount.
struct PodaciTerminalaNaplate {
    QString Broj, FiskalnaOznakaPJ, FiskalnaOznakaBlagajne;
    rtl::Currency Kartice;
};

class NaplataPOSRacuna {
public:
    NaplataPOSRacuna(ado::TADOConnection& conn, const NaziviTempTablica& t) : conn_(conn), t_(t) {}

    // The position's header with its till and unit; throws when the position has none.
    ZaglavljeNaplate UcitajZaglavlje(int pozicija) const;
    // The header's total and discounts (none without a header).
    std::optional<UkupnoIPopustiNaplate> UkupnoIPopusti(int pozicija) const;
    // The key of the position's header row.
    QString IDZaglavlja(int pozicija) const;
    // The card terminal's test data of the position; throws when the position has no header.
    PodaciTerminalaNaplate PodaciTerminala(int pozicija) const;
    // The payment written back into the position's header: amounts, card, document kind (kept
    // when empty), buyer and texts (trimmed, empty ones NULL).
    void SpremiNaplatu(int pozicija, const ZaglavljeNaplate& z) const;

    // The lookups: the cards, the document kinds the till offers (cash invoices aside), the
    // active partners (narrowed by `filter`, a condition of FilterPartnera), a partner's units
    // (for an accommodation unit only its guests staying on the header's date and not billed
    // yet) and its buyers.
    QList<StavkaIzbora> Kartice() const;
    QList<StavkaIzbora> DokumentiBlagajne() const;
    QList<StavkaIzbora> Partneri(const QString& filter) const;
    QList<StavkaIzbora> KontaktiPartnera(const QString& partnerID, const QString& zaglavljeID) const;
    QList<StavkaIzbora> MjestaTroskaPartnera(const QString& partnerID) const;
    // The partners' condition of a sale on credit or on deferral, and the till's status column
    // (a plain column name only, else left out); empty for none.
    static QString FilterPartnera(bool kredit, bool odgoda, const QString& statusStupac);

    // A partner who may not buy on document (nor on credit) is refused.
    framework::Odbijanje ProvjeraProdajeNaDokument(const QString& partnerID) const;
    // The document kind the partner buys on by document (its unit's when the unit has one);
    // none when the partner has none of its own.
    std::optional<QString> DokumentNaDokumentPartnera(const QString& partnerID,
                                                      const QString& kontaktID) const;
    // The unit's own document kind, and the unit's text printed on the receipt.
    std::optional<QString> DokumentKontakta(const QString& kontaktID) const;
    std::optional<QString> OpisKontaktaNaRacunu(const QString& kontaktID) const;

private:
    QList<StavkaIzbora> izbor(const QString& sql) const;

    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
};

} // namespace pos::prodaja
