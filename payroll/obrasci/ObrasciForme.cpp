#include "payroll/obrasci/ObrasciForme.h"

#include "framework/ShellHooks.h"
#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace payroll::obrasci {

ado::TADOConnection& VezaObrasca() {
    return *framework::shellHooks().connMain;
}

QPushButton* GumbObrasca(const QString& ime, const QString& natpis) {
    auto* b = new QPushButton(natpis);
    b->setObjectName(ime);
    return b;
}

QLineEdit* UnosObrasca(const QString& ime, const QString& tekst) {
    auto* e = new QLineEdit(tekst);
    e->setObjectName(ime);
    return e;
}

QTableWidget* TablicaObrasca(const QString& ime, const QStringList& stupci, bool viseRedova) {
    auto* t = new QTableWidget(0, static_cast<int>(stupci.size()));
    t->setObjectName(ime);
    t->setHorizontalHeaderLabels(stupci);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(viseRedova ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    return t;
}

void RedakTablice(QTableWidget* t, int redak, const QStringList& vrijednosti) {
    for (int i = 0; i < vrijednosti.size(); ++i)
        t->setItem(redak, i, new QTableWidgetItem(vrijednosti[i]));
}

void PrikaziObrazac(QWidget* forma, const QString& html) {
    framework::RepBegin(1, false);
    for (const QString& redak : html.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        framework::RepWrite(redak);
    framework::RepEnd(forma, false);
}

QString MapaIzvjestaja() {
    return framework::reportEnvironment().reportFolder();
}

} // namespace payroll::obrasci
