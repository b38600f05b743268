/*
 * Builds a modal dialog with two pages of criteria and turns what is entered there into a filter
 * expression for a partner dataset passed in by the caller. The constructor makes the edits and
 * boxes from the two tables and keeps them in lists; Izraz walks those lists, and
 * btnFiltrirajClick applies and logs the result. The dataset may be null: nothing is filtered
 * then, but the dialog still closes with mrOk.
 */
#include "masterdata/TfrmMaticniPoslovniPartneriFilter.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "masterdata/FilterRegistra.h"
#include "platform/ado/TDataSet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace masterdata {

namespace {

// The text criteria of page "Osnovno" and the status flags of page "Statusi", in the order
// their conditions are appended ("Ugovorni partner:" has two boxes, each adds its condition).
const char* const kTekstoviPartnera[][2] = {
    {"Naziv1", "Naziv 1:"},           {"Naziv2", "Naziv 2:"}, {"PorezniBroj", "OIB:"},
    {"MaticniBroj", "Matični broj:"}, {"Adresa", "Adresa:"},  {"Mjesto", "Mjesto:"},
    {"PosteBroj", "Poštanski broj:"}, {"Telefon", "Telefon:"}};
const char* const kStatusi[][2] = {{"UgovorniPartner", "Ugovorni partner:"},
                                   {"Kupac", "Kupac:"},
                                   {"Dobavljac", "Dobavljač:"},
                                   {"Proizvodjac", "Proizvođač:"},
                                   {"Uvoznik", "Uvoznik:"},
                                   {"Prijevoznik", "Prijevoznik:"},
                                   {"NeprofitnaOrganizacija", "Neprofitna organizacija:"},
                                   {"ProracunskaOrganizacija", "Proračunska organizacija:"},
                                   {"NijeUSustavuPDVa", "Nije u sustavu PDV-a:"},
                                   {"NeDozvoliProdajuNaDokument", "Ne dozvoli prodaju na dokument:"},
                                   {"ProdajaNaOdgodu", "Prodaja na odgodu:"},
                                   {"UgovorniPartner", "Ugovorni partner:"},
                                   {"KupacUljeZaLozenje", "Kupac ulja za loženje:"},
                                   {"KupacPlaviDizel", "Kupac plavog dizela:"},
                                   {"Kategorija1", "Kategorija 1:"},
                                   {"Kategorija2", "Kategorija 2:"}};

} // namespace

TfrmMaticniPoslovniPartneriFilter::TfrmMaticniPoslovniPartneriFilter(QWidget* owner, ado::TDataSet* partneri)
    : TModalDialog(owner), partneri_(partneri) {
    setObjectName("frmMaticniPoslovniPartneriFilter");
    setWindowTitle("Poslovni partneri - filtriranje");
    auto* main = new QVBoxLayout(this);
    pcFilter = new QTabWidget(this);
    main->addWidget(pcFilter);
    auto* osnovno = new QWidget;
    auto* o = new QFormLayout(osnovno);
    for (const auto& t : kTekstoviPartnera)
        tekstovi.append(DodajTekstPolje(*o, t[0], t[1]));
    pcFilter->addTab(osnovno, "Osnovno");
    auto* stat = new QWidget;
    auto* s = new QFormLayout(stat);
    for (const auto& t : kStatusi) {
        auto* c = new QCheckBox;
        // The running index keeps the object names distinct where a column occurs twice:
        // UgovorniPartner gives chkUgovorniPartner0 and chkUgovorniPartner11. The size is
        // therefore read before the box is appended.
        c->setObjectName(QStringLiteral("chk") + t[0] + QString::number(statusi.size()));
        s->addRow(QString::fromUtf8(t[1]), c);
        statusi.append({QString::fromLatin1(t[0]), c});
    }
    chkSamoNeaktivni = new QCheckBox;
    chkSamoNeaktivni->setObjectName("chkSamoNeaktivni");
    s->addRow("Prikaži samo neaktivne:", chkSamoNeaktivni);
    pcFilter->addTab(stat, "Statusi");
    // The filter button carries mrNone, so closing is left to btnFiltrirajClick, which first has
    // to set the filter. Cancel carries mrCancel and gets no handler here.
    DodajGumbe(main, btnFiltriraj, btnOdustani, framework::mrNone, framework::mrCancel);
    btnFiltriraj->setText("&Filtriraj");
    btnOdustani->setText("&Odustani");
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
}

// Runs at each showing, so a dialog shown again starts on the first page with the cursor in
// Naziv1. Criteria entered earlier stay, as nothing here clears them.
void TfrmMaticniPoslovniPartneriFilter::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    pcFilter->setCurrentIndex(0);
    tekstovi.first().edit->setFocus();
    framework::UpisiAktivnost("Matični podaci", "Poslovni partneri - Filter", "Pristup", QString());
}

// An unticked box is left out of the list rather than passed as a "no", so it puts no condition on
// its column.
QString TfrmMaticniPoslovniPartneriFilter::Izraz() const {
    const QList<TekstKriterij> t = TekstKriteriji(tekstovi);
    QStringList s;
    for (const Status& p : statusi)
        if (p.box->isChecked())
            s << p.stupac;
    return FilterPartnera(t, s, chkSamoNeaktivni->isChecked());
}

void TfrmMaticniPoslovniPartneriFilter::btnFiltrirajClick() {
    const QString izraz = Izraz();
    framework::ShowMessage(izraz);
    // The answer drives two things: whether the dataset filters at all and whether the log gets an
    // entry. When it is false, a filter set earlier is switched off.
    const bool filtrirano = FiltriranoPartneri(izraz);
    if (partneri_) {
        // The expression goes in before the switch, so filtering that was off does not start with
        // the previous expression.
        partneri_->SetFilter(izraz);
        partneri_->SetFiltered(filtrirano);
    }
    if (filtrirano)
        framework::UpisiAktivnost("Matični podaci", "Poslovni partneri - Filter", "Postavljen filter", izraz);
    done(framework::mrOk);
}

} // namespace masterdata
