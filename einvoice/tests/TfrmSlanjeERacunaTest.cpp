// The sending dialog of one invoice: the norm and AMS check by the day and intermediary, the
// question naming what the invoice lacks, the send called with the user's choices (also after
// No, without handing over), the attachments collected through their own dialog, and a ready
// file that is not XML refused with the dialog left open.

#include "einvoice/razmjena/TfrmSlanjeERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "einvoice/tests/VrsteDokumenataERacuna.h"
#include "framework/ModalResult.h"
#include "platform/ado/TADOConnection.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <optional>

using namespace einvoice;
using namespace einvoice::razmjena;

namespace {

TEST(SlanjeERacunaNorma, TheNormAndTheAmsCheckFollowTheDayAndTheIntermediary) {
    const QDate prije(2025, 12, 31), od(2026, 1, 1);
    struct Slucaj {
        const char* naziv;
        QDate danas;
        const char* posrednik;
        NormaSlanja ocekivano; // hrInvoice, euDopusten, provjeraAMS, provjeraAMSDopustena
    } slucajevi[] = {
        {"prije 2026", prije, "Moj-eRacun", {false, true, false, false}},
        {"prije 2026, ePoslovanje", prije, "ePoslovanje", {true, false, false, false}},
        {"od 2026", od, "Moj-eRacun", {true, false, true, true}},
        {"od 2026, ePoslovanje", od, "ePoslovanje", {true, false, true, true}},
    };
    for (const Slucaj& s : slucajevi) {
        const NormaSlanja n = PocetnaNormaSlanja(s.danas, QString::fromLatin1(s.posrednik));
        EXPECT_EQ(n.hrInvoice, s.ocekivano.hrInvoice) << s.naziv;
        EXPECT_EQ(n.euDopusten, s.ocekivano.euDopusten) << s.naziv;
        EXPECT_EQ(n.provjeraAMS, s.ocekivano.provjeraAMS) << s.naziv;
        EXPECT_EQ(n.provjeraAMSDopustena, s.ocekivano.provjeraAMSDopustena) << s.naziv;
    }
    // "HR invoice" chosen before 2026 leaves the check off; from 2026 it switches it on, and
    // "EU norma" off again.
    const NormaSlanja hrPrije = NormaPoIzboru(PocetnaNormaSlanja(prije, "Moj-eRacun"), true, prije);
    EXPECT_FALSE(hrPrije.provjeraAMS);
    EXPECT_FALSE(hrPrije.provjeraAMSDopustena);
    const NormaSlanja hrOd = NormaPoIzboru({}, true, od);
    EXPECT_TRUE(hrOd.provjeraAMS && hrOd.provjeraAMSDopustena);
    const NormaSlanja eu = NormaPoIzboru(hrOd, false, od);
    EXPECT_FALSE(eu.provjeraAMS || eu.provjeraAMSDopustena);
}

TEST(SlanjeERacunaNorma, TheQuestionNamesWhatTheInvoiceLacks) {
    EXPECT_EQ(PitanjeSlanjaERacuna(" ", "", "\t"),
              "\r\nŽelite li poslati označeni eRačun?\r\n\r\nUpozoravamo Vas da nisu uneseni svi podaci: "
              "\r\n- broj narudžbenice\r\n- kontakt osoba\r\n- email adresa");
    EXPECT_EQ(PitanjeSlanjaERacuna("N-7", "", "kupac@primjer.hr"),
              "\r\nŽelite li poslati označeni eRačun?\r\n\r\nUpozoravamo Vas da nisu uneseni svi podaci: "
              "\r\n- kontakt osoba");
    EXPECT_EQ(PitanjeSlanjaERacuna("N-7", "Ana", "kupac@primjer.hr"),
              "\r\nŽelite li poslati označeni eRačun?");
}

class TfrmSlanjeERacunaTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    QString ro, zaglavlje;
    QTemporaryDir mapa;

    ado::TADOConnection& baza() { return dm->connMain; }
    QString redak(const QString& sql) { return baza().ExecuteScalar(sql + " RETURNING ID").toString(); }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        ro = redakAdministratora("INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES "
                                 "('Prodaja d.o.o.', 'Prodaja d.o.o.', '12345678903')");
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        const QString partner = redak("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac d.d.')");
        // The shipped invoices' kind, sending its PDF with the e-invoice as the administrator set it.
        const QString vrsta = postaviVrstuDokumenta("Računi", {{"SlanjePDFPriloga", 1}});
        zaglavlje = redak("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID,"
                          " PoslovniPartnerID, Datum, Broj) VALUES ('" +
                          ro + "', '" + vrsta + "', '" + partner + "', '2025-12-30', 7)");
        dijalozi.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        posrednici::OslobodiPostavkePosrednika();
        dm.reset();
    }
    QString datoteka(const QString& ime, const QByteArray& sadrzaj = "sadržaj") {
        const QString put = mapa.filePath(ime);
        QFile f(put);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
        return put;
    }
    static testsupport::ScriptedDialogs::DialogHandler izaberi(const QString& put) {
        return [put](QDialog& d) {
            auto& izbor = dynamic_cast<QFileDialog&>(d);
            izbor.selectFile(put);
            return int(QDialog::Accepted);
        };
    }
};

TEST_F(TfrmSlanjeERacunaTest, SendsWithTheChosenOptionsAndTheAttachmentsLeft) {
    TfrmSlanjeERacuna d(baza(), zaglavlje);
    d.Danas = QDate(2025, 12, 31);
    std::optional<UlazSlanjaERacuna> poslano;
    d.Posalji = [&](const UlazSlanjaERacuna& u) {
        poslano = u;
        return QStringLiteral("Poslano.");
    };
    d.show();
    EXPECT_TRUE(d.rbEUNorma->isChecked());
    EXPECT_TRUE(d.rbEUNorma->isEnabled());
    EXPECT_FALSE(d.cbProvjeraAMS->isChecked());
    EXPECT_FALSE(d.cbProvjeraAMS->isEnabled());
    EXPECT_TRUE(d.cbPDFPrilog->isChecked()) << "the document type sends its PDF";
    EXPECT_TRUE(d.cbValidacija->isChecked());
    // The invoice lacks an e-invoice's data: the state says so and the link lists it.
    EXPECT_EQ(d.labPoruka->text(), "eRačun je neispravan! \r\n\r\n");
    EXPECT_FALSE(d.labinfoGreske->isHidden());
    EXPECT_FALSE(d.btnAzurirajPostavke->isEnabled()) << "the extra data's dialog is not there";
    EXPECT_FALSE(d.btnAzurirajPostavke->toolTip().isEmpty());
    d.rbHRInvoice->click();
    EXPECT_FALSE(d.cbProvjeraAMS->isChecked());
    EXPECT_FALSE(d.cbProvjeraAMS->isEnabled());

    // Three attachments, the second taken out: the rest are numbered 1 and 2.
    const QString a = datoteka("a.pdf"), b = datoteka("b.pdf"), c = datoteka("c.txt");
    dijalozi.onDialog([&](QDialog& dlg) {
        auto& p = dynamic_cast<TfrmERacunPrivitci&>(dlg);
        EXPECT_EQ(p.windowTitle(), "Dodaj privitke za eRačun");
        EXPECT_FALSE(p.btnObrisi->isEnabled());
        EXPECT_FALSE(p.btnE->isEnabled());
        for (const QString& put : {a, b, c}) {
            dijalozi.onDialog(izaberi(put));
            p.btnDodaj->click();
        }
        // With no attachment chosen the delete fails and says so; nothing is taken out.
        p.grdMain->setCurrentCell(-1, -1);
        dijalozi.answer(QMessageBox::Ok,
                        "Neuspjelo brisanje zapisa u popisu privitaka.\r\nNije odabran niti jedan privitak.");
        p.btnObrisi->click();
        EXPECT_EQ(p.grdMain->rowCount(), 3);
        p.grdMain->setCurrentCell(1, 0);
        p.btnObrisi->click();
        EXPECT_EQ(p.grdMain->rowCount(), 2);
        EXPECT_EQ(p.grdMain->item(0, 0)->text(), "1");
        EXPECT_EQ(p.grdMain->item(1, 0)->text(), "2");
        EXPECT_EQ(p.grdMain->item(1, 1)->text(), "c.txt");
        return int(framework::mrOk);
    });
    d.btnDodajPrivitak->click();
    // A second opening starts empty; what it adds is cancelled, the list stays.
    dijalozi.onDialog([&](QDialog& dlg) {
        auto& p = dynamic_cast<TfrmERacunPrivitci&>(dlg);
        EXPECT_EQ(p.grdMain->rowCount(), 0);
        dijalozi.onDialog(izaberi(b));
        p.btnDodaj->click();
        return int(framework::mrCancel);
    });
    d.btnDodajPrivitak->click();
    EXPECT_EQ(d.prilozeneDatoteke,
              QStringList({QFileInfo(a).absoluteFilePath(), QFileInfo(c).absoluteFilePath()}));

    // No to the question still calls the send, without handing the document over.
    dijalozi.answer(QMessageBox::No, "Upozoravamo Vas da nisu uneseni svi podaci: \r\n- broj narudžbenice\r\n"
                                     "- kontakt osoba\r\n- email adresa");
    d.btnSlanje->click();
    ASSERT_TRUE(poslano.has_value());
    EXPECT_FALSE(poslano->slanje);
    EXPECT_EQ(poslano->norma, "HR");
    EXPECT_EQ(poslano->validacija, "DA");
    EXPECT_FALSE(poslano->provjeriAMS);
    EXPECT_TRUE(poslano->pdfKopija);
    EXPECT_EQ(poslano->nazivVrsteDokumenta, "Računi");
    EXPECT_EQ(poslano->prilozi, d.prilozeneDatoteke);
    ASSERT_NE(poslano->zaglavlje, nullptr);
    EXPECT_EQ(QUuid(poslano->zaglavlje->FieldByName("ID").AsString()), QUuid(zaglavlje));
    EXPECT_EQ(dijalozi.lastText(), "Poslano.");
    EXPECT_EQ(d.result(), framework::mrOk);
}

// The dialog's check names a missing document before its data: no document at all, or one the
// writer's header query does not find; the dialog shows the second when the user asks for the errors.
TEST_F(TfrmSlanjeERacunaTest, AMissingDocumentIsNamedBeforeItsData) {
    const QString nepostojeci = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const struct {
        QString id;
        const char* poruka;
    } slucajevi[] = {
        {"", "- Nije pronađeno zaglavlje računa."},
        {"   ", "- Nije pronađeno zaglavlje računa."},
        {nepostojeci, "- Nije pronađen zapis zaglavlja računa."},
        {"nije-kljuc", "- Nije pronađen zapis zaglavlja računa."},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(ProvjeriPodatkeZaSlanjeERacuna(baza(), c.id), c.poruka) << c.id.toStdString();
    EXPECT_NE(ProvjeriPodatkeZaSlanjeERacuna(baza(), zaglavlje), "- Nije pronađen zapis zaglavlja računa.");
    TfrmSlanjeERacuna d(baza(), nepostojeci);
    d.show();
    EXPECT_EQ(d.labPoruka->text(), "eRačun je neispravan! \r\n\r\n");
    ASSERT_FALSE(d.labinfoGreske->isHidden());
    dijalozi.answer(QMessageBox::Ok, "- Nije pronađen zapis zaglavlja računa.");
    emit d.labinfoGreske->linkActivated("#");
}

TEST_F(TfrmSlanjeERacunaTest, FromTwentyTwentySixTheCroatianRulesAndTheAmsCheckAreOn) {
    TfrmSlanjeERacuna d(baza(), zaglavlje);
    d.Danas = QDate(2026, 1, 1);
    d.show();
    EXPECT_TRUE(d.rbHRInvoice->isChecked());
    EXPECT_FALSE(d.rbEUNorma->isEnabled());
    EXPECT_TRUE(d.cbProvjeraAMS->isChecked());
    d.cbProvjeraAMS->click();
    EXPECT_FALSE(d.cbProvjeraAMS->isChecked()) << "it may be switched off";
}

TEST_F(TfrmSlanjeERacunaTest, AReadyFileThatIsNotXmlIsRefusedAndTheDialogStaysOpen) {
    TfrmSlanjeERacuna d(baza(), zaglavlje);
    d.Posalji = [](const UlazSlanjaERacuna&) {
        ADD_FAILURE() << "nothing is sent";
        return QString();
    };
    d.show();
    struct Slucaj {
        const char* ime;
        QByteArray sadrzaj;
        const char* poruka;
    } slucajevi[] = {
        {"racun.txt", "<Invoice/>", "\r\n- Odabrana datoteka mora biti u xml formatu."},
        {"dtd.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>",
         "\r\n- Datoteka nije ispravan XML dokument eRačuna."},
        {"prekinut.xml", "<Invoice><cbc:ID>", "\r\n- Datoteka nije ispravan XML dokument eRačuna."},
    };
    for (const Slucaj& s : slucajevi) {
        dijalozi.onDialog(izaberi(datoteka(s.ime, s.sadrzaj)));
        d.btnUveziERacunZaSlanje->click();
        EXPECT_EQ(dijalozi.lastText(), s.poruka) << s.ime;
        EXPECT_TRUE(d.isVisible()) << s.ime;
    }
}

// A ready file is sent only as a UBL 2.1 invoice or credit note valid against the official
// schema: another document, or an invoice the schema refuses, is refused with the element and the
// reason before any intermediary is asked, and the dialog stays open. The document is taken from
// its root element whether or not a declaration and a comment stand before it (the line counted
// from the root).
TEST_F(TfrmSlanjeERacunaTest, AReadyFileTheUblSchemaRefusesIsNotSent) {
    const QByteArray racun = "urn:oasis:names:specification:ubl:schema:xsd:Invoice-2";
    const QString nijePoslan = QString::fromUtf8("\r\n\r\neRačun nije poslan.");
    struct Slucaj {
        const char* ime;
        QByteArray sadrzaj;
        QString pocetak;
    } slucajevi[] = {
        {"obrazac/obrazac.xml", "<Obrazac xmlns=\"urn:primjer\"><a/></Obrazac>",
         QString::fromUtf8("\r\nDokument nije UBL 2.1 račun (Invoice) ni odobrenje (CreditNote).") +
             nijePoslan},
        {"deklaracija/deklaracija.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- izvoz -->\n<Invoice xmlns=\"" + racun +
             "\">\n<Obrazac/></Invoice>",
         QString::fromUtf8("\r\nXML datoteka nije spremljena jer nije ispravna prema službenoj shemi UBL 2.1 "
                           "Invoice:\n- element <Obrazac> (redak 2)")},
        {"strani/strani.xml", "<Invoice xmlns=\"" + racun + "\"><Obrazac/></Invoice>",
         QString::fromUtf8("\r\nXML datoteka nije spremljena jer nije ispravna prema službenoj shemi UBL 2.1 "
                           "Invoice:\n- element <Obrazac> (redak 1)")},
    };
    for (const Slucaj& s : slucajevi) {
        TfrmSlanjeERacuna d(baza(), zaglavlje);
        d.show();
        const auto prije = dijalozi.shown().size();
        QDir(mapa.path()).mkpath(QFileInfo(s.ime).path());
        dijalozi.onDialog(izaberi(datoteka(s.ime, s.sadrzaj)));
        d.btnUveziERacunZaSlanje->click();
        EXPECT_TRUE(dijalozi.lastText().startsWith(s.pocetak))
            << s.ime << ": " << dijalozi.lastText().toStdString();
        EXPECT_TRUE(dijalozi.lastText().endsWith(nijePoslan)) << s.ime;
        EXPECT_EQ(dijalozi.shown().size(), prije + 1) << s.ime << ": only the refusal is shown";
        EXPECT_TRUE(d.isVisible()) << s.ime;
    }
}

} // namespace
