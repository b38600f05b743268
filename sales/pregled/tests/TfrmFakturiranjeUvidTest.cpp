// The overview window over the test database, offscreen: the list under its filter, the
// selection in the order it was picked, and "Napravi račun" through the make-invoice dialog to
// the written invoice. With WELMO_SCREENSHOT_DIR set it also takes the pictures for docs/.
#include "sales/pregled/TfrmFakturiranjeUvid.h"

#include "sales/pregled/RacunIzDokumenata.h"
#include "sales/pregled/SlanjeERacunaUvida.h"

#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/PregledDokumenta.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/pregled/TfrmFakturiranjeGeneriranjeDokumentaProdaje.h"
#include "sales/pregled/TfrmFakturiranjeUvidNapraviRacun.h"
#include "shell/CommandLine.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sales::pregled;

namespace {

void slika(QWidget& w, const QString& ime, QSize velicina) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        w.resize(velicina);
        QApplication::processEvents();
        w.grab().save(dir + "/" + ime);
    }
}

class Uvid : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, otpremnice, racuni, alfa, beta, roba;
    QStringList alfine;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &conn;
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeVeze; DELETE FROM FakturiranjeRacuniOtpremnice; DELETE FROM "
            "FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM FakturiranjePostavke");
        ro = salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Uvid d.o.o.')");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                ro + "', 'Centrala', 'C')");
        testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = '" +
                                         pj + "' WHERE ID = '" + ro + "'");
        // The shipped invoices, their till mark typed into the document kinds' register. The shipped
        // general settings name no default invoice kind, so the overview proposes the shipped
        // "Računi". The notes are of a kind that takes no goods out, which the user adds in the same
        // register (once for the suite's database): the shipped delivery notes are an output kind,
        // which the dialog refuses to invoice into an output invoice.
        ASSERT_EQ(salestest::postaviVrstuDokumenta(QStringLiteral("Računi"),
                                                   {{QStringLiteral("FiskalnaOznakaBlagajne"), "1"}}),
                  QString());
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        otpremnice = salestest::isporuceni(QStringLiteral("FakturiranjeDokumenti"),
                                           QStringLiteral("Naziv = 'Interne otpremnice'"));
        if (otpremnice.isEmpty()) {
            testsupport::dajPravoModula("Prodaja", "Dodavanje");
            otpremnice = salestest::novaVrstaDokumenta(
                QStringLiteral("Interne otpremnice"),
                {{QStringLiteral("KlasaID"),
                  salestest::isporuceniRed(QStringLiteral("FakturiranjeKlaseDokumenata"),
                                           QStringLiteral("Naziv = 'Prodaja'"))},
                 {QStringLiteral("FiskalnaOznakaBlagajne"), QStringLiteral("9")}});
        }
        ASSERT_FALSE(otpremnice.isEmpty());
        alfa = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Alfa d.d.')");
        beta = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Beta d.o.o.')");
        roba = id("INSERT INTO FakturiranjeRoba (Naziv, Usluga) VALUES ('Prijevoz', 1)");
        // The clerk Ana, once for the suite's database.
        QString djelatnik =
            salestest::isporuceni(QStringLiteral("FakturiranjeDjelatnici"), QStringLiteral("Ime = 'Ana'"));
        if (djelatnik.isEmpty())
            djelatnik = id("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Ana')");
        // The clerk's sales settings typed into his settings window: the posting period of 2025, the
        // clerk Ana and the shipped bank transfer.
        {
            sales::TfrmFakturiranjePostavke postavke(nullptr, conn);
            postavke.RunCreate();
            postavke.show();
            const auto izaberi = [&postavke](const char* polje, const QString& tekst) {
                auto* c = postavke.findChild<QComboBox*>(QString::fromLatin1(polje));
                ASSERT_TRUE(c) << polje;
                ASSERT_GE(c->findText(tekst), 0) << polje;
                c->setCurrentIndex(c->findText(tekst));
            };
            izaberi("DefFakturiraID", QStringLiteral("Ana"));
            izaberi("DefNacinPlacanjaID", QStringLiteral("Transakcijski račun"));
            postavke.findChild<QDateEdit*>(QStringLiteral("KnjizenjeOdDatuma"))->setDate(QDate(2025, 1, 1));
            postavke.findChild<QDateEdit*>(QStringLiteral("KnjizenjeDoDatuma"))->setDate(QDate(2025, 12, 31));
            postavke.btnPotvrdi->click();
        }
        ASSERT_EQ(conn.ExecuteScalar("SELECT concat_ws('|', f.DefFakturiraID = '" + djelatnik +
                                     "', n.Oznaka, KnjizenjeOdDatuma::date, KnjizenjeDoDatuma::date) FROM "
                                     "FakturiranjePostavke f JOIN FakturiranjeNaciniPlacanja n ON n.ID = "
                                     "f.DefNacinPlacanjaID WHERE f.UserID = (SELECT uid FROM sysusers WHERE "
                                     "login = current_user)")
                      .toString(),
                  "t|T|2025-01-01|2025-12-31");
        for (int k = 0; k < 4; ++k) {
            const QString z =
                id(QStringLiteral(
                       "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                       "PoslovnaJedinicaID, DokumentFakturiranjaID, PoslovniPartnerID, Datum, "
                       "Broj, IznosUkupnoPotrazuje) VALUES ('%1', '%2', '%3', '%4', '2025-03-%5', %6, %7)")
                       .arg(ro, pj, otpremnice, k < 3 ? alfa : beta)
                       .arg(10 + k)
                       .arg(k + 1)
                       .arg(12.5 * (k + 1)));
            conn.Execute(
                QStringLiteral(
                    "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                    "IzlaznaKolicina, IzlaznaCijena, IzlazniIznos) VALUES ('%1', 1, '%2', %3, 10, %4)")
                    .arg(z, roba)
                    .arg(k + 1)
                    .arg(12.5 * (k + 1)));
            if (k < 3)
                alfine << z;
        }
        framework::DokumentServisi& d = framework::dokumentServisi();
        d.PodatakRadneOrganizacije = [this](const QString& kolona) {
            if (kolona == QLatin1String("ID"))
                return ro;
            if (kolona == QLatin1String("ProdajaDefaultPoslovnaJedinicaID"))
                return pj;
            return QString();
        };
        d.Korisnik = [this] { return conn.ExecuteScalar("SELECT current_user").toString(); };
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    static QString kljuc(QString g) { return g.remove('{').remove('}').toLower(); }
    static QStringList kljucevi(const QStringList& ids) {
        QStringList k;
        for (const QString& id : ids)
            k << kljuc(id);
        return k;
    }
    // Picks the rows of these documents, one Ctrl+click after the other, without moving the list.
    static void oznaci(TfrmFakturiranjeUvid& f, const QStringList& ids) {
        const int polje = f.qMain->FieldByName("ID").Index();
        for (const QString& id : ids) {
            int red = -1;
            for (int r = 0; r < f.qMain->RecordCount(); ++r)
                if (kljuc(f.qMain->ValueAt(r, polje).toString()) == kljuc(id))
                    red = r;
            ASSERT_GE(red, 0);
            f.grdMain->selectionModel()->select(f.grdMain->model()->index(red, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
};

TEST_F(Uvid, InvoicesTheDocumentsPickedInTheListThroughTheDialog) {
    TfrmFakturiranjeUvid f(nullptr, "Prodaja");
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.meOdDatuma->Date().toDate(), QDate(2025, 1, 1));
    f.btnPrikaziClick();
    ASSERT_EQ(f.qMain->RecordCount(), 4);
    // One partner only, picked in the order 3, 1, 2.
    f.rbJedanPoslovniPartner->setChecked(true);
    f.PoslovniPartner.Postavi(alfa);
    f.btnPrikaziClick();
    ASSERT_EQ(f.qMain->RecordCount(), 3);
    oznaci(f, {alfine[2], alfine[0], alfine[1]});
    EXPECT_EQ(kljucevi(f.Izabrani()), kljucevi({alfine[2], alfine[0], alfine[1]}));
    slika(f, "pregled-uvid.png", {1280, 720});

    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    QString broj;
    seam.onShownDialog([&](QDialog& d) {
        auto& r = dynamic_cast<TfrmFakturiranjeUvidNapraviRacun&>(d);
        // The proposals: the entity's unit, the last picked document's partner, the default kind,
        // the user's clerk and payment method, the next number.
        EXPECT_EQ(r.PoslovnaJedinica.naziv->text(), "Centrala");
        EXPECT_EQ(r.PoslovniPartner.naziv->text(), "Alfa d.d.");
        EXPECT_EQ(r.Dokument.naziv->text(), "Računi");
        EXPECT_EQ(r.Djelatnik.naziv->text(), "Ana");
        EXPECT_EQ(r.NacinPlacanja.naziv->text(), "Transakcijski račun"); // the shipped bank transfer
        broj = r.edtBroj->text();
        slika(r, "pregled-napravi-racun.png", {520, 330});
        r.btnPrikazi->click();
    });
    f.btnNapraviRacunClick();
    EXPECT_EQ(broj, "1");
    const QString racun =
        conn.ExecuteScalar("SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + racuni +
                           "'")
            .toString();
    ASSERT_FALSE(racun.isEmpty());
    // Lines in the order the documents were picked: 3, 1 and 2 pieces.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(CAST(CAST(IzlaznaKolicina AS integer) AS text), ',' ORDER BY "
                           "RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                           racun + "'")
            .toString(),
        "3,1,2");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeVeze WHERE RacunID = '" + racun + "'").toInt(),
        3);
    // The list was read again: the invoice is in it and the selection is gone.
    EXPECT_EQ(f.qMain->RecordCount(), 4);
    EXPECT_TRUE(f.Izabrani().isEmpty());
}

// A new installation invoices its delivery notes from the overview: the shipped "Otpremnice" took
// the goods out, so the shipped output invoice "Računi" is refused for them (the goods would leave a
// second time) and the shipped "Računi po otpremnicama", which moves no goods, bills them. Worked by
// hand: note 1 is 2 x 15,00 = 30,00, note 2 is 3 x 15,00 = 45,00; the invoice has both lines and
// 75,00, and the goods left the stock once, 5 pieces.
TEST_F(Uvid, ShippedDeliveryNotesAreInvoicedUnderTheShippedInvoiceOfNotes) {
    const QString napomene = salestest::vrstaDokumenta(QStringLiteral("Otpremnice"));
    const QString racuniOtpremnica = salestest::vrstaDokumenta(QStringLiteral("Računi po otpremnicama"));
    // Its own till mark, typed into the document kinds' register as for the shipped "Računi".
    ASSERT_EQ(salestest::postaviVrstuDokumenta(QStringLiteral("Računi po otpremnicama"),
                                               {{QStringLiteral("FiskalnaOznakaBlagajne"), "7"}})
                  .toStdString(),
              "");
    QString kava =
        salestest::isporuceni(QStringLiteral("FakturiranjeRoba"), QStringLiteral("Oznaka = 'OTK1'"));
    if (kava.isEmpty())
        kava = salestest::robaIzRegistra(ro, QStringLiteral("Kava u zrnu"), QStringLiteral("OTK1"),
                                         QStringLiteral("PDV25"));
    ASSERT_FALSE(kava.isEmpty());
    QStringList note;
    for (int k = 0; k < 2; ++k) {
        const int kolicina = 2 + k;
        const QString z = id(QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                            "PoslovnaJedinicaID, DokumentFakturiranjaID, PoslovniPartnerID, "
                                            "Datum, Broj) VALUES ('%1', '%2', '%3', '%4', '2025-04-%5', %6)")
                                 .arg(ro, pj, napomene, beta)
                                 .arg(10 + k)
                                 .arg(k + 1));
        conn.Execute(QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                                    "IzlaznaKolicina, IzlaznaCijena, PorezNaDodanuVrijednostPosto, "
                                    "IzlazniIznos) VALUES ('%1', 1, '%2', %3, 15, 25, %4)")
                         .arg(z, kava)
                         .arg(kolicina)
                         .arg(15 * kolicina));
        note << z;
    }
    TfrmFakturiranjeUvid f(nullptr, "Prodaja");
    f.show();
    QApplication::processEvents();
    f.rbJedanPoslovniPartner->setChecked(true);
    f.PoslovniPartner.Postavi(beta);
    f.btnPrikaziClick();
    oznaci(f, note);
    ASSERT_EQ(kljucevi(f.Izabrani()), kljucevi(note));

    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    QString odbijeno, ostaje;
    seam.onShownDialog([&](QDialog& d) {
        auto& r = dynamic_cast<TfrmFakturiranjeUvidNapraviRacun&>(d);
        // The proposed output invoice keeps the dialog open with the reason.
        EXPECT_EQ(r.Dokument.naziv->text(), "Računi");
        const qsizetype bilo = seam.shown().size();
        r.btnPrikazi->click();
        odbijeno = seam.shown().size() > bilo ? seam.shown().at(bilo).text : QString();
        ostaje = r.isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
        r.Dokument.Postavi(racuniOtpremnica);
        EXPECT_EQ(r.Dokument.naziv->text(), "Računi po otpremnicama");
        r.btnPrikazi->click();
    });
    f.btnNapraviRacunClick();
    EXPECT_EQ(odbijeno.toStdString(),
              "Ne možete nastaviti iz ovih razloga:\r\n\r\n- U izabranim dokumentima postoje dokumenti koji "
              "su izlazni.\r\n- Takve dokumente ne možete proknjižiti kao izlazne.\r\n");
    EXPECT_EQ(ostaje, "open");
    const QString racun =
        conn.ExecuteScalar("SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" +
                           racuniOtpremnica + "'")
            .toString();
    ASSERT_FALSE(racun.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" +
                           racuni + "'")
            .toInt(),
        0);
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT string_agg(concat_ws(' x ', CAST(IzlaznaKolicina AS numeric(12, 2)), "
                "CAST(IzlaznaCijena AS numeric(12, 2))) || ' = ' || CAST(IzlazniIznos AS numeric(12, 2)), "
                "'; ' ORDER BY RedniBroj) || ' | ' || CAST(sum(IzlazniIznos) AS numeric(12, 2)) FROM "
                "FakturiranjeStavke WHERE ZaglavljeID = '" +
                racun + "'")
            .toString()
            .toStdString(),
        "2.00 x 15.00 = 30.00; 3.00 x 15.00 = 45.00 | 75.00");
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE RacunID = '" +
                                 racun + "'")
                  .toInt(),
              2);
    // What left the stock: the output kinds' lines of the goods.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT CAST(sum(s.IzlaznaKolicina) AS integer) FROM FakturiranjeStavke s JOIN "
                           "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d "
                           "ON d.ID = z.DokumentFakturiranjaID WHERE ISNULL(d.Izlazni, 0) = 1 AND "
                           "s.RobaID = '" +
                           kava + "'")
            .toInt(),
        5);
}

// Another workstation invoices two of the picked notes while the make-invoice dialog is open:
// the confirmed dialog then writes nothing and says, as the check of the selection does, that
// some of the notes are invoiced already.
TEST_F(Uvid, NotesInvoicedElsewhereWhileTheDialogIsOpenAreNotInvoicedAgain) {
    TfrmFakturiranjeUvid f(nullptr, "Prodaja");
    f.show();
    QApplication::processEvents();
    f.rbJedanPoslovniPartner->setChecked(true);
    f.PoslovniPartner.Postavi(alfa);
    f.btnPrikaziClick();
    ASSERT_EQ(f.qMain->RecordCount(), 3);
    oznaci(f, alfine);

    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    QString drugi;
    seam.onShownDialog([&](QDialog& d) {
        auto druga = testsupport::newConnection();
        NoviRacun n;
        n.radnaOrganizacijaID = ro;
        n.dokumentID = racuni;
        n.klasa = QStringLiteral("Računi");
        n.poslovnaJedinicaID = pj;
        n.poslovniPartnerID = alfa;
        n.datum = QDate(2025, 3, 31);
        n.sviDatumi = true;
        drugi =
            sales::pregled::NapraviRacun(*druga, UcitajIzabrane(*druga, {alfine[1], alfine[0]}), n).racunID;
        dynamic_cast<TfrmFakturiranjeUvidNapraviRacun&>(d).btnPrikazi->click();
    });
    f.btnNapraviRacunClick();
    ASSERT_FALSE(drugi.isEmpty());
    EXPECT_EQ(seam.lastText().toStdString(), "Za neke ili sve od odabranih dokumenata već postoji račun.");
    // Only the other workstation's invoice, with its two notes; the third note stays open.
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(CAST(ID AS text), ',') FROM FakturiranjeZaglavlja "
                                 "WHERE DokumentFakturiranjaID = '" +
                                 racuni + "'")
                  .toString()
                  .toStdString(),
              kljuc(drugi).toStdString());
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeVeze").toInt(), 2);
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = '" + alfine[2] +
                                 "' AND StatusKnjizenjaID IS NULL")
                  .toInt(),
              1);
}

// The norm and validation of the e-invoice run, worked out by hand from the rules: EN 16931 only
// before 2026 unless the intermediary is ePoslovanje, the Croatian rules from 1 January 2026.
TEST(NacinSlanjaUvida, NormAndValidationByIntermediaryAndDate) {
    const struct {
        const char* posrednik;
        bool validacija;
        QDate danas;
        const char* norma;
        const char* nacinValidacije;
    } slucajevi[] = {
        {"MojERacun", true, QDate(2025, 12, 31), "EU", "HITNO"},
        {"MojERacun", false, QDate(2025, 12, 31), "EU", "NE"},
        {"ePoslovanje", true, QDate(2025, 6, 1), "HR", "HITNO"},
        {"Dravik", true, QDate(2026, 1, 1), "HR", "HITNO"},
        {"", false, QDate(2026, 12, 18), "HR", "NE"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.posrednik);
        const NacinSlanjaERacuna n = OdrediNacinSlanja(c.posrednik, c.validacija, c.danas);
        EXPECT_EQ(n.norma, c.norma);
        EXPECT_EQ(n.validacija, c.nacinValidacije);
    }
}

// "Slanje eRačuna" hands every picked document, in the order picked and with the list standing
// on it, to the e-invoice engine; "No" to the question still builds them (not sent); the
// engine's messages make the report, and the list is read again.
TEST_F(Uvid, SendsThePickedDocumentsAsEInvoicesInTheOrderPicked) {
    TfrmFakturiranjeUvid f(nullptr, "Prodaja");
    f.show();
    QApplication::processEvents();
    f.btnPrikaziClick();
    ASSERT_EQ(f.qMain->RecordCount(), 4);
    oznaci(f, {alfine[1], alfine[2]});
    f.cbValidacija->setChecked(false);
    f.cbPDFPrilog->setChecked(true);

    struct Poziv {
        QString id, vrsta, norma, validacija;
        bool slanje, pdf;
    };
    QList<Poziv> pozivi;
    UslugeERacunaUvida& u = uslugeERacunaUvida();
    u.NazivPosrednika = [] { return QStringLiteral("ePoslovanje"); };
    u.NapraviIPosaljiERacun = [&](const ZahtjevERacunaUvida& z) {
        pozivi.append({z.zaglavlje->FieldByName("ID").AsString(), z.nazivVrsteDokumenta, z.nacin.norma,
                       z.nacin.validacija, z.slanje, z.pdfPrilog});
        return pozivi.size() == 1 ? QStringLiteral("[eRacun_1] nije poslan") : QString();
    };
    testsupport::ScriptedDialogs seam;
    seam.answer(QMessageBox::No, QStringLiteral("Želite li poslati označene eRačun-e?"));
    seam.allowUnscriptedNotices(true);
    f.btnNapraviERacun->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    ASSERT_EQ(pozivi.size(), 2);
    EXPECT_EQ(kljuc(pozivi[0].id), kljuc(alfine[1]));
    EXPECT_EQ(kljuc(pozivi[1].id), kljuc(alfine[2]));
    for (const Poziv& p : pozivi) {
        EXPECT_EQ(p.vrsta, "Interne otpremnice");
        EXPECT_EQ(p.norma, "HR");
        EXPECT_EQ(p.validacija, "NE");
        EXPECT_FALSE(p.slanje);
        EXPECT_TRUE(p.pdf);
    }
    EXPECT_EQ(seam.lastText(), "- [eRacun_1] nije poslan");
    // Read again: the selection is gone.
    EXPECT_TRUE(f.Izabrani().isEmpty());
    u.NazivPosrednika = nullptr;
    u.NapraviIPosaljiERacun = nullptr;
}

// "Pregledaj dokument" previews each picked document, in the order picked, through the shared
// document preview; without the right to view sales nothing is written.
TEST_F(Uvid, PreviewsThePickedDocumentsThroughTheSharedPreview) {
    QTemporaryDir program;
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    QDir(program.path()).mkdir("izvjestaji");
    env.programFolder = program.path() + "/";
    env.connection = &conn;
    std::vector<std::unique_ptr<QWidget>> prozori;
    env.openMdiForm = [&prozori](QWidget* w) { prozori.emplace_back(w); };
    QStringList ispisani;
    funkcije::pregledDokumentaUsluge().IspisiDokumentFakturiranja =
        [&](const QString& id, const QString& naziv, int, const QString&) {
            ispisani << kljuc(id);
            framework::izvjestaj::RepWrite("<p>" + naziv + "</p>");
            return QString();
        };
    TfrmFakturiranjeUvid f(nullptr, "Prodaja");
    f.show();
    QApplication::processEvents();
    f.btnPrikaziClick();
    ASSERT_EQ(f.qMain->RecordCount(), 4);
    oznaci(f, {alfine[1], alfine[0]});
    f.btnPregledajDokument->click();
    EXPECT_EQ(ispisani, kljucevi({alfine[1], alfine[0]}));
    EXPECT_EQ(prozori.size(), 2u);

    ispisani.clear();
    framework::shellHooks().ProvjeriPravoModula = [](const QString& modul, const QString& pravo, bool) {
        return !(modul == QLatin1String("Prodaja") && pravo == QLatin1String("Pregled"));
    };
    f.btnPregledajDokument->click();
    EXPECT_TRUE(ispisani.isEmpty());
    funkcije::pregledDokumentaUsluge().IspisiDokumentFakturiranja.reset();
}

TEST_F(Uvid, TheSalesGeneratorProposesFromItsSource) {
    // Picture of the generator over one of the notes (the confirm itself is tested on the rules).
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    TfrmFakturiranjeGeneriranjeDokumentaProdaje d(nullptr, conn, alfine[0]);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.DokumentP.naziv->text(), "Računi");
    EXPECT_EQ(d.PoslovniPartnerP.naziv->text(), "Alfa d.d.");
    EXPECT_EQ(d.PoslovnaJedinicaP.naziv->text(), "Centrala");
    EXPECT_EQ(d.edtBrojP->text(), "1");
    EXPECT_FALSE(d.VecGeneriran);
    slika(d, "pregled-generiranje-prodaje.png", {560, 360});
}

} // namespace

namespace {

TEST_F(Uvid, APrivateBuyerTakesTheUnitAndKindOfTheGotSwitch) {
    // The shipped cash invoices ("GR").
    salestest::vrstaDokumenta(QStringLiteral("Gotovinski računi"));
    id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" + ro +
       "', 'Dućan', 'D')");
    shell::setCommandLine(shell::CommandLine({"/GOT", "oznakaPJ=\"D\"", "oznakaDOK=\"GR\""}));
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    {
        TfrmFakturiranjeGeneriranjeDokumentaProdaje d(nullptr, conn, alfine[0]);
        d.FPoslovniPartner_KupacGradanin = true;
        d.FNacinPlacanja = "Gotovinski račun";
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.PoslovnaJedinicaP.naziv->text(), "Dućan");
        EXPECT_EQ(d.DokumentP.naziv->text(), "Gotovinski računi");
        EXPECT_TRUE(d.labNacinPlacanja->isHidden());
    }
    shell::setCommandLine(shell::CommandLine(QStringList()));
}

} // namespace

namespace {

TEST_F(Uvid, ACashInvoiceOpensOnlyAfterItsClerkSignedIn) {
    // Stand-ins for the cash invoice form and the main window's clerk.
    int otvoreno = 0;
    QString djelatnik = "nitko";
    framework::FormRegistry::instance().registerForm(
        "TfrmFakturiranjeGotovinskiRacuni",
        [&otvoreno](QWidget*, const framework::FormArgs& args) -> QWidget* {
            EXPECT_EQ(args.VrijednostFiltera, "Računi krajnja potrošnja");
            ++otvoreno;
            return nullptr;
        });
    sales::dokumenti::gotovinskiServisi().PostaviDjelatnika = [&djelatnik](const QString& id) {
        djelatnik = id;
    };
    testsupport::ScriptedDialogs seam;
    TfrmFakturiranjeUvid f(nullptr, "Prodaja");
    seam.onDialog([](QDialog&) { return static_cast<int>(framework::mrCancel); });
    f.OtvoriDokument(racuni, "Računi krajnja potrošnja", "Gotovinski računi", pj, alfine[0]);
    EXPECT_EQ(otvoreno, 0);
    EXPECT_TRUE(djelatnik.isEmpty());
    seam.onDialog([](QDialog& d) {
        dynamic_cast<funkcije::TfrmIzborPOSDjelatnika&>(d).DefaultFakturiraDjelatnikID = "{D1}";
        return static_cast<int>(framework::mrOk);
    });
    f.OtvoriDokument(racuni, "Računi krajnja potrošnja", "Gotovinski računi", pj, alfine[0]);
    EXPECT_EQ(otvoreno, 1);
    EXPECT_EQ(djelatnik, "{D1}");
    framework::FormRegistry::instance().unregister("TfrmFakturiranjeGotovinskiRacuni");
    sales::dokumenti::gotovinskiServisi().PostaviDjelatnika = [](const QString&) {};
}

} // namespace
