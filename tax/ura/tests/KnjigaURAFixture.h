#pragma once

// What the received-invoice book's tests stand on: a bookkeeper made as the program makes
// users (KreirajKorisnika through the users' administration) works on the program's
// connection; the input books (the shipped domestic book; EU, import, reverse charge on the
// ObrazacURA form and one outside it added in the input books' register), the ledgers' shipped
// kind of received invoices, the craftsmen's shipped receipts and auxiliary books, the shipped
// countries, and per test its own business entity with its vouchers and book rows, posted as the
// ledger posts them (as the database owner: earlier steps of the bookkeeping).

#include "admin/AdministracijaKorisnika.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "tax/ura/KnjigeUlaznihRacuna_v202301.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/ShemaXML.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace uratest {

using Forma = tax::ura::TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301;
// Amounts of a book row by column, as decimal text.
using Iznosi = QMap<QString, QString>;

inline QString imeKnjigovodje() {
    return "welmo_test_ura_" + QString::number(QCoreApplication::applicationPid());
}

struct PodaciSuite {
    int uid = 0;
    QString uraHR, uraEU, uraUvoz, uraPrijenos, uraInterna, dokURA, hr, de;
    QString kpi, tem;                 // the craftsmen's tax books
    QMap<QString, QString> dokumenti; // the posting document kind of each ledger
};

inline PodaciSuite& suite() {
    static PodaciSuite p;
    return p;
}

class KnjigaURA : public ::testing::Test {
protected:
    // A row a new installation ships, by its natural key; a missing one fails the suite, naming
    // what the installation should have shipped.
    static QString isporuceni(const QString& tablica, const QString& uvjet) {
        const QString id = tekst("SELECT ID FROM " + tablica + " WHERE " + uvjet + " LIMIT 1");
        EXPECT_FALSE(id.isEmpty()) << "the initial data hold no row of " << tablica.toStdString() << " where "
                                   << uvjet.toStdString();
        return id;
    }

    // A book the clerk who keeps the registers adds in the register of the books of its kind
    // ("IRA" or "URA"), its boxes ticked as given (EU, on the form ...); its key.
    static QString knjigaURegistru(const char* vrsta, const QString& naziv,
                                   const std::vector<std::pair<const char*, bool>>& oznake = {}) {
        ado::TADOConnection* prije = framework::shellHooks().connMain;
        framework::shellHooks().connMain = &db();
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        {
            ledger::pdv::TfrmFinancijskoKnjige f(nullptr, QStringLiteral("Financijsko knjigovodstvo"),
                                                 QString::fromLatin1(vrsta));
            f.RunCreate();
            f.show();
            framework::Guard([&] {
                f.qMain->Append();
                f.qMain->FieldByName("Naziv").SetAsString(naziv);
                for (const auto& [polje, da] : oznake)
                    f.qMain->FieldByName(QString::fromLatin1(polje)).SetAsBoolean(da);
                poruke.answer(QMessageBox::Yes, "Želite spremiti promjene?");
                f.qMain->Post();
            });
        }
        framework::shellHooks().connMain = prije;
        const QString id = tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = " + rtl::QuotedStr(naziv));
        EXPECT_FALSE(id.isEmpty()) << naziv.toStdString() << ": " << poruke.lastText().toStdString();
        return id;
    }

    // An input book added in the input books' register, on the ObrazacURA form or not, of the EU
    // or not.
    static QString knjiga(const QString& naziv, int obrazacURA, int eu) {
        return knjigaURegistru("URA", naziv, {{"ObrazacURA", obrazacURA != 0}, {"KnjigaEU", eu != 0}});
    }

    // A shipped country by its VAT code ("HR", "EL" ...).
    static QString drzava(const QString& oznaka) {
        return isporuceni("Drzave", "OznakaVAT = " + rtl::QuotedStr(oznaka));
    }

    static void SetUpTestSuite() {
        if (!testsupport::haveTestCluster())
            return;
        PodaciSuite& p = suite();
        // The clerk who sets the books up keeps the ledgers (the general one,
        // the non-profit one and the craftsmen's books, which the suites' books are kept in), the
        // entity, the VAT master data and the registers.
        for (const char* modul :
             {"Financijsko knjigovodstvo", "Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
            for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModula(QString::fromUtf8(modul), QString::fromLatin1(pravo));
        for (const char* pravo : {"VazniMaticniIFiskalniPodaci", "MaticniPodaci"})
            testsupport::dajOpcePravo(QString::fromLatin1(pravo));
        odbaciKnjigovodju();
        admin::AdministracijaKorisnika a(testsupport::connOwner());
        p.uid = a.DodajKorisnika(imeKnjigovodje(), "Lozinka.1");
        // The bookkeeper who prints the books of the three ledgers numbers their rows as they are
        // printed (he changes them) and matches their items (adding the links).
        for (const char* modul :
             {"Financijsko knjigovodstvo", "Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
            for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena"})
                testsupport::dajPravoModulaKorisniku(imeKnjigovodje(), QString::fromUtf8(modul),
                                                     QString::fromLatin1(pravo));
        p.uraHR = isporuceni("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa'");
        p.uraEU = knjiga("U-RA EU", 1, 1);
        p.uraUvoz = knjiga("U-RA uvoz", 1, 0);
        p.uraPrijenos = knjiga("U-RA prijenos porezne obveze", 1, 0);
        p.uraInterna = knjiga("U-RA interna", 0, 0);
        p.dokURA = isporuceni("FinancijskoDokumentiKnjizenja", "Naziv = 'Ulazni računi'");
        p.kpi = isporuceni("PorezneKnjige", "Naziv = 'Knjiga primitaka i izdataka'");
        p.tem = isporuceni("PorezneKnjige", "Naziv = 'Pomoćne evidencije'");
        p.dokumenti["Financijsko"] = p.dokURA;
        for (const char* pr : {"Neprofitno", "Obrtnici"})
            p.dokumenti[pr] = isporuceni(QLatin1String(pr) + QStringLiteral("DokumentiKnjizenja"),
                                         QStringLiteral("Naziv = 'Ulazni računi'"));
        p.hr = drzava("HR");
        p.de = drzava("DE");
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

    QTemporaryDir program;
    testsupport::ScriptedDialogs dialogs;
    ado::TADOConnection korisnik;
    std::vector<std::unique_ptr<QWidget>> prozori;
    QString ro;
    int broj = 0;
    QString knjigovodstvo = QStringLiteral("Financijsko"); // the ledger the fixture posts in

    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        ro = novi(
            "INSERT INTO RadneOrganizacije (Naziv, Mjesto, Adresa, Adresa_KucniBroj, PorezniBroj, "
            "ImeKontaktOsobeKnjigovodstvo, PrezimeKontaktOsobeKnjigovodstvo, "
            "ObracunPremaNaplacenimNaknadama) "
            "VALUES ('Lipa & Hrast d.o.o.', 'Zagreb', 'Ilica', '12', '12345678903', 'Ana', 'Horvat', 0)");
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = imeKnjigovodje();
        p.Password = "Lozinka.1";
        korisnik.Open(p);
        framework::shellHooks().connMain = &korisnik;
        env.connection = &korisnik;
    }

    void TearDown() override {
        prozori.clear();
        framework::shellHooks().connMain = &db();
        framework::izvjestaj::reportEnvironment().connection = &db();
    }

    QString partner(const QString& naziv, const QString& drzavaID, const QString& oib,
                    const QString& mjesto = "Split", const QString& adresa = "Riva 1") {
        return novi(
            "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno, DrzavaID, PorezniBroj, Mjesto, Adresa) "
            "VALUES ('" +
            naziv + " " + ro.mid(1, 8) + "', 0, " + lit(drzavaID) + ", '" + oib + "', '" + mjesto + "', '" +
            adresa + "')");
    }

    // A received invoice posted on the date in the book: voucher, item and book row; the item.
    QString racun(const QDate& datum, const QString& knjigaID, const QString& partnerID,
                  const QString& brojRacuna, const Iznosi& iznosi, const QString& organizacija = {}) {
        const QString z = novi("INSERT INTO " + knjigovodstvo +
                               "Zaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                               "Godina, Broj) VALUES (" +
                               lit(organizacija.isEmpty() ? ro : organizacija) + ", " +
                               lit(suite().dokumenti[knjigovodstvo]) + ", '" + datum.toString(Qt::ISODate) +
                               "', " + QString::number(datum.year()) + ", " + QString::number(++broj) + ")");
        const QString s = novi("INSERT INTO " + knjigovodstvo +
                               "Stavke (ZaglavljeID, RedniBroj, PoslovniPartnerID, Opis) VALUES (" + lit(z) +
                               ", 1, " + lit(partnerID) + ", '" + brojRacuna + "')");
        QStringList imena{"StavkaID", "KnjigaID", "BrojUlaznogRacuna", "DatumDokumenta", "DatumValute"};
        QStringList vrijednosti{lit(s), lit(knjigaID), "'" + brojRacuna + "'",
                                "'" + datum.toString(Qt::ISODate) + "'",
                                "'" + datum.addDays(15).toString(Qt::ISODate) + "'"};
        for (auto i = iznosi.cbegin(); i != iznosi.cend(); ++i) {
            imena << i.key();
            vrijednosti << i.value();
        }
        db().Execute("INSERT INTO " + knjigovodstvo + "URA (" + imena.join(", ") + ") VALUES (" +
                     vrijednosti.join(", ") + ")");
        return s;
    }

    // A payment (or storno, iks 0) posted on the date that matches the amount of an invoice; its
    // item's debit is the amount; in the craftsmen's books it is entered in the tax book given.
    void placanje(const QDate& datum, const QString& racunStavka, const QString& iznos, int iks = 1,
                  const QString& knjigaPoreza = {}) {
        const QString z = novi("INSERT INTO " + knjigovodstvo +
                               "Zaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                               "Godina, Broj) VALUES (" +
                               lit(ro) + ", " + lit(suite().dokumenti[knjigovodstvo]) + ", '" +
                               datum.toString(Qt::ISODate) + "', " + QString::number(datum.year()) + ", " +
                               QString::number(++broj) + ")");
        const QString s =
            novi("INSERT INTO " + knjigovodstvo + "Stavke (ZaglavljeID, RedniBroj, Dugovni) VALUES (" +
                 lit(z) + ", 1, " + iznos + ")");
        if (!knjigaPoreza.isEmpty())
            db().Execute("INSERT INTO ObrtniciKPI (StavkaID, KnjigaID) VALUES (" + lit(s) + ", " +
                         lit(knjigaPoreza) + ")");
        db().Execute("INSERT INTO " + knjigovodstvo +
                     "Veze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" + lit(racunStavka) + ", " +
                     lit(s) + ", " + iznos + ", 0, " + QString::number(iks) + ")");
    }

    QString rbr(const QString& stavka) {
        return tekst("SELECT coalesce(RbrKnjigeURA::text, 'NULL') FROM FinancijskoURA WHERE StavkaID = " +
                     lit(stavka));
    }

    template <class F = Forma> F* forma(const QDate& od, const QDate& do_) {
        auto* f = new F(nullptr);
        prozori.emplace_back(f);
        f->RunCreate();
        f->show();
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(do_);
        return f;
    }

    // The book of the invoices paid in the period as the bookkeeper shows it: "Plaćeni", "Prikaži".
    QString placeniUPeriodu(const QDate& od, const QDate& do_) {
        auto* f = forma(od, do_);
        f->rbPlaceni->click();
        dialogs.clear();
        f->btnPrikazi->click();
        return stranica();
    }

    static QString stranica() {
        QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
        return html.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(html.readAll()) : QString();
    }

    // The amount cells of the book row whose label is the text (the line after it).
    static QStringList iznosiRetka(const QString& html, const QString& labela, int koji = 0) {
        const QStringList redovi = html.split("\r\n");
        int nadjen = 0;
        for (int k = 0; k < redovi.size(); ++k)
            if (redovi[k].contains(">" + labela + "</td>") && nadjen++ == koji) {
                static const QRegularExpression celija(">(-?[0-9.]+,[0-9]{2})</td>");
                for (int n = k + 1; n < redovi.size(); ++n) {
                    QStringList r;
                    for (auto m = celija.globalMatch(redovi[n]); m.hasNext();)
                        r << m.next().captured(1);
                    if (!r.isEmpty())
                        return r;
                }
                return {};
            }
        return {};
    }

    static QByteArray procitaj(const QString& datoteka) {
        QFile f(datoteka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace uratest
