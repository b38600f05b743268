/*
 * Builds the common frame of a quick-add dialog around one row in qMain and routes its buttons and
 * keys. The constructor sets the query's connection and SQL but does not open it or insert a row.
 * Confirming is left to the subclass through btnPotvrdiClick, while giving up and closing undo the
 * row here.
 */
#include "masterdata/TfrmBrzoDodavanje.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/ShellHooks.h"
#include "funkcije/Numeracija.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace masterdata {

TfrmBrzoDodavanje::TfrmBrzoDodavanje(QWidget* owner, const QString& tablica, const QString& sql)
    : TfrmInheritForm(owner), tablica_(tablica) {
    qMain = AddQuery("qMain");
    qMain->SetConnection(framework::shellHooks().connMain);
    qMain->SQL.SetText(sql);
    dsMain = AddDataSource(qMain);
    auto* main = new QVBoxLayout(this);
    // The fields' panel goes into the layout before the buttons, so what a subclass later adds to
    // polja appears above them.
    polja = new QWidget(this);
    main->addWidget(polja);
    Edit(polja, dsMain, "Oznaka", "Oznaka:");
    auto* oznake = Row(polja, new QWidget);
    auto* o = new QHBoxLayout(oznake);
    o->setContentsMargins(0, 0, 0, 0);
    btnPrvaSlobodna = new QPushButton("S");
    btnPrvaSlobodna->setToolTip("Inicijaliziraj prvu slobodnu oznaku");
    btnSljedeca = new QPushButton("+");
    btnSljedeca->setToolTip("Inicijaliziraj sljedeću oznaku");
    o->addWidget(btnPrvaSlobodna);
    o->addWidget(btnSljedeca);
    o->addStretch();
    auto* gumbi = new QHBoxLayout;
    main->addLayout(gumbi);
    btnPotvrdi = new QPushButton("&Potvrdi");
    btnOdustani = new QPushButton("&Odustani");
    // Enter in an edit of a Qt dialog can press an auto-default button; switching that off keeps
    // Enter from numbering, confirming or cancelling by accident.
    for (QPushButton* b : {btnPrvaSlobodna, btnSljedeca, btnPotvrdi, btnOdustani})
        b->setAutoDefault(false);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    framework::On(btnPrvaSlobodna, &QPushButton::clicked, this,
                  [this] { qMain->FieldByName("Oznaka").SetAsString(Oznaka(1)); });
    framework::On(btnSljedeca, &QPushButton::clicked, this,
                  [this] { qMain->FieldByName("Oznaka").SetAsString(Oznaka(2)); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] {
        // Cancel is called just in an edit mode, so a row that is merely being browsed is left
        // alone.
        if (ado::InEditModes(qMain->State()))
            qMain->Cancel();
        done(framework::mrCancel);
    });
}

// Needs qMain's connection, which the constructor sets before the buttons can call this.
QString TfrmBrzoDodavanje::Oznaka(int nacin) const {
    return funkcije::DajSljedeciBrojOznake(*qMain->Connection(), tablica_, "Oznaka", QString(), QString(),
                                           nacin, QString());
}

void TfrmBrzoDodavanje::FormClose(framework::TCloseAction& action) {
    // Narrower than the cancel button: a row in dsInsert is dropped, an existing row under edit is
    // not.
    if (qMain->State() == ado::dsInsert)
        qMain->Cancel();
    TfrmInheritForm::FormClose(action);
}

void TfrmBrzoDodavanje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    // The base class gets the key first and by reference, so a key it changes is tested here with
    // its new value.
    if (key == Qt::Key_F12 || key == Qt::Key_PageDown)
        btnPotvrdiClick();
}

} // namespace masterdata
