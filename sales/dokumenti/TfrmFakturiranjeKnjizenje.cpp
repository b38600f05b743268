#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "framework/TfrmProgress.h"
#include "framework/TfrmUnosDodatnoStavke.h"
#include "framework/Upit.h"
#include "funkcije/AtributiRobe.h"
#include "funkcije/Cijene.h"
#include "funkcije/Djelatnici.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "funkcije/NabavnaCijena.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/OtvoreneStavke.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/PreduvjetiIzdavanja.h"
#include "funkcije/PretragaRobe.h"
#include "funkcije/Roba.h"
#include "funkcije/Sastavnice.h"
#include "funkcije/StanjeZaliha.h"
#include "funkcije/ValutaZaDatum.h"
#include "funkcije/ZapisniciCijena.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/dokumenti/CijenaRobeZaStavku.h"
#include "sales/dokumenti/DokumentProdaje.h"
#include "sales/dokumenti/PoredakStavaka.h"
#include "sales/dokumenti/ProvjeraStanjaStavke.h"
#include "sales/dokumenti/ProvjereNovogZaglavlja.h"
#include "sales/dokumenti/RobaZaStavku.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosRabataUzStavke.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosTecajaIValute.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita.h"
#include "sales/dokumenti/TfrmLOTBrojInic.h"
#include "sales/dokumenti/UvjetiProdajePartnera.h"
#include "shell/CommonRights.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>

namespace sales {

using framework::Abort;
using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {

const QString kKlasaRacunaForme = QStringLiteral("Računi");

bool daLi(const QString& tekst) {
    return tekst == QLatin1String("True") || tekst == QLatin1String("1");
}

// The combo box item of a unit ID, whatever its braces and case; -1 when none.
int indeksJedinice(const QComboBox* cmb, const QString& id) {
    auto goli = [](QString g) { return g.remove('{').remove('}').toUpper(); };
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < cmb->count(); ++i)
        if (goli(cmb->itemData(i).toString()) == goli(id))
            return i;
    return -1;
}

// Restores a flag and the item handlers on every path.
struct Preracun {
    TfrmFakturiranjeKnjizenje& f;
    bool stari;
    explicit Preracun(TfrmFakturiranjeKnjizenje& form)
        : f(form), stari(TfrmFakturiranjeKnjizenje::PreracunUkljucen) {
        TfrmFakturiranjeKnjizenje::PreracunUkljucen = false;
        f.StavkeMakniEventHandlere();
    }
    ~Preracun() {
        TfrmFakturiranjeKnjizenje::PreracunUkljucen = stari;
        f.StavkeVratiEventHandlere();
    }
};

} // namespace

TfrmFakturiranjeKnjizenje::TfrmFakturiranjeKnjizenje(QWidget* owner, const QString& modul,
                                                     const QString& vrijednostFiltera)
    : TfrmInheritZaglavljaStavke(owner, modul, vrijednostFiltera) {
    setObjectName(QStringLiteral("frmFakturiranjeKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    qFilter->SQL.SetText(DokumentProdaje::SqlVrsta());
    sqlVrsta_ = qFilter->SQL.Text();
    qFilterPoslovneJedinice = Query(QStringLiteral("qFilterPoslovneJedinice"), {});
    qNamjene = Query(QStringLiteral("qNamjene"), DokumentProdaje::SqlNamjena());
    qZaglavlja->SQL.SetText(DokumentProdaje::SqlZaglavlja());
    qZaglavlja->BeforeOpen = [this](ado::TDataSet& d) { qZaglavljaBeforeOpen(d); };
    qStavke->SQL.SetText(DokumentProdaje::SqlStavaka());
    // The items in the order the user chose (read once per form).
    qStavke->BeforeOpen = [this](ado::TDataSet&) {
        if (!poredakStavaka_)
            poredakStavaka_ =
                PoredakStavaka(postavkaKorisnika(QStringLiteral("RobnoPoredakStavaka")).toString());
        const QString sql = qStavke->SQL.Text();
        const int kraj = sql.lastIndexOf(QStringLiteral(" ORDER BY "));
        const QString novi = sql.left(kraj) + QStringLiteral(" ORDER BY ") + *poredakStavaka_;
        if (kraj >= 0 && novi != sql)
            qStavke->SQL.SetText(novi);
    };
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", "Rbr"},
                     {"RobaID", ""},
                     {"Roba", "Roba"},
                     {"RobaNaziv", ""},
                     {"NamjenaID", ""},
                     {"IzlaznaKolicina", "Količina"},
                     {"IzlaznaCijena", "Cijena"},
                     {"IzlazniRabatPosto", "Rabat %"},
                     {"IzlazniRabatCijena", ""},
                     {"IzlazniRabatIznos", "Rabat iznos"},
                     {"PorezNaDodanuVrijednostID", ""},
                     {"PorezNaDodanuVrijednostPosto", "PDV %"},
                     {"PorezNaPotrosnjuPosto", ""},
                     {"PovratnaNaknadaCijena", "P. N . - Cijena"},
                     {"PovratnaNaknadaIznos", "P. N . - Iznos"},
                     {"IzlazniIznos", "Iznos"},
                     {"StanjeNabavno", ""},
                     {"IzlazniRabat1Posto", ""},
                     {"IzlazniRabat2Posto", ""},
                     {"UlaznaKolicina", ""},
                     {"UlazniKaloPostotak", ""},
                     {"UlaznaVlagaZitaPosto", ""},
                     {"PostotakPrimjeseZita", ""},
                     {"IzlaznaKolicinaZita", ""},
                     {"UlaznaCijenaValutaID", ""},
                     {"UlaznaCijenaUStranojValuti", ""},
                     {"UlaznaCijenaTecaj", ""},
                     {"PorezNaPotrosnjuID", ""},
                     {"IzlaznaCijenaCjenik", ""},
                     {"IzlaznaOsnovnaCijena", ""},
                     {"IzlaznaCijenaCjenikSPDVom", ""},
                     {"IzlaznaOsnovnaCijenaSPDVom", ""},
                     {"IzlaznaNabavnaCijena", ""},
                     {"IzlaznaNabavnaCijenaIznos", ""},
                     {"UpdateTime", ""},
                     {"LOTBroj", ""},
                     {"IzlazKomada", ""},
                     {"Opis", ""}});
        StavkeVratiEventHandlere();
    };

    // The unit chooser above the headers; its empty first item stands for all units.
    cmbPoslovnaJedinica = new QComboBox(pnlZaglavljaFilter);
    pnlZaglavljaFilter->layout()->addWidget(
        new QLabel(QStringLiteral("Poslovna jedinica:"), pnlZaglavljaFilter));
    pnlZaglavljaFilter->layout()->addWidget(cmbPoslovnaJedinica);
    On(cmbPoslovnaJedinica, &QComboBox::activated, this, [this] { cmbPoslovnaJedinicaChange(); });

    // Header entry panel.
    dbeBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj:");
    meDatum = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:");
    lePoslovniPartner = Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovniPartnerID",
                               "Poslovni partner:", {DokumentProdaje::SqlPartnera(), "Naziv1"});
    btnNoviPoslovniPartner =
        GumbUzPolje(lePoslovniPartner, QStringLiteral("+"), QStringLiteral("btnNoviPoslovniPartner"));
    On(btnNoviPoslovniPartner, &QPushButton::clicked, this, [this] { btnNoviPoslovniPartnerClick(); });
    // A descendant that hides the partner hides its whole row with the "+".
    lePoslovniPartner->installEventFilter(this);
    // The payment term in days, which sets the due date below it.
    edtValuta = new QLineEdit(pnlZaglavljaUnos);
    edtValuta->setObjectName(QStringLiteral("edtValuta"));
    edtValuta->setMaximumWidth(80);
    qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())
        ->addRow(QStringLiteral("Rok plaćanja (dana):"), edtValuta);
    meValuta = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Valuta", "Valuta:");
    leFakturira = Lookup(pnlZaglavljaUnos, dsZaglavlja, "FakturiraID",
                         "Fakturira:", {DokumentProdaje::SqlDjelatnika(), "Ime"});
    leNacinPlacanja = Lookup(pnlZaglavljaUnos, dsZaglavlja, "NacinPlacanjaID",
                             "Način plaćanja:", {DokumentProdaje::SqlNacinaPlacanja()});
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Napomena", "Napomena:");
    leObracunPDVa = Lookup(
        pnlZaglavljaUnos, dsZaglavlja, "FakturiranjeObracunPDVaID",
        "Način obračuna PDV-a:", {PravilaZaglavljaProdaje::SqlObracunaPDVaDokumenta(false, false, false)});
    dbeVeza = Edit(pnlZaglavljaUnos, dsZaglavlja, "NaTemelju", "Veza:");
    dbeOpisZaglavlja = Edit(pnlZaglavljaUnos, dsZaglavlja, "Opis", "Opis:");
    // The buyer's contacts only: the list follows the header's partner.
    leKontakt = Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovniPartnerKontaktID", "Kontakt:",
                       {DokumentProdaje::SqlKontakataPartnera(), "OrganizacijskaJedinica", "ImeIPrezime"});
    lePoNaloguProdaje = Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoNaloguID",
                               "Po nalogu:", {DokumentProdaje::SqlDjelatnika(), "Ime"});
    leMjestoTroska = Lookup(pnlZaglavljaUnos, dsZaglavlja, "MjestoTroskaID",
                            "Mjesto troška:", {DokumentProdaje::SqlMjestaTroskaPartnera()});
    for (ado::TDataSet* popis : {leKontakt->LookupDataSet, leMjestoTroska->LookupDataSet})
        popis->BeforeOpen = [this](ado::TDataSet& d) {
            const QString partner = qZaglavlja->Active() && !qZaglavlja->IsEmpty()
                                        ? qZaglavlja->FieldByName("PoslovniPartnerID").AsString()
                                        : QString();
            static_cast<ado::TADOQuery&>(d).Parameters.ParamByName("partner").SetValue(GuidParametar(partner),
                                                                                       ado::ftGuid);
        };
    dbePopust1 = Edit(pnlZaglavljaUnos, dsZaglavlja, "Popust1", "Popust 1 %:");
    dbePopust2 = Edit(pnlZaglavljaUnos, dsZaglavlja, "Popust2", "Popust 2 %:");
    dbeProvizija = Edit(pnlZaglavljaUnos, dsZaglavlja, "Provizija", "Provizija %:");
    meIsporukaDo = DateEdit(pnlZaglavljaUnos, dsZaglavlja, "DatumDopreme", "Isporuka do:");
    // The billing frequency, shown for invoicing orders.
    pnlPlacanje = new QWidget(pnlZaglavljaUnos);
    pnlPlacanje->setObjectName(QStringLiteral("pnlPlacanje"));
    auto* frekvencije = pnlPlacanje;
    auto* fl = new QHBoxLayout(frekvencije);
    fl->setContentsMargins(0, 0, 0, 0);
    rbTjedno = new QRadioButton(QStringLiteral("Tjedno"), frekvencije);
    rbMjesecno = new QRadioButton(QStringLiteral("Mjesečno"), frekvencije);
    rbTromjesecno = new QRadioButton(QStringLiteral("Tromjesečno"), frekvencije);
    rbGodisnje = new QRadioButton(QStringLiteral("Godišnje"), frekvencije);
    rbNeaktivno = new QRadioButton(QStringLiteral("Neaktivno"), frekvencije);
    for (QRadioButton* b : {rbTjedno, rbMjesecno, rbTromjesecno, rbGodisnje, rbNeaktivno}) {
        fl->addWidget(b);
        On(b, &QRadioButton::clicked, this, [this, b] { framework::Guard([this, b] { rbTjednoClick(b); }); });
    }
    qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())
        ->addRow(QStringLiteral("Frekvencija fakturiranja:"), frekvencije);
    lePoslovniProces =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovniProcesID",
               "Poslovni proces:", {DokumentProdaje::SqlPoslovnihProcesa(), "Oznaka", "Naziv"});
    leERacunVrstaDokumenta =
        Lookup(pnlZaglavljaUnos, dsZaglavlja, "eRacunVrstaDokumentaID",
               "Vrsta e-računa:", {DokumentProdaje::SqlVrstaERacuna(), "Oznaka", "Opis"});
    leVrstaPosla = Lookup(pnlZaglavljaUnos, dsZaglavlja, "VrstaPoslaID",
                          "Vrsta posla:", {DokumentProdaje::SqlVrstaPosla(), "Naziv"});
    poljaZaglavljaProdaje = {leVrstaPosla,     leObracunPDVa,         dbeVeza,        dbeOpisZaglavlja,
                             leKontakt,        lePoNaloguProdaje,     leMjestoTroska, dbePopust1,
                             dbePopust2,       dbeProvizija,          meIsporukaDo,   frekvencije,
                             lePoslovniProces, leERacunVrstaDokumenta};
    dbeFiskalniBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "FiskalniBroj", "Fiskalni broj:");
    dbeFiskalniBroj->setReadOnly(true);
    dbeDatumIzdavanja = Edit(pnlZaglavljaUnos, dsZaglavlja, "DatumIzdavanja", "Datum izdavanja:");
    dbeDatumIzdavanja->setObjectName(QStringLiteral("dbeDatumIzdavanja"));
    dbeDatumIzdavanja->setReadOnly(true);
    btnTecajZaglavlje = new QPushButton(QStringLiteral("<"), pnlZaglavljaUnos);
    btnTecajZaglavlje->setObjectName(QStringLiteral("btnTecajZaglavlje"));
    btnTecajZaglavlje->setAutoDefault(false);
    btnTecajZaglavlje->setToolTip(QStringLiteral("Unos tečaja i valute"));
    btnTecajZaglavlje->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())
        ->addRow(QStringLiteral("Tečaj:"), btnTecajZaglavlje);
    On(btnTecajZaglavlje, &QPushButton::clicked, this, [this] { UnosTecajaIValute(true); });
    // The delivery date and the fiscal number explain themselves when their captions are clicked.
    PomocNatpisa(
        meDatum,
        QStringLiteral("Datum DVO/isporuke/obavljene usluge/otpreme\r\n"
                       "---------------------------------------------------------\r\n"
                       "Ovaj podatak koristimo kod dokumenata klase Računi\r\n"
                       "To je Datum Dužničko Vjerovničkog Odnosa.\r\n"
                       "Ako postoji izvorni dokument npr. Otpremnica, uzima se sa izvornog dokumenata"));
    PomocNatpisa(dbeFiskalniBroj,
                 QStringLiteral("Od 1.1.2026 stupa na snagu novi Zakon o fiskalizaciji\r\n"
                                "---------------------------------------------------------\r\n"
                                "Ovo je novi fiskalni broj računa\r\n"
                                "i koristimo ga kao privremeni broj eRačuna\r\n"
                                "sve do trenutka kada se krene u slanje eRačuna\r\n"
                                "U trenutku slanja eRačuna se inicijalizira konačni fiskalni broj"));
    labPeriod_Vrijedi = Row(pnlZaglavljaUnos, new QLabel(pnlZaglavljaUnos));
    auto* oznaka = [](QWidget* kontrola) {
        auto* f = qobject_cast<QFormLayout*>(kontrola->parentWidget()->layout());
        return f ? qobject_cast<QLabel*>(f->labelForField(kontrola)) : nullptr;
    }(dbeBroj);
    lbBroj = oznaka ? oznaka : new QLabel(this);
    auto* oznakaDatuma = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout());
    lbDatum = oznakaDatuma ? qobject_cast<QLabel*>(oznakaDatuma->labelForField(meDatum)) : nullptr;
    if (!lbDatum)
        lbDatum = new QLabel(this);
    On(edtValuta, &QLineEdit::textEdited, this, [this] { framework::Guard([this] { edtValutaChange(); }); });

    // Item entry panel: goods, purpose, quantity, price, discount, and the values shown.
    // The goods offered for the current header, its stock per unit and the last sales of the goods.
    qRoba = Query(QStringLiteral("qRoba"), SqlRobeZaStavku());
    qRoba->BeforeOpen = [this](ado::TDataSet&) {
        auto& conn = *qRoba->Connection();
        const bool ima = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
        auto polje = [&](const char* ime) {
            return ima ? qZaglavlja->FieldByName(QLatin1String(ime)).AsString() : QString();
        };
        const QDate datum = ima ? qZaglavlja->FieldByName("Datum").AsDate() : QDate::currentDate();
        PostaviParametreRobe(*qRoba,
                             ParametriRobeZaglavlja(conn, radnaOrganizacija(), polje("PoslovnaJedinicaID"),
                                                    polje("PoslovniPartnerID"), datum),
                             daLi(dokumentServisi().PodatakRadneOrganizacije(
                                 QStringLiteral("RobnoStanjeIZaPrethodnuGodinu"))));
    };
    // The lookup shows the goods by the columns the seller reads, the purchase ones only to a user
    // allowed to see purchase prices.
    qRoba->AfterOpen = [](ado::TDataSet& d) {
        PostaviStupceListeRobe(d, dokumentServisi().PravoKorisnika(QStringLiteral("NeUvidNabavneCijene")) ==
                                      QLatin1String("True"));
    };
    qStanjePoJedinicama = Query(QStringLiteral("qStanjePoJedinicama"), SqlStanjaPoJedinicama());
    qStanjePoJedinicama->BeforeOpen = [this](ado::TDataSet&) {
        const int godina = qZaglavlja->Active() && !qZaglavlja->IsEmpty()
                               ? qZaglavlja->FieldByName("Datum").AsDate().year()
                               : QDate::currentDate().year();
        auto& p = qStanjePoJedinicama->Parameters;
        p.ParamByName("ro").SetValue(GuidParametar(radnaOrganizacija()), ado::ftGuid);
        p.ParamByName("roba").SetValue(
            GuidParametar(qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString()),
            ado::ftGuid);
        p.ParamByName("od").SetValue(
            daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("RobnoStanjeIZaPrethodnuGodinu")))
                ? godina - 1
                : godina);
        p.ParamByName("do").SetValue(godina);
    };
    qZadnjiProdajniUvjetiPrikaz =
        Query(QStringLiteral("qZadnjiProdajniUvjetiPrikaz"), SqlZadnjihProdaja(false));

    // The shared item search finds the panel, the search field, the goods list, the lookup edits
    // and the quantity by their names.
    pnlStavkeUnos->setObjectName(QStringLiteral("pnlStavkeUnos"));
    edtRoba = Row(pnlStavkeUnos, new QLineEdit(pnlStavkeUnos));
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    edtRoba->setPlaceholderText(QStringLiteral("Roba/usluga:"));
    edtRoba->setToolTip(funkcije::DohvatiUputeZaPretraguRobe());
    On(edtRoba, &QLineEdit::editingFinished, this, [this] { framework::Guard([this] { edtRobaExit(); }); });
    btnNovaRoba = GumbUzPolje(edtRoba, QStringLiteral("+"), QStringLiteral("btnNovaRoba"));
    btnNovaRoba->setToolTip(QStringLiteral("Dodavanje nove robe/usluge (F4)"));
    On(btnNovaRoba, &QPushButton::clicked, this, [this] { btnNovaRobaClick(); });
    const auto robaLookup = [this](const char* ime, const char* natpis, const char* stupac) {
        auto* le = new framework::TKWLookupEdit(pnlStavkeUnos);
        le->setObjectName(QString::fromLatin1(ime));
        qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(QString::fromUtf8(natpis), le);
        le->SetDataSet(qStavke);
        le->SetFieldName(QStringLiteral("RobaID"));
        le->LookupDataSet = qRoba;
        le->LookupResultField = QString::fromLatin1(stupac);
        // The typed goods are looked up in the list of the header as it stands now.
        On(le, &framework::TKWLookupEdit::keyUp, this, [this] { PrikaziRobu(); });
        On(le, &QLineEdit::textEdited, this, [this] { framework::Guard([this] { OsvjeziListuRobe(); }); });
        return le;
    };
    leRobaOznaka = robaLookup("leRobaOznaka", "Oznaka:", "Oznaka");
    leRobaBarKod = robaLookup("leRobaBarKod", "Bar kod:", "BarCode");
    leRobaKataloskaOznaka = robaLookup("leRobaKataloskaOznaka", "Kat. oznaka:", "KataloskaOznaka");
    leRobaKlasifikator = robaLookup("leRobaKlasifikator", "Klasifikator:", "Klasifikator");
    leRobaNaziv = robaLookup("leRobaNaziv", "Roba:", "Naziv");
    leRobaNaziv2 = robaLookup("leRobaNaziv2", "Naziv 2:", "Naziv2");
    leRobaNaziv3 = robaLookup("leRobaNaziv3", "Naziv 3:", "Naziv3");
    leRobaNaziv->ColumnWidths = QStringLiteral("250, 40, 60");
    labJedinicaMjere = new QLabel(pnlStavkeUnos);
    labJedinicaMjere->setObjectName(QStringLiteral("labJedinicaMjere"));
    lblKPD = new QLabel(pnlStavkeUnos);
    lblKPD->setObjectName(QStringLiteral("lblKPD"));
    qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(labJedinicaMjere, lblKPD);
    imgRobaSlika = new QLabel(pnlStavkeUnos);
    imgRobaSlika->setObjectName(QStringLiteral("imgRobaSlika"));
    imgRobaSlika->setFixedSize(160, 120);
    imgRobaSlika->setScaledContents(true);
    Row(pnlStavkeUnos, imgRobaSlika);
    imgRobaSlika->hide();
    const auto samoZaCitanje = [this](const char* ime, const QString& natpis) {
        auto* e = new QLineEdit(pnlStavkeUnos);
        e->setObjectName(QLatin1String(ime));
        e->setReadOnly(true);
        qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(natpis, e);
        return e;
    };
    dbeStanje = samoZaCitanje("dbeStanje", QStringLiteral("Stanje ukupno:"));
    dbeVeleprodaja = samoZaCitanje("dbeVeleprodaja", QStringLiteral("Stanje jedinice:"));
    btnPregledStanja = new QPushButton(QStringLiteral("Pregled stanja"), pnlStavkeUnos);
    btnPregledStanja->setAutoDefault(false);
    qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(QString(), btnPregledStanja);
    On(btnPregledStanja, &QPushButton::clicked, this, [this] { btnPregledStanjaClick(); });
    edtZadnjaIzlaznaCijena =
        samoZaCitanje("edtZadnjaIzlaznaCijena", QStringLiteral("Zadnji prodajni uvjeti od kupca:"));
    edtZadnjiIzlazniRabatPosto =
        samoZaCitanje("edtZadnjiIzlazniRabatPosto", QStringLiteral("Zadnji rabat %:"));
    btnZadnjiProdajniUvjetiPrikaz = new QPushButton(QStringLiteral(">"), pnlStavkeUnos);
    btnZadnjiProdajniUvjetiPrikaz->setAutoDefault(false);
    btnZadnjiProdajniUvjetiPrikaz->setToolTip(QStringLiteral("Zadnji prodajni uvjeti od kupca"));
    qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())->addRow(QString(), btnZadnjiProdajniUvjetiPrikaz);
    On(btnZadnjiProdajniUvjetiPrikaz, &QPushButton::clicked, this,
       [this] { btnZadnjiProdajniUvjetiPrikazClick(); });
    auto* namjene = new QWidget(pnlStavkeUnos);
    auto* nl = new QHBoxLayout(namjene);
    nl->setContentsMargins(0, 0, 0, 0);
    rbNamjenaNeoporezivo = new QRadioButton(QStringLiteral("Neoporezivo"), namjene);
    rbNamjenaPorezNijeUCijeni = new QRadioButton(QStringLiteral("Porez nije u cijeni"), namjene);
    rbNamjenaPorezJeUCijeni = new QRadioButton(QStringLiteral("Porez je u cijeni"), namjene);
    for (QRadioButton* b : {rbNamjenaNeoporezivo, rbNamjenaPorezNijeUCijeni, rbNamjenaPorezJeUCijeni})
        nl->addWidget(b);
    Row(pnlStavkeUnos, namjene);
    On(rbNamjenaNeoporezivo, &QRadioButton::clicked, this, [this] { rbNamjenaNeoporezivoClick(); });
    On(rbNamjenaPorezNijeUCijeni, &QRadioButton::clicked, this, [this] { rbNamjenaPorezNijeUCijeniClick(); });
    On(rbNamjenaPorezJeUCijeni, &QRadioButton::clicked, this, [this] { rbNamjenaPorezJeUCijeniClick(); });
    dbeKolicina = Edit(pnlStavkeUnos, dsStavke, "IzlaznaKolicina", "Količina:");
    dbeKolicina->setObjectName(QStringLiteral("dbeKolicina"));
    dbeCijena = Edit(pnlStavkeUnos, dsStavke, "IzlaznaCijena", "Cijena:");
    btnTecajStavke = GumbUzPolje(dbeCijena, QStringLiteral(">"), QStringLiteral("btnTecajStavke"));
    btnTecajStavke->setToolTip(QStringLiteral("Unos tečaja i valute"));
    On(btnTecajStavke, &QPushButton::clicked, this, [this] { UnosTecajaIValute(false); });
    dbeRabatPosto = Edit(pnlStavkeUnos, dsStavke, "IzlazniRabatPosto", "Rabat:");
    auto* obrazac = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout());
    btnUnosRabataUzStavke = new QPushButton(QStringLiteral(">"), pnlStavkeUnos);
    obrazac->addRow(QStringLiteral("Rabat 1 i 2:"), btnUnosRabataUzStavke);
    btnUnosRabataUzStavke->setToolTip(QStringLiteral("Unos rabata 1 i 2 uz stavke"));
    On(btnUnosRabataUzStavke, &QPushButton::clicked, this, [this] { btnUnosRabataUzStavkeClick(); });
    btnVlagaZita = new QPushButton(QStringLiteral("<"), pnlStavkeUnos);
    obrazac->addRow(QStringLiteral("Sušenje žita:"), btnVlagaZita);
    btnVlagaZita->setToolTip(QStringLiteral("Unos ulazne količine i vlage žita"));
    On(btnVlagaZita, &QPushButton::clicked, this, [this] { btnVlagaZitaClick(); });
    dbeLOTBroj = Edit(pnlStavkeUnos, dsStavke, "LOTBroj", "LOT broj / Serija:");
    btnInitLotBroj = GumbUzPolje(dbeLOTBroj, QStringLiteral("<"), QStringLiteral("btnInitLotBroj"));
    btnInitLotBroj->setToolTip(QStringLiteral("LOT broj - inicijalno"));
    On(btnInitLotBroj, &QPushButton::clicked, this, [this] { btnInitLotBrojClick(); });
    pnlLOTBroj = dbeLOTBroj->parentWidget();
    // The pieces, for kinds that enter them.
    dbeIzlazKomada = Edit(pnlStavkeUnos, dsStavke, "IzlazKomada", "Komada:");
    dbeIzlazKomada->setObjectName(QStringLiteral("dbeIzlazKomada"));
    labIzlazKomada = qobject_cast<QLabel*>(obrazac->labelForField(dbeIzlazKomada));
    obrazac->setRowVisible(dbeIzlazKomada, false);
    auto prikazano = [this, obrazac](const char* ime, const QString& natpis) {
        auto* e = new QLineEdit(pnlStavkeUnos);
        e->setObjectName(QLatin1String(ime));
        obrazac->addRow(natpis, e);
        return e;
    };
    eCijenaSRabatom = prikazano("eCijenaSRabatom", QStringLiteral("Cijena s rabatom:"));
    eCijenaSRabatomIznos = prikazano("eCijenaSRabatomIznos", QStringLiteral("Iznos s rabatom:"));
    ePDV = prikazano("ePDV", QStringLiteral("PDV:"));
    ePDVIznos = prikazano("ePDVIznos", QStringLiteral("PDV iznos:"));
    ePDV->setReadOnly(true);
    ePDVIznos->setReadOnly(true);
    // The discount per unit and in total, the return fee, the taxes and the margin of the item.
    dbeRabat = Edit(pnlStavkeUnos, dsStavke, "IzlazniRabatCijena", "Rabat po jedinici:");
    dbeRabatIznos = Edit(pnlStavkeUnos, dsStavke, "IzlazniRabatIznos", "Rabat iznos:");
    lblPovratnaNaknada = new QLabel(QStringLiteral("Povratna naknada:"), pnlStavkeUnos);
    dbePovratnaNaknadaCijena = new framework::TDBEdit(pnlStavkeUnos);
    dbePovratnaNaknadaCijena->setObjectName(QStringLiteral("dbePovratnaNaknadaCijena"));
    dbePovratnaNaknadaCijena->SetDataSource(dsStavke);
    dbePovratnaNaknadaCijena->SetDataField(QStringLiteral("PovratnaNaknadaCijena"));
    dbePovratnaNaknadaIznos = new framework::TDBEdit(pnlStavkeUnos);
    dbePovratnaNaknadaIznos->setObjectName(QStringLiteral("dbePovratnaNaknadaIznos"));
    dbePovratnaNaknadaIznos->SetDataSource(dsStavke);
    dbePovratnaNaknadaIznos->SetDataField(QStringLiteral("PovratnaNaknadaIznos"));
    {
        auto* red = new QWidget(pnlStavkeUnos);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(dbePovratnaNaknadaCijena);
        l->addWidget(dbePovratnaNaknadaIznos);
        obrazac->addRow(lblPovratnaNaknada, red);
        pnlPovratnaNaknada = red;
    }
    dbePDVPosto = Edit(pnlStavkeUnos, dsStavke, "PorezNaDodanuVrijednostPosto", "PDV %:");
    dbePDVPosto->setObjectName(QStringLiteral("dbePDVPosto"));
    dbePDVPosto->setReadOnly(true);
    lblPorezNaPotrosnjuPosto = new QLabel(QStringLiteral("PNP %:"), pnlStavkeUnos);
    dbePNPPosto = new framework::TDBEdit(pnlStavkeUnos);
    dbePNPPosto->setObjectName(QStringLiteral("dbePNPPosto"));
    dbePNPPosto->SetDataSource(dsStavke);
    dbePNPPosto->SetDataField(QStringLiteral("PorezNaPotrosnjuPosto"));
    dbePNPPosto->setReadOnly(true);
    obrazac->addRow(lblPorezNaPotrosnjuPosto, dbePNPPosto);
    lblPorezNaPotrosnju = new QLabel(QStringLiteral("Porez na potrošnju:"), pnlStavkeUnos);
    ePNP = new QLineEdit(pnlStavkeUnos);
    ePNP->setObjectName(QStringLiteral("ePNP"));
    ePNPIznos = new QLineEdit(pnlStavkeUnos);
    ePNPIznos->setObjectName(QStringLiteral("ePNPIznos"));
    {
        auto* red = new QWidget(pnlStavkeUnos);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(ePNP);
        l->addWidget(ePNPIznos);
        obrazac->addRow(lblPorezNaPotrosnju, red);
        pnlPorezNaPotrosnju = red;
    }
    for (QLineEdit* e : {ePNP, ePNPIznos})
        e->setReadOnly(true);
    lblRucPosto = new QLabel(QStringLiteral("RUC %:"), pnlStavkeUnos);
    eRUCPosto = new QLineEdit(pnlStavkeUnos);
    eRUCPosto->setObjectName(QStringLiteral("eRUCPosto"));
    eRUCPosto->setReadOnly(true);
    obrazac->addRow(lblRucPosto, eRUCPosto);
    dbeNabavnaCijenaIzCjenika =
        prikazano("dbeNabavnaCijenaIzCjenika", QStringLiteral("Nabavna cijena iz cjenika:"));
    dbeRUCOsnovni = prikazano("dbeRUCOsnovni", QStringLiteral("RUC iz cjenika:"));
    dbeRUCProdajni = prikazano("dbeRUCProdajni", QStringLiteral("RUC po jedinici:"));
    for (QLineEdit* e : {dbeNabavnaCijenaIzCjenika, dbeRUCOsnovni, dbeRUCProdajni}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    eCijenaSPDV = prikazano("eCijenaSPDV", QStringLiteral("Prodajna cijena s PDV-om:"));
    dbeCijenaSPDVIznos = Edit(pnlStavkeUnos, dsStavke, "IzlazniIznos", "Iznos:");
    dbmStavkeOpis = Edit(pnlStavkeUnos, dsStavke, "Opis", "Opis stavke:");
    dbmStavkeOpis->setObjectName(QStringLiteral("dbmStavkeOpis"));
    // The three fields show the line's values rounded; one the user only passes through keeps
    // the line as it is (read back, 11,111110 of 12,345678 would turn a 10 % rebate into
    // 10,000002 %).
    using Izlaz = void (TfrmFakturiranjeKnjizenje::*)();
    for (const std::pair<QLineEdit*, Izlaz>& p : std::initializer_list<std::pair<QLineEdit*, Izlaz>>{
             {eCijenaSPDV, &TfrmFakturiranjeKnjizenje::eCijenaSPDVExit},
             {eCijenaSRabatom, &TfrmFakturiranjeKnjizenje::eCijenaSRabatomExit},
             {eCijenaSRabatomIznos, &TfrmFakturiranjeKnjizenje::eCijenaSRabatomIznosExit}}) {
        QLineEdit* polje = p.first;
        const Izlaz izlaz = p.second;
        On(polje, &QLineEdit::editingFinished, this, [this, polje, izlaz] {
            if (polje->isModified())
                framework::Guard([this, izlaz] { (this->*izlaz)(); });
        });
    }

    // Commands.
    // The inherited document commands under the sales form's own captions.
    mnuStornirajDokument->setText(QStringLiteral("Storniraj dokument / Storno računa za predujam"));
    mnuKopirajDokumentUNovi->setText(QStringLiteral("Kopiraj dokument u novi dokument"));
    mnuPreracunZbogKorekcije->setText(QStringLiteral("Preračunaj dokument zbog korekcije prodajnih cijena"));
    mnuKonacniRacunKodStornoPredujma->setText(
        QStringLiteral("Generiraj konačni račun iz dokumenta storno predujma"));
    mnuOsvjeziZaglavljeDokumenta = mnuKnjizi->addAction(QStringLiteral("Osvježi zaglavlje dokumenta"));
    On(mnuOsvjeziZaglavljeDokumenta, &QAction::triggered, this,
       [this] { mnuOsvjeziZaglavljeDokumentaClick(); });
    mnuGenerirajFisBrojDatumIzdavanja =
        mnuKnjizi->addAction(QStringLiteral("Generiraj fiskalni broj i datum izdavanja"));
    On(mnuGenerirajFisBrojDatumIzdavanja, &QAction::triggered, this,
       [this] { mnuGenerirajFisBrojDatumIzdavanjaClick(); });
    // Operations on the whole document that other sales modules register as document dialogs;
    // the generators work over a saved current document, the others make their own.
    struct NaredbaDijaloga {
        const char* naziv;
        const char* dijalog;
        bool trebaDokument;
    };
    for (const NaredbaDijaloga& n :
         {NaredbaDijaloga{"Generiraj dokument zaduženja", "GeneriranjeDokumentaZaduzenja", true},
          NaredbaDijaloga{"Generiraj dokument prodaje", "GeneriranjeDokumentaProdaje", true},
          NaredbaDijaloga{"Rezervacije: generiraj dokument zaduženja i generiraj dokument prodaje",
                          "StornirajIGenerirajDokumentProdaje", false},
          NaredbaDijaloga{"Generiranje računa za predujam iz temeljnog dokumenta (ponude)", "RacunZaPredujam",
                          false},
          NaredbaDijaloga{"Generiraj dokument izlaza iz XML datoteke", "DokumentIzlazaIzXml", false}}) {
        QAction* a = mnuKnjizi->addAction(QString::fromUtf8(n.naziv));
        naredbeDijaloga_.insert(QString::fromUtf8(n.dijalog), a);
        On(a, &QAction::triggered, this, [this, d = QString::fromUtf8(n.dijalog), treba = n.trebaDokument] {
            if (treba &&
                (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || qZaglavlja->FieldByName("ID").IsNull()))
                return;
            dokumentServisi().OtvoriDijalog(*this, d, 0);
        });
    }
    // Facsimile of the current document (and of several), under an authorised employee.
    mnuUkljuciFaksimil = mnuKnjizi->addAction(QStringLiteral("Uključi ispis faksimila na dokumentu"));
    On(mnuUkljuciFaksimil, &QAction::triggered, this, [this] { PostaviFaksimil(true); });
    mnuUkljuciFaksimilNaViseDokumenata =
        mnuKnjizi->addAction(QStringLiteral("Uključi ispis faksimila na više dokumenata"));
    On(mnuUkljuciFaksimilNaViseDokumenata, &QAction::triggered, this,
       [this] { mnuUkljuciFaksimilNaViseDokumenataClick(); });
    mnuIskljuciFaksimil = mnuKnjizi->addAction(QStringLiteral("Isključi ispis faksimila na dokumentu"));
    On(mnuIskljuciFaksimil, &QAction::triggered, this, [this] { PostaviFaksimil(false); });
    mnuUnosVrstePosla = mnuKnjizi->addAction(QStringLiteral("Unos vrste posla /zadatak /task"));
    On(mnuUnosVrstePosla, &QAction::triggered, this, [this] { Pregledaj(QStringLiteral("UnosVrstePosla")); });
    // The e-invoice of the document is sent by the e-invoice module (see FormShow).
    mnuGenerirajDokumentZaERacun =
        mnuKnjizi->addAction(QStringLiteral("Generiraj dokument za XML datoteke eRačuna"));

    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), pnlZaglavljaCommand);
    btnFiltriraj->setObjectName(QStringLiteral("btnFiltriraj"));
    pnlZaglavljaCommand->layout()->addWidget(btnFiltriraj);
    On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajPeriodClick(); });
    btnNefiskalizirani = new QPushButton(QStringLiteral("Nefiskalizirani F2 eRačuni"), pnlZaglavljaCommand);
    btnNefiskalizirani->setObjectName(QStringLiteral("btnNefiskalizirani"));
    pnlZaglavljaCommand->layout()->addWidget(btnNefiskalizirani);
    On(btnNefiskalizirani, &QPushButton::clicked, this, [this] { btnNefiskaliziraniClick(); });
    btnPregled = new QPushButton(QStringLiteral("&Pregled"), pnlZaglavljaCommand);
    pnlZaglavljaCommand->layout()->addWidget(btnPregled);
    On(btnPregled, &QPushButton::clicked, this, [this] { btnPregledClick(); });
    // The other previews, each a switch set of the sales print, and the envelope.
    btnPregledMenu = new QPushButton(QStringLiteral("Pregled ..."), pnlZaglavljaCommand);
    btnPregledMenu->setObjectName(QStringLiteral("btnPregledMenu"));
    pnlZaglavljaCommand->layout()->addWidget(btnPregledMenu);
    mnuPregled = new QMenu(this);
    struct Pregled {
        const char* naziv;
        const char* dijalog;
    };
    for (const Pregled& pr :
         {Pregled{"Pregled dokumenta", "PregledDokumenta"},
          Pregled{"Pregled dokumenta - cijene s PDV-om", "PregledDokumentaCijenasPDVom"},
          Pregled{"Pregled dokumenta samo s količinama", "PregledDokumentaSamoSaKolicinama"},
          Pregled{"Pregled dokumenata s nabavnim iznosima", "PregledDokumenataSNabavnimIznosima"},
          Pregled{"Pregled dokumenta u valuti / na engleskom", "PregledDokumentaUValuti"},
          Pregled{"Pregled dokumenata u valuti - cijene s PDV-om / na engleskom",
                  "PregledDokumenataUValutiCijeneSPDVom"},
          Pregled{"Generiraj omotnicu za dokument", "OmotnicaDokumenta"}})
        On(mnuPregled->addAction(QString::fromUtf8(pr.naziv)), &QAction::triggered, this,
           [this, d = QString::fromLatin1(pr.dijalog)] { Pregledaj(d); });
    On(btnPregledMenu, &QPushButton::clicked, this,
       [this] { mnuPregled->popup(btnPregledMenu->mapToGlobal(QPoint(0, 0))); });

    // The item page's "Dodatno": stock rebuilds and the item's dialogs.
    btnStavkeDodatno = new QPushButton(QStringLiteral("Dodatno"), pnlStavkeCommand);
    btnStavkeDodatno->setObjectName(QStringLiteral("btnStavkeDodatno"));
    pnlStavkeCommand->layout()->addWidget(btnStavkeDodatno);
    mnuStavkeMenuUnosi = new QMenu(this);
    mnuOsvjeziStanjeZalihaZaTekucuRobu =
        mnuStavkeMenuUnosi->addAction(QStringLiteral("Osvježi stanje zaliha za tekuću robu"));
    On(mnuOsvjeziStanjeZalihaZaTekucuRobu, &QAction::triggered, this, [this] { OsvjeziStanjeZaliha(true); });
    mnuOsvjeziStanjeZalihaZaSvuRobu =
        mnuStavkeMenuUnosi->addAction(QStringLiteral("Osvježi stanje zaliha za svu robu"));
    On(mnuOsvjeziStanjeZalihaZaSvuRobu, &QAction::triggered, this, [this] { OsvjeziStanjeZaliha(false); });
    // The item dialogs are built in their own files and registered by name; a saved item first.
    struct DijalogStavke {
        const char* naziv;
        const char* dijalog;
        bool spremljena;
    };
    for (const DijalogStavke& ds :
         {DijalogStavke{"Unos serijskih brojeva", "UnosSerijskihBrojeva", true},
          DijalogStavke{"Unos pozicija", "PozicijeStavke", true},
          DijalogStavke{"Unos vrste posla /zadatak /task", "UnosVrstePosla", false},
          DijalogStavke{"Unos atributa robe", "AtributiRobeStavke", true},
          DijalogStavke{"Unos datuma i roka upotrebe", "UnosDatumaIRokaUpotrebe", true}}) {
        QAction* a = mnuStavkeMenuUnosi->addAction(QString::fromUtf8(ds.naziv));
        a->setData(QString::fromLatin1(ds.dijalog));
        On(a, &QAction::triggered, this, [this, d = QString::fromLatin1(ds.dijalog), sp = ds.spremljena] {
            if (sp)
                UnosUzSpremljenuStavku(d);
            else
                Pregledaj(d);
        });
    }
    mnuUnosOpisa = mnuStavkeMenuUnosi->addAction(QStringLiteral("Unos opisa"));
    On(mnuUnosOpisa, &QAction::triggered, this, [this] { mnuUnosOpisaClick(); });
    mnuStavkeMenuUnosi->setToolTipsVisible(true);
    On(btnStavkeDodatno, &QPushButton::clicked, this,
       [this] { mnuStavkeMenuUnosi->popup(btnStavkeDodatno->mapToGlobal(QPoint(0, 0))); });
    btnERacun = new QPushButton(QStringLiteral("eRačun"), pnlZaglavljaCommand);
    pnlZaglavljaCommand->layout()->addWidget(btnERacun);
    mnuERacun = new QMenu(this);
    mnuSlanjeERacuna = mnuERacun->addAction(QStringLiteral("Slanje eRačuna"));
    mnuSlanjeERacuna->setStatusTip(QStringLiteral("Pošalji eRačun"));
    // The sending dialog of the e-invoice module, for the current invoice.
    mnuSlanjeERacuna->setData(QStringLiteral("SlanjeERacuna"));
    On(mnuSlanjeERacuna, &QAction::triggered, this, [this] { Pregledaj(QStringLiteral("SlanjeERacuna")); });
    // The intermediary's commands are the e-invoice module's document dialogs, by name; the
    // inbox listing stays hidden and off here (the registers of incoming e-invoices have it).
    struct NaredbaERacuna {
        QAction*& akcija;
        const char* naziv;
        const char* savjet;
        const char* dijalog;
    };
    for (const NaredbaERacuna& n :
         {NaredbaERacuna{mnuERacunInbox, "Ulazni pretinac", "Dolazni dokumenti", ""},
          NaredbaERacuna{mnuERacunOutbox, "Provjera izlaznog pretinca", "Provjera poslanih dokumenata",
                         "ProvjeraIzlaznogPretinca"},
          NaredbaERacuna{mnuERacunProvjeraStatusa, "Dodatna provjera statusa", "Provjera dodatnih statusa",
                         "DodatnaProvjeraStatusaERacuna"},
          NaredbaERacuna{mnuDodatnaProvjeraERacuna, "Usklada ElectronicID eRačuna",
                         "Usklada i uparivanje eRačuna", "UskladaElectronicIDERacuna"}}) {
        n.akcija = mnuERacun->addAction(QString::fromUtf8(n.naziv));
        n.akcija->setStatusTip(QString::fromUtf8(n.savjet));
        n.akcija->setData(QString::fromLatin1(n.dijalog));
        On(n.akcija, &QAction::triggered, this, [this, d = QString::fromLatin1(n.dijalog)] {
            setProperty("eRacunPeriodOd", PeriodOdDatuma);
            Pregledaj(d);
        });
    }
    mnuERacunInbox->setVisible(false);
    // The document's e-invoice as XML, by the e-invoice module's document dialog.
    mnuPregledERacuna = mnuERacun->addAction(QStringLiteral("Pregled eRačuna (XML)"));
    On(mnuPregledERacuna, &QAction::triggered, this, [this] { Pregledaj(QStringLiteral("PregledERacuna")); });
    On(btnERacun, &QPushButton::clicked, this,
       [this] { mnuERacun->popup(btnERacun->mapToGlobal(QPoint(0, 0))); });
    btnKnjizi->show();
    btnKnjiziMenu->show();
}

void TfrmFakturiranjeKnjizenje::showEvent(QShowEvent* e) {
    // The form has no default button: Enter in a field of the header or of the item never presses
    // one of the buttons (the rebate or the grain dialog beside the item's fields, the new subject
    // of a work order). Done on showing, so that the buttons of the cash invoice and the work
    // order forms are among them.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    TfrmInheritZaglavljaStavke::showEvent(e);
}

QString TfrmFakturiranjeKnjizenje::RazlogNedostupnostiKnjizenja() {
    return QStringLiteral("Knjiženje računa u knjigovodstvo još nije ugrađeno u program.");
}

QString TfrmFakturiranjeKnjizenje::RazlogNedostupnostiERacuna() {
    return QStringLiteral("Slanje i provjera eRačuna još nisu ugrađeni u program.");
}

QString TfrmFakturiranjeKnjizenje::RazlogNedostupnostiNabave() {
    return QStringLiteral("Pozicije i atributi robe dio su nabave, koja još nije ugrađena u program.");
}

QString TfrmFakturiranjeKnjizenje::klasa() const {
    return qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("Klasa").AsString() : QString();
}

QString TfrmFakturiranjeKnjizenje::radnaOrganizacija() const {
    return dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

QString TfrmFakturiranjeKnjizenje::jedinica() const {
    return qZaglavlja->Active() ? qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString() : QString();
}

void TfrmFakturiranjeKnjizenje::postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                                                      const QString& zadanaPostavka) {
    QString trazeni = naziv;
    if (!zadanaPostavka.isEmpty()) {
        const QString nazivZadanog = DokumentProdaje(*qFilter->Connection()).NazivZadaneVrste(zadanaPostavka);
        if (!nazivZadanog.isEmpty())
            trazeni = nazivZadanog;
    }
    // The condition comes from the program's own action table, never from input.
    qFilter->SQL.SetText(DokumentProdaje::SqlVrstaUzUvjet(sqlVrsta_, uvjet));
    qFilter->Close();
    qFilter->Open();
    cmbFilter->clear();
    QString odabrani, vlastiti;
    for (qFilter->First(); !qFilter->Eof(); qFilter->Next()) {
        cmbFilter->addItem(qFilter->FieldByName("Naziv").AsString(), qFilter->FieldByName("ID").AsString());
        if (qFilter->FieldByName("Naziv").AsString() == trazeni)
            odabrani = qFilter->FieldByName("ID").AsString();
        if (qFilter->FieldByName("Naziv").AsString() == naziv)
            vlastiti = qFilter->FieldByName("ID").AsString();
    }
    // A setting that names a kind outside the command's list (another class) leaves the
    // command's own kind.
    cmbFilter->setCurrentIndex(cmbFilter->findData(odabrani.isEmpty() ? vlastiti : odabrani));
    cmbFilterChange();
}

void TfrmFakturiranjeKnjizenje::FormCreate() {
    TfrmInheritZaglavljaStavke::FormCreate();
    RedniBrojeviStavaka = true;
    RobnoKnjizenjeFakturiranjeZaglavljaStavke = true;
}

void TfrmFakturiranjeKnjizenje::FormShow() {
    // Shown again (an MDI window restored) the form keeps its kind, unit and period as chosen.
    if (prikazana_)
        return;
    prikazana_ = true;
    const QDate danas = QDate::currentDate();
    const auto [od, doD] = DokumentProdaje(*qFilter->Connection()).PeriodKnjizenja();
    if (od.isValid() && doD.isValid()) {
        PeriodOdDatuma = od;
        PeriodDoDatuma = doD;
    } else {
        PeriodOdDatuma = QDate(danas.year(), 1, 1);
        PeriodDoDatuma = QDate(danas.year(), 12, 31);
    }
    mnuKnjiziUFinancijsko->setText(
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("OblikRadneOrganizacije")) ==
                QStringLiteral("Neprofitna organizacija")
            ? QStringLiteral("Knjiži dokument u neprofitno knjigovodstvo")
        : daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("PravnaOsoba")))
            ? QStringLiteral("Knjiži dokument u financijsko knjigovodstvo")
            : QStringLiteral("Knjiži dokument u knjigovodstvo obrtnika"));
    // Posting into the general ledger serves a legal person; the other ledgers and e-invoice
    // generation belong to modules not built yet: shown, disabled, with the reason.
    const bool financijsko =
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("OblikRadneOrganizacije")) !=
            QStringLiteral("Neprofitna organizacija") &&
        daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("PravnaOsoba"))) &&
        funkcije::knjizenjeUFinancijskoUsluge().KnjiziIzlazneRacune.isSet();
    mnuKnjiziUFinancijsko->setEnabled(financijsko);
    mnuKnjiziUFinancijsko->setToolTip(financijsko ? QString() : RazlogNedostupnostiKnjizenja());
    mnuKnjiziUFinancijsko->setStatusTip(financijsko ? QString() : RazlogNedostupnostiKnjizenja());
    mnuGenerirajDokumentZaERacun->setEnabled(false);
    mnuGenerirajDokumentZaERacun->setToolTip(RazlogNedostupnostiERacuna());
    mnuGenerirajDokumentZaERacun->setStatusTip(RazlogNedostupnostiERacuna());
    auto& registarERacuna = framework::FormRegistry::instance();
    for (QAction* a : mnuERacun->actions()) {
        if (a == mnuPregledERacuna)
            continue;
        const QString dijalog = a->data().toString();
        if (!dijalog.isEmpty() && registarERacuna.hasDocumentDialog(dijalog))
            continue;
        a->setEnabled(false);
        a->setToolTip(RazlogNedostupnostiERacuna());
        a->setStatusTip(RazlogNedostupnostiERacuna());
    }
    mnuERacun->setToolTipsVisible(true);
    mnuKnjizi->setToolTipsVisible(true);

    const bool proizvodnja = FModul == QStringLiteral("Proizvodnja");
    qFilterPoslovneJedinice->SQL.SetText(DokumentProdaje::SqlPoslovnihJedinica(proizvodnja));
    qFilterPoslovneJedinice->Parameters.ParamByName("ro").SetValue(GuidParametar(radnaOrganizacija()),
                                                                   ado::ftGuid);
    qFilterPoslovneJedinice->Open();
    cmbPoslovnaJedinica->clear();
    cmbPoslovnaJedinica->addItem(QString(), QString());
    for (qFilterPoslovneJedinice->First(); !qFilterPoslovneJedinice->Eof(); qFilterPoslovneJedinice->Next())
        cmbPoslovnaJedinica->addItem(qFilterPoslovneJedinice->FieldByName("Naziv").AsString(),
                                     qFilterPoslovneJedinice->FieldByName("ID").AsString());
    const QString zadana = dokumentServisi().PodatakRadneOrganizacije(
        proizvodnja ? QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID")
                    : QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
    int i = framework::IndeksKljuca(cmbPoslovnaJedinica, zadana);
    // The entity's only unit needs no choosing.
    if (i <= 0 && cmbPoslovnaJedinica->count() == 2)
        i = 1;
    cmbPoslovnaJedinica->setCurrentIndex(i > 0 ? i : 0);
    qNamjene->Open();
    for (framework::TKWLookupEdit* l : {lePoslovniPartner, leFakturira, leNacinPlacanja})
        if (l->LookupDataSet && !l->LookupDataSet->Active())
            l->LookupDataSet->Open();

    TfrmInheritZaglavljaStavke::FormShow();
    PreracunUkljucen = true;
    PodesiLabeluPeriod_Vrijedi();
    PrikaziStupacIsporukaDo();
    const bool od2026 = danas >= fiskal::kDatumFiskalnogBrojenja;
    if (od2026) {
        lbDatum->setText(QStringLiteral("Datum isporuke:"));
        lbBroj->setText(QStringLiteral("Interni broj:"));
    }
    mnuGenerirajFisBrojDatumIzdavanja->setEnabled(od2026);
    btnVlagaZita->setVisible(daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("SusenjeZita"))));
    // The LOT row by the entity's setting; a descendant that builds its own LOT row keeps only that.
    const bool lot = daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("RobnoUnosLOTBroja"))) &&
                     findChildren<QPushButton*>(QStringLiteral("btnInitLotBroj")).size() == 1;
    if (auto* f = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout()))
        f->setRowVisible(pnlLOTBroj, lot);
    // Likewise the period filter.
    int filtera = 0;
    for (QPushButton* b : pnlZaglavljaCommand->findChildren<QPushButton*>())
        if (b->text() == btnFiltriraj->text())
            ++filtera;
    btnFiltriraj->setVisible(filtera == 1);
    // The item's positions and goods attributes belong to purchasing: shown, disabled with the
    // reason until a module registers their dialogs.
    auto& registar = framework::FormRegistry::instance();
    for (QAction* a : mnuStavkeMenuUnosi->actions()) {
        const QString d = a->data().toString();
        if (d != QLatin1String("PozicijeStavke") && d != QLatin1String("AtributiRobeStavke"))
            continue;
        const bool ima = registar.hasDocumentDialog(d);
        a->setEnabled(ima);
        a->setToolTip(ima ? QString() : RazlogNedostupnostiNabave());
        a->setStatusTip(a->toolTip());
    }
    // The F2 e-invoices still to fiscalize, counted at opening.
    const int f2 = funkcije::BrojNefiskaliziranihRacuna(*qFilter->Connection(), radnaOrganizacija(),
                                                        QStringLiteral("FiskalizacijaF2"), {}, {}, {}, 0);
    if (f2 > 0)
        ShowMessage(QStringLiteral("OBAVIJEST O NEFISKALIZIRANIM ERAČUNIMA U FISKALIZACIJI F2:\r\n- Imate "
                                   "ukupno ") +
                    QString::number(f2) + QStringLiteral(" nefiskaliziranih F2 eRačuna."));
}

bool TfrmFakturiranjeKnjizenje::eventFilter(QObject* watched, QEvent* e) {
    // The partner shown or hidden by code takes its row (caption, "+") along.
    if (watched == lePoslovniPartner &&
        (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        if (auto* f = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout()))
            if (QWidget* red = lePoslovniPartner->parentWidget(); red && red != pnlZaglavljaUnos)
                f->setRowVisible(red, e->type() == QEvent::ShowToParent);
    return TfrmInheritZaglavljaStavke::eventFilter(watched, e);
}

void TfrmFakturiranjeKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritZaglavljaStavke::FormKeyUp(key, shift);
    const auto mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && (key == Qt::Key_B || key == 98))
        Prenumeriraj();
    else if (mods == Qt::ControlModifier && key == Qt::Key_P)
        Pregledaj(QStringLiteral("PregledDokumenta"));
    else if (mods == Qt::ControlModifier && key == Qt::Key_K)
        mnuKnjiziUFinancijskoClick();
    else if (mods == Qt::AltModifier && key == Qt::Key_E && ado::InEditModes(qZaglavlja->State()))
        UnosTecajaIValute(true);
    else if (mods == Qt::NoModifier && key == Qt::Key_F4 && pcZaglavljaStavke->currentWidget() == tsStavke &&
             pnlStavkeUnos->isVisible())
        btnNovaRobaClick();
}

void TfrmFakturiranjeKnjizenje::UnosTecajaIValute(bool izZaglavlja) {
    // Only over a header or an item being written.
    ado::TADOQuery* red = izZaglavlja ? qZaglavlja : qStavke;
    if (!red->Active() || !ado::InEditModes(red->State()))
        return;
    try {
        if (!izZaglavlja && red->FieldByName("UlaznaCijenaValutaID").IsNull() &&
            !qZaglavlja->FieldByName("URUkupniIznosValutaID").IsNull()) {
            // An item without a currency of its own starts from the document's currency and rate;
            // its price follows once the foreign price or the rate is written.
            Preracun p(*this);
            red->FieldByName("UlaznaCijenaValutaID")
                .SetValue(qZaglavlja->FieldByName("URUkupniIznosValutaID").Value());
            red->FieldByName("UlaznaCijenaTecaj")
                .SetValue(qZaglavlja->FieldByName("URUkupniIznosTecaj").Value());
        }
        TfrmFakturiranjeKnjizenjeUnosTecajaIValute d(*red, izZaglavlja, this);
        framework::ShowModal(d);
    } catch (const ado::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The dialog is a help: its errors leave the row as it was.
    }
}

void TfrmFakturiranjeKnjizenje::cmbFilterChange() {
    const QString id = cmbFilter->currentData().toString();
    if (!id.isEmpty() && qFilter->Locate(QStringLiteral("ID"), id)) {
        const QString pj = qFilter->FieldByName("PoslovnaJedinicaID").AsString();
        const bool vezana = !pj.isEmpty();
        if (vezana)
            cmbPoslovnaJedinica->setCurrentIndex(std::max(0, indeksJedinice(cmbPoslovnaJedinica, pj)));
        cmbPoslovnaJedinica->setEnabled(!vezana);
    }
    TfrmInheritZaglavljaStavke::cmbFilterChange();
    PodesiLabeluPeriod_Vrijedi();
    PrikaziStupacIsporukaDo();
    const bool racun = klasa() == kKlasaRacunaForme;
    PrikaziFiskalnaPolja(racun);
    if (auto* f = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout()))
        f->setRowVisible(pnlPlacanje, qFilter->Active() && !qFilter->IsEmpty() &&
                                          qFilter->FieldByName("Naziv").AsString() ==
                                              QStringLiteral("Nalozi za fakturiranje"));
    PostaviObracuniPDVaDokument();
    const ado::TField* komadi = qFilter->Active() && !qFilter->IsEmpty()
                                    ? qFilter->FindField(QStringLiteral("UnoseSeKomadi"))
                                    : nullptr;
    if (auto* f = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout()))
        f->setRowVisible(dbeIzlazKomada, komadi && komadi->AsInteger() == 1);
}

void TfrmFakturiranjeKnjizenje::PodesiLabeluPeriod_Vrijedi() {
    labPeriod_Vrijedi->setText(PravilaZaglavljaProdaje::LabelaPeriodVrijedi(
        qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("Naziv").AsString() : QString()));
}

void TfrmFakturiranjeKnjizenje::PrikaziStupacIsporukaDo() {
    if (!qZaglavlja->Active())
        return;
    const ado::TField* narudzbenice = qFilter->Active() && !qFilter->IsEmpty()
                                          ? qFilter->FindField(QStringLiteral("NarudzbeniceProizvodnje"))
                                          : nullptr;
    qZaglavlja->FieldByName("DatumDopreme").SetVisible(narudzbenice && narudzbenice->AsInteger() == 1);
}

QString TfrmFakturiranjeKnjizenje::SqlObracunaPDVaVrste() const {
    const bool ima = qFilter->Active() && !qFilter->IsEmpty();
    const auto zastavica = [&](const char* ime) {
        const ado::TField* f = ima ? qFilter->FindField(QLatin1String(ime)) : nullptr;
        return f && f->AsInteger() == 1;
    };
    return PravilaZaglavljaProdaje::SqlObracunaPDVaDokumenta(
        zastavica("PorezNijeUCijeni"), zastavica("PorezJeUCijeni"), zastavica("Neoporezivo"));
}

void TfrmFakturiranjeKnjizenje::PostaviObracuniPDVaDokument() {
    auto* obracuni = dynamic_cast<ado::TADOQuery*>(leObracunPDVa->LookupDataSet);
    if (!obracuni)
        return;
    const QString sql = SqlObracunaPDVaVrste();
    if (obracuni->SQL.Text() == sql)
        return;
    const bool otvoren = obracuni->Active();
    obracuni->SQL.SetText(sql);
    if (otvoren)
        obracuni->Open();
}

void TfrmFakturiranjeKnjizenje::cmbPoslovnaJedinicaChange() {
    SrediCaptione();
    qStavke->Close();
    qZaglavlja->Close();
    qParametri->Close();
    qParametri->Open();
    qZaglavlja->Open();
    qStavke->Open();
    qZaglavlja->Last();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaAfterOpen(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterOpen(d);
    Columns(&d, {{"ID", ""},
                 {"RadnaOrganizacijaID", ""},
                 {"PoslovnaJedinicaID", ""},
                 {"DokumentFakturiranjaID", ""},
                 {"StatusKnjizenjaID", ""},
                 {"StatusKnjizenja", "S"},
                 {"RezerviraoKorisnik", ""},
                 {"Datum", "Datum"},
                 {"Broj", "Broj"},
                 {"Godina", "Godina"},
                 {"PoslovniPartnerID", ""},
                 {"PoslovniPartner", "Poslovni partner"},
                 {"FakturiraID", ""},
                 {"NacinPlacanjaID", ""},
                 {"NaTemelju", "Veza"},
                 {"Valuta", "Valuta"},
                 {"Napomena", ""},
                 {"Popust1", ""},
                 {"Popust2", ""},
                 {"Provizija", ""},
                 {"FakturiranjeObracunPDVaID", ""},
                 {"PoslovniPartnerKontaktID", ""},
                 {"PoNaloguID", ""},
                 {"DatumDopreme", "Isporuka do"},
                 {"Opis", ""},
                 {"MjestoTroskaID", ""},
                 {"FrekvencijaFakturiranjaID", ""},
                 {"PoslovniProcesID", ""},
                 {"eRacunVrstaDokumentaID", ""},
                 {"PeriodDostaveID", ""},
                 {"DostavnoVrijeme", ""},
                 {"VrstaPoslaID", ""},
                 {"IznosUkupnoPotrazuje", "Iznos"},
                 {"DatumIzdavanja", "Datum izdavanja"},
                 {"FiskalniBroj", "Fiskalni broj"},
                 {"Zakljucen", ""},
                 {"FisDatumVrijemeIzdavanja", ""},
                 {"URUkupniIznosValutaID", ""},
                 {"URUkupniIznosUStranojValuti", ""},
                 {"URUkupniIznosTecaj", ""},
                 {"URUkupniIznos", ""},
                 {"InsertUser", ""},
                 {"InsertTime", ""},
                 {"UpdateUser", ""},
                 {"UpdateTime", ""}});
    PrikaziStupacIsporukaDo();
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::ZaglavljaMakniEventHandlere() {
    for (const char* f :
         {"Datum", "PoslovnaJedinicaID", "PoslovniPartnerID", "URUkupniIznosValutaID",
          "URUkupniIznosUStranojValuti", "URUkupniIznosTecaj", "FakturiranjeObracunPDVaID", "Valuta"})
        if (ado::TField* p = qZaglavlja->FindField(QLatin1String(f)))
            p->OnChange = nullptr;
}

void TfrmFakturiranjeKnjizenje::ZaglavljaVratiEventHandlere() {
    if (!qZaglavlja->Active())
        return;
    qZaglavlja->FieldByName("Datum").OnChange = [this](ado::TField&) { qZaglavljaDatumChange(); };
    qZaglavlja->FieldByName("PoslovnaJedinicaID").OnChange = [this](ado::TField&) {
        qZaglavljaPoslovnaJedinicaIDChange();
    };
    qZaglavlja->FieldByName("PoslovniPartnerID").OnChange = [this](ado::TField&) {
        qZaglavljaPoslovniPartnerIDChange();
    };
    qZaglavlja->FieldByName("URUkupniIznosValutaID").OnChange = [this](ado::TField&) {
        qZaglavljaURUkupniIznosValutaIDChange();
    };
    if (ado::TField* obracun = qZaglavlja->FindField(QStringLiteral("FakturiranjeObracunPDVaID")))
        obracun->OnChange = [this](ado::TField&) { qZaglavljaFakturiranjeObracunPDVaIDChange(); };
    qZaglavlja->FieldByName("URUkupniIznosUStranojValuti").OnChange = [this](ado::TField&) {
        qZaglavljaURUkupniIznosUStranojValutiChange();
    };
    qZaglavlja->FieldByName("URUkupniIznosTecaj").OnChange = [this](ado::TField&) {
        qZaglavljaURUkupniIznosTecajChange();
    };
    qZaglavlja->FieldByName("Valuta").OnChange = [this](ado::TField&) { qZaglavljaValutaChange(); };
}

void TfrmFakturiranjeKnjizenje::StavkeMakniEventHandlere() {
    for (const char* f : {"IzlaznaKolicina", "IzlazniIznos", "RobaID", "UlaznaCijenaValutaID",
                          "UlaznaCijenaUStranojValuti", "UlaznaCijenaTecaj", "IzlazniRabatCijena",
                          "IzlazniRabatIznos", "PovratnaNaknadaCijena", "PovratnaNaknadaIznos"})
        if (ado::TField* p = qStavke->FindField(QLatin1String(f)))
            p->OnChange = nullptr;
}

void TfrmFakturiranjeKnjizenje::StavkeVratiEventHandlere() {
    if (!qStavke->Active())
        return;
    // Price and discount keep their handlers always; the rules guard them with PreracunUkljucen.
    for (const char* f : {"IzlaznaKolicina", "IzlaznaCijena", "IzlazniRabatPosto"})
        qStavke->FieldByName(QLatin1String(f)).OnChange = [this](ado::TField&) { qStavkeKolicinaChange(); };
    qStavke->FieldByName("IzlazniIznos").OnChange = [this](ado::TField&) { qStavkeIznosChange(); };
    qStavke->FieldByName("RobaID").OnChange = [this](ado::TField&) { qStavkeRobaIDChange(); };
    qStavke->FieldByName("IzlazniRabatCijena").OnChange = [this](ado::TField&) {
        qStavkeIzlazniRabatCijenaChange();
    };
    qStavke->FieldByName("IzlazniRabatIznos").OnChange = [this](ado::TField&) {
        qStavkeIzlazniRabatIznosChange();
    };
    qStavke->FieldByName("PovratnaNaknadaCijena").OnChange = [this](ado::TField&) {
        qStavkePovratnaNaknadaCijenaChange();
    };
    qStavke->FieldByName("PovratnaNaknadaIznos").OnChange = [this](ado::TField&) {
        qStavkePovratnaNaknadaIznosChange();
    };
    qStavke->FieldByName("UlaznaCijenaValutaID").OnChange = [this](ado::TField&) {
        qStavkeUlaznaCijenaValutaIDChange();
    };
    qStavke->FieldByName("UlaznaCijenaUStranojValuti").OnChange = [this](ado::TField&) {
        qStavkeUlaznaCijenaUStranojValutiChange();
    };
    qStavke->FieldByName("UlaznaCijenaTecaj").OnChange = [this](ado::TField&) {
        qStavkeUlaznaCijenaTecajChange();
    };
}

void TfrmFakturiranjeKnjizenje::PostaviIduciBroj() {
    const KljucBroja k{qFilter->FieldByName("ID").AsString(), radnaOrganizacija(),
                       qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                       qZaglavlja->FieldByName("Datum").AsDate()};
    if (!k.datum.isValid())
        return;
    predlozeniBroj_ = PravilaZaglavljaProdaje(*qZaglavlja->Connection()).IduciBroj(k);
    qZaglavlja->FieldByName("Broj").SetAsInteger(predlozeniBroj_);
}

void TfrmFakturiranjeKnjizenje::DodijeliBrojNovomZaglavlju(ado::TDataSet& d) {
    if (d.State() != ado::dsInsert)
        return;
    const KljucBroja k{d.FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
                       d.FieldByName("PoslovnaJedinicaID").AsString(), d.FieldByName("Datum").AsDate()};
    const int upisani = d.FieldByName("Broj").AsInteger();
    const int broj =
        PravilaZaglavljaProdaje(*qZaglavlja->Connection()).BrojNovogZaglavlja(k, upisani, predlozeniBroj_);
    if (broj != upisani)
        d.FieldByName("Broj").SetAsInteger(broj);
}

void TfrmFakturiranjeKnjizenje::odbij(const QString& poruka, QWidget* fokus) {
    ShowMessage(poruka);
    if (fokus)
        fokus->setFocus();
    Abort();
}

void TfrmFakturiranjeKnjizenje::odbijZaglavlje(const Odbijanje& o) {
    const QHash<QString, QWidget*> kontrole{{QStringLiteral("Broj"), dbeBroj},
                                            {QStringLiteral("Datum"), meDatum},
                                            {QStringLiteral("PoslovniPartnerID"), lePoslovniPartner},
                                            {QStringLiteral("FakturiraID"), leFakturira},
                                            {QStringLiteral("NacinPlacanjaID"), leNacinPlacanja},
                                            {QStringLiteral("FakturiranjeObracunPDVaID"), leObracunPDVa}};
    QWidget* fokus = kontrole.value(o.polje);
    if (fokus == dbeBroj)
        dbeBroj->selectAll();
    odbij(o.poruka, fokus);
}

void TfrmFakturiranjeKnjizenje::qZaglavljaBeforeInsert(ado::TDataSet& d) {
    auto& conn = *qZaglavlja->Connection();
    // An entity without a unit of this module (a new one) has nothing to choose: its units are the
    // administrator's, so a user who cannot open their page is told who sets them.
    if (cmbPoslovnaJedinica->count() < 2) {
        const bool proizvodnja = FModul == QStringLiteral("Proizvodnja");
        const QString oznaka = proizvodnja ? QStringLiteral("proizvodnjom") : QStringLiteral("prodajom");
        odbij(ImaPravo(conn, QStringLiteral("VazniMaticniIFiskalniPodaci"))
                  ? QStringLiteral("Poslovni subjekt nema poslovnu jedinicu s označenom %1: upišite je u "
                                   "Prodaja > Matični podaci > Poslovne jedinice, polje \"%2\".")
                        .arg(oznaka, proizvodnja ? QStringLiteral("Proizvodnja") : QStringLiteral("Prodaja"))
                  : funkcije::PreduvjetiIzdavanja::PorukaKorisniku(
                        QStringLiteral("Dokument se ne može dodati jer poslovni subjekt nema:"),
                        {{QStringLiteral("poslovnu jedinicu s označenom ") + oznaka, QString()}}),
              cmbPoslovnaJedinica);
    }
    if (cmbPoslovnaJedinica->currentData().toString().isEmpty())
        odbij(QStringLiteral("Prvo izaberite poslovnu jedinicu."), cmbPoslovnaJedinica);
    if (!qFilter->Active() || qFilter->IsEmpty() || cmbFilter->currentIndex() < 0)
        odbij(QStringLiteral("Prvo izaberite dokument."), cmbFilter);
    // An invoice needs the fiscal marks of its unit and kind (the missing ones are listed).
    if (provjeriNoviRacunProdaje_ && klasa() == kKlasaRacunaForme &&
        !funkcije::ProvjeriFiskalnePodatke(conn, radnaOrganizacija(),
                                           cmbPoslovnaJedinica->currentData().toString(),
                                           qFilter->FieldByName("ID").AsString(), QDate::currentDate()))
        Abort();
    if (provjeriNoviRacunProdaje_ &&
        qFilter->FieldByName("Naziv").AsString() == QStringLiteral("Računi krajnja potrošnja")) {
        const QString neplacen = NeplaceniRacunKrajnjePotrosnje(conn, radnaOrganizacija());
        if (!neplacen.isEmpty())
            odbij(neplacen, nullptr);
    }
    qZaglavlja->SetFiltered(false);
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeInsert(d);
    vrstaPosla.clear();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(radnaOrganizacija());
    d.FieldByName("DokumentFakturiranjaID").SetValue(qFilter->FieldByName("ID").Value());
    // The field handlers stay attached: the date, unit and VAT writes run their rules.
    d.FieldByName("Datum").SetAsDateTime(
        QDateTime(PravilaZaglavljaProdaje::PocetniDatum(QDate::currentDate(), PeriodOdDatuma, PeriodDoDatuma),
                  QTime(0, 0)));
    if (!daLi(qFilter->FieldByName("NeInitDatumValute").AsString())) {
        const int dana = PravilaZaglavljaProdaje::RokPlacanjaDana(
            dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaRokPlacanjaDana")));
        edtValuta->setText(QString::number(dana));
        d.FieldByName("Valuta").SetAsDateTime(
            QDateTime(d.FieldByName("Datum").AsDate().addDays(dana), QTime(0, 0)));
    }
    if (cmbPoslovnaJedinica->currentIndex() > 0)
        d.FieldByName("PoslovnaJedinicaID").SetAsString(cmbPoslovnaJedinica->currentData().toString());
    // The user's default payment method and clerk, when they still exist.
    const ZadanoNovogZaglavlja zadano =
        DokumentProdaje(*qZaglavlja->Connection())
            .ZadanoNovog(qFilter->FieldByName("ID").AsString(), klasa(), SqlObracunaPDVaVrste());
    if (!zadano.nacinPlacanjaID.isNull())
        d.FieldByName("NacinPlacanjaID").SetValue(zadano.nacinPlacanjaID);
    if (!zadano.fakturiraID.isNull() && d.FieldByName("FakturiraID").IsNull())
        d.FieldByName("FakturiraID").SetValue(zadano.fakturiraID);
    d.FieldByName("Popust1").SetAsFloat(0);
    d.FieldByName("Popust2").SetAsFloat(0);
    d.FieldByName("Provizija").SetAsFloat(0);
    rbMjesecno->setChecked(true);
    rbTjednoClick(rbMjesecno);
    // An invoice takes the e-invoice business process and document kind of its kind.
    if (!zadano.poslovniProcesID.isNull())
        d.FieldByName("PoslovniProcesID").SetValue(zadano.poslovniProcesID);
    if (!zadano.eRacunVrstaDokumentaID.isNull())
        d.FieldByName("eRacunVrstaDokumentaID").SetValue(zadano.eRacunVrstaDokumentaID);
    PostaviIduciBroj();
    // The user's default VAT calculation kind when the document kind offers it, else the
    // document kind's initial one.
    const QVariant& obracun = zadano.obracunPDVaID;
    if (!obracun.isNull())
        d.FieldByName("FakturiranjeObracunPDVaID").SetValue(obracun);
    else if (!qFilter->FieldByName("InicijalniObracunPDVaID").IsNull())
        d.FieldByName("FakturiranjeObracunPDVaID")
            .SetValue(qFilter->FieldByName("InicijalniObracunPDVaID").Value());
    // The provisional fiscal number (from 2026), or the document number before.
    fiskal::ZakljuciDokumentFiskalnimBrojem(*qZaglavlja->Connection(), radnaOrganizacija(), &d, false);
    PrikaziFiskalnaPolja(false);
}

void TfrmFakturiranjeKnjizenje::qZaglavljaBeforeEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeEdit(d);
    const ado::TField* vrsta = d.FindField(QStringLiteral("VrstaPoslaID"));
    vrstaPosla = vrsta ? vrsta->AsString() : QString();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaAfterPost(ado::TDataSet& d) {
    // The saved header may bring another buyer, unit or date, and its save may have made a new
    // price list valid: the partners and the goods with their prices are read again (the goods
    // once: the first item that the base handler starts reads them itself).
    if (!PreskociAfterPost)
        kljucRobe_.clear();
    TfrmInheritZaglavljaStavke::qZaglavljaAfterPost(d);
    if (!PreskociAfterPost) {
        if (auto* partneri = dynamic_cast<ado::TADOQuery*>(lePoslovniPartner->LookupDataSet);
            partneri && partneri->Active()) {
            partneri->Requery();
            partneri->Locate(QStringLiteral("ID"), d.FieldByName("PoslovniPartnerID").Value());
        }
        if (kljucRobe_.isEmpty() && qRoba->Active())
            OsvjeziListuRobe();
    }
    const ado::TField* vrsta = d.FindField(QStringLiteral("VrstaPoslaID"));
    if (PreskociAfterPost || !UnosVrstePoslaNakonSpremanja() || !vrsta || vrsta->IsNull())
        return;
    // The saved header stands whatever happens to the dialog.
    try {
        dokumentServisi().OtvoriDijalog(*this, QStringLiteral("UnosVrstePosla"), 0);
    } catch (const ado::EAbort&) {
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Nije moguće otvoriti formu za unos vrste posla!\r\n") +
                    QString::fromUtf8(e.what()) + QStringLiteral("\r\n"));
    }
}

void TfrmFakturiranjeKnjizenje::qZaglavljaAfterEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterEdit(d);
    if (d.FindField(QStringLiteral("FrekvencijaFakturiranjaID")))
        prikaziFrekvenciju();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaDatumChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    try {
        if (qZaglavlja->State() == ado::dsInsert)
            PostaviIduciBroj();
        bool ok = false;
        const int dana = edtValuta->text().toInt(&ok);
        if (ok && !daLi(qFilter->FieldByName("NeInitDatumValute").AsString()))
            qZaglavlja->FieldByName("Valuta").SetAsDateTime(
                QDateTime(qZaglavlja->FieldByName("Datum").AsDate().addDays(dana), QTime(0, 0)));
    } catch (...) {
        ZaglavljaVratiEventHandlere();
        throw;
    }
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaPoslovnaJedinicaIDChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    try {
        PostaviIduciBroj();
        if (qZaglavlja->State() == ado::dsInsert)
            PostaviPartneraJedinice();
        if (qZaglavlja->State() == ado::dsInsert) {
            const QVariant fakturira = qFilterPoslovneJedinice->Lookup(
                "ID", qZaglavlja->FieldByName("PoslovnaJedinicaID").Value(), "DefFakturiraID");
            if (!fakturira.isNull() && !fakturira.toString().isEmpty())
                qZaglavlja->FieldByName("FakturiraID").SetValue(fakturira);
        }
    } catch (...) {
        ZaglavljaVratiEventHandlere();
        throw;
    }
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::PostaviPartneraJedinice() {
    for (QWidget* w : {static_cast<QWidget*>(lePoslovniPartner),
                       static_cast<QWidget*>(btnNoviPoslovniPartner), static_cast<QWidget*>(leKontakt)})
        w->setEnabled(true);
    const QString pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    if (pj.isEmpty())
        return;
    const PartnerJedinice u = DokumentProdaje(*qZaglavlja->Connection()).PartnerPoslovneJedinice(pj);
    if (!u.postoji)
        return;
    // The unit's own buyer and contact, when they are still there.
    const auto postavi = [this](const char* polje, const QVariant& id, bool postoji, const QString& poruka) {
        ado::TField& f = qZaglavlja->FieldByName(QLatin1String(polje));
        if (id.isNull()) {
            f.Clear();
        } else if (!postoji) {
            ShowMessage(poruka);
            f.Clear();
        } else {
            f.SetValue(id);
        }
    };
    postavi("PoslovniPartnerID", u.poslovniPartnerID, u.partnerPostoji,
            QStringLiteral("POZOR! Inicijalni poslovni partner ne postoji u popisu."));
    postavi("PoslovniPartnerKontaktID", u.kontaktID, u.kontaktPostoji,
            QStringLiteral("POZOR! Inicijalni kontakt poslovnog partnera ne postoji u popisu."));
    if (u.strogo)
        for (QWidget* w : {static_cast<QWidget*>(lePoslovniPartner),
                           static_cast<QWidget*>(btnNoviPoslovniPartner), static_cast<QWidget*>(leKontakt)})
            w->setEnabled(false);
}

void TfrmFakturiranjeKnjizenje::qZaglavljaPoslovniPartnerIDChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    try {
        const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
        const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
        const UvjetiProdajePartnera u =
            UcitajUvjeteProdajePartnera(*qZaglavlja->Connection(), partner, datum);
        auto f = [this](const char* ime) -> ado::TField& {
            return qZaglavlja->FieldByName(QLatin1String(ime));
        };
        f("Popust1").SetAsFloat(u.rabat1);
        f("Popust2").SetAsFloat(u.rabat2);
        f("Provizija").SetAsFloat(u.provizija);
        if (!daLi(qFilter->FieldByName("NeInitDatumValute").AsString()) && datum.isValid()) {
            const QDate valuta = PravilaZaglavljaProdaje::DatumValute(
                datum, u.rokPlacanja,
                dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaRokPlacanjaDana")));
            f("Valuta").SetAsDateTime(QDateTime(valuta, QTime(0, 0)));
            edtValuta->setText(QString::number(datum.daysTo(valuta)));
        }
        if (!u.brojNarudzbenice.isEmpty())
            f("NaTemelju").SetValue(u.brojNarudzbenice);
        const QString vrsta = qFilter->FieldByName("Naziv").AsString();
        if (vrsta != QStringLiteral("Računi") && !vrsta.startsWith(QStringLiteral("Ponud")))
            f("DatumDopreme").SetAsDateTime(QDateTime(datum, QTime(0, 0)));
        f("PoslovniPartnerKontaktID").Clear();
        // The contacts and cost centres offered are the new buyer's.
        for (ado::TDataSet* popis : {leKontakt->LookupDataSet, leMjestoTroska->LookupDataSet})
            popis->Close();
    } catch (...) {
        ZaglavljaVratiEventHandlere();
        throw;
    }
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaFakturiranjeObracunPDVaIDChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    framework::Guard([this] {
        const QString tekst =
            DokumentProdaje(*qZaglavlja->Connection())
                .TekstObracunaPDVa(qZaglavlja->FieldByName("FakturiranjeObracunPDVaID").AsString());
        if (tekst.trimmed().isEmpty())
            return;
        ado::TField& napomena = qZaglavlja->FieldByName("Napomena");
        if (!napomena.AsString().isEmpty() &&
            framework::AskYesNo(QStringLiteral("POZOR!\r\n\r\nŽelite postojeću napomenu poništiti i\r\n"
                                               "inicijalizirati tekstom iz obračuna PDV-a?")) !=
                QMessageBox::Yes)
            return;
        napomena.SetValue(tekst);
    });
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::rbTjednoClick(QRadioButton* gumb) {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    if (!ado::InEditModes(qZaglavlja->State()))
        qZaglavlja->Edit();
    const QVariant id = DokumentProdaje(*qZaglavlja->Connection()).FrekvencijaPoNazivu(gumb->text());
    qZaglavlja->FieldByName("FrekvencijaFakturiranjaID").SetValue(id);
}

void TfrmFakturiranjeKnjizenje::prikaziFrekvenciju() {
    const QString naziv =
        DokumentProdaje(*qZaglavlja->Connection())
            .NazivFrekvencije(qZaglavlja->FieldByName("FrekvencijaFakturiranjaID").AsString());
    for (QRadioButton* b : {rbTjedno, rbMjesecno, rbTromjesecno, rbGodisnje, rbNeaktivno})
        b->setChecked(b->text() == naziv);
}

void TfrmFakturiranjeKnjizenje::qZaglavljaURUkupniIznosChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    // The amount in home currency, unrounded.
    const double iznos = qZaglavlja->FieldByName("URUkupniIznosUStranojValuti").AsFloat() *
                         qZaglavlja->FieldByName("URUkupniIznosTecaj").AsFloat();
    framework::Guard([&] { qZaglavlja->FieldByName("URUkupniIznos").SetAsFloat(iznos); });
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaURUkupniIznosUStranojValutiChange() {
    qZaglavljaURUkupniIznosChange();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaURUkupniIznosTecajChange() {
    qZaglavljaURUkupniIznosChange();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaValutaChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    // The edit's own handler answers typing only, so the text written here goes no further.
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    const QDate valuta = qZaglavlja->FieldByName("Valuta").AsDate();
    if (datum.isValid() && valuta.isValid())
        edtValuta->setText(QString::number(datum.daysTo(valuta)));
}

void TfrmFakturiranjeKnjizenje::edtValutaChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    bool ok = false;
    const int dana = edtValuta->text().toInt(&ok);
    if (!ok || daLi(qFilter->FieldByName("NeInitDatumValute").AsString()))
        return;
    // The days stay as typed: the due date's own handler does not write them back.
    ZaglavljaMakniEventHandlere();
    try {
        qZaglavlja->FieldByName("Valuta").SetAsDateTime(
            QDateTime(qZaglavlja->FieldByName("Datum").AsDate().addDays(dana), QTime(0, 0)));
    } catch (...) {
        ZaglavljaVratiEventHandlere();
        throw;
    }
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaBeforeOpen(ado::TDataSet&) {
    auto& p = qZaglavlja->Parameters;
    p.ParamByName("ro").SetValue(GuidParametar(radnaOrganizacija()), ado::ftGuid);
    p.ParamByName("dok").SetValue(
        qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").Value() : QVariant(),
        ado::ftGuid);
    p.ParamByName("pj").SetValue(GuidParametar(cmbPoslovnaJedinica->currentData().toString()), ado::ftGuid);
    p.ParamByName("od").SetValue(QDateTime(PeriodOdDatuma, QTime(0, 0)));
    p.ParamByName("do").SetValue(QDateTime(PeriodDoDatuma, QTime(23, 59, 59)));
    if (shell::JeUdaljenaSesija() &&
        !funkcije::ProvjeriPravoUvidaPJ(funkcije::UcitajPravilaRadneStanice(*qZaglavlja->Connection(),
                                                                            radnaOrganizacija(),
                                                                            shell::NazivRDPKlijenta()),
                                        cmbPoslovnaJedinica->currentData().toString(), true))
        Abort();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaURUkupniIznosValutaIDChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    framework::Guard([&] {
        qZaglavlja->FieldByName("URUkupniIznosTecaj")
            .SetValue(PravilaZaglavljaProdaje(*qZaglavlja->Connection())
                          .TecajNaDan(qZaglavlja->FieldByName("URUkupniIznosValutaID").AsString(),
                                      qZaglavlja->FieldByName("Datum").AsDate()));
    });
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::qStavkeUlaznaCijenaUStranojValutiChange() {
    qStavkeUlaznaCijenaChange();
}

void TfrmFakturiranjeKnjizenje::qStavkeUlaznaCijenaTecajChange() {
    qStavkeUlaznaCijenaChange();
}

void TfrmFakturiranjeKnjizenje::qStavkeUlaznaCijenaChange() {
    const long double f = qStavke->FieldByName("UlaznaCijenaUStranojValuti").AsFloat();
    const long double t = qStavke->FieldByName("UlaznaCijenaTecaj").AsFloat();
    racunaj([f, t](ObracunStavke& o) { o.IzStraneCijene(f, t); });
}

void TfrmFakturiranjeKnjizenje::qStavkeUlaznaCijenaValutaIDChange() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    // The rate follows the currency; the price waits until the foreign price or the rate is written.
    Preracun p(*this);
    qStavke->FieldByName("UlaznaCijenaTecaj")
        .SetValue(PravilaZaglavljaProdaje(*qStavke->Connection())
                      .TecajNaDan(qStavke->FieldByName("UlaznaCijenaValutaID").AsString(),
                                  qZaglavlja->FieldByName("Datum").AsDate()));
}

void TfrmFakturiranjeKnjizenje::qZaglavljaBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(d);
    const QString partner = d.FieldByName("PoslovniPartnerID").AsString();
    auto& conn = *qZaglavlja->Connection();
    DodijeliBrojNovomZaglavlju(d);
    ZaglavljeZaProvjeru z;
    z.id = d.FieldByName("ID").AsString();
    z.kljuc = {d.FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
               d.FieldByName("PoslovnaJedinicaID").AsString(), d.FieldByName("Datum").AsDate()};
    z.broj = d.FieldByName("Broj").AsInteger();
    z.klasa = klasa();
    z.nazivDokumenta = qFilter->FieldByName("Naziv").AsString();
    z.izlazni = qFilter->FieldByName("Izlazni").AsBoolean();
    z.poslovniPartnerID = partner;
    z.fiskalniBroj = d.FieldByName("FiskalniBroj").Value();
    z.zakljucen = d.FieldByName("Zakljucen").AsBoolean();
    z.fakturiraID = d.FieldByName("FakturiraID").AsString();
    z.nacinPlacanjaID = d.FieldByName("NacinPlacanjaID").AsString();
    z.obracunPDVaID = d.FieldByName("FakturiranjeObracunPDVaID").AsString();
    z.knjizenjeOd = PeriodOdDatuma;
    z.knjizenjeDo = PeriodDoDatuma;
    z.obracunPDVaObavezan =
        daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ObracunPDVaUnosObavezan")));
    const DokumentProdaje dokument(conn);
    const ado::TField* period = d.FindField(QStringLiteral("PeriodDostaveID"));
    const ado::TField* vrijeme = d.FindField(QStringLiteral("DostavnoVrijeme"));
    if (const Odbijanje o = dokument.ProvjeriSpremanjeZaglavlja(
            z, period ? period->AsString() : QString(),
            vrijeme && !vrijeme->IsNull() ? vrijeme->AsDateTime().time() : QTime()))
        odbijZaglavlje(o);
    if (!ProvjeriOtvoreneStavkeINastavi())
        Abort();
    // A newer sales list of the unit that has started on the date becomes the valid one.
    const QString pj = d.FieldByName("PoslovnaJedinicaID").AsString();
    const NoviCjenikZaglavlja cjenik = dokument.PostaviNoviCjenik(radnaOrganizacija(), pj, z.kljuc.datum);
    if (cjenik.odbijanje)
        odbijZaglavlje(cjenik.odbijanje);
    if (cjenik.postavljen)
        framework::WarningBox(QStringLiteral("NOVI PRODAJNI CJENIK je postavljen kao važeći!"));
    if (const Odbijanje o = dokument.ProvjeriPocetnoStanje(d.State() == ado::dsInsert, z.kljuc.datum,
                                                           radnaOrganizacija(), pj))
        odbijZaglavlje(o);
    if (!partner.isEmpty())
        d.FieldByName("PoslovniPartner").SetValue(dokument.NazivPartnera(partner));
    if (z.klasa == kKlasaRacunaForme && d.FieldByName("FisDatumVrijemeIzdavanja").IsNull())
        d.FieldByName("FisDatumVrijemeIzdavanja").SetAsDateTime(QDateTime::currentDateTime());
    if (QDate::currentDate() < fiskal::kDatumFiskalnogBrojenja &&
        d.FieldByName("FiskalniBroj").AsInteger() != d.FieldByName("Broj").AsInteger())
        d.FieldByName("FiskalniBroj").SetAsInteger(d.FieldByName("Broj").AsInteger());
}

void TfrmFakturiranjeKnjizenje::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeDelete(d);
    if (const Odbijanje o = DokumentProdaje(*qZaglavlja->Connection())
                                .PripremiBrisanjeZaglavlja(d.FieldByName("ID").AsString(), klasa(),
                                                           d.FieldByName("FiskalniBroj").Value(),
                                                           d.FieldByName("Zakljucen").AsBoolean()))
        odbijZaglavlje(o);
}

// --- items ---------------------------------------------------------------------------------

NacinObracunaStavke TfrmFakturiranjeKnjizenje::NacinStavke() const {
    NacinObracunaStavke n;
    const QVariant namjena = qStavke->FieldByName("NamjenaID").Value();
    if (!namjena.isNull() && qNamjene->Active())
        n.porezUCijeni = qNamjene->Lookup("ID", namjena, "PorezUCijeni").toInt() == 1;
    const QVariant pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").Value();
    if (!pj.isNull() && qFilterPoslovneJedinice->Active()) {
        n.cijeneSPDVom = qFilterPoslovneJedinice->Lookup("ID", pj, "PoCijeniSaPDVom").toInt() == 1;
        n.iznosNaCetiriDecimale =
            qFilterPoslovneJedinice->Lookup("ID", pj, "OsnovnaCijenaNaDvijeDecimale").toInt() == 1;
        n.porezNaPotrosnju = qFilterPoslovneJedinice->Lookup("ID", pj, "PorezNaPotrosnju").toInt() == 1;
    }
    n.korekcijaNaRabatu =
        daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaKorekcijaNaRabatu")));
    return n;
}

std::unique_ptr<ObracunStavke> TfrmFakturiranjeKnjizenje::NoviObracun(NacinObracunaStavke nacin,
                                                                      const VrijednostiStavke& v) const {
    return std::make_unique<ObracunStavke>(nacin, v);
}

void TfrmFakturiranjeKnjizenje::racunaj(const std::function<void(ObracunStavke&)>& pravilo) {
    if (!PreracunUkljucen || !ado::InEditModes(qStavke->State()))
        return;
    auto f = [this](const char* ime) -> ado::TField& { return qStavke->FieldByName(QLatin1String(ime)); };
    VrijednostiStavke v;
    v.Q = f("IzlaznaKolicina").AsFloat();
    v.C = f("IzlaznaCijena").AsFloat();
    v.R = f("IzlazniRabatPosto").AsFloat();
    v.RC = f("IzlazniRabatCijena").AsFloat();
    v.RI = f("IzlazniRabatIznos").AsFloat();
    v.V = f("PorezNaDodanuVrijednostPosto").AsFloat();
    v.P = f("PorezNaPotrosnjuPosto").AsFloat();
    v.N = f("PovratnaNaknadaCijena").AsFloat();
    v.NI = f("PovratnaNaknadaIznos").AsFloat();
    v.I = f("IzlazniIznos").AsFloat();
    const std::unique_ptr<ObracunStavke> obracun = NoviObracun(NacinStavke(), v);
    ObracunStavke& o = *obracun;
    o.prikaz = prikaz_;
    Preracun p(*this);
    pravilo(o);
    auto upisi = [&](const char* ime, long double x) { f(ime).SetAsFloat(static_cast<double>(x)); };
    upisi("IzlaznaCijena", o.s.C);
    upisi("IzlazniRabatPosto", o.s.R);
    upisi("IzlazniRabatCijena", o.s.RC);
    upisi("IzlazniRabatIznos", o.s.RI);
    upisi("PovratnaNaknadaCijena", o.s.N);
    upisi("PovratnaNaknadaIznos", o.s.NI);
    upisi("IzlazniIznos", o.s.I);
    prikaz_ = o.prikaz;
    prikaziVrijednosti();
}

void TfrmFakturiranjeKnjizenje::prikaziVrijednosti() {
    const bool bruto = NacinStavke().cijeneSPDVom;
    eCijenaSRabatom->setText(shell::FormatirajIznos(prikaz_.S, 6));
    eCijenaSRabatomIznos->setText(shell::FormatirajIznos(prikaz_.SA, 6));
    ePDV->setText(shell::FormatirajIznos4(prikaz_.VU));
    ePDVIznos->setText(shell::FormatirajIznos4(prikaz_.VA));
    eCijenaSPDV->setText(shell::FormatirajIznos(prikaz_.G, bruto ? 2 : 6));
    ePNP->setText(shell::FormatirajIznos4(prikaz_.PU));
    ePNPIznos->setText(shell::FormatirajIznos4(prikaz_.PA));
    prikaziRedoveIMarzu();
}

void TfrmFakturiranjeKnjizenje::prikaziRedoveIMarzu() {
    // Consumption-tax mode shows its taxes, return-fee mode the fee; purchase prices and the
    // margin stay hidden from a user without the right to see them.
    const NacinObracunaStavke n = NacinStavke();
    if (auto* f = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout())) {
        f->setRowVisible(dbePNPPosto, n.porezNaPotrosnju);
        f->setRowVisible(pnlPorezNaPotrosnju, n.porezNaPotrosnju);
        f->setRowVisible(pnlPovratnaNaknada, !n.porezNaPotrosnju);
        PrikaziNabavneCijene(*f);
    }
    // The margin per unit and in percent: while the item is written, against the purchase price
    // of the goods in the sales list; a saved item against the purchase price it was saved with
    // (the percent only with a purchase price).
    const bool imaStavku = qStavke->Active() && (!qStavke->IsEmpty() || ado::InEditModes(qStavke->State()));
    if (!imaStavku || qStavke->FieldByName("RobaID").IsNull()) {
        eRUCPosto->clear();
        dbeRUCProdajni->clear();
        return;
    }
    long double nabavna = qStavke->FieldByName("IzlaznaNabavnaCijena").AsFloat();
    if (ado::InEditModes(qStavke->State()) && qRoba->Active()) {
        const QString roba = qStavke->FieldByName("RobaID").AsString();
        if ((!qRoba->IsEmpty() && qRoba->FieldByName("ID").AsString() == roba) ||
            qRoba->Locate(QStringLiteral("ID"), roba))
            nabavna = qRoba->FieldByName("NabavnaCijenaIzProdajnogCjenika").AsFloat();
    }
    VrijednostiStavke v;
    v.V = qStavke->FieldByName("PorezNaDodanuVrijednostPosto").AsFloat();
    v.P = qStavke->FieldByName("PorezNaPotrosnjuPosto").AsFloat();
    v.N = qStavke->FieldByName("PovratnaNaknadaCijena").AsFloat();
    ObracunStavke o(NacinStavke(), v);
    o.prikaz = prikaz_;
    dbeRUCProdajni->setText(shell::FormatirajIznos4(o.RucProdajni(nabavna)));
    if (nabavna == 0)
        eRUCPosto->clear();
    else
        eRUCPosto->setText(shell::FormatirajIznos(o.RucPosto(nabavna), 2));
}

void TfrmFakturiranjeKnjizenje::PrikaziFiskalnaPolja(bool prikazi) {
    if (auto* f = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout()))
        for (QWidget* w : {dbeFiskalniBroj, dbeDatumIzdavanja})
            f->setRowVisible(w, prikazi);
}

void TfrmFakturiranjeKnjizenje::PrikaziNabavneCijene(QFormLayout& obrazac) {
    // Purchase prices and margins stay hidden from a user barred from seeing them.
    const bool smije =
        dokumentServisi().PravoKorisnika(QStringLiteral("NeUvidNabavneCijene")) != QLatin1String("True");
    for (QWidget* w : {static_cast<QWidget*>(eRUCPosto), static_cast<QWidget*>(dbeNabavnaCijenaIzCjenika),
                       static_cast<QWidget*>(dbeRUCOsnovni), static_cast<QWidget*>(dbeRUCProdajni)})
        obrazac.setRowVisible(w, smije);
}

long double TfrmFakturiranjeKnjizenje::procitaj(QLineEdit* e) const {
    // A text that is not a number raises the conversion error and the rule stops there.
    return shell::BrojZaSQL(shell::UkloniTocke(e->text())).toDouble();
}

void TfrmFakturiranjeKnjizenje::qStavkeKolicinaChange() {
    racunaj([](ObracunStavke& o) { o.Naprijed(); });
}

void TfrmFakturiranjeKnjizenje::qStavkeIznosChange() {
    const long double iznos = qStavke->FieldByName("IzlazniIznos").AsFloat();
    racunaj([iznos](ObracunStavke& o) { o.IzIznosa(iznos); });
}

void TfrmFakturiranjeKnjizenje::qStavkeIzlazniRabatCijenaChange() {
    const long double rc = qStavke->FieldByName("IzlazniRabatCijena").AsFloat();
    racunaj([rc](ObracunStavke& o) { o.IzRabataPoJedinici(rc); });
}

void TfrmFakturiranjeKnjizenje::qStavkeIzlazniRabatIznosChange() {
    // An item being edited keeps the typed amount until the next forward computation.
    if (qStavke->State() != ado::dsInsert)
        return;
    const long double ri = qStavke->FieldByName("IzlazniRabatIznos").AsFloat();
    racunaj([ri](ObracunStavke& o) { o.IzRabatnogIznosa(ri); });
}

void TfrmFakturiranjeKnjizenje::qStavkePovratnaNaknadaCijenaChange() {
    const long double n = qStavke->FieldByName("PovratnaNaknadaCijena").AsFloat();
    racunaj([n](ObracunStavke& o) { o.IzNaknade(n); });
}

void TfrmFakturiranjeKnjizenje::qStavkePovratnaNaknadaIznosChange() {
    const long double ni = qStavke->FieldByName("PovratnaNaknadaIznos").AsFloat();
    racunaj([ni](ObracunStavke& o) { o.IzNaknadeIznosa(ni); });
}

void TfrmFakturiranjeKnjizenje::eCijenaSPDVExit() {
    const long double g = procitaj(eCijenaSPDV);
    racunaj([g](ObracunStavke& o) { o.IzBrutoCijene(g); });
}

void TfrmFakturiranjeKnjizenje::eCijenaSRabatomExit() {
    const long double s = procitaj(eCijenaSRabatom);
    racunaj([s](ObracunStavke& o) { o.IzCijeneSRabatom(s); });
}

void TfrmFakturiranjeKnjizenje::eCijenaSRabatomIznosExit() {
    const long double sa = procitaj(eCijenaSRabatomIznos);
    racunaj([sa](ObracunStavke& o) { o.IzIznosaSRabatom(sa); });
}

void TfrmFakturiranjeKnjizenje::qStavkeRobaIDChange() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    {
        Preracun p(*this);
        auto& conn = *qStavke->Connection();
        const QDate dan = qZaglavlja->FieldByName("Datum").AsDate();
        const QDateTime datum(dan, QTime(0, 0));
        const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
        // Prices, discount and taxes from the partner's contract list, the unit's sales list or
        // the goods' own price (kuna before the euro changeover, euro from 1.1.2023).
        const UvjetiRobe u = UcitajUvjeteRobe(
            conn,
            ParametriRobeZaglavlja(conn, radnaOrganizacija(),
                                   qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), partner, dan),
            qStavke->FieldByName("RobaID").AsString());
        auto f = [this](const char* ime) -> ado::TField& { return qStavke->FieldByName(QLatin1String(ime)); };
        f("IzlaznaKolicina").SetAsFloat(1);
        f("IzlazniRabatPosto").SetAsFloat(0);
        const bool oporezivo = qNamjene->Lookup("ID", f("NamjenaID").Value(), "Oporezivo").toInt() == 1;
        if (!u.pronadjena) {
            f("IzlaznaCijena").SetAsFloat(0);
            f("PorezNaDodanuVrijednostID").Clear();
            f("PorezNaDodanuVrijednostPosto").SetAsFloat(0);
        } else {
            f("RobaNaziv").SetValue(u.naziv);
            postaviStopuPDVa(u, oporezivo);
            const NacinObracunaStavke n = NacinStavke();
            if (n.porezNaPotrosnju) {
                f("PorezNaPotrosnjuID").SetValue(GuidParametar(u.porezNaPotrosnjuID));
                f("PorezNaPotrosnjuPosto").SetAsFloat(u.porezPotrosnja);
            }
            OkolnostiStavke o;
            o.poCijeniSaPDVom = n.cijeneSPDVom;
            o.porezNaPotrosnju = n.porezNaPotrosnju;
            o.naknadaUpisiva = n.naknadaUpisiva;
            o.neoporezivo = !oporezivo;
            o.porezUCijeni = n.porezUCijeni;
            o.V = f("PorezNaDodanuVrijednostPosto").AsFloat();
            o.P = f("PorezNaPotrosnjuPosto").AsFloat();
            o.valutaZaglavljaID = qZaglavlja->FieldByName("URUkupniIznosValutaID").AsString();
            o.tecajZaglavlja = qZaglavlja->FieldByName("URUkupniIznosTecaj").AsFloat();
            o.domacaValutaHRK = funkcije::OznakaDomaceValute(conn, datum) == QLatin1String("HRK");
            o.cijenaSRabatom = qFilter->FieldByName("CijenaSRabatom").AsInteger() == 1;
            o.popustUzStavku = PopustUzStavkuPartnera(conn, partner, dan);
            const CijenaStavke c = IzracunajCijenuStavke(u, o);
            f("IzlaznaCijena").SetAsFloat(c.C);
            f("IzlazniRabatPosto").SetAsFloat(c.R);
            if (c.N)
                f("PovratnaNaknadaCijena").SetAsFloat(*c.N);
            f("IzlaznaCijenaCjenik").SetAsFloat(c.IzlaznaCijenaCjenik);
            f("IzlaznaOsnovnaCijena").SetAsFloat(c.IzlaznaOsnovnaCijena);
            f("IzlaznaCijenaCjenikSPDVom").SetAsFloat(c.IzlaznaCijenaCjenikSPDVom);
            f("IzlaznaOsnovnaCijenaSPDVom").SetAsFloat(c.IzlaznaOsnovnaCijenaSPDVom);
        }
    }
    racunaj([](ObracunStavke& o) { o.Naprijed(); });
    // The last price and discount of these goods to this buyer, the last sales and the stock.
    const QString zaglavlje = qZaglavlja->FieldByName("ID").AsString();
    const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    edtZadnjaIzlaznaCijena->clear();
    edtZadnjiIzlazniRabatPosto->clear();
    if (!zaglavlje.isEmpty() && !partner.isEmpty() && !roba.isEmpty()) {
        const auto [cijena, rabat] =
            funkcije::DajZadnjuProdajnuCijenuPartneru(*qStavke->Connection(), zaglavlje, roba, partner);
        edtZadnjaIzlaznaCijena->setText(shell::FormatirajIznos(static_cast<long double>(cijena), 2));
        edtZadnjiIzlazniRabatPosto->setText(shell::FormatirajIznos(static_cast<long double>(rabat), 2));
    }
    OtvoriZadnjiProdajniUvjetiPrikaz();
    PrikaziRobu();
}

void TfrmFakturiranjeKnjizenje::postaviStopuPDVa(const UvjetiRobe& u, bool oporezivo) {
    auto& conn = *qStavke->Connection();
    const QDateTime datum(qZaglavlja->FieldByName("Datum").AsDate(), QTime(0, 0));
    // Outside the VAT system on the document date, or for an untaxed purpose: the zero rate.
    if (oporezivo && u.pronadjena && funkcije::USustavuPDVaNaDan(conn, radnaOrganizacija(), datum)) {
        qStavke->FieldByName("PorezNaDodanuVrijednostID")
            .SetValue(GuidParametar(u.porezNaDodanuVrijednostID));
        qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetAsFloat(u.porez);
    } else {
        qStavke->FieldByName("PorezNaDodanuVrijednostID")
            .SetValue(framework::Skalar(conn, "SELECT ZaglavljeID FROM PoreziNaDodanuVrijednostStavke "
                                              "WHERE Stopa = 0 ORDER BY OdDatuma DESC LIMIT 1"));
        qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetAsFloat(0);
    }
}

void TfrmFakturiranjeKnjizenje::rbNamjenaNeoporezivoClick() {
    rbNamjenaClick(false, false);
}

void TfrmFakturiranjeKnjizenje::rbNamjenaPorezNijeUCijeniClick() {
    rbNamjenaClick(false, true);
}

void TfrmFakturiranjeKnjizenje::rbNamjenaPorezJeUCijeniClick() {
    rbNamjenaClick(true, true);
}

void TfrmFakturiranjeKnjizenje::rbNamjenaClick(bool porezUCijeni, bool oporezivo) {
    if (!ado::InEditModes(qStavke->State()) || !qNamjene->Active())
        return;
    QVariant nova;
    for (qNamjene->First(); !qNamjene->Eof(); qNamjene->Next())
        if ((qNamjene->FieldByName("Oporezivo").AsInteger() == 1) == oporezivo &&
            (qNamjene->FieldByName("PorezUCijeni").AsInteger() == 1) == porezUCijeni) {
            nova = qNamjene->FieldByName("ID").Value();
            break;
        }
    if (nova.isNull())
        return;
    if (!oporezivo) {
        // Asked when the header has no VAT treatment or one whose purpose is taxable; on No the
        // item keeps the purpose it had.
        const QVariant oporeziva = framework::Skalar(
            *qStavke->Connection(),
            "SELECT ISNULL(n.Oporezivo, 0) FROM FakturiranjeObracuniPDVa o JOIN FakturiranjeNamjene n ON "
            "n.ID = "
            "o.NamjenaID WHERE o.ID = :id",
            {{"id", GuidParametar(qZaglavlja->FieldByName("FakturiranjeObracunPDVaID").AsString())}});
        const bool pitaj =
            qZaglavlja->FieldByName("FakturiranjeObracunPDVaID").IsNull() || oporeziva.toInt() == 1;
        if (pitaj && framework::AskYesNo(
                         QStringLiteral("POZOR!\r\n\r\nŽelite inicijalizirati stavku s porezom od 0% ?")) !=
                         QMessageBox::Yes) {
            const bool uCijeni = NacinStavke().porezUCijeni;
            rbNamjenaPorezJeUCijeni->setChecked(uCijeni);
            rbNamjenaPorezNijeUCijeni->setChecked(!uCijeni);
            return;
        }
    }
    const bool bio = NacinStavke().porezUCijeni;
    const bool bioOporeziv =
        qNamjene->Lookup("ID", qStavke->FieldByName("NamjenaID").Value(), "Oporezivo").toInt() == 1;
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    {
        Preracun p(*this);
        qStavke->FieldByName("NamjenaID").SetValue(nova);
        if (!oporezivo)
            postaviStopuPDVa({}, false);
        else if (!bioOporeziv && !roba.isEmpty()) {
            // Back to a taxable purpose: the goods' rate again.
            auto& conn = *qStavke->Connection();
            const QDate dan = qZaglavlja->FieldByName("Datum").AsDate();
            postaviStopuPDVa(
                UcitajUvjeteRobe(
                    conn,
                    ParametriRobeZaglavlja(conn, radnaOrganizacija(),
                                           qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                           qZaglavlja->FieldByName("PoslovniPartnerID").AsString(), dan),
                    roba),
                true);
        }
    }
    // An untaxed price is a net price: back to the tax in the price it gains the tax.
    if (oporezivo && !bioOporeziv && porezUCijeni)
        racunaj([](ObracunStavke& o) {
            o.nacin.porezUCijeni = false;
            o.PromjenaNamjene(true);
            o.Naprijed();
        });
    else if (bio != porezUCijeni || !oporezivo)
        racunaj([porezUCijeni](ObracunStavke& o) { o.PromjenaNamjene(porezUCijeni); });
    else if (!bioOporeziv)
        racunaj([](ObracunStavke& o) { o.Naprijed(); });
}

void TfrmFakturiranjeKnjizenje::qStavkeBeforeInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforeInsert(d);
    if (PravilaZaglavljaProdaje::ZakljucenRacun(klasa(), qZaglavlja->FieldByName("FiskalniBroj").Value(),
                                                qZaglavlja->FieldByName("Zakljucen").AsBoolean()))
        odbij(QStringLiteral("Ne možete dodati stavku jer je dokument u međuvremenu zaključen."), nullptr);
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterInsert(d);
    Preracun p(*this);
    // The purpose of the header's VAT treatment, else the first taxable without tax in the price.
    QVariant namjena = framework::Skalar(
        *qStavke->Connection(), "SELECT NamjenaID FROM FakturiranjeObracuniPDVa WHERE ID = :id",
        {{"id", GuidParametar(qZaglavlja->FieldByName("FakturiranjeObracunPDVaID").AsString())}});
    if (namjena.isNull() && qNamjene->Active())
        for (qNamjene->First(); !qNamjene->Eof(); qNamjene->Next())
            if (qNamjene->FieldByName("Oporezivo").AsInteger() == 1 &&
                qNamjene->FieldByName("PorezUCijeni").AsInteger() == 0) {
                namjena = qNamjene->FieldByName("ID").Value();
                break;
            }
    d.FieldByName("NamjenaID").SetValue(namjena);
    const bool uCijeni = NacinStavke().porezUCijeni;
    rbNamjenaPorezJeUCijeni->setChecked(uCijeni);
    rbNamjenaPorezNijeUCijeni->setChecked(!uCijeni);
    for (const char* f :
         {"IzlaznaKolicina", "IzlaznaCijena", "IzlazniRabatPosto", "PorezNaDodanuVrijednostPosto",
          "PorezNaPotrosnjuPosto", "IzlazniIznos", "IzlazniRabatCijena", "IzlazniRabatIznos",
          "PovratnaNaknadaCijena", "PovratnaNaknadaIznos"})
        d.FieldByName(QLatin1String(f)).SetAsFloat(0);
    prikaz_ = {};
    prikaziVrijednosti();
    edtZadnjaIzlaznaCijena->clear();
    edtZadnjiIzlazniRabatPosto->clear();
    edtRoba->clear();
    OsvjeziListuRobe();
    OtvoriZadnjiProdajniUvjetiPrikaz();
    PrikaziRobu();
    PostaviFokus(QStringLiteral("Dodavanje"));
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterEdit(ado::TDataSet& d) {
    StaraRobaID = d.FieldByName("RobaID").AsString();
    StaraKolicina = d.FieldByName("IzlaznaKolicina").AsFloat();
    TfrmInheritZaglavljaStavke::qStavkeAfterEdit(d);
    const bool uCijeni = NacinStavke().porezUCijeni;
    rbNamjenaPorezJeUCijeni->setChecked(uCijeni);
    rbNamjenaPorezNijeUCijeni->setChecked(!uCijeni);
    // Rounding the amount to its decimals runs the rule from the amount, as typing it would.
    racunaj([](ObracunStavke& o) { o.Naprijed(); });
    OsvjeziListuRobe();
    OtvoriZadnjiProdajniUvjetiPrikaz();
    PrikaziRobu();
    PostaviFokus(QStringLiteral("Izmjena"));
}

void TfrmFakturiranjeKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
    if (PravilaZaglavljaProdaje::ZakljucenRacun(klasa(), qZaglavlja->FieldByName("FiskalniBroj").Value(),
                                                qZaglavlja->FieldByName("Zakljucen").AsBoolean()))
        odbij(QStringLiteral("Ne možete ažurirati stavku jer je dokument u međuvremenu zaključen."), nullptr);
    d.FieldByName("StanjeNabavno").SetValue(d.FieldByName("IzlaznaKolicina").Value());
    qStavkeLastStateInsert = d.State() == ado::dsInsert;
    qStavkeRobaIDPromijenjen = qStavkeLastStateInsert || StaraRobaID != d.FieldByName("RobaID").AsString();
    qStavkeKolicinaPromijenjena =
        qStavkeLastStateInsert || StaraKolicina != d.FieldByName("IzlaznaKolicina").AsFloat();
    ProvjeriStanje(d);
    ProvjeriNabavnuCijenu(d);
    if (!d.FieldByName("RobaID").IsNull())
        d.FieldByName("RobaNaziv")
            .SetValue(framework::Skalar(*qStavke->Connection(),
                                        "SELECT Naziv FROM FakturiranjeRoba WHERE ID = :id",
                                        {{"id", d.FieldByName("RobaID").AsString()}}));
}

void TfrmFakturiranjeKnjizenje::ProvjeriNabavnuCijenu(ado::TDataSet& d) {
    const QString roba = d.FieldByName("RobaID").AsString();
    if (roba.isEmpty())
        return;
    auto& conn = *qStavke->Connection();
    const QString pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    const ParametriRobe par = ParametriRobeZaglavlja(conn, radnaOrganizacija(), pj,
                                                     qZaglavlja->FieldByName("PoslovniPartnerID").AsString(),
                                                     qZaglavlja->FieldByName("Datum").AsDate());
    const UvjetiRobe u = UcitajUvjeteRobe(conn, par, roba);
    if (!u.pronadjena)
        return;
    const QString planski =
        framework::Skalar(conn,
                          "SELECT RobnoPlanskiCjenikID FROM FakturiranjePoslovneJedinice WHERE ID = :pj",
                          {{"pj", GuidParametar(pj)}})
            .toString();
    double nabavna = u.nabavnaCijenaIzProdajnogCjenika;
    if (!planski.isEmpty() && u.proizvod)
        nabavna = funkcije::DajCijenuIzCjenika(conn, radnaOrganizacija(), QStringLiteral("Ugovorni"), planski,
                                               roba, pj, par.valutaID, {}, 1)
                      .Cijena;
    else if (u.usluga)
        nabavna = 0;
    d.FieldByName("IzlaznaNabavnaCijena").SetAsFloat(nabavna);
    d.FieldByName("IzlaznaNabavnaCijenaIznos")
        .SetAsFloat(u.usluga ? 0 : nabavna * d.FieldByName("IzlaznaKolicina").AsFloat());
    if (qFilter->FieldByName("NeProvjeravajProdajuIspodNabavneCijene").AsInteger() == 1)
        return;
    // The margin per unit of the item as it stands, against the sales list's purchase price.
    auto f = [&d](const char* ime) {
        return static_cast<long double>(d.FieldByName(QLatin1String(ime)).AsFloat());
    };
    VrijednostiStavke v;
    v.Q = f("IzlaznaKolicina");
    v.C = f("IzlaznaCijena");
    v.R = f("IzlazniRabatPosto");
    v.V = f("PorezNaDodanuVrijednostPosto");
    v.P = f("PorezNaPotrosnjuPosto");
    v.N = f("PovratnaNaknadaCijena");
    const std::unique_ptr<ObracunStavke> o = NoviObracun(NacinStavke(), v);
    o->Naprijed();
    const long double marza = o->RucProdajni(u.nabavnaCijenaIzProdajnogCjenika);
    if (funkcije::ProvjeriProdajuIspodNabavneCijene(conn, radnaOrganizacija(), u.usluga,
                                                    static_cast<double>(marza),
                                                    u.nabavnaCijenaIzProdajnogCjenika))
        Abort();
}

void TfrmFakturiranjeKnjizenje::ProvjeriStanje(ado::TDataSet& d) {
    const QString roba = d.FieldByName("RobaID").AsString();
    if (roba.isEmpty())
        return;
    auto& conn = *qStavke->Connection();
    StavkaZaStanje s;
    if (!ProcitajRobuZaStanje(conn, roba, s))
        return;
    s.izlazni = qFilter->FieldByName("Izlazni").AsBoolean();
    s.istaRoba = d.State() == ado::dsEdit && !StaraRobaID.isEmpty() && StaraRobaID == roba;
    s.staraKolicina = StaraKolicina;
    s.kolicina = d.FieldByName("IzlaznaKolicina").AsFloat();
    s.stanje = StanjeRobe(
        conn, radnaOrganizacija(), roba, qZaglavlja->FieldByName("Datum").AsDate().year(),
        daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("RobnoStanjeIZaPrethodnuGodinu"))));
    const bool stroga = !daLi(
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("RobnoNeProvjeravajOdlazakRobeUMinus")));
    // The user's setting silences the warning about goods going below zero.
    const bool neUpozoravaj = postavkaKorisnika(QStringLiteral("RobnoNeUpozoriNaMinus")).toInt() == 1;
    const ProvjeraStanja p = ProvjeriStanjeStavke(s, stroga, neUpozoravaj);
    if (p.odluka == ProvjeraStanja::Odluka::Upozorenje) {
        framework::WarningBox(p.poruka);
    } else if (p.odluka == ProvjeraStanja::Odluka::Pitanje) {
        if (framework::AskYesNo(p.poruka) != QMessageBox::Yes)
            Abort();
        auto* host = dynamic_cast<framework::IRibbonHost*>(framework::shellHooks().GlavniProzor());
        if (!host ||
            !host->AutorizirajKorisnika(QStringLiteral("RobnoDozvoliOdlazakRobeUMinus = 1"), QString(),
                                        QStringLiteral("Autorizacija korisnika za odlazak robe u minus"),
                                        QStringLiteral("Pravo za odlazak robe u minus"), false))
            Abort();
    }
}

void TfrmFakturiranjeKnjizenje::osvjeziUkupno() {
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    if (id.isEmpty())
        return;
    if (PravilaZaglavljaProdaje(*qZaglavlja->Connection()).OsvjeziZaglavlje(id, radnaOrganizacija()) > 0)
        qZaglavlja->RefreshRecord();
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    const QString id = d.FieldByName("ID").AsString();
    const QString roba = d.FieldByName("RobaID").AsString();
    const double kolicina = d.FieldByName("IzlaznaKolicina").AsFloat();
    auto& conn = *qStavke->Connection();
    // The row is saved: the purchase prices of the receipts it takes its goods from, and for a
    // gross-price unit a price below or above the list recorded as an approved discount. Both
    // write before the base reads the document's change times again.
    funkcije::RobnoObradiNabavnuCijenu(conn, radnaOrganizacija(), id, roba, jedinica(), kolicina);
    funkcije::ObrisiStavkuZapisnikaOOdobrenomPopustu(conn, id, true);
    const bool zapisnik =
        NacinStavke().cijeneSPDVom && funkcije::GenerirajZapisnikOOdobrenomPopustu(conn, id);
    TfrmInheritZaglavljaStavke::qStavkeAfterPost(d);
    edtRoba->clear();
    imgRobaSlika->clear();
    imgRobaSlika->hide();
    StavkePromijenjene = true;
    osvjeziUkupno();
    if (zapisnik) {
        ShowMessage(QStringLiteral("Za stavku je generiran Zapisnik o odobrenom popustu."));
        grdStavke->setFocus();
    }
    if (daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("POSUnosiStavkeAtributi"))) &&
        (qStavkeLastStateInsert || qStavkeRobaIDPromijenjen || qStavkeKolicinaPromijenjena))
        OtvoriAtributeRobe(qStavkeLastStateInsert);
    qStavkeLastStateInsert = qStavkeRobaIDPromijenjen = qStavkeKolicinaPromijenjena = false;
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterCancel(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterCancel(d);
    imgRobaSlika->clear();
    imgRobaSlika->hide();
}

void TfrmFakturiranjeKnjizenje::OtvoriAtributeRobe(bool nova) {
    const QString stavka = qStavke->FieldByName("ID").AsString();
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    if (roba.isEmpty())
        return;
    auto& conn = *qStavke->Connection();
    // Values of other goods do not belong to the item.
    if (qStavkeRobaIDPromijenjen && !nova) {
        const QString naredba = QStringLiteral("DELETE FROM FakturiranjeStavkeAtributi WHERE StavkaID = ") +
                                rtl::QuotedStr(stavka);
        try {
            framework::Izvrsi(conn, "DELETE FROM FakturiranjeStavkeAtributi WHERE StavkaID = :id",
                              {{"id", GuidParametar(stavka)}});
        } catch (const ado::EDatabaseError& e) {
            ShowMessage(QStringLiteral("Neuspjelo izvršenje komande:\r\n") + naredba +
                        QStringLiteral("\r\n\r\n") + e.message());
        }
    }
    if (funkcije::BrojAtributaRobe(conn, roba) == 0)
        return;
    // The attribute dialog belongs to purchasing; until it is registered the user is told why.
    if (framework::FormRegistry::instance().hasDocumentDialog(QStringLiteral("AtributiRobeStavke")))
        Pregledaj(QStringLiteral("AtributiRobeStavke"));
    else
        ShowMessage(RazlogNedostupnostiNabave());
}

void TfrmFakturiranjeKnjizenje::qStavkeBeforeDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforeDelete(d);
    if (PravilaZaglavljaProdaje::ZakljucenRacun(klasa(), qZaglavlja->FieldByName("FiskalniBroj").Value(),
                                                qZaglavlja->FieldByName("Zakljucen").AsBoolean()))
        odbij(QStringLiteral("Ne možete obrisati stavku jer je dokument u međuvremenu zaključen."), nullptr);
    auto& conn = *qStavke->Connection();
    const QString id = d.FieldByName("ID").AsString();
    // Lines of a discount-approval record go with the item, when the user agrees.
    const bool imaZapisnik =
        framework::Skalar(conn, "SELECT count(*) FROM FakturiranjeStavke WHERE IzlazniDokumentID = :id",
                          {{"id", GuidParametar(id)}})
            .toInt() > 0;
    if (imaZapisnik && !funkcije::ObrisiStavkuZapisnikaOOdobrenomPopustu(conn, id, false))
        Abort();
    funkcije::RobnoObrisiNabavnuCijenu(conn, radnaOrganizacija(), id);
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterDelete(d);
    StavkePromijenjene = true;
    osvjeziUkupno();
}

// --- commands ------------------------------------------------------------------------------

void TfrmFakturiranjeKnjizenje::btnUnosRabataUzStavkeClick() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    // The dialog lives for its modal run and goes with this scope.
    TfrmFakturiranjeKnjizenjeUnosRabataUzStavke dijalog(this, dsStavke);
    framework::ShowModal(dijalog);
}

void TfrmFakturiranjeKnjizenje::btnVlagaZitaClick() {
    if (!qStavke->Active() || qStavke->IsEmpty() || qStavke->FieldByName("RobaID").IsNull())
        return;
    // The drying percentages belong to the goods register; a database without them reads 0.
    ado::TADOQuery roba(nullptr, QStringLiteral("qRobaZito"));
    roba.SetConnection(qStavke->Connection());
    roba.SQL.SetText(
        QStringLiteral("SELECT CAST(ISNULL(j ->> 'postotakosusenogzita', '0') AS double precision) AS PO, "
                       "CAST(ISNULL(j ->> 'ulaznikalosusenjazitaposto', '0') AS double precision) AS KU, "
                       "CAST(ISNULL(j ->> 'izlaznikalosusenjazitaposto', '0') AS double precision) AS KI, "
                       "CAST(ISNULL(j ->> 'kalokodpovrata', '0') AS double precision) AS Kalo "
                       "FROM (SELECT to_jsonb(r) AS j FROM FakturiranjeRoba r WHERE r.ID = :id) x"));
    roba.Parameters.ParamByName("id").SetValue(qStavke->FieldByName("RobaID").Value(), ado::ftGuid);
    roba.Open();
    if (roba.IsEmpty())
        return;
    const ZitoRobe z{roba.FieldByName("PO").AsFloat(), roba.FieldByName("KU").AsFloat(),
                     roba.FieldByName("KI").AsFloat()};
    TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita dijalog(this, dsStavke, z,
                                                            roba.FieldByName("Kalo").AsFloat());
    framework::ShowModal(dijalog);
}

void TfrmFakturiranjeKnjizenje::mnuKnjiziUFinancijskoClick() {
    TfrmInheritZaglavljaStavke::mnuKnjiziUFinancijskoClick();
    if (klasa() != kKlasaRacunaForme) {
        ShowMessage(QStringLiteral("Klasa nisu računi."));
        return;
    }
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    // A non-profit body's invoice goes into the non-profit ledger, a craftsman's into the
    // craftsmen's books, each by its named run.
    const bool neprofitna =
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("OblikRadneOrganizacije")) ==
        QStringLiteral("Neprofitna organizacija");
    if (neprofitna || !daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("PravnaOsoba")))) {
        const QString rutina = neprofitna ? QStringLiteral("KnjiziIzlazneRacuneUNeprofitno")
                                          : QStringLiteral("KnjiziIzlazneRacuneUObrtnicko");
        auto& r = funkcije::RutineKnjizenja::instance();
        if (!r.Postoji(rutina)) {
            ShowMessage(RazlogNedostupnostiKnjizenja());
            return;
        }
        if (!framework::ProvjeriPravoModula(neprofitna ? QStringLiteral("Neprofitno knjigovodstvo")
                                                       : QStringLiteral("Knjigovodstvo obrtnika"),
                                            QStringLiteral("Dodavanje"), true))
            return;
        funkcije::ZahtjevKnjizenja z;
        z.ZaglavljeID = qZaglavlja->FieldByName("ID").AsString();
        z.DokumentID = qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString();
        z.OdDatuma = datum;
        z.DoDatuma = datum;
        const int n = r.Pokreni(rutina, z);
        ShowMessage(n < 1 ? QStringLiteral("Račun nije proknjižen.")
                          : QStringLiteral("Račun je proknjižen."));
        qZaglavlja->RefreshRecord();
        return;
    }
    // The general ledger serves a legal person.
    if (!funkcije::knjizenjeUFinancijskoUsluge().KnjiziIzlazneRacune.isSet()) {
        ShowMessage(RazlogNedostupnostiKnjizenja());
        return;
    }
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        return;
    const int n = funkcije::knjizenjeUFinancijskoUsluge().KnjiziIzlazneRacune(
        qZaglavlja->FieldByName("ID").AsString(),
        qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString(), true, datum, datum, true);
    ShowMessage(n < 1 ? QStringLiteral("Račun nije proknjižen.") : QStringLiteral("Račun je proknjižen."));
    qZaglavlja->RefreshRecord();
}

// The button does what its caption says: a closed document is posted as the menu posts it.
void TfrmFakturiranjeKnjizenje::btnKnjiziClick() {
    if (btnKnjizi->text() == QStringLiteral("Knjiži"))
        mnuKnjiziUFinancijskoClick();
    else
        TfrmInheritZaglavljaStavke::btnKnjiziClick();
}

// An invoice is issued when it is closed: from 2026 its final fiscal number and issue time are
// written with the closed flag (the provisional number of its saves gives way), then its status.
void TfrmFakturiranjeKnjizenje::mnuZakljuciDokumentClick() {
    const QString id = qZaglavlja->Active() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    if (id.isEmpty() ||
        !framework::StatusiKnjizenja::MozeZakljuciti(qZaglavlja->FieldByName("StatusKnjizenja").AsString()) ||
        !SmijePisatiDokumente())
        return;
    const ado::TField* zakljucen = qZaglavlja->FindField(QStringLiteral("Zakljucen"));
    if (klasa() == kKlasaRacunaForme && !(zakljucen && zakljucen->AsBoolean())) {
        // An invoice is closed only with the number it keeps: without the marks it is made of,
        // it stays open and unnumbered.
        PravilaZaglavljaProdaje pravila(*qZaglavlja->Connection());
        if (const QString odbijeno = pravila.ProvjeriBrojRacuna(id); !odbijeno.isEmpty()) {
            ShowMessage(odbijeno);
            return;
        }
        pravila.GenerirajFiskalniBroj(id);
        qZaglavlja->RefreshRecord();
    }
    TfrmInheritZaglavljaStavke::mnuZakljuciDokumentClick();
}

void TfrmFakturiranjeKnjizenje::Prenumeriraj() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || qZaglavlja->State() != ado::dsBrowse)
        return;
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    if (framework::AskYesNo(PitanjePrenumeriranja(datum.year())) != QMessageBox::Yes)
        return;
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    PravilaZaglavljaProdaje(*qZaglavlja->Connection())
        .Prenumeriraj({qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
                       qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), datum},
                      PrenumerirajPoDatumu());
    qZaglavlja->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id);
}

QString TfrmFakturiranjeKnjizenje::PitanjePrenumeriranja(int godina) const {
    return QStringLiteral("Da li želite da se brojevi dokumenata generiraju ponovo za %1. godinu?")
        .arg(godina);
}

void TfrmFakturiranjeKnjizenje::mnuGenerirajFisBrojDatumIzdavanjaClick() {
    const QString id = qZaglavlja->Active() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    if (id.isEmpty())
        return;
    ShowMessage(PravilaZaglavljaProdaje(*qZaglavlja->Connection()).GenerirajFiskalniBroj(id));
}

void TfrmFakturiranjeKnjizenje::mnuOsvjeziZaglavljeDokumentaClick() {
    const QString id = qZaglavlja->Active() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    if (id.isEmpty())
        return;
    try {
        PravilaZaglavljaProdaje(*qZaglavlja->Connection()).OsvjeziZaglavlje(id, radnaOrganizacija());
    } catch (const ado::EDatabaseError& e) {
        ShowMessage(QStringLiteral("Ažuriranje nije uspjelo!\r\n") + e.message());
        return;
    }
    qZaglavlja->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id);
    ShowMessage(QStringLiteral("Ažuriranje je obavljeno."));
}

void TfrmFakturiranjeKnjizenje::Pregledaj(const QString& dijalog) {
    const bool pregled = dijalog.startsWith(QLatin1String("Pregled"));
    if (pregled &&
        !framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    auto& registar = framework::FormRegistry::instance();
    if (registar.hasDocumentDialog(dijalog)) {
        registar.runDocumentDialog(dijalog, *this, 0);
        return;
    }
    ShowMessage(pregled ? QStringLiteral("Ispis dokumenata prodaje još nije ugrađen u program.")
                        : QStringLiteral("Ova naredba još nije ugrađena u program."));
}

void TfrmFakturiranjeKnjizenje::PostaviFaksimil(bool ukljuci) {
    if (!daLi(dokumentServisi().PravoKorisnika(QStringLiteral("Faksimil_Ukljuci")))) {
        ShowMessage(
            QStringLiteral("U vašim korisničkim postavkama nije uključeno ažuriranje ispisa faksimila."));
        return;
    }
    const QString id = qZaglavlja->Active() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    if (id.isEmpty())
        return;
    auto& conn = *qZaglavlja->Connection();
    const QString djelatnik = funkcije::AutorizirajDjelatnikaZaFaksimil(conn);
    if (!djelatnik.isEmpty())
        funkcije::PostaviFaksimilNaDokumentu(conn, ukljuci, id, djelatnik);
}

void TfrmFakturiranjeKnjizenje::mnuUkljuciFaksimilNaViseDokumenataClick() {
    if (!daLi(dokumentServisi().PravoKorisnika(QStringLiteral("Faksimil_Ukljuci")))) {
        ShowMessage(
            QStringLiteral("U vašim korisničkim postavkama nije uključeno ažuriranje ispisa faksimila."));
        return;
    }
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QString djelatnik = funkcije::AutorizirajDjelatnikaZaFaksimil(*qZaglavlja->Connection());
    if (djelatnik.isEmpty())
        return;
    // The dialog over several documents reads the authorised employee from this form.
    FTekuciDjelatnikID = djelatnik;
    Pregledaj(QStringLiteral("FaksimilNaViseDokumenata"));
}

void TfrmFakturiranjeKnjizenje::OsvjeziStanjeZaliha(bool tekucaRoba) {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || !qStavke->Active() || qStavke->IsEmpty())
        return;
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    if (tekucaRoba && roba.isEmpty())
        return;
    if (funkcije::RobnoAzurirajStanjeZaliha(*qStavke->Connection(), jedinica(),
                                            tekucaRoba ? roba : QString()) &&
        qStanjePoJedinicama->Active())
        qStanjePoJedinicama->Requery();
}

void TfrmFakturiranjeKnjizenje::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    // The print routine of sales documents registers itself as this document dialog.
    auto& registar = framework::FormRegistry::instance();
    if (registar.hasDocumentDialog(QStringLiteral("IspisDokumentaProdaje"))) {
        registar.runDocumentDialog(QStringLiteral("IspisDokumentaProdaje"), *this, 0);
        return;
    }
    ShowMessage(QStringLiteral("Ispis dokumenata prodaje još nije ugrađen u program."));
}

void TfrmFakturiranjeKnjizenje::mnuUnosOpisaClick() {
    const QString id = qStavke->Active() ? qStavke->FieldByName("ID").AsString() : QString();
    if (id.isEmpty())
        return;
    try {
        framework::TfrmUnosDodatnoStavke dijalog(this);
        dijalog.stavkeTablica = QStringLiteral("FakturiranjeStavke");
        dijalog.StavkeID = id;
        if (framework::ShowModal(dijalog) == QDialog::Accepted)
            framework::Guard([this] { qStavke->RefreshRecord(); });
    } catch (const ado::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Nije moguće  otvoriti formu za unos  opisa i napomene!\r\n\r\n") +
                    QString::fromUtf8(e.what()));
    }
}

void TfrmFakturiranjeKnjizenje::UnosUzSpremljenuStavku(const QString& dijalog) {
    if (ado::InEditModes(qStavke->State())) {
        ShowMessage(QStringLiteral("Prvo spremite izmjene za tekuću stavku."));
        return;
    }
    Pregledaj(dijalog);
}

bool TfrmFakturiranjeKnjizenje::ProvjeriOtvoreneStavkeINastavi() {
    const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
    if (partner.isEmpty())
        return true;
    auto& conn = *qZaglavlja->Connection();
    // The user's period of the general ledger.
    ado::TADOQuery q(nullptr, QStringLiteral("qFinancijskoPostavke"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM FinancijskoPostavke p "
                                 "WHERE p.UserID = :uid LIMIT 1"));
    q.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn));
    q.Open();
    if (q.IsEmpty() || q.FieldByName("KnjizenjeOdDatuma").IsNull() ||
        q.FieldByName("KnjizenjeDoDatuma").IsNull())
        return true;
    const QDate od = q.FieldByName("KnjizenjeOdDatuma").AsDate();
    const QDate doDatuma = q.FieldByName("KnjizenjeDoDatuma").AsDate();
    const QDate danas = QDate::currentDate();
    const double saldo =
        PravilaZaglavljaProdaje(conn).DospjeliDugKupca(radnaOrganizacija(), partner, od, doDatuma, danas);
    if (saldo <= 0)
        return true;
    funkcije::arrFinOtvoreneStavke stavke;
    const QString konto = funkcije::DohvatiPostavkeOtvorenihStavkiZaPP(conn, radnaOrganizacija(), partner);
    funkcije::DohvatiOtvoreneStavkePoslovnogPartnera(conn, radnaOrganizacija(), konto, konto, partner, od,
                                                     doDatuma, danas, true, false, stavke);
    framework::TfrmPorukaDaNeGrid dlg(this);
    funkcije::PripremiPitanjeOtvorenihStavki(
        dlg,
        QStringLiteral("Za ovog poslovnog partnera postoje neplaćeni računi u iznosu od ") +
            shell::FormatirajIznos(static_cast<long double>(std::abs(saldo)), 2) + QStringLiteral(" ") +
            funkcije::KraticaDomaceValute(conn, QDateTime(danas, QTime(0, 0))) + QStringLiteral("."),
        stavke);
    dlg.nazivSlike = QStringLiteral("imgUsklicnik");
    return framework::ShowModal(dlg) == framework::mrOk;
}

// --- goods of the item ---------------------------------------------------------------------

QVariant TfrmFakturiranjeKnjizenje::postavkaKorisnika(const QString& kolona) const {
    return framework::Skalar(*qStavke->Connection(),
                             QStringLiteral("SELECT p.%1 FROM Postavke p WHERE p.UserID = :uid LIMIT 1")
                                 .arg(framework::Identifikator(kolona)),
                             {{"uid", framework::UidKorisnika(*qStavke->Connection())}});
}

void TfrmFakturiranjeKnjizenje::OsvjeziListuRobe() {
    const bool ima = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
    const QString kljuc =
        ima ? QStringList{qZaglavlja->FieldByName("PoslovniPartnerID").AsString(),
                          qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), radnaOrganizacija(),
                          qZaglavlja->FieldByName("Datum").AsDate().toString(Qt::ISODate)}
                  .join('|')
            : QString();
    if (qRoba->Active() && kljuc == kljucRobe_)
        return;
    kljucRobe_ = kljuc;
    const QString id = qRoba->Active() && !qRoba->IsEmpty() ? qRoba->FieldByName("ID").AsString() : QString();
    framework::HourglassCursor();
    try {
        qRoba->Close();
        qRoba->Open();
    } catch (...) {
        framework::NormalCursor();
        throw;
    }
    framework::NormalCursor();
    if (!id.isEmpty())
        qRoba->Locate(QStringLiteral("ID"), id);
}

void TfrmFakturiranjeKnjizenje::OtvoriZadnjiProdajniUvjetiPrikaz() {
    const QString roba = qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString();
    const bool ima = !roba.isEmpty() && qZaglavlja->Active() &&
                     !qZaglavlja->FieldByName("PoslovniPartnerID").AsString().isEmpty();
    qZadnjiProdajniUvjetiPrikaz->Close();
    qZadnjiProdajniUvjetiPrikaz->SQL.SetText(SqlZadnjihProdaja(ima));
    qZadnjiProdajniUvjetiPrikaz->Parameters.ParamByName("roba").SetValue(
        GuidParametar(ima ? roba : QString()), ado::ftGuid);
    qZadnjiProdajniUvjetiPrikaz->Open();
}

void TfrmFakturiranjeKnjizenje::PrikaziRobu() {
    const QString roba = qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString();
    const bool ima = !roba.isEmpty() && qRoba->Active() && qRoba->Locate(QStringLiteral("ID"), roba);
    const std::pair<framework::TKWLookupEdit*, const char*> edits[] = {
        {leRobaOznaka, "Oznaka"},
        {leRobaBarKod, "BarCode"},
        {leRobaKataloskaOznaka, "KataloskaOznaka"},
        {leRobaKlasifikator, "Klasifikator"},
        {leRobaNaziv, "Naziv"},
        {leRobaNaziv2, "Naziv2"},
        {leRobaNaziv3, "Naziv3"}};
    // The edit being typed into keeps its text; the others show their own column.
    for (const auto& [e, stupac] : edits)
        if (!e->hasFocus())
            e->setText(ima ? qRoba->FieldByName(QLatin1String(stupac)).AsString() : QString());
    labJedinicaMjere->setText(ima ? qRoba->FieldByName("JedinicaMjere").AsString() : QString());
    const QString kpdOznaka = ima ? qRoba->FieldByName("KPDOznaka").AsString() : QString();
    const QString kpdNaziv = ima ? qRoba->FieldByName("KPDNaziv").AsString() : QString();
    lblKPD->setText(!kpdOznaka.isEmpty() && !kpdNaziv.isEmpty() ? kpdOznaka + QStringLiteral(": ") + kpdNaziv
                                                                : QString());
    PrikaziSlikuRobe();
    if (!ima) {
        qStanjePoJedinicama->Close();
        dbeStanje->clear();
        dbeVeleprodaja->clear();
        dbeNabavnaCijenaIzCjenika->clear();
        dbeRUCOsnovni->clear();
        return;
    }
    dbeNabavnaCijenaIzCjenika->setText(shell::FormatirajIznos4(
        static_cast<long double>(qRoba->FieldByName("NabavnaCijenaIzProdajnogCjenika").AsFloat())));
    dbeRUCOsnovni->setText(
        shell::FormatirajIznos4(static_cast<long double>(qRoba->FieldByName("RUCOsnovni").AsFloat())));
    // Stock of the goods: the entity's and the header's unit (4 decimals), and per unit.
    dbeStanje->setText(
        shell::FormatirajIznos4(static_cast<long double>(qRoba->FieldByName("Stanje").AsFloat())));
    dbeVeleprodaja->setText(
        shell::FormatirajIznos4(static_cast<long double>(qRoba->FieldByName("Veleprodaja").AsFloat())));
    qStanjePoJedinicama->Close();
    qStanjePoJedinicama->Open();
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterScroll(d);
    if (!qRoba->Active() || d.FieldByName("RobaID").IsNull() ||
        qRoba->FieldByName("ID").AsString() == d.FieldByName("RobaID").AsString())
        return;
    qRoba->Locate(QStringLiteral("ID"), d.FieldByName("RobaID").Value());
    edtRoba->clear();
    edtZadnjaIzlaznaCijena->clear();
    edtZadnjiIzlazniRabatPosto->clear();
}

void TfrmFakturiranjeKnjizenje::edtRobaExit() {
    if (!pnlStavkeUnos->isVisible() || edtRoba->text().trimmed().isEmpty())
        return;
    funkcije::PostavkePretrageRobe postavke;
    postavke.InicijalnoTraziPoKataloskojOznaci =
        postavkaKorisnika(QStringLiteral("InicijalnoTraziPoKataloskojOznaci")).toInt() == 1;
    postavke.PretragaRobeTretirajRazmakKaoAND =
        postavkaKorisnika(QStringLiteral("PretragaRobeTretirajRazmakKaoAND")).toInt() == 1;
    const funkcije::PretragaRobe p = funkcije::ProtumaciPretraguRobe(edtRoba->text(), postavke);
    OsvjeziListuRobe();
    funkcije::PronadjiRobuZaStavku(this, postavke);
    // A code, catalogue code or bar code that was found leaves the list on its row: the item takes it.
    if (p.nacin != funkcije::PretragaRobe::Trazi || qRoba->IsEmpty() ||
        qRoba->FieldByName(p.Kolona).AsString().compare(p.Vrijednost, Qt::CaseInsensitive) != 0)
        return;
    const QVariant id = qRoba->FieldByName("ID").Value();
    if (qStavke->FieldByName("RobaID").AsString() == qRoba->FieldByName("ID").AsString())
        return;
    if (!ado::InEditModes(qStavke->State()))
        qStavke->Edit();
    qStavke->FieldByName("RobaID").SetValue(id);
    dbeKolicina->setFocus();
}

void TfrmFakturiranjeKnjizenje::btnZadnjiProdajniUvjetiPrikazClick() {
    try {
        if (!ado::InEditModes(qStavke->State()))
            return;
        OtvoriZadnjiProdajniUvjetiPrikaz();
        framework::TfrmLookup dlg(this);
        dlg.setWindowTitle(QStringLiteral("Zadnji prodajni uvjeti od kupca"));
        dlg.SetLookupDataSet(qZadnjiProdajniUvjetiPrikaz);
        if (framework::ShowModal(dlg) != QDialog::Accepted || qZadnjiProdajniUvjetiPrikaz->IsEmpty())
            return;
        qStavke->FieldByName("IzlaznaCijena")
            .SetAsFloat(qZadnjiProdajniUvjetiPrikaz->FieldByName("IzlaznaCijena").AsFloat());
        qStavke->FieldByName("IzlazniRabatPosto")
            .SetAsFloat(qZadnjiProdajniUvjetiPrikaz->FieldByName("IzlazniRabatPosto").AsFloat());
        framework::PosaljiTipku(Qt::Key_Tab);
        const double cjenik = qRoba->Active() && !qRoba->IsEmpty()
                                  ? qRoba->FieldByName("CijenaIzProdajnogCjenika").AsFloat()
                                  : 0;
        const double cijena = qStavke->FieldByName("IzlaznaCijena").AsFloat();
        if (cijena != cjenik)
            ShowMessage(QStringLiteral("PAZITE - izlazna cijena iz cjenika ") + QString::number(cjenik) +
                        QStringLiteral(" je različita od odabrane cijene: ") + QString::number(cijena));
    } catch (const ado::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The list is a help: its errors leave the item as it was.
    }
}

void TfrmFakturiranjeKnjizenje::btnPregledStanjaClick() {
    if (!qStavke->Active() || qStavke->FieldByName("RobaID").IsNull())
        return;
    if (!qStanjePoJedinicama->Active())
        qStanjePoJedinicama->Open();
    // The stock overview belongs to the print module, which registers it by name.
    dokumentServisi().OtvoriDijalog(*this, QStringLiteral("PregledStanja"), 0);
}

// --- entry panel, page changes and the header list ----------------------------------------

QWidget* TfrmFakturiranjeKnjizenje::PostaviFokus(const QString& vrsta) {
    const QVariant postavka =
        postavkaKorisnika(QStringLiteral("RobnoStavke") + vrsta + QStringLiteral("FokusiranaKontrola"));
    QWidget* kontrola = nullptr;
    if (postavka.isNull()) {
        kontrola = edtRoba;
    } else {
        // The stored texts as the settings offer them (the catalogue code's without its "k").
        const QString naziv = postavka.toString();
        const std::pair<const char*, QWidget*> kontrole[] = {{"Oznaka", leRobaOznaka},
                                                             {"Kataloša oznaka", leRobaKataloskaOznaka},
                                                             {"Klasifikator + naziv", leRobaKlasifikator},
                                                             {"Bar kod", leRobaBarKod},
                                                             {"Naziv", leRobaNaziv},
                                                             {"Količina", dbeKolicina}};
        for (const auto& [tekst, k] : kontrole)
            if (naziv == QString::fromUtf8(tekst))
                kontrola = k;
    }
    if (kontrola)
        kontrola->setFocus();
    return kontrola;
}

void TfrmFakturiranjeKnjizenje::PrikaziSlikuRobe() {
    const QString roba = qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString();
    QString slika;
    if (!roba.isEmpty() && qRoba->Active() && qRoba->FieldByName("ID").AsString() == roba)
        slika = qRoba->FieldByName("Slika").AsString();
    // The picture takes its place on the panel only while there is one to show.
    const bool ima = !slika.isEmpty() && funkcije::UcitajSlikuRobe(slika, this);
    if (!ima)
        imgRobaSlika->clear();
    imgRobaSlika->setVisible(ima);
}

void TfrmFakturiranjeKnjizenje::pnlStavkeUnosEnter() {
    TfrmInheritZaglavljaStavke::pnlStavkeUnosEnter();
    PrikaziSlikuRobe();
}

bool TfrmFakturiranjeKnjizenje::pcZaglavljaStavkeChanging() {
    // Asked when the tab bar has already moved: the page shown now is the one being entered.
    if (pcZaglavljaStavke->currentWidget() == tsStavke) {
        StavkePromijenjene = false;
        return TfrmInheritZaglavljaStavke::pcZaglavljaStavkeChanging();
    }
    // Leaving the items: an item being written is saved first; a failed save keeps the page.
    if (ado::InEditModes(qStavke->State()))
        framework::Guard([this] { qStavke->Post(); });
    if (ado::InEditModes(qStavke->State()))
        return false;
    if (StavkePromijenjene && qZaglavlja->Active() && !qZaglavlja->IsEmpty()) {
        const QString id = qZaglavlja->FieldByName("ID").AsString();
        framework::HourglassCursor();
        try {
            qZaglavlja->Requery();
            qZaglavlja->Locate(QStringLiteral("ID"), id);
        } catch (...) {
            framework::NormalCursor();
            throw;
        }
        framework::NormalCursor();
    }
    return TfrmInheritZaglavljaStavke::pcZaglavljaStavkeChanging();
}

void TfrmFakturiranjeKnjizenje::btnZaglavljaClick() {
    // The page change runs the items page's leaving rules.
    pcZaglavljaStavke->setCurrentWidget(tsZaglavlja);
    TfrmInheritZaglavljaStavke::btnZaglavljaClick();
}

void TfrmFakturiranjeKnjizenje::btnNoviPoslovniPartnerClick() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    QString naziv;
    if (!DodajNovogPoslovnogPartnera(this, &naziv))
        return;
    lePoslovniPartner->setText(naziv);
    lePoslovniPartner->setFocus();
    framework::PosaljiTipku(Qt::Key_Tab);
}

bool TfrmFakturiranjeKnjizenje::DodajNovogPoslovnogPartnera(QWidget* vlasnik, QString* naziv) {
    if (!ado::InEditModes(qZaglavlja->State()))
        return false;
    const auto novi = DodajPoslovnogPartnera(vlasnik);
    if (!novi)
        return false;
    const QString id = novi->id;
    const QString ime = novi->naziv1;
    // The list of partners read again, the new one written into the header (its rules run).
    if (ado::TDataSet* lista = lePoslovniPartner->LookupDataSet) {
        if (auto* q = dynamic_cast<ado::TADOQuery*>(lista); q && q->Active())
            q->Requery();
        else
            lista->Open();
        lista->Locate(QStringLiteral("ID"), id);
    }
    qZaglavlja->FieldByName("PoslovniPartnerID").SetAsString(id);
    if (ado::TField* f = qZaglavlja->FindField(QStringLiteral("PoslovniPartner")))
        f->SetAsString(ime);
    lePoslovniPartner->setText(ime);
    if (naziv)
        *naziv = ime;
    return true;
}

void TfrmFakturiranjeKnjizenje::btnNovaRobaClick() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    // The quick-add lives in the price-list module, registered by name; it reads the goods list of
    // this form again and hands the new code to a goods field.
    auto& registar = framework::FormRegistry::instance();
    if (!registar.hasDocumentDialog(QStringLiteral("DodavanjeRobeUsluge"))) {
        ShowMessage(QStringLiteral("Ova naredba još nije ugrađena u program."));
        return;
    }
    edtRoba->clear();
    if (!registar.runDocumentDialog(QStringLiteral("DodavanjeRobeUsluge"), *this, 0))
        return;
    // The code arrives in the search field or the code field; the item takes the goods by it.
    const QString oznaka = !edtRoba->text().trimmed().isEmpty() ? edtRoba->text() : leRobaOznaka->text();
    if (oznaka.trimmed().isEmpty())
        return;
    kljucRobe_.clear();
    OsvjeziListuRobe();
    if (qRoba->Locate(QStringLiteral("Oznaka"), oznaka.trimmed()) &&
        qStavke->FieldByName("RobaID").AsString() != qRoba->FieldByName("ID").AsString())
        qStavke->FieldByName("RobaID").SetValue(qRoba->FieldByName("ID").Value());
    edtRoba->clear();
    PrikaziRobu();
    dbeKolicina->setFocus();
}

void TfrmFakturiranjeKnjizenje::btnInitLotBrojClick() {
    if (!qStavke->Active() || !ado::InEditModes(qStavke->State()) || !qZaglavlja->Active() ||
        qZaglavlja->IsEmpty())
        return;
    try {
        const QString trenutni = dbeLOTBroj->text().trimmed().isEmpty()
                                     ? QString()
                                     : qStavke->FieldByName("LOTBroj").AsString().trimmed();
        const bool komadi = qFilter->FieldByName("UnoseSeKomadi").AsInteger() == 1 &&
                            qStavke->FieldByName("IzlazKomada").AsFloat() != 0;
        const QString lot = OdaberiPocetniLot(this, *qStavke->Connection(), trenutni, komadi,
                                              qStavke->FieldByName("RobaID").AsString(),
                                              qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                              qZaglavlja->FieldByName("Datum").AsDate().year());
        if (lot.trimmed().isEmpty())
            return;
        qStavke->FieldByName("LOTBroj").SetAsString(lot.trimmed());
        dbeLOTBroj->setText(lot.trimmed());
    } catch (const ado::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The LOT pick is a help: its errors leave the item as it was.
    }
}

void TfrmFakturiranjeKnjizenje::btnFiltrirajPeriodClick() {
    // The filter dialog of the price-list module takes the period from this form's properties and
    // hands the dates of an OK back in them (1: the opener sets the dates, 2: sales headers).
    setProperty("PeriodOdDatuma", PeriodOdDatuma);
    setProperty("PeriodDoDatuma", PeriodDoDatuma);
    if (!dokumentServisi().OtvoriDijalog(*this, QStringLiteral("FiltriranjeDokumenata"), 3))
        return;
    const QDate od = property("PeriodOdDatuma").toDate();
    const QDate doDatuma = property("PeriodDoDatuma").toDate();
    if (!od.isValid() || !doDatuma.isValid() || (od == PeriodOdDatuma && doDatuma == PeriodDoDatuma))
        return;
    PeriodOdDatuma = od;
    PeriodDoDatuma = doDatuma;
    framework::TfrmProgress napredak(this);
    napredak.setWindowTitle(QStringLiteral("Filtriranje podataka"));
    napredak.Label1->setText(QStringLiteral("Dohvat podataka u tijeku..."));
    napredak.Progress->hide();
    napredak.show();
    QApplication::processEvents();
    const QString id =
        qZaglavlja->Active() && !qZaglavlja->IsEmpty() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    qStavke->Close();
    qZaglavlja->Close();
    qParametri->Close();
    qParametri->Open();
    qZaglavlja->Open();
    qStavke->Open();
    if (id.isEmpty() || !qZaglavlja->Locate(QStringLiteral("ID"), id))
        qZaglavlja->Last();
}

void TfrmFakturiranjeKnjizenje::btnNefiskaliziraniClick() {
    const QList<NefiskaliziraniF2eRacun> racuni =
        PravilaZaglavljaProdaje(*qZaglavlja->Connection()).NefiskaliziraniF2eRacuni(radnaOrganizacija());
    if (racuni.isEmpty()) {
        ShowMessage(QStringLiteral("Svi F2 eRačuni su fiskalizirani"));
        return;
    }
    framework::TfrmPorukaDaNeGrid dlg(this);
    dlg.setWindowTitle(QStringLiteral("NEFISKALIZIRANI F2 ERAČUNI"));
    dlg.labNaslov->setText(QStringLiteral("Postoji ") + QString::number(racuni.size()) +
                           QStringLiteral(" nefiskaliziranih F2 eRačuna."));
    dlg.labNaslov->setStyleSheet(QStringLiteral("color: red; font-size: 14pt;"));
    dlg.labNaslov->setMinimumHeight(24);
    dlg.labPoruka->clear();
    dlg.labPoruka->hide();
    dlg.btnDa->hide();
    dlg.btnNe->hide();
    dlg.btnZatvori->show();
    dlg.nazivSlike = QStringLiteral("imgUsklicnik");
    dlg.kojiGrid = QStringLiteral("NefiskaliziraniF2eRacuni");
    for (const NefiskaliziraniF2eRacun& r : racuni)
        dlg.arrZaGridNefiskaliziraniF2eRacuni.push_back({r.broj, r.jedinica, r.dokument, r.datum});
    framework::ShowModal(dlg);
}

} // namespace sales
