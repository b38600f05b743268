/*
 * Modal picker over the caller's query: an edit bound to one field through dsLookup, and a button
 * that opens TfrmLookup on qLookup. The caller sets the public members after construction and
 * before showing, because showEvent() binds the edit from them.
 */
#include "framework/TfrmPorukaLookup.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TfrmLookup.h"
#include "platform/ado/TADOQuery.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace framework {

TfrmPorukaLookup::TfrmPorukaLookup(QWidget* owner) : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Odabir"));
    auto* main = new QVBoxLayout(this);
    gbLookup = new QGroupBox(QStringLiteral("Odaberite:"), this);
    auto* g = new QHBoxLayout(gbLookup);
    dbedtLookup = new TDBEdit(gbLookup);
    btnLookup = new QPushButton(QStringLiteral("..."), gbLookup);
    // Keeps the "..." button from becoming the default and opening the lookup on Enter.
    btnLookup->setAutoDefault(false);
    g->addWidget(dbedtLookup, 1);
    g->addWidget(btnLookup);
    main->addWidget(gbLookup);
    DodajGumbe(main, btnPrihvati, btnOdustani, mrOk, mrCancel);
    On(btnLookup, &QPushButton::clicked, this, [this] { btnLookupClick(); });
}

void TfrmPorukaLookup::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    const int skala = shellHooks().SkalaEkrana();
    if (skala > 0)
        resize(size() * skala / 100);
    // A caption that is empty or only spaces keeps the title set in the constructor.
    if (!gbLookupCaption.trimmed().isEmpty())
        gbLookup->setTitle(gbLookupCaption);
    dbedtLookup->SetDataSource(dsLookup);
    dbedtLookup->SetDataField(Field);
    dbedtLookup->setFocus();
}

void TfrmPorukaLookup::btnLookupClick() {
    TfrmLookup dlg(this);
    dlg.setWindowTitle(QStringLiteral("Odabir polja: ") + Field);
    dlg.SetLookupDataSet(qLookup);
    // The modal result is not used; the query's current row carries the choice.
    ShowModal(dlg);
}

} // namespace framework
