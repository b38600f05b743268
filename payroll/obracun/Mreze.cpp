/*
 * Gives the payroll windows their common grid, button and list helpers over the shell's
 * connection. Mreza builds a grid, Napuni fills it with the key in hidden column 0, and Kljuc
 * reads that key back for the current row. TraziUMrezi and IzaberiSPopisa open a dialog over a
 * query of their own and bring the chosen row back to the grid or the combo box by its key, so the
 * key has to be the query's first column.
 */
#include "payroll/obracun/Mreze.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmTrazenje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>

namespace payroll::obracun {

ado::TADOConnection& Veza() {
    // The pointer is dereferenced here, so connMain has to be set before any helper that queries
    // is called.
    return *framework::shellHooks().connMain;
}

// A decimal text as the screen shows money: a point between thousands, a comma and two decimals.
QString Iznos(const QString& t) {
    QString s = t.trimmed();
    if (!s.contains('.'))
        s.replace(',', '.');
    if (s.isEmpty())
        return QStringLiteral("0,00");
    // The sign is taken off before grouping; left on, "-123456" would become "-.123.456".
    const bool minus = s.startsWith('-');
    if (minus)
        s.remove(0, 1);
    QString cijeli = s.section('.', 0, 0);
    // Missing decimals are filled with zeros and extra ones cut, not rounded: "5.1" shows 5,10 and
    // "0.129" shows 0,12.
    QString decimale = (s.section('.', 1, 1) + QStringLiteral("00")).left(2);
    // Points go in from the right: "1234567" becomes "1234.567", then "1.234.567".
    for (int i = cijeli.size() - 3; i > 0; i -= 3)
        cijeli.insert(i, '.');
    return (minus ? QStringLiteral("-") : QString()) + cijeli + ',' + decimale;
}

// Fills the grid with the query's rows; the first column (the key) is kept hidden.
void Napuni(QTableWidget* g, const QString& sql, const QStringList& naslovi, const QList<int>& iznosi) {
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText(sql);
    // The query is opened before the grid is cleared, so if it throws, the old rows stay.
    q.Open();
    g->clear();
    g->setColumnCount(static_cast<int>(naslovi.size()));
    g->setHorizontalHeaderLabels(naslovi);
    g->setColumnHidden(0, true);
    g->setRowCount(0);
    while (!q.Eof()) {
        const int r = g->rowCount();
        g->insertRow(r);
        // Fields beyond the titles are read but not shown.
        for (int c = 0; c < naslovi.size() && c < q.FieldCount(); ++c) {
            const QString v = q.Fields(c).AsString();
            auto* it = new QTableWidgetItem(iznosi.contains(c) ? Iznos(v) : v);
            if (iznosi.contains(c))
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(r, c, it);
        }
        q.Next();
    }
    if (g->rowCount() > 0 && g->currentRow() < 0)
        g->setCurrentCell(0, 1);
}

void TraziUMrezi(QWidget* vlasnik, QTableWidget* g, const QString& sql) {
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText(sql);
    q.Open();
    for (int c = 0; c < q.FieldCount(); ++c) {
        ado::TField& f = q.Fields(c);
        const QTableWidgetItem* naslov = c < g->columnCount() ? g->horizontalHeaderItem(c) : nullptr;
        // A field without a title in the grid is hidden in the dialog too, and so is the key.
        f.SetVisible(c > 0 && naslov);
        if (naslov)
            f.SetDisplayLabel(naslov->text());
    }
    // Done before the handler is attached, so the dialog starts on the grid's row without moving
    // the grid.
    if (!Kljuc(g).isEmpty())
        q.Locate(q.Fields(0).FieldName(), Kljuc(g));
    ado::TDataSource ds(&q);
    // The handler holds q by reference; that works because the dialog is modal and q outlives it.
    // Calls that name a field are skipped.
    ds.OnDataChange = [g, &q](ado::TDataSource&, ado::TField* polje) {
        if (polje || !q.Active() || q.IsEmpty())
            return;
        const QString kljuc = q.Fields(0).AsString();
        // Rows are matched by key, not position; a row the grid lacks leaves the selection as it
        // was.
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0) && g->item(r, 0)->text() == kljuc) {
                g->setCurrentCell(r, 1);
                return;
            }
    };
    framework::TfrmTrazenje d(vlasnik);
    d.AQuery = &q;
    framework::ShowModal(d);
}

QString Kljuc(const QTableWidget* g) {
    const int r = g->currentRow();
    return r >= 0 && g->item(r, 0) ? g->item(r, 0)->text() : QString();
}

QTableWidget* Mreza(QWidget* roditelj, const char* ime) {
    auto* g = new QTableWidget(roditelj);
    g->setObjectName(QString::fromLatin1(ime));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QPushButton* Gumb(QWidget* roditelj, QLayout* l, const QString& tekst, const char* ime) {
    auto* b = new QPushButton(tekst, roditelj);
    b->setObjectName(QString::fromLatin1(ime));
    l->addWidget(b);
    return b;
}

bool IzaberiSPopisa(QWidget* vlasnik, QComboBox* k, const QString& naslov, const QString& sql) {
    ado::TADOQuery lista;
    lista.SetConnection(&Veza());
    lista.SQL.SetText(sql);
    lista.Open();
    const QString trazi = k->currentText();
    for (; !lista.Eof(); lista.Next())
        if (lista.Fields(1).AsString().startsWith(trazi, Qt::CaseInsensitive))
            break;
    // With no match the dialog opens on the first row.
    if (lista.Eof())
        lista.First();
    framework::LookupModul.clear();
    framework::TfrmLookup dijalog(vlasnik);
    dijalog.setWindowTitle(naslov);
    dijalog.SetLookupDataSet(&lista);
    if (framework::ShowModal(dijalog) != QDialog::Accepted || lista.IsEmpty())
        return false;
    // The dialog moves the list's current row, and the choice is read from there. A key the combo
    // box lacks changes nothing, yet the answer is true.
    const int i = k->findData(lista.Fields(0).AsString());
    if (i >= 0 && i != k->currentIndex())
        k->setCurrentIndex(i);
    return true;
}

} // namespace payroll::obracun
