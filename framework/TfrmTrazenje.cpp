/*
 * Search dialog over the caller's AQuery: the user picks a field, types a value and steps through
 * the matching rows. Uvjet() turns the input into a filter condition, TraziPrvi() finds the first
 * match and TraziSljedeci() the following ones. noviTrazenje_ decides which of the two the button
 * runs, and a change to the inputs sets it again. For a lookup field the search takes two stages,
 * first in lookupSet_ and then, through traziReferencu(), in AQuery.
 */
#include "framework/TfrmTrazenje.h"

#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/NumberText.h"
#include "framework/Poruke.h"
#include "framework/TCalcEdit.h"
#include "platform/ado/TDataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace framework {

namespace {
const QString kNema = QStringLiteral("Ne postoji stavka pod zadanim uvjetima.");
const QString kViseNema = QStringLiteral("Više nema stavki pod zadanim uvjetima.");
const QString kNePoPodatku = QStringLiteral("Pretraživanje se ne može vršiti po ovom podatku.");

// Writes a decimal point whatever the user's locale. Fifteen significant digits hide binary
// rounding: 0.1 + 0.2 gives "0.3".
QString sqlNumber(double v) {
    return QString::number(v, 'g', 15);
}

// Types in neither this group nor isDecimal() are searched as dates or text.
bool isInteger(ado::TFieldType t) {
    return t == ado::ftSmallint || t == ado::ftInteger || t == ado::ftLargeint;
}
bool isDecimal(ado::TFieldType t) {
    return t == ado::ftFloat || t == ado::ftCurrency || t == ado::ftBCD;
}
} // namespace

TfrmTrazenje::TfrmTrazenje(QWidget* owner, const QString& polje) : TModalDialog(owner), FPolje(polje) {
    setWindowTitle(QStringLiteral("Traženje"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Podatak:"), this), 0, 0);
    cmbPodatak = new QComboBox(this);
    g->addWidget(cmbPodatak, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Vrijednost:"), this), 1, 0);
    edtVrijednost = new QLineEdit(this);
    g->addWidget(edtVrijednost, 1, 1);
    auto* gbTekst = new QGroupBox(QStringLiteral("Tekst:"), this);
    auto* lt = new QHBoxLayout(gbTekst);
    cbCijeliIzraz = new QCheckBox(QStringLiteral("Cijeli izraz"), gbTekst);
    lt->addWidget(cbCijeliIzraz);
    g->addWidget(gbTekst, 2, 0, 1, 2);
    auto* gbBroj = new QGroupBox(QStringLiteral("Broj:"), this);
    auto* lb = new QHBoxLayout(gbBroj);
    cbRazlika = new QCheckBox(QStringLiteral("Dozvoljena razlika: ±"), gbBroj);
    edtRazlika = new TKWEdit(gbBroj);
    edtRazlika->SetAlignment(Qt::AlignRight);
    edtRazlika->setText(QStringLiteral("0"));
    lb->addWidget(cbRazlika);
    lb->addWidget(edtRazlika);
    g->addWidget(gbBroj, 3, 0, 1, 2);
    btnPotvrdi = new QPushButton(QStringLiteral("&Pronađi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnPotvrdi->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPotvrdi);
    buttons->addWidget(btnZatvori);
    g->addLayout(buttons, 4, 0, 1, 2);
    setFixedSize(sizeHint());

    // Connected after the widgets have their initial values, so setting those does not count as a
    // change.
    auto change = [this] { cmbPodatakChange(); };
    On(cmbPodatak, &QComboBox::currentIndexChanged, this, change);
    On(edtVrijednost, &QLineEdit::textChanged, this, change);
    On(edtRazlika, &QLineEdit::textChanged, this, change);
    On(cbCijeliIzraz, &QCheckBox::clicked, this, change);
    On(cbRazlika, &QCheckBox::clicked, this, change);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TfrmTrazenje::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    Guard([this] { FormShow(); });
}

// Runs at each showing and rebuilds the field list from AQuery; without a query the list stays
// empty and searching does nothing. polja_ holds the field names in step with the combo box,
// because hidden fields are skipped: with the second of three fields hidden, combo index 1 is the
// third field.
void TfrmTrazenje::FormShow() {
    // Filling the combo box would otherwise run cmbPodatakChange() for a half-built list.
    cmbPodatak->blockSignals(true);
    cmbPodatak->clear();
    polja_.clear();
    if (AQuery) {
        for (int i = 0; i < AQuery->FieldCount(); ++i) {
            const ado::TField& f = AQuery->Fields(i);
            if (!f.Visible())
                continue;
            cmbPodatak->addItem(f.DisplayLabel());
            polja_ << f.FieldName();
        }
    }
    if (cmbPodatak->count() > 0)
        cmbPodatak->setCurrentIndex(0);
    if (!FPolje.isEmpty()) {
        // FPolje is compared with the display labels, not the field names. Without a match the
        // first field stays selected.
        const int i = cmbPodatak->findText(FPolje);
        if (i >= 0)
            cmbPodatak->setCurrentIndex(i);
    }
    cmbPodatak->blockSignals(false);
    noviTrazenje_ = true;
    edtVrijednost->setFocus();
}

void TfrmTrazenje::cmbPodatakChange() {
    PonistiTrazenje();
}

// Makes the next click start from the first match, since the filter in place belongs to the old
// input.
void TfrmTrazenje::PonistiTrazenje() {
    btnPotvrdi->setText(QStringLiteral("Pronađi"));
    noviTrazenje_ = true;
}

void TfrmTrazenje::btnPotvrdiClick() {
    if (noviTrazenje_)
        TraziPrvi();
    else
        TraziSljedeci();
}

// Builds the filter condition for the chosen field, or an empty string without a query or a valid
// choice. The parse results are ignored here because TraziPrvi() has already refused text that is
// not a number.
QString TfrmTrazenje::Uvjet(QString* lookupField) const {
    const int i = cmbPodatak->currentIndex();
    if (!AQuery || i < 0 || i >= polja_.size())
        return {};
    const ado::TField& f = AQuery->FieldByName(polja_[i]);
    // The text of a lookup field is stored in the lookup set, so a text condition names that set's
    // result column.
    const QString column = f.Lookup() ? f.LookupResultField : f.FieldName();
    if (lookupField)
        *lookupField = f.Lookup() ? f.FieldName() : QString();
    const QString v = edtVrijednost->text();
    if (isInteger(f.DataType()) || isDecimal(f.DataType())) {
        double value = 0;
        ParseLocalNumber(v, value);
        // The tolerance turns equality into a closed range: value 100 with a difference of 5 gives
        // "<= 105 AND >= 95" on the field.
        if (cbRazlika->isChecked()) {
            double razlika = 0;
            ParseLocalNumber(edtRazlika->text(), razlika);
            return f.FieldName() + QStringLiteral(" <= ") + sqlNumber(value + razlika) +
                   QStringLiteral(" AND ") + f.FieldName() + QStringLiteral(" >= ") +
                   sqlNumber(value - razlika);
        }
        return f.FieldName() + QStringLiteral(" = ") + sqlNumber(value);
    }
    if (f.DataType() == ado::ftDate || f.DataType() == ado::ftDateTime)
        return column + QStringLiteral(" = ") + ado::QuotedFilterStr(v);
    if (cbCijeliIzraz->isChecked())
        return column + QStringLiteral(" = ") + ado::QuotedFilterStr(v);
    // Without cbCijeliIzraz the text may stand anywhere in the column.
    return column + QStringLiteral(" LIKE ") + ado::QuotedFilterStr('%' + v + '%');
}

// Checks the input, clears the old filter and looks for the first match. A match switches the
// button to continue the search.
void TfrmTrazenje::TraziPrvi() {
    const int i = cmbPodatak->currentIndex();
    if (!AQuery || i < 0 || i >= polja_.size())
        return;
    const ado::TField& f = AQuery->FieldByName(polja_[i]);
    double d = 0;
    qlonglong n = 0;
    if (isInteger(f.DataType()) && !ParseLocalInteger(edtVrijednost->text(), n)) {
        ShowMessage(QStringLiteral("Vrijednost nije cijeli broj."));
        edtVrijednost->setFocus();
        // No return follows, so the code relies on Abort() to leave the method. The same holds for
        // the two checks below.
        Abort();
    }
    if (isDecimal(f.DataType()) && !ParseLocalNumber(edtVrijednost->text(), d)) {
        ShowMessage(QStringLiteral("Vrijednost nije decimalni broj."));
        edtVrijednost->setFocus();
        Abort();
    }
    if (cbRazlika->isChecked() && !ParseLocalNumber(edtRazlika->text(), d)) {
        ShowMessage(QStringLiteral("Razlika nije decimalni broj."));
        edtRazlika->setFocus();
        Abort();
    }
    HourglassCursor();
    // The destructor brings the normal cursor back on each way out, early returns and exceptions
    // included. It is set up after the checks, which can leave through Abort().
    struct Restore {
        ~Restore() { NormalCursor(); }
    } restore;
    // Filtering stays off, so the filter text serves FindFirst() and FindNext() as the search
    // condition.
    AQuery->SetFiltered(false);
    AQuery->SetFilter(QString());
    const QString uvjet = Uvjet();
    // Taken once the old filter is gone, so that a failed search can return to this row.
    const ado::TBookmark prije = AQuery->GetBookmark();
    if (!f.Lookup()) {
        // Tells TraziSljedeci() that no second stage follows, in case the previous search was on a
        // lookup field.
        lookupSet_ = nullptr;
        if (AQuery->IsEmpty()) {
            ShowMessage(kNema);
            return;
        }
        bool found = false;
        try {
            AQuery->SetFilter(uvjet);
            found = AQuery->FindFirst();
        } catch (const ado::EDatabaseError& e) {
            AQuery->SetFilter(QString());
            // For a date field the likely cause is the typed value, so the user gets the format
            // hint and the database message instead.
            if (f.DataType() != ado::ftDate && f.DataType() != ado::ftDateTime) {
                // The column cannot be named in a condition (a name of several words, say): the
                // row found before stays.
                if (AQuery->BookmarkValid(prije))
                    AQuery->GotoBookmark(prije);
                ShowMessage(kNePoPodatku);
                return;
            }
            ShowMessage(
                QStringLiteral(
                    "Vrijednost ne odgovara tipu podatka.\r\nNpr: Odabrali ste datumski podatak a niste "
                    "upisali datum ili ste ga upisali u pogrešnom formatu.\r\n") +
                e.message());
            edtVrijednost->setFocus();
            return;
        }
        if (found) {
            btnPotvrdi->setText(QStringLiteral("Pronađi idućeg"));
            noviTrazenje_ = false;
        } else {
            ShowMessage(kNema);
        }
        return;
    }
    // The condition applies to the lookup set here; traziReferencu() then searches AQuery for rows
    // that refer to the matches.
    lookupSet_ = f.LookupDataSet;
    if (!lookupSet_) {
        ShowMessage(kNePoPodatku);
        return;
    }
    bool nadjen = false;
    try {
        lookupSet_->SetFiltered(false);
        lookupSet_->SetFilter(QString());
        lookupSet_->SetFilter(uvjet);
        nadjen = traziReferencu(true);
    } catch (const ado::EDatabaseError&) {
        // Dropping lookupSet_ as well keeps a later TraziSljedeci() from walking a set whose
        // condition failed.
        lookupSet_->SetFilter(QString());
        lookupSet_ = nullptr;
        AQuery->SetFilter(QString());
        if (AQuery->BookmarkValid(prije))
            AQuery->GotoBookmark(prije);
        ShowMessage(kNePoPodatku);
        return;
    }
    if (!nadjen) {
        ShowMessage(kNema);
        noviTrazenje_ = false;
        AQuery->SetFilter(QString());
    }
}

// Walks the matching lookup rows (from the first, or after the current one) until a row
// of the searched data set refers to one; answers whether one was found.
bool TfrmTrazenje::traziReferencu(bool fromFirstLookupRow) {
    // Needs lookupSet_ set and already filtered by the condition.
    const ado::TField& f = AQuery->FieldByName(polja_[cmbPodatak->currentIndex()]);
    bool lookupRow = fromFirstLookupRow ? lookupSet_->FindFirst() : lookupSet_->FindNext();
    while (lookupRow) {
        const QString key = lookupSet_->FieldByName(f.LookupKeyFields).AsString();
        // Replaces the filter with one key at a time. If lookup rows 3 and 8 match and no row
        // refers to 3, the filter ends on 8, and TraziSljedeci() first goes through the other rows
        // of 8 before moving on.
        AQuery->SetFilter(f.KeyFields + QStringLiteral(" = ") + ado::QuotedFilterStr(key));
        if (AQuery->FindFirst()) {
            btnPotvrdi->setText(QStringLiteral("Pronađi idućeg"));
            noviTrazenje_ = false;
            return true;
        }
        lookupRow = lookupSet_->FindNext();
    }
    return false;
}

void TfrmTrazenje::TraziSljedeci() {
    if (!AQuery || AQuery->IsEmpty() || AQuery->Eof())
        return;
    bool found = AQuery->FindNext();
    // The rows for the current key are used up, so the search goes on with the next matching
    // lookup row.
    if (!found && lookupSet_)
        found = traziReferencu(false);
    if (!found) {
        // After the last match the button returns to its first state, and another click starts
        // over from the first match.
        btnPotvrdi->setText(QStringLiteral("Pronađi"));
        noviTrazenje_ = true;
        ShowMessage(kViseNema);
    }
}

// Clears the search filter for any result, so the caller gets AQuery back unfiltered. A failure
// while clearing is swallowed so that the dialog still closes.
void TfrmTrazenje::done(int result) {
    if (AQuery) {
        try {
            AQuery->SetFiltered(false);
            AQuery->SetFilter(QString());
        } catch (const std::exception&) {
        }
    }
    TModalDialog::done(result);
}

} // namespace framework
