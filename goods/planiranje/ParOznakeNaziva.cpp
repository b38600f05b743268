/*
 * Joins a code edit, a name edit and a pick button over one shared list query and remembers the ID
 * of the chosen row apart from the row the query stands on. Text changes in the edits lead to
 * zapamti, which takes over the current row's ID; Kljuc then answers from that memory, so later
 * movement in the list does not alter the choice. Filling from code goes through prikaziRed or
 * Isprazni, where puni_ holds back promijenjen. The list has to be open before a row can be shown,
 * which Otvori sees to.
 */
#include "goods/planiranje/ParOznakeNaziva.h"

#include "documents/Zajednicko.h"
#include "framework/Guard.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "platform/ado/TADOQuery.h"

#include <QHBoxLayout>
#include <QScopedValueRollback>

namespace goods::planiranje {

namespace {
// Cuts out the last "Naziv": "lePartnerNaziv" becomes "lePartner", and a name without it comes
// back unchanged. The callers then drop the two-letter prefix.
QString bezNaziva(const QString& ime) {
    QString s = ime;
    const qsizetype i = s.lastIndexOf(QLatin1String("Naziv"));
    if (i >= 0)
        s.remove(i, 5);
    return s;
}
} // namespace

// With no button name given, "lePartnerNaziv" yields "lbPartner"; a given name is used as it
// stands.
QString ParOznakeNaziva::ImeGumba(const OpisIzbora& opis) {
    return opis.gumb.isEmpty() ? QStringLiteral("lb") + bezNaziva(opis.naziv).mid(2) : opis.gumb;
}

QString ParOznakeNaziva::ImeListe(const OpisIzbora& opis) {
    return opis.lista.isEmpty() ? QStringLiteral("q") + bezNaziva(opis.naziv).mid(2) : opis.lista;
}

ParOznakeNaziva::ParOznakeNaziva(QWidget* roditelj, const OpisIzbora& opis, ado::TADOQuery* l)
    : QWidget(roditelj), lista(l) {
    setObjectName(opis.naziv + QStringLiteral("Par"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    // Made in the order the Tab key walks them: the code, then the name.
    if (!opis.oznaka.isEmpty())
        leOznaka = new framework::TKWLookupEdit(this);
    leNaziv = new framework::TKWLookupEdit(this);
    leNaziv->setObjectName(opis.naziv);
    leNaziv->LookupDataSet = lista;
    leNaziv->LookupResultField = QStringLiteral("Naziv");
    lbGumb = new framework::TKWLookupButton(this);
    lbGumb->setObjectName(ImeGumba(opis));
    lbGumb->LookupDataSet = lista;
    if (leOznaka) {
        leOznaka->setObjectName(opis.oznaka);
        leOznaka->LookupDataSet = lista;
        leOznaka->LookupResultField = QStringLiteral("Oznaka");
        leOznaka->LookupResultField2 = QStringLiteral("Naziv");
        leOznaka->Pair = leNaziv;
        leOznaka->setMaximumWidth(90);
        leNaziv->LookupResultField2 = QStringLiteral("Oznaka");
        leNaziv->Pair = leOznaka;
        lbGumb->LookupResultField = QStringLiteral("Oznaka");
        lbGumb->LookupResultField2 = QStringLiteral("Naziv");
        lbGumb->Edit1 = leOznaka;
        lbGumb->Edit2 = leNaziv;
        h->addWidget(leOznaka);
    } else {
        lbGumb->LookupResultField = QStringLiteral("Naziv");
        lbGumb->Edit1 = leNaziv;
    }
    h->addWidget(leNaziv, 1);
    h->addWidget(lbGumb);
    setFocusProxy(leOznaka ? leOznaka : leNaziv);
    // What the edits show is the choice: the row the list stood on when their text was last set. A
    // pick list left with "Odustani" leaves the list on whatever row the user moved to; that row is
    // not chosen.
    framework::On(leNaziv, &QLineEdit::textChanged, this, [this] {
        // The ID is stored before the signal goes out, so a slot that calls Kljuc() already reads
        // the new choice.
        zapamti();
        if (!puni_)
            emit promijenjen();
    });
    if (leOznaka)
        framework::On(leOznaka, &QLineEdit::textChanged, this, [this] { zapamti(); });
    for (framework::TKWLookupEdit* e : {leOznaka, leNaziv})
        if (e)
            framework::On(e, &QLineEdit::editingFinished, this, [this] { emit izabran(); });
    // The form's handlers of the button run after the pick list.
    framework::On(lbGumb, &QPushButton::clicked, this, [this] {
        // After a row was taken, the edits match the current row and its ID is stored. After a
        // cancelled pick they do not, so the list is moved back to the remembered row and the
        // edits and the list agree again before izabran is sent.
        if (prikazujeTekuciRed())
            zapamti();
        else if (!izabrani_.isEmpty() && lista->Active())
            lista->Locate(QStringLiteral("ID"), izabrani_);
        emit izabran();
    });
}

// An empty or blank name means no choice, whatever row the list stands on; so do a closed and an
// empty list.
void ParOznakeNaziva::zapamti() {
    izabrani_ = !leNaziv->text().trimmed().isEmpty() && lista->Active() && !lista->IsEmpty()
                    ? documents::ID(lista->FieldByName(QStringLiteral("ID")).Value())
                    : QString();
}

bool ParOznakeNaziva::prikazujeTekuciRed() const {
    if (!lista->Active() || lista->IsEmpty())
        return false;
    return lista->FieldByName(QStringLiteral("Naziv")).AsString() == leNaziv->text() &&
           (!leOznaka || lista->FieldByName(QStringLiteral("Oznaka")).AsString() == leOznaka->text());
}

// The filter is dropped first, so a narrowing left by SamoJedinicaRadneStanice does not outlive
// the reopening.
void ParOznakeNaziva::Otvori() {
    lista->SetFiltered(false);
    lista->Close();
    lista->Open();
    Isprazni();
}

QString ParOznakeNaziva::Kljuc() const {
    return leNaziv->text().trimmed().isEmpty() ? QString() : izabrani_;
}

QString ParOznakeNaziva::Naziv() const {
    return leNaziv->text();
}

int ParOznakeNaziva::BrojRedova() const {
    return lista->Active() ? lista->RecordCount() : 0;
}

// The code is filled in silence and the name afterwards, so promijenjen can come from the name
// edit's own change. QLineEdit reports no change when the same text is set again, hence the
// closing zapamti: moving between two rows of equal name still updates the ID.
void ParOznakeNaziva::prikaziRed() {
    const bool ima = lista->Active() && !lista->IsEmpty();
    {
        const QScopedValueRollback<bool> tiho(puni_, true);
        if (leOznaka)
            leOznaka->setText(ima ? lista->FieldByName(QStringLiteral("Oznaka")).AsString() : QString());
    }
    leNaziv->setText(ima ? lista->FieldByName(QStringLiteral("Naziv")).AsString() : QString());
    zapamti();
}

// On false the edits and the remembered ID stay as they were.
bool ParOznakeNaziva::Postavi(const QString& id) {
    if (id.isEmpty() || !lista->Active() || !lista->Locate(QStringLiteral("ID"), id))
        return false;
    prikaziRed();
    return true;
}

void ParOznakeNaziva::PostaviPrvi() {
    if (!lista->Active() || lista->IsEmpty())
        return;
    lista->First();
    prikaziRed();
}

// Clearing the code edit first can make zapamti store the current row once more, since the name is
// still filled; izabrani_ is therefore cleared last.
void ParOznakeNaziva::Isprazni() {
    const QScopedValueRollback<bool> tiho(puni_, true);
    if (leOznaka)
        leOznaka->clear();
    leNaziv->clear();
    izabrani_.clear();
}

// False means the list is closed or the workstation's rules did not narrow it, and the shown
// choice is left alone.
bool ParOznakeNaziva::SamoJedinicaRadneStanice(const funkcije::PravilaRadneStanice& pravila) {
    if (!lista->Active() || !funkcije::FiltrirajPoPoslovnojJedinici(pravila, *lista))
        return false;
    if (lista->IsEmpty())
        Isprazni();
    else
        PostaviPrvi();
    return true;
}

} // namespace goods::planiranje
