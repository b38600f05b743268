/*
 * Asks for a date and copies the posting screen's current voucher to it. The dialog works on the
 * screen's own query, connection and book, so the voucher copied is the one the screen's list
 * stands on. Confirming checks the list and the date, makes the copy, logs its number, then moves
 * the list to the new voucher and closes.
 */
#include "ledger/neprofitno/TfrmNeprofitnoKopirajDokument.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmKnjizenjeTemeljnica.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace ledger::neprofitno {

TfrmNeprofitnoKopirajDokument::TfrmNeprofitnoKopirajDokument(TfrmKnjizenjeTemeljnica* owner)
    : TfrmInheritForm(owner), knjizenje_(owner) {
    setObjectName(QStringLiteral("frmNeprofitnoKopirajDokument"));
    SetCaption(QString::fromLatin1(owner->Knjiga_.modul) + QStringLiteral(" - Kopiraj dokument"));
    auto* lo = new QVBoxLayout(this);
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Datum:")));
    dtpDatum = new framework::TKWDateEdit(this);
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum->SetDate(QDate::currentDate());
    red->addWidget(dtpDatum);
    lo->addLayout(red);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"));
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"));
    btnOdustani->setObjectName(QStringLiteral("btnOdustani"));
    gumbi->addStretch(1);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    lo->addLayout(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmNeprofitnoKopirajDokument::btnPotvrdiClick() {
    ado::TADOQuery& z = *knjizenje_->qZaglavlja;
    // With a closed or empty list there is no voucher to copy, so the click does nothing and the
    // dialog stays open.
    if (!z.Active() || z.IsEmpty())
        return;
    const QDate datum = dtpDatum->Date().toDate();
    if (!datum.isValid()) {
        framework::ShowMessage(QStringLiteral("- Neispravno upisan datum."));
        return;
    }
    ado::TADOConnection& conn = *z.Connection();
    framework::HourglassCursor();
    // The destructor restores the cursor however the method is left: after success, after the
    // return in the catch block or on an exception thrown further down.
    struct Kursor {
        ~Kursor() { framework::NormalCursor(); }
    } kursor;
    // A failed copy is reported and the dialog stays open with its date, so the user can try
    // again; nothing is logged and the list is not read again.
    try {
        NoviID = KopirajTemeljnicu(conn, z.FieldByName("ID").AsString(), datum, knjizenje_->Knjiga_);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška, dokument nije kopiran.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    const QString broj = PravilaTemeljnice(conn, knjizenje_->Knjiga_).OznakaTemeljnice(NoviID);
    ZapisiAktivnost(QStringLiteral("Obavljeno kopiranje dokumenta"),
                    QStringLiteral("Novi dokument broj: ") + broj);
    // The list was read before the copy existed, so it is read again first; Locate could not find
    // the new key otherwise.
    z.Requery();
    z.Locate(QStringLiteral("ID"), NoviID, {});
    accept();
}

} // namespace ledger::neprofitno
