/*
 * Applies a filter that depends on a business unit to the goods register. The constructor fills
 * the unit box from the entity's units and keeps the typed code and the chosen name in step
 * through a list of codes that runs parallel to the box. btnFiltrirajClick turns the radio buttons
 * into one option and hands it with the unit to the register. DodatniFilterRobe is the plain
 * mapping from such an option to a filter expression and its label text.
 */
#include "masterdata/TfrmFakturiranjeRobaUslugeFilterDodatno.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "funkcije/Upiti.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace masterdata {

// The expressions name occurrence counts, so they work only on a list read with those columns.
// SviArtikli gives an empty expression and an empty label.
IzrazDodatnogFiltera DodatniFilterRobe(DodatniFilter opcija, const QString& nazivJedinice) {
    switch (opcija) {
    case DodatniFilter::NemaUCjeniku:
        return {"BrojPojavljivanjaUProdajnomCjeniku = 0 ",
                "Filter: Samo artikli kojih nema u važećem prodajnom cjeniku za PJ " + nazivJedinice};
    case DodatniFilter::ProizvodBezSastavnice:
        return {"BrojPojavljivanjaUSastavnicamaKaoProizvod = 0 AND Proizvod = 1 ",
                "Filter: Samo proizvodi koji nemaju sastavnice proizvodnje u PJ " + nazivJedinice};
    case DodatniFilter::IzvedenaBezSastavnice:
        return {"BrojPojavljivanjaUSastavnicamaKaoIzvedenaRoba = 0 AND IzvedenaRoba = 1 ",
                "Filter: Samo izvedena roba koja nema sastavnice proizvodnje u PJ " + nazivJedinice};
    case DodatniFilter::SviArtikli:
        break;
    }
    return {};
}

TfrmFakturiranjeRobaUslugeFilterDodatno::TfrmFakturiranjeRobaUslugeFilterDodatno(
    TfrmFakturiranjeRobaUsluge* owner)
    : TModalDialog(owner), registar_(owner) {
    setObjectName("frmFakturiranjeRobaUslugeFilterDodatno");
    setWindowTitle("Roba / usluge - Dodatno filtriranje");
    auto* main = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    main->addLayout(form);
    edtPoslovnaJedinicaOznaka = new QLineEdit;
    edtPoslovnaJedinicaOznaka->setObjectName("edtPoslovnaJedinicaOznaka");
    cmbPoslovnaJedinica = new QComboBox;
    cmbPoslovnaJedinica->setObjectName("cmbPoslovnaJedinica");
    form->addRow("Oznaka PJ:", edtPoslovnaJedinicaOznaka);
    form->addRow("Poslovna jedinica:", cmbPoslovnaJedinica);
    // The entity's units by name, the register's unit chosen.
    cmbPoslovnaJedinica->addItem(QString());
    // Index 0 is the code of the blank entry, which keeps both lists aligned: the code at i
    // belongs to the box's entry i. The loop below must add to both.
    QStringList oznake = {QString()};
    ado::TADOQuery q;
    // The owner is used at once for its connection and entity, so it must not be null.
    q.SetConnection(owner->qMain->Connection());
    q.SQL.SetText("SELECT ID, Naziv, Oznaka FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                  funkcije::GuidLiteral(owner->RadnaOrganizacijaID) + " ORDER BY Naziv");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        cmbPoslovnaJedinica->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
        oznake << q.FieldByName("Oznaka").AsString();
    }
    const int tekuca = cmbPoslovnaJedinica->findData(owner->FilterDodatno_PoslovnaJedinicaID);
    // A unit not found among this entity's units falls back to the blank entry.
    cmbPoslovnaJedinica->setCurrentIndex(tekuca < 0 ? 0 : tekuca);
    // The handler is connected only after the first choice, so the code is filled by hand here.
    edtPoslovnaJedinicaOznaka->setText(oznake.value(cmbPoslovnaJedinica->currentIndex()));
    connect(cmbPoslovnaJedinica, &QComboBox::currentIndexChanged, this,
            [this, oznake](int i) { edtPoslovnaJedinicaOznaka->setText(oznake.value(i)); });
    // A typed code chooses its unit; an unknown code leaves none.
    connect(edtPoslovnaJedinicaOznaka, &QLineEdit::textEdited, this, [this, oznake](const QString& t) {
        // The whole code must match, with case: for codes 01 and 02 the text 02 gives index 2,
        // while 0 gives -1 and so the blank entry. Of two units with one code the first by name is
        // chosen.
        const int i = t.trimmed().isEmpty() ? 0 : oznake.indexOf(t.trimmed());
        // Without the blocker the box's handler would write back into the field being typed: the
        // first 0 of 02 would choose the blank entry and wipe itself.
        QSignalBlocker b(cmbPoslovnaJedinica);
        cmbPoslovnaJedinica->setCurrentIndex(i < 0 ? 0 : i);
    });
    rbSvi = new QRadioButton("Prikaži sve artikle (poništi filter)");
    rbNemaUCjeniku = new QRadioButton("Prikaži artikle kojih nema u važećem prodajnom cjeniku");
    rbProizvodi = new QRadioButton("Prikaži proizvode koji nemaju sastavnice proizvodnje");
    rbIzvedeni = new QRadioButton("Prikaži izvedene artikle koji nemaju sastavnice proizvodnje");
    rbSvi->setObjectName("rbSvi");
    rbNemaUCjeniku->setObjectName("rbNemaUCjeniku");
    rbProizvodi->setObjectName("rbProizvodi");
    rbIzvedeni->setObjectName("rbIzvedeni");
    for (QRadioButton* r : {rbSvi, rbNemaUCjeniku, rbProizvodi, rbIzvedeni})
        main->addWidget(r);
    rbSvi->setChecked(true);
    DodajGumbe(main, btnFiltriraj, btnOdustani, framework::mrNone, framework::mrCancel);
    btnFiltriraj->setText("&Filtriraj");
    btnOdustani->setText("&Odustani");
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
}

void TfrmFakturiranjeRobaUslugeFilterDodatno::btnFiltrirajClick() {
    // A unit is asked for even with the choice that cancels the filter, since it is passed on with
    // every choice.
    if (cmbPoslovnaJedinica->currentText().trimmed().isEmpty()) {
        framework::ShowMessage("Morate izabrati poslovnu jedinicu.");
        edtPoslovnaJedinicaOznaka->setFocus();
        return;
    }
    // rbSvi is not tested: it is the case left when none of the other three is checked.
    const DodatniFilter opcija = rbNemaUCjeniku->isChecked() ? DodatniFilter::NemaUCjeniku
                                 : rbProizvodi->isChecked()  ? DodatniFilter::ProizvodBezSastavnice
                                 : rbIzvedeni->isChecked()   ? DodatniFilter::IzvedenaBezSastavnice
                                                             : DodatniFilter::SviArtikli;
    framework::HourglassCursor();
    framework::Guard([&] {
        registar_->PrimijeniDodatniFilter(cmbPoslovnaJedinica->currentData().toString(),
                                          cmbPoslovnaJedinica->currentText(), opcija);
    });
    framework::NormalCursor();
    done(framework::mrOk);
}

} // namespace masterdata
