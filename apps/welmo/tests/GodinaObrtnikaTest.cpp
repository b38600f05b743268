// A new installation's year of a craftsman in the VAT system: the database holds only what the
// installation ships (the first run's routine loads the initial data: the craftsmen's chart with
// the VAT-return positions of its invoice accounts and its depreciation account, which a new
// user's craftsmen's settings name); the administrator enters the craftsman, his customer and his
// supplier in their registers' windows (saved by them with their rules); the bookkeeper, a program user made
// by KreirajKorisnika with the craftsmen's rights, types his settings into the craftsmen's settings window
// (the year, his books, "Stopa PDV-a (%):" on "Razno") and keeps the books through their forms' rules: issued
// and received invoices, the cash sales' daily turnover, payments and entries without an invoice in the book
// of receipts and expenses (KPI), a second bookkeeper of the craftsman one entry without an invoice at the
// craftsman's rate he never typed; his fixed asset (a user with the fixed assets' rights as well) on its
// card, its depreciation of the year calculated, typed on the card and into the KPI as the year's write-off;
// at the year's end the open items are carried into 2027. Every statutory output of his year is made by its
// form or generator and checked against the hand table below, worked from the rules (VAT 25 %, 13 %, 5 %; the
// KPI columns), not from the program's steps.
//
// The craftsman: "Stolarija Horvat" (OIB 48192037582, Ilica 20, Zagreb, form "Obrt", in the VAT
// system, reporting VAT by issued and received invoices). Customer "Kupac Jedan d.o.o." (OIB
// 69435151530), supplier "Pilana Jedan d.o.o." (OIB 33392005961).
//
// | date   | book                    | document | base 25 % | base 13 % | base 5 % | VAT    | total    |
// |--------|-------------------------|----------|-----------|-----------|----------|--------|----------|
// | 12.1.  | issued invoices         | R-1      |  1.000,00 |           |          | 250,00 | 1.250,00 |
// | 15.1.  | received invoices       | U-1      |    400,00 |           |          | 100,00 |   500,00 |
// | 10.2.  | issued invoices         | R-2      |           |    200,00 |   100,00 |  31,00 |   331,00 |
// | 20.2.  | daily turnover (cash)   | DP       |     80,00 |           |          |  20,00 |   100,00 |
// |  5.3.  | received invoices       | U-2      |           |    100,00 |          |  13,00 |   113,00 |
// | 15.4.  | issued invoices         | R-3      |    400,00 |           |          | 100,00 |   500,00 |
// | 20.3.  | R2 suppliers' (unpaid)  | U-3 (R2) |    200,00 |           |          |  50,00 |   250,00 |
// | 15.4.  | U-3 paid: R2 voucher    | U-3      |  -/+200,0 |           |          | -/+50  | -/+250,0 |
// | 20.5.  | daily turnover (cash)   | DP       |           |     50,00 |          |   6,50 |    56,50 |
//   R-2's VAT: 200,00 x 13 % = 26,00 and 100,00 x 5 % = 5,00; the daily turnover's VAT is in its
//   cash receipt in the KPI.
//   U-3 is a cash-basis supplier's invoice (R2, Zakon o PDV-u art. 125i-125m): its input VAT is
//   deductible only once paid. Booked on the unpaid R2 account 2210 into the R2 suppliers' book,
//   which stays out of the VAT return; paid in full on 15.4., the paid R2 invoices' voucher of that
//   day takes its row out of the R2 book (-250,00 / -200,00 / -50,00) and writes it into the main
//   incoming book (+250,00 / +200,00 / +50,00), where it counts in the second quarter, not in the
//   first.
// The book of receipts and expenses (an entry without an invoice takes the general rate of its day,
// 25 % in 2026: the VAT in an amount is amount x 25 / 125; an expense without a partner has no
// supplier's invoice and so no input VAT to deduct, and the depreciation account carries none):
//   2.2.   R-1 paid by bank transfer      receipt giro 1.250,00, VAT 250,00
//   20.2.  U-1 paid by bank transfer      expense giro   500,00, VAT 100,00
//   20.2.  the day's takings              receipt cash   100,00, VAT  20,00
//   10.3.  receipt without an invoice     receipt cash    62,50, VAT  12,50 (typed by the second
//          bookkeeper of the craftsman, who never typed the rate: 62,50 x 25 / 125)
//   11.3.  expense without an invoice     expense cash    25,00, VAT   0,00 (no partner)
//   15.4.  U-3 paid by bank transfer      expense giro   250,00, VAT  50,00
//   20.5.  the day's takings              receipt cash    56,50, VAT   6,50
//   31.12. the year's depreciation         expense in kind 416,67, no VAT (below)
//   The rows without an invoice (10.3., 11.3., 31.12.) are typed into the book's form, which fills
//   their VAT; the payments name the invoice they close.
//   March printed: brought forward receipts cash 100,00, giro 1.250,00, VAT 270,00, net 1.080,00;
//          expenses giro 500,00, VAT 100,00, net 400,00; entries 4 (10.3.) and 5 (11.3.); the
//          month's receipts 62,50 / VAT 12,50 / net 50,00, expenses 25,00 / net 25,00; in all
//          receipts cash 162,50, giro 1.250,00, VAT 282,50, net 1.130,00; expenses cash 25,00, giro
//          500,00, VAT 100,00, net 425,00.
//   year:  receipts cash 219,00 + giro 1.250,00 = 1.469,00, VAT 289,00, receipts net 1.180,00;
//          expenses cash 25,00 + giro 500,00 + 250,00 = 750,00 + in kind 416,67 = 1.191,67, VAT
//          100,00 + 50,00 = 150,00, expenses net 1.191,67 - 150,00 = 1.041,67.
// The fixed asset: a circular saw ("Formatna pila") put into use on 1.7.2026 at 4.000,00, group
// "equipment, machines" at 25 % a year, depreciated from the month after it was put into use:
// August to December, 5 months: 4.000,00 x 25 % x 5 / 12 = 416,67; book value at the year's end
// 4.000,00 - 416,67 = 3.583,33.
// VAT return of the first quarter (1.1.-31.3.2026), by invoices: II.1 (5 %) 100,00 / 5,00; II.2
// (13 %) 200,00 / 26,00; II.3 (25 %) 1.000,00 + 80,00 = 1.080,00 / 270,00; section II 1.380,00 /
// 301,00; III.2 (13 %) 100,00 / 13,00, III.3 (25 %) 400,00 / 100,00, section III 113,00; IV, the
// tax payable, 301,00 - 113,00 = 188,00 (the unpaid U-3 is not in it).
// VAT return of the second quarter (1.4.-30.6.2026): II.2 (13 %) 50,00 / 6,50; II.3 (25 %) 400,00 /
// 100,00; section II 450,00 / 106,50; III.3 (25 %) the paid U-3 200,00 / 50,00, section III 50,00;
// IV 106,50 - 50,00 = 56,50.
// Annual return PDV-K 2026: II.1 100,00 / 5,00; II.2 200,00 + 50,00 = 250,00 / 32,50; II.3
// 1.080,00 + 400,00 = 1.480,00 / 370,00; section II 1.830,00 / 407,50; III.2 100,00 / 13,00; III.3
// 400,00 + 200,00 = 600,00 / 150,00; section III 163,00; IV 407,50 - 163,00 = 244,50.
// P-PPI 2026 from the KPI: 001 receipts in cash 219,00, 002 by giro 1.250,00, 006 their VAT
// 289,00, 007 receipts 1.180,00; 008 expenses in cash 25,00, 009 by giro 750,00, 010 in kind
// 416,67, of them 011 the write-off 416,67, 014 their VAT 150,00, 016 expenses 25,00 + 750,00 +
// 416,67 - 150,00 = 1.041,67; 017 income 1.180,00 - 1.041,67 = 138,33.
// The turnover book KPR of the year: four receipts, sums cash 219,00, giro 1.250,00, VAT 289,00,
// net 1.180,00.
// The year's end: open on 31.12. are R-2 331,00 and R-3 500,00 (customer, 1200) and U-2 113,00
// (supplier, 2200), U-3 being paid; the transfer carries exactly these into one opening voucher of 2027 with
// their book rows.
#include "apps/welmo/tests/ObrazacPDVGodine.h"
#include "assets/Amortizacija.h"
#include "assets/Izvjestaji.h"
#include "assets/TfrmOsnovnaKnjizenje.h"
#include "crafts/KnjigaPrimitaka.h"
#include "crafts/KnjigaPrometaKPR.h"
#include "crafts/KnjigeObrtnika.h"
#include "crafts/Modul.h"
#include "crafts/Pomocne.h"
#include "crafts/TfrmObrtniciKnjiga.h"
#include "crafts/TfrmObrtniciZatvaranjeRacuna.h"
#include "crafts/izvjestaji/KnjigaPI.h"
#include "crafts/izvjestaji/Modul.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/TCalcEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/gfipod/TfrmObrtniciIspisObrazacPPPI.h"
#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"
#include "tax/stari/Modul.h"
#include "tax/stari/TfrmIspisObrazacPDVStari.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/ShemaXML.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace obrtnicitest;

namespace {

rtl::Currency iznos(const char* s) {
    return *rtl::Currency::parse(QString::fromLatin1(s));
}

// The craftsman of the suite with his partners, entered once for all its tests.
struct Obrtnik {
    QString ro, kupac, dobavljac;
    // The invoices' items, by the invoice's number.
    std::map<QString, QString> stavke;
    // The fixed asset's depreciation of the year as its calculation gave it.
    QString amortizacija;
};

class GodinaObrtnika : public ::testing::Test {
protected:
    static Obrtnik& obrtnik() {
        static Obrtnik o;
        return o;
    }

    static QString id(const QString& tablica, const QString& uvjet) {
        return ledgertest::skalar(vlasnik(), "SELECT ID::text FROM " + tablica + " WHERE " + uvjet);
    }
    // A Croatian partner of the craftsman saved in the partners' register by the administrator.
    static QString partner(testsupport::ScriptedDialogs& seam, const QString& naziv, const QString& oib) {
        return godinatest::partnerURegistru(obrtnik().ro, naziv, oib, id("Drzave", "OznakaDvoslovna = 'HR'"),
                                            seam);
    }
    // The craftsman entered by the administrator in the entities' register.
    static QString subjekt(testsupport::ScriptedDialogs& seam) {
        masterdata::Zapis z{{"Naziv", "Stolarija Horvat"},
                            {"Naziv1", "Ivan"},
                            {"Naziv2", "Horvat"},
                            {"PorezniBroj", "48192037582"},
                            {"Adresa", "Ilica"},
                            {"Adresa_KucniBroj", "20"},
                            {"Mjesto", "Zagreb"},
                            {"NazivDjelatnosti", "Proizvodnja namještaja"},
                            {"SifraDjelatnosti", "3109"},
                            {"ImeKontaktOsobeKnjigovodstvo", "Marta"},
                            {"PrezimeKontaktOsobeKnjigovodstvo", "Marić"},
                            {"TelefonKontaktOsobeKnjigovodstvo", "01/234-5678"},
                            {"EmailKontaktOsobeKnjigovodstvo", "knjige@stolarija-horvat.hr"},
                            {"USustavuPDVa", "1"},
                            {"PravnaOsoba", "0"}};
        return godinatest::subjektURegistru(godinatest::uZagrebu(z, "Obrt", id), {}, {}, seam);
    }

    // A line of the fixed asset's card: the date, its document and its amount (the acquisition's
    // debit or the value adjustment's credit).
    struct LinijaKartice {
        QDate datum;
        const char *dokument, *nabavna, *ispravak;
    };
    // The fixed asset's card in the book "Osnovna sredstva u upotrebi" through the card form (made
    // when it is not there yet), its lines typed one by one under identifier 1.
    static void kartica(testsupport::ScriptedDialogs& seam, const QString& naziv, const QDate& nabava,
                        std::initializer_list<LinijaKartice> linije) {
        assets::TfrmOsnovnaKnjizenje f(nullptr, "Osnovna sredstva", obrtnik().ro);
        f.RunCreate();
        f.show();
        f.cbKnjiga->setCurrentIndex(f.cbKnjiga->findText("Osnovna sredstva u upotrebi"));
        ASSERT_GE(f.cbKnjiga->currentIndex(), 0);
        if (!f.qMain->Locate("Naziv", naziv, {})) {
            f.dbnCommand->Button(framework::nbInsert)->click();
            ASSERT_EQ(f.qMain->State(), ado::dsInsert);
            f.qMain->FieldByName("Naziv").SetAsString(naziv);
            f.qMain->FieldByName("AmortizacijskaSkupinaID")
                .SetAsString(id("OsnovnaAmortizacijskeSkupine",
                                "Naziv = 'Nematerijalna imovina, oprema, vozila, strojevi'"));
            f.qMain->FieldByName("DatumNabave").SetValue(QDateTime(nabava, QTime()));
            f.dbnPC->Button(framework::nbPost)->click();
            ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
        }
        for (const LinijaKartice& l : linije) {
            ado::TADOQuery* q = f.qStavke;
            framework::Guard([&] {
                q->Append();
                q->FieldByName("VeznaOznaka").SetAsInteger(1);
                q->FieldByName("Datum").SetValue(QDateTime(l.datum, QTime()));
                q->FieldByName("DokumentID")
                    .SetAsString(
                        id("OsnovnaDokumenti", "Naziv = " + rtl::QuotedStr(QString::fromUtf8(l.dokument))));
                if (*l.nabavna)
                    q->FieldByName("NabavniDugovniIznos").SetAsString(QString::fromLatin1(l.nabavna));
                if (*l.ispravak)
                    q->FieldByName("IspravakPotrazniIznos").SetAsString(QString::fromLatin1(l.ispravak));
                q->Post();
            });
            EXPECT_FALSE(ado::InEditModes(q->State())) << l.dokument << " " << seam.lastText().toStdString();
            if (ado::InEditModes(q->State()))
                framework::Guard([&] { q->Cancel(); });
        }
    }

    // A row typed into an invoice book as its form takes it: the total ("Iznos") and then each
    // rate's base typed, in order, the other amounts derived by the entry's rules as the user
    // leaves each field; saved by the book's rules; its item.
    static QString racun(const char* klasa, const char* knjigaNaziv, const QDate& datum,
                         const QString& partner, const QString& broj,
                         std::initializer_list<std::pair<const char*, const char*>> upisano) {
        const crafts::OpisKnjige& opis = *crafts::NadjiOpisKnjige(QString::fromLatin1(klasa));
        crafts::KnjigeObrtnika k(knjigovodja(), opis, obrtnik().ro);
        crafts::UnosRacuna u;
        u.KnjigaID = knjiga(QString::fromUtf8(knjigaNaziv));
        u.DatumKnjizenja = datum;
        u.DatumDokumenta = datum;
        if (opis.vrsta != crafts::VrstaRetka::DnevniPromet)
            u.DatumValute = datum.addDays(15);
        u.PoslovniPartnerID = partner;
        u.BrojRacuna = broj;
        for (const crafts::StupacKnjige& s : opis.iznosi)
            u.Iznosi[QString::fromLatin1(s.polje)] = rtl::Currency();
        crafts::PravilaUnosa p;
        p.vrsta = opis.vrsta;
        p.datumDokumenta = datum;
        for (const auto& [polje, vrijednost] : upisano) {
            const QString stupac = qstrcmp(polje, "Iznos") == 0
                                       ? QString::fromLatin1(opis.iznosi.front().polje)
                                       : QString::fromLatin1(polje);
            u.Iznosi[stupac] = iznos(vrijednost);
            crafts::IznosUpisan(u.Iznosi, stupac, p);
        }
        EXPECT_EQ(k.ProvjeriRacun(u), QString()) << broj.toStdString();
        QString redak;
        try {
            redak = k.SpremiRacun(u);
        } catch (const std::exception& e) {
            ADD_FAILURE() << broj.toStdString() << ": " << e.what();
            return {};
        }
        const QString tablica = opis.vrsta == crafts::VrstaRetka::Ulazni ? "ObrtniciURA" : "ObrtniciIRA";
        return ledgertest::skalar(knjigovodja(),
                                  "SELECT StavkaID::text FROM " + tablica + " WHERE ID = " + kljuc(redak));
    }

    // A row typed into the craftsmen's form of the book of receipts and expenses as the ribbon opens
    // it: "Dodaj", the day, the account and the partner; a payment then chooses the invoice it closes
    // in the closing dialog ("Zatvaranje s računom:"), which proposes the invoice's open amount and
    // fills the row, a row without an invoice has its amount typed in its field; the description. The
    // form itself fills the VAT; the amount and the VAT it shows are checked against the hand table
    // before "Potvrdi" saves the row, with nothing told but a paid R2 invoice's voucher. The
    // bookkeeper who types it is the suite's first unless another is given.
    struct RedakKPI {
        QDate datum;
        const char* konto;
        QString partner;
        const char *opis, *polje, *iznos, *pdv;
        const char* racun = nullptr; // the invoice the row pays
    };
    static void uKnjiguPrimitaka(testsupport::ScriptedDialogs& seam, const RedakKPI& r,
                                 ado::TADOConnection* korisnik = nullptr) {
        framework::shellHooks().connMain = korisnik ? korisnik : &knjigovodja();
        framework::FormArgs a;
        a.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        a.VrijednostFiltera = QStringLiteral("Knjiga primitaka i izdataka");
        std::unique_ptr<QWidget> w(
            framework::FormRegistry::instance().create("TfrmObrtniciKnjigaPrimitakaIIzdataka", nullptr, a));
        auto* f = dynamic_cast<crafts::TfrmObrtniciKnjiga*>(w.get());
        const auto kraj = qScopeGuard([] { framework::shellHooks().connMain = &knjigovodja(); });
        ASSERT_TRUE(f) << r.opis;
        f->show();
        seam.clear();
        f->Dodaj();
        ASSERT_TRUE(f->UnosUTijeku()) << r.opis << " " << seam.lastText().toStdString();
        upisi(f->edtDatumKnjizenja, r.datum.toString("dd.MM.yyyy"));
        emit f->edtDatumKnjizenja->editingFinished();
        f->cmbKonto->setCurrentIndex(
            f->cmbKonto->findData(crafts::Kljuc(okonto(QString::fromLatin1(r.konto)))));
        ASSERT_GE(f->cmbKonto->currentIndex(), 0) << r.konto;
        if (!r.partner.isEmpty()) {
            f->cmbPoslovniPartner->setCurrentIndex(f->cmbPoslovniPartner->findData(crafts::Kljuc(r.partner)));
            ASSERT_GE(f->cmbPoslovniPartner->currentIndex(), 0) << r.opis;
        }
        if (r.racun) {
            std::unique_ptr<QDialog> d(f->OtvoriZatvaranje());
            auto* z = dynamic_cast<crafts::TfrmObrtniciZatvaranjeKPI*>(d.get());
            ASSERT_TRUE(z) << r.opis << " " << seam.lastText().toStdString();
            z->setAttribute(Qt::WA_DeleteOnClose, false);
            z->show();
            int red = -1;
            for (size_t i = 0; i < z->Stavke().size(); ++i)
                if (z->Stavke()[i].Opis == QLatin1String(r.racun))
                    red = static_cast<int>(i);
            ASSERT_GE(red, 0) << r.racun;
            z->grdStavke->selectRow(red);
            z->btnPotvrdi->click();
            QApplication::processEvents();
            EXPECT_FALSE(f->RacunID.isEmpty()) << r.opis << " " << seam.lastText().toStdString();
        } else {
            upisi(f->edtIznosi.at(QString::fromLatin1(r.polje)), QString::fromLatin1(r.iznos));
        }
        // The description typed last: the closing proposes the invoice's.
        upisi(f->edtOpis, QString::fromUtf8(r.opis));
        const bool izdatak = QByteArray(r.polje).startsWith("Izdatak");
        EXPECT_EQ(f->edtIznosi.at(QString::fromLatin1(r.polje))->text().toStdString(), r.iznos) << r.opis;
        EXPECT_EQ(f->edtIznosi.at(izdatak ? "IzdatakPDV" : "PrimitakPDV")->text().toStdString(), r.pdv)
            << r.opis;
        seam.clear();
        EXPECT_TRUE(f->Potvrdi()) << r.opis << " " << seam.lastText().toStdString();
        for (const auto& d : seam.shown())
            if (d.text != QStringLiteral("Generirana je temeljnica plaćenog R2 računa!"))
                ADD_FAILURE() << r.opis << ": " << d.text.toStdString();
    }

    static void SetUpTestSuite() {
        testsupport::ScriptedDialogs seam;
        seam.allowUnscriptedNotices(true);
        testsupport::postaviNeutralneKuke();
        // The bookkeeper's connection: the initial data loaded first, by the first run's routine.
        knjigovodja();
        Obrtnik& o = obrtnik();
        o.ro = subjekt(seam);
        o.kupac = partner(seam, "Kupac Jedan d.o.o.", "69435151530");
        o.dobavljac = partner(seam, "Pilana Jedan d.o.o.", "33392005961");
        crafts::registriraj(framework::FormRegistry::instance());
        tax::stari::registriraj(framework::FormRegistry::instance());
        postaviKuke(o.ro, [] { return QList<QWidget*>{}; });
        // The administrator's posting period of the craftsmen's books, over the year and the next.
        razdobljeObrtnika(QStringLiteral("2026-01-01"), QStringLiteral("2027-12-31"));
        // The paid R2 invoices post by the rules a new settings row starts with, nothing typed (the
        // shipped chart's 2210 and 1409 unpaid, 2211 and 1400 paid, the kind "Plaćeni R2 računi", the
        // main incoming book), with the automatic posting on.
        postavkeObrtnika({{"KnjizenjeGodina", "2026"},
                          {"DefKnjigaURAID", knjiga("Knjiga ulaznih računa")},
                          {"DefKnjigaIRAID", knjiga("Knjiga izlaznih računa")},
                          {"DefKnjigaDPID", knjiga("Knjiga dnevnih prometa")}});
        EXPECT_EQ(pravilaR2(),
                  "2210 1409 1409 1409 2211 1400 1400 1400 Knjiga ulaznih računa Plaćeni R2 računi 1");
        upisiStopuPDVa(QStringLiteral("25"));

        // The year's documents, in the order of the hand table.
        const char* ira = "TfrmObrtniciKnjigaIzlaznihRacuna";
        const char* ura = "TfrmObrtniciKnjigaUlaznihRacuna";
        const char* dp = "TfrmObrtniciKnjigaDnevnihPrometa";
        o.stavke["R-1"] = racun(ira, "Knjiga izlaznih računa", {2026, 1, 12}, o.kupac, "R-1",
                                {{"Iznos", "1250"}, {"Osnovica25", "1000"}});
        o.stavke["U-1"] = racun(ura, "Knjiga ulaznih računa", {2026, 1, 15}, o.dobavljac, "U-1",
                                {{"Iznos", "500"}, {"Osnovica25", "400"}});
        uKnjiguPrimitaka(
            seam, {{2026, 2, 2}, "1200", o.kupac, "Uplata R-1", "PrimitakZiro", "1.250,00", "250,00", "R-1"});
        o.stavke["R-2"] =
            racun(ira, "Knjiga izlaznih računa", {2026, 2, 10}, o.kupac, "R-2",
                  {{"Iznos", "331"}, {"Osnovica25", "0"}, {"Osnovica13", "200"}, {"Osnovica5", "100"}});
        racun(dp, "Knjiga dnevnih prometa", {2026, 2, 20}, {}, "Promet 20.2.",
              {{"Iznos", "100"}, {"Osnovica25", "80"}});
        uKnjiguPrimitaka(
            seam,
            {{2026, 2, 20}, "2200", o.dobavljac, "Plaćanje U-1", "IzdatakZiro", "500,00", "100,00", "U-1"});
        o.stavke["U-2"] = racun(ura, "Knjiga ulaznih računa", {2026, 3, 5}, o.dobavljac, "U-2",
                                {{"Iznos", "113"}, {"Osnovica25", "0"}, {"Osnovica13", "100"}});
        uKnjiguPrimitaka(
            seam, {{2026, 3, 10}, "7510", {}, "Prodaja otpadnog drva", "PrimitakGotovina", "62,50", "12,50"},
            &drugiKnjigovodja());
        uKnjiguPrimitaka(seam,
                         {{2026, 3, 11}, "4100", {}, "Sitni materijal", "IzdatakGotovina", "25,00", "0,00"});
        o.stavke["U-3"] = racun(ura, "Knjiga ulaznih računa - R2 dobavljači", {2026, 3, 20}, o.dobavljac,
                                "U-3", {{"Iznos", "250"}, {"Osnovica25", "200"}});
        uKnjiguPrimitaka(
            seam,
            {{2026, 4, 15}, "2210", o.dobavljac, "Plaćanje U-3", "IzdatakZiro", "250,00", "50,00", "U-3"});
        o.stavke["R-3"] = racun(ira, "Knjiga izlaznih računa", {2026, 4, 15}, o.kupac, "R-3",
                                {{"Iznos", "500"}, {"Osnovica25", "400"}});
        // The circular saw put into use on 1 July, its depreciation of the year calculated and typed
        // as the card's line of 31 December, and as the year's write-off in the book of receipts
        // and expenses on the depreciation account his settings name from the start (the shipped
        // 4300).
        for (const char* o2 : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(ledgertest::knjigovodja(),
                                                 QStringLiteral("Osnovna sredstva"), QString::fromLatin1(o2));
        kartica(seam, "Formatna pila", {2026, 7, 1}, {{{2026, 7, 1}, "Upotreba", "4000", ""}});
        assets::Obracunaj(knjigovodja(), o.ro, {1, 12, 2026});
        o.amortizacija = ledgertest::skalar(
            knjigovodja(),
            "SELECT IznosAmortizacije::numeric(19,2)::text FROM OsnovnaObracunAmortizacije WHERE "
            "Naziv = 'Formatna pila' AND RadnaOrganizacijaID = " +
                kljuc(o.ro));
        const QByteArray amortizacija = o.amortizacija.toLatin1();
        kartica(seam, "Formatna pila", {2026, 7, 1},
                {{{2026, 12, 31}, "Amortizacija", "", amortizacija.constData()}});
        const QByteArray amortizacijaKPI = QString(o.amortizacija).replace('.', ',').toLatin1();
        uKnjiguPrimitaka(seam, {{2026, 12, 31},
                                "4300",
                                {},
                                "Amortizacija 2026",
                                "IzdatakNarav",
                                amortizacijaKPI.constData(),
                                "0,00"});
        racun(dp, "Knjiga dnevnih prometa", {2026, 5, 20}, {}, "Promet 20.5.",
              {{"Iznos", "56.50"}, {"Osnovica25", "0"}, {"Osnovica13", "50"}});
    }
    static void TearDownTestSuite() {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }

    void SetUp() override {
        seam.allowUnscriptedNotices(true);
        postaviKuke(obrtnik().ro, [] { return QList<QWidget*>{}; });
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = "knjigovodja";
        env.connection = &knjigovodja();
        const QString ro = obrtnik().ro;
        env.currentEntityId = [ro] { return "{" + QString(ro).toUpper() + "}"; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }
    void TearDown() override { prozori.clear(); }

    QString upit(const QString& sql) { return ledgertest::skalar(knjigovodja(), sql); }

    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
    std::vector<std::unique_ptr<QWidget>> prozori;
};

// The book rows the forms wrote: each invoice's amounts as the entry's rules derived them.
TEST_F(GodinaObrtnika, TheBooksHoldTheYearsInvoicesAsTheHandTableHasThem) {
    const QString ro = kljuc(obrtnik().ro);
    EXPECT_EQ(
        upit("SELECT string_agg(s.Opis || ' ' || i.UkupanIznos::numeric(19,2) || ' ' || "
             "i.Osnovica25::numeric(19,2) || '/' || i.Porez25::numeric(19,2) || ' ' || "
             "i.Osnovica13::numeric(19,2) || '/' || i.Porez13::numeric(19,2) || ' ' || "
             "i.Osnovica5::numeric(19,2) || '/' || i.Porez5::numeric(19,2), '; ' ORDER BY z.Datum) FROM "
             "ObrtniciIRA i JOIN ObrtniciStavke s ON s.ID = i.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = "
             "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
             ro),
        "R-1 1250.00 1000.00/250.00 0.00/0.00 0.00/0.00; "
        "R-2 331.00 0.00/0.00 200.00/26.00 100.00/5.00; "
        "Promet 20.2. 100.00 80.00/20.00 0.00/0.00 0.00/0.00; "
        "R-3 500.00 400.00/100.00 0.00/0.00 0.00/0.00; "
        "Promet 20.5. 56.50 0.00/0.00 50.00/6.50 0.00/0.00");
    EXPECT_EQ(upit("SELECT string_agg(s.Opis || ' ' || u.UkupniIznos::numeric(19,2) || ' ' || "
                   "u.Osnovica25::numeric(19,2) || '/' || u.Pretporez25MSO::numeric(19,2) || ' ' || "
                   "u.Osnovica13::numeric(19,2) || '/' || u.Pretporez13MSO::numeric(19,2) || ' ' || b.Naziv, "
                   "'; ' ORDER BY z.Datum, u.UkupniIznos) FROM ObrtniciURA u JOIN PorezneKnjige b ON b.ID = "
                   "u.KnjigaID JOIN ObrtniciStavke s ON s.ID = u.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = "
                   "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                   ro),
              "U-1 500.00 400.00/100.00 0.00/0.00 Knjiga ulaznih računa; "
              "U-2 113.00 0.00/0.00 100.00/13.00 Knjiga ulaznih računa; "
              "U-3 250.00 200.00/50.00 0.00/0.00 Knjiga ulaznih računa - R2 dobavljači; "
              "U-3 -250.00 -200.00/-50.00 0.00/0.00 Knjiga ulaznih računa - R2 dobavljači; "
              "U-3 250.00 200.00/50.00 0.00/0.00 Knjiga ulaznih računa");
    // The two payments closed their invoices; the others stay open.
    EXPECT_EQ(
        upit("SELECT string_agg(s.Opis || ' ' || (s.DugovniOtvoren + s.PotrazniOtvoren)::numeric(19,2), "
             "'; ' ORDER BY s.Opis) FROM ObrtniciStavke s WHERE s.ID IN (" +
             kljuc(obrtnik().stavke["R-1"]) + ", " + kljuc(obrtnik().stavke["R-2"]) + ", " +
             kljuc(obrtnik().stavke["R-3"]) + ", " + kljuc(obrtnik().stavke["U-1"]) + ", " +
             kljuc(obrtnik().stavke["U-2"]) + ", " + kljuc(obrtnik().stavke["U-3"]) + ")"),
        "R-1 0.00; R-2 331.00; R-3 500.00; U-1 0.00; U-2 113.00; U-3 0.00");
}

// The quarter's VAT return made by its form, its file saved by the form's validating save and
// valid against the official schema, every filled amount as the hand table has it.
TEST_F(GodinaObrtnika, TheFirstQuartersVatReturnEqualsTheHandTableAndItsFileIsValid) {
    const godinatest::PoljeObrascaPDV obrazac[] = {
        {"edt201osn", "100,00"},   {"edt201pdv", "5,00"},     {"edt202osn", "200,00"},
        {"edt202pdv", "26,00"},    {"edt203osn", "1.080,00"}, {"edt203pdv", "270,00"},
        {"edt200osn", "1.380,00"}, {"edt200pdv", "301,00"},   {"edt301osn", "0,00"},
        {"edt301pdv", "0,00"},     {"edt302osn", "100,00"},   {"edt302pdv", "13,00"},
        {"edt303osn", "400,00"},   {"edt303pdv", "100,00"},   {"edt300pdv", "113,00"},
        {"edt400pdv", "188,00"}};
    QByteArray b;
    ASSERT_NO_FATAL_FAILURE(godinatest::obrazacPDV(prozori, seam, "Knjigovodstvo obrtnika", QDate(2026, 1, 1),
                                                   QDate(2026, 3, 31), obrazac, b,
                                                   [](tax::TfrmZajednickiIspis_ObrazacPDV_v202601& f) {
                                                       EXPECT_EQ(f.edtPorObveznik_OIB->text(), "48192037582");
                                                   }));
    for (const char* dio : {"<Vrijednost>1080.00</Vrijednost>\r\n      <Porez>270.00</Porez>",
                            "<Vrijednost>100.00</Vrijednost>\r\n      <Porez>13.00</Porez>",
                            "<Podatak400>188.00</Podatak400>", "<OIB>48192037582</OIB>"})
        EXPECT_TRUE(b.contains(dio)) << dio;
}

// The second quarter's VAT return by the same form: the R2 invoice U-3, booked in the first quarter
// and out of its return, counts with its payment of 15.4.
TEST_F(GodinaObrtnika, TheR2InvoiceBookedInTheFirstQuarterCountsInTheQuarterItIsPaid) {
    auto* f = new tax::TfrmZajednickiIspis_ObrazacPDV_v202601(nullptr, "Knjigovodstvo obrtnika", "PDV");
    prozori.emplace_back(f);
    f->RunCreate();
    f->show();
    f->dtpDatumOd->SetDate(QDate(2026, 4, 1));
    f->dtpDatumDo->SetDate(QDate(2026, 6, 30));
    f->btnPopuniObrazac->click();
    const std::pair<const char*, const char*> obrazac[] = {
        {"edt201osn", "0,00"},   {"edt201pdv", "0,00"},   {"edt202osn", "50,00"},  {"edt202pdv", "6,50"},
        {"edt203osn", "400,00"}, {"edt203pdv", "100,00"}, {"edt200osn", "450,00"}, {"edt200pdv", "106,50"},
        {"edt302osn", "0,00"},   {"edt302pdv", "0,00"},   {"edt303osn", "200,00"}, {"edt303pdv", "50,00"},
        {"edt300pdv", "50,00"},  {"edt400pdv", "56,50"}};
    for (const auto& [polje, ocekivano] : obrazac)
        EXPECT_EQ(f->Polje(QString::fromLatin1(polje))->text().toStdString(), ocekivano) << polje;
}

// The second bookkeeper of the craftsman works with the craftsman's rate, which only the first typed:
// his receipt without an invoice holds its VAT (the hand table's 10.3.), while the first's expense
// without a partner holds none (11.3.).
TEST_F(GodinaObrtnika, TheSecondBookkeeperWorksWithTheCraftsmansRateWithoutTypingIt) {
    const std::optional<rtl::Currency> stopa =
        crafts::KnjigaPrimitaka(drugiKnjigovodja()).StopaNaDan(obrtnik().ro, QDate(2026, 3, 10));
    ASSERT_TRUE(stopa.has_value());
    EXPECT_EQ(stopa->toSqlString(), "25.0000");
    EXPECT_EQ(
        upit("SELECT string_agg(s.Opis || ' ' || (k.PrimitakGotovina + k.IzdatakGotovina)::numeric(19,2) "
             "|| ' ' || (k.PrimitakPDV + k.IzdatakPDV)::numeric(19,2), '; ' ORDER BY z.Datum) FROM "
             "ObrtniciKPI k JOIN ObrtniciStavke s ON s.ID = k.StavkaID JOIN ObrtniciZaglavlja z ON "
             "z.ID = s.ZaglavljeID WHERE s.Opis IN ('Prodaja otpadnog drva', 'Sitni materijal') AND "
             "z.RadnaOrganizacijaID = " +
             kljuc(obrtnik().ro)),
        "Prodaja otpadnog drva 62.50 12.50; Sitni materijal 25.00 0.00");
}

// The book of receipts and expenses of March printed by its form as the ribbon opens it, against the
// hand table: brought forward from 1.1. the February rows (R-1's payment giro 1.250,00 with VAT 250,00,
// the day's takings cash 100,00 with VAT 20,00, U-1's payment giro 500,00 with VAT 100,00: entries 1 to
// 3), then the month's two rows typed into the book's form (entries 4 and 5), the month's sums and the
// totals. A line's total is its
// amounts less their VAT: receipts 1.350,00 - 270,00 = 1.080,00 brought forward, 62,50 - 12,50 = 50,00 in
// March, 1.412,50 - 282,50 = 1.130,00 in all; expenses 500,00 - 100,00 = 400,00 brought forward, 25,00 in
// March, 425,00 in all.
TEST_F(GodinaObrtnika, TheMonthsBookOfReceiptsAndExpensesPrintsAsTheHandTableHasIt) {
    const auto ispis = [this](const char* klasa, const QDate& od, const QDate& doDatuma) {
        framework::FormRegistry registar;
        crafts::izvjestaji::registriraj(registar);
        std::unique_ptr<QWidget> w(registar.create(klasa, nullptr, {}));
        auto* f = qobject_cast<crafts::izvjestaji::TfrmObrtniciIspisKnjigaPI*>(w.get());
        EXPECT_TRUE(f) << klasa;
        if (!f)
            return QStringList();
        f->show();
        EXPECT_EQ(f->edtKnjigaKPI->currentText(), "Knjiga primitaka i izdataka");
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(doDatuma);
        seam.clear();
        f->btnPrikazi->click();
        for (const auto& d : seam.shown())
            ADD_FAILURE() << klasa << ": " << d.text.toStdString();
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        static const QRegularExpression red("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression celija("<t[dh][^>]*>(.*?)</t[dh]>",
                                               QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression oznake("<[^>]*>");
        QStringList r;
        const QString html = framework::izvjestaj::fromCp1250(d.readAll());
        for (auto m = red.globalMatch(html); m.hasNext();) {
            const QString unutra = m.next().captured(1);
            QStringList c;
            for (auto n = celija.globalMatch(unutra); n.hasNext();)
                c << n.next().captured(1).remove(oznake).replace("&nbsp;", " ").trimmed();
            r << c.join("|");
        }
        return r;
    };
    const QStringList r = ispis("TfrmObrtniciIspisKnjigaPI", {2026, 3, 1}, {2026, 3, 31});
    const char* const ocekivano[] = {
        "DONOS:|100,00|1.250,00||270,00|1.080,00||500,00||100,00||400,00",
        "4.|10.03.2026.|Prodaja otpadnog drva",
        "|62,50|||12,50|50,00||||||",
        "5.|11.03.2026.|Sitni materijal",
        "||||||25,00|||||25,00",
        "01.03.2026. - 31.03.2026.|62,50|||12,50|50,00|25,00|||||25,00",
        "Ukupno:|162,50|1.250,00||282,50|1.130,00|25,00|500,00||100,00||425,00",
    };
    qsizetype i = 0;
    for (const char* o : ocekivano) {
        const qsizetype j = r.indexOf(QString::fromUtf8(o), i);
        EXPECT_GE(j, i) << o << "\n" << r.join("\n").toStdString();
        if (j >= 0)
            i = j;
    }
    EXPECT_FALSE(r.join("\n").contains("U-2")) << "an unpaid invoice is no receipt nor expense";

    // The year's summary by the summary form: the depreciation apart from the expenses in kind;
    // the income as the annual statement has it (017).
    const QString pregled = ispis("TfrmObrtniciIspisPregledKPI", {2026, 1, 1}, {2026, 12, 31}).join("\n");
    for (const char* o :
         {"1. Primici u gotovini|219,00", "2. Primici na žiro račun|1.250,00", "3. Primici u naravi|0,00",
          "4. PDV u primicima|289,00", "Ukupni primici:|1.180,00", "1. Izdaci u gotovini|25,00",
          "2. Izdaci na žiro račun|750,00", "3. Izdaci u naravi|0,00", "4. Amortizacija|416,67",
          "5. Odbici|0,00", "6. PDV u izdacima|150,00", "Ukupni izdaci:|1.041,67",
          "Razlika između primitaka i izdataka - dohodak:|138,33", "OIB:|48192037582"})
        EXPECT_TRUE(pregled.contains(QString::fromUtf8(o))) << o << "\n" << pregled.toStdString();
}

// The annual return PDV-K of 2026 from the ribbon's form: the whole year's books.
TEST_F(GodinaObrtnika, TheAnnualReturnSumsTheWholeYear) {
    framework::FormArgs a;
    a.Modul = QStringLiteral("Knjigovodstvo obrtnika");
    a.nazivNacina = "Obrazac";
    a.vrijednostNacina = "PDV-K";
    auto* f = qobject_cast<tax::stari::TfrmIspisObrazacPDVStari*>(framework::FormRegistry::instance().create(
        "TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401", nullptr, a));
    ASSERT_TRUE(f);
    prozori.emplace_back(f);
    f->show();
    f->dtpDatumOd->SetDate(QDate(2026, 1, 1));
    f->dtpDatumDo->SetDate(QDate(2026, 12, 31));
    f->btnPopuniObrazac->click();
    const std::pair<const char*, const char*> obrazac[] = {
        {"edt201osn", "100,00"},   {"edt201pdv", "5,00"},     {"edt202osn", "250,00"},
        {"edt202pdv", "32,50"},    {"edt203osn", "1.480,00"}, {"edt203pdv", "370,00"},
        {"edt200osn", "1.830,00"}, {"edt200pdv", "407,50"},   {"edt302osn", "100,00"},
        {"edt302pdv", "13,00"},    {"edt303osn", "600,00"},   {"edt303pdv", "150,00"},
        {"edt300pdv", "163,00"},   {"edt400pdv", "244,50"}};
    for (const auto& [polje, ocekivano] : obrazac)
        EXPECT_EQ(f->Polje(QString::fromLatin1(polje))->text().toStdString(), ocekivano) << polje;
}

// The craftsman's annual statement P-PPI filled from his book of receipts and expenses, and the
// turnover book KPR of the year, against the hand table.
TEST_F(GodinaObrtnika, TheAnnualStatementAndTheTurnoverBookSumTheBookOfReceiptsAndExpenses) {
    ledger::gfipod::TfrmObrtniciIspisObrazacPPPI f(nullptr);
    f.show();
    f.FormShow();
    f.dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f.dtpDoDatuma->SetDate(QDate(2026, 12, 31));
    EXPECT_EQ(f.cbKnjiga->currentText(), "Knjiga primitaka i izdataka");
    EXPECT_EQ(f.edtOIB->text(), "48192037582");
    seam.clear();
    f.btnUcitajClick();
    // The shipped depreciation account is the bookkeeper's from the start: nothing is asked.
    for (const auto& d : seam.shown())
        EXPECT_FALSE(d.text.contains("konto amortizacije")) << d.text.toStdString();
    const ledger::gfipod::pppi::IznosiPPPI i = f.Iznosi();
    const std::pair<int, const char*> ppi[] = {
        {1, "219,00"}, {2, "1.250,00"}, {3, ""},        {6, "289,00"},  {7, "1.180,00"},  {8, "25,00"},
        {9, "750,00"}, {10, "416,67"},  {11, "416,67"}, {14, "150,00"}, {16, "1.041,67"}, {17, "138,33"}};
    for (const auto& [n, ocekivano] : ppi)
        EXPECT_EQ(i[size_t(n)].toStdString(), ocekivano) << n;

    // The book's own totals, as its form shows them under the grid.
    crafts::KnjigeObrtnika kpi(
        knjigovodja(), *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaPrimitakaIIzdataka"), obrtnik().ro);
    const std::map<QString, rtl::Currency> z =
        kpi.Zbrojevi(knjiga("Knjiga primitaka i izdataka"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    const std::pair<const char*, const char*> zbrojevi[] = {
        {"PrimitakGotovina", "219.0000"}, {"PrimitakZiro", "1250.0000"},  {"PrimitakNarav", "0.0000"},
        {"PrimitakPDV", "289.0000"},      {"IzdatakGotovina", "25.0000"}, {"IzdatakZiro", "750.0000"},
        {"IzdatakNarav", "416.6700"},     {"IzdatakPDV", "150.0000"},     {"IzdatakClanak", "0.0000"}};
    for (const auto& [stupac, ocekivano] : zbrojevi) {
        const auto it = z.find(QString::fromLatin1(stupac));
        EXPECT_EQ(it == z.end() ? std::string("none") : it->second.toSqlString().toStdString(), ocekivano)
            << stupac;
    }

    crafts::ParametriKPR p;
    p.RadnaOrganizacijaID = obrtnik().ro;
    p.KnjigaID = knjiga("Knjiga primitaka i izdataka");
    p.Od = QDate(2026, 1, 1);
    p.Do = QDate(2026, 12, 31);
    p.KnjizenjeOdDatuma = QDate(2026, 1, 1);
    const QString h = crafts::TijeloKnjigePrometaKPR(knjigovodja(), p);
    EXPECT_TRUE(h.contains(">4. </td>")) << h.toStdString();
    EXPECT_FALSE(h.contains(">5. </td>"));
    EXPECT_FALSE(h.contains("Sitni materijal"));
    EXPECT_TRUE(h.contains("<td class=\"sum\" colspan=\"4\" align=\"left\">01.01.2026 - 31.12.2026</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>219,00</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>1.250,00</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>&nbsp;</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>289,00</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>1.180,00</td>"))
        << h.right(800).toStdString();
}

// The year's end: the transfer dialog carries exactly the open items into one opening voucher of
// 2027, each with its book row in the book's carry-over book; run again, it adds nothing.
TEST_F(GodinaObrtnika, TheYearEndCarriesTheOpenInvoicesIntoTheNextYear) {
    for (int run = 0; run < 2; ++run) {
        framework::FormArgs a;
        a.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        std::unique_ptr<ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos> d(
            qobject_cast<ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos*>(
                framework::FormRegistry::instance().create("TfrmObrtniciGodisnjiPrijenos", nullptr, a)));
        ASSERT_TRUE(d);
        d->show();
        d->edtIzGodine->setText("2026");
        d->dtpDatumDokumentaPST->SetDate(QDate(2027, 1, 1));
        ASSERT_EQ(d->leDokument->currentText(), "Početno stanje");
        d->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), "Godišnji prijenos je obavljen.");
    }
    const QString ro = kljuc(obrtnik().ro);
    EXPECT_EQ(upit("SELECT string_agg(z.Broj::text || ' ' || z.Datum::date || ' ' || k.Konto || ' ' || "
                   "s.Opis || ' ' "
                   "|| (s.Dugovni + s.Potrazni)::numeric(19,2) || '/' || (s.DugovniOtvoren + "
                   "s.PotrazniOtvoren)::numeric(19,2), ', ' ORDER BY s.Opis) FROM ObrtniciZaglavlja z JOIN "
                   "ObrtniciStavke s ON s.ZaglavljeID = z.ID JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID "
                   "WHERE z.Godina = 2027 AND z.RadnaOrganizacijaID = " +
                   ro),
              "1 2027-01-01 1200 R-2 331.00/331.00, 1 2027-01-01 1200 R-3 500.00/500.00, "
              "1 2027-01-01 2200 U-2 113.00/113.00");
    EXPECT_EQ(
        upit("SELECT string_agg(s.Opis || ' ' || i.UkupanIznos::numeric(19,2) || ' ' || "
             "i.Osnovica25::numeric(19,2) || '/' || i.Porez25::numeric(19,2) || ' ' || "
             "i.Osnovica13::numeric(19,2) || '/' || i.Porez13::numeric(19,2) || ' ' || "
             "i.Osnovica5::numeric(19,2) || '/' || i.Porez5::numeric(19,2) || ' ' || b.Naziv, '; ' ORDER "
             "BY s.Opis) FROM ObrtniciIRA i JOIN PorezneKnjige b ON b.ID = i.KnjigaID JOIN ObrtniciStavke "
             "s ON s.ID = i.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Godina = "
             "2027 AND z.RadnaOrganizacijaID = " +
             ro),
        "R-2 331.00 0.00/0.00 200.00/26.00 100.00/5.00 Knjiga izlaznih računa - donos; "
        "R-3 500.00 400.00/100.00 0.00/0.00 0.00/0.00 Knjiga izlaznih računa - donos");
    EXPECT_EQ(
        upit("SELECT string_agg(s.Opis || ' ' || u.UkupniIznos::numeric(19,2) || ' ' || "
             "u.Osnovica13::numeric(19,2) || '/' || u.Pretporez13MSO::numeric(19,2) || ' ' || b.Naziv, "
             "'; ') FROM ObrtniciURA u JOIN PorezneKnjige b ON b.ID = u.KnjigaID JOIN ObrtniciStavke s ON "
             "s.ID = u.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Godina = 2027 "
             "AND z.RadnaOrganizacijaID = " +
             ro),
        "U-2 113.00 100.00/13.00 Knjiga ulaznih računa - donos");
}

// The fixed asset's depreciation of the year by its calculation, and the long-term assets list
// (form DI) of the year with the card's values, against the hand table.
TEST_F(GodinaObrtnika, TheFixedAssetsDepreciationAndItsListAreAsWorkedByHand) {
    EXPECT_EQ(obrtnik().amortizacija, "416.67");
    assets::ParametriDI p;
    p.knjigaID = id("OsnovnaKnjige", "Naziv = 'Osnovna sredstva u upotrebi'");
    p.odDatuma = QDate(2026, 1, 1);
    p.doDatuma = QDate(2026, 12, 31);
    p.stavke = assets::IzborStavki::S;
    const std::vector<assets::StavkaDI> di = assets::PodaciDI(knjigovodja(), obrtnik().ro, p);
    ASSERT_EQ(di.size(), 1u);
    EXPECT_EQ(di[0].naziv, "Formatna pila");
    EXPECT_EQ(di[0].datumNabave, QDate(2026, 7, 1));
    EXPECT_EQ(di[0].aopOznaka, "013");
    EXPECT_EQ(di[0].nabavna.toSqlString(), "4000.0000");
    EXPECT_EQ(di[0].otpis.toSqlString(), "416.6700");
    EXPECT_EQ(di[0].zavrsna.toSqlString(), "3583.3300");
}

} // namespace
