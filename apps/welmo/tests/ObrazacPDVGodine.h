#pragma once

// The steps the year suites share: the rows the administrator types into the registers' windows
// (the entity with its Zagreb offices and its main account, a partner, any register's row), and
// the VAT return made, compared and written by its form.

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TCalcEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "masterdata/Modul.h"
#include "masterdata/PravilaPoslovnogSubjekta.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "platform/ado/TADOQuery.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/ShemaXML.h"
#include "testsupport/TestDatabase.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QUuid>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace godinatest {

// The entity's row completed with its post office of Zagreb, its form of organisation `oblik` and
// its tax office (each ID looked up by `id`).
template <class Id> masterdata::Zapis uZagrebu(masterdata::Zapis z, const QString& oblik, Id id) {
    z.insert("PostaID", id("Poste", "Broj = '10000'"));
    z.insert("OblikRadneOrganizacijeID", id("ObliciRadnihOrganizacija", "Naziv = '" + oblik + "'"));
    z.insert("PoreznaUpravaIspostavaID", id("PorezneUpraveIspostave", "Naziv = 'Ispostava Zagreb - Centar'"));
    return z;
}

// While it lives, the windows work as the administrator (the installation's first user, the
// database's owner) on his connection, the registers of the program's own tab; then on the
// connection they worked on before.
struct KaoAdministrator {
    KaoAdministrator() : prije(framework::shellHooks().connMain) {
        framework::shellHooks().connMain = &testsupport::connOwner();
    }
    ~KaoAdministrator() { framework::shellHooks().connMain = prije; }
    KaoAdministrator(const KaoAdministrator&) = delete;
    KaoAdministrator& operator=(const KaoAdministrator&) = delete;
    ado::TADOConnection* const prije;
};

// A row typed into the register's window `f` and saved: its fields set in their order as the
// administrator types them, then the window's save with its rules; its key, empty after a refusal
// (which fails the test with the window's message shown on `seam`).
template <class F>
QString upisi(testsupport::ScriptedDialogs& seam, F& f,
              const std::vector<std::pair<QString, QVariant>>& polja) {
    const qsizetype bilo = seam.shown().size();
    f.dbnCommand->Button(framework::nbInsert)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsInsert) << seam.lastText().toStdString();
    if (f.qMain->State() != ado::dsInsert)
        return {};
    framework::Guard([&] {
        for (const auto& [polje, vrijednost] : polja)
            f.qMain->FieldByName(polje).SetValue(vrijednost);
    });
    f.dbnPC->Button(framework::nbPost)->click();
    if (f.qMain->State() != ado::dsBrowse) {
        ADD_FAILURE()
            << polja.front().second.toString().toStdString() << " not saved: "
            << (seam.shown().size() > bilo ? seam.shown().at(bilo).text : QString("?")).toStdString();
        seam.answer(QMessageBox::No);
        framework::Guard([&] { f.qMain->Cancel(); });
        return {};
    }
    return QUuid::fromString(f.qMain->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
}

// The row's non-empty values typed in as `upisi` types them, its name first.
template <class F> QString upisiRed(testsupport::ScriptedDialogs& seam, F& f, const masterdata::Zapis& z) {
    std::vector<std::pair<QString, QVariant>> polja;
    for (const char* prvo : {"Naziv", "Naziv1"})
        if (z.contains(prvo))
            polja.emplace_back(prvo, z.value(prvo));
    for (auto i = z.cbegin(); i != z.cend(); ++i)
        if (!i.value().isEmpty() && i.key() != "Naziv" && i.key() != "Naziv1")
            polja.emplace_back(i.key(), i.value());
    return upisi(seam, f, polja);
}

// The administrator enters the entity of the row in the entities' register, then its main account
// (`racun` at the bank of `swift`, none when empty) on the window's page of accounts, each saved by
// the window with its rules. Its ID.
inline QString subjektURegistru(const masterdata::Zapis& z, const QString& racun, const QString& swift,
                                testsupport::ScriptedDialogs& seam) {
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    const KaoAdministrator admin;
    std::unique_ptr<masterdata::TfrmRadneOrganizacije> f(dynamic_cast<masterdata::TfrmRadneOrganizacije*>(
        registar.create("TfrmRadneOrganizacije", nullptr, {})));
    EXPECT_TRUE(f) << "the entities' register did not open";
    if (!f)
        return QString();
    f->RunCreate();
    f->show();
    const QString subjekt = upisiRed(seam, *f, z);
    if (!subjekt.isEmpty() && !racun.isEmpty()) {
        f->qRacuni->Append();
        framework::Guard([&] {
            f->qRacuni->FieldByName("Broj").SetAsString(racun);
            f->qRacuni->FieldByName("SWIFT").SetAsString(swift);
            f->qRacuni->FieldByName("Glavni").SetValue(1);
            f->qRacuni->Post();
        });
        EXPECT_EQ(f->qRacuni->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    return subjekt;
}

// A partner of the entity `ro` in the country `drzava` (its ID) saved in the partners' register by
// the administrator.
inline QString partnerURegistru(const QString& ro, const QString& naziv, const QString& oib,
                                const QString& drzava, testsupport::ScriptedDialogs& seam) {
    const KaoAdministrator admin;
    masterdata::TfrmMaticniPoslovniPartneri f(nullptr, QString(), ro);
    f.RunCreate();
    f.show();
    return upisi(seam, f, {{"Naziv1", naziv}, {"PorezniBroj", oib}, {"DrzavaID", drzava}});
}

using PoljeObrascaPDV = std::pair<const char*, const char*>;

// The VAT return of the module for the period made by its form (kept among `prozori`): opened
// (`otvoren` sees it once shown), filled, each field of `ocekivano` holding its text, then its XML
// file written, valid against the schema ObrazacPDV v11.0 and read into `xml`.
inline void
obrazacPDV(std::vector<std::unique_ptr<QWidget>>& prozori, testsupport::ScriptedDialogs& seam,
           const QString& modul, const QDate& od, const QDate& doDatuma,
           std::span<const PoljeObrascaPDV> ocekivano, QByteArray& xml,
           const std::function<void(tax::TfrmZajednickiIspis_ObrazacPDV_v202601&)>& otvoren = {}) {
    auto* f = new tax::TfrmZajednickiIspis_ObrazacPDV_v202601(nullptr, modul, "PDV");
    prozori.emplace_back(f);
    f->RunCreate();
    f->show();
    if (otvoren)
        otvoren(*f);
    f->dtpDatumOd->SetDate(od);
    f->dtpDatumDo->SetDate(doDatuma);
    f->btnPopuniObrazac->click();
    for (const auto& [polje, tekst] : ocekivano)
        EXPECT_EQ(f->Polje(QString::fromLatin1(polje))->text().toStdString(), tekst) << polje;
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().startsWith("XML datoteka je formirana.")) << seam.lastText().toStdString();
    ASSERT_TRUE(QFile::exists(f->DatotekaXml()));
    EXPECT_EQ(testsupport::greskeSheme(f->DatotekaXml(), qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                             "/xsd/pdv-v11-0/ObrazacPDV-v11-0.xsd"),
              QString());
    QFile d(f->DatotekaXml());
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    xml = d.readAll();
}

} // namespace godinatest
