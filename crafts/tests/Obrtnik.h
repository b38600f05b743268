#pragma once

// The craftsman's bookkeeper in the tests: a program user made by KreirajKorisnika with the
// module "Knjigovodstvo obrtnika" (and the other ledgers), on his own connection, with the
// shipped initial data loaded as on a new installation, and a second bookkeeper of the same
// craftsmen; a craftsman of the test (an entity in the VAT system) made in the entity register,
// with a customer and a supplier made in the partners' register; the bookkeeper's settings rows,
// the craftsman's VAT rate typed into the craftsmen's settings window.

#include "crafts/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"
#include "masterdata/Modul.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace obrtnicitest {

using ledgertest::kljuc;
using ledgertest::skalar;
using ledgertest::vlasnik;

inline ado::TADOConnection& knjigovodja() {
    return ledgertest::korisnik();
}

// A second bookkeeper of the same craftsmen: another program user made by KreirajKorisnika with the
// craftsmen's module writes, on his own connection, his posting period of the craftsmen's books open
// over every year as the administrator sets it.
inline ado::TADOConnection& drugiKnjigovodja() {
    static std::unique_ptr<ado::TADOConnection> c;
    if (!c) {
        knjigovodja();
        const QString ime = "knjigovodja2_" + QString::number(QCoreApplication::applicationPid());
        c = testsupport::vezaNovogKorisnika(ime, "Knjige-2");
        for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Knjigovodstvo obrtnika"),
                                                 QString::fromLatin1(pravo));
        testsupport::postaviRazdobljeKnjizenja(*c, QStringLiteral("1900-01-01"), QStringLiteral("2099-12-31"),
                                               QStringLiteral("ObrtniciPostavke"));
    }
    return *c;
}

inline QString okonto(const QString& broj) {
    return skalar(vlasnik(), "SELECT ID FROM ObrtniciKontniPlan WHERE Konto = '" + broj + "'");
}

inline QString odokument(const QString& naziv) {
    return skalar(vlasnik(), "SELECT ID FROM ObrtniciDokumentiKnjizenja WHERE Naziv = '" + naziv + "'");
}

inline QString knjiga(const QString& naziv) {
    return skalar(vlasnik(), "SELECT ID FROM PorezneKnjige WHERE Naziv = '" + naziv + "'");
}

// The bookkeeper's own settings row of a table as he sets it himself (a posting period is the
// administrator's: razdobljeObrtnika).
inline void postavke(const QString& tablica, const QString& skup) {
    ado::TADOConnection& c = knjigovodja();
    const QString uid = skalar(c, "SELECT uid FROM sysusers WHERE login = current_user LIMIT 1");
    c.Execute("INSERT INTO " + tablica + " (UserID) SELECT " + uid + " WHERE NOT EXISTS (SELECT 1 FROM " +
              tablica + " WHERE UserID = " + uid + ")");
    c.Execute("UPDATE " + tablica + " SET " + skup + " WHERE UserID = " + uid);
}

// The bookkeeper's posting period of the craftsmen's books (ISO dates), as the administrator
// sets it by the period step every ledger suite uses.
inline void razdobljeObrtnika(const QString& od, const QString& doDatuma) {
    testsupport::postaviRazdobljeKnjizenja(knjigovodja(), od, doDatuma, QStringLiteral("ObrtniciPostavke"));
}

// The owner's own posting period of the craftsmen's books opened over every year: the database
// judges the rows he changes behind the program's back by his settings row as it judges the
// bookkeeper's, and that row starts with the year of the day it was made.
inline void otvoriRazdobljeVlasnika() {
    testsupport::postaviRazdobljeKnjizenja(vlasnik(), QStringLiteral("1900-01-01"),
                                           QStringLiteral("2099-12-31"), QStringLiteral("ObrtniciPostavke"));
}

struct Obrt {
    QString ro, kupac, dobavljac;
};

// A new craftsman (in the VAT system) added by the administrator in the entity register, and his
// customer and supplier added by the bookkeeper in the partners' register; empty keys, with a
// failure, where a window refused them.
inline Obrt noviObrt(const QString& oznaka) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* const prije = h.connMain;
    const auto kljucZapisa = [](ado::TDataSet& q) {
        return q.State() == ado::dsBrowse
                   ? QUuid(q.FieldByName("ID").AsString()).toString(QUuid::WithoutBraces)
                   : QString();
    };
    Obrt o;
    h.connMain = &vlasnik();
    {
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        std::unique_ptr<masterdata::TfrmRadneOrganizacije> f(dynamic_cast<masterdata::TfrmRadneOrganizacije*>(
            registar.create("TfrmRadneOrganizacije", nullptr, {})));
        if (f) {
            f->RunCreate();
            f->show();
            f->dbnCommand->Button(framework::nbInsert)->click();
            f->qMain->FieldByName("Naziv").SetAsString("Obrt Stolar " + oznaka);
            f->qMain->FieldByName("USustavuPDVa").SetValue(1);
            f->dbnPC->Button(framework::nbPost)->click();
            o.ro = kljucZapisa(*f->qMain);
            EXPECT_FALSE(o.ro.isEmpty()) << seam.lastText().toStdString();
        } else
            ADD_FAILURE() << "the entity register did not open";
    }
    h.connMain = &knjigovodja();
    for (auto [naziv, kljuc] :
         {std::pair{"Kupac Stolara " + oznaka, &o.kupac}, {"Pilana " + oznaka, &o.dobavljac}}) {
        masterdata::TfrmMaticniPoslovniPartneri f(nullptr, QStringLiteral("Knjigovodstvo obrtnika"), o.ro);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName("Naziv1").SetAsString(naziv);
        f.dbnPC->Button(framework::nbPost)->click();
        *kljuc = kljucZapisa(*f.qMain);
        EXPECT_FALSE(kljuc->isEmpty()) << naziv.toStdString() << ": " << seam.lastText().toStdString();
    }
    h.connMain = prije;
    return o;
}

// The craftsman's VAT rate of the entries without an invoice as the bookkeeper types it into
// "Stopa PDV-a (%):" on the page "Razno" of the craftsmen's settings of the entity he works on, and
// confirms (empty: none).
inline void upisiStopuPDVa(const QString& stopa) {
    framework::FormRegistry registar;
    crafts::registriraj(registar);
    std::unique_ptr<QWidget> w(registar.create("TfrmObrtniciPostavke", nullptr, {}));
    auto* f = qobject_cast<ledger::TfrmFinancijskoPostavke*>(w.get());
    auto* e = f ? f->findChild<QLineEdit*>("PoreznaStopa") : nullptr;
    if (!e)
        throw std::runtime_error("the craftsmen's settings have no VAT rate");
    e->setText(stopa);
    emit e->textEdited(stopa);
    f->btnPotvrdiClick();
}

// The bookkeeper's rules of paid R2 invoices in his craftsmen's settings row: the accounts' numbers
// (unpaid invoice and VAT at 25, 13 and 5 %, carrier, paid VAT at 25, 13 and 5 %), the paid book,
// the voucher kind and the automatic posting.
inline std::string pravilaR2() {
    QStringList konta;
    for (const char* s :
         {"R2R2IznosKontoID", "R2R2PretporezKontoID", "R2R2Pretporez13KontoID", "R2R2Pretporez5KontoID",
          "R2IznosKontoID", "R2PretporezKontoID", "R2Pretporez13KontoID", "R2Pretporez5KontoID"})
        konta
            << QStringLiteral("(SELECT Konto FROM ObrtniciKontniPlan WHERE ID = p.%1)").arg(QLatin1String(s));
    return knjigovodja()
        .ExecuteScalar(
            "SELECT concat_ws(' ', " + konta.join(", ") +
            ", (SELECT Naziv FROM PorezneKnjige WHERE ID = p.R2KnjigaURAID), (SELECT Naziv FROM "
            "ObrtniciDokumentiKnjizenja WHERE ID = p.R2DokumentID), p.AutomatskoKnjizenjeR2Racuna) FROM "
            "ObrtniciPostavke p JOIN sysusers u ON u.uid = p.UserID WHERE u.login = current_user")
        .toString()
        .toStdString();
}

// The bookkeeper's own craftsmen's settings typed into their window and confirmed, each field by its
// column: the year's number, a box's "1" or "0", a book's, document's or account's key (empty: the
// list's empty choice). His posting period is the administrator's (razdobljeObrtnika above); the
// window keeps it as it stands.
inline void postavkeObrtnika(std::initializer_list<std::pair<const char*, QString>> polja) {
    framework::FormRegistry registar;
    crafts::registriraj(registar);
    std::unique_ptr<QWidget> w(registar.create("TfrmObrtniciPostavke", nullptr, {}));
    auto* f = qobject_cast<ledger::TfrmFinancijskoPostavke*>(w.get());
    if (!f)
        throw std::runtime_error("the craftsmen's settings did not open");
    for (const auto& [stupac, vrijednost] : polja) {
        QWidget* p = f->findChild<QWidget*>(QString::fromLatin1(stupac));
        if (auto* e = qobject_cast<QLineEdit*>(p)) {
            e->setText(vrijednost);
        } else if (auto* b = qobject_cast<QCheckBox*>(p)) {
            b->setChecked(vrijednost == QLatin1String("1"));
        } else if (auto* c = qobject_cast<QComboBox*>(p)) {
            const int i = vrijednost.isEmpty()
                              ? c->findData(QString())
                              : c->findData(QUuid(vrijednost).toString(QUuid::WithoutBraces));
            if (i < 0)
                throw std::runtime_error(std::string("the settings offer no such choice: ") + stupac);
            c->setCurrentIndex(i);
        } else {
            throw std::runtime_error(std::string("the craftsmen's settings have no field ") + stupac);
        }
    }
    f->btnPotvrdiClick();
    if (f->result() != QDialog::Accepted)
        throw std::runtime_error("the craftsmen's settings were not saved");
}

// The program around the screens of a test: the bookkeeper's connection and rights, the entity he
// works on, the open windows, and the craftsman's VAT rate of 25 % typed into the settings.
inline void postaviKuke(const QString& ro, std::function<QList<QWidget*>()> otvoreneForme) {
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    framework::shellHooks().OtvoreneForme = std::move(otvoreneForme);
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    upisiStopuPDVa(QStringLiteral("25"));
}

// The paid R2 invoices' voucher of an entity: its items (account, debit, credit) and its book rows
// (total, 25 % base and deductible VAT, book), each joined by "; ".
inline QString stavkeR2(const QString& ro) {
    return skalar(knjigovodja(),
                  "SELECT string_agg(k.Konto || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
                  "s.Potrazni::numeric(19,2), '; ' ORDER BY s.RedniBroj) FROM ObrtniciStavke s JOIN "
                  "ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID "
                  "WHERE z.DokumentKnjizenjaID = " +
                      kljuc(odokument("Plaćeni R2 računi")) + " AND z.RadnaOrganizacijaID = " + kljuc(ro));
}
inline QString retciR2(const QString& ro) {
    return skalar(
        knjigovodja(),
        "SELECT string_agg(b.UkupniIznos::numeric(19,2) || ' ' || b.Osnovica25::numeric(19,2) || ' ' "
        "|| b.Pretporez25MSO::numeric(19,2) || ' ' || p.Naziv, '; ' ORDER BY b.UkupniIznos) FROM "
        "ObrtniciURA b JOIN PorezneKnjige p ON p.ID = b.KnjigaID JOIN ObrtniciStavke s ON s.ID = "
        "b.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.DokumentKnjizenjaID = " +
            kljuc(odokument("Plaćeni R2 računi")) + " AND z.RadnaOrganizacijaID = " + kljuc(ro));
}

// Typed by the user into an edit and left.
inline void upisi(QLineEdit* e, const QString& tekst) {
    e->setFocus();
    e->selectAll();
    e->insert(tekst);
    emit e->textEdited(e->text());
}

// The craftsmen's windows opened as the ribbon opens them (the module's name, a filter), each kept
// and shown until the test ends.
struct ProzoriObrtnika {
    framework::FormRegistry registar;
    std::vector<std::unique_ptr<QWidget>> forme;
    template <class T> T* otvori(const char* klasa, const QString& filter = {}) {
        framework::FormArgs args;
        args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        args.VrijednostFiltera = filter;
        QWidget* w = registar.create(klasa, nullptr, args);
        forme.emplace_back(w);
        w->show();
        return dynamic_cast<T*>(w);
    }
};

} // namespace obrtnicitest
