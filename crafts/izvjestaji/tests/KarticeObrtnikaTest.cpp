// The craftsmen's partner card, open items and overview of the invoice books as the craftsmen's
// bookkeeper prints them from their forms, a program user made by KreirajKorisnika with the rights
// of "Knjigovodstvo obrtnika" alone, over March 2026 worked by hand:
//   "Izlazni računi" 1, 10.3.:   1200 Kupac D 100,00 / 7500 P 100,00
//   "Ulazni računi" 1, 12.3.:    4000 D 40,00 / 2200 Kupac P 40,00
//   "Ulazni računi" 2, 15.3.:    4000 D 30,00 / 2200 Pilana P 30,00
//   "Bankovni izvod" 1, 20.3.:   1000 D 60,00 / 1200 Kupac P 60,00, matched with the invoice (40,00 open)
//   "Bankovni izvod" 2, 5.4.:    2200 Pilana D 30,00 / 1000 P 30,00, matched with Pilana's invoice
// None of the items has a row in an invoice book: no document or due dates.
#include "crafts/izvjestaji/Modul.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/izvjestaji/tests/FiksturaIzvjestaja.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "platform/rtl/Currency.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace obrtnicitest;
using izvjestajitest::redovi;
using ledger::izvjestaji::TfrmFinancijskoIspis;
using ledger::neprofitno::StavkaTemeljnice;

namespace {

// The bookkeeper of this suite: the program user with the craftsmen's module rights alone.
ado::TADOConnection& samoObrtnicko() {
    return drugiKnjigovodja();
}

class KarticeObrtnika : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
    Obrt obrt;
    std::unique_ptr<QWidget> forma;
    std::vector<std::unique_ptr<QWidget>> prozori;
    QString kupac, pilana;

    void SetUp() override {
        static int n = 0;
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        obrt = noviObrt("Kartice " + QString::number(++n) + "-" +
                        QString::number(QCoreApplication::applicationPid()));
        ado::TADOConnection& c = samoObrtnicko();
        framework::shellHooks().connMain = &c;
        framework::dokumentServisi().PodatakRadneOrganizacije = [ro = obrt.ro](const QString& k) {
            return k == "ID" ? ro : QString();
        };
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = skalar(c, "SELECT current_user");
        env.connection = &c;
        env.currentEntityId = [this] { return obrt.ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        kupac = skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.kupac));
        pilana = skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.dobavljac));

        const QString racun =
            proknjizi("Izlazni računi", {2026, 3, 10},
                      {{"1200", obrt.kupac, "100", "0", "Račun 1"}, {"7500", {}, "0", "100", "Račun 1"}});
        proknjizi("Ulazni računi", {2026, 3, 12},
                  {{"4000", {}, "40", "0", "Ulazni 1"}, {"2200", obrt.kupac, "0", "40", "Ulazni 1"}});
        const QString ulazni =
            proknjizi("Ulazni računi", {2026, 3, 15},
                      {{"4000", {}, "30", "0", "Ulazni 2"}, {"2200", obrt.dobavljac, "0", "30", "Ulazni 2"}});
        const QString izvod =
            proknjizi("Bankovni izvod", {2026, 3, 20},
                      {{"1000", {}, "60", "0", "Uplata"}, {"1200", obrt.kupac, "0", "60", "Uplata"}});
        const QString placanje =
            proknjizi("Bankovni izvod", {2026, 4, 5},
                      {{"2200", obrt.dobavljac, "30", "0", "Plaćanje"}, {"1000", {}, "0", "30", "Plaćanje"}});
        ledger::ZatvoriStavku(c, ledger::Obrtnici(), stavka(racun, "1200"), stavka(izvod, "1200"),
                              rtl::Currency(), *rtl::Currency::parse("60"));
        ledger::ZatvoriStavku(c, ledger::Obrtnici(), stavka(ulazni, "2200"), stavka(placanje, "2200"),
                              *rtl::Currency::parse("30"), rtl::Currency());
    }
    void TearDown() override {
        forma.reset();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    struct St {
        const char* konto;
        QString partner;
        const char *dug, *pot, *opis;
    };
    QString proknjizi(const QString& dokument, QDate datum, const std::vector<St>& stavke) {
        ledger::neprofitno::Temeljnica t{obrt.ro, odokument(dokument), 0, datum, {}};
        for (const St& s : stavke)
            t.Stavke.push_back(StavkaTemeljnice{okonto(QString::fromLatin1(s.konto)),
                                                s.partner,
                                                {},
                                                {},
                                                QString::fromUtf8(s.opis),
                                                QString::fromLatin1(s.dug),
                                                QString::fromLatin1(s.pot)});
        return ledger::neprofitno::Proknjizi(samoObrtnicko(), t, ledger::Obrtnici());
    }
    static QString stavka(const QString& zaglavlje, const QString& konto) {
        return skalar(vlasnik(),
                      "SELECT s.ID FROM ObrtniciStavke s JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID "
                      "WHERE s.ZaglavljeID = " +
                          kljuc(zaglavlje) + " AND k.Konto = '" + konto + "'");
    }
    static QString konto(const QString& broj) {
        return skalar(vlasnik(),
                      "SELECT Konto || ' ' || Naziv FROM ObrtniciKontniPlan WHERE Konto = '" + broj + "'");
    }
    // The form of a class as the ribbon opens it, its page after "Prikaži" over March; every
    // message it showed in poruke.
    QString ispis(const char* klasa, const std::function<void(TfrmFinancijskoIspis&)>& prije = {},
                  QStringList* poruke = nullptr) {
        framework::FormRegistry registar;
        crafts::izvjestaji::registriraj(registar);
        forma.reset(registar.create(klasa, nullptr, {}));
        auto* f = qobject_cast<TfrmFinancijskoIspis*>(forma.get());
        EXPECT_TRUE(f) << klasa;
        if (!f)
            return {};
        f->show();
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
        if (prije)
            prije(*f);
        seam.clear();
        f->btnPrikazi->click();
        for (const auto& p : seam.shown()) {
            if (poruke)
                *poruke << p.text;
            else
                ADD_FAILURE() << klasa << ": " << p.text.toStdString();
        }
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        return d.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(d.readAll()) : QString();
    }
    // The rows of the page but the partners' heading rows, each named by its partner's name.
    QStringList bezPartnera(const QString& html) const {
        QStringList r;
        for (const QString& red : redovi(html))
            r << (red.startsWith("Poslovni partner:|") ? (red.contains(kupac) ? "P: Kupac" : "P: Pilana")
                                                       : red);
        return r;
    }
};

// All partners, all accounts: the buyer's running totals go on from his 1200 into his 2200 (the
// break row repeats them at 100,00 / 0,00 / 100,00; his sum row 100,00 / 40,00 / 60,00), the
// supplier's start again from nothing; the documents by their short names. One account chosen:
// no account rows, the buyer's 2200 alone 0,00 / 40,00 / -40,00.
TEST_F(KarticeObrtnika, ThePartnerCardRunsThroughAllTheAccountsOfAPartner) {
    const QStringList sve = bezPartnera(ispis("TfrmObrtniciIspisKarticaPoslovnihPartnera"));
    const QStringList ocekivano = {"P: Kupac",
                                   "Konto: " + konto("1200"),
                                   "10.03.2026.|IRA|1|||Račun 1|100,00|0,00|100,00|0,00|100,00",
                                   "20.03.2026.|BI|1|||Uplata|0,00|60,00|100,00|60,00|40,00",
                                   "|100,00|60,00||40,00",
                                   "Konto: " + konto("2200"),
                                   "12.03.2026.|URA|1|||Ulazni 1|0,00|40,00|100,00|100,00|0,00",
                                   "|100,00|100,00||0,00",
                                   "P: Pilana",
                                   "Konto: " + konto("2200"),
                                   "15.03.2026.|URA|2|||Ulazni 2|0,00|30,00|0,00|30,00|-30,00",
                                   "|0,00|30,00||-30,00"};
    // The supplier's sum row ends the page: the card has no grand total.
    EXPECT_EQ(sve, ocekivano) << sve.join("\n").toStdString();

    const QStringList jedan =
        bezPartnera(ispis("TfrmObrtniciIspisKarticaPoslovnihPartnera", [](TfrmFinancijskoIspis& f) {
            f.rbOdDo->setChecked(true);
            f.OdKonta.edit->setCurrentText("2200");
            f.DoKonta.edit->setCurrentText("2200");
        }));
    const QStringList ocekivanoJedan = {
        "P: Kupac",  "12.03.2026.|URA|1|||Ulazni 1|0,00|40,00|0,00|40,00|-40,00", "|0,00|40,00||-40,00",
        "P: Pilana", "15.03.2026.|URA|2|||Ulazni 2|0,00|30,00|0,00|30,00|-30,00", "|0,00|30,00||-30,00"};
    ASSERT_GE(jedan.size(), ocekivanoJedan.size()) << jedan.join("\n").toStdString();
    EXPECT_EQ(jedan.mid(0, ocekivanoJedan.size()), ocekivanoJedan) << jedan.join("\n").toStdString();
}

// The buyer chosen with his 2200 alone: the parameter block names the dates, the currency, then
// the buyer, then the account; the table holds his one incoming invoice and his sum row, no
// "Poslovni partner:" row and no grand total (nor the option of one).
TEST_F(KarticeObrtnika, OnePartnersCardNamesHimBeforeTheAccountAndEndsWithHisSums) {
    const QString html = ispis("TfrmObrtniciIspisKarticaPoslovnihPartnera", [&](TfrmFinancijskoIspis& f) {
        f.PoslovniPartner.edit->setCurrentText(kupac);
        f.rbOdDo->setChecked(true);
        f.OdKonta.edit->setCurrentText("2200");
        f.DoKonta.edit->setCurrentText("2200");
    });
    const qsizetype od = html.indexOf("<tr><td><b>Od datuma:</b></td><td>01.03.2026."),
                    doDatuma = html.indexOf("<tr><td><b>Do datuma:</b></td><td>31.03.2026."),
                    valuta = html.indexOf("<tr><td><b>Valuta:</b></td><td>"),
                    partner =
                        html.indexOf("<tr><td style=\"vertical-align: top\"><b>Poslovni partner:</b></td>"
                                     "<td style=\"vertical-align: top\">" +
                                     kupac),
                    kontoRed = html.indexOf("<tr><td><b>Konto:</b></td><td>" + konto("2200") + "</td></tr>");
    EXPECT_TRUE(od >= 0 && od < doDatuma && doDatuma < valuta && valuta < partner && partner < kontoRed)
        << od << " " << doDatuma << " " << valuta << " " << partner << " " << kontoRed << "\n"
        << html.left(html.indexOf("<table cellpadding")).toStdString();
    EXPECT_EQ(html.count("<b>Od datuma:</b>"), 1);
    EXPECT_EQ(html.count("<b>Poslovni partner:</b>"), 1);
    EXPECT_EQ(redovi(html), (QStringList{"12.03.2026.|URA|1|||Ulazni 1|0,00|40,00|0,00|40,00|-40,00",
                                         "|0,00|40,00||-40,00"}));
    EXPECT_FALSE(html.contains("UKUPNO"));
    EXPECT_EQ(forma->findChild<QCheckBox*>("cbIspisUkupnoNaKraju"), nullptr);
}

// The open items of March: the buyer's invoice open for the 40,00 its payment left and his own
// invoice of 40,00; the payment closed whole and the supplier's invoice, paid on 5 April, not
// listed (the open amounts are those kept now). Each account's sums, the partner's sums and his
// balance: turnover 100,00 against 40,00 gives 60,00 on the debit side, the open 40,00 against
// 40,00 nothing on either.
TEST_F(KarticeObrtnika, TheOpenItemsCloseEachPartnerWithHisSumsAndBalance) {
    const QString html = ispis("TfrmObrtniciIspisOtvoreneStavke");
    const QStringList r = bezPartnera(html);
    const QStringList ocekivano = {"P: Kupac",
                                   "Konto: " + konto("1200").left(20).trimmed(),
                                   "10.03.2026.|Izlazni računi||1|Račun 1||100,00|0,00|40,00|0,00",
                                   "|100,00|0,00|40,00|0,00",
                                   "Konto: " + konto("2200").left(20).trimmed(),
                                   "12.03.2026.|Ulazni računi||1|Ulazni 1||0,00|40,00|0,00|40,00",
                                   "|0,00|40,00|0,00|40,00",
                                   "|100,00|40,00|40,00|40,00",
                                   "|60,00|0,00|0,00|0,00"};
    EXPECT_EQ(r, ocekivano) << r.join("\n").toStdString();
    EXPECT_TRUE(html.contains("colspan=\"2\">Otvoreno</th>")) << html.toStdString();
    EXPECT_FALSE(html.contains(">Ukupno</th>")) << html.toStdString();
}

// The overview of the invoice books whose statements of paid invoices the bookkeeper may not run
// (the links between items withheld from the program users): each section's failure told in its
// words, the page written all the same with the cash sales' line and both sections' sums. Its
// cash sales' statement failing (a column of the books withheld): told with its text, no page.
TEST_F(KarticeObrtnika, TheOverviewOfTheBooksTellsWhichStatementFailed) {
    ado::TADOConnection& v = vlasnik();
    struct Vrati {
        ado::TADOConnection& v;
        ~Vrati() {
            v.Execute("GRANT SELECT ON ObrtniciVeze TO welmo_program");
            v.Execute("GRANT SELECT ON PorezneKnjige TO welmo_program");
        }
    } vrati{v};
    v.Execute("REVOKE SELECT ON ObrtniciVeze FROM welmo_program");
    QStringList poruke;
    const QStringList p = redovi(ispis("TfrmObrtniciIspisPregledKnjigaIRAIURA", {}, &poruke));
    ASSERT_EQ(poruke.size(), 2) << poruke.join("\n").toStdString();
    EXPECT_TRUE(poruke[0].startsWith("Dohvat podataka IRA (plaćeni) nije uspio:\r\n\r\n"))
        << poruke[0].toStdString();
    EXPECT_TRUE(poruke[0].contains("obrtniciveze", Qt::CaseInsensitive)) << poruke[0].toStdString();
    EXPECT_TRUE(poruke[1].startsWith("Dohvat podataka URA (plaćeni) nije uspio:\r\n\r\n"))
        << poruke[1].toStdString();
    const QStringList ocekivano = {"Knjiga izlaznih gotovinskih računa|0,00|0,00|0,00|0,00|0,00|0,00",
                                   "Ukupno:|0,00|0,00|0,00|0,00|0,00|0,00",
                                   "Ukupno PDV:|0,00|",
                                   "",
                                   "Ukupno:|0,00|0,00|0,00|0,00|0,00|0,00",
                                   "Ukupno PDV:|0,00|",
                                   ""};
    EXPECT_EQ(p.mid(1), ocekivano) << p.join("\n").toStdString();
    EXPECT_EQ(prozori.size(), 1u);

    v.Execute("GRANT SELECT ON ObrtniciVeze TO welmo_program");
    v.Execute("REVOKE SELECT ON PorezneKnjige FROM welmo_program");
    v.Execute("GRANT SELECT (ID, Naziv, KnjigaEU, OpisPorezneKnjigeID) ON PorezneKnjige TO welmo_program");
    poruke.clear();
    ispis("TfrmObrtniciIspisPregledKnjigaIRAIURA", {}, &poruke);
    ASSERT_EQ(poruke.size(), 1) << poruke.join("\n").toStdString();
    EXPECT_TRUE(poruke[0].startsWith("Greška u dohvatu podataka.\r\n\r\n")) << poruke[0].toStdString();
    EXPECT_TRUE(poruke[0].contains("\r\n\r\nSELECT COALESCE(SUM(i.UkupanIznos), 0)"))
        << poruke[0].toStdString();
    EXPECT_EQ(prozori.size(), 1u);
}

} // namespace
