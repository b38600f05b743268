// The upload of e-invoice payments: registered e-invoices whose ledger item changed since
// their last upload are reported (received before issued) and the rows the service took are
// stamped; a row the service names in its log, or a failed call, leaves the rows as they were.
#include "Knjigovodja.h"
#include "fiskalmodul/ERacuniPomocne.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class ERacunPlacanja : public ::testing::Test {
protected:
    ado::TADOConnection& conn = fiskaltest::knjigovodja();
    std::unique_ptr<fiskalmodul::Transakcija> t;
    fiskalmodul::ERacunUsluge prije = fiskalmodul::eRacunUsluge();
    QString ro, zaglavlje, drugaStavka;
    QStringList poslano;
    // The default answers differ on purpose: the one for URA names no invoice, the one for IRA
    // names I-2. So I-1 and I-2 travel in the same call but only I-1 may be stamped.
    QString odgovorURA = "URA ok", odgovorIRA = QString::fromUtf8("Račun I-2 nije pronađen");

    QString id(const QString& sql, const fiskalmodul::Parametri& p = {}) {
        return fiskalmodul::JednaVrijednost(conn, sql + " RETURNING ID", p).toString();
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        t = std::make_unique<fiskalmodul::Transakcija>(conn); // everything is rolled back
        ro = fiskaltest::subjektAdministratora("(Naziv, PorezniBroj) VALUES ('Alfa', '11111111111')");
        const QString pp = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dobavljac')");
        zaglavlje = id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, Broj, Datum) VALUES (:RO, 1,"
                       " '2026-03-05')",
                       {{"RO", ro}});
        // Ledger items with their open amounts, book rows and registered e-invoices.
        const struct {
            const char* knjiga;
            const char* broj;
            const char* otvoren;
            const char* uploadTime; // empty: never uploaded
        } racuni[] = {{"URA", "U-1", "40", ""},
                      {"URA", "U-2", "5", "2026-03-06"}, // uploaded after its item's last change
                      {"IRA", "I-1", "60", ""},
                      {"IRA", "I-2", "15", ""}};
        // Received invoices are open on the credit side and issued ones on the debit side. U-1
        // thus gets PotrazniOtvoren 40 out of Potrazni 100, and I-1 gets DugovniOtvoren 60 out of
        // Dugovni 100. Every item has the UpdateTime 2026-03-05 10:00, which the upload time of
        // U-2, 2026-03-06, follows.
        for (const auto& r : racuni) {
            const bool ulazni = QString(r.knjiga) == "URA";
            const QString s =
                // The item's amount, of which the open amount is a part.
                id(QString("INSERT INTO FinancijskoStavke (ZaglavljeID, PoslovniPartnerID, %1, %2,"
                           " UpdateTime) VALUES (:Z, :P, CAST(:O AS numeric), 100, '2026-03-05 10:00')")
                       .arg(ulazni ? "PotrazniOtvoren" : "DugovniOtvoren", ulazni ? "Potrazni" : "Dugovni"),
                   {{"Z", zaglavlje}, {"P", pp}, {"O", r.otvoren}});
            fiskalmodul::Izvrsi(
                conn,
                QString("INSERT INTO Financijsko%1 (StavkaID, %2, DatumDokumenta) VALUES (:S, :B,"
                        " '2026-03-01')")
                    .arg(r.knjiga, ulazni ? "BrojUlaznogRacuna" : "BrojIzlaznogRacuna"),
                {{"S", s}, {"B", r.broj}});
            // NULLIF turns the empty upload time into NULL, since an empty string cannot be cast
            // to a timestamp. The electronic id is the invoice number with "e-" before it, so a
            // sent line shows which register row it came from.
            fiskalmodul::Izvrsi(
                conn,
                QString("INSERT INTO Financijsko%1ERacuni (RadnaOrganizacijaID, PoslovniPartnerID,"
                        " BrojRacuna, Datum, eRacunDravikElectronicId, UploadTime) VALUES (:RO, :P, :B,"
                        " '2026-03-01', :E, CAST(NULLIF(:U, '') AS timestamp))")
                    .arg(ulazni ? "Ulazni" : "Izlazni"),
                {{"RO", ro}, {"P", pp}, {"B", r.broj}, {"E", QString("e-") + r.broj}, {"U", r.uploadTime}});
        }
        // Registered, but not in the ledger.
        fiskalmodul::Izvrsi(
            conn,
            "INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, PoslovniPartnerID, BrojRacuna,"
            " Datum, eRacunDravikElectronicId) VALUES (:RO, :P, 'U-3', '2026-03-01', 'e-U-3')",
            {{"RO", ro}, {"P", pp}});
        // An issued invoice whose register row already names another item.
        drugaStavka = fiskalmodul::NoviKljuc();
        // The new key differs from the ledger item of I-1, so the test can tell a kept link from
        // an overwritten one.
        fiskalmodul::Izvrsi(
            conn, "UPDATE FinancijskoIzlazniERacuni SET FinancijskoStavkaID = :S WHERE BrojRacuna = 'I-1'",
            {{"S", drugaStavka}});
        // Writes one entry per call, such as "URA: e-U-1 U-1 40.00 0", where the last digit is
        // Knjizen. The answers are read from the fixture when the call is made, so a test can
        // change them after SetUp. The lambda holds this and must not outlive the fixture.
        fiskalmodul::eRacunUsluge().OznaciPlaceneERacuneKodPosrednika =
            [this](const QVector<fiskalmodul::PlaceniERacun>& r, const QString& knjiga) {
                QStringList l;
                for (const auto& x : r)
                    l << x.eRacunDravikElectronicId + " " + x.BrojRacuna + " " +
                             QString::number(x.Otvoren, 'f', 2) + " " + (x.Knjizen ? "1" : "0");
                poslano << knjiga + ": " + l.join(", ");
                return knjiga == "URA" ? odgovorURA : odgovorIRA;
            };
    }
    void TearDown() override { fiskalmodul::eRacunUsluge() = prije; }

    // Booked flag, item, voucher and whether an upload time is stamped.
    QString zig(const char* registar, const char* broj) {
        // The booked flag has its own column name in each register, KnjizenjeURA or KnjizenjeIRA,
        // so it follows from the register asked for.
        const QString knjizen = QString(registar) == "Ulazni" ? "KnjizenjeURA" : "KnjizenjeIRA";
        // NULL is shown as "-", so a row never stamped reads "- - - ne". PostgreSQL prints a uuid
        // in lower case; upper makes it comparable with the keys the tests hold.
        return fiskalmodul::JednaVrijednost(
                   conn,
                   QString(
                       "SELECT concat(coalesce(%1::text, '-'), ' ', coalesce(upper("
                       "FinancijskoStavkaID::text), '-'), ' ', coalesce(upper("
                       "FinancijskoZaglavljaID::text), '-'), ' ', CASE WHEN UploadTime IS NULL THEN 'ne' ELSE"
                       " 'da' END)"
                       " FROM Financijsko%2ERacuni WHERE BrojRacuna = :B")
                       .arg(knjizen, registar),
                   {{"B", broj}})
            .toString();
    }
    // Gives the key in the same upper-case form as zig, so that the two can be compared as text.
    QString stavka(const char* knjiga, const char* broj) {
        return fiskalmodul::JednaVrijednost(
                   conn,
                   QString("SELECT upper(StavkaID::text) FROM Financijsko%1 WHERE %2 = :B")
                       .arg(knjiga, QString(knjiga) == "URA" ? "BrojUlaznogRacuna" : "BrojIzlaznogRacuna"),
                   {{"B", broj}})
            .toString();
    }
};

} // namespace

TEST_F(ERacunPlacanja, ChangedItemsAreReportedAndTheTakenRowsStamped) {
    EXPECT_EQ(fiskalmodul::OsvjeziPlacanjaERacuna(conn, ro, "Financijsko", "SVE", true),
              "URA ok\r\n\r\n" + odgovorIRA);
    // U-2 is left out because its upload is later than its item's change, and U-3 because it has
    // no ledger item. I-1 is sent with Knjizen 0 although its register row already names an item.
    EXPECT_EQ(poslano, QStringList({"URA: e-U-1 U-1 40.00 0", "IRA: e-I-1 I-1 60.00 0, e-I-2 I-2 15.00 0"}));
    // The uuid text from zig has no braces, so they are removed from the key before comparing.
    const QString z = zaglavlje.toUpper().remove('{').remove('}');
    EXPECT_EQ(zig("Ulazni", "U-1"), "1 " + stavka("URA", "U-1") + " " + z + " da");
    EXPECT_EQ(zig("Ulazni", "U-2"), "- - - da") << "not changed since its upload";
    EXPECT_EQ(zig("Ulazni", "U-3"), "- - - ne");
    EXPECT_EQ(zig("Izlazni", "I-1"), "1 " + drugaStavka.toUpper().remove('{').remove('}') + " " + z + " da")
        << "its item is kept";
    EXPECT_EQ(zig("Izlazni", "I-2"), "- - - ne") << "named in the service's log";

    // Again: only the row the service did not take; then only the received book.
    poslano.clear();
    // U-1 and I-1 now carry an upload time and drop out. With no URA call made, the result is the
    // IRA answer alone, without the blank line that joined the two before.
    EXPECT_EQ(fiskalmodul::OsvjeziPlacanjaERacuna(conn, ro, "Financijsko", "SVE", false), odgovorIRA);
    EXPECT_EQ(poslano, QStringList{"IRA: e-I-2 I-2 15.00 0"});
    poslano.clear();
    // With nothing left to report, the service is not called at all and the result is empty.
    EXPECT_EQ(fiskalmodul::OsvjeziPlacanjaERacuna(conn, ro, "Financijsko", "URA", false), "");
    EXPECT_EQ(poslano, QStringList{});
}

TEST_F(ERacunPlacanja, AFailedCallStampsNothing) {
    odgovorURA = "[Dravik_api] Neuspjelo spajanje";
    // The failure text comes back to the caller unchanged, and the row was sent before it failed.
    // Only the missing stamp tells this case from a successful one.
    EXPECT_EQ(fiskalmodul::OsvjeziPlacanjaERacuna(conn, ro, "Financijsko", "URA", false), odgovorURA);
    EXPECT_EQ(poslano, QStringList{"URA: e-U-1 U-1 40.00 0"});
    EXPECT_EQ(zig("Ulazni", "U-1"), "- - - ne");
    // "PDV" is none of the accepted choices URA, IRA and SVE, and is refused with an exception
    // instead of giving an empty result.
    EXPECT_THROW(fiskalmodul::OsvjeziPlacanjaERacuna(conn, ro, "Financijsko", "PDV", false),
                 std::invalid_argument);
}
