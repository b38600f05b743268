#include "reception/TfrmFilterGrid.h"

#include "framework/Guard.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace reception {

TfrmFilterGrid::TfrmFilterGrid(QWidget* owner, const QStringList& naslovi, const QList<QStringList>& redovi)
    : framework::TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Traži"));
    setMinimumWidth(850);
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtPretrazivanje = new QLineEdit(this);
    f->addRow(QStringLiteral("Pretraživanje:"), edtPretrazivanje);
    glavni->addLayout(f);
    grdMain = new QTableWidget(static_cast<int>(redovi.size()), static_cast<int>(naslovi.size()), this);
    grdMain->setHorizontalHeaderLabels(naslovi);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < redovi.size(); ++r)
        for (int c = 0; c < naslovi.size() && c < redovi[r].size(); ++c)
            grdMain->setItem(r, c, new QTableWidgetItem(redovi[r][c]));
    // Each column as wide as its heading and its texts.
    grdMain->resizeColumnsToContents();
    if (!redovi.isEmpty())
        grdMain->selectRow(0);
    glavni->addWidget(grdMain);
    DodajGumbe(glavni, btnPotvrdi, btnOdustani, framework::mrNone, framework::mrCancel);
    btnPotvrdi->setText(QStringLiteral("&Potvrdi"));
    btnOdustani->setText(QStringLiteral("&Odustani"));
    connect(edtPretrazivanje, &QLineEdit::textEdited, this,
            [this](const QString& t) { framework::Guard([&] { Upisano(t); }); });
    connect(grdMain, &QTableWidget::cellClicked, this, [this] { PrepisiRed(); });
    connect(grdMain, &QTableWidget::cellDoubleClicked, this, [this] { done(framework::mrOk); });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] {
        PrepisiRed();
        done(framework::mrOk);
    });
    edtPretrazivanje->installEventFilter(this);
    grdMain->installEventFilter(this);
}

void TfrmFilterGrid::Odaberi(int red) {
    if (red < 0)
        return;
    grdMain->selectRow(red);
    grdMain->setCurrentCell(red, 0);
}

void TfrmFilterGrid::PrepisiRed() {
    const int r = OdabraniRed();
    if (r >= 0 && grdMain->item(r, 0))
        edtPretrazivanje->setText(grdMain->item(r, 0)->text());
}

void TfrmFilterGrid::Upisano(const QString& tekst) {
    const bool dopisano = tekst.size() > prije_.size();
    prije_ = tekst;
    Filtriraj(tekst);
    const QString t = tekst.trimmed();
    if (!dopisano || t.isEmpty())
        return;
    const int r = OdabraniRed();
    if (r >= 0) {
        // The first row's whole value, the part not typed selected: the next key types over it.
        const QString vrijednost = grdMain->item(r, 0)->text();
        const int upisano = static_cast<int>(tekst.size());
        edtPretrazivanje->setText(vrijednost);
        edtPretrazivanje->setSelection(static_cast<int>(vrijednost.size()),
                                       upisano - static_cast<int>(vrijednost.size()));
        return;
    }
    // Nothing begins so: the box starts again, unless the letter may be the first of "lj" or "nj".
    const QChar zadnji = t.back().toUpper();
    if (zadnji != QLatin1Char('L') && zadnji != QLatin1Char('N')) {
        edtPretrazivanje->clear();
        prije_.clear();
        Filtriraj({});
    }
}

bool TfrmFilterGrid::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && o == edtPretrazivanje) {
        const int tipka = static_cast<QKeyEvent*>(e)->key();
        QList<int> vidljivi;
        for (int r = 0; r < grdMain->rowCount(); ++r)
            if (!grdMain->isRowHidden(r))
                vidljivi << r;
        const int i = static_cast<int>(vidljivi.indexOf(OdabraniRed()));
        switch (tipka) {
        case Qt::Key_Down:
            if (!vidljivi.isEmpty())
                Odaberi(vidljivi[std::min(i + 1, static_cast<int>(vidljivi.size()) - 1)]);
            break;
        case Qt::Key_Up:
            if (!vidljivi.isEmpty())
                Odaberi(vidljivi[std::max(i - 1, 0)]);
            break;
        case Qt::Key_End:
            if (!vidljivi.isEmpty())
                Odaberi(vidljivi.last());
            break;
        case Qt::Key_PageDown: {
            grdMain->setFocus();
            QKeyEvent stranica(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QCoreApplication::sendEvent(grdMain, &stranica);
            return true;
        }
        default:
            return false;
        }
        grdMain->setFocus();
        return true;
    }
    if (e->type() == QEvent::KeyRelease && o == grdMain) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete && k->modifiers().testFlag(Qt::ControlModifier))
            return true;
        const QString znak = k->text();
        if (znak.size() == 1 && znak.front().unicode() >= 48 && znak.front().unicode() <= 127) {
            // A character typed in the list searches from the box again.
            edtPretrazivanje->setFocus();
            for (int r = 0; r < grdMain->rowCount(); ++r) {
                const QTableWidgetItem* s = grdMain->item(r, 0);
                if (!grdMain->isRowHidden(r) && s && s->text().startsWith(znak, Qt::CaseInsensitive)) {
                    Odaberi(r);
                    edtPretrazivanje->setText(s->text());
                    edtPretrazivanje->setSelection(static_cast<int>(s->text().size()),
                                                   1 - static_cast<int>(s->text().size()));
                    prije_ = znak;
                    return true;
                }
            }
            edtPretrazivanje->clear();
            prije_.clear();
            return true;
        }
        PrepisiRed();
        return false;
    }
    return framework::TModalDialog::eventFilter(o, e);
}

void TfrmFilterGrid::Filtriraj(const QString& tekst) {
    const QString t = tekst.trimmed();
    int prvi = -1;
    for (int r = 0; r < grdMain->rowCount(); ++r) {
        const QTableWidgetItem* e = grdMain->item(r, 0);
        const bool vidljiv = t.isEmpty() || (e && e->text().startsWith(t, Qt::CaseInsensitive));
        grdMain->setRowHidden(r, !vidljiv);
        if (vidljiv && prvi < 0)
            prvi = r;
    }
    if (prvi >= 0)
        grdMain->selectRow(prvi);
    else
        grdMain->clearSelection();
}

int TfrmFilterGrid::OdabraniRed() const {
    const QList<QTableWidgetItem*> odabrani = grdMain->selectedItems();
    if (odabrani.isEmpty() || grdMain->isRowHidden(odabrani.first()->row()))
        return -1;
    return odabrani.first()->row();
}

} // namespace reception
