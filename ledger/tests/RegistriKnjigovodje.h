#pragma once
// The ledger's own rows a bookkeeper adds in its windows, over the session's connection: an account
// in the chart window, a voucher kind in the voucher kinds' register and a VAT book in the books'
// register of its kind. Header only; each returns the row's key as the database gives it, after a
// failure naming the window's message when the window did not save it.
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "ledger/Registri.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "ledger/tests/KontaUPlanu.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ScriptedDialogs.h"

#include <QMessageBox>
#include <QString>
#include <gtest/gtest.h>

namespace ledgertest {

// The key of a row by its name on the session's connection; a missing one fails the test.
inline QString redPoNazivu(const QString& tablica, const QString& naziv) {
    const QString id = framework::shellHooks()
                           .connMain
                           ->ExecuteScalar("SELECT ID FROM " + tablica +
                                           " WHERE Naziv = " + rtl::QuotedStr(naziv) + " LIMIT 1")
                           .toString();
    EXPECT_FALSE(id.isEmpty()) << "no row of " << tablica.toStdString() << " named " << naziv.toStdString();
    return id;
}

// An account of the number and name added in the chart window, of the shipped kind named
// ("Analitički" or "Sintetički"; none: the window's default).
inline QString kontoUProzoru(const QString& broj, const QString& naziv, const QString& vrsta = {}) {
    PoljaKonta polja{{QStringLiteral("Konto"), broj}, {QStringLiteral("Naziv"), naziv}};
    if (!vrsta.isEmpty())
        polja.emplace_back(QStringLiteral("VrstaKontaID"), redPoNazivu(QStringLiteral("VrsteKonta"), vrsta));
    return kontaUPlanu(*framework::shellHooks().connMain, {{broj, polja}}).value(0);
}

// A voucher kind of the name added in the voucher kinds' register: of the shipped description
// ("URA", "IRA" ...) and the debit type.
inline QString vrstaTemeljniceURegistru(const QString& naziv, const QString& opis) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    const QString opisID = redPoNazivu(QStringLiteral("OpisiDokumenataKnjizenja"), opis);
    const QString tipID = redPoNazivu(QStringLiteral("TipoviDokumenataKnjizenja"), QStringLiteral("Dugovni"));
    masterdata::TfrmSifarnik f(nullptr, QStringLiteral("Financijsko knjigovodstvo"),
                               ledger::OpisDokumenata());
    f.RunCreate();
    f.show();
    f.dbnCommand->Button(framework::nbInsert)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsInsert)
        << naziv.toStdString() << ": " << poruke.lastText().toStdString();
    framework::Guard([&] {
        f.qMain->FieldByName("Naziv").SetAsString(naziv);
        f.qMain->FieldByName("OpisDokumentaKnjizenjaID").SetAsString(opisID);
        f.qMain->FieldByName("TipDokumentaKnjizenjaID").SetAsString(tipID);
    });
    f.dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse)
        << naziv.toStdString() << ": " << poruke.lastText().toStdString();
    return redPoNazivu(QStringLiteral("FinancijskoDokumentiKnjizenja"), naziv);
}

// A VAT book of the name added in the register of the books of its kind ("IRA" or "URA").
inline QString knjigaURegistru(const QString& vrsta, const QString& naziv) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    ledger::pdv::TfrmFinancijskoKnjige f(nullptr, QStringLiteral("Financijsko knjigovodstvo"), vrsta);
    f.RunCreate();
    f.show();
    framework::Guard([&] {
        f.qMain->Append();
        f.qMain->FieldByName("Naziv").SetAsString(naziv);
        poruke.answer(QMessageBox::Yes, QString::fromUtf8("Želite spremiti promjene?"));
        f.qMain->Post();
    });
    return redPoNazivu(QStringLiteral("PorezneKnjige"), naziv);
}

} // namespace ledgertest
