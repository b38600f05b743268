/*
 * Shows the paired devices of one till and lets the user pair or revoke them, while the database
 * work is left to the functions of UredjajiKonobara. Prikazi stores the connection and the till's
 * keys, and both button handlers work from that stored state. After each change the list is read
 * anew through osvjezi, so it mirrors the table rather than being edited in place. The secret
 * lives only in its text field and in one message, and it is cleared when a till is shown or a
 * device is revoked.
 */
#include "pos/konobari/StranicaUredjajaKonobara.h"

#include "framework/Poruke.h"
#include "pos/konobari/UredjajiKonobara.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace pos::konobari {

TStranicaUredjajaKonobara::TStranicaUredjajaKonobara(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StranicaUredjajaKonobara"));
    auto* l = new QVBoxLayout(this);
    labUputa =
        new QLabel(QStringLiteral("Uređaji konobara upareni s ovom blagajnom. Novi uređaj dobiva svoju "
                                  "tajnu lozinku samo jednom: upišite je na uređaju."),
                   this);
    labUputa->setWordWrap(true);
    l->addWidget(labUputa);
    lbUredjaji = new QListWidget(this);
    lbUredjaji->setObjectName(QStringLiteral("lbUredjaji"));
    lbUredjaji->setMaximumHeight(200);
    l->addWidget(lbUredjaji);
    auto* f = new QFormLayout;
    edNazivUredjaja = new QLineEdit(this);
    edNazivUredjaja->setObjectName(QStringLiteral("edNazivUredjaja"));
    edNazivUredjaja->setMaxLength(100);
    f->addRow(QStringLiteral("Naziv uređaja:"), edNazivUredjaja);
    edTajnaUredjaja = new QLineEdit(this);
    edTajnaUredjaja->setObjectName(QStringLiteral("edTajnaUredjaja"));
    edTajnaUredjaja->setReadOnly(true);
    f->addRow(QStringLiteral("Lozinka uređaja:"), edTajnaUredjaja);
    l->addLayout(f);
    auto* g = new QHBoxLayout;
    btnUpariUredjaj = new QPushButton(QStringLiteral("Upari uređaj"), this);
    btnUpariUredjaj->setObjectName(QStringLiteral("btnUpariUredjaj"));
    btnOpozoviUredjaj = new QPushButton(QStringLiteral("Opozovi uređaj"), this);
    btnOpozoviUredjaj->setObjectName(QStringLiteral("btnOpozoviUredjaj"));
    g->addWidget(btnUpariUredjaj);
    g->addWidget(btnOpozoviUredjaj);
    g->addStretch();
    l->addLayout(g);
    l->addStretch();
    connect(btnUpariUredjaj, &QPushButton::clicked, this, [this] { btnUpariUredjajClick(); });
    connect(btnOpozoviUredjaj, &QPushButton::clicked, this, [this] { btnOpozoviUredjajClick(); });
    // Pairing writes on its own, not through the till's record: the device's name is typed in
    // while the record is only browsed.
    setProperty("neovisnoOZapisu", true);
    // The page stays disabled until Prikazi supplies a connection and a till key, because veza_ is
    // still null here.
    setEnabled(false);
}

// The connection is kept as a plain pointer and not owned, so it must outlive its use here or be
// replaced by another call. The secret is cleared first, so that one issued for the previous till
// does not stay in view beside the new till's list.
void TStranicaUredjajaKonobara::Prikazi(ado::TADOConnection* veza, const QString& radnaOrganizacijaID,
                                        const QString& poslovnaJedinicaID, const QString& blagajnaID) {
    veza_ = veza;
    ro_ = radnaOrganizacijaID;
    pj_ = poslovnaJedinicaID;
    blagajna_ = blagajnaID;
    edTajnaUredjaja->clear();
    osvjezi();
}

// Clearing comes before the check, so a page without a till shows an empty list instead of the
// last till's devices. The secret field is left alone, which btnUpariUredjajClick relies on.
void TStranicaUredjajaKonobara::osvjezi() {
    lbUredjaji->clear();
    setEnabled(veza_ && !blagajna_.trimmed().isEmpty());
    if (!isEnabled())
        return;
    for (const UredjajKonobara& u : UredjajiBlagajne(*veza_, blagajna_)) {
        auto* s =
            new QListWidgetItem(u.Naziv + (u.Aktivan ? QString() : QStringLiteral(" (opozvan)")), lbUredjaji);
        // The row carries the device's ID, since names may repeat; btnOpozoviUredjajClick reads it
        // back from the same role.
        s->setData(Qt::UserRole, u.ID);
        // A revoked device stays visible, but without this flag it cannot be picked with the mouse
        // or keyboard to be revoked again.
        if (!u.Aktivan)
            s->setFlags(s->flags() & ~Qt::ItemIsEnabled);
    }
}

void TStranicaUredjajaKonobara::btnUpariUredjajClick() {
    if (!veza_)
        return;
    if (pj_.trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Blagajna nema poslovnu jedinicu: uređaj se ne može upariti."));
        return;
    }
    // A refusal thrown by UpariUredjaj skips the clearing below, so the typed name stays for
    // correction. Other exceptions are not handled here.
    try {
        const QString tajna = UpariUredjaj(*veza_, edNazivUredjaja->text(), ro_, pj_, blagajna_);
        edNazivUredjaja->clear();
        osvjezi();
        edTajnaUredjaja->setText(tajna);
        framework::ShowMessage(QStringLiteral("Uređaj je uparen. Upišite na uređaju lozinku:\r\n\r\n") +
                               tajna + QStringLiteral("\r\n\r\nLozinka se više neće prikazati."));
    } catch (const std::invalid_argument& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TStranicaUredjajaKonobara::btnOpozoviUredjajClick() {
    const QListWidgetItem* s = lbUredjaji->currentItem();
    if (!veza_ || !s)
        return;
    OpozoviUredjaj(*veza_, s->data(Qt::UserRole).toString());
    edTajnaUredjaja->clear();
    osvjezi();
}

} // namespace pos::konobari
