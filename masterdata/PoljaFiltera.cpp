/*
 * Builds one captioned row per text column of a filter dialog and later reads the rows' boxes back
 * as criteria, in list order.
 */
#include "masterdata/PoljaFiltera.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace masterdata {

TekstPolje DodajTekstPolje(QFormLayout& forma, const char* stupac, const char* natpis) {
    auto* red = new QWidget;
    auto* l = new QHBoxLayout(red);
    l->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit;
    // Both object names end in the column, so a column may appear only once per dialog if lookups
    // by name are to find one control.
    e->setObjectName(QStringLiteral("edt") + QLatin1String(stupac));
    auto* c = new QCheckBox("Cijeli izraz");
    c->setObjectName(QStringLiteral("chkCijeli") + QLatin1String(stupac));
    l->addWidget(e);
    l->addWidget(c);
    forma.addRow(QString::fromUtf8(natpis), red);
    return {QString::fromLatin1(stupac), e, c};
}

QList<TekstKriterij> TekstKriteriji(const QList<TekstPolje>& polja) {
    QList<TekstKriterij> t;
    for (const TekstPolje& p : polja)
        t.append({p.stupac, p.edit->text(), p.cijeliIzraz->isChecked()});
    return t;
}

} // namespace masterdata
