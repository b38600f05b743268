#pragma once

// The card part of every cash invoice paid by payment card, per card: unit, date, number, due
// date, card amount, the card's commission rate, the commission rounded per invoice and the net
// amount the card company pays; totals per card and, with all cards, a grand total.

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriKartica {
    QString RadnaOrganizacijaID;
    QDate od, do_;
    QString PoslovnaJedinicaID, PoslovnaJedinica, KarticaID, Kartica;
    bool poDatumuValute = false; // the period on the due date instead of the posting date
};

QString UpitAnalizeKartica(const ParametriKartica& p);
void IspisiAnalizuKartica(ado::TADOConnection& conn, QWidget* forma, const ParametriKartica& p);

} // namespace sales::analize
