// A partner or an article that documents still name by a column without a foreign key is not
// deleted from its register: the clerk is told which rows name it, and the record stays. One
// that nothing names is deleted as before.
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "funkcije/DodavanjePoslovnogPartnera.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QUuid>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace framework;

namespace {

const QString kLozinka = QStringLiteral("Brisanje.2026");

// A clerk of sales as the users screen makes him: he keeps the registers and writes documents.
std::unique_ptr<ado::TADOConnection> referent(const QString& login) {
    auto veza = testsupport::vezaNovogKorisnika(login, kLozinka);
    for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(login, QStringLiteral("Prodaja"), QString::fromLatin1(pravo));
    return veza;
}

int broj(const QString& sql) {
    return db().ExecuteScalar(sql).toInt();
}

struct Podaci {
    QString ro, pj, dok;
    Podaci() {
        ro = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Brisanje d.o.o.')");
        pj = novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" + lit(ro) +
                  ", 'Prodavaonica')");
        dok = novi("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun brisanje')");
    }
};

Podaci& podaci() {
    static Podaci p;
    return p;
}

// Opens the register as the clerk, stands on the row of the name and deletes it with the
// register's own delete; answers the message shown (empty when none was). `izmedju` runs
// between the register's check and its DELETE, `nakon` after the delete is done.
template <class Forma>
QString obrisi(ado::TADOConnection& veza, const QString& stupac, const QString& naziv,
               testsupport::ScriptedDialogs& seam, const std::function<void()>& izmedju = {},
               const std::function<void()>& nakon = {}) {
    shellHooks().connMain = &veza;
    auto* f = new Forma(nullptr, QStringLiteral("Prodaja"), podaci().ro);
    QPointer<QWidget> forma = f;
    f->RunCreate();
    f->show();
    QApplication::setActiveWindow(f);
    const QString prije = seam.lastText();
    QString poruka;
    [&] {
        ASSERT_TRUE(f->qMain->Locate(stupac, naziv, {})) << naziv.toStdString();
        seam.allowUnscriptedNotices(true);
        if (izmedju)
            f->qMain->BeforeScroll = [stari = f->qMain->BeforeScroll, izmedju](ado::TDataSet& d) {
                if (stari)
                    stari(d);
                izmedju();
            };
        if (nakon)
            f->qMain->AfterDelete = [stari = f->qMain->AfterDelete, nakon](ado::TDataSet& d) {
                if (stari)
                    stari(d);
                nakon();
            };
        Guard([&] { f->qMain->Delete(); });
        if (seam.lastText() != prije)
            poruka = seam.lastText();
    }();
    delete forma.data();
    shellHooks().connMain = &db();
    return poruka;
}

} // namespace

// An invoice of partner "Kupac Navedeni" with an item of article "Vijak navedeni": neither is
// deleted, each refusal names the table whose rows still name it; a partner and an article no
// row names are deleted.
TEST(BrisanjeNavedenihZapisa, APartnerOrAnArticleThatADocumentNamesIsNotDeleted) {
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    const Podaci& p = podaci();
    auto veza = referent(QStringLiteral("referent_brisanje"));
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");

    // The clerk adds the partners as the partner screen does; the articles come from the register.
    const auto partner = [&](const QString& naziv) {
        return QUuid::fromString(funkcije::DodajPoslovnogPartnera(*veza, naziv, "", "", "", "", "", "", ""))
            .toString(QUuid::WithoutBraces);
    };
    const QString kupac = partner(QStringLiteral("Kupac Navedeni"));
    ASSERT_FALSE(partner(QStringLiteral("Kupac Slobodni")).isEmpty());
    const auto artikl = [](const char* naziv, const char* oznaka) {
        return testsupport::connOwner()
            .ExecuteScalar(
                QStringLiteral(
                    "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, StatusAktivnosti) VALUES ('%1', '%2', 0) "
                    "RETURNING ID")
                    .arg(QString::fromUtf8(naziv), QString::fromUtf8(oznaka)))
            .toString();
    };
    const QString vijak = artikl("Vijak navedeni", "BN-1");
    artikl("Matica slobodna", "BN-2");

    // The clerk writes the invoice through the documents' routines.
    QString racun;
    const QDateTime datum(QDate(2026, 6, 10), QTime(9, 0));
    funkcije::DodajZaglavljeDokumenta(*veza, p.ro, p.pj, p.dok, kupac, {}, {}, datum, datum, false, racun);
    ASSERT_FALSE(racun.isEmpty());
    ASSERT_TRUE(
        funkcije::DodajStavkuDokumenta(*veza, false, false, racun, 0, vijak, 4, {}, 25, {}, 0, 0, 12.5, 8));

    EXPECT_EQ(obrisi<masterdata::TfrmMaticniPoslovniPartneri>(*veza, "Naziv1", "Kupac Navedeni", seam)
                  .toStdString(),
              "Poslovnog partnera nije moguće obrisati jer ga još navode zapisi "
              "(fakturiranjezaglavlja.poslovnipartnerid).\r\nSpojite ga s drugim partnerom ili prvo obrišite "
              "te zapise.");
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 = 'Kupac Navedeni'"), 1);
    EXPECT_EQ(
        obrisi<masterdata::TfrmFakturiranjeRobaUsluge>(*veza, "Naziv", "Vijak navedeni", seam).toStdString(),
        "Artikl nije moguće obrisati jer ga još navode zapisi (fakturiranjestavke.robaid).\r\nSpojite ga s "
        "drugim artiklom ili prvo obrišite te zapise.");
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeRoba WHERE Naziv = 'Vijak navedeni'"), 1);

    EXPECT_EQ(obrisi<masterdata::TfrmMaticniPoslovniPartneri>(*veza, "Naziv1", "Kupac Slobodni", seam)
                  .toStdString(),
              "");
    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 = 'Kupac Slobodni'"), 0);
    EXPECT_EQ(
        obrisi<masterdata::TfrmFakturiranjeRobaUsluge>(*veza, "Naziv", "Matica slobodna", seam).toStdString(),
        "");
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeRoba WHERE Naziv = 'Matica slobodna'"), 0);
}

// Another clerk writes an invoice of "Kupac Utrka" while the register deletes him, after the
// check found nothing naming him and before the DELETE: the invoice waits for the delete and is
// then refused, so no invoice is left naming a partner no longer there.
TEST(BrisanjeNavedenihZapisa, AnInvoiceWrittenDuringTheDeleteIsRefusedInsteadOfNamingTheDeletedPartner) {
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    const Podaci& p = podaci();
    auto veza = referent(QStringLiteral("referent_brise"));
    auto drugi = referent(QStringLiteral("referent_pise"));
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
    const QString kupac =
        QUuid::fromString(funkcije::DodajPoslovnogPartnera(*veza, "Kupac Utrka", "", "", "", "", "", "", ""))
            .toString(QUuid::WithoutBraces);
    ASSERT_FALSE(kupac.isEmpty());
    const QString pid = drugi->ExecuteScalar("SELECT pg_backend_pid()").toString();

    std::atomic<bool> gotovo{false};
    QString racun;
    std::thread pisac;
    const auto izmedju = [&] {
        if (pisac.joinable())
            return;
        pisac = std::thread([&] {
            const QDateTime datum(QDate(2026, 6, 11), QTime(10, 0));
            try {
                funkcije::DodajZaglavljeDokumenta(*drugi, p.ro, p.pj, p.dok, kupac, {}, {}, datum, datum,
                                                  false, racun);
            } catch (...) {
            }
            gotovo = true;
        });
        // Until the invoice is written or waits for the partner.
        for (int i = 0; i < 250 && !gotovo; ++i) {
            if (broj("SELECT count(*) FROM pg_locks WHERE NOT granted AND locktype <> 'extend' AND pid = " +
                     pid) > 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    const auto nakon = [&] {
        if (pisac.joinable())
            pisac.join();
    };
    const QString poruka =
        obrisi<masterdata::TfrmMaticniPoslovniPartneri>(*veza, "Naziv1", "Kupac Utrka", seam, izmedju, nakon);
    if (pisac.joinable())
        pisac.join();

    EXPECT_EQ(broj("SELECT count(*) FROM PoslovniPartneri WHERE ID = " + lit(kupac)), 0);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovniPartnerID = " + lit(kupac)), 0);
    EXPECT_TRUE(racun.isEmpty()) << racun.toStdString();
    EXPECT_TRUE(poruka.contains("Poslovni partner više ne postoji: obrisan je ili spojen s drugim "
                                "(fakturiranjezaglavlja.poslovnipartnerid)."))
        << poruka.toStdString();
}
