/*
 * Lets the clerk pick a salary run in the upper grid and set, in the lower one, how much of each
 * employee's net pay goes to the protected account. Database work goes through racuni_, while
 * obracuni_ and redovi_ hold what was last read, in the order of the grid rows. Choosing a run,
 * typing a value and recalculating all end in PrikaziRedove, which reads the rows again, so the
 * grid shows stored values and not typed ones. The flag puni_ keeps that refill from being taken
 * for typing.
 */
#include "payroll/obrasci/TfrmPlaceObracunNaZasticeneRacune.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "payroll/obrasci/ObrasciForme.h"
#include "shell/CommonSql.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obrasci {

namespace {

// Positions in the heading list of grdMain and in the value list of PrikaziRedove; moving a column
// there means changing these too. Columns below kStupacPostotka are read-only.
constexpr int kStupacPostotka = 6, kStupacIznosa = 7;

QString PostotakZR(double p) {
    return QLocale(QLocale::Croatian).toString(p, 'f', 4);
}

// A number typed with "," as decimal comma and "." between thousands; nullopt when unreadable.
std::optional<double> BrojZR(QString t) {
    // Dots must go before the comma turns into one, or the decimal point would be lost too:
    // "1.234,56" becomes "1234,56" and then 1234.56. Empty text gives nullopt, not 0.
    t = t.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

TfrmPlaceObracunNaZasticeneRacune::TfrmPlaceObracunNaZasticeneRacune(QWidget* owner,
                                                                     const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), racuni_(VezaObrasca(), radnaOrganizacijaID) {
    setObjectName(QStringLiteral("frmPlaceObracunNaZasticeneRacune"));
    SetCaption(QStringLiteral("Obračun na zaštićene račune"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Obračun:")));
    grdObracun = TablicaObrasca(QStringLiteral("grdObracun"),
                                {"Dat. obračuna", "Godina", "Mjesec", "Broj", "JOPPD", "Dat. isplate"});
    v->addWidget(grdObracun);
    grdMain = TablicaObrasca(QStringLiteral("grdMain"),
                             {"Naziv", "Neto", "Bruto", "Iznos za isplatu", "Broj zaštićenog računa",
                              "Postotak MP", "Postotak", "Iznos zaštićenog računa"});
    // Every edit trigger is on for the whole grid; PrikaziRedove locks the read-only columns item
    // by item.
    grdMain->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectItems);
    v->addWidget(grdMain, 1);
    auto* g = new QHBoxLayout;
    btnObracun = GumbObrasca(QStringLiteral("btnObracun"), QStringLiteral("&Obračun iznosa"));
    btnObracun->setDefault(true);
    btnZatvori = GumbObrasca(QStringLiteral("btnZatvori"), QStringLiteral("&Zatvori"));
    g->addStretch();
    g->addWidget(btnObracun);
    g->addWidget(btnZatvori);
    v->addLayout(g);
    connect(btnObracun, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnObracunClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
    connect(grdObracun, &QTableWidget::currentCellChanged, this,
            [this] { framework::Guard([this] { qObracuniAfterScroll(); }); });
    connect(grdMain, &QTableWidget::cellChanged, this,
            [this](int r, int c) { framework::Guard([this, r, c] { grdMainCellChanged(r, c); }); });
    grdMain->installEventFilter(this);
}

bool TfrmPlaceObracunNaZasticeneRacune::eventFilter(QObject* o, QEvent* e) {
    // The release sent below passes through this filter again, so the step repeats until the
    // current column reaches kStupacPostotka: from column 3 the cursor goes over 4 and 5 to 6.
    // There the condition fails and the release gets its normal handling.
    if (o == grdMain && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab &&
        grdMain->currentColumn() >= 0 && grdMain->currentColumn() < kStupacPostotka) {
        QKeyEvent pritisak(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QKeyEvent otpustanje(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(grdMain, &pritisak);
        QCoreApplication::sendEvent(grdMain, &otpustanje);
        return true;
    }
    return TfrmInheritForm::eventFilter(o, e);
}

void TfrmPlaceObracunNaZasticeneRacune::FormShow() {
    TfrmInheritForm::FormShow();
    obracuni_ = racuni_.Obracuni();
    grdObracun->setRowCount(static_cast<int>(obracuni_.size()));
    for (int r = 0; r < grdObracun->rowCount(); ++r) {
        const ObracunZasticeni& o = obracuni_[static_cast<size_t>(r)];
        RedakTablice(grdObracun, r,
                     {o.DatumObracuna.toString(QStringLiteral("dd.MM.yyyy")), QString::number(o.Godina),
                      QString::number(o.Mjesec), QString::number(o.BrojUMjesecu), o.OznakaJOPPD,
                      o.DatumIsplate.toString(QStringLiteral("dd.MM.yyyy"))});
    }
    // Selecting the row fires currentCellChanged, whose handler looks the run up in obracuni_, so
    // that list has to be filled first. The PrikaziRedove call below also serves an empty list,
    // where no row gets selected.
    if (grdObracun->rowCount() > 0)
        grdObracun->setCurrentCell(0, 0);
    PrikaziRedove();
}

QString TfrmPlaceObracunNaZasticeneRacune::Obracun() const {
    const int r = grdObracun->currentRow();
    // The current row is -1 when nothing is selected; callers take the empty ID as "no run".
    return r >= 0 && r < static_cast<int>(obracuni_.size()) ? obracuni_[static_cast<size_t>(r)].ID
                                                            : QString();
}

void TfrmPlaceObracunNaZasticeneRacune::qObracuniAfterScroll() {
    PrikaziRedove();
}

void TfrmPlaceObracunNaZasticeneRacune::PrikaziRedove() {
    const QString o = Obracun();
    redovi_ = o.isEmpty() ? std::vector<RedZasticenogRacuna>{} : racuni_.Redovi(o);
    // Filling cells and changing their flags both fire cellChanged. Without this flag each of them
    // would be handled as a typed value, saved, and start another refill.
    puni_ = true;
    grdMain->setRowCount(static_cast<int>(redovi_.size()));
    for (int r = 0; r < grdMain->rowCount(); ++r) {
        const RedZasticenogRacuna& z = redovi_[static_cast<size_t>(r)];
        RedakTablice(grdMain, r,
                     {z.ImePrezime, shell::FormatirajIznos(z.Neto, 2), shell::FormatirajIznos(z.Bruto, 2),
                      shell::FormatirajIznos(z.ZaIsplatu, 2), z.BrojRacuna, PostotakZR(z.PostotakMP),
                      z.Postotak ? PostotakZR(*z.Postotak) : QString(),
                      z.Iznos ? shell::FormatirajIznos(*z.Iznos, 2) : QString()});
        // The flags leave out Qt::ItemIsEditable, so these cells can be selected but not typed
        // into. They belong to the items and are set again at every refill.
        for (int c = 0; c < kStupacPostotka; ++c)
            grdMain->item(r, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    puni_ = false;
}

void TfrmPlaceObracunNaZasticeneRacune::btnObracunClick() {
    const QString o = Obracun();
    if (o.isEmpty())
        return;
    // Stays false when nothing differs or the clerk answers No; the run is then still calculated,
    // from the percentages stored on its rows.
    bool izMaticnih = false;
    if (racuni_.RazlikujeSeOdMaticnih(o))
        izMaticnih = framework::AskYesNo(QStringLiteral("Napraviti ponovni obračun za zaštićene račune?")) ==
                     QMessageBox::Yes;
    if (!racuni_.Obracunaj(o, izMaticnih))
        framework::ShowMessage(racuni_.Poruka());
    PrikaziRedove();
}

void TfrmPlaceObracunNaZasticeneRacune::grdMainCellChanged(int redak, int stupac) {
    if (puni_ || redak < 0 || redak >= static_cast<int>(redovi_.size()) ||
        (stupac != kStupacPostotka && stupac != kStupacIznosa))
        return;
    const QString id = redovi_[static_cast<size_t>(redak)].ZaglavljeID;
    const std::optional<double> broj = BrojZR(grdMain->item(redak, stupac)->text());
    // Unreadable or empty text saves nothing, so clearing a cell does not clear the stored value;
    // the refill below puts it back.
    if (broj) {
        const bool ok = stupac == kStupacPostotka ? racuni_.PostaviPostotak(id, *broj)
                                                  : racuni_.PostaviIznos(id, Currency::fromDouble(*broj));
        if (!ok)
            framework::ShowMessage(racuni_.Poruka());
    }
    // Needed after success too, because saving one of the two values also changes the other. After
    // a refused negative number the typed cell comes back empty.
    PrikaziRedove();
}

} // namespace payroll::obrasci
