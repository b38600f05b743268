#pragma once

// What the VAT return's tests stand on: a business entity with its e-filing data and its tax
// office's branch (added in the branches' register), its chart of accounts by VAT-return
// position, the tax books and voucher kinds a new installation ships (a book kept out of the
// return added in the books' register), vouchers and VAT-book rows posted as the ledger posts
// them (as the database owner, earlier steps of the bookkeeping), and the program user who does
// the return, connected as the program connects. Each test makes its own entity, so no test sees
// another's rows.

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TCalcEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "tax/IznosiPDV.h"
#include "tax/TfrmObrazacPDV.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/ShemaXML.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace taxtest {

inline QString sqlDatum(const QDate& d) {
    return "'" + d.toString("yyyy-MM-dd") + "'";
}

// Amounts of a VAT-book row by column name, as decimal text.
using Stupci = QMap<QString, QString>;

// Amounts the return's form shows, by edit name, as the form writes them.
using Polja = std::vector<std::pair<const char*, const char*>>;

class KnjigePDV : public ::testing::Test {
protected:
    QTemporaryDir program;
    testsupport::ScriptedDialogs dialogs;
    std::unique_ptr<ado::TADOConnection> korisnik;
    std::vector<std::unique_ptr<QWidget>> prozori;
    QString ro, knjigaIRA, knjigaURA, knjigaEU, knjigaIzvan, temeljnica, blagajna, izvodi, izlazni, ulazni;
    QMap<QString, QString> konta;
    QString prefiks = "Financijsko";
    int broj = 0;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        // The clerk who sets the books up keeps the ledgers (the general one, the non-profit one and
        // the craftsmen's books, which the suites' books are kept in), the entity, the tax offices
        // and the registers (given once for the suite).
        static const bool prava = [] {
            for (const char* modul :
                 {"Financijsko knjigovodstvo", "Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
                for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
                    testsupport::dajPravoModula(QString::fromUtf8(modul), QString::fromLatin1(pravo));
            for (const char* pravo : {"VazniMaticniIFiskalniPodaci", "MaticniPodaci"})
                testsupport::dajOpcePravo(QString::fromLatin1(pravo));
            return true;
        }();
        (void)prava;
        // The entity's branch of the tax office, added in the branches' register by the clerk who
        // keeps the registers (the suite's program user).
        framework::shellHooks().connMain = &db();
        const QString ispostava =
            redRegistra(QStringLiteral("TfrmMaticniPorezneUpraveIspostave"),
                        {{"Naziv", QStringLiteral("Zagreb - Centar ") + QString::number(++brojIspostave())},
                         {"Broj", QStringLiteral("3401")},
                         {"PoreznaUpravaID", isporuceni("PorezneUprave", "Naziv = 'Područni ured Zagreb'")}});
        ro = novi("INSERT INTO RadneOrganizacije (Naziv, Mjesto, Adresa, Adresa_KucniBroj, PorezniBroj, "
                  "PoreznaUpravaIspostavaID, ImeKontaktOsobeKnjigovodstvo, PrezimeKontaktOsobeKnjigovodstvo, "
                  "TelefonKontaktOsobeKnjigovodstvo, EmailKontaktOsobeKnjigovodstvo, "
                  "ObracunPremaNaplacenimNaknadama) "
                  "VALUES ('Trgovina Lipa & Hrast d.o.o.', 'Zagreb', 'Ilica', '12', '12345678903', " +
                  lit(ispostava) + ", 'Ana', 'Horvat', '01/234-5678', 'ana.horvat@lipa.hr', 0)");
        // The shipped books of issued and received invoices and of the EU and third countries; a
        // book kept out of the return is one the clerk adds.
        knjigaIRA = isporucenaKnjiga("Knjiga izlaznih računa");
        knjigaURA = isporucenaKnjiga("Knjiga ulaznih računa");
        knjigaEU = isporucenaKnjiga("Knjiga izlaznih računa - EU i treće zemlje");
        knjigaIzvan = knjigaIzRegistra("IRA", "Interna " + ro.mid(1, 8), true);
        knjigovodstvo(prefiks);

        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };

        // The bookkeeper: a program user as KreirajKorisnika makes them.
        const QString ime = "knjigovoda_" + QString::number(QCoreApplication::applicationPid());
        if (tekst("SELECT count(*) FROM pg_roles WHERE rolname = '" + ime + "'") == "0") {
            testsupport::kreirajKorisnikaPrograma(ime, "Tajna-98");
            // His job's rights: keeping the general ledger, whose produced VAT return he records and
            // whose items he matches (their links added) and deletes.
            for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Financijsko knjigovodstvo"),
                                                     QString::fromLatin1(pravo));
        }
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = "Tajna-98";
        korisnik = std::make_unique<ado::TADOConnection>();
        korisnik->Open(p);
        framework::shellHooks().connMain = korisnik.get();
        env.connection = korisnik.get();
    }

    void TearDown() override {
        prozori.clear();
        framework::shellHooks().connMain = &db();
        framework::izvjestaj::reportEnvironment().connection = &db();
    }

    QString kontniPlan() const {
        return prefiks == "Financijsko" ? QString("KontniPlan") : prefiks + "KontniPlan";
    }

    // The entity's account of a VAT-return position (one per position and ledger).
    QString konto(const QString& pozicija) {
        const QString kljuc = prefiks + pozicija;
        if (!konta.contains(kljuc))
            konta[kljuc] =
                novi("INSERT INTO " + kontniPlan() + " (Konto, Naziv, PDVPozicija_v201401) VALUES ('" +
                     pozicija + ro.mid(1, 6) + "', 'Konto " + pozicija + "', '" + pozicija + "')");
        return konta[kljuc];
    }

    QString nalog(const QDate& datum, const QString& dok, const QString& organizacija = {}) {
        return novi("INSERT INTO " + prefiks +
                    "Zaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Godina, "
                    "Broj) VALUES (" +
                    lit(organizacija.isEmpty() ? ro : organizacija) + ", " + lit(dok) + ", " +
                    sqlDatum(datum) + ", " + QString::number(datum.year()) + ", " + QString::number(++broj) +
                    ")");
    }

    QString stavka(const QString& zaglavlje, const QString& kontoID, const QString& partner = {}) {
        return novi("INSERT INTO " + prefiks + "Stavke (ZaglavljeID, KontoID, PoslovniPartnerID) VALUES (" +
                    lit(zaglavlje) + ", " + (kontoID.isEmpty() ? "NULL" : lit(kontoID)) + ", " +
                    (partner.isEmpty() ? "NULL" : lit(partner)) + ")");
    }

    // A VAT-book row of an invoice booked on the date on an account of the position; gives the
    // row's voucher item.
    QString red(const char* knjigaTablice, const QDate& datum, const QString& pozicija, const QString& knjiga,
                const Stupci& stupci, const QString& partner = {}, const QString& dok = {}) {
        const QString vrsta = !dok.isEmpty() ? dok : QLatin1String(knjigaTablice) == "IRA" ? izlazni : ulazni;
        const QString s = stavka(nalog(datum, vrsta), konto(pozicija), partner);
        QStringList imena{"StavkaID", "KnjigaID"}, vrijednosti{lit(s), lit(knjiga)};
        for (auto i = stupci.cbegin(); i != stupci.cend(); ++i) {
            imena << i.key();
            vrijednosti << i.value();
        }
        db().Execute("INSERT INTO " + prefiks + knjigaTablice + " (" + imena.join(", ") + ") VALUES (" +
                     vrijednosti.join(", ") + ")");
        return s;
    }
    QString ira(const QDate& d, const QString& poz, const Stupci& c, const QString& partner = {}) {
        return red("IRA", d, poz, knjigaIRA, c, partner);
    }
    QString ura(const QDate& d, const QString& poz, const Stupci& c) {
        return red("URA", d, poz, knjigaURA, c);
    }

    // The ledger the next rows go into, with the voucher kinds it ships: its invoices on the kinds
    // of issued and received invoices, the general voucher (the craftsmen's of output), the daily
    // turnover and the bank statement.
    void knjigovodstvo(const QString& p) {
        prefiks = p;
        const auto vrsta = [&p](const QString& naziv) {
            return isporuceni(p + "DokumentiKnjizenja", "Naziv = " + rtl::QuotedStr(naziv));
        };
        izlazni = vrsta(QStringLiteral("Izlazni računi"));
        ulazni = vrsta(QStringLiteral("Ulazni računi"));
        temeljnica = vrsta(p == QLatin1String("Obrtnici") ? QStringLiteral("Temeljnica izlaza")
                                                          : QStringLiteral("Temeljnica"));
        blagajna = vrsta(QStringLiteral("Dnevni prometi"));
        izvodi = vrsta(QStringLiteral("Bankovni izvod"));
    }

    // A payment booked on the date that closes the amount of an invoice's item; gives the
    // payment's item.
    QString placanje(const QDate& datum, const QString& racun, const QString& iznos, int iks = 1,
                     bool obrnuto = false) {
        const QString p = stavka(nalog(datum, izvodi), {});
        const QString s1 = obrnuto ? p : racun, s2 = obrnuto ? racun : p;
        db().Execute("INSERT INTO " + prefiks + "Veze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" +
                     lit(s1) + ", " + lit(s2) + ", " + iznos + ", 0, " + QString::number(iks) + ")");
        return p;
    }

    // The shipped tax book of a kind of the craftsmen's books: the receipts and expenses (KPI),
    // the auxiliary records (TEM) and the daily turnover (BLA).
    static QString knjigaVrste(const QString& vrsta) {
        return isporuceni("PorezneKnjige p JOIN OpisiPoreznihKnjiga o ON o.ID = p.OpisPorezneKnjigeID",
                          "o.Naziv = " + rtl::QuotedStr(vrsta), "p.ID");
    }

    static QString isporucenaKnjiga(const QString& naziv) {
        return isporuceni("PorezneKnjige", "Naziv = " + rtl::QuotedStr(naziv));
    }

    // A row a new installation ships, by its natural key; a missing one fails the test, naming
    // what the installation should have shipped.
    static QString isporuceni(const QString& tablica, const QString& uvjet, const QString& stupac = "ID") {
        const QString id = tekst("SELECT " + stupac + " FROM " + tablica + " WHERE " + uvjet + " LIMIT 1");
        EXPECT_FALSE(id.isEmpty()) << "the initial data hold no row of " << tablica.toStdString() << " where "
                                   << uvjet.toStdString();
        return id;
    }

    static int& brojIspostave() {
        static int n = 0;
        return n;
    }

    // A row the clerk who keeps the registers (the suite's program user) adds in a code list's
    // register and saves; its key.
    static QString redRegistra(const QString& klasa, const std::vector<std::pair<QString, QVariant>>& polja) {
        const masterdata::Sifarnik* opis = masterdata::NadjiSifarnik(klasa);
        if (!opis) {
            ADD_FAILURE() << "no register " << klasa.toStdString();
            return {};
        }
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        masterdata::TfrmSifarnik f(nullptr, QString(), *opis);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        framework::Guard([&] {
            for (const auto& [polje, vrijednost] : polja)
                f.qMain->FieldByName(polje).SetValue(vrijednost);
        });
        f.dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse)
            << klasa.toStdString() << ": " << poruke.lastText().toStdString();
        return QUuid::fromString(f.qMain->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
    }

    // A book the clerk adds in the register of the books of its kind ("IRA" or "URA"), kept out
    // of the VAT return or not; its key.
    static QString knjigaIzRegistra(const char* vrsta, const QString& naziv, bool izvanObrasca) {
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        ledger::pdv::TfrmFinancijskoKnjige f(nullptr, QStringLiteral("Financijsko knjigovodstvo"),
                                             QString::fromLatin1(vrsta));
        f.RunCreate();
        f.show();
        framework::Guard([&] {
            f.qMain->Append();
            f.qMain->FieldByName("Naziv").SetAsString(naziv);
            f.qMain->FieldByName("NeUlaziUPDVObrazac").SetAsBoolean(izvanObrasca);
            poruke.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            f.qMain->Post();
        });
        const QString id = tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = " + rtl::QuotedStr(naziv));
        EXPECT_FALSE(id.isEmpty()) << naziv.toStdString() << ": " << poruke.lastText().toStdString();
        return id;
    }

    // A business partner of a country of the shipped list, by its VAT code ("DE", "EL" ...).
    QString partner(const QString& naziv, const QString& drzava, const QString& pdvID) {
        const QString d = isporuceni("Drzave", "OznakaVAT = " + rtl::QuotedStr(drzava));
        return novi(
            "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno, DrzavaID, PorezniBroj) VALUES ('" +
            naziv + " " + ro.mid(1, 8) + "', 0, " + lit(d) + ", '" + pdvID + "')");
    }

    template <class F> F* otvori(F* f) {
        prozori.emplace_back(f);
        f->RunCreate();
        f->show();
        return f;
    }

    // Every amount of sections I to III, the totals and line IV: the listed ones as given, all
    // others 0,00.
    static void provjeriIznose(tax::TfrmObrazacPDV* f, const Polja& ocekivano, const char* slucaj) {
        SCOPED_TRACE(slucaj);
        QMap<QString, QString> o;
        for (const auto& [k, v] : ocekivano)
            o[k] = v;
        QStringList polja = tax::IznosiObrascaPDV::NaziviKontrola();
        polja << "edt100osn"
              << "edt200osnDisable"
              << "edt200osn"
              << "edt200pdv"
              << "edt300osnDisable"
              << "edt300osn"
              << "edt300pdv"
              << "edt000osn"
              << "edt400pdv";
        for (const QString& k : polja)
            EXPECT_EQ(f->Polje(k)->text(), o.value(k, "0,00")) << k.toStdString();
    }

    static QString izvorProjekta() { return qEnvironmentVariable("WELMO_SOURCE_DIR"); }

    // Errors of validating the file against the schema; empty when it is valid.
    static QString greskeSheme(const QString& datoteka, const QString& shema) {
        return testsupport::greskeSheme(datoteka, shema);
    }
};

} // namespace taxtest
