// A business entity's own bank account is important data: the bookkeeper (a clerk of the three
// ledgers, whose rights write the partners' accounts) neither changes, moves, removes nor adds one
// of the entity's accounts over his own plain login, while a supplier's account he still adds; a
// user given the right to the important data changes the entity's account.
#include "ledger/tests/KorisnikKnjigovodstva.h"
#include "platform/ado/EDatabaseError.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace ledgertest;

namespace {

// The SQLSTATE a statement is refused with; empty when it ran.
QString stanjeNaredbe(ado::TADOConnection& c, const QString& sql) {
    try {
        c.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

} // namespace

TEST(RacuniSubjekta, TheEntitysBankAccountIsChangedOnlyWithTheRightToTheImportantData) {
    ado::TADOConnection& knjigovodja = korisnik();
    const Subjekt& s = subjekt();
    // The entity's account as the administrator enters it.
    const QString racun =
        skalar(vlasnik(), "INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES (" + kljuc(s.ro) +
                              ", 'HR1210010051863000160', 1) RETURNING ID");
    const QString redak =
        "SELECT concat_ws('|', RadnaOrganizacijaID, Broj, Glavni) FROM Racuni WHERE ID = " + kljuc(racun);
    const QString upisan = skalar(vlasnik(), redak);
    ASSERT_EQ(upisan, s.ro + "|HR1210010051863000160|1");

    const QString dobavljacev =
        skalar(knjigovodja, "INSERT INTO Racuni (PoslovniPartnerID, Broj) VALUES (" + kljuc(s.partner) +
                                ", 'HR2323600001101234565') RETURNING ID");
    ASSERT_FALSE(dobavljacev.isEmpty());
    const QString napadi[] = {
        "UPDATE Racuni SET Broj = 'HR5524020061100123456' WHERE ID = " + kljuc(racun),
        "UPDATE Racuni SET Glavni = 0 WHERE ID = " + kljuc(racun),
        "UPDATE Racuni SET RadnaOrganizacijaID = NULL, PoslovniPartnerID = " + kljuc(s.partner) +
            " WHERE ID = " + kljuc(racun),
        "DELETE FROM Racuni WHERE ID = " + kljuc(racun),
        "INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES (" + kljuc(s.ro) +
            ", 'HR5524020061100123456', 1)",
        // The supplier's account made the entity's.
        "UPDATE Racuni SET PoslovniPartnerID = NULL, RadnaOrganizacijaID = " + kljuc(s.ro) +
            " WHERE ID = " + kljuc(dobavljacev),
    };
    for (const QString& n : napadi)
        EXPECT_EQ(stanjeNaredbe(knjigovodja, n), "42501") << n.toStdString();
    EXPECT_EQ(skalar(vlasnik(), redak), upisan);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM Racuni WHERE RadnaOrganizacijaID = " + kljuc(s.ro)),
              "1");
    // The supplier's account stays his to keep.
    EXPECT_EQ(stanjeNaredbe(knjigovodja, "UPDATE Racuni SET Broj = 'HR1723600001101234566' WHERE ID = " +
                                             kljuc(dobavljacev)),
              "");

    const QString ime = "racuni_subjekta_" + QString::number(QCoreApplication::applicationPid());
    auto administrator = testsupport::vezaNovogKorisnika(ime, "Racuni-1");
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    EXPECT_EQ(
        administrator->Execute("UPDATE Racuni SET Broj = 'HR5524020061100123456' WHERE ID = " + kljuc(racun)),
        1);
    EXPECT_EQ(skalar(vlasnik(), redak), s.ro + "|HR5524020061100123456|1");
}
