// The receipt printer's template editor: the token lists and what a click copies, the
// factory templates, the preview, and the printer register refusing a template that does
// not parse (nothing saved, its page shown) while a factory template is saved as it stands.
#include "pos/postavke/PredlosciPOS.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace pos::postavke;

TEST(PredlosciPOS, ClickCopiesTheTokenAloneOrTheWholeItem) {
    const struct {
        const char* stavka;
        const char* kopija;
    } slucajevi[] = {
        {"#RO_Telefon#   (15)", "#RO_Telefon#"},
        {"#RO_Naziv#[35]", "#RO_Naziv#"},
        {"#EpsonF1# - standardna slova", "#EpsonF1#"},
        {"Kartice: #ukPlaKartice#", "Kartice: #ukPlaKartice#"},
        {"OBLIKOVANJE:", "OBLIKOVANJE:"},
        {"", ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(TekstZaKopiranje(s.stavka), s.kopija) << s.stavka;
}

TEST(PredlosciPOS, ListsAndFactoryTemplates) {
    ASSERT_EQ(VrstePredlozaka().size(), 11u);
    const QStringList zaglavlje = NadjiVrstuPredloska("POSRacunZaglavlje")->parametri;
    EXPECT_EQ(zaglavlje.first(), "RADNA ORGANIZACIJA:");
    EXPECT_TRUE(zaglavlje.contains("#RO_Logo#      (200)"));
    EXPECT_TRUE(zaglavlje.contains("#EpsonSP# - početak smanjenog razmaka redova"));
    EXPECT_FALSE(
        NadjiVrstuPredloska("POSSaldoZakljucakZaglavlje")->parametri.contains("#RO_Logo#      (200)"));
    EXPECT_FALSE(NadjiVrstuPredloska("POSSaldoZakljucakZaglavlje")
                     ->parametri.contains("#EpsonSP# - početak "
                                          "smanjenog razmaka redova"));
    // The bar slip footer's list is the kitchen's without its trailing company block.
    const QStringList sank = NadjiVrstuPredloska("POSNarudzbenicaSankuPodnozje")->parametri;
    const QStringList kuhinja = NadjiVrstuPredloska("POSNarudzbenicaKuhinjiPodnozje")->parametri;
    EXPECT_EQ(kuhinja.mid(0, sank.size()), sank);
    EXPECT_EQ(kuhinja.mid(sank.size() + 1).first(), "RADNA ORGANIZACIJA:");
    EXPECT_EQ(OznakeLadica().size(), 16);

    const VrstaPredloska* racun = NadjiVrstuPredloska("POSRacunZaglavlje");
    EXPECT_EQ(QString(racun->epson).replace("#LadicaPosiflex2#", "#LadicaStar#"), racun->star);
    EXPECT_TRUE(racun->epson.endsWith("JM     Količina  x  Cijena  =  Iznos(Kn)\r\n" + QString(40, '-')));
    EXPECT_TRUE(NadjiVrstuPredloska("POSNarudzbenicaSankuPodnozje")->star.isEmpty());
    EXPECT_TRUE(NadjiVrstuPredloska("POSNarudzbenicaSankuZaglavlje")
                    ->epson.contains("Roba             JM   Količina"));
    EXPECT_TRUE(NadjiVrstuPredloska("POSNarudzbenicaSankuZaglavlje")
                    ->star.contains("Roba            Mje   Količina"));
    // Every factory template parses, and its rule lines fit the slip: 40 for receipts and
    // bar slips, 30 for the kitchen.
    for (const VrstaPredloska& v : VrstePredlozaka())
        for (const QString& t : {v.epson, v.star}) {
            EXPECT_TRUE(JezikPredloska::Provjeri(t, QString::fromLatin1(v.stupac)).empty()) << v.stupac;
            for (const QString& red : t.split("\r\n")) {
                if (red.startsWith("---") || red.startsWith("===")) {
                    EXPECT_EQ(red.size(), QString(v.stupac).contains("Kuhinji") ? 30 : 40) << v.stupac;
                }
            }
        }
}

TEST(PredlosciPOS, PreviewFillsTheCompanyAndShowsTheTagsBytes) {
    PodaciFirme f;
    f.Naziv = "Kavana Dravik";
    PodaciPoslovneJedinice j{"Centar", "", "Zagreb", "", ""};
    EXPECT_EQ(PregledPredloska("#RO_Naziv#[6] #PJ_Mjesto#[6]\r\nUKUPNO(Kn) #ukIzlazniIznos##RezacEpson#", f,
                               j, true),
              "Kavana Zagreb\r\nUKUPNO EUR #ukIzlazniIznos#<1B 69>");
}

namespace {

class UrednikPredlozaka : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &testsupport::connMain();
        // The printers' register, whose templates these are, opens only with the settings right.
        testsupport::dajOpcePravo(QStringLiteral("Postavke"));
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
    testsupport::ScriptedDialogs seam;
};

} // namespace

TEST_F(UrednikPredlozaka, BadTemplateIsRefusedWithLineAndTokenAndNeverSaved) {
    auto& c = testsupport::connMain();
    TfrmRegistarPOS f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSPrinteri"), {});
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    f.qMain->Insert();
    // The bar's printer beside the receipt printer a new installation ships (mark 1).
    f.qMain->FieldByName("Oznaka").SetAsString("2");
    f.qMain->FieldByName("Naziv").SetAsString("Šank");
    f.findChild<QPushButton*>("btnEpsonPOSRacunPodnozje")->click();
    f.findChild<QPlainTextEdit*>("memPOSNarudzbenicaSankuStavke")->setPlainText("#Rbr#. #Roba#[15\n#Mjera#");
    seam.answer(QMessageBox::Ok,
                "Predložak \"Stavke narudžbenice šanku:\" (Narudžbenica šanku) nije ispravan");
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_TRUE(seam.lastText().endsWith("- red 1, \"#Roba#[15\": raspon mora biti [duljina] ili "
                                         "[početak,duljina]."))
        << seam.lastText().toStdString();
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM POSPrinteri WHERE Oznaka = 2").toInt(), 0);
    // The page of the template is shown.
    EXPECT_EQ(f.pcUnos->tabText(f.pcUnos->currentIndex()), "Narudžbenica šanku");
    auto* stranice = f.findChild<QTabWidget*>("pcNarudžbenicašanku");
    ASSERT_NE(stranice, nullptr);
    EXPECT_EQ(stranice->tabText(stranice->currentIndex()), "Stavke");

    // Corrected, the row is saved with the factory footer as it stands, in CR LF lines.
    f.findChild<QPlainTextEdit*>("memPOSNarudzbenicaSankuStavke")->setPlainText("#Rbr#. #Roba#[15]\n#Mjera#");
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    EXPECT_EQ(c.ExecuteScalar("SELECT POSRacunPodnozje FROM POSPrinteri WHERE Oznaka = 2").toString(),
              NadjiVrstuPredloska("POSRacunPodnozje")->epson);
    EXPECT_EQ(
        c.ExecuteScalar("SELECT POSNarudzbenicaSankuStavke FROM POSPrinteri WHERE Oznaka = 2").toString(),
        "#Rbr#. #Roba#[15]\r\n#Mjera#");

    // A click in a token list copies the token; the preview fills what the language knows.
    auto* lista = f.findChild<QListWidget*>("lstPOSRacunZaglavlje");
    lista->itemClicked(lista->findItems("#RO_Telefon#   (15)", Qt::MatchExactly).first());
    EXPECT_EQ(QApplication::clipboard()->text(), "#RO_Telefon#");
    f.findChild<QPushButton*>("btnPregledPOSRacunPodnozje")->click();
    const QString pregled = f.findChild<QPlainTextEdit*>("prePOSRacunPodnozje")->toPlainText();
    EXPECT_TRUE(pregled.contains("UKUPNO EUR#ukIzlazniIznos#")) << pregled.toStdString();
    EXPECT_TRUE(pregled.contains("<1B 69>"));
    f.pcUnos->setCurrentIndex(f.pcUnos->indexOf(f.Stranica("POS račun")));
    f.findChild<QTabWidget*>("pcPOSračun")->setCurrentIndex(2);
    testsupport::SlikaProzora(f, "pos-predlosci-uredjivac.png", QSize(1200, 760));
}
