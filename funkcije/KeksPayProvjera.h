#pragma once

// The KEKS Pay payment check of a business unit: the shop's paid transactions matched to the
// open till receipts; same-day receipts change their fiscalized payment method, older ones are
// replaced by a reversal and a new paid receipt; tips are recorded and fiscalized; paid
// receipts are marked. A busy flag per unit, taken in one conditional update, keeps two
// workstations from checking one unit at once.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace funkcije {

// The request filter of the KEKS Pay client.
struct TFilter {
    bool FPrikaziJson = false;
    QString FRadnaOrganizacijaID, FPoslovnaJedinicaID, FPOSBlagajnaID;
    QStringList POSBlagajnaZaglavljaID_racuna;
    bool FTimestampFilter = false, FEpochTimeFilter = false;
    QDateTime Ftimestamp_from, Ftimestamp_to, Fepochtime_from, Fepochtime_to;
};

// One paid transaction as the API gives it (all texts); ID is the bill identifier.
struct TOutDataRecord {
    QString ID, amount, tip, sum_amount_cid, cnt_tips_cid, sum_tips_cid, cnt_amount_cid, sum_amount_tid,
        cnt_tips_tid, sum_tips_tid, cnt_amount_tid, timestamp;
};
using KeksPayTransakcije = QMap<QString, TOutDataRecord>;

// What the check uses of the till, the fiscalization and the KEKS Pay client; the composition
// root sets them. Calling one that is unset raises an error naming it.
struct KeksPayUsluge {
    // The API call: true when a dictionary of paid transactions came back.
    std::function<bool(const QString& operacija, const TFilter& filter, KeksPayTransakcije& placene,
                       QString& greska, QString& poruka)>
        PozoviKeksPayAPI;
    std::function<bool(const QString& PoslovnaJedinicaID)> UcitajFiskalniCertifikatPJ;
    std::function<bool(const QString& knjiga, const QString& ZaglavljeID, const QString& nacinPlacanja)>
        FiskalizirajPromjenuNacinaPlacanja;
    std::function<bool(const QString& knjiga, const QString& ZaglavljeID)> FiskalizirajNagradu;
    std::function<bool(const QString& knjiga, const QString& ZaglavljeID)> FiskalizirajRacun;
    std::function<void(const QString& ZaglavljeID)> PonovoIspisiPOSRacun;
    // The till's working date (TfrmMain.DefaultPOSDatum).
    std::function<QDateTime()> DefaultPOSDatum;
};

// The check: nothing when another check of the unit runs (the error stays empty and the
// message as it was); otherwise the flag is taken, the API asked and, without a message, the
// paid transactions processed; the flag is always given back. The message comes back trimmed.
void ProvjeriKeksPayPlacanje(ado::TADOConnection& conn, const KeksPayUsluge& usluge, const QString& operacija,
                             TFilter filter, bool prikaziJson, QString& greska, QString& poruka);

// Sets or clears the unit's busy flag; false for an empty ID or a failure.
bool PostaviKeksPayAktivan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID, bool aktivan);
// Takes the flag when it is free, in one statement; false when another check holds it.
bool ZauzmiKeksPayProvjeru(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID);

// The KEKS Pay card (name like '%KEKS%Pay%'); without one the error "Nije definirana KEKS Pay
// kartica.".
void DohvatiKeksPayKarticu(ado::TADOConnection& conn, QString& greska, QString& KarticaID);

// Processes the paid transactions against the entity's open receipts (another entity's receipt
// of the same label is left alone); what it has to say is shown in one summary box. The result
// output is always empty.
void KeksPay_Novo_Exicute(ado::TADOConnection& conn, const KeksPayUsluge& usluge,
                          const QString& RadnaOrganizacijaID, const KeksPayTransakcije& placene,
                          QString& rezultat);

// An older receipt replaced by a reversal and a new paid receipt; empty on success, else the
// error line. Both are numbered as the till's issued receipts are (the next after its last
// issued receipt, under the counter's lock); one that gets no number is not written.
QString PromijeniNacinPlacanjaStornom(ado::TADOConnection& conn, const KeksPayUsluge& usluge,
                                      const QString& RadnaOrganizacijaID, const QString& ZaglavljeID);
bool StornirajRacunZaKeksPay(ado::TADOConnection& conn, const KeksPayUsluge& usluge,
                             const QString& RadnaOrganizacijaID, const QString& ZaglavljeID);
bool KreirajNoviRacunZaKeksPay(ado::TADOConnection& conn, const KeksPayUsluge& usluge,
                               const QString& RadnaOrganizacijaID, const QString& ZaglavljeID);

} // namespace funkcije
