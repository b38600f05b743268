/*
 * Reads a query's whole result into memory as text and fills a grid with it row for row, so a
 * marked row's number is also its index in `redovi`.
 */
#include "tools/pomocnici/Tablica.h"

#include "platform/ado/TADOQuery.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace alati {

// Ignores case because PostgreSQL folds unquoted names: relTablica comes back as reltablica. The
// first of equal names wins; `vrijednost` indexes with the result unchecked, so its name must
// exist.
int Redovi::stupac(const QString& naziv) const {
    for (int i = 0; i < kolone.size(); ++i)
        if (kolone[i].compare(naziv, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Redovi Procitaj(ado::TADOConnection& veza, const QString& sql, int timeout) {
    ado::TADOQuery q;
    q.SetConnection(&veza);
    // Keeps the colons of casts such as ::text from being taken for parameters.
    q.SetParamCheck(false);
    q.CommandTimeout = timeout;
    q.SQL.SetText(sql);
    q.Open();
    Redovi r;
    // Names are read before the rows, so an empty result still has its headers.
    for (int i = 0; i < q.FieldCount(); ++i)
        r.kolone << q.Fields(i).FieldName();
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList red;
        for (int i = 0; i < q.FieldCount(); ++i)
            red << (q.Fields(i).IsNull() ? QString() : q.Fields(i).AsString());
        r.redovi << red;
    }
    return r;
}

void PrikaziUGridu(QTableWidget& grid, const Redovi& redovi) {
    grid.clear();
    grid.setColumnCount(static_cast<int>(redovi.kolone.size()));
    grid.setHorizontalHeaderLabels(redovi.kolone);
    grid.setRowCount(static_cast<int>(redovi.redovi.size()));
    for (int r = 0; r < redovi.redovi.size(); ++r)
        for (int c = 0; c < redovi.kolone.size(); ++c)
            grid.setItem(r, c, new QTableWidgetItem(redovi.redovi[r][c]));
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QList<int> OznaceniRedovi(const QTableWidget& grid) {
    QList<int> redovi;
    for (const QModelIndex& i : grid.selectionModel()->selectedRows())
        redovi << i.row();
    // The selection need not come in grid order: rows marked 4, then 1 are returned as 1, 4.
    std::sort(redovi.begin(), redovi.end());
    return redovi;
}

} // namespace alati
