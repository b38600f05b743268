#include "pos/postavke/TfrmPOSBlagajne.h"

#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/konobari/StranicaUredjajaKonobara.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pos::postavke {

TfrmPOSBlagajne::TfrmPOSBlagajne(QWidget* owner, const QString& modul, const RegistarPOS& opis,
                                 const QString& radnaOrganizacijaID)
    : TfrmRegistarPOS(owner, modul, opis, radnaOrganizacijaID) {
    auto* grupa = new QGroupBox(QStringLiteral("Inicijalne vrijednosti kod zaključivanja načina plaćanja:"));
    auto* l = new QVBoxLayout(grupa);
    auto* gumbi = new QButtonGroup(grupa);
    const char* const natpisi[] = {"Gotovina",  "Kartice", "Na dokument",        "Kredit",
                                   "Na odgodu", "Ostalo",  "Transakcijski račun"};
    for (int i = 0; i < 7; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(natpisi[i]));
        rb->setObjectName("rb" + NaciniPlacanjaBlagajne().at(i));
        gumbi->addButton(rb);
        l->addWidget(rb);
        rbNaciniPlacanja.push_back(rb);
        // Choosing a method is an edit of the row like any field's.
        connect(rb, &QRadioButton::clicked, this, [this] {
            if (qMain->Active() && !ado::InEditModes(qMain->State()))
                qMain->Edit();
        });
    }
    Row(Stranica(QStringLiteral("Općenito")), grupa);
    UredjajiKonobara =
        Row(Stranica(QStringLiteral("Uređaji konobara")), new konobari::TStranicaUredjajaKonobara);
}

void TfrmPOSBlagajne::FormShow() {
    TfrmRegistarPOS::FormShow();
    // The fiscal page only for users with the right to important master and fiscal data;
    // the fiscal mark rule applies all the same.
    bool fiskalni = true;
    if (shell::dmMain && shell::dmMain->qPrava.Active())
        if (ado::TField* f = shell::dmMain->qPrava.FindField("VazniMaticniIFiskalniPodaci"))
            fiskalni = !f->IsNull() && f->AsInteger() == 1;
    const int i = pcUnos->indexOf(Stranica(QStringLiteral("Fiskalizacija")));
    pcUnos->setTabVisible(i, fiskalni);
    pcUnos->setCurrentIndex(0);
}

void TfrmPOSBlagajne::qMainAfterScroll(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterScroll(d);
    prikaziNacinPlacanja(d);
    prikaziUredjaje(d);
}

void TfrmPOSBlagajne::qMainAfterCancel(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterCancel(d);
    prikaziNacinPlacanja(d);
}

void TfrmPOSBlagajne::qMainAfterPost(ado::TDataSet& d) {
    TfrmRegistarPOS::qMainAfterPost(d);
    // Saving the session's own till refreshes the main window's copy at once.
    shell::TfrmMain* glavni = GlavniProzor ? GlavniProzor : shell::frmMain;
    if (!glavni || glavni->radnoMjesto().DefaultPOSBlagajnaID.isEmpty())
        return;
    const QString id = d.FieldByName("ID").AsString();
    if (ado::text::normalizeGuid(id) != ado::text::normalizeGuid(glavni->radnoMjesto().DefaultPOSBlagajnaID))
        return;
    glavni->radnoMjesto().DefaultPOSBlagajnaID = id;
    glavni->radnoMjesto().DefaultPOSBlagajna = d.FieldByName("Oznaka").AsInteger();
    const ado::TField& touch = d.FieldByName("UkljuciTouchScreen");
    glavni->radnoMjesto().DefaultPOSBlagajna_UkljuciTouchScreen = !touch.IsNull() && touch.AsInteger() == 1;
    const ado::TField& zoom = d.FieldByName("KeybNumPad_zoom");
    const double z = zoom.IsNull() ? 0 : zoom.AsFloat();
    glavni->radnoMjesto().DefaultPOSBlagajna_KeybNumPad_zoom = z > 0 ? z : 1.0;
    if (glavni->actTouchScreen)
        glavni->actTouchScreen->setChecked(glavni->radnoMjesto().DefaultPOSBlagajna_UkljuciTouchScreen);
    glavni->PodesiTouchScreen();
}

void TfrmPOSBlagajne::prikaziUredjaje(ado::TDataSet& d) {
    const auto tekst = [&d](const char* polje) {
        ado::TField* f = d.FindField(QString::fromLatin1(polje));
        return f && !f->IsNull() ? f->AsString() : QString();
    };
    // A row not yet saved has no devices.
    const bool spremljen = d.Active() && !ado::InEditModes(d.State()) && !d.IsEmpty();
    UredjajiKonobara->Prikazi(qMain->Connection(), RadnaOrganizacijaID,
                              spremljen ? tekst("PoslovnaJedinicaID") : QString(),
                              spremljen ? tekst("ID") : QString());
}

void TfrmPOSBlagajne::prikaziNacinPlacanja(ado::TDataSet& d) {
    for (size_t i = 0; i < rbNaciniPlacanja.size(); ++i) {
        ado::TField* f = d.FindField(NaciniPlacanjaBlagajne().at(static_cast<int>(i)));
        QRadioButton* rb = rbNaciniPlacanja[i];
        // An exclusive group keeps one button checked: clear them all first.
        rb->group()->setExclusive(false);
        rb->setChecked(f && !f->IsNull() && f->AsInteger() == 1);
        rb->group()->setExclusive(true);
    }
}

void TfrmPOSBlagajne::PripremiZapis(ZapisPOS& z) {
    QString odabrani;
    for (size_t i = 0; i < rbNaciniPlacanja.size(); ++i)
        if (rbNaciniPlacanja[i]->isChecked())
            odabrani = NaciniPlacanjaBlagajne().at(static_cast<int>(i));
    NormalizirajBlagajnu(z, odabrani);
}

} // namespace pos::postavke
