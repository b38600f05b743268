/*
 * Modal question or notice with a table whose columns and rows depend on kojiGrid. The caller
 * constructs the dialog, fills the public members and the one record list that belongs to
 * kojiGrid, and then shows it. showEvent() reads them at that point, has napuniGrid() rebuild the
 * table and settles which button answers Enter. A list that does not match kojiGrid is ignored.
 */
#include "framework/TfrmPorukaDaNeGrid.h"

#include "framework/NumberText.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>

namespace framework {

namespace {
struct Column {
    const char* title;
    int width;
};

// Sets the column count first because QTableWidget ignores header items for columns that do not
// exist yet. Titles are decoded as UTF-8, which the accented ones such as "Potražni" need. The
// table takes ownership of the header items.
void setColumns(QTableWidget* g, std::initializer_list<Column> cols) {
    g->setColumnCount(static_cast<int>(cols.size()));
    int i = 0;
    for (const Column& c : cols) {
        g->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::fromUtf8(c.title)));
        g->setColumnWidth(i, c.width);
        ++i;
    }
}

// Amount cells: right-aligned on the tool-tip background.
QTableWidgetItem* amountItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setBackground(QPalette().toolTipBase());
    return item;
}

// Left-aligned unless the caller passes another alignment. Like amountItem(), it returns an item
// without an owner, which setItem() then hands to the table.
QTableWidgetItem* textItem(const QString& text, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(a);
    return item;
}

// Drops the time of day. A QDateTime that was never set has an invalid date, which gives an empty
// string and so an empty cell.
QString shortDate(const QDateTime& d) {
    return d.date().toString(ShortDateFormat());
}
} // namespace

TfrmPorukaDaNeGrid::TfrmPorukaDaNeGrid(QWidget* owner) : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Poruka"));
    auto* main = new QVBoxLayout(this);
    labNaslov = new QLabel(this);
    main->addWidget(labNaslov);
    auto* row = new QHBoxLayout;
    slike.create(this, row);
    labPoruka = new QLabel(this);
    labPoruka->setAlignment(Qt::AlignCenter);
    labPoruka->setWordWrap(true);
    labPoruka->setStyleSheet(QStringLiteral("font-weight: bold; color: blue"));
    row->addWidget(labPoruka, 1);
    main->addLayout(row);
    grid = new QTableWidget(this);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    main->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnDa = new QPushButton(QStringLiteral("Da"), this);
    btnNe = new QPushButton(QStringLiteral("Ne"), this);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    // Stays hidden unless the caller wants a pure notice, in which case it shows this button and
    // hides btnDa and btnNe.
    btnZatvori->hide();
    for (QPushButton* b : {btnDa, btnNe, btnZatvori}) {
        // An auto-default button becomes the default when it gets the focus. Switching that off
        // leaves the choice to the setDefault() calls in showEvent().
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    main->addLayout(buttons);
    connect(btnDa, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnNe, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // Gives the same result as btnNe, so the caller cannot tell a closed notice from a refusal.
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TfrmPorukaDaNeGrid::napuniGrid() {
    // Removes the rows and their items from an earlier showing. The show() that follows undoes the
    // hide() of the last branch, in case kojiGrid has changed since.
    grid->setRowCount(0);
    grid->show();
    if (kojiGrid == QLatin1String("FinOtvoreneStavke")) {
        // The column numbers passed to setItem() below follow the order of this list, so a column
        // added or moved here has to be changed there too. The other branches work the same way.
        setColumns(grid, {{"Datum", 85},
                          {"Dokument", 140},
                          {"Broj", 85},
                          {"Dat.valute", 85},
                          {"Dugovni", 90},
                          {"Potražni", 90},
                          {"Dug.otv.", 90},
                          {"Pot.otv.", 90}});
        // The rows must exist before they are filled, as setItem() does nothing for a cell outside
        // the table.
        grid->setRowCount(static_cast<int>(arrZaGridFinOtvoreneStavke.size()));
        int r = 0;
        // Both dates arrive as ready text, so they bypass shortDate(). PoslovniPartnerID,
        // KontoBrojNaziv and UkupanBrojDokumenata are not displayed.
        for (const auto& s : arrZaGridFinOtvoreneStavke) {
            grid->setItem(r, 0, textItem(s.DatumKnjizenja));
            grid->setItem(r, 1, textItem(s.NazivDokumenta));
            grid->setItem(r, 2, textItem(QString::number(s.BrojDokumenta), Qt::AlignCenter));
            grid->setItem(r, 3, textItem(s.DatumValute));
            grid->setItem(r, 4, amountItem(FormatAmount(2, s.IznosDugovni)));
            grid->setItem(r, 5, amountItem(FormatAmount(2, s.IznosPotrazni)));
            grid->setItem(r, 6, amountItem(FormatAmount(2, s.IznosDugovniOtvoren)));
            grid->setItem(r, 7, amountItem(FormatAmount(2, s.IznosPotrazniOtvoren)));
            ++r;
        }
    } else if (kojiGrid == QLatin1String("FaktRobaKojaOdlaziUMinus")) {
        setColumns(grid, {{"Roba / usluga", 400}, {"Oznaka", 100}, {"Stanje", 120}});
        grid->setRowCount(static_cast<int>(arrZaGridFaktRobaKojaOdlaziUMinus.size()));
        int r = 0;
        for (const auto& s : arrZaGridFaktRobaKojaOdlaziUMinus) {
            grid->setItem(r, 0, textItem(s.NazivRobe));
            grid->setItem(r, 1, textItem(s.OznakaRobe));
            grid->setItem(r, 2, amountItem(FormatAmount(3, s.Stanje)));
            ++r;
        }
    } else if (kojiGrid == QLatin1String("NefiskaliziraniF2eRacuni")) {
        setColumns(grid, {{"Poslovna jedinica", 150}, {"Dokument", 100}, {"Int. broj", 50}, {"Datum", 100}});
        grid->setRowCount(static_cast<int>(arrZaGridNefiskaliziraniF2eRacuni.size()));
        int r = 0;
        for (const auto& s : arrZaGridNefiskaliziraniF2eRacuni) {
            grid->setItem(r, 0, textItem(s.PoslJed));
            grid->setItem(r, 1, textItem(s.Dokument));
            grid->setItem(r, 2, textItem(s.BrojRacuna));
            grid->setItem(r, 3, textItem(shortDate(s.DatumIzdavanja)));
            ++r;
        }
    } else if (kojiGrid == QLatin1String("DuploKnjizeniRacuni")) {
        setColumns(grid, {{"Datum knjiženja", 80},
                          {"Broj", 40},
                          {"Dokument", 140},
                          {"Poslovni partner", 130},
                          {"Broj dokumenta", 100},
                          {"Iznos", 60}});
        grid->setRowCount(static_cast<int>(arrZaGridDuploKnjizeniRacuni.size()));
        int r = 0;
        for (const auto& s : arrZaGridDuploKnjizeniRacuni) {
            grid->setItem(r, 0, textItem(shortDate(s.DatumKnjizenja)));
            grid->setItem(r, 1, textItem(QString::number(s.BrojDokumenta)));
            grid->setItem(r, 2, textItem(s.Dokument));
            grid->setItem(r, 3, textItem(s.PoslPartner));
            grid->setItem(r, 4, textItem(s.BrojRacuna));
            // Right-aligned through textItem(), so this amount keeps the normal cell background
            // instead of the tool-tip colour that amountItem() sets.
            grid->setItem(r, 5, textItem(FormatAmount(2, s.Iznos), Qt::AlignRight | Qt::AlignVCenter));
            ++r;
        }
    } else {
        // An empty or unknown kojiGrid leaves a dialog with only the texts and buttons.
        grid->setColumnCount(0);
        grid->hide();
    }
}

void TfrmPorukaDaNeGrid::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    napuniGrid();
    slike.show(nazivSlike);
    // isHidden() reflects an explicit hide() on the button itself, so the answer does not depend
    // on whether the dialog is already visible.
    const bool daVisible = !btnDa->isHidden();
    // Exactly one of the three conditions holds. With btnDa hidden, Enter means btnZatvori; with
    // it present, fokusNaPotvrdi decides, so the initial false makes Enter refuse through btnNe.
    btnZatvori->setDefault(!daVisible);
    btnDa->setDefault(daVisible && fokusNaPotvrdi);
    btnNe->setDefault(daVisible && !fokusNaPotvrdi);
    grid->setFocus();
}

} // namespace framework
