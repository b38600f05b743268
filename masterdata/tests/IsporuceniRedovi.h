#pragma once
// The rows the sales suites stand on as a new installation has them: the code lists it ships
// (currencies, VAT rates, post offices, units of measure ...) looked up by their natural key, and
// the administrator's rows (the business entities, their bank accounts) written as he writes them,
// a document kind's settings typed into the document kinds' register and goods saved in the goods
// register, as the user who keeps the registers does.
// Kept with the master data's tests: the suites of sales, master data, purchasing, e-invoices and
// the till stand on the same rows.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Modul.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include "platform/ado/TADOConnection.h"

#include <QMessageBox>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace salestest {

// The key of a shipped row (as the database gives it) found by its natural key; empty if missing.
inline QString isporuceni(const QString& tablica, const QString& uvjet) {
    return testsupport::connMain().ExecuteScalar("SELECT ID FROM " + tablica + " WHERE " + uvjet).toString();
}

// The key of a row the suite needs from the initial data; a missing one fails the test, naming
// what the installation should have shipped.
inline QString isporuceniRed(const QString& tablica, const QString& uvjet) {
    const QString id = isporuceni(tablica, uvjet);
    EXPECT_FALSE(id.isEmpty()) << "the initial data hold no row of " << tablica.toStdString() << " where "
                               << uvjet.toStdString();
    return id;
}

// On a database without the initial data (a suite that does not hold the module rights) the home
// currencies and their periods written by the administrator as the installation ships them
// (shell/constantvalues.ini, [Valute] and [ValuteTecajevi]).
inline void domaceValute() {
    if (testsupport::drziPravaModula() ||
        !isporuceni(QStringLiteral("Valute"), QStringLiteral("TroslovnaOznaka = 'HRK'")).isEmpty())
        return;
    testsupport::connOwner().Execute(
        "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Kuna', 'kn', 'HRK'), ('Euro', '€', "
        "'EUR'); "
        "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma, IskazivanjeCijenaUDrugojValuti, "
        "ValutaIskazaID, IskazOdDatuma, IskazDoDatuma, OperatorPretvaranja, TecajValute) SELECT v.ID, "
        "v.Naziv, "
        "p.pocetak, p.kraj, 1, d.ID, p.iod, p.ido, p.op, 7.5345 FROM (VALUES ('HRK', 'EUR', DATE "
        "'1994-05-30', DATE "
        "'2022-12-31', DATE '2022-09-05', DATE '2022-12-31', '/'), ('EUR', 'HRK', DATE '2023-01-01', DATE "
        "'2099-12-31', DATE '2023-01-01', DATE '2023-12-31', '*')) p (v, d, pocetak, kraj, iod, ido, op) "
        "JOIN "
        "Valute v "
        "ON v.TroslovnaOznaka = p.v JOIN Valute d ON d.TroslovnaOznaka = p.d");
}

// The shipped euro and kuna (the home currencies: the kuna until 2022, the euro from 2023).
inline QString euro() {
    domaceValute();
    return isporuceni(QStringLiteral("Valute"), QStringLiteral("TroslovnaOznaka = 'EUR'"));
}
inline QString kuna() {
    domaceValute();
    return isporuceni(QStringLiteral("Valute"), QStringLiteral("TroslovnaOznaka = 'HRK'"));
}

// A shipped VAT rate by its code ("PDV25", "PDV13", "PDV5", "PDV0").
inline QString pdv(const QString& oznaka) {
    return isporuceni(QStringLiteral("PoreziNaDodanuVrijednostZaglavlja"), "Oznaka = '" + oznaka + "'");
}

// The shipped purposes of an item: taxable with the tax in the price, taxable on top of the price,
// not taxable.
inline QString namjenaPorezUCijeni() {
    return isporuceniRed(QStringLiteral("FakturiranjeNamjene"),
                         QStringLiteral("Naziv = 'Oporezivo, porez u cijeni'"));
}
inline QString namjenaOporezivo() {
    return isporuceniRed(QStringLiteral("FakturiranjeNamjene"), QStringLiteral("Naziv = 'Oporezivo'"));
}
inline QString namjenaNeoporezivo() {
    return isporuceniRed(QStringLiteral("FakturiranjeNamjene"), QStringLiteral("Naziv = 'Neoporezivo'"));
}

// A shipped sales document kind by its name ("Računi", "Računi krajnja potrošnja", "Ponude" ...).
inline QString vrstaDokumenta(const QString& naziv) {
    return isporuceniRed(QStringLiteral("FakturiranjeDokumenti"), "Naziv = " + rtl::QuotedStr(naziv));
}

// A document kind's settings (the till's fiscal mark, a class, a flag ...) typed into the row of
// the kind in the document kinds' register of the module (sales unless named) by the keeper of the
// important data, whose the kinds are (or the user named), and saved; the register's refusal, empty
// when it was saved.
inline QString postaviVrstuDokumenta(const QString& naziv,
                                     const std::vector<std::pair<QString, QVariant>>& polja,
                                     const QString& modul = QStringLiteral("Prodaja"),
                                     ado::TADOConnection& veza = testsupport::vezaCuvaraVaznihPodataka()) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &veza;
    QString odbijeno;
    {
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        framework::FormArgs args;
        args.Modul = modul;
        std::unique_ptr<QWidget> w(registar.create(QStringLiteral("TfrmSkladisnoDokumenti"), nullptr, args));
        auto* f = qobject_cast<masterdata::TfrmSkladisnoDokumenti*>(w.get());
        if (!f)
            odbijeno = QStringLiteral("no register");
        else if (!f->qMain->Locate("Naziv", naziv, {}))
            odbijeno = "no kind " + naziv;
        else {
            f->show();
            f->dbnCommand->Button(framework::nbEdit)->click();
            framework::Guard([&] {
                for (const auto& [polje, vrijednost] : polja)
                    f->qMain->FieldByName(polje).SetValue(vrijednost);
            });
            const qsizetype bilo = poruke.shown().size();
            f->dbnPC->Button(framework::nbPost)->click();
            if (f->qMain->State() != ado::dsBrowse) {
                odbijeno =
                    poruke.shown().size() > bilo ? poruke.shown().at(bilo).text : QStringLiteral("not saved");
                poruke.answer(QMessageBox::No);
                framework::Guard([&] { f->qMain->Cancel(); });
            }
        }
    }
    h.connMain = prije;
    return odbijeno;
}

// A goods or service row saved in the goods register's window of the entity by the program user
// who keeps the registers (connMain): its name and code, the shipped unit "KOM", the shipped
// classifier "Roba" (or "Usluge") and the shipped VAT rate of the code ("PDV25" ...), then what
// `dodatno` types into the row's other fields; its key as the database gives it, empty after a
// failure naming the window's message.
inline QString robaIzRegistra(const QString& ro, const QString& naziv, const QString& oznaka,
                              const QString& pdvOznaka, bool usluga = false,
                              const std::function<void(ado::TDataSet&)>& dodatno = {}) {
    const QString jm =
        isporuceniRed(QStringLiteral("FakturiranjeJediniceMjere"), QStringLiteral("Oznaka = 'KOM'"));
    const QString klasifikator =
        isporuceniRed(QStringLiteral("FakturiranjeKlasifikatori"),
                      usluga ? QStringLiteral("Naziv = 'Usluge'") : QStringLiteral("Naziv = 'Roba'"));
    const QString stopa = isporuceniRed(QStringLiteral("PoreziNaDodanuVrijednostZaglavlja"),
                                        "Oznaka = " + rtl::QuotedStr(pdvOznaka));
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::connMain();
    QString id;
    {
        masterdata::TfrmFakturiranjeRobaUsluge f(nullptr, QString(), ro);
        f.RunCreate();
        f.Pitaj = [](const QString&) { return true; };
        f.dbnCommand->Button(framework::nbInsert)->click();
        if (f.qMain->State() == ado::dsInsert) {
            framework::Guard([&] {
                f.qMain->FieldByName("Naziv").SetValue(naziv);
                f.qMain->FieldByName("Oznaka").SetValue(oznaka);
                // A classifier brings its defaults: the unit and the rate are chosen after it.
                f.qMain->FieldByName("KlasifikatorID").SetValue(klasifikator);
                f.qMain->FieldByName("JedinicaMjereID").SetValue(jm);
                f.qMain->FieldByName("PorezNaDodanuVrijednostID").SetValue(stopa);
                f.qMain->FieldByName("Usluga").SetValue(usluga ? 1 : 0);
                if (dodatno)
                    dodatno(*f.qMain);
            });
            f.dbnPC->Button(framework::nbPost)->click();
        }
        if (f.qMain->State() == ado::dsBrowse)
            id =
                testsupport::connMain()
                    .ExecuteScalar("SELECT ID FROM FakturiranjeRoba WHERE Oznaka = " + rtl::QuotedStr(oznaka))
                    .toString();
        else
            ADD_FAILURE() << naziv.toStdString() << " not saved: " << poruke.lastText().toStdString();
    }
    h.connMain = prije;
    return id;
}

// A document kind added in the document kinds' register of the module (sales unless named) by the
// keeper of the important data, whose the kinds are: its name and the fields typed in (class,
// direction, defaults ...), saved; its key as the database gives it, empty after a failure naming
// the register's message.
inline QString novaVrstaDokumenta(const QString& naziv,
                                  const std::vector<std::pair<QString, QVariant>>& polja,
                                  const QString& modul = QStringLiteral("Prodaja")) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::vezaCuvaraVaznihPodataka();
    QString id;
    {
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        framework::FormArgs args;
        args.Modul = modul;
        std::unique_ptr<QWidget> w(registar.create(QStringLiteral("TfrmSkladisnoDokumenti"), nullptr, args));
        auto* f = qobject_cast<masterdata::TfrmSkladisnoDokumenti*>(w.get());
        if (f) {
            f->show();
            f->dbnCommand->Button(framework::nbInsert)->click();
            if (f->qMain->State() == ado::dsInsert) {
                framework::Guard([&] {
                    f->qMain->FieldByName("Naziv").SetValue(naziv);
                    for (const auto& [polje, vrijednost] : polja)
                        f->qMain->FieldByName(polje).SetValue(vrijednost);
                });
                f->dbnPC->Button(framework::nbPost)->click();
            }
            if (f->qMain->State() == ado::dsBrowse)
                id = isporuceni(QStringLiteral("FakturiranjeDokumenti"), "Naziv = " + rtl::QuotedStr(naziv));
            else {
                ADD_FAILURE() << naziv.toStdString() << " not saved: " << poruke.lastText().toStdString();
                poruke.answer(QMessageBox::No);
                framework::Guard([&] { f->qMain->Cancel(); });
            }
        } else
            ADD_FAILURE() << "no document kinds' register";
    }
    h.connMain = prije;
    return id;
}

// A business partner saved in the partners' register of the entity by the program user who keeps
// the registers (connMain): its name; its key as the database gives it, empty after a failure
// naming the window's message.
inline QString partnerIzRegistra(const QString& ro, const QString& naziv) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::connMain();
    QString id;
    {
        masterdata::TfrmMaticniPoslovniPartneri f(nullptr, QStringLiteral("Prodaja"), ro);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        if (f.qMain->State() == ado::dsInsert) {
            framework::Guard([&] { f.qMain->FieldByName("Naziv1").SetValue(naziv); });
            f.dbnPC->Button(framework::nbPost)->click();
        }
        if (f.qMain->State() == ado::dsBrowse)
            id = QUuid::fromString(f.qMain->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
        else
            ADD_FAILURE() << naziv.toStdString() << " not saved: " << poruke.lastText().toStdString();
    }
    h.connMain = prije;
    return id;
}

// A business unit saved in the units' register of the entity by the program user who keeps the
// registers (connMain): its name, then the fields typed in (its code, its fiscal mark ...); its key
// as the database gives it, empty after a failure naming the window's message.
inline QString jedinicaIzRegistra(const QString& ro, const QString& naziv,
                                  const std::vector<std::pair<QString, QVariant>>& polja = {}) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::connMain();
    QString id;
    {
        masterdata::TfrmPoslovneJedinice f(nullptr, QString(), ro);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        if (f.qMain->State() == ado::dsInsert) {
            framework::Guard([&] {
                f.qMain->FieldByName("Naziv").SetValue(naziv);
                for (const auto& [polje, vrijednost] : polja)
                    f.qMain->FieldByName(polje).SetValue(vrijednost);
            });
            f.dbnPC->Button(framework::nbPost)->click();
        }
        if (f.qMain->State() == ado::dsBrowse)
            id = QUuid::fromString(f.qMain->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
        else {
            ADD_FAILURE() << naziv.toStdString() << " not saved: " << poruke.lastText().toStdString();
            poruke.answer(QMessageBox::No);
            framework::Guard([&] { f.qMain->Cancel(); });
        }
    }
    h.connMain = prije;
    return id;
}

// A row added in a code list's register (the class of its window, "TfrmMaticniValute" ...) over the
// connection of whoever keeps that list (the administrator for the lists only he changes): the
// fields typed in and saved; its key as the database gives it, empty after a failure naming the
// window's message.
inline QString redSifarnika(const QString& klasa, const std::vector<std::pair<QString, QVariant>>& polja,
                            ado::TADOConnection& veza = testsupport::connMain()) {
    const masterdata::Sifarnik* opis = masterdata::NadjiSifarnik(klasa);
    if (!opis) {
        ADD_FAILURE() << "no register " << klasa.toStdString();
        return {};
    }
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &veza;
    QString id;
    {
        masterdata::TfrmSifarnik f(nullptr, QString(), *opis);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        if (f.qMain->State() == ado::dsInsert) {
            framework::Guard([&] {
                for (const auto& [polje, vrijednost] : polja)
                    f.qMain->FieldByName(polje).SetValue(vrijednost);
            });
            f.dbnPC->Button(framework::nbPost)->click();
        }
        if (f.qMain->State() == ado::dsBrowse)
            id = QUuid::fromString(f.qMain->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
        else
            ADD_FAILURE() << klasa.toStdString() << " not saved: " << poruke.lastText().toStdString();
    }
    h.connMain = prije;
    return id;
}

// A row of a code list with lines (a tax and its rates by date ...) added in its register over the
// connection of whoever keeps that list: the header's fields typed in and saved, then each line's
// fields typed into the register's lines and saved; the header's key as the database gives it,
// empty after a failure naming the window's message.
inline QString redSifarnikaSaStavkama(const QString& klasa,
                                      const std::vector<std::pair<QString, QVariant>>& polja,
                                      const std::vector<std::vector<std::pair<QString, QVariant>>>& stavke,
                                      ado::TADOConnection& veza = testsupport::connMain()) {
    const masterdata::Sifarnik* opis = masterdata::NadjiSifarnik(klasa);
    if (!opis) {
        ADD_FAILURE() << "no register " << klasa.toStdString();
        return {};
    }
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &veza;
    QString id;
    {
        masterdata::TfrmSifarnik f(nullptr, QString(), *opis);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        if (f.qMain->State() == ado::dsInsert) {
            framework::Guard([&] {
                for (const auto& [polje, vrijednost] : polja)
                    f.qMain->FieldByName(polje).SetValue(vrijednost);
            });
            f.dbnPC->Button(framework::nbPost)->click();
        }
        if (f.qMain->State() != ado::dsBrowse || !f.qStavke) {
            ADD_FAILURE() << klasa.toStdString() << " not saved: " << poruke.lastText().toStdString();
        } else {
            bool spremljeno = true;
            for (const auto& stavka : stavke) {
                framework::Guard([&] {
                    f.qStavke->Append();
                    for (const auto& [polje, vrijednost] : stavka)
                        f.qStavke->FieldByName(polje).SetValue(vrijednost);
                    f.qStavke->Post();
                });
                if (f.qStavke->State() != ado::dsBrowse) {
                    ADD_FAILURE() << klasa.toStdString()
                                  << " line not saved: " << poruke.lastText().toStdString();
                    framework::Guard([&] { f.qStavke->Cancel(); });
                    spremljeno = false;
                    break;
                }
            }
            if (spremljeno)
                id = QUuid::fromString(f.qMain->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
        }
    }
    h.connMain = prije;
    return id;
}

// A line added to a code list's row in its register over the connection of whoever keeps that list
// (a tax's new rate by date, which the administrator enters): the row found by its key, the line's
// fields typed in and saved; the register's refusal, empty when it was saved.
inline QString stavkaSifarnika(const QString& klasa, const QString& id,
                               const std::vector<std::pair<QString, QVariant>>& stavka,
                               ado::TADOConnection& veza = testsupport::connMain()) {
    const masterdata::Sifarnik* opis = masterdata::NadjiSifarnik(klasa);
    if (!opis)
        return "no register " + klasa;
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &veza;
    QString odbijeno;
    {
        masterdata::TfrmSifarnik f(nullptr, QString(), *opis);
        f.RunCreate();
        f.show();
        if (!f.qMain->Locate("ID", id, ado::loCaseInsensitive) || !f.qStavke)
            odbijeno = "no row " + id;
        else {
            framework::Guard([&] {
                f.qStavke->Append();
                for (const auto& [polje, vrijednost] : stavka)
                    f.qStavke->FieldByName(polje).SetValue(vrijednost);
                f.qStavke->Post();
            });
            if (f.qStavke->State() != ado::dsBrowse) {
                odbijeno = poruke.shown().isEmpty() ? QStringLiteral("not saved") : poruke.lastText();
                framework::Guard([&] { f.qStavke->Cancel(); });
            }
        }
    }
    h.connMain = prije;
    return odbijeno;
}

// A row only the administrator writes (an INSERT without its RETURNING): its key.
inline QString redAdministratora(const QString& insert) {
    return testsupport::connOwner().ExecuteScalar(insert + " RETURNING ID").toString();
}

// A key as the data layer shows it: braced and upper case.
inline QString uViticama(const QString& id) {
    return "{" + id.toUpper() + "}";
}

} // namespace salestest
