// The paths past the database's hold on closed documents, through the helper the runs call: every
// path the program names is one the database knows, the program user gets a path only with its
// right, and a path is opened only inside a transaction.
#include "funkcije/DopusteniPut.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

using funkcije::DopusteniPut;

namespace {

const DopusteniPut kPutevi[] = {
    DopusteniPut::Prenumeriranje,          DopusteniPut::PreracunZbogKorekcije,
    DopusteniPut::GeneriranjeZaduzenja,    DopusteniPut::ObradaNabavneCijene,
    DopusteniPut::KorekcijaIznosa,         DopusteniPut::UskladaNabavnihCijena,
    DopusteniPut::NabavneIzProsjecnogRUCa, DopusteniPut::KnjizenjeRacunaBlagajne,
    DopusteniPut::RacunIzDokumenata,       DopusteniPut::StornoDokumenta,
    DopusteniPut::AutomatskoZaduzenje,
};

// A path of one document's run is opened for a document key.
bool otvori(ado::TADOConnection& c, DopusteniPut put) {
    c.BeginTrans();
    try {
        const bool r = funkcije::PutZaCijeluTransakciju(put)
                           ? funkcije::OtvoriDopusteniPut(c, put)
                           : funkcije::OtvoriDopusteniPut(c, put, {"{6f1c2d3e-0000-4000-8000-00000000a001}"});
        c.RollbackTrans();
        return r;
    } catch (...) {
        c.RollbackTrans();
        throw;
    }
}

} // namespace

TEST(DopusteniPut, EveryPathIsKnownAndOpensOnlyWithItsRight) {
    ado::TADOConnection& korisnik = testsupport::connMain();
    // A user without a right first.
    const testsupport::BezZadanihPrava bezPrava;
    for (const DopusteniPut p : kPutevi) {
        SCOPED_TRACE(funkcije::NazivPuta(p).toStdString());
        // The administrator has every right: an unknown name would be refused here.
        EXPECT_TRUE(otvori(testsupport::connOwner(), p));
        EXPECT_FALSE(otvori(korisnik, p));
    }
    // A stock clerk may change stock documents: the stock tools open, the purchasing ones do not.
    testsupport::dajPravoModula(QString::fromUtf8("Skladišno poslovanje"), "Izmjena");
    EXPECT_TRUE(otvori(korisnik, DopusteniPut::KorekcijaIznosa));
    EXPECT_TRUE(otvori(korisnik, DopusteniPut::ObradaNabavneCijene));
    EXPECT_FALSE(otvori(korisnik, DopusteniPut::UskladaNabavnihCijena));
    EXPECT_FALSE(otvori(korisnik, DopusteniPut::KnjizenjeRacunaBlagajne));
    // Outside a transaction a mark would end with its statement: a fault of the caller.
    EXPECT_THROW(funkcije::OtvoriDopusteniPut(korisnik, DopusteniPut::KorekcijaIznosa), std::logic_error);
    // The storno opens its path for the documents it names, and those are document keys.
    korisnik.BeginTrans();
    EXPECT_THROW(funkcije::OtvoriDopusteniPut(korisnik, DopusteniPut::StornoDokumenta), std::logic_error);
    EXPECT_THROW(funkcije::OtvoriDopusteniPut(korisnik, DopusteniPut::StornoDokumenta, {"1}'); --"}),
                 std::invalid_argument);
    korisnik.RollbackTrans();
}

// The storno's path, opened through the helper for one closed document, moves that document to
// "S" and leaves another closed document held in the same transaction.
TEST(DopusteniPut, TheStornosPathMovesOnlyTheDocumentItNames) {
    const QString a = "00000000-0000-0000-0000-00000000c0a1";
    const QString b = "00000000-0000-0000-0000-00000000c0b1";
    const auto statusa = [](const char* oznaka) {
        return QString("(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1)").arg(oznaka);
    };
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    for (const auto& [oznaka, naziv] : {std::pair{"Z", "Zaključen dokument"}, {"S", "Storniran dokument"}})
        vlasnik.Execute(
            QString::fromUtf8("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%2' WHERE "
                              "NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                .arg(oznaka, naziv));
    vlasnik.Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID IN (SELECT RacunID FROM "
                    "FakturiranjeZaglavljaReference WHERE TemeljniDokumentID = '" +
                    a + "') OR ID IN ('" + a + "', '" + b + "')");
    vlasnik.Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, StatusKnjizenjaID) VALUES ('" + a +
                    "', 71, '2026-12-19', " + statusa("Z") + "), ('" + b + "', 72, '2026-12-19', " +
                    statusa("Z") + ")");
    const auto oznake = [&] {
        return vlasnik
            .ExecuteScalar(
                "SELECT string_agg(s.Oznaka::text, ' ' ORDER BY z.Broj) FROM FakturiranjeZaglavlja z "
                "JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID IN ('" +
                a + "', '" + b + "')")
            .toString()
            .toStdString();
    };
    testsupport::dajPravoModula(QStringLiteral("Prodaja"), "Dodavanje");
    ado::TADOConnection& korisnik = testsupport::connMain();
    const auto storniraj = [&](const QString& id) {
        korisnik.BeginTrans();
        try {
            // The storno document naming its source comes first, as the storno run writes it.
            korisnik.Execute("WITH n AS (INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum) VALUES "
                             "(gen_random_uuid(), 79, '2026-12-19') RETURNING ID) INSERT INTO "
                             "FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, Storniranje) "
                             "SELECT '" +
                             a + "', n.ID, 1 FROM n");
            EXPECT_TRUE(
                funkcije::OtvoriDopusteniPut(korisnik, DopusteniPut::StornoDokumenta, {"{" + a + "}"}));
            korisnik.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + statusa("S") +
                             " WHERE ID = '" + id + "'");
            korisnik.CommitTrans();
            return true;
        } catch (const ado::EDatabaseError&) {
            korisnik.RollbackTrans();
            return false;
        }
    };
    EXPECT_FALSE(storniraj(b));
    EXPECT_EQ(oznake(), "Z Z");
    EXPECT_TRUE(storniraj(a));
    EXPECT_EQ(oznake(), "S Z");
}

// Lines written together (one statement of several rows): an open document takes them, a closed
// one refuses them, and the generating run's path, opened for the generated document it has just
// made (as the charge generator does), lets them into that one only.
TEST(DopusteniPut, LinesWrittenTogetherPassOnlyIntoOpenDocumentsOrTheOneOnThePath) {
    const QString otvoren = "00000000-0000-0000-0000-00000000c1a1";
    const QString generiran = "00000000-0000-0000-0000-00000000c1a2";
    const QString zakljucen = "00000000-0000-0000-0000-00000000c1a3";
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    for (const auto& [oznaka, naziv] :
         {std::pair{"Z", "Zaključen dokument"}, std::pair{"A", "Generirani dokument"}})
        vlasnik.Execute(
            QString::fromUtf8("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT '%1', '%2' WHERE "
                              "NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = '%1')")
                .arg(oznaka, QString::fromUtf8(naziv)));
    vlasnik.Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID IN ('" + otvoren + "', '" + generiran +
                    "', '" + zakljucen + "')");
    vlasnik.Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, StatusKnjizenjaID) VALUES ('" +
                    otvoren + "', 81, '2026-12-19', NULL), ('" + zakljucen +
                    "', 83, '2026-12-19', (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'Z' LIMIT 1))");
    testsupport::dajPravoModula(QStringLiteral("Prodaja"), "Dodavanje");
    ado::TADOConnection& korisnik = testsupport::connMain();
    const auto dvijeStavke = [&](const QString& id) {
        return "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaNaziv) SELECT '" + id +
               "', g, 'Stavka ' || g FROM generate_series(1, 2) g";
    };
    const auto stavki = [&](const QString& id) {
        return vlasnik
            .ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + id + "'")
            .toInt();
    };
    korisnik.Execute(dvijeStavke(otvoren));
    EXPECT_EQ(stavki(otvoren), 2);

    // One transaction of the generating run: it makes its generated ("A") document, opens its path
    // for it or not, and writes two lines into the target; the refusal's text when refused.
    const auto upisi = [&](const QString& cilj, bool otvoriPut) -> QString {
        korisnik.BeginTrans();
        try {
            korisnik.Execute(
                "INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, StatusKnjizenjaID) VALUES ('" +
                generiran +
                "', 82, '2026-12-19', (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'A' LIMIT 1))");
            if (otvoriPut) {
                EXPECT_TRUE(funkcije::OtvoriDopusteniPut(korisnik, DopusteniPut::GeneriranjeZaduzenja,
                                                         {"{" + generiran + "}"}));
            }
            korisnik.Execute(dvijeStavke(cilj));
            korisnik.CommitTrans();
            return {};
        } catch (const ado::EDatabaseError& e) {
            korisnik.RollbackTrans();
            return QString::fromUtf8(e.what());
        }
    };
    const struct {
        const char* opis;
        QString cilj;
        bool otvoriPut;
        const char* odbijeno; // empty: the lines are taken
    } slucajevi[] = {
        {"a closed document", zakljucen, false, "Dokument se ne može mijenjati jer je zaključen."},
        {"a closed document while the path is open for another", zakljucen, true,
         "Dokument se ne može mijenjati jer je zaključen."},
        {"the generated document without its path", generiran, false,
         "Dokument se ne može mijenjati jer je automatski generirana temeljnica."},
        {"the generated document on its path", generiran, true, ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QString odbijeno = upisi(c.cilj, c.otvoriPut);
        if (*c.odbijeno)
            EXPECT_TRUE(odbijeno.contains(QString::fromUtf8(c.odbijeno))) << odbijeno.toStdString();
        else
            EXPECT_TRUE(odbijeno.isEmpty()) << odbijeno.toStdString();
    }
    EXPECT_EQ(stavki(zakljucen), 0);
    EXPECT_EQ(stavki(generiran), 2);
}
