#pragma once

// What the tests of the books by business partner and of the craftsmen's paid carry-forward
// stand on: a bookkeeper made as the program makes users (KreirajKorisnika through the users'
// administration) with the three ledgers' rights, working on the program's connection; the
// VAT books of every description the books offer, a posting document kind of each ledger, and
// per test its own business entity whose vouchers, items and book rows the ledger posted
// earlier (written as the database owner).

#include "admin/AdministracijaKorisnika.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "tax/popartneru/KnjigePoPoslovnomPartneru.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace popartnerutest {

using Iznosi = QMap<QString, QString>;

// A key as a literal, NULL for none.
inline QString kljuc(const QString& id) {
    return id.isEmpty() ? QStringLiteral("NULL") : lit(id);
}

inline QString imeKnjigovodje() {
    return "welmo_test_popartneru_" + QString::number(QCoreApplication::applicationPid());
}

struct PodaciSuite {
    int uid = 0;
    QString ura, got, ira, bla, kpi, tem, eu;
    QMap<QString, QString> dokument; // by ledger prefix
};

inline PodaciSuite& suite() {
    static PodaciSuite p;
    return p;
}

class KnjigePoPartneru : public ::testing::Test {
protected:
    static QString opis(const QString& naziv) {
        const QString id = tekst("SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = '" + naziv + "'");
        return id.isEmpty() ? novi("INSERT INTO OpisiPoreznihKnjiga (Naziv) VALUES ('" + naziv + "')") : id;
    }
    // A row a new installation ships, by its natural key; a missing one fails the suite.
    static QString isporuceni(const QString& tablica, const QString& uvjet) {
        const QString id = tekst("SELECT ID FROM " + tablica + " WHERE " + uvjet + " LIMIT 1");
        EXPECT_FALSE(id.isEmpty()) << "the initial data hold no row of " << tablica.toStdString() << " where "
                                   << uvjet.toStdString();
        return id;
    }
    // A post office the administrator adds in the post offices' register.
    static void posta(const QString& broj, const QString& naziv) {
        const masterdata::Sifarnik* opis = masterdata::NadjiSifarnik(QStringLiteral("TfrmMaticniPoste"));
        ASSERT_TRUE(opis);
        ado::TADOConnection* prije = framework::shellHooks().connMain;
        framework::shellHooks().connMain = &testsupport::connOwner();
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        {
            masterdata::TfrmSifarnik f(nullptr, QString(), *opis);
            f.RunCreate();
            f.show();
            f.dbnCommand->Button(framework::nbInsert)->click();
            framework::Guard([&] {
                f.qMain->FieldByName("Broj").SetAsString(broj);
                f.qMain->FieldByName("Naziv").SetAsString(naziv);
            });
            f.dbnPC->Button(framework::nbPost)->click();
            EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
        }
        framework::shellHooks().connMain = prije;
    }
    static QString knjiga(const QString& naziv, const QString& opisKnjige, int eu = 0) {
        return novi("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, KnjigaEU) VALUES ('" + naziv +
                    " " + QString::number(QCoreApplication::applicationPid()) + "', " +
                    lit(opis(opisKnjige)) + ", " + QString::number(eu) + ")");
    }

    static void SetUpTestSuite() {
        if (!testsupport::haveTestCluster())
            return;
        PodaciSuite& p = suite();
        // The clerk who enters the books' vouchers in the three ledgers has their modules' rights.
        for (const char* m :
             {"Financijsko knjigovodstvo", "Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
            for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModula(QString::fromUtf8(m), QString::fromLatin1(pravo));
        odbaciKnjigovodju();
        admin::AdministracijaKorisnika a(testsupport::connOwner());
        p.uid = a.DodajKorisnika(imeKnjigovodje(), "Lozinka.1");
        // The bookkeeper who prints the books of the three ledgers numbers their rows as they are
        // printed: he changes them.
        for (const char* m :
             {"Financijsko knjigovodstvo", "Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
            for (const char* pravo : {"Pristup", "Pregled", "Izmjena"})
                testsupport::dajPravoModulaKorisniku(imeKnjigovodje(), QString::fromUtf8(m),
                                                     QString::fromLatin1(pravo));
        // The shipped books of received and issued invoices, of acquisitions from the EU, of the
        // daily turnover and the craftsmen's receipts and auxiliary books; a book of cash invoices
        // (kind "GOT"), which no installation ships and no register writes, is the administrator's.
        p.ura = isporuceni("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa'");
        p.got = knjiga("U-RA gotovinska", "GOT");
        p.eu =
            isporuceni("PorezneKnjige", "Naziv = 'Knjiga ulaznih računa - stjecanje dobara i usluge iz EU'");
        p.ira = isporuceni("PorezneKnjige", "Naziv = 'Knjiga izlaznih računa'");
        p.bla = isporuceni("PorezneKnjige", "Naziv = 'Knjiga dnevnih prometa'");
        p.kpi = isporuceni("PorezneKnjige", "Naziv = 'Knjiga primitaka i izdataka'");
        p.tem = isporuceni("PorezneKnjige", "Naziv = 'Pomoćne evidencije'");
        // Pula's post office, which the shipped list lacks, added by the administrator in the post
        // offices' register.
        posta("52100", "Pula");
        // Each ledger's shipped kind of received invoices.
        for (const char* pr : {"Financijsko", "Neprofitno", "Obrtnici"})
            p.dokument[pr] = isporuceni(QLatin1String(pr) + QStringLiteral("DokumentiKnjizenja"),
                                        QStringLiteral("Naziv = 'Ulazni računi'"));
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

    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        // The entity is the administrator's row.
        ro = testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, Mjesto, Adresa, PorezniBroj, "
                                "PorezNaPotrosnju) VALUES ('Lipa & Hrast d.o.o.', 'Zagreb', 'Ilica', "
                                "'12345678903', 0) RETURNING ID")
                 .toString();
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
        for (const char* pr : {"Financijsko", "Neprofitno", "Obrtnici"})
            testsupport::vlasnikVeze(db()).Execute(QStringLiteral("DELETE FROM %1Postavke WHERE UserID = %2")
                                                       .arg(QLatin1String(pr))
                                                       .arg(suite().uid));
    }

    // The bookkeeper's settings of a ledger: the display period of the general ledger, the
    // posting period elsewhere; the default book.
    void postavke(const QString& prefiks, const QDate& od, const QDate& do_, const QString& knjigaURA = {},
                  const QString& knjigaIRA = {}) {
        const QString o = "'" + od.toString(Qt::ISODate) + "'", d = "'" + do_.toString(Qt::ISODate) + "'";
        // These settings replace a row the program made earlier with the current year's defaults (the
        // period is the administrator's to set).
        testsupport::vlasnikVeze(db()).Execute(
            QStringLiteral("DELETE FROM %1Postavke WHERE UserID = %2").arg(prefiks).arg(suite().uid));
        testsupport::vlasnikVeze(db()).Execute(
            QStringLiteral("INSERT INTO %1Postavke (UserID, KnjizenjeGodina, KnjizenjeOdDatuma, "
                           "KnjizenjeDoDatuma, PrikazOdDatuma, PrikazDoDatuma, DefKnjigaURAID, "
                           "DefKnjigaIRAID) VALUES (%2, %3, %4, %5, %4, %5, %6, %7)")
                .arg(prefiks)
                .arg(suite().uid)
                .arg(od.year())
                .arg(o, d, kljuc(knjigaURA), kljuc(knjigaIRA)));
    }

    // A partner's name, unique to the test's entity (at most 15 characters).
    QString ime(const QString& naziv) const { return naziv + " " + ro.mid(1, 6); }

    QString partner(const QString& naziv, const QString& posta) {
        // The shipped post office of the place.
        const QString p = isporuceni("Poste", "Naziv = '" + posta + "'");
        return novi(
            "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno, PorezniBroj, MaticniBroj, PostaID) "
            "VALUES ('" +
            ime(naziv) + "', 0, '69435151530', '0123456', " + lit(p) + ")");
    }

    // An item posted on the date in the ledger (voucher and item); the item.
    QString stavka(const QString& prefiks, const QDate& datum, const QString& partnerID,
                   const QString& opisStavke = {}) {
        const QString z =
            novi(QStringLiteral("INSERT INTO %1Zaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                                "Datum, Godina, Broj) VALUES (%2, %3, '%4', %5, %6)")
                     .arg(prefiks, lit(ro), lit(suite().dokument[prefiks]), datum.toString(Qt::ISODate))
                     .arg(datum.year())
                     .arg(++broj));
        return novi(
            QStringLiteral("INSERT INTO %1Stavke (ZaglavljeID, RedniBroj, PoslovniPartnerID, Opis) VALUES "
                           "(%2, 1, %3, %4)")
                .arg(prefiks, lit(z), kljuc(partnerID),
                     opisStavke.isEmpty() ? "NULL" : "'" + opisStavke + "'"));
    }

    // A book row (URA or IRA) of an invoice posted on the date; the item.
    QString racun(const QString& prefiks, const QString& tablica, const QDate& datum, const QString& knjigaID,
                  const QString& partnerID, const Iznosi& iznosi) {
        const QString s = stavka(prefiks, datum, partnerID, "R-" + QString::number(broj + 1));
        QStringList imena{"StavkaID", "KnjigaID", "DatumDokumenta"};
        QStringList vrijednosti{lit(s), lit(knjigaID), "'" + datum.toString(Qt::ISODate) + "'"};
        for (auto i = iznosi.cbegin(); i != iznosi.cend(); ++i) {
            imena << i.key();
            vrijednosti << i.value();
        }
        db().Execute(QStringLiteral("INSERT INTO %1%2 (%3) VALUES (%4)")
                         .arg(prefiks, tablica, imena.join(", "), vrijednosti.join(", ")));
        return s;
    }

    template <class Forma> Forma* forma(const QDate& od, const QDate& do_) {
        auto* f = new Forma(nullptr);
        prozori.emplace_back(f);
        f->RunCreate();
        f->show();
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(do_);
        return f;
    }

    static QString stranica() {
        QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
        return html.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(html.readAll()) : QString();
    }

    // The amounts of every line of the page that holds all the texts, in their order.
    static QList<QStringList> iznosi(const QString& html, const QStringList& sadrzi) {
        static const QRegularExpression celija(">(-?[0-9.]+,[0-9]{2})</td>");
        QList<QStringList> r;
        for (const QString& redak : html.split("\r\n")) {
            bool da = true;
            for (const QString& t : sadrzi)
                da = da && redak.contains(t);
            if (!da)
                continue;
            QStringList c;
            for (auto m = celija.globalMatch(redak); m.hasNext();)
                c << m.next().captured(1);
            r << c;
        }
        return r;
    }

    framework::izvjestaj::TfrmIzvjestaj* pregled() const {
        for (const auto& w : prozori)
            if (auto* p = dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(w.get()))
                return p;
        return nullptr;
    }
};

} // namespace popartnerutest
