#pragma once

// A code and its name chosen from one list: two lookup edits that complete each other (the code
// and the name) and the "..." button, over a query of the rows' ID, Oznaka and Naziv; and one
// name chosen from a list: a lookup edit and its button over a query of the rows' ID and name.

#include <QObject>
#include <QString>

#include <functional>

namespace ado {
class TADOQuery;
}
namespace framework {
class TKWLookupButton;
class TKWLookupEdit;
} // namespace framework

namespace reception {

class OdabirOznakeINaziva : public QObject {
public:
    // The edits and the button are named le<ime>Oznaka, le<ime>Naziv and lb<ime>; the query is
    // opened by the caller.
    OdabirOznakeINaziva(QWidget* vlasnik, ado::TADOQuery* upit, const QString& ime);

    ado::TADOQuery* upit;
    framework::TKWLookupEdit *oznaka, *naziv;
    framework::TKWLookupButton* gumb;
    // The user changed the name (typing in either edit or choosing with the button).
    std::function<void()> promijenjen;

    // The key of the row whose name the name edit holds; empty when it holds none.
    QString ID();
    // Shows the row of the key (both edits empty when there is none), without telling.
    void Postavi(const QString& id);
    void Isprazni();

private:
    bool punjenje_ = false;
};

class OdabirNaziva : public QObject {
public:
    // The edit and the button take the given names; the query is opened by the caller.
    OdabirNaziva(QWidget* vlasnik, ado::TADOQuery* upit, const QString& polje, const QString& imeEdita,
                 const QString& imeGumba);

    ado::TADOQuery* upit;
    QString polje;
    framework::TKWLookupEdit* naziv;
    framework::TKWLookupButton* gumb;
    // The user changed the name (typing or choosing with the button).
    std::function<void()> promijenjen;

    // The key of the row whose name the edit holds; empty when it holds none.
    QString ID();
    QString Tekst() const;
    void Isprazni();

private:
    bool punjenje_ = false;
};

} // namespace reception
