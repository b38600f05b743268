/*
 * Lets the user pick a folder of DBF files and the kinds of difference to list, then writes the
 * comparison as an HTML report. The constructor builds the controls and connects their signals,
 * and FormShow fills in the folder from the organisation's settings. btnPrikaziClick gathers the
 * input into one UvjetiProvjereDBF, turns back incomplete input before any report is opened, and
 * then runs ProvjeraUskladjenostiDBF between RepBegin and RepEnd. The deletion choice depends on
 * the list of goods absent from the DBF table and is cleared together with it.
 */
#include "goods/nabava/TfrmNabavaIzvozUDBFProvjeraUskladjenosti.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "goods/nabava/ProvjeraUskladjenostiDBF.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace goods::nabava {

TfrmNabavaIzvozUDBFProvjeraUskladjenosti::TfrmNabavaIzvozUDBFProvjeraUskladjenosti(QWidget* owner,
                                                                                   const QString& modul)
    : TfrmInheritForm(owner), FModul(modul) {
    setObjectName(QStringLiteral("frmNabavaIzvozUDBFProvjeraUskladjenosti"));
    SetCaption(QStringLiteral("Provjera usklađenosti DBF tablica"));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);
    auto* gPutanja = new QGroupBox(QStringLiteral("Putanja do DBF datoteka za usklađivanje:"), osnovno);
    o->addWidget(gPutanja);
    auto* pl = new QHBoxLayout(gPutanja);
    edtOdrediste = new QLineEdit(gPutanja);
    btnMapaLokalna = new QPushButton(QStringLiteral("..."), gPutanja);
    pl->addWidget(edtOdrediste);
    pl->addWidget(btnMapaLokalna);
    // Each box is appended to the layout, so the order of the calls below is the order on the
    // page. The captures by reference hold because the lambda is used only inside the constructor.
    auto cb = [&](const char* t) {
        auto* c = new QCheckBox(QString::fromUtf8(t), osnovno);
        o->addWidget(c);
        return c;
    };
    cbPrikazRobeKojeNemaUDBF = cb("Prikaz robe koje nema u .DBF tablici");
    cbObrisiRobuKojeNemaUDBF = cb("Obriši robu koje nema u .DBF tablici");
    cbPrikazRobeKojeNemaUMDF = cb("Prikaz robe koje nema u .MDF tablici");
    cbPrikazRobeRazlicitihNaziva = cb("Prikaz robe različitih NAZIVA");
    cbPrikazRobeRazlicitihKlasifikatora = cb("Prikaz robe različitih KLASIFIKATORA");
    cbPrikazRobeRazlicitihPoreza = cb("Prikaz robe različitih POREZA");
    // Starts disabled because the box it depends on starts unticked; toggled fires only on a
    // change, so the first state has to be set here.
    cbObrisiRobuKojeNemaUDBF->setEnabled(false);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    On(btnMapaLokalna, &QPushButton::clicked, this, [this] { btnMapaLokalnaClick(); });
    On(cbPrikazRobeKojeNemaUDBF, &QCheckBox::toggled, this, [this] { cbPrikazRobeKojeNemaUDBFClick(); });
}

void TfrmNabavaIzvozUDBFProvjeraUskladjenosti::FormShow() {
    TfrmInheritForm::FormShow();
    SetCaption(FModul + QStringLiteral(" - Provjera usklađenosti DBF tablica"));
    edtOdrediste->setText(framework::dokumentServisi().PodatakRadneOrganizacije(
        QStringLiteral("NabavaDefPutanjaUskladjenostiDbfMdfTabica")));
}

void TfrmNabavaIzvozUDBFProvjeraUskladjenosti::btnMapaLokalnaClick() {
    const QString mapa =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), shell::PutanjaPodataka());
    // A cancelled dialog returns an empty string, and the folder entered before is kept.
    if (mapa.isEmpty())
        return;
    // The path ends in exactly one added slash: C:/dbf becomes C:/dbf/, while a root such as C:/
    // already has it and stays as it is.
    edtOdrediste->setText(mapa.endsWith(QLatin1Char('/')) ? mapa : mapa + QLatin1Char('/'));
}

void TfrmNabavaIzvozUDBFProvjeraUskladjenosti::cbPrikazRobeKojeNemaUDBFClick() {
    cbObrisiRobuKojeNemaUDBF->setEnabled(cbPrikazRobeKojeNemaUDBF->isChecked());
    // Disabling a box does not remove its tick, and btnPrikaziClick reads isChecked without
    // looking at the enabled state. Without this step goods could be deleted although their list
    // was not asked for.
    if (!cbObrisiRobuKojeNemaUDBF->isEnabled())
        cbObrisiRobuKojeNemaUDBF->setChecked(false);
}

void TfrmNabavaIzvozUDBFProvjeraUskladjenosti::btnPrikaziClick() {
    UvjetiProvjereDBF u;
    u.Mapa = edtOdrediste->text().trimmed();
    if (u.Mapa.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije definirana odredišna mapa .DBF datoteka."));
        return;
    }
    // The flags are told apart by position only: missing in DBF, missing in MDF, name, classifier,
    // tax. A change of order has to be made in ProvjeraUskladjenostiDBF as well.
    u.Prikazi = {cbPrikazRobeKojeNemaUDBF->isChecked(), cbPrikazRobeKojeNemaUMDF->isChecked(),
                 cbPrikazRobeRazlicitihNaziva->isChecked(), cbPrikazRobeRazlicitihKlasifikatora->isChecked(),
                 cbPrikazRobeRazlicitihPoreza->isChecked()};
    // The deletion box is left out of this test, since it can be ticked only while the first flag
    // is set.
    if (std::none_of(u.Prikazi.begin(), u.Prikazi.end(), [](bool b) { return b; })) {
        framework::ShowMessage(QStringLiteral("Nije izabran niti jedan prikaz."));
        return;
    }
    u.ObrisiRobuKojeNemaUDBF = cbObrisiRobuKojeNemaUDBF->isChecked();
    try {
        // Opened in its own try block: on failure nothing has been compared or deleted yet, so the
        // method can just leave.
        framework::izvjestaj::RepBegin(1, false);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo otvaranje izvješća.\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Provjera usklađenosti .DBF tablica"));
    framework::izvjestaj::RepWrite(
        QStringLiteral("<table width=\"100%\" border=\"0\"><tr><td><h2>PROVJERA USKLAĐENOSTI .DBF I "
                       ".MDF TABLICA</h2></td></tr></table><br>"));
    ProvjeraUskladjenostiDBF(*framework::shellHooks().connMain).Ispisi(u);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    try {
        // The comparison has already run at this point, so a failure here is reported but undoes
        // nothing that Ispisi did.
        framework::izvjestaj::RepEnd(this, false);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo zatvaranje izvješća.\n") +
                               QString::fromUtf8(e.what()));
    }
}

} // namespace goods::nabava
