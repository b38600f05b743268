/*
 * Builds a grid of cost edits bound to the opener's data source and keeps a row of totals below
 * it. Each kind of cost gets a row, and each of the two or three value columns gets an edit whose
 * field name is the kind's prefix plus the column's suffix. The edits work directly on the current
 * record. An observer on the data source then has the totals summed again from the fields, so the
 * totals hold no state of their own.
 */
#include "goods/nabava/TfrmNabavaKnjizenjeTroskovi.h"

#include "framework/TDBEdit.h"
#include "goods/nabava/LanacNabavneCijene.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonSql.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace goods::nabava {

namespace {

// The rows in the dialog's order, with their captions.
const std::pair<Trosak, const char*> kRedovi[] = {
    {Trosak::Usluge, "Na računu:"},      {Trosak::Transport, "Prijevoz:"},  {Trosak::Carina, "Carina:"},
    {Trosak::Osiguranje, "Osiguranje:"}, {Trosak::Spedicija, "Špedicija:"}, {Trosak::Trosarina, "Trošarina:"},
    {Trosak::Interni, "Interni:"},       {Trosak::Ostali, "Ostali:"},
};

// Index k picks both the field suffix and grid column k + 1. The third suffix is used only with
// three columns, so the two-column form never looks up an "Iznos" field.
const char* const kPolja[3] = {"Posto", "Cijena", "Iznos"};

} // namespace

// Neither handler looks at what changed: a written field or a move to another record sums
// everything again from the current record.
struct TfrmNabavaKnjizenjeTroskovi::Promjene : ado::DataSetObserver {
    explicit Promjene(TfrmNabavaKnjizenjeTroskovi& d) : dlg(d) {}
    void fieldChanged(ado::TField*) override { dlg.IzracunajUkupno(); }
    void recordMoved() override { dlg.IzracunajUkupno(); }
    TfrmNabavaKnjizenjeTroskovi& dlg;
};

TfrmNabavaKnjizenjeTroskovi::TfrmNabavaKnjizenjeTroskovi(QWidget* owner, ado::TDataSource* ds, bool sIznosima)
    : framework::TModalDialog(owner), ds_(ds), stupaca_(sIznosima ? 3 : 2) {
    setObjectName(QStringLiteral("frmNabavaKnjizenjeTroskovi"));
    setWindowTitle(QStringLiteral("Nabava - Knjiženje - Troškovi"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cijena"), this), 0, 2);
    if (sIznosima)
        g->addWidget(new QLabel(QStringLiteral("Iznos"), this), 0, 3);
    int red = 1;
    for (const auto& [t, natpis] : kRedovi) {
        g->addWidget(new QLabel(QString::fromUtf8(natpis), this), red, 0);
        for (int k = 0; k < stupaca_; ++k) {
            auto* e = new framework::TDBEdit(this);
            // For customs and k = 2 this gives "TCarinaIznos", in an edit named "dbeTCarinaIznos",
            // which is the name edit() searches for.
            const QString polje = PrefiksTroska(t) + QLatin1String(kPolja[k]);
            e->setObjectName(QStringLiteral("dbe") + polje);
            e->SetDataSource(ds);
            e->SetDataField(polje);
            g->addWidget(e, red, k + 1);
        }
        ++red;
    }
    g->addWidget(new QLabel(QStringLiteral("Ukupno:"), this), red, 0);
    for (int k = 0; k < stupaca_; ++k) {
        TUkupno[k] = new QLineEdit(this);
        TUkupno[k]->setObjectName(QStringLiteral("dbeTUkupno") + QLatin1String(kPolja[k]));
        TUkupno[k]->setReadOnly(true);
        TUkupno[k]->setFocusPolicy(Qt::NoFocus);
        g->addWidget(TUkupno[k], red, k + 1);
    }
    ++red;
    // The total edits must exist by now, since this call and every later notification write into
    // them.
    IzracunajUkupno();
    if (ds_) {
        promjene_ = std::make_unique<Promjene>(*this);
        ds_->addObserver(promjene_.get());
    }
    auto* zatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    zatvori->setObjectName(QStringLiteral("btnZatvori"));
    g->addWidget(zatvori, red, sIznosima ? 3 : 2);
    connect(zatvori, &QPushButton::clicked, this, [this] { close(); });
}

// The data source was given a plain pointer to the observer, so it is unregistered before
// promjene_ frees it.
TfrmNabavaKnjizenjeTroskovi::~TfrmNabavaKnjizenjeTroskovi() {
    if (ds_ && promjene_)
        ds_->removeObserver(promjene_.get());
}

// The totals also have "dbe" names but are plain line edits, so this typed search does not return
// them.
framework::TDBEdit* TfrmNabavaKnjizenjeTroskovi::edit(const QString& polje) const {
    return findChild<framework::TDBEdit*>(QStringLiteral("dbe") + polje);
}

void TfrmNabavaKnjizenjeTroskovi::IzracunajUkupno() {
    ado::TDataSet* d = ds_ ? ds_->DataSet() : nullptr;
    if (!d || !d->Active())
        return;
    for (int k = 0; k < stupaca_; ++k) {
        long double posto = 0;
        Currency zbroj;
        for (int i = 0; i < kBrojTroskova; ++i) {
            const ado::TField& f =
                d->FieldByName(PrefiksTroska(static_cast<Trosak>(i)) + QLatin1String(kPolja[k]));
            // Percents are summed as floating point and money as Currency; only the sum that
            // belongs to column k is filled and shown.
            if (k == 0)
                posto += f.AsFloat();
            else
                zbroj += f.AsCurrency();
        }
        TUkupno[k]->setText(k == 0 ? shell::FormatirajIznos(posto, 4) : shell::FormatirajIznos(zbroj, 4));
    }
}

void TfrmNabavaKnjizenjeTroskovi::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_PageDown) {
        close();
        return;
    }
    framework::TModalDialog::keyPressEvent(e);
}

} // namespace goods::nabava
