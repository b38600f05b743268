#pragma once

// The retail goods book of one business unit: every document that moved the unit's goods at sale
// value in the period, one line per document (per day and kind for the kinds so marked), in the
// debit or the credit column as its kind directs, after the balance brought forward from
// 1 January, with the period's totals and balances.

#include "sales/analize/SintetikaDokumenata.h"

#include <QDate>
#include <QString>
#include <array>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriKnjigePopisa {
    QString RadnaOrganizacijaID;
    QString modul = QStringLiteral("Prodaja");
    QDate od, do_;
    QString PoslovnaJedinicaID, PoslovnaJedinica;
    bool vrijemeIzrade = true, grupirajDatum = true;
    int prikaz = 0; // 0 every line, 1 debit lines only, 2 credit lines only
    std::array<bool, 12> vrsteRobe{};
};

// The debit and credit of the unit from 1 January of the from-date's year up to the day before it.
QString UpitDonosaKnjigePopisa(const ParametriKnjigePopisa& p);
// The lines of the period in the book's order.
QString UpitKnjigePopisa(const ParametriKnjigePopisa& p);
void IspisiKnjiguPopisa(ado::TADOConnection& conn, QWidget* forma, const ParametriKnjigePopisa& p);

} // namespace sales::analize
