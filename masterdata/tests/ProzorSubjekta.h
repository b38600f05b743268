#pragma once

// The business entity's window "Radne organizacije" as the administrator uses it in other
// modules' suites: opened on one entity (the important master data are his, so the suite's
// user gets that right), its fields typed in and saved.

#include "framework/FormRegistry.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Modul.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/TestDatabase.h"

#include <QList>
#include <QPair>
#include <QPushButton>
#include <QVariant>
#include <memory>

namespace masterdatatest {

// The window on the entity of that ID; empty when it cannot be opened or does not list it.
inline std::unique_ptr<masterdata::TfrmRadneOrganizacije> otvoriSubjekt(const QString& id) {
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    static framework::FormRegistry registar;
    static const bool registrirano = (masterdata::registriraj(registar), true);
    (void)registrirano;
    const QString kljuc = "{" + id.toUpper() + "}";
    std::unique_ptr<masterdata::TfrmRadneOrganizacije> f(dynamic_cast<masterdata::TfrmRadneOrganizacije*>(
        registar.create("TfrmRadneOrganizacije", nullptr, {})));
    if (!f)
        return f;
    f->TrenutnaRadnaOrganizacijaID = kljuc;
    f->RunCreate();
    f->show();
    if (!f->qMain->Locate("ID", kljuc, {}))
        f.reset();
    return f;
}

// The fields typed into the open window and saved; false, with the edit given up, when the window
// refuses them.
inline bool upisiPolja(masterdata::TfrmRadneOrganizacije& f, const QList<QPair<QString, QVariant>>& polja) {
    f.dbnCommand->Button(framework::nbEdit)->click();
    for (const auto& [stupac, vrijednost] : polja)
        f.qMain->FieldByName(stupac).SetValue(vrijednost);
    f.dbnPC->Button(framework::nbPost)->click();
    if (f.qMain->State() == ado::dsBrowse)
        return true;
    f.qMain->Cancel();
    return false;
}

} // namespace masterdatatest
