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
#include "ledger/Uparivanje.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/neprofitno/Temeljnica.h"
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
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace neprofitnotest;

namespace {

class IzlazniRacuni : public IzvjestajNeprofitnog {
protected:
    QString pj, vrsta, kupacA, kupacB, radionica, clanarina, namjena, pdv25, pdv13;

    QString novi(const QString& sql) { return skalar(vlasnik(), sql + " RETURNING ID"); }
    // The book's invoice cell as read back: the receivable's text (the rule's "IR ", the
    // invoice's number and year) over the document's short name (the shipped "IRA") and the
    // voucher's number.
    static QString br(int racun, int temeljnica) {
        return "IR " + QString::number(racun) + "/2025IRA " + QString::number(temeljnica);
    }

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
        // The shipped purpose "Oporezivo" (taxable, the tax on top of the price).
        namjena = skalar(vlasnik(), "SELECT ID FROM FakturiranjeNamjene WHERE Naziv = 'Oporezivo'");
        ASSERT_FALSE(namjena.isEmpty());
        // The shipped rates of 25 % and 13 %.
        const auto stopa = [](const char* oznaka) {
            const QString z =
                skalar(vlasnik(),
                       QStringLiteral("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = '%1'")
                           .arg(QLatin1String(oznaka)));
            EXPECT_FALSE(z.isEmpty()) << "the initial data hold no VAT rate " << oznaka;
            return z;
        };
        pdv25 = stopa("PDV25");
        pdv13 = stopa("PDV13");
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
    sales::dokumenti::SpremljeniDokument racun(const QString& kupac, const QDate& datum,
                                               const QList<Redak>& redovi) {
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = {vrsta, ro, pj, datum};
        d.poslovniPartnerID = kupac;
        d.valuta = datum.addDays(15);
        d.korisnik = ledgertest::knjigovodja();
        QList<sales::dokumenti::NovaStavkaProdaje> stavke;
        for (const Redak& r : redovi) {
            sales::dokumenti::NovaStavkaProdaje s;
            s.robaID = r.roba;
            s.namjenaID = namjena;
            s.porezNaDodanuVrijednostID = r.pdv;
            s.vrijednosti.Q = r.kolicina;
            s.vrijednosti.C = r.cijena;
            s.vrijednosti.V = r.stopa;
            stavke << s;
        }
        return sales::dokumenti::SpremiDokumentProdaje(vlasnik(), d, stavke);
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

// The book of issued invoices (2011 layout) of March over the two posted invoices, all of them,
// numbered 1, 2, one row on the first A4 page: the page closes with the running sums (the next
// page holds seven), then the period and the totals.
TEST_F(IzlazniRacuni, TheBookOfIssuedInvoicesCarriesItsSumsFromPageToPage) {
    const auto a =
        racun(kupacA, {2025, 3, 10}, {{radionica, pdv25, 25, 2, 40}, {clanarina, pdv25, 25, 1, 20}});
    const auto b = racun(kupacB, {2025, 3, 12}, {{radionica, pdv13, 13, 1, 100}});
    ASSERT_EQ(knjizi(), 2);
    auto forma = Forma<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(
        "TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201101");
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->windowTitle(), "Neprofitno knjigovodstvo - Knjiga izlaznih računa (v.2011.01)");
    forma->leKnjiga->setText("Knjiga izlaznih računa");
    forma->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
    forma->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
    forma->edtIspisPortretBrojStavki->setText("1");
    forma->rbSvi->setChecked(true);
    forma->rbRedniBrojAutomatski->setChecked(true);
    forma->cbIspisKolonaPoreza->setChecked(false);
    forma->btnPrikazi->click();
    // The carry-over row ends its printed page.
    QString stranica = Stranica();
    stranica = stranica.mid(stranica.indexOf("<thead"));
    const QString prijelom = "<tr style=\"page-break-after: always\">";
    EXPECT_EQ(stranica.count(prijelom), 1);
    const QStringList r = redovi(stranica.replace(prijelom, "<tr>"));
    // The buyer's cell: the first 15 letters of his name over his post office (none here); the
    // tax numbers' cell empty.
    auto naziv = [](const QString& partner) {
        return skalar(vlasnik(),
                      "SELECT left(Naziv1, 15) FROM PoslovniPartneri WHERE ID = " + kljuc(partner)) +
               "|";
    };
    // Columns: total, not taxable, export, domestic, other, 0 %, 10 %, 5 %, 23 %, 25 % (base, VAT).
    const QString nule = "0,00|0,00|0,00|0,00|0,00";
    const QStringList ocekivano = {
        "DONOS|0,00|" + nule + "|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
        "1|" + br(a.broj, 1) + "|10.03.2025.|" + naziv(kupacA) + "|125,00|" + nule +
            "|0,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00",
        "Za prijenos:|125,00|" + nule + "|0,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00",
        "2|" + br(b.broj, 2) + "|12.03.2025.|" + naziv(kupacB) + "|113,00|" + nule +
            "|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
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
// The book of issued invoices of March by its criteria, over three posted invoices (vouchers 1, 2,
// 3 of the kind, the receivable the first item of each): A (Kupac A, 10.3., 125,00 at 25 %: base
// 100,00, VAT 25,00), B (Kupac B, 12.3., 113,00 at 13 %, no column of its own in this layout), C
// (Kupac A, 14.3., 50,00 at 25 %: 40,00 / 10,00); A half paid on 20.3. (62,50 matched to it).
class KnjigaIRAKriterij : public IzlazniRacuni {
protected:
    sales::dokumenti::SpremljeniDokument a, b, c;
    std::unique_ptr<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV> forma;
    QString nuleA = "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00";

    void SetUp() override {
        IzlazniRacuni::SetUp();
        a = racun(kupacA, {2025, 3, 10}, {{radionica, pdv25, 25, 2, 40}, {clanarina, pdv25, 25, 1, 20}});
        b = racun(kupacB, {2025, 3, 12}, {{radionica, pdv13, 13, 1, 100}});
        c = racun(kupacA, {2025, 3, 14}, {{radionica, pdv25, 25, 1, 40}});
        ASSERT_EQ(knjizi(), 3);
        const QString racunA =
            skalar(knjigovodja(), "SELECT s.ID FROM FakturiranjeNeprofitno f JOIN NeprofitnoStavke s "
                                  "ON s.ZaglavljeID = f.NeprofitnoZaglavljeID AND s.RedniBroj = 1 "
                                  "WHERE f.FakturiranjeZaglavljeID = " +
                                      kljuc(a.id));
        using ledger::neprofitno::StavkaTemeljnice;
        const QString izvod = ledger::neprofitno::Proknjizi(
            knjigovodja(), {ro,
                            ndokument("Bankovni izvod"),
                            0,
                            {2025, 3, 20},
                            {StavkaTemeljnice{nkonto("1111"), {}, {}, {}, "Uplata A", "62.50", "0"},
                             StavkaTemeljnice{nkonto("1611"), kupacA, {}, {}, "Uplata A", "0", "62.50"}}});
        const QString uplata =
            skalar(knjigovodja(),
                   "SELECT ID FROM NeprofitnoStavke WHERE RedniBroj = 2 AND ZaglavljeID = " + kljuc(izvod));
        ledger::ZatvoriStavku(knjigovodja(), ledger::Neprofitno(), racunA, uplata, rtl::Currency(),
                              *rtl::Currency::parse("62.50"));
        forma = Forma<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(
            "TfrmNeprofitnoIspisKnjigaIzlaznihRacuna_v201101");
        ASSERT_TRUE(forma);
        forma->leKnjiga->setText("Knjiga izlaznih računa");
        forma->dtpOdDatuma->SetDate(QDate(2025, 3, 1));
        forma->dtpDoDatuma->SetDate(QDate(2025, 3, 31));
        // Every rate's columns (the columns of rates without VAT are the case of their own).
        forma->cbIspisKolonaPoreza->setChecked(false);
    }
    void TearDown() override {
        forma.reset();
        IzlazniRacuni::TearDown();
    }
    QString stranica() {
        seam.clear();
        forma->btnPrikazi->click();
        for (const auto& p : seam.shown())
            ADD_FAILURE() << p.text.toStdString();
        const QString html = Stranica();
        return html.mid(html.indexOf("<thead")).replace("<tr style=\"page-break-after: always\">", "<tr>");
    }
    // The rows of invoices, payments and sums, in the order printed.
    QStringList tijelo(const QString& html) {
        QStringList t;
        for (const QString& x : redovi(html))
            if (!x.isEmpty() && !x.startsWith("Red. broj"))
                t << x;
        return t;
    }
    QString pocetak(const QString& partner) {
        return skalar(vlasnik(),
                      "SELECT left(Naziv1, 15) FROM PoslovniPartneri WHERE ID = " + kljuc(partner));
    }
    // The buyer's cell over no post office: the first 15 letters of the name.
    QString ime(const QString& partner) { return pocetak(partner); }
};

// The form's defaults: "Plaćeni", numbers from the posting; every invoice printed, A with its
// payment at half of each amount, the paid sums beside the period's.
TEST_F(KnjigaIRAKriterij, ThePaidBookCarriesThePaymentsOfThePeriod) {
    EXPECT_TRUE(forma->rbPlaceni->isChecked());
    EXPECT_TRUE(forma->rbRedniBrojIzKnjige->isChecked());
    EXPECT_TRUE(forma->rbPoRednomBroju->isChecked());
    const QString html = stranica();
    const QStringList t = tijelo(html);
    const QString ra = br(a.broj, 1) + "|10.03.2025.|" + ime(kupacA) + "|";
    const QStringList ocekivano = {
        "DONOS|0,00|" + nuleA + "|0,00|0,00",
        "DONOS PLAĆENI|0,00|" + nuleA + "|0,00|0,00",
        "1-1|" + ra + "|125,00|" + nuleA + "|100,00|25,00",
        "PLAĆENO:||20.03.2025.; " +
            skalar(vlasnik(), "SELECT KratkiNaziv FROM NeprofitnoDokumentiKnjizenja WHERE ID = " +
                                  kljuc(ndokument("Bankovni izvod"))) +
            "; 1|62,50|" + nuleA + "|50,00|12,50",
        "2-1|" + br(b.broj, 2) + "|12.03.2025.|" + ime(kupacB) + "||113,00|" + nuleA + "|0,00|0,00",
        "3-1|" + br(c.broj, 3) + "|14.03.2025.|" + ime(kupacA) + "||50,00|" + nuleA + "|40,00|10,00",
        "U periodu:|288,00|" + nuleA + "|140,00|35,00",
        "Plaćeno u periodu:|62,50|" + nuleA + "|50,00|12,50",
        "Ukupno:|288,00|" + nuleA + "|140,00|35,00",
        "Ukupno plaćeno:|62,50|" + nuleA + "|50,00|12,50",
    };
    EXPECT_EQ(t.join("\n").toStdString(), ocekivano.join("\n").toStdString());
}

// "Neplaćeni": A is paid and left out; numbered automatically the unpaid keep the numbers of
// their places (2 and 3). With the partner limit of one unpaid invoice the book goes by partner
// (A, C, B: C is 2, B is 3) with a subtotal for each; with two nobody qualifies; with an amount of
// 100,00 only B's 113,00.
TEST_F(KnjigaIRAKriterij, TheUnpaidBookByPartnerLimits) {
    forma->rbNeplaceni->setChecked(true);
    EXPECT_TRUE(forma->rbNeplaceniSvi->isChecked());
    forma->rbRedniBrojAutomatski->setChecked(true);
    QStringList t = tijelo(stranica());
    QStringList brojevi;
    for (const QString& x : t)
        brojevi << x.section('|', 0, 0);
    EXPECT_EQ(brojevi.join(",").toStdString(), "DONOS,2,3,U periodu:,Ukupno:");
    EXPECT_TRUE(t.contains("U periodu:|163,00|" + nuleA + "|40,00|10,00")) << t.join("\n").toStdString();

    forma->cbDodatno->setChecked(true);
    EXPECT_TRUE(forma->rbBrojNeplacenih->isChecked());
    forma->edtBrojNeplacenih->setText("1");
    t = tijelo(stranica());
    const QStringList ocekivano = {
        "DONOS|0,00|" + nuleA + "|0,00|0,00",
        "2|" + br(c.broj, 3) + "|14.03.2025.|" + ime(kupacA) + "||50,00|" + nuleA + "|40,00|10,00",
        pocetak(kupacA) + "|50,00|" + nuleA + "|40,00|10,00",
        "3|" + br(b.broj, 2) + "|12.03.2025.|" + ime(kupacB) + "||113,00|" + nuleA + "|0,00|0,00",
        pocetak(kupacB) + "|113,00|" + nuleA + "|0,00|0,00",
        "U periodu:|163,00|" + nuleA + "|40,00|10,00",
        "Ukupno:|163,00|" + nuleA + "|40,00|10,00",
    };
    // By partner: A's rows (the paid one numbered 1, not printed), then B's.
    EXPECT_EQ(t.join("\n").toStdString(), ocekivano.join("\n").toStdString());

    forma->edtBrojNeplacenih->setText("2");
    t = tijelo(stranica());
    EXPECT_EQ(t.join("\n").toStdString(),
              "DONOS|0,00|" + nuleA.toStdString() + "|0,00|0,00\nU periodu:|0,00|" + nuleA.toStdString() +
                  "|0,00|0,00\nUkupno:|0,00|" + nuleA.toStdString() + "|0,00|0,00");

    forma->rbUkupanIznos->setChecked(true);
    forma->edtUkupniIznos->setText("100,00");
    t = tijelo(stranica());
    EXPECT_TRUE(t.contains(pocetak(kupacB) + "|113,00|" + nuleA + "|0,00|0,00"))
        << t.join("\n").toStdString();
    EXPECT_FALSE(t.join("\n").contains(ime(kupacA)));

    // "Svi" clears the unpaid book's options.
    forma->rbSvi->setChecked(true);
    EXPECT_FALSE(forma->cbDodatno->isChecked());
    EXPECT_FALSE(forma->rbUkupanIznos->isChecked() || forma->rbBrojNeplacenih->isChecked());
    EXPECT_FALSE(forma->rbNeplaceniSvi->isChecked());
}

// "Po datumu" and "Po poslovnom partneru" with automatic numbers; the first page holds as many
// rows as set and the next six more; "Neplaćeni do datuma valute" leaves out what falls due later.
TEST_F(KnjigaIRAKriterij, TheOrderThePagesAndTheDueDate) {
    forma->rbSvi->setChecked(true);
    forma->rbRedniBrojAutomatski->setChecked(true);
    forma->rbPoPoslovnomPartneru->setChecked(true);
    QStringList t = tijelo(stranica());
    QStringList racuni;
    for (const QString& x : t)
        if (x.contains("/2025IRA "))
            racuni << x.section('|', 0, 1);
    EXPECT_EQ(racuni.join(",").toStdString(),
              ("1|" + br(a.broj, 1) + ",2|" + br(c.broj, 3) + ",3|" + br(b.broj, 2)).toStdString());

    forma->rbPoDatumu->setChecked(true);
    forma->edtIspisPortretBrojStavki->setText("2");
    seam.clear();
    forma->btnPrikazi->click();
    const QString html = Stranica();
    EXPECT_EQ(html.count("<tr style=\"page-break-after: always\">"), 1);
    // The carry-over after the second row: A and B.
    EXPECT_TRUE(tijelo(QString(html).replace("<tr style=\"page-break-after: always\">", "<tr>"))
                    .contains("Za prijenos:|238,00|" + nuleA + "|100,00|25,00"));

    // Due 15 days after the invoice (A 25.3., B 27.3., C 29.3.): up to 27.3. A is paid, B is left.
    forma->rbNeplaceniDoDatuma->setChecked(true);
    EXPECT_TRUE(forma->rbNeplaceni->isChecked());
    forma->dtpDoDatumaValute1->SetDate(QDate(2025, 3, 27));
    t = tijelo(stranica());
    QStringList redovi2;
    for (const QString& x : t)
        if (x.contains("/2025IRA "))
            redovi2 << x.section('|', 1, 2);
    // The date's cell with the due date under the invoice's date.
    EXPECT_EQ(redovi2.join(",").toStdString(), (br(b.broj, 2) + "|12.3.202527.3.2025").toStdString());
    EXPECT_TRUE(
        Stranica().contains("<td class=\"cell\" style=\"text-align: right\">12.3.2025<br>27.3.2025</td>"));
    EXPECT_TRUE(Stranica().contains("<tr><td><b>Neplaćeni do datuma:</b></td><td>27.03.2025.</td></tr>"));
}

// "Prikaži stupac OPOREZIVO samo za poreze različite od 0" (the form's default): March has VAT
// at 25 % only (B's 13 % has no column), so the page keeps the six fixed columns and the 25 %
// pair; its heading takes three rows of the first page: 5 set, 2 invoices, then "Za prijenos:".
TEST_F(KnjigaIRAKriterij, OnlyTheRatesWithVATKeepTheirColumns) {
    forma->cbIspisKolonaPoreza->setChecked(true);
    forma->rbSvi->setChecked(true);
    forma->edtIspisPortretBrojStavki->setText("5");
    const QString html = stranica();
    EXPECT_TRUE(html.contains("colspan=\"2\">OPOREZIVO</th>"));
    EXPECT_TRUE(html.contains(">25%</th>"));
    EXPECT_FALSE(html.contains(">5%</th>") || html.contains(">10%</th>") || html.contains(">23%</th>"));
    const QStringList t = tijelo(html);
    EXPECT_TRUE(t.contains("1-1|" + br(a.broj, 1) + "|10.03.2025.|" + ime(kupacA) +
                           "||125,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00"))
        << t.join("\n").toStdString();
    EXPECT_TRUE(t.contains("Za prijenos:|238,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00"))
        << t.join("\n").toStdString();
    EXPECT_TRUE(t.contains("Ukupno:|288,00|0,00|0,00|0,00|0,00|0,00|140,00|35,00"));

    // Every rate's columns: the same five rows fit the first page.
    forma->cbIspisKolonaPoreza->setChecked(false);
    const QString sve = stranica();
    EXPECT_TRUE(sve.contains("colspan=\"8\">OPOREZIVO</th>") && sve.contains(">5%</th>"));
    EXPECT_FALSE(sve.contains("Za prijenos:"));
}

// The page's cells: the small type and padding of the book, the group and rate headings with
// their borders bottom first, the invoice's text over the document and voucher, the buyer's
// first 15 letters over his post office, the tax numbers' cell.
TEST_F(KnjigaIRAKriterij, TheIssuedBooksCellsAsPrinted) {
    forma->cbIspisKolonaPoreza->setChecked(true);
    forma->rbSvi->setChecked(true);
    const QString html = stranica();
    const QString cijela = Stranica();
    EXPECT_TRUE(cijela.contains("td.sum { padding: 1mm }"));
    EXPECT_TRUE(cijela.contains(
        "<table cellpadding=\"0\" cellspacing=\"0\" style=\"font-size: 2.8mm; width: 100%\">"));
    const QString odozdo = "<th class=\"cell\" style=\"text-align: center; border-bottom: 1px solid gray; "
                           "border-right: 1px solid gray\"";
    const QString desno = "<th class=\"cell\" style=\"text-align: center; border-right: 1px solid gray; "
                          "border-bottom: 1px solid gray\"";
    for (const QString& c :
         {odozdo + " colspan=\"2\">RAČUN</th>", odozdo + " colspan=\"2\">KUPAC (PRIM. DOBRA ILI USLUGE)</th>",
          odozdo + " colspan=\"3\">OSLOBOĐENO POREZA</th>", odozdo + " colspan=\"2\">OPOREZIVO</th>",
          odozdo + " colspan=\"2\">25%</th>", odozdo + ">Porez</th>", desno + ">Osnovica</th>",
          desno + " rowspan=\"3\">R. br.</th>"})
        EXPECT_TRUE(html.contains(c)) << c.toStdString();
    EXPECT_TRUE(
        html.contains("<td class=\"cell\" style=\"text-align: right\">IR " + QString::number(a.broj) +
                      "/2025<br>IRA 1</td><td class=\"cell\" style=\"text-align: right\">10.03.2025.</td><td "
                      "class=\"cell\">" +
                      pocetak(kupacA) + "<br>&nbsp;</td><td class=\"cell\" style=\"\">&nbsp;<br>&nbsp;</td>"))
        << html.toStdString();
}

TEST_F(KnjigaIRAKriterij, WithoutABookTheBookOfIssuedInvoicesSaysSo) {
    forma->leKnjiga->clear();
    seam.clear();
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste odabrali knjigu IRA.");
}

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
    std::unique_ptr<sales::dokumenti::TfrmFakturiranjeKnjizenje> f(
        qobject_cast<sales::dokumenti::TfrmFakturiranjeKnjizenje*>(
            registar.create("TfrmFakturiranjeKnjizenje", nullptr, args)));
    ASSERT_TRUE(f);
    f->show();
    // The sales form shows the year of the invoice.
    sales::dokumenti::TfrmFakturiranjeKnjizenje::PeriodOdDatuma = {2025, 1, 1};
    sales::dokumenti::TfrmFakturiranjeKnjizenje::PeriodDoDatuma = {2025, 12, 31};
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
