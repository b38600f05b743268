/*
 * Edits the earnings template of one entity in a grid backed by the database, with a row of inputs
 * above it for new lines. Every change goes through predlozak_ and the grid is then filled again
 * from the tables, so the cells never hold a state of their own. Typed cells and the combo boxes
 * inside the grid meet in grdPredlozakPoljeChange, which relies on the column order of the query
 * in Prikazi. The run set with PostaviObracun is needed to add lines and to bring them into its
 * month; without it the lines can still be shown, changed and deleted.
 */
#include "payroll/obracun/UredjivacPredloska.h"

#include "payroll/obracun/Mreze.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace payroll::obracun {

namespace {

// A number as the user types it ("1.500,00") as a decimal text.
QString Decimalno(const QLineEdit* e) {
    // "1.500,00" gives "1500.00" and an empty input stays empty. Whether the text is a number is
    // not checked here.
    return e->text().trimmed().remove('.').replace(',', '.');
}

} // namespace

// The constructor fills the choice lists but not the grid: the lines appear with the first Osvjezi
// or Prikazi.
UredjivacPredloska::UredjivacPredloska(QWidget* roditelj, const QString& radnaOrganizacijaID)
    : QWidget(roditelj), ro_(radnaOrganizacijaID), predlozak_(Veza(), radnaOrganizacijaID) {
    auto* lt = new QVBoxLayout(this);
    lt->setContentsMargins(0, 0, 0, 0);
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Vrsta zarade:"), this));
    cmbPredlozakVrstaZarade = new QComboBox(this);
    cmbPredlozakVrstaZarade->setObjectName(QStringLiteral("cmbPredlozakVrstaZarade"));
    red->addWidget(cmbPredlozakVrstaZarade);
    // Appends a label and its input to the row, so the order of the calls below is the order on
    // screen.
    const auto polje = [&](const QString& naslov, const char* ime) {
        red->addWidget(new QLabel(naslov, this));
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(ime));
        red->addWidget(e);
        return e;
    };
    edtPredlozakSati = polje(QStringLiteral("Broj sati"), "edtPredlozakSati");
    edtPredlozakDani = polje(QStringLiteral("Broj dana"), "edtPredlozakDani");
    edtPredlozakNaRuke = polje(QStringLiteral("Isplata na ruke"), "edtPredlozakNaRuke");
    edtPredlozakNeto = polje(QStringLiteral("Neto plaća"), "edtPredlozakNeto");
    edtPredlozakBruto = polje(QStringLiteral("Bruto plaća"), "edtPredlozakBruto");
    btnPredlozakDodaj = Gumb(this, red, QStringLiteral("Dodaj"), "btnPredlozakDodaj");
    btnPredlozakObrisi = Gumb(this, red, QStringLiteral("Obriši"), "btnPredlozakObrisi");
    lt->addLayout(red);
    grdPredlozak = Mreza(this, "grdPredlozak");
    lt->addWidget(grdPredlozak);
    labPredlozakUkupno = new QLabel(this);
    labPredlozakUkupno->setObjectName(QStringLiteral("labPredlozakUkupno"));
    lt->addWidget(labPredlozakUkupno);

    // Each entry shows the name and carries the key as its data; the key is what gets saved. Only
    // kinds of the income kind "Plaća" are offered.
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText("SELECT V.ID::text, V.Naziv FROM PlacaVrsteZarada V JOIN PlacaVrsteDohotka D ON D.ID = "
                  "V.VrstaDohotkaID WHERE D.Naziv = 'Plaća' ORDER BY V.Naziv");
    q.Open();
    for (; !q.Eof(); q.Next())
        cmbPredlozakVrstaZarade->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());

    // Both lists are read once and kept as pairs of text and key, because Prikazi builds new combo
    // boxes from them for each line.
    for (const auto& [tablica, lista] : {std::pair{"PlacaOznakeMjesecaUOsiguranju", &oznakeMjeseca_},
                                         std::pair{"PlacaNaciniIsplate", &naciniIsplate_}}) {
        ado::TADOQuery o;
        o.SetConnection(&Veza());
        o.SQL.SetText(
            QStringLiteral("SELECT ID::text, Oznaka FROM %1 ORDER BY Oznaka").arg(QLatin1String(tablica)));
        o.Open();
        // The empty pair comes first so that a line can also be set to no mark.
        lista->append({QString(), QString()});
        for (; !o.Eof(); o.Next())
            lista->append({o.Fields(1).AsString(), o.Fields(0).AsString()});
    }
    grdPredlozak->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    // itemChanged is also emitted when code fills a cell, not only when the user types, which is
    // why Prikazi silences the grid.
    connect(grdPredlozak, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* it) { grdPredlozakPoljeChange(it->row(), it->column(), it->text()); });
    connect(btnPredlozakDodaj, &QPushButton::clicked, this, [this] { btnPredlozakDodajClick(); });
    connect(btnPredlozakObrisi, &QPushButton::clicked, this, [this] { btnPredlozakObrisiClick(); });
}

// With no run set, the dates of the lines are left alone and the lines are only shown.
void UredjivacPredloska::Osvjezi() {
    if (!obracunID_.isEmpty())
        predlozak_.UMjesecObracuna(obracunID_);
    Prikazi();
}

void UredjivacPredloska::Prikazi() {
    // Without this, filling the grid would report each cell as a user's change and try to save it.
    // It silences the grid alone, not the combo boxes put into it.
    const QSignalBlocker tiho(grdPredlozak);
    const int red = grdPredlozak->currentRow();
    // The column numbers are fixed elsewhere: 0 is the line's key, 1 to 11 are the fields in the
    // order of polja in grdPredlozakPoljeChange, and 12 to 14 are the keys behind the texts in 3
    // to 5. A column added or moved here has to be followed there and in the loops below.
    Napuni(grdPredlozak,
           "SELECT P.ID::text, to_char(P.OdDatuma, 'DD.MM.YYYY'), to_char(P.DoDatuma, 'DD.MM.YYYY'), "
           "V.Naziv, M.Oznaka, N.Oznaka, P.Koeficijent::numeric(19, 2)::text, P.BrojSati::numeric(19, "
           "2)::text, P.BrojDana::numeric(19, 2)::text, P.IsplataNaRukeIznos, P.NetoPlaca, P.BrutoPlaca, "
           "P.VrstaZaradeID::text, P.OznakaMjesecaUOsiguranjuID::text, P.NacinIsplateID::text FROM "
           "PlacaPredlosci P LEFT JOIN PlacaVrsteZarada V ON V.ID = P.VrstaZaradeID LEFT JOIN "
           "PlacaOznakeMjesecaUOsiguranju M ON M.ID = P.OznakaMjesecaUOsiguranjuID LEFT JOIN "
           "PlacaNaciniIsplate N ON N.ID = P.NacinIsplateID WHERE P.RadnaOrganizacijaID = " +
               funkcije::GuidLiteral(ro_) + " ORDER BY P.RedniBroj",
           {QString(), QStringLiteral("Od datuma"), QStringLiteral("Do datuma"),
            QStringLiteral("Vrsta zarade"), QStringLiteral("Mj"), QStringLiteral("NI"),
            QStringLiteral("Koeficijent"), QStringLiteral("Broj sati"), QStringLiteral("Broj dana"),
            QStringLiteral("Isplata na ruke"), QStringLiteral("Neto plaća"), QStringLiteral("Bruto plaća"),
            QString(), QString(), QString()},
           {6, 7, 8, 9, 10, 11});
    for (int c = 12; c < 15; ++c)
        grdPredlozak->setColumnHidden(c, true);
    // Every input of a line is typed in its cell whatever the wage kind (in the older window only
    // those its wage kind lets be typed); the kind and the JOPPD marks are chosen from their lists.
    QList<std::pair<QString, QString>> vrste;
    // Taken from the combo box above the grid, which saves a second query; unlike the two mark
    // lists it has no empty entry.
    for (int i = 0; i < cmbPredlozakVrstaZarade->count(); ++i)
        vrste.append({cmbPredlozakVrstaZarade->itemText(i), cmbPredlozakVrstaZarade->itemData(i).toString()});
    static const char* const vrijednosti[] = {"Koeficijent",        "BrojSati",  "BrojDana",
                                              "IsplataNaRukeIznos", "NetoPlaca", "BrutoPlaca"};
    for (int r = 0; r < grdPredlozak->rowCount(); ++r) {
        // The key is read back from this cell to save or delete the line, so it must not be typed
        // over.
        grdPredlozak->item(r, 0)->setFlags(grdPredlozak->item(r, 0)->flags() & ~Qt::ItemIsEditable);
        const QStringList uredive = predlozak_.UredivaPoljaStavke(grdPredlozak->item(r, 0)->text());
        // Column 6 is vrijednosti[0], "Koeficijent", and column 11 is vrijednosti[5],
        // "BrutoPlaca". A cell whose field is not among those allowed for this line becomes
        // read-only.
        for (int c = 6; c < 12; ++c)
            if (!uredive.contains(QString::fromLatin1(vrijednosti[c - 6])))
                grdPredlozak->item(r, c)->setFlags(grdPredlozak->item(r, c)->flags() & ~Qt::ItemIsEditable);
        for (const auto& [c, lista] : {std::pair{3, &vrste}, {4, &oznakeMjeseca_}, {5, &naciniIsplate_}}) {
            auto* k = new QComboBox(grdPredlozak);
            for (const auto& [tekst, kljuc] : *lista)
                k->addItem(tekst, kljuc);
            // The key lies nine columns to the right: 3 reads 12, 4 reads 13, 5 reads 14. A key
            // that is not in the list gives -1, and the box shows no choice.
            k->setCurrentIndex(k->findData(grdPredlozak->item(r, c + 9)->text()));
            grdPredlozak->setCellWidget(r, c, k);
            // Connected only after the saved value is selected, otherwise that selection would
            // count as a change. The row number is captured as it is now, which holds because each
            // filling makes the boxes anew.
            connect(k, &QComboBox::currentIndexChanged, this, [this, r, stupac = c, k] {
                grdPredlozakPoljeChange(r, stupac, k->currentData().toString());
            });
        }
    }
    // After a deletion the remembered row may lie past the end; then no row is selected here.
    if (red >= 0 && red < grdPredlozak->rowCount())
        grdPredlozak->setCurrentCell(red, 1);
    const UkupnoPredloska u = predlozak_.Ukupno();
    labPredlozakUkupno->setText(QStringLiteral("Ukupno:   Sati: %1   Neto: %2   Bruto: %3")
                                    .arg(Iznos(u.sati), Iznos(u.neto), Iznos(u.bruto)));
}

void UredjivacPredloska::btnPredlozakDodajClick() {
    // Without a run there is no month to date the line for, so nothing happens and the right is
    // not asked about.
    if (obracunID_.isEmpty() || !framework::shellHooks().ProvjeriPravoModula(
                                    QStringLiteral("Plaće"), QStringLiteral("Dodavanje"), true))
        return;
    // The values are matched to the fields by position, so their order must stay that of
    // StavkaPredloska.
    const StavkaPredloska s{cmbPredlozakVrstaZarade->currentData().toString(),
                            Decimalno(edtPredlozakSati),
                            Decimalno(edtPredlozakDani),
                            Decimalno(edtPredlozakNaRuke),
                            Decimalno(edtPredlozakNeto),
                            Decimalno(edtPredlozakBruto)};
    predlozak_.DodajStavku(obracunID_, s);
    if (!predlozak_.Greska().isEmpty())
        framework::ShowMessage(predlozak_.Greska());
    for (QLineEdit* e :
         {edtPredlozakSati, edtPredlozakDani, edtPredlozakNaRuke, edtPredlozakNeto, edtPredlozakBruto})
        e->clear();
    Osvjezi();
}

void UredjivacPredloska::btnPredlozakObrisiClick() {
    const QString id = Kljuc(grdPredlozak);
    // With no key there is nothing to delete, and the right is not checked.
    if (id.isEmpty() || !framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"),
                                                                     QStringLiteral("Brisanje"), true))
        return;
    predlozak_.ObrisiStavku(id);
    Osvjezi();
}

// Typed cells arrive with their text, the combo boxes with the key of the chosen entry.
void UredjivacPredloska::grdPredlozakPoljeChange(int red, int stupac, const QString& vrijednost) {
    static const char* const polja[] = {
        "OdDatuma",           "DoDatuma",    "VrstaZaradeID", "OznakaMjesecaUOsiguranjuID",
        "NacinIsplateID",     "Koeficijent", "BrojSati",      "BrojDana",
        "IsplataNaRukeIznos", "NetoPlaca",   "BrutoPlaca"};
    // Column 0 and the hidden key columns have no field in polja. From here on every way out
    // schedules the refill; it waits for the event loop because the combo box that sent the change
    // is still in its signal and would be replaced under it.
    if (red < 0 || red >= grdPredlozak->rowCount() || stupac < 1 || stupac > 11)
        return;
    const QString id = grdPredlozak->item(red, 0)->text();
    // The lines shown again as saved, also when the change is refused.
    const auto ponovo = qScopeGuard([this] { QTimer::singleShot(0, this, [this] { Prikazi(); }); });
    // Runs before the right is checked, so also for a change that is then refused.
    if (PrijeIzmjene)
        PrijeIzmjene(id);
    if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"), QStringLiteral("Izmjena"),
                                                     true))
        return;
    QString v = vrijednost.trimmed();
    // Only the value columns are numbers. In the date columns the points belong to the date, and
    // 31.01.2026 would lose them here.
    if (stupac >= 6)
        v = v.remove('.').replace(',', '.');
    if (!predlozak_.PromijeniPolje(id, QString::fromLatin1(polja[stupac - 1]), v)) {
        if (!predlozak_.Greska().isEmpty())
            framework::ShowMessage(predlozak_.Greska());
        return;
    }
    // Column 3 is the wage kind. The question comes after the new kind is saved, so declining it
    // keeps the kind and leaves the dates.
    if (PopisiIMjesecVrste && stupac == 3 && !obracunID_.isEmpty()) {
        bool mjesecIsplate = false;
        // An invalid date means there is no month to offer; mjesecIsplate is filled by the call
        // and selects the wording of the question.
        const QDate prvi = predlozak_.MjesecVrsteZarade(obracunID_, id, mjesecIsplate);
        if (prvi.isValid() && framework::AskedYes(PitanjeMjesecaVrsteZarade(mjesecIsplate)))
            predlozak_.PromijeniPolje(id, QStringLiteral("OdDatuma"),
                                      prvi.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

// A key release that the grid or a box in it does not handle travels up to this widget. When the
// lists are off, F8 is passed on like other keys.
void UredjivacPredloska::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F8 && PopisiIMjesecVrste)
        return grdPredlozakKeyUp(e->key());
    QWidget::keyReleaseEvent(e);
}

void UredjivacPredloska::grdPredlozakKeyUp(int key) {
    const int r = grdPredlozak->currentRow();
    const int c = grdPredlozak->currentColumn();
    // Only columns 3 to 5 hold combo boxes; elsewhere k stays null and the key does nothing.
    auto* k = r >= 0 && c >= 3 && c <= 5 ? qobject_cast<QComboBox*>(grdPredlozak->cellWidget(r, c)) : nullptr;
    if (key != Qt::Key_F8 || !k)
        return;
    static const char* const naslovi[] = {"Vrste zarada", "Oznake mjeseca u osiguranju", "Načini isplate"};
    // The wage kinds are filtered as in the constructor, so that a kind picked here also exists in
    // the cell's box.
    const QString sql =
        c == 3 ? QStringLiteral(
                     "SELECT V.ID::text AS ID, V.Naziv FROM PlacaVrsteZarada V JOIN PlacaVrsteDohotka D "
                     "ON D.ID = V.VrstaDohotkaID WHERE D.Naziv = 'Plaća' ORDER BY V.Naziv")
        : c == 4
            ? QStringLiteral(
                  "SELECT ID::text AS ID, Oznaka, Opis FROM PlacaOznakeMjesecaUOsiguranju ORDER BY "
                  "Oznaka")
            : QStringLiteral("SELECT ID::text AS ID, Oznaka, Opis FROM PlacaNaciniIsplate ORDER BY Oznaka");
    // The choice is saved by the cell's own change; the next column follows once the lines are
    // shown again.
    if (IzaberiSPopisa(this, k, QString::fromUtf8(naslovi[c - 3]), sql) &&
        c + 1 < grdPredlozak->columnCount())
        QTimer::singleShot(0, this, [this, r, c] {
            // Prikazi puts the current cell back in column 1, so this move must run after it. The
            // row is checked again because the refill may have brought fewer lines.
            if (r < grdPredlozak->rowCount())
                grdPredlozak->setCurrentCell(r, c + 1);
        });
}

} // namespace payroll::obracun
