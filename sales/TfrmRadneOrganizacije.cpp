#include "sales/TfrmRadneOrganizacije.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "funkcije/ProvjeraOIB.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "sales/PeriodiPDV.h"
#include "sales/Polja.h"
#include "sales/PravaKorisnika.h"
#include "sales/PravilaPoslovnogSubjekta.h"
#include "sales/RacuniPoslovnogSubjekta.h"

#include <QPushButton>
#include <QTabWidget>

namespace sales {

namespace {

// The entity's fields, page by page, in the order the pages show them.
const Polje kPolja[] = {
    {"Općenito", "Naziv", "Naziv:"},
    {"Općenito", "Naziv1", "Naziv 1:"},
    {"Općenito", "Naziv2", "Naziv 2:"},
    {"Općenito", "SkraceniNaziv", "Skraćeni naziv:"},
    {"Općenito", "PorezniBroj", "OIB:"},
    {"Općenito", "MaticniBroj", "Matični broj:"},
    {"Općenito", "MBS", "MBS:"},
    {"Općenito", "Adresa", "Ulica:"},
    {"Općenito", "Adresa_KucniBroj", "Kućni broj:"},
    {"Općenito", "Adresa_DodatakKucnomBroju", "Dodatak kućnom br.:"},
    {"Općenito", "PostaID", "HR PTT broj:", Vrsta::Lookup, "SELECT ID, Broj, Naziv FROM Poste ORDER BY Broj",
     "Broj", "Naziv"},
    {"Općenito", "Mjesto", "Mjesto:"},
    {"Općenito", "OpcinaID", "Općina:", Vrsta::Lookup, "SELECT ID, Naziv FROM Opcine ORDER BY Naziv"},
    {"Općenito", "ZupanijaID", "Županija:", Vrsta::Lookup, "SELECT ID, Naziv FROM Zupanije ORDER BY Naziv"},
    {"Općenito", "Telefon", "Telefon:"},
    {"Općenito", "EMail", "E-mail:"},
    {"Općenito", "Web", "Web:"},
    {"Kontakt osobe", "ImeKontaktOsobe", "Ime:"},
    {"Kontakt osobe", "PrezimeKontaktOsobe", "Prezime:"},
    {"Kontakt osobe", "EmailKontaktOsobe", "E-mail:"},
    {"Kontakt osobe", "EmailKontaktOsobePlace", "E-mail za plaće:"},
    {"Kontakt osobe", "EmailKontaktOsobeKnjigovodstvo", "E-mail za knjigovodstvo:"},
    {"Kontakt osobe", "NazivKnjigovodstvenogServisa", "Naziv servisa:"},
    {"Kontakt osobe", "ImeOsobeKnjigovodstvenogServisa", "Ime osobe servisa:"},
    {"Kontakt osobe", "PrezimeOsobeKnjigovodstvenogServisa", "Prezime osobe servisa:"},
    {"E-porezna", "EPoreznaSufiksNazivaObrazaca", "Sufiks naziva obrazaca:"},
    {"E-porezna", "EPoreznaPutanjaDoObrazaca", "Putanja do obrazaca:"},
    {"Fiskalizacija", "DatumPrimjeneFiskalizacije", "Datum kontrole fiskalizacije:", Vrsta::Datum},
};

// Bank accounts of the shown entity (page "IBAN računi").
const Polje kPoljaRacuna[] = {
    {"IBAN računi", "BankaID", "Banka:", Vrsta::Lookup, "SELECT ID, Naziv FROM Banke ORDER BY Naziv"},
    {"IBAN računi", "Broj", "IBAN:"},
    {"IBAN računi", "Swift", "SWIFT/BIC:"},
    {"IBAN računi", "Glavni", "Glavni račun (1/0):"},
    {"IBAN računi", "IspisiNaDokumentima", "Ispiši račun na dokumentima prodaje (1/0):"},
    {"IBAN računi", "NeIspisujRacunPlatiteljaNaNalozimaZaPlacanje",
     "Ne ispisuj račun platitelja na nalozima za plaćanje (1/0):"},
};

// Legal-form and VAT periods of the shown entity (page "Pravnost i PDV").
const Polje kPoljaPerioda[] = {
    {"Pravnost i PDV", "OdDatuma", "Od datuma:", Vrsta::Datum},
    {"Pravnost i PDV", "DoDatuma", "Do datuma:", Vrsta::Datum},
    {"Pravnost i PDV", "PravnaOsoba", "Pravna osoba (1/0):"},
    {"Pravnost i PDV", "USustavuPDVa", "U sustavu PDV-a (1/0):"},
    {"Pravnost i PDV", "ObracunPremaNaplacenimNaknadama", "Obračun PDV-a prema naplaćenim naknadama (1/0):"},
    {"Pravnost i PDV", "FiskalizacijaF2", "Fiskalizacija F2.0 (1/0):"},
    {"Pravnost i PDV", "IzjavaOPDVu", "Izjava o PDV-u:"},
};

// Columns of the row the rules read and normalise.
const char* const kPravilaStupci[] = {"ID",
                                      "Naziv",
                                      "Naziv1",
                                      "Naziv2",
                                      "SkraceniNaziv",
                                      "PorezniBroj",
                                      "Adresa",
                                      "EMail",
                                      "EmailKontaktOsobe",
                                      "EmailKontaktOsobePlace",
                                      "EmailKontaktOsobeKnjigovodstvo",
                                      "KnjigovodstvoVodiServis",
                                      "NazivKnjigovodstvenogServisa",
                                      "ImeOsobeKnjigovodstvenogServisa",
                                      "PrezimeOsobeKnjigovodstvenogServisa",
                                      "EPoreznaSufiksNazivaObrazaca"};

} // namespace

TfrmRadneOrganizacije::TfrmRadneOrganizacije(QWidget* owner) : TfrmInheritAzuriranje(owner, QString()) {
    setObjectName("frmRadneOrganizacije");
    SetCaption("Poslovni subjekti");
    UseTransactions = true;
    qMain->SQL.SetText("SELECT " + Stupci(kPolja) +
                       ", KnjigovodstvoVodiServis FROM RadneOrganizacije ORDER BY Naziv");
    qRacuni =
        Query("qRacuni",
              "SELECT " + Stupci(kPoljaRacuna) +
                  ", RadnaOrganizacijaID FROM Racuni WHERE RadnaOrganizacijaID = :ID ORDER BY Glavni, Broj",
              dsMain);
    dsRacuni = AddDataSource(qRacuni);
    qPeriodi =
        Query("qPeriodi",
              "SELECT " + Stupci(kPoljaPerioda) +
                  ", RadnaOrganizacijaID FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = :ID "
                  "ORDER BY OdDatuma",
              dsMain);
    dsPeriodi = AddDataSource(qPeriodi);
    pcUnos->setTabText(pcUnos->indexOf(tsOpcenito), "Općenito");
    stranice_.insert("Općenito", tsOpcenito);
    auto vezi = [this](ado::TDataSource* ds, const Polje& p) {
        QWidget* s = stranica(QString::fromUtf8(p.stranica));
        const QString natpis = QString::fromUtf8(p.natpis);
        if (p.vrsta == Vrsta::Datum)
            DateEdit(s, ds, p.polje, natpis);
        else if (p.vrsta == Vrsta::Lookup)
            Lookup(s, ds, p.polje, natpis, {p.lookupSql, p.prikaz, p.prikaz2});
        else
            Edit(s, ds, p.polje, natpis);
    };
    for (const Polje& p : kPolja)
        vezi(dsMain, p);
    tsIBANRacuni = stranica("IBAN računi");
    Grid(tsIBANRacuni, dsRacuni, "grdRacuni");
    for (const Polje& p : kPoljaRacuna)
        vezi(dsRacuni, p);
    dbnRacuni = Navigator(tsIBANRacuni, dsRacuni,
                          {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
                           framework::nbCancel});
    tsPravnostIPDV = stranica("Pravnost i PDV");
    Grid(tsPravnostIPDV, dsPeriodi, "grdPeriodi");
    for (const Polje& p : kPoljaPerioda)
        vezi(dsPeriodi, p);
    auto* btnIzjava = Row(tsPravnostIPDV, new QPushButton("<<"));
    btnIzjava->setObjectName("btnIzjava");
    btnIzjava->setToolTip("Upiši inicijalni tekst izjave");
    framework::On(btnIzjava, &QPushButton::clicked, this, [this] { btnIzjavaClick(); });
    dbnPeriodi = Navigator(tsPravnostIPDV, dsPeriodi,
                           {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
                            framework::nbCancel});
    tsKontaktOsobe = stranica("Kontakt osobe");
    tsFiskalizacija = stranica("Fiskalizacija");

    qRacuni->BeforePost = [this](ado::TDataSet& d) { qRacuniBeforePost(d); };
    qPeriodi->BeforeEdit = [this](ado::TDataSet& d) { qPeriodiBeforeEdit(d); };
    qPeriodi->BeforePost = [this](ado::TDataSet& d) { qPeriodiBeforePost(d); };
    // The newest period is the one shown.
    qPeriodi->AfterOpen = [](ado::TDataSet& d) { d.Last(); };
    connect(findChild<framework::TDBEdit*>("edtPorezniBroj"), &QLineEdit::editingFinished, this,
            [this] { framework::Guard([this] { edtPorezniBrojExit(); }); });
}

QWidget* TfrmRadneOrganizacije::stranica(const QString& naziv) {
    QWidget*& s = stranice_[naziv];
    if (!s) {
        s = new QWidget;
        s->setObjectName("ts" + QString(naziv).remove(' ').remove('-'));
        pcUnos->addTab(s, naziv);
    }
    return s;
}

void TfrmRadneOrganizacije::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    Columns(qMain, {{"ID", ""}, {"PostaID", ""}, {"OpcinaID", ""}, {"ZupanijaID", ""}});
    if (!TrenutnaRadnaOrganizacijaID.isEmpty())
        qMain->Locate("ID", TrenutnaRadnaOrganizacijaID, {});
    const bool vazni = ImaPravo(*qMain->Connection(), "VazniMaticniIFiskalniPodaci");
    pcUnos->setTabVisible(pcUnos->indexOf(tsFiskalizacija), vazni);
}

void TfrmRadneOrganizacije::edtPorezniBrojExit() {
    const QString oib = qMain->FieldByName("PorezniBroj").AsString().trimmed();
    if (oib.isEmpty())
        return;
    funkcije::ProvjeriOIB(oib, true);
    PravilaPoslovnogSubjekta pravila(*qMain->Connection());
    const QString upozorenje = pravila.UpozorenjeIstiOIB(oib, qMain->FieldByName("ID").AsString());
    if (!upozorenje.isEmpty())
        framework::ShowMessage(upozorenje);
}

void TfrmRadneOrganizacije::qMainBeforePost(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforePost(dataSet);
    Zapis z;
    for (const char* s : kPravilaStupci)
        z[s] = dataSet.FieldByName(s).IsNull() ? QString() : dataSet.FieldByName(s).AsString();
    if (!dataSet.FieldByName("KnjigovodstvoVodiServis").IsNull())
        z["KnjigovodstvoVodiServis"] = dataSet.FieldByName("KnjigovodstvoVodiServis").AsBoolean() ? "1" : "0";
    PravilaPoslovnogSubjekta pravila(*qMain->Connection());
    const QList<Greska> greske = pravila.ProvjeriSpremanje(z);
    for (const char* s : kPravilaStupci) {
        const QString stara = dataSet.FieldByName(s).IsNull() ? QString() : dataSet.FieldByName(s).AsString();
        if (QLatin1String(s) != "ID" && QLatin1String(s) != "KnjigovodstvoVodiServis" && z.value(s) != stara)
            dataSet.FieldByName(s).SetAsString(z.value(s));
    }
    if (greske.isEmpty())
        return;
    for (const Greska& g : greske) {
        if (g.polje.isEmpty())
            continue;
        for (int i = 0; i < pcUnos->count(); ++i)
            if (pcUnos->tabText(i) == g.stranica)
                pcUnos->setCurrentIndex(i);
        if (auto* e = findChild<framework::TDBEdit*>("edt" + g.polje))
            e->setFocus();
        break;
    }
    framework::ErrorBox(PravilaPoslovnogSubjekta::PorukaSpremanja(greske));
    framework::Abort();
}

void TfrmRadneOrganizacije::qMainBeforeDelete(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainBeforeDelete(dataSet);
    const int broj = qMain->Connection()->ExecuteScalar("SELECT count(*) FROM RadneOrganizacije").toInt();
    const QString zabrana = PravilaPoslovnogSubjekta::ZabranaBrisanja(dataSet.FieldByName("ID").AsString(),
                                                                      TrenutnaRadnaOrganizacijaID, broj);
    if (zabrana.isEmpty())
        return;
    framework::ShowMessage(zabrana);
    framework::Abort();
}

void TfrmRadneOrganizacije::qRacuniBeforePost(ado::TDataSet& d) {
    const QString poruka =
        RacuniPoslovnogSubjekta(*qMain->Connection())
            .ProvjeriRacun(qMain->FieldByName("ID").AsString(), d.FieldByName("ID").AsString(),
                           !d.FieldByName("Glavni").IsNull() && d.FieldByName("Glavni").AsBoolean(),
                           d.FieldByName("Broj").AsString());
    if (poruka.isEmpty())
        return;
    framework::ShowMessage(poruka);
    framework::Abort();
}

void TfrmRadneOrganizacije::qPeriodiBeforeEdit(ado::TDataSet& d) {
    const QString upozorenje = PeriodiPDV::UpozorenjeIzmjene(d.RecNo(), d.RecordCount());
    if (!upozorenje.isEmpty())
        framework::WarningBox(upozorenje);
}

void TfrmRadneOrganizacije::qPeriodiBeforePost(ado::TDataSet& d) {
    const QString poruka = PeriodiPDV(*qMain->Connection())
                               .ProvjeriPeriod(d.State() == ado::dsInsert, d.FieldByName("ID").AsString(),
                                               qMain->FieldByName("ID").AsString(),
                                               d.FieldByName("OdDatuma").AsVariant().toDate(),
                                               d.FieldByName("DoDatuma").AsVariant().toDate());
    if (poruka.isEmpty())
        return;
    framework::ErrorBox(poruka);
    framework::Abort();
}

void TfrmRadneOrganizacije::btnIzjavaClick() {
    if (!ado::InEditModes(qPeriodi->State()))
        qPeriodi->Edit();
    qPeriodi->FieldByName("IzjavaOPDVu").SetAsString(kIzjavaNijeUPDV);
}

} // namespace sales
