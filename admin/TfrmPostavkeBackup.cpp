/*
 * Edits one row of PostavkeBackup: the folder for backup copies, how many to keep, and whether to
 * make one on leaving the program. The ID given to the constructor decides the mode: with an ID
 * the row is loaded and later updated, with an empty one the defaults are shown and a new row is
 * inserted. The folder's text drives the confirm button through stvMainChange, and btnPotvrdiClick
 * checks the input again before it writes.
 */
#include "admin/TfrmPostavkeBackup.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace admin {

TfrmPostavkeBackup::TfrmPostavkeBackup(QWidget* owner, ado::TADOConnection& conn, QString id)
    : QDialog(owner), conn_(conn), id_(std::move(id)) {
    setObjectName("frmPostavkeBackup");
    setWindowTitle(QStringLiteral("Zaštitna kopija"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Odaberite mapu za čuvanje sigurnosnih kopija:")), 0, 0, 1, 3);
    edtMapa = new QLineEdit;
    edtMapa->setObjectName("edtMapa");
    auto* btnMapa = new QPushButton("...");
    g->addWidget(edtMapa, 1, 0, 1, 2);
    g->addWidget(btnMapa, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Broj kopija koje će se čuvati:")), 2, 0);
    // The default for a new row; loading an existing one overwrites it. If no row has the given
    // ID, the defaults stay.
    edtBroj = new QLineEdit("10");
    edtBroj->setObjectName("edtBroj");
    edtBroj->setAlignment(Qt::AlignRight);
    g->addWidget(edtBroj, 2, 1);
    cbAutomatski = new QCheckBox(QStringLiteral("Napravi sigurnosnu kopiju pri izlasku iz programa"));
    cbAutomatski->setObjectName("cbAutomatski");
    g->addWidget(cbAutomatski, 3, 0, 1, 3);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    auto* btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"));
    btnPotvrdi->setObjectName("btnPotvrdi");
    auto* btnOdustani = new QPushButton(QStringLiteral("&Odustani"));
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    g->addLayout(gumbi, 4, 0, 1, 3);
    connect(btnMapa, &QPushButton::clicked, this, [this] {
        const QString m =
            QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), edtMapa->text());
        if (!m.isEmpty())
            edtMapa->setText(m);
    });
    btnPotvrdi_ = btnPotvrdi;
    // Connected before the row is loaded: setText on a loaded folder then emits textChanged, and
    // the button disabled below is enabled for a path that qualifies. Loading first would leave it
    // disabled until the user edited the path.
    connect(edtMapa, &QLineEdit::textChanged, this, [this](const QString& t) { stvMainChange(t); });
    btnPotvrdi->setEnabled(false);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    if (!id_.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT Mapa, Broj, Automatski FROM PostavkeBackup WHERE ID = " + rtl::QuotedStr(id_) +
                      "::uuid");
        q.Open();
        if (!q.Eof()) {
            edtMapa->setText(q.FieldByName("Mapa").AsString());
            edtBroj->setText(q.FieldByName("Broj").AsString());
            cbAutomatski->setChecked(q.FieldByName("Automatski").AsInteger() == 1);
        }
    }
}

// The confirm button works only on a full path of a folder.
void TfrmPostavkeBackup::stvMainChange(const QString& mapa) {
    // Only the start of the text is tested, not whether the folder exists: "/srv/kopije" or a path
    // starting with two backslashes enables the button, "kopije" or an empty text disables it.
    btnPotvrdi_->setEnabled(mapa.startsWith('/') || mapa.startsWith("\\\\"));
}

// Runs on every showing, so a dialog shown twice logs two accesses.
void TfrmPostavkeBackup::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    framework::shellHooks().UpisiAktivnost(framework::shellHooks().NazivRadneOrganizacije(),
                                           QStringLiteral("Program"), QStringLiteral("Zaštitna kopija"),
                                           QStringLiteral("Pristup"), QString());
}

// A count that is no whole number saves nothing and keeps the dialog open.
void TfrmPostavkeBackup::btnPotvrdiClick() {
    bool ok = false;
    // Spaces around the number are dropped: " 7 " gives 7, while "7.5" or an empty text sets ok to
    // false.
    const int broj = edtBroj->text().trimmed().toInt(&ok);
    if (!ok || edtMapa->text().isEmpty())
        return;
    // The folder is free text placed into the SQL, so it must become a quoted literal; the count
    // is already an int and the flag one of two fixed digits.
    const QString mapa = rtl::QuotedStr(edtMapa->text());
    const QString automatski = cbAutomatski->isChecked() ? "1" : "0";
    if (id_.isEmpty())
        conn_.Execute("INSERT INTO PostavkeBackup (Mapa, Broj, Automatski, InsertTime) VALUES (" + mapa +
                      ", " + QString::number(broj) + ", " + automatski + ", now())");
    else
        conn_.Execute("UPDATE PostavkeBackup SET Mapa = " + mapa + ", Broj = " + QString::number(broj) +
                      ", Automatski = " + automatski +
                      ", UpdateTime = now() WHERE ID = " + rtl::QuotedStr(id_) + "::uuid");
    // Reached only when the statement did not throw, so after a failed write the dialog keeps the
    // input and no update is logged.
    accept();
    framework::shellHooks().UpisiAktivnost(framework::shellHooks().NazivRadneOrganizacije(),
                                           QStringLiteral("Program"), QStringLiteral("Backup postavke"),
                                           QStringLiteral("Ažuriranje obavljeno"), QString());
}

} // namespace admin
