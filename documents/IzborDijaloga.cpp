/*
 * Fills combo boxes from a query, reads and sets the choice by the key kept in the item data, and
 * ties a combo box to two radio buttons. Index -1 means no choice throughout. Two helpers read a
 * user's sales setting and word a record count.
 */
#include "documents/IzborDijaloga.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QRadioButton>

namespace documents {

void NapuniIzbor(QComboBox* c, ado::TADOConnection& conn, const QString& sql) {
    c->clear();
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        c->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    c->setCurrentIndex(-1);
}

QString Izabrano(const QComboBox* c) {
    return c->currentIndex() >= 0 ? c->currentData().toString() : QString();
}

bool Izaberi(QComboBox* c, const QString& id) {
    const int i = framework::IndeksKljuca(c, id);
    if (i >= 0)
        c->setCurrentIndex(i);
    return i >= 0;
}

void PoveziIzbor(QComboBox* c, QRadioButton* sve, QRadioButton* jedan) {
    // activated comes only from the user's own pick, so setting the index in code leaves the radio
    // buttons alone.
    framework::On(c, &QComboBox::activated, c, [jedan] { jedan->setChecked(true); });
    framework::On(jedan, &QRadioButton::clicked, c, [c] { c->setFocus(); });
    framework::On(sve, &QRadioButton::clicked, c, [c] { c->setCurrentIndex(-1); });
}

QString PostavkaProdajeKorisnika(ado::TADOConnection& conn, const QString& stupac) {
    // A column name cannot be bound as a parameter, so it passes through Identifikator into the
    // text; the user's ID is bound.
    return framework::Skalar(
               conn,
               QStringLiteral(
                   "SELECT CAST(p.%1 AS text) FROM FakturiranjePostavke p WHERE p.UserID = :k LIMIT 1")
                   .arg(framework::Identifikator(stupac)),
               {{QStringLiteral("k"), framework::UidKorisnika(conn)}})
        .toString();
}

QString PorukaGeneriranihZapisnika(int n) {
    if (n == 0)
        return QStringLiteral("Nije generiran niti jedan zapisnik.");
    // 1 and 21 take the singular; 11 and 111 fall through to the last form.
    if (n % 10 == 1 && n % 100 != 11)
        return QStringLiteral("Generiran je %1 zapisnik.").arg(n);
    return QStringLiteral("Generirano je %1 zapisnika.").arg(n);
}

} // namespace documents
