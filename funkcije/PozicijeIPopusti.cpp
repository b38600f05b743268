/*
 * Finds the sale window that holds a till position's receipt, compares a ledger's latest change
 * with the workstation's clock, and reads a partner's discount from the database. The window
 * functions share RacunPozicije as their test and walk the open forms in reverse tab order, so the
 * rightmost match wins. The two database functions check the names they put into their SQL first,
 * and turn an exception into a message and the result 0, so a caller cannot tell a failure from a
 * real zero.
 */
#include "funkcije/PozicijeIPopusti.h"

#include "funkcije/FormeIUpiti.h"

#include "fiskal/TKWF.h"
#include "framework/ShellHooks.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TDataSet.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>
#include <exception>

namespace funkcije {

namespace {

// Matches the data set's name exactly among those registered for the form, and gives null when
// there is none, which callers have to check.
ado::TDataSet* Upit(QWidget* forma, const QString& naziv) {
    for (ado::TDataSet* ds : ado::registry::dataSetsOf(forma))
        if (ds->Name() == naziv)
            return ds;
    return nullptr;
}

// The sale screen's open receipt belongs to the position.
bool RacunPozicije(QWidget* forma, int pozicija) {
    if (!forma || !JeKlaseForme(forma, "TfrmPOSKnjizenje"))
        return false;
    ado::TDataSet* z = Upit(forma, "qTempZaglavlja");
    // A closed or empty data set has no current receipt, so this comes before the field is read.
    if (!z || !z->Active() || z->IsEmpty())
        return false;
    ado::TField* p = z->FindField("Pozicija");
    // The null test comes first so that a receipt without a position matches no position, not even
    // 0.
    return p && !p->IsNull() && p->AsInteger() == pozicija;
}

// The open windows from the last tab to the first.
QList<QWidget*> OdZadnje() {
    QList<QWidget*> forme = framework::OtvoreneForme();
    std::reverse(forme.begin(), forme.end());
    return forme;
}

} // namespace

bool AktivirajPOSFormuPozicije(int pozicija) {
    for (QWidget* forma : OdZadnje()) {
        if (!RacunPozicije(forma, pozicija))
            continue;
        // A form that does not sit in an MDI subwindow skips this step but still gets the notice
        // and the focus below.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(forma->parentWidget()); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        framework::ShellHooks& h = framework::shellHooks();
        if (h.FormaAktivirana.isSet())
            h.FormaAktivirana(forma);
        // Done last because activating the window can itself move the focus.
        if (auto* roba = forma->findChild<QWidget*>("edtRoba"))
            roba->setFocus();
        return true;
    }
    return false;
}

bool PozicijaOtvorenaUPOSFormi(int pozicija) {
    for (QWidget* forma : OdZadnje()) {
        if (!RacunPozicije(forma, pozicija))
            continue;
        // A matching receipt without items does not end the search; another window further left
        // may hold the same position with items.
        ado::TDataSet* s = Upit(forma, "qTempStavke");
        if (s && s->Active() && !s->IsEmpty())
            return true;
    }
    return false;
}

int RazlikaSatiSistemskoVrijeme(ado::TADOConnection& conn, const QString& prefiks, fiskal::TKWF* kwf) {
    // The prefix becomes part of a table name and cannot be quoted as a value, so a rejected one
    // ends here without a statement or a message.
    if (!JeNaziv(prefiks))
        return 0;
    try {
        // Counts from this computer's clock to the latest change: with the clock at 10:00 and a
        // change stamped 13:00 the result is 3, and a change in the past gives a negative number.
        // A ledger without rows uses the far past date and so never appears to be ahead.
        return conn
            .ExecuteScalar("SELECT datediff('hour', " + DatumVrijemeLiteral(QDateTime::currentDateTime()) +
                           ", ISNULL(MAX(UpdateTime), '1899-12-30')) AS RazlikaSati FROM " + prefiks +
                           "Zaglavlja")
            .toInt();
    } catch (const std::exception& e) {
        const QString poruka = TekstGreske(e);
        if (kwf && kwf->DebugMode())
            kwf->LogAdd("{now}{@15} Funkcije.RazlikaSatiSistemskoVrijeme: " + poruka);
        // A lost connection (the layer's own category or the drivers' texts) gets the hint.
        const QString malo = poruka.trimmed().toLower();
        // The pointer form of the cast gives null for other exception types instead of throwing,
        // and those are then judged by their text alone.
        const auto* db = dynamic_cast<const ado::EDatabaseError*>(&e);
        // The message was lowered before the search, so the texts sought here have to stay in
        // lower case.
        const bool mreza = (db && db->category() == ado::ErrorCategory::Connection) ||
                           malo.contains(QString::fromUtf8("opća mrežna pogreška")) ||
                           malo.contains("general network error") || malo.contains("failed to respond") ||
                           malo.contains("physical connection is not usable");
        PorukaGreske(
            QString::fromUtf8("Greška u dohvatu zadnjeg datuma knjiženja.\r\n") +
            (mreza ? QString::fromUtf8("Došlo je do problema u mreži.\r\nIzađite iz knjiženja i ponovo "
                                       "pokrenite Welmo.")
                   : QString()) +
            "\r\n\r\n" + poruka);
        return 0;
    }
}

double DohvatiPopustPoslovnogPartnera(ado::TADOConnection& conn, const QString& PoslovniPartnerID,
                                      const QString& kolona, const QDate& datum) {
    // The column name is joined into the statement, so only these names get through; any other
    // name, or a partner ID that yields no literal, returns 0 silently.
    static const QStringList kolone = {"Rabat1", "Rabat2", "Provizija", "PopustUzStavku"};
    const QString p = KljucLiteral(PoslovniPartnerID);
    if (!kolone.contains(kolona) || p.isEmpty())
        return 0;
    const QString d = DatumLiteral(datum);
    try {
        // The left joins keep the partner's row when it has no valid conditions or group, and the
        // null column then converts to 0. Of group rows starting on the 1st, 10th and 20th, a date
        // of the 15th takes the one of the 10th.
        return conn
            .ExecuteScalar(
                "SELECT r." + kolona +
                " FROM PoslovniPartneri pp LEFT JOIN PoslovniPartneriUvjetiProdaje u ON "
                "u.PoslovniPartnerID = pp.ID AND u.OdDatuma <= " +
                d + " AND (u.DoDatuma >= " + d +
                " OR u.DoDatuma IS NULL) LEFT JOIN FakturiranjeRabatneSkupineStavke r ON r.ZaglavljeID = "
                "u.RabatnaSkupinaID AND r.OdDatuma = (SELECT max(x.OdDatuma) FROM "
                "FakturiranjeRabatneSkupineStavke x WHERE x.ZaglavljeID = u.RabatnaSkupinaID AND x.OdDatuma "
                "<= " +
                d + ") WHERE pp.ID = " + p + " LIMIT 1")
            .toDouble();
    } catch (const std::exception& e) {
        PorukaGreske(QString::fromUtf8("Greška u dohvatu popusta za poslovnog partnera.\r\n") +
                     TekstGreske(e));
        return 0;
    }
}

} // namespace funkcije
