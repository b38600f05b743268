// The day statuses of a till: closing and deleting a day refused while a receipt of it is
// parked or not posted, or (deleting) while the day has turnover; a new row's start values.
#include "pos/postavke/StatusiBlagajne.h"
#include "IsporuceniRedoviBlagajne.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/postavke/TfrmPOSBlagajnaPostavke.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace pos::postavke;

namespace {

const QString kNezavrseni = "Za izabranu POS blagajnu i datum postoje nezavršeni računi!";
const QString kNeproknjizeni = "Za izabranu POS blagajnu i datum nisu zaključeni svi računi!";

// Till 5 of one unit on 14 March 2026, and its posting statuses.
struct Dan {
    ado::TADOConnection& c = testsupport::connMain();
    QString ro, pj, blagajna, statusZ, statusN;
    ZapisPOS z;
    Dan() {
        testsupport::vlasnikVeze(c).Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_pos_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
        // The entity, its selling unit (the sales' default one) and till 5 as the administrator
        // saves them in their registers.
        ro = postest::subjektIzRegistra({{"Naziv", "Bistro d.o.o."}});
        pj = postest::jedinicaIzRegistra(ro, {{"Naziv", "Bistro"}, {"Prodaja", 1}});
        postest::izmijeniSubjektURegistru(ro, {{"ProdajaDefaultPoslovnaJedinicaID", postest::uViticama(pj)}});
        blagajna = postest::spremiURegistarPOS(
            "TfrmPOSBlagajne",
            {{"Oznaka", 5},
             {"Naziv", "Bar"},
             {"PoslovnaJedinicaID", postest::uViticama(pj)},
             {"DefDokumentFakturiranjaID", postest::uViticama(postest::racuniKrajnjePotrosnje(c))}},
            ro);
        // The shipped statuses: the closed document's, and the reserved one of a receipt not closed.
        statusZ = postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'Z'");
        statusN = postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'R'");
        z = {{"#RO", ro},
             {"PoslovnaJedinicaID", pj},
             {"POSBlagajnaID", blagajna},
             {"Datum", "2026-03-14"},
             {"Zakljucena", "1"}};
    }
    // A receipt parked on a table position of the till on that day, with one item.
    QString parkiraj() {
        const QString zaglavlja = "_POS_Pozicije_5_Zaglavlja_" + QString(32, 'a');
        const QString stavke = "_POS_Pozicije_5_Stavke_" + QString(32, 'a');
        testsupport::vlasnikVeze(c).Execute("CREATE TABLE " + zaglavlja +
                                            " (ID uuid, PosBlagajnaBlagajnaID uuid, Datum timestamp)");
        testsupport::vlasnikVeze(c).Execute("CREATE TABLE " + stavke + " (ID uuid)");
        c.Execute("INSERT INTO " + zaglavlja + " VALUES (gen_random_uuid(), '" + blagajna +
                  "', '2026-03-14 09:30')");
        c.Execute("INSERT INTO " + stavke + " VALUES (gen_random_uuid())");
        return zaglavlja;
    }
    void racun(const QString& status) {
        c.Execute("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "POSBlagajnaBlagajnaID, "
                  "Datum, StatusKnjizenjaID) VALUES ('" +
                  ro + "', '" + pj + "', '" + blagajna + "', '2026-03-14 10:00', '" + status + "')");
    }
};

QString prvaPoruka(const std::vector<GreskaPOS>& g) {
    return g.empty() ? QString() : g.front().poruka.section("\r\n", 0, 0);
}

} // namespace

TEST(StatusiBlagajne, ClosingADayWaitsForParkedAndUnpostedReceipts) {
    Dan d;
    EXPECT_EQ(prvaPoruka(ProvjeriStatusBlagajne(d.c, d.z)), "");
    const QString parkiran = d.parkiraj();
    EXPECT_EQ(prvaPoruka(ProvjeriStatusBlagajne(d.c, d.z)), kNezavrseni);
    ZapisPOS otvoren = d.z;
    otvoren["Zakljucena"] = "0";
    EXPECT_EQ(prvaPoruka(ProvjeriStatusBlagajne(d.c, otvoren)), ""); // an open day is never refused
    ZapisPOS drugiDan = d.z;
    drugiDan["Datum"] = "2026-03-15";
    EXPECT_EQ(prvaPoruka(ProvjeriStatusBlagajne(d.c, drugiDan)), "");

    // The parked receipt finished: one receipt of the day is not posted yet.
    testsupport::vlasnikVeze(d.c).Execute("DROP TABLE " + parkiran + ", " +
                                          QString(parkiran).replace("_Zaglavlja_", "_Stavke_"));
    d.racun(d.statusZ);
    d.racun(d.statusN);
    EXPECT_EQ(prvaPoruka(ProvjeriStatusBlagajne(d.c, d.z)), kNeproknjizeni);
    d.c.Execute("UPDATE POSBlagajnaZaglavlja SET StatusKnjizenjaID = '" + d.statusZ + "'");
    EXPECT_EQ(prvaPoruka(ProvjeriStatusBlagajne(d.c, d.z)), "");
}

TEST(StatusiBlagajne, DeletingADayWaitsForParkedReceiptsAndRefusesTurnover) {
    Dan d;
    EXPECT_EQ(prvaPoruka(ProvjeriBrisanjeStatusaBlagajne(d.c, d.z)), "");
    d.parkiraj();
    EXPECT_EQ(prvaPoruka(ProvjeriBrisanjeStatusaBlagajne(d.c, d.z)), kNezavrseni);
    Dan bezParkiranih;
    bezParkiranih.racun(bezParkiranih.statusZ);
    const std::vector<GreskaPOS> g = ProvjeriBrisanjeStatusaBlagajne(bezParkiranih.c, bezParkiranih.z);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_TRUE(g[0].poruka.startsWith("Za ovu POS blagajnu i dokument na datum "));
    EXPECT_TRUE(
        g[0].poruka.endsWith(" već postoji promet.\r\n\r\nBrisanje statusa POS blagajne nije moguće."));
}

TEST(StatusiBlagajne, NewRowStartsTodayOnTheEntitysDefaultUnit) {
    testsupport::postaviNeutralneKuke();
    auto& h = framework::shellHooks();
    h.connMain = &testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Dan d;
    TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSStatusiBlagajne"), d.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    f.qMain->Insert();
    EXPECT_EQ(f.qMain->FieldByName("PoslovnaJedinicaID").AsString().remove('{').remove('}').toLower(), d.pj);
    EXPECT_EQ(f.qMain->FieldByName("Datum").AsDateTime().date(), QDate::currentDate());
    f.dbnPC->Button(framework::nbCancel)->click();
    EXPECT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    testsupport::postaviNeutralneKuke();
}

// A closed day is reopened, corrected or deleted in the till's and in the cash-sales register's
// status form by a user who may clear a closed document's status ("Postavke" and
// "KontrolaStatusaDokumenata"); the cashier is told why not and the row stays as it was.
TEST(StatusiBlagajne, AClosedDayIsCorrectedByTheStatusControlAlone) {
    const QString kontrolor = "statusi_kontrolor_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(kontrolor, "Statusi-1");
    // The controller: the settings and status-control rights, and the writes of the two registers'
    // modules whose days he corrects, as the administrator gives them.
    for (const char* pravo : {"Postavke", "KontrolaStatusaDokumenata"})
        testsupport::dajOpcePravoKorisniku(kontrolor, QString::fromLatin1(pravo));
    for (const char* modul : {"POS blagajna", "Prodaja"})
        for (const char* pravo : {"Pristup", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(kontrolor, QString::fromUtf8(modul),
                                                 QString::fromLatin1(pravo));
    // The cashier: the till's right alone (not the default sales clerk's rights).
    testsupport::oduzmiZadanaPrava();
    testsupport::dajPravoModula("POS blagajna", "Pristup");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = kontrolor;
    p.Password = "Statusi-1";
    ado::TADOConnection vezaKontrolora;
    vezaKontrolora.Open(p);

    const QString zakljucen =
        "\r\n\r\nZaključeni dan ispravlja ili briše korisnik s pravom kontrole statusa dokumenata.";
    enum Radnja { Otvori, Gotovina, Obrisi };
    const struct {
        bool kontrola;
        Radnja radnja;
        QString poruka;
        const char* poslije; // the closed day's mark and counted euro, as the owner reads them
    } slucajevi[] = {
        {false, Otvori, "Dan blagajne je zaključen i ne može se mijenjati ni ponovno otvoriti." + zakljucen,
         "1 40.00"},
        {false, Gotovina, "Dan blagajne je zaključen i ne može se mijenjati ni ponovno otvoriti." + zakljucen,
         "1 40.00"},
        {false, Obrisi,
         "Ne može se obrisati.\r\n\r\nDan blagajne je zaključen i ne može se obrisati." + zakljucen,
         "1 40.00"},
        {true, Otvori, "", "0 40.00"},
        {true, Gotovina, "", "1 38.50"},
        {true, Obrisi, "", "-"},
    };
    // The till's form and the cash-sales register's, each over its own table.
    const struct {
        const char* klasa;
        const char* modul;
        QString tablica;
        QString blagajna; // the till column of the till's table (the value is the fixture's till)
    } forme[] = {{"TfrmPOSStatusiBlagajne", "POS blagajna", "POSBlagajnaStatusiBlagajne", "POSBlagajnaID"},
                 {"TfrmFakturiranjeStatusiBlagajne", "Prodaja", "FakturiranjeStatusiBlagajne", ""}};
    for (const auto& forma : forme)
        for (const auto& s : slucajevi) {
            SCOPED_TRACE(QString("%1 %2 %3").arg(forma.klasa).arg(s.kontrola).arg(s.radnja).toStdString());
            testsupport::postaviNeutralneKuke();
            auto& h = framework::shellHooks();
            ado::TADOConnection& veza = s.kontrola ? vezaKontrolora : testsupport::connMain();
            h.connMain = &veza;
            testsupport::ScriptedDialogs seam;
            Dan d;
            const QString id = testsupport::connOwner()
                                   .ExecuteScalar("INSERT INTO " + forma.tablica +
                                                  " (PoslovnaJedinicaID, Datum, GotovinaEUR, "
                                                  "Zakljucena" +
                                                  (forma.blagajna.isEmpty() ? "" : ", " + forma.blagajna) +
                                                  ") VALUES ('" + d.pj + "', '2026-03-14', 40, 1" +
                                                  (forma.blagajna.isEmpty() ? "" : ", '" + d.blagajna + "'") +
                                                  ") RETURNING ID")
                                   .toString();
            const auto stanje = [&] {
                return testsupport::connOwner()
                    .ExecuteScalar(
                        "SELECT coalesce((SELECT Zakljucena || ' ' || GotovinaEUR::numeric(9, 2) FROM " +
                        forma.tablica + " WHERE ID = '" + id + "'), '-')")
                    .toString()
                    .toStdString();
            };
            TfrmRegistarPOS f(nullptr, forma.modul, *NadjiRegistarPOS(forma.klasa), d.ro);
            f.RunCreate();
            f.show();
            ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
            ASSERT_EQ(f.qMain->RecordCount(), 1);
            if (s.radnja == Obrisi) {
                seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
                f.dbnCommand->Button(framework::nbDelete)->click();
            } else {
                f.qMain->Edit();
                if (s.radnja == Otvori)
                    f.qMain->FieldByName("Zakljucena").SetAsInteger(0);
                else
                    f.qMain->FieldByName("GotovinaEUR").SetAsFloat(38.5);
                f.dbnPC->Button(framework::nbPost)->click();
            }
            QStringList poruke; // what the user is told, the delete's question aside
            for (const auto& m : seam.shown())
                if (m.text != "Želite obrisati zapis?")
                    poruke << m.text;
            EXPECT_EQ(poruke.join("|").toStdString(), s.poruka.toStdString());
            EXPECT_EQ(stanje(), s.poslije);
            if (ado::InEditModes(f.qMain->State()))
                f.dbnPC->Button(framework::nbCancel)->click();
        }
    testsupport::postaviNeutralneKuke();
}

TEST(PostavkeKorisnikaPOS, FirstOpeningMakesTheUsersRowAndConfirmStoresTheClerk) {
    testsupport::postaviNeutralneKuke();
    // The clerk Ana as the administrator saves her in the clerks' register.
    const QString ana = postest::djelatnikIzRegistra({{"Ime", "Ana Anić"}});
    auto& h = framework::shellHooks();
    h.connMain = &testsupport::connMain();
    QStringList aktivnosti;
    h.UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma, const QString& akcija,
                           const QString&) { aktivnosti << modul + "/" + forma + "/" + akcija; };
    testsupport::ScriptedDialogs seam;
    auto& c = testsupport::connMain();
    // The signed-in user's own row, as the program opens the window.
    const int ja = c.ExecuteScalar("SELECT uid FROM sysusers WHERE login = current_user").toInt();
    const QString mojRedak = "UserID = " + QString::number(ja);
    c.Execute("DELETE FROM POSBlagajnaPostavke WHERE " + mojRedak);
    {
        // "Odustani" on the first opening keeps the new row, without a clerk.
        TfrmPOSBlagajnaPostavke f(nullptr, "POS blagajna", ja);
        f.RunCreate();
        f.show();
        EXPECT_EQ(f.Caption(), "POS blagajna - Postavke");
        f.btnOdustani->click();
    }
    EXPECT_EQ(
        c.ExecuteScalar("SELECT count(*) || '|' || count(DefFakturiraID) FROM POSBlagajnaPostavke WHERE " +
                        mojRedak)
            .toString(),
        "1|0");
    {
        TfrmPOSBlagajnaPostavke f(nullptr, "POS blagajna", ja);
        f.RunCreate();
        f.show();
        f.qPostavke->FieldByName("DefFakturiraID").SetAsString(ana);
        f.btnPotvrdi->click();
    }
    EXPECT_EQ(
        c.ExecuteScalar(
             "SELECT count(*) || '|' || max(DefFakturiraID::text) FROM POSBlagajnaPostavke WHERE " + mojRedak)
            .toString(),
        "1|" + ana);
    ASSERT_EQ(aktivnosti.size(), 2); // one access row per opening
    for (const QString& a : aktivnosti)
        EXPECT_TRUE(a.startsWith("POS blagajna/") && a.endsWith("Postavke/Pristup")) << a.toStdString();
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    testsupport::postaviNeutralneKuke();
}
