// A craftsman's March through the sales screens' runs and the craftsmen's forms, as the
// bookkeeper (a program user): issued and cash-sale invoices, saved by the sales module's own
// routine, posted into the craftsmen's books once; an invoice matched on the open-items card,
// the match reopened on the partner card and by the reopening dialog; the open part carried into
// 2027 by the year transfer (twice: nothing more); the turnover book KPR of the month.
//
// Hand-worked table (rates 25, 13 and 5 %, net prices):
//   invoice A, 10.3.2026, Kupac:       2 x 40,00 at 25 % + 1 x 100,00 at 13 % + 1 x 20,00 at 5 %
//     total 100,00 + 113,00 + 21,00 = 234,00
//     1200 D 234,00 (open 234,00, Kupac)   book: 25 % 80,00/20,00, 13 % 100,00/13,00, 5 % 20,00/1,00
//   invoice B, 12.3.2026, Podružnica (booked to Kupac): 1 x 200,00 at 25 % = 250,00
//     1200 D 250,00 (open 250,00, Kupac)   book: 25 % 200,00/50,00
//   cash sale C, 15.3.2026, cancelled ("S"): 1 x 80,00 at 25 % = 100,00
//     7510 P 100,00 (not open: a synthetic account)   book: 25 % 80,00/20,00
//   payment of 100,00 on 20.3. matched with B: B open 150,00, the share 150/250 = 0,6 carried
//     into 2027: 1200 D 150,00 (open 150,00), its book row 25 % 120,00/30,00, total 150,00;
//     A carried whole: 234,00 with its book row as it stands.
#include "crafts/KnjigaPrometaKPR.h"
#include "crafts/KnjigeObrtnika.h"
#include "crafts/Modul.h"
#include "crafts/ProdajaObrtnika.h"
#include "crafts/RegistriObrtnika.h"
#include "crafts/tests/Obrtnik.h"
#include "documents/Modul.h"
#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/PoljaPostavki.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/automatsko/TfrmFinancijskoKarticaOtvorenihStavaka.h"
#include "ledger/automatsko/tests/PrikazNapretka.h"
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"
#include "ledger/zakljucak/TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera.h"
#include "masterdata/Modul.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/pregled/Modul.h"
#include "sales/pregled/TfrmFakturiranjeKnjizenjeRacunaPerioda.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

using namespace obrtnicitest;

namespace {

// Takes a craftsman's sales from saved invoice to posted books, and checks what the database
// holds. SetUp gives each test its own craftsman, business unit, document kinds, goods and
// partners, then the posting rules of both runs. Tests save invoices with mjesec or racun, post
// them with knjizi or knjiziMjesec, and read them back with temeljnica, status and otvoreno. The
// owner's connection writes the master data, while posting and reading back go over the
// bookkeeper's, so his own database rights are exercised as well.
class ProdajaUKnjigeObrtnika : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
    // The report environment hands each viewer over through openMdiForm, set in SetUp. They are
    // owned here, so a viewer stays alive until the test ends.
    std::vector<std::unique_ptr<QWidget>> preglednici; // the report viewers opened
    Obrt obrt;
    QString pj, racuni, gotovinski, namjena, pdv25, pdv13, pdv5, roba, podruznica, krajnji;

    // Adds RETURNING to the statement, so it must be a single INSERT without a closing semicolon;
    // the result is the new row's ID.
    QString novi(const QString& sql) { return skalar(vlasnik(), sql + " RETURNING ID"); }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        // A counter and the process number, such as "1-4711". The rows are not deleted after a
        // test, and knjiziMjesec picks a document kind by its name, so names must differ between
        // tests and between runs.
        const QString oznaka =
            QString::number(++n) + "-" + QString::number(QCoreApplication::applicationPid());
        obrt = noviObrt("KPR " + oznaka);
        // These fields make the head of the turnover book: the two names are joined there with a
        // plus, and the activity's name and code stand in its first lines.
        vlasnik().Execute(
            "UPDATE RadneOrganizacije SET Naziv1 = 'Ivan Horvat', Naziv2 = 'Ana Horvat', Adresa = "
            "'Ilica 1, Zagreb', PorezniBroj = '12345678903', NazivDjelatnosti = 'Stolarija', "
            "SifraDjelatnosti = '1623' WHERE ID = " +
            kljuc(obrt.ro));
        postaviKuke(obrt.ro, [] { return QList<QWidget*>{}; });
        framework::dokumentServisi().Korisnik = [] { return ledgertest::knjigovodja(); };
        // The shared registry, used by otvori. The sales forms are registered in local registries
        // where they are needed.
        crafts::registriraj(framework::FormRegistry::instance());
        ledger::automatsko::registriraj(framework::FormRegistry::instance());
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        // Reports are written under the temporary folder, which is removed with the fixture;
        // izvjestaj reads them back from there.
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "knjigovodja";
        env.connection = &knjigovodja();
        env.openMdiForm = [this](QWidget* w) { preglednici.emplace_back(w); };
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "UlicaIBroj, Mjesto) VALUES (" +
            kljuc(obrt.ro) + ", 'Radiona', 'R', 'PJ1', 'Savska 5', 'Zagreb')");
        // The document classes, the purpose, the VAT rates and the posting statuses are the shipped
        // rows.
        auto klasa = [&](const QString& naziv) {
            return skalar(vlasnik(),
                          "SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = '" + naziv + "' LIMIT 1");
        };
        // The two kinds carry cash register marks 1 and 2 beside the unit's mark PJ1. Together
        // with the fiscal number they form the text booked on the item, which for an invoice of
        // the first kind ends in "-PJ1-1".
        racuni =
            novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, FiskalnaOznakaBlagajne) VALUES "
                 "('Računi obrta " +
                 oznaka + "', " + kljuc(klasa("Računi")) + ", 1, '1')");
        gotovinski =
            novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, FiskalnaOznakaBlagajne) "
                 "VALUES ('Gotovinski obrta " +
                 oznaka + "', " + kljuc(klasa("Gotovinski računi")) + ", 1, '2')");
        namjena = skalar(vlasnik(), "SELECT ID FROM FakturiranjeNamjene WHERE Naziv = 'Oporezivo'");
        auto stopa = [&](const QString& s) {
            // The mark is put together from the rate, so "25" looks for PDV25.
            return skalar(vlasnik(),
                          "SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV" + s + "'");
        };
        pdv25 = stopa("25");
        pdv13 = stopa("13");
        pdv5 = stopa("5");
        roba = novi("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Stol " + oznaka + "')");
        // KnjizenjeIRANaKupcaID points at the main customer. An invoice sold to this branch must
        // therefore appear on the customer's account, which invoice B checks.
        podruznica =
            novi("INSERT INTO PoslovniPartneri (Naziv1, KnjizenjeIRANaKupcaID) VALUES ('Podružnica " +
                 oznaka + "', " + kljuc(obrt.kupac) + ")");
        krajnji = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Građanin " + oznaka + "')");
        // Wide enough for the invoices of March 2026 and for the opening voucher of 1 January
        // 2027. Its first day is also where the turnover book begins to number its lines.
        razdobljeObrtnika("2026-02-01", "2027-12-31");
        postavkeObrtnika({{"KnjizenjeGodina", "2026"}});
        // The rules as the bookkeeper keeps them on his sales settings' page "Obrtnici - knjiženje
        // IRA", and the administrator in the automatic posting settings.
        pravilaProdaje({{"ObrtniciPravilaKnjizenjaDokumentID", odokument("Izlazni računi")},
                        {"ObrtniciPravilaKnjizenjaKontoUkupnoID", okonto("1200")},
                        {"ObrtniciPravilaKnjizenjaKontoUkupnoStranaID", strana("Dugovna")},
                        {"ObrtniciPravilaKnjizenjaOpis", QStringLiteral("IRA")},
                        {"ObrtniciPravilaKnjizenjaKnjigaIRAID", knjiga("Knjiga izlaznih računa")}});
        pravilaGotovinskih(true);
    }
    void TearDown() override {
        // The viewers are destroyed before the hooks are made neutral, in the reverse order of
        // their making.
        preglednici.clear();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    QString strana(const QString& naziv) {
        return skalar(vlasnik(), "SELECT ID FROM Strane WHERE Naziv = '" + naziv + "' LIMIT 1");
    }
    // The bookkeeper's own sales settings, each field by its column, saved as his settings window
    // saves them; he posts the sales invoices, so the users screen gives him the sales module.
    void pravilaProdaje(std::initializer_list<std::pair<const char*, QString>> vrijednosti) {
        // Both rights are granted before anything is saved, because the settings are written over
        // the bookkeeper's own connection.
        for (const char* pravo : {"Dodavanje", "Izmjena"})
            testsupport::dajPravoModulaKorisniku(ledgertest::knjigovodja(), QStringLiteral("Prodaja"),
                                                 QString::fromLatin1(pravo));
        QList<framework::PoljePostavke> polja;
        QList<QVariant> v;
        // Each column is looked up in the pages of the real settings window, so a rule that window
        // does not offer cannot be set here either.
        for (const auto& [stupac, vrijednost] : vrijednosti) {
            for (const framework::StranicaPostavki& st : sales::StranicePostavkiProdaje(knjigovodja()))
                for (const framework::GrupaPostavki& g : st.grupe)
                    for (const framework::PoljePostavke& p : g.polja)
                        if (QByteArray(p.stupac) == stupac)
                            polja << p;
            // Exactly one field must have matched. With two values already taken, the third column
            // has to bring polja to three; a column found nowhere and one found twice both end
            // here.
            if (polja.size() != v.size() + 1)
                throw std::runtime_error(std::string("the sales settings have no field ") + stupac);
            // Added after the check, so that polja and v stay in step: SpremiPostavke gets the
            // fields and values as two parallel lists.
            v << vrijednost;
        }
        framework::SpremiPostavke(knjigovodja(), QStringLiteral("FakturiranjePostavke"),
                                  sales::RedakPostavkiProdaje(knjigovodja()), polja, v);
    }
    // The rules of final-consumer invoices, saved by the administrator as the automatic posting
    // settings' page "Obrtnici" saves them (without a book: none).
    void pravilaGotovinskih(bool knjiga_) {
        using framework::VrstaPolja;
        // The column names are used letter by letter, including the one that begins differently
        // from its neighbours. The order matters as well, since the values in the call below are
        // matched to the fields by position.
        const QList<framework::PoljePostavke> polja = {
            {"ObrtniciPravilaKPDokumentID", "Dokument:", VrstaPolja::Sifra},
            {"ObrtniciPravilaKPKontoUkupnoID", "Ukupan iznos:", VrstaPolja::Sifra},
            {"ObrtniciPravilaKPjaKontoUkupnoStranaID", "", VrstaPolja::Gumbi},
            {"ObrtniciPravilaKPOpis", "Opis:", VrstaPolja::Tekst},
            {"ObrtniciPravilaKPKnjigaIRAID", "Knjga IRA:", VrstaPolja::Sifra}};
        // Saved over the owner's connection into the general settings, a row that is not the
        // bookkeeper's own. The rule differs from that of issued invoices in its account, 7510,
        // and its side, credit.
        framework::SpremiPostavke(testsupport::connOwner(), QStringLiteral("PostavkeOpce"),
                                  QStringLiteral("ID = (SELECT ID FROM PostavkeOpce LIMIT 1)"), polja,
                                  {odokument("Izlazni računi"), okonto("7510"), strana("Potražna"),
                                   QStringLiteral("GR"),
                                   knjiga_ ? knjiga("Knjiga izlaznih računa") : QString()});
    }

    // One invoice line. The rate is given twice, as the ID of its row and as a percentage, and the
    // two must agree: pdv13 goes with 13. The price is net.
    struct Redak {
        QString pdv;
        double stopa, kolicina, cijena;
    };
    sales::dokumenti::SpremljeniDokument racun(const QString& vrsta, const QString& kupac, const QDate& datum,
                                               const QList<Redak>& redovi) {
        // Saved by the sales module's routine, so the totals and the numbering are its work and
        // not the test's.
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = {vrsta, obrt.ro, pj, datum};
        d.poslovniPartnerID = kupac;
        // Due 15 days after the invoice date: 10 March gives 25 March and 12 March gives 27 March,
        // the dates expected in the book rows.
        d.valuta = datum.addDays(15);
        d.korisnik = ledgertest::knjigovodja();
        QList<sales::dokumenti::NovaStavkaProdaje> stavke;
        for (const Redak& r : redovi) {
            sales::dokumenti::NovaStavkaProdaje s;
            s.robaID = roba;
            s.namjenaID = namjena;
            s.porezNaDodanuVrijednostID = r.pdv;
            s.vrijednosti.Q = r.kolicina;
            s.vrijednosti.C = r.cijena;
            s.vrijednosti.V = r.stopa;
            stavke << s;
        }
        return sales::dokumenti::SpremiDokumentProdaje(vlasnik(), d, stavke);
    }
    // The run the sales screens call by name, for one document or the kind's March.
    int knjizi(const char* rutina, const QString& vrsta, const QString& zaglavlje = {}) {
        // With an empty zaglavlje the run takes each invoice of the kind dated in March 2026; with
        // an ID it takes that one. The result is the number of invoices posted now, so 0 for one
        // that is posted already.
        funkcije::ZahtjevKnjizenja z;
        z.ZaglavljeID = zaglavlje;
        z.DokumentID = vrsta;
        z.OdDatuma = {2026, 3, 1};
        z.DoDatuma = {2026, 3, 31};
        return funkcije::RutineKnjizenja::instance().Pokreni(QString::fromLatin1(rutina), z);
    }
    // Reads as the bookkeeper, so a table he may not read would fail the test too.
    QString upit(const QString& sql) { return skalar(knjigovodja(), sql); }
    // The document's voucher: "account side amount (open) partner | book row".
    QString temeljnica(const QString& racun) {
        // Starts from the link row between invoice and voucher and joins item, account, partner
        // and book row. If one of them is missing there is no text at all, so a match proves that
        // the whole chain was written. The open amount is the sum of both open columns, as an item
        // stands on one side. The last figure counts the voucher's items.
        return upit(
            "SELECT k.Konto || CASE WHEN s.Dugovni <> 0 THEN ' D ' || s.Dugovni::numeric(19,2) ELSE ' P ' || "
            "s.Potrazni::numeric(19,2) END || ' (' || (s.DugovniOtvoren + s.PotrazniOtvoren)::numeric(19,2) "
            "|| "
            "') ' || p.Naziv1 || ' ' || s.Opis || ' | ' || i.UkupanIznos::numeric(19,2) || ' 25: ' || "
            "i.Osnovica25::numeric(19,2) || '/' || i.Porez25::numeric(19,2) || ' 13: ' || "
            "i.Osnovica13::numeric(19,2) || '/' || i.Porez13::numeric(19,2) || ' 5: ' || "
            "i.Osnovica5::numeric(19,2) || '/' || i.Porez5::numeric(19,2) || ' ' || i.DatumIsporuke::date || "
            "' ' || i.DatumValute::date || ' ' || (SELECT count(*) FROM ObrtniciStavke x WHERE x.ZaglavljeID "
            "= s.ZaglavljeID) FROM FakturiranjeObrtnici f JOIN ObrtniciStavke s ON s.ZaglavljeID = "
            "f.ObrtniciZaglavljeID JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID JOIN PoslovniPartneri p ON "
            "p.ID = s.PoslovniPartnerID JOIN ObrtniciIRA i ON i.StavkaID = s.ID WHERE "
            "f.FakturiranjeZaglavljeID = " +
            kljuc(racun));
    }
    QString status(const QString& racun) {
        // The LEFT JOIN keeps an invoice that has no status yet; it gives an empty text, which a
        // test can compare with a later one.
        return upit(
            "SELECT ISNULL(s.Oznaka, '') FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = "
            "z.StatusKnjizenjaID WHERE z.ID = " +
            kljuc(racun));
    }
    QString stavkaRacuna(const QString& racun) {
        // Relies on the voucher of an invoice having a single item, the count that temeljnica
        // shows at its end.
        return upit("SELECT s.ID FROM FakturiranjeObrtnici f JOIN ObrtniciStavke s ON s.ZaglavljeID = "
                    "f.ObrtniciZaglavljeID WHERE f.FakturiranjeZaglavljeID = " +
                    kljuc(racun));
    }
    QString otvoreno(const QString& stavka) {
        // The two open columns are added, so the same call serves a debit invoice and a credit
        // payment.
        return upit(
            "SELECT (DugovniOtvoren + PotrazniOtvoren)::numeric(19,2) FROM ObrtniciStavke WHERE ID = " +
            kljuc(stavka));
    }
    // A payment of the customer on the bank statement, posted as the posting screen posts it.
    QString uplata(const QDate& datum, const char* iznos) {
        // The voucher balances: the bank account 1000 in debit and the customer on 1200 in credit,
        // for the same amount. Its date must lie in the posting period that is set at the time.
        const QString z = ledger::neprofitno::Proknjizi(
            knjigovodja(),
            {obrt.ro,
             odokument("Bankovni izvod"),
             0,
             datum,
             {{okonto("1000"), {}, {}, {}, QStringLiteral("Uplata"), QString::fromLatin1(iznos), "0"},
              {okonto("1200"),
               obrt.kupac,
               {},
               {},
               QStringLiteral("Uplata"),
               "0",
               QString::fromLatin1(iznos)}}},
            ledger::Obrtnici());
        // The second item is the customer's, the one that can be matched with an invoice; the
        // first is the bank's.
        return upit("SELECT ID FROM ObrtniciStavke WHERE RedniBroj = 2 AND ZaglavljeID = " + kljuc(z));
    }
    QString izvjestaj() const {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        // The report is written in code page 1250, so it is decoded before its Croatian letters
        // are compared.
        return framework::izvjestaj::fromCp1250(f.readAll());
    }
    // The sales ribbon's period dialog over March, for one kind: the message it ends with.
    QString knjiziMjesec(const char* klasa, const QString& vrsta) {
        // Uses the dialog as a user would, in contrast to knjizi, which calls the run directly.
        // The result is the dialog's closing message, so the number posted is checked by its
        // wording.
        framework::FormRegistry registar;
        sales::pregled::registriraj(registar);
        std::unique_ptr<sales::pregled::TfrmFakturiranjeKnjizenjeRacunaPerioda> d(
            qobject_cast<sales::pregled::TfrmFakturiranjeKnjizenjeRacunaPerioda*>(
                registar.create(QString::fromLatin1(klasa), nullptr, {})));
        EXPECT_TRUE(d);
        if (!d)
            return {};
        // Called by hand, since the dialog is not shown here. The dates are set after it and so
        // replace whatever it proposes.
        d->FormShow();
        d->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
        d->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
        d->rbDokumentJedan->click();
        d->leFakturiranjeDokumenti->setCurrentIndex(d->leFakturiranjeDokumenti->findText(
            skalar(vlasnik(), "SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = " + kljuc(vrsta))));
        // findText gives -1 for an unknown name; without this check the run could end with 0
        // invoices for want of a chosen kind.
        EXPECT_GE(d->leFakturiranjeDokumenti->currentIndex(), 0);
        d->btnPotvrdi->click();
        return seam.lastText();
    }
    template <class T> T* otvori(const char* klasa) {
        framework::FormArgs a;
        a.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        QWidget* w = framework::FormRegistry::instance().create(QString::fromLatin1(klasa), nullptr, a);
        // Gives null if the registered form is not a T, so each caller checks the pointer before
        // using it. The caller also takes ownership, by a unique_ptr or by deleting the form
        // itself.
        auto* f = qobject_cast<T*>(w);
        if (f)
            f->show();
        return f;
    }
    // The carry-over book of the book of issued invoices chosen in the books' register (empty: none).
    void knjigaDonosa(const QString& donos) {
        // Goes through the books' register instead of an UPDATE, so the change passes that
        // screen's own checks and its question before saving. An empty donos clears the field to
        // NULL.
        std::unique_ptr<masterdata::TfrmSifarnik> f(
            otvori<masterdata::TfrmSifarnik>("TfrmObrtniciKnjigeIRA"));
        ASSERT_TRUE(f);
        framework::Guard([&] {
            ASSERT_TRUE(f->qMain->Locate("Naziv", QStringLiteral("Knjiga izlaznih računa"), {}));
            f->qMain->Edit();
            if (donos.isEmpty())
                f->qMain->FieldByName("DonosID").Clear();
            else
                f->qMain->FieldByName("DonosID").SetAsString(donos);
            seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            f->qMain->Post();
        });
    }
    // Saves the three invoices of the table at the top and returns their IDs. A and B are of the
    // kind racuni and C of gotovinski, so each run finds its own. The dates rise from A to C, and
    // the voucher numbers are later expected in that order.
    void mjesec(QString* a, QString* b, QString* c) {
        *a = racun(racuni, obrt.kupac, {2026, 3, 10},
                   {{pdv25, 25, 2, 40}, {pdv13, 13, 1, 100}, {pdv5, 5, 1, 20}})
                 .id;
        *b = racun(racuni, podruznica, {2026, 3, 12}, {{pdv25, 25, 1, 200}}).id;
        *c = racun(gotovinski, krajnji, {2026, 3, 15}, {{pdv25, 25, 1, 80}}).id;
        // The cancelled status is set after saving, straight in the table. It must not keep the
        // cash run from posting the invoice.
        vlasnik().Execute(
            "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja "
            "WHERE Oznaka = 'S') WHERE ID = " +
            kljuc(*c));
    }
};

TEST_F(ProdajaUKnjigeObrtnika, IssuedAndCashInvoicesOfAMonthArePostedOnce) {
    QString a, b, c;
    mjesec(&a, &b, &c);
    // Watches the application's events to note what the progress windows show. It is removed
    // before the results are read, and before the later runs, so koraci holds the steps of this
    // run alone.
    PrikazNapretka napredak;
    qApp->installEventFilter(&napredak);
    EXPECT_EQ(knjiziMjesec("TfrmFakturiranjeKnjizenjeIzlaznihRacuna", racuni),
              "Ukupno proknjiženih računa obrtnika: 2.");
    qApp->removeEventFilter(&napredak);
    // The run's progress window: one step per batch of the frame, naming its first invoice.
    EXPECT_EQ(napredak.koraci,
              QStringList{"Obrada / 1: Rn. int-br. " +
                          upit("SELECT Broj FROM FakturiranjeZaglavlja WHERE ID = " + kljuc(a)) + " - " +
                          upit("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.kupac))});
    // No progress window may outlive the run.
    EXPECT_TRUE(napredak.sviZatvoreni());
    // The fiscal number is read from the saved invoice and not written into the expectation,
    // because this test does not choose it.
    const QString broj = upit("SELECT FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = " + kljuc(a));
    const QString kupac = upit("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.kupac));
    // All three rates in one row: 80,00 + 20,00 + 100,00 + 13,00 + 20,00 + 1,00 = 234,00. The two
    // dates are delivery and due date, and the closing 1 says that the voucher has a single item.
    EXPECT_EQ(temeljnica(a), "1200 D 234.00 (234.00) " + kupac + " " + broj +
                                 "-PJ1-1 | 234.00 25: 80.00/20.00 13: 100.00/13.00 5: 20.00/1.00 2026-03-10 "
                                 "2026-03-25 1");
    // The part after the bar is the book row. Rates the invoice does not use are stored as 0,00,
    // not left empty: a NULL would make the whole text NULL.
    EXPECT_EQ(temeljnica(b).section(" | ", 1),
              "250.00 25: 200.00/50.00 13: 0.00/0.00 5: 0.00/0.00 2026-03-12 2026-03-27 1");
    // The partner is the main customer, though the invoice was sold to the branch.
    EXPECT_TRUE(temeljnica(b).startsWith("1200 D 250.00 (250.00) " + kupac + " "))
        << temeljnica(b).toStdString();
    EXPECT_EQ(status(a), "K");
    EXPECT_EQ(status(b), "K");
    // Numbered 1 and 2 of the kind in 2026, in the order of the invoices.
    EXPECT_EQ(upit("SELECT string_agg(z.Broj::text || ' ' || z.Datum::date, ', ' ORDER BY z.Broj) FROM "
                   "ObrtniciZaglavlja z WHERE z.RadnaOrganizacijaID = " +
                   kljuc(obrt.ro)),
              "1 2026-03-10, 2 2026-03-12");

    // The cancelled cash sale by the rule of the general settings, on a synthetic account.
    EXPECT_EQ(knjiziMjesec("TfrmFakturiranjeKnjizenjeGotovinskihRacuna", gotovinski),
              "Ukupno proknjiženih gotovinskih računa: 1.");
    // Credit side and another account than the issued invoices, both from the rule saved by
    // pravilaGotovinskih.
    EXPECT_TRUE(temeljnica(c).startsWith("7510 P 100.00 (0.00) ")) << temeljnica(c).toStdString();
    EXPECT_TRUE(temeljnica(c).contains("| 100.00 25: 80.00/20.00 13: 0.00/0.00 5: 0.00/0.00"));
    // The status passes from S to K, so the cancelled sale too is marked as posted.
    EXPECT_EQ(status(c), "K");

    // Posted once: the month again and each document again write nothing.
    EXPECT_EQ(knjiziMjesec("TfrmFakturiranjeKnjizenjeIzlaznihRacuna", racuni),
              "Ukupno proknjiženih računa obrtnika: 0.");
    // The single-document call skips a posted invoice as the month's run does, for either kind.
    EXPECT_EQ(knjizi(crafts::kKnjiziIzlazneRacune, racuni, a), 0);
    EXPECT_EQ(knjizi(crafts::kKnjiziGotovinskeRacune, gotovinski, c), 0);
    // Two issued invoices and one cash sale; the repeated runs added none.
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(obrt.ro)),
              "3");

    // A voucher deleted in the posting screen takes its link row with it.
    const QString t = upit(
        "SELECT ObrtniciZaglavljeID FROM FakturiranjeObrtnici WHERE FakturiranjeZaglavljeID = " + kljuc(b));
    // Deleted from the bottom up: the book row refers to the item and the item to the header. The
    // link row is not deleted by any statement here, so its absence below is the database's doing.
    knjigovodja().Execute("DELETE FROM ObrtniciIRA WHERE StavkaID IN (SELECT ID FROM ObrtniciStavke WHERE "
                          "ZaglavljeID = " +
                          kljuc(t) + ")");
    knjigovodja().Execute("DELETE FROM ObrtniciStavke WHERE ZaglavljeID = " + kljuc(t));
    knjigovodja().Execute("DELETE FROM ObrtniciZaglavlja WHERE ID = " + kljuc(t));
    EXPECT_EQ(upit("SELECT count(*) FROM FakturiranjeObrtnici WHERE FakturiranjeZaglavljeID = " + kljuc(b)),
              "0");
}

// A document whose book row the database refuses is posted not at all: its voucher, item, link
// and status are rolled back with it, the month's other invoice is posted, the refusal is shown;
// once the database takes it, the next run posts it alone.
TEST_F(ProdajaUKnjigeObrtnika, ARefusedDocumentLeavesNothingHalfWritten) {
    QString a, b, c;
    mjesec(&a, &b, &c);
    // The random part keeps runs from clashing over the name. It is taken without hyphens, which
    // an unquoted SQL name may not hold.
    const QString funkcija = "odbij_iru_" + QUuid::createUuid().toString(QUuid::Id128);
    // Refuses the row of invoice B alone: this craftsman's item with a debit of 250, while A's 234
    // passes and other craftsmen are not touched. The trigger finds the item through the new row's
    // StavkaID, so it strikes when voucher and item are already written, and there is something to
    // roll back.
    vlasnik().Execute("CREATE FUNCTION " + funkcija +
                      "() RETURNS trigger LANGUAGE plpgsql AS $f$ BEGIN IF EXISTS (SELECT 1 FROM "
                      "ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ID = "
                      "NEW.StavkaID AND z.RadnaOrganizacijaID = " +
                      kljuc(obrt.ro) +
                      " AND s.Dugovni = 250) THEN RAISE EXCEPTION 'Knjiga odbija redak'; END IF; RETURN NEW; "
                      "END $f$");
    vlasnik().Execute("CREATE TRIGGER " + funkcija +
                      " BEFORE INSERT ON ObrtniciIRA FOR EACH ROW EXECUTE "
                      "FUNCTION " +
                      funkcija + "()");
    // Kept for the comparison after the refusal, whatever the status of a fresh invoice is.
    const QString statusPrije = status(b);
    const QString poruka = knjiziMjesec("TfrmFakturiranjeKnjizenjeIzlaznihRacuna", racuni);
    bool odbijeno = false;
    // The refusal is searched for among all messages shown, since the last one is the run's total.
    for (const auto& s : seam.shown())
        odbijeno = odbijeno || s.text.contains("Knjiga odbija redak");
    // The trigger goes before the function it uses, as PostgreSQL will not drop a function a
    // trigger depends on. Both must be gone before the second run, which is to succeed.
    vlasnik().Execute("DROP TRIGGER " + funkcija + " ON ObrtniciIRA");
    vlasnik().Execute("DROP FUNCTION " + funkcija + "()");
    EXPECT_EQ(poruka, "Ukupno proknjiženih računa obrtnika: 1.");
    EXPECT_TRUE(odbijeno);
    EXPECT_EQ(status(a), "K");
    // Without this the next comparison would prove nothing: an invoice already marked K would also
    // be unchanged.
    EXPECT_NE(statusPrije, "K");
    EXPECT_EQ(status(b), statusPrije);
    EXPECT_EQ(upit("SELECT count(*) FROM FakturiranjeObrtnici WHERE FakturiranjeZaglavljeID = " + kljuc(b)),
              "0");
    // One voucher and one item, both A's. A header of B left without its item would show as "2 1".
    EXPECT_EQ(upit("SELECT count(*) || ' ' || (SELECT count(*) FROM ObrtniciStavke s JOIN ObrtniciZaglavlja "
                   "x ON x.ID = s.ZaglavljeID WHERE x.RadnaOrganizacijaID = " +
                   kljuc(obrt.ro) + ") FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(obrt.ro)),
              "1 1");
    // The total is 1 again, this time for B: A is posted already and is passed over.
    EXPECT_EQ(knjiziMjesec("TfrmFakturiranjeKnjizenjeIzlaznihRacuna", racuni),
              "Ukupno proknjiženih računa obrtnika: 1.");
    EXPECT_EQ(status(b), "K");
    EXPECT_TRUE(temeljnica(b).startsWith("1200 D 250.00 (250.00) ")) << temeljnica(b).toStdString();
}

// The two rules are apart: without the cash sales' book the cash run says so and writes nothing,
// while the issued invoices still post; a rule on an account without a kind names the chart.
TEST_F(ProdajaUKnjigeObrtnika, AMissingRuleStopsItsRunAlone) {
    QString a, b, c;
    mjesec(&a, &b, &c);
    // Saves the same rule with an empty book, replacing the complete one from SetUp; the other
    // four fields stay filled.
    pravilaGotovinskih(false);
    bool prekinuto = false;
    try {
        // The run shows its message first and then throws EAbort, so both are checked, the
        // exception here and the text below.
        knjizi(crafts::kKnjiziGotovinskeRacune, gotovinski);
    } catch (const framework::EAbort&) {
        prekinuto = true;
    }
    EXPECT_TRUE(prekinuto);
    EXPECT_EQ(seam.lastText(),
              "Nisu definirana pravila knjiženja.\r\nMatični podaci -> Obrtnici - Knjiženje IRA");
    // Still S: the run stopped before it touched the invoice.
    EXPECT_EQ(status(c), "S");
    EXPECT_EQ(knjizi(crafts::kKnjiziIzlazneRacune, racuni, a), 1);
    // The flag true asks for the cash sales' rule, the one with the missing book. PrviPrazni names
    // the first field left empty, without the prefix its column has in the settings.
    const crafts::PraviloProdajeObrtnika p = crafts::UcitajPraviloProdaje(knjigovodja(), true);
    EXPECT_EQ(p.PrviPrazni, "KnjigaIRAID");
}

// Matched on the craftsmen's open-items card, reopened on the partner card's overview and by the
// reopening dialog; the database's matching functions keep both items' open parts.
TEST_F(ProdajaUKnjigeObrtnika, AnInvoiceIsMatchedOnTheCardAndReopened) {
    QString a, b, c;
    mjesec(&a, &b, &c);
    // Without a document ID the run posts both A and B, so the customer has two open invoices when
    // the card is opened.
    ASSERT_EQ(knjizi(crafts::kKnjiziIzlazneRacune, racuni), 2);
    const QString sb = stavkaRacuna(b);
    // Less than invoice B, so the match closes the payment whole and the invoice in part.
    const QString placanje = uplata({2026, 3, 20}, "100");
    {
        // Deleted by hand at the end of the block. The QPointer would turn null if the card were
        // destroyed earlier, and deleting null does nothing.
        QPointer<ledger::automatsko::TfrmFinancijskoKarticaOtvorenihStavaka> k(
            otvori<ledger::automatsko::TfrmFinancijskoKarticaOtvorenihStavaka>(
                "TfrmObrtniciKarticaOtvorenihStavaka"));
        ASSERT_TRUE(k);
        EXPECT_EQ(k->Caption(), "Knjigovodstvo obrtnika - Kartica otvorenih stavaka");
        EXPECT_EQ(k->pcMain->tabText(1), "Zatvaranje stavke");
        // Chosen from the widest to the narrowest: account, then partner, then the item to be
        // closed.
        ASSERT_TRUE(k->OdaberiKonto(okonto("1200")));
        ASSERT_TRUE(k->OdaberiPartnera(obrt.kupac));
        ASSERT_TRUE(k->OdaberiStavku(sb));
        // The activity log of the closing window's opening.
        QStringList aktivnosti;
        framework::ShellHooks& kuke = framework::shellHooks();
        // The hooks are kept to be put back straight after the click, ahead of the next ASSERT. A
        // failing ASSERT leaves the test, and the hook would then still refer to the local list
        // aktivnosti.
        const auto prijeNaziv = kuke.NazivRadneOrganizacije;
        const auto prijeAktivnost = kuke.UpisiAktivnost;
        kuke.NazivRadneOrganizacije = [] { return QStringLiteral("Obrt"); };
        kuke.UpisiAktivnost = [&aktivnosti](const QString&, const QString& modul, const QString& forma,
                                            const QString& akcija, const QString&) {
            aktivnosti << modul + "/" + forma + "/" + akcija;
        };
        framework::Guard([&] { k->btnZatvoriStavkuClick(); });
        kuke.NazivRadneOrganizacije = prijeNaziv;
        kuke.UpisiAktivnost = prijeAktivnost;
        ASSERT_TRUE(k->qZatvaranje->Active()) << seam.lastText().toStdString();
        EXPECT_EQ(aktivnosti, QStringList{"Knjigovodstvo obrtnika/Zatvaranje stavke/Pristup"});
        // Lists all the counter items, so that the payment is among those to choose from.
        k->rbSve->click();
        ASSERT_TRUE(k->qZatvaranje->Locate("ID", placanje));
        // The closing window proposes the payment's open amount by itself; the test does not type
        // it.
        EXPECT_EQ(k->edtPotrazni->text(), "100,00");
        testsupport::SlikaProzora(*k, "obrtnici-kartica-zatvaranje-stavke.png", QSize(1000, 560));
        // A typed "." is the decimal comma.
        k->edtDugovni->clear();
        QTest::keyClicks(k->edtDugovni, "0.5");
        EXPECT_EQ(k->edtDugovni->text(), "0,5");
        // Put back to zero, because the typed 0,5 was there to check the key alone and would
        // otherwise go into the match.
        k->edtDugovni->setText("0,00");
        framework::Guard([&] { k->btnZatvoriClick(); });
        delete k.data();
    }
    // 250,00 less the matched 100,00. The payment has nothing left.
    EXPECT_EQ(otvoreno(sb), "150.00");
    EXPECT_EQ(otvoreno(placanje), "0.00");
    // The link keeps an amount for either side; their sum is compared, so the check does not
    // depend on which one holds the 100,00.
    EXPECT_EQ(
        upit("SELECT (Iznos1 + Iznos2)::numeric(19,2) FROM ObrtniciVeze WHERE Stavka1ID = " + kljuc(sb)),
        "100.00");

    // The partner card's overview lists the payment with the invoice and reopens it.
    {
        std::unique_ptr<ledger::knjizenje::TfrmFinancijskoKarticaPoslovnihPartnera> f(
            otvori<ledger::knjizenje::TfrmFinancijskoKarticaPoslovnihPartnera>(
                "TfrmObrtniciKarticaPoslovnihPartnera"));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Kartica poslovnih partnera");
        // This card's lists hold IDs without braces, and findData compares the text exactly, so an
        // ID is brought to that form first.
        const auto bez = [](const QString& id) { return QUuid(id).toString(QUuid::WithoutBraces); };
        f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(bez(okonto("1200"))));
        f->cmbPartner->setCurrentIndex(f->cmbPartner->findData(bez(obrt.kupac)));
        // Invoices A and B, the latter booked here for the branch, and the payment.
        ASSERT_EQ(f->qStavke->RecordCount(), 3);
        ASSERT_TRUE(f->qStavke->Locate("ID", sb, {}));
        QStringList aktivnosti;
        framework::ShellHooks& kuke = framework::shellHooks();
        // Saved and restored around the one click, for the same reason as on the first card.
        const auto prijeNaziv = kuke.NazivRadneOrganizacije;
        const auto prijeAktivnost = kuke.UpisiAktivnost;
        kuke.NazivRadneOrganizacije = [] { return QStringLiteral("Obrt"); };
        kuke.UpisiAktivnost = [&aktivnosti](const QString&, const QString& modul, const QString& forma,
                                            const QString& akcija, const QString&) {
            aktivnosti << modul + "/" + forma + "/" + akcija;
        };
        f->btnPregledZatvorenosti->click();
        kuke.NazivRadneOrganizacije = prijeNaziv;
        kuke.UpisiAktivnost = prijeAktivnost;
        EXPECT_EQ(aktivnosti, QStringList{"Knjigovodstvo obrtnika/Pregled zatvorenosti/Pristup"});
        // The overview of B has one row, the payment, which is therefore the link that the next
        // click undoes.
        ASSERT_EQ(f->qPregled->RecordCount(), 1);
        f->btnOtvoriJednuStavku->click();
    }
    // Reopening gives the amount back to both items: 150,00 + 100,00 on the invoice and 0,00 +
    // 100,00 on the payment.
    EXPECT_EQ(otvoreno(sb), "250.00");
    EXPECT_EQ(otvoreno(placanje), "100.00");

    // Matched again, the reopening dialog opens the customer's March.
    ledger::ZatvoriStavku(knjigovodja(), ledger::Obrtnici(), sb, placanje, rtl::Currency(),
                          *rtl::Currency::parse("100"));
    // Makes sure there is something to reopen; otherwise the 250,00 below would prove nothing.
    ASSERT_EQ(otvoreno(sb), "150.00");
    {
        std::unique_ptr<ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera> d(
            otvori<ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera>(
                "TfrmObrtniciOtvaranjeKarticePoslovnogPartnera"));
        ASSERT_TRUE(d);
        // The whole of March, so that the invoice of the 12th and the payment of the 20th both
        // fall in the period.
        d->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
        d->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
        d->rbPoslovniPartnerJedan->setChecked(true);
        // This dialog's list holds IDs in braces and capital letters, unlike the partner card's,
        // so the same ID is written another way.
        d->lePoslovniPartner->setCurrentIndex(d->lePoslovniPartner->findData(
            "{" + QUuid(obrt.kupac).toString(QUuid::WithoutBraces).toUpper() + "}"));
        seam.answer(QMessageBox::Yes, "Želite otvoriti ovu karticu?");
        d->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), "Otvaranje je završeno.");
    }
    // The dialog's preset way restores both items, as the partner card did. The next test shows
    // the other way, which does not.
    EXPECT_EQ(otvoreno(sb), "250.00");
    EXPECT_EQ(otvoreno(placanje), "100.00");
}

// The other way of the reopening dialog: the links of the customer's items deleted and their open
// amounts made whole, the payment (the counter item, not of the customer's selection by account)
// left as it is.
TEST_F(ProdajaUKnjigeObrtnika, TheReopeningDialogCanDeleteTheLinksAndMakeTheItemsWhole) {
    QString a, b, c;
    mjesec(&a, &b, &c);
    ASSERT_EQ(knjizi(crafts::kKnjiziIzlazneRacune, racuni), 2);
    const QString sb = stavkaRacuna(b);
    const QString placanje = uplata({2026, 3, 20}, "100");
    ledger::ZatvoriStavku(knjigovodja(), ledger::Obrtnici(), sb, placanje, rtl::Currency(),
                          *rtl::Currency::parse("100"));
    std::unique_ptr<ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera> d(
        otvori<ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera>(
            "TfrmObrtniciOtvaranjeKarticePoslovnogPartnera"));
    ASSERT_TRUE(d);
    // Reopening item by item is the preset choice; deleting the links has to be chosen, as is done
    // below.
    EXPECT_TRUE(d->rbOtvoriPojedinacne->isChecked());
    d->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
    // Ends on 15 March, so invoice B of the 12th is in the period and the payment of the 20th is
    // not.
    d->dtpDoDatuma->SetDate(QDate(2026, 3, 15));
    d->rbPoslovniPartnerJedan->setChecked(true);
    d->lePoslovniPartner->setCurrentIndex(d->lePoslovniPartner->findData(
        "{" + QUuid(obrt.kupac).toString(QUuid::WithoutBraces).toUpper() + "}"));
    d->rbObrisiVeze->setChecked(true);
    seam.answer(QMessageBox::Yes, "Želite otvoriti ovu karticu?");
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Otvaranje je završeno.");
    // The invoice is made whole again. The payment keeps its 0,00 although the link is gone: in
    // this way of reopening its amount is not given back through the link.
    EXPECT_EQ(otvoreno(sb), "250.00");
    EXPECT_EQ(otvoreno(placanje), "0.00");
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciVeze WHERE Stavka2ID = " + kljuc(placanje)), "0");
}

// The craftsmen's cards hold the items of the posting year (2026) only: a payment of the
// customer posted in December 2025 is neither on the open-items card, nor among the counter
// items of an invoice, nor on the partner card.
TEST_F(ProdajaUKnjigeObrtnika, TheCardsListTheItemsOfThePostingYearOnly) {
    QString a, b, c;
    mjesec(&a, &b, &c);
    ASSERT_EQ(knjizi(crafts::kKnjiziIzlazneRacune, racuni, a), 1);
    const QString sa = stavkaRacuna(a);
    // Widened just for the old payment, so that it can be posted in December 2025, and narrowed
    // again after it. The posting year stays 2026 throughout, and that is what the cards must go
    // by.
    razdobljeObrtnika("2025-01-01", "2027-12-31");
    const QString stara = uplata({2025, 12, 20}, "30");
    razdobljeObrtnika("2026-02-01", "2027-12-31");
    // The same customer, account and amount as the old payment: the two differ in their date
    // alone, so nothing else can explain why one is listed and the other is not.
    const QString nova = uplata({2026, 3, 20}, "30");
    // The old payment is open, so its absence below is not that of a closed item.
    ASSERT_EQ(otvoreno(stara), "30.00");
    {
        std::unique_ptr<ledger::automatsko::TfrmFinancijskoKarticaOtvorenihStavaka> k(
            otvori<ledger::automatsko::TfrmFinancijskoKarticaOtvorenihStavaka>(
                "TfrmObrtniciKarticaOtvorenihStavaka"));
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->OdaberiKonto(okonto("1200")));
        ASSERT_TRUE(k->OdaberiPartnera(obrt.kupac));
        EXPECT_TRUE(k->OdaberiStavku(nova));
        // OdaberiStavku answers false when the card does not list the item.
        EXPECT_FALSE(k->OdaberiStavku(stara));
        ASSERT_TRUE(k->OdaberiStavku(sa));
        framework::Guard([&] { k->btnZatvoriStavkuClick(); });
        // The widest choice of counter items: even here the old payment must not be offered.
        k->rbSve->click();
        ASSERT_TRUE(k->qZatvaranje->Active());
        EXPECT_TRUE(k->qZatvaranje->Locate("ID", nova));
        EXPECT_FALSE(k->qZatvaranje->Locate("ID", stara));
    }
    std::unique_ptr<ledger::knjizenje::TfrmFinancijskoKarticaPoslovnihPartnera> f(
        otvori<ledger::knjizenje::TfrmFinancijskoKarticaPoslovnihPartnera>(
            "TfrmObrtniciKarticaPoslovnihPartnera"));
    ASSERT_TRUE(f);
    const auto bez = [](const QString& id) { return QUuid(id).toString(QUuid::WithoutBraces); };
    f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(bez(okonto("1200"))));
    f->cmbPartner->setCurrentIndex(f->cmbPartner->findData(bez(obrt.kupac)));
    // Invoice A and the new payment; B was not posted in this test.
    EXPECT_EQ(f->qStavke->RecordCount(), 2);
    EXPECT_TRUE(f->qStavke->Locate("ID", nova, {}));
    EXPECT_FALSE(f->qStavke->Locate("ID", stara, {}));
}

// The reopening dialog of the craftsmen's books warns first and proposes the posting period.
TEST_F(ProdajaUKnjigeObrtnika, TheReopeningDialogWarnsAndProposesThePostingPeriod) {
    razdobljeObrtnika("2026-02-01", "2026-06-30");
    // With no display period saved, the dialog has to fall back on the posting period set above.
    postavke("ObrtniciPostavke", "PrikazOdDatuma = NULL, PrikazDoDatuma = NULL");
    // Emptied before the dialog opens, so that the warning checked below comes from its opening.
    seam.clear();
    std::unique_ptr<ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera> d(
        otvori<ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera>(
            "TfrmObrtniciOtvaranjeKarticePoslovnogPartnera"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(seam.lastText().startsWith(
        "Pozor!\r\nOtvaranjem kartice poslovnih partnera brišete veze između knjige ulaznih/izlaznih "
        "računa i knjige primitaka i izdataka.\r\n"))
        << seam.lastText().toStdString();
    EXPECT_EQ(d->dtpOdDatuma->Date().toDate(), QDate(2026, 2, 1));
    const QDate danas = QDate::currentDate();
    // The end proposed is today if it lies in the posting period, otherwise the period's last day:
    // 15 April 2026 gives itself, 3 August 2026 gives 30 June. The expectation follows the same
    // rule, so the test holds on any date.
    EXPECT_EQ(d->dtpDoDatuma->Date().toDate(),
              danas >= QDate(2026, 2, 1) && danas <= QDate(2026, 6, 30) ? danas : QDate(2026, 6, 30));
}

// A book of open items without its carry-over book stops the transfer with the book's name.
TEST_F(ProdajaUKnjigeObrtnika, TheYearTransferNamesABookWithoutItsCarryOverBook) {
    QString a, b, c;
    mjesec(&a, &b, &c);
    // One open item in the book is enough to make its carry-over book necessary.
    ASSERT_EQ(knjizi(crafts::kKnjiziIzlazneRacune, racuni, a), 1);
    // The shipped carry-over book taken off in the books' register, and given back there after.
    const QString donos =
        skalar(vlasnik(), "SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga izlaznih računa "
                          "- donos'");
    knjigaDonosa(QString());
    // The books are shipped rows shared with the other tests, so the guard gives the carry-over
    // book back even if an ASSERT leaves the test early. It is set after the book was taken off
    // and uses the ID read before that.
    const auto vrati = qScopeGuard([&] { knjigaDonosa(donos); });
    // count skips NULL, so "0" means that the book now names no carry-over book.
    ASSERT_EQ(
        skalar(vlasnik(), "SELECT count(DonosID) FROM PorezneKnjige WHERE Naziv = 'Knjiga izlaznih računa'"),
        "0");
    std::unique_ptr<ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos> d(
        otvori<ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos>("TfrmObrtniciGodisnjiPrijenos"));
    ASSERT_TRUE(d);
    d->edtIzGodine->setText("2026");
    d->dtpDatumDokumentaPST->SetDate(QDate(2027, 1, 1));
    d->btnPrikazi->click();
    // The message lists the book by name, so the bookkeeper knows which row of the register to
    // fill.
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\r\nNisu definirane knjige donosa za:\r\n- Knjiga "
              "izlaznih računa\r\n");
    // The check comes before any writing: not even an empty opening voucher is left in 2027.
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciZaglavlja WHERE Godina = 2027 AND RadnaOrganizacijaID = " +
                   kljuc(obrt.ro)),
              "0");
}

// The open items carried into 2027 by the craftsmen's transfer dialog: one opening voucher
// numbered 1 with the open parts and their book rows scaled to them; run again, nothing more.
TEST_F(ProdajaUKnjigeObrtnika, TheYearTransferCarriesExactlyTheOpenAmounts) {
    QString a, b, c;
    mjesec(&a, &b, &c);
    ASSERT_EQ(knjizi(crafts::kKnjiziIzlazneRacune, racuni), 2);
    // Posted to show what is not carried: its item on 7510 has no open amount and must be missing
    // from the result.
    ASSERT_EQ(knjizi(crafts::kKnjiziGotovinskeRacune, gotovinski), 1);
    const QString sb = stavkaRacuna(b);
    // Leaves B with 150,00 open, so that one item is carried in part beside A, which is carried
    // whole.
    ledger::ZatvoriStavku(knjigovodja(), ledger::Obrtnici(), sb, uplata({2026, 3, 20}, "100"),
                          rtl::Currency(), *rtl::Currency::parse("100"));
    // Both passes end with the same message, so the second is judged by the rows: anything carried
    // again would lengthen the lists compared after the loop.
    for (int run = 0; run < 2; ++run) {
        std::unique_ptr<ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos> d(
            otvori<ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos>("TfrmObrtniciGodisnjiPrijenos"));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Knjigovodstvo obrtnika - Godišnji prijenos");
        // The craftsmen's form of the dialog does not offer this box.
        EXPECT_TRUE(d->cbKontaSinteticka->isHidden());
        d->edtIzGodine->setText("2026");
        d->dtpDatumDokumentaPST->SetDate(QDate(2027, 1, 1));
        // The opening document is preset, so the test does not choose it.
        ASSERT_EQ(d->leDokument->currentText(), "Početno stanje");
        d->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), "Godišnji prijenos je obavljen.");
    }
    // Ordered by amount, A comes before B. B's book row stays consistent after scaling: 120,00 is
    // 0,6 of 200,00, 30,00 is 0,6 of 50,00, and together they make the 150,00 that is open. Both
    // rows lie in the carry-over book, not in the book they came from.
    EXPECT_EQ(
        upit("SELECT string_agg(z.Broj::text || ' ' || z.Datum::date || ' ' || k.Konto || "
             "' ' || s.Dugovni::numeric(19,2) || '/' || s.DugovniOtvoren::numeric(19,2) || ' ' || "
             "i.UkupanIznos::numeric(19,2) || ' ' || i.Osnovica25::numeric(19,2) || '/' || "
             "i.Porez25::numeric(19,2) || ' ' || b.Naziv, ', ' ORDER BY s.Dugovni DESC) FROM "
             "ObrtniciZaglavlja z "
             "JOIN ObrtniciStavke s ON s.ZaglavljeID = z.ID JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID "
             "JOIN ObrtniciIRA i ON i.StavkaID = s.ID JOIN PorezneKnjige b ON b.ID = i.KnjigaID WHERE "
             "z.RadnaOrganizacijaID = " +
             kljuc(obrt.ro) + " AND z.Godina = 2027")
            .toStdString(),
        "1 2027-01-01 1200 234.00/234.00 234.00 80.00/20.00 Knjiga izlaznih računa - donos, "
        "1 2027-01-01 1200 150.00/150.00 150.00 120.00/30.00 Knjiga izlaznih računa - donos");
    // The items numbered 1 and 2 in the one opening voucher; the cash sale's synthetic item stays.
    EXPECT_EQ(
        upit("SELECT string_agg(s.RedniBroj::text, ',' ORDER BY s.RedniBroj) FROM ObrtniciStavke s JOIN "
             "ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
             kljuc(obrt.ro) + " AND z.Godina = 2027"),
        "1,2");
}

// A cash-basis supplier's invoice left unpaid at the year end is carried by the transfer dialog,
// with nothing typed, into the shipped carry-over book of the R2 suppliers' book, which stays out of
// the VAT return until the invoice is paid. Worked by hand: U-7 of 1.250,00 = 1.000,00 + 25 %
// 250,00, unpaid, carries whole: 1.250,00 open, 1.000,00 base and 250,00 input VAT.
TEST_F(ProdajaUKnjigeObrtnika, TheYearTransferCarriesAnUnpaidR2InvoiceIntoTheR2CarryOverBook) {
    // The voucher balances: 1.250,00 in credit on 2210 against 1.000,00 and 250,00 in debit. The
    // main customer stands in as the supplier, since the item needs a partner.
    const QString z = ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {obrt.ro,
         odokument("Ulazni računi"),
         0,
         QDate(2026, 3, 25),
         {{okonto("2210"), obrt.kupac, {}, {}, QStringLiteral("U-7"), "0", "1250"},
          {okonto("4000"), {}, {}, {}, QStringLiteral("U-7"), "1000", "0"},
          {okonto("1409"), {}, {}, {}, QStringLiteral("U-7"), "250", "0"}}},
        ledger::Obrtnici());
    // The first item is the supplier's, the one that stays open and to which the book row belongs.
    const QString racun =
        upit("SELECT ID FROM ObrtniciStavke WHERE RedniBroj = 1 AND ZaglavljeID = " + kljuc(z));
    // Written by hand, because Proknjizi is given the voucher's items and no book row. The total
    // and its parts must agree with the supplier's item.
    knjigovodja().Execute(
        "INSERT INTO ObrtniciURA (StavkaID, KnjigaID, BrojUlaznogRacuna, DatumDokumenta, DatumValute, "
        "UkupniIznos, Osnovica25, Pretporez25MSO) SELECT " +
        kljuc(racun) +
        ", ID, 'U-7', '2026-03-25', '2026-04-24', 1250, 1000, 250 FROM PorezneKnjige WHERE Naziv = 'Knjiga "
        "ulaznih računa - R2 dobavljači'");
    std::unique_ptr<ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos> d(
        otvori<ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos>("TfrmObrtniciGodisnjiPrijenos"));
    ASSERT_TRUE(d);
    d->edtIzGodine->setText("2026");
    d->dtpDatumDokumentaPST->SetDate(QDate(2027, 1, 1));
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Godišnji prijenos je obavljen.");
    // One row is expected: the supplier's item with its book row, now in the carry-over book. The
    // invoice number U-7 goes along, so the later payment can still be tied to the invoice.
    EXPECT_EQ(
        upit("SELECT string_agg(k.Konto || ' ' || s.Potrazni::numeric(19,2) || '/' || "
             "s.PotrazniOtvoren::numeric(19,2) || ' ' || u.BrojUlaznogRacuna || ' ' || "
             "u.UkupniIznos::numeric(19,2) || ' ' || u.Osnovica25::numeric(19,2) || '/' || "
             "u.Pretporez25MSO::numeric(19,2) || ' ' || b.Naziv, ', ') FROM ObrtniciZaglavlja z JOIN "
             "ObrtniciStavke s ON s.ZaglavljeID = z.ID JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID JOIN "
             "ObrtniciURA u ON u.StavkaID = s.ID JOIN PorezneKnjige b ON b.ID = u.KnjigaID WHERE "
             "z.RadnaOrganizacijaID = " +
             kljuc(obrt.ro) + " AND z.Godina = 2027")
            .toStdString(),
        "2210 1250.00/1250.00 U-7 1250.00 1000.00/250.00 Knjiga ulaznih računa - R2 dobavljači - donos");
}

// The turnover book of March from the book of receipts and expenses against the table worked by
// hand: an entry of February numbered 1 (the posting period starts on 1 February), an expense not
// listed, a receipt in cash and one in cash and by transfer.
TEST_F(ProdajaUKnjigeObrtnika, TheTurnoverBookListsTheMonthsReceipts) {
    // Entries go through the same class as the screen of the book of receipts and expenditures,
    // which writes the voucher and the book row together.
    crafts::KnjigeObrtnika kpi(knjigovodja(),
                               *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaPrimitakaIIzdataka"), obrt.ro);
    const auto c = [](const char* s) { return *rtl::Currency::parse(QString::fromLatin1(s)); };
    // Makes one entry. One with an expense goes to account 4100 and fills IzdatakGotovina, the
    // others are receipts on 7510. VAT is part of the amounts received: 125 with 25 of VAT is 100
    // net.
    const auto unesi = [&](const QDate& d, const char* opis, const char* gotovina, const char* ziro,
                           const char* pdv, const char* izdatak) {
        crafts::UnosPrimitka u;
        u.KnjigaID = knjiga("Knjiga primitaka i izdataka");
        u.DokumentID = odokument("Bankovni izvod");
        u.KontoID = okonto(QString::fromLatin1(*izdatak ? "4100" : "7510"));
        u.Opis = QString::fromUtf8(opis);
        u.Datum = d;
        // The book is named twice, for the entry and for its row, and has to be the same in both.
        u.Red.KnjigaID = u.KnjigaID;
        u.Red.PrimitakGotovina = c(gotovina);
        u.Red.PrimitakZiro = c(ziro);
        u.Red.PrimitakPDV = c(pdv);
        if (*izdatak)
            u.Red.IzdatakGotovina = c(izdatak);
        kpi.SpremiPrimitak(u);
    };
    // Before the month that is printed but inside the posting period: it takes number 1 without
    // being listed.
    unesi({2026, 2, 27}, "Veljača", "62.50", "0", "12.50", "");
    unesi({2026, 3, 2}, "Prodaja 1", "125", "0", "25", "");
    unesi({2026, 3, 5}, "Materijal", "0", "0", "0", "50");
    unesi({2026, 3, 20}, "Prodaja 2", "50", "250", "60", "");

    std::unique_ptr<crafts::TfrmObrtniciIspisKnjigaPrometaKPR> f(
        otvori<crafts::TfrmObrtniciIspisKnjigaPrometaKPR>("TfrmObrtniciIspisKnjigaPrometaKPR"));
    ASSERT_TRUE(f);
    f->FormShow();
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Knjiga prometa KPR");
    EXPECT_EQ(f->edtKnjigaKPI->currentText(), "Knjiga primitaka i izdataka");
    // The unit's name and address are proposed from the row made in SetUp, street and town joined
    // by a space. The address typed below must win over the proposal in the printed head.
    EXPECT_EQ(f->edtPJNaziv->text(), "Radiona");
    EXPECT_EQ(f->edtPJAdresa->text(), "Savska 5 Zagreb");
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    f->edtPJAdresa->setText("Savska 5, 10000 Zagreb");
    testsupport::SlikaProzora(*f, "obrtnici-knjiga-prometa-kpr.png", QSize(520, 320));
    f->btnPrikaziClick();
    const QString h = izvjestaj();
    // The head.
    EXPECT_TRUE(h.contains("1. NAZIV DJELATNOSTI:</td><td class=\"okvirRB\">&nbsp;Stolarija</td>"));
    EXPECT_TRUE(h.contains("ŠIFRA DJELATNOSTI:</td><td class=\"okvirRB\">&nbsp;1623</td>"));
    EXPECT_TRUE(h.contains("2. IME I PREZIME PODUZETNIKA:&nbsp;Ivan Horvat + &nbsp;Ana Horvat"));
    EXPECT_TRUE(h.contains("4. OIB PODUZETNIKA: 12345678903"));
    EXPECT_TRUE(h.contains("2. ADRESA: Savska 5, 10000 Zagreb"));
    // The lines: numbered after February's entry, the expense left out.
    const QString nb = QStringLiteral("&nbsp;");
    const QString td = QStringLiteral("<td class=\"cell\" align=\"right\" nowrap bgcolor=\"#F0F0F0\">");
    // Finds a line by its number and date, cuts it out up to the end of the row and requires the
    // description inside and the amounts as its last cells. It answers "ok", "missing 2" when
    // there is no such line, or the line itself, so that a failure shows what was printed.
    auto redak = [&](const QString& rb, const QString& dan, const QString& opis, const QStringList& iznosi) {
        QString r = "<tr><td class=\"cell\" align=\"right\">" + rb +
                    ". </td><td class=\"cell\" align=\"right\">" + dan + "</td>";
        const int i = h.indexOf(r);
        if (i < 0)
            return QString("missing " + rb);
        const int kraj = h.indexOf("</tr>", i);
        QString ocekivano;
        for (const QString& x : iznosi)
            ocekivano += td + x + "</td>";
        const QString red = h.mid(i, kraj - i);
        return red.contains(opis) && red.endsWith(ocekivano) ? QString("ok") : red;
    };
    // The amounts are cash, transfer, a column left blank, VAT and the net receipt: 125,00 - 25,00
    // = 100,00.
    EXPECT_EQ(redak("2", "02.03.2026", "Prodaja 1", {"125,00", nb, nb, "25,00", "100,00"}), "ok");
    // 50,00 + 250,00 - 60,00 = 240,00. The number is 3, since the expense of 5 March between the
    // two sales takes none.
    EXPECT_EQ(redak("3", "20.03.2026", "Prodaja 2", {"50,00", "250,00", nb, "60,00", "240,00"}), "ok");
    EXPECT_FALSE(h.contains("Materijal"));
    EXPECT_FALSE(h.contains("Veljača"));
    EXPECT_FALSE(h.contains(">4. </td>"));
    // The totals of the two lines: cash 125,00 + 50,00, transfer 250,00, VAT 25,00 + 60,00 and net
    // 100,00 + 240,00. February's entry gives its number but adds nothing here.
    EXPECT_TRUE(h.contains("<td class=\"sum\" colspan=\"4\" align=\"left\">01.03.2026 - 31.03.2026</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>175,00</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>250,00</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>&nbsp;</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>85,00</td>"
                           "<td class=\"sum\" align=\"right\" nowrap>340,00</td>"))
        << h.right(800).toStdString();
    // From the start of the posting period the numbering starts at 1.
    f->dtpOdDatuma->SetDate(QDate(2026, 2, 1));
    // Prints again over the wider period; the report is then read anew from the file.
    f->btnPrikaziClick();
    EXPECT_TRUE(izvjestaj().contains(">1. </td><td class=\"cell\" align=\"right\">27.02.2026</td>"));
}

// The sales form's command "Knjiži dokument u financijsko" posts a craftsman's invoice into his
// books after the right to add to them, and answers the second time that nothing was posted.
TEST_F(ProdajaUKnjigeObrtnika, TheSalesFormPostsACraftsmansInvoiceIntoHisBooks) {
    QString a, b, c;
    mjesec(&a, &b, &c);
    QStringList pitano;
    // Replaces the rights check by one that agrees to everything and notes what was asked, so the
    // test can tell which module's right the command needs.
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
    // The period is kept in static members, which hold for the class and not for this one form. It
    // must take in March, or invoice A would not be in the list.
    sales::dokumenti::TfrmFakturiranjeKnjizenje::PeriodOdDatuma = {2026, 1, 1};
    sales::dokumenti::TfrmFakturiranjeKnjizenje::PeriodDoDatuma = {2026, 12, 31};
    f->postaviVrstuDokumenta(
        "Klasa = 'Računi'",
        skalar(vlasnik(), "SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = " + kljuc(racuni)), {});
    // Reads the list again after the period and the kind were set, so that Locate searches the
    // right invoices.
    framework::Guard([&] { f->qZaglavlja->Requery(); });
    ASSERT_TRUE(f->qZaglavlja->Locate("ID", a));
    framework::Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    EXPECT_EQ(seam.lastText(), "Račun je proknjižen.");
    // The right asked for is that of the craftsmen's books, although the command is given in the
    // sales module.
    EXPECT_TRUE(pitano.contains("Knjigovodstvo obrtnika/Dodavanje")) << pitano.join(", ").toStdString();
    EXPECT_TRUE(temeljnica(a).startsWith("1200 D 234.00 (234.00) ")) << temeljnica(a).toStdString();
    framework::Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    // An invoice posted already is no error to the command: it answers with a message and leaves
    // the books as they are.
    EXPECT_EQ(seam.lastText(), "Račun nije proknjižen.");
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(obrt.ro)),
              "1");
}

} // namespace
