// A reported payment whose link is removed is copied into the ledger's unlinkings: the form
// by the link's flag and reported track, the invoice side, the payment date and the sign of
// the amount. Expected rows worked out by hand from the fixture below.
#include "fiskalmodul/OdvezePrijavljenihVeza.h"
#include "Knjigovodja.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

struct Slucaj {
    const char* naziv;
    const char* knjiga;
    int iks;
    const char *iznos1, *iznos2;
    const char *status1, *status2;
    const char* vrstaRacuna; // e-invoice kind of the invoice's book row; empty: none
    const char* opisIzvoda;  // description of the payment voucher's kind
    bool prekoStavke;        // through the invoice item (else through the link)
    QStringList retci;
};

const char* kPrijavljen = "PRIJAVLJEN U PU";
const char* kPoslano = "POSLANO IPu";

class Odveze : public ::testing::Test {
protected:
    ado::TADOConnection& conn = fiskaltest::knjigovodja();

    QString id(const QString& sql, const fiskalmodul::Parametri& p = {}) {
        return fiskalmodul::JednaVrijednost(conn, sql + " RETURNING ID", p).toString();
    }

    // An invoice of 9.1.2026 (voucher 7 of 10.1.2026) closed by a payment (voucher 3 of
    // 20.1.2026); the unlinkings the case gives, one line each.
    QStringList odveze(const Slucaj& s) {
        fiskalmodul::Transakcija t(conn); // rolled back
        const QString k = s.knjiga;
        // The e-invoice kinds are the shipped ones (380 an invoice, 381 a credit note).
        const QString ro =
            fiskaltest::subjektAdministratora("(Naziv, PorezniBroj) VALUES ('Alfa', '11111111111')");
        const QString pp =
            id("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Kupac', '22222222222')");
        const QString knjigaPDV = id("INSERT INTO PorezneKnjige (Naziv, eIzvjestavanje) VALUES ('IRA', 1)");
        const auto vrstaDokumenta = [&](const char* naziv, const char* opis) {
            // The shipped description of the kind (IRA, BI, TEM ...).
            const QString o =
                fiskalmodul::JednaVrijednost(conn, "SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = :N",
                                             {{"N", opis}})
                    .toString();
            return id("INSERT INTO " + k +
                          "DokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID) VALUES (:N, :O)",
                      {{"N", QString::fromUtf8(naziv)}, {"O", o}});
        };
        const auto stavka = [&](const QString& dok, int broj, const char* datum, const char* opis) {
            const QString z = id("INSERT INTO " + k +
                                     "Zaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum)"
                                     " VALUES (:RO, :D, :B, CAST(:Dat AS date))",
                                 {{"RO", ro}, {"D", dok}, {"B", broj}, {"Dat", datum}});
            return id("INSERT INTO " + k +
                          "Stavke (ZaglavljeID, Opis, PoslovniPartnerID) VALUES (:Z, :O, :P)",
                      {{"Z", z}, {"O", opis}, {"P", pp}});
        };
        const QString s1 = stavka(vrstaDokumenta("Izlazni računi", "IRA"), 7, "2026-01-10", "R-15");
        const QString s2 = stavka(vrstaDokumenta("Izvod", s.opisIzvoda), 3, "2026-01-20", "Uplata");
        fiskalmodul::Izvrsi(
            conn,
            "INSERT INTO " + k +
                "IRA (StavkaID, KnjigaID, BrojIzlaznogRacuna, DatumDokumenta, eVrstaDokumenta)"
                " VALUES (:S, :K, '15-1-1', '2026-01-09', :V)",
            {{"S", s1}, {"K", knjigaPDV}, {"V", *s.vrstaRacuna ? QVariant(s.vrstaRacuna) : QVariant()}});
        const QString v =
            id("INSERT INTO " + k +
                   "Veze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks, StatusPrijave, PrijavaID,"
                   " DatumPrijave, StatusPrijaveIks, PrijavaIDIks, DatumPrijaveIks) VALUES (:S1, :S2,"
                   " CAST(:I1 AS numeric), CAST(:I2 AS numeric), :Iks, :St1, 'P-1', '2026-01-21', :St2,"
                   " 'P-2', '2026-01-22')",
               {{"S1", s1},
                {"S2", s2},
                {"I1", s.iznos1},
                {"I2", s.iznos2},
                {"Iks", s.iks},
                {"St1", s.status1},
                {"St2", s.status2}});
        if (s.prekoStavke)
            fiskalmodul::ProvjeriPrijavuVezaStavki(conn, ro, k, s1);
        else
            fiskalmodul::ProvjeriPrijavuStavke(conn, ro, k, v);
        QStringList retci;
        ado::TADOQuery q;
        q.SetConnection(&conn);
        const auto d = [](const char* c) {
            return QString("coalesce(to_char(%1, 'YYYY-MM-DD'), '')").arg(c);
        };
        q.SQL.SetText(
            "SELECT concat(coalesce(BrojDokumenta, ''), '|', " + d("DatumIzdavanja") +
            ", '|', OibIzdavatelja, '|', OibPrimatelja, '|', " + d("DatumNaplate") +
            ", '|', NaplaceniIznos::numeric(19,2), '|', NacinPlacanja, '|', NazivDokumenta1, '|',"
            " BrojDokumenta1, '|', " +
            d("DatumDokumenta1") + ", '|', NazivDokumenta2, '|', BrojDokumenta2, '|', " +
            d("DatumDokumenta2") +
            ", '|', Iznos1::numeric(19,2), '|', Iznos2::numeric(19,2), '|', Iks, '|', PrijavaID, '|', " +
            d("DatumPrijave") + ", '|', StatusPrijave) FROM " + k + "Odveze ORDER BY 1");
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            retci << q.Fields(0).AsString();
        return retci;
    }
};

// The payment as the fixture books it, with the fields a case changes.
QString red(const char* broj, const char* izdan, const char* naplata, const char* iznos, const char* nacin,
            const char* iznosi, int iks, const QString& prijava) {
    return QStringList{broj,          izdan,
                       "11111111111", "22222222222",
                       naplata,       iznos,
                       nacin,         QString::fromUtf8("Izlazni računi|7|2026-01-10|Izvod|3|2026-01-20"),
                       iznosi,        QString::number(iks),
                       prijava,       kPrijavljen}
        .join('|');
}

} // namespace

TEST_F(Odveze, EachReportedTrackOfARemovedLinkGivesItsUnlinking) {
    const QString p1 = "P-1|2026-01-21", p2 = "P-2|2026-01-22";
    const Slucaj slucajevi[] = {
        // Both tracks of an invoice-by-payment link: two rows, both with the first track.
        {"iks, oba traga",
         "Financijsko",
         1,
         "100",
         "25.5",
         kPrijavljen,
         kPrijavljen,
         "",
         "BI",
         true,
         {red("15-1-1", "2026-01-09", "2026-01-20", "125.50", "T", "100.00|25.50", 1, p1),
          red("15-1-1", "2026-01-09", "2026-01-20", "125.50", "T", "100.00|25.50", 1, p1)}},
        // A craftsman's book names the invoice by the item's description.
        {"obrtnici",
         "Obrtnici",
         1,
         "100",
         "25.5",
         kPrijavljen,
         kPoslano,
         "",
         "BI",
         true,
         {red("R-15", "2026-01-09", "2026-01-20", "125.50", "T", "100.00|25.50", 1, p1)}},
        // A credit note is paid back; no bank statement: another way of payment.
        {"iks, odobrenje",
         "Neprofitno",
         1,
         "100",
         "25.5",
         kPrijavljen,
         kPoslano,
         "381",
         "TEM",
         false,
         {red("15-1-1", "2026-01-09", "2026-01-20", "-125.50", "O", "100.00|25.50", 1, p1)}},
        // Two items of one side: side 1 is the invoice, paid on its own voucher's date.
        {"bez iks, prvi trag",
         "Financijsko",
         0,
         "100",
         "25.5",
         kPrijavljen,
         kPoslano,
         "",
         "BI",
         false,
         {red("15-1-1", "2026-01-09", "2026-01-10", "-125.50", "T", "100.00|25.50", 0, p1)}},
        {"bez iks, negativno",
         "Financijsko",
         0,
         "-100",
         "-25.5",
         kPrijavljen,
         kPoslano,
         "380",
         "BI",
         true,
         {red("15-1-1", "2026-01-09", "2026-01-20", "125.50", "T", "-100.00|-25.50", 0, p1)}},
        // The second track: side 2 (no book row of its own) with the second track's report.
        {"bez iks, drugi trag",
         "Financijsko",
         0,
         "100",
         "25.5",
         kPoslano,
         kPrijavljen,
         "",
         "BI",
         true,
         {red("", "", "2026-01-10", "125.50", "T", "100.00|25.50", 0, p2)}},
        // Half a cent is rounded away from zero, as the payment was reported (1,005 as 1,01),
        // also for a credit note's refund and for a negative link.
        {"pola centa",
         "Financijsko",
         1,
         "1.005",
         "0",
         kPrijavljen,
         kPoslano,
         "",
         "BI",
         false,
         {red("15-1-1", "2026-01-09", "2026-01-20", "1.01", "T", "1.01|0.00", 1, p1)}},
        {"pola centa, odobrenje",
         "Financijsko",
         1,
         "4.015",
         "0",
         kPrijavljen,
         kPoslano,
         "381",
         "BI",
         false,
         {red("15-1-1", "2026-01-09", "2026-01-20", "-4.02", "T", "4.02|0.00", 1, p1)}},
        {"pola centa, negativno",
         "Financijsko",
         0,
         "-1.015",
         "0",
         kPrijavljen,
         kPoslano,
         "380",
         "BI",
         false,
         {red("15-1-1", "2026-01-09", "2026-01-20", "1.02", "T", "-1.02|0.00", 0, p1)}},
        // The same half cent as the sum of two large amounts of opposite signs.
        {"pola centa, zbroj",
         "Financijsko",
         1,
         "20000000",
         "-19999998.995",
         kPrijavljen,
         kPoslano,
         "",
         "BI",
         false,
         {red("15-1-1", "2026-01-09", "2026-01-20", "1.01", "T", "20000000.00|-19999999.00", 1, p1)}},
        {"nije prijavljena", "Financijsko", 1, "100", "25.5", kPoslano, kPoslano, "", "BI", true, {}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // Compared as text, so that a failure shows the rows.
        EXPECT_EQ(odveze(s).join('\n').toStdString(), s.retci.join('\n').toStdString());
    }
}

TEST_F(Odveze, AnUnknownLedgerIsRefused) {
    EXPECT_THROW(
        fiskalmodul::ProvjeriPrijavuStavke(conn, {}, "Financijsko; DROP TABLE x", fiskalmodul::NoviKljuc()),
        std::invalid_argument);
}
