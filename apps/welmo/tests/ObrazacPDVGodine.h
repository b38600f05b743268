#pragma once

// The steps the year suites share: the entity entered in the entities' register with its Zagreb
// offices, and the VAT return made, compared and written by its form.

#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "masterdata/PravilaPoslovnogSubjekta.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/ShemaXML.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QPushButton>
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
template <class Id> sales::Zapis uZagrebu(sales::Zapis z, const QString& oblik, Id id) {
    z.insert("PostaID", id("Poste", "Broj = '10000'"));
    z.insert("OblikRadneOrganizacijeID", id("ObliciRadnihOrganizacija", "Naziv = '" + oblik + "'"));
    z.insert("PoreznaUpravaIspostavaID", id("PorezneUpraveIspostave", "Naziv = 'Ispostava Zagreb - Centar'"));
    return z;
}

// The entity's row completed as `uZagrebu` completes it, passed by the entities' register's rules
// on `pravila` and saved by `spremi`; its ID.
template <class Id, class Spremi>
QString spremiSubjekt(ado::TADOConnection& pravila, sales::Zapis z, const QString& oblik, Id id,
                      Spremi spremi) {
    z = uZagrebu(std::move(z), oblik, id);
    const QList<sales::Greska> greske = sales::PravilaPoslovnogSubjekta(pravila).ProvjeriSpremanje(z);
    EXPECT_TRUE(greske.isEmpty()) << sales::PravilaPoslovnogSubjekta::PorukaSpremanja(greske).toStdString();
    return spremi("RadneOrganizacije", z);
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
