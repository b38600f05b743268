/*
 * Ties lookup edits and a button to one shared query and turns the name on show back into a row
 * key. A change by the user reaches the owner through a callback, while a flag raised during
 * filling by code keeps that callback silent. The key is not stored: it is worked out from the
 * name and the query's cursor each time it is asked for, so the query has to be open by then and
 * its cursor may move.
 */
#include "reception/OdabirOznakeINaziva.h"

#include "framework/Guard.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QScopedValueRollback>

namespace reception {

// This object is a child of vlasnik and is deleted with it; the query is borrowed and must stay
// alive as long as the selector is used.
OdabirOznakeINaziva::OdabirOznakeINaziva(QWidget* vlasnik, ado::TADOQuery* q, const QString& ime)
    : QObject(vlasnik), upit(q) {
    oznaka = new framework::TKWLookupEdit(vlasnik);
    naziv = new framework::TKWLookupEdit(vlasnik);
    gumb = new framework::TKWLookupButton(vlasnik);
    oznaka->setObjectName(QStringLiteral("le") + ime + QStringLiteral("Oznaka"));
    naziv->setObjectName(QStringLiteral("le") + ime + QStringLiteral("Naziv"));
    gumb->setObjectName(QStringLiteral("lb") + ime);
    oznaka->LookupDataSet = naziv->LookupDataSet = gumb->LookupDataSet = upit;
    oznaka->LookupResultField = QStringLiteral("Oznaka");
    oznaka->LookupResultField2 = QStringLiteral("Naziv");
    oznaka->Pair = naziv;
    naziv->LookupResultField = QStringLiteral("Naziv");
    naziv->LookupResultField2 = QStringLiteral("Oznaka");
    naziv->Pair = oznaka;
    gumb->LookupResultField = QStringLiteral("Oznaka");
    gumb->LookupResultField2 = QStringLiteral("Naziv");
    gumb->Edit1 = oznaka;
    gumb->Edit2 = naziv;
    oznaka->setMaximumWidth(90);
    // The code edit has no handler of its own: a typed code is noticed through the name that the
    // pairing fills in.
    framework::On(naziv, &QLineEdit::textChanged, this, [this] {
        if (!punjenje_ && promijenjen)
            promijenjen();
    });
    // A chosen row with the same name as the shown one still counts as a choice.
    framework::On(gumb, &QPushButton::clicked, this, [this] {
        if (!punjenje_ && promijenjen)
            promijenjen();
    });
}

QString OdabirOznakeINaziva::ID() {
    const QString n = naziv->text().trimmed();
    if (n.isEmpty() || !upit->Active() || upit->IsEmpty())
        return {};
    // The cursor's row is tried first, so of two rows with the same name the one just picked wins;
    // Locate runs only when the names differ.
    if (upit->FieldByName(QStringLiteral("Naziv")).AsString().trimmed() != n &&
        !upit->Locate(QStringLiteral("Naziv"), n))
        return {};
    return upit->FieldByName(QStringLiteral("ID")).AsString();
}

void OdabirOznakeINaziva::Postavi(const QString& id) {
    // Setting the texts fires textChanged; the flag mutes it, and the rollback restores it on
    // every way out, exceptions included.
    const QScopedValueRollback<bool> tiho(punjenje_, true);
    if (!id.isEmpty() && upit->Active() && upit->Locate(QStringLiteral("ID"), id)) {
        oznaka->setText(upit->FieldByName(QStringLiteral("Oznaka")).AsString());
        naziv->setText(upit->FieldByName(QStringLiteral("Naziv")).AsString());
    } else {
        oznaka->clear();
        naziv->clear();
    }
}

void OdabirOznakeINaziva::Isprazni() {
    Postavi({});
}

// The name column is a parameter, but the query must also have an ID column, which ID() reads.
OdabirNaziva::OdabirNaziva(QWidget* vlasnik, ado::TADOQuery* q, const QString& p, const QString& imeEdita,
                           const QString& imeGumba)
    : QObject(vlasnik), upit(q), polje(p) {
    naziv = new framework::TKWLookupEdit(vlasnik);
    gumb = new framework::TKWLookupButton(vlasnik);
    naziv->setObjectName(imeEdita);
    gumb->setObjectName(imeGumba);
    naziv->LookupDataSet = gumb->LookupDataSet = upit;
    naziv->LookupResultField = gumb->LookupResultField = polje;
    gumb->Edit1 = naziv;
    framework::On(naziv, &QLineEdit::textChanged, this, [this] {
        if (!punjenje_ && promijenjen)
            promijenjen();
    });
    framework::On(gumb, &QPushButton::clicked, this, [this] {
        if (!punjenje_ && promijenjen)
            promijenjen();
    });
}

QString OdabirNaziva::ID() {
    const QString n = Tekst();
    if (n.isEmpty() || !upit->Active() || upit->IsEmpty())
        return {};
    if (upit->FieldByName(polje).AsString().trimmed() != n && !upit->Locate(polje, n))
        return {};
    return upit->FieldByName(QStringLiteral("ID")).AsString();
}

QString OdabirNaziva::Tekst() const {
    return naziv->text().trimmed();
}

void OdabirNaziva::Isprazni() {
    const QScopedValueRollback<bool> tiho(punjenje_, true);
    naziv->clear();
}

} // namespace reception
