#include "framework/ModalResult.h"

#include <QBoxLayout>
#include <QPushButton>

namespace framework {

TModalDialog::~TModalDialog() {
    if (komponente_.Prazno())
        return;
    // Controls observe the data components: they go first.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    komponente_.Oslobodi();
}

void TModalDialog::DodajGumbe(QBoxLayout* main, QPushButton*& prihvati, QPushButton*& odustani,
                              ModalResult prihvatiRezultat, ModalResult odustaniRezultat,
                              bool prihvatiZadani) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    prihvati = new QPushButton(QStringLiteral("Prihvati"), this);
    odustani = new QPushButton(QStringLiteral("Odustani"), this);
    if (prihvatiZadani)
        prihvati->setDefault(true);
    buttons->addWidget(prihvati);
    buttons->addWidget(odustani);
    main->addLayout(buttons);
    if (prihvatiRezultat != mrNone)
        connect(prihvati, &QPushButton::clicked, this, [this, prihvatiRezultat] { done(prihvatiRezultat); });
    if (odustaniRezultat != mrNone)
        connect(odustani, &QPushButton::clicked, this, [this, odustaniRezultat] { done(odustaniRezultat); });
}

} // namespace framework
