// Invoices booked twice in a ledger's VAT book within its posting period are listed in the
// message grid; the same number from another partner, in another year, outside the period
// or in a book outside the VAT return is no duplicate.
#include "fiskalmodul/DuploKnjizeniRacuni.h"
#include "Knjigovodja.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class DuploKnjizeniRacuni : public ::testing::Test {
protected:
    ado::TADOConnection& conn = fiskaltest::knjigovodja();
    testsupport::ScriptedDialogs seam;
    QString ro;

    QString id(const QString& sql, const fiskalmodul::Parametri& p = {}) {
        return fiskalmodul::JednaVrijednost(conn, sql + " RETURNING ID", p).toString();
    }

    // Bookings of one ledger, each: partner, voucher number and date, item description,
    // book, invoice number, invoice date and total.
    void knjizi(const QString& k) {
        ro = fiskaltest::subjektAdministratora("(Naziv) VALUES ('Alfa')");
        const QString a = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac A')");
        const QString b = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac B')");
        const QString ira = id("INSERT INTO OpisiPoreznihKnjiga (Naziv) VALUES ('IRA')");
        const QString knj =
            id("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID) VALUES ('IRA', :O)", {{"O", ira}});
        const QString izvan = id("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, NeUlaziUPDVObrazac)"
                                 " VALUES ('IRA izvan PDV', :O, 1)",
                                 {{"O", ira}});
        const QString dok = id("INSERT INTO " + k + "DokumentiKnjizenja (Naziv) VALUES ('Izlazni računi')");
        const struct {
            QString partner;
            int broj;
            const char *datum, *opis;
            QString knjiga;
            const char *racun, *datumRacuna, *iznos;
        } knjizenja[] = {
            {a, 1, "2026-02-01", "R-1", knj, "15", "2026-01-30", "100"},
            {a, 2, "2026-02-03", "R-2", knj, "15", "2026-01-31", "120.5"},
            {b, 3, "2026-02-04", "R-3", knj, "15", "2026-02-01", "10"}, // another partner
            {a, 4, "2026-02-05", "R-1", knj, "16", "2025-12-30", "20"}, // another year than 5
            {a, 5, "2026-02-06", "R-2", knj, "16", "2026-01-05", "80"},
            {a, 6, "2026-02-07", "R-6", izvan, "17", "2026-01-06", "30"}, // book outside the return
            {a, 7, "2026-02-08", "R-7", knj, "17", "2026-01-07", "40"},
            {a, 8, "2025-06-01", "R-8", knj, "15", "2026-01-15", "50"}, // outside the period
        };
        for (const auto& x : knjizenja) {
            const QString z =
                id("INSERT INTO " + k +
                       "Zaglavlja (RadnaOrganizacijaID, PoslovniPartnerID, DokumentKnjizenjaID, Broj,"
                       " Datum) VALUES (:RO, :P, :D, :B, CAST(:Dat AS date))",
                   {{"RO", ro}, {"P", x.partner}, {"D", dok}, {"B", x.broj}, {"Dat", x.datum}});
            // The voucher's partner is its first item's (the database keeps the header so).
            const QString s =
                id("INSERT INTO " + k + "Stavke (ZaglavljeID, Opis, PoslovniPartnerID) VALUES (:Z, :O, :P)",
                   {{"Z", z}, {"O", x.opis}, {"P", x.partner}});
            fiskalmodul::Izvrsi(
                conn,
                "INSERT INTO " + k +
                    "IRA (StavkaID, KnjigaID, BrojIzlaznogRacuna, DatumDokumenta, UkupanIznos) VALUES"
                    " (:S, :K, :R, CAST(:D AS date), CAST(:I AS numeric))",
                {{"S", s}, {"K", x.knjiga}, {"R", x.racun}, {"D", x.datumRacuna}, {"I", x.iznos}});
        }
    }

    // What the message grid showed: its title and one line per booking; empty when none.
    QStringList prikazano(const QString& knjiga, const QString& vrsta) {
        QStringList r;
        seam.onDialog([&r](QDialog& d) {
            auto& g = dynamic_cast<framework::TfrmPorukaDaNeGrid&>(d);
            r << g.windowTitle() + " / " + g.labNaslov->text() + " / " + g.kojiGrid +
                     (g.btnZatvori->isVisibleTo(&g) && !g.btnDa->isVisibleTo(&g) ? " / samo Zatvori" : "");
            for (const auto& x : g.arrZaGridDuploKnjizeniRacuni)
                r << x.DatumKnjizenja.toString("d.M.yyyy") + " " + QString::number(x.BrojDokumenta) + " " +
                         x.Dokument + " " + x.PoslPartner + " " + x.BrojRacuna + " " +
                         QString::number(x.Iznos, 'f', 2);
            return 0;
        });
        fiskalmodul::PrikaziDuploKnjizeneRacune(conn, knjiga, vrsta, ro, QDate(2026, 1, 1),
                                                QDate(2026, 12, 31));
        if (r.isEmpty())
            seam.clear(); // the scripted handler was not used
        return r;
    }
};

} // namespace

TEST_F(DuploKnjizeniRacuni, ABookHoldingAnInvoiceTwiceListsBothBookings) {
    const QString naslov = QString::fromUtf8("DUPLO KNJIŽENI RAČUNI / Postoji 1 duplo knjiženih računa. / "
                                             "DuploKnjizeniRacuni / samo Zatvori");
    const struct {
        const char* knjiga;
        QStringList ocekivano;
    } slucajevi[] = {
        // The invoice number of the book row.
        {"Financijsko",
         {naslov, QString::fromUtf8("1.2.2026 1 Izlazni računi Kupac A 15 100.00"),
          QString::fromUtf8("3.2.2026 2 Izlazni računi Kupac A 15 120.50")}},
        // The craftsmen's books compare the items' descriptions.
        {"Obrtnici",
         {naslov, QString::fromUtf8("3.2.2026 2 Izlazni računi Kupac A R-2 120.50"),
          QString::fromUtf8("6.2.2026 5 Izlazni računi Kupac A R-2 80.00")}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.knjiga);
        fiskalmodul::Transakcija t(conn); // rolled back
        knjizi(s.knjiga);
        EXPECT_EQ(prikazano(s.knjiga, "IRA"), s.ocekivano);
        EXPECT_EQ(prikazano(s.knjiga, "URA"), QStringList{}) << "no received invoices";
    }
}

TEST_F(DuploKnjizeniRacuni, OnlyKnownLedgersAndBooksNameTables) {
    EXPECT_THROW(fiskalmodul::SQLDuploKnjizeniRacuni("Financijsko", "IRA; DROP TABLE x"),
                 std::invalid_argument);
    EXPECT_THROW(fiskalmodul::SQLDuploKnjizeniRacuni("Placa", "IRA"), std::invalid_argument);
}
