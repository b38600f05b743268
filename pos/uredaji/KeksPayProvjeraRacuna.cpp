/*
 * Checks the KEKS Pay payments of one till's receipts and builds the services that the check works
 * with. UslugeKeksPayPrograma binds a connection and the session's fiscal object into a set of
 * callbacks; the class keeps such a set and reaches the payment client through it. Both check
 * methods start from the same filter of organization, unit and till, leave the payment check
 * itself to ProvjeriKeksPayPlacanje and return its text trimmed. While that call runs, the shared
 * flag POSProvjeraSlobodna is false, and a scope guard sets it to true again on return or
 * exception.
 */
#include "pos/uredaji/KeksPayProvjeraRacuna.h"

#include "fiskal/TKWF.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/PonovniIspisRacuna.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "pos/uredaji/ApiKeksPayThread.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QScopeGuard>
#include <stdexcept>

namespace pos::uredaji {

namespace {

// Looked up at the moment of the call, so the services can be built before the session has its
// fiscal object. A service that needs it then throws std::logic_error instead of dereferencing
// null.
fiskal::TKWF& fiskalniObjekt() {
    if (!shell::FiskalniObjekt)
        throw std::logic_error("KEKS Pay: the session has no fiscal object");
    return *shell::FiskalniObjekt;
}

} // namespace

bool& POSProvjeraSlobodna() {
    // A function-local static: the reference handed out is to one flag, which starts as free.
    static bool slobodna = true;
    return slobodna;
}

funkcije::KeksPayUsluge UslugeKeksPayPrograma(ado::TADOConnection& conn) {
    funkcije::KeksPayUsluge u;
    // The lambdas copy this pointer, not the connection, so conn must outlive the returned
    // services and whatever object they are moved into.
    ado::TADOConnection* c = &conn;
    u.PozoviKeksPayAPI = [c](const QString& operacija, const funkcije::TFilter& filter,
                             funkcije::KeksPayTransakcije& placene, QString& greska, QString& poruka) {
        return ApiKeksPay(*c).Pozovi(operacija, filter, placene, greska, poruka);
    };
    u.UcitajFiskalniCertifikatPJ = [c](const QString& pj) {
        return funkcije::UcitajFiskalniCertifikatPJ(*c, pj, fiskalniObjekt());
    };
    u.FiskalizirajPromjenuNacinaPlacanja = [c](const QString& knjiga, const QString& id,
                                               const QString& nacin) {
        return funkcije::FiskalizirajPromjenuNacinaPlacanja(*c, fiskalniObjekt(), knjiga, id, nacin, false,
                                                            false);
    };
    u.FiskalizirajNagradu = [c](const QString& knjiga, const QString& id) {
        return funkcije::FiskalizirajNagradu(*c, fiskalniObjekt(), knjiga, id, false, false);
    };
    u.FiskalizirajRacun = [c](const QString& knjiga, const QString& id) {
        return funkcije::FiskalizirajRacun(*c, fiskalniObjekt(), knjiga, id, false, false);
    };
    u.PonovoIspisiPOSRacun = [c](const QString& id) { funkcije::PonovoIspisiPOSRacun(*c, id, false); };
    u.DefaultPOSDatum = [] {
        // Without a main form, or with an invalid date on it, the working date falls back to
        // today; the time part is midnight either way.
        const QDate d = shell::frmMain ? shell::frmMain->radnoMjesto().DefaultPOSDatum : QDate();
        return QDateTime(d.isValid() ? d : QDate::currentDate(), QTime(0, 0));
    };
    return u;
}

ProvjeraKeksPayRacuna::ProvjeraKeksPayRacuna(ado::TADOConnection& conn, funkcije::KeksPayUsluge usluge,
                                             QString radnaOrganizacijaID, QString poslovnaJedinicaID,
                                             QString posBlagajnaID)
    : conn_(conn), usluge_(std::move(usluge)), ro_(std::move(radnaOrganizacijaID)),
      pj_(std::move(poslovnaJedinicaID)), blagajna_(std::move(posBlagajnaID)) {}

QString ProvjeraKeksPayRacuna::UpitRacuna() const {
    // The inner SELECT builds KeksPayId so that the outer WHERE can test it by its alias. With ||
    // a single NULL part makes the whole text NULL, and such a receipt drops out of the list.
    // Receipt number 15 of unit mark P1 and till mark 2, dated in 2024, gives 15_P1_2_2024.
    return "SELECT * FROM (SELECT z.Datum, z.Broj, z.FisIznosUkupno, z.Broj::text || '_' || "
           "pj.FiskalnaOznakaPJ || "
           "'_' || b.FiskalnaOznakaBlagajne || '_' || year(z.Datum)::text AS KeksPayId, z.StatusPlaceno, "
           "z.IskljuciProvjeru AS Provjera, " +
           funkcije::GuidTekst("z.ID") +
           " AS ID FROM POSBlagajnaZaglavlja z JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
           "z.PoslovnaJedinicaID "
           "JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID JOIN FakturiranjeKartice k ON k.ID "
           "= "
           "z.KarticaID WHERE z.RadnaOrganizacijaID = " +
           funkcije::GuidLiteral(ro_) + " AND z.PoslovnaJedinicaID = " + funkcije::GuidLiteral(pj_) +
           " AND z.PosBlagajnaBlagajnaID = " + funkcije::GuidLiteral(blagajna_) +
           " AND k.IspisiKeksPayQRCode = 1 AND pj.KeksPayTid IS NOT NULL AND z.Kartice IS NOT NULL AND "
           "z.Kartice > "
           "0) r WHERE KeksPayId IS NOT NULL ORDER BY Datum DESC, Broj DESC";
}

int ProvjeraKeksPayRacuna::IntervalMs() const {
    const QString t = funkcije::TekstIliPrazno(conn_, "SELECT FTPProvjeriKeksPayUpit_IntervalMinuta FROM "
                                                      "FakturiranjePoslovneJedinice WHERE ID = " +
                                                          funkcije::GuidLiteral(pj_));
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    // A setting of 30 gives 30000; an empty, non-numeric, zero or negative setting gives 0.
    return ok && n > 0 ? n * 1000 : 0;
}

funkcije::TFilter ProvjeraKeksPayRacuna::filter() const {
    // The timestamp fields stay as TFilter sets them; Provjeri fills them when it is given a
    // period.
    funkcije::TFilter f;
    f.FRadnaOrganizacijaID = ro_;
    f.FPoslovnaJedinicaID = pj_;
    f.FPOSBlagajnaID = blagajna_;
    return f;
}

QString ProvjeraKeksPayRacuna::DohvatiKeksPayStatusRacuna() {
    const auto vrati = qScopeGuard([] { POSProvjeraSlobodna() = true; });
    const funkcije::TFilter f = filter();
    QString tekst;
    try {
        funkcije::KeksPayTransakcije placene;
        QString greska;
        if (!usluge_.PozoviKeksPayAPI)
            throw std::logic_error("KeksPayUsluge.PozoviKeksPayAPI nije postavljen");
        usluge_.PozoviKeksPayAPI(QStringLiteral("adviceinfo"), f, placene, greska, tekst);
    } catch (const std::exception& e) {
        // A failed status request, or a service that was not set, becomes the text and goes no
        // further, so the payment check below still runs.
        tekst =
            QStringLiteral("[KeksPay - status računa] Dohvat podataka za provjeru plaćanja računa: \r\n") +
            QString::fromUtf8(e.what());
    }
    POSProvjeraSlobodna() = false;
    // Both checks' lines reach the cashier: the receipts' statuses and, when the unit's check
    // ran, what it found.
    QString greska, poruka = tekst;
    funkcije::ProvjeriKeksPayPlacanje(conn_, usluge_, QStringLiteral("kekstrxqry"), f, false, greska, poruka);
    // poruka went in holding tekst. If the check left it alone, nothing is added, so the statuses
    // are not shown twice; if it became "B" while tekst was "A", the result is "A", a line break
    // and "B".
    if (poruka != tekst && !tekst.trimmed().isEmpty())
        poruka = tekst.trimmed() + QStringLiteral("\r\n") + poruka;
    return poruka.trimmed();
}

QString ProvjeraKeksPayRacuna::Provjeri(const QDate& od, const QDate& doDatuma, bool prikaziJson) {
    const auto vrati = qScopeGuard([] { POSProvjeraSlobodna() = true; });
    funkcije::TFilter f = filter();
    // Both dates must be valid for the period to apply; with one of them missing, the check runs
    // without a period.
    if (od.isValid() && doDatuma.isValid()) {
        f.FTimestampFilter = true;
        f.Ftimestamp_from = QDateTime(od, QTime(0, 0));
        f.Ftimestamp_to = QDateTime(doDatuma, QTime(0, 0));
    }
    POSProvjeraSlobodna() = false;
    QString greska, poruka;
    funkcije::ProvjeriKeksPayPlacanje(conn_, usluge_, QStringLiteral("kekstrxqry"), f, prikaziJson, greska,
                                      poruka);
    return poruka.trimmed();
}

void ProvjeraKeksPayRacuna::IskljuciProvjeru(const QString& zaglavljeID, bool iskljuci) {
    if (zaglavljeID.isEmpty())
        return;
    // The flag is stored as 1 for a receipt taken out and 0 for one put back. UpitRacuna returns
    // it as Provjera and does not filter on it, so a receipt taken out stays in the list and can
    // be put back.
    conn_.Execute(QStringLiteral("UPDATE POSBlagajnaZaglavlja SET IskljuciProvjeru = %1 WHERE ID = ")
                      .arg(iskljuci ? 1 : 0) +
                  funkcije::GuidLiteral(zaglavljeID));
}

} // namespace pos::uredaji
