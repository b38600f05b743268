#pragma once

// What the VAT return's tests stand on: a business entity with its e-filing data, its chart
// of accounts by VAT-return position, the tax books, vouchers and VAT-book rows posted as the
// ledger posts them (as the database owner, earlier steps of the bookkeeping), and the program
// user who does the return, connected as the program connects. Each test makes its own entity,
// so no test sees another's rows.

#include "framework/ShellHooks.h"
#include "framework/TCalcEdit.h"
#include "framework/report/ReportEnvironment.h"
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
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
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
    QString ro, knjigaIRA, knjigaURA, knjigaEU, knjigaIzvan, temeljnica, blagajna, izvodi;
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
        const QString ispostava =
            novi("INSERT INTO PorezneUpraveIspostave (Naziv, Broj) VALUES ('Zagreb - Centar', '3401')");
        ro = novi("INSERT INTO RadneOrganizacije (Naziv, Mjesto, Adresa, Adresa_KucniBroj, PorezniBroj, "
                  "PoreznaUpravaIspostavaID, ImeKontaktOsobeKnjigovodstvo, PrezimeKontaktOsobeKnjigovodstvo, "
                  "TelefonKontaktOsobeKnjigovodstvo, EmailKontaktOsobeKnjigovodstvo, "
                  "ObracunPremaNaplacenimNaknadama) "
                  "VALUES ('Trgovina Lipa & Hrast d.o.o.', 'Zagreb', 'Ilica', '12', '12345678903', " +
                  lit(ispostava) + ", 'Ana', 'Horvat', '01/234-5678', 'ana.horvat@lipa.hr', 0)");
        if (tekst("SELECT count(*) FROM ValuteTecajevi WHERE Naziv = 'Euro'") == "0")
            db().Execute(
                "INSERT INTO ValuteTecajevi (Naziv, OdDatuma, DoDatuma) VALUES ('Euro', '2023-01-01', "
                "'2099-12-31'), ('Kuna', '1994-05-30', '2022-12-31')");
        const auto opisKnjige = [](const char* naziv) {
            const QString id =
                tekst(QString("SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = '%1'").arg(naziv));
            return id.isEmpty()
                       ? novi(QString("INSERT INTO OpisiPoreznihKnjiga (Naziv) VALUES ('%1')").arg(naziv))
                       : id;
        };
        knjigaIRA = novi("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID) VALUES ('IRA', " +
                         lit(opisKnjige("IRA")) + ")");
        knjigaURA = novi(
            "INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, NeUlaziUPDVObrazac) VALUES ('URA', " +
            lit(opisKnjige("URA")) + ", NULL)");
        knjigaEU = novi("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, KnjigaEU) VALUES ('IRA EU " +
                        ro.mid(1, 8) + "', " + lit(opisKnjige("IRA")) + ", 1)");
        knjigaIzvan =
            novi("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID, NeUlaziUPDVObrazac) VALUES "
                 "('Interna', " +
                 lit(opisKnjige("IRA")) + ", 1)");
        const auto opisDokumenta = [](const char* naziv) {
            const QString id =
                tekst(QString("SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = '%1'").arg(naziv));
            return id.isEmpty()
                       ? novi(
                             QString("INSERT INTO OpisiDokumenataKnjizenja (Naziv) VALUES ('%1')").arg(naziv))
                       : id;
        };
        temeljnica = dokument("Temeljnica", opisDokumenta("TEM"));
        blagajna = dokument("Dnevni promet", opisDokumenta("BLA"));
        izvodi = dokument("Izvod ZaBa", opisDokumenta("BI"));

        QDir(program.path()).mkdir("izvjestaji");
        framework::ReportEnvironment& env = framework::reportEnvironment();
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
        framework::reportEnvironment().connection = &db();
    }

    QString dokument(const QString& naziv, const QString& opis) {
        return novi("INSERT INTO " + prefiks +
                    "DokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID) VALUES ('" + naziv + "', " +
                    lit(opis) + ")");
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
        const QString s = stavka(nalog(datum, dok.isEmpty() ? temeljnica : dok), konto(pozicija), partner);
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

    // The ledger the next rows go into, with its voucher kinds.
    void knjigovodstvo(const QString& p) {
        prefiks = p;
        const auto opis = [](const char* naziv) {
            return tekst(QString("SELECT ID FROM OpisiDokumenataKnjizenja WHERE Naziv = '%1'").arg(naziv));
        };
        temeljnica = dokument("Temeljnica", opis("TEM"));
        blagajna = dokument("Dnevni promet", opis("BLA"));
        izvodi = dokument("Izvod ZaBa", opis("BI"));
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

    // A tax book of a kind (IRA, URA, KPI, BLA, TEM ...).
    QString knjiga(const QString& naziv, const QString& vrsta) {
        QString opis = tekst("SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = '" + vrsta + "'");
        if (opis.isEmpty())
            opis = novi("INSERT INTO OpisiPoreznihKnjiga (Naziv) VALUES ('" + vrsta + "')");
        return novi("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID) VALUES ('" + naziv + "', " +
                    lit(opis) + ")");
    }

    QString partner(const QString& naziv, const QString& drzava, const QString& pdvID) {
        QString d = tekst("SELECT ID FROM Drzave WHERE OznakaVAT = '" + drzava + "' LIMIT 1");
        if (d.isEmpty())
            d = novi("INSERT INTO Drzave (Naziv, OznakaVAT) VALUES ('" + drzava + "', '" + drzava + "')");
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
