// The work-order form offscreen, on the test database: orders opened for a subject, the checks
// that refuse a save, the warranty and manual statuses, items entered with their amounts, the
// closing by the button, the invoice made from the order with its link, and the filter.
#include "sales/servis/TfrmServisKnjizenjeRadnihNaloga.h"

#include "PrimjerNaloga.h"
#include "documents/Modul.h"
#include "documents/TfrmNabavaUnosSerijskihBrojeva.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmUnosDodatnoStavke.h"
#include "masterdata/Modul.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "sales/servis/Modul.h"
#include "sales/servis/TfrmServisKnjizenjeFiltriraj.h"
#include "sales/servis/TfrmServisPredmetiRadnihNalogaDodaj.h"
#include "testsupport/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace framework;

namespace sales::servis::test {
namespace {

// With WELMO_SCREENSHOT_DIR set, pictures of the form for docs/.
void slika(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        w.resize(1280, 900);
        QApplication::processEvents();
        w.grab().save(dir + "/" + ime);
    }
}

class WorkOrderForm : public PrimjerNaloga {
protected:
    QSet<QString> odbijeno;

    void SetUp() override {
        PrimjerNaloga::SetUp();
        auto& h = shellHooks();
        h.connMain = &conn;
        h.ProvjeriPravoModula = [this](const QString&, const QString& pravo, bool poruka) {
            if (!odbijeno.contains(pravo))
                return true;
            if (poruka)
                ShowMessage(QStringLiteral("Niste ovlašteni."));
            return false;
        };
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (kolona == "ID")
                return ro;
            if (kolona == "ServisDefaultPoslovnaJedinicaID")
                return pj;
            if (kolona == "PravnaOsoba")
                return "True";
            return {};
        };
        dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    }

    void open() {
        FormRegistry registar;
        registriraj(registar);
        FormArgs args;
        args.Modul = "Prodaja";
        ASSERT_TRUE(registar.hasForm("TfrmServisKnjizenjeRadnihNaloga"));
        form = qobject_cast<TfrmServisKnjizenjeRadnihNaloga*>(
            registar.create("TfrmServisKnjizenjeRadnihNaloga", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
        // As the ribbon's "Radni nalozi" opens it.
        form->postaviVrstuDokumenta("InterniRadniNalog = 1", "Radni nalozi", {});
        // Opening shows nothing: an error box here means a query of the form failed.
        ASSERT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    }
    void TearDown() override {
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        EXPECT_EQ(seam.pendingAnswers(), 0);
        testsupport::postaviNeutralneKuke();
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Guard([&] {
            int down = k;
            form->FormKeyDown(down, m);
            form->FormKeyUp(k, m);
        });
    }
    ado::TField& z(const char* f) { return form->qZaglavlja->FieldByName(f); }
    ado::TField& s(const char* f) { return form->qStavke->FieldByName(f); }
    void set(ado::TField& f, const QVariant& v) {
        Guard([&] { f.SetValue(v); });
    }
    QVariant stored(const QString& col, const QString& zaglavlje) {
        return conn.ExecuteScalar("SELECT " + col + " FROM FakturiranjeZaglavlja WHERE ID = '" + zaglavlje +
                                  "'");
    }
    QString status(const QString& zaglavlje) {
        return conn
            .ExecuteScalar(
                "SELECT s.Oznaka FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = "
                "z.StatusKnjizenjaID WHERE z.ID = '" +
                zaglavlje + "'")
            .toString();
    }
    // A new order for the customer and the subject, saved.
    QString noviNalog(bool garancija, const QVariant& zavrsetak = {}) {
        key(Qt::Key_Plus);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        set(z("PoslovniPartnerID"), partner);
        set(z("PredmetRadnogNalogaID"), predmet);
        set(z("SerijskiBroj"), "SN-2026-77");
        set(z("Opis"), "Razbijen zaslon.");
        set(z("PredmetUGaranciji"), garancija ? 1 : 0);
        set(z("Valuta"), zavrsetak);
        key(Qt::Key_F12);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return z("ID").AsString();
    }

    testsupport::ScriptedDialogs seam;
    QPointer<TfrmServisKnjizenjeRadnihNaloga> form;
};

TEST_F(WorkOrderForm, OrderIsOpenedForASubjectNumberedAndRefusedWithoutCustomer) {
    open();
    EXPECT_EQ(form->cmbFilter->currentText(), "Radni nalozi");
    EXPECT_EQ(form->cmbPoslovnaJedinica->currentData().toString(), pj);
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    EXPECT_EQ(z("Datum").AsDate(), QDate::currentDate());
    set(z("PredmetRadnogNalogaID"), predmet);
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText().toStdString(), "Niste izabrali poslovnog partnera.");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    set(z("PoslovniPartnerID"), partner);
    set(z("Broj"), 1);
    set(z("FakturiraID"), djelatnik);
    set(z("SerijskiBroj"), "SN-2026-77");
    set(z("Opis"), "Razbijen zaslon, ne pali se.");
    set(z("DatumDopreme"), QDateTime(QDate::currentDate().addDays(3), QTime(0, 0)));
    set(z("VrstaPoslaID"), vrstaPosla);
    slika(*form, "servis-radni-nalog-unos.png");
    // The saved order goes on to the lines of its kind of work, a new order with no earlier kind.
    QStringList dijalozi;
    dokumentServisi().OtvoriDijalog = [&dijalozi](TfrmInheritZaglavljaStavke& f, const QString& d, double) {
        dijalozi << d + ":" + f.qZaglavlja->FieldByName("VrstaPoslaID").AsString() + ":" +
                        f.property("vrstaPosla").toString();
        return true;
    };
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(dijalozi, QStringList{"UnosVrstePosla:" + vrstaPosla + ":"});
    const QString prvi = z("ID").AsString();
    EXPECT_EQ(stored("PoslovniPartner", prvi).toString(), "Ivan Horvat");
    EXPECT_EQ(stored("Broj", prvi).toInt(), 1);
    EXPECT_EQ(stored("PredmetRadnogNalogaID", prvi).toString().toUpper(), predmet.mid(1, 36));
    // Without a completion date the first save stays on the headers page.
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    EXPECT_EQ(form->lblPredmetRadnogNalogaOpis->text(), "Mobiteli\nPametni telefon X1 Pro");

    // The next order takes number 2; typing number 1 is refused as a duplicate.
    key(Qt::Key_Plus);
    EXPECT_EQ(z("Broj").AsInteger(), 2);
    set(z("PoslovniPartnerID"), partner);
    set(z("Broj"), 1);
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText().toStdString(), "Već postoji zaglavlje s tim brojem.");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    // A date outside the working period (the current year) is refused.
    set(z("Broj"), 2);
    set(z("Datum"), QDateTime(QDate(QDate::currentDate().year() - 1, 12, 31), QTime(0, 0)));
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText().toStdString(), "Datum je izvan perioda.");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
}

// Ctrl+B on the items page: the serial numbers of the saved item, refused while it is written;
// the item's long description from the items menu.
TEST_F(WorkOrderForm, SerialNumbersOfTheSavedItem) {
    FormRegistry& registar = FormRegistry::instance();
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::registriraj(registar);
    open();
    noviNalog(false, QDateTime(QDate::currentDate(), QTime(0, 0)));
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    set(s("RobaID"), zaslon);
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), "Prvo spremite izmjene za tekuću stavku.");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString stavka = s("ID").AsString();
    seam.onShownDialog([](QDialog& d) {
        auto& sb = dynamic_cast<documents::TfrmNabavaUnosSerijskihBrojeva&>(d);
        EXPECT_EQ(sb.edtRoba->text(), "Zaslon X1");
        sb.btnDodajClick();
        sb.grdUnos->item(sb.grdUnos->rowCount() - 1, 0)->setText("ZX1-0042");
        sb.btnZatvoriClick();
    });
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(SerijskiBroj, ',') FROM FakturiranjeStavkeSerijskiBrojevi "
                           "WHERE StavkaID = '" +
                           stavka + "'")
            .toString(),
        "ZX1-0042");
    // "Unos opisa" of the items menu: the long description of the item, read back after OK.
    seam.onShownDialog([](QDialog& d) {
        auto& o = dynamic_cast<framework::TfrmUnosDodatnoStavke&>(d);
        o.memOpis->setPlainText("Zaslon zamijenjen, staklo očišćeno.");
        o.btnPotvrdi->click();
    });
    form->mnuUnosOpisa->trigger();
    EXPECT_EQ(s("Opis").AsString(), "Zaslon zamijenjen, staklo očišćeno.");
    registar.clear();
}

TEST_F(WorkOrderForm, WarrantyAndManualStatusesMoveOnlyFromAnOpenOrder) {
    open();
    const QString garancija = noviNalog(true);
    EXPECT_EQ(status(garancija), "G");
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "G");
    // "X" is not set over another status, and closing by the button does nothing either.
    form->mnuPostaviStatusNaNeisplativoClick();
    EXPECT_EQ(status(garancija), "G");

    const QString otvoren = noviNalog(false);
    EXPECT_EQ(status(otvoren), "");
    EXPECT_EQ(form->btnKnjizi->text(), "Zaključi");
    // Closing by the button wants the completion date.
    form->btnKnjiziClick();
    EXPECT_EQ(seam.lastText().toStdString(),
              "Na radnom nalogu prije zaključivanja treba upisati datum završetka naloga!");
    EXPECT_EQ(status(otvoren), "");
    form->mnuPostaviStatusNaNeisplativoClick();
    EXPECT_EQ(status(otvoren), "X");
    form->mnuPostaviStatusNaUGarancijiClick();
    EXPECT_EQ(status(otvoren), "X");
    slika(*form, "servis-radni-nalozi.png");
}

TEST_F(WorkOrderForm, ItemsAreEnteredTheOrderClosedAndInvoicedWithTheLink) {
    open();
    // With a completion date the first save goes on to the items.
    const QString id = noviNalog(false, QDateTime(QDate::currentDate(), QTime(0, 0)));
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    // The spare part: its price without VAT, 25 %.
    set(s("RobaID"), zaslon);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 120);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 150);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Nothing in stock: the new part warns once and is saved all the same.
    auto upozorenja = [&] {
        int n = 0;
        for (const auto& m : seam.shown())
            n += m.text.contains("odlazi u minus: -1 kom") && m.text.contains("Zaslon X1 - Oznaka: ZX1") ? 1
                                                                                                         : 0;
        return n;
    };
    EXPECT_EQ(upozorenja(), 1);
    // The work: 1,5 hours at 40,00 less 10 %: 36,00 + 25 % = 45,00 per hour.
    key(Qt::Key_Plus);
    set(s("RobaID"), popravak);
    set(s("IzlaznaKolicina"), 1.5);
    set(s("IzlazniRabatPosto"), 10);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 67.5);
    slika(*form, "servis-radni-nalog-stavke.png");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(RedniBroj || ':' || RobaNaziv || ':' || IzlazniIznos, ' ' "
                           "ORDER BY RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                           id + "'")
            .toString(),
        "1:Zaslon X1:150.0000 2:Zamjena zaslona:67.5000");
    // A service never warns.
    int minus = 0;
    for (const auto& m : seam.shown())
        minus += m.text.contains("odlazi u minus") ? 1 : 0;
    EXPECT_EQ(minus, 1);

    // "Zaključi" on the items page closes the order and offers the invoice.
    form->btnStavkeZakljuciClick();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    EXPECT_EQ(status(id), "Z");
    EXPECT_EQ(form->btnKnjizi->text(), "Račun");
    EXPECT_EQ(stored("IznosUkupnoPotrazuje", id).toString(), "217.5000");
    EXPECT_DOUBLE_EQ(z("IznosUkupnoPotrazuje").AsFloat(), 217.5);

    // The customer is asked for: a taxpayer paying by transaction account.
    seam.answer(kCustomButtonBase + 1, "status kupca");
    seam.onDialog([](QDialog&) { return static_cast<int>(mrYes); });
    form->btnKnjiziClick();
    EXPECT_EQ(seam.lastText().toStdString(), "Iz radnog naloga napravljen je dokument Računi broj 1.");
    const QString racun =
        conn.ExecuteScalar("SELECT RacunID FROM FakturiranjeVeze WHERE NaTemeljuID = '" + id + "'")
            .toString();
    ASSERT_FALSE(racun.isEmpty());
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = '" +
                                 id + "' AND RacunID = '" + racun + "'")
                  .toInt(),
              1);
    EXPECT_EQ(stored("IznosUkupnoPotrazuje", racun).toString(), "217.5000");
    EXPECT_EQ(conn.ExecuteScalar(
                      "SELECT d.Naziv FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                      "z.DokumentFakturiranjaID WHERE z.ID = '" +
                      racun + "'")
                  .toString(),
              "Računi");
    EXPECT_EQ(status(id), "F");
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "F");

    // Asked again, the order names the invoice already made and no second one is written.
    form->mnuGenerirajDokumentProdajeClick();
    EXPECT_EQ(seam.lastText().left(40).toStdString(), "Za taj dokument napravljen je Računi br.");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = '" + id + "'").toInt(),
        1);

    // Posting is for invoice kinds only.
    form->mnuKnjiziUFinancijskoClick();
    EXPECT_EQ(seam.lastText().toStdString(), "Klasa nisu računi.");
}

// An order saved without a unit, in an entity with no default sales unit: asking for its invoice
// says what is missing, and no invoice of no unit is written.
TEST_F(WorkOrderForm, InvoiceOfAnOrderWithoutUnitIsRefusedWithoutADefaultSalesUnit) {
    open();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    set(z("PoslovnaJedinicaID"), QVariant());
    set(z("PoslovniPartnerID"), partner);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString id = z("ID").AsString();
    ASSERT_TRUE(stored("PoslovnaJedinicaID", id).isNull());

    seam.answer(kCustomButtonBase + 1, "status kupca");
    seam.onDialog([](QDialog&) { return static_cast<int>(mrYes); });
    form->mnuGenerirajDokumentProdajeClick();
    EXPECT_EQ(seam.lastText().toStdString(),
              "Morate definirati pretpostavljenu poslovnu jedinicu prodaje.\r\n"
              "[Program - Matični podaci - Poslovni subjekti - Robno ...]");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" +
                           racuni + "'")
            .toInt(),
        0);
    EXPECT_EQ(status(id), "");
}

// The kind list is made from the sales form's own, so a flag the shared item and header handlers
// read of the kind is never missing on a work order (choosing goods once failed so).
// "Knjiži" offers each generator once, the work order's own: the sales form's generators of a sales
// document do not stand beside them.
TEST_F(WorkOrderForm, KnjiziOffersTheWorkOrdersOwnGeneratorsOnce) {
    open();
    for (const QString& naziv :
         {QStringLiteral("Generiraj dokument zaduženja"), QStringLiteral("Generiraj dokument prodaje")}) {
        QList<QAction*> vidljive;
        for (QAction* a : form->mnuKnjizi->actions())
            if (a->isVisible() && a->text() == naziv)
                vidljive << a;
        ASSERT_EQ(vidljive.size(), 1) << naziv.toStdString();
        EXPECT_EQ(vidljive.first(), naziv.endsWith("prodaje") ? form->mnuGenerirajDokumentProdaje
                                                              : form->mnuGenerirajDokumentZaduzenja);
    }
}

TEST_F(WorkOrderForm, KindListReadsWhatTheSalesListReadsAndTheTransactionAccountKinds) {
    // A work-order kind also sold on a transaction account, which the sales form leaves out.
    conn.Execute("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, InterniRadniNalog, "
                 "OmogucenaProdajaNaTransakcijski) VALUES ('Nalozi na račun', '" +
                 klasaRacuni + "', 1, 1, 1)");
    open();
    dokumenti::TfrmFakturiranjeKnjizenje prodaja(nullptr, "Prodaja");
    Guard([&] { prodaja.qFilter->Open(); });
    ASSERT_TRUE(prodaja.qFilter->Active());
    QStringList nema;
    for (const QString& polje : prodaja.qFilter->GetFieldNames())
        if (!form->qFilter->FindField(polje))
            nema << polje;
    EXPECT_TRUE(nema.isEmpty()) << nema.join(", ").toStdString();
    for (const char* polje : {"IspisGrupiranjePoStavkamaICijeni", "InterniRadniNalog",
                              "GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID",
                              "GeneriranjeDokumentaProdajeDefDokumentID", "InitStatusPoslovnogPartnera"})
        EXPECT_TRUE(form->qFilter->FindField(polje)) << polje;
    const auto nazivi = [](ado::TADOQuery* q) {
        QStringList n;
        for (q->First(); !q->Eof(); q->Next())
            n << q->FieldByName("Naziv").AsString();
        return n.join(", ");
    };
    EXPECT_EQ(nazivi(form->qFilter), "Nalozi na račun, Radni nalozi");
    // Croatian order: "č" sorts before "d".
    EXPECT_EQ(nazivi(prodaja.qFilter), "Računi, Radni nalozi");
    // A kind without a customer limit reads as "0", as the customer filter expects.
    ASSERT_TRUE(form->qFilter->Locate("Naziv", "Radni nalozi"));
    EXPECT_EQ(form->qFilter->FieldByName("InitStatusPoslovnogPartnera").AsString(), "0");
}

TEST(WorkOrderKindList, TakesNoColumnTwiceAndRefusesAnUnknownSalesQuery) {
    const QString prodaja = "SELECT d.ID, ISNULL(d.InterniRadniNalog, 0) AS InterniRadniNalog FROM "
                            "FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
                            "d.KlasaID WHERE k.Naziv = 'Prodaja' ORDER BY d.Naziv";
    const QString nalozi = TfrmServisKnjizenjeRadnihNaloga::SqlVrstaNaloga(prodaja);
    EXPECT_EQ(nalozi.count("InterniRadniNalog", Qt::CaseInsensitive), 2) << nalozi.toStdString();
    EXPECT_TRUE(
        nalozi.endsWith("LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN "
                        "('Prodaja', 'Računi') ORDER BY d.Naziv"))
        << nalozi.toStdString();
    for (const char* pogresan : {"SELECT d.ID FROM FakturiranjeDokumenti d ORDER BY d.Naziv",
                                 "SELECT ID FROM FakturiranjeDokumenti WHERE 1 = 1"})
        EXPECT_THROW(TfrmServisKnjizenjeRadnihNaloga::SqlVrstaNaloga(pogresan), std::logic_error) << pogresan;
}

TEST_F(WorkOrderForm, FilterDialogNarrowsTheListAndAnEmptyOneRemovesIt) {
    open();
    noviNalog(true);
    const QString otvoren = noviNalog(false);
    conn.Execute("UPDATE FakturiranjeZaglavlja SET NaTemelju = 'reklamacija abc-1' WHERE ID = '" + otvoren +
                 "'");
    Guard([&] { form->qZaglavlja->Requery(); });
    ASSERT_EQ(form->qZaglavlja->RecordCount(), 2);
    struct Slucaj {
        std::function<void(TfrmServisKnjizenjeFiltriraj&)> ispuni;
        int redova;
    };
    const QList<Slucaj> slucajevi = {
        {[](TfrmServisKnjizenjeFiltriraj& d) { d.chkOtvoreniNalozi->setChecked(true); }, 1},
        {[](TfrmServisKnjizenjeFiltriraj& d) { d.edtNaTemelju->setText("abc"); }, 1},
        {[](TfrmServisKnjizenjeFiltriraj& d) { d.edtBroj->setText("2"); }, 1},
        {[](TfrmServisKnjizenjeFiltriraj& d) { d.edtBroj->setText("3"); }, 0},
        {[](TfrmServisKnjizenjeFiltriraj& d) {
             d.meOdDatuma->setText(QDate::currentDate().addDays(1).toString("dd.MM.yyyy"));
         },
         0},
        {[](TfrmServisKnjizenjeFiltriraj&) {}, 2},
    };
    for (const Slucaj& c : slucajevi) {
        seam.onDialog([&](QDialog& d) {
            auto& f = static_cast<TfrmServisKnjizenjeFiltriraj&>(d);
            c.ispuni(f);
            f.btnFiltrirajClick();
            return f.result();
        });
        form->btnFiltrirajClick();
        EXPECT_EQ(form->qZaglavlja->RecordCount(), c.redova) << form->qZaglavlja->Filter().toStdString();
    }
}

// The planned repair date keeps its column, which the sales list shows only for production orders.
TEST_F(WorkOrderForm, PlannedRepairDateKeepsItsColumn) {
    open();
    QStringList naslovi;
    for (int c = 0; c < form->grdZaglavlja->ColumnCount(); ++c)
        naslovi << form->grdZaglavlja->ColumnTitle(c);
    EXPECT_TRUE(naslovi.contains("Predviđeno")) << naslovi.join(", ").toStdString();
}

TEST_F(WorkOrderForm, DayButtonsOfTheTwoDates) {
    open();
    key(Qt::Key_Plus);
    const QDate danas = QDate::currentDate();
    struct Slucaj {
        QPushButton* gumb;
        const char* polje;
        QDate prije, poslije;
    };
    const QList<Slucaj> slucajevi = {
        {form->Button1, "DatumDopreme", {}, danas.addDays(-1)},
        {form->btnDatumDopremePlus, "DatumDopreme", {}, danas.addDays(1)},
        {form->btnDatumDopremePlus, "DatumDopreme", {2026, 2, 28}, {2026, 3, 1}},
        {form->Button2, "Valuta", {2026, 3, 1}, {2026, 2, 28}},
        {form->btnDatumZavrsetkaDanas, "Valuta", {2020, 1, 1}, danas},
    };
    for (const Slucaj& c : slucajevi) {
        set(z(c.polje), c.prije.isValid() ? QVariant(QDateTime(c.prije, QTime(0, 0))) : QVariant());
        c.gumb->click();
        EXPECT_EQ(z(c.polje).AsDate(), c.poslije) << c.polje << " " << c.prije.toString().toStdString();
    }
}

// The completion time is typed as "hh:mm", kept as a time of the day, shown again when the order
// is read back, and cleared to none.
TEST_F(WorkOrderForm, CompletionTimeIsTypedKeptAndShownAgain) {
    open();
    key(Qt::Key_Plus);
    set(z("PredmetRadnogNalogaID"), predmet);
    set(z("PoslovniPartnerID"), partner);
    set(z("FakturiraID"), djelatnik);
    form->meVrijemeZavrsetka->setFocus();
    form->meVrijemeZavrsetka->setCursorPosition(0);
    QTest::keyClicks(form->meVrijemeZavrsetka, "1430");
    ASSERT_EQ(form->meVrijemeZavrsetka->text(), "14:30");
    EXPECT_EQ(z("DostavnoVrijeme").AsDateTime(), QDateTime(QDate::currentDate(), QTime(14, 30)));
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString id = z("ID").AsString();
    EXPECT_EQ(stored("to_char(DostavnoVrijeme, 'HH24:MI')", id).toString(), "14:30");
    form->qZaglavlja->Close();
    form->qZaglavlja->Open();
    EXPECT_EQ(form->meVrijemeZavrsetka->text(), "14:30");
    form->meVrijemeZavrsetka->selectAll();
    QTest::keyClick(form->meVrijemeZavrsetka, Qt::Key_Delete);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_TRUE(stored("DostavnoVrijeme", id).isNull());
}

TEST_F(WorkOrderForm, StoredDescriptionsArePickedAndAddedOnANewLine) {
    conn.Execute(
        "DELETE FROM ServisOpisiRadnihNaloga; INSERT INTO ServisOpisiRadnihNaloga (Oznaka, Opis) VALUES "
        "('BAT', 'Zamjena baterije.'), ('ZAS', 'Zamjena zaslona.')");
    open();
    key(Qt::Key_Plus);
    auto odaberi = [&](const char* oznaka) {
        seam.onDialog([&, oznaka](QDialog&) {
            EXPECT_TRUE(form->qOpisiRadnihNaloga->Locate("Oznaka", oznaka, {}));
            return static_cast<int>(QDialog::Accepted);
        });
        form->btnOpisiRadnihNalogaUpitnikClick();
    };
    odaberi("ZAS");
    EXPECT_EQ(z("Opis").AsString(), "Zamjena zaslona.");
    odaberi("BAT");
    EXPECT_EQ(z("Opis").AsString(), "Zamjena zaslona.\r\nZamjena baterije.");
    // Cancelled: the description stays.
    seam.onDialog([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    form->btnOpisiRadnihNalogaUpitnikClick();
    EXPECT_EQ(z("Opis").AsString(), "Zamjena zaslona.\r\nZamjena baterije.");
}

TEST_F(WorkOrderForm, ANewSubjectIsAddedFromTheOrderAndADuplicateNameIsRefused) {
    QStringList zapisnik;
    shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                      const QString& akcija, const QString&) {
        if (modul == "Servis")
            zapisnik << modul + "|" + forma + "|" + akcija;
    };
    open();
    key(Qt::Key_Plus);
    set(z("PoslovniPartnerID"), partner);
    set(z("PredmetRadnogNalogaID"), predmet);
    // An empty name keeps the dialog open; with a name the subject is saved and put on the order.
    seam.onDialog([&](QDialog& d) {
        auto& f = static_cast<TfrmServisPredmetiRadnihNalogaDodaj&>(d);
        f.btnPotvrdiClick();
        EXPECT_EQ(seam.lastText().toStdString(), "Morate upisati Naziv.");
        EXPECT_EQ(f.result(), 0);
        f.edtNaziv->setText("Tablet T");
        f.leGrupa->setCurrentIndex(1);
        f.edtModel->setText("T-800");
        f.btnPotvrdiClick();
        return f.result();
    });
    form->btnNoviPredmetClick();
    const QString novi =
        conn.ExecuteScalar("SELECT ID FROM ServisPredmetiRadnihNaloga WHERE Naziv = 'Tablet T'")
            .toString()
            .toUpper();
    ASSERT_FALSE(novi.isEmpty());
    EXPECT_EQ(z("PredmetRadnogNalogaID").AsString(), "{" + novi + "}");
    EXPECT_EQ(form->lblPredmetRadnogNalogaOpis->text(), "Mobiteli\nT-800");

    // A name already there: the message with the database's text, and the order keeps its subject.
    seam.onDialog([&](QDialog& d) {
        auto& f = static_cast<TfrmServisPredmetiRadnihNalogaDodaj&>(d);
        f.edtNaziv->setText("telefon x1");
        f.btnPotvrdiClick();
        return f.result();
    });
    form->btnNoviPredmetClick();
    EXPECT_TRUE(
        seam.lastText().startsWith("Predmet radnog naloga s tim Nazivom već postoji!\r\nPotražite ga u "
                                   "popisu predmeta radnih naloga.\r\n\r\n"))
        << seam.lastText().toStdString();
    EXPECT_TRUE(seam.lastText().contains("Takav zapis već postoji u tablici"));
    EXPECT_EQ(z("PredmetRadnogNalogaID").AsString(), "{" + novi + "}");
    EXPECT_EQ(
        zapisnik.join(" / ").toStdString(),
        "Servis|Predmeti radnih naloga - Dodavanje|Dodavanje obavljeno / Servis|Predmeti radnih naloga - "
        "Dodavanje|Dodavanje nije uspjelo");
}

// Enter in a field of the order presses none of the buttons beside the fields (the first of them
// is the new subject's "+"): the order stays in entry, and leaving the field writes what was typed.
TEST_F(WorkOrderForm, EnterInAFieldOfTheOrderPressesNoButton) {
    open();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    form->dbeSerijskiBroj->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->dbeSerijskiBroj);
    QTest::keyClicks(form->dbeSerijskiBroj, "SN-1");
    QTest::keyClick(form->dbeSerijskiBroj, Qt::Key_Return);
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(QApplication::focusWidget(), form->dbeSerijskiBroj);
    QTest::keyClick(form->dbeSerijskiBroj, Qt::Key_Tab);
    EXPECT_EQ(z("SerijskiBroj").AsString(), "SN-1");
}

} // namespace
} // namespace sales::servis::test
