#pragma once

// The stock tests' database: one entity in the VAT system with one stock unit, standing on the
// rows a new installation ships: the four stock classes with their receipt ("Primke"), issue note
// ("Izdatnice") and stock-taking surplus ("Inventurni višak") kinds and the rate "PDV25". Three
// goods at that rate saved in the goods register's window, a supplier in the VAT system saved in
// the partners' register, and a program user (made by KreirajKorisnika) whose stock period, this
// year, is typed into his stock settings window. The form runs on that user's own connection. A setting of a
// kind a test needs is typed into the document kinds' window (postaviVrstu); the kinds and classes go back to
// what the installation shipped before each test.

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "goods/Modul.h"
#include "goods/nabava/TfrmNabavaPostavke.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"
#include "goods/skladiste/TfrmSkladisnoPostavke.h"
#include "goods/tests/IsporuceneVrste.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonRights.h"
#include "shell/dmMain.h"
#include "testsupport/CekanjeZakljucavanja.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline QString skladisniId(const QString& sql) {
    return "{" + db().ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
}

class SkladisniDokumentFixture : public ::testing::Test {
protected:
    static QString korisnikSkladista() {
        return "skladistar_" + QString::number(QCoreApplication::applicationPid());
    }
    static void SetUpTestSuite() {
        testsupport::kreirajKorisnikaPrograma(korisnikSkladista(), "Skladiste-1");
        // Where the database holds the module rights (a database without modules leaves every
        // table open to program users, and a test there takes a write away from all of them):
        if (testsupport::drziPravaModula()) {
            // The storekeeper's job, as the administrator gives it: every right of the stock module,
            // of purchasing and of the general ledger his documents are posted into.
            for (const char* modul : {"Skladišno poslovanje", "Nabava", "Financijsko knjigovodstvo"})
                for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
                    testsupport::dajPravoModulaKorisniku(korisnikSkladista(), QString::fromUtf8(modul),
                                                         QString::fromLatin1(pravo));
            // The suite's own user sets the stock up as its bookkeeper does: the documents of stock,
            // purchasing and the ledger, with the important master data (the entity, the kinds, the
            // rates, the settings) and the registers.
            for (const char* modul : {"Skladišno poslovanje", "Nabava", "Financijsko knjigovodstvo"})
                for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
                    testsupport::dajPravoModula(QString::fromUtf8(modul), QString::fromLatin1(pravo));
            for (const char* pravo : {"VazniMaticniIFiskalniPodaci", "MaticniPodaci"})
                testsupport::dajOpcePravo(QString::fromLatin1(pravo));
        }
    }

    QString ro, pj, primke, izdatnice, visak, partner, roba[3], pdv;
    std::unique_ptr<ado::TADOConnection> veza;

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(db());
        testsupport::postaviNeutralneKuke();
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeNabavnaCijena; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja; DELETE FROM FakturiranjeStanje; DELETE FROM SkladisnoPostavke");
        zapamtiIsporuceneVrste();
        vratiIsporuceneVrste();
        // The entity and its stock unit, written as the administrator by SQL.
        ado::TADOConnection& uprava = testsupport::connOwner();
        const auto upravin = [&uprava](const QString& sql) {
            return "{" + uprava.ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
        };
        ro = upravin("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Skladište d.o.o.', 1)");
        pj = upravin(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Skladisno) "
            "VALUES (" +
            lit(ro) + ", 'Veleprodaja', 'VP', 1)");
        uprava.Execute("UPDATE RadneOrganizacije SET SkladisnoDefaultPoslovnaJedinicaID = " + lit(pj) +
                       " WHERE ID = " + lit(ro));
        // The shipped stock classes and kinds, and the shipped rate of 25 %.
        for (const char* klasa : {"Primke", "Izdatnice", "Inventurne primke", "Inventurne izdatnice"})
            isporuceniId("FakturiranjeKlaseDokumenata",
                         "Skladisno = 1 AND Naziv = " + rtl::QuotedStr(QString::fromUtf8(klasa)));
        primke = isporucenaVrsta("Primke", "PRI", "Primke");
        izdatnice = isporucenaVrsta("Izdatnice", "I", "Izdatnice");
        visak = isporucenaVrsta("Inventurni višak", "IV", "Inventurne primke");
        pdv = isporuceniId("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDV25'");
        ASSERT_FALSE(primke.isEmpty() || izdatnice.isEmpty() || visak.isEmpty() || pdv.isEmpty());
        const char* robe[3] = {"Vijak M8", "Matica M8", "Brtva"};
        uRegistru<masterdata::TfrmFakturiranjeRobaUsluge>({}, [&](masterdata::TfrmFakturiranjeRobaUsluge& f) {
            for (int i = 0; i < 3; ++i)
                roba[i] = novaRobaUProzoru(f, QString::fromUtf8(robe[i]), QString::number(100 + i),
                                           [](ado::TDataSet& r) { r.FieldByName("CijenaEuro").SetValue(1); });
        });
        for (const QString& id : roba)
            ASSERT_FALSE(id.isEmpty());
        partner = noviPartner(QString::fromUtf8("Dobavljač d.d."));
        ASSERT_FALSE(partner.isEmpty());
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = korisnikSkladista();
        p.Password = "Skladiste-1";
        veza = std::make_unique<ado::TADOConnection>();
        veza->Open(p);
        // The storekeeper's posting period, this year, typed into his stock settings window (its
        // first opening makes his row).
        {
            const int godina = QDate::currentDate().year();
            ASSERT_TRUE(upisiPostavkeSkladista(*veza, QDate(godina, 1, 1), QDate(godina, 12, 31)));
            ASSERT_EQ(
                tekst("SELECT KnjizenjeOdDatuma::date::text || '/' || KnjizenjeDoDatuma::date::text FROM "
                      "SkladisnoPostavke WHERE UserID = (SELECT uid FROM sysusers WHERE login = " +
                      rtl::QuotedStr(korisnikSkladista()) + ")"),
                QString("%1-01-01/%1-12-31").arg(godina));
        }
        auto& h = framework::shellHooks();
        h.connMain = veza.get();
        // The program's own rights check over the user's rows of PravaModuli, read as the start-up
        // reads them: every right of the stock module and of the general ledger, taken away by a test
        // with oduzmiPravo.
        const QString uid =
            tekst("SELECT uid FROM sysusers WHERE name = " + rtl::QuotedStr(korisnikSkladista()));
        ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
        vlasnik.Execute("DELETE FROM PravaModuli WHERE UserID = " + uid);
        for (const char* modul : {"Skladišno poslovanje", "Nabava", "Financijsko knjigovodstvo"}) {
            const QString naziv = rtl::QuotedStr(QString::fromUtf8(modul));
            vlasnik.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT " + naziv + ", " + naziv +
                            " WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = " + naziv + ")");
            vlasnik.Execute(
                "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje) "
                "SELECT " +
                uid + ", ID, 1, 1, 1, 1, 1 FROM Moduli WHERE Naziv = " + naziv);
        }
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(p);
        dm->qUsers.Open();
        ASSERT_TRUE(dm->qUsers.Locate("name", korisnikSkladista()));
        dm->qPravaModuli.Open();
        h.ProvjeriPravoModula = [](const QString& modul, const QString& pravo, bool poruka) {
            return shell::ProvjeriPravoModula(modul, pravo, poruka);
        };
        h.OtvoreneForme = [this] { return forma ? QList<QWidget*>{forma.data()} : QList<QWidget*>{}; };
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            return kolona == "ID" ? ro : QString();
        };
        framework::dokumentServisi().Korisnik = [] { return korisnikSkladista(); };
        framework::dokumentServisi().ProvjeriPravoAzuriranjaPJ = [](const QString&) { return true; };
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = korisnikSkladista();
        env.connection = veza.get();
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }
    // The user's stock settings typed into his settings window on his own connection and confirmed
    // with "&Potvrdi": the posting period's dates (an invalid date leaves that date as stored) and
    // the employee of new documents picked from the window's list of active employees (an empty
    // key leaves him as stored); false, with a failure, when a box is missing or the employee is
    // not on the list.
    static bool upisiPostavkeSkladista(ado::TADOConnection& veza, const QDate& od, const QDate& doDatuma,
                                       const QString& djelatnik = {}) {
        goods::skladiste::TfrmSkladisnoPostavke postavke(nullptr, veza);
        postavke.RunCreate();
        postavke.FormShow();
        auto* odBox = postavke.findChild<QDateEdit*>("KnjizenjeOdDatuma");
        auto* doBox = postavke.findChild<QDateEdit*>("KnjizenjeDoDatuma");
        auto* djelatnikBox = postavke.findChild<QComboBox*>("DefaultDjelatnikID");
        if (!odBox || !doBox || !djelatnikBox) {
            ADD_FAILURE() << "the stock settings window lacks a box";
            return false;
        }
        if (od.isValid())
            odBox->setDate(od);
        if (doDatuma.isValid())
            doBox->setDate(doDatuma);
        if (!djelatnik.isEmpty()) {
            const int i = djelatnikBox->findData(QUuid(djelatnik).toString(QUuid::WithoutBraces));
            if (i < 0) {
                ADD_FAILURE() << "the settings window does not offer the employee "
                              << djelatnik.toStdString();
                return false;
            }
            djelatnikBox->setCurrentIndex(i);
        }
        postavke.btnPotvrdi->click();
        return true;
    }

    // The user's purchasing period typed into his purchasing settings window ("Nabava - Postavke",
    // whose first opening stores his row) on his own connection and confirmed with "&Potvrdi"; an
    // invalid date leaves that box empty, as a period never typed in; false, with a failure, when
    // a box is missing.
    static bool upisiPostavkeNabave(ado::TADOConnection& veza, const QDate& od, const QDate& doDatuma) {
        goods::nabava::TfrmNabavaPostavke postavke(nullptr, veza);
        postavke.RunCreate();
        postavke.FormShow();
        auto* odBox = postavke.findChild<QDateEdit*>("KnjizenjeOdDatuma");
        auto* doBox = postavke.findChild<QDateEdit*>("KnjizenjeDoDatuma");
        if (!odBox || !doBox) {
            ADD_FAILURE() << "the purchasing settings window lacks a date";
            return false;
        }
        odBox->setDate(od.isValid() ? od : odBox->minimumDate());
        doBox->setDate(doDatuma.isValid() ? doDatuma : doBox->minimumDate());
        postavke.btnPotvrdi->click();
        return true;
    }

    void TearDown() override {
        if (forma) {
            for (ado::TADOQuery* q : {forma->qStavke, forma->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    framework::Guard([&] { q->Cancel(); });
            delete forma.data();
        }
        prozori.clear();
        framework::FormRegistry::instance().clear();
        funkcije::RutineKnjizenja::instance().Ukloni(funkcije::kKnjiziPrimkeUFinancijsko);
        funkcije::RutineKnjizenja::instance().Ukloni(funkcije::kKnjiziIzdatnice);
        testsupport::postaviNeutralneKuke();
        dm.reset();
        veza.reset();
    }
    // Takes a right of a module from the user, as the administrator (the owner) does, and reads
    // the rights anew.
    void oduzmiPravo(const char* modul, const char* pravo) {
        testsupport::vlasnikVeze(db()).Execute(
            QString("UPDATE PravaModuli SET %1 = 0 WHERE UserID = (SELECT uid FROM sysusers WHERE name = %2) "
                    "AND ModulID = (SELECT ID FROM Moduli WHERE Naziv = %3)")
                .arg(pravo, rtl::QuotedStr(korisnikSkladista()), rtl::QuotedStr(QString::fromUtf8(modul))));
        dm->qPravaModuli.Requery();
    }

    // A register's window of the entity opened on the connection of the bookkeeper who keeps the
    // registers and kinds (connMain), `unos` run on it, the window closed again.
    template <class Prozor> void uRegistru(const QString& modul, const std::function<void(Prozor&)>& unos) {
        framework::ShellHooks& h = framework::shellHooks();
        ado::TADOConnection* prije = h.connMain;
        h.connMain = &db();
        {
            Prozor f(nullptr, modul, ro);
            f.RunCreate();
            f.show();
            QApplication::setActiveWindow(&f);
            unos(f);
            if (ado::InEditModes(f.qMain->State()))
                framework::Guard([&] { f.qMain->Cancel(); });
        }
        h.connMain = prije;
    }
    // Goods saved in the goods register's window: its name and code, a piece (the shipped "KOM"),
    // the shipped classifier "Roba", the shipped rate "PDV25" and what `dodatno` types into the
    // row's other fields. Its ID, empty after a failure naming the window's message.
    QString novaRoba(const QString& naziv, const QString& oznaka,
                     const std::function<void(ado::TDataSet&)>& dodatno = {}) {
        QString id;
        uRegistru<masterdata::TfrmFakturiranjeRobaUsluge>({}, [&](masterdata::TfrmFakturiranjeRobaUsluge& f) {
            id = novaRobaUProzoru(f, naziv, oznaka, dodatno);
        });
        return id;
    }
    // The same in a goods register's window already open, as the bookkeeper enters several goods
    // one after another.
    QString novaRobaUProzoru(masterdata::TfrmFakturiranjeRobaUsluge& f, const QString& naziv,
                             const QString& oznaka, const std::function<void(ado::TDataSet&)>& dodatno = {}) {
        const QString jm = isporuceniId("FakturiranjeJediniceMjere", "Oznaka = 'KOM'");
        const QString klasifikator = isporuceniId("FakturiranjeKlasifikatori", "Naziv = 'Roba'");
        QString id;
        [&] {
            f.Pitaj = [](const QString&) { return false; };
            f.dbnCommand->Button(framework::nbInsert)->click();
            if (f.qMain->State() != ado::dsInsert)
                return;
            framework::Guard([&] {
                f.qMain->FieldByName("Naziv").SetValue(naziv);
                f.qMain->FieldByName("Oznaka").SetValue(oznaka);
                // A classifier brings its defaults: the unit and the rate are chosen after it.
                f.qMain->FieldByName("KlasifikatorID").SetValue(klasifikator);
                f.qMain->FieldByName("JedinicaMjereID").SetValue(jm);
                f.qMain->FieldByName("PorezNaDodanuVrijednostID").SetValue(pdv);
                f.qMain->FieldByName("Usluga").SetValue(0);
                if (dodatno)
                    dodatno(*f.qMain);
            });
            f.dbnPC->Button(framework::nbPost)->click();
            if (f.qMain->State() == ado::dsBrowse)
                id = "{" + f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toUpper() + "}";
        }();
        EXPECT_FALSE(id.isEmpty()) << naziv.toStdString() << " not saved: " << seam.lastText().toStdString();
        return id;
    }
    // A partner in the VAT system saved in the partners' register by its name and what `dodatno`
    // types; its ID, empty after a failure.
    QString noviPartner(const QString& naziv, const std::function<void(ado::TDataSet&)>& dodatno = {}) {
        QString id;
        uRegistru<masterdata::TfrmMaticniPoslovniPartneri>(
            {}, [&](masterdata::TfrmMaticniPoslovniPartneri& f) {
                f.dbnCommand->Button(framework::nbInsert)->click();
                if (f.qMain->State() != ado::dsInsert)
                    return;
                framework::Guard([&] {
                    f.qMain->FieldByName("Naziv1").SetValue(naziv);
                    f.qMain->FieldByName("NijeUSustavuPDVa").SetValue(0);
                    if (dodatno)
                        dodatno(*f.qMain);
                });
                f.dbnPC->Button(framework::nbPost)->click();
                if (f.qMain->State() == ado::dsBrowse)
                    id = "{" + f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toUpper() + "}";
            });
        EXPECT_FALSE(id.isEmpty()) << naziv.toStdString() << " not saved: " << seam.lastText().toStdString();
        return id;
    }
    // A kind's settings typed into the document kinds' window of the module and saved, as the
    // bookkeeper sets the kind up; false, with a failure naming the window's message, when refused.
    bool postaviVrstu(const QString& vrstaID, const std::function<void(ado::TDataSet&)>& polja,
                      const QString& modul = QString::fromUtf8("Skladišno poslovanje")) {
        return postaviVrstuUProzoru(
            vrstaID, [&](masterdata::TfrmSkladisnoDokumenti& f) { polja(*f.qMain); }, modul);
    }
    // The same with the window's own controls at hand (the partners' status of the kind ...).
    bool postaviVrstuUProzoru(const QString& vrstaID,
                              const std::function<void(masterdata::TfrmSkladisnoDokumenti&)>& unos,
                              const QString& modul = QString::fromUtf8("Skladišno poslovanje")) {
        bool spremljeno = false;
        const QString redak =
            "SELECT row_to_json(d)::text FROM FakturiranjeDokumenti d WHERE ID = " + lit(vrstaID);
        const QString prije = tekst(redak);
        QString poruka;
        const auto isti = [](QString a, QString b) {
            return a.remove('{').remove('}').compare(b.remove('{').remove('}'), Qt::CaseInsensitive) == 0;
        };
        uRegistru<masterdata::TfrmSkladisnoDokumenti>(modul, [&](masterdata::TfrmSkladisnoDokumenti& f) {
            f.qMain->First();
            while (!f.qMain->Eof() && !isti(f.qMain->FieldByName("ID").AsString(), vrstaID))
                f.qMain->Next();
            if (f.qMain->Eof())
                return;
            framework::Guard([&] {
                f.qMain->Edit();
                unos(f);
            });
            f.dbnPC->Button(framework::nbPost)->click();
            poruka = seam.lastText();
            // A refused save may leave the window browsing the row as it was.
            spremljeno = f.qMain->State() == ado::dsBrowse && tekst(redak) != prije;
        });
        EXPECT_TRUE(spremljeno) << "the kind's settings not saved: " << poruka.toStdString();
        return spremljeno;
    }

    // A kind of the company's own added in the document kinds' window of the module: its name,
    // mark and class, and what `polja` types (its direction, links ...); its ID, empty after a
    // failure naming the window's message.
    QString novaVrsta(const QString& naziv, const QString& oznaka, const QString& klasaID,
                      const std::function<void(ado::TDataSet&)>& polja = {},
                      const QString& modul = QString::fromUtf8("Skladišno poslovanje")) {
        QString id;
        uRegistru<masterdata::TfrmSkladisnoDokumenti>(modul, [&](masterdata::TfrmSkladisnoDokumenti& f) {
            f.dbnCommand->Button(framework::nbInsert)->click();
            if (f.qMain->State() != ado::dsInsert)
                return;
            framework::Guard([&] {
                f.qMain->FieldByName("Naziv").SetValue(naziv);
                f.qMain->FieldByName("Oznaka").SetValue(oznaka);
                f.qMain->FieldByName("KlasaID").SetValue(klasaID);
                if (polja)
                    polja(*f.qMain);
            });
            f.dbnPC->Button(framework::nbPost)->click();
            if (f.qMain->State() == ado::dsBrowse)
                id = tekst("SELECT '{' || upper(ID::text) || '}' FROM FakturiranjeDokumenti WHERE Naziv = " +
                           rtl::QuotedStr(naziv) + " AND Oznaka = " + rtl::QuotedStr(oznaka) +
                           " AND KlasaID = " + lit(klasaID) + " ORDER BY InsertTime DESC NULLS LAST LIMIT 1");
        });
        EXPECT_FALSE(id.isEmpty()) << naziv.toStdString() << " not saved: " << seam.lastText().toStdString();
        return id;
    }

    // The entry form of the stock module over the kinds of one class, as the ribbon opens it.
    void otvori(const QString& klasa, const QString& vrsta) {
        goods::registriraj(framework::FormRegistry::instance());
        framework::FormArgs args;
        args.Modul = QString::fromUtf8("Skladišno poslovanje");
        args.VrijednostFiltera = vrsta;
        forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
            framework::FormRegistry::instance().create("TfrmSkladisnoKnjizenje", nullptr, args));
        ASSERT_TRUE(forma);
        forma->show();
        QApplication::setActiveWindow(forma);
        forma->postaviVrstuDokumenta("Klasa = " + rtl::QuotedStr(klasa), vrsta, {});
    }
    void tipka(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        framework::Guard([&] {
            int dolje = k;
            forma->FormKeyDown(dolje, m);
            forma->FormKeyUp(k, m);
        });
    }
    ado::TField& z(const char* f) { return forma->qZaglavlja->FieldByName(f); }
    ado::TField& s(const char* f) { return forma->qStavke->FieldByName(f); }
    void postavi(ado::TField& f, const QVariant& v) {
        framework::Guard([&] { f.SetValue(v); });
    }
    // A new header with the supplier, saved; the lines page opens with a new line.
    void novoZaglavlje(bool sPartnerom = true) {
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        if (sPartnerom)
            postavi(z("PoslovniPartnerID"), partner);
        tipka(Qt::Key_F12);
    }
    // The current new line: goods, price as typed, discount and quantity, then saved.
    void stavkaPrimke(const QString& robaID, const QString& cijena, double rabat, double kolicina) {
        ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
        postavi(s("RobaID"), robaID);
        forma->edtCijena->setText(cijena);
        postavi(s("UlazniRabatPosto"), rabat);
        postavi(s("UlaznaKolicina"), kolicina);
        tipka(Qt::Key_F12);
    }
    // A line of a document saved through the form: goods, the price as typed (receipts), quantity;
    // and, when given, the LOT and the pieces as the line's edits take them.
    struct RedakDokumenta {
        QString robaID;
        QString cijena;
        double kolicina = 0;
        QString lot = {};
        double komada = 0;
    };
    // A document of one of the fixture's kinds saved through the stock form as the clerk enters
    // it, with the supplier: the header (date, unit and accompanying-document kind when given), then
    // its lines; that form is closed again and the test's own form stays as it was. The header's ID.
    QString dokumentKrozFormu(const QString& klasa, const QString& vrsta, const QDate& datum,
                              const QList<RedakDokumenta>& redovi, const QString& jedinica = {},
                              const QString& ulazniDokument = {}) {
        const QPointer<goods::skladiste::TfrmSkladisnoKnjizenje> prije = forma;
        forma = nullptr;
        otvori(klasa, vrsta);
        QString id;
        if (forma) {
            tipka(Qt::Key_Plus);
            postavi(z("PoslovniPartnerID"), partner);
            postavi(z("Datum"), QDateTime(datum, QTime(0, 0)));
            if (!jedinica.isEmpty())
                postavi(z("PoslovnaJedinicaID"), jedinica);
            if (!ulazniDokument.isEmpty())
                postavi(z("UlazniDokumentID"), ulazniDokument);
            tipka(Qt::Key_F12);
            EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
            id = z("ID").AsString();
            for (const RedakDokumenta& r : redovi) {
                if (!ado::InEditModes(forma->qStavke->State()))
                    tipka(Qt::Key_Plus);
                if (!r.lot.isEmpty())
                    postavi(s("LOTBroj"), r.lot);
                if (r.komada != 0)
                    postavi(s(forma->ulazni() ? "UlazKomada" : "IzlazKomada"), r.komada);
                if (forma->ulazni()) {
                    stavkaPrimke(r.robaID, r.cijena, 0, r.kolicina);
                } else {
                    postavi(s("RobaID"), r.robaID);
                    postavi(s("IzlaznaKolicina"), r.kolicina);
                    tipka(Qt::Key_F12);
                }
                EXPECT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
            }
            if (ado::InEditModes(forma->qStavke->State()))
                forma->qStavke->Cancel();
            delete forma.data();
        }
        forma = prije;
        return id;
    }
    double stanje(const QString& robaID) {
        return db()
            .ExecuteScalar("SELECT CAST(ISNULL(sum(Stanje), 0) AS double precision) FROM FakturiranjeStanje "
                           "WHERE RobaID = " +
                           lit(robaID) + " AND PoslovnaJedinicaID = " + lit(pj))
            .toDouble();
    }
    int brojStavki() { return db().ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke").toInt(); }
    // A connection of the user, as a workstation opens it.
    static std::unique_ptr<ado::TADOConnection> drugaRadnaStanica() {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = korisnikSkladista();
        p.Password = "Skladiste-1";
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    }
    // Runs the form's step while the other workstation's transaction is open on `druga`, and
    // commits that transaction as soon as the form's connection waits on a lock (after 30 s at
    // the latest). Whether the form's connection waited.
    bool potvrdiKadCeka(ado::TADOConnection& druga, const std::function<void()>& korak) {
        auto nadzor = drugaRadnaStanica();
        const QString pid = veza->ExecuteScalar("SELECT pg_backend_pid()").toString();
        return testsupport::pustiKadCeka(
                   *nadzor, "pid = " + pid, [&] { druga.CommitTrans(); }, korak) == 1;
    }

    std::unique_ptr<shell::TdmMain> dm;
    testsupport::ScriptedDialogs seam;
    QPointer<goods::skladiste::TfrmSkladisnoKnjizenje> forma;
    QTemporaryDir program;
    std::vector<std::unique_ptr<QWidget>> prozori;
};
