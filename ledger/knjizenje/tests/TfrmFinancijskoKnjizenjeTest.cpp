// The journal offscreen as a bookkeeper drives it, logged in as a program user made by
// KreirajKorisnika: an incoming invoice posted with its input-VAT book row, the bank statement
// that pays it, the two items matched and the partner card showing them closed and, after the
// match is undone, open again; a voucher reserved by another user, a posted voucher, the
// deletion of an item with its book and e-invoice rows, and bad input refused with nothing
// written. The chart, voucher kinds and books are those a new installation ships. Amounts are
// worked by hand: an invoice of 1.000,00 + 25 % VAT = 1.250,00.
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"
#include "admin/AdministracijaKorisnika.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmPorukaInput.h"
#include "framework/TfrmProgress.h"
#include "framework/TfrmTrazenje.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "ledger/Registri.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/knjizenje/DijalogDatumaTemeljnice.h"
#include "ledger/knjizenje/IspisTemeljnice.h"
#include "ledger/knjizenje/Modul.h"
#include "ledger/knjizenje/Stavka.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/knjizenje/TfrmFinancijskoFiltriraj.h"
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "masterdata/Modul.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/CekanjeZakljucavanja.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/TipkanjeUGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

using framework::Guard;
using ledger::knjizenje::TfrmFinancijskoKarticaPoslovnihPartnera;
using ledger::knjizenje::TfrmFinancijskoKnjizenje;

namespace {

const QString kModul = QStringLiteral("Financijsko knjigovodstvo");

QString ident(const QString& s) {
    return '"' + QString(s).replace('"', "\"\"") + '"';
}

void odbaciUlogu(const QString& uloga) {
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = " + lit(uloga));
    su.Execute("DROP ROLE IF EXISTS " + ident(uloga));
}

// The VAT-book dialog's stand-in under its registered name: it is handed the item's key, as
// the real dialog is, and when shown writes the item's row as the real one does on confirming.
struct KnjigaURA {
    QStringList otvorene; // item keys the journal handed over
};

class Knjizenje : public ::testing::Test {
protected:
    QString ro, partner, drugiPartner, dobavljaci, trosak, pretporez, ziro, ura, bi, tem, knjigaURA, statusA;
    QString ime, drugi;
    int uid = 0;
    std::unique_ptr<ado::TADOConnection> korisnik;
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmFinancijskoKnjizenje> form;
    KnjigaURA knjiga;

    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        testsupport::postaviNeutralneKuke();
        // The vouchers of paid R2 and import invoices, which a matching asks for while the user's
        // automatic posting of them is on (a new user's R2 posting is), are the automatic postings'
        // module's: none of this suite's items is such an invoice, so they write nothing here.
        auto& usluge = funkcije::knjizenjeUFinancijskoUsluge();
        usluge.ZatvoriR2Racun = [](const QString&, const QString&, rtl::Currency) {};
        usluge.ZatvoriUvozniRacun = [](const QString&, const QString&, rtl::Currency) {};
        testsupport::oslobodiJedinstvenePodatke(db());
        // Statuses of vouchers left by earlier tests are the administrator's to clear, and so are
        // the vouchers, within his own posting period (the years the tests write in).
        testsupport::postaviRazdobljeKnjizenja(testsupport::connOwner());
        testsupport::connOwner().Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL");
        testsupport::connOwner().Execute(
            "DELETE FROM "
            "FinancijskoPredlozakZaglavlja; DELETE FROM FinancijskoVeze; DELETE "
            "FROM FinancijskoURA; DELETE FROM FinancijskoIRA; "
            "DELETE FROM FinancijskoUlazniERacuni; DELETE FROM FinancijskoStavke; "
            "DELETE FROM FinancijskoZaglavlja");
        // The suite's own user writes the vouchers, the accounts and the rates the tests start from,
        // as the bookkeeper who keeps the ledger and its important master data (given once).
        static const bool prava = [] {
            for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModula(kModul, QString::fromLatin1(pravo));
            testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
            testsupport::postaviRazdobljeKnjizenja(db());
            return true;
        }();
        (void)prava;
        // The entity, added by the administrator in the entity register, in the VAT system; the
        // chart's accounts, the tax book and the posting documents are those a new installation
        // ships.
        ado::TADOConnection& uprava = testsupport::connOwner();
        ro = subjektIzRegistra("Knjigovodstvo d.o.o.", true);
        ASSERT_EQ(tekst("SELECT Naziv || ' ' || USustavuPDVa FROM RadneOrganizacije WHERE ID = " + lit(ro)),
                  "Knjigovodstvo d.o.o. 1");
        const auto isporuceno = [](const QString& upit) {
            const QString id = tekst(upit);
            EXPECT_FALSE(id.isEmpty()) << "not shipped: " << upit.toStdString();
            return id;
        };
        knjigaURA = isporuceno("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga ulaznih računa'");
        const auto konto = [&](const char* broj) {
            return isporuceno(QStringLiteral("SELECT ID FROM KontniPlan WHERE Konto = '%1'").arg(broj));
        };
        dobavljaci = konto("2200");
        trosak = konto("4000");
        pretporez = konto("1400");
        ziro = konto("1000");
        const auto vrsta = [&](const char* naziv) {
            return isporuceno(
                QStringLiteral("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = '%1'").arg(naziv));
        };
        ura = vrsta("Ulazni računi");
        bi = vrsta("Bankovni izvod");
        tem = vrsta("Temeljnica");
        // The kinds' defaults that a test gave its kind are taken back to the shipped ones (none).
        uprava.Execute("UPDATE FinancijskoDokumentiKnjizenja SET PretpostavljeniKontoID = NULL, "
                       "PretpostavljenoMjestoTroskaID = NULL");
        statusA = tekst("SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'A'");

        // The bookkeeper: a program user with the ledger's rights, and a colleague.
        ime = "knjigovoda_" + QString::number(QCoreApplication::applicationPid());
        drugi = "kolegica_" + QString::number(QCoreApplication::applicationPid());
        for (const QString& u : {ime, drugi})
            odbaciUlogu(u);
        admin::AdministracijaKorisnika a(testsupport::connOwner());
        uid = a.DodajKorisnika(ime, "Lozinka.1");
        for (const QString& pravo : admin::OperacijeModula())
            a.PostaviPravoModula(uid, kModul, pravo, true);
        // The colleague keeps the ledger too (without the settings right).
        const int uidDrugog = a.DodajKorisnika(drugi, "Lozinka.2");
        for (const QString& pravo : admin::OperacijeModula())
            a.PostaviPravoModula(uidDrugog, kModul, pravo, true);
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = "Lozinka.1";
        korisnik = std::make_unique<ado::TADOConnection>();
        korisnik->Open(p);

        auto& h = framework::shellHooks();
        h.connMain = korisnik.get();
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) {
            return kolona == "ID" ? ro : QString();
        };
        framework::dokumentServisi().Korisnik = [this] { return ime; };
        // The suite's partners, added by the bookkeeper in the partners' register.
        partner = partnerIzRegistra("Dobavljač d.o.o.");
        drugiPartner = partnerIzRegistra("Drugi d.o.o.");
        ASSERT_EQ(tekst("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + lit(partner)),
                  "Dobavljač d.o.o.");
        ASSERT_EQ(tekst("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + lit(drugiPartner)),
                  "Drugi d.o.o.");
        // The bookkeeper's input-VAT book, the shipped one, typed into his ledger settings' window
        // (his posting and display periods are this year's, as a new user's row starts).
        ASSERT_EQ(postavke({{"DefKnjigaURAID", knjigaURA}}), "");
        framework::FormRegistry::instance().registerForm(
            "TfrmFinancijskoURA", [this](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                knjiga.otvorene << args.VrijednostFiltera;
                auto* d = new QDialog(owner);
                d->setProperty("stavka", args.VrijednostFiltera);
                return d;
            });
    }

    // A partner added by the bookkeeper in the partners' register; his ID.
    QString partnerIzRegistra(const QString& naziv) {
        auto* registar = new masterdata::TfrmMaticniPoslovniPartneri(nullptr, kModul, ro);
        QPointer<QWidget> r = registar;
        registar->RunCreate();
        registar->show();
        registar->dbnCommand->Button(framework::nbInsert)->click();
        Guard([&] { registar->qMain->FieldByName("Naziv1").SetAsString(naziv); });
        registar->dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(registar->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString id = registar->qMain->FieldByName("ID").AsString();
        delete r.data();
        return QUuid(id).toString(QUuid::WithoutBraces);
    }

    // An entity added by the administrator in the entity register (in the VAT system or not); its ID.
    QString subjektIzRegistra(const QString& naziv, bool uSustavuPDVa) {
        auto& h = framework::shellHooks();
        ado::TADOConnection* prije = h.connMain;
        h.connMain = &testsupport::connOwner();
        QString id;
        {
            framework::FormRegistry registar;
            masterdata::registriraj(registar);
            std::unique_ptr<masterdata::TfrmRadneOrganizacije> f(
                dynamic_cast<masterdata::TfrmRadneOrganizacije*>(
                    registar.create("TfrmRadneOrganizacije", nullptr, {})));
            if (f) {
                f->RunCreate();
                f->show();
                f->dbnCommand->Button(framework::nbInsert)->click();
                Guard([&] {
                    f->qMain->FieldByName("Naziv").SetAsString(naziv);
                    f->qMain->FieldByName("USustavuPDVa").SetValue(uSustavuPDVa ? 1 : 0);
                });
                f->dbnPC->Button(framework::nbPost)->click();
                EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
                id = QUuid(f->qMain->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
            } else
                ADD_FAILURE() << "the entity register did not open";
        }
        h.connMain = prije;
        return id;
    }

    // The bookkeeper's settings typed into his ledger settings' window and confirmed; the window's
    // messages, empty when it saved them.
    std::string postavke(const std::vector<std::pair<QString, QVariant>>& polja) {
        const auto prije = seam.shown().size();
        ledger::TfrmFinancijskoPostavke prozor(nullptr, *korisnik, ledger::Financijsko());
        if (!testsupport::upisiUPostavke(prozor, polja))
            return "not typed";
        Guard([&] { prozor.btnPotvrdiClick(); });
        QStringList poruke;
        for (auto i = prije; i < seam.shown().size(); ++i)
            poruke << seam.shown()[i].text;
        if (prozor.result() != QDialog::Accepted && poruke.isEmpty())
            poruke << "not saved";
        return poruke.join(" | ").toStdString();
    }

    // A default of the general voucher kind chosen in the ledger's register of voucher kinds by
    // the user who keeps the important master data (the suite's own user), as the office sets it.
    void zadanoTemeljnice(const char* polje, const QString& vrijednost) {
        auto& h = framework::shellHooks();
        ado::TADOConnection* prije = h.connMain;
        h.connMain = &db();
        {
            masterdata::TfrmSifarnik f(nullptr, kModul, ledger::OpisDokumenata());
            f.RunCreate();
            f.show();
            if (f.qMain->Locate("ID", tem, {})) {
                f.dbnCommand->Button(framework::nbEdit)->click();
                Guard([&] { f.qMain->FieldByName(polje).SetAsString(vrijednost); });
                f.dbnPC->Button(framework::nbPost)->click();
                EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
            } else
                ADD_FAILURE() << "the register does not list the general voucher";
        }
        h.connMain = prije;
        EXPECT_EQ(QUuid(tekst(
                      QStringLiteral("SELECT %1 FROM FinancijskoDokumentiKnjizenja WHERE ID = ").arg(polje) +
                      lit(tem))),
                  QUuid(vrijednost))
            << polje;
    }

    // The VAT books' own dialogs under their registered names, in place of the stand-in.
    void praveKnjige() {
        framework::FormRegistry::instance().unregister("TfrmFinancijskoURA");
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return ro; };
        ledger::pdv::okruzenje().KorisnikID = [this] { return uid; };
    }

    void TearDown() override {
        if (!testsupport::haveTestCluster())
            return;
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        for (const char* forma : {"TfrmFinancijskoURA", "TfrmFinancijskoIRA", "TfrmFinancijskoKnjigeURA",
                                  "TfrmFinancijskoKnjigeIRA"})
            framework::FormRegistry::instance().unregister(forma);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &db();
        korisnik.reset();
        for (const QString& u : {ime, drugi})
            if (!u.isEmpty())
                odbaciUlogu(u);
    }

    // The journal on one document kind, as the ribbon opens it.
    void otvori(const QString& opis, const QString& naziv) {
        framework::FormRegistry registar;
        ledger::knjizenje::registriraj(registar);
        framework::FormArgs args;
        args.Modul = kModul;
        args.VrijednostFiltera = naziv;
        form = qobject_cast<TfrmFinancijskoKnjizenje*>(
            registar.create("TfrmFinancijskoKnjizenje", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
        form->postaviVrstuDokumenta("OpisDokumentaKnjizenja = " + lit(opis), naziv, {});
    }
    void vrsta(const QString& opis, const QString& naziv) {
        form->postaviVrstuDokumenta("OpisDokumentaKnjizenja = " + lit(opis), naziv, {});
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
    // The items grid's column of the field (-1 when the grid shows none).
    int stupacStavki(const char* polje) const {
        for (int c = 0; c < form->grdStavke->ColumnCount(); ++c)
            if (form->grdStavke->ColumnField(c) &&
                form->grdStavke->ColumnField(c)->FieldName() == QLatin1String(polje))
                return c;
        return -1;
    }
    void set(ado::TField& f, const QVariant& v) {
        Guard([&] { f.SetValue(v); });
    }
    // A new voucher of the current kind, saved; the items page is then in entry.
    QString novaTemeljnica() {
        key(Qt::Key_Plus);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        key(Qt::Key_F12);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return QUuid(z("ID").AsString()).toString(QUuid::WithoutBraces);
    }
    // A new voucher of a rent of 300,00, the cost against the bank, its two items saved.
    QString temeljnicaNajma() {
        const QString t = novaTemeljnica();
        stavka(trosak, {}, "Najam", QString("300,00"), 0);
        stavka(ziro, {}, "Najam", 0, QString("300,00"));
        return t;
    }
    // `n` vouchers of a rent, and on the one at `na` a new item of the cost account with its
    // text, left in entry; the vouchers' IDs (empty when the item did not go into entry).
    QStringList stavkaUUnosu(int n, int na, const QString& opis) {
        QStringList t;
        for (int i = 0; i < n; ++i) {
            t << temeljnicaNajma();
            form->btnZaglavljaClick();
        }
        if (!form->qZaglavlja->Locate("ID", t.value(na), {}))
            return {};
        form->btnStavkeClick();
        key(Qt::Key_Plus);
        if (form->qStavke->State() != ado::dsInsert)
            return {};
        set(s("KontoID"), trosak);
        set(s("Opis"), opis);
        return t;
    }
    // The mark of a voucher's status as the table holds it.
    static QString oznakaStatusa(const QString& t) {
        return tekst(
            "SELECT s.Oznaka FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID "
            "WHERE z.ID = " +
            lit(t));
    }
    // The item in entry filled and saved with F12 (a new one started when none is in entry).
    void stavka(const QString& konto, const QString& pp, const QString& opis, const QVariant& dug,
                const QVariant& pot) {
        if (!ado::InEditModes(form->qStavke->State()) || !form->qStavke->FieldByName("ID").IsNull())
            if (form->qStavke->State() != ado::dsInsert) {
                if (ado::InEditModes(form->qStavke->State()))
                    Guard([&] { form->qStavke->Cancel(); });
                key(Qt::Key_Plus);
            }
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        set(s("KontoID"), konto);
        if (!pp.isEmpty())
            set(s("PoslovniPartnerID"), pp);
        set(s("Opis"), opis);
        set(s("Dugovni"), dug);
        set(s("Potrazni"), pot);
        key(Qt::Key_F12);
    }
    QString stavkaID(const QString& konto, const QString& zaglavlje) {
        return tekst("SELECT ID FROM FinancijskoStavke WHERE KontoID = " + lit(konto) +
                     " AND ZaglavljeID = " + lit(zaglavlje));
    }
    QString otvoreno(const QString& stavka) {
        return tekst(
            "SELECT DugovniOtvoren::text || '/' || PotrazniOtvoren::text FROM FinancijskoStavke WHERE ID = " +
            lit(stavka));
    }
    int broj(const QString& sql) { return db().ExecuteScalar(sql).toInt(); }

    // What two workstations answered when they ran one command at once on a held voucher.
    struct DvijeStanice {
        int cekaju = 0;       // how many stood waiting on the header before it was let go
        QStringList odgovori; // each workstation's answer, in the order they came
        QStringList greske;   // what either of them threw
    };
    // This user's workstation and the colleague's run `radnja` at once, each on its own connection
    // under its own login, while a third connection holds the voucher's header; the header is let go
    // once both stand waiting on it in the server (the server's view of other logins' waits is the
    // superuser's), and both have finished when this returns.
    DvijeStanice naDvijeStanice(const QString& t,
                                const std::function<QString(ado::TADOConnection&, const QString&)>& radnja) {
        const auto veza = [](const QString& login, const char* lozinka) {
            ado::ConnectionParams p = testsupport::suiteParams();
            p.User = login;
            p.Password = QString::fromLatin1(lozinka);
            auto c = std::make_unique<ado::TADOConnection>();
            c->Open(p);
            return c;
        };
        auto drzac = testsupport::newConnection();
        drzac->BeginTrans();
        drzac->Execute("SELECT 1 FROM FinancijskoZaglavlja WHERE ID = " + lit(t) + " FOR UPDATE");
        std::vector<std::unique_ptr<ado::TADOConnection>> stanice;
        stanice.push_back(veza(ime, "Lozinka.1"));
        stanice.push_back(veza(drugi, "Lozinka.2"));
        DvijeStanice r;
        std::mutex m;
        std::vector<std::thread> niti;
        for (size_t i = 0; i < stanice.size(); ++i)
            niti.emplace_back([&, i] {
                const QString login = i == 0 ? ime : drugi;
                try {
                    const QString odgovor = radnja(*stanice[i], login);
                    std::lock_guard l(m);
                    r.odgovori << odgovor;
                } catch (const std::exception& e) {
                    std::lock_guard l(m);
                    r.greske << QString::fromUtf8(e.what());
                }
            });
        QElapsedTimer sat;
        sat.start();
        while (r.cekaju < 2 && sat.elapsed() < 20000) {
            r.cekaju = testsupport::connSuperuser()
                           .ExecuteScalar("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = "
                                          "'Lock' AND wait_event <> 'extend' "
                                          "AND usename IN (" +
                                          lit(ime) + ", " + lit(drugi) + ")")
                           .toInt();
            if (r.cekaju < 2)
                QThread::msleep(10);
        }
        drzac->CommitTrans();
        for (auto& n : niti)
            n.join();
        return r;
    }
};

} // namespace

TEST_F(Knjizenje, IncomingInvoicePaidByTheBankMatchedAndReopenedOnThePartnerCard) {
    // The incoming invoice: the supplier's credit 1.250,00 opens the input-VAT book at once, the
    // VAT books' own dialog, which the bookkeeper confirms as it proposes the row.
    praveKnjige();
    otvori("URA", "Ulazni računi");
    QString naslovKnjige;
    seam.onDialog([&](QDialog& d) {
        d.show();
        naslovKnjige = d.windowTitle();
        auto* potvrdi = d.findChild<QPushButton*>("btnPotvrdi");
        EXPECT_NE(potvrdi, nullptr);
        if (potvrdi)
            potvrdi->click();
        return d.result();
    });
    const QString racun = novaTemeljnica();
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    EXPECT_EQ(z("Datum").AsDate(), QDate::currentDate());
    stavka(dobavljaci, partner, "R-17/2026", 0, QString("1.250,00"));
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString obveza = stavkaID(dobavljaci, racun);
    EXPECT_TRUE(naslovKnjige.endsWith(" - 1 / 1")) << naslovKnjige.toStdString();
    stavka(trosak, {}, "R-17/2026", QString("1.000,00"), 0);
    seam.answer(QMessageBox::Yes, "Temeljnica je uparena. Da li ste završili?");
    stavka(pretporez, {}, "R-17/2026", QString("250,00"), 0);
    form->btnStavkeClick();
    testsupport::SlikaProzora(*form, "fin-knjizenje-2-ulazni-racun-uparen.png", QSize(1280, 800));
    form->btnZaglavljaClick();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    EXPECT_EQ(tekst("SELECT Dugovni::text || '/' || Potrazni::text FROM FinancijskoZaglavlja WHERE ID = " +
                    lit(racun)),
              "1250.0000/1250.0000");
    // Only the supplier's item carries open amounts; the book row hangs on it.
    EXPECT_EQ(otvoreno(obveza), "0.0000/1250.0000");
    EXPECT_EQ(otvoreno(stavkaID(trosak, racun)), "0.0000/0.0000");
    // The book row: 1.000,00 base and 250,00 deductible input VAT at 25 %, in the default book.
    EXPECT_EQ(tekst("SELECT KnjigaID::text || ' ' || UkupniIznos::numeric(19, 2)::text || ' ' || "
                    "Osnovica25::numeric(19, 2)::text || ' ' || Pretporez25MSO::numeric(19, 2)::text FROM "
                    "FinancijskoURA "
                    "WHERE StavkaID = " +
                    lit(obveza)),
              knjigaURA + " 1250.00 1000.00 250.00")
        << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT InsertUser FROM FinancijskoStavke WHERE ID = " + lit(obveza)), ime);

    // The bank statement pays it: the debit of 1.250,00 on the supplier, matched by "Zatvori".
    vrsta("BI", "Bankovni izvod");
    const QString izvod = novaTemeljnica();
    stavka(dobavljaci, partner, "Plaćanje R-17/2026", QString("1.250,00"), 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoURA"), 1) << "a debit on a bank statement opens no book";
    const QString placanje = stavkaID(dobavljaci, izvod);
    ASSERT_TRUE(form->btnZatvori->isEnabled());
    EXPECT_FALSE(form->btnPregled->isEnabled());
    form->btnZatvori->click();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje);
    ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 1) << "the invoice of equal amount only";
    EXPECT_EQ(QUuid(form->qOtvoreneStavke->FieldByName("ID").AsString()), QUuid(obveza));
    EXPECT_EQ(form->edtDugovni->text(), "0,00");
    EXPECT_EQ(form->edtPotrazni->text(), "1.250,00");
    testsupport::SlikaProzora(*form, "fin-knjizenje-3-zatvaranje-izvoda.png", QSize(1280, 800));
    // The closing's lists are for choosing: a description typed into either, and the row left,
    // writes nothing to the items.
    for (const char* grid : {"pnlZatvaranjeStavka", "grdOtvoreneStavke"}) {
        SCOPED_TRACE(grid);
        auto* g = form->findChild<framework::TDBGrid*>(QString::fromLatin1(grid));
        ASSERT_TRUE(g);
        testsupport::UpisiUCelijuINapustiRed(*g, "Opis", "Upisano pri zatvaranju");
        EXPECT_EQ(g->DataSet()->State(), ado::dsBrowse);
        EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE Opis = 'Upisano pri zatvaranju'"), 0);
    }
    form->btnPotvrdi->click();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke) << seam.lastText().toStdString();
    EXPECT_EQ(otvoreno(obveza), "0.0000/0.0000");
    EXPECT_EQ(otvoreno(placanje), "0.0000/0.0000");
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoVeze WHERE (Stavka1ID = " + lit(placanje) +
                   " AND Stavka2ID = " + lit(obveza) + ") OR (Stavka1ID = " + lit(obveza) +
                   " AND Stavka2ID = " + lit(placanje) + ")"),
              1);
    EXPECT_FALSE(form->btnZatvori->isEnabled());
    EXPECT_TRUE(form->btnPregled->isEnabled());
    // A matched item is held.
    Guard([&] { form->qStavke->Edit(); });
    EXPECT_EQ(seam.lastText(), "Stavka je zatvorena i ne može se mijenjati.");
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    seam.answer(QMessageBox::Yes, "Temeljnica je uparena. Da li ste završili?");
    stavka(ziro, {}, "Izvod 1", 0, QString("1.250,00"));

    // The print of the bank statement: both items in order with the totals, names escaped.
    const QString ispis = ledger::knjizenje::TijeloIspisaTemeljnice(*korisnik, izvod);
    EXPECT_TRUE(ispis.contains("Broj: 1")) << ispis.toStdString();
    EXPECT_TRUE(ispis.contains("Dokument: Bankovni izvod"));
    EXPECT_TRUE(ispis.contains("Posl. part. / Mje. troška / prof. centar"));
    EXPECT_LT(ispis.indexOf("Plaćanje R-17/2026"), ispis.indexOf("Izvod 1"));
    EXPECT_EQ(ispis.count("1.250,00"), 4) << "two items and the two totals";

    // The partner card: both items, both closed, each with the other in its closure overview.
    TfrmFinancijskoKarticaPoslovnihPartnera kartica(nullptr, kModul);
    kartica.cmbKonto->setCurrentIndex(kartica.cmbKonto->findData(dobavljaci));
    kartica.cmbPartner->setCurrentIndex(kartica.cmbPartner->findData(partner));
    ASSERT_EQ(kartica.qStavke->RecordCount(), 2);
    for (kartica.qStavke->First(); !kartica.qStavke->Eof(); kartica.qStavke->Next()) {
        EXPECT_EQ(kartica.qStavke->FieldByName("DugovniOtvoren").AsCurrency().raw(), 0);
        EXPECT_EQ(kartica.qStavke->FieldByName("PotrazniOtvoren").AsCurrency().raw(), 0);
    }
    // The card's grids are for reading: a description typed into a cell, and the row left,
    // writes nothing to the item.
    const auto neUpisuje = [&](const char* grid, ado::TADOQuery* q) {
        SCOPED_TRACE(grid);
        auto* g = kartica.findChild<framework::TDBGrid*>(QString::fromLatin1(grid));
        ASSERT_TRUE(g);
        testsupport::UpisiUCelijuINapustiRed(*g, "Opis", "Upisano na kartici");
        EXPECT_EQ(q->State(), ado::dsBrowse);
        EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE Opis = 'Upisano na kartici'"), 0);
    };
    kartica.qStavke->First();
    neUpisuje("grdStavke", kartica.qStavke);
    ASSERT_TRUE(kartica.qStavke->Locate("ID", obveza, {}));
    kartica.btnPregledZatvorenosti->click();
    ASSERT_EQ(kartica.pcStranice->currentWidget(), kartica.tsPregled);
    ASSERT_EQ(kartica.qPregled->RecordCount(), 1);
    EXPECT_EQ(QUuid(kartica.qPregled->FieldByName("ID").AsString()), QUuid(placanje));
    neUpisuje("grdOdabrana", kartica.qOdabrana);
    neUpisuje("grdPregled", kartica.qPregled);
    testsupport::SlikaProzora(kartica, "fin-knjizenje-4-kartica-zatvorena.png");

    // The match undone on the card: the card returns to its items, both open again.
    kartica.btnOtvoriJednuStavku->click();
    EXPECT_EQ(kartica.pcStranice->currentWidget(), kartica.tsStavke) << seam.lastText().toStdString();
    EXPECT_EQ(otvoreno(obveza), "0.0000/1250.0000");
    EXPECT_EQ(otvoreno(placanje), "1250.0000/0.0000");
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoVeze"), 0);
    ASSERT_TRUE(kartica.qStavke->Locate("ID", placanje, {}));
    EXPECT_EQ(kartica.qStavke->FieldByName("DugovniOtvoren").AsCurrency().raw(),
              rtl::Currency::parse("1250")->raw());
}

// The VAT book is opened by its registered name only; an unregistered one fails loudly with
// its name instead of passing for a book that was shown.
// The journal open while the bookkeeper works elsewhere: back in it, it shows what the database
// holds now. A copy of its voucher made on his other workstation is listed with the voucher's
// 300,00, the voucher shown staying current; after the settings window moved both periods to last
// year, the list is last year's (empty) and a new voucher, today lying after the posting period,
// is dated on the period's last day, as the journal dates a voucher outside its period.
TEST_F(Knjizenje, BackInTheJournalItShowsThePeriodsAndVouchersChangedMeanwhile) {
    admin::AdministracijaKorisnika(testsupport::connOwner()).PostaviPravo(uid, "Postavke", true);
    otvori("TEM", "Temeljnica");
    const QString a = temeljnicaNajma();
    form->btnZaglavljaClick();
    ASSERT_EQ(form->qZaglavlja->RecordCount(), 1);

    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Lozinka.1";
    ado::TADOConnection drugo;
    drugo.Open(p);
    const QString b = ledger::knjizenje::NaredbeTemeljnice{drugo, ime}.Kopiraj(a, QDate::currentDate()).ID;
    ASSERT_FALSE(b.isEmpty());

    ledger::TfrmFinancijskoPostavke postavke(nullptr, *korisnik, ledger::Financijsko());
    postavke.show();
    QApplication::setActiveWindow(&postavke);
    QApplication::setActiveWindow(form);
    ASSERT_EQ(form->qZaglavlja->RecordCount(), 2);
    EXPECT_EQ(QUuid(z("ID").AsString()), QUuid(a));
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", b, {}));
    EXPECT_EQ(z("Dugovni").AsCurrency().toSqlString(), "300.0000");

    QApplication::setActiveWindow(&postavke);
    const int lani = QDate::currentDate().year() - 1;
    for (const char* polje : {"PrikazOdDatuma", "KnjizenjeOdDatuma"})
        postavke.findChild<QDateEdit*>(polje)->setDate(QDate(lani, 1, 1));
    for (const char* polje : {"PrikazDoDatuma", "KnjizenjeDoDatuma"})
        postavke.findChild<QDateEdit*>(polje)->setDate(QDate(lani, 12, 31));
    Guard([&] { postavke.btnPotvrdiClick(); });
    EXPECT_EQ(postavke.result(), QDialog::Accepted) << seam.lastText().toStdString();
    QApplication::setActiveWindow(form);
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 0);
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(z("Datum").AsDate(), QDate(lani, 12, 31));
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    Guard([&] { form->qZaglavlja->Cancel(); });
}

// The partner of an item is a lookup column: the start of his name typed into the partner's cell
// chooses him (as F8's list does), on an analytic account; a synthetic account takes no partner,
// and what is typed there chooses nobody.
TEST_F(Knjizenje, ThePartnerOfAnItemIsChosenByTypingTheStartOfHisName) {
    otvori("URA", "Ulazni računi");
    novaTemeljnica();
    const auto utipkaj = [&](const QString& tekst) {
        form->grdStavke->setFocus();
        form->grdStavke->SetSelectedIndex(stupacStavki("PoslovniPartner"));
        for (const QChar ch : tekst) {
            const int kod = Qt::Key_A + (ch.toUpper().unicode() - 'A');
            const Qt::KeyboardModifiers m = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent dolje(QEvent::KeyPress, kod, m, QString(ch));
            QApplication::sendEvent(form->grdStavke, &dolje);
            QKeyEvent gore(QEvent::KeyRelease, kod, m, QString(ch));
            QApplication::sendEvent(form->grdStavke, &gore);
        }
    };
    const struct {
        const char* slucaj;
        QString konto, tekst, partner;
    } slucajevi[] = {
        {"analytic, the second partner", dobavljaci, "Dru", drugiPartner},
        {"analytic, the first partner", dobavljaci, "Dob", partner},
        {"synthetic", trosak, "Dru", QString()},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        if (form->qStavke->State() != ado::dsInsert)
            key(Qt::Key_Plus);
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        set(s("KontoID"), c.konto);
        utipkaj(c.tekst);
        EXPECT_EQ(QUuid(s("PoslovniPartnerID").AsString()), QUuid(c.partner));
        EXPECT_EQ(s("PoslovniPartner").AsString(),
                  c.partner.isEmpty() ? QString()
                                      : (c.partner == partner ? "Dobavljač d.o.o." : "Drugi d.o.o."));
        Guard([&] { form->qStavke->Cancel(); });
    }
}

TEST_F(Knjizenje, AnUnregisteredBookFailsWithItsName) {
    otvori("URA", "Ulazni računi");
    novaTemeljnica();
    framework::FormRegistry::instance().unregister("TfrmFinancijskoURA");
    stavka(dobavljaci, partner, "R-18/2026", 0, QString("100,00"));
    EXPECT_TRUE(seam.lastText().contains("TfrmFinancijskoURA")) << seam.lastText().toStdString();
}

// A voucher reserved by a colleague is refused to this user for changing, with who holds it;
// a voucher posted automatically takes neither a change nor a deletion of it or its items.
TEST_F(Knjizenje, ReservedAndPostedVouchersAreRefused) {
    otvori("TEM", "Temeljnica");
    const QString t = novaTemeljnica();
    stavka(trosak, {}, "Najam", QString("100,00"), 0);
    stavka(ziro, {}, "Najam", 0, QString("100,00"));
    const QString s1 = stavkaID(trosak, t);
    form->btnZaglavljaClick();
    const QString rez = tekst("SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'R'");
    db().Execute("UPDATE FinancijskoZaglavlja SET StatusID = " + lit(rez) +
                 ", RezerviraoKorisnik = " + lit(drugi) + " WHERE ID = " + lit(t));
    form->qZaglavlja->Requery();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    Guard([&] { form->qZaglavlja->Edit(); });
    EXPECT_EQ(seam.lastText(), "Dokument je rezervirao djelatnik " + drugi + ".");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    form->btnStavkeClick();
    Guard([&] { form->qStavke->Edit(); });
    EXPECT_EQ(seam.lastText(), "Dokument je rezervirao djelatnik " + drugi + ".");
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    // Nor may this user delete an item of it, or the voucher with Shift+Ctrl held.
    seam.clear();
    Guard([&] { form->qStavke->Delete(); });
    EXPECT_EQ(seam.lastText(), "Dokument je rezervirao djelatnik " + drugi + ".");
    form->btnZaglavljaClick();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    seam.clear();
    Guard([&] {
        int k = Qt::Key_Control;
        form->FormKeyDown(k, Qt::ShiftModifier | Qt::ControlModifier);
        form->qZaglavlja->Delete();
    });
    EXPECT_EQ(seam.lastText(), "Dokument je rezervirao djelatnik " + drugi + ".");
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t)), 2);

    // Posted automatically ("A").
    db().Execute("UPDATE FinancijskoZaglavlja SET StatusID = " + lit(statusA) +
                 ", RezerviraoKorisnik = NULL "
                 "WHERE ID = " +
                 lit(t));
    form->btnZaglavljaClick();
    form->qZaglavlja->Requery();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    const struct {
        const char* sto;
        std::function<void()> radnja;
        QString poruka;
    } slucajevi[] = {
        {"header change", [&] { form->qZaglavlja->Edit(); },
         "Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem."},
        {"header delete", [&] { form->qZaglavlja->Delete(); },
         "Temeljnica se ne može obrisati jer je nastala automatskim knjiženjem."},
        {"item change",
         [&] {
             form->btnStavkeClick();
             form->qStavke->Edit();
         },
         "Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem."},
        {"new item", [&] { form->qStavke->Insert(); },
         "Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem."},
        {"item delete", [&] { form->qStavke->Delete(); },
         "Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem."},
    };
    for (const auto& c : slucajevi) {
        seam.clear();
        Guard(c.radnja);
        EXPECT_EQ(seam.lastText(), c.poruka) << c.sto;
        EXPECT_FALSE(ado::InEditModes(form->qZaglavlja->State())) << c.sto;
        EXPECT_FALSE(ado::InEditModes(form->qStavke->State())) << c.sto;
    }
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t)), 2);
    EXPECT_EQ(tekst("SELECT Dugovni::text FROM FinancijskoStavke WHERE ID = " + lit(s1)), "100.0000");
    // Nor can the user's connection write it past the journal.
    EXPECT_THROW(korisnik->Execute("DELETE FROM FinancijskoStavke WHERE ID = " + lit(s1)),
                 ado::EDatabaseError);
    EXPECT_THROW(korisnik->Execute("DELETE FROM FinancijskoZaglavlja WHERE ID = " + lit(t)),
                 ado::EDatabaseError);
}

// What the database holds of posted and closed vouchers for a program user writing past the
// journal: an item joins such a voucher only in the transaction that inserted it with its
// status (an automatic posting), whatever else that user touched first; the status is cleared
// only with the right "Postavke", and a closed voucher still becomes cancelled by its storno.
TEST_F(Knjizenje, PostedAndClosedVouchersHoldAgainstAPlainConnection) {
    const QString g = QString::number(QDate::currentDate().year());
    const QString statusZ = tekst("SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'Z'"),
                  statusS = tekst("SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'S'");
    ASSERT_FALSE(statusZ.isEmpty());
    ASSERT_FALSE(statusS.isEmpty());
    int rb = 0;
    const auto temeljnica = [&](const QString& status) {
        const QString t =
            novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) "
                 "VALUES (" +
                 lit(ro) + ", " + lit(tem) + ", " + QString::number(++rb) + ", '" + g + "-02-01')");
        db().Execute(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) VALUES (" +
            lit(t) + ", 1, " + lit(trosak) + ", 5, 0)");
        db().Execute("UPDATE FinancijskoZaglavlja SET StatusID = " + lit(status) + " WHERE ID = " + lit(t));
        return t;
    };
    const auto stavke = [&](const QString& t) {
        return broj("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t));
    };
    const auto dodaj = [&](const QString& t) {
        return "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) VALUES (" +
               lit(t) + ", 2, " + lit(trosak) + ", 5, 0)";
    };
    // An open voucher whose item someone might move into a held one.
    const QString otvorena = novi(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) VALUES (" +
        lit(ro) + ", " + lit(tem) + ", 90, '" + g + "-02-01')");
    const QString slobodna =
        novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) VALUES (" +
             lit(otvorena) + ", 1, " + lit(trosak) + ", 1, 0)");
    for (const QString& status : {statusA, statusZ}) {
        const QString t = temeljnica(status);
        const struct {
            const char* sto;
            QString sql;
        } pokusaji[] = {
            {"an item alone", dodaj(t)},
            {"after touching the header",
             "UPDATE FinancijskoZaglavlja SET Napomena = 'x' WHERE ID = " + lit(t) + "; " + dodaj(t)},
            {"after setting its status again", "UPDATE FinancijskoZaglavlja SET StatusID = " + lit(status) +
                                                   " WHERE ID = " + lit(t) + "; " + dodaj(t)},
            {"moved in from another voucher",
             "UPDATE FinancijskoStavke SET ZaglavljeID = " + lit(t) + " WHERE ID = " + lit(slobodna)},
        };
        for (const auto& p : pokusaji) {
            EXPECT_THROW(korisnik->Execute(p.sql), ado::EDatabaseError) << p.sto;
            EXPECT_EQ(stavke(t), 1) << p.sto;
        }
    }
    EXPECT_EQ(stavke(otvorena), 1);

    // The automatic posting's way: the voucher inserted with status "A" and its items, in one
    // transaction of the program user.
    const QString nova = QUuid::createUuid().toString(QUuid::WithoutBraces);
    korisnik->BeginTrans();
    korisnik->Execute("INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                      "Datum, StatusID) VALUES (" +
                      lit(nova) + ", " + lit(ro) + ", " + lit(tem) + ", 50, '" + g + "-02-01', " +
                      lit(statusA) + ")");
    EXPECT_NO_THROW(korisnik->Execute(dodaj(nova)));
    korisnik->CommitTrans();
    EXPECT_EQ(stavke(nova), 1);
    EXPECT_THROW(korisnik->Execute(dodaj(nova)), ado::EDatabaseError) << "a later transaction adds nothing";
    EXPECT_EQ(stavke(nova), 1);
    // One statement over several vouchers is judged as a whole: the posting's own new voucher
    // passes, a held voucher of an earlier transaction beside it refuses the statement, with the
    // message of the posted one before the closed one's.
    {
        const QString zatvorena = temeljnica(statusZ), proknjizena = temeljnica(statusA);
        const QString svoja = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const auto uSve = [&](const QStringList& t) {
            return "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) "
                   "SELECT z::uuid, 2, " +
                   lit(trosak) + ", 5, 0 FROM unnest(ARRAY['" + t.join("', '") + "']) z";
        };
        const struct {
            const char* sto;
            QStringList temeljnice;
            QString poruka;
        } skupni[] = {
            {"its own and a closed one",
             {svoja, zatvorena},
             "Temeljnica se ne može mijenjati jer je zaključena."},
            {"its own, a closed and a posted one",
             {zatvorena, svoja, proknjizena},
             "Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem."},
        };
        for (const auto& s : skupni) {
            korisnik->BeginTrans();
            korisnik->Execute(
                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, "
                "Broj, Datum, StatusID) VALUES (" +
                lit(svoja) + ", " + lit(ro) + ", " + lit(tem) + ", 60, '" + g + "-02-01', " + lit(statusA) +
                ")");
            try {
                korisnik->Execute(uSve(s.temeljnice));
                ADD_FAILURE() << s.sto << ": written";
            } catch (const ado::EDatabaseError& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(s.poruka)) << s.sto << ": " << e.what();
            }
            korisnik->RollbackTrans();
            EXPECT_EQ(stavke(zatvorena), 1) << s.sto;
            EXPECT_EQ(stavke(proknjizena), 1) << s.sto;
            EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoZaglavlja WHERE ID = " + lit(svoja)), 0) << s.sto;
        }
        // The same statement over the posting's own vouchers alone is written.
        korisnik->BeginTrans();
        korisnik->Execute(
            "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
            "Datum, StatusID) VALUES (" +
            lit(svoja) + ", " + lit(ro) + ", " + lit(tem) + ", 60, '" + g + "-02-01', " + lit(statusA) + ")");
        EXPECT_NO_THROW(korisnik->Execute(uSve({svoja})));
        korisnik->CommitTrans();
        EXPECT_EQ(stavke(svoja), 1);
    }
    // Nor can the user write the mark himself; the next posting clears the ended one's.
    EXPECT_THROW(korisnik->Execute("INSERT INTO knjizenje_oznake.ZakljucanaZaglavljaTransakcije VALUES (" +
                                   lit(nova) + ", pg_current_xact_id())"),
                 ado::EDatabaseError);
    korisnik->Execute(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum, "
        "StatusID) VALUES (" +
        lit(ro) + ", " + lit(tem) + ", 51, '" + g + "-02-01', " + lit(statusA) + ")");
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT count(*) FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije WHERE "
                                 "ZaglavljeID = " +
                                 lit(nova))
                  .toInt(),
              0);

    // Clearing the status: a colleague without the right "Postavke" is refused, and cannot
    // delete the voucher; a closed voucher still takes its storno mark.
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = drugi;
    p.Password = "Lozinka.2";
    ado::TADOConnection kolegica;
    kolegica.Open(p);
    const QString a = temeljnica(statusA), zakljucena = temeljnica(statusZ);
    const auto oznaka = [&](const QString& t) {
        return tekst(
            "SELECT coalesce(s.Oznaka, '-') FROM FinancijskoZaglavlja z LEFT JOIN FinancijskoStatusi s "
            "ON s.ID = z.StatusID WHERE z.ID = " +
            lit(t));
    };
    for (const QString& t : {a, zakljucena}) {
        try {
            kolegica.Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL WHERE ID = " + lit(t));
            ADD_FAILURE() << "status cleared without the right";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Nemate potrebna prava.")) << e.what();
        }
        EXPECT_THROW(kolegica.Execute("DELETE FROM FinancijskoZaglavlja WHERE ID = " + lit(t)),
                     ado::EDatabaseError);
    }
    EXPECT_THROW(kolegica.Execute("UPDATE FinancijskoZaglavlja SET StatusID = " + lit(statusS) +
                                  " WHERE ID = " + lit(a)),
                 ado::EDatabaseError)
        << "a posted voucher takes no storno mark";
    EXPECT_EQ(oznaka(a), "A");
    // The storno mark alone, without the storno the journal writes with it, is refused too.
    EXPECT_THROW(kolegica.Execute("UPDATE FinancijskoZaglavlja SET StatusID = " + lit(statusS) +
                                  " WHERE ID = " + lit(zakljucena)),
                 ado::EDatabaseError)
        << "a closed voucher takes no storno mark without its storno";
    EXPECT_EQ(oznaka(zakljucena), "Z");
    EXPECT_EQ(stavke(a), 1);

    // The bookkeeper with the right clears it; then the voucher is his to delete.
    admin::AdministracijaKorisnika(testsupport::connOwner()).PostaviPravo(uid, "Postavke", true);
    EXPECT_NO_THROW(
        korisnik->Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL WHERE ID = " + lit(a)));
    EXPECT_EQ(oznaka(a), "-");
    EXPECT_NO_THROW(korisnik->Execute("DELETE FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(a) +
                                      "; DELETE FROM FinancijskoZaglavlja WHERE ID = " + lit(a)));
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoZaglavlja WHERE ID = " + lit(a)), 0);
}

// Deleting an item takes its VAT-book row and releases its e-invoice in one transaction; when
// the release fails nothing at all is deleted.
TEST_F(Knjizenje, DeletingAnItemTakesItsBookAndEInvoiceRows) {
    otvori("URA", "Ulazni računi");
    seam.onDialog([](QDialog&) { return int(QDialog::Rejected); });
    const QString t = novaTemeljnica();
    stavka(dobavljaci, partner, "R-19/2026", 0, QString("125,00"));
    const QString st = stavkaID(dobavljaci, t);
    db().Execute("INSERT INTO FinancijskoURA (StavkaID) VALUES (" + lit(st) + ")");
    const QString er =
        novi("INSERT INTO FinancijskoUlazniERacuni (FinancijskoZaglavljaID, FinancijskoStavkaID, "
             "KnjizenjeURA) VALUES (" +
             lit(t) + ", " + lit(st) + ", 1)");
    form->qStavke->Requery();
    ASSERT_TRUE(form->qStavke->Locate("ID", st, {}));

    // A failure half-way (the book row cannot go) leaves everything as it was.
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE OR REPLACE FUNCTION test_ura_ne() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'zadrzano'; END $$; CREATE TRIGGER test_ura_ne BEFORE DELETE ON FinancijskoURA "
        "FOR EACH ROW EXECUTE FUNCTION test_ura_ne()");
    Guard([&] { form->qStavke->Delete(); });
    testsupport::vlasnikVeze(db()).Execute(
        "DROP TRIGGER test_ura_ne ON FinancijskoURA; DROP FUNCTION test_ura_ne()");
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE ID = " + lit(st)), 1);
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoURA WHERE StavkaID = " + lit(st)), 1);
    EXPECT_EQ(tekst("SELECT FinancijskoStavkaID::text FROM FinancijskoUlazniERacuni WHERE ID = " + lit(er)),
              st);

    seam.clear();
    Guard([&] { form->qStavke->Delete(); });
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE ID = " + lit(st)), 0)
        << seam.lastText().toStdString();
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoURA WHERE StavkaID = " + lit(st)), 0);
    EXPECT_EQ(
        tekst(
            "SELECT coalesce(FinancijskoStavkaID::text, '-') || coalesce(FinancijskoZaglavljaID::text, '-') "
            "|| KnjizenjeURA::int FROM FinancijskoUlazniERacuni WHERE ID = " +
            lit(er)),
        "--0");
    EXPECT_TRUE(form->qStavke->IsEmpty());
}

// Deleting a voucher (Shift+Ctrl, it has items) says why it cannot be done: a matched item,
// e-invoices that cannot be released, or what the database refused; nothing is deleted.
TEST_F(Knjizenje, DeletingAVoucherSaysWhyItIsRefused) {
    const QString g = QString::number(QDate::currentDate().year());
    otvori("TEM", "Temeljnica");
    const QString t = novaTemeljnica();
    stavka(trosak, {}, "Najam", QString("100,00"), 0);
    stavka(dobavljaci, partner, "Najam", 0, QString("100,00"));
    const QString obveza = stavkaID(dobavljaci, t);
    const QString z =
        novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
             "Datum) VALUES (" +
             lit(ro) + ", " + lit(bi) + ", 3, '" + g + "-02-01')");
    const QString placanje =
        novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Dugovni, "
             "Potrazni) VALUES (" +
             lit(z) + ", 1, " + lit(dobavljaci) + ", " + lit(partner) + ", 100, 0)");
    db().Execute("INSERT INTO FinancijskoURA (StavkaID) VALUES (" + lit(obveza) + ")");
    db().Execute(
        "INSERT INTO FinancijskoUlazniERacuni (FinancijskoZaglavljaID, FinancijskoStavkaID, KnjizenjeURA) "
        "VALUES (" +
        lit(t) + ", " + lit(obveza) + ", 1)");
    const auto odbij = [&](const char* tablica, const char* kada, const char* poruka) {
        testsupport::vlasnikVeze(db()).Execute(
            QStringLiteral("CREATE OR REPLACE FUNCTION test_odbij() RETURNS trigger LANGUAGE plpgsql "
                           "AS $$ BEGIN RAISE EXCEPTION '%1'; END $$; CREATE TRIGGER test_odbij %2 ON "
                           "%3 FOR EACH ROW EXECUTE FUNCTION test_odbij()")
                .arg(poruka, kada, tablica));
    };
    const auto pusti = [&](const char* tablica) {
        testsupport::vlasnikVeze(db()).Execute(
            QStringLiteral("DROP TRIGGER test_odbij ON %1; DROP FUNCTION test_odbij()").arg(tablica));
    };
    const struct {
        const char* sto;
        std::function<void()> pripremi, vrati;
        QString pocetak, sadrzi;
    } slucajevi[] = {
        {"a matched item",
         [&] {
             ledger::knjizenje::ZatvoriStavke(*korisnik, placanje, obveza, {}, *rtl::Currency::parse("100"));
         },
         [&] { ledger::knjizenje::OtvoriSveVeze(*korisnik, ro, obveza); },
         "Stavka je zatvorena i ne može se mijenjati.", ""},
        {"the e-invoice held", [&] { odbij("FinancijskoUlazniERacuni", "BEFORE UPDATE", "eracun zadrzan"); },
         [&] { pusti("FinancijskoUlazniERacuni"); }, "Nije uspjelo brisanje veze u e-računima.\r\n\r\n",
         "eracun zadrzan"},
        {"the book row held", [&] { odbij("FinancijskoURA", "BEFORE DELETE", "knjiga zadrzana"); },
         [&] { pusti("FinancijskoURA"); }, "", "knjiga zadrzana"},
    };
    form->btnZaglavljaClick();
    for (const auto& c : slucajevi) {
        c.pripremi();
        form->qZaglavlja->Requery();
        ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
        seam.clear();
        Guard([&] {
            int k = Qt::Key_Control;
            form->FormKeyDown(k, Qt::ShiftModifier | Qt::ControlModifier);
            form->qZaglavlja->Delete();
        });
        c.vrati();
        const QString poruka = seam.lastText();
        EXPECT_TRUE(poruka.startsWith(c.pocetak)) << c.sto << ": " << poruka.toStdString();
        EXPECT_TRUE(poruka.contains(c.sadrzi)) << c.sto << ": " << poruka.toStdString();
        if (c.pocetak.isEmpty()) {
            EXPECT_FALSE(poruka.contains("e-računima")) << c.sto << ": " << poruka.toStdString();
        }
        EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t)), 2) << c.sto;
        EXPECT_EQ(
            broj("SELECT count(*) FROM FinancijskoUlazniERacuni WHERE FinancijskoZaglavljaID = " + lit(t)), 1)
            << c.sto;
    }
    // With nothing in the way the voucher goes, its book row with it, its e-invoice released.
    form->qZaglavlja->Requery();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    seam.clear();
    Guard([&] {
        int k = Qt::Key_Control;
        form->FormKeyDown(k, Qt::ShiftModifier | Qt::ControlModifier);
        form->qZaglavlja->Delete();
    });
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoZaglavlja WHERE ID = " + lit(t)), 0)
        << seam.lastText().toStdString();
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoURA WHERE StavkaID = " + lit(obveza)), 0);
}

// Bad input is refused with the journal's Croatian message and nothing is written.
TEST_F(Knjizenje, BadItemsAreRefusedAndNothingIsWritten) {
    otvori("TEM", "Temeljnica");
    const QString t = novaTemeljnica();
    const QString nepostojeci = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const struct {
        const char* sto;
        QString konto, partner;
        QVariant dug, pot;
        QString poruka;
    } slucajevi[] = {
        {"unknown account", nepostojeci, {}, QString("10,00"), 0, "Konto ne postoji u kontnom planu."},
        {"supplier without partner",
         dobavljaci,
         {},
         0,
         QString("10,00"),
         "Niste odabrali poslovnog partnera."},
        {"letters for an amount",
         trosak,
         {},
         QString("12a"),
         0,
         "Vrijednost polja 'Dugovni' nije ispravan broj (12a)."},
        {"no amount", trosak, {}, 0, 0, "Niste upisali iznos."},
    };
    for (const auto& c : slucajevi) {
        seam.clear();
        stavka(c.konto, c.partner, "Krivo", c.dug, c.pot);
        QStringList poruke;
        for (const auto& m : seam.shown())
            poruke << m.text;
        EXPECT_TRUE(poruke.contains(c.poruka)) << c.sto << ": " << poruke.join(" | ").toStdString();
        EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << c.sto << " stays in entry";
        EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t)), 0) << c.sto;
    }
    // A negative amount is a cancellation booked on the same side, and is taken.
    seam.clear();
    stavka(trosak, {}, "Storno", QString("-10,00"), 0);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT Dugovni::text FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t)), "-10.0000");

    // A voucher dated outside the posting period is not saved, nor is an item on one.
    seam.answer(QMessageBox::Yes, "Temeljnica nije uparena. Da li ste završili?");
    form->btnZaglavljaClick();
    seam.clear();
    key(Qt::Key_Plus);
    set(z("Datum"), QDate(QDate::currentDate().year() - 1, 12, 31));
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText(), "Datum je izvan perioda.");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    Guard([&] { form->qZaglavlja->Cancel(); });
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoZaglavlja"), 1);
    // The administrator moves the bookkeeper's posting period on to the next year.
    const int iduca = QDate::currentDate().year() + 1;
    testsupport::postaviRazdobljeKnjizenja(*korisnik, QStringLiteral("%1-01-01").arg(iduca),
                                           QStringLiteral("%1-12-31").arg(iduca));
    form->Postavke = ledger::knjizenje::UcitajPostavke(*korisnik);
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    form->btnStavkeClick();
    seam.clear();
    stavka(trosak, {}, "Kasno", QString("5,00"), 0);
    EXPECT_EQ(seam.lastText(), "Datum je izvan perioda.");
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t)), 1);
}

// On a credit-type voucher, leaving the link mark of a new item on the supplier lists that
// partner's open items with the mark, of vouchers of the other type; confirming the proposed
// amounts gives the new item the counter item's description, partner and mark and the
// amount crosswise, saves and matches it, and starts the next item.
TEST_F(Knjizenje, LeavingTheLinkMarkMatchesTheNewItemAgainstItsInvoice) {
    const QString g = QString::number(QDate::currentDate().year());
    const auto racun = [&](const char* oznaka, const char* opis, int broj) {
        const QString z =
            novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                 "Datum) VALUES (" +
                 lit(ro) + ", " + lit(ura) + ", " + QString::number(broj) + ", '" + g + "-02-01')");
        return novi(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, VeznaOznaka, "
            "Opis, Dugovni, Potrazni) VALUES (" +
            lit(z) + ", 1, " + lit(dobavljaci) + ", " + lit(partner) + ", '" + oznaka + "', '" + opis +
            "', 1000, 0)");
    };
    const QString trazeni = racun("123", "Avans 123", 7);
    racun("456", "Avans 456", 8);
    otvori("BI", "Bankovni izvod");
    const QString izvod = novaTemeljnica();
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    set(s("KontoID"), dobavljaci);
    set(s("PoslovniPartnerID"), partner);
    set(s("VeznaOznaka"), "123");
    form->grdStavke->SetSelectedIndex(stupacStavki("VeznaOznaka"));
    form->grdStavke->SetSelectedIndex(stupacStavki("VeznaOznaka") + 1);
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje) << seam.lastText().toStdString();
    ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 1);
    EXPECT_EQ(QUuid(form->qOtvoreneStavke->FieldByName("ID").AsString()), QUuid(trazeni));
    EXPECT_EQ(form->edtDugovni->text(), "0,00");
    EXPECT_EQ(form->edtPotrazni->text(), "1.000,00");
    EXPECT_FALSE(form->pnlFilter->isVisible());
    form->btnPotvrdi->click();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke) << seam.lastText().toStdString();
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << "the next item is started";
    const QString placanje = stavkaID(dobavljaci, izvod);
    EXPECT_EQ(
        tekst("SELECT Opis || '|' || VeznaOznaka || '|' || Dugovni::text || '|' || Potrazni::text || '|' || "
              "PoslovniPartnerID::text FROM FinancijskoStavke WHERE ID = " +
              lit(placanje)),
        "Avans 123|123|0.0000|1000.0000|" + partner);
    EXPECT_EQ(otvoreno(trazeni), "0.0000/0.0000");
    EXPECT_EQ(otvoreno(placanje), "0.0000/0.0000");

    // No counter item for a mark: asked, and on Yes the partner's items of any mark are listed.
    set(s("KontoID"), dobavljaci);
    set(s("PoslovniPartnerID"), partner);
    set(s("VeznaOznaka"), "999");
    seam.answer(QMessageBox::Yes,
                "Nema protustavaka s veznom oznakom 999.\r\nŽelite vidjeti ostale protustavke?");
    form->grdStavke->SetSelectedIndex(stupacStavki("VeznaOznaka"));
    form->grdStavke->SetSelectedIndex(stupacStavki("VeznaOznaka") + 1);
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje) << seam.lastText().toStdString();
    ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 1);
    EXPECT_EQ(form->qOtvoreneStavke->FieldByName("Opis").AsString(), "Avans 456");
    EXPECT_TRUE(s("VeznaOznaka").IsNull());
    // More than the invoice's open 1.000,00 is refused before the new item is saved.
    const QString avans456 =
        form->qOtvoreneStavke->FieldByName("ID").AsString().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    form->edtPotrazni->setText("1.500,00");
    seam.clear();
    form->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText().toStdString(),
              "Iznos s kojim zatvarate dugovnu stranu mora biti: >= 0 i <= 1000");
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << "the payment stays in entry";
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(izvod)), "1")
        << "only the first payment is stored";
    EXPECT_EQ(otvoreno(avans456), "1000.0000/0.0000");
    form->btnOdustani->click();
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << "cancelling leaves the item in entry";
}

// A bank statement balanced by the item that the matching page saves: the balance question
// comes after the match, so the new supplier item, not the bank's, is matched with the
// invoice, and on Yes the journal goes to its vouchers. By hand: bank debit 1.000,00, invoice
// debit 1.000,00, the new item a credit of 1.000,00; invoice and payment end closed, the bank
// item (a synthetic account) with no open amounts and no link.
TEST_F(Knjizenje, AnItemThatBalancesTheVoucherIsTheOneMatched) {
    const QString g = QString::number(QDate::currentDate().year());
    const QString zr =
        novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
             "Datum) VALUES (" +
             lit(ro) + ", " + lit(ura) + ", 7, '" + g + "-02-01')");
    const QString racun = novi(
        "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, VeznaOznaka, "
        "Opis, Dugovni, Potrazni) VALUES (" +
        lit(zr) + ", 1, " + lit(dobavljaci) + ", " + lit(partner) + ", '123', 'Avans 123', 1000, 0)");
    otvori("BI", "Bankovni izvod");
    const QString izvod = novaTemeljnica();
    stavka(ziro, {}, "Izvod", QString("1.000,00"), 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString banka = stavkaID(ziro, izvod);
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    set(s("KontoID"), dobavljaci);
    set(s("PoslovniPartnerID"), partner);
    set(s("VeznaOznaka"), "123");
    const int c = stupacStavki("VeznaOznaka");
    form->grdStavke->SetSelectedIndex(c);
    form->grdStavke->SetSelectedIndex(c + 1);
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje) << seam.lastText().toStdString();
    seam.answer(QMessageBox::Yes, "Temeljnica je uparena. Da li ste završili?");
    Guard([&] { form->btnPotvrdi->click(); });
    const QString placanje = stavkaID(dobavljaci, izvod);
    ASSERT_FALSE(placanje.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(otvoreno(placanje), "0.0000/0.0000");
    EXPECT_EQ(otvoreno(racun), "0.0000/0.0000");
    EXPECT_EQ(otvoreno(banka), "0.0000/0.0000");
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoVeze WHERE (Stavka1ID = " + lit(placanje) +
                   " AND Stavka2ID = " + lit(racun) + ") OR (Stavka1ID = " + lit(racun) +
                   " AND Stavka2ID = " + lit(placanje) + ")"),
              1);
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoVeze WHERE " + lit(banka) + " IN (Stavka1ID, Stavka2ID)"),
              0);
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja) << "finished: on to the vouchers";
    EXPECT_EQ(QUuid(z("ID").AsString()), QUuid(izvod));
    EXPECT_FALSE(ado::InEditModes(form->qStavke->State()));
}

// Reopening a link reported to the tax administration records its withdrawal first, from
// the journal's review and from the partner card, for one link and for all links of the
// item; when the record cannot be written the link stays.
TEST_F(Knjizenje, ReopeningAReportedLinkRecordsItsWithdrawal) {
    const QString g = QString::number(QDate::currentDate().year());
    int broj_ = 0;
    // The supplier's invoice (credit 1.000,00, voucher 10 + n) paid by the bank (debit,
    // voucher 20 + n), matched, the link reported under P-n.
    const auto upareno = [&](QString& racun, QString& placanje) {
        ++broj_;
        const auto st = [&](const QString& dok, int b, const char* dug, const char* pot) {
            const QString z =
                novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                     "Datum) VALUES (" +
                     lit(ro) + ", " + lit(dok) + ", " + QString::number(b) + ", '" + g + "-02-01')");
            return novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                        "Opis, Dugovni, Potrazni) VALUES (" +
                        lit(z) + ", 1, " + lit(dobavljaci) + ", " + lit(partner) + ", 'R-" +
                        QString::number(broj_) + "', " + dug + ", " + pot + ")");
        };
        racun = st(ura, 10 + broj_, "0", "1000");
        placanje = st(bi, 20 + broj_, "1000", "0");
        ledger::knjizenje::ZatvoriStavke(*korisnik, placanje, racun, {}, *rtl::Currency::parse("1000"));
        ASSERT_EQ(otvoreno(racun), "0.0000/0.0000");
        db().Execute("UPDATE FinancijskoVeze SET StatusPrijave = 'PRIJAVLJEN U PU', PrijavaID = 'P-" +
                     QString::number(broj_) + "', DatumPrijave = '" + g + "-02-02' WHERE Stavka1ID IN (" +
                     lit(racun) + ", " + lit(placanje) + ")");
    };
    const auto odveze = [&] {
        return tekst("SELECT string_agg(PrijavaID || ' ' || StatusPrijave || ' ' || least(BrojDokumenta1, "
                     "BrojDokumenta2) || '/' || greatest(BrojDokumenta1, BrojDokumenta2), ', ' ORDER BY "
                     "PrijavaID) FROM FinancijskoOdveze");
    };
    db().Execute("DELETE FROM FinancijskoOdveze");
    otvori("BI", "Bankovni izvod");
    const auto uDnevniku = [&](const QString& placanje, QPushButton* TfrmFinancijskoKnjizenje::*gumb) {
        if (form->pcZaglavljaStavke->currentWidget() != form->tsZaglavlja) {
            seam.answer(QMessageBox::Yes, "Temeljnica nije uparena. Da li ste završili?");
            form->btnZaglavljaClick();
        }
        form->cmbFilterChange();
        ASSERT_TRUE(form->qZaglavlja->Locate(
            "ID", tekst("SELECT ZaglavljeID FROM FinancijskoStavke WHERE ID = " + lit(placanje)), {}));
        form->btnStavkeClick();
        ASSERT_TRUE(form->qStavke->Locate("ID", placanje, {}));
        form->btnPregled->click();
        ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsPregled) << seam.lastText().toStdString();
        ASSERT_EQ(form->qPregled->RecordCount(), 1);
        (form->*gumb)->click();
    };
    const auto naKartici = [&](const QString& racun,
                               QPushButton* TfrmFinancijskoKarticaPoslovnihPartnera::*gumb) {
        TfrmFinancijskoKarticaPoslovnihPartnera kartica(nullptr, kModul);
        kartica.cmbKonto->setCurrentIndex(kartica.cmbKonto->findData(dobavljaci));
        kartica.cmbPartner->setCurrentIndex(kartica.cmbPartner->findData(partner));
        ASSERT_TRUE(kartica.qStavke->Locate("ID", racun, {}));
        kartica.btnPregledZatvorenosti->click();
        ASSERT_EQ(kartica.qPregled->RecordCount(), 1);
        (kartica.*gumb)->click();
    };
    const struct {
        const char* sto;
        std::function<void(const QString&, const QString&)> otvori;
    } slucajevi[] = {
        {"journal, one link",
         [&](const QString&, const QString& p) {
             uDnevniku(p, &TfrmFinancijskoKnjizenje::btnOtvoriJednuStavku);
         }},
        {"journal, all links",
         [&](const QString&, const QString& p) {
             uDnevniku(p, &TfrmFinancijskoKnjizenje::btnOtvoriSveStavke);
         }},
        {"card, one link",
         [&](const QString& r, const QString&) {
             naKartici(r, &TfrmFinancijskoKarticaPoslovnihPartnera::btnOtvoriJednuStavku);
         }},
        {"card, all links",
         [&](const QString& r, const QString&) {
             naKartici(r, &TfrmFinancijskoKarticaPoslovnihPartnera::btnOtvoriSveStavke);
         }},
    };
    QStringList ocekivano;
    for (const auto& c : slucajevi) {
        QString racun, placanje;
        upareno(racun, placanje);
        c.otvori(racun, placanje);
        ocekivano << QStringLiteral("P-%1 PRIJAVLJEN U PU %2/%3").arg(broj_).arg(10 + broj_).arg(20 + broj_);
        EXPECT_EQ(odveze(), ocekivano.join(", ")) << c.sto << ": " << seam.lastText().toStdString();
        EXPECT_EQ(otvoreno(racun), "0.0000/1000.0000") << c.sto;
        EXPECT_EQ(otvoreno(placanje), "1000.0000/0.0000") << c.sto;
    }

    // The withdrawal cannot be recorded: nothing is reopened.
    QString racun, placanje;
    upareno(racun, placanje);
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE OR REPLACE FUNCTION test_odveze_ne() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'zadrzano'; END $$; CREATE TRIGGER test_odveze_ne BEFORE INSERT ON "
        "FinancijskoOdveze FOR EACH ROW EXECUTE FUNCTION test_odveze_ne()");
    seam.clear();
    uDnevniku(placanje, &TfrmFinancijskoKnjizenje::btnOtvoriJednuStavku);
    testsupport::vlasnikVeze(db()).Execute(
        "DROP TRIGGER test_odveze_ne ON FinancijskoOdveze; DROP FUNCTION test_odveze_ne()");
    EXPECT_TRUE(seam.lastText().contains("zadrzano")) << seam.lastText().toStdString();
    EXPECT_EQ(otvoreno(racun), "0.0000/0.0000");
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoVeze WHERE Stavka1ID IN (" + lit(racun) + ", " +
                   lit(placanje) + ")"),
              1);
    EXPECT_EQ(odveze(), ocekivano.join(", "));
}

// A payment of 1.500,00 matched by hand with three invoices of 500,00 (A, B of a kind without
// a document type, C, by date): after each match the counter list stands on the row after the
// matched one (on its last row past the end). The journal's review lists all three links (the
// partner card's overview leaves B out); reopening B stands on C, a paid R2 invoice's voucher
// refuses reopening, and "&Otvori sve stavke" opens the rest and returns to the items.
TEST_F(Knjizenje, MatchingAndReviewStepToTheNextRowAndTheReviewShowsEveryLink) {
    const QString g = QString::number(QDate::currentDate().year());
    // A kind of input invoices the office added in the voucher kinds' register without a
    // document type (of the invoices carried over from its former program).
    QString bezTipa =
        tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Preneseni ulazni računi'");
    if (bezTipa.isEmpty()) {
        auto& h = framework::shellHooks();
        ado::TADOConnection* prije = h.connMain;
        h.connMain = &db();
        {
            masterdata::TfrmSifarnik f(nullptr, kModul, ledger::OpisDokumenata());
            f.RunCreate();
            f.show();
            f.dbnCommand->Button(framework::nbInsert)->click();
            Guard([&] {
                f.qMain->FieldByName("Naziv").SetAsString("Preneseni ulazni računi");
                f.qMain->FieldByName("OpisDokumentaKnjizenjaID")
                    .SetAsString(tekst("SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = 'URA'"));
            });
            f.dbnPC->Button(framework::nbPost)->click();
            EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        }
        h.connMain = prije;
        bezTipa =
            tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Preneseni ulazni računi'");
    }
    ASSERT_FALSE(bezTipa.isEmpty());
    ASSERT_TRUE(tekst("SELECT TipDokumentaKnjizenjaID::text FROM FinancijskoDokumentiKnjizenja WHERE ID = " +
                      lit(bezTipa))
                    .isEmpty());
    const auto racun = [&](const QString& dok, int dan, const char* opis) {
        const QString z =
            novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) "
                 "VALUES (" +
                 lit(ro) + ", " + lit(dok) + ", " + QString::number(dan) + ", '" + g + "-02-0" +
                 QString::number(dan) + "')");
        return novi(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
            "Dugovni, Potrazni) VALUES (" +
            lit(z) + ", 1, " + lit(dobavljaci) + ", " + lit(partner) + ", '" + opis + "', 0, 500)");
    };
    const QString a = racun(ura, 1, "A"), b = racun(bezTipa, 3, "B"), c = racun(ura, 5, "C");
    otvori("BI", "Bankovni izvod");
    const QString izvod = novaTemeljnica();
    stavka(dobavljaci, partner, "Plaćanje", QString("1.500,00"), 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString placanje = stavkaID(dobavljaci, izvod);
    const auto opis = [](ado::TADOQuery* q) { return q->FieldByName("Opis").AsString(); };

    form->btnZatvori->click();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje);
    form->rbSve->click();
    ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 3);
    ASSERT_TRUE(form->qOtvoreneStavke->Locate("ID", b, {}));
    form->PredloziIznoseZatvaranja();
    EXPECT_EQ(form->edtPotrazni->text(), "500,00");
    const struct {
        const char* matched;
        const char* next; // "" when the matching page is left
    } koraci[] = {{"B", "C"}, {"C", "A"}, {"A", ""}};
    for (const auto& k : koraci) {
        ASSERT_EQ(opis(form->qOtvoreneStavke), k.matched);
        form->btnPotvrdi->click();
        if (*k.next) {
            ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje)
                << seam.lastText().toStdString();
            EXPECT_EQ(opis(form->qOtvoreneStavke), k.next) << "after matching " << k.matched;
        } else {
            EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke)
                << seam.lastText().toStdString();
        }
    }
    EXPECT_EQ(otvoreno(placanje), "0.0000/0.0000");
    for (const QString& r : {a, b, c})
        EXPECT_EQ(otvoreno(r), "0.0000/0.0000");

    // The partner card's overview of the payment: A and C only.
    {
        TfrmFinancijskoKarticaPoslovnihPartnera kartica(nullptr, kModul);
        kartica.cmbKonto->setCurrentIndex(kartica.cmbKonto->findData(dobavljaci));
        kartica.cmbPartner->setCurrentIndex(kartica.cmbPartner->findData(partner));
        ASSERT_TRUE(kartica.qStavke->Locate("ID", placanje, {}));
        kartica.btnPregledZatvorenosti->click();
        EXPECT_EQ(kartica.qPregled->RecordCount(), 2);
    }

    // The journal's review: all three.
    ASSERT_TRUE(form->qStavke->Locate("ID", placanje, {}));
    ASSERT_TRUE(form->btnPregled->isEnabled());
    form->btnPregled->click();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsPregled);
    QStringList redovi;
    for (form->qPregled->First(); !form->qPregled->Eof(); form->qPregled->Next())
        redovi << opis(form->qPregled);
    EXPECT_EQ(redovi, (QStringList{"A", "B", "C"}));
    ASSERT_EQ(form->qPregledStavka->RecordCount(), 1) << "the reviewed item on top";
    EXPECT_EQ(opis(form->qPregledStavka), "Plaćanje");
    EXPECT_EQ(form->qPregledStavka->FieldByName("DugovniOtvoren").AsCurrency().raw(), 0);
    testsupport::SlikaProzora(*form, "fin-knjizenje-6-pregled-zatvorenosti.png", QSize(1280, 800));
    // The review's lists are for reading: a description typed into either writes nothing.
    for (const char* grid : {"grdPregledStavka", "grdPregled"}) {
        SCOPED_TRACE(grid);
        auto* g = form->findChild<framework::TDBGrid*>(QString::fromLatin1(grid));
        ASSERT_TRUE(g);
        testsupport::UpisiUCelijuINapustiRed(*g, "Opis", "Upisano u pregled");
        EXPECT_EQ(g->DataSet()->State(), ado::dsBrowse);
        EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE Opis = 'Upisano u pregled'"), 0);
    }
    ASSERT_TRUE(form->qPregled->Locate("ID", b, {}));
    form->btnOtvoriJednuStavku->click();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsPregled) << seam.lastText().toStdString();
    EXPECT_EQ(form->qPregled->RecordCount(), 2);
    EXPECT_EQ(opis(form->qPregled), "C");
    EXPECT_EQ(otvoreno(b), "0.0000/500.0000");
    EXPECT_EQ(otvoreno(placanje), "500.0000/0.0000");
    EXPECT_EQ(form->qPregledStavka->FieldByName("DugovniOtvoren").AsCurrency().raw(),
              rtl::Currency::parse("500")->raw());

    // A paid R2 invoice's voucher on the item holds its links.
    db().Execute("INSERT INTO FinancijskoR2Veze (Stavka1ID, Stavka2ID) VALUES (" + lit(placanje) + ", " +
                 lit(a) + ")");
    for (QPushButton* gumb : {form->btnOtvoriJednuStavku, form->btnOtvoriSveStavke}) {
        seam.clear();
        gumb->click();
        EXPECT_EQ(seam.lastText(), "Nije dozvoljeno otvaranje jer postoji temeljnica plaćenog R2 računa.");
        EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoVeze"), 2);
    }
    db().Execute("DELETE FROM FinancijskoR2Veze");

    form->btnOtvoriSveStavke->click();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke) << seam.lastText().toStdString();
    EXPECT_FALSE(form->pcZaglavljaStavke->isTabVisible(form->pcZaglavljaStavke->indexOf(form->tsPregled)));
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoVeze"), 0);
    EXPECT_EQ(otvoreno(placanje), "1500.0000/0.0000");
    EXPECT_EQ(form->qStavke->FieldByName("DugovniOtvoren").AsCurrency().raw(),
              rtl::Currency::parse("1500")->raw())
        << "the journal shows it reread";
    for (const QString& r : {a, b, c})
        EXPECT_EQ(otvoreno(r), "0.0000/500.0000");
}

// Automatic matching starts also on a browsed item: leaving the link mark "555" of a saved,
// fully open payment of 1.000,00 finds no counter item with that mark, asks, and on Yes puts
// the item into editing without its mark and lists the supplier's invoice; confirming saves
// and matches it.
TEST_F(Knjizenje, LeavingTheLinkMarkOfABrowsedItemStartsMatching) {
    const QString g = QString::number(QDate::currentDate().year());
    const QString zr = novi(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) VALUES (" +
        lit(ro) + ", " + lit(ura) + ", 4, '" + g + "-02-01')");
    const QString racun = novi(
        "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, Dugovni, "
        "Potrazni) VALUES (" +
        lit(zr) + ", 1, " + lit(dobavljaci) + ", " + lit(partner) + ", 'R-4', 0, 1000)");
    otvori("BI", "Bankovni izvod");
    const QString izvod = novaTemeljnica();
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    set(s("KontoID"), dobavljaci);
    set(s("PoslovniPartnerID"), partner);
    set(s("VeznaOznaka"), "555");
    set(s("Opis"), "Plaćanje");
    set(s("Dugovni"), QString("1.000,00"));
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString placanje = stavkaID(dobavljaci, izvod);
    ASSERT_EQ(tekst("SELECT VeznaOznaka FROM FinancijskoStavke WHERE ID = " + lit(placanje)), "555");
    const int c = stupacStavki("VeznaOznaka");
    form->grdStavke->SetSelectedIndex(c);
    seam.answer(QMessageBox::Yes,
                "Nema protustavaka s veznom oznakom 555.\r\nŽelite vidjeti ostale protustavke?");
    form->grdStavke->SetSelectedIndex(c + 1);
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje) << seam.lastText().toStdString();
    EXPECT_EQ(form->qStavke->State(), ado::dsEdit);
    EXPECT_TRUE(s("VeznaOznaka").IsNull());
    ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 1);
    EXPECT_EQ(QUuid(form->qOtvoreneStavke->FieldByName("ID").AsString()), QUuid(racun));
    form->btnPotvrdi->click();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT coalesce(VeznaOznaka, '-') FROM FinancijskoStavke WHERE ID = " + lit(placanje)),
              "-");
    EXPECT_EQ(otvoreno(placanje), "0.0000/0.0000");
    EXPECT_EQ(otvoreno(racun), "0.0000/0.0000");
}

// With the user's automatic closing of paid R2 and import invoices on, matching a supplier's
// invoice of 500,00 by a payment of 800,00 asks for both vouchers, the payment first and the
// invoice second, with the 500,00 the matching closed.
TEST_F(Knjizenje, MatchingAPaidInvoiceAsksForTheVouchersOfPaidR2AndImportInvoices) {
    // The bookkeeper's own settings row, his to write.
    ASSERT_EQ(postavke({{"AutomatskoKnjizenjeR2Racuna", true}, {"AutomatskoKnjizenjeUvozRacuna", true}}), "");
    QStringList pozivi;
    auto& usluge = funkcije::knjizenjeUFinancijskoUsluge();
    usluge.ZatvoriR2Racun = [&](const QString& s1, const QString& s2, rtl::Currency zatvoreno) {
        pozivi << "R2 " + QUuid(s1).toString(QUuid::WithoutBraces) + " " +
                      QUuid(s2).toString(QUuid::WithoutBraces) + " " + zatvoreno.toSqlString();
    };
    usluge.ZatvoriUvozniRacun = [&](const QString& s1, const QString& s2, rtl::Currency zatvoreno) {
        pozivi << "uvoz " + QUuid(s1).toString(QUuid::WithoutBraces) + " " +
                      QUuid(s2).toString(QUuid::WithoutBraces) + " " + zatvoreno.toSqlString();
    };
    const struct Vrati {
        ~Vrati() {
            funkcije::knjizenjeUFinancijskoUsluge().ZatvoriR2Racun = nullptr;
            funkcije::knjizenjeUFinancijskoUsluge().ZatvoriUvozniRacun = nullptr;
        }
    } vrati;
    const QString g = QString::number(QDate::currentDate().year());
    const QString z =
        novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
             "Datum) VALUES (" +
             lit(ro) + ", " + lit(ura) + ", 5, '" + g + "-02-01')");
    const QString racun =
        novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
             "VeznaOznaka, Opis, Dugovni, Potrazni) VALUES (" +
             lit(z) + ", 1, " + lit(dobavljaci) + ", " + lit(partner) + ", 'R2-5', 'Račun R2-5', 0, 500)");
    otvori("BI", "Bankovni izvod");
    const QString izvod = novaTemeljnica();
    stavka(dobavljaci, partner, "Plaćanje R2-5", QString("800,00"), 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString placanje = stavkaID(dobavljaci, izvod);
    form->btnZatvori->click();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje);
    form->rbSve->click();
    ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 1);
    form->PredloziIznoseZatvaranja();
    EXPECT_EQ(form->edtPotrazni->text(), "500,00");
    EXPECT_TRUE(pozivi.isEmpty()) << "nothing before the matching";
    form->btnPotvrdi->click();
    EXPECT_EQ(otvoreno(racun), "0.0000/0.0000") << seam.lastText().toStdString();
    EXPECT_EQ(otvoreno(placanje), "300.0000/0.0000");
    EXPECT_EQ(pozivi, (QStringList{"R2 " + placanje + " " + racun + " 500.0000",
                                   "uvoz " + placanje + " " + racun + " 500.0000"}));
}

// A new bookkeeper pays a cash-basis supplier's invoice, and an import invoice, in the journal and
// matches each: with the automatic postings a new settings row starts with, the automatic postings'
// module wired as the program wires it and the shipped rules (the general settings' for R2, his new
// row's for imports), the matching posts the paid invoice's voucher, nothing typed. Worked by hand:
// an invoice of 1.250,00 = 1.000,00 + 25 % 250,00, paid 500,00 = 0,4 of it: the carriers -/+500,00,
// the VAT -100,00 off the unpaid and +100,00 onto the paid input-VAT account, the book rows
// -/+500,00 (base 400,00, VAT 100,00) out of the unpaid book into the paid one; the invoice keeps
// 750,00 open. R2-9 on 2201 in the R2 suppliers' book: carriers on 2200, VAT 1405 to 1400, into
// "Knjiga ulaznih računa", the link of payment and invoice kept. Import UV-10 on 2211 in the book of
// unpaid imports: carriers on the foreign suppliers' 2210, VAT 1406 to 1404, into "Knjiga ulaznih
// računa - uvoz", no link.
TEST_F(Knjizenje, MatchingAPaidR2OrImportInvoicePostsItsVoucherByTheShippedRules) {
    // The bookkeeper's own row, which he alone reads.
    EXPECT_EQ(
        korisnik
            ->ExecuteScalar("SELECT AutomatskoKnjizenjeR2Racuna || ' ' || AutomatskoKnjizenjeUvozRacuna FROM "
                            "FinancijskoPostavke WHERE UserID = " +
                            QString::number(uid))
            .toString(),
        "1 1");
    ledger::automatsko::registriraj(framework::FormRegistry::instance());
    const struct {
        const char *oznaka, *konto, *knjiga;
        int broj;
        const char *poruka, *vrsta, *stavke, *knjige;
        bool veza;
    } slucajevi[] = {
        {"R2", "2201", "Knjiga ulaznih računa - R2 dobavljači", 9,
         "Generirana je temeljnica plaćenog R2 računa!", "Plaćeni R2 računi",
         "2200:0.00:-500.00,2200:0.00:500.00,1405:-100.00:0.00,1400:100.00:0.00",
         "Knjiga ulaznih računa - R2 dobavljači:-500.00:-400.00:-100.00,Knjiga ulaznih "
         "računa:500.00:400.00:100.00",
         true},
        {"UV", "2211", "Knjiga ulaznih računa - neplaćeni uvoz", 10,
         "Generirana je temeljnica plaćenog uvoznog ulaznog računa!", "Plaćeni uvozni računi",
         "2210:0.00:-500.00,2210:0.00:500.00,1406:-100.00:0.00,1404:100.00:0.00",
         "Knjiga ulaznih računa - neplaćeni uvoz:-500.00:-400.00:-100.00,Knjiga ulaznih računa - "
         "uvoz:500.00:400.00:100.00",
         false},
    };
    const QString g = QString::number(QDate::currentDate().year());
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.oznaka);
        const QString brojRacuna = QString::fromLatin1(c.oznaka) + "-" + QString::number(c.broj);
        const QString konto =
            tekst("SELECT ID FROM KontniPlan WHERE Konto = " + lit(QString::fromLatin1(c.konto)));
        ASSERT_FALSE(konto.isEmpty());
        const QString z =
            novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) "
                 "VALUES (" +
                 lit(ro) + ", " + lit(ura) + ", " + QString::number(c.broj) + ", '" + g + "-02-01')");
        const QString racun =
            novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
                 "Dugovni, Potrazni) VALUES (" +
                 lit(z) + ", 1, " + lit(konto) + ", " + lit(partner) + ", " + lit("Račun " + brojRacuna) +
                 ", 0, 1250)");
        db().Execute(
            "INSERT INTO FinancijskoURA (StavkaID, KnjigaID, BrojUlaznogRacuna, DatumDokumenta, "
            "DatumValute, UkupniIznos, Osnovica25, Pretporez25MSO) SELECT " +
            lit(racun) + ", ID, " + lit(brojRacuna) + ", '" + g + "-02-01', '" + g +
            "-03-03', 1250, 1000, 250 FROM PorezneKnjige WHERE Naziv = " + lit(QString::fromUtf8(c.knjiga)));
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        otvori("BI", "Bankovni izvod");
        const QString izvod = novaTemeljnica();
        stavka(konto, partner, "Plaćanje " + brojRacuna, QString("500,00"), 0);
        ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString placanje = stavkaID(konto, izvod);
        form->btnZatvori->click();
        ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje);
        form->rbSve->click();
        ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 1);
        form->PredloziIznoseZatvaranja();
        EXPECT_EQ(form->edtPotrazni->text(), "500,00");
        seam.allowUnscriptedNotices(true);
        const auto prije = seam.shown().size();
        form->btnPotvrdi->click();
        EXPECT_EQ(otvoreno(racun), "0.0000/750.0000") << seam.lastText().toStdString();
        QStringList poruke;
        for (auto i = prije; i < seam.shown().size(); ++i)
            if (seam.shown()[i].text.startsWith("Generirana je temeljnica"))
                poruke << seam.shown()[i].text;
        EXPECT_EQ(poruke, QStringList{QString::fromUtf8(c.poruka)});
        const QString placena =
            tekst("SELECT z.ID FROM FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON "
                  "d.ID = z.DokumentKnjizenjaID WHERE d.Naziv = " +
                  lit(QString::fromUtf8(c.vrsta)) + " AND z.RadnaOrganizacijaID = " + lit(ro));
        ASSERT_FALSE(placena.isEmpty());
        EXPECT_EQ(tekst("SELECT string_agg(k.Konto || ':' || s.Dugovni::numeric(19,2) || ':' || "
                        "s.Potrazni::numeric(19,2), ',' ORDER BY s.RedniBroj) FROM FinancijskoStavke s JOIN "
                        "KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
                        lit(placena)),
                  QString::fromLatin1(c.stavke));
        EXPECT_EQ(
            tekst("SELECT string_agg(b.Naziv || ':' || u.UkupniIznos::numeric(19,2) || ':' || "
                  "u.Osnovica25::numeric(19,2) || ':' || u.Pretporez25MSO::numeric(19,2), ',' ORDER BY "
                  "s.RedniBroj) FROM FinancijskoURA u JOIN FinancijskoStavke s ON s.ID = u.StavkaID JOIN "
                  "PorezneKnjige b ON b.ID = u.KnjigaID WHERE s.ZaglavljeID = " +
                  lit(placena)),
            QString::fromUtf8(c.knjige));
        // The link keeps the matching of the payment (the journal's item) and the invoice.
        EXPECT_EQ(
            tekst("SELECT coalesce(string_agg(Stavka1ID::text || ' ' || Stavka2ID::text, ','), '') FROM "
                  "FinancijskoR2Veze WHERE ZaglavljeID = " +
                  lit(placena)),
            c.veza ? placanje + " " + racun : QString());
    }
}

// The second item starts on the first one's account and partner with InicijalizacijaStavke,
// with its description in any case; amounts are kept to the cent, open amounts only on an
// analytic account.
TEST_F(Knjizenje, NextItemCarriesTheAccountAndAmountsAreRounded) {
    ASSERT_EQ(postavke({{"InicijalizacijaStavke", true}}), "");
    zadanoTemeljnice("PretpostavljeniKontoID", dobavljaci);
    otvori("TEM", "Temeljnica");
    const QString t = novaTemeljnica();
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(QUuid(s("KontoID").AsString()), QUuid(dobavljaci)) << "the kind's default account";
    set(s("PoslovniPartnerID"), partner);
    set(s("Opis"), "Zaduženje");
    set(s("Dugovni"), QString("1.234,567"));
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(QUuid(s("KontoID").AsString()), QUuid(dobavljaci));
    EXPECT_EQ(QUuid(s("PoslovniPartnerID").AsString()), QUuid(partner));
    EXPECT_EQ(s("Opis").AsString(), "Zaduženje");
    // A synthetic account takes no partner, and keeps no open amounts.
    set(s("KontoID"), trosak);
    EXPECT_TRUE(s("PoslovniPartnerID").IsNull());
    EXPECT_TRUE(s("PoslovniPartnerID").ReadOnly());
    set(s("Potrazni"), QString("1.234,567"));
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(otvoreno(stavkaID(dobavljaci, t)), "1234.5700/0.0000");
    EXPECT_EQ(
        tekst("SELECT Potrazni::text || '/' || DugovniOtvoren::text || '/' || PotrazniOtvoren::text FROM "
              "FinancijskoStavke WHERE ID = " +
              lit(stavkaID(trosak, t))),
        "1234.5700/0.0000/0.0000");
}

// The items' buttons stay where they are while the voucher's sums grow as its items are saved
// (40.000,00 paid in, 33.600,00 paid out, then 1.234.567,89): the sums beside them took more
// room with every item, so the next click on "Dodaj" fell on "Obriši" and deleted the item.
TEST_F(Knjizenje, TheItemsButtonsStayPutWhileTheSumsGrow) {
    otvori("TEM", "Temeljnica");
    novaTemeljnica();
    form->resize(1600, 900);
    QApplication::processEvents();
    const auto mjesta = [&] {
        QList<int> x;
        for (QWidget* w : {static_cast<QWidget*>(form->dbnStavkeCommand->Button(framework::nbInsert)),
                           static_cast<QWidget*>(form->dbnStavkeCommand->Button(framework::nbDelete)),
                           static_cast<QWidget*>(form->dbnStavkePC->Button(framework::nbPost)),
                           static_cast<QWidget*>(form->btnZatvori), static_cast<QWidget*>(form->btnURA)}) {
            QApplication::processEvents();
            x << w->mapTo(form, QPoint()).x();
        }
        return x;
    };
    const QList<int> prije = mjesta();
    // Never balanced on the way, so that no question of a balanced voucher ends the entry.
    const std::pair<QVariant, QVariant> iznosi[] = {
        {QString("40.000,00"), 0}, {0, QString("33.600,00")}, {QString("1.234.567,89"), 0}};
    for (const auto& [dug, pot] : iznosi) {
        stavka(trosak, {}, "Kapital", dug, pot);
        ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(mjesta(), prije) << form->lblRazlika->text().toStdString();
    }
    EXPECT_TRUE(form->lblRazlika->text().contains("Razlika: 1.240.967,89"))
        << form->lblRazlika->text().toStdString();
}

// A new voucher's sums start at 0,00: entered after a rent of 300,00, it showed the rent's sums
// until its own first item was saved; back on the rent, its 300,00 again.
TEST_F(Knjizenje, ANewVouchersSumsStartAtNought) {
    otvori("TEM", "Temeljnica");
    const QString najam = temeljnicaNajma();
    EXPECT_EQ(form->lblRazlika->text().toStdString(), "Ukupno: 300,00  300,00   Razlika: 0,00");
    form->btnZaglavljaClick();
    novaTemeljnica();
    EXPECT_EQ(form->lblRazlika->text().toStdString(), "Ukupno: 0,00  0,00   Razlika: 0,00");
    stavka(trosak, {}, "Uredski materijal", QString("45,50"), 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(form->lblRazlika->text().toStdString(), "Ukupno: 45,50  0,00   Razlika: 45,50");
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", najam, {}));
    EXPECT_EQ(form->lblRazlika->text().toStdString(), "Ukupno: 300,00  300,00   Razlika: 0,00");
}

// A bookkeeper who may add vouchers but not change them enters one in the journal: its items
// keep the header's sums (a rent of 300,00 against the bank: 300,00 on either side), while the
// header itself and its sums stay out of his reach.
TEST_F(Knjizenje, ABookkeeperWhoMayOnlyAddEntersAVoucherWithItsSums) {
    admin::AdministracijaKorisnika a(testsupport::connOwner());
    for (const char* pravo : {"Izmjena", "Brisanje"})
        a.PostaviPravoModula(uid, kModul, QString::fromLatin1(pravo), false);
    otvori("TEM", "Temeljnica");
    const QString t = novaTemeljnica();
    stavka(trosak, {}, "Najam", QString("300,00"), 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(ziro, {}, "Najam", 0, QString("300,00"));
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT Dugovni::numeric(19, 2)::text || '/' || Potrazni::numeric(19, 2)::text FROM "
                    "FinancijskoZaglavlja WHERE ID = " +
                    lit(t)),
              "300.00/300.00");
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t)), 2);
    for (const QString& sql : {"UPDATE FinancijskoZaglavlja SET Opis = 'Promijenjeno' WHERE ID = " + lit(t),
                               "SELECT FinancijskoStavke_sazetak(jsonb_build_array(jsonb_build_object('z', " +
                                   lit(t) + "::text, 'd', 1000, 'p', 0)))"}) {
        EXPECT_THROW(korisnik->Execute(sql), std::exception) << sql.toStdString();
    }
    EXPECT_EQ(tekst("SELECT Dugovni::numeric(19, 2)::text || '/' || coalesce(Opis, '') FROM "
                    "FinancijskoZaglavlja WHERE ID = " +
                    lit(t)),
              "300.00/Najam");
}

// The status menu by its keys: an unbalanced voucher is not closed; a voucher is reserved; one
// reserved by a colleague is taken over only with the right and a Yes, and is then this
// user's to change; a balanced one is closed; its status is cleared only with the right
// "Postavke"; a "K" stays under Ctrl+X and goes under Ctrl+Shift+X; the note is stored
// trimmed; the refresh rounds the items to the cent.
TEST_F(Knjizenje, TheStatusMenuReservesTakesOverClosesClearsNotesAndRefreshes) {
    QStringList prava;
    framework::dokumentServisi().PravoKorisnika = [&](const QString& k) {
        return prava.contains(k) ? QStringLiteral("1") : QString();
    };
    otvori("TEM", "Temeljnica");
    const QString t = novaTemeljnica();
    stavka(trosak, {}, "Najam", QString("1.000,00"), 0);
    stavka(ziro, {}, "Najam", 0, QString("999,99"));
    const QString kredit = stavkaID(ziro, t);
    seam.answer(QMessageBox::Yes, "Temeljnica nije uparena. Da li ste završili?");
    form->btnZaglavljaClick();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    const auto status = [&] {
        return tekst("SELECT coalesce(s.Oznaka, '-') || '|' || coalesce(z.RezerviraoKorisnik, '-') || '|' || "
                     "coalesce(z.PreuzeoPravoVlasnistvaKorisnik, '-') FROM FinancijskoZaglavlja z LEFT JOIN "
                     "FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = " +
                     lit(t));
    };
    seam.clear();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), "Temeljnica nije uparena.");
    EXPECT_EQ(status(), "-|-|-");
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(status(), "R|" + ime + "|-");

    // A colleague's reservation.
    db().Execute("UPDATE FinancijskoZaglavlja SET RezerviraoKorisnik = " + lit(drugi) +
                 " WHERE ID = " + lit(t));
    form->qZaglavlja->Requery();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(status(), "R|" + drugi + "|-") << "without the right nothing happens";
    prava << "KontrolaStatusaDokumenata";
    seam.answer(QMessageBox::Yes, "Dokument je rezervirao djelatnik " + drugi +
                                      ".\r\nŽelite preuzeti pravo vlasništva nad dokumentom?");
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(status(), "R|" + drugi + "|" + ime);
    // Now this user's: the credit is mended to balance and the voucher closed.
    form->btnStavkeClick();
    ASSERT_TRUE(form->qStavke->Locate("ID", kredit, {}));
    Guard([&] { form->qStavke->Edit(); });
    ASSERT_EQ(form->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
    set(s("Potrazni"), QString("1.000,00"));
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    form->btnZaglavljaClick();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(status().left(1), "Z");

    // Clearing the status.
    seam.clear();
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), "Nemate potrebna prava.");
    EXPECT_EQ(status().left(1), "Z");
    prava << "Postavke";
    admin::AdministracijaKorisnika(testsupport::connOwner()).PostaviPravo(uid, "Postavke", true);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(status().left(1), "-") << seam.lastText().toStdString();
    db().Execute(
        "UPDATE FinancijskoZaglavlja SET StatusID = (SELECT ID FROM FinancijskoStatusi WHERE Oznaka = "
        "'K') WHERE ID = " +
        lit(t));
    form->qZaglavlja->Requery();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(status().left(1), "K");
    key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(status().left(1), "-");

    // The note.
    seam.onDialog([](QDialog& d) {
        auto& n = dynamic_cast<framework::TfrmPorukaInput&>(d);
        EXPECT_EQ(n.windowTitle(), "Unos napomene");
        n.edtPoruka->setText("  Plaćeno 3.3.  ");
        n.btnPrihvati->click();
        return d.result();
    });
    form->Unosnapomene1Click();
    EXPECT_EQ(tekst("SELECT Napomena FROM FinancijskoZaglavlja WHERE ID = " + lit(t)), "Plaćeno 3.3.");

    // The refresh: three decimals written past the journal come back to the cent.
    db().Execute("UPDATE FinancijskoStavke SET Dugovni = 1000.555 WHERE ID = " + lit(stavkaID(trosak, t)) +
                 "; UPDATE FinancijskoStavke SET Potrazni = 1000.554 WHERE ID = " + lit(kredit));
    seam.clear();
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), "Zaglavlja i stavke temeljnice su osvježeni.");
    EXPECT_EQ(tekst("SELECT string_agg(Dugovni::text || '/' || Potrazni::text, ' ' ORDER BY RedniBroj) FROM "
                    "FinancijskoStavke WHERE ZaglavljeID = " +
                    lit(t)),
              "1000.5600/0.0000 0.0000/1000.5500");
}

// The status menu through its dialogs: a storno dated in the next year takes that year's next
// number and the negated amounts and marks the source "S"; a copy keeps the amounts; the
// filter shows the vouchers without status, and refuses a status with "Bez statusa:".
TEST_F(Knjizenje, StornoCopyAndFilterThroughTheirDialogs) {
    otvori("TEM", "Temeljnica");
    const QString t = temeljnicaNajma();
    // The cost item carries an input-VAT row, already numbered in its book.
    db().Execute("INSERT INTO FinancijskoURA (StavkaID, KnjigaID, UkupniIznos, Osnovica25, Pretporez25MSO, "
                 "RbrKnjigeURA) VALUES (" +
                 lit(stavkaID(trosak, t)) + ", " + lit(knjigaURA) + ", 300, 240, 60, 5)");
    QStringList aktivnosti;
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                                 const QString& akcija, const QString& podatak) {
        aktivnosti << QStringList{modul, forma, akcija, podatak}.join(" | ");
    };
    form->btnZaglavljaClick();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    const int godina = QDate::currentDate().year();
    // The posting period reaches into the next year as the administrator sets it, and the
    // bookkeeper shows that year too in his settings.
    testsupport::postaviRazdobljeKnjizenja(*korisnik, QStringLiteral("%1-01-01").arg(godina),
                                           QStringLiteral("%1-12-31").arg(godina + 1));
    ASSERT_EQ(postavke({{"PrikazDoDatuma", QDate(godina + 1, 12, 31)}}), "");
    form->Postavke = ledger::knjizenje::UcitajPostavke(*korisnik);
    form->cmbFilterChange();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    seam.onDialog([&](QDialog& d) {
        auto* dlg = dynamic_cast<ledger::knjizenje::DijalogDatumaTemeljnice*>(&d);
        EXPECT_TRUE(dlg);
        EXPECT_EQ(d.windowTitle(), "Storniraj dokument");
        dlg->dtpDatum->SetDate(QDate(godina + 1, 1, 15));
        dlg->btnPotvrdi->click();
        return d.result();
    });
    key(Qt::Key_S, Qt::ControlModifier);
    const QString storno =
        tekst("SELECT ID FROM FinancijskoZaglavlja WHERE Godina = " + QString::number(godina + 1));
    ASSERT_FALSE(storno.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst(
            "SELECT Broj::text || ' ' || to_char(Datum, 'DD.MM.YYYY') FROM FinancijskoZaglavlja WHERE ID = " +
            lit(storno)),
        "1 15.01." + QString::number(godina + 1));
    EXPECT_EQ(tekst("SELECT string_agg(Dugovni::text || '/' || Potrazni::text, ' ' ORDER BY RedniBroj) FROM "
                    "FinancijskoStavke WHERE ZaglavljeID = " +
                    lit(storno)),
              "-300.0000/0.0000 0.0000/-300.0000");
    EXPECT_EQ(oznakaStatusa(t), "S");
    EXPECT_EQ(QUuid(z("ID").AsString()), QUuid(storno)) << "the journal moves to the storno";
    // The storno's book row: the amounts negated, on the storno's item, not yet numbered.
    EXPECT_EQ(
        tekst("SELECT r.StavkaID::text || ' ' || r.UkupniIznos::numeric(19, 2)::text || ' ' || "
              "r.Osnovica25::numeric(19, 2)::text || ' ' || r.Pretporez25MSO::numeric(19, 2)::text || ' ' || "
              "coalesce(r.RbrKnjigeURA::text, '-') FROM FinancijskoURA r JOIN FinancijskoStavke s ON s.ID = "
              "r.StavkaID WHERE s.ZaglavljeID = " +
              lit(storno)),
        stavkaID(trosak, storno) + " -300.00 -240.00 -60.00 -");

    // A copy of the cancelled voucher, today: the next number of this year, amounts kept.
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    seam.onDialog([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Financijsko knjigovodstvo - Kopiraj dokument");
        dynamic_cast<ledger::knjizenje::DijalogDatumaTemeljnice&>(d).btnPotvrdi->click();
        return d.result();
    });
    key(Qt::Key_C, Qt::ControlModifier);
    const QString kopija = QUuid(z("ID").AsString()).toString(QUuid::WithoutBraces);
    ASSERT_NE(kopija, t);
    EXPECT_EQ(z("Broj").AsInteger(), 2);
    EXPECT_TRUE(z("StatusID").IsNull());
    EXPECT_EQ(aktivnosti, QStringList{"Financijsko knjigovodstvo | Kopiranje dokumenta | Obavljeno kopiranje "
                                      "dokumenta | Novi dokument broj: 2 od " +
                                      QDate::currentDate().toString("dd.MM.yyyy") + " - Temeljnica"});
    EXPECT_EQ(tekst("SELECT string_agg(Dugovni::text || '/' || Potrazni::text, ' ' ORDER BY RedniBroj) FROM "
                    "FinancijskoStavke WHERE ZaglavljeID = " +
                    lit(kopija)),
              "300.0000/0.0000 0.0000/300.0000");

    // The filter: without status leaves the copy and the storno; with both boxes it refuses.
    seam.onDialog([&](QDialog& d) {
        auto& f = dynamic_cast<ledger::knjizenje::TfrmFinancijskoFiltriraj&>(d);
        EXPECT_EQ(f.windowTitle(), "Filtriranje");
        f.dtpOdDatuma->SetDate(QVariant());
        f.dtpDoDatuma->SetDate(QVariant());
        f.cbBezStatusa->setChecked(true);
        f.leStatusOznaka->setCurrentIndex(f.leStatusOznaka->findText("S"));
        f.btnFiltrirajClick();
        EXPECT_EQ(seam.lastText(),
                  "Ne možete istovremeno izabrati \"Status temeljnice\" i čekirati \"Bez statusa\".");
        f.leStatusOznaka->setCurrentIndex(0);
        f.btnFiltriraj->click();
        return d.result();
    });
    form->btnFiltriraj->click();
    ASSERT_TRUE(form->qZaglavlja->Filtered()) << seam.lastText().toStdString();
    QStringList vidljive;
    for (form->qZaglavlja->First(); !form->qZaglavlja->Eof(); form->qZaglavlja->Next())
        vidljive << QUuid(form->qZaglavlja->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
    vidljive.sort();
    QStringList ocekivane{kopija, storno};
    ocekivane.sort();
    EXPECT_EQ(vidljive, ocekivane);
}

// A storno and a copy of a voucher whose input-VAT row was entered in a foreign currency: 100,00
// at the rate 7,5345 is 753,45 (by hand). The storno negates the amounts and keeps the rate it
// was converted at (-100,00 / 7,5345 / -753,45); the copy keeps all three.
TEST_F(Knjizenje, AStornoAndACopyOfAForeignCurrencyVatRowKeepItsRate) {
    otvori("TEM", "Temeljnica");
    const QString t = temeljnicaNajma();
    db().Execute("INSERT INTO FinancijskoURA (StavkaID, KnjigaID, UkupniIznos, Osnovica25, Pretporez25MSO, "
                 "IznosUValuti, IznosTecaja, IznosUKunama) VALUES (" +
                 lit(stavkaID(trosak, t)) + ", " + lit(knjigaURA) +
                 ", 753.45, 602.76, 150.69, 100, 7.5345, 753.45)");
    const struct {
        const char* naredba;
        Qt::Key tipka;
        const char* red; // total, base, VAT, amount in the currency, rate, amount in the home currency
    } slucajevi[] = {
        {"storno", Qt::Key_S, "-753.45 -602.76 -150.69 -100.00 7.534500 -753.45"},
        {"copy", Qt::Key_C, "753.45 602.76 150.69 100.00 7.534500 753.45"},
    };
    for (const auto& c : slucajevi) {
        form->btnZaglavljaClick();
        form->qZaglavlja->Requery();
        ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {})) << c.naredba;
        seam.onDialog([&](QDialog& d) {
            dynamic_cast<ledger::knjizenje::DijalogDatumaTemeljnice&>(d).btnPotvrdi->click();
            return d.result();
        });
        key(c.tipka, Qt::ControlModifier);
        const QString nova = QUuid(z("ID").AsString()).toString(QUuid::WithoutBraces);
        ASSERT_NE(nova, t) << c.naredba << ": " << seam.lastText().toStdString();
        EXPECT_EQ(
            tekst("SELECT r.UkupniIznos::numeric(19, 2)::text || ' ' || r.Osnovica25::numeric(19, 2)::text "
                  "|| ' ' || r.Pretporez25MSO::numeric(19, 2)::text || ' ' || "
                  "r.IznosUValuti::numeric(19, 2)::text || ' ' || r.IznosTecaja::text || ' ' || "
                  "r.IznosUKunama::numeric(19, 2)::text FROM FinancijskoURA r WHERE r.StavkaID = " +
                  lit(stavkaID(trosak, nova))),
            c.red)
            << c.naredba;
    }
}

// The storno and copy dialogs take a date of the posting period only: a date after it is refused
// with the journal's message and nothing is written.
TEST_F(Knjizenje, AStornoOrACopyDatedOutsideThePostingPeriodIsRefused) {
    otvori("TEM", "Temeljnica");
    const QString t = temeljnicaNajma();
    const QDate izvan(QDate::currentDate().year() + 1, 1, 15);
    for (const Qt::Key tipka : {Qt::Key_S, Qt::Key_C}) {
        form->btnZaglavljaClick();
        ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
        seam.onDialog([&](QDialog& d) {
            auto& dlg = dynamic_cast<ledger::knjizenje::DijalogDatumaTemeljnice&>(d);
            dlg.dtpDatum->SetDate(izvan);
            dlg.btnPotvrdi->click();
            EXPECT_EQ(seam.lastText(), "Datum je izvan perioda.");
            d.reject();
            return d.result();
        });
        key(tipka, Qt::ControlModifier);
        EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoZaglavlja"), 1) << "nothing written";
        EXPECT_TRUE(oznakaStatusa(t).isEmpty());
    }
}

// A copy and a storno of a supplier's invoice of 1.250,00 that 1.000,00 has already paid: their
// supplier items have no link, so they start entirely open (1.250,00 and -1.250,00), not with
// the 250,00 left open on the source, which would show the new debt as paid.
TEST_F(Knjizenje, ACopyAndAStornoOfAPaidInvoiceStartEntirelyOpen) {
    otvori("TEM", "Temeljnica");
    const QString racun = novaTemeljnica();
    stavka(dobavljaci, partner, "R-17", 0, QString("1.250,00"));
    stavka(trosak, {}, "R-17", QString("1.250,00"), 0);
    const QString obveza = stavkaID(dobavljaci, racun);
    form->btnZaglavljaClick();
    const QString izvod = novaTemeljnica();
    stavka(dobavljaci, partner, "Plaćeno R-17", QString("1.000,00"), 0);
    stavka(ziro, {}, "Plaćeno R-17", 0, QString("1.000,00"));
    ledger::knjizenje::ZatvoriStavke(*korisnik, stavkaID(dobavljaci, izvod), obveza, {},
                                     *rtl::Currency::parse("1000"));
    ASSERT_EQ(otvoreno(obveza), "0.0000/250.0000");
    form->btnZaglavljaClick();
    form->qZaglavlja->Requery();
    const struct {
        const char* naredba;
        Qt::Key tipka;
        QString dobavljac, trosak;
    } slucajevi[] = {
        {"copy", Qt::Key_C, "0.0000/1250.0000", "0.0000/0.0000"},
        {"storno", Qt::Key_S, "0.0000/-1250.0000", "0.0000/0.0000"},
    };
    for (const auto& c : slucajevi) {
        ASSERT_TRUE(form->qZaglavlja->Locate("ID", racun, {})) << c.naredba;
        seam.onDialog([&](QDialog& d) {
            dynamic_cast<ledger::knjizenje::DijalogDatumaTemeljnice&>(d).btnPotvrdi->click();
            return d.result();
        });
        key(c.tipka, Qt::ControlModifier);
        const QString nova = QUuid(z("ID").AsString()).toString(QUuid::WithoutBraces);
        ASSERT_NE(nova, racun) << c.naredba << ": " << seam.lastText().toStdString();
        EXPECT_EQ(otvoreno(stavkaID(dobavljaci, nova)), c.dobavljac) << c.naredba;
        EXPECT_EQ(otvoreno(stavkaID(trosak, nova)), c.trosak) << c.naredba;
    }
    EXPECT_EQ(otvoreno(obveza), "0.0000/250.0000") << "the source keeps its match";
}

// Two workstations cancel the same voucher at once, while a third holds its header: one storno
// voucher is made (the items of 300,00 negated) and the other workstation is told nothing was
// done, not a second storno that would count the voucher out twice.
TEST_F(Knjizenje, TwoWorkstationsCancellingOneVoucherMakeOneStorno) {
    otvori("TEM", "Temeljnica");
    const QString t = temeljnicaNajma();
    form->btnZaglavljaClick();
    // Both cancellations stand waiting in the server before the header is let go.
    const DvijeStanice r = naDvijeStanice(t, [&](ado::TADOConnection& veza, const QString& login) {
        return ledger::knjizenje::NaredbeTemeljnice{veza, login}.Storniraj(t, QDate::currentDate()).ID;
    });
    EXPECT_EQ(r.cekaju, 2);
    EXPECT_TRUE(r.greske.isEmpty()) << r.greske.join(" / ").toStdString();
    QStringList novi = r.odgovori;
    novi.sort();
    ASSERT_EQ(novi.size(), 2);
    EXPECT_TRUE(novi[0].isEmpty()) << "the second workstation made a storno too";
    ASSERT_FALSE(novi[1].isEmpty());
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FinancijskoZaglavlja WHERE DokumentKnjizenjaID = " + lit(tem) +
                   " AND ID <> " + lit(t)),
              1);
    EXPECT_EQ(tekst("SELECT string_agg(s.Dugovni::text || '/' || s.Potrazni::text, ' ' ORDER BY s.RedniBroj) "
                    "FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                    "z.DokumentKnjizenjaID = " +
                    lit(tem) + " AND z.ID <> " + lit(t)),
              "-300.0000/0.0000 0.0000/-300.0000");
    EXPECT_EQ(oznakaStatusa(t), "S");
}

// A colleague closes the rent voucher (300,00 against 300,00) while the bookkeeper adds an item of
// 50,00 to it, changes its cost to 350,00 or deletes its bank item: the close's transaction is
// held open until the bookkeeper's save waits on the voucher, and then the save is refused as one
// of a closed voucher, so the closed voucher stays balanced. (The change and the deletion used to
// pass the check before the close was written and leave it closed at 350,00 against 300,00 or
// 300,00 against 0.)
TEST_F(Knjizenje, AnItemSavedWhileAColleagueClosesTheVoucherIsRefused) {
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = drugi;
    p.Password = "Lozinka.2";
    ado::TADOConnection kolegica;
    kolegica.Open(p);
    const struct {
        const char* sto;
        std::function<void(const QString&)> radnja;
    } slucajevi[] = {
        {"new item", [&](const QString&) { stavka(trosak, {}, "Najam", QString("50,00"), 0); }},
        {"changed item",
         [&](const QString& t) {
             ASSERT_TRUE(form->qStavke->Locate("ID", stavkaID(trosak, t), {}));
             Guard([&] { form->qStavke->Edit(); });
             ASSERT_EQ(form->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
             set(s("Dugovni"), QString("350,00"));
             key(Qt::Key_F12);
         }},
        {"deleted item",
         [&](const QString& t) {
             ASSERT_TRUE(form->qStavke->Locate("ID", stavkaID(ziro, t), {}));
             Guard([&] { form->qStavke->Delete(); });
         }},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sto);
        // A journal of its own for each case, so that none inherits what the last one left.
        delete form.data();
        otvori("TEM", "Temeljnica");
        const QString t = temeljnicaNajma();
        if (ado::InEditModes(form->qStavke->State()))
            Guard([&] { form->qStavke->Cancel(); });
        kolegica.BeginTrans();
        const QString odbijeno = ledger::knjizenje::NaredbeTemeljnice{kolegica, drugi}.Zakljuci(t).poruka;
        ASSERT_EQ(odbijeno, QString());
        // The close is let go once the bookkeeper's save stands waiting in the server (the
        // server's view of other logins' waits is the superuser's).
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        seam.clear();
        const int ceka = testsupport::pustiKadCeka(
            su, "usename = " + lit(ime), [&] { kolegica.CommitTrans(); }, [&] { c.radnja(t); }, 20000);
        EXPECT_EQ(ceka, 1) << "the save did not wait for the close";
        EXPECT_EQ(oznakaStatusa(t), "Z");
        EXPECT_TRUE(seam.lastText().contains("Temeljnica se ne može mijenjati jer je zaključena."))
            << seam.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT SUM(Dugovni)::text || '/' || SUM(Potrazni)::text FROM FinancijskoStavke "
                        "WHERE ZaglavljeID = " +
                        lit(t))
                      .toStdString(),
                  "300.0000/300.0000");
        EXPECT_EQ(
            tekst("SELECT Dugovni::text || '/' || Potrazni::text FROM FinancijskoZaglavlja WHERE ID = " +
                  lit(t))
                .toStdString(),
            "300.0000/300.0000");
        for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
            if (ado::InEditModes(q->State()))
                Guard([&] { q->Cancel(); });
    }
}

// A received invoice whose book row a colleague is numbering for the tax administration at the
// moment the bookkeeper deletes its item (or its whole voucher): the delete waits for the numbering
// and then refuses, so a row already filed with ePorezna never leaves the book.
TEST_F(Knjizenje, AnInvoiceNumberedForTheBookWhileItIsDeletedStays) {
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = drugi;
    p.Password = "Lozinka.2";
    ado::TADOConnection kolegica;
    kolegica.Open(p);
    const struct {
        const char* sto;
        std::function<void()> brisanje;
    } slucajevi[] = {
        {"the item", [&] { Guard([&] { form->qStavke->Delete(); }); }},
        {"the voucher",
         [&] {
             Guard([&] {
                 int k = Qt::Key_Control;
                 form->FormKeyDown(k, Qt::ShiftModifier | Qt::ControlModifier);
                 form->qZaglavlja->Delete();
             });
         }},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sto);
        delete form.data();
        otvori("URA", "Ulazni računi");
        seam.onDialog([](QDialog&) { return int(QDialog::Rejected); });
        const QString t = novaTemeljnica();
        const QString racun = QString("R-%1/2026").arg(20 + (&c - slucajevi));
        stavka(dobavljaci, partner, racun, 0, QString("125,00"));
        seam.answer(QMessageBox::No, "Temeljnica je uparena. Da li ste završili?");
        stavka(trosak, {}, racun, QString("125,00"), 0);
        const QString st = stavkaID(dobavljaci, t);
        db().Execute("INSERT INTO FinancijskoURA (StavkaID, BrojUlaznogRacuna) VALUES (" + lit(st) + ", " +
                     lit(racun) + ")");
        form->qStavke->Requery();
        ASSERT_TRUE(form->qStavke->Locate("ID", st, {}));
        if (QString(c.sto) == "the voucher") {
            form->btnZaglavljaClick();
            form->qZaglavlja->Requery();
            ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
        }
        // The colleague's numbering gives the row its number and has not committed yet.
        kolegica.BeginTrans();
        kolegica.Execute("UPDATE FinancijskoURA SET RbrKnjigeURA = 7 WHERE StavkaID = " + lit(st));
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        seam.clear();
        const int ceka = testsupport::pustiKadCeka(
            su, "usename = " + lit(ime), [&] { kolegica.CommitTrans(); }, [&] { c.brisanje(); }, 20000);
        EXPECT_EQ(ceka, 1) << "the delete did not wait for the numbering";
        EXPECT_EQ(seam.lastText().toStdString(),
                  "Ne možete brisati zapis koji ima generiran Redni broj knjige URA.");
        EXPECT_EQ(
            tekst("SELECT RbrKnjigeURA::text FROM FinancijskoURA WHERE StavkaID = " + lit(st)).toStdString(),
            "7");
        EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t)), 2);
        EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoZaglavlja WHERE ID = " + lit(t)), 1);
    }
}

// Two workstations reserve the same open voucher at once while a third holds its header: the
// first reservation is kept (its user in RezerviraoKorisnik) and the second finds the voucher
// reserved; it takes nothing over without the right, and with the right only after the question
// that names the first user, so neither workstation's reservation silently replaces the other's.
TEST_F(Knjizenje, TwoWorkstationsReservingOneVoucherAtOnceKeepTheFirstReservation) {
    otvori("TEM", "Temeljnica");
    for (const bool kontrola : {false, true}) {
        SCOPED_TRACE(kontrola ? "with the right to take over" : "without the right to take over");
        form->btnZaglavljaClick();
        const QString t = temeljnicaNajma();
        std::mutex m;
        QStringList pitanja;
        const DvijeStanice r = naDvijeStanice(t, [&](ado::TADOConnection& veza, const QString& login) {
            const bool upisano = ledger::knjizenje::NaredbeTemeljnice{veza, login}.Rezerviraj(
                t, kontrola, [&](const QString& pitanje) {
                    std::lock_guard l(m);
                    pitanja << login + ": " + pitanje;
                    return true;
                });
            return upisano ? login : QString();
        });
        QStringList upisali = r.odgovori;
        upisali.removeAll(QString());
        EXPECT_EQ(r.cekaju, 2);
        EXPECT_TRUE(r.greske.isEmpty()) << r.greske.join(" / ").toStdString();
        EXPECT_EQ(oznakaStatusa(t), "R");
        const QString prvi =
            tekst("SELECT RezerviraoKorisnik FROM FinancijskoZaglavlja WHERE ID = " + lit(t));
        ASSERT_TRUE(prvi == ime || prvi == drugi) << prvi.toStdString();
        const QString drugiRed = prvi == ime ? drugi : ime;
        const QString preuzeo =
            tekst("SELECT PreuzeoPravoVlasnistvaKorisnik FROM FinancijskoZaglavlja WHERE ID = " + lit(t));
        if (kontrola) {
            EXPECT_EQ(pitanja, QStringList{drugiRed + ": Dokument je rezervirao djelatnik " + prvi +
                                           ".\r\nŽelite preuzeti pravo vlasništva nad dokumentom?"});
            EXPECT_EQ(preuzeo, drugiRed);
            EXPECT_EQ(upisali.size(), 2);
        } else {
            EXPECT_TRUE(pitanja.isEmpty());
            EXPECT_TRUE(preuzeo.isEmpty()) << preuzeo.toStdString();
            EXPECT_EQ(upisali, QStringList{prvi});
        }
    }
}

// The storno dialog stays open while a colleague cancels the voucher: confirming it then says
// the voucher was not cancelled, writes nothing and closes, instead of closing as if done.
TEST_F(Knjizenje, AStornoConfirmedAfterAColleaguesStornoSaysSo) {
    otvori("TEM", "Temeljnica");
    const QString t = temeljnicaNajma();
    form->btnZaglavljaClick();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {}));
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = drugi;
    p.Password = "Lozinka.2";
    ado::TADOConnection kolegica;
    kolegica.Open(p);
    bool zatvoren = false;
    seam.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<ledger::knjizenje::DijalogDatumaTemeljnice&>(d);
        ledger::knjizenje::NaredbeTemeljnice naredbe{kolegica, drugi};
        EXPECT_FALSE(naredbe.Storniraj(t, QDate::currentDate()).ID.isEmpty()) << "the colleague's storno";
        seam.clear();
        dlg.btnPotvrdi->click();
        zatvoren = d.result() == framework::mrOk || !d.isVisible();
        if (!zatvoren)
            dlg.btnOdustani->click();
        return d.result();
    });
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(zatvoren) << "the dialog stayed open";
    EXPECT_EQ(seam.lastText(), "Temeljnica nije stornirana jer joj je u međuvremenu promijenjen status.");
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FinancijskoZaglavlja WHERE DokumentKnjizenjaID = " + lit(tem) +
                   " AND ID <> " + lit(t)),
              1)
        << "only the colleague's storno";
    EXPECT_EQ(QUuid(z("ID").AsString()), QUuid(t)) << "the journal stays on the cancelled voucher";
}

// A posting's voucher of 100,125 (three decimals, the supplier's credit left empty): the supplier
// item of its copy starts open 100,1250/0,0000, that of its storno -100,1250/0,0000 and that of
// the storno's storno 100,1250/0,0000, the empty side counted as 0 as for any new item; the
// synthetic counter item carries no open amounts.
TEST_F(Knjizenje, CopiesAndStornosOfAPostingWithAnEmptySideAndThreeDecimals) {
    const QString g = QString::number(QDate::currentDate().year());
    const QString t = novi(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) VALUES (" +
        lit(ro) + ", " + lit(tem) + ", 40, '" + g + "-03-02')");
    db().Execute(
        "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Dugovni) "
        "VALUES (" +
        lit(t) + ", 1, " + lit(dobavljaci) + ", " + lit(partner) + ", 100.125)");
    db().Execute(
        "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) VALUES (" +
        lit(t) + ", 2, " + lit(ziro) + ", 0, 100.125)");
    ASSERT_EQ(otvoreno(stavkaID(dobavljaci, t)), "100.1250/0.0000");
    otvori("TEM", "Temeljnica");
    const auto naredba = [&](const QString& izvor, Qt::Key tipka) {
        form->qZaglavlja->Requery();
        EXPECT_TRUE(form->qZaglavlja->Locate("ID", izvor, {}));
        seam.onDialog([&](QDialog& d) {
            dynamic_cast<ledger::knjizenje::DijalogDatumaTemeljnice&>(d).btnPotvrdi->click();
            return d.result();
        });
        key(tipka, Qt::ControlModifier);
        const QString nova = QUuid(z("ID").AsString()).toString(QUuid::WithoutBraces);
        EXPECT_NE(nova, izvor) << seam.lastText().toStdString();
        return nova;
    };
    const QString kopija = naredba(t, Qt::Key_C);
    const QString storno = naredba(t, Qt::Key_S);
    const QString stornoStorna = naredba(storno, Qt::Key_S);
    const struct {
        const char* sto;
        QString zaglavlje, dobavljac;
    } slucajevi[] = {
        {"copy", kopija, "100.1250/0.0000"},
        {"storno", storno, "-100.1250/0.0000"},
        {"storno of the storno", stornoStorna, "100.1250/0.0000"},
    };
    for (const auto& c : slucajevi) {
        EXPECT_EQ(otvoreno(stavkaID(dobavljaci, c.zaglavlje)), c.dobavljac) << c.sto;
        EXPECT_EQ(otvoreno(stavkaID(ziro, c.zaglavlje)), "0.0000/0.0000") << c.sto;
    }
}

// A colleague's storno is being written (the header held, its status already "S") while the
// bookkeeper closes or reserves the voucher: once the storno is in, the voucher stays "S", so it
// is not offered for a second storno.
TEST_F(Knjizenje, ACloseOrReservationWaitingOnAColleaguesStornoKeepsItCancelled) {
    otvori("TEM", "Temeljnica");
    const struct {
        const char* naredba;
        Qt::Key tipka;
    } slucajevi[] = {{"close", Qt::Key_Z}, {"reserve", Qt::Key_R}};
    for (const auto& c : slucajevi) {
        const QString t = temeljnicaNajma();
        form->btnZaglavljaClick();
        form->qZaglavlja->Requery();
        ASSERT_TRUE(form->qZaglavlja->Locate("ID", t, {})) << c.naredba;
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = drugi;
        p.Password = "Lozinka.2";
        ado::TADOConnection kolegica;
        kolegica.Open(p);
        kolegica.BeginTrans();
        kolegica.Execute(
            "UPDATE FinancijskoZaglavlja SET StatusID = (SELECT ID FROM FinancijskoStatusi WHERE "
            "Oznaka = 'S') WHERE ID = " +
            lit(t));
        // The colleague's storno ends once the bookkeeper's command waits for the header.
        const int cekaju = testsupport::pustiKadCeka(
            testsupport::connSuperuser(), "usename = " + lit(ime), [&] { kolegica.CommitTrans(); },
            [&] { key(c.tipka, Qt::ControlModifier); }, 20000);
        EXPECT_EQ(cekaju, 1) << c.naredba;
        EXPECT_EQ(oznakaStatusa(t), "S") << c.naredba;
    }
}

// "&Otvori račun" is offered on an output-invoice voucher that a posted sales document went
// into, and nowhere else; the e-invoice menu of a voucher without one says so.
TEST_F(Knjizenje, TheSalesDocumentAndTheEInvoiceOfAVoucher) {
    const QString g = QString::number(QDate::currentDate().year());
    // The shipped kind of output invoices, and the shipped invoices of sales.
    const QString ira = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Izlazni računi'");
    ASSERT_FALSE(ira.isEmpty());
    const QString racuni = tekst("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Računi'");
    ASSERT_FALSE(racuni.isEmpty());
    const auto temeljnica = [&](int broj) {
        return novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                    "Datum) VALUES (" +
                    lit(ro) + ", " + lit(ira) + ", " + QString::number(broj) + ", '" + g + "-03-01')");
    };
    const QString proknjizena = temeljnica(1), rucna = temeljnica(2);
    const QString racun =
        novi("INSERT INTO FakturiranjeZaglavlja (DokumentFakturiranjaID) VALUES (" + lit(racuni) + ")");
    // The sales posting's link, written as its run leaves it.
    testsupport::connOwner().Execute(
        "INSERT INTO FakturiranjeFinancijsko (FakturiranjeZaglavljeID, FinancijskoZaglavljeID) VALUES (" +
        lit(racun) + ", " + lit(proknjizena) + ")");
    otvori("IRA", "Izlazni računi");
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", proknjizena, {}));
    EXPECT_TRUE(form->btnOtvoriRacun->isEnabled());
    // Without the sales journal among the program's screens the command fails with its name.
    ASSERT_FALSE(framework::FormRegistry::instance().hasForm("TfrmFakturiranjeKnjizenje"));
    seam.clear();
    form->btnOtvoriRacun->click();
    EXPECT_TRUE(seam.lastText().contains("TfrmFakturiranjeKnjizenje")) << seam.lastText().toStdString();
    ASSERT_TRUE(form->qZaglavlja->Locate("ID", rucna, {}));
    EXPECT_FALSE(form->btnOtvoriRacun->isEnabled());
    form->PrikaziERacun(TfrmFinancijskoKnjizenje::NacinERacuna::Vizualizacija);
    EXPECT_EQ(seam.lastText(), "Za račun ne postoji vizualizacija.");
    form->PrikaziERacun(TfrmFinancijskoKnjizenje::NacinERacuna::Prilog);
    EXPECT_EQ(seam.lastText(), "Za račun ne postoji prilog eRačuna.");

    // A voucher with an e-invoice on its first item: the progress window stands while the
    // e-invoice is read and goes with the reading, also when the reading fails.
    const QString stavka =
        novi("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) VALUES (" +
             lit(rucna) + ", 1, " + lit(trosak) + ", 10, 0)");
    db().Execute(
        "INSERT INTO FinancijskoIzlazniERacuni (FinancijskoZaglavljaID, FinancijskoStavkaID, BrojRacuna, "
        "Datum) VALUES (" +
        lit(rucna) + ", " + lit(stavka) + ", '7-1-1', '" + g + "-03-01')");
    const auto napredak = [] {
        QStringList r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<framework::TfrmProgressKruzni*>(w); p && p->isVisible())
                r << p->windowTitle() + " | " + p->labPoruka->text();
        return r;
    };
    QStringList vidjeno;
    QTimer::singleShot(0, [&] { vidjeno = napredak(); });
    Guard([&] { form->PrikaziERacun(TfrmFinancijskoKnjizenje::NacinERacuna::XML); });
    EXPECT_EQ(vidjeno, QStringList{"Obrada eRačuna | Uvoz podataka u tijeku..."});
    EXPECT_TRUE(napredak().isEmpty());
}

// A finished voucher of a debit-type kind becomes the template of its first account: a first
// debit of 1.000,00 with credits of 250,00 and 750,00 stores the factors 0,25 and 0,75, and a
// new first debit of 2.000,00 on that account brings credits of 500,00 and 1.500,00.
TEST_F(Knjizenje, AFinishedVoucherBecomesTheTemplateOfTheNext) {
    db().Execute("DELETE FROM FinancijskoPredlozakZaglavlja");
    otvori("URA", "Ulazni računi");
    novaTemeljnica();
    stavka(trosak, {}, "Najam 1", QString("1.000,00"), 0);
    stavka(ziro, {}, "Najam 1", 0, QString("250,00"));
    seam.answer(QMessageBox::Yes, "Temeljnica je uparena. Da li ste završili?");
    stavka(ziro, {}, "Najam 1", 0, QString("750,00"));
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(s.Potrazni::text, ' ' ORDER BY s.RedniBroj) FROM FinancijskoPredlozakStavke s "
            "JOIN FinancijskoPredlozakZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.KontoID = " +
            lit(trosak)),
        "0.250000 0.750000");

    const QString druga = novaTemeljnica();
    seam.answer(QMessageBox::Yes, "Želite dodati ostale stavke po predlošku?");
    seam.answer(QMessageBox::Yes, "Temeljnica je uparena. Da li ste završili?");
    stavka(trosak, {}, "Najam 2", QString("2.000,00"), 0);
    EXPECT_EQ(tekst("SELECT string_agg(Dugovni::text || '/' || Potrazni::text, ' ' ORDER BY RedniBroj) FROM "
                    "FinancijskoStavke WHERE ZaglavljeID = " +
                    lit(druga)),
              "2000.0000/0.0000 0.0000/500.0000 0.0000/1500.0000")
        << seam.lastText().toStdString();
}

// Typing the link mark of an item on the R2 supplier account of a partner not marked for VAT
// by collected fees asks to mark him, and Yes marks him in the partner register. The R2 supplier
// account is the one a new installation's general settings name, 2201.
TEST_F(Knjizenje, TheR2AccountOfASupplierNotMarkedAsksToMarkHim) {
    const QString konto = tekst("SELECT R2R2IznosKontoID FROM PostavkeOpce");
    ASSERT_EQ(tekst("SELECT Konto FROM KontniPlan WHERE ID = " + lit(konto)), "2201");
    // Neither the entity nor the partner, as their registers added them, is marked.
    ASSERT_EQ(
        tekst("SELECT coalesce(ObracunPremaNaplacenimNaknadama, 0)::int FROM RadneOrganizacije WHERE ID = " +
              lit(ro)),
        "0");
    ASSERT_EQ(
        tekst("SELECT coalesce(ObracunPremaNaplacenimNaknadama, 0)::int FROM PoslovniPartneri WHERE ID = " +
              lit(partner)),
        "0");
    otvori("TEM", "Temeljnica");
    novaTemeljnica();
    set(s("KontoID"), konto);
    set(s("PoslovniPartnerID"), partner);
    const int c = stupacStavki("VeznaOznaka");
    form->grdStavke->SetSelectedIndex(c);
    seam.answer(QMessageBox::Yes,
                "u matičnim podacima nije označeno da se PDV obračunava prema naplaćenim naknadama.");
    key(Qt::Key_1);
    EXPECT_EQ(
        tekst("SELECT COALESCE(ObracunPremaNaplacenimNaknadama, 0)::int FROM PoslovniPartneri WHERE ID = " +
              lit(partner)),
        "1");
}

// The journal offers the cost centres of the current entity only: the list holds none of
// another entity's, and a kind's default cost centre of another entity is not put on a new
// item, while one of this entity's is.
TEST_F(Knjizenje, OnlyTheEntitysCostCentresAreOffered) {
    const QString drugaRO = subjektIzRegistra("Druga d.o.o.", false);
    ASSERT_FALSE(drugaRO.isEmpty());
    // Each entity's cost centre added in its register, and the cost centres' account in the chart
    // window (the shipped chart keeps none), by the user who keeps the master data.
    QString nase, tude, konto;
    {
        auto& h = framework::shellHooks();
        ado::TADOConnection* prije = h.connMain;
        h.connMain = &db();
        const auto mjesto = [&](const QString& subjekt, const QString& naziv) {
            ledger::TfrmFinancijskoMjestaTroska f(nullptr, kModul, subjekt);
            f.RunCreate();
            f.show();
            f.dbnCommand->Button(framework::nbInsert)->click();
            Guard([&] { f.qMain->FieldByName("Naziv").SetAsString(naziv); });
            f.dbnPC->Button(framework::nbPost)->click();
            EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
            return tekst("SELECT ID FROM MjestaTroska WHERE RadnaOrganizacijaID = " + lit(subjekt) +
                         " AND Naziv = " + lit(naziv));
        };
        nase = mjesto(ro, "Trgovina");
        tude = mjesto(drugaRO, "Tuđa trgovina");
        {
            ledger::TfrmFinancijskoKontniPlan f(nullptr, kModul);
            f.RunCreate();
            f.show();
            if (f.qMain->Locate("Konto", "4109", {}))
                f.dbnCommand->Button(framework::nbEdit)->click();
            else {
                f.dbnCommand->Button(framework::nbInsert)->click();
                Guard([&] { f.qMain->FieldByName("Konto").SetAsString("4109"); });
                Guard([&] { f.qMain->FieldByName("Naziv").SetAsString("Troškovi po mjestima troška"); });
            }
            Guard([&] {
                f.qMain->FieldByName("VrstaKontaID")
                    .SetAsString(tekst("SELECT ID FROM VrsteKonta WHERE Naziv = 'Mjesto troška'"));
            });
            f.dbnPC->Button(framework::nbPost)->click();
            EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        }
        h.connMain = prije;
        konto = tekst("SELECT ID FROM KontniPlan WHERE Konto = '4109'");
    }
    ASSERT_FALSE(nase.isEmpty());
    ASSERT_FALSE(tude.isEmpty());
    ASSERT_FALSE(konto.isEmpty());
    // The kinds are every entity's: a default chosen while working for the other entity stays on
    // the kind (the register offers the session's entity's cost centres, and this suite has no
    // session's entity, so the default is written as that register would).
    const struct { QString zadano, ocekivano; } slucajevi[] = {{tude, {}}, {nase, nase}};
    for (const auto& c : slucajevi) {
        db().Execute("UPDATE FinancijskoDokumentiKnjizenja SET PretpostavljenoMjestoTroskaID = " +
                     lit(c.zadano) + " WHERE ID = " + lit(tem));
        if (form)
            delete form.data();
        otvori("TEM", "Temeljnica");
        QStringList mjesta;
        for (form->qMjestaTroska->First(); !form->qMjestaTroska->Eof(); form->qMjestaTroska->Next())
            mjesta << form->qMjestaTroska->FieldByName("Naziv").AsString();
        EXPECT_EQ(mjesta, QStringList{"Trgovina"});
        novaTemeljnica();
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
        set(s("KontoID"), konto);
        EXPECT_EQ(QUuid(s("MjestoTroskaID").AsString()), QUuid(c.ocekivano)) << c.zadano.toStdString();
        Guard([&] { form->qStavke->Cancel(); });
    }
    db().Execute("UPDATE FinancijskoDokumentiKnjizenja SET PretpostavljenoMjestoTroskaID = NULL WHERE ID = " +
                 lit(tem));
}

// The correction of open amounts: of an analytic item without a link whose open amount
// differs (100,00 with 40,00 open), a partly matched one (100,00 with 70,00 open) and a
// synthetic one, only the first is listed and set back to 100,00; a period that is no date or
// crosses from kuna to euro is refused and nothing is written.
TEST_F(Knjizenje, TheCorrectionSetsBackOnlyUnlinkedAnalyticItems) {
    // The shipped currency periods: the kuna to 31 December 2022, the euro from 1 January 2023.
    const QString g = QString::number(QDate::currentDate().year());
    const QString z = novi(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) VALUES (" +
        lit(ro) + ", " + lit(tem) + ", 1, '" + g + "-02-01')");
    const auto st = [&](const QString& konto, const char* dug, const char* pot) {
        return novi(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Dugovni, "
            "Potrazni) VALUES (" +
            lit(z) + ", 1, " + lit(konto) + ", " + lit(partner) + ", " + dug + ", " + pot + ")");
    };
    const QString bezVeze = st(dobavljaci, "100", "0"), djelomicna = st(dobavljaci, "0", "100"),
                  protu = st(dobavljaci, "30", "0"), sinteticka = st(trosak, "100", "0");
    db().Execute("UPDATE FinancijskoStavke SET DugovniOtvoren = 40 WHERE ID = " + lit(bezVeze));
    ledger::knjizenje::ZatvoriStavke(*korisnik, protu, djelomicna, {}, *rtl::Currency::parse("30"));
    ASSERT_EQ(otvoreno(djelomicna), "0.0000/70.0000");

    ledger::knjizenje::TfrmFinancijskoIspravakOtvorenihIznosa ispravak(nullptr, kModul);
    const struct {
        const char* od;
        const char* do_;
        QString poruka;
    } krivi[] = {
        {"", "31.12.2026", "Niste ispravno upisali period."},
        {"01.12.2022", "31.01.2023", "POZOR!\r\n\r\nU traženom periodu datuma valuta nije ista."},
    };
    for (const auto& k : krivi) {
        ispravak.edtOdDatuma->setText(k.od);
        ispravak.edtDoDatuma->setText(k.do_);
        seam.clear();
        ispravak.btnPrikazi->click();
        EXPECT_TRUE(seam.lastText().startsWith(k.poruka)) << k.od << ": " << seam.lastText().toStdString();
        EXPECT_FALSE(ispravak.btnPotvrdi->isEnabled()) << k.od;
    }
    ispravak.edtOdDatuma->setText("01.01." + g);
    ispravak.edtDoDatuma->setText("31.12." + g);
    ispravak.btnPrikazi->click();
    ASSERT_TRUE(ispravak.btnPotvrdi->isEnabled()) << seam.lastText().toStdString();
    ASSERT_EQ(ispravak.qStavke->RecordCount(), 1);
    EXPECT_EQ(QUuid(ispravak.qStavke->FieldByName("ID").AsString()), QUuid(bezVeze));
    // The dates are read again on confirming: a period across the currencies writes nothing.
    ispravak.edtOdDatuma->setText("01.12.2022");
    seam.clear();
    ispravak.btnPotvrdi->click();
    EXPECT_TRUE(seam.lastText().startsWith("POZOR!")) << seam.lastText().toStdString();
    EXPECT_EQ(otvoreno(bezVeze), "40.0000/0.0000");
    ispravak.edtOdDatuma->setText("01.01." + g);
    ispravak.btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Završeno.");
    EXPECT_EQ(otvoreno(bezVeze), "100.0000/0.0000");
    EXPECT_EQ(otvoreno(djelomicna), "0.0000/70.0000");
    EXPECT_EQ(otvoreno(sinteticka), "0.0000/0.0000");
}

// The correction while another workstation matches one of its items: the invoice of 100,00
// with 40,00 open and no link is listed; before the correction is confirmed, the colleague's
// workstation closes 30,00 of it by a payment and has not yet committed. The correction waits
// for that matching and then leaves the invoice, which now has a link, with its 10,00 open
// (40,00 - 30,00); the payment stays closed.
TEST_F(Knjizenje, TheCorrectionLeavesAnItemMatchedMeanwhileOnAnotherWorkstation) {
    const QString g = QString::number(QDate::currentDate().year());
    const QString z = novi(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) VALUES (" +
        lit(ro) + ", " + lit(tem) + ", 1, '" + g + "-03-01')");
    const auto st = [&](int rb, const char* dug, const char* pot) {
        return novi(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Dugovni, "
            "Potrazni) VALUES (" +
            lit(z) + ", " + QString::number(rb) + ", " + lit(dobavljaci) + ", " + lit(partner) + ", " + dug +
            ", " + pot + ")");
    };
    const QString racun = st(1, "100", "0"), uplata = st(2, "0", "30");
    db().Execute("UPDATE FinancijskoStavke SET DugovniOtvoren = 40 WHERE ID = " + lit(racun));

    ledger::knjizenje::TfrmFinancijskoIspravakOtvorenihIznosa ispravak(nullptr, kModul);
    ispravak.edtOdDatuma->setText("01.01." + g);
    ispravak.edtDoDatuma->setText("31.12." + g);
    ispravak.btnPrikazi->click();
    ASSERT_TRUE(ispravak.btnPotvrdi->isEnabled()) << seam.lastText().toStdString();
    ASSERT_EQ(ispravak.qStavke->RecordCount(), 1);

    // The other workstation, the same bookkeeper's login: its matching is under way.
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Lozinka.1";
    ado::TADOConnection druga;
    druga.Open(p);
    druga.BeginTrans();
    ledger::knjizenje::ZatvoriStavke(druga, racun, uplata, {}, *rtl::Currency::parse("30"));
    // It commits once this workstation's correction stands waiting on the server.
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams(testsupport::suiteDatabaseName()));
    seam.clear();
    EXPECT_GT(testsupport::pustiKadCeka(
                  su, "usename = " + lit(ime), [&] { druga.CommitTrans(); },
                  [&] { ispravak.btnPotvrdi->click(); }, 20000),
              0);
    EXPECT_EQ(seam.lastText(), "Završeno.");
    EXPECT_EQ(otvoreno(racun), "10.0000/0.0000");
    EXPECT_EQ(otvoreno(uplata), "0.0000/0.0000");
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FinancijskoVeze WHERE Stavka1ID = " + lit(racun)), 1);
}

// The partner card: an invoice of 1.000,00 closed by payments of 600,00 and 400,00 shows both
// links under its own row; "&Traži" finds a row in either list; reopening one link keeps the
// overview with the other and the chosen row open by 400,00, reopening the second returns to
// the items; an item without links has nothing to reopen; "<" and ">" go to the nearest
// partner with items on the account and stop at the list's end.
TEST_F(Knjizenje, ThePartnerCardReopensLinkByLinkSearchesAndStepsPartners) {
    const QString g = QString::number(QDate::currentDate().year());
    int b = 0;
    const auto st = [&](const QString& dok, const QString& pp, const char* dan, const char* opis, int dug,
                        int pot) {
        const QString z =
            novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) "
                 "VALUES (" +
                 lit(ro) + ", " + lit(dok) + ", " + QString::number(++b) + ", '" + g + "-02-" + dan + "')");
        return novi(
            QStringLiteral("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, "
                           "PoslovniPartnerID, Opis, Dugovni, Potrazni) VALUES (%1, 1, %2, %3, '%4', %5, %6)")
                .arg(lit(z), lit(dobavljaci), lit(pp), opis)
                .arg(dug)
                .arg(pot));
    };
    const QString racun = st(ura, partner, "01", "R-1", 0, 1000),
                  prva = st(bi, partner, "05", "Uplata 1", 600, 0),
                  druga = st(bi, partner, "10", "Uplata 2", 400, 0);
    st(ura, drugiPartner, "03", "R-9", 0, 50);
    ASSERT_FALSE(partnerIzRegistra("Zzz zadnji d.o.o.").isEmpty());
    for (const auto& [uplata, iznos] : {std::pair{prva, "600"}, std::pair{druga, "400"}})
        ledger::knjizenje::ZatvoriStavke(*korisnik, uplata, racun, {}, *rtl::Currency::parse(iznos));
    ASSERT_EQ(otvoreno(racun), "0.0000/0.0000");

    TfrmFinancijskoKarticaPoslovnihPartnera kartica(nullptr, kModul);
    kartica.cmbKonto->setCurrentIndex(kartica.cmbKonto->findData(dobavljaci));
    kartica.cmbPartner->setCurrentIndex(kartica.cmbPartner->findData(partner));
    ASSERT_EQ(kartica.qStavke->RecordCount(), 3);
    const auto opis = [](ado::TADOQuery* q) { return q->FieldByName("Opis").AsString(); };
    const auto trazi = [&](QPushButton* gumb, const QString& tekst) {
        seam.onShownDialog([&](QDialog& d) {
            auto& t = dynamic_cast<framework::TfrmTrazenje&>(d);
            t.cmbPodatak->setCurrentIndex(t.cmbPodatak->findText("Opis"));
            t.edtVrijednost->setText(tekst);
            t.btnPotvrdi->click();
            t.btnZatvori->click();
        });
        gumb->click();
    };
    trazi(kartica.btnTraziStavke, "Uplata 2");
    EXPECT_EQ(opis(kartica.qStavke), "Uplata 2");

    ASSERT_TRUE(kartica.qStavke->Locate("ID", racun, {}));
    kartica.btnPregledZatvorenosti->click();
    ASSERT_EQ(kartica.pcStranice->currentWidget(), kartica.tsPregled);
    ASSERT_EQ(kartica.qOdabrana->RecordCount(), 1);
    EXPECT_EQ(opis(kartica.qOdabrana), "R-1");
    ASSERT_EQ(kartica.qPregled->RecordCount(), 2);
    EXPECT_EQ(opis(kartica.qPregled), "Uplata 1");
    trazi(kartica.btnTraziPregled, "Uplata 2");
    ASSERT_EQ(opis(kartica.qPregled), "Uplata 2");
    kartica.btnOtvoriJednuStavku->click();
    EXPECT_EQ(kartica.pcStranice->currentWidget(), kartica.tsPregled) << seam.lastText().toStdString();
    ASSERT_EQ(kartica.qPregled->RecordCount(), 1);
    EXPECT_EQ(opis(kartica.qPregled), "Uplata 1");
    EXPECT_EQ(kartica.qOdabrana->FieldByName("PotrazniOtvoren").AsCurrency().raw(),
              rtl::Currency::parse("400")->raw());
    kartica.btnOtvoriJednuStavku->click();
    EXPECT_EQ(kartica.pcStranice->currentWidget(), kartica.tsStavke);
    EXPECT_EQ(QUuid(kartica.qStavke->FieldByName("ID").AsString()), QUuid(racun));
    EXPECT_EQ(otvoreno(racun), "0.0000/1000.0000");
    EXPECT_EQ(otvoreno(druga), "400.0000/0.0000");

    ASSERT_TRUE(kartica.qStavke->Locate("ID", prva, {}));
    kartica.btnPregledZatvorenosti->click();
    seam.clear();
    kartica.btnOtvoriSveStavke->click();
    EXPECT_EQ(seam.lastText(), "Stavka nije zatvorena niti jednom drugom stavkom.");
    kartica.btnPovratak->click();

    const auto ime = [&] { return kartica.cmbPartner->currentText(); };
    kartica.btnSljedeci->click();
    EXPECT_EQ(ime(), "Drugi d.o.o.") << "partners between without items are passed";
    EXPECT_EQ(kartica.qStavke->RecordCount(), 1);
    kartica.btnSljedeci->click();
    EXPECT_EQ(kartica.cmbPartner->currentIndex(), kartica.cmbPartner->count() - 1) << ime().toStdString();
    EXPECT_TRUE(kartica.qStavke->IsEmpty());
    kartica.btnSljedeci->click();
    EXPECT_EQ(kartica.cmbPartner->currentIndex(), kartica.cmbPartner->count() - 1);
    kartica.btnPrethodni->click();
    EXPECT_EQ(ime(), "Drugi d.o.o.");
}

// Tab in the item grid: from the account's name it skips to the first column that takes input;
// on an account of the other type than the voucher's a Tab into the debit goes on to the credit
// (the shipped bank account is a debit one, the shipped general voucher a credit kind).
TEST_F(Knjizenje, TabInTheItemGridSkipsWhatTheItemDoesNotTake) {
    ASSERT_EQ(
        tekst("SELECT t.Naziv FROM KontniPlan k JOIN TipoviKonta t ON t.ID = k.TipKontaID WHERE k.ID = " +
              lit(ziro)),
        "Dugovni");
    ASSERT_EQ(tekst("SELECT t.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN TipoviDokumenataKnjizenja t ON "
                    "t.ID = d.TipDokumentaKnjizenjaID WHERE d.ID = " +
                    lit(tem)),
              "Potražni");
    otvori("TEM", "Temeljnica");
    novaTemeljnica();
    set(s("KontoID"), ziro);
    const auto polje = [&] { return form->grdStavke->SelectedField()->FieldName(); };
    form->grdStavke->SetSelectedIndex(stupacStavki("NazivKonta"));
    key(Qt::Key_Tab);
    EXPECT_EQ(polje(), "Projekt") << "partner and cost centre are closed on a synthetic account";
    form->grdStavke->SetSelectedIndex(stupacStavki("Dugovni"));
    key(Qt::Key_Tab);
    EXPECT_EQ(polje(), "Potrazni");
}

// The description search of the matching page finds the counter item and, past the last one,
// says there is none.
TEST_F(Knjizenje, TheMatchingPageSearchesTheDescriptions) {
    const QString g = QString::number(QDate::currentDate().year());
    int broj = 9;
    for (const char* opis : {"Avans 123", "Avans 456"}) {
        const QString z =
            novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                 "Datum) VALUES (" +
                 lit(ro) + ", " + lit(ura) + ", " + QString::number(broj++) + ", '" + g + "-02-01')");
        db().Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                     "Opis, Dugovni, "
                     "Potrazni) VALUES (" +
                     lit(z) + ", 1, " + lit(dobavljaci) + ", " + lit(partner) + ", '" + opis + "', 1000, 0)");
    }
    otvori("BI", "Bankovni izvod");
    novaTemeljnica();
    stavka(dobavljaci, partner, "Uplata", 0, QString("1.000,00"));
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    form->btnZatvori->click();
    ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 2);
    form->edtOpis->setText("456");
    form->btnTrazi->click();
    EXPECT_EQ(form->qOtvoreneStavke->FieldByName("Opis").AsString(), "Avans 456");
    EXPECT_TRUE(form->edtOpis->text().isEmpty());
    form->btnTraziSlijedeceg->click();
    EXPECT_EQ(seam.lastText(), "Nema takvog podatka.");
    EXPECT_EQ(form->qOtvoreneStavke->FieldByName("Opis").AsString(), "Avans 456");
    form->btnOdustani->click();
}

// The correction's selection is for reading: a description typed into a found item, and the row
// left, writes nothing; only "&Potvrdi" writes, and only the open amounts.
TEST_F(Knjizenje, TheOpenAmountsCorrectionsListTakesNoTypedChanges) {
    const QString danas = QDate::currentDate().toString(Qt::ISODate);
    const QString t = korisnik
                          ->ExecuteScalar("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, "
                                          "DokumentKnjizenjaID, Datum, Broj) VALUES (" +
                                          lit(ro) + ", " + lit(tem) + ", '" + danas + "', 1) RETURNING ID")
                          .toString();
    for (int rb : {1, 2}) {
        const QString id =
            korisnik
                ->ExecuteScalar(
                    "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                    "Opis, Dugovni, Potrazni) VALUES (" +
                    lit(t) + ", " + QString::number(rb) + ", " + lit(dobavljaci) + ", " + lit(partner) +
                    ", 'Stavka', 30, 0) RETURNING ID")
                .toString();
        testsupport::connOwner().Execute("UPDATE FinancijskoStavke SET DugovniOtvoren = 5 WHERE ID = " +
                                         lit(id));
    }
    ledger::knjizenje::TfrmFinancijskoIspravakOtvorenihIznosa f(nullptr, kModul);
    f.edtOdDatuma->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    f.edtDoDatuma->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    f.btnPrikaziClick();
    ASSERT_EQ(f.qStavke->RecordCount(), 2) << seam.lastText().toStdString();
    auto* g = f.findChild<framework::TDBGrid*>("grdStavke");
    ASSERT_TRUE(g);
    testsupport::UpisiUCelijuINapustiRed(*g, "Opis", "Upisano u ispravak");
    EXPECT_EQ(f.qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(broj("SELECT count(*) FROM FinancijskoStavke WHERE Opis = 'Upisano u ispravak'"), 0);
}

// The bank statements' voucher and item lists caption who wrote a row and when in Croatian.
TEST_F(Knjizenje, TheBankStatementListsCaptionTheWritersColumnsInCroatian) {
    otvori("BI", "Bankovni izvod");
    novaTemeljnica();
    for (QTableView* g : std::initializer_list<QTableView*>{form->grdZaglavlja, form->grdStavke}) {
        SCOPED_TRACE(g->objectName().toStdString());
        QStringList natpisi;
        for (int i = 0; i < g->model()->columnCount(); ++i)
            natpisi << g->model()->headerData(i, Qt::Horizontal).toString();
        for (const char* n : {"Vrijeme unosa", "Unio", "Vrijeme izmjene", "Izmijenio"})
            EXPECT_TRUE(natpisi.contains(QString::fromUtf8(n)))
                << n << " " << natpisi.join('|').toStdString();
        for (const char* n : {"Insert time", "Insert user", "Update time", "Update user"})
            EXPECT_FALSE(natpisi.contains(QString::fromUtf8(n))) << n;
    }
}

// Shown again (after a minimise or another window over it) the journal keeps the voucher it stood
// on and the item being typed into it: its kind's list is not filled again nor a voucher chosen
// anew.
TEST_F(Knjizenje, ShownAgainTheJournalKeepsItsVoucherAndTheItemInEntry) {
    otvori("TEM", "Temeljnica");
    const QStringList t = stavkaUUnosu(2, 0, "Popravak");
    ASSERT_EQ(t.size(), 2);
    const QString &prva = t[0], &druga = t[1];

    form->hide();
    form->show();
    EXPECT_EQ(form->cmbFilter->currentText(), "Temeljnica");
    EXPECT_EQ(QUuid(z("ID").AsString()).toString(QUuid::WithoutBraces), prva);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(s("Opis").AsString(), "Popravak");
    set(s("Dugovni"), QString("50,00"));
    set(s("Potrazni"), 0);
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*)::text FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(prva) +
                    " AND Opis = 'Popravak'"),
              "1");
    EXPECT_EQ(tekst("SELECT count(*)::text FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(druga)), "2");
}

// The window activated again (after another window or a message) re-reads its vouchers and
// items and keeps the bookkeeper's item current; an item a colleague deleted meanwhile leaves
// the row nearest to where it stood.
TEST_F(Knjizenje, ActivatedAgainTheJournalKeepsTheCurrentItem) {
    otvori("TEM", "Temeljnica");
    const QString t = temeljnicaNajma();
    stavka(trosak, {}, "Popravak", QString("50,00"), 0);
    if (ado::InEditModes(form->qStavke->State()))
        Guard([&] { form->qStavke->Cancel(); });
    ASSERT_EQ(form->qStavke->RecordCount(), 3) << seam.lastText().toStdString();
    // The items in the order the grid lists them; the bookkeeper stands on the third.
    QList<QUuid> stavke;
    for (const QString& id :
         tekst("SELECT string_agg(ID::text, ' ' ORDER BY RedniBroj) FROM FinancijskoStavke WHERE "
               "ZaglavljeID = " +
               lit(t))
             .split(' '))
        stavke << QUuid(id);
    ASSERT_EQ(stavke.size(), 3);
    ASSERT_TRUE(form->qStavke->Locate("ID", stavke[2].toString(QUuid::WithoutBraces), {}));

    QWidget drugi;
    drugi.show();
    const auto ponovoAktiviraj = [&] {
        QApplication::setActiveWindow(&drugi);
        QApplication::setActiveWindow(form);
    };
    ponovoAktiviraj();
    EXPECT_EQ(QUuid(z("ID").AsString()).toString(QUuid::WithoutBraces), t);
    EXPECT_EQ(QUuid(s("ID").AsString()), stavke[2]);
    EXPECT_EQ(form->qStavke->RecNo(), 3);

    // A colleague deletes that item through the journal's routine on his own workstation.
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Lozinka.1";
    ado::TADOConnection drugo;
    drugo.Open(p);
    ASSERT_EQ(ledger::knjizenje::ObrisiKnjizenje(drugo, stavke[2].toString(QUuid::WithoutBraces)).poruka,
              QString());
    ponovoAktiviraj();
    EXPECT_EQ(QUuid(z("ID").AsString()).toString(QUuid::WithoutBraces), t);
    ASSERT_EQ(form->qStavke->RecordCount(), 2);
    EXPECT_EQ(form->qStavke->RecNo(), 2);
    EXPECT_EQ(QUuid(s("ID").AsString()), stavke[1]);
}

// A partner added in the register while an item is being typed (the partner lookup's "Dodaj" or
// the register open beside the journal): the journal stays on its voucher, its kind and that
// voucher's totals, the item stays in entry and is saved into that voucher, not into the last
// one, and the new partner is offered in the item's partner list.
TEST_F(Knjizenje, APartnerSavedInTheRegisterLeavesTheItemInEntryOnItsVoucher) {
    otvori("TEM", "Temeljnica");
    const QStringList t = stavkaUUnosu(3, 1, "Servis klime");
    ASSERT_EQ(t.size(), 3);
    const QString &prva = t[0], &druga = t[1], &treca = t[2];

    {
        auto* registar = new masterdata::TfrmMaticniPoslovniPartneri(nullptr, kModul, ro);
        QPointer<QWidget> r = registar;
        registar->RunCreate();
        registar->show();
        QApplication::setActiveWindow(registar);
        registar->dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(registar->qMain->State(), ado::dsInsert) << seam.lastText().toStdString();
        registar->qMain->FieldByName("Naziv1").SetAsString("Klima servis d.o.o.");
        registar->dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(registar->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        delete r.data();
    }
    QApplication::setActiveWindow(form);

    EXPECT_EQ(form->cmbFilter->currentText(), "Temeljnica");
    EXPECT_EQ(QUuid(z("ID").AsString()).toString(QUuid::WithoutBraces), druga);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(s("Opis").AsString(), "Servis klime");
    EXPECT_TRUE(form->qPoslovniPartneri->Locate("Naziv1", "Klima servis d.o.o.", {}));
    set(s("Dugovni"), QString("80,00"));
    set(s("Potrazni"), 0);
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*)::text FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(druga) +
                    " AND Opis = 'Servis klime' AND Dugovni = 80"),
              "1");
    for (const QString& t : {prva, treca})
        EXPECT_EQ(tekst("SELECT count(*)::text FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(t)), "2");
    // The voucher's totals by hand: 300,00 + 80,00 owed against 300,00 paid.
    EXPECT_TRUE(form->lblRazlika->text().contains("380,00")) << form->lblRazlika->text().toStdString();
    EXPECT_TRUE(form->lblRazlika->text().contains("Razlika: 80,00"))
        << form->lblRazlika->text().toStdString();
}

// A number typed into the account of a matched bank-statement item, key by key as the
// bookkeeper types it: the refusal is said once for the whole attempt, not once per key, the
// item keeps its account, and a second attempt after leaving the cell is said once again.
TEST_F(Knjizenje, TypingIntoAMatchedItemIsRefusedOncePerAttempt) {
    otvori("TEM", "Temeljnica");
    novaTemeljnica();
    stavka(dobavljaci, partner, "R-8", 0, QString("400,00"));
    stavka(trosak, {}, "R-8", QString("400,00"), 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    form->btnZaglavljaClick();
    vrsta("BI", "Bankovni izvod");
    const QString izvod = novaTemeljnica();
    stavka(dobavljaci, partner, "Plaćanje R-8", QString("400,00"), 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString placanje = stavkaID(dobavljaci, izvod);
    form->btnZatvori->click();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje) << seam.lastText().toStdString();
    form->btnPotvrdi->click();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke) << seam.lastText().toStdString();
    ASSERT_EQ(otvoreno(placanje), "0.0000/0.0000");
    ASSERT_TRUE(form->qStavke->Locate("ID", placanje, {}));

    framework::TKWDBGrid* g = form->grdStavke;
    int konto = -1;
    for (int c = 0; c < g->ColumnCount(); ++c)
        if (g->ColumnField(c) && g->ColumnField(c)->FieldName() == "Konto")
            konto = c;
    ASSERT_GE(konto, 0);
    const auto zatvorena = [&] {
        int n = 0;
        for (const auto& p : seam.shown())
            n += p.text == "Stavka je zatvorena i ne može se mijenjati." ? 1 : 0;
        return n;
    };
    const auto upisi = [&](const QString& broj) {
        g->setFocus();
        g->setCurrentIndex(g->Model()->index(form->qStavke->RecNo() - 1, konto));
        for (const QChar z : broj) {
            QKeyEvent dolje(QEvent::KeyPress, z.unicode(), Qt::NoModifier, QString(z));
            QApplication::sendEvent(g, &dolje);
            QKeyEvent gore(QEvent::KeyRelease, z.unicode(), Qt::NoModifier, QString(z));
            QApplication::sendEvent(g, &gore);
            QApplication::processEvents();
        }
    };
    seam.clear();
    upisi("1000");
    EXPECT_EQ(zatvorena(), 1);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(s("Konto").AsString(), "2200");
    // Another column and back: a new attempt, refused once more.
    g->SetSelectedIndex(konto + 1);
    upisi("40");
    EXPECT_EQ(zatvorena(), 2);
    EXPECT_EQ(
        tekst("SELECT k.Konto FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE s.ID = " +
              lit(placanje)),
        "2200");
}

// An account typed into a saved item, key by key, without "Izmijeni": the item enters edit with
// the account the typing chose, leaving the row saves it, and then every row shows the account
// it stores (the typed search leaves no row blank).
TEST_F(Knjizenje, AnAccountTypedIntoASavedItemIsTheOneShownAndStored) {
    otvori("TEM", "Temeljnica");
    const QString t = temeljnicaNajma();
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(form->qStavke->Locate("KontoID", ziro, {}));
    framework::TKWDBGrid* g = form->grdStavke;
    int konto = -1;
    for (int c = 0; c < g->ColumnCount(); ++c)
        if (g->ColumnField(c) && g->ColumnField(c)->FieldName() == "Konto")
            konto = c;
    ASSERT_GE(konto, 0);
    const int red = form->qStavke->RecNo() - 1;
    g->setFocus();
    g->setCurrentIndex(g->Model()->index(red, konto));
    for (const QChar z : QString("1400")) {
        QKeyEvent dolje(QEvent::KeyPress, z.unicode(), Qt::NoModifier, QString(z));
        QApplication::sendEvent(g, &dolje);
        QKeyEvent gore(QEvent::KeyRelease, z.unicode(), Qt::NoModifier, QString(z));
        QApplication::sendEvent(g, &gore);
        QApplication::processEvents();
    }
    EXPECT_EQ(form->qStavke->State(), ado::dsEdit);
    EXPECT_EQ(g->Model()->data(g->Model()->index(red, konto), Qt::DisplayRole).toString(), "1400");
    const int drugi = red == 0 ? 1 : 0;
    QKeyEvent odlazak(QEvent::KeyPress, drugi > red ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(g, &odlazak);
    QApplication::processEvents();
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT string_agg(k.Konto, ',' ORDER BY s.RedniBroj) FROM FinancijskoStavke s JOIN "
                    "KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
                    lit(t)),
              "4000,1400");
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(g->Model()->data(g->Model()->index(r, konto), Qt::DisplayRole).toString(),
                  r == red ? "1400" : "4000")
            << r;
}

// A voucher's number counts within the calendar year of its date. The bookkeeper enters
// December's vouchers in January: "+" proposes the next number of this year, and moving the
// date into last year proposes last year's next one (and back again); a number he typed
// himself stays whatever the date. Numbers by hand: this year holds 1 and 2, last year none.
TEST_F(Knjizenje, AVoucherMovedIntoLastYearTakesThatYearsNextNumber) {
    const int godina = QDate::currentDate().year(), prosla = godina - 1;
    // The posting period opened back to last year as the administrator sets it, and the bookkeeper
    // shows last year too in his settings.
    testsupport::postaviRazdobljeKnjizenja(*korisnik, QStringLiteral("%1-01-01").arg(prosla),
                                           QStringLiteral("%1-12-31").arg(godina));
    ASSERT_EQ(postavke({{"PrikazOdDatuma", QDate(prosla, 1, 1)}}), "");
    otvori("TEM", "Temeljnica");
    // Back to the vouchers from a header saved without items: the empty item is left.
    const auto naZaglavlja = [&] {
        Guard([&] {
            if (ado::InEditModes(form->qStavke->State()))
                form->qStavke->Cancel();
            form->btnZaglavljaClick();
        });
    };
    for (int i = 0; i < 2; ++i) {
        novaTemeljnica();
        naZaglavlja();
    }
    const auto nova = [&] {
        naZaglavlja();
        key(Qt::Key_Plus);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        return z("Broj").AsInteger();
    };
    const auto spremi = [&] {
        key(Qt::Key_F12);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    };
    EXPECT_EQ(nova(), 3);
    set(z("Datum"), QDate(prosla, 12, 30));
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    spremi();

    EXPECT_EQ(nova(), 3);
    const struct {
        QDate datum;
        int broj;
    } pomaci[] = {{QDate(prosla, 12, 31), 2}, {QDate(godina, 1, 2), 3}, {QDate(prosla, 11, 15), 2}};
    for (const auto& p : pomaci) {
        set(z("Datum"), p.datum);
        EXPECT_EQ(z("Broj").AsInteger(), p.broj) << p.datum.toString(Qt::ISODate).toStdString();
    }
    set(z("Broj"), 7);
    set(z("Datum"), QDate(godina, 1, 3));
    EXPECT_EQ(z("Broj").AsInteger(), 7);
    spremi();
    EXPECT_EQ(tekst("SELECT string_agg(Godina || '/' || Broj, ' ' ORDER BY Godina, Broj) FROM "
                    "FinancijskoZaglavlja"),
              QStringLiteral("%1/1 %2/1 %2/2 %2/7").arg(prosla).arg(godina));
}

// The voucher's model refuses what the journal refuses, with the journal's messages and the field
// whose control takes the focus: a header dated outside the posting period, a voucher reserved by
// a colleague, a matching without a counter item, against itself, with an amount that is not one
// or more than the two items have open, a matched item's change and a reopening without a link.
// The vouchers are entered in the journal, the reservation made by the colleague's status menu.
TEST_F(Knjizenje, TheVouchersModelRefusesWithTheJournalsMessages) {
    otvori("URA", "Ulazni računi");
    seam.onDialog([](QDialog& d) { return d.result(); }); // the input-VAT book is not filled in here
    const QString racun = novaTemeljnica();
    stavka(dobavljaci, partner, "R-5", 0, QString("300,00"));
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString obveza = stavkaID(dobavljaci, racun);
    seam.answer(QMessageBox::Yes, "Temeljnica nije uparena. Da li ste završili?");
    form->btnZaglavljaClick();
    vrsta("BI", "Bankovni izvod");
    const QString izvod = novaTemeljnica();
    stavka(dobavljaci, partner, "Plaćanje R-5", QString("300,00"), 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString placanje = stavkaID(dobavljaci, izvod);
    const ledger::knjizenje::Temeljnica model(*korisnik, ro, ime);

    // The header's date: the first day of the posting period is in it, the day before is not.
    const QDate od = form->Postavke.KnjizenjeOdDatuma;
    ASSERT_TRUE(od.isValid());
    for (const auto& [datum, poruka, polje] :
         {std::tuple{od, QString(), QString()},
          std::tuple{od.addDays(-1), QStringLiteral("Datum je izvan perioda."), QStringLiteral("Datum")}}) {
        const framework::Odbijanje o =
            ledger::knjizenje::Temeljnica::ProvjeriZaglavlje(form->Postavke, datum);
        EXPECT_EQ(o.poruka, poruka) << datum.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(o.polje, polje);
    }

    // The payment of 300,00 open on the debit side against the invoice's 300,00 open credit.
    ledger::knjizenje::Temeljnica::Zatvaranje z;
    z.StavkaID = placanje;
    z.X = {rtl::Currency::fromInt(300), {}};
    z.Y = {{}, rtl::Currency::fromInt(300)};
    const struct {
        const char* sto;
        QString protu, dugovni, potrazni, poruka;
    } zatvaranja[] = {
        {"no counter item", {}, "0,00", "300,00", "Niste odabrali niti jednu stavku."},
        {"the item itself", placanje, "0,00", "300,00", "Stavka se ne može zatvoriti sama sa sobom."},
        {"not an amount", obveza, "0,00", "tristo", "Iznos nije ispravno upisan."},
        {"more than open", obveza, "0,00", "400,00",
         "Iznos s kojim zatvarate potražnu stranu mora biti: >= 0 i <= 300"},
        {"the open amount", obveza, "0,00", "300,00", ""},
    };
    for (const auto& c : zatvaranja) {
        z.ProtustavkaID = c.protu;
        z.Dugovni = c.dugovni;
        z.Potrazni = c.potrazni;
        ledger::knjizenje::IznosiZatvaranja iznosi;
        const framework::Odbijanje o = model.ProvjeriZatvaranje(z, &iznosi);
        EXPECT_EQ(o.poruka, c.poruka) << c.sto;
        EXPECT_TRUE(o.polje.isEmpty()) << c.sto;
        if (c.poruka.isEmpty())
            EXPECT_EQ(iznosi.B.raw(), rtl::Currency::fromInt(300).raw());
    }
    EXPECT_EQ(model.ProvjeriOtvaranje(placanje, false, false).poruka,
              "Nije odabrana niti jedna stavka za otvaranje.");
    EXPECT_EQ(model.ProvjeriOtvaranje(placanje, false, true).poruka,
              "Stavka nije zatvorena niti jednom drugom stavkom.");
    EXPECT_EQ(model.ProvjeriIzmjenuStavke(izvod, placanje).poruka, "");

    // Matched in the journal, the payment takes no change and its voucher no deletion.
    form->btnZatvori->click();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje);
    form->btnPotvrdi->click();
    ASSERT_EQ(otvoreno(placanje), "0.0000/0.0000") << seam.lastText().toStdString();
    EXPECT_EQ(model.ProvjeriIzmjenuStavke(izvod, placanje).poruka,
              "Stavka je zatvorena i ne može se mijenjati.");
    EXPECT_EQ(model.ProvjeriBrisanje(izvod, true).poruka, "Stavka je zatvorena i ne može se mijenjati.");
    EXPECT_EQ(model.ProvjeriOtvaranje(placanje, true, false).poruka, "");

    // Reserved by the colleague from his status menu: refused to this user, not to him.
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = drugi;
    p.Password = "Lozinka.2";
    ado::TADOConnection kolegica;
    kolegica.Open(p);
    ledger::knjizenje::NaredbeTemeljnice naredbe{kolegica, drugi};
    ASSERT_TRUE(naredbe.Rezerviraj(racun, false, [](const QString&) { return false; }));
    const framework::Odbijanje o = model.ProvjeriIzmjenu(racun);
    EXPECT_EQ(o.poruka, "Dokument je rezervirao djelatnik " + drugi + ".");
    EXPECT_TRUE(o.polje.isEmpty());
    EXPECT_FALSE(ledger::knjizenje::Temeljnica(kolegica, ro, drugi).ProvjeriIzmjenu(racun));
    EXPECT_EQ(oznakaStatusa(racun), "R");
}
