#include "pos/dijalozi/TfrmPOSKnjizenjeNapomena.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pos::dijalozi {

TfrmPOSKnjizenjeNapomena::TfrmPOSKnjizenjeNapomena(QWidget* owner) : TPOSDijalog(owner) {
    setObjectName(QStringLiteral("frmPOSKnjizenjeNapomena"));
    setWindowTitle(QStringLiteral("POS - Napomena"));
    resize(480, 260);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Napomena uz stavku:"), this));
    dbmNapomena = new QPlainTextEdit(this);
    dbmNapomena->setObjectName(QStringLiteral("dbmNapomena"));
    l->addWidget(dbmNapomena, 1);
    auto* gumbi = GumbiPotvrdiOdustani(btnPotvrdi, btnOdustani);
    l->addLayout(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // The column's width: what does not fit is not typed.
    connect(dbmNapomena, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = dbmNapomena->toPlainText();
        if (t.size() > kNajviseZnakova) {
            dbmNapomena->setPlainText(t.left(kNajviseZnakova));
            dbmNapomena->moveCursor(QTextCursor::End);
        }
    });
}

void TfrmPOSKnjizenjeNapomena::Postavi(const QString& napomena) {
    zapamceniTekst_ = napomena;
    dbmNapomena->setPlainText(napomena);
}

QString TfrmPOSKnjizenjeNapomena::Napomena() const {
    return dbmNapomena->toPlainText();
}

void TfrmPOSKnjizenjeNapomena::showEvent(QShowEvent* e) {
    TPOSDijalog::showEvent(e);
    dbmNapomena->setFocus();
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Napomena uz stavku"),
                              QStringLiteral("Pristup"), {});
}

void TfrmPOSKnjizenjeNapomena::btnPotvrdiClick() {
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Napomena uz stavku"),
                              QStringLiteral("Ažuriranje"), {});
    done(framework::mrOk);
}

void TfrmPOSKnjizenjeNapomena::done(int r) {
    if (r != framework::mrOk)
        dbmNapomena->setPlainText(zapamceniTekst_);
    TPOSDijalog::done(r);
}

} // namespace pos::dijalozi
