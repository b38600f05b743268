#pragma once

#include "ledger/Knjige.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
class TParameters;
} // namespace ado

class QVariant;

namespace ledger::knjizenje {

// The logged-in user's settings row of a ledger (FinancijskoPostavke, NeprofitnoPostavke ...) as
// the journal reads it: the posting and
// display periods, the default VAT books, the entry aids and the matching settings.
struct PostavkeKnjizenja {
    QDate KnjizenjeOdDatuma, KnjizenjeDoDatuma; // posting period
    QDate PrikazOdDatuma, PrikazDoDatuma;       // display period
    int KnjizenjeGodina = 0;                    // posting year (0: none)
    QString DefKnjigaURAID, DefKnjigaIRAID;
    bool InicijalizacijaStavke = false;
    bool Predlosci = false; // "Ne koristi predloške kod knjiženja"
    bool UnosProjekta = false;
    QString DefProjektID; // the project a new item starts with while projects are entered
    // The non-profit ledger's funds: whether an item's fund is typed, and the fund it starts with.
    bool UnosFonda = false;
    QString DefFondID;
    std::optional<rtl::Currency> ZatvaranjeOdstupanje;
    bool ZatvaranjeNeGledajMjestoTroska = false;
    // A matching of a paid R2 or import invoice generates the voucher of its VAT at once.
    bool AutomatskoKnjizenjeR2Racuna = false;
    bool AutomatskoKnjizenjeUvozRacuna = false;

    // Whether a date lies within the posting period (both ends included; an open end
    // does not limit).
    bool UPeriodu(const QDate& d) const;
    // The date a new voucher gets: today within the posting period, else its end.
    QDate DatumNoveTemeljnice(const QDate& danas) const;
};

// Reads the ledger's settings of the connection's user (the row of its uid); a user without a
// row gets the row made empty first.
PostavkeKnjizenja UcitajPostavke(ado::TADOConnection& conn, const Knjiga& knjiga = Financijsko());

// The values of a posting screen's voucher list (":ro", ":dok", ":od", ":do"): the entity, the
// document kind the list shows (none when the screen has none) and the period, an open end
// not limiting it.
void ParametriPopisaTemeljnica(ado::TParameters& p, const QString& radnaOrganizacijaID,
                               const QVariant& dokument, const QDate& od, const QDate& doDatuma);

} // namespace ledger::knjizenje
