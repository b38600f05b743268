/*
 * Posts a chosen payroll run to the ledger under a date the user can change. The current grid row
 * drives the window: moving to it proposes a posting date, and confirming sends its key with the
 * date to knjizenje_. A non-empty key returned from there means success and closes the window;
 * otherwise it stays open for another try.
 */
#include "payroll/obracun/TfrmPlaceKnjizenjePlaca.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "payroll/obracun/Mreze.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obracun {

TfrmPlaceKnjizenjePlaca::TfrmPlaceKnjizenjePlaca(QWidget* owner, const QString& modul,
                                                 const QString& radnaOrganizacijaID)
    : QWidget(owner), ro_(radnaOrganizacijaID), knjizenje_(Veza(), radnaOrganizacijaID) {
    setObjectName(QStringLiteral("frmPlaceKnjizenjePlaca"));
    setWindowTitle(modul + QStringLiteral(" - Knjiženje plaća"));
    auto* glavni = new QVBoxLayout(this);
    grdObracuni = Mreza(this, "grdObracuni");
    glavni->addWidget(grdObracuni);
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Datum knjiženja:"), this));
    edtDatumKnjizenja = new QDateEdit(this);
    edtDatumKnjizenja->setObjectName(QStringLiteral("edtDatumKnjizenja"));
    edtDatumKnjizenja->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edtDatumKnjizenja->setCalendarPopup(true);
    red->addWidget(edtDatumKnjizenja);
    red->addStretch();
    btnPotvrdi = Gumb(this, red, QStringLiteral("&Potvrdi"), "btnPotvrdi");
    btnZatvori = Gumb(this, red, QStringLiteral("&Odustani"), "btnZatvori");
    glavni->addLayout(red);
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    connect(grdObracuni, &QTableWidget::currentCellChanged, this, [this] { qObracuniAfterScroll(); });
    // Called last, as it uses the grid, the date field and the connection made above.
    FormShow();
}

void TfrmPlaceKnjizenjePlaca::FormShow() {
    Napuni(grdObracuni, knjizenje_.UpitObracuna(),
           {QString(), QStringLiteral("Datum"), QStringLiteral("Godina"), QStringLiteral("Mjesec"),
            QStringLiteral("Broj"), QStringLiteral("Isplata")},
           {});
    if (grdObracuni->rowCount() > 0) {
        // The handler is also called directly, because setCurrentCell() emits no signal when that
        // cell is already current.
        grdObracuni->setCurrentCell(0, 1);
        qObracuniAfterScroll();
    } else {
        const QDate danas = QDate::currentDate();
        // Without runs the last day of the previous month is proposed: on 15.03.2025 the first of
        // March less one day gives 28.02.2025, and in January the result is 31 December of the
        // year before.
        edtDatumKnjizenja->setDate(QDate(danas.year(), danas.month(), 1).addDays(-1));
    }
    edtDatumKnjizenja->setFocus();
}

QString TfrmPlaceKnjizenjePlaca::AktivniObracunID() const {
    return Kljuc(grdObracuni);
}

// An invalid answer leaves the date field as it was.
void TfrmPlaceKnjizenjePlaca::qObracuniAfterScroll() {
    const QDate d = knjizenje_.DatumKnjizenja(AktivniObracunID());
    if (d.isValid())
        edtDatumKnjizenja->setDate(d);
}

// Returns true only after a completed posting; each earlier exit leaves the window open.
bool TfrmPlaceKnjizenjePlaca::btnPotvrdiClick() {
    if (AktivniObracunID().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Odaberite obračun koji želite proknjižiti."));
        return false;
    }
    // The right is asked for in the ledger module, where the entry is added, so access to payroll
    // alone is not enough.
    if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                                     QStringLiteral("Dodavanje"), true))
        return false;
    // temeljnica_ takes the result of each attempt, so a failed one leaves it empty.
    temeljnica_ = knjizenje_.Knjizi(AktivniObracunID(), edtDatumKnjizenja->date());
    if (temeljnica_.isEmpty()) {
        framework::ShowMessage(knjizenje_.Greska());
        // The focus moves after the message is closed, and only when the date itself is invalid.
        if (!edtDatumKnjizenja->date().isValid())
            edtDatumKnjizenja->setFocus();
        return false;
    }
    framework::ShowMessage(PorukaKnjizenjeZavrseno());
    close();
    return true;
}

} // namespace payroll::obracun
