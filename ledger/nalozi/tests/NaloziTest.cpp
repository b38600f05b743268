// Payment orders as a program user enters and prints them (offscreen, through the dialog seam):
// orders with a broken account, model or reference refused with the payment code's message,
// and the HUB 3A slips of the saved orders as a PDF whose 2D codes, read back by a bar-code
// reader, carry each order field by field as the banks' HUB-3 record.
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/nalozi/IspisNaloga.h"
#include "ledger/nalozi/PravilaNaloga.h"
#include "ledger/nalozi/TfrmNaloziKnjizenje.h"
#include "ledger/tests/PravaModulaKorisnika.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/DiskDoGranice.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using ledger::nalozi::TfrmNaloziKnjizenje;

namespace {

struct KorisnikNaloga {
    QString ime;
    ado::TADOConnection conn;
    int uid = 0;
    KorisnikNaloga() {
        ime = "nalozi_" + QString::number(QCoreApplication::applicationPid());
        testsupport::kreirajKorisnikaPrograma(ime, "Tajna-85");
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = "Tajna-85";
        conn.Open(p);
        uid = conn.ExecuteScalar("SELECT uid FROM sysusers WHERE login = current_user").toInt();
    }
};

QByteArray pokreni(const QString& program, const QStringList& args, const QByteArray& ulaz = {}) {
    QProcess p;
    p.start(program, args);
    if (!ulaz.isEmpty())
        p.write(ulaz);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return "<" + program.toUtf8() + " did not finish>";
    return p.readAllStandardOutput();
}

class Nalozi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        korisnik = new KorisnikNaloga;
        // The administrator's rows: the euro and its rate (as the initial data ship them), the
        // paying entity with its post code and main account, the recipient with two accounts.
        ado::TADOConnection& uprava = testsupport::connOwner();
        const auto upravin = [&uprava](const QString& sql) {
            return uprava.ExecuteScalar(sql + " RETURNING ID").toString();
        };
        uprava.Execute(
            "INSERT INTO Valute (TroslovnaOznaka, Naziv) SELECT 'EUR', 'Euro' WHERE NOT EXISTS (SELECT 1 "
            "FROM Valute WHERE TroslovnaOznaka = 'EUR')");
        uprava.Execute(
            "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma) SELECT ID, 'Euro', "
            "'2023-01-01', '2099-12-31' FROM Valute WHERE TroslovnaOznaka = 'EUR' AND NOT EXISTS (SELECT 1 "
            "FROM ValuteTecajevi WHERE Naziv = 'Euro')");
        ro = upravin("INSERT INTO RadneOrganizacije (Naziv, Naziv1, Adresa, Adresa_KucniBroj, PorezniBroj) "
                     "VALUES ('Test "
                     "Platitelj d.o.o.', 'Ured Zagreb', 'Ilica', '5', '12345678903')");
        uprava.Execute("INSERT INTO Poste (Broj, Naziv) SELECT '10000', 'Zagreb' WHERE NOT EXISTS (SELECT 1 "
                       "FROM Poste WHERE Broj = '10000')");
        const QString posta =
            uprava.ExecuteScalar("SELECT ID FROM Poste WHERE Broj = '10000' LIMIT 1").toString();
        uprava.Execute("UPDATE RadneOrganizacije SET PostaID = " + lit(posta) + " WHERE ID = " + lit(ro));
        uprava.Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES (" + lit(ro) +
                       ", 'HR1210010051863000160', 1)");
        primatelj =
            upravin("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa, PostaID) VALUES ('Test Čistoća "
                    "d.o.o.', 'Poslovnica Trešnjevka', 'Savska cesta 41', " +
                    lit(posta) + ")");
        for (const char* racun : {"HR6623400091110651272", "HR7524840081101234567"})
            uprava.Execute("INSERT INTO Racuni (PoslovniPartnerID, Broj) VALUES (" + lit(primatelj) + ", '" +
                           racun + "')");
        dajPravaNaloga();
        // The user's HUB 3A slip positions (the personal settings' defaults), his own row.
        korisnik->conn.Execute(
            "INSERT INTO Postavke (UserID, NaloziIspisL1, NaloziIspisT1, NaloziIspisH1, NaloziIspisL2, "
            "NaloziIspisT2, NaloziIspisH2, NaloziIspisL3, NaloziIspisT3, NaloziIspisH3, NaloziHUB11) "
            "VALUES (" +
            QString::number(korisnik->uid) + ", 0, 0, 99, 0, 0, 99, 0, 0, 90, 1)");
    }
    static void TearDownTestSuite() {
        delete korisnik;
        korisnik = nullptr;
    }
    // The payment clerk's job: every right of the payment orders (a test that narrows them
    // leaves them so).
    static void dajPravaNaloga() {
        for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(korisnik->ime, QStringLiteral("Nalozi za plaćanje"),
                                                 QString::fromLatin1(pravo));
    }
    void SetUp() override {
        dajPravaNaloga();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &korisnik->conn;
        framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& kolona) {
            return kolona == "ID" ? ro : QString();
        };
        ASSERT_TRUE(program.isValid());
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = korisnik->ime;
        env.connection = &korisnik->conn;
        env.currentEntityId = [] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        seam.allowUnscriptedNotices(true);
        forma = std::make_unique<TfrmNaloziKnjizenje>(nullptr, QStringLiteral("Nalozi za plaćanje"));
        forma->RunCreate();
        forma->show();
    }
    void TearDown() override {
        if (forma && ado::InEditModes(forma->qMain->State())) {
            seam.answer(QMessageBox::No);
            forma->qMain->Cancel();
        }
        forma.reset();
        prozori.clear();
        testsupport::connOwner().Execute("DELETE FROM Nalozi WHERE RadnaOrganizacijaID = " + lit(ro));
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &db();
    }

    struct Unos {
        const char* iznos;
        const char* racun;
        const char* model;
        const char* poziv;
        const char* sifra;
        const char* opis;
        const char* valuta = "";
    };
    // An order typed in and saved with the navigator's save button.
    void unesi(const Unos& u) {
        forma->dbnCommand->Button(framework::nbInsert)->click();
        ado::TADOQuery& q = *forma->qMain;
        q.FieldByName("Iznos").SetAsCurrency(*rtl::Currency::parse(u.iznos));
        q.FieldByName("PoslovniPartnerID").SetAsString(partnerUnosa.isEmpty() ? primatelj : partnerUnosa);
        q.FieldByName("PPZiroRacun").SetAsString(u.racun);
        q.FieldByName("ModelOdobrenja").SetAsString(u.model);
        q.FieldByName("PozivNaBrojOdobrenja").SetAsString(u.poziv);
        q.FieldByName("Sifra").SetAsString(u.sifra);
        q.FieldByName("Opis").SetAsString(u.opis);
        q.FieldByName("Valuta").SetAsString(u.valuta);
        q.FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2026, 4, 15), QTime(0, 0)));
        forma->dbnPC->Button(framework::nbPost)->click();
    }
    // The orders are read with the module's access: as the payment clerk reads them.
    static QString tekstSluzbenika(const QString& sql) {
        return korisnik->conn.ExecuteScalar(sql).toString();
    }
    QString brojNaloga() {
        return tekstSluzbenika("SELECT COUNT(*) FROM Nalozi WHERE RadnaOrganizacijaID = " + lit(ro));
    }

    QString partnerUnosa; // the recipient of typed orders (empty: the fixture's)
    static inline KorisnikNaloga* korisnik = nullptr;
    static inline QString ro, primatelj;
    QTemporaryDir program;
    testsupport::ScriptedDialogs seam;
    std::vector<std::unique_ptr<QWidget>> prozori;
    std::unique_ptr<TfrmNaloziKnjizenje> forma;
};

} // namespace

TEST(NaloziOpis, DescriptionLinesOfTheSlip) {
    const QString sto = QString(100, 'x');
    const QString blank30 = QString(29, 'a') + " kraj";
    const struct {
        QString opis, datum;
        QStringList linije;
    } slucajevi[] = {
        {sto, {}, {QString(25, 'x'), QString(25, 'x'), QString(25, 'x'), QString(25, 'x')}},
        {blank30, {}, {QString(29, 'a') + " ", "kraj", "", ""}},
        {"Račun 15/2026", "10.04.2026", {"Račun 15/2026", "10.04.2026", "", ""}},
        {"Plaćanje režija za ožujak i travanj 2026",
         {},
         {"Plaćanje režija za ožujak ", "i travanj 2026", "", ""}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(ledger::nalozi::LinijeOpisaNaloga(s.opis, s.datum), s.linije) << s.opis.toStdString();
}

TEST_F(Nalozi, OrdersWithABrokenAccountModelOrReferenceAreRefused) {
    const struct {
        Unos nalog;
        const char* poruka;
    } slucajevi[] = {
        {{"10", "HR1210010051863000161", "HR01", "1234", "SUPP", "Račun"},
         "Račun primatelja \"HR1210010051863000161\" nije ispravan IBAN (kontrolni broj ne odgovara)."},
        {{"10", "", "HR01", "1234", "SUPP", "Račun"}, "Niste upisali račun primatelja."},
        {{"10", "HR6623400091110651272", "HRX1", "1234", "SUPP", "Račun"},
         "Model plaćanja \"HRX1\" nije ispravan (HR i dvije znamenke)."},
        {{"10", "HR6623400091110651272", "HR01", "12A4", "SUPP", "Račun"},
         "Poziv na broj \"12A4\" smije imati najviše 22 znaka, samo znamenke i crtice."},
        {{"10", "HR6623400091110651272", "HR01", "12345678901234567890123", "SUPP", "Račun"},
         "Poziv na broj \"12345678901234567890123\" smije imati najviše 22 znaka, samo znamenke i crtice."},
    };
    for (const auto& s : slucajevi) {
        unesi(s.nalog);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(s.poruka));
        EXPECT_TRUE(ado::InEditModes(forma->qMain->State()));
        seam.answer(QMessageBox::No);
        forma->qMain->Cancel();
    }
    EXPECT_EQ(brojNaloga(), "0");
    // A sound order is saved; without a currency it takes the home currency of its date.
    unesi({"10", "HR66 2340 0091 1106 5127 2", "HR01", "1234-2026", "SUPP", "Račun"});
    EXPECT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekstSluzbenika(
            "SELECT concat_ws('|', Valuta, RONaziv1, ROAdresa, ROPosta, PoslovniPartnerPlatiteljZiro) FROM "
            "Nalozi WHERE RadnaOrganizacijaID = " +
            lit(ro)),
        "EUR|Test Platitelj d.o.o.|Ilica, 5|10000, Zagreb|HR1210010051863000160");
    testsupport::connOwner().Execute("DELETE FROM Nalozi WHERE RadnaOrganizacijaID = " + lit(ro));
}

TEST_F(Nalozi, HUB3ASlipsCarryEachOrderInTheirPdf417Code) {
    const Unos nalozi[] = {
        {"1234.50", "HR6623400091110651272", "HR01", "1234-2026", "SUPP",
         "Račun za čišćenje prostora 03/2026", "EUR"},
        {"0", "HR7524840081101234567", "HR00", "", "COST", "Članarina", "EUR"},
        {"87.03", "HR6623400091110651272", "HR99", "", "OTHR", "Ostalo", "EUR"},
        {"15", "HR7524840081101234567", "HR05", "77-88", "RENT", "Najam travanj", "EUR"},
    };
    for (const Unos& n : nalozi) {
        unesi(n);
        ASSERT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    forma->qMain->Close();
    forma->qMain->Open();
    forma->grdMain->selectAll();
    forma->rbHUB3A->setChecked(true);
    forma->chkPDF->setChecked(true);
    forma->chkBarkod->setChecked(true);
    forma->chkMaska->setChecked(false);
    seam.clear();
    forma->btnPregled->click();
    ASSERT_FALSE(forma->zadnjiPDF.isEmpty()) << seam.lastText().toStdString();
    ASSERT_TRUE(QFile::exists(forma->zadnjiPDF));
    EXPECT_EQ(prozori.size(), 1u);
    EXPECT_EQ(tekstSluzbenika("SELECT COUNT(*) FROM Nalozi WHERE Ispisano = 1 AND RadnaOrganizacijaID = " +
                              lit(ro)),
              "4");

    // Each slip's code, read from the rendered PDF (three slips to a page, 371/96 inch apart).
    const QString png = program.path() + "/stranica";
    pokreni("pdftoppm", {"-r", "300", "-png", forma->zadnjiPDF, png});
    const double korak = 371.0 / 96 * 300;
    QStringList procitano;
    for (int i = 0; i < 4; ++i) {
        const QImage stranica(png + (i < 3 ? "-1.png" : "-2.png"));
        ASSERT_FALSE(stranica.isNull()) << i;
        const QString isjecak = program.path() + "/nalog" + QString::number(i) + ".png";
        stranica.copy(0, static_cast<int>(korak * (i % 3)), stranica.width(), static_cast<int>(korak))
            .save(isjecak);
        procitano << QString::fromUtf8(
            pokreni("iconv", {"-f", "ISO-8859-2", "-t", "UTF-8"},
                    pokreni("ZXingReader", {"-bytes", "-format", "PDF417", isjecak})));
    }
    // The HUB-3 record of each order: fourteen fields, each ended by a line feed; the amount in
    // cents over fifteen digits; the payer's name, street and place, the recipient's name,
    // street and post, the account, model, reference, purpose and description.
    const QString platitelj = "Test Platitelj d.o.o.\nIlica, 5\n10000, Zagreb\n";
    // The code's text rule collapses the two blanks of the printed post line.
    const QString prima = "Test Čistoća d.o.o.\nSavska cesta 41\n10000 Zagreb\n";
    const QStringList ocekivano = {
        "HRVHUB30\nEUR\n000000000123450\n" + platitelj + prima +
            "HR6623400091110651272\nHR01\n1234-2026\nSUPP\nRačun za čišćenje prostora 03/2026\n",
        "HRVHUB30\nEUR\n000000000000000\n" + platitelj + prima +
            "HR7524840081101234567\nHR00\n\nCOST\nČlanarina\n",
        "HRVHUB30\nEUR\n000000000008703\n" + platitelj + prima +
            "HR6623400091110651272\nHR99\n\nOTHR\nOstalo\n",
        "HRVHUB30\nEUR\n000000000001500\n" + platitelj + prima +
            "HR7524840081101234567\nHR05\n77-88\nRENT\nNajam travanj\n",
    };
    // The list is ordered by number, the print follows the list.
    EXPECT_EQ(procitano, ocekivano);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(procitano.value(i).split('\n').size(), 15) << i; // 14 fields and the last line end
}

TEST_F(Nalozi, AnOrderWhoseCodeCannotBeMadeIsNamedWithThePrint) {
    // An order saved before the code's rules (old data: a broken model) and an order of a
    // negative amount (a received credit note's) print without a code and say why.
    unesi({"12.30", "HR6623400091110651272", "HR00", "", "SUPP", "Račun"});
    unesi({"40", "HR7524840081101234567", "HR00", "", "RENT", "Najam"});
    unesi({"-7.50", "HR7524840081101234567", "HR00", "", "RENT", "Povrat"});
    ASSERT_EQ(brojNaloga(), "3") << seam.lastText().toStdString();
    testsupport::connOwner().Execute(
        "UPDATE Nalozi SET ModelOdobrenja = 'HRX5' WHERE Iznos = 40 AND RadnaOrganizacijaID = " + lit(ro));
    forma->qMain->Close();
    forma->qMain->Open();
    forma->grdMain->selectAll();
    forma->rbHUB3A->setChecked(true);
    forma->chkPDF->setChecked(true);
    forma->chkBarkod->setChecked(true);
    forma->chkMaska->setChecked(false);
    seam.clear();
    forma->btnPregled->click();
    EXPECT_EQ(prozori.size(), 1u);
    EXPECT_EQ(seam.lastText(),
              "2D kod za plaćanje nije izrađen za ove naloge:\r\n- Test Čistoća d.o.o., "
              "40,00: Model plaćanja \"HRX5\" nije ispravan (HR i dvije znamenke).\r\n- "
              "Test Čistoća d.o.o., -7,50: Negativan iznos ne može se upisati u kod za plaćanje.");
    ASSERT_EQ(forma->zadnjiKodovi.size(), 3);
    EXPECT_FALSE(forma->zadnjiKodovi.at(0).isEmpty());
    EXPECT_TRUE(forma->zadnjiKodovi.at(1).isEmpty());
    EXPECT_TRUE(forma->zadnjiKodovi.at(2).isEmpty());
    testsupport::connOwner().Execute("DELETE FROM Nalozi WHERE RadnaOrganizacijaID = " + lit(ro));
}

// A slips' PDF the disk refuses is told with the system's reason, neither opened nor kept for
// the e-mail, and none of it is left: a disk that takes no byte (the file a link to /dev/full)
// and one whose quota runs out at the PDF's last byte. The slips are still shown.
TEST_F(Nalozi, AHUB3APdfTheDiskRefusesIsToldAndNeitherOpenedNorLeft) {
    unesi({"25", "HR6623400091110651272", "HR01", "25-2026", "SUPP", "Račun 25"});
    ASSERT_EQ(brojNaloga(), "1") << seam.lastText().toStdString();
    QStringList otvoreni;
    framework::izvjestaj::reportEnvironment().openFile = [&otvoreni](const QString& datoteka) {
        otvoreni << datoteka;
        return true;
    };
    const auto ispisi = [&] {
        forma->qMain->Close();
        forma->qMain->Open();
        forma->grdMain->selectAll();
        forma->rbHUB3A->setChecked(true);
        forma->chkPDF->setChecked(true);
        forma->chkBarkod->setChecked(false);
        forma->chkMaska->setChecked(false);
        seam.clear();
        otvoreni.clear();
        prozori.clear();
        forma->btnPregled->click();
    };
    ispisi();
    const QString pdf = program.path() + "/izvjestaji/NaloziZaPlacanje.pdf";
    ASSERT_EQ(forma->zadnjiPDF, pdf) << seam.lastText().toStdString();
    EXPECT_EQ(otvoreni, QStringList{pdf});
    const qint64 velicina = QFileInfo(pdf).size();
    ASSERT_GT(velicina, 1000);

    const struct {
        const char* opis;
        bool punDisk;
        qint64 granica; // the bytes the disk takes of a file (0: no limit)
        int greska;
    } odbijeni[] = {
        {"a full disk", true, 0, ENOSPC},
        {"a quota that runs out at the last byte", false, velicina - 1, EFBIG},
    };
    for (const auto& o : odbijeni) {
        QFile::remove(pdf);
        if (o.punDisk) {
            ASSERT_TRUE(QFile::link("/dev/full", pdf));
        }
        {
            std::optional<testsupport::DiskDoGranice> disk;
            if (o.granica > 0)
                disk.emplace(o.granica);
            ispisi();
        }
        EXPECT_EQ(seam.lastText().toStdString(), ("PDF datoteka nije zapisana: " + pdf + "\r\n" +
                                                  QString::fromLocal8Bit(std::strerror(o.greska)))
                                                     .toStdString())
            << o.opis;
        EXPECT_EQ(forma->zadnjiPDF, "") << o.opis;
        EXPECT_TRUE(otvoreni.isEmpty()) << o.opis;
        EXPECT_EQ(prozori.size(), 1u) << o.opis;
        EXPECT_FALSE(QFileInfo(pdf).isSymLink()) << o.opis;
        EXPECT_FALSE(QFileInfo::exists(pdf)) << o.opis;
    }
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
    testsupport::connOwner().Execute("DELETE FROM Nalozi WHERE RadnaOrganizacijaID = " + lit(ro));
}

TEST_F(Nalozi, PrintOptionsThatOnlyHUB3AHasAreRefusedTogether) {
    unesi({"10", "HR6623400091110651272", "HR01", "1", "SUPP", "Račun"});
    forma->rbHUB3->setChecked(true);
    forma->chkPDF->setChecked(true);
    forma->chkBarkod->setChecked(true);
    seam.clear();
    forma->btnPregled->click();
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\r\n- Ispis 2D barkoda je moguć samo na HUB 3A.\r\n- "
              "Formiranje PDF-a je moguće samo za HUB 3A.");
    EXPECT_FALSE(forma->chkPDF->isChecked());
    EXPECT_FALSE(forma->chkBarkod->isChecked());
    EXPECT_TRUE(prozori.empty());
    EXPECT_EQ(tekstSluzbenika("SELECT COUNT(*) FROM Nalozi WHERE Ispisano = 1 AND RadnaOrganizacijaID = " +
                              lit(ro)),
              "0");
    testsupport::connOwner().Execute("DELETE FROM Nalozi WHERE RadnaOrganizacijaID = " + lit(ro));
}

TEST_F(Nalozi, TemplateAndTheRecipientsNewAccount) {
    // A recipient without accounts: the typed one is offered and becomes its main account.
    partnerUnosa = testsupport::connOwner()
                       .ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test Najmodavac " +
                                      QString::number(QCoreApplication::applicationPid()) + "') RETURNING ID")
                       .toString();
    seam.answer(QMessageBox::Yes, "pridružiti");
    unesi({"55.20", "HR6623400091110651272", "HR01", "2026-04", "RENT", "Najam", "EUR"});
    EXPECT_EQ(tekst("SELECT concat_ws('|', Broj, Glavni) FROM Racuni WHERE PoslovniPartnerID = " +
                    lit(partnerUnosa)),
              "HR6623400091110651272|1");
    // Saved as a template and loaded into a new order.
    forma->edtNazivPredloska->setText("");
    seam.clear();
    forma->btnSpremiPredlozak->click();
    EXPECT_EQ(seam.lastText(), "Niste upisali naziv predloška.");
    forma->edtNazivPredloska->setText("Test najam");
    forma->btnSpremiPredlozak->click();
    forma->edtNazivPredloska->setText("Test najam");
    seam.clear();
    forma->btnSpremiPredlozak->click();
    EXPECT_EQ(seam.lastText(), "Već postoji predložak s tim nazivom.");
    ASSERT_EQ(forma->lbPredlosci->count(), 1);
    forma->dbnCommand->Button(framework::nbInsert)->click();
    forma->lbPredlosci->setCurrentRow(0);
    forma->lbPredlosciClick();
    EXPECT_EQ(forma->qMain->FieldByName("PPZiroRacun").AsString(), "HR6623400091110651272");
    EXPECT_EQ(forma->qMain->FieldByName("Iznos").AsCurrency(), *rtl::Currency::parse("55.2"));
    EXPECT_EQ(forma->qMain->FieldByName("Opis").AsString(), "Najam");
    seam.answer(QMessageBox::No);
    forma->qMain->Cancel();
    testsupport::connOwner().Execute("DELETE FROM NaloziPredlosci WHERE Naziv = 'Test najam'");
}

// A user whose rights on the payment orders lack viewing or changing is refused by the program's
// own rights check (over his rows of PravaModuli) and the orders stay as they were: not printed,
// not marked paid.
TEST_F(Nalozi, APrintOrAPaymentMarkWithoutItsRightIsRefused) {
    ledgertest::PravaModulaKorisnika prava(korisnik->ime, "Tajna-85");
    prava.postavi("Nalozi za plaćanje", {"Pristup", "Pregled", "Dodavanje", "Izmjena"});
    unesi({"50", "HR6623400091110651272", "HR00", "", "SUPP", "Račun 9"});
    ASSERT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const struct {
        const char* sto;
        QStringList prava;
        QPushButton* gumb;
        const char* stupac;
    } slucajevi[] = {
        {"print without viewing", {"Pristup", "Izmjena"}, forma->btnPregled, "Ispisano"},
        {"paid without changing", {"Pristup", "Pregled"}, forma->btnPlaceno, "Placeno"},
    };
    for (const auto& c : slucajevi) {
        prava.postavi("Nalozi za plaćanje", c.prava);
        forma->grdMain->selectAll();
        seam.clear();
        c.gumb->click();
        EXPECT_EQ(seam.lastText(), "Niste ovlašteni.") << c.sto;
        EXPECT_EQ(
            tekstSluzbenika(
                QString("SELECT COUNT(*) FROM Nalozi WHERE COALESCE(%1, 0) = 1 AND RadnaOrganizacijaID = ")
                    .arg(c.stupac) +
                lit(ro)),
            "0")
            << c.sto;
    }
    EXPECT_TRUE(prozori.empty()) << "nothing printed";
}

// A clerk cannot sign an order with another user's name: whatever the form or his own statement
// writes into the audit columns, the server keeps the login of the session that inserted and
// last changed the order, and the time of the insert stays the first one.
TEST_F(Nalozi, TheAuditColumnsOfAnOrderAreTheSessionsLogin) {
    forma->dbnCommand->Button(framework::nbInsert)->click();
    ado::TADOQuery& q = *forma->qMain;
    q.FieldByName("Iznos").SetAsCurrency(*rtl::Currency::parse("12.50"));
    q.FieldByName("PoslovniPartnerID").SetAsString(primatelj);
    q.FieldByName("PPZiroRacun").SetAsString("HR6623400091110651272");
    q.FieldByName("ModelOdobrenja").SetAsString("HR00");
    q.FieldByName("Sifra").SetAsString("SUPP");
    q.FieldByName("Opis").SetAsString("Potpis");
    q.FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2026, 4, 15), QTime(0, 0)));
    q.FieldByName("InsertUser").SetAsString("ravnatelj");
    q.FieldByName("UpdateUser").SetAsString("ravnatelj");
    forma->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(q.State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString gdje = " WHERE Opis = 'Potpis' AND RadnaOrganizacijaID = " + lit(ro);
    const QString uvjet = " FROM Nalozi" + gdje;
    EXPECT_EQ(tekstSluzbenika("SELECT concat_ws('|', InsertUser, UpdateUser)" + uvjet),
              korisnik->ime + "|" + korisnik->ime);
    const QString umetnuto = tekstSluzbenika("SELECT InsertTime" + uvjet);
    ASSERT_FALSE(umetnuto.isEmpty());

    const struct {
        const char* sto;
        const char* skup;
    } slucajevi[] = {
        {"another user's name", "UpdateUser = 'ravnatelj', InsertUser = 'ravnatelj'"},
        {"an earlier insert time", "InsertTime = '2001-01-01', UpdateUser = NULL"},
    };
    for (const auto& c : slucajevi) {
        korisnik->conn.Execute(QStringLiteral("UPDATE Nalozi SET ") + c.skup + gdje);
        EXPECT_EQ(tekstSluzbenika("SELECT concat_ws('|', InsertUser, UpdateUser)" + uvjet),
                  korisnik->ime + "|" + korisnik->ime)
            << c.sto;
        EXPECT_EQ(tekstSluzbenika("SELECT InsertTime" + uvjet), umetnuto) << c.sto;
    }
}

// The orders name the payees, their accounts and what each is paid: a login without the access of
// a module that keeps them (a program user made without rights, the suite's sales clerk) reads
// none of them over his own connection; the access of payroll reads them. A clerk whose access
// the administrator took away keeps his change right, yet neither a change that reads the amount
// nor one that reads nothing reaches an order, nor does his delete.
TEST_F(Nalozi, AnOrderIsReadOnlyWithTheAccessOfAModuleThatKeepsIt) {
    unesi({"5000", "HR6623400091110651272", "HR00", "", "SUPP", "Plaća"});
    ASSERT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString nalog = "SELECT concat_ws('|', count(*), sum(Iznos)::numeric(19,2), max(PPZiroRacun)) FROM "
                          "Nalozi WHERE RadnaOrganizacijaID = " +
                          lit(ro);
    const QString izdano = "1|5000.00|HR6623400091110651272";
    EXPECT_EQ(tekstSluzbenika(nalog), izdano);
    const QString ime = "bez_prava_naloga_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Tajna-86");
    auto bezPrava = testsupport::vezaNovogKorisnika(ime, "Tajna-86");
    EXPECT_EQ(bezPrava->ExecuteScalar(nalog).toString(), "0");
    EXPECT_EQ(testsupport::connMain().ExecuteScalar(nalog).toString(), "0");
    testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Plaće"), QStringLiteral("Pristup"));
    EXPECT_EQ(bezPrava->ExecuteScalar(nalog).toString(), izdano);

    testsupport::connOwner().Execute(
        QString("SELECT PostaviPravoModulaKorisnika(%1, 'Nalozi za plaćanje', 'Pristup', false)")
            .arg(korisnik->uid));
    EXPECT_EQ(tekstSluzbenika(nalog), "0");
    for (const char* sql : {"UPDATE Nalozi SET Iznos = Iznos * 10",
                            "UPDATE Nalozi SET PPZiroRacun = 'HR1210010051863000160'", "DELETE FROM Nalozi"})
        EXPECT_EQ(korisnik->conn.ExecuteScalar(QString::fromLatin1(sql) + " RETURNING 1").toString(),
                  QString())
            << sql;
    EXPECT_EQ(bezPrava->ExecuteScalar(nalog).toString(), izdano);
}
