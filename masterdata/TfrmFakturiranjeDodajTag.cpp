/*
 * Lists the classifiers with their tags in a modal window and returns the tags of the row the user
 * confirms. The query is set up in the constructor but opened in FormShow, and the caller reads
 * Tagovi after the window has closed with mrOk.
 */
#include "masterdata/TfrmFakturiranjeDodajTag.h"

#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace masterdata {

TfrmFakturiranjeDodajTag::TfrmFakturiranjeDodajTag(QWidget* owner) : TfrmInheritForm(owner) {
    setObjectName("frmFakturiranjeDodajTag");
    SetCaption("Fakturiranje - Tagovi");
    qMain = AddQuery("qMain");
    qMain->SetConnection(framework::shellHooks().connMain);
    qMain->SQL.SetText("SELECT ID, Oznaka, Naziv, Tagovi FROM FakturiranjeKlasifikatori ORDER BY Naziv");
    qMain->SetReadOnly(true);
    dsMain = AddDataSource(qMain);
    auto* main = new QVBoxLayout(this);
    auto* lista = new QWidget(this);
    main->addWidget(lista);
    grdMain = Grid(lista, dsMain, "grdMain");
    grdMain->SetEditing(false);
    auto* gumbi = new QHBoxLayout;
    main->addLayout(gumbi);
    btnPotvrdi = new QPushButton("&Potvrdi");
    btnOdustani = new QPushButton("&Odustani");
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // Cancelling leaves Tagovi untouched, so the caller has to look at the modal result before
    // using it.
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
}

void TfrmFakturiranjeDodajTag::FormShow() {
    TfrmInheritForm::FormShow();
    // Columns below works on the fields of the query, so the query is opened first.
    qMain->Open();
    Columns(qMain, {{"ID", ""}, {"Oznaka", ""}, {"Naziv", "Naziv"}, {"Tagovi", "Tagovi"}});
    grdMain->setFocus();
}

void TfrmFakturiranjeDodajTag::btnPotvrdiClick() {
    // With no row to read, the window still closes with OK and an empty text, which replaces
    // whatever Tagovi held before.
    Tagovi = qMain->Active() && !qMain->IsEmpty() ? qMain->FieldByName("Tagovi").AsString() : QString();
    done(framework::mrOk);
}

} // namespace masterdata
