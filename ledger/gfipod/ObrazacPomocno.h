#pragma once

// What the statement forms build their pages with: the items of a code list from UTF-8 texts, a
// named button, a date as the forms write it; and what the GFI-POD forms read from their
// controls: the amounts and note numbers of the positions, the general data.

#include "ledger/gfipod/Kontrole.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <initializer_list>

namespace ledger::gfipod {

inline QStringList Stavke(std::initializer_list<const char*> s) {
    QStringList l;
    for (const char* x : s)
        l << QString::fromUtf8(x);
    return l;
}

inline QPushButton* Gumb(const char* ime, const char* natpis) {
    auto* b = new QPushButton(QString::fromUtf8(natpis));
    b->setObjectName(QString::fromLatin1(ime));
    return b;
}

inline QString DatumObrasca(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The amounts of positions 1..broj from the edits "edtAOP" + code + "a" / "b" and the note
// numbers "edtAOPBilj" + code of 1..zadnjaSBiljeskom, and written back.
inline IznosiGfiPod IznosiIzEdita(const QHash<QString, QLineEdit*>& editi, int broj, int zadnjaSBiljeskom) {
    IznosiGfiPod i;
    for (int n = 1; n <= broj; ++n) {
        const QString o = Oznaka(n);
        i.a[size_t(n)] = editi.value("edtAOP" + o + 'a')->text();
        i.b[size_t(n)] = editi.value("edtAOP" + o + 'b')->text();
        if (n <= zadnjaSBiljeskom)
            i.biljeska[size_t(n)] = editi.value("edtAOPBilj" + o)->text();
    }
    return i;
}

inline void IznosiUEdite(const IznosiGfiPod& i, const QHash<QString, QLineEdit*>& editi, int broj,
                         int zadnjaSBiljeskom) {
    for (int n = 1; n <= broj; ++n) {
        const QString o = Oznaka(n);
        editi.value("edtAOP" + o + 'a')->setText(i.a[size_t(n)]);
        editi.value("edtAOP" + o + 'b')->setText(i.b[size_t(n)]);
        if (n <= zadnjaSBiljeskom)
            editi.value("edtAOPBilj" + o)->setText(i.biljeska[size_t(n)]);
    }
}

// The general data: every edit but the positions' by its text, a list by its chosen item's text,
// a check box "1" or "0", and the year box.
inline OpciPodaci PodaciIzKontrola(const QHash<QString, QLineEdit*>& editi,
                                   const QHash<QString, QComboBox*>& liste,
                                   const QHash<QString, QCheckBox*>& kvacice, const QString& godina) {
    OpciPodaci p;
    for (auto it = editi.cbegin(); it != editi.cend(); ++it)
        if (!it.key().startsWith(QLatin1String("edtAOP")))
            p.insert(it.key(), it.value()->text());
    for (auto it = liste.cbegin(); it != liste.cend(); ++it)
        p.insert(it.key(), it.value()->currentIndex() < 0 ? QString() : it.value()->currentText());
    for (auto it = kvacice.cbegin(); it != kvacice.cend(); ++it)
        p.insert(it.key(), it.value()->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    p.insert(QStringLiteral("cbGodina"), godina);
    return p;
}

} // namespace ledger::gfipod
