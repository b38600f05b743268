/*
 * Builds a row of an optional code edit, a name edit and a "..." button over one lookup query, and
 * reads the choice back from that query. The edits hold only text, while the ID comes from the
 * query's current row, so text and row have to be moved together.
 */
#include "documents/Kontrole.h"

#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOQuery.h"

#include <QHBoxLayout>

namespace documents {

Izbor NapraviIzbor(QWidget* roditelj, ado::TADOQuery* upit, const QString& stupacOznake,
                   const QString& stupacNaziva) {
    Izbor i;
    i.upit = upit;
    i.stupacOznake = stupacOznake;
    i.stupacNaziva = stupacNaziva;
    i.red = new QWidget(roditelj);
    auto* l = new QHBoxLayout(i.red);
    l->setContentsMargins(0, 0, 0, 0);
    i.naziv = new framework::TKWLookupEdit(i.red);
    i.naziv->LookupDataSet = upit;
    i.naziv->LookupResultField = stupacNaziva;
    if (!stupacOznake.isEmpty()) {
        i.oznaka = new framework::TKWLookupEdit(i.red);
        i.oznaka->setMaximumWidth(90);
        i.oznaka->LookupDataSet = upit;
        i.oznaka->LookupResultField = stupacOznake;
        i.oznaka->LookupResultField2 = stupacNaziva;
        // The edits are wired crosswise: each one's second result field is the other's column.
        i.oznaka->Pair = i.naziv;
        i.naziv->LookupResultField2 = stupacOznake;
        i.naziv->Pair = i.oznaka;
        l->addWidget(i.oznaka);
    }
    l->addWidget(i.naziv, 1);
    i.gumb = new framework::TKWLookupButton(i.red);
    i.gumb->setText(QStringLiteral("..."));
    i.gumb->setMaximumWidth(30);
    i.gumb->LookupDataSet = upit;
    i.gumb->LookupResultField = stupacNaziva;
    i.gumb->Edit1 = i.naziv;
    if (i.oznaka) {
        i.gumb->LookupResultField2 = stupacOznake;
        i.gumb->Edit2 = i.oznaka;
    }
    l->addWidget(i.gumb);
    return i;
}

void Izbor::Prikazi() const {
    if (!upit || !upit->Active() || upit->IsEmpty()) {
        Isprazni();
        return;
    }
    naziv->setText(upit->FieldByName(stupacNaziva).AsString());
    if (oznaka)
        oznaka->setText(upit->FieldByName(stupacOznake).AsString());
}

void Izbor::Isprazni() const {
    naziv->clear();
    if (oznaka)
        oznaka->clear();
}

bool Izbor::Prazan() const {
    return naziv->text().trimmed().isEmpty();
}

bool Izbor::Postavi(const QString& id) const {
    // A successful Locate has already moved the current row, so Prikazi reads the one found.
    if (!id.isEmpty() && upit && upit->Active() && upit->Locate(QStringLiteral("ID"), id)) {
        Prikazi();
        return true;
    }
    Isprazni();
    return false;
}

QString Izbor::ID() const {
    // Isprazni leaves the query's row where it is, so the empty name has to be tested first;
    // otherwise an emptied choice would still give the ID of that row.
    if (Prazan() || !upit || !upit->Active() || upit->IsEmpty())
        return {};
    return upit->FieldByName(QStringLiteral("ID")).AsString();
}

} // namespace documents
