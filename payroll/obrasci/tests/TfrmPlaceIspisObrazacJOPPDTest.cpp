// The JOPPD form as the payroll clerk uses it: opened as the ribbon opens it, the January run
// chosen, "&Prikaži" with the e-filing file: the printed return, the file against the official
// schema, the run closed and its designation written; a run with an employee without OIB is
// refused and no file is written; a correction through its tab; a filed run of one employee
// supplemented with two more, their lines marked by a click and by Space.
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacJOPPD_v201401.h"
#include "payroll/obrasci/tests/Joppd.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ShemaXML.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace joppdtest;
using payroll::obrasci::TfrmPlaceIspisObrazacJOPPD_v201401;

namespace {

class FormaJOPPD : public JoppdTest {
public:
    void SetUp() override {
        JoppdTest::SetUp();
        QDir(mapa.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "referent";
        env.connection = &referent();
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }
    void TearDown() override {
        delete f;
        f = nullptr;
        prozori.clear();
        JoppdTest::TearDown();
    }
    TfrmPlaceIspisObrazacJOPPD_v201401* otvoriJOPPD() {
        delete f;
        f = new TfrmPlaceIspisObrazacJOPPD_v201401(nullptr, "Plaće", entitet());
        f->RunCreate();
        f->show();
        return f;
    }
    // Selects the payout in the list as the clerk clicks it.
    void izaberi(const QString& run) {
        for (int r = 0; r < f->grdObracun->rowCount(); ++r)
            if (f->Obrazac().Isplate()[static_cast<size_t>(r)].ID == run) {
                f->grdObracun->setCurrentCell(r, 0);
                f->grdObracun->selectRow(r);
                return;
            }
        ADD_FAILURE() << "no payout " << run.toStdString();
    }
    QString stranica() const {
        QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
        return html.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(html.readAll()) : QString();
    }

    TfrmPlaceIspisObrazacJOPPD_v201401* f = nullptr;
    std::vector<std::unique_ptr<QWidget>> prozori;
};

} // namespace

TEST_F(FormaJOPPD, TheJanuaryReturnIsPrintedFiledAndItsRunClosed) {
    const QString run = sijecanj();
    otvoriJOPPD();
    EXPECT_EQ(f->windowTitle(), "Plaće - Obrazac JOPPD (v.2014.01)");
    EXPECT_FALSE(f->tabovi->isTabVisible(2));
    izaberi(run);
    f->cbFormirajXmlDatoteku->click();
    seam.clear();
    f->btnPrikaziOsnovno->click();
    EXPECT_EQ(seam.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    EXPECT_TRUE(f->DatotekaXml().endsWith("/ObrazacJOPPD.xml"));
    EXPECT_EQ(testsupport::greskeSheme(f->DatotekaXml(), shema()), QString());
    EXPECT_TRUE(f->btnKopirajDatoteku->isEnabled());
    // Without the file the copy goes off with the box.
    f->cbFormirajXmlDatoteku->click();
    EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled());
    EXPECT_FALSE(f->edtDatotekaNaziv->isEnabled());
    EXPECT_EQ(
        skalar(referent(), "SELECT PlacaObracunata || '/' || OznakaObrascaJOPPD FROM PlacaObracunParametri "
                           "WHERE ID = '" +
                               run + "'"),
        "1/26041");
    const QString h = stranica();
    for (const char* dio : {"<title>Plaće - OBRAZAC JOPPD</title>", "OBRAZAC JOPPD<br />- stranica A -",
                            ">2.786,17<", ">3.971,55<", "IV. Redni broj stranice: 1 / 1",
                            ">Test Zagreb970&nbsp;<", "JOPPD &amp; proba d.o.o."})
        EXPECT_TRUE(h.contains(QString::fromUtf8(dio))) << dio;
    // One copy of page A, then the two breaks before page B.
    EXPECT_EQ(h.count("page-break-after:always"), 2);
}

TEST_F(FormaJOPPD, AnEmployeeWithoutOIBIsNamedAndNoFileIsWritten) {
    const QString run = obracun(2026, 9, QDate(2026, 10, 9));
    const QString h = calc.DodajDjelatnika(run, djelatnik("NemaOIB", "Zagreb", QString()));
    calc.DodajStavku(h, vrstaZarade("Plaća JOPPD", "0001", "0001"), "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run));
    otvoriJOPPD();
    izaberi(run);
    f->cbFormirajXmlDatoteku->click();
    seam.clear();
    f->btnPrikaziOsnovno->click();
    EXPECT_EQ(seam.lastText(), "Nisu ažurirani ovi podaci:\r\n\r\n- OIB za: TestNemaOIB\r\n");
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
    EXPECT_EQ(
        skalar(referent(),
               "SELECT coalesce(PlacaObracunata, 0) FROM PlacaObracunParametri WHERE ID = '" + run + "'"),
        "0");
}

// An entity whose payroll contact was never typed in (a new office's first return): the clerk is
// told what is missing, where the entity's record takes it and, when he may not open that register,
// the right that may; no file is written and the run stays open.
TEST_F(FormaJOPPD, AnEntityWithoutItsPayrollContactIsToldWhereToTypeIt) {
    const QString run = sijecanj();
    const QString uvjet = " WHERE ID = '" + entitet() + "'";
    struct VratiKontakt {
        QString uvjet;
        ~VratiKontakt() {
            testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET EmailKontaktOsobePlace = "
                                             "'place@proba.hr', ImeKontaktOsobePlace = "
                                             "'Ana', PrezimeKontaktOsobePlace = 'Anić'" +
                                             uvjet);
        }
    } vrati{uvjet};
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET EmailKontaktOsobePlace = NULL, "
                                     "ImeKontaktOsobePlace = NULL, PrezimeKontaktOsobePlace = NULL" +
                                     uvjet);
    otvoriJOPPD();
    izaberi(run);
    f->cbFormirajXmlDatoteku->click();
    QFile::remove(f->DatotekaXml());
    const QString nedostaju = "Nisu ažurirani ovi podaci:\r\n\r\n- e-mail adresa kontakt osobe za plaće\r\n- "
                              "ime kontakt osobe za plaće\r\n- prezime kontakt osobe za plaće\r\n";
    // The payroll clerk may not open the entities' register: he is told who types them, where.
    seam.clear();
    f->btnPrikaziOsnovno->click();
    EXPECT_EQ(seam.lastText(), nedostaju + "  (te podatke upisuje korisnik s pravom \"Ažuriranje poslovnih "
                                           "subjekata\" u Program > Matični podaci > Poslovni subjekti; "
                                           "kontakt osobu za plaće na stranici \"Kontakt osobe\")\r\n");
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
    // Given the register's right, he is told where he types them.
    testsupport::dajOpcePravo(QStringLiteral("RadneOrganizacije"));
    seam.clear();
    f->btnPrikaziOsnovno->click();
    testsupport::connOwner().Execute(
        "UPDATE Prava SET RadneOrganizacije = 0 WHERE UserID = (SELECT uid FROM sysusers WHERE login = '" +
        referent().ExecuteScalar("SELECT session_user").toString() + "')");
    EXPECT_EQ(seam.lastText(), nedostaju + "  (upišite ih u Program > Matični podaci > Poslovni subjekti; "
                                           "kontakt osobu za plaće na stranici \"Kontakt osobe\")\r\n");
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
    EXPECT_EQ(
        skalar(referent(),
               "SELECT coalesce(PlacaObracunata, 0) FROM PlacaObracunParametri WHERE ID = '" + run + "'"),
        "0");
}

// A filer's name that would make the file not well-formed (a control character) or not valid
// against the official schema (longer than the 128 characters of Naziv) is refused with the
// element and the reason: no file is written, the run is neither closed nor given the return's
// designation and nothing is recorded as filed. The name put right, the file is written and the
// run closed.
TEST_F(FormaJOPPD, AnInvalidFileIsRefusedAndTheRunStaysOpen) {
    const QString run = sijecanj();
    const QString uvjet = " WHERE ID = '" + entitet() + "'";
    struct VratiNaziv {
        QString uvjet;
        ~VratiNaziv() {
            testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET Naziv = 'JOPPD & proba d.o.o.'" +
                                             uvjet);
        }
    } vrati{uvjet};
    const struct {
        QString naziv;
        const char* razlog;
    } slucajevi[] = {
        {QString("JOPPD") + QChar(0x01) + "proba d.o.o.", "nedopušten kontrolni znak 0x01 u tekstu"},
        {QString("JOPPD") + QChar(0x0B) + "proba d.o.o.", "nedopušten kontrolni znak 0x0B u tekstu"},
        {QString("JOPPD") + QChar(0x1F) + "proba d.o.o.", "nedopušten kontrolni znak 0x1F u tekstu"},
        {"JOPPD proba d.o.o. " + QString(110, 'p'), "duljina je veća od dopuštenih 128 znakova"},
    };
    otvoriJOPPD();
    izaberi(run);
    f->cbFormirajXmlDatoteku->click();
    const auto predanih = [] {
        return skalar(referent(), "SELECT count(*) FROM PlacaPredaniJOPPD WHERE RadnaOrganizacijaID = '" +
                                      entitet() + "'");
    };
    const QString prije = predanih();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.razlog);
        testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET Naziv = " + rtl::QuotedStr(c.naziv) +
                                         uvjet);
        QFile::remove(f->DatotekaXml());
        seam.clear();
        f->btnPrikaziOsnovno->click();
        const QString poruka = seam.lastText();
        EXPECT_TRUE(
            poruka.startsWith("XML datoteka NIJE formirana.\r\nXML datoteka nije spremljena jer nije "))
            << poruka.toStdString();
        EXPECT_TRUE(poruka.contains("- element <Naziv> (redak ")) << poruka.toStdString();
        EXPECT_TRUE(poruka.contains(QString::fromUtf8(c.razlog))) << poruka.toStdString();
        EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
        EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled());
        EXPECT_EQ(
            skalar(referent(), "SELECT coalesce(PlacaObracunata, 0) || '/' || coalesce(OznakaObrascaJOPPD, "
                               "'-') FROM PlacaObracunParametri WHERE ID = '" +
                                   run + "'"),
            "0/-");
        EXPECT_EQ(predanih(), prije);
    }
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET Naziv = 'JOPPD proba d.o.o.'" + uvjet);
    seam.clear();
    f->btnPrikaziOsnovno->click();
    EXPECT_EQ(seam.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    EXPECT_EQ(testsupport::greskeSheme(f->DatotekaXml(), shema()), QString());
    EXPECT_EQ(
        skalar(referent(), "SELECT PlacaObracunata || '/' || OznakaObrascaJOPPD FROM PlacaObracunParametri "
                           "WHERE ID = '" +
                               run + "'"),
        "1/26041");
}

TEST_F(FormaJOPPD, ACorrectionIsMarkedFilteredAndFiled) {
    const QString run = sijecanj();
    otvoriJOPPD();
    izaberi(run);
    f->rbVrsta[1]->setChecked(true);
    f->cbFormirajXmlDatoteku->click();
    f->btnPrikaziOsnovno->click();
    ASSERT_TRUE(f->tabovi->isTabVisible(2)) << seam.lastText().toStdString();
    EXPECT_FALSE(f->tabovi->isTabVisible(0));
    EXPECT_EQ(f->tabovi->tabText(2), "&Ispravak");
    ASSERT_EQ(f->grdIspravak->rowCount(), 8);
    seam.clear();
    f->btnPrikaziIspravak->click(); // nothing before the filter
    f->btnIspravakFiltriraj->click();
    EXPECT_EQ(seam.lastText(), "Niste označili niti jednu stavku!");
    f->grdIspravak->item(0, 0)->setCheckState(Qt::Checked);
    f->btnIspravakFiltriraj->click();
    ASSERT_EQ(f->grdIspravak->rowCount(), 1);
    f->grdIspravak->setCurrentCell(0, 1);
    // A value typed in the line's panel (11., the 16th edit) goes into the line.
    ASSERT_EQ(f->edtStavka.size(), 38u);
    EXPECT_FALSE(f->edtStavka[3]->isEnabled()); // the OIB
    f->edtStavka[15]->setText("1.234,50");
    emit f->edtStavka[15]->editingFinished();
    EXPECT_EQ(iznos(f->Obrazac().Linije()[0].p11), "1234.50");
    EXPECT_EQ(f->edtStavka[15]->text(), "1234,50");
    f->btnIspravakPopuniNulama->click();
    EXPECT_EQ(f->edtStavka[15]->text(), "0,00");
    seam.clear();
    f->btnPrikaziIspravak->click();
    EXPECT_EQ(seam.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    EXPECT_EQ(testsupport::greskeSheme(f->DatotekaXml(), shema()), QString());
    QFile x(f->DatotekaXml());
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(t.contains("<VrstaIzvjesca>2</VrstaIzvjesca>"));
    EXPECT_TRUE(t.contains("<BrojRedaka>1</BrojRedaka>"));
    EXPECT_TRUE(t.contains("<P11>0.00</P11>"));
    // A correction writes no designation.
    EXPECT_EQ(
        skalar(referent(),
               "SELECT coalesce(OznakaObrascaJOPPD, '') FROM PlacaObracunParametri WHERE ID = '" + run + "'"),
        "");
}

TEST_F(FormaJOPPD, ACorrectionSumsPageAFromItsLinesAsZeroedAndEditedInThePanel) {
    const QString run = sijecanj();
    otvoriJOPPD();
    izaberi(run);
    f->rbVrsta[1]->setChecked(true);
    f->cbFormirajXmlDatoteku->click();
    f->btnPrikaziOsnovno->click();
    ASSERT_TRUE(f->tabovi->isTabVisible(2)) << seam.lastText().toStdString();
    for (int r = 0; r < f->grdIspravak->rowCount(); ++r)
        if (f->grdIspravak->item(r, 2)->text() == "Test Samobor1500" ||
            f->grdIspravak->item(r, 2)->text() == "Test Zagreb7000")
            f->grdIspravak->item(r, 0)->setCheckState(Qt::Checked);
    f->btnIspravakFiltriraj->click();
    ASSERT_EQ(f->grdIspravak->rowCount(), 2);
    ASSERT_EQ(f->grdIspravak->item(0, 2)->text(), "Test Samobor1500");
    ASSERT_EQ(f->grdIspravak->item(1, 2)->text(), "Test Zagreb7000");
    // The first person's line is zeroed, the second one's tax (14.1, the 32nd edit) retyped.
    f->grdIspravak->setCurrentCell(0, 1);
    f->btnIspravakPopuniNulama->click();
    f->grdIspravak->setCurrentCell(1, 1);
    f->edtStavka[31]->setText("1.000,00");
    emit f->edtStavka[31]->editingFinished();
    seam.clear();
    f->btnPrikaziIspravak->click();
    EXPECT_EQ(seam.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    // Page A carries only what the lines carry now: the tax typed, the second person's
    // contributions of the hand table (1,050.00, 350.00, 1,155.00), nothing of the zeroed line.
    const auto& s = f->Obrazac().Sume();
    EXPECT_EQ(iznos(s.V1), "1000.00");
    EXPECT_EQ(iznos(s.V11), "1000.00");
    EXPECT_EQ(iznos(s.VI1[0]), "1050.00");
    EXPECT_EQ(iznos(s.VI2[0]), "350.00");
    EXPECT_EQ(iznos(s.VI3[0]), "1155.00");
    EXPECT_EQ(f->Obrazac().A().BrojOsoba, 2);
    EXPECT_EQ(f->Obrazac().A().BrojRedaka, 2);
    EXPECT_EQ(testsupport::greskeSheme(f->DatotekaXml(), shema()), QString());
    QFile x(f->DatotekaXml());
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(t.contains("<P1>1000.00</P1>\r\n    <P11>1000.00</P11>")) << t.toStdString();
    EXPECT_TRUE(stranica().contains(">1.000,00<"));
}

TEST_F(FormaJOPPD, ASupplementChecksAndPrintsItsLinesInLineNumberOrder) {
    const QString run = sijecanj();
    otvoriJOPPD();
    izaberi(run);
    f->rbVrsta[2]->setChecked(true);
    f->cbFormirajXmlDatoteku->click();
    f->btnPrikaziOsnovno->click();
    ASSERT_TRUE(f->tabovi->isTabVisible(2)) << seam.lastText().toStdString();
    EXPECT_EQ(f->tabovi->tabText(2), "&Dopuna");
    ASSERT_EQ(f->grdIspravak->rowCount(), 8);
    const QString peti = f->grdIspravak->item(4, 2)->text();
    const QString osmi = f->grdIspravak->item(7, 2)->text();
    f->grdIspravak->item(4, 0)->setCheckState(Qt::Checked);
    f->grdIspravak->item(7, 0)->setCheckState(Qt::Checked);
    f->btnIspravakFiltriraj->click();
    ASSERT_EQ(f->grdIspravak->rowCount(), 2);
    EXPECT_EQ(f->grdIspravak->item(0, 1)->text(), "7");
    EXPECT_EQ(f->grdIspravak->item(1, 1)->text(), "8");
    // The first kept line retyped as 10: in number order 8 and 10, a jump.
    f->grdIspravak->item(0, 1)->setText("10");
    seam.clear();
    f->btnPrikaziIspravak->click();
    EXPECT_EQ(seam.lastText(), "Ne postoji slijednost rednih brojeva.");
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
    // The grid now shows them in number order: 8 (the eighth person's line), then 10.
    EXPECT_EQ(f->grdIspravak->item(0, 1)->text(), "8");
    EXPECT_EQ(f->grdIspravak->item(1, 1)->text(), "10");
    EXPECT_EQ(f->grdIspravak->item(1, 2)->text(), peti);
    // Retyped as 9 it follows 8: the lines go out as 8 (the eighth person) and 9 (the fifth).
    f->grdIspravak->item(1, 1)->setText("9");
    seam.clear();
    f->btnPrikaziIspravak->click();
    EXPECT_EQ(seam.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    EXPECT_EQ(testsupport::greskeSheme(f->DatotekaXml(), shema()), QString());
    EXPECT_EQ(f->grdIspravak->item(0, 1)->text(), "8");
    EXPECT_EQ(f->grdIspravak->item(0, 2)->text(), osmi);
    EXPECT_EQ(f->grdIspravak->item(1, 2)->text(), peti);
    QFile x(f->DatotekaXml());
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(t.contains("<VrstaIzvjesca>3</VrstaIzvjesca>"));
    const qsizetype osam = t.indexOf("<P1>8</P1>"), devet = t.indexOf("<P1>9</P1>");
    ASSERT_GE(osam, 0);
    ASSERT_GE(devet, 0);
    EXPECT_LT(osam, devet);
    EXPECT_LT(t.indexOf(osmi.section(' ', 1)), t.indexOf(peti.section(' ', 1)));
}

// A run of one employee filed by its first return, reopened, two employees added: the run closes
// again only by a return, and the clerk is told that added employees are a supplement. On the
// "&Dopuna" tab the first line is current with the focus in the grid; a click anywhere in a mark's
// cell turns it, so does Space on any column of the line. The two new lines are kept as lines 2
// and 3 of three, and the file is valid and closes the run. Payouts from the hand table
// (kSijecanj2026): Zagreb7000 4.450,00, PrviStup 1.720,00.
TEST_F(FormaJOPPD, AFiledRunWithTwoEmployeesAddedIsSupplementedByTheirMarkedLines) {
    const QString run = obracun(2026, 1, QDate(2026, 2, 10));
    upisiStrucnuSpremu("SSS");
    const QString placa = id("PlacaVrsteZarada", "Naziv = 'Plaća'");
    const auto zaposli = [&](const Red& r, int n) {
        const QString d = djelatnik(QString::fromUtf8(r.prezime), QString::fromUtf8(r.opcina), oib(n),
                                    r.samoPrviStup, QString::fromUtf8(r.grupaPoreza),
                                    QString::fromLatin1(r.faktorDjeca), QString::fromLatin1(r.bruto));
        const QString h = calc.DodajDjelatnika(run, d);
        ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
        calc.DodajStavku(h, placa, QStringLiteral("176"));
        ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    };
    zaposli(kSijecanj2026[1], 1);
    otvoriJOPPD();
    izaberi(run);
    f->cbFormirajXmlDatoteku->click();
    seam.clear();
    f->btnPrikaziOsnovno->click();
    ASSERT_EQ(seam.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    QFile::remove(f->DatotekaXml());

    payroll::obracun::DokumentObracunaPlace obracuni(referent(), entitet());
    ASSERT_EQ(obracuni.Zakljucaj(run, false).poruka.toStdString(), "");
    zaposli(kSijecanj2026[4], 2);
    zaposli(kSijecanj2026[6], 3);
    const framework::Odbijanje zakljucavanje = obracuni.Zakljucaj(run, true);
    EXPECT_TRUE(zakljucavanje);
    EXPECT_TRUE(zakljucavanje.poruka.contains("za dodane djelatnike dopuna (\"3. Dopuna izvješća\")"))
        << zakljucavanje.poruka.toStdString();

    otvoriJOPPD();
    izaberi(run);
    f->rbVrsta[2]->setChecked(true);
    f->cbFormirajXmlDatoteku->click();
    f->btnPrikaziOsnovno->click();
    ASSERT_TRUE(f->tabovi->isTabVisible(2)) << seam.lastText().toStdString();
    QTableWidget* g = f->grdIspravak;
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), 0);
    EXPECT_EQ(f->focusWidget(), g);
    const auto redak = [&](const QString& prezime) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 2)->text() == "Test " + prezime)
                return r;
        ADD_FAILURE() << "no line of " << prezime.toStdString();
        return 0;
    };
    const auto klik = [&](int r) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(r, 0)).center());
    };
    const auto razmak = [&](int r, int stupac) {
        g->setCurrentCell(r, stupac);
        QTest::keyClick(g, Qt::Key_Space);
    };
    const int prvi = redak("Samobor1500"), drugi = redak("Zagreb7000"), treci = redak("PrviStup");
    // The filed line marked by a click and unmarked by Space on its mark.
    klik(prvi);
    EXPECT_EQ(g->item(prvi, 0)->checkState(), Qt::Checked);
    razmak(prvi, 0);
    EXPECT_EQ(g->item(prvi, 0)->checkState(), Qt::Unchecked);
    // The new lines: one by a click in the middle of the mark's cell, one by Space on the name.
    klik(drugi);
    razmak(treci, 2);
    EXPECT_EQ(g->item(drugi, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(g->item(treci, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(g->item(prvi, 0)->checkState(), Qt::Unchecked);

    f->btnIspravakFiltriraj->click();
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(0, 1)->text(), "2");
    EXPECT_EQ(g->item(1, 1)->text(), "3");
    // Once kept, the marks no longer turn.
    klik(0);
    EXPECT_EQ(g->item(0, 0)->checkState(), Qt::Checked);
    seam.clear();
    f->btnPrikaziIspravak->click();
    EXPECT_EQ(seam.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    EXPECT_EQ(testsupport::greskeSheme(f->DatotekaXml(), shema()), QString());
    QFile x(f->DatotekaXml());
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(t.contains("<VrstaIzvjesca>3</VrstaIzvjesca>"));
    EXPECT_TRUE(t.contains("<OznakaIzvjesca>26041</OznakaIzvjesca>"));
    EXPECT_TRUE(t.contains("<BrojOsoba>2</BrojOsoba>"));
    EXPECT_TRUE(t.contains("<BrojRedaka>2</BrojRedaka>"));
    EXPECT_FALSE(t.contains(oib(1)));
    EXPECT_TRUE(t.contains("<P4>" + oib(2) + "</P4>"));
    EXPECT_TRUE(t.contains("<P4>" + oib(3) + "</P4>"));
    EXPECT_TRUE(t.contains("<P162>4450.00</P162>")) << t.toStdString();
    EXPECT_TRUE(t.contains("<P162>1720.00</P162>"));
    EXPECT_FALSE(t.contains("<P1>1</P1>"));
    EXPECT_EQ(skalar(referent(),
                     "SELECT coalesce(PlacaObracunata, 0)::text FROM PlacaObracunParametri WHERE ID = '" +
                         run + "'"),
              "1");
}

TEST_F(FormaJOPPD, TheDisabledPersonsAllowanceReportHasOnlyPageAAndAnEmptyPageBInItsFile) {
    // A run of parameters only (no employee), paid on 15 April 2026: designation 26105.
    const QString run = obracun(2026, 3, QDate(2026, 4, 15));
    otvoriJOPPD();
    izaberi(run);
    f->rbVrsta[3]->setChecked(true);
    f->cbFormirajXmlDatoteku->click();
    f->edt_a101_BrojInvalidaKojeJeTrebaloZaposliti->setText("3");
    seam.clear();
    f->btnPrikaziOsnovno->click();
    EXPECT_TRUE(seam.lastText().startsWith("Za vrstu izvješća 4. Naknada za invalide\r\nmorate popuniti"));
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
    f->edt_a102_NaknadaZaZaposljavanjeInvalida->setText("1.500,00");
    seam.clear();
    f->btnPrikaziOsnovno->click();
    EXPECT_EQ(seam.lastText(), "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml());
    EXPECT_EQ(testsupport::greskeSheme(f->DatotekaXml(), shema()), QString());
    QFile x(f->DatotekaXml());
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(t.contains("<VrstaIzvjesca>4</VrstaIzvjesca>"));
    EXPECT_TRUE(t.contains("<OznakaIzvjesca>26105</OznakaIzvjesca>"));
    EXPECT_TRUE(t.contains(QRegularExpression("<Primatelji\\s*/>"))) << t.toStdString();
    EXPECT_FALSE(t.contains("<P1>1</P1>"));
    EXPECT_TRUE(t.contains("<NaknadaZaposljavanjeInvalida>\r\n    <P1>3</P1>\r\n    <P2>1500.00</P2>"))
        << t.toStdString();
    // One copy of page A and no page break: there is no page B.
    const QString h = stranica();
    EXPECT_EQ(h.count("page-break-after:always"), 0);
    EXPECT_FALSE(h.contains("Stranica B"));
    EXPECT_TRUE(h.contains(">1.500,00<"));
    EXPECT_EQ(
        skalar(referent(), "SELECT PlacaObracunata || '/' || OznakaObrascaJOPPD FROM PlacaObracunParametri "
                           "WHERE ID = '" +
                               run + "'"),
        "1/26105");
}
