// Goods-received notes posted into the general ledger by a program user: a note made, closed and
// posted on the purchasing form (its invoice with the input-VAT book row and its stock part in one
// voucher), the stock part alone joining the voucher of the note's invoice posted before, every
// VAT slot and dependent cost, a supplier's credit note taken from the e-invoice register, notes left
// alone, rules that stop the run. The amounts are worked by hand (the decimal sums are written out by
// each table).
#include "admin/TfrmPostavkeAutomatskogKnjizenja.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/PrimkaIzERacuna.h"
#include "goods/nabava/TfrmNabavaKnjizenje.h"
#include "goods/nabava/tests/UBLDokumentDobavljaca.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenjePerioda.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/automatsko/TfrmFinancijskoKarticaOtvorenihStavaka.h"
#include "ledger/knjizenje/Modul.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"
#include "ledger/knjizenje/tests/UnosTemeljnice.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"
#include "ledger/tests/KontaUPlanu.h"
#include "tax/PunjenjePDV.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ShemaXML.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QUuid>
#include <functional>
#include <thread>

// Texts as text in the failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << QString(s).replace("\r\n", " | ").toStdString();
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << l.join(" || ").replace("\r\n", " | ").toStdString();
}

namespace {

// A voucher line as the tests read it: slot of its account, debit, credit, partner's name, text.
struct Redak {
    QString slot;
    QString dugovni;
    QString potrazni;
    QString partner;
    QString opis;
    bool operator==(const Redak&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Redak& r) {
    return os << r.slot.toStdString() << " " << r.dugovni.toStdString() << "/" << r.potrazni.toStdString()
              << " [" << r.partner.toStdString() << "] " << r.opis.toStdString();
}

// Every slot of the rules with its side: the invoice's supplier and the stock on the debit
// side of their usual accounts as a bookkeeper sets them.
const std::pair<const char*, const char*> kSlotovi[] = {
    {"URADobavljac", "Potražna"},    {"URANeoporezivo", "Dugovna"},
    {"URAAmbalaza", "Dugovna"},      {"URAOstalo", "Dugovna"},
    {"URAPretporez10", "Dugovna"},   {"URAPretporez22", "Dugovna"},
    {"URAPretporez23", "Dugovna"},   {"URAPrijelazniKonto", "Dugovna"},
    {"PrijelazniKonto", "Potražna"}, {"Transport", "Potražna"},
    {"Carina", "Potražna"},          {"Osiguranje", "Potražna"},
    {"Spedicija", "Potražna"},       {"Trosarina", "Potražna"},
    {"Usluge", "Potražna"},          {"Interni", "Potražna"},
    {"Ostali", "Potražna"},          {"RUC", "Potražna"},
    {"PDV10", "Potražna"},           {"PDV22", "Potražna"},
    {"PDV23", "Potražna"},           {"PovratnaNaknada", "Potražna"},
    {"UkupnoZaduzenje", "Dugovna"}};

class KnjizenjePrijemnihListova : public SkladisniDokumentFixture {
protected:
    QString prijemniListovi, knjigaURA, temeljnice, dobavljacKonto;
    const QString suf = QString::number(QCoreApplication::applicationPid());

    // The purchasing form as the ribbon opens it on the goods-received notes.
    void otvoriFormuNabave() {
        framework::FormArgs args;
        args.Modul = "Nabava";
        args.VrijednostFiltera = "Prijemni listovi";
        forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
            framework::FormRegistry::instance().create("TfrmNabavaKnjizenje", nullptr, args));
        if (!forma)
            return;
        forma->show();
        QApplication::setActiveWindow(forma);
        forma->postaviVrstuDokumenta(
            "Klasa = 'Prijemni list' AND InterniPrijemniList = 0 AND KomisioniPrijemniList = 0",
            "Prijemni listovi", {});
    }

    void SetUp() override {
        // Automatically posted vouchers are held by the database: their statuses are the
        // administrator's to clear, and go first.
        testsupport::connOwner().Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL");
        // So is the book of a period whose return an earlier test produced: its record goes too.
        testsupport::connOwner().Execute("DELETE FROM PDVPredaniObrasci");
        db().Execute("DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoURA; DELETE FROM "
                     "FinancijskoVeze; DELETE FROM FinancijskoStavke; DELETE FROM FinancijskoZaglavlja; "
                     "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM "
                     "FakturiranjeProdajniCjenikZaglavlja; DELETE FROM NabavaPostavke");
        SkladisniDokumentFixture::SetUp();
        // The journal keeps the bookkeeper's vouchers as templates of their accounts.
        db().Execute("DELETE FROM FinancijskoPredlozakStavke; DELETE FROM FinancijskoPredlozakZaglavlja");
        db().Execute("DELETE FROM KontniPlan WHERE Konto LIKE '%-" + suf + "'");
        // The account kinds, sides and statuses the postings use: the rows a new installation ships.
        const struct {
            const char *tablica, *uvjet, *broj;
        } isporuceni[] = {{"VrsteKonta", "Naziv IN ('Analitički', 'Sintetički')", "2"},
                          {"Strane", "Naziv IN ('Dugovna', 'Potražna')", "2"},
                          {"StatusiKnjizenja", "Oznaka IN ('Z', 'K')", "2"},
                          {"FinancijskoStatusi", "Oznaka = 'A'", "1"}};
        for (const auto& r : isporuceni)
            ASSERT_EQ(tekst(QString::fromUtf8("SELECT count(*) FROM %1 WHERE %2")
                                .arg(QString::fromLatin1(r.tablica), QString::fromUtf8(r.uvjet))),
                      r.broj)
                << r.tablica;
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1 WHERE ID = " + lit(pj));
        db().Execute("UPDATE RadneOrganizacije SET NabavaDefaultPoslovnaJedinicaID = " + lit(pj) +
                     " WHERE ID = " + lit(ro));
        // The storekeeper's purchasing period, this year, typed into his purchasing settings.
        ASSERT_TRUE(upisiPostavkeNabave(*veza, QDate(QDate::currentDate().year(), 1, 1),
                                        QDate(QDate::currentDate().year(), 12, 31)));
        // The general ledger's shipped kind of received invoices and book of received invoices.
        temeljnice = isporuceniId("FinancijskoDokumentiKnjizenja", "Naziv = 'Ulazni računi'");
        // The shipped receipt notes, posted as invoices and as notes into the suite's voucher kind
        // and accounts (the rules' columns as the rules registry writes them).
        prijemniListovi = isporucenaVrsta("Prijemni listovi", "PL", "Prijemni list");
        pravilo("KnjizenjePrijemniListoviDokumentID", lit(temeljnice));
        pravilo("KnjizenjePrijemniListoviUlazniRacun", "1");
        pravilo("KnjizenjePrijemniListoviPrijemniList", "1");
        knjigaURA = isporuceniId("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa'");
        // One account per slot, numbered by its place, typed in the chart's window; the supplier's
        // account analytic.
        const QString analiticki = tekst("SELECT ID FROM VrsteKonta WHERE Naziv = 'Analitički' LIMIT 1");
        const QString sinteticki = tekst("SELECT ID FROM VrsteKonta WHERE Naziv = 'Sintetički' LIMIT 1");
        std::vector<std::pair<QString, ledgertest::PoljaKonta>> novaKonta;
        int broj = 100;
        for (const auto& slotIStrana : kSlotovi) {
            const QString s = QString::fromLatin1(slotIStrana.first);
            const QString konto = QString::number(++broj) + "-" + suf;
            novaKonta.push_back(
                {konto,
                 {{"Konto", konto},
                  {"Naziv", s},
                  {"VrstaKontaID", s == QLatin1String("URADobavljac") ? analiticki : sinteticki}}});
        }
        const QStringList kljucevi = ledgertest::kontaUPlanu(db(), novaKonta);
        ASSERT_EQ(kljucevi.size(), qsizetype(std::size(kSlotovi)));
        qsizetype i = 0;
        for (const auto& [slot, strana] : kSlotovi) {
            const QString s = QString::fromLatin1(slot);
            const QString konto = "{" + kljucevi[i++].toUpper() + "}";
            if (s == QLatin1String("URADobavljac"))
                dobavljacKonto = konto;
            const bool prijelazni = s.endsWith(QLatin1String("PrijelazniKonto"));
            db().Execute("UPDATE FakturiranjeDokumenti SET KnjizenjePrijemniListovi" + s +
                         (prijelazni ? "ID = " : "KontoID = ") + lit(konto) + ", KnjizenjePrijemniListovi" +
                         s + "StranaID = (SELECT ID FROM Strane WHERE Naziv = " +
                         lit(QString::fromUtf8(strana)) + " LIMIT 1) WHERE ID = " + lit(prijemniListovi));
        }
        ledger::automatsko::registriraj(framework::FormRegistry::instance());
    }
    void TearDown() override {
        funkcije::RutineKnjizenja::instance().Ukloni(funkcije::kKnjiziPrijemneListove);
        SkladisniDokumentFixture::TearDown();
        testsupport::connOwner().Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL");
    }

    void pravilo(const QString& stupac, const QString& vrijednost) {
        db().Execute("UPDATE FakturiranjeDokumenti SET " + stupac + " = " + vrijednost +
                     " WHERE ID = " + lit(prijemniListovi));
    }
    // The lines of a voucher in item order.
    QList<Redak> temeljnica(const QString& id) {
        QList<Redak> r;
        ado::TADOQuery q(nullptr, "qTemeljnica");
        q.SetConnection(&db());
        q.SQL.SetText(
            "SELECT k.Naziv AS Slot, s.Dugovni::numeric(19, 2)::text AS D, s.Potrazni::numeric(19, "
            "2)::text AS P, ISNULL(pp.Naziv1, '') AS Partner, ISNULL(s.Opis, '') AS Opis FROM "
            "FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID LEFT JOIN PoslovniPartneri pp "
            "ON pp.ID = s.PoslovniPartnerID WHERE s.ZaglavljeID = " +
            lit(id) + " ORDER BY s.RedniBroj");
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            r << Redak{q.FieldByName("Slot").AsString(), q.FieldByName("D").AsString(),
                       q.FieldByName("P").AsString(), q.FieldByName("Partner").AsString(),
                       q.FieldByName("Opis").AsString()};
        return r;
    }
    // The voucher's sums, debit/credit.
    QString zbroj(const QString& t) {
        return tekst("SELECT Dugovni::numeric(19, 2) || '/' || Potrazni::numeric(19, 2) FROM "
                     "FinancijskoZaglavlja WHERE ID = " +
                     lit(t));
    }
    // The lines of a voucher without their descriptions, and without their partners unless kept.
    QList<Redak> retciBezOpisa(const QString& t, bool sPartnerom = true) {
        QList<Redak> retci;
        for (Redak r : temeljnica(t)) {
            r.opis.clear();
            if (!sPartnerom)
                r.partner.clear();
            retci << r;
        }
        return retci;
    }
    QString temeljnicaDokumenta(const QString& zaglavlje) {
        const QString t = tekst(
            "SELECT FinancijskoZaglavljeID FROM FakturiranjeFinancijsko WHERE FakturiranjeZaglavljeID = " +
            lit(zaglavlje));
        return t.isEmpty() ? t : "{" + t.toUpper() + "}";
    }
    QString status(const QString& zaglavlje) {
        return tekst(
            "SELECT ISNULL(sk.Oznaka, '') FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja sk ON "
            "sk.ID = z.StatusKnjizenjaID WHERE z.ID = " +
            lit(zaglavlje));
    }
    // A closed note written as the purchasing form stores it: header amounts and items
    // (rate, selling value with VAT, return fee, purchase value).
    struct Stavka {
        int stopa;
        const char* sPDVom;
        const char* naknada;
        const char* nabavna;
    };
    QString napomena(int broj, const QString& urBroj, const QString& dodatno, const QList<Stavka>& stavke) {
        const QString z = skladisniId(
            QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                           "PoslovnaJedinicaID, PoslovniPartnerID, Broj, Datum, URBroj, URDatumDokumenta, "
                           "URKnjigaID%1) VALUES (%2, %3, %4, %5, %6, '%7', %8, '%7', %9%10)")
                .arg(dodatno.isEmpty() ? QString() : ", " + dodatno.section('=', 0, 0).split(';').join(", "))
                .arg(lit(ro), lit(prijemniListovi), lit(pj), lit(partner))
                .arg(broj)
                .arg(QDate::currentDate().toString(Qt::ISODate))
                .arg(rtl::QuotedStr(urBroj), lit(knjigaURA))
                .arg(dodatno.isEmpty() ? QString() : ", " + dodatno.section('=', 1).split(';').join(", ")));
        int rb = 0;
        for (const Stavka& s : stavke)
            db().Execute(
                QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                               "UlaznaKolicina, PorezNaDodanuVrijednostPosto, ProdajniIznosSPDVom, "
                               "PovratnaNaknadaIznos, UlaznaNabavnaCijenaIznos) VALUES (%1, %2, %3, 1, "
                               "%4, %5, %6, %7)")
                    .arg(lit(z))
                    .arg(++rb)
                    .arg(lit(roba[0]))
                    .arg(s.stopa)
                    .arg(QString::fromLatin1(s.sPDVom), QString::fromLatin1(s.naknada),
                         QString::fromLatin1(s.nabavna)));
        // Closed after its lines, as the form closes it.
        db().Execute(
            "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE "
            "Oznaka = 'Z' LIMIT 1) WHERE ID = " +
            lit(z));
        return z;
    }
    int period(bool poruke = true, bool biljeske = true) {
        funkcije::ZahtjevKnjizenja z;
        z.DokumentID = prijemniListovi;
        z.PrikaziPoruke = poruke;
        z.PorukaAkoUvezen = biljeske;
        z.OdDatuma = QDate(QDate::currentDate().year(), 1, 1);
        z.DoDatuma = QDate(QDate::currentDate().year(), 12, 31);
        return funkcije::RutineKnjizenja::instance().Pokreni(
            QString::fromLatin1(funkcije::kKnjiziPrijemneListove), z);
    }
    // An incoming invoice the bookkeeper booked before its note is posted: the voucher "Ulazni
    // računi" typed into the journal window today (the supplier's item first, the items without a
    // text of their own), and the supplier's item's row of the input-VAT book opened from the item
    // as the journal's "URA" opens it, the invoice's number typed and confirmed. The voucher's and
    // the supplier's item's IDs.
    std::pair<QString, QString> ulazniRacun(const QString& broj,
                                            const std::vector<knjizenjetest::StavkaTemeljnice>& stavke) {
        testsupport::postaviRazdobljeKnjizenja(*veza);
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        const int uid =
            tekst("SELECT uid FROM sysusers WHERE login = " + rtl::QuotedStr(korisnikSkladista())).toInt();
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return ro; };
        ledger::pdv::okruzenje().KorisnikID = [uid] { return uid; };
        const auto [racun, prva] =
            knjizenjetest::UnosTemeljnice("URA", QString::fromUtf8("Ulazni računi"), seam)
                .unesi(QDate::currentDate(), QString(), stavke);
        if (racun.isEmpty())
            return {};
        seam.onDialog([&broj](QDialog& d) {
            d.show();
            auto* e = d.findChild<framework::TDBEdit*>("edtBrojUlaznogRacuna");
            EXPECT_NE(e, nullptr);
            if (e) {
                e->setFocus();
                e->selectAll();
                e->insert(broj);
                e->UpdateRecord();
            }
            d.findChild<QPushButton*>("btnPotvrdi")->click();
            return d.result();
        });
        EXPECT_TRUE(knjigepdvtest::otvoriKnjiguStavke("TfrmFinancijskoURA", prva))
            << seam.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoURA WHERE BrojUlaznogRacuna = " +
                        rtl::QuotedStr(broj) + " AND StavkaID = " + lit(prva)),
                  "1")
            << seam.lastText().toStdString();
        return {"{" + racun.toUpper() + "}", prva};
    }
    // The voucher of a supplier's invoice of 125,00 = 100,00 + VAT 25,00, booked by the bookkeeper
    // (supplier 125,00 credit; input VAT 25,00 and the invoice transit 100,00 debit); its ID.
    QString racunOd125(const QString& broj) {
        const QByteArray dobavljac = ("101-" + suf).toLatin1(), pretporez = ("106-" + suf).toLatin1(),
                         prijelazni = ("108-" + suf).toLatin1();
        return ulazniRacun(broj, {{dobavljac.constData(), "0", "125", partner},
                                  {pretporez.constData(), "25", "0"},
                                  {prijelazni.constData(), "100", "0"}})
            .first;
    }
    // The account of the reverse charge's VAT owed chosen (empty: cleared) by the administrator in
    // "Postavke automatskog knjiženja".
    void kontoPorezaTPPO(const QString& konto) {
        admin::TfrmPostavkeAutomatskogKnjizenja f(nullptr, testsupport::connOwner());
        auto* izbor = f.findChild<QComboBox*>("KontoUlazniRacunPorezaTPPOID");
        ASSERT_TRUE(izbor);
        const int i = konto.isEmpty() ? 0 : izbor->findData(QUuid(konto).toString(QUuid::WithoutBraces));
        ASSERT_GE(i, 0);
        izbor->setCurrentIndex(i);
        f.btnPotvrdiClick();
        ASSERT_EQ(f.result(), QDialog::Accepted) << seam.lastText().toStdString();
    }
    QString opisDokumenta(const QString& urBroj, int broj) {
        return urBroj + "/VP/PL/" + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + "/" +
               QString::number(broj);
    }
};

// The note of the purchasing form: three goods at 25 % bought for 118,125 + 31,88 + 257,25 (transport
// included) and sold for 192,00 + 49,80 + 385,875 with VAT, transport 5 % of 387,864 = 19,3932,
// the invoice 484,83 = 387,864 + 96,966. Posted from the form, one voucher "A" holds:
//   invoice: supplier 484,83 credit; input VAT 96,966 -> 96,97; invoice transit 387,864 -> 387,86
//            (debit 96,97 + 387,86 = 484,83);
//   stock:   purchase value 407,255 -> 407,26; transport 19,39; VAT 627,675 / 5 = 125,535 -> 125,54;
//            total charge 627,675 -> 627,68; margin 627,68 - 407,26 - 125,54 - 19,39 = 75,49
//            (credit 407,26 + 19,39 + 75,49 + 125,54 = 627,68).
// The book row carries the invoice under today's 25 % columns, its base taken at closing from the
// lines: 112,50 + 30,362 + 245,00 = 387,862 (its tax 96,9655), not the total's 387,864; the voucher's
// rows, to the cent, are the same. A second posting posts nothing.
TEST_F(KnjizenjePrijemnihListova, ANoteOfThePurchasingFormIsPostedWithItsInvoiceAndStockInOneVoucher) {
    seam.allowUnscriptedNotices(true);
    goods::nabava::registriraj(framework::FormRegistry::instance());
    otvoriFormuNabave();
    ASSERT_TRUE(forma);
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    const QDateTime danas(QDate::currentDate(), QTime(0, 0));
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("URBroj"), "R-77/1");
    postavi(z("URKnjigaID"), knjigaURA);
    postavi(z("URDatum"), danas);
    postavi(z("URDatumDokumenta"), danas);
    postavi(z("URUkupniIznos"), 484.83);
    postavi(z("TTransportPosto"), 5);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const struct {
        int roba;
        double kolicina, cijena, rabat, ruc;
    } stavke[] = {{0, 10, 12.5, 10, 30}, {1, 4, 7.99, 5, 25}, {2, 2.5, 100, 2, 20}};
    for (const auto& st : stavke) {
        if (forma->qStavke->State() != ado::dsInsert)
            tipka(Qt::Key_Plus);
        postavi(s("RobaID"), roba[st.roba]);
        postavi(s("UlaznaKolicina"), st.kolicina);
        postavi(s("UlaznaCijena"), st.cijena);
        postavi(s("UlazniRabatPosto"), st.rabat);
        postavi(s("RUCPosto"), st.ruc);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    forma->btnZaglavljaClick();
    tipka(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(z("StatusKnjizenja").AsString(), "Z") << seam.lastText().toStdString();
    const QString id = z("ID").AsString();
    const int broj = z("Broj").AsInteger();
    tipka(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Prijemni list je proknjižen."));
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "K");

    const QString t = temeljnicaDokumenta(id);
    ASSERT_FALSE(t.isEmpty());
    const QString racun = QStringLiteral(" R-77/1");
    const QString dok = opisDokumenta("R-77/1", broj);
    const QString dob = QString::fromUtf8("Dobavljač d.d.");
    EXPECT_EQ(temeljnica(t), (QList<Redak>{{"URADobavljac", "0.00", "484.83", dob, racun},
                                           {"URAPretporez22", "96.97", "0.00", "", racun},
                                           {"URAPrijelazniKonto", "387.86", "0.00", "", dok},
                                           {"PrijelazniKonto", "0.00", "407.26", "", dok},
                                           {"Transport", "0.00", "19.39", "", dok},
                                           {"RUC", "0.00", "75.49", "", dok},
                                           {"PDV22", "0.00", "125.54", "", dok},
                                           {"UkupnoZaduzenje", "627.68", "0.00", "", dok}}));
    EXPECT_EQ(
        tekst("SELECT Dugovni::numeric(19, 2) || '/' || Potrazni::numeric(19, 2) || '/' || Broj || '/' || "
              "s.Oznaka FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID WHERE "
              "z.ID = " +
              lit(t)),
        "1112.51/1112.51/1/A");
    EXPECT_EQ(tekst("SELECT u.BrojUlaznogRacuna || '/' || u.UkupniIznos::numeric(19, 3) || '/' || "
                    "u.Osnovica25::numeric(19, 3) || '/' || u.Pretporez25MSO::numeric(19, 3) || '/' || "
                    "ISNULL(u.Osnovica13, 0)::numeric(19, 3) || '/' || (u.KnjigaID = " +
                    lit(knjigaURA) +
                    ")::text || '/' || k.Naziv FROM FinancijskoURA u JOIN FinancijskoStavke s ON "
                    "s.ID = u.StavkaID JOIN KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
                    lit(t)),
              "R-77/1/484.830/387.862/96.966/0.000/true/URADobavljac");
    // The book row takes an ascending key: version 7, the variant bits 10.
    EXPECT_EQ(
        tekst("SELECT substr(u.ID::text, 15, 1) || '/' || (substr(u.ID::text, 20, 1) IN ('8', '9', 'a', "
              "'b'))::text FROM FinancijskoURA u JOIN FinancijskoStavke s ON s.ID = u.StavkaID WHERE "
              "s.ZaglavljeID = " +
              lit(t)),
        "7/true");

    // With WELMO_SCREENSHOT_DIR set: the posted note and its voucher in the journal, for docs/.
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        forma->resize(1400, 900);
        QApplication::processEvents();
        forma->grab().save(dir + "/fin-prijemni-list-1-proknjizen.png");
        ledger::knjizenje::registriraj(framework::FormRegistry::instance());
        framework::FormArgs a;
        a.Modul = "Financijsko knjigovodstvo";
        a.VrijednostFiltera = QStringLiteral("Ulazni računi");
        std::unique_ptr<ledger::knjizenje::TfrmFinancijskoKnjizenje> dnevnik(
            qobject_cast<ledger::knjizenje::TfrmFinancijskoKnjizenje*>(
                framework::FormRegistry::instance().create("TfrmFinancijskoKnjizenje", nullptr, a)));
        ASSERT_TRUE(dnevnik);
        dnevnik->RunCreate();
        dnevnik->show();
        QApplication::processEvents();
        dnevnik->qZaglavlja->Locate("ID", t);
        dnevnik->btnStavkeClick();
        dnevnik->resize(1400, 900);
        QApplication::processEvents();
        dnevnik->grab().save(dir + "/fin-prijemni-list-2-temeljnica.png");
    }

    // Posted once: the period run finds nothing left.
    EXPECT_EQ(period(), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "1");
}

// The stock part alone joins the voucher of the note's invoice, entered before in the book:
// items at 13 %, 25 % (with a return fee of 0,50), 5 % and 0 %, three dependent costs.
//   purchase value 80 + 70 + 40 + 30 = 220,00; total charge 113 + 125,50 + 52,50 + 30 = 321,00;
//   VAT 113 / 1,13 * 0,13 = 13,00 (slot PDV10), (125,50 - 0,50) / 1,25 * 0,25 = 25,00 (PDV22),
//   52,50 / 1,05 * 0,05 = 2,50 (PDV23); costs 10 + 5 + 2,34 = 17,34;
//   margin 321 - 220 - (0,50 + 40,50) - 17,34 = 42,66 (credit 220 + 17,34 + 42,66 + 40,50 + 0,50 = 321).
// The lines follow the invoice's two items; a note whose invoice is not in the book, and one whose
// invoice is there twice, are left alone with their notes; a second run appends nothing.
TEST_F(KnjizenjePrijemnihListova, TheStockPartAloneJoinsTheVoucherOfItsInvoiceWithEveryVatSlot) {
    seam.allowUnscriptedNotices(true);
    pravilo("KnjizenjePrijemniListoviUlazniRacun", "0");
    // The invoice R-5 booked by the bookkeeper: supplier and input VAT on a voucher of its own, its
    // number in the book with a trailing blank.
    const QByteArray dobavljac = ("101-" + suf).toLatin1(), pretporez = ("106-" + suf).toLatin1();
    const auto [racun, stavka] = ulazniRacun(
        "R-5 ", {{dobavljac.constData(), "0", "275", partner}, {pretporez.constData(), "275", "0"}});
    ASSERT_FALSE(racun.isEmpty());
    // R-9 is in the book twice, on the one item: a state the book's window never writes (it keeps one
    // row an item), as an older installation's data may hold it.
    for (int i = 0; i < 2; ++i)
        db().Execute(
            "INSERT INTO FinancijskoURA (StavkaID, KnjigaID, BrojUlaznogRacuna, DatumDokumenta) VALUES (" +
            lit(stavka) + ", " + lit(knjigaURA) + ", 'R-9', CURRENT_DATE)");
    const QString n1 = napomena(1, "R-5", "TTransportIznos;TCarinaIznos;TOstaliIznos=10;5;2.34",
                                {{13, "113", "0", "80"},
                                 {25, "125.50", "0.50", "70"},
                                 {5, "52.50", "0", "40"},
                                 {0, "30", "0", "30"}});
    const QString n2 = napomena(2, "R-6", {}, {{25, "125", "0", "100"}});
    const QString n3 = napomena(3, "R-9", {}, {{25, "125", "0", "100"}});
    const int prije = seam.shown().size();
    EXPECT_EQ(period(), 1);
    ASSERT_EQ(seam.shown().size(), prije + 1);
    EXPECT_EQ(
        seam.shown().last().text,
        QString::fromUtf8("- Temeljnica R-6 nije proknjižena jer ne postoji knjižen ulazni račun. \r\n"
                          "- Temeljnica R-9 nije proknjižena jer postoji više knjiženih ulaznih računa."));
    const QString dok = opisDokumenta("R-5", 1);
    const QString dob = QString::fromUtf8("Dobavljač d.d.");
    EXPECT_EQ(temeljnica(racun), (QList<Redak>{{"URADobavljac", "0.00", "275.00", dob, ""},
                                               {"URAPretporez22", "275.00", "0.00", "", ""},
                                               {"PrijelazniKonto", "0.00", "220.00", "", dok},
                                               {"Transport", "0.00", "10.00", "", dok},
                                               {"Carina", "0.00", "5.00", "", dok},
                                               {"Ostali", "0.00", "2.34", "", dok},
                                               {"RUC", "0.00", "42.66", "", dok},
                                               {"PDV10", "0.00", "13.00", "", dok},
                                               {"PDV22", "0.00", "25.00", "", dok},
                                               {"PDV23", "0.00", "2.50", "", dok},
                                               {"PovratnaNaknada", "0.00", "0.50", "", dok},
                                               {"UkupnoZaduzenje", "321.00", "0.00", "", dok}}));
    EXPECT_EQ(tekst("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM FinancijskoStavke WHERE "
                    "ZaglavljeID = " +
                    lit(racun)),
              "1,2,3,4,5,6,7,8,9,10,11,12");
    EXPECT_EQ(status(n1), "K");
    EXPECT_EQ(temeljnicaDokumenta(n1), racun);
    EXPECT_EQ(status(n2), "Z");
    EXPECT_EQ(status(n3), "Z");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "1");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeFinancijsko"), "1");

    EXPECT_EQ(period(false, false), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(racun)), "12");
}

// The invoice's voucher was posted automatically (status "A") by another run: the stock part
// alone still joins it. The invoice 125,00 = 100,00 + VAT 25,00 (supplier credit 125,00; input VAT
// 25,00 and the invoice transit 100,00 debit). One item at 25 %: purchase value 100,00, total charge
// 125,00, VAT 125 / 1,25 * 0,25 = 25,00, margin 125 - 100 - 25 = 0,00 (no line).
TEST_F(KnjizenjePrijemnihListova, TheStockPartJoinsAnAutomaticallyPostedInvoiceVoucher) {
    seam.allowUnscriptedNotices(true);
    pravilo("KnjizenjePrijemniListoviUlazniRacun", "0");
    // The invoice's voucher of the one supplier's item, booked by the bookkeeper, then held as the
    // automatic posting holds its vouchers (its status alone, written by the administrator).
    const QString racun = racunOd125("R-5");
    ASSERT_FALSE(racun.isEmpty());
    testsupport::connOwner().Execute(
        "UPDATE FinancijskoZaglavlja SET StatusID = (SELECT ID FROM FinancijskoStatusi WHERE Oznaka = "
        "'A' LIMIT 1) WHERE ID = " +
        lit(racun));
    // Held: the journal adds nothing to it.
    EXPECT_THROW(db().Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, "
                              "Potrazni) VALUES (" +
                              lit(racun) + ", 9, " + lit(dobavljacKonto) + ", 1, 0)"),
                 std::exception);
    const QString n1 = napomena(1, "R-5", {}, {{25, "125", "0", "100"}});
    const int prije = seam.shown().size();
    EXPECT_EQ(period(), 1);
    EXPECT_EQ(seam.shown().size(), prije) << seam.lastText().toStdString();
    EXPECT_EQ(status(n1), "K");
    EXPECT_EQ(temeljnicaDokumenta(n1), racun);
    const QString dok = opisDokumenta("R-5", 1);
    const QString dob = QString::fromUtf8("Dobavljač d.d.");
    EXPECT_EQ(temeljnica(racun), (QList<Redak>{{"URADobavljac", "0.00", "125.00", dob, ""},
                                               {"URAPretporez22", "25.00", "0.00", "", ""},
                                               {"URAPrijelazniKonto", "100.00", "0.00", "", ""},
                                               {"PrijelazniKonto", "0.00", "100.00", "", dok},
                                               {"PDV22", "0.00", "25.00", "", dok},
                                               {"UkupnoZaduzenje", "125.00", "0.00", "", dok}}));
    EXPECT_EQ(
        tekst("SELECT s.Oznaka FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID "
              "WHERE z.ID = " +
              lit(racun)),
        "A");
    // The database opens the voucher only for a note of its invoice that is not posted yet.
    EXPECT_EQ(tekst("SELECT OtvoriTemeljnicuRacunaZaPrijemniList(" + lit(racun) + ", " + lit(n1) + ")::text"),
              "false");
}

// Rules the database cannot read stop the run with the database's own text.
TEST_F(KnjizenjePrijemnihListova, UnreadableRulesShowTheDatabasesText) {
    seam.allowUnscriptedNotices(true);
    napomena(1, "R-1", {}, {{25, "125", "0", "100"}});
    // Another workstation's maintenance holds the kinds' table; this one waits a moment only.
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    vlasnik.BeginTrans();
    vlasnik.Execute("LOCK TABLE FakturiranjeDokumenti IN ACCESS EXCLUSIVE MODE");
    ado::TADOConnection& program = *framework::shellHooks().connMain;
    program.Execute("SET lock_timeout = '300ms'");
    const int prije = seam.shown().size();
    EXPECT_EQ(period(), 0);
    vlasnik.RollbackTrans();
    program.Execute("RESET lock_timeout");
    ASSERT_EQ(seam.shown().size(), prije + 1);
    EXPECT_TRUE(
        seam.lastText().startsWith(QString::fromUtf8("Obrada prijemnih listova.\r\nGreška u knjiženju:\r\n")))
        << seam.lastText().toStdString();
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("Te podatke upravo mijenja drugi korisnik")))
        << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "0");
}

// Rules that stop the run before anything is written, each with its message; the stock transit
// account's side name is not required; without a voucher kind nothing is posted and nothing said.
TEST_F(KnjizenjePrijemnihListova, IncompleteRulesStopTheRunWithTheirMessage) {
    seam.allowUnscriptedNotices(true);
    napomena(1, "R-1", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25", {{25, "125", "0", "100"}});
    const QString bezStrane = skladisniId("INSERT INTO Strane (Naziv) VALUES (NULL)");
    const struct {
        const char* slucaj;
        const char* stupac;
        QString vrijednost;
        const char* poruka; // empty: the run posts
    } slucajevi[] = {
        {"neither part", "KnjizenjePrijemniListoviUlazniRacun = 0, KnjizenjePrijemniListoviPrijemniList", "0",
         "Obrada prijemnih listova.\r\nNisu definirana pravila knjiženja!\r\nNabava -> Matični podaci -> "
         "Dokumenti nabave -> Pravila knjiženja"},
        {"packaging account", "KnjizenjePrijemniListoviURAAmbalazaKontoID", "NULL",
         "Obrada prijemnih listova.\r\nNisu definirana pravila knjiženja za: "
         "KnjizenjePrijemniListoviURAAmbalazaKontoID.\r\nNabava -> Matični podaci -> Dokumenti nabave -> "
         "Pravila knjiženja"},
        {"customs side", "KnjizenjePrijemniListoviCarinaStranaID", "NULL",
         "Obrada prijemnih listova.\r\nNisu definirana pravila knjiženja za "
         "KnjizenjePrijemniListoviCarinaStranaID.\r\nNabava -> Matični podaci -> Dokumenti nabave -> Pravila "
         "knjiženja"},
        {"input VAT account without kind", "KnjizenjePrijemniListoviURAPretporez10KontoID",
         "(SELECT ID FROM KontniPlan WHERE VrstaKontaID IS NULL LIMIT 1)",
         "Za sva konta nisu definirane vrste konta."},
    };
    // An account typed in the chart's window without its kind.
    const QString bezVrste =
        ledgertest::kontaUPlanu(db(), {{"999-" + suf, {{"Konto", "999-" + suf}, {"Naziv", "Bez vrste"}}}})
            .value(0);
    ASSERT_FALSE(bezVrste.isEmpty());
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        pravilo(QString::fromUtf8(c.stupac), c.vrijednost);
        const int prije = seam.shown().size();
        EXPECT_EQ(period(), 0);
        ASSERT_EQ(seam.shown().size(), prije + 1);
        EXPECT_EQ(seam.shown().last().text, QString::fromUtf8(c.poruka));
        EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoStavke"), "0");
        // The rules back as they were.
        db().Execute(
            "UPDATE FakturiranjeDokumenti d SET KnjizenjePrijemniListoviUlazniRacun = 1, "
            "KnjizenjePrijemniListoviPrijemniList = 1, KnjizenjePrijemniListoviURAAmbalazaKontoID = (SELECT "
            "ID FROM KontniPlan WHERE Naziv = 'URAAmbalaza' AND Konto LIKE '%-" +
            suf +
            "'), KnjizenjePrijemniListoviURAPretporez10KontoID = (SELECT ID FROM KontniPlan WHERE "
            "Naziv = 'URAPretporez10' AND Konto LIKE '%-" +
            suf +
            "'), KnjizenjePrijemniListoviCarinaStranaID = (SELECT ID FROM Strane WHERE Naziv = "
            "'Potražna' LIMIT 1) WHERE d.ID = " +
            lit(prijemniListovi));
    }
    // A voucher kind missing (rules of the invoice part only): nothing posted, and the rule named.
    pravilo("KnjizenjePrijemniListoviPrijemniList", "0");
    pravilo("KnjizenjePrijemniListoviDokumentID", "NULL");
    int prije = seam.shown().size();
    EXPECT_EQ(period(), 0);
    ASSERT_EQ(seam.shown().size(), prije + 1);
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Obrada prijemnih listova.\r\nNisu definirana pravila knjiženja za "
                                "KnjizenjePrijemniListoviDokumentID.\r\nNabava -> Matični podaci -> "
                                "Dokumenti nabave -> Pravila knjiženja"));
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoStavke"), "0");
    // The stock transit side pointing nowhere is no fault of the rules: the invoice part posts.
    pravilo("KnjizenjePrijemniListoviDokumentID", lit(temeljnice));
    pravilo("KnjizenjePrijemniListoviPrijemniList", "1");
    pravilo("KnjizenjePrijemniListoviPrijelazniKontoStranaID", lit(bezStrane));
    prije = seam.shown().size();
    EXPECT_EQ(period(false, false), 1);
    EXPECT_EQ(seam.shown().size(), prije);
}

// A note the run would pass over, posted with "Knjiži" on the purchasing form: the run says why
// after the form's own checks, before the form's "Prijemni list nije proknjižen."; nothing is
// written and the note keeps its status. Once the reason is gone the same command posts it.
TEST_F(KnjizenjePrijemnihListova, TheFormsPostingNamesWhyANoteIsNotPosted) {
    seam.allowUnscriptedNotices(true);
    goods::nabava::registriraj(framework::FormRegistry::instance());
    const QString z1 =
        napomena(1, "R-21", "URUkupniIznos;UROsnovica22;URPretporez22MSO;URDatum=125;100;25;CURRENT_DATE",
                 {{25, "162.5", "0", "100"}});
    otvoriFormuNabave();
    ASSERT_TRUE(forma);
    auto knjizi = [&] {
        forma->qZaglavlja->Requery();
        EXPECT_TRUE(forma->qZaglavlja->Locate("ID", z1));
        const int prije = seam.shown().size();
        tipka(Qt::Key_K, Qt::ControlModifier);
        QStringList poruke;
        for (int i = prije; i < seam.shown().size(); ++i)
            poruke << seam.shown()[i].text;
        return poruke;
    };
    auto postaviStatus = [&](const char* oznaka) {
        testsupport::vlasnikVeze(db()).Execute(
            QStringLiteral("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM "
                           "StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1) WHERE ID = %2")
                .arg(QString::fromLatin1(oznaka), lit(z1)));
    };
    db().Execute("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'R', 'Rezerviran dokument' WHERE NOT "
                 "EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'R')");
    const QString nije = QString::fromUtf8("Prijemni list nije proknjižen.");
    const struct {
        const char* slucaj;
        std::function<void()> priprema;
        const char* razlog;
        const char* status;
    } slucajevi[] = {
        {"reserved (the form lets it through)", [&] { postaviStatus("R"); },
         "Obrada prijemnih listova.\r\nPrijemni list br. 1 je rezerviran i ne knjiži se.\r\nPoništite "
         "rezervaciju pa ga proknjižite.",
         "R"},
        {"invoice rules without a voucher kind",
         [&] {
             postaviStatus("Z");
             pravilo("KnjizenjePrijemniListoviPrijemniList", "0");
             pravilo("KnjizenjePrijemniListoviDokumentID", "NULL");
         },
         "Obrada prijemnih listova.\r\nNisu definirana pravila knjiženja za "
         "KnjizenjePrijemniListoviDokumentID.\r\nNabava -> Matični podaci -> Dokumenti nabave -> Pravila "
         "knjiženja",
         "Z"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        c.priprema();
        EXPECT_EQ(knjizi(), (QStringList{QString::fromUtf8(c.razlog), nije}));
        EXPECT_EQ(status(z1), c.status);
        EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoStavke"), "0");
        EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeFinancijsko"), "0");
    }
    // The rules whole again, the note closed but linked to a voucher already (its status lost):
    // the run names the link and writes no second voucher.
    pravilo("KnjizenjePrijemniListoviPrijemniList", "1");
    pravilo("KnjizenjePrijemniListoviDokumentID", lit(temeljnice));
    // An earlier posting's transaction wrote the voucher and the link together.
    db().Execute("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) "
                 "VALUES (" +
                 lit(ro) + ", " + lit(temeljnice) +
                 ", 7, CURRENT_DATE); INSERT INTO FakturiranjeFinancijsko (Datum, FakturiranjeZaglavljeID, "
                 "FinancijskoZaglavljeID) SELECT CURRENT_DATE, " +
                 lit(z1) + ", ID FROM FinancijskoZaglavlja WHERE Broj = 7");
    EXPECT_EQ(knjizi(),
              (QStringList{QString::fromUtf8("Obrada prijemnih listova.\r\nPrijemni list br. 1 već je "
                                             "povezan s temeljnicom u financijskom knjigovodstvu."),
                           nije}));
    EXPECT_EQ(status(z1), "Z");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "1");
    db().Execute("DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoZaglavlja");
    // The link gone: the same command posts it, supplier 125,00 on the invoice, the stock charged
    // 162,50.
    EXPECT_EQ(knjizi(), QStringList{QString::fromUtf8("Prijemni list je proknjižen.")});
    EXPECT_EQ(status(z1), "K");
    EXPECT_EQ(tekst("SELECT string_agg(k.Naziv || ' ' || s.Dugovni::numeric(19, 2) || '/' || "
                    "s.Potrazni::numeric(19, 2), ', ' ORDER BY s.RedniBroj) FROM FinancijskoStavke s JOIN "
                    "KontniPlan k ON k.ID = s.KontoID"),
              "URADobavljac 0.00/125.00, URAPretporez22 25.00/0.00, URAPrijelazniKonto 100.00/0.00, "
              "PrijelazniKonto 0.00/100.00, RUC 0.00/30.00, PDV22 0.00/32.50, UkupnoZaduzenje 162.50/0.00");
    // Posted already: the form's own status check ends the command silently, as the run would.
    EXPECT_EQ(knjizi(), QStringList{});
}

} // namespace

namespace {

// The period posting of receipt notes ("Knjiženje prijemnih listova"): every kind of both classes
// at once, without the run's own messages (a kind of the second class without rules says nothing),
// the notes of the period posted by the real run and the total reported; a second run posts none.
TEST_F(KnjizenjePrijemnihListova, ThePeriodDialogPostsTheNotesOfEveryKindAndReportsTheTotal) {
    seam.allowUnscriptedNotices(true);
    const QString klasa =
        skladisniId("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Primke po prodajnoj "
                    "cijeni')");
    db().Execute(
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni) VALUES ('Primke MPC', 'PMPC', " +
        lit(klasa) + ", 1)");
    const QString a = napomena(1, "R-1", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25",
                               {{25, "125", "0", "100"}});
    const QString b = napomena(2, "R-2", "URUkupniIznos;UROsnovica22;URPretporez22MSO=250;200;50",
                               {{25, "250", "0", "200"}});
    goods::nabava::registriraj(framework::FormRegistry::instance());
    std::unique_ptr<QWidget> w(
        framework::FormRegistry::instance().create("TfrmNabavaKnjizenjePrijemnihListova", nullptr, {}));
    auto* d = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenjePerioda*>(w.get());
    ASSERT_TRUE(d);
    d->FormShow();
    EXPECT_EQ(d->Caption(), QString::fromUtf8("Nabava - Knjiženje prijemnih listova"));
    QStringList grupe;
    for (const QGroupBox* g : d->findChildren<QGroupBox*>())
        grupe << g->title();
    EXPECT_TRUE(grupe.contains(
        QString::fromUtf8("Dokumenti klase \"Prijemni list\" ili \"Primke po prodajnoj cijeni\":")))
        << grupe.join('|').toStdString();
    // The date buttons: "T" the current year, "D" today, "G" the years of the purchasing period.
    ASSERT_TRUE(upisiPostavkeNabave(*veza, QDate(2024, 3, 1), QDate(2025, 2, 28)));
    QHash<QString, QPushButton*> gumbi;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        gumbi.insert(b->text(), b);
    for (const char* slovo : {"D", "G", "T", "J"})
        ASSERT_TRUE(gumbi.contains(slovo)) << slovo;
    const QDate danas = QDate::currentDate();
    const struct {
        const char* slovo;
        QDate od, doD;
    } gumbiDatuma[] = {{"T", QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)},
                       {"D", danas, danas},
                       {"J", danas.addDays(-1), danas.addDays(-1)},
                       {"G", QDate(2024, 1, 1), QDate(2025, 12, 31)}};
    for (const auto& g : gumbiDatuma) {
        gumbi[g.slovo]->click();
        EXPECT_EQ(d->meOdDatuma->Date().toDate(), g.od) << g.slovo;
        EXPECT_EQ(d->meDoDatuma->Date().toDate(), g.doD) << g.slovo;
    }
    const int godina = QDate::currentDate().year();
    // A from-date after the to-date is refused before anything is posted.
    d->meOdDatuma->setText(QString("31.12.%1").arg(godina));
    d->meDoDatuma->setText(QString("01.01.%1").arg(godina));
    d->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("\"Od datuma\" ne može biti veći od \"Do datuma\"."));
    EXPECT_NE(status(a), "K");
    d->meOdDatuma->setText(QString("01.01.%1").arg(godina));
    d->meDoDatuma->setText(QString("31.12.%1").arg(godina));
    QStringList aktivnosti;
    const auto staraAktivnost = framework::shellHooks().UpisiAktivnost;
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                                 const QString& akcija, const QString&) {
        if (akcija.startsWith(QString::fromUtf8("Proknjiženo")))
            aktivnosti << modul + "|" + forma + "|" + akcija;
    };
    const int prije = seam.shown().size();
    d->btnPotvrdi->click();
    ASSERT_EQ(seam.shown().size(), prije + 1) << seam.lastText().toStdString();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ukupno proknjiženih prijemnih listova / primki: 2."));
    EXPECT_EQ(aktivnosti,
              QStringList{QString::fromUtf8("Nabava|Knjiženje prijemnih listova|Proknjiženo dokumenata: 2")});
    EXPECT_EQ(status(a), "K");
    EXPECT_EQ(status(b), "K");
    // Each its own voucher, numbered in the year: 125 and 250 on the supplier.
    EXPECT_EQ(
        tekst("SELECT string_agg(z.Broj || ':' || s.Potrazni::numeric(19, 2), ',' ORDER BY z.Broj) FROM "
              "FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID AND s.RedniBroj = 1"),
        "1:125.00,2:250.00");

    w.reset();
    w.reset(framework::FormRegistry::instance().create("TfrmNabavaKnjizenjePrijemnihListova", nullptr, {}));
    d = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenjePerioda*>(w.get());
    d->FormShow();
    d->meOdDatuma->setText(QString("01.01.%1").arg(godina));
    d->meDoDatuma->setText(QString("31.12.%1").arg(godina));
    d->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ukupno proknjiženih prijemnih listova / primki: 0."));
    // Nothing posted: no activity written.
    EXPECT_EQ(aktivnosti.size(), 1);
    framework::shellHooks().UpisiAktivnost = staraAktivnost;
}

} // namespace

namespace {

// Two users append the stock parts of one period to their invoice's voucher at once: each note's
// lines are appended once (three lines a note: purchase value 100, VAT 25, total 125), the item
// numbers do not repeat, every note is posted. The invoice's three items and 24 × 3 lines: 75 items;
// debit 125 + 24 × 125 = 3.125,00, credit 125 + 24 × (100 + 25) = 3.125,00.
TEST_F(KnjizenjePrijemnihListova, TwoUsersAppendingOnePeriodAtOnceAppendEachNoteOnce) {
    seam.allowUnscriptedNotices(true);
    pravilo("KnjizenjePrijemniListoviUlazniRacun", "0");
    const QString racun = racunOd125("R-5");
    ASSERT_FALSE(racun.isEmpty());
    for (int i = 1; i <= 24; ++i)
        napomena(i, "R-5", {}, {{25, "125", "0", "100"}});
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = korisnikSkladista();
    p.Password = "Skladiste-1";
    ado::TADOConnection drugi;
    drugi.Open(p);
    int n1 = 0, n2 = 0;
    auto posao = [this](ado::TADOConnection& c, int& n) {
        ledger::automatsko::OkruzenjeKnjizenja o{c, ro, korisnikSkladista(), QDate::currentDate(), {}, {}};
        o.VelicinaSerije = 3;
        ledger::automatsko::AutomatskoKnjizenje k(o);
        n = k.KnjiziPrijemneListove({}, prijemniListovi, false, QDate(QDate::currentDate().year(), 1, 1),
                                    QDate(QDate::currentDate().year(), 12, 31), false);
    };
    std::thread t1([&] { posao(*veza, n1); });
    std::thread t2([&] { posao(drugi, n2); });
    t1.join();
    t2.join();
    EXPECT_EQ(n1 + n2, 24);
    EXPECT_EQ(
        tekst("SELECT count(*) || ' ' || count(DISTINCT RedniBroj) || ' ' || max(RedniBroj) || ' ' || "
              "sum(Dugovni)::numeric(19, 2) || '/' || sum(Potrazni)::numeric(19, 2) FROM FinancijskoStavke "
              "WHERE ZaglavljeID = " +
              lit(racun)),
        "75 75 75 3125.00/3125.00");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE s.Oznaka = 'K'"),
              "24");
}

// The status control on another workstation reserves closed note 1 ("R") in a transaction still
// open when the period run reaches the batch of notes 1 and 2: the run waits for it and, once it
// is committed, posts only note 2 (its invoice of 100,00 + 25,00: supplier 125,00 credit, input
// VAT 25,00 and the invoice transit 100,00 debit); note 1 stays reserved, without a voucher.
TEST_F(KnjizenjePrijemnihListova, ANoteReservedOnAnotherWorkstationWhileThePeriodRunWaitsForItIsNotPosted) {
    seam.allowUnscriptedNotices(true);
    const QString rezervirana =
        napomena(1, "R-41", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25", {{25, "0", "0", "0"}});
    const QString knjizena =
        napomena(2, "R-42", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25", {{25, "0", "0", "0"}});
    // The controller of the notes' statuses works on purchasing documents: its "Izmjena".
    testsupport::dajPravoModula("Nabava", "Izmjena");
    for (const char* pravo : {"Postavke", "KontrolaStatusaDokumenata"})
        testsupport::dajOpcePravo(pravo);
    auto kontrolor = testsupport::newConnection();
    kontrolor->BeginTrans();
    ASSERT_TRUE(
        framework::StatusiKnjizenja(*kontrolor).PostaviStatus("FakturiranjeZaglavlja", rezervirana, "R"));
    ledger::automatsko::OkruzenjeKnjizenja o{*veza, ro, korisnikSkladista(), QDate::currentDate(), {}, {}};
    ledger::automatsko::AutomatskoKnjizenje k(o);
    const int godina = QDate::currentDate().year();
    int n = 0;
    EXPECT_TRUE(potvrdiKadCeka(*kontrolor, [&] {
        n = k.KnjiziPrijemneListove({}, prijemniListovi, false, QDate(godina, 1, 1), QDate(godina, 12, 31),
                                    false);
    }));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(status(rezervirana), "R");
    EXPECT_EQ(temeljnicaDokumenta(rezervirana), "");
    EXPECT_EQ(status(knjizena), "K");
    const QString t = temeljnicaDokumenta(knjizena);
    ASSERT_FALSE(t.isEmpty());
    const QString racun = QStringLiteral(" R-42");
    EXPECT_EQ(temeljnica(t),
              (QList<Redak>{{"URADobavljac", "0.00", "125.00", QString::fromUtf8("Dobavljač d.d."), racun},
                            {"URAPretporez22", "25.00", "0.00", "", racun},
                            {"URAPrijelazniKonto", "100.00", "0.00", "", opisDokumenta("R-42", 2)}}));
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "1");
}

// A period run tells its progress document by document with the supplier's name.
TEST_F(KnjizenjePrijemnihListova, APeriodRunsProgressNamesEachNotesSupplier) {
    seam.allowUnscriptedNotices(true);
    napomena(1, "R-1", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25", {{25, "125", "0", "100"}});
    napomena(2, "R-2", "URUkupniIznos;UROsnovica22;URPretporez22MSO=250;200;50", {{25, "250", "0", "200"}});
    ledger::automatsko::OkruzenjeKnjizenja o{*veza, ro, korisnikSkladista(), QDate::currentDate(), {}, {}};
    o.VelicinaSerije = 1;
    QStringList oznake;
    o.Napredak = [&](const QString& t, int gotovo, int ukupno) {
        oznake << t + " (" + QString::number(gotovo) + "/" + QString::number(ukupno) + ")";
    };
    ledger::automatsko::AutomatskoKnjizenje k(o);
    const int godina = QDate::currentDate().year();
    EXPECT_EQ(k.KnjiziPrijemneListove({}, prijemniListovi, false, QDate(godina, 1, 1), QDate(godina, 12, 31),
                                      false),
              2);
    EXPECT_EQ(oznake, (QStringList{QString::fromUtf8("Prijemni list br. 1 - Dobavljač d.d. (0/2)"),
                                   QString::fromUtf8("Prijemni list br. 2 - Dobavljač d.d. (1/2)")}));
}

// One note whose stock part alone puts its supplier on the transit account opens the open-items
// card of purchasing on the transit item it has just written; a period run does not.
TEST_F(KnjizenjePrijemnihListova, ANotesSupplierOnTheTransitAccountOpensTheOpenItemsCard) {
    seam.allowUnscriptedNotices(true);
    pravilo("KnjizenjePrijemniListoviUlazniRacun", "0");
    pravilo("KnjizenjePrijemniListoviDobavljacNaPrijelazni", "1");
    db().Execute(
        "UPDATE KontniPlan SET VrstaKontaID = (SELECT ID FROM VrsteKonta WHERE Naziv = 'Analitički' LIMIT 1) "
        "WHERE Naziv = 'PrijelazniKonto' AND Konto LIKE '%-" +
        suf + "'");
    const QString racun = racunOd125("R-7");
    ASSERT_FALSE(racun.isEmpty());
    const QString a = napomena(1, "R-7", {}, {{25, "125", "0", "100"}});
    napomena(2, "R-7", {}, {{25, "125", "0", "100"}});
    QStringList kartice;
    auto posao = [&](const QString& zaglavlje) {
        ledger::automatsko::OkruzenjeKnjizenja o{*veza, ro, korisnikSkladista(), QDate::currentDate(),
                                                 {},    {}};
        o.OtvoriKarticu = [&](const QString& modul, const QString& konto, const QString& p,
                              const QString& s) { kartice << modul + "|" + konto + "|" + p + "|" + s; };
        ledger::automatsko::AutomatskoKnjizenje k(o);
        const int godina = QDate::currentDate().year();
        return k.KnjiziPrijemneListove(zaglavlje, prijemniListovi, false, QDate(godina, 1, 1),
                                       QDate(godina, 12, 31), false);
    };
    EXPECT_EQ(posao(a), 1);
    // The transit item: 100.00 purchase value credited to the supplier on the transit account.
    const QString prijelazna =
        tekst("SELECT s.ID::text || '|' || s.Potrazni::numeric(19, 2) FROM FinancijskoStavke s "
              "JOIN KontniPlan k ON k.ID = s.KontoID WHERE k.Naziv = 'PrijelazniKonto' AND "
              "s.ZaglavljeID = " +
              lit(racun) + " AND s.PoslovniPartnerID = " + lit(partner));
    ASSERT_TRUE(prijelazna.endsWith("|100.00")) << prijelazna.toStdString();
    const QString konto =
        tekst("SELECT KnjizenjePrijemniListoviPrijelazniKontoID::text FROM FakturiranjeDokumenti "
              "WHERE ID = " +
              lit(prijemniListovi));
    EXPECT_EQ(kartice,
              (QStringList{"Nabava|" + konto + "|" + tekst("SELECT " + lit(partner) + "::uuid::text") + "|" +
                           prijelazna.section('|', 0, 0)}));
    kartice.clear();
    EXPECT_EQ(posao({}), 1);
    EXPECT_TRUE(kartice.isEmpty());
}

// A note whose invoice the input-VAT book holds already (the supplier's R-3 of this year, posted in
// the journal) is left unposted with its note; the other note is posted.
TEST_F(KnjizenjePrijemnihListova, AnInvoiceAlreadyInTheUraBookIsNotPostedAgain) {
    seam.allowUnscriptedNotices(true);
    // Its number in the book with a leading blank.
    ASSERT_FALSE(racunOd125(" R-3").isEmpty());
    const QString a = napomena(1, "R-3", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25",
                               {{25, "125", "0", "100"}});
    const QString b = napomena(2, "R-4", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25",
                               {{25, "125", "0", "100"}});
    const int prije = seam.shown().size();
    EXPECT_EQ(period(), 1);
    ASSERT_EQ(seam.shown().size(), prije + 1);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("- Račun R-3 je već uvezen u knjigu URA."));
    EXPECT_EQ(status(a), "Z");
    EXPECT_EQ(status(b), "K");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoURA WHERE TRIM(BrojUlaznogRacuna) = 'R-3'"), "1");
}

// A supplier's credit note taken from the register into a goods-received note and posted: 10 screws
// back at 1,20 = 12,00 net, 25 % VAT 3,00, 15,00 in all. The invoice part takes all of it off: the
// supplier's credit -15,00, input VAT -3,00 and the invoice transit -12,00 on the debit side
// (-3,00 - 12,00 = -15,00, the voucher balances), and the book row holds -15,00 = -12,00 + -3,00
// under today's 25 % columns, as the credit note's own import into the book writes it.
TEST_F(KnjizenjePrijemnihListova, ACreditNoteTakenIntoANoteIsPostedOffTheSupplierAndTheUraBook) {
    seam.allowUnscriptedNotices(true);
    pravilo("KnjizenjePrijemniListoviPrijemniList", "0");
    const QString kod = "385" + suf;
    db().Execute("DELETE FROM FinancijskoUlazniERacuni; DELETE FROM PostavkeOpceERacuni");
    db().Execute("UPDATE RadneOrganizacije SET PorezniBroj = '12345678903' WHERE ID = " + lit(ro));
    db().Execute("UPDATE PoslovniPartneri SET PorezniBroj = '98765432106' WHERE ID = " + lit(partner));
    db().Execute("UPDATE FakturiranjeRoba SET BarCode = " + lit(kod) + " WHERE ID = " + lit(roba[0]));
    // The e-invoices' book of received invoices chosen by the administrator in "Postavke
    // automatskog knjiženja".
    {
        admin::TfrmPostavkeAutomatskogKnjizenja f(nullptr, testsupport::connOwner());
        ASSERT_TRUE(testsupport::upisiUPostavke(f, {{"DefKnjigaERacunaID_URA", knjigaURA}}));
        f.btnPotvrdiClick();
        ASSERT_EQ(f.result(), QDialog::Accepted) << seam.lastText().toStdString();
    }
    const QString danas = QDate::currentDate().toString(Qt::ISODate);
    const QString xml = ublOdobrenje(danas, "Dobavljač d.d.", "VIJAK M8", kod);
    const QString registar = skladisniId(
        "INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, BrojRacuna, PoslovniPartnerNaziv, Datum, "
        "IznosRacuna, eRacunXML) VALUES (" +
        lit(ro) + ", 'O-3', 'Dobavljač d.d.', CURRENT_DATE, -15, " + rtl::QuotedStr(xml) + ")");
    const goods::nabava::ERacunZaPrimku e =
        goods::nabava::UcitajERacunZaPrimku(*veza, ro, registar, QString());
    ASSERT_TRUE(e.greska.isEmpty()) << e.greska.toStdString();
    ASSERT_TRUE(e.odobrenje);
    ASSERT_EQ(e.stavke.size(), 1);
    ASSERT_EQ(e.stavke.first().robaID, roba[0]);
    const goods::nabava::RezultatPrimke r = goods::nabava::KnjiziPrimkuIzERacuna(
        *veza, e, {ro, pj, prijemniListovi, QDate::currentDate(), 0, korisnikSkladista()});
    ASSERT_EQ(r.stavki, 1);

    EXPECT_EQ(period(false, false), 1);
    const QString t = temeljnicaDokumenta(r.id);
    ASSERT_FALSE(t.isEmpty());
    const QString racun = QStringLiteral(" O-3");
    EXPECT_EQ(temeljnica(t),
              (QList<Redak>{{"URADobavljac", "0.00", "-15.00", QString::fromUtf8("Dobavljač d.d."), racun},
                            {"URAPretporez22", "-3.00", "0.00", "", racun},
                            {"URAPrijelazniKonto", "-12.00", "0.00", "", opisDokumenta("O-3", r.broj)}}));
    EXPECT_EQ(zbroj(t), "-15.00/-15.00");
    EXPECT_EQ(tekst("SELECT u.BrojUlaznogRacuna || '/' || u.UkupniIznos::numeric(19, 2) || '/' || "
                    "u.Osnovica25::numeric(19, 2) || '/' || u.Pretporez25MSO::numeric(19, 2) || '/' || "
                    "k.Naziv FROM FinancijskoURA u JOIN FinancijskoStavke s ON s.ID = u.StavkaID JOIN "
                    "KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
                    lit(t)),
              "O-3/-15.00/-12.00/-3.00/URADobavljac");
}

// Dependent costs of the header kept to four decimals (as a percentage of the invoice gives them)
// are posted to the cent, and the margin is what the rounded costs leave, so that the voucher
// balances. One item at 25 %: total charge 250,00, purchase value 150,00, VAT 250 / 1,25 * 0,25 =
// 50,00; the invoice 400,16 + 100,04 = 500,20 (supplier 500,20 credit = 100,04 + 400,16 debit).
//   transport 10,004 and customs 10,004 -> 10,00 + 10,00; margin 250 - 150 - 50 - 20,00 = 30,00;
//   transport 10,005 alone -> 10,01; margin 250 - 150 - 50 - 10,01 = 39,99.
// Each voucher: debit 500,20 + 250,00 = 750,20, credit 500,20 + 150 + costs + margin + 50 = 750,20.
TEST_F(KnjizenjePrijemnihListova, DependentCostsToFourDecimalsLeaveTheMarginSoTheVoucherBalances) {
    seam.allowUnscriptedNotices(true);
    const struct {
        const char* urBroj;
        const char* troskovi; // cost columns = their values
        QList<Redak> troskoviIRuc;
    } slucajevi[] = {
        {"R-21",
         "TTransportIznos;TCarinaIznos=10.004;10.004",
         {{"Transport", "0.00", "10.00", "", ""},
          {"Carina", "0.00", "10.00", "", ""},
          {"RUC", "0.00", "30.00", "", ""}}},
        {"R-22",
         "TTransportIznos=10.005",
         {{"Transport", "0.00", "10.01", "", ""}, {"RUC", "0.00", "39.99", "", ""}}},
    };
    QStringList napomene;
    int broj = 0;
    for (const auto& s : slucajevi) {
        const QString t = QString::fromLatin1(s.troskovi);
        napomene << napomena(++broj, s.urBroj,
                             "URUkupniIznos;UROsnovica22;URPretporez22MSO;" + t.section('=', 0, 0) +
                                 "=500.20;400.16;100.04;" + t.section('=', 1),
                             {{25, "250", "0", "150"}});
    }
    EXPECT_EQ(period(false, false), 2);
    broj = 0;
    for (const auto& s : slucajevi) {
        const QString n = napomene[broj++];
        const QString t = temeljnicaDokumenta(n);
        ASSERT_FALSE(t.isEmpty()) << s.urBroj;
        const QString racun = QStringLiteral(" ") + s.urBroj;
        const QString dok = opisDokumenta(s.urBroj, broj);
        QList<Redak> ocekivano = {
            {"URADobavljac", "0.00", "500.20", QString::fromUtf8("Dobavljač d.d."), racun},
            {"URAPretporez22", "100.04", "0.00", "", racun},
            {"URAPrijelazniKonto", "400.16", "0.00", "", dok},
            {"PrijelazniKonto", "0.00", "150.00", "", dok}};
        for (Redak r : s.troskoviIRuc) {
            r.opis = dok;
            ocekivano << r;
        }
        ocekivano << Redak{"PDV22", "0.00", "50.00", "", dok}
                  << Redak{"UkupnoZaduzenje", "250.00", "0.00", "", dok};
        EXPECT_EQ(temeljnica(t), ocekivano) << s.urBroj;
        EXPECT_EQ(zbroj(t), "750.20/750.20") << s.urBroj;
    }
}

// A supplier's credit note with its dependent costs on halves of a cent: the costs go away from zero
// to the cent as the positive ones do, and the margin is what they leave. One item at 25 %: total
// charge -250,00, purchase value -150,00, VAT -250 / 1,25 * 0,25 = -50,00; the invoice -400,16 +
// -100,04 = -500,20. Transport and customs -10,005 each -> -10,01 + -10,01 = -20,02; margin -250 +
// 150 + 50 + 20,02 = -29,98 (from the unrounded costs it would be -29,99 and the voucher a cent out).
// Debit -100,04 - 400,16 - 250,00 = -750,20; credit -500,20 - 150 - 20,02 - 29,98 - 50 = -750,20.
TEST_F(KnjizenjePrijemnihListova, ACreditNotesDependentCostsOnHalvesOfACentGoAwayFromZero) {
    seam.allowUnscriptedNotices(true);
    const QString n = napomena(1, "O-41",
                               "URUkupniIznos;UROsnovica22;URPretporez22MSO;TTransportIznos;TCarinaIznos="
                               "-500.20;-400.16;-100.04;-10.005;-10.005",
                               {{25, "-250", "0", "-150"}});
    EXPECT_EQ(period(false, false), 1);
    const QString t = temeljnicaDokumenta(n);
    ASSERT_FALSE(t.isEmpty());
    const QString racun = QStringLiteral(" O-41");
    const QString dok = opisDokumenta("O-41", 1);
    EXPECT_EQ(temeljnica(t),
              (QList<Redak>{{"URADobavljac", "0.00", "-500.20", QString::fromUtf8("Dobavljač d.d."), racun},
                            {"URAPretporez22", "-100.04", "0.00", "", racun},
                            {"URAPrijelazniKonto", "-400.16", "0.00", "", dok},
                            {"PrijelazniKonto", "0.00", "-150.00", "", dok},
                            {"Transport", "0.00", "-10.01", "", dok},
                            {"Carina", "0.00", "-10.01", "", dok},
                            {"RUC", "0.00", "-29.98", "", dok},
                            {"PDV22", "0.00", "-50.00", "", dok},
                            {"UkupnoZaduzenje", "-250.00", "0.00", "", dok}}));
    EXPECT_EQ(zbroj(t), "-750.20/-750.20");
}

// A note that carries its invoice but no purchase value yet (its goods at 0): the invoice part still
// balances, the invoice's base waiting on the invoice transit account for the goods' value. The
// invoice 100,00 + 25,00 = 125,00: supplier 125,00 credit, input VAT 25,00 and the invoice transit
// 100,00 debit; the stock part has nothing to post.
TEST_F(KnjizenjePrijemnihListova, AnInvoiceOnANoteWithoutPurchaseValueKeepsItsBaseOnTheTransitAccount) {
    seam.allowUnscriptedNotices(true);
    const QString n =
        napomena(1, "R-31", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25", {{25, "0", "0", "0"}});
    EXPECT_EQ(period(false, false), 1);
    const QString t = temeljnicaDokumenta(n);
    ASSERT_FALSE(t.isEmpty());
    const QString racun = QStringLiteral(" R-31");
    EXPECT_EQ(temeljnica(t),
              (QList<Redak>{{"URADobavljac", "0.00", "125.00", QString::fromUtf8("Dobavljač d.d."), racun},
                            {"URAPretporez22", "25.00", "0.00", "", racun},
                            {"URAPrijelazniKonto", "100.00", "0.00", "", opisDokumenta("R-31", 1)}}));
    EXPECT_EQ(zbroj(t), "125.00/125.00");
    EXPECT_EQ(status(n), "K");
}

// Input VAT that may not be deducted (half of it for a passenger car, all of it for entertainment)
// is part of what the goods cost: it goes with the invoice's base on the invoice transit account,
// never on an input-VAT account, and the voucher balances.
//   25 %: base 1000,00, VAT 250,00 of which 125,00 deductible and 125,00 not, invoice 1250,00;
//         supplier 1250,00 credit = input VAT 125,00 + transit 1000,00 + 125,00 = 1125,00 debit;
//         the goods: purchase value 1000,00, VAT 1250 / 1,25 * 0,25 = 250,00, charge 1250,00, no margin.
//   13 %: base 200,00, VAT 26,00 none of it deductible, invoice 226,00; supplier 226,00 credit =
//         transit 200,00 + 26,00 debit (no input-VAT line); the goods: purchase value 200,00,
//         VAT 226 / 1,13 * 0,13 = 26,00, charge 226,00.
// The book row keeps the split as the invoice gives it.
TEST_F(KnjizenjePrijemnihListova, NonDeductibleInputVatGoesWithTheGoodsCostAndTheVoucherBalances) {
    seam.allowUnscriptedNotices(true);
    const struct {
        const char* slucaj;
        const char* racun;
        Stavka stavka;
        QList<Redak> retci;
        const char* zbroj;
        const char* stopa;  // the book's columns of the rate
        const char* knjiga; // base/deductible/non-deductible
    } slucajevi[] = {
        {"half of 25 %",
         "URUkupniIznos;UROsnovica22;URPretporez22MSO;URPretporez22NMSO=1250;1000;125;125",
         {25, "1250", "0", "1000"},
         {{"URADobavljac", "0.00", "1250.00", "", ""},
          {"URAPretporez22", "125.00", "0.00", "", ""},
          {"URAPrijelazniKonto", "1125.00", "0.00", "", ""},
          {"PrijelazniKonto", "0.00", "1000.00", "", ""},
          {"PDV22", "0.00", "250.00", "", ""},
          {"UkupnoZaduzenje", "1250.00", "0.00", "", ""}},
         "2500.00/2500.00",
         "25",
         "1000.00/125.00/125.00"},
        {"all of 13 %",
         "URUkupniIznos;UROsnovica10;URPretporez10MSO;URPretporez10NMSO=226;200;0;26",
         {13, "226", "0", "200"},
         {{"URADobavljac", "0.00", "226.00", "", ""},
          {"URAPrijelazniKonto", "226.00", "0.00", "", ""},
          {"PrijelazniKonto", "0.00", "200.00", "", ""},
          {"PDV10", "0.00", "26.00", "", ""},
          {"UkupnoZaduzenje", "226.00", "0.00", "", ""}},
         "452.00/452.00",
         "13",
         "200.00/0.00/26.00"},
    };
    int broj = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        ++broj;
        const QString n =
            napomena(broj, "R-N" + QString::number(broj), QString::fromLatin1(c.racun), {c.stavka});
        EXPECT_EQ(period(false, false), 1);
        const QString t = temeljnicaDokumenta(n);
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(retciBezOpisa(t, false), c.retci);
        EXPECT_EQ(zbroj(t).toStdString(), c.zbroj);
        EXPECT_EQ(
            tekst(QStringLiteral("SELECT Osnovica%1::numeric(19, 2) || '/' || Pretporez%1MSO::numeric(19, "
                                 "2) || '/' || Pretporez%1NMSO::numeric(19, 2) FROM FinancijskoURA u JOIN "
                                 "FinancijskoStavke s ON s.ID = u.StavkaID WHERE s.ZaglavljeID = %2")
                      .arg(QLatin1String(c.stopa), lit(t)))
                .toStdString(),
            c.knjiga);
    }
}

// A note whose invoice is in the book of the domestic reverse charge (construction work, the
// buyer owes the VAT and deducts it again): the supplier is paid the base, the VAT it did not
// charge is owed on the account the posting settings name, and the voucher balances. The invoice
// is entered as the note's invoice dialog sums it, base and VAT.
//   all deductible: base 1000,00, VAT 250,00, invoice 1250,00; supplier 1250 - 250 = 1000,00 and
//         VAT owed 250,00 credit = input VAT 250,00 + transit 1000,00 debit;
//   half deductible: VAT 125,00 + 125,00; supplier 1000,00 and VAT owed 250,00 (the whole VAT)
//         credit = input VAT 125,00 + transit 1000,00 + 125,00 debit;
//   the goods: purchase value 1000,00, VAT 1250 / 1,25 * 0,25 = 250,00, charge 1250,00.
// Without the settings' account the note is left with its note and nothing is written.
TEST_F(KnjizenjePrijemnihListova, AReverseChargeInvoiceOwesItsVatAndPaysTheSupplierTheBase) {
    seam.allowUnscriptedNotices(true);
    ado::TADOConnection& administrator = testsupport::vlasnikVeze(db());
    if (tekst("SELECT count(*) FROM PostavkeOpce") == "0")
        administrator.Execute("INSERT INTO PostavkeOpce DEFAULT VALUES");
    const QString porezPPO =
        "{" +
        ledgertest::noviKonto(db(), "2403-" + suf, QString::fromUtf8("Sintetički"), "PDV PPO").toUpper() +
        "}";
    knjigaURA =
        isporuceniId("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa - tuzemni prijenos porezne obveze'");
    const QString dob = QString::fromUtf8("Dobavljač d.d.");
    const QList<Redak> roba = {{"PrijelazniKonto", "0.00", "1000.00", "", ""},
                               {"PDV22", "0.00", "250.00", "", ""},
                               {"UkupnoZaduzenje", "1250.00", "0.00", "", ""}};
    const struct {
        const char* slucaj;
        const char* racun;
        QList<Redak> retci;
        const char* knjiga; // total/base/deductible/non-deductible
    } slucajevi[] = {
        {"all deductible", "URUkupniIznos;UROsnovica22;URPretporez22MSO=1250;1000;250",
         QList<Redak>{{"URADobavljac", "0.00", "1000.00", dob, ""},
                      {"PDV PPO", "0.00", "250.00", "", ""},
                      {"URAPretporez22", "250.00", "0.00", "", ""},
                      {"URAPrijelazniKonto", "1000.00", "0.00", "", ""}} +
             roba,
         "1250.00/1000.00/250.00/0.00"},
        {"half deductible", "URUkupniIznos;UROsnovica22;URPretporez22MSO;URPretporez22NMSO=1250;1000;125;125",
         QList<Redak>{{"URADobavljac", "0.00", "1000.00", dob, ""},
                      {"PDV PPO", "0.00", "250.00", "", ""},
                      {"URAPretporez22", "125.00", "0.00", "", ""},
                      {"URAPrijelazniKonto", "1125.00", "0.00", "", ""}} +
             roba,
         "1250.00/1000.00/125.00/125.00"},
    };
    kontoPorezaTPPO(porezPPO);
    int broj = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        ++broj;
        const QString n = napomena(broj, "G-" + QString::number(broj), QString::fromLatin1(c.racun),
                                   {{25, "1250", "0", "1000"}});
        EXPECT_EQ(period(false, false), 1);
        const QString t = temeljnicaDokumenta(n);
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(retciBezOpisa(t), c.retci);
        EXPECT_EQ(zbroj(t).toStdString(), "2500.00/2500.00");
        // The book row as the invoice is entered, in the reverse-charge book, on the supplier's item.
        EXPECT_EQ(
            tekst("SELECT u.UkupniIznos::numeric(19, 2) || '/' || u.Osnovica25::numeric(19, 2) || '/' || "
                  "u.Pretporez25MSO::numeric(19, 2) || '/' || ISNULL(u.Pretporez25NMSO, 0)::numeric(19, "
                  "2) || '/' || (u.KnjigaID = " +
                  lit(knjigaURA) +
                  ")::text || '/' || s.RedniBroj FROM FinancijskoURA u JOIN "
                  "FinancijskoStavke s ON s.ID = u.StavkaID WHERE s.ZaglavljeID = " +
                  lit(t))
                .toStdString(),
            std::string(c.knjiga) + "/true/1");
    }
    // No account for the VAT owed: the note is left, with the setting named.
    kontoPorezaTPPO({});
    const QString n =
        napomena(9, "G-9", QString::fromLatin1(slucajevi[0].racun), {{25, "1250", "0", "1000"}});
    const int prije = seam.shown().size();
    EXPECT_EQ(period(false, true), 0);
    ASSERT_EQ(seam.shown().size(), prije + 1);
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("- Prijemni list br. 9 je u knjizi tuzemnog prijenosa porezne obveze, a nije "
                                "određen konto poreza (Postavke automatskog knjiženja -> Temeljnica TPPO -> "
                                "Ulazni TPPO)."));
    EXPECT_EQ(status(n), "Z");
    EXPECT_EQ(temeljnicaDokumenta(n), QString());
    // Nor is one needed for a note whose invoice in that book carries no VAT: base 1000,00, invoice
    // 1000,00; supplier 1000,00 credit = transit 1000,00 debit, the goods as above. The note left
    // before is left again, with its note alone.
    const QString bezPoreza = napomena(10, "G-10", QStringLiteral("URUkupniIznos;UROsnovica22=1000;1000"),
                                       {{25, "1250", "0", "1000"}});
    EXPECT_EQ(period(false, true), 1);
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8("- Prijemni list br. 9 je u knjizi")))
        << seam.lastText().toStdString();
    EXPECT_FALSE(seam.lastText().contains(QString::fromUtf8("br. 10"))) << seam.lastText().toStdString();
    EXPECT_EQ(status(bezPoreza), "K");
    const QString t = temeljnicaDokumenta(bezPoreza);
    ASSERT_FALSE(t.isEmpty());
    const QList<Redak> retci = retciBezOpisa(t);
    const QList<Redak> ocekivano = QList<Redak>{{"URADobavljac", "0.00", "1000.00", dob, ""},
                                                {"URAPrijelazniKonto", "1000.00", "0.00", "", ""}} +
                                   roba;
    EXPECT_EQ(retci, ocekivano);
    EXPECT_EQ(status(n), "Z");
}

} // namespace

// Two notes carrying the same invoice of the supplier (R-5 of this year) in one period run: the
// first takes it into the input-VAT book, the second is left unposted with its note, as a later
// run would leave it.
TEST_F(KnjizenjePrijemnihListova, OneInvoiceOnTwoNotesOfOneRunIsPostedOnce) {
    seam.allowUnscriptedNotices(true);
    const QString a = napomena(1, "R-5", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25",
                               {{25, "125", "0", "100"}});
    const QString b = napomena(2, "R-5", "URUkupniIznos;UROsnovica22;URPretporez22MSO=125;100;25",
                               {{25, "125", "0", "100"}});
    const int prije = seam.shown().size();
    EXPECT_EQ(period(), 1);
    ASSERT_EQ(seam.shown().size(), prije + 1);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("- Račun R-5 je već uvezen u knjigu URA."));
    EXPECT_EQ(status(a), "K");
    EXPECT_EQ(status(b), "Z");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoURA WHERE TRIM(BrojUlaznogRacuna) = 'R-5'"), "1");
    // Run again: the second stays where it is.
    EXPECT_EQ(period(), 0);
    EXPECT_EQ(status(b), "Z");
}

// The same kind of note posted by the program's own run, the card shown as the main window shows
// an MDI child: the open-items card of purchasing opens on the closing page of the transit item
// just written, and never on another open item of the supplier.
class KarticaPrijemnogLista : public KnjizenjePrijemnihListova {
protected:
    QString racun;

    void SetUp() override {
        KnjizenjePrijemnihListova::SetUp();
        seam.allowUnscriptedNotices(true);
        framework::izvjestaj::reportEnvironment().openMdiForm = [this](QWidget* w) {
            w->show();
            prozori.emplace_back(w);
        };
        pravilo("KnjizenjePrijemniListoviUlazniRacun", "0");
        pravilo("KnjizenjePrijemniListoviDobavljacNaPrijelazni", "1");
        db().Execute("UPDATE KontniPlan SET VrstaKontaID = (SELECT ID FROM VrsteKonta WHERE Naziv = "
                     "'Analitički' LIMIT 1) WHERE Naziv = 'PrijelazniKonto' AND Konto LIKE '%-" +
                     suf + "'");
        racun = racunOd125("R-8");
        ASSERT_FALSE(racun.isEmpty());
    }
    void TearDown() override {
        testsupport::connOwner().Execute("DELETE FROM FinancijskoPostavke WHERE UserID = (SELECT uid FROM "
                                         "sysusers WHERE name = " +
                                         lit(korisnikSkladista()) + ")");
        KnjizenjePrijemnihListova::TearDown();
    }
    // The note of invoice R-8 posted alone by the program's run; the card it opened.
    ledger::automatsko::TfrmFinancijskoKarticaOtvorenihStavaka* proknjizi() {
        funkcije::ZahtjevKnjizenja z;
        z.ZaglavljeID = napomena(1, "R-8", {}, {{25, "125", "0", "100"}});
        z.DokumentID = prijemniListovi;
        z.OdDatuma = z.DoDatuma = QDate::currentDate();
        EXPECT_EQ(funkcije::RutineKnjizenja::instance().Pokreni(
                      QString::fromLatin1(funkcije::kKnjiziPrijemneListove), z),
                  1);
        EXPECT_EQ(prozori.size(), 1u);
        auto* k = prozori.empty() ? nullptr
                                  : qobject_cast<ledger::automatsko::TfrmFinancijskoKarticaOtvorenihStavaka*>(
                                        prozori.front().get());
        EXPECT_TRUE(k);
        if (k) {
            EXPECT_EQ(k->FModul, "Nabava");
        }
        return k;
    }
    QString prijelazna(const QString& zaglavlje) {
        return tekst("SELECT s.ID FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
                     "k.Naziv = 'PrijelazniKonto' AND s.ZaglavljeID = " +
                     lit(zaglavlje));
    }
};

TEST_F(KarticaPrijemnogLista, TheProgramsRunOpensTheCardOnTheTransitItemsClosingPage) {
    auto* k = proknjizi();
    ASSERT_TRUE(k);
    const QString p = prijelazna(racun);
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(k->pcMain->currentWidget(), k->tsZatvaranje);
    EXPECT_EQ(QUuid::fromString(k->qZatvaranjeStavka->FieldByName("ID").AsString()), QUuid::fromString(p));
}

// The user's display period of the ledger ends yesterday: the card does not list today's transit
// item, only an older open one of the supplier. The card says no item is chosen and stays on its
// list; it offers no other item for closing.
TEST_F(KarticaPrijemnogLista, TheCardNeverOffersAnotherItemWhenTheTransitItemIsNotListed) {
    // Typed into his ledger settings window, whose row his booking of the invoice gave him.
    {
        ledger::TfrmFinancijskoPostavke postavke(nullptr, *veza, ledger::Financijsko());
        postavke.show();
        ASSERT_TRUE(
            testsupport::upisiUPostavke(postavke, {{"PrikazOdDatuma", QDate::currentDate().addDays(-30)},
                                                   {"PrikazDoDatuma", QDate::currentDate().addDays(-1)}}));
        postavke.btnPotvrdiClick();
        ASSERT_EQ(postavke.result(), QDialog::Accepted) << seam.lastText().toStdString();
    }
    ASSERT_EQ(tekst("SELECT count(*) FROM FinancijskoPostavke WHERE PrikazDoDatuma = CURRENT_DATE - 1"), "1");
    // The older item, 40,00 to the supplier on the transit account (against the invoice transit),
    // entered in the journal ten days ago.
    const QByteArray tranzit = ("109-" + suf).toLatin1(), prijelazni = ("108-" + suf).toLatin1();
    ASSERT_EQ(tekst("SELECT Konto FROM KontniPlan k JOIN FakturiranjeDokumenti d ON "
                    "d.KnjizenjePrijemniListoviPrijelazniKontoID = k.ID WHERE d.ID = " +
                    lit(prijemniListovi)),
              QString::fromLatin1(tranzit));
    testsupport::postaviRazdobljeKnjizenja(*veza);
    const QString starija =
        "{" +
        knjizenjetest::UnosTemeljnice("URA", QString::fromUtf8("Ulazni računi"), seam)
            .unesi(QDate::currentDate().addDays(-10), QString(),
                   {{tranzit.constData(), "0", "40", partner}, {prijelazni.constData(), "40", "0"}})
            .first.toUpper() +
        "}";
    ASSERT_FALSE(prijelazna(starija).isEmpty());
    auto* k = proknjizi();
    ASSERT_TRUE(k);
    EXPECT_NE(k->pcMain->currentWidget(), k->tsZatvaranje);
    EXPECT_EQ(seam.lastText(), "Niste odabrali niti jednu stavku.");
}

// A month of received invoices taken in with their goods-received notes, posted by the period run
// and filled into the VAT return as the bookkeeper does it. The supplier's account of the ordinary
// notes carries return position 301, that of the reverse-charge notes 304; worked by hand
// (booked base / base from VAT / VAT):
//   R-101 25 %: 1.000,00 + 250,00 = 1.250,00;     R-102 13 %: 200,00 + 26,00 = 226,00;
//   R-103 25 %: 400,00 + 50,00 deductible + 50,00 not = 500,00;
//   O-104 credit note 25 %: -80,00 + -20,00 = -100,00;
//   G-105 reverse charge 25 %: 2.000,00, VAT 500,00 owed and deducted.
//   III.2  200,00 / 26 / 0,13 = 200,00 / 26,00
//   III.3  1.000 + 400 - 80 = 1.320,00 / (250 + 50 - 20) / 0,25 = 1.120,00 / 280,00
//   III.4  2.000,00 / 2.000,00 / 500,00, and II.4 the same; every other line 0,00
//   II.   2.000,00 / 2.000,00 / 500,00;  III.  3.520,00 / 3.320,00 / 806,00
//   000 = I. 0,00 + II. 2.000,00 = 2.000,00;  IV. 500,00 - 806,00 = -306,00 (refund)
TEST_F(KnjizenjePrijemnihListova, AMonthOfReceivedInvoicesFillsTheInputVatOfTheReturnToTheCent) {
    seam.allowUnscriptedNotices(true);
    pravilo("KnjizenjePrijemniListoviPrijemniList", "0");
    db().Execute("UPDATE KontniPlan SET PDVPozicija_v201401 = '301' WHERE ID = " + lit(dobavljacKonto));
    const QString ispostava =
        skladisniId("INSERT INTO PorezneUpraveIspostave (Naziv, Broj) VALUES ('Zagreb - Centar', '3401')");
    db().Execute("UPDATE RadneOrganizacije SET Mjesto = 'Zagreb', Adresa = 'Ilica', Adresa_KucniBroj = '12', "
                 "PorezniBroj = '12345678903', PoreznaUpravaIspostavaID = " +
                 lit(ispostava) +
                 ", ImeKontaktOsobeKnjigovodstvo = 'Ana', PrezimeKontaktOsobeKnjigovodstvo = 'Horvat', "
                 "TelefonKontaktOsobeKnjigovodstvo = '01/234-5678', EmailKontaktOsobeKnjigovodstvo = "
                 "'ana.horvat@lipa.hr', ObracunPremaNaplacenimNaknadama = 0 WHERE ID = " +
                 lit(ro));
    napomena(1, "R-101", "URUkupniIznos;UROsnovica22;URPretporez22MSO=1250;1000;250",
             {{25, "1250", "0", "1000"}});
    napomena(2, "R-102", "URUkupniIznos;UROsnovica10;URPretporez10MSO=226;200;26", {{13, "226", "0", "200"}});
    napomena(3, "R-103", "URUkupniIznos;UROsnovica22;URPretporez22MSO;URPretporez22NMSO=500;400;50;50",
             {{25, "500", "0", "400"}});
    napomena(4, "O-104", "URUkupniIznos;UROsnovica22;URPretporez22MSO=-100;-80;-20",
             {{25, "-100", "0", "-80"}});
    EXPECT_EQ(period(false, false), 4);

    // The reverse-charge notes: their own book, supplier account and account of the VAT owed.
    ado::TADOConnection& administrator = testsupport::vlasnikVeze(db());
    if (tekst("SELECT count(*) FROM PostavkeOpce") == "0")
        administrator.Execute("INSERT INTO PostavkeOpce DEFAULT VALUES");
    const QString porezPPO =
        "{" +
        ledgertest::noviKonto(db(), "2403-" + suf, QString::fromUtf8("Sintetički"), "PDV PPO").toUpper() +
        "}";
    const QString dobavljacPPO =
        "{" +
        ledgertest::kontaUPlanu(
            db(), {{"2201-" + suf,
                    {{"Konto", "2201-" + suf},
                     {"Naziv", QString::fromUtf8("Dobavljač PPO")},
                     {"VrstaKontaID", tekst("SELECT ID FROM VrsteKonta WHERE Naziv = 'Analitički' LIMIT 1")},
                     {"PDVPozicija_v201401", "304"}}}})
            .value(0)
            .toUpper() +
        "}";
    pravilo("KnjizenjePrijemniListoviURADobavljacKontoID", lit(dobavljacPPO));
    knjigaURA =
        isporuceniId("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa - tuzemni prijenos porezne obveze'");
    kontoPorezaTPPO(porezPPO);
    const auto vrati = qScopeGuard([this] { kontoPorezaTPPO({}); });
    napomena(5, "G-105", "URUkupniIznos;UROsnovica22;URPretporez22MSO=2500;2000;500",
             {{25, "2500", "0", "2000"}});
    EXPECT_EQ(period(false, false), 1);

    const QDate danas = QDate::currentDate();
    const QDate od(danas.year(), danas.month(), 1);
    const QDate do_ = od.addMonths(1).addDays(-1);
    // Control, the amount as the file writes it, as the form shows it; every other amount is 0.
    const struct {
        const char* kontrola;
        const char* xml;
        const char* tekst;
    } ocekivano[] = {
        {"edt204osnDisable", "2000.00", "2.000,00"}, {"edt204osn", "2000.00", "2.000,00"},
        {"edt204pdv", "500.00", "500,00"},           {"edt302osnDisable", "200.00", "200,00"},
        {"edt302osn", "200.00", "200,00"},           {"edt302pdv", "26.00", "26,00"},
        {"edt303osnDisable", "1320.00", "1.320,00"}, {"edt303osn", "1120.00", "1.120,00"},
        {"edt303pdv", "280.00", "280,00"},           {"edt304osnDisable", "2000.00", "2.000,00"},
        {"edt304osn", "2000.00", "2.000,00"},        {"edt304pdv", "500.00", "500,00"},
    };
    QMap<QString, QString> xmlIznos, tekstIznos;
    for (const auto& o : ocekivano) {
        xmlIznos[o.kontrola] = o.xml;
        tekstIznos[o.kontrola] = QString::fromUtf8(o.tekst);
    }

    // The fill the return's screen runs, as the program user.
    tax::IznosiObrascaPDV iznosi;
    tax::DohvatiIznoseZa(*veza, QStringLiteral("Financijsko"), {ro, od, do_}, iznosi);
    for (const QString& k : tax::IznosiObrascaPDV::NaziviKontrola())
        EXPECT_EQ(iznosi.Iznos(k), *rtl::Currency::parse(xmlIznos.value(k, "0.00"))) << k.toStdString();

    // The return's form: the same lines, the totals, the figure to pay, and the file.
    auto* f = new tax::TfrmZajednickiIspis_ObrazacPDV_v202601(nullptr, "Financijsko knjigovodstvo", "PDV");
    prozori.emplace_back(f);
    f->RunCreate();
    f->show();
    f->dtpDatumOd->SetDate(od);
    f->dtpDatumDo->SetDate(do_);
    f->btnPopuniObrazac->click();
    for (const QString& k : tax::IznosiObrascaPDV::NaziviKontrola())
        EXPECT_EQ(f->Polje(k)->text(), tekstIznos.value(k, "0,00")) << k.toStdString();
    const std::pair<const char*, const char*> zbrojevi[] = {
        {"edt100osn", "0,00"},   {"edt200osnDisable", "2.000,00"}, {"edt200osn", "2.000,00"},
        {"edt200pdv", "500,00"}, {"edt300osnDisable", "3.520,00"}, {"edt300osn", "3.320,00"},
        {"edt300pdv", "806,00"}, {"edt000osn", "2.000,00"},        {"edt400pdv", "-306,00"}};
    for (const auto& [k, iznos] : zbrojevi)
        EXPECT_EQ(f->Polje(k)->text(), iznos) << k;
    f->btnPrikazi->click();
    const QString datoteka = f->DatotekaXml();
    ASSERT_TRUE(QFile::exists(datoteka)) << seam.lastText().toStdString();
    EXPECT_EQ(testsupport::greskeSheme(datoteka, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                     "/xsd/pdv-v11-0/ObrazacPDV-v11-0.xsd"),
              QString());
    QFile d(datoteka);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString b = QString::fromUtf8(d.readAll());
    const auto par = [](int kod, const char* osnovica, const char* porez) {
        return QStringLiteral(
                   "    <Podatak%1>\r\n      <Vrijednost>%2</Vrijednost>\r\n      <Porez>%3</Porez>\r\n"
                   "    </Podatak%1>")
            .arg(kod)
            .arg(QLatin1String(osnovica), QLatin1String(porez));
    };
    QStringList dijelovi = {"    <Podatak000>2000.00</Podatak000>",
                            "    <Podatak100>0.00</Podatak100>",
                            par(200, "2000.00", "500.00"),
                            par(204, "2000.00", "500.00"),
                            par(300, "3320.00", "806.00"),
                            par(301, "0.00", "0.00"),
                            par(302, "200.00", "26.00"),
                            par(303, "1120.00", "280.00"),
                            par(304, "2000.00", "500.00"),
                            "    <Podatak315>0.00</Podatak315>",
                            "    <Podatak400>-306.00</Podatak400>"};
    for (int kod = 305; kod <= 314; ++kod)
        dijelovi << par(kod, "0.00", "0.00");
    for (const QString& dio : dijelovi)
        EXPECT_TRUE(b.contains(dio)) << dio.toStdString();
}
