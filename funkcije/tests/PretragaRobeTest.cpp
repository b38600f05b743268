// The item search of the document forms: reading the search text, and the whole search on a
// small form over a goods list.
#include "funkcije/PretragaRobe.h"

#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDialog>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace funkcije;

TEST(ProtumaciPretraguRobe, NumbersAreCodesTextsAreFilters) {
    const PostavkePretrageRobe obicno;
    PostavkePretrageRobe katalosko;
    katalosko.InicijalnoTraziPoKataloskojOznaci = true;
    PostavkePretrageRobe razmak;
    razmak.PretragaRobeTretirajRazmakKaoAND = true;
    struct Slucaj {
        const char* tekst;
        PostavkePretrageRobe postavke;
        const char* stariFilter;
        PretragaRobe::Nacin nacin;
        const char* kolona;
        const char* filter;
        const char* poruka;
    } slucajevi[] = {
        {"3850123456789", obicno, "", PretragaRobe::Trazi, "BarCode", "",
         "Ne postoji roba s Bar kodom: \"3850123456789\""},
        {"38501234", katalosko, "", PretragaRobe::Trazi, "BarCode", "",
         "Ne postoji roba s Bar kodom: \"38501234\""},
        {"1234567", obicno, "", PretragaRobe::Trazi, "Oznaka", "", "Ne postoji roba s Oznakom: \"1234567\""},
        {"1234567", katalosko, "", PretragaRobe::Trazi, "KataloskaOznaka", "",
         "Ne postoji roba s Kataloškom oznakom: \"1234567\""},
        {"mlij", obicno, "", PretragaRobe::Lista, "Naziv", "Naziv LIKE 'mlij%'",
         "Ne postoji roba Naziv: \"mlij\""},
        {"%mlij", obicno, "", PretragaRobe::Lista, "Naziv", "Naziv LIKE '%mlij%'",
         "Ne postoji roba Naziv: \"%mlij\""},
        {"%mlij%čok", obicno, "", PretragaRobe::Lista, "Naziv", "Naziv LIKE '%mlij%' AND Naziv LIKE '%čok%'",
         "Ne postoji roba Naziv: \"%mlij%čok\""},
        {"mlij  čok", razmak, "", PretragaRobe::Lista, "Naziv", "Naziv LIKE '%mlij%' AND Naziv LIKE '%čok%'",
         "Ne postoji roba Naziv: \"%mlij%čok\""},
        {"#12", obicno, "", PretragaRobe::Lista, "KataloskaOznaka", "KataloskaOznaka LIKE '12%'",
         "Ne postoji roba KataloskaOznaka: \"12\""},
        {"O'Neil", obicno, "", PretragaRobe::Lista, "Naziv", "Naziv LIKE 'O''Neil%'",
         "Ne postoji roba Naziv: \"O'Neil\""},
        {"mlij", obicno, "Aktivan = 1", PretragaRobe::Lista, "Naziv", "Aktivan = 1 AND Naziv LIKE 'mlij%'",
         "Ne postoji roba Naziv: \"mlij\""},
        {"", obicno, "", PretragaRobe::Nista, "", "", ""},
    };
    for (const auto& s : slucajevi) {
        const PretragaRobe p = ProtumaciPretraguRobe(QString::fromUtf8(s.tekst), s.postavke, s.stariFilter);
        EXPECT_EQ(p.nacin, s.nacin) << s.tekst;
        EXPECT_EQ(p.Kolona, s.kolona) << s.tekst;
        EXPECT_EQ(p.Filter, QString::fromUtf8(s.filter)) << s.tekst;
        EXPECT_EQ(p.Poruka, QString::fromUtf8(s.poruka)) << s.tekst;
    }
}

TEST(DohvatiUputeZaPretraguRobe, IsTheWholeHelpText) {
    const QString t = DohvatiUputeZaPretraguRobe();
    EXPECT_EQ(t.size(), 1125);
    EXPECT_TRUE(t.startsWith("Upute za pretragu robe \r\n"));
    EXPECT_TRUE(t.endsWith("nudi se roba čiji NAZIV započinje tim izrazom "));
}

namespace {

// A document form as far as the search needs it.
class Forma : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QWidget forma;
    QWidget* pnlStavkeUnos = new QWidget(&forma);
    QLineEdit* edtRoba = new QLineEdit(pnlStavkeUnos);
    QLineEdit* dbeKolicina = new QLineEdit(pnlStavkeUnos);
    std::unique_ptr<ado::TADOQuery> qRoba, qStavke;

    QLineEdit* edit(const QString& ime) { return forma.findChild<QLineEdit*>(ime); }

    void SetUp() override {
        pnlStavkeUnos->setObjectName("pnlStavkeUnos");
        edtRoba->setObjectName("edtRoba");
        dbeKolicina->setObjectName("dbeKolicina");
        for (const char* ime : {"leRobaOznaka", "leRobaBarKod", "leRobaKataloskaOznaka", "leRobaNaziv",
                                "leRobaNaziv2", "leRobaNaziv3", "leRobaKlasifikator"})
            (new QLineEdit(pnlStavkeUnos))->setObjectName(ime);
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeRoba;"
            " INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode, KataloskaOznaka) VALUES"
            " ('Mlijeko 2,8%', '101', '3850000000017', '12A'), ('Čokoladno mlijeko', '102', NULL, '12B'),"
            " ('Mliječna čokolada', '103', '3850000000024', '77'), ('Kruh', '104', NULL, '55')");
        qRoba = std::make_unique<ado::TADOQuery>(&forma, "qRoba");
        qRoba->SetConnection(&conn);
        qRoba->SQL.SetText(
            "SELECT ID, Naziv, Naziv2, Naziv3, Oznaka, BarCode, ''::citext AS Klasifikator, KataloskaOznaka"
            " FROM FakturiranjeRoba ORDER BY Oznaka");
        qRoba->Open();
        qStavke = std::make_unique<ado::TADOQuery>(&forma, "qStavke");
        qStavke->SetConnection(&conn);
        qStavke->SQL.SetText("SELECT ID, RobaID FROM FakturiranjeStavke");
        qStavke->Open();
        qStavke->Insert();
        forma.show();
    }
    void trazi(const QString& tekst) {
        edtRoba->setText(tekst);
        PronadjiRobuZaStavku(&forma);
    }
};

} // namespace

TEST_F(Forma, ANumberIsLocatedAndWrittenIntoItsLookupEdit) {
    testsupport::ScriptedDialogs dialogs;
    trazi("3850000000024");
    EXPECT_EQ(edit("leRobaBarKod")->text(), "3850000000024");
    EXPECT_EQ(qRoba->FieldByName("Naziv").AsString(), "Mliječna čokolada");
    EXPECT_TRUE(edtRoba->text().isEmpty());
    trazi("104");
    EXPECT_EQ(edit("leRobaOznaka")->text(), "104");
    trazi("105");
    EXPECT_EQ(dialogs.lastText(), "Ne postoji roba s Oznakom: \"105\"");
    EXPECT_EQ(edit("leRobaOznaka")->text(), "104");
}

TEST_F(Forma, ATextOffersThePickListAndTheChosenGoodsFillTheItem) {
    testsupport::ScriptedDialogs dialogs;
    int ponudjeno = 0;
    dialogs.onDialog([&](QDialog&) {
        ponudjeno = qRoba->RecordCount();
        qRoba->Locate("Naziv", QString("Mliječna čokolada"));
        return int(QDialog::Accepted);
    });
    trazi("%mlij%čok");
    EXPECT_EQ(ponudjeno, 2);
    EXPECT_EQ(edit("leRobaNaziv")->text(), "Mliječna čokolada");
    EXPECT_EQ(edit("leRobaOznaka")->text(), "103");
    EXPECT_EQ(edit("leRobaBarKod")->text(), "3850000000024");
    EXPECT_EQ(edit("leRobaKataloskaOznaka")->text(), "77");
    EXPECT_EQ(qStavke->FieldByName("RobaID").AsString(), qRoba->FieldByName("ID").AsString());
    EXPECT_FALSE(qRoba->Filtered());
    EXPECT_EQ(qRoba->FieldByName("Naziv").AsString(), "Mliječna čokolada");
    EXPECT_EQ(qRoba->RecordCount(), 4);
}

TEST_F(Forma, ACancelledPickListLeavesTheItemAndTheListAsTheyWere) {
    testsupport::ScriptedDialogs dialogs;
    qRoba->Locate("Oznaka", QString("104"));
    int ponudjeno = 0;
    dialogs.onDialog([&](QDialog&) {
        ponudjeno = qRoba->RecordCount();
        return int(QDialog::Rejected);
    });
    trazi("mlij");
    EXPECT_EQ(ponudjeno, 2);
    EXPECT_TRUE(edit("leRobaNaziv")->text().isEmpty());
    EXPECT_TRUE(qStavke->FieldByName("RobaID").IsNull());
    EXPECT_FALSE(qRoba->Filtered());
    EXPECT_EQ(qRoba->FieldByName("Oznaka").AsString(), "104");

    trazi("sir");
    EXPECT_EQ(dialogs.lastText(), "Ne postoji roba Naziv: \"sir\"");
    EXPECT_FALSE(qRoba->Filtered());
}

TEST_F(Forma, NothingHappensWithAHiddenPanelOrAnEmptyField) {
    testsupport::ScriptedDialogs dialogs;
    pnlStavkeUnos->hide();
    trazi("101");
    EXPECT_EQ(edtRoba->text(), "101");
    EXPECT_TRUE(edit("leRobaOznaka")->text().isEmpty());
    pnlStavkeUnos->show();
    trazi("");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
