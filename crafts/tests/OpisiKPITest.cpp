// The descriptions of the book of receipts and expenditures ("Primitak u gotovini" ...), which the
// craftsmen's chart names for each account that goes into the book, are the administration's
// shipped list: the bookkeeper over his own plain login renames, adds or deletes none of them; a
// user given the right to the important data keeps the list.
#include "crafts/tests/Obrtnik.h"
#include "platform/ado/EDatabaseError.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace obrtnicitest;

namespace {

QString stanjeOpisa(ado::TADOConnection& c, const QString& sql) {
    try {
        c.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

} // namespace

TEST(OpisiKPI, TheBookkeeperChangesNoDescriptionOfTheBook) {
    ado::TADOConnection& c = knjigovodja();
    const QString gotovina =
        skalar(vlasnik(), "SELECT ID FROM ObrtniciKPIOpisi WHERE Naziv = 'Primitak u gotovini'");
    ASSERT_FALSE(gotovina.isEmpty()) << "the initial data hold the book's descriptions";
    const QString opisi = "SELECT string_agg(Naziv, '|' ORDER BY Naziv) FROM ObrtniciKPIOpisi";
    const QString isporuceni = skalar(vlasnik(), opisi);
    for (const QString& napad :
         {"UPDATE ObrtniciKPIOpisi SET Naziv = 'Izdatak u gotovini' WHERE ID = '" + gotovina + "'",
          QStringLiteral("INSERT INTO ObrtniciKPIOpisi (Naziv) VALUES ('Primitak izvan knjige')"),
          "DELETE FROM ObrtniciKPIOpisi WHERE ID = '" + gotovina + "'"})
        EXPECT_EQ(stanjeOpisa(c, napad), "42501") << napad.toStdString();
    EXPECT_EQ(skalar(vlasnik(), opisi), isporuceni);

    const QString ime = "opisi_kpi_" + QString::number(QCoreApplication::applicationPid());
    auto administrator = testsupport::vezaNovogKorisnika(ime, "Opisi-1");
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    EXPECT_EQ(stanjeOpisa(*administrator,
                          "UPDATE ObrtniciKPIOpisi SET Naziv = Naziv WHERE ID = '" + gotovina + "'"),
              QString());
}
