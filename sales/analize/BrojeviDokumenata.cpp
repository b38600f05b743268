/*
 * Adds a pair of number edits to a page and reads such an edit back as an integer, writing the
 * accepted value into it.
 */
#include "sales/analize/BrojeviDokumenata.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace sales::analize {

void DodajBrojeveDokumenata(QWidget* stranica, const QString& naslovOd, bool dvaReda, QLineEdit** od,
                            QLineEdit** do_) {
    auto* g = new QGroupBox(QStringLiteral("Broj dokumenta:"), stranica);
    g->setObjectName(QStringLiteral("gbBrojDokumenta"));
    // The page must already have a vertical box layout, since the cast is unchecked. The group
    // goes in before the layout's last item, which stays at the bottom.
    auto* v = static_cast<QVBoxLayout*>(stranica->layout());
    v->insertWidget(v->count() - 1, g);
    auto* l = new QGridLayout(g);
    *od = new QLineEdit(g);
    *do_ = new QLineEdit(g);
    (*od)->setObjectName(QStringLiteral("edtOdBroja"));
    (*do_)->setObjectName(QStringLiteral("edtDoBroja"));
    (*od)->setAlignment(Qt::AlignRight);
    (*do_)->setAlignment(Qt::AlignRight);
    l->addWidget(new QLabel(naslovOd, g), 0, 0);
    l->addWidget(*od, 0, 1);
    if (dvaReda) {
        l->addWidget(new QLabel(QStringLiteral("Do broja:"), g), 1, 0);
        l->addWidget(*do_, 1, 1);
    } else {
        l->addWidget(*do_, 0, 2);
    }
}

int CijeliBroj(QLineEdit* e) {
    bool ok = false;
    // " 007 " gives 7; empty text, "12a" or a number too large for int gives 0.
    const int n = e->text().trimmed().toInt(&ok);
    e->setText(QString::number(ok ? n : 0));
    return ok ? n : 0;
}

} // namespace sales::analize
