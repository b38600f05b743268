// F1 receipts posted from "F1 ulazni računi" into the general ledger and its URA book by a
// bookkeeper (a program user made by KreirajKorisnika with the ledger's right to add): the marked
// receipts are prepared in the dialog "Uvoz F1 računa - Knjiženje" and written on "&Potvrdi"; the
// amounts are worked by hand from the receipts' lines; the list then shows them posted and marking
// them again posts nothing.

#include "admin/TfrmPostavkeAutomatskogKnjizenja.h"
#include "einvoice/eizvjestavanje/F1Racuni.h"
#include "einvoice/eizvjestavanje/F1RacuniKnjizenje.h"
#include "einvoice/eizvjestavanje/FinancijskoF1UlazniRacuni.h"
#include "einvoice/tests/OkruzenjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonRights.h"
#include "testsupport/RazdobljeKnjizenja.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

using namespace einvoice;
using namespace einvoice::eizvjestavanje;

namespace {

const QString kKnjigovodjaF1 = "knjigovodja_f1_" + QString::number(QCoreApplication::applicationPid());

class KnjizenjeF1RacunaTest : public einvoice::test::OkruzenjeERacuna {
protected:
    QTemporaryDir mapa;
    QString dokument, knjiga, dobavljacKonto, pretporez25, pretporez13, trosak, partner;

    // The one who keeps the automatic postings' defaults: a program user with the general right to
    // the settings.
    inline static std::unique_ptr<ado::TADOConnection> postavljac;

    static void SetUpTestSuite() {
        testsupport::kreirajKorisnikaPrograma(kKnjigovodjaF1, "Knjige-8");
        const QString ime = "postavke_f1_" + QString::number(QCoreApplication::applicationPid());
        postavljac = testsupport::vezaNovogKorisnika(ime, "Postavke-8");
        testsupport::dajOpcePravoKorisniku(ime, "Postavke");
    }
    static void TearDownTestSuite() { postavljac.reset(); }

    // The automatic postings' defaults window over the settings user's connection: each column's
    // row picked in its list (empty: none), "&Potvrdi" saves them.
    static void postavkeKnjizenja(const QList<QPair<const char*, QString>>& izbor) {
        admin::TfrmPostavkeAutomatskogKnjizenja f(nullptr, *postavljac);
        for (const auto& [stupac, redak] : izbor) {
            auto* c = f.findChild<QComboBox*>(QString::fromLatin1(stupac));
            ASSERT_TRUE(c) << stupac;
            c->setCurrentIndex(redak.isEmpty() ? 0
                                               : c->findData(QUuid(redak).toString(QUuid::WithoutBraces)));
            if (!redak.isEmpty())
                ASSERT_GT(c->currentIndex(), 0) << stupac;
        }
        f.btnPotvrdi->click();
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    static ado::TADOConnection& vlasnik() { return testsupport::connOwner(); }
    static QString u(const QString& sql) { return vlasnik().ExecuteScalar(sql).toString(); }
    static QString id(const QString& sql) { return u(sql + " RETURNING ID"); }

    void SetUp() override {
        OkruzenjeERacuna::SetUp();
        pravaKnjigovodjeERacuna();
        // The administrator who clears the earlier tests' vouchers is held to his own posting period,
        // which the program's first run opened on the current year.
        testsupport::postaviRazdobljeKnjizenja(vlasnik());
        const QString s = QString::number(QCoreApplication::applicationPid());
        vlasnik().Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL");
        vlasnik().Execute(
            "DELETE FROM FinancijskoURA; DELETE FROM FinancijskoVeze; DELETE FROM FinancijskoStavke; "
            "DELETE FROM FinancijskoZaglavlja");
        if (u("SELECT count(*) FROM FinancijskoStatusi WHERE Oznaka = 'E'") == "0")
            vlasnik().Execute("INSERT INTO FinancijskoStatusi (Oznaka, Naziv) VALUES ('E', 'eRačun')");
        // The shipped incoming invoices' voucher kind and book, the ones the automatic postings'
        // defaults offer for incoming invoices.
        dokument = sifraAdministratora("FinancijskoDokumentiKnjizenja", "Naziv = 'Ulazni računi'");
        knjiga = sifraAdministratora("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa'");
        auto konto = [&](const QString& k) {
            const QString oznaka = k + "-f1-" + s;
            const QString postoji = u("SELECT ID FROM KontniPlan WHERE Konto = '" + oznaka + "'");
            return postoji.isEmpty() ? id("INSERT INTO KontniPlan (Konto, Naziv) VALUES ('" + oznaka +
                                          "', 'Konto " + k + "')")
                                     : postoji;
        };
        dobavljacKonto = konto("2200");
        pretporez25 = konto("1400");
        pretporez13 = konto("1401");
        trosak = konto("4100");
        ASSERT_EQ(u("SELECT count(*) FROM PostavkeOpce"), "1") << "the shipped general settings' row";
        postavke(dobavljacKonto, knjiga, dokument);
        postavkeKnjizenja({{"DefKontoPretporeza25ERacunaID_URA", pretporez25},
                           {"DefKontoPretporeza13ERacunaID_URA", pretporez13}});
        subjekt({{"USustavuPDVa", "1"}});
        // The supplier of the receipts and its last F1 posting: the cost went to 4100.
        vlasnik().Execute("UPDATE PoslovniPartneri SET PorezniBroj = NULL WHERE PorezniBroj = '" + dobavljac +
                          "'");
        partner = id("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Dobavljač F1', '" +
                     dobavljac + "')");
        const QString ranija =
            id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
               "Datum, InsertTime) VALUES ('" +
               ro + "', '" + dokument + "', 7, '2026-01-02', '2026-01-02')");
        vlasnik().Execute(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Dugovni, "
            "Potrazni) VALUES ('" +
            ranija + "', 1, '" + dobavljacKonto + "', '" + partner + "', 0, 10), ('" + ranija + "', 2, '" +
            trosak + "', '" + partner + "', 10, 0)");
        // From here on the program runs as the bookkeeper.
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = kKnjigovodjaF1;
        p.Password = "Knjige-8";
        dm->connMain.Close();
        dm->connMain.Open(p);
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        auto& h = framework::shellHooks();
        h.connMain = &dm->connMain;
        // The program's own rights check over the bookkeeper's rows of PravaModuli.
        h.ProvjeriPravoModula = [](const QString& modul, const QString& pravo, bool poruka) {
            return shell::ProvjeriPravoModula(modul, pravo, poruka);
        };
        pravoDodavanja(true);
        dijalozi.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        framework::shellHooks().connMain = nullptr;
        framework::shellHooks().ProvjeriPravoModula = {};
        OkruzenjeERacuna::TearDown();
    }

    void pravoDodavanja(bool da) { pravoDodavanjaUKnjigama(kKnjigovodjaF1, da); }

    // The F1 receipts' account, book and kind in the automatic postings' defaults.
    static void postavke(const QString& k, const QString& kn, const QString& d) {
        postavkeKnjizenja(
            {{"UlazniRacuniF1KontoID", k}, {"UlazniRacuniF1KnjigaID", kn}, {"UlazniRacuniF1DokumentID", d}});
    }

    // The screen with the receipts of a file read in (the import offered at opening is declined).
    std::unique_ptr<TfrmF1UlazniRacuni> ekran(const QStringList& racuni) {
        auto f = std::make_unique<TfrmF1UlazniRacuni>(nullptr, "Financijsko knjigovodstvo");
        dijalozi.onDialog([](QDialog&) { return framework::mrCancel; });
        f->show();
        QStringList l = {"Popis F1 računa", "OIB kupca: " + oib, "Razdoblje", "Zaglavlje"};
        l << racuni;
        QFile d(mapa.filePath("f1.csv"));
        EXPECT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(l.join("\r\n").toUtf8());
        d.close();
        EXPECT_EQ(UveziF1Datoteke(bazaTesta(), f->TablicaF1, oib, {d.fileName()}).redova, racuni.size());
        ProvjeriStatusF1Racuna(bazaTesta(), f->TablicaF1);
        f->OsvjeziPopis();
        return f;
    }
    // Marks every row and posts: the dialog's prepared headers as "number date", then confirmed.
    QStringList oznaciIKnjizi(TfrmF1UlazniRacuni& f, bool potvrdi = true) {
        f.grdMain->selectAll();
        // The handler stays for later dialogs of the test: it holds what it fills, not this call's locals.
        const auto pripremljeno = std::make_shared<QStringList>();
        dijalozi.onDialog([pripremljeno, potvrdi](QDialog& d) {
            auto* k = qobject_cast<TfrmF1RacuniKnjizenje*>(&d);
            if (!k)
                return int(framework::mrCancel);
            EXPECT_EQ(k->Caption(), "Uvoz F1 računa - Knjiženje");
            for (k->qF1RacuniZaglavlja->First(); !k->qF1RacuniZaglavlja->Eof(); k->qF1RacuniZaglavlja->Next())
                *pripremljeno << k->qF1RacuniZaglavlja->FieldByName("Broj").AsString() + " " +
                                     k->qF1RacuniZaglavlja->FieldByName("Datum").AsDateTime().toString(
                                         "dd.MM.yyyy");
            if (potvrdi)
                k->btnPrikazi->click();
            else
                k->btnZatvori->click();
            return k->result();
        });
        f.mnuKnjiziERacunURAClick();
        return *pripremljeno;
    }
    // A posted voucher: "account debit/credit partner" per item, its header's number and status.
    QString temeljnica(const QString& opis) {
        return u(
            "SELECT z.Broj || ' ' || fs.Oznaka || ': ' || string_agg(split_part(k.Konto, '-', 1) || ' ' || "
            "s.Dugovni::numeric(19, 2) || '/' || s.Potrazni::numeric(19, 2) || CASE WHEN s.PoslovniPartnerID "
            "IS NULL THEN '' ELSE ' P' END, ', ' ORDER BY s.RedniBroj) FROM FinancijskoZaglavlja z JOIN "
            "FinancijskoStatusi fs ON fs.ID = z.StatusID JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID "
            "JOIN "
            "KontniPlan k ON k.ID = s.KontoID WHERE z.Opis = '" +
            opis + "' GROUP BY z.Broj, fs.Oznaka");
    }
    QString knjigaURA(const QString& opis) {
        return u(
            "SELECT concat_ws('/', u.UkupniIznos::numeric(19, 2), u.Osnovica25::numeric(19, 2), "
            "u.Pretporez25MSO::numeric(19, 2), u.Osnovica13::numeric(19, 2), u.Pretporez13MSO::numeric(19, "
            "2), "
            "u.Neoporezivo::numeric(19, 2), to_char(u.DatumDokumenta, 'DD.MM.YYYY')) FROM FinancijskoURA u "
            "JOIN "
            "FinancijskoStavke s ON s.ID = u.StavkaID AND s.RedniBroj = 1 WHERE u.BrojUlaznogRacuna = '" +
            opis + "'");
    }
};

// Two receipts of 2026 and one of 2025. Receipt 12: 100.00 at 25 % (25.00) and 40.00 at 13 % (5.20),
// total 170.20: supplier 170.20 credit, VAT 25.00 and 5.20, cost 170.20 - 30.20 = 140.00. Receipt 13:
// 8.00 at 25 % (2.00), total 10.00: cost 8.00. Receipt 5 of 2025: 0 % only, 4.00: supplier and cost.
TEST_F(KnjizenjeF1RacunaTest, MarkedReceiptsArePostedWithTheirVatAndCostAndOnlyOnce) {
    auto f = ekran({"12;PP1;1;jir-12;" + dobavljac + ";15.01.2026. 10:30:00;;0;0;0;0;40;5,20;100;25;170,20",
                    "13;PP1;2;jir-13;" + dobavljac + ";20.01.2026.;;0;0;0;0;0;0;8;2;10",
                    "5;PP2;1;jir-5;" + dobavljac + ";30.12.2025.;;4;0;0;0;0;0;0;0;4"});
    // The ledger's last number of the kind in 2026 is 7: the receipts of 2026 follow it; 2025 starts at 1.
    EXPECT_EQ(oznaciIKnjizi(*f), (QStringList{"1 30.12.2025", "8 15.01.2026", "9 20.01.2026"}));
    EXPECT_EQ(temeljnica("12/PP1/1"),
              "8 E: 2200 0.00/170.20 P, 1400 25.00/0.00, 1401 5.20/0.00, 4100 140.00/0.00");
    EXPECT_EQ(temeljnica("13/PP1/2"), "9 E: 2200 0.00/10.00 P, 1400 2.00/0.00, 4100 8.00/0.00");
    EXPECT_EQ(temeljnica("5/PP2/1"), "1 E: 2200 0.00/4.00 P, 4100 4.00/0.00");
    EXPECT_EQ(knjigaURA("12/PP1/1"), "170.20/100.00/25.00/40.00/5.20/15.01.2026");
    EXPECT_EQ(knjigaURA("13/PP1/2"), "10.00/8.00/2.00/20.01.2026");
    // The supplier item is open for the whole total.
    EXPECT_EQ(
        u("SELECT s.PotrazniOtvoren::numeric(19, 2) FROM FinancijskoStavke s WHERE s.Opis = '12/PP1/1' AND "
          "s.RedniBroj = 1"),
        "170.20");
    // The list shows them posted; marking them again only says so.
    EXPECT_EQ(f->qMain->RecordCount(), 3);
    for (f->qMain->First(); !f->qMain->Eof(); f->qMain->Next())
        EXPECT_EQ(f->qMain->FieldByName("StatusKnjizeno").AsString(), "True");
    const QString zaglavlja = u("SELECT count(*) FROM FinancijskoZaglavlja");
    EXPECT_TRUE(oznaciIKnjizi(*f).isEmpty());
    EXPECT_TRUE(dijalozi.lastText().contains("[12] F1 Račun je već uvezen u knjigu URA."))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja"), zaglavlja);
}

// "&Zatvori" writes nothing; a receipt another user posted while the dialog was open is left out
// at confirmation and named.
TEST_F(KnjizenjeF1RacunaTest, ClosingWritesNothingAndAReceiptPostedMeanwhileIsLeftOut) {
    auto f = ekran({"21;PP1;1;jir-21;" + dobavljac + ";15.01.2026.;;0;0;0;0;0;0;8;2;10"});
    EXPECT_EQ(oznaciIKnjizi(*f, false), (QStringList{"8 15.01.2026"}));
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja WHERE Opis = '21/PP1/1'"), "0");

    f->grdMain->selectAll();
    dijalozi.onDialog([&](QDialog& d) {
        auto* k = qobject_cast<TfrmF1RacuniKnjizenje*>(&d);
        if (!k)
            return int(framework::mrCancel);
        vlasnik().Execute("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, Opis, StatusID) SELECT '" +
                          ro + "', '21/PP1/1', ID FROM FinancijskoStatusi WHERE Oznaka = 'E' LIMIT 1");
        k->btnPrikazi->click();
        return k->result();
    });
    f->mnuKnjiziERacunURAClick();
    EXPECT_EQ(dijalozi.lastText(), "[21] F1 Račun je već uvezen u knjigu URA.");
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja WHERE Opis = '21/PP1/1'"), "1");
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoURA"), "0");
}

// A receipt without a device mark (or without a premises mark) keeps its number text with the
// mark empty, "41/PP1/" and "42//3", on the header, the items and the URA row: the list then knows
// it posted and marking it again posts nothing.
TEST_F(KnjizenjeF1RacunaTest, AReceiptWithAnEmptyMarkKeepsItsNumberAndIsPostedOnce) {
    auto f = ekran({"41;PP1;;jir-41;" + dobavljac + ";15.01.2026.;;0;0;0;0;0;0;8;2;10",
                    "42;;3;jir-42;" + dobavljac + ";16.01.2026.;;0;0;0;0;0;0;8;2;10"});
    EXPECT_EQ(oznaciIKnjizi(*f), (QStringList{"8 15.01.2026", "9 16.01.2026"}));
    EXPECT_EQ(temeljnica("41/PP1/"), "8 E: 2200 0.00/10.00 P, 1400 2.00/0.00, 4100 8.00/0.00");
    EXPECT_EQ(temeljnica("42//3"), "9 E: 2200 0.00/10.00 P, 1400 2.00/0.00, 4100 8.00/0.00");
    EXPECT_EQ(knjigaURA("41/PP1/"), "10.00/8.00/2.00/15.01.2026");
    EXPECT_EQ(knjigaURA("42//3"), "10.00/8.00/2.00/16.01.2026");
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoStavke WHERE Opis IN ('41/PP1/', '42//3')"), "6");
    for (f->qMain->First(); !f->qMain->Eof(); f->qMain->Next())
        EXPECT_EQ(f->qMain->FieldByName("StatusKnjizeno").AsString(), "True");
    EXPECT_TRUE(oznaciIKnjizi(*f).isEmpty());
    for (const char* broj : {"[41]", "[42]"})
        EXPECT_TRUE(dijalozi.lastText().contains(QString(broj) + " F1 Račun je već uvezen u knjigu URA."))
            << dijalozi.lastText().toStdString();
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja WHERE DokumentKnjizenjaID = '" + dokument + "'"),
              "3");
}

// A storno receipt (every amount negative) is posted with the same sides and negative amounts:
// supplier credit -100.00 open by -100.00, VAT 25 % debit -20.00, cost -100.00 - (-20.00) = -80.00;
// its URA row -100.00 / -80.00 / -20.00.
TEST_F(KnjizenjeF1RacunaTest, AStornoReceiptIsPostedWithNegativeAmountsOnTheSameSides) {
    auto f = ekran({"51;PP1;1;jir-51;" + dobavljac + ";15.01.2026.;;0;0;0;0;0;0;-80,00;-20,00;-100.00"});
    EXPECT_EQ(oznaciIKnjizi(*f), (QStringList{"8 15.01.2026"}));
    EXPECT_EQ(temeljnica("51/PP1/1"), "8 E: 2200 0.00/-100.00 P, 1400 -20.00/0.00, 4100 -80.00/0.00");
    EXPECT_EQ(knjigaURA("51/PP1/1"), "-100.00/-80.00/-20.00/15.01.2026");
    EXPECT_EQ(u("SELECT concat_ws('/', DugovniOtvoren::numeric(19, 2), PotrazniOtvoren::numeric(19, 2)) FROM "
                "FinancijskoStavke WHERE Opis = '51/PP1/1' AND RedniBroj = 1"),
              "0.00/-100.00");
}

// Refusals: without the ledger's right nothing opens; missing settings are named and nothing is
// prepared; outside the VAT system the total is untaxed in the book.
TEST_F(KnjizenjeF1RacunaTest, RightsSettingsAndAnEntityOutsideTheVatSystem) {
    auto f = ekran({"31;PP1;1;jir-31;" + dobavljac + ";15.01.2026.;;0;0;0;0;0;0;8;2;10"});
    pravoDodavanja(false);
    EXPECT_TRUE(oznaciIKnjizi(*f).isEmpty());
    EXPECT_EQ(dijalozi.lastText(), "Niste ovlašteni.");
    pravoDodavanja(true);

    postavke({}, knjiga, {});
    EXPECT_TRUE(oznaciIKnjizi(*f).isEmpty());
    EXPECT_TRUE(
        dijalozi.lastText().contains("- Nedostaju postavke za konto - F1 ulazni račun.\r\n- Nedostaju "
                                     "postavke za dokument - F1 ulazni račun."))
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(u("SELECT count(*) FROM FinancijskoZaglavlja WHERE Opis = '31/PP1/1'"), "0");

    postavke(dobavljacKonto, knjiga, dokument);
    vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 0 WHERE ID = '" + ro + "'");
    oznaciIKnjizi(*f);
    EXPECT_EQ(knjigaURA("31/PP1/1"), "10.00/8.00/2.00/10.00/15.01.2026");
}

} // namespace
