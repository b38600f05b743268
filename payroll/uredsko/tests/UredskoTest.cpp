// The office registry as the office clerk keeps it: a program user with the rights of "Uredsko
// poslovanje" (and of human resources, whose form enters the handlers of the acts). The marks the
// office prints against the worked examples, cases numbered within class, dossier and year through
// the registry log, the dossier's partner copied into the case, acts numbered with their registry
// number, the access levels in the log and in the listing, and the listing's checks.
#include "payroll/uredsko/Uredsko.h"
#include "framework/FormRegistry.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/tests/ProzorSubjekta.h"
#include "payroll/hr/Modul.h"
#include "payroll/hr/Registri.h"
#include "payroll/hr/tests/Kadrovska.h"
#include "payroll/uredsko/IspisPredmeta.h"
#include "payroll/uredsko/TfrmUredskoIspisPredmeta.h"
#include "payroll/uredsko/TfrmUredskoUrudzbeniZapisnik.h"
#include "payroll/uredsko/TfrmUredskoUrudzbeniZapisnikFiltriranje.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using payroll::uredsko::TfrmUredskoUrudzbeniZapisnik;

namespace {

TEST(UredskoOznake, TheClassMarkAndTheRegistryNumberAsTheOfficePrintsThem) {
    using namespace payroll::uredsko;
    EXPECT_EQ(KlasaPredmeta("034-01", {2024, 5, 6}, "03", 7), "034-01/2024-03/7");
    EXPECT_EQ(KlasaPredmeta({}, {2024, 5, 6}, "03", 7), "/2024-03/7");
    EXPECT_EQ(KlasaPredmeta("034-01", {2024, 5, 6}, {}, 1), "034-01/2024-/1");
    EXPECT_EQ(UrudzbeniBroj("2170", "1", "02", "3", {2024, 2, 1}, 5), "2170-1-02/3-2024/5");
    EXPECT_EQ(UrudzbeniBroj("2170", {}, "02", {}, {2024, 2, 1}, 5), "2170--02/-2024/5");
    const struct {
        std::optional<int> akt, predmet;
        bool odbijen;
    } razine[] = {{std::nullopt, std::nullopt, false},
                  {1, std::nullopt, true},
                  {1, 1, false},
                  {2, 1, true},
                  {0, std::nullopt, false}};
    for (const auto& r : razine)
        EXPECT_EQ(ProvjeriRazinuAkta(r.akt, r.predmet).isEmpty(), !r.odbijen)
            << r.akt.value_or(-1) << " " << r.predmet.value_or(-1);
}

class Uredsko : public hrtest::KadrovskaTest {
public:
    static void SetUpTestSuite() {
        if (!testsupport::haveTestCluster())
            return;
        hrtest::referent();
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje", "Pregled"})
            testsupport::dajPravoModula(QStringLiteral("Uredsko poslovanje"), QString::fromLatin1(o));
    }
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        KadrovskaTest::SetUp();
        ado::TADOConnection& c = hrtest::referent();
        ado::TADOConnection& v = testsupport::vlasnikVeze(c);
        v.Execute(
            "DELETE FROM UredskoPrilozi; DELETE FROM UredskoVeze; DELETE FROM UredskoPredmetiStavke; DELETE "
            "FROM UredskoPredmetiZaglavlja; DELETE FROM "
            "UredskoDosjei; "
            "DELETE FROM UredskoKlase; DELETE FROM UredskoKnjige; DELETE FROM UredskoPristupiInformacijama");
        ro = hrtest::radnaOrganizacija("Gradski ured d.o.o.");
        // The office's mark of its registry numbers, typed on the page "Uredsko" of its entity.
        {
            std::unique_ptr<masterdata::TfrmRadneOrganizacije> f =
                masterdatatest::otvoriSubjekt(QString(ro).remove('{').remove('}'));
            ASSERT_TRUE(f);
            ASSERT_TRUE(masterdatatest::upisiPolja(*f, {{"OznakaUstanove", QStringLiteral("2170")}}))
                << seam.lastText().toStdString();
        }
        knjiga = hrtest::skalar(
            c, "INSERT INTO UredskoKnjige (Naziv) VALUES ('Urudžbeni zapisnik 2024') RETURNING ID");
        klasa = hrtest::skalar(c, "INSERT INTO UredskoKlase (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                                      hrtest::kljuc(ro) + ", '034-01', 'Uredsko poslovanje') RETURNING ID");
        partner = hrtest::skalar(
            c, "INSERT INTO PoslovniPartneri (Naziv1, KontaktOsoba, Adresa, Mjesto, Telefon) VALUES "
               "('Podnositelj ' || gen_random_uuid(), 'Ivana Horvat', 'Ilica 5', 'Zagreb', "
               "'01 555 123') RETURNING ID");
        dosje = hrtest::skalar(
            c, "INSERT INTO UredskoDosjei (RadnaOrganizacijaID, Oznaka, Naziv, PoslovniPartnerID) "
               "VALUES (" +
                   hrtest::kljuc(ro) + ", '03', 'Zahtjevi', " + hrtest::kljuc(partner) + ") RETURNING ID");
        dosjeBez =
            hrtest::skalar(c, "INSERT INTO UredskoDosjei (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                                  hrtest::kljuc(ro) + ", '04', 'Ostalo') RETURNING ID");
        razina1 = hrtest::skalar(
            c, "INSERT INTO UredskoPristupiInformacijama (Naziv, Razina) VALUES ('Interno', 1) "
               "RETURNING ID");
        razina3 =
            hrtest::skalar(c, "INSERT INTO UredskoPristupiInformacijama (Naziv, Razina) VALUES ('Tajno', 3) "
                              "RETURNING ID");
        postaviRazinu("2");
    }
    void TearDown() override {
        if (zapisnik) {
            for (ado::TADOQuery* q : {zapisnik->qZaglavlja, zapisnik->qStavke})
                if (q->Active() && ado::InEditModes(q->State()))
                    q->Cancel();
            delete zapisnik;
        }
        KadrovskaTest::TearDown();
    }
    // The user's access level as the users screen sets it (the administrator's routine, which keeps
    // the level's row and its number in his rights row, read by the database's row policies); the
    // form reads it through the program's rights. A level without a row of its own gets one.
    static void postaviRazinu(const QString& r) {
        framework::dokumentServisi().PravoKorisnika = [r](const QString& k) {
            return k == QLatin1String("UredskoPristupRazina") ? r : QString();
        };
        ado::TADOConnection& c = hrtest::referent();
        const QString login = rtl::QuotedStr(c.ExecuteScalar("SELECT session_user").toString());
        ado::TADOConnection& v = testsupport::vlasnikVeze(c);
        v.Execute("INSERT INTO Prava (UserID, UserNAME) SELECT uid, login FROM sysusers WHERE login = " +
                  login + " AND NOT EXISTS (SELECT 1 FROM Prava P WHERE P.UserID = sysusers.uid)");
        QString pristup = QStringLiteral("NULL");
        if (!r.isEmpty()) {
            v.Execute(
                "INSERT INTO UredskoPristupiInformacijama (Naziv, Razina) SELECT 'Razina " + r + "', " + r +
                " WHERE NOT EXISTS (SELECT 1 FROM UredskoPristupiInformacijama WHERE Razina = " + r + ")");
            pristup = "(SELECT ID FROM UredskoPristupiInformacijama WHERE Razina = " + r +
                      " ORDER BY Naziv LIMIT 1)";
        }
        v.Execute("SELECT PostaviRazinuPristupaKorisnika((SELECT uid FROM sysusers WHERE login = " + login +
                  "), " + pristup + ")");
    }
    TfrmUredskoUrudzbeniZapisnik* otvoriZapisnik() {
        delete zapisnik;
        zapisnik = new TfrmUredskoUrudzbeniZapisnik(nullptr, "Uredsko poslovanje", ro);
        zapisnik->RunCreate();
        zapisnik->show();
        zapisnik->FormShow();
        return zapisnik;
    }
    QString noviPredmet(const QDate& datum, const QString& k, const QString& d, const QString& pristup = {}) {
        klik(zapisnik->dbnZaglavljaCommand, framework::nbInsert);
        EXPECT_EQ(zapisnik->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        ado::TADOQuery& q = *zapisnik->qZaglavlja;
        q.FieldByName("Datum").SetAsDateTime(QDateTime(datum, QTime()));
        q.FieldByName("KlasaID").SetAsString(k);
        q.FieldByName("DosjeID").SetAsString(d);
        q.FieldByName("Naziv").SetAsString("Zahtjev za dozvolu");
        if (!pristup.isEmpty())
            q.FieldByName("PristupInformacijamaID").SetAsString(pristup);
        klik(zapisnik->dbnZaglavljaPC, framework::nbPost);
        EXPECT_EQ(q.State(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString id = q.FieldByName("ID").AsString();
        // A saved case goes on to its first act; the clerk leaves it for now.
        if (ado::InEditModes(zapisnik->qStavke->State()))
            zapisnik->qStavke->Cancel();
        zapisnik->pcZaglavljaStavke->setCurrentWidget(zapisnik->tsZaglavlja);
        return id;
    }
    QString stupac(const QString& sql) { return hrtest::skalar(hrtest::referent(), sql); }

    QPointer<TfrmUredskoUrudzbeniZapisnik> zapisnik;
    QString knjiga, klasa, partner, dosje, dosjeBez, razina1, razina3;
};

TEST_F(Uredsko, CasesAreNumberedWithinClassDossierAndYear) {
    otvoriZapisnik();
    ASSERT_EQ(zapisnik->cmbFilter->currentText(), QStringLiteral("Urudžbeni zapisnik 2024"));
    // A new case starts on today with number 1.
    klik(zapisnik->dbnZaglavljaCommand, framework::nbInsert);
    EXPECT_EQ(zapisnik->qZaglavlja->FieldByName("Datum").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(zapisnik->qZaglavlja->FieldByName("Broj").AsInteger(), 1);
    zapisnik->qZaglavlja->Cancel();

    noviPredmet({2024, 3, 1}, klasa, dosje);
    const QString drugi = noviPredmet({2024, 6, 1}, klasa, dosje);
    noviPredmet({2025, 1, 10}, klasa, dosje);
    noviPredmet({2024, 7, 1}, klasa, dosjeBez);
    EXPECT_EQ(stupac("SELECT string_agg(Datum::date || ':' || Broj, ' ' ORDER BY Datum) FROM "
                     "UredskoPredmetiZaglavlja"),
              "2024-03-01:1 2024-06-01:2 2024-07-01:1 2025-01-10:1");
    zapisnik->qZaglavlja->Locate("ID", drugi);
    EXPECT_EQ(zapisnik->qZaglavlja->FieldByName("Klasa").AsString().toStdString(), "034-01/2024-03/2");
    // Its date moved to 2025 renumbers it within that year.
    klik(zapisnik->dbnZaglavljaCommand, framework::nbEdit);
    zapisnik->qZaglavlja->FieldByName("Datum").SetAsDateTime(QDateTime({2025, 2, 1}, QTime()));
    EXPECT_EQ(zapisnik->qZaglavlja->FieldByName("Broj").AsInteger(), 2);
    EXPECT_EQ(zapisnik->edtKlasa->text(), "034-01/2025-03/2");
    klik(zapisnik->dbnZaglavljaPC, framework::nbPost);
    EXPECT_EQ(zapisnik->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
}

TEST_F(Uredsko, TheDossiersPartnerGoesIntoTheCaseAndItsActsAreNumbered) {
    otvoriZapisnik();
    const QString id = noviPredmet({2024, 2, 1}, klasa, dosje);
    const QString z = hrtest::kljuc(id);
    EXPECT_EQ(stupac("SELECT concat_ws('|', PodnositeljNaziv, PodnositeljAdresa, PodnositeljMjesto, "
                     "PodnositeljTelefon) "
                     "FROM UredskoPredmetiZaglavlja WHERE ID = " +
                     z),
              "Ivana Horvat|Ilica 5|Zagreb|01 555 123");
    // A dossier without a partner on the saved case asks before the submitter is cleared.
    klik(zapisnik->dbnZaglavljaCommand, framework::nbEdit);
    seam.answer(QMessageBox::Yes, "obzirom da izabrani dosje ne sadrži informaciju o poslovnom partneru?");
    zapisnik->qZaglavlja->FieldByName("DosjeID").SetAsString(dosjeBez);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_TRUE(zapisnik->qZaglavlja->FieldByName("PodnositeljNaziv").IsNull());
    zapisnik->qZaglavlja->FieldByName("DosjeID").SetAsString(dosje);
    klik(zapisnik->dbnZaglavljaPC, framework::nbPost);
    if (ado::InEditModes(zapisnik->qStavke->State()))
        zapisnik->qStavke->Cancel();

    // Two acts handled by the unit 1, department 02 and work place 3 of the office, typed in the
    // HR registries of the office's entity.
    const auto upisi = [this](masterdata::TfrmSifarnik& f, const QList<QPair<QString, QVariant>>& polja) {
        f.show();
        klik(f.dbnCommand, framework::nbInsert);
        for (const auto& [stupac, vrijednost] : polja)
            f.qMain->FieldByName(stupac).SetValue(vrijednost);
        klik(f.dbnPC, framework::nbPost);
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return f.qMain->FieldByName("ID").AsString();
    };
    payroll::hr::TfrmKadrovskaOrganizacijskeJedinice jedinice(nullptr, "Kadrovska evidencija", ro);
    jedinice.RunCreate();
    const QString jedinica = upisi(jedinice, {{"Naziv", "Pisarnica"}, {"UredskoOznaka", "1"}});
    payroll::hr::TfrmKadrovskaOdjeli odjeli(nullptr, "Kadrovska evidencija", ro);
    odjeli.RunCreate();
    const QString odjel =
        upisi(odjeli, {{"Naziv", "Prijem"}, {"OrganizacijskaJedinicaID", jedinica}, {"UredskoOznaka", "02"}});
    framework::FormRegistry registar;
    payroll::hr::registriraj(registar);
    framework::FormArgs args;
    args.Modul = QStringLiteral("Kadrovska evidencija");
    std::unique_ptr<masterdata::TfrmSifarnik> radnaMjesta(
        dynamic_cast<masterdata::TfrmSifarnik*>(registar.create("TfrmKadrovskaRadnaMjesta", nullptr, args)));
    ASSERT_TRUE(radnaMjesta);
    const QString mjesto = upisi(*radnaMjesta, {{"Naziv", "Upravni referent"}, {"UredskoOznaka", "3"}});
    zapisnik->pcZaglavljaStavke->setCurrentWidget(zapisnik->tsStavke);
    // The acts page sums the case up.
    EXPECT_EQ(zapisnik->edtSazetak[0]->text(), QStringLiteral("Zahtjev za dozvolu"));
    EXPECT_EQ(zapisnik->edtSazetak[5]->text().toStdString(), "034-01/2024-03/1");
    for (int i = 0; i < 2; ++i) {
        klik(zapisnik->dbnStavkeCommand, framework::nbInsert);
        ASSERT_EQ(zapisnik->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        ado::TADOQuery& a = *zapisnik->qStavke;
        EXPECT_EQ(a.FieldByName("DatumNastanka").AsDateTime().date(), QDate(2024, 2, 1));
        a.FieldByName("OrganizacijskaJedinicaID").SetAsString(jedinica);
        a.FieldByName("OdjelID").SetAsString(odjel);
        a.FieldByName("RadnoMjestoID").SetAsString(mjesto);
        a.FieldByName("Opis").SetAsString(i == 0 ? "Zaprimljen zahtjev" : "Poslan odgovor");
        klik(zapisnik->dbnStavkePC, framework::nbPost);
        ASSERT_EQ(a.State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    EXPECT_EQ(zapisnik->edtUrudzbeniBroj->text().toStdString(), "2170-1-02/3-2024/2");
    EXPECT_EQ(
        stupac("SELECT string_agg(RedniBroj::text, ' ' ORDER BY RedniBroj) FROM UredskoPredmetiStavke WHERE "
               "ZaglavljeID = " +
               z)
            .toStdString(),
        "1 2");
    // An act of level 1 under a case without a level is refused.
    klik(zapisnik->dbnStavkeCommand, framework::nbInsert);
    zapisnik->qStavke->FieldByName("PristupInformacijamaID").SetAsString(razina1);
    klik(zapisnik->dbnStavkePC, framework::nbPost);
    EXPECT_EQ(seam.lastText(),
              QStringLiteral("Razina pristupa stavke ne može biti veća od razine pristupa predmeta."));
    EXPECT_EQ(zapisnik->qStavke->State(), ado::dsInsert);
    zapisnik->qStavke->Cancel();
}

TEST_F(Uredsko, AccessLevelsHideCasesInTheLogAndActsInTheListing) {
    otvoriZapisnik();
    const QString otvoren = noviPredmet({2024, 4, 1}, klasa, dosje);
    const QString interni = noviPredmet({2024, 4, 2}, klasa, dosje, razina1);
    // A case of level 3 is entered by the owner: the clerk of level 2 cannot choose that level.
    testsupport::vlasnikVeze(hrtest::referent())
        .Execute("INSERT INTO UredskoPredmetiZaglavlja (KnjigaID, RadnaOrganizacijaID, Datum, Broj, Naziv, "
                 "PristupInformacijamaID) VALUES (" +
                 hrtest::kljuc(knjiga) + ", " + hrtest::kljuc(ro) + ", '2024-04-03', 9, 'Tajni predmet', " +
                 hrtest::kljuc(razina3) + ")");
    hrtest::referent().Execute(
        "INSERT INTO UredskoPredmetiStavke (ZaglavljeID, RedniBroj, Opis, PristupInformacijamaID) "
        "VALUES (" +
        hrtest::kljuc(otvoren) + ", 1, 'Interni akt', " + hrtest::kljuc(razina1) + ")");
    otvoriZapisnik();
    EXPECT_EQ(zapisnik->qZaglavlja->RecordCount(), 2);
    EXPECT_FALSE(zapisnik->qZaglavlja->Locate("Naziv", "Tajni predmet"));
    // Under the case without a level the act of level 1 stays hidden in the log.
    zapisnik->qZaglavlja->Locate("ID", otvoren);
    EXPECT_EQ(zapisnik->qStavke->RecordCount(), 0);
    postaviRazinu(QString());
    otvoriZapisnik();
    EXPECT_EQ(zapisnik->qZaglavlja->RecordCount(), 1);

    // The listing follows the user's level for acts too: level 2 sees the act, level 0 does not.
    postaviRazinu("2");
    payroll::uredsko::UvjetiIspisaPredmeta u;
    u.KnjigaID = knjiga;
    ASSERT_EQ(payroll::uredsko::PisiPregledPredmeta(hrtest::referent(), ro, u, 2), 2);
    QString html = izvjestaj();
    EXPECT_TRUE(html.contains("Interni akt"));
    EXPECT_FALSE(html.contains("Tajni predmet"));
    EXPECT_EQ(html.count("R.br."), 3); // two cases' title rows and one table of acts
    ASSERT_EQ(payroll::uredsko::PisiPregledPredmeta(hrtest::referent(), ro, u, 0), 1);
    html = izvjestaj();
    EXPECT_FALSE(html.contains("Interni akt"));
    EXPECT_TRUE(html.contains("PREGLED PREDMETA"));
    (void)interni;
}

// The levels hold in the database too: over his own connection a clerk reads, counts and changes
// no case or act above his level, whatever query he runs, and the log lists what he may see.
TEST_F(Uredsko, TheDatabaseHidesCasesAndActsAboveTheUsersLevel) {
    otvoriZapisnik();
    const QString otvoren = noviPredmet({2024, 4, 1}, klasa, dosje);
    noviPredmet({2024, 4, 2}, klasa, dosje, razina1);
    ado::TADOConnection& v = testsupport::vlasnikVeze(hrtest::referent());
    const QString tajni = hrtest::skalar(
        v,
        "INSERT INTO UredskoPredmetiZaglavlja (KnjigaID, RadnaOrganizacijaID, KlasaID, DosjeID, Datum, Broj, "
        "Naziv, PristupInformacijamaID) VALUES (" +
            hrtest::kljuc(knjiga) + ", " + hrtest::kljuc(ro) + ", " + hrtest::kljuc(klasa) + ", " +
            hrtest::kljuc(dosje) + ", '2024-04-03', 9, 'Tajni predmet', " + hrtest::kljuc(razina3) +
            ") RETURNING ID");
    v.Execute("INSERT INTO UredskoPredmetiStavke (ZaglavljeID, RedniBroj, Opis, PristupInformacijamaID) "
              "VALUES (" +
              hrtest::kljuc(otvoren) + ", 1, 'Tajni akt', " + hrtest::kljuc(razina3) + "), (" +
              hrtest::kljuc(otvoren) + ", 2, 'Javni akt', NULL)");
    const QString razina0 = hrtest::skalar(
        v, "INSERT INTO UredskoPristupiInformacijama (Naziv, Razina) VALUES ('Javno', 0) RETURNING ID");
    v.Execute("INSERT INTO UredskoPredmetiZaglavlja (KnjigaID, RadnaOrganizacijaID, Datum, Naziv, "
              "PristupInformacijamaID) VALUES (" +
              hrtest::kljuc(knjiga) + ", " + hrtest::kljuc(ro) + ", '2024-04-04', 'Javni predmet', " +
              hrtest::kljuc(razina0) + ")");
    // Attachments: an open one and one of level 3 on the open case, an open one on the secret
    // case; a link of the secret case to another.
    v.Execute("INSERT INTO UredskoPrilozi (ZaglavljeID, RedniBroj, Naziv, PristupInformacijamaID) VALUES (" +
              hrtest::kljuc(otvoren) + ", 1, 'Javni prilog', NULL), (" + hrtest::kljuc(otvoren) +
              ", 2, 'Tajni prilog', " + hrtest::kljuc(razina3) + "), (" + hrtest::kljuc(tajni) +
              ", 1, 'Prilog tajnog predmeta', NULL)");
    v.Execute("INSERT INTO UredskoVeze (ZaglavljeID, VezniPredmet) VALUES (" + hrtest::kljuc(tajni) +
              ", 'UP/I-034-01/24-01/9')");
    // Cases: one open, one of level 0, one of level 1, one of level 3; acts: one open, one of
    // level 3. A user without a level reads level 0 as the case listing does; the log itself
    // shows him only the cases without a level. Below level 3 the secret case's attachment and
    // link are hidden with it.
    const struct {
        QString razina;
        int predmeta, akata, uZapisniku, priloga, veza;
    } slucajevi[] = {{QString(), 2, 1, 1, 1, 0},
                     {"0", 2, 1, 2, 1, 0},
                     {"1", 3, 1, 3, 1, 0},
                     {"2", 3, 1, 3, 1, 0},
                     {"3", 4, 2, 4, 3, 1}};
    for (const auto& s : slucajevi) {
        postaviRazinu(s.razina);
        const std::string za = "razina '" + s.razina.toStdString() + "'";
        EXPECT_EQ(stupac("SELECT count(*) FROM UredskoPredmetiZaglavlja").toInt(), s.predmeta) << za;
        EXPECT_EQ(stupac("SELECT count(*) FROM UredskoPredmetiStavke").toInt(), s.akata) << za;
        EXPECT_EQ(stupac("SELECT count(*) FROM UredskoPrilozi").toInt(), s.priloga) << za;
        EXPECT_EQ(stupac("SELECT count(*) FROM UredskoVeze").toInt(), s.veza) << za;
        otvoriZapisnik();
        EXPECT_EQ(zapisnik->qZaglavlja->RecordCount(), s.uZapisniku) << za;
    }
    // Below level 3 the secret case can be neither renamed nor deleted, nor given to another level.
    postaviRazinu("2");
    ado::TADOConnection& c = hrtest::referent();
    c.Execute("UPDATE UredskoPredmetiZaglavlja SET Naziv = 'Procitano' WHERE ID = " + hrtest::kljuc(tajni));
    c.Execute("DELETE FROM UredskoPredmetiStavke WHERE Opis = 'Tajni akt'");
    c.Execute("DELETE FROM UredskoPrilozi WHERE Naziv IN ('Tajni prilog', 'Prilog tajnog predmeta')");
    c.Execute("UPDATE UredskoVeze SET VezniPredmet = 'x'");
    EXPECT_EQ(
        hrtest::skalar(v, "SELECT Naziv FROM UredskoPredmetiZaglavlja WHERE ID = " + hrtest::kljuc(tajni)),
        "Tajni predmet");
    EXPECT_EQ(hrtest::skalar(v, "SELECT count(*) FROM UredskoPredmetiStavke WHERE Opis = 'Tajni akt'"), "1");
    EXPECT_EQ(hrtest::skalar(v, "SELECT count(*) FROM UredskoPrilozi"), "3");
    EXPECT_EQ(hrtest::skalar(v, "SELECT VezniPredmet FROM UredskoVeze"), "UP/I-034-01/24-01/9");
    // Nor can an attachment be added to it, while one is added to a case he sees.
    c.Execute("INSERT INTO UredskoPrilozi (ZaglavljeID, RedniBroj, Naziv) VALUES (" + hrtest::kljuc(otvoren) +
              ", 3, 'Novi prilog')");
    EXPECT_EQ(hrtest::skalar(v, "SELECT count(*) FROM UredskoPrilozi"), "4");
    EXPECT_ANY_THROW(c.Execute("INSERT INTO UredskoPrilozi (ZaglavljeID, RedniBroj, Naziv) VALUES (" +
                               hrtest::kljuc(tajni) + ", 2, 'Podmetnuto')"));
    EXPECT_ANY_THROW(c.Execute("UPDATE UredskoPredmetiZaglavlja SET PristupInformacijamaID = " +
                               hrtest::kljuc(razina3) + " WHERE ID = " + hrtest::kljuc(otvoren)));
    // A new case of the same class, dossier and year follows the secret case's number 9, not the 2
    // of the cases the clerk sees.
    otvoriZapisnik();
    klik(zapisnik->dbnZaglavljaCommand, framework::nbInsert);
    ado::TADOQuery& q = *zapisnik->qZaglavlja;
    q.FieldByName("Datum").SetAsDateTime(QDateTime({2024, 5, 1}, QTime()));
    q.FieldByName("KlasaID").SetAsString(klasa);
    q.FieldByName("DosjeID").SetAsString(dosje);
    EXPECT_EQ(q.FieldByName("Broj").AsInteger(), 10);
    q.Cancel();
    // A level raised in its register holds at once for the users given it: "Interno" made level 3
    // opens the secret case to a user of "Interno".
    postaviRazinu("1");
    EXPECT_EQ(stupac("SELECT count(*) FROM UredskoPredmetiZaglavlja").toInt(), 3);
    v.Execute("UPDATE UredskoPristupiInformacijama SET Razina = 3 WHERE ID = " + hrtest::kljuc(razina1));
    EXPECT_EQ(stupac("SELECT count(*) FROM UredskoPredmetiZaglavlja").toInt(), 4);
}

// An office clerk with the rights of "Uredsko poslovanje" alone, made by the administrator:
// the handler lists of his log and of its filter name the employees human resources entered with
// their work places, an act keeps its handler and the log and the listing show his name; over a
// plain connection the clerk reads the names and work places and nothing else of the record.
TEST_F(Uredsko, AClerkOfTheRegistryAloneSeesTheHandlersNamesOnly) {
    const QString referentica = djelatnik("Ana", "Referentica", "31827405619", {2022, 3, 1});
    auto veza = testsupport::vezaNovogKorisnika("samo_uredsko", "Lozinka.1");
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku("samo_uredsko", QStringLiteral("Uredsko poslovanje"),
                                             QString::fromLatin1(o));
    const QString dj = hrtest::kljuc(referentica);
    const std::pair<QString, QString> citanja[] = {
        {"SELECT Ime || ' ' || Prezime FROM KadrovskaDjelatniciPopis WHERE ID = " + dj, "Ana Referentica"},
        {"SELECT count(*) FROM KadrovskaDjelatnici WHERE ID = " + dj, "0"},
        {"SELECT OIB FROM KadrovskaDjelatniciPopis WHERE ID = " + dj, "42703"},
        {"SELECT KoeficijentRada FROM KadrovskaDjelatniciRadnaMjestaPopis WHERE DjelatnikID = " + dj,
         "42703"},
    };
    for (const auto& [sql, ocekivano] : citanja) {
        QString procitano;
        try {
            procitano = veza->ExecuteScalar(sql).toString();
        } catch (const ado::EDatabaseError& e) {
            procitano = e.sqlState();
        }
        EXPECT_EQ(procitano, ocekivano) << sql.toStdString();
    }

    framework::shellHooks().connMain = veza.get();
    framework::izvjestaj::reportEnvironment().connection = veza.get();
    otvoriZapisnik();
    const QString id = noviPredmet({2024, 9, 2}, klasa, dosje);
    zapisnik->pcZaglavljaStavke->setCurrentWidget(zapisnik->tsStavke);
    klik(zapisnik->dbnStavkeCommand, framework::nbInsert);
    ASSERT_EQ(zapisnik->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    for (const auto& [lookup, kljuc] :
         {std::pair{"edtDjelatnikID", referentica}, std::pair{"edtRadnoMjestoID", radnoMjestoID()}}) {
        auto* l = zapisnik->findChild<framework::TKWLookupEdit*>(QString::fromLatin1(lookup));
        ASSERT_TRUE(l) << lookup;
        if (!l->LookupDataSet->Active())
            l->LookupDataSet->Open();
        EXPECT_TRUE(l->LookupDataSet->Locate("ID", kljuc, {})) << lookup;
    }
    ado::TADOQuery& a = *zapisnik->qStavke;
    a.FieldByName("DjelatnikID").SetAsString(referentica);
    a.FieldByName("RadnoMjestoID").SetAsString(radnoMjestoID());
    a.FieldByName("Opis").SetAsString("Zaprimljen zahtjev");
    klik(zapisnik->dbnStavkePC, framework::nbPost);
    ASSERT_EQ(a.State(), ado::dsBrowse) << seam.lastText().toStdString();

    otvoriZapisnik();
    ASSERT_TRUE(zapisnik->qZaglavlja->Locate("ID", id));
    ASSERT_EQ(zapisnik->qStavke->RecordCount(), 1);
    EXPECT_EQ(zapisnik->qStavke->FieldByName("DjelatnikIme").AsString() + " " +
                  zapisnik->qStavke->FieldByName("DjelatnikPrezime").AsString(),
              QStringLiteral("Ana Referentica"));
    payroll::uredsko::UvjetiIspisaPredmeta u;
    u.KnjigaID = knjiga;
    ASSERT_EQ(payroll::uredsko::PisiPregledPredmeta(*veza, ro, u, 0), 1);
    EXPECT_TRUE(izvjestaj().contains(QStringLiteral("Ana Referentica")));
    {
        payroll::uredsko::TfrmUredskoUrudzbeniZapisnikFiltriranje f(nullptr, *veza, ro, knjiga, 0, {});
        EXPECT_GE(f.cbDjelatnik->findText(QStringLiteral("Referentica Ana")), 1);
        EXPECT_GE(f.cbRadnoMjesto->findText(QStringLiteral("Računovođa")), 1);
    }
    delete zapisnik;
}

TEST_F(Uredsko, TheListingChecksItsDates) {
    payroll::uredsko::TfrmUredskoIspisPredmeta d(nullptr, hrtest::referent(), ro, 2);
    d.RunCreate();
    d.Rasponi[1].chk->setChecked(true);
    d.Rasponi[1].od->clear();
    d.btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QStringLiteral("Neispravan podatak u polju Od datuma roka"));
    d.Rasponi[1].chk->setChecked(false);
    d.btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QStringLiteral("Pod zadanim uvjetima nema stavki za prikaz izvješća."));
}

} // namespace
