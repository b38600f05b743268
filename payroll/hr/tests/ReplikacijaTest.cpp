// The copy of employees from other business entities into the current one, as the HR clerk
// runs it from "Replikacija": the copy keeps every child row under new keys, its work places
// in the current entity without a unit, and leaves loans and notices behind; a person whose OIB
// the entity already has is not offered.
#include "Kadrovska.h"

#include "framework/TDBGrid.h"
#include "payroll/hr/TfrmKadrovskaReplikacija.h"

#include <QItemSelectionModel>
#include <QPushButton>

using namespace hrtest;

namespace {

class Replikacija : public KadrovskaTest {};

int broj(const QString& sql) {
    return skalar(referent(), sql).toInt();
}

} // namespace

TEST_F(Replikacija, ACopyIntoTheEntityKeepsEveryChildRowUnderNewKeys) {
    // A person of the second entity, entered there with his child rows, a loan and a notice.
    otvori("Kadrovska evidencija", ro2);
    noviDjelatnik("Petra", "Selić", "22222222226");
    const QString posta = sifra("Poste", "10000", "Broj");
    ASSERT_TRUE(dijete(forma->qPrebivalista, {{"OdDatuma", d(2018, 1, 1)},
                                              {"DoDatuma", d(2020, 12, 31)},
                                              {"Adresa", "Savska 1"},
                                              {"PostaID", posta}}));
    ASSERT_TRUE(dijete(forma->qPrebivalista,
                       {{"OdDatuma", d(2021, 1, 1)}, {"Adresa", "Savska 2"}, {"PostaID", posta}}));
    ASSERT_TRUE(dijete(forma->qClanoviObitelji, {{"Ime", "Mia"}, {"Prezime", "Selić"}, {"Dijete", 1}}));
    ASSERT_TRUE(dijete(forma->qOslobodjenja, {{"OdDatuma", d(2024, 1, 1)}}));
    auto rm = radnoMjesto(QDate(2019, 2, 1));
    const QString jedinica =
        skalar(testsupport::connOwner(),
               "INSERT INTO OrganizacijskeJedinice (Naziv, RadnaOrganizacijaID) VALUES ('Uprava', " +
                   kljuc(ro2) + ") RETURNING ID");
    rm.append(std::pair<QString, QVariant>{"OrganizacijskaJedinicaID", jedinica});
    ASSERT_TRUE(dijete(forma->qRadnaMjesta, rm)) << seam.lastText().toStdString();
    ASSERT_TRUE(dijete(
        forma->qZaposlenja,
        {{"OdDatuma", d(2010, 1, 1)}, {"DoDatuma", d(2018, 12, 31)}, {"RadnaOrganizacija", "Prva firma"}}));
    ASSERT_TRUE(
        dijete(forma->qKrediti, {{"Datum", d(2024, 1, 1)}, {"Naziv", "Stambeni"}, {"KreditAktivan", 1}}));
    ASSERT_TRUE(dijete(
        forma->qKadrovskaDjelatniciObavijesti,
        {{"OdDatuma", d(2024, 1, 1)}, {"DoDatuma", d(2024, 12, 31)}, {"TekstObavijesti", "Liječnički"}}));
    ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
    const QString izvor = kljuc(forma->qMain->FieldByName("ID").AsString());
    // A person of the second entity whose OIB the first entity already has.
    djelatnik("Isti", "OIB", "11111111119", QDate(2020, 1, 1));
    otvori("Kadrovska evidencija", ro2);
    noviDjelatnik("Drugi", "OIB", "11111111119");
    ASSERT_TRUE(dijete(forma->qRadnaMjesta, radnoMjesto(QDate(2020, 1, 1))));
    ASSERT_TRUE(spremi());

    payroll::hr::TfrmKadrovskaReplikacija r(nullptr, "Kadrovska evidencija", ro, "Test HR d.o.o.");
    r.RunCreate();
    r.show();
    QStringList ponudjeni;
    for (r.qOstali->First(); !r.qOstali->Eof(); r.qOstali->Next())
        ponudjeni << r.qOstali->FieldByName("Prezime").AsString();
    EXPECT_TRUE(ponudjeni.contains("Selić"));
    EXPECT_FALSE(ponudjeni.contains("OIB"));
    int red = -1;
    for (int i = 0; r.qOstali->Locate("Prezime", "Selić") && i == 0; ++i)
        red = r.qOstali->RecNo() - 1;
    ASSERT_GE(red, 0);
    // The row chosen in the left list, as the user's click chooses it.
    r.grdOstali->clearSelection();
    r.grdOstali->selectionModel()->select(r.grdOstali->model()->index(red, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    r.btnRepliciraj->click();

    const QString novi =
        skalar(referent(), "SELECT ID FROM KadrovskaDjelatnici WHERE OIB = '22222222226' AND ID <> " + izvor);
    ASSERT_FALSE(novi.isEmpty());
    const QString n = kljuc(novi);
    EXPECT_EQ(skalar(referent(), "SELECT Ime || ' ' || Prezime FROM KadrovskaDjelatnici WHERE ID = " + n),
              "Petra Selić");
    struct Tablica {
        const char* ime;
        int redova;
    };
    for (const Tablica& t :
         {Tablica{"KadrovskaDjelatniciPrebivalista", 2}, Tablica{"KadrovskaDjelatniciClanoviObitelji", 1},
          Tablica{"KadrovskaDjelatniciOslobodjenja", 1}, Tablica{"KadrovskaDjelatniciRadnaMjesta", 1},
          Tablica{"KadrovskaDjelatniciZaposlenja", 1}, Tablica{"PlacaKrediti", 0},
          Tablica{"KadrovskaDjelatniciObavijesti", 0}}) {
        SCOPED_TRACE(t.ime);
        EXPECT_EQ(broj(QString("SELECT count(*) FROM ") + t.ime + " WHERE DjelatnikID = " + n), t.redova);
        EXPECT_EQ(broj(QString("SELECT count(*) FROM ") + t.ime + " N JOIN " + t.ime +
                       " S ON S.ID = N.ID WHERE N.DjelatnikID = " + n + " AND S.DjelatnikID = " + izvor),
                  0);
    }
    EXPECT_EQ(skalar(referent(),
                     "SELECT RadnaOrganizacijaID::text || '|' || coalesce(OrganizacijskaJedinicaID::text, "
                     "'bez jedinice') || '|' || to_char(OdDatuma, 'DD.MM.YYYY') FROM "
                     "KadrovskaDjelatniciRadnaMjesta WHERE DjelatnikID = " +
                         n),
              QString(ro).remove('{').remove('}').toLower() + "|bez jedinice|01.02.2019");
    // The source stays as it was, and the copied person now shows in the entity's list.
    EXPECT_EQ(broj("SELECT count(*) FROM KadrovskaDjelatniciRadnaMjesta WHERE DjelatnikID = " + izvor +
                   " AND RadnaOrganizacijaID = " + kljuc(ro2)),
              1);
    EXPECT_FALSE(r.qOstali->Locate("Prezime", "Selić"));
    EXPECT_TRUE(r.qTrenutni->Locate("Prezime", "Selić"));
}

// When an employee of the entity has no OIB, the NOT IN comparison offers nobody.
TEST_F(Replikacija, AnEmployeeWithoutOibInTheEntityLeavesNobodyOffered) {
    djelatnik("Bez", "Oiba", {}, QDate(2022, 1, 1));
    payroll::hr::TfrmKadrovskaReplikacija r(nullptr, "Kadrovska evidencija", ro, "Test HR d.o.o.");
    r.RunCreate();
    r.show();
    EXPECT_TRUE(r.qOstali->IsEmpty());
    r.btnRepliciraj->click();
    EXPECT_TRUE(r.qOstali->IsEmpty());
}
