/*
 * Stacks the application's display name, its version and a close button in a small dialog; both
 * texts are read from QApplication once, in the constructor, so they must be set before the dialog
 * is created.
 */
#include "shell/frmOProgramu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

TfrmOProgramu::TfrmOProgramu(QWidget* owner) : QDialog(owner) {
    setObjectName("frmOProgramu");
    setWindowTitle("O programu");
    auto* layout = new QVBoxLayout(this);
    lblNaziv = new QLabel(QApplication::applicationDisplayName(), this);
    lblNaziv->setObjectName("lblNaziv");
    QFont bold = lblNaziv->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    lblNaziv->setFont(bold);
    lblVerzija = new QLabel("Verzija " + QApplication::applicationVersion(), this);
    lblVerzija->setObjectName("lblVerzija");
    btnZatvori = new QPushButton("&Zatvori", this);
    btnZatvori->setObjectName("btnZatvori");
    // Return closes the dialog too, as the default button gets that key.
    btnZatvori->setDefault(true);
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(lblNaziv);
    layout->addWidget(lblVerzija);
    layout->addWidget(btnZatvori, 0, Qt::AlignRight);
}

} // namespace shell
