/*
 * Shows one entry of the book of receipts and expenses for editing, then saves or deletes it
 * through KnjigaPrimitaka. The chosen book decides which of two panels is in use, and the panel's
 * enabled state later tells the confirmation what to check and write. red_ holds the row as it was
 * given, while Red() lays the current edits over a copy of it; the recalculation, the check and
 * the save all start from that copy. The rate is read once, at construction, and stays the same
 * while the dialog is open.
 */
#include "crafts/TfrmObrtniciKPI.h"

#include "crafts/Pomocne.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace crafts {

namespace {

const QString kModul = QStringLiteral("Knjigovodstvo obrtnika");

// Adds one right-aligned amount edit to the form. A read-only one also refuses the focus, so Tab
// passes over the totals.
QLineEdit* iznos(QFormLayout* l, QWidget* roditelj, const char* ime, const char* natpis,
                 bool samoCitanje = false) {
    auto* e = new QLineEdit(roditelj);
    e->setObjectName(QString::fromLatin1(ime));
    e->setAlignment(Qt::AlignRight);
    if (samoCitanje) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    l->addRow(QString::fromUtf8(natpis), e);
    return e;
}

// Setting the text from code does not emit textEdited, so showing a calculated amount never starts
// another recalculation.
void pokazi(QLineEdit* e, rtl::Currency c) {
    e->setText(shell::FormatirajIznos(c, 2));
}

} // namespace

// knjiga_ is declared before stopa_ and so is built first, which the rate's initializer relies on;
// keep that order in the class. Without promijeniStavku the item's debit and credit can be typed
// but are not passed on.
TfrmObrtniciKPI::TfrmObrtniciKPI(QWidget* owner, ado::TADOConnection& conn, const RedKPI& red,
                                 rtl::Currency dugovni, rtl::Currency potrazni,
                                 std::function<void(rtl::Currency, rtl::Currency)> promijeniStavku)
    : QDialog(owner), knjiga_(conn), red_(red), stopa_(knjiga_.StopaStavke(red.StavkaID)), dugovni_(dugovni),
      potrazni_(potrazni), promijeniStavku_(std::move(promijeniStavku)) {
    setObjectName(QStringLiteral("frmObrtniciKPI"));
    // An empty ID marks a row that has not been saved yet.
    setWindowTitle(red.ID.isEmpty() ? QStringLiteral("Knjiga primitaka i izdataka - Dodavanje")
                                    : QStringLiteral("Knjiga primitaka i izdataka - Izmjena"));
    auto* glavni = new QVBoxLayout(this);
    auto* vrh = new QFormLayout;
    cmbKnjiga = new QComboBox(this);
    cmbKnjiga->setObjectName(QStringLiteral("cmbKnjiga"));
    vrh->addRow(QStringLiteral("Knjiga:"), cmbKnjiga);
    glavni->addLayout(vrh);
    {
        // Books described as KPI or TEM are offered, each carrying its ID as the item's data, from
        // which the choice is later read back.
        ado::TADOQuery q(nullptr, QStringLiteral("qKnjige"));
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("SELECT k.ID::text AS ID, k.Naziv FROM PorezneKnjige k JOIN "
                                     "OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID WHERE o.Naziv IN "
                                     "('KPI', 'TEM') ORDER BY k.Naziv"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            cmbKnjiga->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    }

    pnlKPI = new QWidget(this);
    pnlKPI->setObjectName(QStringLiteral("pnlKPI"));
    auto* kpi = new QHBoxLayout(pnlKPI);
    auto* grpPrimitak = new QGroupBox(QStringLiteral("Primitak:"), pnlKPI);
    auto* lp = new QFormLayout(grpPrimitak);
    edtPrimitakGotovina = iznos(lp, grpPrimitak, "edtPrimitakGotovina", "U gotovini:");
    edtPrimitakZiro = iznos(lp, grpPrimitak, "edtPrimitakZiro", "Preko žiro računa:");
    edtPrimitakNarav = iznos(lp, grpPrimitak, "edtPrimitakNarav", "U naravi:");
    edtPrimitakPDV = iznos(lp, grpPrimitak, "edtPrimitakPDV", "PDV:");
    edtPrimitakUkupno = iznos(lp, grpPrimitak, "edtPrimitakUkupno", "Ukupno:", true);
    auto* grpIzdatak = new QGroupBox(QStringLiteral("Izdatak:"), pnlKPI);
    auto* li = new QFormLayout(grpIzdatak);
    edtIzdatakGotovina = iznos(li, grpIzdatak, "edtIzdatakGotovina", "U gotovini:");
    edtIzdatakZiro = iznos(li, grpIzdatak, "edtIzdatakZiro", "Preko žiro računa:");
    edtIzdatakNarav = iznos(li, grpIzdatak, "edtIzdatakNarav", "U naravi:");
    edtIzdatakPDV = iznos(li, grpIzdatak, "edtIzdatakPDV", "PDV:");
    edtIzdatakClanak = iznos(li, grpIzdatak, "edtIzdatakClanak", "Odbici:");
    edtIzdatakUkupno = iznos(li, grpIzdatak, "edtIzdatakUkupno", "Ukupno:", true);
    kpi->addWidget(grpPrimitak);
    kpi->addWidget(grpIzdatak);
    glavni->addWidget(pnlKPI);
    // In the VAT system without the user's rate the VAT of typed amounts is his to type.
    lblStopaPDV = new QLabel(PorukaBezStopePDVa(), this);
    lblStopaPDV->setObjectName(QStringLiteral("lblStopaPDV"));
    lblStopaPDV->setWordWrap(true);
    lblStopaPDV->setStyleSheet(QStringLiteral("color: red"));
    // No rate and a rate of zero are different: an optional holding zero hides the notice, and the
    // VAT is still calculated with it.
    lblStopaPDV->setVisible(!stopa_);
    glavni->addWidget(lblStopaPDV);

    pnlPE = new QWidget(this);
    pnlPE->setObjectName(QStringLiteral("pnlPE"));
    auto* pe = new QFormLayout(pnlPE);
    edtDuguje = iznos(pe, pnlPE, "edtDuguje", "Duguje:");
    edtPotrazuje = iznos(pe, pnlPE, "edtPotrazuje", "Potražuje:");
    glavni->addWidget(pnlPE);

    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    // Enter in an edit confirms the dialog.
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnOdustani->setObjectName(QStringLiteral("btnOdustani"));
    btnObrisi = new QPushButton(QStringLiteral("O&briši"), this);
    btnObrisi->setObjectName(QStringLiteral("btnObrisi"));
    btnObrisi->setFocusPolicy(Qt::NoFocus);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    gumbi->addWidget(btnObrisi);
    glavni->addLayout(gumbi);

    // The edits are filled before the signals are connected, so choosing the row's book here does
    // not run the handlers.
    prikazi();
    // textEdited comes from the user's typing alone. The flag tells whether the VAT itself was
    // typed: false recalculates it, true leaves it and refreshes the total.
    for (QLineEdit* e : {edtPrimitakGotovina, edtPrimitakZiro, edtPrimitakNarav})
        framework::On(e, &QLineEdit::textEdited, this, [this] { primitakPromijenjen(false); });
    framework::On(edtPrimitakPDV, &QLineEdit::textEdited, this, [this] { primitakPromijenjen(true); });
    for (QLineEdit* e : {edtIzdatakGotovina, edtIzdatakZiro, edtIzdatakNarav, edtIzdatakClanak})
        framework::On(e, &QLineEdit::textEdited, this, [this] { izdatakPromijenjen(false); });
    framework::On(edtIzdatakPDV, &QLineEdit::textEdited, this, [this] { izdatakPromijenjen(true); });
    framework::On(cmbKnjiga, &QComboBox::currentIndexChanged, this, [this] { knjigaPromijenjena(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
    framework::On(btnObrisi, &QPushButton::clicked, this, [this] { btnObrisiClick(); });
}

// Starts with no book chosen, so a row whose book is not among those offered shows none instead of
// the first in the list. IDs are compared through Kljuc and without regard to case.
void TfrmObrtniciKPI::prikazi() {
    cmbKnjiga->setCurrentIndex(-1);
    for (int i = 0; i < cmbKnjiga->count(); ++i)
        if (Kljuc(cmbKnjiga->itemData(i).toString()).compare(Kljuc(red_.KnjigaID), Qt::CaseInsensitive) == 0)
            cmbKnjiga->setCurrentIndex(i);
    pokazi(edtPrimitakGotovina, red_.PrimitakGotovina);
    pokazi(edtPrimitakZiro, red_.PrimitakZiro);
    pokazi(edtPrimitakNarav, red_.PrimitakNarav);
    pokazi(edtPrimitakPDV, red_.PrimitakPDV);
    pokazi(edtPrimitakUkupno, red_.UkupnoPrimitak());
    pokazi(edtIzdatakGotovina, red_.IzdatakGotovina);
    pokazi(edtIzdatakZiro, red_.IzdatakZiro);
    pokazi(edtIzdatakNarav, red_.IzdatakNarav);
    pokazi(edtIzdatakPDV, red_.IzdatakPDV);
    pokazi(edtIzdatakClanak, red_.IzdatakClanak);
    pokazi(edtIzdatakUkupno, red_.UkupnoIzdatak());
    pokazi(edtDuguje, dugovni_);
    pokazi(edtPotrazuje, potrazni_);
    // Called directly because the combo box's signal is not connected yet when the constructor
    // shows the row, and the panels must still match the book.
    knjigaPromijenjena();
}

void TfrmObrtniciKPI::knjigaPromijenjena() {
    // Only the receipts-and-expenses book keeps receipts and expenses; the auxiliary records keep
    // the item's own amounts.
    const bool kpi = cmbKnjiga->currentIndex() < 0 ||
                     knjiga_.VrstaKnjige(cmbKnjiga->currentData().toString()) == QStringLiteral("KPI");
    pnlKPI->setVisible(kpi);
    pnlPE->setVisible(!kpi);
    // btnPotvrdiClick goes by these enabled states, so exactly one panel is enabled at a time, the
    // same one that is shown.
    pnlKPI->setEnabled(kpi);
    pnlPE->setEnabled(!kpi);
    if (lblStopaPDV)
        lblStopaPDV->setVisible(kpi && !stopa_);
}

// Starting from a copy of red_ keeps what has no edit here, such as the row's ID and its item. The
// totals are not read back, since the row works them out from its amounts. With no book chosen
// KnjigaID is empty.
RedKPI TfrmObrtniciKPI::Red() const {
    RedKPI r = red_;
    r.KnjigaID = cmbKnjiga->currentIndex() < 0 ? QString() : cmbKnjiga->currentData().toString();
    r.PrimitakGotovina = ProcitajIznos(edtPrimitakGotovina);
    r.PrimitakZiro = ProcitajIznos(edtPrimitakZiro);
    r.PrimitakNarav = ProcitajIznos(edtPrimitakNarav);
    r.PrimitakPDV = ProcitajIznos(edtPrimitakPDV);
    r.IzdatakGotovina = ProcitajIznos(edtIzdatakGotovina);
    r.IzdatakZiro = ProcitajIznos(edtIzdatakZiro);
    r.IzdatakNarav = ProcitajIznos(edtIzdatakNarav);
    r.IzdatakPDV = ProcitajIznos(edtIzdatakPDV);
    r.IzdatakClanak = ProcitajIznos(edtIzdatakClanak);
    return r;
}

// The amounts are taken afresh from the edits on each keystroke. Without a rate the VAT edit is
// left alone and only the total follows, so the user's own VAT is what counts.
void TfrmObrtniciKPI::primitakPromijenjen(bool pdv) {
    RedKPI r = Red();
    if (!pdv && stopa_) {
        PrimitakPromijenjen(r, *stopa_);
        pokazi(edtPrimitakPDV, r.PrimitakPDV);
    }
    pokazi(edtPrimitakUkupno, r.UkupnoPrimitak());
}

// Works as for receipts, with the deductions among the amounts whose typing recalculates the VAT.
void TfrmObrtniciKPI::izdatakPromijenjen(bool pdv) {
    RedKPI r = Red();
    if (!pdv && stopa_) {
        IzdatakPromijenjen(r, *stopa_);
        pokazi(edtIzdatakPDV, r.IzdatakPDV);
    }
    pokazi(edtIzdatakUkupno, r.UkupnoIzdatak());
}

void TfrmObrtniciKPI::btnPotvrdiClick() {
    // The VAT check concerns receipts and expenses alone, so it is skipped for the auxiliary
    // records. A message leaves the dialog open with nothing written.
    if (pnlKPI->isEnabled())
        if (const QString poruka = ProvjeriStopuPDVa(Red(), stopa_); !poruka.isEmpty()) {
            framework::ShowMessage(poruka);
            return;
        }
    if (pnlPE->isEnabled() && promijeniStavku_) {
        const rtl::Currency d = ProcitajIznos(edtDuguje), p = ProcitajIznos(edtPotrazuje);
        // The item is written only when an amount really differs: opened with debit 100.00 and
        // credit 0.00 and confirmed untouched, it is not called.
        if (d != dugovni_ || p != potrazni_)
            promijeniStavku_(d, p);
    }
    // Spremi returns the row's ID, which a new row does not have before this. The log entry needs
    // it, and an exception from the save skips both the log and the closing.
    red_.ID = knjiga_.Spremi(Red());
    framework::UpisiAktivnost(kModul, QStringLiteral("Obrtnici KPI"), QStringLiteral("Obavljeno ažuriranje"),
                              QStringLiteral("Ažuriran ID: ") + red_.ID);
    accept();
}

void TfrmObrtniciKPI::btnObrisiClick() {
    if (!framework::AskedYes(QStringLiteral("Želite obrisati odabrani zapis?")))
        return;
    framework::UpisiAktivnost(kModul, QStringLiteral("Obrtnici KPI"), QStringLiteral("Obavljeno brisanje"),
                              QStringLiteral("Obrisan ID: ") + red_.ID);
    // A row still being entered is only dropped.
    knjiga_.Obrisi(red_.ID);
    // Cleared only after the deletion, which needs it. From here on Red() describes a row that is
    // not saved.
    red_.ID.clear();
    // The dialog ends with the same result as Odustani, so the result code alone does not tell a
    // deletion from a cancelled edit.
    done(QDialog::Rejected);
}

} // namespace crafts
