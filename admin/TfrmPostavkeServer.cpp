/*
 * Builds the form that holds the SQL server's name and guards when that name may be typed. The
 * constructor sets the query and places one bound edit box on the general tab; the base class does
 * the rest of the record handling. The insert and edit handlers run the base handler first, then
 * add their own rule. They share the edit box's enabled state: editing may lock it, inserting
 * opens it again.
 */
#include "admin/TfrmPostavkeServer.h"

#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace admin {

namespace {

const char* const kPomocNaziva =
    "Za obavljanje izvoza i uvoza podataka potrebno je postaviti naziv SQL servera kako bi svi podaci "
    "nastali "
    "ili ažurirani na pojedinom SQL serveru dobili jedinstvenu identifikaciju mjesta nastanka ili "
    "ažuriranja.\r\n\r\nPrimjer:\r\n   SQL server centralnog računala možete nazvati Server\r\n   a SQL "
    "servere "
    "po trgovinama npr. T01, T02, itd.\r\n\r\nPOZOR!\r\n   Nakon što ste jednom postavili naziv SQL servera "
    "i "
    "počeli s razmjenom podataka,    svaka izmjena toga naziva prouzročila bi neispravan prijenos ili "
    "gubitak "
    "podataka!";

} // namespace

TfrmPostavkeServer::TfrmPostavkeServer(QWidget* owner) : TfrmInheritAzuriranje(owner, QString()) {
    setObjectName(QStringLiteral("frmPostavkeServer"));
    SetCaption(QStringLiteral("Postavke servera"));
    qMain->SQL.SetText(
        QStringLiteral("SELECT ID, Naziv, InsertTime, InsertUser, UpdateTime, UpdateUser FROM PostavkeServer "
                       "ORDER BY Naziv"));
    // Set as a handler, so the column captions are applied again after each opening of the query.
    qMain->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"Naziv", "Naziv"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };
    auto* grupa = new QGroupBox(QStringLiteral("SQL server"), tsOpcenito);
    auto* fl = new QFormLayout(grupa);
    if (!tsOpcenito->layout())
        new QVBoxLayout(tsOpcenito);
    tsOpcenito->layout()->addWidget(grupa);
    edtNaziv = Edit(grupa, dsMain, QStringLiteral("Naziv"), QStringLiteral("Naziv SQL servera:"));
    edtNaziv->setObjectName(QStringLiteral("edtNaziv"));
    edtNaziv->setMaxLength(50);
    // The label is looked up in the group's form layout, so the edit must already have been added
    // there; the lookup gives null when the row has no QLabel.
    lblNaziv = qobject_cast<QLabel*>(fl->labelForField(edtNaziv));
    if (lblNaziv) {
        lblNaziv->setObjectName(QStringLiteral("lblNaziv"));
        lblNaziv->setStyleSheet(QStringLiteral("color: maroon; text-decoration: underline;"));
        lblNaziv->installEventFilter(this);
    }
}

// A QLabel has no clicked signal, so the help opens on the mouse release caught here. Returning
// true consumes that event; the others go on to the base class.
bool TfrmPostavkeServer::eventFilter(QObject* o, QEvent* e) {
    if (o == lblNaziv && e->type() == QEvent::MouseButtonRelease) {
        framework::ShowMessage(QString::fromUtf8(kPomocNaziva));
        return true;
    }
    return TfrmInheritAzuriranje::eventFilter(o, e);
}

void TfrmPostavkeServer::qMainBeforeInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforeInsert(d);
    // One name per SQL server.
    if (qMain->Connection()->ExecuteScalar(QStringLiteral("SELECT count(*) FROM PostavkeServer")).toInt() >
        0) {
        framework::ShowMessage(
            QStringLiteral("Na razini jednog SQL servera može se definirati samo jedan naziv!"));
        if (edtNaziv->isEnabled() && edtNaziv->isVisible())
            edtNaziv->setFocus();
        // Abort leaves by an exception, so the message and the focus change must come before it.
        ado::Abort();
    }
}

// Undoes the lock that an earlier edit of a named row may have left on the box.
void TfrmPostavkeServer::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    edtNaziv->setEnabled(true);
}

void TfrmPostavkeServer::qMainAfterEdit(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterEdit(d);
    // A saved name is not changed here: the data exchange knows the server by it.
    edtNaziv->setEnabled(d.FieldByName("Naziv").AsString().isEmpty());
}

} // namespace admin
