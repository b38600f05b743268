// The purchase document form offscreen as a program user: a receipt note from a supplier with
// its incoming invoice, a transport cost spread over three discounted items, selling prices by
// margin, closed, posted through the ledger's run and printed, the price list following; the
// header and items it refuses with nothing written. Figures are worked by hand.
#include "goods/nabava/TfrmNabavaKnjizenje.h"
#include "documents/Modul.h"
#include "documents/TfrmNabavaUnosSerijskihBrojeva.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/PravilaNabavnogDokumenta.h"
#include "goods/nabava/TfrmNabavaGeneriranjeDokumentaProdaje.h"
#include "goods/nabava/TfrmNabavaKnjizenjeDijalozi.h"
#include "goods/nabava/TfrmNabavaKnjizenjeTroskovi.h"
#include "goods/tests/IsporuceneVrste.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "masterdata/Modul.h"
#include "masterdata/Sifarnici.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/Modul.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "testsupport/SlikeProzora.h"

#include "framework/DataSetModel.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/Cp1250.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUuid>

namespace {

using goods::nabava::TfrmNabavaKnjizenje;

// With WELMO_SCREENSHOT_DIR set, the form as it stands is saved there.
void slika(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.resize(1400, 900);
    QApplication::processEvents();
    w.grab().save(dir + "/" + ime);
}

class NabavaKnjizenje : public SkladisniDokumentFixture {
protected:
    // A book of received invoices kept out of the VAT return, which the clerk who keeps the
    // registers adds in the input books' register (its name made unique to the test); its key as
    // the data layer shows it.
    static QString knjigaIzvanObrasca(const QString& naziv) {
        const QString ime = naziv + " " + QUuid::createUuid().toString().mid(1, 6);
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        {
            ledger::pdv::TfrmFinancijskoKnjige f(nullptr, QStringLiteral("Financijsko knjigovodstvo"),
                                                 QStringLiteral("URA"));
            f.RunCreate();
            f.show();
            framework::Guard([&] {
                f.qMain->Append();
                f.qMain->FieldByName("Naziv").SetAsString(ime);
                f.qMain->FieldByName("NeUlaziUPDVObrazac").SetAsBoolean(true);
                poruke.answer(QMessageBox::Yes, "Želite spremiti promjene?");
                f.qMain->Post();
            });
        }
        return isporuceniId("PorezneKnjige", "Naziv = " + rtl::QuotedStr(ime));
    }
    // The shipped sales currency of the ISO code, its rates of other tests gone (by the owner, who
    // keeps the register clean between suites).
    static QString valutaBezTecajeva(const char* iso) {
        const QString id = isporuceniId("FakturiranjeValute",
                                        "TroslovnaOznaka = " + rtl::QuotedStr(QString::fromLatin1(iso)));
        testsupport::connOwner().Execute("DELETE FROM FakturiranjeTecajevi WHERE ValutaID = " + lit(id));
        return id;
    }
    // The day's rates of a currency as the clerk types them from his bank's list into the
    // purchasing menu's "Tečajevi" register (days counted from today).
    static void upisiTecajeve(const QString& valuta, const QList<QPair<QDate, double>>& tecajevi) {
        testsupport::ScriptedDialogs poruke;
        auto f = std::make_unique<masterdata::TfrmSifarnik>(
            nullptr, QStringLiteral("Nabava"), *masterdata::NadjiSifarnik("TfrmFakturiranjeTecajevi"));
        f->RunCreate();
        f->show();
        for (const auto& [datum, tecaj] : tecajevi) {
            f->dbnCommand->Button(framework::nbInsert)->click();
            f->qMain->FieldByName("Datum").SetAsDate(datum);
            f->qMain->FieldByName("ValutaID").SetAsString(valuta);
            f->qMain->FieldByName("Tecaj").SetAsFloat(tecaj);
            f->dbnPC->Button(framework::nbPost)->click();
            ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
        }
    }
    QString prijemniListovi;
    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        // The price-change record a receipt writes when it changes a selling price, as shipped.
        isporucenaVrsta("Zapisnik o promjeni cijena", "ZPC", "Zapisnik o promjeni cijena");
        db().Execute(
            "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja; "
            "DELETE FROM NabavaPostavke");
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1 WHERE ID = " + lit(pj));
        db().Execute("UPDATE RadneOrganizacije SET NabavaDefaultPoslovnaJedinicaID = " + lit(pj) +
                     " WHERE ID = " + lit(ro));
        // The shipped receipt notes: a debit kind, posted as incoming invoices.
        prijemniListovi = isporucenaVrsta("Prijemni listovi", "PL", "Prijemni list");
        // The storekeeper's purchasing period, this year, typed into his purchasing settings.
        ASSERT_TRUE(upisiPostavkeNabave(*veza, QDate(QDate::currentDate().year(), 1, 1),
                                        QDate(QDate::currentDate().year(), 12, 31)));
    }
    void TearDown() override {
        funkcije::RutineKnjizenja::instance().Ukloni("KnjiziPrijemneListove");
        SkladisniDokumentFixture::TearDown();
    }
    TfrmNabavaKnjizenje* nabava() { return qobject_cast<TfrmNabavaKnjizenje*>(forma.data()); }
    // The form as the ribbon opens it on a kind: "Prijemni list" kept to the plain receipt notes,
    // "Povratnica dobavljaču" on the kind of that name without a restriction.
    void otvoriNabavu(const QString& vrsta = QStringLiteral("Prijemni listovi")) {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        framework::FormArgs args;
        args.Modul = "Nabava";
        args.VrijednostFiltera = vrsta;
        forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
            framework::FormRegistry::instance().create("TfrmNabavaKnjizenje", nullptr, args));
        ASSERT_TRUE(nabava());
        forma->show();
        QApplication::setActiveWindow(forma);
        if (vrsta != QLatin1String("Prijemni listovi"))
            return;
        forma->postaviVrstuDokumenta(
            "Klasa = 'Prijemni list' AND InterniPrijemniList = 0 AND KomisioniPrijemniList = 0",
            "Prijemni listovi", {});
    }
    void stavka(const QString& robaID, double kolicina, double cijena, double rabat, double ruc) {
        ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
        postavi(s("RobaID"), robaID);
        postavi(s("UlaznaKolicina"), kolicina);
        postavi(s("UlaznaCijena"), cijena);
        postavi(s("UlazniRabatPosto"), rabat);
        postavi(s("RUCPosto"), ruc);
        tipka(Qt::Key_F12);
    }
    // The stored chain of the goods' item, joined by "/".
    QString lanac(const QString& robaID) {
        return tekst(
            "SELECT UlaznaKolicina || '/' || UlazniRabatCijena || '/' || UlaznaCijenaBezPDVa || '/' || "
            "TTransportPosto || '/' || TTransportCijena || '/' || TTransportIznos || '/' || "
            "UlaznaNabavnaCijena || '/' || UlaznaNabavnaCijenaIznos || '/' || RUCCijena || '/' || RUCPosto "
            "|| '/' || ProdajnaCijenaBezPDVa || '/' || ProdajnaCijenaSPDVom || '/' || ProdajniIznosSPDVom "
            "FROM FakturiranjeStavke WHERE RobaID = " +
            lit(robaID));
    }
    QString izvjestaj() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        return f.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(f.readAll()) : QString();
    }
    // The sales side a sales document needs: the invoices' kind, a buyer, a clerk, a payment method.
    struct Prodaja {
        QString racuni, kupac, djelatnik, nacin;
    };
    Prodaja prodaja() {
        return {isporucenaVrsta("Računi", "R", "Računi"),
                skladisniId("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac j.d.o.o.')"),
                skladisniId("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Ana')"),
                // The shipped payment method (the administration's code list).
                "{" +
                    db().ExecuteScalar("SELECT ID FROM FakturiranjeNaciniPlacanja WHERE Oznaka = 'T'")
                        .toString()
                        .toUpper() +
                    "}"};
    }
};

TEST_F(NabavaKnjizenje, AReceiptNoteWithItsInvoiceCostsAndMarginsIsClosedPostedAndPrinted) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    EXPECT_EQ(forma->Caption(), QString::fromUtf8("Nabava - Knjiženje: Prijemni listovi"));
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("URBroj"), "R-77/1");
    // The invoice of 484,83: the 25 % base 387,864, its tax 96,966, the purchase value the base.
    postavi(z("URUkupniIznos"), 484.83);
    EXPECT_DOUBLE_EQ(z("UROsnovica22").AsFloat(), 387.864);
    EXPECT_DOUBLE_EQ(z("URPretporez22MSO").AsFloat(), 96.966);
    EXPECT_DOUBLE_EQ(z("NabavniIznos").AsFloat(), 387.864);
    // Transport of 5 % of the purchase value.
    postavi(z("TTransportPosto"), 5);
    EXPECT_DOUBLE_EQ(z("TTransportCijena").AsFloat(), 19.3932);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // Each item takes the 5 %: 12,50 less 10 % = 11,25 + 0,5625 transport; 7,99 less 5 % = 7,5905 +
    // 0,3795; 100 less 2 % = 98 + 4,90. The margins: 30 %, 25 %, 20 % of the cost, the selling price
    // with VAT to the cent and the margin after it.
    stavka(roba[0], 10, 12.5, 10, 30);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    tipka(Qt::Key_Plus);
    stavka(roba[1], 4, 7.99, 5, 25);
    tipka(Qt::Key_Plus);
    postavi(s("RobaID"), roba[2]);
    postavi(s("UlaznaKolicina"), 2.5);
    postavi(s("UlaznaCijena"), 100);
    postavi(s("UlazniRabatPosto"), 2);
    postavi(s("RUCPosto"), 20);
    slika(*forma, "nabava-knjizenje-stavka.png");
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    slika(*forma, "nabava-knjizenje-stavke.png");
    EXPECT_EQ(lanac(roba[0]).toStdString(), "10.0000/1.2500/11.2500/5.000000/0.5625/5.6250/11.8125/118.1250/"
                                            "3.5475/30.0317/15.3600/19.2000/192.0000");
    EXPECT_EQ(
        lanac(roba[1]).toStdString(),
        "4.0000/0.3995/7.5905/5.000000/0.3795/1.5180/7.9700/31.8800/1.9900/24.9686/9.9600/12.4500/49.8000");
    EXPECT_EQ(lanac(roba[2]).toStdString(), "2.5000/2.0000/98.0000/5.000000/4.9000/12.2500/102.9000/257.2500/"
                                            "20.5800/20.0000/123.4800/154.3500/385.8750");
    // The transport spread: 5,625 + 1,518 + 12,25 = 19,393 of the invoice's 19,3932.
    EXPECT_EQ(tekst("SELECT sum(TTransportIznos) FROM FakturiranjeStavke"), "19.3930");
    // Every saved item is the goods' current price in the unit's valid list, made for it.
    EXPECT_EQ(tekst("SELECT string_agg(round(s.CijenaSPDV::numeric, 2)::text, ',' ORDER BY s.RedniBroj) FROM "
                    "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = "
                    "s.ZaglavljeID WHERE z.Vazeci = 1 AND z.PoslovnaJedinicaID = " +
                    lit(pj) + " AND s.PrimkaID IS NOT NULL"),
              "19.20,12.45,154.35");

    // Closed, then posted: without the ledger's run the command names it and nothing changes.
    forma->btnZaglavljaClick();
    tipka(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "Z");
    slika(*forma, "nabava-knjizenje-zaglavlja.png");
    tipka(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(seam.lastText().contains("KnjiziPrijemneListove")) << seam.lastText().toStdString();
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "Z");
    funkcije::ZahtjevKnjizenja zatrazeno;
    funkcije::RutineKnjizenja::instance().Registriraj(
        "KnjiziPrijemneListove", [&](const funkcije::ZahtjevKnjizenja& zk) {
            zatrazeno = zk;
            // The posting writes its voucher with the status; the stand-in marks it as the owner.
            framework::StatusiKnjizenja(testsupport::connOwner())
                .PostaviStatus("FakturiranjeZaglavlja", zk.ZaglavljeID, "K");
            return 1;
        });
    forma->btnKnjizi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Prijemni list je proknjižen."));
    EXPECT_EQ(zatrazeno.ZaglavljeID, z("ID").AsString());
    EXPECT_EQ(zatrazeno.DokumentID, prijemniListovi);
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "K");

    // Printed with the invoice, the items' figures and the recapitulation.
    forma->btnPregled->click();
    ASSERT_EQ(prozori.size(), 1u) << seam.lastText().toStdString();
    const QString html = izvjestaj();
    for (const char* dio :
         {"Prijemni listovi br. 1", "Dobavljač d.d.", "R-77/1", "484,83", "Vijak M8", "192,00", "Matica M8",
          "49,80", "Brtva", "385,88", "REKAPITULACIJA:", "Nabavna vrijednost:", "407,26",
          "Ukupno zaduženje:", "627,68", "Zavisni troškovi:", "19,39"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio;
}

// "Generiraj dokument prodaje" of the purchase document window: an open receipt note is refused;
// a closed one becomes a sales document for the buyer chosen in the dialog, one item per received
// item in the same goods and quantities, numbered 1, 2 in the note's order.
TEST_F(NabavaKnjizenje, AClosedReceiptNoteBecomesASalesDocumentForABuyer) {
    seam.allowUnscriptedNotices(true);
    const Prodaja p = prodaja();
    const QString racuni = p.racuni, kupac = p.kupac, djelatnik = p.djelatnik, nacin = p.nacin;
    otvoriNabavu();
    novoZaglavlje();
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(roba[2], 4, 10, 0, 20);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    tipka(Qt::Key_Plus);
    stavka(roba[0], 7.5, 2, 0, 20);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();

    forma->mnuGenerirajDokumentProdaje->trigger();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Da bi obavili ovu obradu status dokumenta mora biti zaključen"));
    forma->btnZaglavljaClick();
    tipka(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(z("StatusKnjizenja").AsString(), "Z");
    bool otvoren = false;
    seam.onShownDialog([&](QDialog& d) {
        auto* g = qobject_cast<goods::nabava::TfrmNabavaGeneriranjeDokumentaProdaje*>(&d);
        ASSERT_TRUE(g);
        otvoren = true;
        g->qParametri->Edit();
        g->qParametri->FieldByName("PoslovnaJedinicaID").SetAsString(pj);
        g->qParametri->FieldByName("DokumentID").SetAsString(racuni);
        g->qParametri->FieldByName("PoslovniPartnerID").SetAsString(kupac);
        g->qParametri->FieldByName("FakturiraID").SetAsString(djelatnik);
        g->qParametri->FieldByName("NacinPlacanjaID").SetAsString(nacin);
        for (framework::TKWLookupEdit* e :
             {g->lePoslovnaJedinica, g->leDokument, g->lePoslovniPartner, g->leFakturira, g->leNacinPlacanja})
            e->PrikaziPolje();
        g->btnPrikazi->click();
    });
    forma->mnuGenerirajDokumentProdaje->trigger();
    EXPECT_TRUE(otvoren);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta izlaza je obavljeno."));
    EXPECT_EQ(tekst("SELECT count(*) || '|' || min(p.Naziv1) FROM FakturiranjeZaglavlja z JOIN "
                    "PoslovniPartneri p ON p.ID = z.PoslovniPartnerID WHERE z.DokumentFakturiranjaID = " +
                    lit(racuni)),
              QString::fromUtf8("1|Kupac j.d.o.o."));
    EXPECT_EQ(
        tekst("SELECT string_agg(s.RedniBroj || ':' || r.Naziv || ':' || s.IzlaznaKolicina::numeric(19, 3), "
              "',' ORDER BY s.RedniBroj) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
              "s.ZaglavljeID JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE z.DokumentFakturiranjaID = " +
              lit(racuni)),
        "1:Brtva:4.000,2:Vijak M8:7.500");
}

// A kind that posts the invoice refuses a receipt whose invoice data is not complete, naming
// every piece missing, and asks nothing of the ledger.
TEST_F(NabavaKnjizenje, PostingRefusesAnIncompleteIncomingInvoice) {
    seam.allowUnscriptedNotices(true);
    int pozvano = 0;
    funkcije::RutineKnjizenja::instance().Registriraj(
        "KnjiziPrijemneListove", [&](const funkcije::ZahtjevKnjizenja&) { return ++pozvano; });
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("URUkupniIznos"), 125);
    // The invoice date and the shipped book of incoming invoices a new header takes, cleared as the
    // user may.
    EXPECT_EQ(z("URKnjigaID").AsString(),
              isporuceniId("PorezneKnjige", QString::fromUtf8("Naziv = 'Knjiga ulaznih računa'")));
    postavi(z("URDatum"), QVariant());
    postavi(z("URKnjigaID"), QVariant());
    tipka(Qt::Key_F12);
    framework::Guard([&] { forma->qStavke->Cancel(); });
    forma->btnZaglavljaClick();
    const int prije = seam.shown().size();
    tipka(Qt::Key_K, Qt::ControlModifier);
    QStringList poruke;
    for (int i = prije; i < seam.shown().size(); ++i)
        poruke << seam.shown()[i].text;
    EXPECT_EQ(
        poruke,
        QStringList({QString::fromUtf8("Knjiženje nije omogućeno: nije definirana knjiga ulaznih računa!"),
                     QString::fromUtf8("Knjiženje nije omogućeno - nije upisan datum knjiženja u knjigu "
                                       "ulaznog računa!"),
                     QString::fromUtf8("Knjiženje nije omogućeno - nije upisan datum dokumenta ulaznog "
                                       "računa!")}));
    EXPECT_EQ(pozvano, 0);
}

// The posting check the form asks of the purchase document model: on the shipped receipt notes,
// which post the invoice, each missing piece of the invoice is refused with the field it names, in
// the order the form tells them; the shipped stock receipts post no invoice and ask for none.
TEST_F(NabavaKnjizenje, ThePostingCheckNamesEveryMissingPieceOfTheInvoiceWithItsField) {
    const QString knjiga =
        QString::fromUtf8("Knjiženje nije omogućeno: nije definirana knjiga ulaznih računa!");
    const QString datum =
        QString::fromUtf8("Knjiženje nije omogućeno - nije upisan datum knjiženja u knjigu ulaznog računa!");
    const QString dokument =
        QString::fromUtf8("Knjiženje nije omogućeno - nije upisan datum dokumenta ulaznog računa!");
    const QString iznos =
        QString::fromUtf8("Knjiženje nije omogućeno - nije upisan ukupan iznos računa u knjigu URA!");
    const struct {
        const char* slucaj;
        QString vrsta;
        bool knjiga, datum, dokument, iznos;
        QStringList poruke, polja;
    } slucajevi[] = {
        {"complete invoice", prijemniListovi, true, true, true, true, {}, {}},
        {"no book", prijemniListovi, false, true, true, true, {knjiga}, {"URKnjigaID"}},
        {"no total", prijemniListovi, true, true, true, false, {iznos}, {"URUkupniIznos"}},
        {"no dates",
         prijemniListovi,
         true,
         false,
         false,
         true,
         {datum, dokument},
         {"URDatum", "URDatumDokumenta"}},
        {"nothing",
         prijemniListovi,
         false,
         false,
         false,
         false,
         {knjiga, datum, dokument, iznos},
         {"URKnjigaID", "URDatum", "URDatumDokumenta", "URUkupniIznos"}},
        {"stock receipt", primke, false, false, false, false, {}, {}},
    };
    const goods::nabava::PravilaNabavnogDokumenta model(*veza);
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        goods::nabava::KnjizenjeZaglavlja z;
        z.dokumentID = c.vrsta;
        z.imaKnjigu = c.knjiga;
        z.imaDatum = c.datum;
        z.imaDatumDokumenta = c.dokument;
        z.imaUkupniIznos = c.iznos;
        QStringList poruke, polja;
        for (const framework::Odbijanje& o : model.ProvjeriKnjizenje(z)) {
            poruke << o.poruka;
            polja << o.polje;
        }
        EXPECT_EQ(poruke, c.poruke);
        EXPECT_EQ(polja, c.polja);
    }
}

// The invoice date typed on the header ("Datum računa:") is the invoice's own date the posting
// needs, with its due date 15 days on: the posting no longer refuses a date the dialog seemed to
// show.
// A document written whole without the screen (the generators' path) is refused before a number is
// taken or a row written: the header's unit and supplier first, then an item by its line number.
TEST_F(NabavaKnjizenje, AWholeDocumentSaveIsRefusedBeforeAnythingIsWritten) {
    const QDate datum(QDate::currentDate().year(), 3, 1);
    struct Slucaj {
        const char* slucaj;
        QString jedinica, dobavljac, robaDruge;
        QString poruka, polje;
    };
    const Slucaj slucajevi[] = {
        {"no unit", {}, partner, roba[1], "Niste izabrali poslovnu jedinicu.", "PoslovnaJedinicaID"},
        {"no supplier", pj, {}, roba[1], "Niste izabrali poslovnog partnera.", "PoslovniPartnerID"},
        {"the second item without goods", pj, partner, {}, "Stavka 2: Niste upisali: Roba/usluga", "RobaID"},
        {"a whole document", pj, partner, roba[1], {}, {}},
    };
    goods::nabava::PravilaNabavnogDokumenta model(*veza);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        goods::nabava::NoviNabavniDokument d;
        d.kljuc = {prijemniListovi, ro, c.jedinica, datum};
        d.poslovniPartnerID = c.dobavljac;
        d.URBroj = "R-7";
        d.URDatum = datum;
        d.korisnik = korisnikSkladista();
        QList<goods::nabava::NovaStavkaNabave> stavke;
        for (const QString& r : {roba[0], c.robaDruge}) {
            goods::nabava::NovaStavkaNabave st;
            st.robaID = r;
            st.robaNaziv = "Stavka";
            st.kolicina = rtl::Currency::fromInt(4);
            st.cijena = rtl::Currency::fromInt(10);
            stavke << st;
        }
        const goods::nabava::SpremljeniNabavniDokument r = model.Spremi(d, stavke);
        EXPECT_EQ(r.odbijanje.poruka, c.poruka);
        EXPECT_EQ(r.odbijanje.polje, c.polje);
        const int zaglavlja =
            tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE URBroj = 'R-7'").toInt();
        if (c.poruka.isEmpty()) {
            EXPECT_EQ(r.broj, 1);
            EXPECT_EQ(zaglavlja, 1);
            EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(r.id)),
                      QString("2"));
        } else {
            EXPECT_TRUE(r.id.isEmpty());
            EXPECT_EQ(zaglavlja, 0);
        }
    }
}

TEST_F(NabavaKnjizenje, TheInvoiceDateTypedOnTheHeaderIsTheDateThePostingNeeds) {
    seam.allowUnscriptedNotices(true);
    funkcije::RutineKnjizenja::instance().Registriraj("KnjiziPrijemneListove",
                                                      [&](const funkcije::ZahtjevKnjizenja&) { return 0; });
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("URUkupniIznos"), 125);
    const QDate racun = z("Datum").AsDate().addDays(-3);
    postavi(z("URDatum"), QDateTime(racun, QTime(0, 0)));
    tipka(Qt::Key_F12);
    framework::Guard([&] { forma->qStavke->Cancel(); });
    forma->btnZaglavljaClick();
    EXPECT_EQ(z("URDatumDokumenta").AsDate(), racun) << seam.lastText().toStdString();
    EXPECT_EQ(z("URValuta").AsDate(), racun.addDays(15));
    const int prije = seam.shown().size();
    tipka(Qt::Key_K, Qt::ControlModifier);
    for (int i = prije; i < seam.shown().size(); ++i)
        EXPECT_FALSE(seam.shown()[i].text.contains(QString::fromUtf8("datum dokumenta")))
            << seam.shown()[i].text.toStdString();
}

// An invoice of goods at 25 % and at 13 % entered on the header, as typed: 570,00 at 25 % takes
// 142,50 of input VAT and 240,00 at 13 % takes 31,20 (hand-worked), and the invoice's split meets
// its total 983,70.
TEST_F(NabavaKnjizenje, TheHeaderTakesTheInvoicesThirteenPerCentBaseBesideItsTwentyFive) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 1 WHERE ID = " + lit(ro));
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    ASSERT_TRUE(nabava()->dbeUROsnovica10);
    for (auto [e, polje, tekst] : {std::tuple{nabava()->dbeUROsnovica22, "UROsnovica22", "570,00"},
                                   std::tuple{nabava()->dbeUROsnovica10, "UROsnovica10", "240,00"}}) {
        SCOPED_TRACE(polje);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, tekst);
        e->UpdateRecord();
        emit e->editingFinished();
    }
    EXPECT_EQ(z("URPretporez22MSO").AsCurrency().toSqlString(), "142.5000");
    EXPECT_EQ(z("URPretporez10MSO").AsCurrency().toSqlString(), "31.2000");
    EXPECT_EQ(nabava()->dbeURPretporez10->text(), "31,20");
    EXPECT_EQ(nabava()->UkupnoURA().toSqlString(), "983.7000");
}

// The incoming-invoice fields follow the note's lines by their rates. 57 pieces at 10,00 of goods at
// 25 % and 24 at 10,00 of goods at 13 %: 570,00 at 25 % takes 142,50 of input VAT, 240,00 at 13 %
// takes 31,20 (hand-worked), 983,70 in all, the purchase value 983,70 - 173,70 = 810,00. A total of
// 983,70 typed on the new header first splits as if all were 25 % (786,96 / 196,74: the lines are not
// there yet); closing the note takes the split from its lines, and a note whose total was not typed
// gets it from them too. Once the lines are there, a total typed splits by them.
TEST_F(NabavaKnjizenje, TheInvoiceSplitFollowsTheLinesRatesAndIsTakenAnewAtClosing) {
    seam.allowUnscriptedNotices(true);
    const QString pdv13 = isporuceniId("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDV13'");
    db().Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = " + lit(pdv13) +
                 " WHERE ID = " + lit(roba[1]));
    const auto iznos = [this](const char* polje) {
        return z(polje).AsCurrency().toSqlString().toStdString();
    };
    otvoriNabavu();
    for (const bool ukupnoUpisano : {true, false}) {
        SCOPED_TRACE(ukupnoUpisano ? "the total typed" : "no total typed");
        if (forma->qStavke->State() != ado::dsBrowse)
            framework::Guard([&] { forma->qStavke->Cancel(); });
        forma->btnZaglavljaClick();
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(z("PoslovniPartnerID"), partner);
        if (ukupnoUpisano) {
            postavi(z("URUkupniIznos"), 983.70);
            EXPECT_EQ(iznos("UROsnovica22"), "786.9600");
            EXPECT_EQ(iznos("URPretporez22MSO"), "196.7400");
        }
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        stavka(roba[0], 57, 10, 0, 0);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        tipka(Qt::Key_Plus);
        stavka(roba[1], 24, 10, 0, 0);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT sum(UlazniPDVIznos) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                        lit(z("ID").AsString())),
                  "173.7000");
        forma->btnZaglavljaClick();
        if (!ukupnoUpisano) {
            // The total typed now, in the URA dialog of the saved header, splits by the lines.
            framework::Guard([&] { forma->qZaglavlja->Edit(); });
            seam.onShownDialog([&](QDialog& d) {
                auto* e = d.findChild<framework::TDBEdit*>("dbeURUkupniIznos");
                ASSERT_TRUE(e);
                e->selectAll();
                QTest::keyClicks(e, "983,70");
                e->UpdateRecord();
                emit e->editingFinished();
                EXPECT_EQ(iznos("UROsnovica22"), "570.0000");
                EXPECT_EQ(iznos("URPretporez22MSO"), "142.5000");
                EXPECT_EQ(iznos("UROsnovica10"), "240.0000");
                EXPECT_EQ(iznos("URPretporez10MSO"), "31.2000");
                EXPECT_EQ(iznos("NabavniIznos"), "810.0000");
                d.findChild<QPushButton*>("btnPotvrdi")->click();
            });
            forma->findChild<QPushButton*>("btKnjigaURA")->click();
            EXPECT_EQ(seam.pendingAnswers(), 0);
            // Back to a total not typed, as the closing then finds it.
            postavi(z("URUkupniIznos"), QVariant());
            tipka(Qt::Key_F12);
            ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
            if (forma->qStavke->State() != ado::dsBrowse)
                framework::Guard([&] { forma->qStavke->Cancel(); });
            forma->btnZaglavljaClick();
        }
        tipka(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(z("StatusKnjizenja").AsString(), "Z") << seam.lastText().toStdString();
        EXPECT_EQ(iznos("UROsnovica22"), "570.0000");
        EXPECT_EQ(iznos("URPretporez22MSO"), "142.5000");
        EXPECT_EQ(iznos("UROsnovica10"), "240.0000");
        EXPECT_EQ(iznos("URPretporez10MSO"), "31.2000");
        EXPECT_EQ(iznos("URPretporez22NMSO"), "0.0000");
        EXPECT_EQ(iznos("UROsnovica23"), "0.0000");
        EXPECT_EQ(iznos("URUkupniIznos"), "983.7000");
        EXPECT_EQ(iznos("NabavniIznos"), "810.0000");
        EXPECT_EQ(nabava()->UkupnoURA().toSqlString(), "983.7000");
        // As stored, for the book and the posting.
        EXPECT_EQ(
            tekst("SELECT concat_ws('/', UROsnovica22, URPretporez22MSO, UROsnovica10, URPretporez10MSO) "
                  "FROM FakturiranjeZaglavlja WHERE ID = " +
                  lit(z("ID").AsString())),
            "570.0000/142.5000/240.0000/31.2000");
    }
}

// A clerk who may only open and look at purchasing and stock is told he may not close a receipt
// note before its incoming invoice is written from the lines: one message, the note stays open
// with its invoice columns as saved. Given the right to change purchasing documents again, the
// same command closes it with the 25 % base of its line, 57 × 10,00 = 570,00.
TEST_F(NabavaKnjizenje, AViewOnlyClerkIsToldBeforeTheInvoiceIsWrittenFromTheLines) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(roba[0], 57, 10, 0, 0);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    forma->btnZaglavljaClick();
    const QString id = z("ID").AsString();
    const auto stanje = [&] {
        return tekst("SELECT coalesce(s.Oznaka, '-') || '/' || coalesce(z.UROsnovica22::text, '-') FROM "
                     "FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID "
                     "WHERE z.ID = " +
                     lit(id));
    };
    // No total was typed: the saved header has no base yet.
    ASSERT_EQ(stanje().toStdString(), "-/-");

    for (const char* modul : {"Nabava", "Skladišno poslovanje"})
        for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
            oduzmiPravo(modul, pravo);
    seam.clear();
    seam.allowUnscriptedNotices(true);
    EXPECT_NO_THROW(tipka(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(seam.shown().size(), 1);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste ovlašteni."));
    EXPECT_EQ(stanje().toStdString(), "-/-");

    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE PravaModuli SET Izmjena = 1 WHERE UserID = (SELECT uid FROM sysusers WHERE name = " +
        rtl::QuotedStr(korisnikSkladista()) +
        ") AND ModulID = (SELECT ID FROM Moduli WHERE Naziv = 'Nabava')");
    dm->qPravaModuli.Requery();
    seam.clear();
    seam.allowUnscriptedNotices(true);
    tipka(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(stanje().toStdString(), "Z/570.0000") << seam.lastText().toStdString();
}

// The header grid of the purchasing form as the user sees it, once a note is saved and again after
// the kind is chosen anew: the status letter, date, number, supplier, the incoming invoice with its
// total to four decimals, the accompanying document; the audit columns are not shown.
TEST_F(NabavaKnjizenje, TheHeaderGridShowsTheInvoiceAndAccompanyingDocumentColumnsInItsOrder) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("URBroj"), "R-31");
    postavi(z("URUkupniIznos"), 1234.5);
    tipka(Qt::Key_F12);
    framework::Guard([&] { forma->qStavke->Cancel(); });
    forma->btnZaglavljaClick();
    const QStringList ocekivano = {
        "SK",         "Datum",      "Broj",        "Poslovni partner", "UR - Broj",
        "UR - Datum", "UR - Iznos", "Ulazni dok.", "Ulazni dok. br.",  "Ulazni dok. datum"};
    auto stupci = [&] {
        QStringList n;
        for (int i = 0; i < forma->grdZaglavlja->ColumnCount(); ++i)
            n << forma->grdZaglavlja->ColumnField(i)->DisplayLabel();
        return n;
    };
    for (const char* kada : {"saved", "kind chosen again"}) {
        SCOPED_TRACE(kada);
        const QStringList n = stupci();
        EXPECT_EQ(n.mid(0, ocekivano.size()), ocekivano);
        for (const char* skriven :
             {"Unio", "Vrijeme unosa", "Ažurirao", "Vrijeme ažuriranja", "Ul. dok. iznos"})
            EXPECT_FALSE(n.contains(QString::fromUtf8(skriven))) << skriven;
        const int iznos = static_cast<int>(n.indexOf("UR - Iznos"));
        ASSERT_GE(iznos, 0);
        EXPECT_EQ(forma->grdZaglavlja->Model()->data(
                      forma->grdZaglavlja->Model()->index(forma->grdZaglavlja->currentIndex().row(), iznos),
                      Qt::DisplayRole),
                  QVariant(QStringLiteral("1.234,5000")));
        forma->postaviVrstuDokumenta(
            "Klasa = 'Prijemni list' AND InterniPrijemniList = 0 AND KomisioniPrijemniList = 0",
            "Prijemni listovi", {});
    }
    // The lines show the selling figures of the columns added to them, titled, and none of the
    // other added columns.
    QStringList stavke;
    for (int i = 0; i < forma->grdStavke->ColumnCount(); ++i)
        if (!forma->grdStavke->isColumnHidden(i))
            stavke << forma->grdStavke->ColumnField(i)->FieldName() + ": " + forma->grdStavke->ColumnTitle(i);
    for (const char* st :
         {"RUCPosto: RUC %", "ProdajnaCijenaSPDVom: MPC", "ProdajniIznosSPDVom: Prodajni iznos s PDV-om"})
        EXPECT_TRUE(stavke.contains(QString::fromUtf8(st))) << st << "\n" << stavke.join(" | ").toStdString();
    for (const QString& st : stavke)
        for (const char* skriven :
             {"UlaznaCijenaUStranojValuti", "PovratnaNaknadaIznos", "ProdajnaCijenaBezPDVa"})
            EXPECT_FALSE(st.startsWith(QLatin1String(skriven) + QLatin1Char(':'))) << st.toStdString();
}

// A second receipt of the same goods on the same day with another selling price asks before it
// becomes the current price: No keeps the list as it was, Yes adds the new current row.
TEST_F(NabavaKnjizenje, ASameDayPriceAsksBeforeItReplacesTheCurrentOne) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    auto primka = [&](double ruc) {
        if (forma->qZaglavlja->State() != ado::dsBrowse)
            framework::Guard([&] { forma->qStavke->Cancel(); });
        forma->btnZaglavljaClick();
        tipka(Qt::Key_Plus);
        postavi(z("PoslovniPartnerID"), partner);
        tipka(Qt::Key_F12);
        stavka(roba[0], 1, 80, 0, ruc);
    };
    auto cjenik = [&] {
        return tekst("SELECT string_agg(round(CijenaSPDV::numeric, 2)::text, ',' ORDER BY RedniBroj) FROM "
                     "FakturiranjeProdajniCjenikStavke");
    };
    primka(25);
    ASSERT_EQ(cjenik(), "125.00") << seam.lastText().toStdString();
    seam.answer(QMessageBox::No, QString::fromUtf8("Postoji cijena sa istim datumom u cjeniku."));
    primka(50);
    EXPECT_EQ(cjenik(), "125.00");
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Trenutna prodajna cijena je: 125,00 (100,00)"));
    // The new price asks for the price-change record; cancelled, the price stands without one.
    seam.onShownDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Generiranje Zapisnika o promjeni cijena"));
        d.reject();
    });
    primka(40);
    EXPECT_EQ(cjenik(), "125.00,140.00");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE IzlazniDokumentID IS NOT NULL"), "0");
}

// A receipt note that changes the selling price writes the price-change record of the stock the old
// price applied to, in one transaction with the price. Hand-worked: the first note (1 at 80, margin
// 25 %) sets 125,00; the second (1 at 80, margin 40 %) 140,00 with VAT. The stock is then 2, the
// old price applied to 2 - 1 = 1; the old prices are the first note's: cost 80, margin 25 % = 20,
// 100 without and 125 with VAT. An entity that does not level prices writes no record.
TEST_F(NabavaKnjizenje, ANewSellingPriceWritesThePriceChangeRecordWithThePrice) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    auto primka = [&](double ruc) {
        forma->btnZaglavljaClick();
        tipka(Qt::Key_Plus);
        postavi(z("PoslovniPartnerID"), partner);
        tipka(Qt::Key_F12);
        stavka(roba[0], 1, 80, 0, ruc);
    };
    primka(25);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Postoji cijena sa istim datumom u cjeniku."));
    QString predlozeno, roba;
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<goods::nabava::TfrmPorukaInputZapisnik&>(d);
        roba = p.lblRoba->text();
        predlozeno = p.edtKolicina->text();
        p.findChildren<QPushButton*>().first()->click();
    });
    primka(40);
    EXPECT_EQ(roba, "Za Vijak M8");
    EXPECT_EQ(predlozeno, "1,000");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    const QString druga = s("ID").AsString();
    EXPECT_EQ(tekst("SELECT string_agg(round(CijenaSPDV::numeric, 2)::text, ',' ORDER BY RedniBroj) FROM "
                    "FakturiranjeProdajniCjenikStavke"),
              "125.00,140.00");
    EXPECT_EQ(
        tekst("SELECT round(s.UlaznaKolicina, 3) || '/' || round(s.StaraNabavnaCijena, 2) || '/' || "
              "round(s.StariRUCPosto::numeric, 2) || '/' || round(s.StaraRUCCijena, 2) || '/' || "
              "round(s.StaraProdajnaCijenaBezPDVa, 2) || '/' || round(s.StaraProdajnaCijenaSPDVom, 2) || "
              "'/' || round(s.ProdajnaCijenaSPDVom, 2) || '/' || d.Naziv FROM FakturiranjeStavke s JOIN "
              "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID = "
              "z.DokumentFakturiranjaID WHERE s.IzlazniDokumentID = " +
              lit(druga))
            .toStdString(),
        "1.000/80.00/25.00/20.00/100.00/125.00/140.00/Zapisnik o promjeni cijena");

    db().Execute("UPDATE RadneOrganizacije SET RobnoNeRadiAutomatskuNivelaciju = 1 WHERE ID = " + lit(ro));
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Postoji cijena sa istim datumom u cjeniku."));
    primka(50);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE IzlazniDokumentID IS NOT NULL"), "1");
    EXPECT_EQ(tekst("SELECT round(CijenaSPDV::numeric, 2) FROM FakturiranjeProdajniCjenikStavke ORDER BY "
                    "RedniBroj DESC LIMIT 1"),
              "150.00");
}

// The last-price panel follows the current item, and a price-change record takes the old prices of
// that item's goods. Hand-worked: the first note sets Vijak M8 (1 at 80, margin 25 %) to 125,00 and
// Matica M8 (1 at 40, margin 25 %) to 62,50 with VAT. On the second note both come again at the same
// prices (the list keeps its rows, nothing is asked); back on the Vijak item its margin goes to 40 %:
// 112,00 without and 140,00 with VAT. The record carries Vijak's old prices: cost 80, margin 25 % =
// 20, 100 without and 125 with VAT; the stock the old price applied to is 2 - 1 = 1.
TEST_F(NabavaKnjizenje, TheLastPricePanelFollowsTheCurrentItemAndTheRecordTakesItsGoodsOldPrices) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    auto nota = [&] {
        if (forma->qStavke->Active() && ado::InEditModes(forma->qStavke->State()))
            framework::Guard([&] { forma->qStavke->Cancel(); });
        forma->btnZaglavljaClick();
        tipka(Qt::Key_Plus);
        postavi(z("PoslovniPartnerID"), partner);
        tipka(Qt::Key_F12);
        for (const auto& [r, cijena] : {std::pair{0, 80.0}, std::pair{1, 40.0}}) {
            if (forma->qStavke->State() != ado::dsInsert)
                tipka(Qt::Key_Plus);
            stavka(roba[r], 1, cijena, 0, 25);
            ASSERT_EQ(forma->qStavke->State() == ado::dsBrowse || forma->qStavke->State() == ado::dsInsert,
                      true)
                << seam.lastText().toStdString();
        }
        framework::Guard([&] {
            if (ado::InEditModes(forma->qStavke->State()))
                forma->qStavke->Cancel();
        });
    };
    nota();
    nota();
    ASSERT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    auto* panel = nabava()->findChild<QLabel*>("lblZadnjaCijena");
    ASSERT_TRUE(panel);
    // The Matica item is current after the note; the panel shows Matica's price, then Vijak's.
    ASSERT_TRUE(forma->qStavke->Locate("RobaID", roba[1]));
    EXPECT_TRUE(panel->text().endsWith("MPC 62,50")) << panel->text().toStdString();
    ASSERT_TRUE(forma->qStavke->Locate("RobaID", roba[0]));
    EXPECT_TRUE(panel->text().endsWith("MPC 125,00")) << panel->text().toStdString();

    seam.answer(QMessageBox::Yes, QString::fromUtf8("Postoji cijena sa istim datumom u cjeniku."));
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<goods::nabava::TfrmPorukaInputZapisnik&>(d);
        EXPECT_EQ(p.lblRoba->text(), "Za Vijak M8");
        p.findChildren<QPushButton*>().first()->click();
    });
    framework::Guard([&] { forma->qStavke->Edit(); });
    postavi(s("RUCPosto"), 40);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(round(s.UlaznaKolicina, 3) || '/' || round(s.StaraNabavnaCijena, 2) || '/' || "
            "round(s.StariRUCPosto::numeric, 2) || '/' || round(s.StaraRUCCijena, 2) || '/' || "
            "round(s.StaraProdajnaCijenaBezPDVa, 2) || '/' || round(s.StaraProdajnaCijenaSPDVom, 2) || "
            "'/' || round(s.ProdajnaCijenaSPDVom, 2), ',') FROM FakturiranjeStavke s WHERE "
            "s.IzlazniDokumentID IS NOT NULL")
            .toStdString(),
        "1.000/80.00/25.00/20.00/100.00/125.00/140.00");
}

// A kind that leaves the price list alone asks before it adds a goods item the list has no price for,
// and otherwise only carries the receipt's cost and margin into the current row. A newer list not yet
// valid takes the price on its answer, and deleting the item that holds the current price asks first.
TEST_F(NabavaKnjizenje, ThePriceListsQuestionsDecideWhereThePriceIsWritten) {
    seam.allowUnscriptedNotices(true);
    postaviVrstu(
        prijemniListovi,
        [](ado::TDataSet& d) { d.FieldByName("NeAzurirajCijenuUProdajnomCjeniku").SetValue(1); }, "Nabava");
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    seam.answer(QMessageBox::No,
                QString::fromUtf8("Ovaj dokument ne ažurira cijenu u prodajnom cjeniku.\r\n\r\n"
                                  "Želite li ipak dodati cijenu za Vijak M8 u prodajni cjenik?"));
    stavka(roba[0], 1, 80, 0, 25);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke"), "0");
    // Answered Yes, the row is written without a link to the item.
    tipka(Qt::Key_Plus);
    seam.answer(QMessageBox::Yes, QString::fromUtf8("u prodajni cjenik?"));
    stavka(roba[1], 1, 8, 0, 25);
    EXPECT_EQ(tekst("SELECT round(CijenaSPDV::numeric, 2) || '/' || (PrimkaID IS NULL) FROM "
                    "FakturiranjeProdajniCjenikStavke"),
              "12.50/true");
    // A goods item with a current price: 80 at 30 % is a cost of 80 and a margin of 24; its selling
    // prices in the list stay 90 and 112,50.
    const QString cjenik = tekst("SELECT ZaglavljeID FROM FakturiranjeProdajniCjenikStavke");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena, "
        "RUC, Cijena, CijenaSPDV) VALUES (" +
        lit(cjenik) + ", 2, " + lit(roba[2]) + ", 70, 20, 90, 112.5)");
    tipka(Qt::Key_Plus);
    stavka(roba[2], 1, 80, 0, 30);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(
        tekst("SELECT round(NabavnaCijena, 2) || '/' || round(RUC, 2) || '/' || round(Cijena, 2) || '/' "
              "|| round(CijenaSPDV::numeric, 2) FROM FakturiranjeProdajniCjenikStavke WHERE RobaID = " +
              lit(roba[2])),
        "80.00/24.00/90.00/112.50");

    // The kind writes the price list again; a list dated ahead of the valid one, not yet valid, in
    // the valid one's currency (the home currency).
    postaviVrstu(
        prijemniListovi,
        [](ado::TDataSet& d) { d.FieldByName("NeAzurirajCijenuUProdajnomCjeniku").SetValue(0); }, "Nabava");
    forma->qFilter->Requery();
    const QDate naprijed = QDate::currentDate().addDays(10);
    const QString noviji =
        skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, Datum, Vazeci, ValutaID) SELECT " +
                    lit(ro) + ", " + lit(pj) + ", '" + naprijed.toString(Qt::ISODate) +
                    "', 0, ValutaID FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = " + lit(cjenik));
    seam.answer(QMessageBox::Yes,
                "Postoji cjenik novijeg datuma (" + naprijed.toString("dd.MM.yyyy") +
                    ") od trenutno važećeg cjenika.\r\nŽelite zapisati cijenu i u taj cjenik?");
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Cijena je već zapisana.\r\nŽelite zapisati cijenu i u "
                                                    "važeći cjenik?"));
    tipka(Qt::Key_Plus);
    stavka(roba[0], 2, 10, 0, 20);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    const QString stavkaID = s("ID").AsString();
    EXPECT_EQ(
        tekst("SELECT string_agg(round(s.CijenaSPDV::numeric, 2) || '@' || z.Vazeci, ',' ORDER BY z.Vazeci) "
              "FROM FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = "
              "s.ZaglavljeID WHERE s.PrimkaID = " +
              lit(stavkaID)),
        "15.00@0,15.00@1");

    // The item holds the current price: "No" keeps it, "Yes" deletes it with its price rows.
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite obrisati zapis?"));
    seam.answer(QMessageBox::No, QString::fromUtf8("Brišete važeću cijenu.\r\nŽelite obrisati ovu cijenu?"));
    tipka(Qt::Key_Minus);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE ID = " + lit(stavkaID)), "1");
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite obrisati zapis?"));
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Brišete važeću cijenu."));
    tipka(Qt::Key_Minus);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeStavke WHERE ID = " + lit(stavkaID)), "0");
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke WHERE PrimkaID = " + lit(stavkaID)),
        "0");
    Q_UNUSED(noviji);
}

// The item's prices in the display currency of the date's currency period, divided by the rate
// 7,5345. 60,276 at a margin of 25 % is 75,345, with VAT 94,18 to the cent and so 75,344 without VAT
// and a margin of 15,068. Divided: 60,276 is 8,0000, 75,345 (with VAT) 10,0000, the margin 1,9999, the
// selling price 9,9999, with VAT 12,4998 shown as 12,50, its VAT 18,836 is 2,5000. 15,00 typed there
// is 15 x 7,5345 = 113,0175, to the cent 113,02 with VAT, 90,416 without (12,0003) and a margin of 30,14.
TEST_F(NabavaKnjizenje, TheItemsPricesShowInTheDisplayCurrencyAndASellingPriceTypedThereComesBack) {
    seam.allowUnscriptedNotices(true);
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM ValuteTecajevi");
    const QString eur = skladisniId(
        QString::fromUtf8("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Euro', '€', 'EUR')"));
    const QString kn =
        skladisniId("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Kuna', 'kn', 'HRK')");
    db().Execute(
        "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma, IskazivanjeCijenaUDrugojValuti, "
        "ValutaIskazaID, IskazOdDatuma, IskazDoDatuma, OperatorPretvaranja, TecajValute) VALUES (" +
        lit(eur) + ", 'Euro', '2023-01-01', '2099-12-31', 1, " + lit(kn) +
        ", '2023-01-01', '2099-12-31', '/', 7.5345)");
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    postavi(s("RobaID"), roba[0]);
    postavi(s("UlaznaKolicina"), 1);
    postavi(s("UlaznaCijena"), 60.276);
    postavi(s("RUCPosto"), 25);
    ASSERT_DOUBLE_EQ(s("ProdajnaCijenaBezPDVa").AsFloat(), 75.344);
    TfrmNabavaKnjizenje& f = *nabava();
    EXPECT_EQ(f.pnlUDrugojValuti->title(), "Konverzija (kn)");
    EXPECT_EQ(f.pnlNovaCijena->title(), QString::fromUtf8("Nova cijena (€)"));
    const std::pair<QLineEdit*, const char*> ocekivano[] = {
        {f.drValUlaznaCijena, "8,0000"},        {f.drValUlazniRabatCijena, "0,0000"},
        {f.drValUlaznaCijenaBezPDVa, "8,0000"}, {f.drValUlaznaCijenaSPDVom, "10,0000"},
        {f.drValTUkupnoCijena, "0,0000"},       {f.drValRUCCijena, "1,9999"},
        {f.drValUlaznaNabavnaCijena, "8,0000"}, {f.drValProdajnaCijenaBezPDVa, "9,9999"},
        {f.drValProdajniPDV, "2,5000"},         {f.drValProdajniPNP, "0,0000"},
        {f.drValProdajnaCijenaSPDVom, "12,50"}};
    for (const auto& [e, t] : ocekivano)
        EXPECT_EQ(e->text(), t) << e->objectName().toStdString();

    f.drValProdajnaCijenaSPDVom->setText("15,00");
    emit f.drValProdajnaCijenaSPDVom->editingFinished();
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaSPDVom").AsFloat(), 113.02);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaBezPDVa").AsFloat(), 90.416);
    EXPECT_DOUBLE_EQ(s("RUCCijena").AsFloat(), 30.14);
    EXPECT_EQ(f.drValProdajnaCijenaBezPDVa->text(), "12,0003");
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // Without a display currency on the date the panel is empty.
    db().Execute("UPDATE ValuteTecajevi SET ValutaIskazaID = NULL");
    QTest::mouseClick(f.pnlUDrugojValuti, Qt::LeftButton);
    EXPECT_EQ(f.pnlUDrugojValuti->title(), "");
    EXPECT_EQ(f.drValProdajnaCijenaBezPDVa->text(), "");
    EXPECT_EQ(f.pnlNovaCijena->title(), QString::fromUtf8("Nova cijena (€)"));
}

// The print in three rows per line, as the entity sets it, of a kind that prints the goods code, the
// pieces and the total in the display currency: 10 kg at 8,00 less 10 % (0,80 a unit) in 4 pieces of
// 2,500, a return fee of 0,10 (1,00 for the line), a LOT and a description; a grain line weighed at
// 10,00 and received as 9,80. The purchase value 72,00 + 9,80 = 81,80 times 7,5345 is 616,32 kuna.
TEST_F(NabavaKnjizenje, TheThreeRowPrintWithItsPieceTextFeeLotAndGrainRowsAndTheDisplayCurrencyTotal) {
    seam.allowUnscriptedNotices(true);
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM ValuteTecajevi");
    const QString eur = skladisniId(
        QString::fromUtf8("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Euro', '€', 'EUR')"));
    const QString kn =
        skladisniId("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Kuna', 'kn', 'HRK')");
    db().Execute(
        "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma, IskazivanjeCijenaUDrugojValuti, "
        "ValutaIskazaID, IskazOdDatuma, IskazDoDatuma, OperatorPretvaranja, TecajValute) VALUES (" +
        lit(eur) + ", 'Euro', '2023-01-01', '2099-12-31', 1, " + lit(kn) +
        ", '2023-01-01', '2099-12-31', '*', 7.5345)");
    db().Execute("UPDATE RadneOrganizacije SET NabavaIspisPrijemnogListaUTriReda = 1 WHERE ID = " + lit(ro));
    postaviVrstu(
        prijemniListovi,
        [](ado::TDataSet& d) {
            for (const char* polje : {"IspisRobaOznaka", "UnoseSeKomadi", "IspisValutaKonverzija"})
                d.FieldByName(polje).SetValue(1);
        },
        "Nabava");
    const QString kg = isporuceniId("FakturiranjeJediniceMjere", "Oznaka = 'KG'");
    db().Execute("UPDATE FakturiranjeRoba SET JedinicaMjereID = " + lit(kg) + " WHERE ID = " + lit(roba[0]));
    db().Execute(
        "UPDATE PoslovniPartneri SET KontaktOsoba = 'Ana', Telefon = '01 234', MIBPG = '123' WHERE ID = " +
        lit(partner));
    db().Execute("INSERT INTO Racuni (PoslovniPartnerID, Broj, Glavni) VALUES (" + lit(partner) +
                 ", 'HR1210010051863000160', 1)");
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    stavka(roba[0], 10, 8, 10, 25);
    tipka(Qt::Key_Plus);
    stavka(roba[1], 9.8, 1, 0, 25);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    db().Execute(
        "UPDATE FakturiranjeStavke SET UlazKomada = 4, PovratnaNaknadaCijena = 0.1, PovratnaNaknadaIznos = "
        "1, LOTBroj = 'L-7', Opis = 'Paleta A' WHERE RobaID = " +
        lit(roba[0]));
    db().Execute(
        "UPDATE FakturiranjeStavke SET IzlaznaKolicina = 10, IzlaznaKolicinaZita = 9.5, UlazniKaloPostotak "
        "= 2, UlaznaVlagaZitaPosto = 18 WHERE RobaID = " +
        lit(roba[1]));
    forma->btnZaglavljaClick();
    prozori.clear();
    for (QAction* a : nabava()->btnPregledVarijante->menu()->actions())
        if (a->text() == QString::fromUtf8("Pregled dokumenta s iznosima"))
            a->trigger();
    ASSERT_EQ(prozori.size(), 1u);
    const QString html = izvjestaj();
    for (const char* dio :
         {"<br>Ana 01 234", "<br> MIBPG:123", "<br>IBAN: HR1210010051863000160", "<th>Rabat %</th>",
          "<th>Marža %</th>", "<th>PDV %</th>", "<th>Oznaka </th>",
          // the price row without the per-unit discount, the second row with it over three columns
          "<td class=\"broj\">8,0000</td><td class=\"broj\">10%</td><td class=\"broj\">0,00</td><td "
          "class=\"broj\">7,20</td>",
          "<td>1. &nbsp;</td><td class=\"broj\" colspan=\"3\">0,80</td><td></td><td></td>",
          "<td>Komada: 4 - Težina po komadu: 2,500 KG</td><td colspan=\"12\"></td>",
          "<td>&nbsp;<b>Š100</b>&nbsp;</td><td>KG</td><td class=\"broj\">80,00</td><td "
          "class=\"broj\">8,00</td>",
          "<td colspan=\"12\">Paleta A<br></td>",
          "<td colspan=\"12\">U cijeni je uključena povratna naknada 0,10 €, iznos 1,00 €.</td>",
          "<td align=\"left\" colspan=\"12\">Serija: L-7</td>",
          "<br>- Količina iz vagarinke: 10,00<br>- Ulazni kalo %: 2,00 % <br>- Ulazna količina: 9,80<br>- "
          "Ulazna "
          "vlaga: 18,00 % ",
          "UKUPNA KOLIČINA IZ VAGARINKE:</b></td><td class=\"broj\">10,00",
          "UKUPNA KOLIČINA UMANJENA ZA ULAZNI KALO:</b></td><td class=\"broj\">9,80",
          "<b>1 Euro = 7,53450 Kuna</b></td><td><b> - UKUPNO HRK:</b></td><td class=\"broj\">616,32</td>"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio << "\n" << html.toStdString();
}

// The facsimile: the stamp and the signature pictures from the program's "Logo" folder when the user
// may print them and the header asks for it; a missing picture leaves its cell empty.
TEST_F(NabavaKnjizenje, TheFacsimileShowsTheStampAndSignatureThatExist) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    stavka(roba[0], 1, 8, 0, 25);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString djelatnik = skladisniId(
        "INSERT INTO FakturiranjeDjelatnici (Ime, Faksimil_SlikaPotpisa) VALUES ('Iva', 'potpis.png')");
    db().Execute("UPDATE FakturiranjeZaglavlja SET Faksimil_Ispisi = 1, Faksimil_DjelatnikID = " +
                 lit(djelatnik));
    db().Execute("UPDATE RadneOrganizacije SET Faksimil_SlikaPecata = 'pecat.png' WHERE ID = " + lit(ro));
    QTemporaryDir program;
    QDir(program.path()).mkdir("Logo");
    QFile pecat(program.path() + "/Logo/pecat.png");
    ASSERT_TRUE(pecat.open(QIODevice::WriteOnly));
    pecat.write("png");
    pecat.close();
    goods::nabava::OkruzenjeIspisaNabave o{program.path() + "/", true};
    const goods::nabava::PravilaNabavnogDokumenta pravila(*veza);
    const QString id = z("ID").AsString();
    QString html = pravila.IspisHTML(id, "Prijemni listovi", {}, o);
    EXPECT_TRUE(html.contains("<img id=\"pecat1\" src=\"" + program.path() + "/Logo/pecat.png\" alt=\"\">"));
    EXPECT_FALSE(html.contains("potpis1")) << "the signature picture is missing";
    EXPECT_TRUE(html.contains("1px solid black\">&nbsp;<br>&nbsp;</td>"));
    QFile potpis(program.path() + "/Logo/potpis.png");
    ASSERT_TRUE(potpis.open(QIODevice::WriteOnly));
    potpis.close();
    EXPECT_TRUE(pravila.IspisHTML(id, "Prijemni listovi", {}, o).contains("<img id=\"potpis1\""));
    o.faksimilUkljuci = false;
    html = pravila.IspisHTML(id, "Prijemni listovi", {}, o);
    EXPECT_FALSE(html.contains("<img"));
}

// A new header's invoice is dated today in the shipped book of incoming invoices (the user has no
// default book of his own); leaving the document date
// of another year, or an invoice date of another year than the document's, warns in four lines; of
// the right year the date is carried to the delivery and the invoice or accompanying document.
TEST_F(NabavaKnjizenje, TheDocumentAndInvoiceDatesOfAnotherYearAreWarnedAbout) {
    seam.allowUnscriptedNotices(true);
    const QString knjiga =
        isporuceniId("PorezneKnjige", QString::fromUtf8("Naziv = 'Knjiga ulaznih računa'"));
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    const QDate danas = QDate::currentDate();
    EXPECT_EQ(z("URDatum").AsDateTime().date(), danas);
    EXPECT_EQ(z("URKnjigaID").AsString(), knjiga);
    TfrmNabavaKnjizenje& f = *nabava();
    const QDate lani(danas.year() - 1, 12, 30), sijecanj(danas.year(), 1, 15), veljaca(danas.year(), 2, 3);
    seam.clear();
    postavi(z("Datum"), QDateTime(lani, QTime(0, 0)));
    emit f.meDatum->exited();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8(
                  "Pazite da pravilno unesete datum ulaznog računa, jer se on u ovom slučaju ne "
                  "inicijalizira automatski!\r\nAko je datum računa iz tekuće godine onda trebate "
                  "prebaciti datume knjiženja u postavkama na tekuću godinu:\r\nProgram - Program - "
                  "Moje postavke i podignite godinu i datume knjiženja\r\nKnjiženje ulaznih računa iz "
                  "tekuće godine sa datumom iz prošle godine nije korektno!"));
    EXPECT_EQ(z("URDatum").AsDateTime().date(), danas);
    postavi(z("Datum"), QDateTime(sijecanj, QTime(0, 0)));
    emit f.meDatum->exited();
    EXPECT_EQ(z("URDatum").AsDateTime().date(), sijecanj);
    EXPECT_EQ(z("DatumDopreme").AsDateTime().date(), sijecanj);

    seam.clear();
    postavi(z("URDatum"), QDateTime(lani, QTime(0, 0)));
    emit f.meURDatum->exited();
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8(
        "Datum ulaznog računa je različit od datuma knjiženja!\r\nAko je datum računa iz tekuće")))
        << seam.lastText().toStdString();
    EXPECT_EQ(seam.lastText().count("\r\n"), 3);
    postavi(z("URDatum"), QDateTime(veljaca, QTime(0, 0)));
    emit f.meURDatum->exited();
    EXPECT_EQ(z("DatumDopreme").AsDateTime().date(), veljaca);
    EXPECT_EQ(z("UlazniDokumentDatum").AsDateTime().date(), veljaca);
    EXPECT_EQ(z("Datum").AsDateTime().date(), sijecanj);
}

// A saved item makes the document's supplier the goods' initial one (without asking when the goods
// had none, after a question when they had another); a plain receipt of commission goods warns.
TEST_F(NabavaKnjizenje, TheSupplierBecomesTheGoodsInitialOneAndCommissionGoodsAreWarnedAbout) {
    seam.allowUnscriptedNotices(true);
    const QString drugi =
        skladisniId("INSERT INTO PoslovniPartneri (Naziv1, NijeUSustavuPDVa) VALUES ('Stari d.o.o.', 0)");
    db().Execute("UPDATE FakturiranjeRoba SET DobavljacID = " + lit(drugi) + " WHERE ID = " + lit(roba[1]));
    db().Execute("UPDATE FakturiranjeRoba SET KomisionaRoba = 1 WHERE ID = " + lit(roba[2]));
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    stavka(roba[0], 1, 8, 0, 25);
    EXPECT_EQ(tekst("SELECT DobavljacID FROM FakturiranjeRoba WHERE ID = " + lit(roba[0])).toUpper(),
              partner.mid(1, 36));
    seam.answer(QMessageBox::No,
                QString::fromUtf8("Želite ažurirati inicijalnog dobavljača za \r\nMATICA M8?"));
    tipka(Qt::Key_Plus);
    stavka(roba[1], 1, 8, 0, 25);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT DobavljacID FROM FakturiranjeRoba WHERE ID = " + lit(roba[1])).toUpper(),
              drugi.mid(1, 36));
    tipka(Qt::Key_Plus);
    stavka(roba[2], 1, 8, 0, 25);
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Upozoravamo Vas da je izabrana roba u postavkama označena kao komisiona!"));
    delete forma.data();

    // The inventory entry is captioned as such.
    isporucenaVrsta("Inventura", "INV", "Inventura");
    framework::FormArgs args;
    args.Modul = "Nabava";
    args.VrijednostFiltera = "Inventura";
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmNabavaKnjizenje", nullptr, args));
    ASSERT_TRUE(forma);
    EXPECT_TRUE(forma->Caption().startsWith("Nabava - Unos inventurnog stanja"))
        << forma->Caption().toStdString();
}

// A goods item with a current price is prefilled from the receipt that wrote it (12,50 less 10 % is 11,25,
// at 30 % 14,625 and with VAT 18,28); a row entered by hand counts as found too, its purchase price 70
// the supplier price.
TEST_F(NabavaKnjizenje, AGoodsItemIsPrefilledFromThePriceListAndTheReceiptBehindIt) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    stavka(roba[0], 10, 12.5, 10, 30);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString cjenik = tekst("SELECT ZaglavljeID FROM FakturiranjeProdajniCjenikStavke");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena, RUC, "
        "Cijena, CijenaSPDV) VALUES (" +
        lit(cjenik) + ", 2, " + lit(roba[2]) + ", 70, 20, 90, 112.5)");
    forma->btnZaglavljaClick();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    postavi(s("RobaID"), roba[0]);
    EXPECT_DOUBLE_EQ(s("UlaznaCijena").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(s("UlazniRabatPosto").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaSPDVom").AsFloat(), 18.28);
    EXPECT_EQ(nabava()->pnlZadnjaCijena->title(), "Zadnja cijena (cjenik)");
    postavi(s("RobaID"), roba[2]);
    EXPECT_DOUBLE_EQ(s("UlaznaCijena").AsFloat(), 70);
    EXPECT_DOUBLE_EQ(s("UlazniRabatPosto").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaSPDVom").AsFloat(), 112.5);
    EXPECT_EQ(nabava()->pnlZadnjaCijena->title(), "Zadnja cijena (cjenik)");
    postavi(s("RobaID"), roba[1]);
    EXPECT_EQ(nabava()->pnlZadnjaCijena->title(), "Zadnja cijena");
}

// The selling fields locked: raw material on a kind that gives it no selling price has none, and goods
// in stock whose selling price the entity keeps take the list's 125,00 whatever the margin typed. At
// a cost of 90 that is 100 - 90 = 10 of margin, 10 / 90 = 11,1111 %.
TEST_F(NabavaKnjizenje, LockedSellingFieldsKeepTheirPriceAndRawMaterialHasNone) {
    seam.allowUnscriptedNotices(true);
    postaviVrstu(
        prijemniListovi,
        [](ado::TDataSet& d) { d.FieldByName("ZaRepromaterijalNeIzracunavajProdajnuCijenu").SetValue(1); },
        "Nabava");
    db().Execute("UPDATE FakturiranjeRoba SET Repromaterijal = 1 WHERE ID = " + lit(roba[1]));
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    stavka(roba[1], 1, 80, 0, 25);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT round(RUCCijena, 2) || '/' || round(ProdajnaCijenaSPDVom, 2) FROM FakturiranjeStavke "
              "WHERE RobaID = " +
              lit(roba[1])),
        "0.00/0.00");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke"), "0");

    tipka(Qt::Key_Plus);
    stavka(roba[0], 1, 80, 0, 25);
    ASSERT_EQ(tekst("SELECT round(CijenaSPDV::numeric, 2) FROM FakturiranjeProdajniCjenikStavke"), "125.00");
    db().Execute("UPDATE RadneOrganizacije SET ProizvodnjaNeDozvolitiIzmjenuProdajneCijene = 1 WHERE ID = " +
                 lit(ro));
    tipka(Qt::Key_Plus);
    postavi(s("RobaID"), roba[0]);
    EXPECT_TRUE(nabava()->StatusReadOnly);
    EXPECT_TRUE(nabava()->dbeProdajnaCijenaSPDVom->isReadOnly());
    postavi(s("UlaznaKolicina"), 1);
    postavi(s("UlaznaCijena"), 90);
    postavi(s("RUCPosto"), 50);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaSPDVom").AsFloat(), 125);
    EXPECT_DOUBLE_EQ(s("RUCCijena").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(s("RUCPosto").AsFloat(), 11.1111);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Goods without stock in the unit are free again.
    tipka(Qt::Key_Plus);
    postavi(s("RobaID"), roba[2]);
    EXPECT_FALSE(nabava()->StatusReadOnly);
    EXPECT_FALSE(nabava()->dbeProdajnaCijenaSPDVom->isReadOnly());
}

// The costs dialog's "Ukupno:" row: the item's 5 % transport and 2 % customs on a price of 200 for
// 3 are 7 %, 14,0000 per unit and 42,0000 for the item; the header's dialog has no amount column.
TEST_F(NabavaKnjizenje, TheCostsDialogSumsTheEightKinds) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    postavi(s("RobaID"), roba[0]);
    postavi(s("UlaznaKolicina"), 3);
    postavi(s("UlaznaCijena"), 200);
    postavi(s("TTransportPosto"), 5);
    postavi(s("TCarinaPosto"), 2);
    EXPECT_EQ(s("TCarinaIznos").DisplayLabel(), "T. carina - iznos");
    EXPECT_EQ(s("TSpedicijaPosto").DisplayLabel(), QString::fromUtf8("T. špedicija %"));
    goods::nabava::TfrmNabavaKnjizenjeTroskovi dlg(forma, forma->dsStavke, true);
    EXPECT_EQ(dlg.TUkupno[0]->text(), "7,0000");
    EXPECT_EQ(dlg.TUkupno[1]->text(), "14,0000");
    EXPECT_EQ(dlg.TUkupno[2]->text(), "42,0000");
    EXPECT_EQ(dlg.TUkupno[0]->focusPolicy(), Qt::NoFocus);
    // A cost typed while the dialog is open: 1 % more, 2,0000 a unit, 6,0000 for the item.
    postavi(s("TOstaliPosto"), 1);
    EXPECT_EQ(dlg.TUkupno[0]->text(), "8,0000");
    EXPECT_EQ(dlg.TUkupno[1]->text(), "16,0000");
    EXPECT_EQ(dlg.TUkupno[2]->text(), "48,0000");
    goods::nabava::TfrmNabavaKnjizenjeTroskovi zaglavlje(forma, forma->dsZaglavlja, false);
    EXPECT_EQ(zaglavlje.TUkupno[2], nullptr);
    EXPECT_EQ(zaglavlje.edit("TCarinaIznos"), nullptr);
}

// The header's costs button carries the header's dependent-cost totals: 5 % transport + 2,5 %
// customs = 7,50 %, 3,25 a unit of forwarding; a header without costs shows zeros.
TEST_F(NabavaKnjizenje, TheHeaderCostsButtonShowsTheHeadersCostTotals) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    auto* gumb = nabava()->btZavisniTroskovi;
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    framework::Guard([&] { forma->qStavke->Cancel(); });
    forma->btnZaglavljaClick();
    EXPECT_EQ(gumb->text(), QString::fromUtf8("Zavisni troškovi: 0,00 % / 0,0000 ..."));
    const QString bez = z("ID").AsString();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("TTransportPosto"), 5);
    postavi(z("TCarinaPosto"), 2.5);
    postavi(z("TSpedicijaCijena"), 3.25);
    tipka(Qt::Key_F12);
    framework::Guard([&] { forma->qStavke->Cancel(); });
    forma->btnZaglavljaClick();
    EXPECT_EQ(gumb->text(), QString::fromUtf8("Zavisni troškovi: 7,50 % / 3,2500 ..."));
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", bez));
    EXPECT_EQ(gumb->text(), QString::fromUtf8("Zavisni troškovi: 0,00 % / 0,0000 ..."));
}

// The input VAT of an item is its goods' input rate, typed price or not: 8,00 for 10 pieces at 13 %
// is 1,04 a piece, 10,40 for the item, 9,04 and 90,40 with VAT; an exempt item at 0 % carries none.
// A saved 5 % item of 0,1234 a piece opened again keeps 5 %: 10 000 pieces are 1 234,00 without VAT
// and 61,70 of VAT (the stored prices alone, 0,1234 and 0,1296, would say 5,0243 %). The 13 % item
// saved without a price and priced again at 8,00 is back at 1,04 a piece (not 2,00, at 25 %).
TEST_F(NabavaKnjizenje, AnItemKeepsItsGoodsInputVatRateWhenItsPriceIsTypedOrItIsEditedAgain) {
    seam.allowUnscriptedNotices(true);
    // The shipped rates of 13 %, 0 % and 5 %.
    const auto porez = [](const char* oznaka) {
        return isporuceniId("PoreziNaDodanuVrijednostZaglavlja",
                            "Oznaka = " + rtl::QuotedStr(QString::fromLatin1(oznaka)));
    };
    const QString p13 = porez("PDV13"), p0 = porez("PDV0"), p5 = porez("PDV5");
    db().Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = " + lit(p13) +
                 ", UlazniPorezNaDodanuVrijednostID = " + lit(p13) + " WHERE ID = " + lit(roba[0]));
    db().Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = " + lit(p0) +
                 " WHERE ID = " + lit(roba[1]));
    db().Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = " + lit(p5) +
                 ", UlazniPorezNaDodanuVrijednostID = " + lit(p5) + " WHERE ID = " + lit(roba[2]));
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const auto ulazniPDV = [this] {
        return QString("%1/%2/%3/%4")
            .arg(s("UlaznaPDVCijena").AsFloat())
            .arg(s("UlazniPDVIznos").AsFloat())
            .arg(s("UlaznaCijenaSPDVom").AsFloat())
            .arg(s("UlazniIznosSPDVom").AsFloat())
            .toStdString();
    };
    const auto spremljeno = [](const QString& robaID) {
        return tekst("SELECT UlaznaPDVCijena::float8 || '/' || UlazniPDVIznos::float8 || '/' || "
                     "UlaznaCijenaSPDVom::float8 || '/' || UlazniIznosSPDVom::float8 FROM FakturiranjeStavke "
                     "WHERE RobaID = " +
                     lit(robaID))
            .toStdString();
    };
    const auto otvori = [this](const QString& robaID) {
        ASSERT_TRUE(forma->qStavke->Locate("RobaID", robaID));
        framework::Guard([&] { forma->qStavke->Edit(); });
        ASSERT_EQ(forma->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
    };
    const struct {
        const char* slucaj;
        int roba;
        const char* pdv;
    } slucajevi[] = {{"13 %", 0, "1.04/10.4/9.04/90.4"}, {"exempt, 0 %", 1, "0/0/8/80"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        if (forma->qStavke->State() != ado::dsInsert)
            tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(s("RobaID"), roba[c.roba]);
        postavi(s("UlaznaKolicina"), 10);
        postavi(s("UlaznaCijena"), 8);
        EXPECT_EQ(ulazniPDV(), c.pdv);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(spremljeno(roba[c.roba]), c.pdv);
    }

    tipka(Qt::Key_Plus);
    postavi(s("RobaID"), roba[2]);
    postavi(s("UlaznaKolicina"), 100);
    postavi(s("UlaznaCijena"), 0.1234);
    EXPECT_EQ(ulazniPDV(), "0.0062/0.617/0.1296/12.957");
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_NO_FATAL_FAILURE(otvori(roba[2]));
    postavi(s("UlaznaKolicina"), 10000);
    EXPECT_EQ(ulazniPDV(), "0.0062/61.7/0.1296/1295.7");
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT UlazniPDVIznos FROM FakturiranjeStavke WHERE RobaID = " + lit(roba[2])).toStdString(),
        "61.7000");

    for (const double cijena : {0.0, 8.0}) {
        ASSERT_NO_FATAL_FAILURE(otvori(roba[0]));
        postavi(s("UlaznaCijena"), cijena);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    EXPECT_EQ(spremljeno(roba[0]), "1.04/10.4/9.04/90.4");
}

// What a purchase document may not carry, refused with its message and nothing written.
TEST_F(NabavaKnjizenje, AHeaderWithoutSupplierOrAnItemWithoutQuantityIsRefused) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    tipka(Qt::Key_F12);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste izabrali poslovnog partnera."));
    EXPECT_EQ(forma->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), 0);
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("Datum"), QDateTime(QDate(QDate::currentDate().year() - 1, 12, 31), QTime(0, 0)));
    tipka(Qt::Key_F12);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Datum je izvan perioda."));
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), 0);
    postavi(z("Datum"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();

    const struct {
        const char* slucaj;
        int roba;
        double kolicina;
        const char* poruka;
    } slucajevi[] = {
        {"no goods", -1, 1, "Niste upisali: Roba/usluga"},
        {"zero quantity", 0, 0, "Količina ne može biti 0."},
        {"negative quantity", 0, -3, "Količina ne može biti negativna."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        if (forma->qStavke->State() != ado::dsInsert)
            tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        if (c.roba >= 0)
            postavi(s("RobaID"), roba[c.roba]);
        postavi(s("UlaznaCijena"), 10);
        postavi(s("UlaznaKolicina"), c.kolicina);
        tipka(Qt::Key_F12);
        EXPECT_EQ(forma->qStavke->State(), ado::dsInsert);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        EXPECT_EQ(brojStavki(), 0);
        EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke").toInt(), 0);
        framework::Guard([&] { forma->qStavke->Cancel(); });
    }
}

// The item's small dialogs: the sales discount sets the selling price it comes back from; the
// grain quantity cancelled leaves the item as it was, confirmed books the weighed quantity.
TEST_F(NabavaKnjizenje, TheSalesDiscountAndGrainDialogsWorkOnTheCurrentItem) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE FakturiranjeRoba SET PostotakOsusenogZita = 14, KaloKodPovrata = 2 WHERE ID = " +
                 lit(roba[0]));
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    postavi(z("PoslovniPartnerID"), partner);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(s("RobaID"), roba[0]);
    postavi(s("UlaznaKolicina"), 1);
    postavi(s("UlaznaCijena"), 80);
    postavi(s("ProdajnaCijenaSPDVom"), 100);
    seam.onShownDialog([](QDialog& d) {
        auto& r = dynamic_cast<goods::nabava::TfrmNabavaKnjizenjeUnosProdajniRabat&>(d);
        EXPECT_EQ(r.edtCijenaSPDVom->text(), "100,00");
        r.edtRabat->setText("10");
        r.edtCijenaSRabatom->setText("81");
        emit r.edtCijenaSRabatom->editingFinished();
        EXPECT_EQ(r.edtCijenaSPDVom->text(), "90,00");
        r.findChildren<QPushButton*>().first()->click();
    });
    nabava()->btnUnosProdajniRabat->click();
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaSPDVom").AsFloat(), 90);
    // 90 with VAT is 72 without: at a cost of 80 the margin is -8.
    EXPECT_DOUBLE_EQ(s("RUCCijena").AsFloat(), -8);

    postavi(s("IzlaznaKolicina"), 10000);
    seam.onShownDialog([](QDialog& d) { d.reject(); });
    nabava()->btnKaloZitaClick();
    EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 1);
    EXPECT_DOUBLE_EQ(s("UlazniKaloPostotak").AsFloat(), 0);
    seam.onShownDialog([](QDialog& d) {
        auto* vlaga = d.findChild<QLineEdit*>("dbeUlaznaVlagaZitaPosto");
        vlaga->selectAll();
        QTest::keyClicks(vlaga, "18");
        emit vlaga->editingFinished();
        d.findChildren<QPushButton*>().first()->click();
    });
    nabava()->btnKaloZitaClick();
    EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 9800);
    EXPECT_DOUBLE_EQ(s("IzlaznaKolicinaZita").AsFloat(), 9344.186);
}

// The incoming-invoice dialog "Knjiga URA" on a new receipt note, typed as the user does. Hand-worked:
// total 1250,00 -> 25 % base 1000,00 and tax 250,00; with 50,00 non-taxable and 200,00 at 0 % the base is
// (1250 - 50 - 200) / 1,25 = 800,00, tax 200,00; a 13 % base of 100,00 gives 13,00 and a split of 1363,00
// that the total does not match; the purchase value 1250,00 - 200,00 = 1050,00. The rate dialog: 1000,00
// at the currency's rate 0,9 of the day is 900,00.
TEST_F(NabavaKnjizenje, TheIncomingInvoiceDialogSplitsTheTotalAndAsksWhenTheSplitDoesNotMatch) {
    seam.allowUnscriptedNotices(true);
    // The shipped book of received invoices, and one outside the VAT return the clerk adds.
    const QString knjiga = isporuceniId("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa'");
    const QString izvan = knjigaIzvanObrasca("URA izvan PDV-a");
    const QString usd = valutaBezTecajeva("USD");
    const QDate danas = QDate::currentDate();
    upisiTecajeve(usd, {{QDate(2023, 1, 1), 0.8}, {danas.addDays(-1), 0.9}, {danas.addDays(5), 1.1}});
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(z("PoslovniPartnerID"), partner);
    const QDate datum = z("Datum").AsDate();
    const auto upisi = [](QDialog& d, const char* polje, const char* tekst) {
        auto* e = d.findChild<framework::TDBEdit*>(QString("dbe") + polje);
        ASSERT_TRUE(e) << polje;
        e->selectAll();
        QTest::keyClicks(e, tekst);
        e->UpdateRecord();
        emit e->editingFinished();
        QCoreApplication::processEvents();
    };
    const auto oznaka = [](QDialog& d, const char* ime) {
        auto* l = d.findChild<QLabel*>(QString("lbl") + ime);
        return l ? l->text() : QString("?");
    };
    seam.onShownDialog([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Nabava - Knjiženje - URA");
        // The dates from the document, the due date 15 days on.
        EXPECT_EQ(z("URDatum").AsDate(), datum);
        EXPECT_EQ(z("URDatumDokumenta").AsDate(), datum);
        EXPECT_EQ(z("URValuta").AsDate(), datum.addDays(15));
        auto* knjige = d.findChild<QComboBox*>("cmbKnjigaURA");
        knjige->setCurrentIndex(knjige->findData(knjiga));
        knjige->activated(knjige->currentIndex());
        auto* dana = d.findChild<QLineEdit*>("edtDana");
        dana->setText("30");
        EXPECT_EQ(z("URValuta").AsDate(), datum.addDays(30));
        upisi(d, "URUkupniIznos", "1250");
        EXPECT_EQ(z("UROsnovica22").AsCurrency().toSqlString().toStdString(), "1000.0000");
        EXPECT_EQ(z("URPretporez22MSO").AsCurrency().toSqlString().toStdString(), "250.0000");
        upisi(d, "URNeoporezivo", "50");
        upisi(d, "UROsnovica0", "200");
        EXPECT_EQ(z("UROsnovica22").AsCurrency().toSqlString().toStdString(), "800.0000");
        EXPECT_EQ(z("URPretporez22MSO").AsCurrency().toSqlString().toStdString(), "200.0000");
        EXPECT_EQ(z("URPretporez22NMSO").AsCurrency().toSqlString().toStdString(), "0.0000");
        upisi(d, "UROsnovica10", "100");
        EXPECT_EQ(z("URPretporez10MSO").AsCurrency().toSqlString().toStdString(), "13.0000");
        // The sum row: 50 + 200 + 800 + 100 = 1150,00 of bases, 213,00 of tax, 1363,00 in all.
        EXPECT_EQ(oznaka(d, "UROsnovica").toStdString(), "1.150,00");
        EXPECT_EQ(oznaka(d, "URPretporez").toStdString(), "213,00");
        EXPECT_EQ(oznaka(d, "URIznos10").toStdString(), "113,00");
        EXPECT_EQ(oznaka(d, "URUkupno").toStdString(), "1.363,00");
        // The split does not match the total: asked, No keeps the dialog open.
        seam.answer(QMessageBox::No, "Iznos računa ne odgovara.\r\nDa li želite nastaviti?");
        d.findChild<QPushButton*>("btnPotvrdi")->click();
        EXPECT_TRUE(d.isVisible());
        upisi(d, "UROsnovica10", "0");
        upisi(d, "URPretporez10MSO", "0");
        EXPECT_EQ(oznaka(d, "URUkupno").toStdString(), "1.250,00");
        testsupport::SlikaProzora(d, "nabava-knjiga-ura.png", QSize(900, 460));
        // The rate dialog: the currency's rate of the day, the total from the foreign amount.
        seam.onShownDialog([&](QDialog& t) {
            auto* valuta = t.findChild<QComboBox*>("cmbValuta");
            // The sales currencies by their mark and name.
            EXPECT_EQ(valuta->itemText(valuta->findData(usd)), "$ - Američki dolar");
            valuta->setCurrentIndex(valuta->findData(usd));
            valuta->activated(valuta->currentIndex());
            EXPECT_DOUBLE_EQ(z("URUkupniIznosTecaj").AsFloat(), 0.9);
            upisi(t, "URUkupniIznosUStranojValuti", "1000");
            EXPECT_EQ(z("URUkupniIznos").AsCurrency().toSqlString().toStdString(), "900.0000");
            // Its split is not recomputed.
            EXPECT_EQ(z("UROsnovica22").AsCurrency().toSqlString().toStdString(), "800.0000");
            upisi(t, "URUkupniIznos", "1250");
            t.findChild<QPushButton*>("btnPotvrdi")->click();
        });
        d.findChild<QPushButton*>("btnTecaj")->click();
        d.findChild<QPushButton*>("btnPotvrdi")->click();
    });
    forma->findChild<QPushButton*>("btKnjigaURA")->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(z("NabavniIznos").AsCurrency().toSqlString().toStdString(), "1050.0000");
    EXPECT_EQ(z("URKnjigaID").AsString().toUpper(), knjiga.toUpper());

    // A book outside the VAT return: a base typed brings no tax, the split is the total itself.
    postavi(z("URKnjigaID"), izvan);
    postavi(z("UROsnovica23"), 40);
    EXPECT_EQ(z("URPretporez23MSO").AsCurrency().toSqlString().toStdString(), "0.0000") << "no 2,00 at 5 %";
    EXPECT_EQ(nabava()->UkupnoURA().toSqlString(), "1250.0000");

    // "Obriši" clears the invoice data but its number and date.
    postavi(z("URBroj"), "R-9");
    seam.onShownDialog([&](QDialog& d) {
        d.findChild<QPushButton*>("btnObrisi")->click();
        d.findChild<QPushButton*>("btnPotvrdi")->click();
    });
    forma->findChild<QPushButton*>("btKnjigaURA")->click();
    for (const char* p :
         {"URKnjigaID", "URUkupniIznos", "UROsnovica22", "URPretporez22MSO", "URNeoporezivo", "URValuta"})
        EXPECT_TRUE(z(p).IsNull()) << p;
    EXPECT_EQ(z("URBroj").AsString().toStdString(), "R-9");
    EXPECT_EQ(z("URDatum").AsDate(), datum);
}

// A book whose VAT is not deductible ("Ne ulazi u PDV obrazac"), or an ordinary book of a company
// outside the VAT system, takes the invoice's total as it is: 1250,00 typed leaves the 25 % base and
// both of its taxes at 0 (not 1000,00 + 250,00 deductible), the purchase value is the whole 1250,00
// and the header's 4 % transport 4 % of it, 50,00 (not 40,00 of 1000,00). The base 1000,00 and its
// non-deductible tax 250,00 typed by hand stay when the total is then corrected to 1300,00: the
// purchase value is 1300,00 - 250,00 = 1050,00.
TEST_F(NabavaKnjizenje, ATotalOnABookOutsideTheVatReturnIsNotSplitIntoDeductibleTax) {
    seam.allowUnscriptedNotices(true);
    const QString izvan = knjigaIzvanObrasca("URA bez prava na pretporez");
    const QString obicna = isporuceniId("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa'");
    const struct {
        const char* slucaj;
        QString knjiga;
        bool uSustavuPDVa;
    } slucajevi[] = {{"a book outside the VAT return", izvan, true},
                     {"a company outside the VAT system", obicna, false}};
    const auto upisi = [](QDialog& d, const char* polje, const char* tekst) {
        auto* e = d.findChild<framework::TDBEdit*>(QString("dbe") + polje);
        ASSERT_TRUE(e) << polje;
        e->selectAll();
        QTest::keyClicks(e, tekst);
        e->UpdateRecord();
        emit e->editingFinished();
        QCoreApplication::processEvents();
    };
    const auto iznos = [this](const char* polje) {
        return z(polje).AsCurrency().toSqlString().toStdString();
    };
    otvoriNabavu();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        db().Execute(QString("UPDATE RadneOrganizacije SET USustavuPDVa = %1 WHERE ID = ")
                         .arg(c.uSustavuPDVa ? 1 : 0) +
                     lit(ro));
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(z("PoslovniPartnerID"), partner);
        postavi(z("TTransportPosto"), 4);
        seam.onShownDialog([&](QDialog& d) {
            auto* knjige = d.findChild<QComboBox*>("cmbKnjigaURA");
            knjige->setCurrentIndex(knjige->findData(c.knjiga));
            knjige->activated(knjige->currentIndex());
            upisi(d, "URUkupniIznos", "1250");
            EXPECT_EQ(iznos("UROsnovica22"), "0.0000");
            EXPECT_EQ(iznos("URPretporez22MSO"), "0.0000");
            EXPECT_EQ(iznos("URPretporez22NMSO"), "0.0000");
            EXPECT_EQ(iznos("NabavniIznos"), "1250.0000");
            EXPECT_EQ(iznos("TTransportCijena"), "50.0000");
            EXPECT_EQ(iznos("TTransportIznos"), "50.0000");

            upisi(d, "UROsnovica22", "1000");
            upisi(d, "URPretporez22NMSO", "250");
            upisi(d, "URUkupniIznos", "1300");
            EXPECT_EQ(iznos("UROsnovica22"), "1000.0000");
            EXPECT_EQ(iznos("URPretporez22MSO"), "0.0000");
            EXPECT_EQ(iznos("URPretporez22NMSO"), "250.0000");
            EXPECT_EQ(iznos("NabavniIznos"), "1050.0000");
            d.findChild<QPushButton*>("btnPotvrdi")->click();
        });
        forma->findChild<QPushButton*>("btKnjigaURA")->click();
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_EQ(z("URKnjigaID").AsString().toUpper(), c.knjiga.toUpper());
        EXPECT_EQ(iznos("NabavniIznos"), "1050.0000");
        EXPECT_EQ(nabava()->UkupnoURA().toSqlString(), "1300.0000");
        forma->qZaglavlja->Cancel();
    }
}

// In the VAT system the total splits into the standard rate of the document date only; the other
// rate's base and taxes typed by hand stay. From March 2012 the standard rate is 25 %: a 5 % base of
// 200,00 (its tax 10,00 typed as 7,00 deductible and 3,00 not), then a total of 1460,00 gives the
// 25 % base 1460 / 1,25 = 1168,00 and tax 292,00, the purchase value 1460 - 292 - 7 - 3 = 1158,00;
// the 25 % base corrected to 1000,00 (tax 250,00) makes the split 1000 + 250 + 200 + 10 = 1460,00,
// the purchase value 1200,00. Before it the standard rate is 5 %: a 25 % base of 200,00 (30,00 and
// 20,00 of tax), a total of 1300,00 gives the 5 % base 1300 / 1,05 = 1238,0952 and tax 61,9048;
// the 5 % base corrected to 1000,00 (tax 50,00) splits 1000 + 50 + 200 + 50 = 1300,00, the purchase
// value 1300 - 50 - 50 = 1200,00.
TEST_F(NabavaKnjizenje, ATotalSplitsIntoTheStandardRateAndKeepsTheOtherRateTypedByHand) {
    seam.allowUnscriptedNotices(true);
    const QString knjiga = isporuceniId("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa'");
    db().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 1 WHERE ID = " + lit(ro));
    const struct {
        const char* slucaj;
        QDate datum;
        const char* standardna; // the column the total splits into
        const char* druga;      // the rate typed by hand
        const char *ukupno, *osnovicaIzUkupnog, *porezIzUkupnog, *nabavniIzUkupnog;
        const char *drugaMSO, *drugaNMSO;
    } slucajevi[] = {
        {"from March 2012, 25 %", QDate::currentDate(), "22", "23", "1460", "1168.0000", "292.0000",
         "1158.0000", "7", "3"},
        {"before March 2012, 5 %", QDate(2012, 2, 29), "23", "22", "1300", "1238.0952", "61.9048",
         "1188.0952", "30", "20"},
    };
    const auto upisi = [](QDialog& d, const QString& polje, const char* tekst) {
        auto* e = d.findChild<framework::TDBEdit*>("dbe" + polje);
        ASSERT_TRUE(e) << polje.toStdString();
        e->selectAll();
        QTest::keyClicks(e, tekst);
        e->UpdateRecord();
        emit e->editingFinished();
        QCoreApplication::processEvents();
    };
    const auto iznos = [this](const QString& polje) {
        return forma->qZaglavlja->FieldByName(polje).AsCurrency().toSqlString().toStdString();
    };
    const auto oznaka = [](QDialog& d, const char* ime) {
        auto* l = d.findChild<QLabel*>(QString("lbl") + ime);
        return l ? l->text().toStdString() : std::string("?");
    };
    otvoriNabavu();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(z("Datum"), QDateTime(c.datum, QTime(0, 0)));
        postavi(z("PoslovniPartnerID"), partner);
        const QString s = QString::fromLatin1(c.standardna), o = QString::fromLatin1(c.druga);
        seam.onShownDialog([&](QDialog& d) {
            auto* knjige = d.findChild<QComboBox*>("cmbKnjigaURA");
            knjige->setCurrentIndex(knjige->findData(knjiga));
            knjige->activated(knjige->currentIndex());
            upisi(d, "UROsnovica" + o, "200");
            upisi(d, "URPretporez" + o + "MSO", c.drugaMSO);
            upisi(d, "URPretporez" + o + "NMSO", c.drugaNMSO);
            upisi(d, "URUkupniIznos", c.ukupno);
            EXPECT_EQ(iznos("UROsnovica" + s), c.osnovicaIzUkupnog);
            EXPECT_EQ(iznos("URPretporez" + s + "MSO"), c.porezIzUkupnog);
            EXPECT_EQ(iznos("URPretporez" + s + "NMSO"), "0.0000");
            EXPECT_EQ(iznos("UROsnovica" + o), "200.0000");
            EXPECT_EQ(iznos("URPretporez" + o + "MSO"), std::string(c.drugaMSO) + ".0000");
            EXPECT_EQ(iznos("URPretporez" + o + "NMSO"), std::string(c.drugaNMSO) + ".0000");
            EXPECT_EQ(iznos("NabavniIznos"), c.nabavniIzUkupnog);
            upisi(d, "UROsnovica" + s, "1000");
            EXPECT_EQ(oznaka(d, "URUkupno"), std::string(c.ukupno).insert(1, ".") + ",00");
            d.findChild<QPushButton*>("btnPotvrdi")->click();
        });
        forma->findChild<QPushButton*>("btKnjigaURA")->click();
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_EQ(iznos("UROsnovica" + o), "200.0000");
        EXPECT_EQ(iznos("NabavniIznos"), "1200.0000");
        EXPECT_EQ(nabava()->UkupnoURA().toSqlString().toStdString(), std::string(c.ukupno) + ".0000");
        forma->qZaglavlja->Cancel();
    }
}

// The print variants of a receipt note of one item, 10 pieces at 8,00 less 10 % (7,20, 72,00; input VAT
// 18,00, 90,00 with it), margin 25 % (1,80 -> 9,00, 90,00), 25 % VAT (11,25, 112,50; 22,50). Hand-worked
// recapitulation: owed to the supplier 90,00 (in the VAT system: with input VAT), margin 18,00, discount
// 8,00, selling value 90,00, input tax 18,00, VAT 22,50, purchase value 72,00, total 112,50; by rate 90,00
// base, 22,50 VAT, 112,50 in all.
TEST_F(NabavaKnjizenje, ThePrintVariantsShowTheirColumnGroupsAndTheFullOneTheRecapitulation) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(z("PoslovniPartnerID"), partner);
    postavi(z("URBroj"), "R-5");
    postavi(z("URUkupniIznos"), 90);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(roba[0], 10, 8, 10, 25);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    forma->btnZaglavljaClick();
    QMenu* meni = nabava()->btnPregledVarijante->menu();
    ASSERT_TRUE(meni);
    const auto ispis = [&](const char* naslov) {
        prozori.clear();
        for (QAction* a : meni->actions())
            if (a->text() == QString::fromUtf8(naslov))
                a->trigger();
        EXPECT_EQ(prozori.size(), 1u) << naslov;
        return izvjestaj();
    };
    const struct {
        const char* naslov;
        QStringList ima, nema;
    } slucajevi[] = {
        {"Pregled dokumenta s iznosima",
         {"Dobavljač:", "URA broj:", "Ulaz.cijena", "Marža", "Bez PDV-a", "10%", "25%",
          "REKAPITULACIJA:", "<td>Obaveze dobavljaču:</td><td class=\"broj\">90,00</td>",
          "<td>Razlika u cijeni:</td><td class=\"broj\">18,00</td>",
          "<td>Rabat dobavljača:</td><td class=\"broj\">8,00</td>",
          "<td>Prodajna vrijednost bez poreza:</td><td class=\"broj\">90,00</td>",
          "<td>Pretporez:</td><td class=\"broj\">18,00</td>",
          "<td>Porez na dodanu vrijednost:</td><td class=\"broj\">22,50</td>",
          "<td>Nabavna vrijednost:</td><td class=\"broj\">72,00</td>",
          "<td>Ukupno zaduženje:</td><td class=\"broj\">112,50</td>",
          "REKAPITULACIJA POREZA:", "Povratna naknada",
          "<td>PDV25</td><td>PDV 25%</td><td class=\"broj\">90,00</td><td class=\"broj\">25,00</td><td "
          "class=\"broj\">22,50</td><td class=\"broj\">0,00</td><td class=\"broj\">112,50</td>"},
         {}},
        {"Pregled dokumenta s prodajnim iznosima",
         {"Bez PDV-a", "112,50"},
         {"Dobavljač:", "Ulaz.cijena", "Marža", "REKAPITULACIJA"}},
        {"Pregled dokumenta s nabavnom cijenom",
         {"Dobavljač:", "Nab.cijena", "72,00"},
         {"Bez PDV-a", "Marža", "REKAPITULACIJA"}},
        {"Pregled dokumenta samo s količinama",
         {"Dobavljač:", "UKUPNO:", "10,000"},
         {"Nab.cijena", "Bez PDV-a", "REKAPITULACIJA"}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naslov);
        const QString html = ispis(c.naslov);
        EXPECT_TRUE(html.contains(QString::fromUtf8("<title>\r\nNabava - Prijemni listovi\r\n</title>")))
            << html.toStdString();
        for (const QString& t : c.ima)
            EXPECT_TRUE(html.contains(t)) << t.toStdString();
        for (const QString& t : c.nema)
            EXPECT_FALSE(html.contains(t)) << t.toStdString();
    }
    // The plain "Pregled" of a kind that prints quantities only.
    postaviVrstu(
        prijemniListovi,
        [](ado::TDataSet& d) { d.FieldByName("NabavaIspisSamoKolicineBezIznosa").SetValue(1); }, "Nabava");
    forma->qFilter->Requery();
    prozori.clear();
    forma->btnPregledClick();
    ASSERT_EQ(prozori.size(), 1u);
    EXPECT_FALSE(izvjestaj().contains("Nab.cijena"));
}

// A new installation has no price list. A receipt note's selling price makes the unit's valid list
// in the home currency of the receipt's date, the one sales reads: a sales invoice of the goods then
// offers that price. By hand: 12,50 less 10 % = 11,25, 30 % margin 3,375, 14,625 net, 18,28125 with
// 25 % VAT, 18,28 to the cent, so 18,28 / 1,25 = 14,624 net.
TEST_F(NabavaKnjizenje, ASellingPriceOfANewInstallationReachesTheSalesInvoice) {
    seam.allowUnscriptedNotices(true);
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
    vlasnik.Execute("DELETE FROM ValuteTecajevi");
    QString euro = tekst("SELECT ID FROM Valute WHERE TroslovnaOznaka = 'EUR' LIMIT 1").toUpper();
    euro = euro.isEmpty()
               ? skladisniId(QString::fromUtf8(
                     "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Euro', '€', 'EUR')"))
               : "{" + euro + "}";
    vlasnik.Execute("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) VALUES (" + lit(euro) +
                    ", '2023-01-01', '2099-12-31')");
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET Prodaja = 1 WHERE ID = " + lit(pj));
    otvoriNabavu();
    novoZaglavlje();
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(roba[0], 10, 12.5, 10, 30);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT count(*) || '|' || min(CAST(z.ValutaID AS text)) || '|' || min(s.Cijena) || '|' || "
              "min(s.CijenaSPDV) FROM FakturiranjeProdajniCjenikZaglavlja z JOIN "
              "FakturiranjeProdajniCjenikStavke s ON s.ZaglavljeID = z.ID WHERE z.Vazeci = 1 AND "
              "z.PoslovnaJedinicaID = " +
              lit(pj))
            .toStdString(),
        ("1|" + euro.mid(1, 36).toLower() + "|14.624000|18.280000").toStdString());
    delete forma.data();

    // The sales invoice of the same unit, as the sales clerk enters it.
    const Prodaja p = prodaja();
    const QString kupac = p.kupac, djelatnik = p.djelatnik, nacin = p.nacin;
    const QString uid = tekst("SELECT uid FROM sysusers WHERE name = " + rtl::QuotedStr(korisnikSkladista()));
    vlasnik.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT 'Prodaja', 'Prodaja' WHERE NOT EXISTS "
                    "(SELECT 1 FROM Moduli WHERE Naziv = 'Prodaja')");
    vlasnik.Execute(
        "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje) "
        "SELECT " +
        uid + ", ID, 1, 1, 1, 1, 1 FROM Moduli WHERE Naziv = 'Prodaja'");
    dm->qPravaModuli.Requery();
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
        if (kolona == "ProdajaDefaultPoslovnaJedinicaID")
            return pj;
        return kolona == "ID" ? ro : QString();
    };
    sales::registriraj(framework::FormRegistry::instance());
    framework::FormArgs args;
    args.Modul = "Prodaja";
    QPointer<sales::dokumenti::TfrmFakturiranjeKnjizenje> faktura =
        qobject_cast<sales::dokumenti::TfrmFakturiranjeKnjizenje*>(
            framework::FormRegistry::instance().create("TfrmFakturiranjeKnjizenje", nullptr, args));
    ASSERT_TRUE(faktura);
    faktura->show();
    QApplication::setActiveWindow(faktura);
    faktura->postaviVrstuDokumenta(QString::fromUtf8("Klasa = 'Računi'"), QString::fromUtf8("Računi"), {});
    const auto tipkaProdaje = [&](int k) {
        framework::Guard([&] {
            int dolje = k;
            faktura->FormKeyDown(dolje, Qt::NoModifier);
            faktura->FormKeyUp(k, Qt::NoModifier);
        });
    };
    tipkaProdaje(Qt::Key_Plus);
    ASSERT_EQ(faktura->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(faktura->qZaglavlja->FieldByName("PoslovniPartnerID"), kupac);
    postavi(faktura->qZaglavlja->FieldByName("FakturiraID"), djelatnik);
    postavi(faktura->qZaglavlja->FieldByName("NacinPlacanjaID"), nacin);
    tipkaProdaje(Qt::Key_F12);
    ASSERT_EQ(faktura->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(faktura->qStavke->State())) << seam.lastText().toStdString();
    postavi(faktura->qStavke->FieldByName("RobaID"), roba[0]);
    // The sales line takes the list's price without VAT; its list-price column keeps it to the cent.
    EXPECT_DOUBLE_EQ(faktura->qStavke->FieldByName("IzlaznaCijena").AsFloat(), 14.624)
        << seam.lastText().toStdString();
    EXPECT_DOUBLE_EQ(faktura->qStavke->FieldByName("IzlaznaCijenaCjenik").AsFloat(), 14.62);
    framework::Guard([&] { faktura->qStavke->Cancel(); });
    delete faktura.data();
}

// Goods with a selling price of their own and no row in the unit's list: 16,00 without VAT, 20,00
// with 25 %. Their receipt item offers 20,00 (not the purchase price), and keeps it when the supplier's
// 10,00 is typed: margin 16 - 10 = 6,00, 60 % of the cost; saved, the list gets 16,00 / 20,00.
TEST_F(NabavaKnjizenje, AReceiptItemIsSoldAtItsGoodsOwnPriceWhenTheListHasNone) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE FakturiranjeRoba SET CijenaEuro = 16, CijenaSPDVEuro = 20 WHERE ID = " +
                 lit(roba[0]));
    otvoriNabavu();
    novoZaglavlje();
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State())) << seam.lastText().toStdString();
    postavi(s("RobaID"), roba[0]);
    EXPECT_EQ(s("ProdajnaCijenaSPDVom").AsCurrency().toSqlString(), "20.0000");
    postavi(s("UlaznaKolicina"), 3);
    postavi(s("UlaznaCijena"), 10);
    EXPECT_EQ(s("ProdajnaCijenaSPDVom").AsCurrency().toSqlString(), "20.0000");
    EXPECT_EQ(s("ProdajnaCijenaBezPDVa").AsCurrency().toSqlString(), "16.0000");
    EXPECT_EQ(s("RUCCijena").AsCurrency().toSqlString(), "6.0000");
    EXPECT_DOUBLE_EQ(s("RUCPosto").AsFloat(), 60);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT round(s.Cijena::numeric, 2) || '/' || round(s.CijenaSPDV::numeric, 2) FROM "
                    "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = "
                    "s.ZaglavljeID WHERE z.Vazeci = 1 AND s.RobaID = " +
                    lit(roba[0])),
              "16.00/20.00");
}

// "Povratnica dobavljaču" (a kind of the class "Nabava", an output document) opens on its kind; its
// item is typed as a receipt is and takes the goods out of stock at its purchase price, writes no
// selling price, and is closed, posted as an issue note is and printed. By hand: 10 received, 4
// returned at 12,50 less 10 % = 11,25, 45,00 in all, 6 left.
TEST_F(NabavaKnjizenje, AReturnToTheSupplierIsEnteredPostedAndPrinted) {
    seam.allowUnscriptedNotices(true);
    const QString povratnica = isporucenaVrsta("Povratnica dobavljaču", "PD", "Nabava");
    otvoriNabavu();
    novoZaglavlje();
    stavka(roba[0], 10, 12.5, 10, 30);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    delete forma.data();
    ASSERT_EQ(stanje(roba[0]), 10);
    const QString cjenik = tekst("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke");

    otvoriNabavu(QString::fromUtf8("Povratnica dobavljaču"));
    ASSERT_FALSE(forma->qFilter->IsEmpty());
    EXPECT_EQ(forma->qFilter->FieldByName("ID").AsString(), povratnica);
    EXPECT_EQ(forma->dbeKolicina->DataField(), "UlaznaKolicina");
    novoZaglavlje();
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(z("DokumentFakturiranjaID").AsString(), povratnica);
    stavka(roba[0], 4, 12.5, 10, 0);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    testsupport::SlikaProzora(*forma, "nabava-povratnica-dobavljacu.png", QSize(1280, 800));
    EXPECT_EQ(tekst("SELECT concat_ws('/', s.IzlaznaKolicina, s.IzlaznaNabavnaCijena, "
                    "s.IzlaznaNabavnaCijenaIznos) FROM FakturiranjeStavke s WHERE s.ZaglavljeID = " +
                    lit(z("ID").AsString())),
              "4.0000/11.2500/45.0000");
    EXPECT_EQ(stanje(roba[0]), 6);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke"), cjenik);

    forma->btnZaglavljaClick();
    tipka(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(z("StatusKnjizenja").AsString(), "Z");
    funkcije::ZahtjevKnjizenja zatrazeno;
    funkcije::RutineKnjizenja::instance().Registriraj(
        funkcije::kKnjiziIzdatnice, [&](const funkcije::ZahtjevKnjizenja& zk) {
            zatrazeno = zk;
            // The posting writes its voucher with the status; the stand-in marks it as the owner.
            framework::StatusiKnjizenja(testsupport::connOwner())
                .PostaviStatus("FakturiranjeZaglavlja", zk.ZaglavljeID, "K");
            return 1;
        });
    tipka(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Dokument je proknjižen."));
    EXPECT_EQ(zatrazeno.DokumentID, povratnica);
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "K");

    forma->btnPregled->click();
    ASSERT_EQ(prozori.size(), 1u) << seam.lastText().toStdString();
    const QString html = izvjestaj();
    for (const char* dio : {"Povratnica dobavljaču br. 1", "Dobavljač d.d.", "Vijak M8", "45,00"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio;
}

// On a plain receipt note the lines page reaches the item dialogs: each command opens its own
// dialog over the current item; serial numbers typed there are written; an item being edited
// is asked to be saved first; the facsimile asks for its right.
TEST_F(NabavaKnjizenje, AReceiptNoteReachesTheItemDialogs) {
    seam.allowUnscriptedNotices(true);
    // As the program's composition root registers the document dialogs.
    masterdata::registriraj(framework::FormRegistry::instance());
    documents::registriraj(framework::FormRegistry::instance());
    otvoriNabavu();
    novoZaglavlje();
    stavka(roba[0], 2, 12.5, 0, 20);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString vijak = s("ID").AsString();
    TfrmNabavaKnjizenje* f = nabava();
    ASSERT_NE(forma->pcZaglavljaStavke->currentWidget(), forma->tsZaglavlja);

    const struct {
        const char* naredba;
        std::function<void()> pokreni;
        const char* dijalog; // the class shown, or the message given instead
    } slucajevi[] = {
        {"Ctrl+P", [&] { tipka(Qt::Key_P, Qt::ControlModifier); }, "goods::nabava::TfrmNabavaUnosPozicija"},
        {"Pregled pozicija", [&] { f->btnPregledPozicija->click(); }, "documents::TfrmNabavaPregledPozicija"},
        {"F4", [&] { tipka(Qt::Key_F4); }, "masterdata::TfrmFakturiranjeRobaUslugeDodaj"},
        {"+", [&] { f->btnNovaRoba->click(); }, "masterdata::TfrmFakturiranjeRobaUslugeDodaj"},
        {"Ctrl+D", [&] { tipka(Qt::Key_D, Qt::ControlModifier); },
         "goods::nabava::TfrmNabavaKnjizenjeURATecaj"},
        {"<", [&] { f->btnTecaj->click(); }, "goods::nabava::TfrmNabavaKnjizenjeURATecaj"},
        {"Ctrl+A", [&] { tipka(Qt::Key_A, Qt::ControlModifier); }, "Ne možete unositi atribute:"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naredba);
        QString prikazan;
        seam.clear();
        seam.onDialog([&](QDialog& d) {
            prikazan = QString::fromLatin1(d.metaObject()->className());
            return framework::mrCancel;
        });
        c.pokreni();
        const QString dijalog = QString::fromUtf8(c.dijalog);
        if (dijalog.contains("::"))
            EXPECT_EQ(prikazan, dijalog) << seam.lastText().toStdString();
        else
            EXPECT_TRUE(seam.lastText().startsWith(dijalog)) << seam.lastText().toStdString();
        if (ado::InEditModes(forma->qStavke->State()))
            framework::Guard([&] { forma->qStavke->Cancel(); });
    }
    seam.clear();

    // Ctrl+S: the serial numbers of the two pieces.
    seam.onShownDialog([&](QDialog& d) {
        auto& sb = dynamic_cast<documents::TfrmNabavaUnosSerijskihBrojeva&>(d);
        sb.btnDodajClick();
        sb.grdUnos->item(0, 0)->setText("SN-1");
        sb.btnDodajClick();
        sb.grdUnos->item(1, 0)->setText("SN-2");
        testsupport::SlikaProzora(sb, "nabava-prijemni-list-serijski-brojevi.png", QSize(520, 400));
        sb.btnZatvoriClick();
    });
    testsupport::SlikaProzora(*forma, "nabava-prijemni-list-dodatno.png", QSize(1280, 800));
    tipka(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT string_agg(SerijskiBroj, ',' ORDER BY SerijskiBroj) FROM "
                    "FakturiranjeStavkeSerijskiBrojevi WHERE StavkaID = " +
                    lit(vijak)),
              "SN-1,SN-2");

    // An item being edited is saved first.
    forma->qStavke->Edit();
    tipka(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Prvo spremite izmjene za tekuću stavku."));
    framework::Guard([&] { forma->qStavke->Cancel(); });

    // Without the right the facsimile is refused.
    f->mnuUkljuciFaksimil->trigger();
    EXPECT_EQ(
        seam.lastText(),
        QString::fromUtf8("U vašim korisničkim postavkama nije uključeno ažuriranje ispisa faksimila."));
}

// The item's rate dialog: a currency chosen for the supplier price brings its rate of the document
// date (0,90 of yesterday, not 0,80 of 2023 nor 1,10 of a later day) and leaves the price as it was;
// a currency without a rate leaves the rate empty. Saved, the item keeps the currency and 0,90.
TEST_F(NabavaKnjizenje, ACurrencyChosenForAnItemsPriceBringsItsRateOfTheDocumentDate) {
    seam.allowUnscriptedNotices(true);
    const QString usd = valutaBezTecajeva("USD");
    const QString chf = valutaBezTecajeva("CHF");
    const QDate danas = QDate::currentDate();
    upisiTecajeve(usd, {{QDate(2023, 1, 1), 0.8}, {danas.addDays(-1), 0.9}, {danas.addDays(5), 1.1}});
    otvoriNabavu();
    novoZaglavlje();
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_EQ(z("Datum").AsDate(), QDate::currentDate());
    stavka(roba[0], 2, 12.5, 0, 20);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    bool prikazan = false;
    seam.onShownDialog([&](QDialog& d) {
        prikazan = true;
        auto* valuta = d.findChild<QComboBox*>("cmbValuta");
        ASSERT_TRUE(valuta);
        const auto izaberi = [&](const QString& id) {
            const int i = valuta->findData(id);
            ASSERT_GE(i, 0) << id.toStdString();
            valuta->setCurrentIndex(i);
            emit valuta->activated(i);
        };
        izaberi(chf);
        EXPECT_TRUE(s("UlaznaCijenaTecaj").IsNull() || s("UlaznaCijenaTecaj").AsFloat() == 0);
        izaberi(usd);
        EXPECT_DOUBLE_EQ(s("UlaznaCijenaTecaj").AsFloat(), 0.9);
        EXPECT_DOUBLE_EQ(s("UlaznaCijena").AsFloat(), 12.5);
        d.findChild<QPushButton*>("btnPotvrdi")->click();
    });
    nabava()->btnTecaj->click();
    ASSERT_TRUE(prikazan);
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT CAST(UlaznaCijenaTecaj AS numeric(10, 4)) || '/' || (UlaznaCijenaValutaID = " +
                    lit(usd) + ")::text FROM FakturiranjeStavke WHERE ID = " + lit(s("ID").AsString())),
              "0.9000/true");
}

// A stock-taking count starts each goods item at the unit's stock: 10 received of the first goods,
// none of the second, which then starts at 1; a count typed before the goods changed gives way.
TEST_F(NabavaKnjizenje, AStockTakingCountStartsAtTheUnitsStock) {
    seam.allowUnscriptedNotices(true);
    otvoriNabavu();
    novoZaglavlje();
    stavka(roba[0], 10, 12.5, 0, 20);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    delete forma.data();
    ASSERT_EQ(stanje(roba[0]), 10);
    ASSERT_EQ(stanje(roba[1]), 0);
    isporucenaVrsta("Inventura", "INV", "Inventura");
    otvoriNabavu(QStringLiteral("Inventura"));
    novoZaglavlje();
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State())) << seam.lastText().toStdString();
    postavi(s("UlaznaKolicina"), 3);
    postavi(s("RobaID"), roba[0]);
    EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 10);
    postavi(s("RobaID"), roba[1]);
    EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 1);
    framework::Guard([&] { forma->qStavke->Cancel(); });
}

// A purchase item takes what its goods carry: the planned order quantity 12, the margin 20 % and,

// A purchase item takes what its goods (here without a selling price of their own, so sold at their
// margin) carry: the planned order quantity 12, the margin 20 % and,
// in a unit that keeps a return fee, the fee 0,07 + 0,03 special tax = 0,10 a piece, 1,20 for 12.
// By hand at 10,00 a piece: cost 10, margin 2, 12,00 net, 12 × 1,25 + 0,10 = 15,10 with VAT.
// Five pieces: fee 0,50. The supplier's invoice at 12 % input VAT (unusual, so warned about):
// 1,20 a piece, 11,20 with VAT, 6,00 for the five; the goods' selling rate stays 25 %.
TEST_F(NabavaKnjizenje, AnItemTakesWhatItsGoodsCarryAndItsOwnInputVatRate) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE FakturiranjeRoba SET PlanskaKolicinaZaNarudzbu = 12, VeleprodajnaMarza = 20, "
                 "AmbalazaIznosPovratneNaknadeEUR = 0.07, IznosPosebnogPoreza1 = 0.03, CijenaEuro = NULL "
                 "WHERE ID = " +
                 lit(roba[0]));
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET PovratnaNaknada = 1 WHERE ID = " + lit(pj));
    otvoriNabavu();
    novoZaglavlje();
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
    TfrmNabavaKnjizenje* f = nabava();
    EXPECT_FALSE(f->dbePovratnaNaknadaCijena->isReadOnly());
    postavi(s("RobaID"), roba[0]);
    EXPECT_DOUBLE_EQ(s("UlaznaKolicina").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(s("RUCPosto").AsFloat(), 20);
    EXPECT_DOUBLE_EQ(s("PovratnaNaknadaCijena").AsFloat(), 0.1);
    EXPECT_DOUBLE_EQ(s("PovratnaNaknadaIznos").AsFloat(), 1.2);
    EXPECT_EQ(f->edtUlazniPDVPosto->text(), "25,00");
    postavi(s("UlaznaCijena"), 10);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaBezPDVa").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaSPDVom").AsFloat(), 15.1);
    postavi(s("UlaznaKolicina"), 5);
    EXPECT_DOUBLE_EQ(s("PovratnaNaknadaIznos").AsFloat(), 0.5);

    f->edtUlazniPDVPosto->setText("12");
    seam.clear();
    emit f->edtUlazniPDVPosto->editingFinished();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Provjerite postotak poreza na ulaznom računu!"));
    EXPECT_DOUBLE_EQ(s("UlaznaPDVCijena").AsFloat(), 1.2);
    EXPECT_DOUBLE_EQ(s("UlaznaCijenaSPDVom").AsFloat(), 11.2);
    EXPECT_DOUBLE_EQ(s("UlazniPDVIznos").AsFloat(), 6);
    EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 25);
    // A usual rate is taken without a word.
    f->edtUlazniPDVPosto->setText("13");
    seam.clear();
    emit f->edtUlazniPDVPosto->editingFinished();
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    EXPECT_DOUBLE_EQ(s("UlaznaPDVCijena").AsFloat(), 1.3);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT concat_ws('/', UlaznaKolicina, PovratnaNaknadaIznos, UlaznaCijenaSPDVom, "
                    "PorezNaDodanuVrijednostPosto) FROM FakturiranjeStavke WHERE RobaID = " +
                    lit(roba[0]))
                  .toStdString(),
              "5.0000/0.5000/11.3000/25.0000");
    EXPECT_EQ(f->edtUlazniPDVPosto->text(), "13,00");
}

// A receipt of a raw material recomputes the cost of the product made of it in the unit's valid
// price list: the bill makes 10 loaves of 2 kg of flour, so at 5,00 a kilo a loaf costs
// 2 × 5 / 10 = 1,00 (it stood at 9,00).
TEST_F(NabavaKnjizenje, ARawMaterialReceiptRecomputesTheProductsCost) {
    seam.allowUnscriptedNotices(true);
    // The receipt notes count as purchases for the bills: the shipped kind is a debit one.
    db().Execute("UPDATE FakturiranjeRoba SET Repromaterijal = 1 WHERE ID = " + lit(roba[1]));
    const QString sastavnica = skladisniId(
        "INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, ProizvodID, "
        "OdDatuma, BaznaKolicina) VALUES (" +
        lit(ro) + ", " + lit(pj) + ", " + lit(roba[2]) + ", '2020-01-01', 10)");
    db().Execute("INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RobaID, Kolicina) VALUES (" +
                 lit(sastavnica) + ", " + lit(roba[1]) + ", 2)");
    const QString cjenik = skladisniId(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, Datum, "
        "Vazeci) VALUES (" +
        lit(ro) + ", " + lit(pj) + ", '2020-01-01', 1)");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena, "
        "Cijena, CijenaSPDV) VALUES (" +
        lit(cjenik) + ", 1, " + lit(roba[2]) + ", 9, 12, 15)");
    otvoriNabavu();
    novoZaglavlje();
    stavka(roba[1], 10, 5, 0, 20);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT NabavnaCijena FROM FakturiranjeProdajniCjenikStavke WHERE RobaID = " + lit(roba[2])),
        "1.000000");
}

// An entity that prices received goods by mass: a piece of 2,5 kg from a classifier whose supplier
// price is 4,00 a kilo and selling price 5,00 a kilo with VAT comes in at 4 × 2,5 = 10,00 a piece
// and sells at 5 × 2,5 = 12,50 with VAT (10,00 without, no margin).
TEST_F(NabavaKnjizenje, UnderTheWeightRuleAnItemIsPricedByItsGoodsMass) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE RadneOrganizacije SET PrimkeInicijalizacijaProdajneCijene = 1 WHERE ID = " +
                 lit(ro));
    const QString klasifikator = skladisniId(
        "INSERT INTO FakturiranjeKlasifikatori (Naziv, Oznaka, KlasifikatorCijena, KlasifikatorUlaznaCijena) "
        "VALUES ('Brašno', 'BR', 5, 4)");
    db().Execute("UPDATE FakturiranjeRoba SET Masa = 2.5, KlasifikatorID = " + lit(klasifikator) +
                 " WHERE ID = " + lit(roba[0]));
    otvoriNabavu();
    novoZaglavlje();
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
    postavi(s("RobaID"), roba[0]);
    EXPECT_DOUBLE_EQ(s("UlaznaCijena").AsFloat(), 4);
    EXPECT_DOUBLE_EQ(s("UlaznaCijenaBezPDVa").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(s("UlaznaNabavnaCijena").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaSPDVom").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaBezPDVa").AsFloat(), 10);
    // Another supplier price is a price a kilo too.
    postavi(s("UlaznaCijena"), 4.4);
    EXPECT_DOUBLE_EQ(s("UlaznaCijenaBezPDVa").AsFloat(), 11);
    framework::Guard([&] { forma->qStavke->Cancel(); });
}

// A unit that sells with consumption tax: the item takes the goods' 3 % and shows it in place of
// the return fee; 10,00 at a margin of 20 % is 12,00 net, 12 × (1 + 0,25 + 0,03) = 15,36 with both
// taxes.
TEST_F(NabavaKnjizenje, AConsumptionTaxUnitsItemCarriesTheTaxInItsSellingPrice) {
    seam.allowUnscriptedNotices(true);
    // The shipped consumption tax of 3 %.
    const QString pnp = isporuceniId("PoreziNaPotrosnjuZaglavlja", "Oznaka = 'PNP3'");
    db().Execute("UPDATE FakturiranjeRoba SET PorezNaPotrosnjuID = " + lit(pnp) +
                 " WHERE ID = " + lit(roba[0]));
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET PorezNaPotrosnju = 1 WHERE ID = " + lit(pj));
    otvoriNabavu();
    novoZaglavlje();
    ASSERT_TRUE(ado::InEditModes(forma->qStavke->State()));
    TfrmNabavaKnjizenje* f = nabava();
    postavi(s("RobaID"), roba[0]);
    EXPECT_DOUBLE_EQ(s("PorezNaPotrosnjuPosto").AsFloat(), 3);
    postavi(s("UlaznaKolicina"), 2);
    postavi(s("UlaznaCijena"), 10);
    postavi(s("RUCPosto"), 20);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaBezPDVa").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(s("ProdajnaCijenaSPDVom").AsFloat(), 15.36);
    auto* cijene = qobject_cast<QFormLayout*>(f->pnlCijene->layout());
    EXPECT_TRUE(cijene->isRowVisible(f->dbePorezNaPotrosnjuPosto));
    EXPECT_FALSE(cijene->isRowVisible(f->dbePovratnaNaknadaCijena));
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT concat_ws('/', PorezNaPotrosnjuPosto, ProdajnaCijenaSPDVom, PorezNaPotrosnjuID = " +
              lit(pnp) + ") FROM FakturiranjeStavke WHERE RobaID = " + lit(roba[0]))
            .toStdString(),
        "3.0000/15.3600/t");
}

} // namespace
