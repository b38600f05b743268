// The reprint of issued receipts at the till: the date buttons, the list of one till's receipts
// of one kind (newest first, narrowed by dates and partner), the dialog over that list, and the
// report of a printed copy to the product web service.
#include "pos/prodaja/IspisIzdanihRacuna.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "pos/prodaja/TfrmPOSIspisIzlaznihRacunaNovo.h"
#include "pos/prodaja/UslugeProdaje.h"

#include "admin/tests/OpcePostavke.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Keys as text, with or without braces.
QString kljuc(QString s) {
    return s.remove('{').remove('}').toLower();
}

TEST(IssuedReceiptDates, Buttons) {
    const QDate knjOd(2024, 3, 1), knjDo(2025, 6, 30);
    struct Slucaj {
        char gumb;
        QDate danas, od, doDatuma;
    };
    const Slucaj slucajevi[] = {
        {'D', QDate(2026, 5, 14), QDate(2026, 5, 14), QDate(2026, 5, 14)},
        {'J', QDate(2026, 1, 1), QDate(2025, 12, 31), QDate(2025, 12, 31)},
        {'G', QDate(2026, 5, 14), QDate(2024, 1, 1), QDate(2025, 12, 31)},
        {'T', QDate(2026, 5, 14), QDate(2026, 1, 1), QDate(2026, 12, 31)},
        {'P', QDate(2026, 5, 14), QDate(2025, 1, 1), QDate(2025, 12, 31)},
        // The current month, also in January and in a leap February.
        {'M', QDate(2026, 1, 20), QDate(2026, 1, 1), QDate(2026, 1, 31)},
        {'M', QDate(2024, 2, 3), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {'X', QDate(2026, 5, 14), QDate(), QDate()},
    };
    for (const Slucaj& s : slucajevi) {
        const auto [od, doDatuma] =
            pos::prodaja::DatumiGumba(QChar::fromLatin1(s.gumb), s.danas, knjOd, knjDo);
        EXPECT_EQ(od, s.od) << s.gumb << " " << s.danas.toString().toStdString();
        EXPECT_EQ(doDatuma, s.doDatuma) << s.gumb;
    }
}

struct IssuedReceipts : ::testing::Test {
    QString ro, pj, blagajna, drugaBlagajna, racuni, ponude, partner;

    IssuedReceipts() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::postaviNeutralneKuke();
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana')");
        pj = novi("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID) VALUES ('Centar', " +
                  lit(ro) + ")");
        racuni = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) VALUES ('Računi blagajne " +
                      QUuid::createUuid().toString(QUuid::WithoutBraces) + "', 1)");
        ponude = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) VALUES ('Ponude blagajne " +
                      QUuid::createUuid().toString(QUuid::WithoutBraces) + "', 1)");
        // The tills are the administrator's, made in the tills' register.
        blagajna = testsupport::blagajnaIzRegistra({{"Oznaka", 1},
                                                    {"Naziv", "Blagajna 1"},
                                                    {"PoslovnaJedinicaID", pj},
                                                    {"DefDokumentFakturiranjaID", racuni}},
                                                   ro);
        drugaBlagajna = testsupport::blagajnaIzRegistra(
            {{"Oznaka", 2}, {"Naziv", "Blagajna 2"}, {"PoslovnaJedinicaID", pj}}, ro);
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Obrt Mali', '" +
                       QUuid::createUuid().toString(QUuid::WithoutBraces) + "')");
        // Receipts 1-3 of till 1 over three days, one of them with a partner; a receipt of the
        // other till and one of the other kind on the same days.
        racun(blagajna, racuni, 1, "2025-03-01", {});
        racun(blagajna, racuni, 2, "2025-03-02", partner);
        racun(blagajna, racuni, 3, "2025-03-03", {});
        racun(drugaBlagajna, racuni, 4, "2025-03-02", {});
        racun(blagajna, ponude, 5, "2025-03-02", {});
    }
    void racun(const QString& blag, const QString& dok, int broj, const char* datum, const QString& pp) {
        novi(QString("INSERT INTO POSBlagajnaZaglavlja (Broj, Datum, FisDatumVrijemeIzdavanja, "
                     "RadnaOrganizacijaID, "
                     "PoslovnaJedinicaID, DokumentFakturiranjaID, PosBlagajnaBlagajnaID, PoslovniPartnerID, "
                     "FisIznosUkupno) VALUES (%1, '%2', '%2 10:00:00', %3, %4, %5, %6, %7, %8)")
                 .arg(broj)
                 .arg(datum)
                 .arg(lit(ro), lit(pj), lit(dok), lit(blag), pp.isEmpty() ? QString("NULL") : lit(pp))
                 .arg(broj * 10));
    }
    std::vector<int> brojevi(const pos::prodaja::UvjetiIzdanihRacuna& u) {
        std::vector<int> r;
        for (const pos::prodaja::IzdaniRacun& x : pos::prodaja::DohvatiIzdaneRacune(db(), u))
            r.push_back(x.broj);
        return r;
    }
};

TEST_F(IssuedReceipts, ListOfOneTillAndKindNewestFirst) {
    pos::prodaja::UvjetiIzdanihRacuna u{ro, pj, racuni, blagajna, {}, {}, {}};
    EXPECT_EQ(brojevi(u), (std::vector<int>{3, 2, 1}));
    u.od = QDate(2025, 3, 2);
    u.doDatuma = QDate(2025, 3, 3);
    EXPECT_EQ(brojevi(u), (std::vector<int>{3, 2}));
    // A reversed range does not limit by date.
    u.od = QDate(2025, 3, 3);
    u.doDatuma = QDate(2025, 3, 1);
    EXPECT_EQ(brojevi(u), (std::vector<int>{3, 2, 1}));
    u.partnerID = partner;
    EXPECT_EQ(brojevi(u), (std::vector<int>{2}));
    u = {ro, pj, ponude, blagajna, {}, {}, {}};
    EXPECT_EQ(brojevi(u), (std::vector<int>{5}));
    u.dokumentID.clear();
    EXPECT_TRUE(brojevi(u).empty());
}

TEST_F(IssuedReceipts, DialogListsTheTillsReceiptsOfItsDefaultKind) {
    testsupport::ScriptedDialogs seam;
    pos::prodaja::TfrmPOSIspisIzlaznihRacunaNovo dlg(nullptr, db(), blagajna, ro);
    // Today has no receipts of the fixture: the list is empty and no message is shown at start.
    EXPECT_EQ(dlg.grdZaglavlja->rowCount(), 0);
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_EQ(kljuc(dlg.dokID), kljuc(racuni));
    EXPECT_EQ(kljuc(dlg.pjID), kljuc(pj));
    dlg.dtpOdDatuma->setDate(QDate(2025, 3, 1));
    dlg.dtpDoDatuma->setDate(QDate(2025, 3, 2));
    dlg.osvjeziListu();
    ASSERT_EQ(dlg.grdZaglavlja->rowCount(), 2);
    EXPECT_EQ(dlg.grdZaglavlja->item(0, 1)->text(), "2");
    EXPECT_EQ(dlg.grdZaglavlja->item(0, 6)->text(), "Obrt Mali");
    EXPECT_EQ(dlg.grdZaglavlja->item(1, 1)->text(), "1");
    EXPECT_EQ(dlg.labRacun->text(), QString::fromUtf8("Račun 02.03.2025 10:00:00 - 2: 20,00"));
    // Another kind refreshes the list; with nothing listed the cashier is told.
    for (int i = 0; i < dlg.cbDokument->count(); ++i)
        if (kljuc(dlg.cbDokument->itemData(i).toString()) == kljuc(ponude))
            dlg.cbDokument->setCurrentIndex(i);
    ASSERT_EQ(dlg.grdZaglavlja->rowCount(), 1);
    EXPECT_EQ(dlg.grdZaglavlja->item(0, 1)->text(), "5");
    dlg.dtpOdDatuma->setDate(QDate(2025, 3, 3));
    dlg.dtpDoDatuma->setDate(QDate(2025, 3, 3));
    dlg.osvjeziListu();
    EXPECT_EQ(dlg.grdZaglavlja->rowCount(), 0);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ne postoje računi pod zadanim uvjetima."));
}

// "Prikaži pregled na monitor" on a till that prints its pages by an HTML variant: the copy's A4
// page goes out by that variant (2: the default printer) instead of the viewer; without a variant
// nothing is printed by it.
TEST_F(IssuedReceipts, TheMonitorCopyOfATillWithAnHtmlVariantIsPrintedByTheVariant) {
    testsupport::ScriptedDialogs seam;
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const framework::izvjestaj::ReportEnvironment staro = env;
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &db();
    QStringList ispisano;
    env.ispisiHTMLDatoteku = [&](const QString& datoteka, int indeks) {
        QFile f(datoteka);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        ispisano << QString::number(indeks) + " " +
                        (f.readAll().contains("Evidencija POS ra") ? "stranica" : "?");
    };
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.PravoKorisnika = [](const QString&) { return false; };
    u.PozoviWebApi = [](const QString&, const QString&, const QMap<QString, QString>&) {
        return std::optional<QJsonObject>();
    };
    u.SpremiObavijest = [](const QString&, const QString&) {};
    for (const int varijanta : {2, 0}) {
        ispisano.clear();
        testsupport::vlasnikVeze(db()).Execute("UPDATE POSBlagajnaBlagajne SET VarijantaIspisaHtmlRacuna = " +
                                               QString::number(varijanta) + " WHERE ID = " + lit(blagajna));
        pos::prodaja::TfrmPOSIspisIzlaznihRacunaNovo dlg(nullptr, db(), blagajna, ro);
        dlg.dtpOdDatuma->setDate(QDate(2025, 3, 1));
        dlg.dtpDoDatuma->setDate(QDate(2025, 3, 3));
        dlg.osvjeziListu();
        ASSERT_EQ(dlg.grdZaglavlja->rowCount(), 3);
        dlg.rbMonitor->setChecked(true);
        dlg.potvrdi();
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << varijanta;
        EXPECT_EQ(ispisano, varijanta ? QStringList{"-1 stranica"} : QStringList{}) << varijanta;
        framework::izvjestaj::RepClose(nullptr, false);
    }
    u.PravoKorisnika = nullptr;
    u.PozoviWebApi.reset();
    u.SpremiObavijest.reset();
    env = staro;
}

// The copy is reported; when the service answers otherwise than "ok" (or not at all) the notice
// is queued; with "ok" the notification follows.
TEST_F(IssuedReceipts, CopyIsReported) {
    struct Slucaj {
        std::optional<QJsonObject> odgovor;
        bool spremljena, obavijest;
    };
    const Slucaj slucajevi[] = {{std::nullopt, true, false},
                                {QJsonObject{{"message", "greska"}}, true, false},
                                {QJsonObject{{"message", "ok"}}, false, true}};
    for (const Slucaj& s : slucajevi) {
        QStringList operacije;
        QString data;
        bool spremljena = false;
        pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
        u.PozoviWebApi = [&](const QString& op, const QString&, const QMap<QString, QString>& p) {
            operacije << op;
            if (op == "send_welmonotif") {
                data = p.value("data");
                return s.odgovor;
            }
            return std::optional<QJsonObject>(QJsonObject{});
        };
        u.SpremiObavijest = [&](const QString& roID, const QString& naslov) {
            spremljena = roID == ro && naslov == QString::fromUtf8("Ispis kopije računa");
        };
        ASSERT_EQ(testsupport::opcePostavke({{"IskljuciSlanjeObavjestiWelmoWeb", false}}), "");
        pos::prodaja::PrijaviIspisKopije(db(), ro, QDateTime(QDate(2025, 3, 4), QTime(9, 8, 7)));
        const QJsonArray niz = QJsonDocument::fromJson(data.toUtf8()).array();
        ASSERT_EQ(niz.size(), 1);
        EXPECT_EQ(niz[0]["Naslov"].toString(), QString::fromUtf8("Ispis kopije računa"));
        EXPECT_EQ(niz[0]["ROID"].toString(), ro);
        EXPECT_EQ(niz[0]["Datum"].toString(), "04.03.2025. 09:08:07");
        EXPECT_EQ(spremljena, s.spremljena);
        EXPECT_EQ(operacije.contains("welmoobavjesti"), s.obavijest);
    }
    pos::prodaja::uslugeProdaje().PozoviWebApi.reset();
    pos::prodaja::uslugeProdaje().SpremiObavijest.reset();
}

} // namespace
