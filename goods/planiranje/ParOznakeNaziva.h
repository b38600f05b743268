#pragma once

#include <QWidget>

namespace ado {
class TADOQuery;
} // namespace ado

namespace framework {
class TKWLookupButton;
class TKWLookupEdit;
} // namespace framework

namespace funkcije {
struct PravilaRadneStanice;
} // namespace funkcije

namespace goods::planiranje {

// The names of a choice's controls and of its list: the name edit, the code edit (none when empty),
// the "..." button ("lb" and the name edit's name without "le" and "Naziv" when empty) and the list's
// query ("q" and the same when empty).
struct OpisIzbora {
    QString naziv;
    QString oznaka = {};
    QString gumb = {};
    QString lista = {};
};

// A choice from a list of rows (ID, Naziv and, with a code edit, Oznaka): the code edit and the name
// edit over the one list, each completing what is typed and filling the other, and the "..." button
// of the pick list beside them. The chosen row is the row the list stood on when the edits were last
// filled, by typing, by the pick list or by the form.
class ParOznakeNaziva : public QWidget {
    Q_OBJECT
public:
    ParOznakeNaziva(QWidget* roditelj, const OpisIzbora& opis, ado::TADOQuery* lista);

    ado::TADOQuery* lista;
    framework::TKWLookupEdit* leOznaka = nullptr;
    framework::TKWLookupEdit* leNaziv;
    framework::TKWLookupButton* lbGumb;

    // The button's and the list's names a description leaves to the name edit's.
    static QString ImeGumba(const OpisIzbora& opis);
    static QString ImeListe(const OpisIzbora& opis);

    // The list read anew, nothing chosen.
    void Otvori();
    // The chosen row's ID, empty when none.
    QString Kljuc() const;
    QString Naziv() const;
    int BrojRedova() const;
    // Shows the row of that ID; whether it is listed.
    bool Postavi(const QString& id);
    // Shows the first row, when there is one.
    void PostaviPrvi();
    void Isprazni();
    // On a remote workstation bound to one unit the list keeps that unit alone and shows it (empty
    // when the list does not hold it); whether the list was narrowed.
    bool SamoJedinicaRadneStanice(const funkcije::PravilaRadneStanice& pravila);

signals:
    // The shown choice changed, by typing, by the pick list or by the form.
    void promijenjen();
    // The user chose from the pick list or left an edit.
    void izabran();

private:
    void prikaziRed();
    // The list's current row taken as the choice (none while the name edit is empty).
    void zapamti();
    // Whether the edits show the list's current row.
    bool prikazujeTekuciRed() const;
    bool puni_ = false;
    QString izabrani_;
};

} // namespace goods::planiranje
