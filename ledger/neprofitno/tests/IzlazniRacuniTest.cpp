// A non-profit body's issued invoices, saved through the sales module's own routine, posted into
// the non-profit ledger by the bookkeeper through the run the sales screens call by name. The
// vouchers, the book rows and the marks against the table worked by hand:
//
//   invoice A (Kupac A, 10.3.2025): 2 x "Radionica" at 40,00 net + 1 x "Članarina" (its own
//   account 3211) at 20,00 net, both 25 % -> gross 100,00 + 25,00 = 125,00
//     1611 D 125,00 (open 125,00, the buyer) | 3211 P 20,00 | 3111 P 80,00 | 2391 P 25,00 (125 x 25/125)
//     book: total 125,00, base 25 % 100,00, VAT 25 % 25,00, nothing else
//   invoice B (Kupac B, 12.3.2025): 1 x "Radionica" at 100,00 net, 13 % -> 113,00
//     1611 D 113,00 | 3111 P 100,00 | 2391 P 13.00 (113 x 13/113) | book: base 13 % 100,00, VAT 13,00
//
// Run again, nothing more is written; without complete rules nothing is written and the message
// names the missing rules.
#include "ledger/neprofitno/IzlazniRacuni.h"
#include "documents/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPDV.h"
#include "ledger/neprofitno/tests/NeprofitniIzvjestaj.h"
#include "masterdata/Modul.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace neprofitnotest;

namespace {

class IzlazniRacuni : public IzvjestajNeprofitnog {
protected:
    QString pj, vrsta, kupacA, kupacB, radionica, clanarina, namjena, pdv25, pdv13;

    QString novi(const QString& sql) { return skalar(vlasnik(), sql + " RETURNING ID"); }

    void SetUp() override {
        // The bookkeeper first: his connection loads the shipped chart and books.
        knjigovodja();
        static int n = 0;
        const QString oznaka =
            QString::number(++n) + "-" + QString::number(QCoreApplication::applicationPid());
        Pripremi("Udruga IRA " + oznaka);
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ) "
            "VALUES (" +
            kljuc(ro) + ", 'Ured', 'U', 'PJ1')");
        kupacA = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac A " + oznaka + "')");
        kupacB = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac B " + oznaka + "')");
        for (const char* s : {"Z", "K"})
            if (skalar(vlasnik(), QStringLiteral("SELECT count(*) FROM StatusiKnjizenja WHERE Oznaka = '%1'")
                                      .arg(QLatin1String(s))) == "0")
                vlasnik().Execute(
                    QStringLiteral("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('%1', '%1')")
                        .arg(QLatin1String(s)));
        QString klasa =
            skalar(vlasnik(), "SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi' LIMIT 1");
        if (klasa.isEmpty())
            klasa = novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Računi', 1)");
        vrsta =
            novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, FiskalnaOznakaBlagajne) VALUES "
                 "('Računi udruge " +
                 oznaka + "', " + kljuc(klasa) + ", 1, '1')");
        namjena =
            novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Oporezivo " +
                 oznaka + "', 1, 0)");
        auto stopa = [&](const QString& s) {
            const QString z = novi("INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Oznaka, Naziv) VALUES ('" +
                                   s + "', 'PDV " + s + "%')");
            vlasnik().Execute(
                "INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) VALUES (" +
                kljuc(z) + ", '2013-01-01', " + s + ")");
            return z;
        };
        pdv25 = stopa("25");
        pdv13 = stopa("13");
        radionica = novi("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Radionica " + oznaka + "')");
        clanarina = novi("INSERT INTO FakturiranjeRoba (Naziv, NeprofitnoKontoID) VALUES ('Članarina " +
                         oznaka + "', " + kljuc(nkonto("3211")) + ")");

        framework::dokumentServisi().Korisnik = [] { return ledgertest::knjigovodja(); };
        framework::FormRegistry registar;
        ledger::neprofitno::registriraj(registar);

        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31'");
        // The posting rules as the sales settings' page "Neprofitno - knjiženje IRA" keeps them.
        auto strana = [&](const QString& naziv) {
            const QString id =
                skalar(vlasnik(), "SELECT ID FROM Strane WHERE Naziv = '" + naziv + "' LIMIT 1");
            return id.isEmpty() ? novi("INSERT INTO Strane (Naziv) VALUES ('" + naziv + "')") : id;
        };
        const QString d = strana("Dugovna");
        const QString p = strana("Potražna");
        pravila(
            "NeprofitnoPravilaKnjizenjaDokumentID = " + kljuc(ndokument("Izlazni računi")) +
            ", NeprofitnoPravilaKnjizenjaUkupnoKontoID = " + kljuc(nkonto("1611")) +
            ", NeprofitnoPravilaKnjizenjaUkupnoStranaID = " + kljuc(d) +
            ", NeprofitnoPravilaKnjizenjaPrihodKontoID = " + kljuc(nkonto("3111")) +
            ", NeprofitnoPravilaKnjizenjaPrihodStranaID = " + kljuc(p) +
            ", NeprofitnoPravilaKnjizenjaPDV13KontoID = " + kljuc(nkonto("2391")) +
            ", NeprofitnoPravilaKnjizenjaPDV13StranaID = " + kljuc(p) +
            ", NeprofitnoPravilaKnjizenjaPDV25KontoID = " + kljuc(nkonto("2391")) +
            ", NeprofitnoPravilaKnjizenjaPDV25StranaID = " + kljuc(p) +
            ", NeprofitnoPravilaKnjizenjaPDV5KontoID = " + kljuc(nkonto("2391")) +
            ", NeprofitnoPravilaKnjizenjaPDV5StranaID = " + kljuc(p) +
            ", NeprofitnoPravilaKnjizenjaOpis = 'IR ', PravilaKnjizenjaOpis = 'PDV ', "
            "NeprofitnoPravilaKnjizenjaKnjigaIRAID = " +
            kljuc(skalar(vlasnik(), "SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga izlaznih računa'")));
    }

    void pravila(const QString& skup) {
        const QString uid =
            skalar(vlasnik(), "SELECT uid FROM sysusers WHERE login = '" + ledgertest::knjigovodja() + "'");
        vlasnik().Execute("INSERT INTO FakturiranjePostavke (UserID) SELECT " + uid +
                          " WHERE NOT EXISTS (SELECT 1 FROM FakturiranjePostavke WHERE UserID = " + uid +
                          ")");
        vlasnik().Execute("UPDATE FakturiranjePostavke SET " + skup + " WHERE UserID = " + uid);
    }

    // An invoice saved as the sales module saves one: its lines (goods, VAT, quantity, net price).
    struct Redak {
        QString roba, pdv;
        double stopa, kolicina, cijena;
    };
    sales::SpremljeniDokument racun(const QString& kupac, const QDate& datum, const QList<Redak>& redovi) {
        sales::NoviDokumentProdaje d;
        d.kljuc = {vrsta, ro, pj, datum};
        d.poslovniPartnerID = kupac;
        d.valuta = datum.addDays(15);
        d.korisnik = ledgertest::knjigovodja();
        QList<sales::NovaStavkaProdaje> stavke;
        for (const Redak& r : redovi) {
            sales::NovaStavkaProdaje s;
            s.robaID = r.roba;
            s.namjenaID = namjena;
            s.porezNaDodanuVrijednostID = r.pdv;
            s.vrijednosti.Q = r.kolicina;
            s.vrijednosti.C = r.cijena;
            s.vrijednosti.V = r.stopa;
            stavke << s;
        }
        return sales::SpremiDokumentProdaje(vlasnik(), d, stavke);
    }

    int knjizi(const QString& zaglavlje = {}) {
        funkcije::ZahtjevKnjizenja z;
        z.ZaglavljeID = zaglavlje;
        z.DokumentID = vrsta;
        z.OdDatuma = {2025, 3, 1};
        z.DoDatuma = {2025, 3, 31};
        return funkcije::RutineKnjizenja::instance().Pokreni(ledger::neprofitno::kKnjiziIzlazneRacune, z);
    }

    // The invoice's voucher: "account side amount (open)" per item, and whether it balances.
    QString temeljnica(const QString& racun) {
        return skalar(
            knjigovodja(),
            "SELECT string_agg(k.Konto || CASE WHEN s.Dugovni <> 0 THEN ' D ' || s.Dugovni::numeric(19,2) "
            "ELSE ' P "
            "' || s.Potrazni::numeric(19,2) END || CASE WHEN s.DugovniOtvoren + s.PotrazniOtvoren <> 0 THEN "
            "' (' || "
            "(s.DugovniOtvoren + s.PotrazniOtvoren)::numeric(19,2) || ')' ELSE '' END || CASE WHEN "
            "s.PoslovniPartnerID IS NOT NULL THEN ' +kupac' ELSE '' END, ', ' ORDER BY s.RedniBroj) FROM "
            "FakturiranjeNeprofitno f JOIN NeprofitnoStavke s ON s.ZaglavljeID = f.NeprofitnoZaglavljeID "
            "JOIN "
            "NeprofitnoKontniPlan k ON k.ID = s.KontoID WHERE f.FakturiranjeZaglavljeID = " +
                kljuc(racun));
    }
    QString knjiga(const QString& racun) {
        return skalar(
            knjigovodja(),
            "SELECT i.BrojIzlaznogRacuna || ' ' || i.UkupanIznos::numeric(19,2) || ' | 25: ' || "
            "i.Osnovica25::numeric(19,2) || '/' || i.Porez25::numeric(19,2) || ' | 13: ' || "
            "i.Osnovica13::numeric(19,2) || '/' || i.Porez13::numeric(19,2) || ' | 0: ' || "
            "i.NePodlijezeOporezivanju::numeric(19,2) || ' ' || i.DatumDokumenta::date || ' ' || "
            "i.DatumValute::date FROM FakturiranjeNeprofitno f JOIN NeprofitnoStavke s ON s.ZaglavljeID "
            "= f.NeprofitnoZaglavljeID AND s.RedniBroj = 1 JOIN NeprofitnoIRA i ON i.StavkaID = s.ID "
            "WHERE f.FakturiranjeZaglavljeID = " +
                kljuc(racun));
    }
    QString status(const QString& racun) {
        return skalar(vlasnik(), "SELECT ISNULL(s.Oznaka, '') FROM FakturiranjeZaglavlja z LEFT JOIN "
                                 "StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = " +
                                     kljuc(racun));
    }
    QString vouchers() {
        return skalar(knjigovodja(),
                      "SELECT count(*) FROM NeprofitnoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro));
    }
};

TEST_F(IzlazniRacuni, APeriodsInvoicesArePostedOnceWithTheirBookRows) {
    const auto a =
        racun(kupacA, {2025, 3, 10}, {{radionica, pdv25, 25, 2, 40}, {clanarina, pdv25, 25, 1, 20}});
    const auto b = racun(kupacB, {2025, 3, 12}, {{radionica, pdv13, 13, 1, 100}});
    ASSERT_DOUBLE_EQ(static_cast<double>(a.iznos), 125.0);

    EXPECT_EQ(knjizi(), 2);
    EXPECT_EQ(temeljnica(a.id), "1611 D 125.00 (125.00) +kupac, 3211 P 20.00, 3111 P 80.00, 2391 P 25.00");
    EXPECT_EQ(temeljnica(b.id), "1611 D 113.00 (113.00) +kupac, 3111 P 100.00, 2391 P 13.00");
    EXPECT_EQ(knjiga(a.id),
              QString::number(a.broj) +
                  "-PJ1-1 125.00 | 25: 100.00/25.00 | 13: 0.00/0.00 | 0: 0.00 2025-03-10 2025-03-25");
    EXPECT_EQ(knjiga(b.id),
              QString::number(b.broj) +
                  "-PJ1-1 113.00 | 25: 0.00/0.00 | 13: 100.00/13.00 | 0: 0.00 2025-03-12 2025-03-27");
    EXPECT_EQ(status(a.id), "K");
    EXPECT_EQ(status(b.id), "K");
    // The vouchers are numbered 1 and 2 of the kind in 2025, in the order of the invoices.
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT string_agg(z.Broj::text || ' ' || z.Datum::date, ', ' ORDER BY z.Broj) FROM "
                     "NeprofitnoZaglavlja z WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro)),
              "1 2025-03-10, 2 2025-03-12");

    // Posted once: the period again, and the one invoice again, write nothing.
    EXPECT_EQ(knjizi(), 0);
    EXPECT_EQ(knjizi(a.id), 0);
    EXPECT_EQ(vouchers(), "2");
}

// The items' texts: the rule's text as the settings hold it ("IR ", "PDV ", closing blank and all),
// the invoice's number and its year.
TEST_F(IzlazniRacuni, TheItemsCarryTheRulesTextBeforeTheInvoiceNumber) {
    const auto a = racun(kupacA, {2025, 3, 10}, {{radionica, pdv25, 25, 1, 40}});
    EXPECT_EQ(knjizi(a.id), 1);
    const QString broj = QString::number(a.broj);
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT string_agg(s.Opis, '|' ORDER BY s.RedniBroj) FROM FakturiranjeNeprofitno f JOIN "
                     "NeprofitnoStavke s ON s.ZaglavljeID = f.NeprofitnoZaglavljeID WHERE "
                     "f.FakturiranjeZaglavljeID = " +
                         kljuc(a.id))
                  .toStdString(),
              ("IR " + broj + "/2025|IR " + broj + "/2025|PDV " + broj + "/2025").toStdString());
}

// What the program shows while a period is posted: one progress window "Obrada izlaznih računa"
// with a step per invoice naming its number and buyer, no cancel, gone when the run ends; the
// single invoice of the sales form posts without one.
class PraceniNapredak : public QObject {
public:
    QStringList prozori, koraci;
    QList<QPointer<framework::TfrmProgress>> otvoreni;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* p = qobject_cast<framework::TfrmProgress*>(o);
        if (p && e->type() == QEvent::Show && !otvoreni.contains(p)) {
            otvoreni << p;
            prozori << p->windowTitle() + " | " + QString::number(p->Progress->maximum()) + " | " +
                           (p->btnOdustani->isEnabled() ? "odustani" : "bez odustajanja");
            QObject::connect(p->Progress, &QProgressBar::valueChanged, this,
                             [this, p](int v) { koraci << QString::number(v) + " " + p->Label1->text(); });
        }
        return false;
    }
};

TEST_F(IzlazniRacuni, APeriodIsPostedUnderAProgressWindow) {
    const auto a = racun(kupacA, {2025, 3, 10}, {{radionica, pdv25, 25, 1, 40}});
    const auto b = racun(kupacB, {2025, 3, 12}, {{radionica, pdv13, 13, 1, 100}});
    const QString imeA = skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(kupacA));
    const QString imeB = skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(kupacB));
    PraceniNapredak pracenje;
    qApp->installEventFilter(&pracenje);
    const int n = knjizi();
    qApp->removeEventFilter(&pracenje);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(pracenje.prozori.join("\n").toStdString(), "Obrada izlaznih računa | 2 | bez odustajanja");
    EXPECT_EQ(pracenje.koraci.join("\n").toStdString(),
              ("1 Izlazni račun br. " + QString::number(a.broj) + " - " + imeA + "\n2 Izlazni račun br. " +
               QString::number(b.broj) + " - " + imeB)
                  .toStdString());
    for (const auto& p : pracenje.otvoreni)
        EXPECT_TRUE(!p || !p->isVisible());

    const auto c = racun(kupacA, {2025, 3, 14}, {{radionica, pdv25, 25, 1, 40}});
    PraceniNapredak jedan;
    qApp->installEventFilter(&jedan);
    EXPECT_EQ(knjizi(c.id), 1);
    qApp->removeEventFilter(&jedan);
    EXPECT_TRUE(jedan.prozori.isEmpty());
}

TEST_F(IzlazniRacuni, IncompleteRulesPostNothingAndSaySo) {
    const auto a = racun(kupacA, {2025, 3, 10}, {{radionica, pdv25, 25, 1, 40}});
    pravila("NeprofitnoPravilaKnjizenjaPDV5StranaID = NULL");
    EXPECT_EQ(knjizi(a.id), 0);
    EXPECT_EQ(seam.lastText(),
              "Obrada izlaznih računa.\r\nNisu definirana pravila knjiženja.\r\n  [Matični "
              "podaci -> Knjiženje izlaznih računa]\r\nili nisu definirane vrste konta za ta "
              "pravila.\r\n  [Matični podaci -> Kontni plan]");
    EXPECT_EQ(vouchers(), "0");
    EXPECT_EQ(status(a.id), "");
}

// An invoice dated outside the bookkeeper's posting period is refused by the voucher's rules: its
// message, and nothing of it written (no voucher, no link, no mark).
TEST_F(IzlazniRacuni, AnInvoiceOutsideThePostingPeriodLeavesNothingBehind) {
    postavke(knjigovodja(), "NeprofitnoPostavke",
             "KnjizenjeOdDatuma = '2025-04-01', KnjizenjeDoDatuma = '2025-12-31'");
    const auto a = racun(kupacA, {2025, 3, 10}, {{radionica, pdv25, 25, 1, 40}});
    EXPECT_EQ(knjizi(a.id), 0);
    EXPECT_EQ(seam.lastText(),
              "Obrada izlaznih računa.\r\nNeuspjelo zapisivanje u neprofitno zaglavlja:\r\nDatum "
              "je izvan perioda.");
    EXPECT_EQ(vouchers(), "0");
    EXPECT_EQ(status(a.id), "");
}

// The book of issued invoices (2011 layout) of March over the two posted invoices, one row per A4
// page: each page closes with the running sums, then the period and the totals.
TEST_F(IzlazniRacuni, TheBookOfIssuedInvoicesCarriesItsSumsFromPageToPage) {
    const auto a =
        racun(kupacA, {2025, 3, 10}, {{radionica, pdv25, 25, 2, 40}, {clanarina, pdv25, 25, 1, 20}});
    const auto b = racun(kupacB, {2025, 3, 12}, {{radionica, pdv13, 13, 1, 100}});
    ASSERT_EQ(knjizi(), 2);
    auto forma = Forma<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(
        "TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201101");
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->windowTitle(), "Neprofitno knjigovodstvo - Knjiga izlaznih računa (v.2011.01)");
    forma->leKnjiga->setCurrentIndex(forma->leKnjiga->findText("Knjiga izlaznih računa"));
    forma->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
    forma->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
    forma->edtIspisPortretBrojStavki->setText("1");
    forma->btnPrikazi->click();
    // Each carry-over row ends its printed page.
    QString stranica = Stranica();
    const QString prijelom = "<tr style=\"page-break-after: always\">";
    EXPECT_EQ(stranica.count(prijelom), 2);
    const QStringList r = redovi(stranica.replace(prijelom, "<tr>"));
    auto naziv = [](const QString& partner) {
        return skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(partner)) + "|";
    };
    // Columns: total, not taxable, export, domestic, other, 0 %, 10 %, 5 %, 23 %, 25 % (base, VAT).
    const QString nule = "0,00|0,00|0,00|0,00|0,00";
    const QStringList ocekivano = {
        "DONOS|0,00|" + nule + "|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
        "1|" + QString::number(a.broj) + "-PJ1-1|10.03.2025.|" + naziv(kupacA) + "|125,00|" + nule +
            "|0,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00",
        "Za prijenos:|125,00|" + nule + "|0,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00",
        "2|" + QString::number(b.broj) + "-PJ1-1|12.03.2025.|" + naziv(kupacB) + "|113,00|" + nule +
            "|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
        "Za prijenos:|238,00|" + nule + "|0,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00",
        "U periodu:|238,00|" + nule + "|0,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00",
        "Ukupno:|238,00|" + nule + "|0,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00",
    };
    QStringList tijelo;
    for (const QString& x : r)
        if (x.startsWith("DONOS") || x.startsWith("Za prijenos") || x.startsWith("U periodu") ||
            x.startsWith("Ukupno") || x.startsWith("1|") || x.startsWith("2|"))
            tijelo << x;
    ASSERT_EQ(tijelo.size(), ocekivano.size()) << r.join("\n").toStdString();
    EXPECT_EQ(tijelo, ocekivano);
}

// The sales form's "Knjiži dokument u financijsko" on an invoice of a non-profit body posts it into
// the non-profit ledger (after the ledger's right to add), once.
TEST_F(IzlazniRacuni, TheSalesFormPostsANonProfitBodysInvoiceIntoItsLedger) {
    const auto a =
        racun(kupacA, {2025, 3, 10}, {{radionica, pdv25, 25, 2, 40}, {clanarina, pdv25, 25, 1, 20}});
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
        return k == "ID"                       ? ro
               : k == "OblikRadneOrganizacije" ? QStringLiteral("Neprofitna organizacija")
                                               : QString();
    };
    QStringList pitano;
    framework::shellHooks().ProvjeriPravoModula = [&pitano](const QString& modul, const QString& pravo,
                                                            bool) {
        pitano << modul + "/" + pravo;
        return true;
    };
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::registriraj(registar);
    framework::FormArgs args;
    args.Modul = "Prodaja";
    std::unique_ptr<sales::TfrmFakturiranjeKnjizenje> f(qobject_cast<sales::TfrmFakturiranjeKnjizenje*>(
        registar.create("TfrmFakturiranjeKnjizenje", nullptr, args)));
    ASSERT_TRUE(f);
    f->show();
    // The sales form shows the year of the invoice.
    sales::TfrmFakturiranjeKnjizenje::PeriodOdDatuma = {2025, 1, 1};
    sales::TfrmFakturiranjeKnjizenje::PeriodDoDatuma = {2025, 12, 31};
    f->postaviVrstuDokumenta(
        "Klasa = 'Računi'",
        skalar(vlasnik(), "SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = " + kljuc(vrsta)), {});
    framework::Guard([&] { f->qZaglavlja->Requery(); });
    ASSERT_TRUE(f->qZaglavlja->Locate("ID", a.id));
    framework::Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    EXPECT_EQ(seam.lastText(), "Račun je proknjižen.");
    EXPECT_TRUE(pitano.contains("Neprofitno knjigovodstvo/Dodavanje")) << pitano.join(", ").toStdString();
    EXPECT_EQ(temeljnica(a.id), "1611 D 125.00 (125.00) +kupac, 3211 P 20.00, 3111 P 80.00, 2391 P 25.00");
    framework::Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    EXPECT_EQ(seam.lastText(), "Račun nije proknjižen.");
    EXPECT_EQ(vouchers(), "1");
}

} // namespace
