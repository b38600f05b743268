/*
 * Lists open invoice items in a read-only grid and lets the user choose one and the amounts to
 * close it with. Grid rows and stavke_ share the same index, so the current row number leads
 * straight to its item. Selecting a row proposes the amounts; confirming checks the right and the
 * amounts, then hands both to the callback potvrda_, whose answer decides whether the dialog
 * closes. That callback is what lets the same dialog serve the posting screen and other owners.
 */
#include "crafts/TfrmObrtniciZatvaranjeRacuna.h"

#include "crafts/Pomocne.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "shell/CommonSql.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace crafts {

// The callback holds a plain pointer to the screen. The screen is also the dialog's Qt parent and
// destroys it along with itself, so the pointer does not outlive its target.
TfrmObrtniciZatvaranjeRacuna::TfrmObrtniciZatvaranjeRacuna(TfrmObrtniciKnjizenje* owner,
                                                           std::vector<OtvorenaStavka> stavke)
    : QDialog(owner), potvrda_([owner](const OtvorenaStavka& s, rtl::Currency d, rtl::Currency p) {
          return owner->ZatvoriRacun(s, d, p);
      }),
      stavke_(std::move(stavke)) {
    setObjectName(QStringLiteral("frmObrtniciZatvaranjeRacuna"));
    izgradi(QStringLiteral("Knjigovodstvo obrtnika - Zatvaranje računa"));
}

// Sets no object name, which is left to the derived class.
TfrmObrtniciZatvaranjeRacuna::TfrmObrtniciZatvaranjeRacuna(QWidget* owner, std::vector<OtvorenaStavka> stavke,
                                                           const QString& naslov, Potvrda potvrda)
    : QDialog(owner), potvrda_(std::move(potvrda)), stavke_(std::move(stavke)) {
    izgradi(naslov);
}

// The base constructor has already built all the controls when this body runs, so only the object
// name remains to be set.
TfrmObrtniciZatvaranjeKPI::TfrmObrtniciZatvaranjeKPI(QWidget* owner, std::vector<OtvorenaStavka> stavke,
                                                     Potvrda potvrda)
    : TfrmObrtniciZatvaranjeRacuna(owner, std::move(stavke),
                                   QStringLiteral("Knjigovodstvo obrtnika - Zatvaranje"),
                                   std::move(potvrda)) {
    setObjectName(QStringLiteral("frmObrtniciZatvaranjeKPI"));
}

// Needs stavke_ filled beforehand, because the number of rows is taken from it; both constructors
// therefore call it from their bodies.
void TfrmObrtniciZatvaranjeRacuna::izgradi(const QString& naslov) {
    setWindowTitle(naslov);
    auto* glavni = new QVBoxLayout(this);
    grdStavke = new QTableWidget(static_cast<int>(stavke_.size()), 8, this);
    grdStavke->setObjectName(QStringLiteral("grdStavke"));
    grdStavke->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Dokument"),
                                          QStringLiteral("Broj"), QStringLiteral("Opis"),
                                          QStringLiteral("Dugovni"), QStringLiteral("Potražni"),
                                          QStringLiteral("Otv. dug."), QStringLiteral("Otv. pot.")});
    grdStavke->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdStavke->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells hold formatted copies, so typing into them would not reach the items that are
    // handed on.
    grdStavke->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStavke->verticalHeader()->hide();
    for (int i = 0; i < static_cast<int>(stavke_.size()); ++i) {
        const OtvorenaStavka& s = stavke_[static_cast<size_t>(i)];
        // The order must follow the headers above. A new column also changes the count of 8 in the
        // grid and the loop, and the index 4 from which the amounts are aligned right.
        const QString celije[] = {s.Datum.toString(QStringLiteral("dd.MM.yyyy")),
                                  s.Dokument,
                                  QString::number(s.Broj),
                                  s.Opis,
                                  shell::FormatirajIznos(s.Dugovni, 2),
                                  shell::FormatirajIznos(s.Potrazni, 2),
                                  shell::FormatirajIznos(s.DugovniOtvoren, 2),
                                  shell::FormatirajIznos(s.PotrazniOtvoren, 2)};
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem(celije[c]);
            if (c >= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdStavke->setItem(i, c, item);
        }
    }
    glavni->addWidget(grdStavke);
    auto* iznosi = new QHBoxLayout;
    // Both fields show zero until a row is selected, and keep it when the list is empty.
    edtDugovni = new QLineEdit(QStringLiteral("0,00"), this);
    edtDugovni->setObjectName(QStringLiteral("edtDugovni"));
    edtPotrazni = new QLineEdit(QStringLiteral("0,00"), this);
    edtPotrazni->setObjectName(QStringLiteral("edtPotrazni"));
    for (QLineEdit* e : {edtDugovni, edtPotrazni})
        e->setAlignment(Qt::AlignRight);
    iznosi->addWidget(new QLabel(QStringLiteral("Dugovni:"), this));
    iznosi->addWidget(edtDugovni);
    iznosi->addWidget(new QLabel(QStringLiteral("Potražni:"), this));
    iznosi->addWidget(edtPotrazni);
    iznosi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    // As the default button it also answers Enter pressed in an amount field.
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnOdustani->setObjectName(QStringLiteral("btnOdustani"));
    iznosi->addWidget(btnPotvrdi);
    iznosi->addWidget(btnOdustani);
    glavni->addLayout(iznosi);

    framework::On(grdStavke, &QTableWidget::itemSelectionChanged, this, [this] { redPromijenjen(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { close(); });
    // Comes after the connections, so selecting the first row already runs redPromijenjen and
    // fills in its amounts. With no rows it selects nothing.
    grdStavke->selectRow(0);
    grdStavke->setFocus();
}

void TfrmObrtniciZatvaranjeRacuna::redPromijenjen() {
    // The current row is -1 when there is none; the amounts then stay as they are.
    const int r = grdStavke->currentRow();
    if (r < 0 || r >= static_cast<int>(stavke_.size()))
        return;
    // A payment closes an invoice's debit by a credit and its credit by a debit.
    const OtvorenaStavka& s = stavke_[static_cast<size_t>(r)];
    // For an invoice with 125,00 open in debit and nothing in credit, the debit field gets 0,00
    // and the credit field 125,00.
    edtDugovni->setText(shell::FormatirajIznos(s.PotrazniOtvoren, 2));
    edtPotrazni->setText(shell::FormatirajIznos(s.DugovniOtvoren, 2));
}

void TfrmObrtniciZatvaranjeRacuna::btnPotvrdiClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Knjigovodstvo obrtnika"), QStringLiteral("Izmjena"),
                                        true))
        return;
    // Checked again because the button can be pressed with an empty list, where there is no item
    // to refer to.
    const int r = grdStavke->currentRow();
    if (r < 0 || r >= static_cast<int>(stavke_.size()))
        return;
    const OtvorenaStavka& s = stavke_[static_cast<size_t>(r)];
    // The amounts are read from the fields, not from the item, so the user can lower the proposal
    // and pay a part: 50,00 typed over a proposed 125,00 goes on as 50,00.
    const rtl::Currency d = ProcitajIznos(edtDugovni), p = ProcitajIznos(edtPotrazni);
    // This check uses the item as it was when the list was loaded. The dialog can stay open while
    // other work goes on, and ZatvoriRacun therefore asks for the open amount once more over the
    // connection before it saves.
    const QString poruka = ZatvaranjeRacuna::Provjeri(s, d, p);
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        return;
    }
    // On false the dialog stays open with the row and amounts untouched, ready for a correction or
    // another invoice.
    if (potvrda_(s, d, p))
        close();
}

} // namespace crafts
