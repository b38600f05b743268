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
    vlasnik.Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID IN ('" + a + "', '" + b + "')");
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
// one refuses them, and a path opened for one closed document lets them into that one only.
TEST(DopusteniPut, LinesWrittenTogetherPassOnlyIntoOpenDocumentsOrTheOneOnThePath) {
    const QString otvoren = "00000000-0000-0000-0000-00000000c1a1";
    const QString a = "00000000-0000-0000-0000-00000000c1a2";
    const QString b = "00000000-0000-0000-0000-00000000c1a3";
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    vlasnik.Execute(QString::fromUtf8("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'Z', 'Zaključen "
                                      "dokument' WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE "
                                      "Oznaka = 'Z')"));
    vlasnik.Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID IN ('" + otvoren + "', '" + a + "', '" + b +
                    "')");
    vlasnik.Execute("INSERT INTO FakturiranjeZaglavlja (ID, Broj, Datum, StatusKnjizenjaID) VALUES ('" +
                    otvoren + "', 81, '2026-12-19', NULL), ('" + a + "', 82, '2026-12-19', (SELECT ID FROM " +
                    "StatusiKnjizenja WHERE Oznaka = 'Z' LIMIT 1)), ('" + b +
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
    try {
        korisnik.Execute(dvijeStavke(a));
        ADD_FAILURE() << "a closed document took new lines";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(
            QString(e.what()).contains(QString::fromUtf8("Dokument se ne može mijenjati jer je zaključen.")))
            << e.what();
    }
    EXPECT_EQ(stavki(a), 0);
    const auto naPutu = [&](const QString& id) {
        korisnik.BeginTrans();
        try {
            EXPECT_TRUE(
                funkcije::OtvoriDopusteniPut(korisnik, DopusteniPut::GeneriranjeZaduzenja, {"{" + a + "}"}));
            korisnik.Execute(dvijeStavke(id));
            korisnik.CommitTrans();
            return true;
        } catch (const ado::EDatabaseError&) {
            korisnik.RollbackTrans();
            return false;
        }
    };
    EXPECT_FALSE(naPutu(b));
    EXPECT_EQ(stavki(b), 0);
    EXPECT_TRUE(naPutu(a));
    EXPECT_EQ(stavki(a), 2);
}
