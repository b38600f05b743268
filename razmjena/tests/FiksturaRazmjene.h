#pragma once

// Two installations for the exchange tests: the suite's database (the source) and a second
// database made from the same template (the destination), each with its own bookkeeper made by
// KreirajKorisnika with the rights of the general ledger and the master data the import writes.

#include "platform/ado/TADOConnection.h"
#include "schema/SchemaRunner.h"
#include "testsupport/TestDatabase.h"

#include "framework/TfrmProgress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <zip.h>

namespace razmjenatest {

inline QString sql(const QString& s) {
    return "'" + QString(s).replace("'", "''") + "'";
}
inline QString ident(const QString& s) {
    return '"' + QString(s).replace('"', "\"\"") + '"';
}

// Writes a ZIP of the entries (name, bytes) as a hostile or broken package would hold them.
inline void zapakiraj(const QString& put, const QList<std::pair<QString, QByteArray>>& stavke) {
    QFile::remove(put);
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(put).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    std::vector<QByteArray> drzi;
    drzi.reserve(stavke.size());
    for (const auto& [ime, sadrzaj] : stavke) {
        drzi.push_back(sadrzaj);
        zip_source_t* src = zip_source_buffer(z, drzi.back().constData(), drzi.back().size(), 0);
        ASSERT_GE(zip_file_add(z, ime.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// What the progress windows show while a run goes: each text once as it is painted, with the
// bar (position/maximum) of the package's window or the position of the circular indicator.
struct Napredci : QObject {
    QStringList tekstovi, naslovi;
    QString zadnji;
    Napredci() { QCoreApplication::instance()->installEventFilter(this); }
    ~Napredci() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            pogledaj(static_cast<QWidget*>(o)->window());
        return false;
    }
    void pogledaj(QWidget* w) {
        QString kljuc, s;
        if (auto* p = qobject_cast<framework::TfrmProgress*>(w); p && p->isVisible()) {
            kljuc = s = p->Label1->text();
            if (p->Progress->isVisible())
                s += QStringLiteral(" [%1/%2]").arg(p->Progress->value()).arg(p->Progress->maximum());
        } else if (auto* k = qobject_cast<framework::TfrmProgressKruzni*>(w); k && k->isVisible()) {
            kljuc = s = k->labPoruka->text() + QStringLiteral(" (%1)").arg(k->Indikator->Position());
        } else {
            return;
        }
        if (!naslovi.contains(w->windowTitle()))
            naslovi << w->windowTitle();
        if (!kljuc.isEmpty() && kljuc != zadnji)
            tekstovi << s;
        zadnji = kljuc;
    }
};

// A timer of the program that ticks while a run goes: the ticks that met the connection inside
// a transaction (a timer's work there would run inside the run's transaction).
struct TikoviUTransakciji {
    int tikovi = 0, uTransakciji = 0;
    QTimer t;
    explicit TikoviUTransakciji(const ado::TADOConnection& c) {
        QObject::connect(&t, &QTimer::timeout, [this, &c] {
            ++tikovi;
            if (c.InTransaction())
                ++uTransakciji;
        });
        t.start(0);
    }
};

inline QByteArray procitaj(const QString& put) {
    QFile f(put);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

inline const QStringList& moduliKnjigovode() {
    static const QStringList m = {"Financijsko knjigovodstvo", "Matični podaci", "Prodaja", "POS blagajna",
                                  "Nabava"};
    return m;
}

// Gives the login the access, add, change and delete rights of the modules, as the users screen
// does, over the owner's connection of a database.
inline void dajPrava(ado::TADOConnection& vlasnik, const QString& login) {
    for (const QString& modul : moduliKnjigovode()) {
        vlasnik.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT " + sql(modul) + ", " + sql(modul) +
                        " WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = " + sql(modul) + ")");
        for (const char* op : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            vlasnik.Execute("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = " +
                            sql(login) + "), " + sql(modul) + ", " + sql(op) + ", true)");
    }
    vlasnik.Execute(
        "INSERT INTO FinancijskoPostavke (UserID) SELECT uid FROM sysusers WHERE login = " + sql(login) +
        " AND NOT EXISTS (SELECT 1 FROM FinancijskoPostavke f WHERE f.UserID = sysusers.uid)");
    vlasnik.Execute("UPDATE FinancijskoPostavke SET KnjizenjeOdDatuma = '1900-01-01', KnjizenjeDoDatuma = "
                    "'2099-12-31' WHERE UserID = (SELECT uid FROM sysusers WHERE login = " +
                    sql(login) + ")");
}

// One installation: its owner's and its bookkeeper's connections.
struct Instalacija {
    QString baza, korisnik;
    bool vlastita = false; // made by the test (dropped with it)
    std::unique_ptr<ado::TADOConnection> vlasnik, knjigovoda;

    ado::TADOConnection& owner() { return vlasnik ? *vlasnik : testsupport::connOwner(); }
};

// The source: the suite's database with its own bookkeeper.
inline std::unique_ptr<Instalacija> izvor(const QString& korisnik) {
    auto i = std::make_unique<Instalacija>();
    i->baza = testsupport::suiteDatabaseName();
    i->korisnik = korisnik;
    i->knjigovoda = testsupport::vezaNovogKorisnika(korisnik, "Razmjena-26");
    dajPrava(testsupport::connOwner(), korisnik);
    return i;
}

// The destination: a second database of the cluster made as the set-up makes one.
inline std::unique_ptr<Instalacija> odrediste(const QString& korisnik) {
    auto i = std::make_unique<Instalacija>();
    i->baza = testsupport::suiteDatabaseName() + "_drugi";
    i->korisnik = korisnik;
    i->vlastita = true;
    {
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        su.Execute("DROP DATABASE IF EXISTS " + ident(i->baza) + " WITH (FORCE)");
        su.Execute("DROP ROLE IF EXISTS " + ident(korisnik));
        su.Execute("CREATE DATABASE " + ident(i->baza) + " TEMPLATE kwbaza_template OWNER " +
                   ident(testsupport::kOwnerName));
        ado::TADOConnection uBazu;
        uBazu.Open(testsupport::superuserParams(i->baza));
        schema::secureUserAdministration(uBazu);
    }
    ado::ConnectionParams p = testsupport::ownerParams();
    p.Database = i->baza;
    i->vlasnik = std::make_unique<ado::TADOConnection>();
    i->vlasnik->Open(p);
    i->vlasnik->Execute("SELECT KreirajKorisnika(" + sql(korisnik) + ", 'Razmjena-26')");
    dajPrava(*i->vlasnik, korisnik);
    p.User = korisnik;
    p.Password = "Razmjena-26";
    i->knjigovoda = std::make_unique<ado::TADOConnection>();
    i->knjigovoda->Open(p);
    return i;
}

inline void ukloni(Instalacija& i) {
    i.knjigovoda.reset();
    i.vlasnik.reset();
    if (!i.vlastita)
        return;
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP DATABASE IF EXISTS " + ident(i.baza) + " WITH (FORCE)");
    su.Execute("DROP ROLE IF EXISTS " + ident(i.korisnik));
}

} // namespace razmjenatest
