/*
 * Maintains the article register over one query on FakturiranjeRoba, which feeds both the list and
 * the pages built from the field table. Field handlers attached at every open react to a changed
 * price, VAT, classifier or maker, while PravilaRobe supplies codes, defaults and checks. The
 * price guards are shared state: they are lowered while calculated prices are written, so that one
 * calculation does not start the next. A save passes through qMainBeforePost, which may abort it,
 * and then qMainAfterPost, which hands the prices on to the valid price list; bioUnos_ links the
 * two.
 */
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/FilterRegistra.h"
#include "masterdata/TfrmFakturiranjeRobaUslugeFilter.h"
#include "masterdata/TfrmFakturiranjeRobaUslugeFilterDodatno.h"

#include "framework/Cursor.h"
#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/KPDIzbornik.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/PravilaRobe.h"
#include "masterdata/TfrmFakturiranjeDodajTag.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>

namespace masterdata {

namespace {

// Each tax header with its rate valid today.
#define STOPA_DANAS(T)                                                                                       \
    "SELECT z.ID, z.Naziv, (SELECT s.Stopa FROM " T                                                          \
    "Stavke s WHERE s.ZaglavljeID = z.ID AND s.OdDatuma <= getdate() "                                       \
    "ORDER BY s.OdDatuma DESC LIMIT 1) AS Stopa FROM " T "Zaglavlja z"
// The same with the rate's mark ("PDV13"), which the user may type instead of its name.
#define STOPA_I_OZNAKA_DANAS(T)                                                                              \
    "SELECT z.ID, z.Naziv, (SELECT s.Stopa FROM " T                                                          \
    "Stavke s WHERE s.ZaglavljeID = z.ID AND s.OdDatuma <= getdate() "                                       \
    "ORDER BY s.OdDatuma DESC LIMIT 1) AS Stopa, z.Oznaka FROM " T "Zaglavlja z"

// One row per entry field: page, column, label, kind of control and, for a lookup, its query and
// optionally columns of that query. The table drives three things at once: the SELECT list in
// UpitRobe, the pages, and the record given to the rules by stupciPravila. A row must therefore
// name a real column of FakturiranjeRoba. Other code finds the controls as "edt" or "chk" plus the
// column name, so renaming or removing a row such as Slika or Tagovi also affects the constructor.
// ORDER BY 3 sorts the tax lists by rate.
const Polje kPolja[] = {
    {"Osnovno", "Oznaka", "Oznaka:"},
    {"Osnovno", "KataloskaOznaka", "Kataloška oznaka:"},
    {"Osnovno", "BarCode", "Bar kod:"},
    {"Osnovno", "Naziv", "Naziv:"},
    {"Osnovno", "Naziv2", "Naziv 2:"},
    {"Osnovno", "Naziv3", "Naziv 3:"},
    {"Osnovno", "OriginalniNaziv", "Originalni naziv:"},
    {"Osnovno", "JedinicaMjereID", "Jedinica mjere:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjeJediniceMjere ORDER BY Oznaka"},
    {"Osnovno", "KlasifikatorID", "Klasifikator:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Naziv"},
    {"Osnovno", "PorezNaDodanuVrijednostID", "PDV:", Vrsta::Lookup,
     STOPA_I_OZNAKA_DANAS("PoreziNaDodanuVrijednost") " WHERE z.IzlazniPDV = 1 ORDER BY 3", "Naziv", "Stopa"},
    {"Osnovno", "UlazniPorezNaDodanuVrijednostID", "Ulazni pretporez/PDV:", Vrsta::Lookup,
     STOPA_I_OZNAKA_DANAS("PoreziNaDodanuVrijednost") " WHERE z.UlazniPDV = 1 ORDER BY 3", "Naziv", "Stopa"},
    {"Osnovno", "PorezNaPotrosnjuID", "Porez na potrošnju:", Vrsta::Lookup,
     STOPA_DANAS("PoreziNaPotrosnju") " ORDER BY 3", "Naziv", "Stopa"},
    {"Osnovno", "PorezNaLuksuzneProizvodeID", "Porez na luksuzne proizvode:", Vrsta::Lookup,
     STOPA_DANAS("PoreziNaLuksuzneProizvode") " ORDER BY 3", "Naziv", "Stopa"},
    {"Osnovno", "CarinaID", "Carina:", Vrsta::Lookup, STOPA_DANAS("Carine") " ORDER BY 3", "Naziv", "Stopa"},
    {"Osnovno", "KontoID", "Konto prihoda:", Vrsta::Lookup,
     "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", "Konto", "Naziv"},
    {"Osnovno", "CijenaEuro", "Cijena bez PDV-a (EUR):"},
    {"Osnovno", "CijenaSPDVEuro", "Cijena s PDV-om (EUR):"},
    {"Osnovno", "Cijena", "Cijena bez PDV-a u kunama (do 2023.):"},
    {"Osnovno", "CijenaSPDV", "Cijena s PDV-om u kunama (do 2023.):"},
    {"Osnovno", "StatusAktivnosti", "Roba/usluga je neaktivna:", Vrsta::Zastavica},
    {"Osnovno", "Tagovi", "Tagovi:"},
    {"Osnovno", "KontoTroskaID", "Konto troška:", Vrsta::Lookup,
     "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", "Konto", "Naziv"},
    {"Osnovno", "BrandID", "Brand:", Vrsta::Lookup, "SELECT ID, Naziv FROM FakturiranjeBrand ORDER BY Naziv"},
    {"Osnovno", "Velicina", "Veličina:"},
    {"Osnovno", "Masa", "Masa:"},
    {"Osnovno", "Dimenzije", "Dimenzije:"},
    {"Osnovno", "Zapremina", "Zapremina:"},
    {"Osnovno", "OsnovnoPakiranjeKomada", "Osnovno pakiranje (komada):"},
    {"Dodatno", "ProizvodjacID", "Proizvođač:", Vrsta::Lookup,
     "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"},
    {"Dodatno", "ProizvodjacNaziv", "Naziv proizvođača:"},
    {"Dodatno", "ProizvodjacAdresa", "Adresa proizvođača:"},
    {"Dodatno", "ZemljaPorijekla", "Zemlja porijekla:"},
    {"Dodatno", "AtestBroj", "Atest broj:"},
    {"Dodatno", "AtestDatum", "Atest datum:", Vrsta::Datum},
    {"Dodatno", "Jamstvo", "Jamstvo:"},
    {"Dodatno", "Web", "Web:"},
    {"Dodatno", "Slika", "Slika:"},
    {"Dodatno", "SlikaMala", "Mala slika:"},
    {"Dodatno", "POSIspisiNazivRobeNaDugmetu", "Ispiši naziv robe na gumbu:", Vrsta::Zastavica},
    {"Dodatno", "POSRedniBrojZaPrikazRobe", "Redni broj za prikaz robe:"},
    {"Dodatno", "Napomena", "Napomena:"},
    {"Dodatno", "Opis1", "Opis 1:"},
    {"Dodatno", "Opis2", "Opis 2:"},
    {"Dodatno", "PorukaKodProdaje", "Poruka kod prodaje:"},
    {"Postavke", "PrikazUCjeniku", "Ne prikazuje se u cjeniku:", Vrsta::Zastavica},
    {"Postavke", "PrikazNaWebu", "Ne prikazuje se na webu:", Vrsta::Zastavica},
    {"Postavke", "PrikazUProdaji", "Ne prikazuje se u prodaji:", Vrsta::Zastavica},
    {"Postavke", "PrikazUPosBlagajni", "Ne prikazuje se u POS blagajni:", Vrsta::Zastavica},
    {"Postavke", "PromjenaCijeneKodProdaje", "Nema promjene cijene kod prodaje:", Vrsta::Zastavica},
    {"Postavke", "PromjenaPopustaKodProdaje", "Nema promjene popusta kod prodaje:", Vrsta::Zastavica},
    {"Postavke", "IspisEtiketa", "Ne ispisuju se etikete:", Vrsta::Zastavica},
    {"Postavke", "NijeUProdaji", "Ne prikazuj u prometu i zaključnom stanju:", Vrsta::Zastavica},
    {"Postavke", "PromjenaIznosaKodProdaje", "Promjena iznosa kod prodaje:", Vrsta::Zastavica},
    {"Postavke", "UnosUDecimalama", "Unos u decimalama:", Vrsta::Zastavica},
    {"Postavke", "DozvoljeniOdlazakUMinus", "Dozvoljen odlazak u minus:", Vrsta::Zastavica},
    {"Postavke", "IspisEtiketaPojedinacno", "Ispis etiketa pojedinačno:", Vrsta::Zastavica},
    {"Postavke", "IspisDeklaracijaPojedinacno", "Ispis deklaracija pojedinačno:", Vrsta::Zastavica},
    {"Postavke", "NeRadiZapisnikOPopustu", "Ne radi zapisnik o popustu:", Vrsta::Zastavica},
    {"Postavke", "ObavezanUnosPoslovnogPartnera", "Obavezan unos poslovnog partnera:", Vrsta::Zastavica},
    {"Međuodnosi", "MedjuodnosOpis", "Opis:"},
    {"Međuodnosi", "MedjuodnosJedinicaMjereID", "Jedinica mjere:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjeJediniceMjere ORDER BY Oznaka"},
    {"Međuodnosi", "MasaPoJediniciMjere", "Masa po jedinici mjere:"},
    {"Međuodnosi", "KoeficijentPoJediniciMjere", "Koeficijent po jedinici mjere:"},
    {"Podjela", "Roba", "Roba:", Vrsta::Zastavica},
    {"Podjela", "Usluga", "Usluga:", Vrsta::Zastavica},
    {"Podjela", "Proizvod", "Proizvod:", Vrsta::Zastavica},
    {"Podjela", "Poluproizvod", "Poluproizvod:", Vrsta::Zastavica},
    {"Podjela", "Repromaterijal", "Repromaterijal:", Vrsta::Zastavica},
    {"Podjela", "TrgovackaRoba", "Trgovačka roba:", Vrsta::Zastavica},
    {"Podjela", "KomisionaRoba", "Komisiona roba:", Vrsta::Zastavica},
    {"Podjela", "OpasnaKemikalija", "Opasna kemikalija:", Vrsta::Zastavica},
    {"Podjela", "OsnovnaRoba", "Osnovna roba:", Vrsta::Zastavica},
    {"Podjela", "IzvedenaRoba", "Izvedena roba:", Vrsta::Zastavica},
    {"Podjela", "Predujam", "Predujam:", Vrsta::Zastavica},
    {"Podjela", "ProizvodPrirast", "Proizvod prirast:", Vrsta::Zastavica},
    {"Podjela", "Vozilo", "Vozilo:", Vrsta::Zastavica},
    {"Podjela", "PosebnaNaknadaZaOkolis", "Posebna naknada za okoliš:", Vrsta::Zastavica},
    {"Podjela", "PosebanPorezNaMotornaVozila", "Poseban porez na motorna vozila:", Vrsta::Zastavica},
    {"Podjela", "TuristickaPristojba", "Turistička pristojba:", Vrsta::Zastavica},
    {"Podjela", "GrupaProizvodaID", "Grupa proizvoda:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM FakturiranjeGrupeProizvoda ORDER BY Naziv"},
    {"Podjela", "KoeficijentGrupeProizvoda", "Koeficijent grupe proizvoda:"},
    {"Ambalaža", "Ambalaza", "Ambalaža:", Vrsta::Zastavica},
    {"Ambalaža", "AmbalazaNaziv", "Naziv ambalaže:"},
    {"Ambalaža", "AmbalazaOpis", "Opis ambalaže:"},
    {"Ambalaža", "AmbalazaIznosPovratneNaknadeEUR", "Povratna naknada (EUR):"},
    {"Ambalaža", "AmbalazaIznosPovratneNaknade", "Povratna naknada u kunama (do 2023.):"},
    {"Ambalaža", "AmbalazaIznosPoticajneNaknade", "Poticajna naknada:"},
    {"Ambalaža", "AmbalazaIznosNaknadeZaZbrinjavanje", "Naknada za zbrinjavanje:"},
    {"Planiranje zaliha", "PlanskaMinimalnaKolicina", "Minimalna količina:"},
    {"Planiranje zaliha", "PlanskaOptimalnaKolicina", "Optimalna količina:"},
    {"Planiranje zaliha", "PlanskaKolicinaZaNarudzbu", "Količina za narudžbu:"},
    {"Planiranje zaliha", "NabavnaCijena", "Nabavna cijena:"},
    {"Planiranje zaliha", "VeleprodajnaMarza", "Veleprodajna marža:"},
    {"Planiranje zaliha", "VeleprodajnaCijena", "Veleprodajna cijena:"},
    {"Planiranje zaliha", "MaloprodajnaMarza", "Maloprodajna marža:"},
    {"Planiranje zaliha", "DobavljacID", "Dobavljač:", Vrsta::Lookup,
     "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"},
    {"Planiranje zaliha", "InicijalnaPozicija", "Inicijalna pozicija:"},
    {"Planiranje zaliha", "UnosPozicije", "Unos pozicije:", Vrsta::Zastavica},
    {"Planiranje zaliha", "UnosSerijskogBroja", "Unos serijskog broja:", Vrsta::Zastavica},
    {"Proizvodnja", "ProizvodnjaJedinicaMjere", "Jedinica mjere proizvodnje:"},
    {"Proizvodnja", "ProizvodnjaPotrebnoVrijeme", "Potrebno vrijeme:"},
    {"Proizvodnja", "ProizvodnjaRokUpotrebe", "Rok upotrebe:"},
    {"Proizvodnja", "ProizvodnjaAutomatskoZaduzenje", "Automatsko zaduženje:", Vrsta::Zastavica},
    {"Proizvodnja", "ProizvodnjaAutomatskoZaduzenjeSklRepro",
     "Automatsko zaduženje skl. repromaterijala:", Vrsta::Zastavica},
    {"Proizvodnja", "NarudzbaProizvodnji", "Narudžba proizvodnji:", Vrsta::Zastavica},
    {"Proizvodnja", "ProizvodnjaDokumentAutomatskogZaduzenjaID",
     "Dokument automatskog zaduženja:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjeDokumenti WHERE Ulazni = 1 AND Dugovni = 1 ORDER BY Naziv"},
    {"Proizvodnja", "POSPrinterNarudzbeKuhinjiID", "Printer narudžbe:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv, NazivPrintera FROM POSPrinteri ORDER BY Oznaka"},
    {"Proizvodnja", "UlazniKaloSusenjaZitaPosto", "Ulazni kalo sušenja žita %:"},
    {"Proizvodnja", "IzlazniKaloSusenjaZitaPosto", "Izlazni kalo sušenja žita %:"},
    {"Proizvodnja", "PostotakOsusenogZita", "Postotak osušenog žita:"},
    {"Proizvodnja", "KaloKodSkladistenja", "Kalo kod skladištenja:"},
    {"Proizvodnja", "KaloKodPripreme", "Kalo kod pripreme:"},
    {"Proizvodnja", "KaloKodPovrata", "Kalo kod povrata:"},
    {"Poseban porez/Neoporezivo", "PosebanPorez", "Poseban porez:", Vrsta::Zastavica},
    {"Poseban porez/Neoporezivo", "NazivPosebnogPoreza1", "Naziv 1:"},
    {"Poseban porez/Neoporezivo", "StopaPosebnogPoreza1", "Stopa 1:"},
    {"Poseban porez/Neoporezivo", "OsnovicaPosebnogPoreza1", "Osnovica 1:"},
    {"Poseban porez/Neoporezivo", "IznosPosebnogPoreza1", "Iznos 1:"},
    {"Poseban porez/Neoporezivo", "NazivPosebnogPoreza2", "Naziv 2:"},
    {"Poseban porez/Neoporezivo", "StopaPosebnogPoreza2", "Stopa 2:"},
    {"Poseban porez/Neoporezivo", "OsnovicaPosebnogPoreza2", "Osnovica 2:"},
    {"Poseban porez/Neoporezivo", "IznosPosebnogPoreza2", "Iznos 2:"},
    {"Poseban porez/Neoporezivo", "NazivPosebnogPoreza3", "Naziv 3:"},
    {"Poseban porez/Neoporezivo", "StopaPosebnogPoreza3", "Stopa 3:"},
    {"Poseban porez/Neoporezivo", "OsnovicaPosebnogPoreza3", "Osnovica 3:"},
    {"Poseban porez/Neoporezivo", "IznosPosebnogPoreza3", "Iznos 3:"},
    {"Poseban porez/Neoporezivo", "FiskalizacijaOslobodenoPlacanjaPDVa",
     "Fiskalizacija F1: oslobođeno plaćanja PDV-a", Vrsta::Zastavica},
    {"Poseban porez/Neoporezivo", "FiskalizacijaPosebanPostupakOporezivanjaMarze",
     "Fiskalizacija F1 i F2: poseban postupak oporezivanja marže", Vrsta::Zastavica},
    {"Poseban porez/Neoporezivo", "FiskalizacijaNePodlijezeOporezivanju", "ne podliježe oporezivanju",
     Vrsta::Zastavica},
    {"Poseban porez/Neoporezivo", "FiskalizacijaPosebanPostupakPutnickeAgencije",
     "Fiskalizacija F2: putničke agencije", Vrsta::Zastavica},
    {"Poseban porez/Neoporezivo", "FiskalizacijaPosebanPostupakUmjetnickaDjela", "umjetnička djela",
     Vrsta::Zastavica},
    {"Poseban porez/Neoporezivo", "FiskalizacijaPosebanPostupakKolekcionarskiPredmeti",
     "kolekcionarski predmeti", Vrsta::Zastavica},
    {"Ostalo", "NeprofitnoKontoID", "Konto prihoda neprofitno:", Vrsta::Lookup,
     "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", "Konto", "Naziv"},
    {"Ostalo", "FisKatalogID", "Opasne kemikalije:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM FisKatalog ORDER BY Naziv"},
};

// The order is a contract with racunajCijene, which uses the same index for this table and for its
// array of results. Swapping two rows here would write, for example, the kuna price into a euro
// column.
const char* const kCijene[][2] = {
    {"Cijena", "HRK"}, {"CijenaSPDV", "HRK"}, {"CijenaEuro", "EUR"}, {"CijenaSPDVEuro", "EUR"}};

// The columns read into the record that the save rules examine. ID is added by hand because it is
// no entry field. The two ProizvodnjaAutomatsko columns are also in kPolja, so the duplicates are
// removed and the first occurrence stays. Both the check before the save and the duplicate search
// after a refused save use this list, so they judge the same record.
QStringList stupciPravila() {
    QStringList s = {"ID", "ProizvodnjaAutomatskoZaduzenje", "ProizvodnjaAutomatskoZaduzenjeSklRepro"};
    for (const Polje& p : kPolja)
        s << p.polje;
    s.removeDuplicates();
    return s;
}

} // namespace

// The order of the steps matters: the pages are laid out from kPolja first, because the picture
// rows, the tag button, the code buttons and the flag handlers look up their controls by name
// afterwards. The query gets its text here, and the field handlers wait in AfterOpen because they
// need the fields of an open query.
TfrmFakturiranjeRobaUsluge::TfrmFakturiranjeRobaUsluge(QWidget* owner, const QString& modul,
                                                       const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, modul), RadnaOrganizacijaID(radnaOrganizacijaID), stranice_(this, pcUnos) {
    setObjectName("frmFakturiranjeRobaUsluge");
    SetCaption("Roba / usluge");
    UseTransactions = true;
    // Read once for the life of the window. Both the calculation of prices and their check at the
    // save use this copy, so the two work with the same conversions.
    Pretvorbe = PretvorbeIzBaze(*qMain->Connection());
    // The question is held as a function and passed to AzurirajVazeciCjenik in qMainAfterPost, so
    // the code that asks does not depend on a message box.
    Pitaj = [](const QString& t) { return framework::AskYesNo(t) == QMessageBox::Yes; };
    // The plain list needs no unit: UpitRobe reads the extra filter's unit only when the counts
    // are asked for, so the text can be set before that unit is known.
    qMain->SQL.SetText(UpitRobe(false));
    // The extra filter's unit: the entity's default sales unit, else none.
    FilterDodatno_PoslovnaJedinicaID = kNemaJedinice;
    // Without a connection or an entity, or when the entity has no default sales unit, the unit's
    // name stays empty. DodatnoFiltriranjeClick takes the empty name as the sign that the extra
    // filter cannot be opened.
    if (auto* conn = qMain->Connection(); conn && !RadnaOrganizacijaID.isEmpty()) {
        ado::TADOQuery pj;
        pj.SetConnection(conn);
        pj.SQL.SetText(
            "SELECT j.ID, j.Naziv FROM RadneOrganizacije r JOIN FakturiranjePoslovneJedinice j ON j.ID = "
            "r.ProdajaDefaultPoslovnaJedinicaID WHERE r.ID = " +
            funkcije::GuidLiteral(RadnaOrganizacijaID));
        pj.Open();
        if (!pj.IsEmpty()) {
            FilterDodatno_PoslovnaJedinicaID = pj.FieldByName("ID").AsString();
            FilterDodatno_PoslovnaJedinicaNaziv = pj.FieldByName("Naziv").AsString();
        }
    }
    // The page name "Osnovno" is tied to the base form's own tab before the fields are laid out.
    // The KPD row below asks for its page by the same name, so the two spellings must agree.
    stranice_.Dodaj("Osnovno", tsOpcenito);
    stranice_.Vezi(dsMain, kPolja);
    lblFilter = Row(pnlUnos, new QLabel);
    lblFilter->setObjectName("lblFilter");
    // The tags: "+" adds a classifier's tags.
    btnDodajTag = new QPushButton("+");
    btnDodajTag->setObjectName("btnDodajTag");
    btnDodajTag->setToolTip("Dodaj tagove");
    btnDodajTag->setAutoDefault(false);
    if (QWidget* tagovi = findChild<QWidget*>("edtTagovi"))
        Row(tagovi->parentWidget(), btnDodajTag);
    framework::On(btnDodajTag, &QPushButton::clicked, this, [this] { btnDodajTagClick(); });
    // KPD codes: the article's on the first page (with the KPD menu), the packaging's on its page.
    const auto kpdRed = [this](QWidget* stranica, const QString& natpis, QLineEdit*& edt, QPushButton*& btn,
                               QLabel*& lbl, const QString& ime) {
        auto* red = new QWidget;
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(natpis));
        edt = new QLineEdit;
        edt->setObjectName("edt" + ime);
        edt->setMaximumWidth(120);
        btn = new QPushButton("...");
        // The last six letters, "Oznaka", are cut off to name the button: "KPDOznaka" gives btnKPD
        // and "AmbalazaKPDOznaka" gives btnAmbalazaKPD. A name passed in with another ending would
        // lose six letters of something else.
        btn->setObjectName("btn" + ime.chopped(6));
        btn->setAutoDefault(false);
        lbl = new QLabel;
        l->addWidget(edt);
        l->addWidget(btn);
        l->addWidget(lbl, 1);
        Row(stranica, red);
        // The layout is returned so that the caller can append to the row. The article's row gets
        // the KPD menu button this way, and the packaging row ignores the result.
        return l;
    };
    QHBoxLayout* kpd =
        kpdRed(stranice_.Stranica("Osnovno"), "KPD oznaka:", edtKPDOznaka, btnKPD, lblKPDNaziv, "KPDOznaka");
    // The entity is passed as a function, not as a value, so the menu reads RadnaOrganizacijaID at
    // the moment it needs it.
    KPD = new KPDIzbornik(*this, pcUnos, [this] { return RadnaOrganizacijaID; });
    kpd->addWidget(KPD->btnKPDIzbornik);
    kpdRed(stranice_.Stranica("Ambalaža"), "KPD oznaka ambalaže:", edtAmbalazaKPDOznaka, btnAmbalazaKPD,
           lblAmbalazaKPDNaziv, "AmbalazaKPDOznaka");
    edtAmbalazaKPDOznaka->setToolTip(
        "Napomena: \r\n22.22.19 Plastika \r\n23.13.11 Staklo \r\n25.92.11 Limenke \r\n");
    framework::On(btnKPD, &QPushButton::clicked, this, [this] { btnKPDClick(false); });
    framework::On(btnAmbalazaKPD, &QPushButton::clicked, this, [this] { btnKPDClick(true); });
    // The result of kpdUpisan is dropped here, because a refused code has already been replaced
    // and reported inside it. The result counts at the save, where false stops the post.
    framework::On(edtKPDOznaka, &QLineEdit::editingFinished, this, [this] { kpdUpisan(false); });
    framework::On(edtAmbalazaKPDOznaka, &QLineEdit::editingFinished, this, [this] { kpdUpisan(true); });
    // The picture and the icon beside their names.
    const auto slikaRed = [this](const QString& ime, QLabel*& img, QPushButton*& odaberi,
                                 QPushButton*& brisi) {
        // The edit is used without a test, so the pages must already hold a control named "edt"
        // plus this column. That is why the lambda may be called only after the fields are laid
        // out, and with a column of kPolja.
        QWidget* edt = findChild<QWidget*>("edt" + ime);
        auto* red = Row(edt->parentWidget(), new QWidget);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        odaberi = new QPushButton("...");
        odaberi->setObjectName("btn" + ime);
        brisi = new QPushButton("X");
        brisi->setObjectName("btn" + ime + "Brisi");
        img = new QLabel;
        img->setObjectName("img" + ime);
        // The label has a fixed size and stretches the picture to it, so the proportions of the
        // file are not kept: a square picture in the 160 by 120 box is shown wider than it is.
        img->setFixedSize(ime == "SlikaMala" ? QSize(32, 32) : QSize(160, 120));
        img->setScaledContents(true);
        for (QPushButton* b : {odaberi, brisi}) {
            b->setAutoDefault(false);
            l->addWidget(b);
        }
        l->addWidget(img);
        l->addStretch();
    };
    slikaRed("Slika", imgSlika, btnSlika, btnSlikaBrisi);
    slikaRed("SlikaMala", imgSlikaMala, btnSlikaMala, btnSlikaMalaBrisi);
    framework::On(btnSlika, &QPushButton::clicked, this, [this] { OdaberiSliku(false); });
    framework::On(btnSlikaMala, &QPushButton::clicked, this, [this] { OdaberiSliku(true); });
    framework::On(btnSlikaBrisi, &QPushButton::clicked, this, [this] { ObrisiSliku(false); });
    framework::On(btnSlikaMalaBrisi, &QPushButton::clicked, this, [this] { ObrisiSliku(true); });
    // The file dialog sits behind a function member, which OdaberiSliku calls. A cancelled dialog
    // returns an empty name, and OdaberiSliku then leaves the article as it was.
    OdaberiDatoteku = [this](const QString& naslov, const QString& filter) {
        return QFileDialog::getOpenFileName(this, naslov, QString(), filter);
    };
    auto* filteri = Row(pnlUnos, new QWidget);
    auto* lf = new QHBoxLayout(filteri);
    lf->setContentsMargins(0, 0, 0, 0);
    btnFiltriraj = new QPushButton("&Filtriraj");
    btnFiltriraj->setObjectName("btnFiltriraj");
    btnFiltriraj->setAutoDefault(false);
    btnDodatno = new QPushButton(QString::fromUtf8("▾"));
    btnDodatno->setObjectName("btnDodatno");
    btnDodatno->setAutoDefault(false);
    // The button is the menu's parent and so deletes it. Setting a menu on a QPushButton does not
    // by itself pass the ownership.
    auto* izbornik = new QMenu(btnDodatno);
    actDodatnoFiltriranje = izbornik->addAction("Dodatno filtriranje");
    actDodatnoFiltriranje->setObjectName("actDodatnoFiltriranje");
    actIspisListeRobeUsluga = izbornik->addAction("Ispis liste robe/usluga");
    actIspisListeRobeUsluga->setObjectName("actIspisListeRobeUsluga");
    btnDodatno->setMenu(izbornik);
    btnVozilo = new QPushButton("&Vozilo");
    btnVozilo->setObjectName("btnVozilo");
    btnKemikalije = new QPushButton("&Kemikalije");
    btnKemikalije->setObjectName("btnKemikalije");
    btnSastavnice = new QPushButton("&Sastavnice");
    btnSastavnice->setObjectName("btnSastavnice");
    lf->addWidget(btnFiltriraj);
    lf->addWidget(btnDodatno);
    // These three start hidden. FormShow decides from the entity's settings which of them appear,
    // so a button added to this list also needs a line there.
    for (QPushButton* b : {btnVozilo, btnKemikalije, btnSastavnice}) {
        b->setAutoDefault(false);
        b->setVisible(false);
        lf->addWidget(b);
    }
    lf->addStretch();
    framework::On(btnVozilo, &QPushButton::clicked, this, [this] { OtvoriDodatnePodatke("VozilaRobe"); });
    framework::On(btnKemikalije, &QPushButton::clicked, this,
                  [this] { OtvoriDodatnePodatke("KemikalijeRobe"); });
    framework::On(btnSastavnice, &QPushButton::clicked, this, [this] { btnSastavniceClick(); });
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    framework::On(actDodatnoFiltriranje, &QAction::triggered, this, [this] { DodatnoFiltriranjeClick(); });
    // The goods list print is the print module's window, opened beside this one.
    framework::On(actIspisListeRobeUsluga, &QAction::triggered, this, [] {
        QWidget* w = framework::FormRegistry::instance().create(
            QStringLiteral("TfrmDijeljeniMaticniIspisListaRobeUsluga"), nullptr, {});
        if (!w)
            throw std::logic_error("TfrmDijeljeniMaticniIspisListaRobeUsluga is not registered");
        framework::izvjestaj::reportEnvironment().openMdiForm(w);
    });
    // The signal is clicked, which QCheckBox sends for a user's action and not when a box is set
    // from code. ZastavicaKliknuta sets and clears other flags of this same list, and with a
    // signal for every change of state those assignments would call it again.
    for (const char* z :
         {"StatusAktivnosti", "TuristickaPristojba", "FiskalizacijaOslobodenoPlacanjaPDVa",
          "FiskalizacijaPosebanPostupakOporezivanjaMarze", "FiskalizacijaNePodlijezeOporezivanju",
          "FiskalizacijaPosebanPostupakPutnickeAgencije", "FiskalizacijaPosebanPostupakUmjetnickaDjela",
          "FiskalizacijaPosebanPostupakKolekcionarskiPredmeti"})
        framework::On(findChild<framework::TDBCheckBox*>(QStringLiteral("chk") + z), &QCheckBox::clicked,
                      this, [this, z] { ZastavicaKliknuta(z); });
    // The handlers are attached at every open, not once, so that the close and reopen in
    // PrimijeniDodatniFilter leaves the fields with working handlers.
    qMain->AfterOpen = [this](ado::TDataSet& d) {
        for (const auto& c : kCijene) {
            const QString stupac = c[0], valuta = c[1];
            d.FieldByName(stupac).OnChange = [this, stupac, valuta](ado::TField&) {
                // The flag is read at the moment of the change, not when the handler is attached,
                // so the handler follows postaviGuard. The last branch serves CijenaSPDVEuro, the
                // one column of kCijene not named before it; a fifth price would need its own
                // branch.
                const bool guard = stupac == "Cijena"       ? CijenaGuard
                                   : stupac == "CijenaSPDV" ? CijenaSPDVGuard
                                   : stupac == "CijenaEuro" ? CijenaEuroGuard
                                                            : CijenaSPDVEuroGuard;
                // A lowered guard lets racunajCijene store its results without each of them
                // starting a new calculation. Typing CijenaEuro, for example, writes three other
                // prices, and their handlers run but stop here.
                if (guard)
                    IzracunajCijenu(stupac, valuta);
            };
        }
        d.FieldByName("KlasifikatorID").OnChange = [this](ado::TField&) { KlasifikatorPromijenjen(); };
        // The VAT box or a classifier's default: the prices are worked again at the new rate.
        d.FieldByName("PorezNaDodanuVrijednostID").OnChange = [this](ado::TField&) { PDVPromijenjen(); };
        d.FieldByName("ProizvodjacID").OnChange = [this](ado::TField&) { ProizvodjacPromijenjen(); };
    };
    // The code buttons: the first free ("S") or the next ("+") code or catalogue code, and
    // the next code among the articles of the chosen classifier.
    const auto gumb = [this](const char* stupac, const char* natpis, const char* ime, const char* hint,
                             std::function<void()> klik) {
        // A column that has no edit on the pages gets no button, and the form still opens. The
        // button is named and placed relative to the edit found here.
        if (QWidget* polje = findChild<QWidget*>(QStringLiteral("edt") + stupac)) {
            QPushButton* b = GumbUzPolje(polje, natpis, ime);
            b->setToolTip(QString::fromUtf8(hint));
            framework::On(b, &QPushButton::clicked, this, std::move(klik));
        }
    };
    // The deposit is judged when Enter is pressed or the box is left, not at every key, so a
    // half-typed amount does not turn the packaging flag on.
    if (auto* e = findChild<QLineEdit*>("edtAmbalazaIznosPovratneNaknadeEUR"))
        connect(e, &QLineEdit::editingFinished, this,
                [this] { framework::Guard([this] { PovratnaNaknadaEURUnesena(); }); });
    gumb("Oznaka", "S", "btnOznakaPrva", "Inicijaliziraj prvu slobodnu oznaku",
         [this] { PostaviOznaku("Oznaka", 1); });
    gumb("Oznaka", "+", "btnOznakaSljedeca", "Inicijaliziraj sljedeću oznaku",
         [this] { PostaviOznaku("Oznaka", 2); });
    gumb("KataloskaOznaka", "S", "btnKataloskaPrva", "Inicijaliziraj prvu slobodnu katalošku oznaku",
         [this] { PostaviOznaku("KataloskaOznaka", 1); });
    gumb("KataloskaOznaka", "+", "btnKataloskaSljedeca", "Inicijaliziraj sljedeću katalošku oznaku",
         [this] { PostaviOznaku("KataloskaOznaka", 2); });
    // The first argument names the field the button stands beside, not the one it fills: this
    // button stands by the classifier and writes Oznaka. PostaviOznaku does not use the mode in
    // this case.
    gumb("KlasifikatorID", "+", "btnOznakaKlasifikatora", "Inicijaliziraj sljedeću oznaku",
         [this] { PostaviOznaku("KlasifikatorID", 2); });
}

// The abort is raised before the row enters edit mode, so a refused user leaves the row untouched.
// Buttons that call qMain->Edit() themselves, such as those for KPD, tags and pictures, also come
// through here and end at the abort before they write a value. In other modules this right is not
// asked for here.
void TfrmFakturiranjeRobaUsluge::qMainBeforeEdit(ado::TDataSet& d) {
    // In production the master data are changed only by users with that right.
    if (FModul == "Proizvodnja" && !ImaPravo(*qMain->Connection(), "MaticniPodaci")) {
        framework::ShowMessage("Nemate prava za izmjenu matičnih podataka.");
        framework::Abort();
    }
    TfrmInheritAzuriranje::qMainBeforeEdit(d);
    // The values are taken while the row still holds what was stored. At the save CijeneZaProvjeru
    // compares them with the edited row to decide whether the prices are to be checked, so this
    // must come before any field is changed.
    cijenePrijeIzmjene_ = CijeneZaPDVRobe(d);
}

// brisanje_ spans three events. Provjeri runs here with the rule that may forbid the deletion, and
// then either Potvrdi in qMainAfterDelete or Odustani in qMainDeleteError ends it. Both endings
// must stay, since a deletion finishes in one or the other. The rule uses the id and the
// connection by reference, so it has to run within this call.
void TfrmFakturiranjeRobaUsluge::qMainBeforeDelete(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
    ado::TADOConnection& veza = *qMain->Connection();
    const QString id = d.FieldByName("ID").AsString();
    brisanje_.Provjeri(veza, [&] { return PravilaRobe(veza).ZabranaBrisanja(id); });
}

// The deletion is confirmed first, so the base handler and whatever it refreshes come after
// brisanje_ has finished.
void TfrmFakturiranjeRobaUsluge::qMainAfterDelete(ado::TDataSet& d) {
    brisanje_.Potvrdi(*qMain->Connection());
    TfrmInheritAzuriranje::qMainAfterDelete(d);
}

// A failed deletion does not reach qMainAfterDelete, so what Provjeri began is given up here. That
// happens before the base handler deals with the error, so it is done even if that handler raises.
void TfrmFakturiranjeRobaUsluge::qMainDeleteError(ado::TDataSet& d, ado::EDatabaseError& e,
                                                  ado::TDataAction& action) {
    brisanje_.Odustani(*qMain->Connection());
    TfrmInheritAzuriranje::qMainDeleteError(d, e, action);
}

void TfrmFakturiranjeRobaUsluge::ProizvodjacPromijenjen() {
    const QString proizvodjac = qMain->FieldByName("ProizvodjacID").AsString();
    // The question comes last in the condition, so it is asked only while the row is being edited
    // and a maker is chosen. Clearing the maker, or answering no, leaves the name, address and
    // country as they are.
    if (!ado::InEditModes(qMain->State()) || proizvodjac.isEmpty() ||
        framework::AskYesNo("Želite inicijalizirati naziv, adresu i zemlju proizvođača?") != QMessageBox::Yes)
        return;
    Upisi(*qMain, PravilaRobe(*qMain->Connection()).PodaciProizvodjaca(proizvodjac));
}

void TfrmFakturiranjeRobaUsluge::PovratnaNaknadaEURUnesena() {
    // A deposit in euro makes the article packaging.
    ado::TField& ambalaza = qMain->FieldByName("Ambalaza");
    // An empty flag counts as not set. When the article is already packaging nothing is written
    // and no message appears, so leaving the box again stays silent. The link works one way:
    // emptying the deposit later does not take the flag off.
    if (!ado::InEditModes(qMain->State()) ||
        qMain->FieldByName("AmbalazaIznosPovratneNaknadeEUR").AsString().trimmed().isEmpty() ||
        (!ambalaza.IsNull() && ambalaza.AsBoolean()))
        return;
    ambalaza.SetAsBoolean(true);
    framework::ShowMessage("Ambalaža je automatski uključena.");
}

// Picks one of the entity's two code prefixes by the article's Repromaterijal flag; an empty flag
// counts as ordinary goods. No entity row gives an empty prefix, and the codes are then numbered
// without one. The flag is read at the moment of the call, so ticking it later does not change a
// code already proposed until a code button is pressed again.
QString TfrmFakturiranjeRobaUsluge::PrefiksOznake() const {
    ado::TADOQuery ro;
    ro.SetConnection(qMain->Connection());
    ro.SQL.SetText(
        "SELECT RobnoPrefiksOznakeKodOtvaranjaNoveRobe, RobnoPrefiksOznakeKodOtvaranjaRepromaterijala FROM "
        "RadneOrganizacije WHERE ID = " +
        funkcije::GuidLiteral(RadnaOrganizacijaID));
    ro.Open();
    if (ro.IsEmpty())
        return {};
    const ado::TField& repro = qMain->FieldByName("Repromaterijal");
    const bool repromaterijal = !repro.IsNull() && repro.AsBoolean();
    return ro
        .FieldByName(repromaterijal ? "RobnoPrefiksOznakeKodOtvaranjaRepromaterijala"
                                    : "RobnoPrefiksOznakeKodOtvaranjaNoveRobe")
        .AsString()
        .trimmed();
}

// Proposes a code for the button pressed and works only while the row is being edited, so a click
// while browsing does not start an edit. Catalogue codes are numbered without the entity's prefix,
// and the other two cases take it from PrefiksOznake.
void TfrmFakturiranjeRobaUsluge::PostaviOznaku(const QString& gumb, int mod) {
    if (!ado::InEditModes(qMain->State()))
        return;
    const PravilaRobe pravila(*qMain->Connection());
    if (gumb == "KataloskaOznaka") {
        qMain->FieldByName("KataloskaOznaka").SetAsString(pravila.SljedecaKataloskaOznaka(mod));
    } else if (gumb == "KlasifikatorID") {
        const QString klasifikator = qMain->FieldByName("KlasifikatorID").AsString();
        // Without a classifier there is no series to continue, so the code already in Oznaka
        // stays.
        if (!klasifikator.isEmpty())
            qMain->FieldByName("Oznaka").SetAsString(
                pravila.SljedecaOznakaKlasifikatora(PrefiksOznake(), klasifikator));
    } else {
        qMain->FieldByName("Oznaka").SetAsString(pravila.SljedecaOznaka(PrefiksOznake(), mod));
    }
}

// Writes the classifier's defaults into the article. The handler also runs for changes made
// outside an edit, and the state test keeps those from writing. When the defaults include a VAT,
// storing it sets off PDVPromijenjen, so the prices are reworked within this same call.
void TfrmFakturiranjeRobaUsluge::KlasifikatorPromijenjen() {
    if (!ado::InEditModes(qMain->State()))
        return;
    const QString klasifikator = qMain->FieldByName("KlasifikatorID").AsString();
    Zapis z = klasifikator.isEmpty()
                  ? Zapis{}
                  : PravilaRobe(*qMain->Connection()).ZadaneVrijednostiKlasifikatora(klasifikator, true);
    // With the classifier cleared the record holds this one key with an empty value. Upisi
    // therefore empties the production order flag and leaves the defaults of the former classifier
    // in the article.
    if (klasifikator.isEmpty())
        z["NarudzbaProizvodnji"] = QString();
    // The tags of the new classifier replace the article's; with none they are cleared.
    Upisi(*qMain, z);
    // A missing key and an empty value mean different things: without the key the KPD boxes are
    // left alone, and with an empty value they are cleared. The boxes are not bound to the row, so
    // they must follow the new KpdID here. Otherwise kpdUpisan would find the old text different
    // from the stored code at the save, take it for typed input and put the old code back.
    if (z.contains("KpdID")) {
        const QString kpd = z.value("KpdID");
        edtKPDOznaka->setText(kpd.isEmpty() ? QString()
                                            : qMain->Connection()
                                                  ->ExecuteScalar("SELECT Oznaka FROM KPD WHERE ID = " +
                                                                  funkcije::GuidLiteral(kpd))
                                                  .toString());
        lblKPDNaziv->setText(kpd.isEmpty() ? QString()
                                           : qMain->Connection()
                                                 ->ExecuteScalar("SELECT Naziv FROM KPD WHERE ID = " +
                                                                 funkcije::GuidLiteral(kpd))
                                                 .toString());
    }
}

void TfrmFakturiranjeRobaUsluge::FormShow() {
    lblFilter->clear();
    TfrmInheritAzuriranje::FormShow();
    prikaziKPD();
    prikaziSlike();
    // The vehicle and chemical data only for an entity that sells vehicles or deals in
    // hazardous chemicals.
    ado::TADOQuery ro;
    ro.SetConnection(qMain->Connection());
    ro.SQL.SetText("SELECT ProdajaVozila, OpasneKemikalije FROM RadneOrganizacije WHERE ID = " +
                   funkcije::GuidLiteral(RadnaOrganizacijaID));
    ro.Open();
    // A missing entity row and an empty column both count as off, so an entity without settings
    // gets neither the vehicle nor the chemicals button.
    const auto ukljuceno = [&ro](const char* stupac) {
        return !ro.IsEmpty() && !ro.FieldByName(stupac).IsNull() && ro.FieldByName(stupac).AsBoolean();
    };
    btnVozilo->setVisible(ukljuceno("ProdajaVozila"));
    btnKemikalije->setVisible(ukljuceno("OpasneKemikalije"));
    // The same setting is used the other way round, so exactly one of the chemicals and bills of
    // materials buttons is shown. An entity without the setting sees the bills of materials.
    btnSastavnice->setVisible(!ukljuceno("OpasneKemikalije"));
    // The price handlers are switched on after the base form has finished its own opening.
    postaviGuard(true);
    // The list shows the article's own columns: the keys of its code lists are no text for
    // a reader (their names are on the pages). The list opens on the active articles. The
    // grid lays its columns out once for both, not once per hidden key and again for the filter.
    qMain->DisableControls();
    // Disabling the controls must be matched by enabling them on both paths. If setting the filter
    // raised an error and this were missed, the grid would stay frozen on a window that is still
    // open.
    try {
        // The test is on the ending of the name in any letter case, so KontoID and KpdID are
        // hidden, and so is the article's own ID. A new column whose name happens to end in "id"
        // would disappear from the list too.
        for (int i = 0; i < qMain->FieldCount(); ++i)
            if (qMain->Fields(i).FieldName().endsWith(QLatin1String("ID"), Qt::CaseInsensitive))
                qMain->Fields(i).SetVisible(false);
        // A set StatusAktivnosti means an inactive article, as its label says, so the value 0
        // selects the active ones.
        PostaviFilter("StatusAktivnosti = 0");
    } catch (...) {
        qMain->EnableControls();
        throw;
    }
    qMain->EnableControls();
}

void TfrmFakturiranjeRobaUsluge::OtvoriDodatnePodatke(const QString& dijalog) {
    // The dialog checks the article's flag and refuses with its message; one that no module
    // registered raises.
    framework::FormRegistry::instance().runDocumentDialog(dijalog, *this, 0);
}

void TfrmFakturiranjeRobaUsluge::btnSastavniceClick() {
    // While browsing, for a product, a semi-product or a derived article: its bills of materials,
    // for one who may enter production.
    if (ado::InEditModes(qMain->State()) || !qMain->Active() || qMain->IsEmpty())
        return;
    // The field is looked up with FindField, so a column that the query does not have counts as a
    // flag that is off and does not raise. An empty value also counts as off.
    const auto zastavica = [this](const char* stupac) {
        const ado::TField* f = qMain->FindField(QLatin1String(stupac));
        return f && !f->IsNull() && f->AsInteger() == 1;
    };
    if (!zastavica("Proizvod") && !zastavica("Poluproizvod") && !zastavica("IzvedenaRoba"))
        return;
    if (!framework::ProvjeriPravoModula(QStringLiteral("Proizvodnja"), QStringLiteral("Pristup"), true))
        return;
    // The new window learns about the article only through these arguments: the module it is to
    // run under and the ID of the current row.
    framework::FormArgs args;
    args.Modul = QStringLiteral("Proizvodnja");
    args.RobaID = qMain->FieldByName("ID").AsString();
    QWidget* w = framework::FormRegistry::instance().create(
        QStringLiteral("TfrmProizvodnjaSastavniceProizvodnje"), nullptr, args);
    if (!w)
        throw std::logic_error("TfrmProizvodnjaSastavniceProizvodnje is not registered");
    framework::izvjestaj::reportEnvironment().openMdiForm(w);
}

// Vehicle data and bills of materials are closed while the row is open for change.
// qMainAfterInsert closes them as well, and qMainAfterPost and qMainAfterCancel open them again,
// so any new way out of an edit must do the same or the buttons stay grey.
void TfrmFakturiranjeRobaUsluge::qMainAfterEdit(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterEdit(d);
    btnVozilo->setEnabled(false);
    btnSastavnice->setEnabled(false);
}

void TfrmFakturiranjeRobaUsluge::qMainAfterCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterCancel(d);
    btnVozilo->setEnabled(true);
    btnSastavnice->setEnabled(true);
}

// Sets the condition and the label together, so the text under the list agrees with what is
// filtered. An empty expression switches the filter off and empties the label. The expression is
// stored before the filter is turned on, so the former condition is not applied in between.
void TfrmFakturiranjeRobaUsluge::PostaviFilter(const QString& izraz) {
    qMain->SetFilter(izraz);
    qMain->SetFiltered(!izraz.isEmpty());
    lblFilter->setText(izraz.isEmpty() ? QString() : "Filter: " + OpisFiltera(izraz));
}

// Builds the list query from kPolja plus the values that are no entry fields: the VAT rate, the
// two KPD keys and their codes. The rate is the one with the latest start that is not in the
// future: with rates starting on 1 January and 1 July, a read in June takes the January one. The
// KPD codes show the state at the time of the read, which is why prikaziKPD looks them up again.
QString TfrmFakturiranjeRobaUsluge::UpitRobe(bool brojevi) const {
    QString s =
        "SELECT " + Stupci(kPolja) +
        ", (SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
        "FakturiranjeRoba.PorezNaDodanuVrijednostID AND s.OdDatuma <= LOCALTIMESTAMP ORDER BY s.OdDatuma "
        "DESC LIMIT 1) AS PorezNaDodanuVrijednostStopa, KpdID, (SELECT k.Oznaka FROM KPD k "
        "WHERE k.ID = FakturiranjeRoba.KpdID) AS KPDOznaka, AmbalazaKpdID, (SELECT k.Oznaka FROM KPD k WHERE "
        "k.ID = "
        "FakturiranjeRoba.AmbalazaKpdID) AS AmbalazaKPDOznaka";
    if (brojevi) {
        // The occurrences in the extra-filter unit's price lists of the home currency and in
        // its bills of materials; read only when the extra filter asks for them, so the plain
        // list stays a read of the article's own columns.
        const QString pj = funkcije::GuidLiteral(FilterDodatno_PoslovnaJedinicaID);
        // The currency may come back empty. The condition below then compares with a typed NULL
        // through IS NOT DISTINCT FROM, which matches lists without a currency, whereas a plain
        // equals sign would match no row.
        const QString valuta = funkcije::IDDomaceValute(*qMain->Connection(), QDateTime::currentDateTime());
        // The three counts are limited to the chosen unit. The two for bills of materials depend
        // on the article's flag: one that is not marked Proizvod gets 0 in that column even if a
        // bill names it. The column names are used by filter expressions, so they cannot be
        // changed here alone.
        s += ", (SELECT COUNT(*) FROM FakturiranjeProdajniCjenikStavke cs JOIN "
             "FakturiranjeProdajniCjenikZaglavlja cz "
             "ON cz.ID = cs.ZaglavljeID WHERE cs.RobaID = FakturiranjeRoba.ID AND cz.PoslovnaJedinicaID = " +
             pj + " AND cz.ValutaID IS NOT DISTINCT FROM " +
             (valuta.isEmpty() ? QStringLiteral("NULL::uuid") : funkcije::GuidLiteral(valuta)) +
             ") AS BrojPojavljivanjaUProdajnomCjeniku"
             ", CASE WHEN FakturiranjeRoba.Proizvod = 1 THEN (SELECT COUNT(*) FROM "
             "ProizvodnjaSastavniceZaglavlja sz "
             "WHERE sz.ProizvodID = FakturiranjeRoba.ID AND sz.PoslovnaJedinicaID = " +
             pj +
             ") ELSE 0 END AS BrojPojavljivanjaUSastavnicamaKaoProizvod"
             ", CASE WHEN FakturiranjeRoba.IzvedenaRoba = 1 THEN (SELECT COUNT(*) FROM "
             "ProizvodnjaSastavniceZaglavlja "
             "sz WHERE sz.ProizvodID = FakturiranjeRoba.ID AND sz.PoslovnaJedinicaID = " +
             pj + ") ELSE 0 END AS BrojPojavljivanjaUSastavnicamaKaoIzvedenaRoba";
    }
    return s + " FROM FakturiranjeRoba ORDER BY Naziv";
}

// Reads the list again for a unit and an option and then filters it. The unit is stored before the
// query text is built, because UpitRobe takes it from the member and not from a parameter.
void TfrmFakturiranjeRobaUsluge::PrimijeniDodatniFilter(const QString& pjID, const QString& pjNaziv,
                                                        DodatniFilter opcija) {
    FilterDodatno_PoslovnaJedinicaID = pjID;
    FilterDodatno_PoslovnaJedinicaNaziv = pjNaziv;
    // The key of the current article is taken before the query closes, since the fields cannot be
    // read afterwards. An empty list gives an empty key and the search below is skipped.
    const QString id = qMain->Active() && !qMain->IsEmpty() ? qMain->FieldByName("ID").AsString() : QString();
    const IzrazDodatnogFiltera izraz = DodatniFilterRobe(opcija, pjNaziv);
    // The old filter is switched off before the new text is opened, because it may name a count
    // column that the plain query does not have.
    qMain->Close();
    qMain->SetFiltered(false);
    // For every option but SviArtikli the counts are read, since the filter may test them. Showing
    // all articles needs no counts and goes back to the lighter query.
    qMain->SQL.SetText(UpitRobe(opcija != DodatniFilter::SviArtikli));
    qMain->Open();
    // The article is searched for while the list is still unfiltered, so it can be found wherever
    // it stands. The filter applied next may still hide it.
    if (!id.isEmpty())
        qMain->Locate("ID", id, {});
    PostaviFilter(izraz.filter);
    // Replaces the label just set by PostaviFilter with the option's own text. The number of
    // records is taken here, after the filter is on, so that it belongs to the filtered list.
    if (!izraz.filter.isEmpty())
        lblFilter->setText(izraz.natpis + " (ukupno: " + QString::number(qMain->RecordCount()) + ")");
}

// An empty unit name means that the entity has no default sales unit. The counts would then have
// no unit to be made for, so the dialog is not opened.
void TfrmFakturiranjeRobaUsluge::DodatnoFiltriranjeClick() {
    if (FilterDodatno_PoslovnaJedinicaNaziv.isEmpty())
        return;
    TfrmFakturiranjeRobaUslugeFilterDodatno dlg(this);
    framework::dialogSeam().showModal(dlg);
}

// The KPD boxes and the pictures are not bound to the row, so they are filled by hand at every
// move. Without this they would keep showing the previous article.
void TfrmFakturiranjeRobaUsluge::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    prikaziKPD();
    prikaziSlike();
}

void TfrmFakturiranjeRobaUsluge::prikaziKPD() {
    // A row being inserted is treated like an empty list and both boxes are cleared. This matters
    // beyond the display: text left from the previous article would be read by kpdUpisan at the
    // save as a code typed for the new one.
    const bool red = qMain->Active() && !qMain->IsEmpty() && qMain->State() != ado::dsInsert;
    // The code and name of the stored KPD row, read by its ID: the register's KPDOznaka column
    // is the code as the list was read, not as the row was saved since.
    const auto prikazi = [&](const char* id, QLineEdit* edt, QLabel* lbl) {
        const QString kpd = red ? qMain->FieldByName(id).AsString() : QString();
        QString oznaka, naziv;
        if (!kpd.isEmpty()) {
            ado::TADOQuery q;
            q.SetConnection(qMain->Connection());
            q.SQL.SetText("SELECT Oznaka, Naziv FROM KPD WHERE ID = :k");
            q.Parameters.ParamByName("k").SetValue(kpd);
            q.Open();
            oznaka = q.FieldByName("Oznaka").AsString();
            naziv = q.FieldByName("Naziv").AsString();
        }
        edt->setText(oznaka);
        lbl->setText(naziv);
    };
    prikazi("KpdID", edtKPDOznaka, lblKPDNaziv);
    prikazi("AmbalazaKpdID", edtAmbalazaKPDOznaka, lblAmbalazaKPDNaziv);
}

// Lets the user pick a KPD code from a list. The query here is also the channel for the answer:
// the lookup moves its current row, so the row it stands on after the dialog is the chosen one.
// The start position set before the dialog works in the same way.
void TfrmFakturiranjeRobaUsluge::btnKPDClick(bool ambalaza) {
    // The codes of the sectors in use (packaging: its three codes), starting on the article's
    // code, else on the entity's activity.
    ado::TADOQuery kpd;
    kpd.SetConnection(qMain->Connection());
    QString sql = "SELECT ID, Sektor, Oznaka, Naziv, NeKoristiSe FROM KPD WHERE ";
    if (ambalaza) {
        // The packaging codes come from the same PravilaRobe list that is used for the warning
        // after a choice, so the list offered and the warning cannot drift apart.
        QStringList k;
        for (const QString& o : PravilaRobe::KPDAmbalaze())
            k << rtl::QuotedStr(o);
        sql += "Oznaka IN (" + k.join(", ") + ")";
    } else {
        sql += "Sektor IN (SELECT Oznaka FROM KPDSektori WHERE isnull(KoristiSe, 0) = 1)";
    }
    kpd.SQL.SetText(sql + " ORDER BY Sektor, Oznaka");
    kpd.Open();
    const char* stupac = ambalaza ? "AmbalazaKpdID" : "KpdID";
    const QString tekuci = qMain->Active() ? qMain->FieldByName(stupac).AsString() : QString();
    if (!tekuci.isEmpty()) {
        kpd.Locate("ID", tekuci, {});
    } else {
        const QString djelatnost =
            qMain->Connection()
                ->ExecuteScalar("SELECT SifraDjelatnosti FROM RadneOrganizacije WHERE ID = " +
                                funkcije::GuidLiteral(RadnaOrganizacijaID))
                .toString();
        // The entity's activity code is turned into a KPD code to start from. When nothing comes
        // back the list simply opens where the query stands.
        const QString oznaka = PravilaRobe::KPDZaSifruDjelatnosti(djelatnost);
        if (!oznaka.isEmpty())
            kpd.Locate("Oznaka", oznaka, {});
    }
    framework::LookupModul = "KPD2025";
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle("KPD 2025");
    dlg.SetLookupDataSet(&kpd);
    // A cancelled dialog changes nothing, and neither does accepting an empty list, which has no
    // row to read from.
    if (framework::ShowModal(dlg) != QDialog::Accepted || kpd.IsEmpty())
        return;
    // The edit starts only after a code is chosen, so just looking at the list does not open the
    // article for change. The call may also abort in qMainBeforeEdit, and that happens before any
    // value is written.
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    const QString oznaka = kpd.FieldByName("Oznaka").AsString();
    // The key goes into the row and the code into the box, so the two agree. When the box is next
    // left, kpdUpisan finds no difference and does nothing.
    qMain->FieldByName(stupac).SetAsString(kpd.FieldByName("ID").AsString());
    (ambalaza ? edtAmbalazaKPDOznaka : edtKPDOznaka)->setText(oznaka);
    (ambalaza ? lblAmbalazaKPDNaziv : lblKPDNaziv)->setText(kpd.FieldByName("Naziv").AsString());
    const QString hijerarhija =
        PravilaRobe(*qMain->Connection()).HijerarhijaKPD(oznaka, kpd.FieldByName("Sektor").AsString());
    if (!hijerarhija.isEmpty())
        framework::ShowMessage(hijerarhija);
    if (ambalaza && !PravilaRobe::KPDAmbalaze().contains(oznaka))
        framework::ShowMessage("Molimo vas da provjerite da li je odabrani KPD za ambalažu dobar!");
    focusNextChild();
}

// Brings the row in line with the code typed into a KPD box. The result true means that box and
// row agree, also when there was nothing to do; false means that the typed code was refused and
// the stored one is back in the box. qMainBeforePost relies on this to stop a save.
bool TfrmFakturiranjeRobaUsluge::kpdUpisan(bool ambalaza) {
    QLineEdit* edt = ambalaza ? edtAmbalazaKPDOznaka : edtKPDOznaka;
    QLabel* lbl = ambalaza ? lblAmbalazaKPDNaziv : lblKPDNaziv;
    const char* stupac = ambalaza ? "AmbalazaKpdID" : "KpdID";
    if (!qMain->Active() || qMain->IsEmpty())
        return true;
    const QString kpd = qMain->FieldByName(stupac).AsString();
    // The stored code is read through the key in the row, not from the KPDOznaka column of the
    // list, which would still hold the old code after a change of the key.
    const QString spremljeno =
        kpd.isEmpty()
            ? QString()
            : framework::Skalar(*qMain->Connection(), "SELECT Oznaka FROM KPD WHERE ID = :k", {{"k", kpd}})
                  .toString();
    const QString upisano = edt->text().trimmed();
    // Leaving the box without a real change ends here. Without this test merely passing through
    // the box would open the article for edit. Spaces around the code do not count as a change.
    if (upisano == spremljeno)
        return true;
    // An emptied box is a valid entry: it removes the code from the article and needs no search in
    // the register.
    if (upisano.isEmpty()) {
        if (!ado::InEditModes(qMain->State()))
            qMain->Edit();
        qMain->FieldByName(stupac).Clear();
        lbl->clear();
        return true;
    }
    const Zapis red = PravilaRobe(*qMain->Connection()).KPDPoOznaci(upisano);
    // The box shows the stored code again before the message: leaving the box for the
    // message finds nothing left to look up.
    if (red.isEmpty()) {
        edt->setText(spremljeno);
        framework::ShowMessage(PravilaRobe::NepoznatiKPD(upisano));
        return false;
    }
    // The rule about sectors in use applies to the article's own code only. A packaging code
    // passes here whatever its sector and is compared with the packaging list further down.
    if (!ambalaza && red.value("SektorUKoristenju") != QLatin1String("1")) {
        edt->setText(spremljeno);
        framework::ShowMessage(PravilaRobe::KPDSektoraIzvanUporabe(upisano, red.value("Sektor")));
        return false;
    }
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    qMain->FieldByName(stupac).SetAsString(red.value("ID"));
    // The box takes the code as the register writes it, so the comparison at the top finds both
    // equal on the next call, for instance during the save.
    edt->setText(red.value("Oznaka"));
    lbl->setText(red.value("Naziv"));
    const QString hijerarhija =
        PravilaRobe(*qMain->Connection()).HijerarhijaKPD(red.value("Oznaka"), red.value("Sektor"));
    if (!hijerarhija.isEmpty())
        framework::ShowMessage(hijerarhija);
    if (ambalaza && !PravilaRobe::KPDAmbalaze().contains(red.value("Oznaka")))
        framework::ShowMessage("Molimo vas da provjerite da li je odabrani KPD za ambalažu dobar!");
    return true;
}

void TfrmFakturiranjeRobaUsluge::btnDodajTagClick() {
    TfrmFakturiranjeDodajTag dlg(this);
    int ishod = 0;
    // An abort is caught first and passed on, so that a deliberate silent stop is not shown to the
    // user as an error in opening the form. Other errors are reported, and the article stays as it
    // was.
    try {
        dlg.RunCreate();
        ishod = framework::ShowModal(dlg);
    } catch (const framework::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Greška u prikazu forme:\r\n" + QString::fromUtf8(e.what()));
        return;
    }
    if (ishod != framework::mrOk)
        return;
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    // The chosen tags are joined to those already there, not put in their place. The field is
    // assigned only when the joined text differs from the present one.
    const QString tagovi = PravilaRobe::DodajTagove(qMain->FieldByName("Tagovi").AsString(), dlg.Tagovi);
    if (tagovi != qMain->FieldByName("Tagovi").AsString())
        qMain->FieldByName("Tagovi").SetAsString(tagovi);
}

// Copies the chosen file into the program's picture folder and stores just the name of the copy in
// the article. Small pictures go to Roba/Ikone/ and others to Roba/. prikaziSlike builds the same
// paths, so a folder changed here must be changed there. The folder is joined to programFolder
// without a separator, which must therefore end with one.
void TfrmFakturiranjeRobaUsluge::OdaberiSliku(bool mala) {
    const QString datoteka =
        OdaberiDatoteku(mala ? "Mala slika" : "Slika", mala ? "bmp slika (*.bmp)" : QString());
    if (datoteka.isEmpty() || (mala && !datoteka.endsWith(".bmp")))
        return;
    const QString podmapa = mala ? "Roba/Ikone/" : "Roba/";
    const QString mapa = framework::izvjestaj::reportEnvironment().programFolder + podmapa;
    // The file is copied before the row is opened for edit, so when the copying raises an error
    // the article has not been touched.
    const QString naziv = PravilaRobe::KopirajSliku(datoteka, mapa);
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    qMain->FieldByName(mala ? "SlikaMala" : "Slika").SetAsString(naziv);
    QPixmap slika(mapa + naziv);
    (mala ? imgSlikaMala : imgSlika)->setPixmap(slika);
    // A picture that cannot be loaded from its new place is reported here, while the user is
    // choosing it. The name is already in the row by then, so cancelling the edit is what brings
    // the old one back.
    if (slika.isNull())
        framework::ShowMessage("Provjerite da li postoji mapa " +
                               framework::izvjestaj::reportEnvironment().programFolder + podmapa.toUpper() +
                               "\r\nAko ne postoji formirajte je.");
}

// Removes the reference only: the field is cleared and the label emptied, while the copied file
// stays in the folder, where another article may use the same name.
void TfrmFakturiranjeRobaUsluge::ObrisiSliku(bool mala) {
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    qMain->FieldByName(mala ? "SlikaMala" : "Slika").Clear();
    (mala ? imgSlikaMala : imgSlika)->clear();
}

void TfrmFakturiranjeRobaUsluge::prikaziSlike() {
    // Pictures that cannot be read are not shown; nothing is reported while moving.
    const QString mapa = framework::izvjestaj::reportEnvironment().programFolder + "Roba/";
    const bool red = qMain->Active() && !qMain->IsEmpty();
    const QString slika = red ? qMain->FieldByName("Slika").AsString() : QString();
    const QString mala = red ? qMain->FieldByName("SlikaMala").AsString() : QString();
    // An unreadable or missing file gives a null pixmap, and setting that also removes the
    // previous article's picture from the label. The subfolder for icons has to match the one
    // OdaberiSliku copies into.
    imgSlika->setPixmap(slika.isEmpty() ? QPixmap() : QPixmap(mapa + slika));
    imgSlikaMala->setPixmap(mala.isEmpty() ? QPixmap() : QPixmap(mapa + "Ikone/" + mala));
}

// The dialog receives the dataset and the label themselves, so it can set the filter and its
// description on this window directly.
void TfrmFakturiranjeRobaUsluge::btnFiltrirajClick() {
    TfrmFakturiranjeRobaUslugeFilter dlg(this, *qMain->Connection(), qMain, lblFilter);
    dlg.RadnaOrganizacijaID = RadnaOrganizacijaID;
    framework::dialogSeam().showModal(dlg);
}

// The four guards are always moved together, because one calculation writes up to three prices in
// both currencies. They are down only while those results are stored.
void TfrmFakturiranjeRobaUsluge::postaviGuard(bool v) {
    CijenaGuard = CijenaSPDVGuard = CijenaEuroGuard = CijenaSPDVEuroGuard = v;
}

// The answer to a price typed by the user. The currency is not needed, since the column name
// already tells which price it is. The calculation itself is in racunajCijene, kept apart so that
// a change of VAT can use it without the jump of the focus that follows here.
bool TfrmFakturiranjeRobaUsluge::IzracunajCijenu(const QString& stupac, const QString& valuta) {
    Q_UNUSED(valuta);
    racunajCijene(stupac);
    if (auto* w = findChild<QWidget*>("edtInicijalnaPozicija"))
        w->setFocus();
    return true;
}

void TfrmFakturiranjeRobaUsluge::PDVPromijenjen() {
    // Without a VAT there is no rate to work at: the save asks for one.
    if (!ado::InEditModes(qMain->State()) || !CijenaGuard ||
        qMain->FieldByName("PorezNaDodanuVrijednostID").AsString().isEmpty())
        return;
    auto broj = [this](const char* c) { return qMain->FieldByName(c).AsFloat(); };
    // One of the four prices has to be held while the rest are worked out at the new rate, and
    // this function names it. An empty name means that there is nothing to start from, and the
    // prices stay as they are.
    const QString stupac = StupacNakonPromjenePDVa(
        {broj("Cijena"), broj("CijenaSPDV"), broj("CijenaEuro"), broj("CijenaSPDVEuro")});
    if (!stupac.isEmpty())
        racunajCijene(stupac);
}

// Works out the other prices from the one named and stores them. The guards go down first and come
// up again on both paths, after success and after an error; left down, they would make later price
// entries stop recalculating without any message.
void TfrmFakturiranjeRobaUsluge::racunajCijene(const QString& stupac) {
    postaviGuard(false);
    try {
        auto broj = [this](const char* c) { return qMain->FieldByName(c).AsFloat(); };
        CijeneRobe c{broj("Cijena"), broj("CijenaSPDV"), broj("CijenaEuro"), broj("CijenaSPDVEuro")};
        // The article's VAT rate valid today, of the chosen output VAT.
        const double stopa =
            StopaPDVaDanas(*qMain->Connection(), qMain->FieldByName("PorezNaDodanuVrijednostID").AsString());
        // Both deposits go into the calculation along with the rate and the conversions.
        // qMainBeforePost passes the same set to its check, so a value added to one call is needed
        // in the other as well.
        c = masterdata::IzracunajCijenu(stupac, c, stopa, broj("AmbalazaIznosPovratneNaknade"),
                                        broj("AmbalazaIznosPovratneNaknadeEUR"), Pretvorbe);
        const double nove[] = {c.Cijena, c.CijenaSPDV, c.CijenaEuro, c.CijenaSPDVEuro};
        // The starting price is skipped, so what the user typed is not replaced by a rounded
        // result. For CijenaEuro, which stands at index 2, the columns at 0, 1 and 3 are written.
        for (int i = 0; i < 4; ++i)
            if (stupac != kCijene[i][0])
                qMain->FieldByName(kCijene[i][0]).SetAsFloat(nove[i]);
    } catch (...) {
        postaviGuard(true);
        throw;
    }
    postaviGuard(true);
}

// Keeps flags that depend on each other in step after a click. A flag set here from code does not
// send clicked, so one click is handled once. Outside an edit nothing is written.
void TfrmFakturiranjeRobaUsluge::ZastavicaKliknuta(const QString& stupac) {
    if (!ado::InEditModes(qMain->State()))
        return;
    auto postavljena = [this](const QString& s) {
        return !qMain->FieldByName(s).IsNull() && qMain->FieldByName(s).AsBoolean();
    };
    // Marking an article inactive also sets the flags listed in PravilaRobe. The reverse is not
    // done: making it active again leaves those flags for the user to change.
    if (stupac == "StatusAktivnosti") {
        if (postavljena(stupac))
            for (const QString& z : PravilaRobe::ZastaviceNeaktivne())
                qMain->FieldByName(z).SetAsBoolean(true);
        return;
    }
    QString kliknuta = stupac;
    if (stupac == "TuristickaPristojba") {
        if (!postavljena(stupac))
            return;
        // A ticked tourist tax first sets the flag for not being subject to taxation, and the rest
        // then runs as if that flag had been clicked. This clears the fiscal flags that exclude
        // it. Unticking the tourist tax has already returned above and changes nothing else.
        kliknuta = "FiskalizacijaNePodlijezeOporezivanju";
        qMain->FieldByName(kliknuta).SetAsBoolean(true);
    }
    for (const QString& z : PravilaRobe::FiskalneZastaviceZaBrisanje(kliknuta))
        qMain->FieldByName(z).SetAsBoolean(false);
}

void TfrmFakturiranjeRobaUsluge::qMainBeforeInsert(ado::TDataSet& d) {
    // Goods stock is kept by triggers: nothing is added while they do not fire.
    framework::dokumentServisi().ProvjeriOkidanjeTrigera();
    // The filter is removed before the new row appears, because an empty row may not meet a
    // condition such as StatusAktivnosti = 0 and would drop out of the list while it is being
    // entered. It is not put back afterwards.
    PostaviFilter(QString());
    TfrmInheritAzuriranje::qMainBeforeInsert(d);
}

void TfrmFakturiranjeRobaUsluge::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    btnVozilo->setEnabled(false);
    btnSastavnice->setEnabled(false);
    ado::TADOQuery ro;
    ro.SetConnection(qMain->Connection());
    ro.SQL.SetText("SELECT RobnoPrefiksOznakeKodOtvaranjaNoveRobe, RobnoDefIspisEtiketaPojedinacno, "
                   "RobnoDefIspisDeklaracijaPojedinacno FROM RadneOrganizacije WHERE ID = " +
                   funkcije::GuidLiteral(RadnaOrganizacijaID));
    ro.Open();
    // The code is only a proposal, and the user may type another. Two workstations can be offered
    // the same one, so it is checked at the save, and qMainPostError handles the case when the
    // database still finds it taken.
    d.FieldByName("Oznaka").SetAsString(PravilaRobe(*qMain->Connection()).SljedecaOznaka(PrefiksOznake()));
    if (!ro.IsEmpty()) {
        // The settings are copied as variants, so an empty setting stays empty and does not become
        // a plain no. When the entity has no row, both fields keep what they had.
        d.FieldByName("IspisEtiketaPojedinacno")
            .SetValue(ro.FieldByName("RobnoDefIspisEtiketaPojedinacno").AsVariant());
        d.FieldByName("IspisDeklaracijaPojedinacno")
            .SetValue(ro.FieldByName("RobnoDefIspisDeklaracijaPojedinacno").AsVariant());
    }
}

// The checks run from the general to the particular: the base form, the triggers, the typed KPD
// codes, the article's rules and last the prices. Each failure aborts, so the row stays open with
// the user's entries. The KPD step must come before the record is read, because it can still
// change the row.
void TfrmFakturiranjeRobaUsluge::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    framework::dokumentServisi().ProvjeriOkidanjeTrigera();
    // A code typed into a KPD box is saved with the row even when the box was not left (the
    // navigator's buttons take no focus); an unknown one stops the save.
    if (!kpdUpisan(false) || !kpdUpisan(true))
        framework::Abort();
    // The record is a copy that is given to the rules and written back near the end. What the
    // rules settle in it therefore reaches the row only after the price check has passed as well.
    Zapis z = Procitaj(d, stupciPravila());
    const QList<Greska> greske =
        PravilaRobe(*qMain->Connection()).ProvjeriSpremanje(z, edtKPDOznaka->text().trimmed());
    if (!greske.isEmpty()) {
        // The form goes to the field of the first error, and then a message is shown for every
        // error that has a text. A rule without a text of its own still stops the save.
        stranice_.PrikaziGresku(greske.first());
        for (const Greska& g : greske)
            if (!g.redak.isEmpty())
                framework::ShowMessage(g.redak);
        framework::Abort();
    }
    auto broj = [&d](const char* c) { return d.FieldByName(c).AsFloat(); };
    // An empty text means that the prices are in order or that no check is due. The stored prices
    // taken in qMainBeforeEdit let CijeneZaProvjeru tell the cases apart. The check uses today's
    // rate, the deposits and Pretvorbe, just as racunajCijene does, so prices worked out on this
    // form are measured by the same values.
    const QString cijene =
        !CijeneZaProvjeru(d, cijenePrijeIzmjene_)
            ? QString()
            : NeuskladjeneCijene(
                  {broj("Cijena"), broj("CijenaSPDV"), broj("CijenaEuro"), broj("CijenaSPDVEuro")},
                  StopaPDVaDanas(*qMain->Connection(), d.FieldByName("PorezNaDodanuVrijednostID").AsString()),
                  broj("AmbalazaIznosPovratneNaknade"), broj("AmbalazaIznosPovratneNaknadeEUR"), Pretvorbe);
    if (!cijene.isEmpty()) {
        // The mismatch concerns several prices, but the form has to lead to one place, so it goes
        // to the euro price with VAT on the first page.
        stranice_.PrikaziGresku({cijene, "Osnovno", "CijenaSPDVEuro"});
        framework::ShowMessage(cijene);
        framework::Abort();
    }
    Upisi(d, z);
    // The state is remembered now because after the post the dataset is no longer in insert or
    // edit, and qMainAfterPost could not tell whether an entry had been saved.
    bioUnos_ = d.State() == ado::dsInsert || d.State() == ado::dsEdit;
}

void TfrmFakturiranjeRobaUsluge::qMainPostError(ado::TDataSet& d, ado::EDatabaseError& e,
                                                ado::TDataAction& action) {
    // Another workstation saved the same code after this save's check: the database refused
    // it, and the user gets the same messages as from the check.
    if (e.category() == ado::ErrorCategory::UniqueViolation) {
        // The search for duplicates runs again on the row that was refused and turns the database
        // error into the messages known from the check. When it finds nothing, some other unique
        // key was hit, and the error goes on to the base handler.
        const QList<Greska> greske =
            PravilaRobe(*qMain->Connection()).Duplikati(Procitaj(d, stupciPravila()));
        if (!greske.isEmpty()) {
            // The cursor is put back to normal before the messages, since the failed save may have
            // left the busy one showing while the user has to answer.
            framework::NormalCursor();
            stranice_.PrikaziGresku(greske.first());
            for (const Greska& g : greske)
                if (!g.redak.isEmpty())
                    framework::ShowMessage(g.redak);
            // The user has already been told, so the post ends as an abort and the database's own
            // error is not shown after it. The row stays open for correction.
            action = ado::daAbort;
            return;
        }
    }
    TfrmInheritAzuriranje::qMainPostError(d, e, action);
}

void TfrmFakturiranjeRobaUsluge::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    btnVozilo->setEnabled(true);
    btnSastavnice->setEnabled(true);
    // The price list is touched only after a post that qMainBeforePost marked as an insert or an
    // edit.
    if (!bioUnos_)
        return;
    // The mark is cleared before the price list is updated, so an error raised there does not
    // leave it set for a later post.
    bioUnos_ = false;
    auto broj = [&d](const char* c) { return d.FieldByName(c).AsFloat(); };
    // The saved prices are handed on for the list valid today, together with the question to the
    // user. They are read from the row after the post, so they are the values that passed the
    // check.
    AzurirajVazeciCjenik(*qMain->Connection(), RadnaOrganizacijaID, d.FieldByName("ID").AsString(),
                         {broj("Cijena"), broj("CijenaSPDV"), broj("CijenaEuro"), broj("CijenaSPDVEuro")},
                         QDate::currentDate(), Pitaj);
}

} // namespace masterdata
