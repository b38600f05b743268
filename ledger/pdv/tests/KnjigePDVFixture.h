#pragma once
// The VAT books' tests: a bookkeeper made as the program makes users (KreirajKorisnika
// through the users' administration) works on the program's connection; one entity in the
// VAT system added in the entity register, one partner added in the partner register, the books
// of both kinds a new installation ships (domestic, carry-over, EU, reverse charge, own
// consumption), the shipped chart's accounts described IRA and URA, the shipped voucher kinds of
// issued and received invoices and of the opening balance, the bookkeeper's default books saved
// in the ledger settings window, and per test a voucher typed into the journal window (the VAT
// book's item and its counter item on the bank account). Dialogs are answered by the scripted
// seam: a handler shows the dialog, fills it like the user and presses its buttons.

#include "admin/AdministracijaKorisnika.h"
#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Registri.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/knjizenje/tests/UnosTemeljnice.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/PravilaKnjiga.h"
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"
#include "masterdata/Modul.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "masterdata/tests/ProzorSubjekta.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace knjigepdvtest {

inline QString imeKnjigovodje() {
    return "welmo_test_knjigovodja_" + QString::number(QCoreApplication::applicationPid());
}

// What the suite made once: the user, the entity, the books, accounts and voucher kinds.
struct Podaci {
    int uid = 0;
    QString ro, partner;
    QString iraHR, iraDonos, iraDonosNaplata, iraEU, iraTPPO, iraVlastita;
    QString uraHR, uraEU, uraTPPO;
    QString kontoIRA, kontoURA, kontoBLA, kontoPDV, kontoTroskova, kontoOstalo, kontoIRAsKnjigomURA,
        kontoIRATPPO, kontoURAEU, kontoURATPPO, kontoURAsKnjigomIRA;
    QString dokIRA, dokURA, dokPST, dokVP;
};

inline Podaci& podaci() {
    static Podaci p;
    return p;
}

// The windows of the master data work on the program's connection of the suite's user, who keeps
// the entities and the registers.
class NaVezaPodataka {
public:
    NaVezaPodataka() : prije_(framework::shellHooks().connMain) { framework::shellHooks().connMain = &db(); }
    ~NaVezaPodataka() { framework::shellHooks().connMain = prije_; }

private:
    ado::TADOConnection* prije_;
};

// A book the clerk adds in the registry of its kind ("IRA" or "URA") as the ribbon opens it: EU
// and reverse charge ticked or not; its ID.
inline QString knjiga(const QString& naziv, const char* vrsta, int eu, int tppo) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    ado::TADOConnection* const veza = framework::shellHooks().connMain;
    framework::shellHooks().connMain = &db();
    const std::shared_ptr<void> vrati(nullptr, [veza](void*) { framework::shellHooks().connMain = veza; });
    framework::FormArgs args;
    args.Modul = QStringLiteral("Financijsko knjigovodstvo");
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(
        "TfrmFinancijskoKnjige" + QString::fromLatin1(vrsta), nullptr, args));
    auto* f = dynamic_cast<ledger::pdv::TfrmFinancijskoKnjige*>(w.get());
    if (!f) {
        ADD_FAILURE() << "the registry of the books " << vrsta << " did not open";
        return {};
    }
    f->show();
    f->qMain->Append();
    f->qMain->FieldByName("Naziv").SetAsString(naziv);
    f->qMain->FieldByName("KnjigaEU").SetAsBoolean(eu != 0);
    f->qMain->FieldByName("KnjigaTPPO").SetAsBoolean(tppo != 0);
    seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
    f->qMain->Post();
    const QString id = tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = " + rtl::QuotedStr(naziv));
    EXPECT_FALSE(id.isEmpty()) << naziv.toStdString() << ": " << seam.lastText().toStdString();
    return id;
}

// The book deleted by the clerk in the registry of its kind with its delete button, after the
// registry's question.
inline void obrisiKnjigu(const QString& id, const char* vrsta) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    const NaVezaPodataka veza;
    framework::FormArgs args;
    args.Modul = QStringLiteral("Financijsko knjigovodstvo");
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(
        "TfrmFinancijskoKnjige" + QString::fromLatin1(vrsta), nullptr, args));
    auto* f = dynamic_cast<ledger::pdv::TfrmFinancijskoKnjige*>(w.get());
    ASSERT_NE(f, nullptr) << "the registry of the books " << vrsta << " did not open";
    f->show();
    ASSERT_TRUE(f->qMain->Locate("ID", id));
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    f->dbnCommand->Button(framework::nbDelete)->click();
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*) FROM PorezneKnjige WHERE ID = " + lit(id)), "0")
        << seam.lastText().toStdString();
}

// A row a new installation ships, by its natural key (the suite fails where it does not ship).
inline QString isporuceno(const QString& tablica, const QString& uvjet) {
    const QString id = tekst("SELECT ID FROM " + tablica + " WHERE " + uvjet);
    if (id.isEmpty())
        ADD_FAILURE() << "the initial data hold no " << tablica.toStdString() << " row of "
                      << uvjet.toStdString();
    return id;
}

inline QString isporucenaKnjiga(const char* naziv) {
    return isporuceno("PorezneKnjige", "Naziv = " + rtl::QuotedStr(QString::fromUtf8(naziv)));
}

inline QString isporuceniKonto(const char* broj) {
    return isporuceno("KontniPlan", "Konto = " + rtl::QuotedStr(QString::fromLatin1(broj)));
}

inline QString isporuceniDokument(const char* naziv) {
    return isporuceno("FinancijskoDokumentiKnjizenja", "Naziv = " + rtl::QuotedStr(QString::fromUtf8(naziv)));
}

// The chart's account of the number, of the description and tax book given, as the clerk sets
// them in the chart window: a number the shipped chart has is changed there, another is added
// (kept by partner when `analiticki`, as the accounts of customers and suppliers are).
inline QString konto(const QString& broj, const char* opis, const QString& knjigaID = {},
                     bool analiticki = false) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    ledger::TfrmFinancijskoKontniPlan f(nullptr, "Financijsko knjigovodstvo");
    f.RunCreate();
    f.show();
    if (f.qMain->Locate("Konto", broj, {})) {
        f.dbnCommand->Button(framework::nbEdit)->click();
    } else {
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName("Konto").SetAsString(broj);
        f.qMain->FieldByName("Naziv").SetAsString("Konto " + broj);
        if (analiticki)
            f.qMain->FieldByName("VrstaKontaID")
                .SetAsString(isporuceno("VrsteKonta", QString::fromUtf8("Naziv = 'Analitički'")));
    }
    f.qMain->FieldByName("OpisKontaID")
        .SetAsString(isporuceno("OpisiKonta", "Naziv = " + rtl::QuotedStr(QString::fromUtf8(opis))));
    if (knjigaID.isEmpty())
        f.qMain->FieldByName("KnjigaID").Clear();
    else
        f.qMain->FieldByName("KnjigaID").SetAsString(knjigaID);
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << broj.toStdString() << ": " << seam.lastText().toStdString();
    return tekst("SELECT ID FROM KontniPlan WHERE Konto = " + rtl::QuotedStr(broj));
}

// A voucher kind the clerk adds in the ledger's registry of voucher kinds: its name, its
// description ("IRA" ...) and the debit side; its ID.
inline QString dokument(const char* naziv, const char* opis) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    masterdata::TfrmSifarnik f(nullptr, "Financijsko knjigovodstvo", ledger::OpisDokumenata());
    f.RunCreate();
    f.show();
    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName("Naziv").SetAsString(QString::fromUtf8(naziv));
    f.qMain->FieldByName("OpisDokumentaKnjizenjaID")
        .SetAsString(
            isporuceno("OpisiDokumenataKnjizenja", "Naziv = " + rtl::QuotedStr(QString::fromUtf8(opis))));
    f.qMain->FieldByName("TipDokumentaKnjizenjaID")
        .SetAsString(isporuceno("TipoviDokumenataKnjizenja", "Naziv = 'Dugovni'"));
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << naziv << ": " << seam.lastText().toStdString();
    return tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = " +
                 rtl::QuotedStr(QString::fromUtf8(naziv)));
}

// The entity added in the entity register as the administrator adds it: its name, in the VAT
// system; its ID.
inline QString noviSubjekt(const QString& naziv) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    const NaVezaPodataka veza;
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    std::unique_ptr<masterdata::TfrmRadneOrganizacije> f(dynamic_cast<masterdata::TfrmRadneOrganizacije*>(
        registar.create("TfrmRadneOrganizacije", nullptr, {})));
    if (!f) {
        ADD_FAILURE() << "the entity register did not open";
        return {};
    }
    f->RunCreate();
    f->show();
    f->dbnCommand->Button(framework::nbInsert)->click();
    f->qMain->FieldByName("Naziv").SetAsString(naziv);
    f->qMain->FieldByName("USustavuPDVa").SetValue(1);
    f->dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    return tekst("SELECT ID FROM RadneOrganizacije WHERE Naziv = " + rtl::QuotedStr(naziv));
}

// Whether the entity is in the VAT system, set on the first page of its register.
inline void uSustavuPDVa(const QString& ro, bool u) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    const NaVezaPodataka veza;
    std::unique_ptr<masterdata::TfrmRadneOrganizacije> f = masterdatatest::otvoriSubjekt(ro);
    ASSERT_TRUE(f) << "the entity register did not open on the entity";
    EXPECT_TRUE(masterdatatest::upisiPolja(*f, {{"USustavuPDVa", u ? 1 : 0}}))
        << seam.lastText().toStdString();
}

// The partner added in the partner register (and, when given, its main bank account added on its
// page of accounts after "Izmijeni"); its ID.
inline QString noviPartner(const QString& ro, const QString& naziv, const QString& iban = {}) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    const NaVezaPodataka veza;
    masterdata::TfrmMaticniPoslovniPartneri f(nullptr, QStringLiteral("Financijsko knjigovodstvo"), ro);
    f.RunCreate();
    f.show();
    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName("Naziv1").SetAsString(naziv);
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse)
        << naziv.toStdString() << ": " << seam.lastText().toStdString();
    if (!iban.isEmpty()) {
        f.dbnCommand->Button(framework::nbEdit)->click();
        framework::TDBNavigator* racuni = nullptr;
        for (auto* n : f.findChildren<framework::TDBNavigator*>())
            if (n->DataSource() == f.dsRacuni)
                racuni = n;
        EXPECT_NE(racuni, nullptr) << "the partner register has no page of accounts";
        if (racuni) {
            racuni->Button(framework::nbInsert)->click();
            f.qRacuni->FieldByName("Broj").SetAsString(iban);
            f.qRacuni->FieldByName("Glavni").SetValue(1);
            racuni->Button(framework::nbPost)->click();
            EXPECT_EQ(f.qRacuni->State(), ado::dsBrowse) << seam.lastText().toStdString();
        }
        if (ado::InEditModes(f.qMain->State()))
            f.dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    return tekst("SELECT ID FROM PoslovniPartneri WHERE Naziv1 = " + rtl::QuotedStr(naziv));
}

class KnjigePDV : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!testsupport::haveTestCluster())
            return;
        Podaci& p = podaci();
        // The suite's database holds the first run's initial data (the general ledger's module, the
        // books' and voucher kinds' descriptions ...); the clerk who sets the books up keeps the
        // ledger, the entity, the VAT master data and the registers.
        for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QString::fromLatin1(pravo));
        for (const char* pravo : {"VazniMaticniIFiskalniPodaci", "MaticniPodaci"})
            testsupport::dajOpcePravo(QString::fromLatin1(pravo));
        odbaciKnjigovodju();
        admin::AdministracijaKorisnika a(testsupport::connOwner());
        p.uid = a.DodajKorisnika(imeKnjigovodje(), "Lozinka.1");
        for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(
                imeKnjigovodje(), QStringLiteral("Financijsko knjigovodstvo"), QString::fromLatin1(pravo));
        p.ro = noviSubjekt("Knjige d.o.o.");
        // The customer and supplier of the items on the accounts kept by partner.
        p.partner = noviPartner(p.ro, QString::fromUtf8("Partner Knjiga"));

        p.iraHR = isporucenaKnjiga("Knjiga izlaznih računa");
        p.iraDonos = isporucenaKnjiga("Knjiga izlaznih računa - donos");
        p.iraDonosNaplata = isporucenaKnjiga("Knjiga izlaznih računa - donos po naplaćenoj naknadi");
        p.iraEU = isporucenaKnjiga("Knjiga izlaznih računa - EU i treće zemlje");
        p.iraTPPO = isporucenaKnjiga("Knjiga izlaznih računa - tuzemni prijenos porezne obveze");
        p.iraVlastita = isporucenaKnjiga("Knjiga izlaznih računa - vlastita potrošnja");
        p.uraHR = isporucenaKnjiga("Knjiga ulaznih računa");
        p.uraEU = isporucenaKnjiga("Knjiga ulaznih računa - stjecanje dobara i usluge iz EU");
        p.uraTPPO = isporucenaKnjiga("Knjiga ulaznih računa - tuzemni prijenos porezne obveze");

        p.kontoIRA = isporuceniKonto("1200");
        p.kontoURA = isporuceniKonto("2200");
        p.kontoPDV = isporuceniKonto("2400");
        p.kontoTroskova = isporuceniKonto("4190");
        p.kontoOstalo = isporuceniKonto("7800");
        // The clerk's chart window works on the program's connection.
        framework::shellHooks().connMain = &db();
        // The shipped general chart describes no cash account BLA (only the craftsmen's chart does):
        // the bookkeeper's cash account is described so on the chart.
        p.kontoBLA = konto("1020", "BLA");
        // An account of issued invoices whose book is an input book: it is not taken.
        p.kontoIRAsKnjigomURA = konto("1201", "IRA", p.uraHR, true);
        p.kontoIRATPPO = konto("1202", "IRA", p.iraTPPO, true);
        p.kontoURAEU = konto("2201", "URA", p.uraEU, true);
        p.kontoURATPPO = konto("2202", "URA", p.uraTPPO, true);
        // An account of received invoices whose book is an output book: it is not taken.
        p.kontoURAsKnjigomIRA = konto("2203", "URA", p.iraHR, true);
        p.dokIRA = isporuceniDokument("Izlazni računi");
        p.dokURA = isporuceniDokument("Ulazni računi");
        p.dokPST = isporuceniDokument("Početno stanje");
        // No voucher kind of own consumption ships: the bookkeeper adds one of issued invoices.
        p.dokVP = dokument("Vlastita potrošnja", "IRA");
        pretpostavljeneKnjige(p.iraHR, p.uraHR);
    }

    // The bookkeeper's ledger settings, typed into his settings window and saved: per field (the
    // column it saves) the text of an edit, "1" or "0" for a tick, the key of a choice.
    static void postavke(const QList<std::pair<const char*, QString>>& vrijednosti) {
        ado::TADOConnection veza;
        ado::ConnectionParams cp = testsupport::suiteParams();
        cp.User = imeKnjigovodje();
        cp.Password = "Lozinka.1";
        veza.Open(cp);
        ledger::TfrmFinancijskoPostavke f(nullptr, veza);
        for (const auto& [polje, vrijednost] : vrijednosti) {
            const QString ime = QString::fromLatin1(polje);
            if (auto* c = f.findChild<QComboBox*>(ime)) {
                const int i = c->findData(vrijednost);
                ASSERT_GE(i, 0) << polje << " offers no " << vrijednost.toStdString();
                c->setCurrentIndex(i);
            } else if (auto* e = f.findChild<QLineEdit*>(ime)) {
                e->setText(vrijednost);
            } else if (auto* k = f.findChild<QCheckBox*>(ime)) {
                k->setChecked(vrijednost == "1");
            } else {
                FAIL() << "the settings window has no field " << polje;
            }
        }
        f.btnPotvrdiClick();
    }

    // The bookkeeper's default books, chosen in his ledger settings window.
    static void pretpostavljeneKnjige(const QString& ira, const QString& ura) {
        postavke({{"DefKnjigaIRAID", ira}, {"DefKnjigaURAID", ura}});
    }

    static void TearDownTestSuite() {
        if (testsupport::haveTestCluster())
            odbaciKnjigovodju();
    }

    static void odbaciKnjigovodju() {
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        su.Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '" +
                   imeKnjigovodje() + "'");
        su.Execute("DROP ROLE IF EXISTS \"" + imeKnjigovodje() + "\"");
    }

    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = imeKnjigovodje();
        p.Password = "Lozinka.1";
        korisnik_.Open(p);
        // The owner too, who moves an earlier test's voucher out of a number's way.
        for (ado::TADOConnection* c : {&korisnik_, &db(), &testsupport::connOwner()})
            testsupport::postaviRazdobljeKnjizenja(*c);
        framework::shellHooks().connMain = &korisnik_;
        // The entries by their registered names, as the journals open them; the module's hooks
        // read the program's data module, so the test's are set after.
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [] { return podaci().ro; };
        ledger::pdv::okruzenje().KorisnikID = [] { return podaci().uid; };
    }

    void TearDown() override { framework::shellHooks().connMain = &db(); }

    // A voucher of the kind on the date typed into the journal window by the bookkeeper: the item on
    // the account (with the suite's partner where the account is kept by partner, or the partner
    // given) and its counter item on the bank account 1000, each described `opis` (by default a
    // text of its own, so that the journal does not ask about a voucher of the same description).
    // The journal numbers the voucher: the first of its kind in a year is 1. The VAT book that the
    // journal opens on the saved item is left for later (cancelled); the item's ID.
    QString stavka(const QString& dokument, const QDate& datum, const QString& kontoID, const QString& dug,
                   const QString& pot, const QString& opis = {}, const QString& partner = {}) {
        return unesiStavku({}, dokument, datum, kontoID, dug, pot, opis, partner, {});
    }

    // The voucher as `stavka` types it, the entry of its item in the VAT book's dialog (`dijalog`:
    // "TfrmFinancijskoIRA" or "TfrmFinancijskoURA") done by `rad` as the journal opens it on the saved
    // item; where the journal does not open it by itself (an account of no VAT book, a credit on the
    // cash account) the bookkeeper opens it on the item by the journal's button, the same dialog by
    // its registered name. The dialog's messages and further dialogs go to the test's seam. The
    // item's ID.
    QString unesiStavku(const QString& dijalog, const QString& dokument, const QDate& datum,
                        const QString& kontoID, const QString& dug, const QString& pot, const QString& opis,
                        const QString& partner, const std::function<void(QDialog&)>& rad) {
        static int redni = 0;
        const QString tekstStavke = opis.isEmpty() ? QStringLiteral("Račun %1").arg(++redni) : opis;
        const QString vrsta =
            tekst("SELECT o.Naziv || '|' || d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN "
                  "OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID WHERE d.ID = " +
                  lit(dokument));
        const QString konto = tekst("SELECT Konto FROM KontniPlan WHERE ID = " + lit(kontoID));
        const bool poPartneru =
            tekst(
                "SELECT v.Naziv FROM KontniPlan k JOIN VrsteKonta v ON v.ID = k.VrstaKontaID WHERE k.ID = " +
                lit(kontoID))
                .startsWith(QString::fromUtf8("Analitički"));
        const QByteArray k = konto.toLatin1(), d = dug.toLatin1(), p = pot.toLatin1();
        bool otvorena = false;
        const QString id = temeljnica(vrsta.section('|', 0, 0), vrsta.section('|', 1), datum, tekstStavke,
                                      {{k.constData(), d.constData(), p.constData(),
                                        partner.isEmpty() && poPartneru ? podaci().partner : partner},
                                       {"1000", p.constData(), d.constData()}},
                                      rad, &otvorena)
                               .value(0);
        if (rad && !id.isEmpty() && !otvorena) {
            seam.onDialog([&rad](QDialog& knjiga) {
                knjiga.show();
                rad(knjiga);
                return knjiga.result();
            });
            EXPECT_TRUE(otvoriKnjiguStavke(dijalog, id)) << seam.lastText().toStdString();
        }
        return id;
    }

    // A voucher of the kind (its description "IRA", "URA", "PST" ... and name) typed into the journal
    // window on the bookkeeper's connection and entity, its items as given. The VAT book the journal
    // opens on the first item is worked by `rad` (its messages and dialogs on the test's seam; with
    // none it is cancelled, as those on further items), `otvorena` told whether the journal opened it.
    // The items' IDs in their order.
    QStringList temeljnica(const QString& opisVrste, const QString& vrsta, const QDate& datum,
                           const QString& opis, const std::vector<knjizenjetest::StavkaTemeljnice>& stavke,
                           const std::function<void(QDialog&)>& rad = {}, bool* otvorena = nullptr) {
        framework::DokumentServisi& ds = framework::dokumentServisi();
        const auto prijeSubjekt = ds.PodatakRadneOrganizacije;
        const auto prijeKorisnik = ds.Korisnik;
        ds.PodatakRadneOrganizacije = [](const QString& k) {
            return k == "ID" ? podaci().ro : k == "Naziv" ? QStringLiteral("Knjige d.o.o.") : QString();
        };
        ds.Korisnik = [] { return imeKnjigovodje(); };
        const std::shared_ptr<void> vrati(nullptr, [&](void*) {
            ds.PodatakRadneOrganizacije = prijeSubjekt;
            ds.Korisnik = prijeKorisnik;
        });
        // The journal's own questions are answered by the typing of the voucher.
        testsupport::ScriptedDialogs tiho;
        tiho.allowUnscriptedNotices(true);
        for (size_t i = 0; i < stavke.size(); ++i)
            tiho.onDialog([this, &tiho, &rad, otvorena, prva = i == 0](QDialog& knjiga) {
                knjiga.show();
                if (prva && otvorena)
                    *otvorena = true;
                if (prva && rad) {
                    framework::setDialogSeam(&seam);
                    rad(knjiga);
                    framework::setDialogSeam(&tiho);
                } else {
                    klikniGumb(knjiga, "btnOdustani");
                }
                return knjiga.result();
            });
        const QString zaglavlje =
            knjizenjetest::UnosTemeljnice(opisVrste, vrsta, tiho).unesi(datum, opis, stavke).first;
        if (zaglavlje.isEmpty())
            return {};
        return tekst("SELECT string_agg(ID::text, ' ' ORDER BY RedniBroj) FROM FinancijskoStavke WHERE "
                     "ZaglavljeID = " +
                     lit(zaglavlje))
            .split(' ');
    }

    // The entry of the item deleted in its dialog (`dijalog`, by its registered name) with its delete
    // button, after the dialog's question.
    void obrisiUnos(const QString& dijalog, const QString& stavkaID) {
        seam.answer(QMessageBox::Yes, "Želite obrisati odabrani zapis");
        seam.onDialog([](QDialog& d) {
            d.show();
            klikniGumb(d, "btnObrisi");
            return d.result();
        });
        EXPECT_TRUE(otvoriKnjiguStavke(dijalog, stavkaID)) << seam.lastText().toStdString();
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    }

    static void klikniGumb(QDialog& d, const char* ime) {
        if (auto* b = d.findChild<QPushButton*>(QString::fromLatin1(ime)))
            b->click();
    }

    // The amount of a column of the item's book row, as text with two decimals ("" when none).
    static QString stupac(const char* tablica, const QString& stavkaID, const QString& s) {
        return tekst(QString("SELECT to_char(%1, 'FM999999990.00') FROM %2 WHERE StavkaID = '%3'")
                         .arg(s, tablica, stavkaID));
    }

    static int redaka(const char* tablica, const QString& stavkaID) {
        return db()
            .ExecuteScalar(QString("SELECT count(*) FROM %1 WHERE StavkaID = '%2'").arg(tablica, stavkaID))
            .toInt();
    }

    // Types a text into an edit of the dialog as the user does, and leaves it (a text that is no
    // number for its column is refused then, as on leaving the control).
    static void upisi(QDialog& d, const QString& ime, const QString& tekstUnosa) {
        auto* e = d.findChild<QLineEdit*>(ime);
        ASSERT_NE(e, nullptr) << ime.toStdString();
        e->setFocus();
        e->selectAll();
        e->insert(tekstUnosa);
        emit e->textEdited(e->text());
        if (auto* polje = qobject_cast<framework::TDBEdit*>(e))
            framework::Guard([polje] { polje->UpdateRecord(); });
    }

    // Shift+5 ("%") in a field, as the Croatian keyboard sends it.
    static void postotak(QDialog& d, const QString& polje) {
        auto* e = d.findChild<QLineEdit*>(polje);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier, "%");
        QApplication::sendEvent(e, &k);
    }

    static void klikni(QDialog& d, const QString& ime) {
        auto* b = d.findChild<QPushButton*>(ime);
        ASSERT_NE(b, nullptr) << ime.toStdString();
        b->click();
    }

    testsupport::ScriptedDialogs seam;
    ado::TADOConnection korisnik_;
};

} // namespace knjigepdvtest
