// The check of a business unit's premises registration before cash invoices are issued, over
// answers of the working-hours service given as text (the service itself is the fiscal module's).
#include "sales/dokumenti/PrijavaPoslovnogProstora.h"

#include "fiskal/FiskalnePoruke.h"
#include "fiskalmodul/PrijaveRadnogVremena.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace sales;

namespace {

// A service answer: the premises' hours from `datumOd` (none when empty), or errors.
QString odgovor(const QString& datumOd, const QStringList& greske = {}) {
    QString x = QStringLiteral("<soap:Envelope xmlns:soap=\"") + fiskal::FiskalnePoruke::kSoapNamespace +
                "\"><soap:Body><tns:DohvatiRadnoVrijemeOdgovor xmlns:tns=\"" +
                fiskal::FiskalnePoruke::kNamespace +
                "\"><tns:PoslovniProstor><tns:Oib>12345678903</tns:Oib><tns:OznPosPr>PJ1</tns:OznPosPr>"
                "<tns:RadnoVrijeme>";
    if (!datumOd.isEmpty())
        x += "<tns:Redovno><tns:DatumOd>" + datumOd + "</tns:DatumOd></tns:Redovno>";
    x += "</tns:RadnoVrijeme></tns:PoslovniProstor>";
    if (!greske.isEmpty()) {
        x += "<tns:Greske>";
        for (const QString& g : greske)
            x += "<tns:Greska><tns:SifraGreske>s006</tns:SifraGreske><tns:PorukaGreske>" + g +
                 "</tns:PorukaGreske></tns:Greska>";
        x += "</tns:Greske>";
    }
    return x + "</tns:DohvatiRadnoVrijemeOdgovor></soap:Body></soap:Envelope>";
}

class PrijavaProstora : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    const QDateTime sada{QDate(2026, 12, 17), QTime(9, 0)};
    int upita = 0;

    QString jedinica(const QString& oznaka, const QString& slanje, const QString& potvrda) {
        auto datum = [](const QString& d) { return d.isEmpty() ? QString("NULL") : "'" + d + "'"; };
        return conn
            .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, FiskalnaOznakaPJ, "
                           "FisDatumVrijemeSlanja, FisDatumVrijemePrijaveNovogRadnogVremena) VALUES ('PJ', " +
                           (oznaka.isEmpty() ? QString("NULL") : "'" + oznaka + "'") + ", " + datum(slanje) +
                           ", " + datum(potvrda) + ") RETURNING ID")
            .toString();
    }
    sales::dokumenti::DohvatRadnogVremena servis(const QString& tekst) {
        return [this, tekst](const fiskalmodul::radnovrijeme::TDohvatAktivnihRadnihVremenaPPZahtjev& z) {
            ++upita;
            EXPECT_EQ(z.OznPosPr, "PJ1");
            EXPECT_EQ(z.VrstaRadnogVremena, "SVE");
            EXPECT_EQ(z.Oib, "12345678903");
            return tekst;
        };
    }
};

TEST_F(PrijavaProstora, NoHoursEmptyAnswersErrorsAndAFailingService) {
    // Both dates known: nothing is asked and the check passes.
    const QString poznata = jedinica("PJ1", "2026-01-02", "2026-03-04");
    EXPECT_TRUE(
        sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(conn, poznata, "12345678903", servis("x"), sada)
            .prijavljen);
    EXPECT_EQ(upita, 0);
    // Without a premises mark the service is not asked and no hours are found.
    sales::dokumenti::ProvjeraPrijaveProstora r = sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(
        conn, jedinica("", "", ""), "12345678903", servis("x"), sada);
    EXPECT_FALSE(r.prijavljen);
    EXPECT_EQ(r.greska, "\r\n[Provjera prijave poslovnog prostora] \r\nNije pronađeno radno vrijeme.");
    EXPECT_EQ(upita, 0);
    // An empty answer.
    r = sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(conn, jedinica("PJ1", "", ""), "12345678903",
                                                           servis(""), sada);
    EXPECT_EQ(r.greska,
              "\r\n[Provjera prijave poslovnog prostora] \r\n Nije moguće dohvatiti podatke sa servisa.");
    EXPECT_TRUE(r.obavijest.isEmpty());
    // No answer: the service is out of reach, not the premises unregistered.
    EXPECT_TRUE(r.nedostupan);
    // Errors with texts are collected; blank texts leave "not found".
    r = sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(
        conn, jedinica("PJ1", "", ""), "12345678903",
        servis(odgovor({}, {"Prostor nije prijavljen.", "Neispravan OIB."})), sada);
    EXPECT_EQ(r.greska, "\r\nProstor nije prijavljen.\r\nNeispravan OIB.");
    EXPECT_FALSE(r.nedostupan);
    // The notice for the web API: the same texts on one line.
    EXPECT_EQ(r.obavijest, "Prostor nije prijavljen.Neispravan OIB.");
    r = sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(conn, jedinica("PJ1", "", ""), "12345678903",
                                                           servis(odgovor({}, {" "})), sada);
    EXPECT_EQ(r.greska, "\r\n[Provjera prijave poslovnog prostora] \r\nNije pronađeno radno vrijeme.");
    EXPECT_TRUE(r.obavijest.isEmpty());
    // A service that raises: the answer counts as empty and the error goes on.
    const QString pj = jedinica("PJ1", "", "");
    EXPECT_THROW(sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(
                     conn, pj, "12345678903",
                     [](const auto&) -> QString { throw std::runtime_error("veza prekinuta"); }, sada),
                 std::runtime_error);
    EXPECT_EQ(upita, 3);
}

TEST_F(PrijavaProstora, FoundHoursSetTheSendingDateAndAskForConfirmation) {
    // Found while the sending date is empty: it is set, the check passes, and the confirmation
    // says the deadline has passed and how long ago (17.12.2026 is 78 days after 30.09.2026).
    const QString pj = jedinica("PJ1", "", "");
    const sales::dokumenti::ProvjeraPrijaveProstora r = sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(
        conn, pj, "12345678903", servis(odgovor("01.03.2026")), sada);
    EXPECT_TRUE(r.prijavljen) << r.greska.toStdString();
    EXPECT_TRUE(r.greska.isEmpty());
    EXPECT_FALSE(
        conn.ExecuteScalar("SELECT FisDatumVrijemeSlanja FROM FakturiranjePoslovneJedinice WHERE ID = '" +
                           pj + "'")
            .isNull());
    EXPECT_EQ(r.potvrda,
              "Potvrdite prijavljeno radno vrijeme.\r\n\r\nRadno vrijeme je potrebno potvrditi kroz program "
              "najkasnije do 30.09.2026. (Rok je istekao prije 78 dana: radno vrijeme potvrdite ili "
              "prijavite novo što prije.)\r\nPotvrda i unos novog radnog vremena radi se kroz module POS ili "
              "Prodaja - "
              "Posebne obrade - Prijava radnog vremena. \r\n");
    // Only the confirmation missing: the sending date stays as it was.
    const QString druga = jedinica("PJ1", "2026-02-01 08:00", "");
    const sales::dokumenti::ProvjeraPrijaveProstora d = sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(
        conn, druga, "12345678903", servis(odgovor("01.03.2026")),
        QDateTime(QDate(2026, 9, 20), QTime(8, 0)));
    EXPECT_TRUE(d.prijavljen);
    EXPECT_TRUE(d.potvrda.contains("(Ostalo je još 10 dana za potvrdu"));
    // On the deadline's own day none is left, and it has not passed.
    EXPECT_TRUE(sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(
                    conn, druga, "12345678903", servis(odgovor("01.03.2026")),
                    QDateTime(QDate(2026, 9, 30), QTime(15, 0)))
                    .potvrda.contains("(Ostalo je još 0 dana za potvrdu"));
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT FisDatumVrijemeSlanja FROM FakturiranjePoslovneJedinice WHERE ID = '" +
                           druga + "'")
            .toDateTime(),
        QDateTime(QDate(2026, 2, 1), QTime(8, 0)));
}

// The hours found but not confirmed are shown for confirmation in the working-hours dialog.
TEST_F(PrijavaProstora, TheConfirmationShowsTheFoundHoursUnderItsText) {
    const sales::dokumenti::ProvjeraPrijaveProstora r = sales::dokumenti::ProvjeriPrijavuPoslovnogProstora(
        conn, jedinica("PJ1", "", ""), "12345678903", servis(odgovor("01.03.2026")), sada);
    ASSERT_FALSE(r.potvrda.isEmpty());
    sales::dokumenti::ProvjeraPrijaveProstora p = r;
    p.odgovor.PoslovniProstorRadnoVrijeme.RadnoVrijeme.Redovno.Napomena = "Ljeti do 22 sata";
    testsupport::ScriptedDialogs seam;
    int prikazano = 0;
    seam.onShownDialog([&](QDialog& d) {
        ++prikazano;
        auto* grid = dynamic_cast<fiskalmodul::TfrmPorukaRadnoVrijemeGrid*>(&d);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(d.windowTitle(), "Radno vrijeme");
        EXPECT_EQ(grid->stPoruka->text(), r.potvrda.trimmed());
        EXPECT_EQ(grid->labNapomena->text(), "Napomena: Ljeti do 22 sata");
        d.reject();
    });
    sales::dokumenti::PrikaziPotvrduRadnogVremena(p, nullptr);
    EXPECT_EQ(prikazano, 1);
    // Nothing to confirm: no dialog (an unscripted one would fail the test).
    sales::dokumenti::PrikaziPotvrduRadnogVremena(sales::dokumenti::ProvjeraPrijaveProstora{}, nullptr);
}

} // namespace
