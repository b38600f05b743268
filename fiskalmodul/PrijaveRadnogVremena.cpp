/*
 * Shows opening hours in a message dialog and lists the working-time reports of a business unit.
 * The dialog reads its message and the answer structure when it is shown, so both must be filled
 * before that. The page is separate from it: it loads the units into a combo box, keeps the query
 * behind them open, and uses the chosen position to find the unit's key and name.
 * PisiPrijaveRadnogVremena then writes the HTML, and the page finishes the report with RepEnd.
 */
#include "fiskalmodul/PrijaveRadnogVremena.h"

#include "fiskalmodul/IzborPoslovneJedinice.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fiskalmodul {

// Codes run from 1 to 8, one above the array index: "1" gives Monday, "7" Sunday and "8" public
// holidays. Blank, non-numeric or out-of-range codes give an empty text, which the grid takes as a
// row to leave out.
QString NazivDanaRadnogVremena(const QString& kod) {
    static const char* const dani[] = {"Ponedjeljak ", "Utorak ", "Srijeda ",  "Četvrtak ",
                                       "Petak ",       "Subota ", "Nedjelja ", "Praznik, državni blagdan "};
    bool ok = false;
    const int d = kod.trimmed().toInt(&ok);
    return ok && d >= 1 && d <= 8 ? QString::fromUtf8(dani[d - 1]) : QString();
}

// The widgets get their texts later, in FormShow. The dialog is their parent and deletes them with
// itself.
TfrmPorukaRadnoVrijemeGrid::TfrmPorukaRadnoVrijemeGrid(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Poruka"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* glavni = new QVBoxLayout(this);
    auto* sredina = new QHBoxLayout;
    stPoruka = new QLabel(this);
    stPoruka->setWordWrap(true);
    stPoruka->setMinimumWidth(260);
    stPoruka->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    sredina->addWidget(stPoruka, 1);
    auto* desno = new QVBoxLayout;
    labVrsta = new QLabel(this);
    grdRadnoVrijeme = new QTableWidget(0, 3, this);
    grdRadnoVrijeme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRadnoVrijeme->verticalHeader()->hide();
    // Both table headers are hidden because row 0 of the grid itself carries the column titles.
    grdRadnoVrijeme->horizontalHeader()->hide();
    grdRadnoVrijeme->setMinimumSize(340, 300);
    labNapomena = new QLabel(QStringLiteral("Napomena: "), this);
    labNapomena->setWordWrap(true);
    desno->addWidget(labVrsta);
    desno->addWidget(grdRadnoVrijeme, 1);
    desno->addWidget(labNapomena);
    sredina->addLayout(desno);
    glavni->addLayout(sredina, 1);
    btnZatvori = new QPushButton(QStringLiteral("OK"), this);
    glavni->addWidget(btnZatvori, 0, Qt::AlignCenter);
    // OK closes through reject, so exec() returns Rejected and a caller cannot read a confirmation
    // from it.
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmPorukaRadnoVrijemeGrid::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    framework::Guard([this] { FormShow(); });
}

// Runs on every show event, so the labels are emptied first; otherwise a text from an earlier
// showing would remain when the new one is blank.
void TfrmPorukaRadnoVrijemeGrid::FormShow() {
    labNapomena->clear();
    stPoruka->clear();
    labVrsta->clear();
    if (!glavna_poruka.trimmed().isEmpty())
        stPoruka->setText(glavna_poruka.trimmed());
    PopuniRadnoVrijemeGrid();
    btnZatvori->setFocus();
}

void TfrmPorukaRadnoVrijemeGrid::PopuniRadnoVrijemeGrid() {
    const auto& r = FDohvatAktivnihRadnihVremenaPPOdgovor.PoslovniProstorRadnoVrijeme.RadnoVrijeme.Redovno;
    // Undoes the hide at the end of this method, in case the previous answer was "by arrangement".
    grdRadnoVrijeme->show();
    if (!r.Napomena.trimmed().isEmpty())
        labNapomena->setText("Napomena: " + r.Napomena.trimmed());
    if (!r.Jednokratno.empty() || !r.Dvokratno.empty() || !r.ParniNeparni.empty())
        labVrsta->setText(QStringLiteral("- Redovno -\r\n"));
    // Every list writes from row 1: a later list overwrites the rows of an earlier one.
    const auto pisi = [this](int redova, int i, const QString& dan, const QString& od, const QString& do_) {
        // An entry with a blank day is skipped before the grid is touched, so a list made only of
        // such entries adds no rows or titles.
        if (dan.trimmed().isEmpty())
            return;
        // The row count includes the title row: 9 leaves rows 1 to 8 for entries. Setting it again
        // for each entry keeps the cells already written, and setItem replaces and deletes the
        // former item of a cell.
        grdRadnoVrijeme->setRowCount(redova);
        const QStringList naslov = {"Dani", "Od", "Do"};
        for (int c = 0; c < 3; ++c)
            grdRadnoVrijeme->setItem(0, c, new QTableWidgetItem(naslov[c]));
        grdRadnoVrijeme->setColumnWidth(0, 140);
        grdRadnoVrijeme->setColumnWidth(1, 90);
        grdRadnoVrijeme->setColumnWidth(2, 90);
        const QString naziv = NazivDanaRadnogVremena(dan);
        // Index 7 of a nine-row list lands in row 8, the last one; index 8 would need row 9 and is
        // dropped. An unknown day code leaves its row unwritten, but later entries do not move up.
        if (naziv.isEmpty() || i + 1 >= redova)
            return;
        grdRadnoVrijeme->setItem(i + 1, 0, new QTableWidgetItem(naziv));
        grdRadnoVrijeme->setItem(i + 1, 1, new QTableWidgetItem(od.trimmed()));
        grdRadnoVrijeme->setItem(i + 1, 2, new QTableWidgetItem(do_.trimmed()));
    };
    for (size_t i = 0; i < r.Jednokratno.size(); ++i)
        pisi(9, int(i), r.Jednokratno[i].DanUTjednu, r.Jednokratno[i].RadnoVrijemeOd,
             r.Jednokratno[i].RadnoVrijemeDo);
    for (size_t i = 0; i < r.Dvokratno.size(); ++i)
        pisi(16, int(i), r.Dvokratno[i].DanUTjednu, r.Dvokratno[i].RadnoVrijemeOd,
             r.Dvokratno[i].RadnoVrijemeDo);
    for (size_t i = 0; i < r.ParniNeparni.size(); ++i)
        pisi(16, int(i), r.ParniNeparni[i].DanUTjednu, r.ParniNeparni[i].RadnoVrijemeOd,
             r.ParniNeparni[i].RadnoVrijemeDo);
    // Checked last so that hours by arrangement win over the lists: the grid disappears, whatever
    // was written to it, and the heading is replaced.
    if (!r.PoDogovoru.trimmed().isEmpty()) {
        grdRadnoVrijeme->hide();
        labVrsta->setText(QStringLiteral("- Redovno - Po dogovoru -\r\n"));
    }
}

// Writes the whole report, oldest entry first, but does not finish it: the caller has to call
// RepEnd afterwards, as btnPrikaziClick does. A unit without entries gives a table with only its
// heading row.
void PisiPrijaveRadnogVremena(ado::TADOConnection& veza, const QString& pjID, const QString& naziv) {
    using namespace framework;
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(
        "SELECT UpdateTime, FisRadnoVrijeme, FisDatumPocetkaPrimjene, UpdateUser"
        " FROM FakturiranjePrijaveRadnogVremena WHERE PoslovnaJedinicaID = :PJ ORDER BY UpdateTime");
    q.Parameters.ParamByName("PJ").SetValue(pjID);
    q.Open();
    const QString naslov = QStringLiteral("Pregled fiskalne prijave radnog vremena");
    // The record count announced here matches the RepStep calls, one for each row of the loop
    // below.
    izvjestaj::RepBegin(q.RecordCount(), false);
    izvjestaj::RepPocetakHTML(naslov);
    // The unit's name is data, so it is escaped; a name with "&" or "<" would otherwise break the
    // markup.
    izvjestaj::RepAppend("<table><tr><td><b>Poslovna jedinica:</b></td><td>" + izvjestaj::HtmlTekst(naziv) +
                         "</td></tr></table><br>");
    izvjestaj::RepHeader(QStringLiteral("Prodaja"), naslov);
    izvjestaj::RepWrite(QStringLiteral("<br>"));
    izvjestaj::RepWrite(QStringLiteral("<table width=\"100%\" cellspacing=\"0\"><thead><tr>"));
    for (const char* h : {"Datum prijave", "Radno vrijeme", "Datum primjene", "Korisnik"})
        izvjestaj::RepWrite(QStringLiteral("<td class=\"okvirTB\" align=\"left\"><b>") +
                            QString::fromUtf8(h) + "</b></td>");
    izvjestaj::RepWrite(QStringLiteral("</tr></thead><tbody>"));
    // Reads from the row the query stands on at the time of the call. Null gives an empty cell,
    // and other values are escaped as the name is.
    const auto tekst = [&q](const char* polje) {
        const ado::TField& f = q.FieldByName(QLatin1String(polje));
        return f.IsNull() ? QString() : izvjestaj::HtmlTekst(f.AsString());
    };
    for (q.First(); !q.Eof(); q.Next()) {
        izvjestaj::RepWrite(QStringLiteral("<tr>"));
        for (const char* polje : {"UpdateTime", "FisRadnoVrijeme", "FisDatumPocetkaPrimjene", "UpdateUser"})
            izvjestaj::RepWrite(QStringLiteral("<td class=\"cell\" align=\"left\">") + tekst(polje) +
                                "</td>");
        izvjestaj::RepWrite(QStringLiteral("</tr>"));
        izvjestaj::RepStep();
    }
    izvjestaj::RepWrite(QStringLiteral("</tbody></table>"));
    izvjestaj::RepWrite(QStringLiteral("</body>"));
    izvjestaj::RepWrite(QStringLiteral("</html>"));
}

TfrmDijeljeniMaticniPrijaveRadnogVremena::TfrmDijeljeniMaticniPrijaveRadnogVremena(QWidget* owner,
                                                                                   ado::TADOConnection& veza,
                                                                                   const QString& ro,
                                                                                   const QString& defaultPJ)
    : QWidget(owner), veza_(veza), ro_(ro), defaultPJ_(defaultPJ) {
    setWindowTitle(QStringLiteral("Prijave radnog vremena"));
    auto* glavni = new QVBoxLayout(this);
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Poslovna jedinica:"), this));
    lePoslovnaJedinica = new QComboBox(this);
    lePoslovnaJedinica->setMinimumWidth(300);
    red->addWidget(lePoslovnaJedinica, 1);
    glavni->addLayout(red);
    glavni->addStretch(1);
    glavni->addLayout(RedGumbaPrikaziZatvori(this, btnPrikazi, btnZatvori, [this] { btnPrikaziClick(); }));
    // The query has to exist and have its connection before FormShow runs, because FormShow
    // dereferences it at once.
    qPoslovneJedinice_ = std::make_unique<ado::TADOQuery>();
    qPoslovneJedinice_->SetConnection(&veza_);
    framework::Guard([this] { FormShow(); });
}

// Defined here, where TADOQuery is a complete type, as the smart pointer needs to delete the
// query.
TfrmDijeljeniMaticniPrijaveRadnogVremena::~TfrmDijeljeniMaticniPrijaveRadnogVremena() = default;

void TfrmDijeljeniMaticniPrijaveRadnogVremena::FormShow() {
    ado::TADOQuery& q = *qPoslovneJedinice_;
    UcitajPoslovneJedinice(q, lePoslovnaJedinica, ro_, JediniceZaIzbor::SvePoNazivu);
    // Record numbers start at 1 and combo positions at 0, so record 3 selects position 2. This
    // holds only while the combo lists the units in the query's order. A default that is blank or
    // not found leaves the selection as loaded.
    if (!defaultPJ_.trimmed().isEmpty() && q.Locate("ID", defaultPJ_, ado::loCaseInsensitive))
        lePoslovnaJedinica->setCurrentIndex(q.RecNo() - 1);
}

bool TfrmDijeljeniMaticniPrijaveRadnogVremena::btnPrikaziClick() {
    const int red = lePoslovnaJedinica->currentIndex();
    // An empty combo or one without a selection has index -1, which would become record 0 below.
    if (red < 0) {
        framework::ShowMessage(QStringLiteral("Morate izabrati poslovnu jedinicu."));
        return false;
    }
    // The reverse of the step in FormShow: position 2 moves the query to record 3. It must come
    // before the fields are read, since they belong to the current record.
    qPoslovneJedinice_->SetRecNo(red + 1);
    PisiPrijaveRadnogVremena(veza_, qPoslovneJedinice_->FieldByName("ID").AsString(),
                             qPoslovneJedinice_->FieldByName("Naziv").AsString());
    framework::izvjestaj::RepEnd(this, false);
    return true;
}

} // namespace fiskalmodul
