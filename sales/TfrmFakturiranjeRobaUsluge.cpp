/*
 * Runs the article window from one table of fields, which drives the SELECT, the controls on the
 * pages and the columns handed to the save rules. A price edit reaches IzracunajCijenu through the
 * field's OnChange, which rewrites the other three prices while the guards are down. Clicks on the
 * activity, tourist tax and fiscal flags go through ZastavicaKliknuta. A save passes
 * qMainBeforePost, where the rules may refuse it, and then qMainAfterPost, which hands the prices
 * on to the price list; bioUnos_ links the two. The filter and its label are shared with the
 * filter dialog.
 */
#include "sales/TfrmFakturiranjeRobaUsluge.h"
#include "sales/TfrmFakturiranjeRobaUslugeFilter.h"

#include "framework/DialogSeam.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBCheckBox.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "sales/PravilaRobe.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace sales {

namespace {

// Each tax header with its rate valid today.
#define STOPA_DANAS(T)                                                                                       \
    "SELECT z.ID, z.Naziv, (SELECT s.Stopa FROM " T                                                          \
    "Stavke s WHERE s.ZaglavljeID = z.ID AND s.OdDatuma <= getdate() "                                       \
    "ORDER BY s.OdDatuma DESC LIMIT 1) AS Stopa FROM " T "Zaglavlja z"

// Each row gives the page, column and label, then where needed the control kind, the lookup query
// and the columns it shows. The columns must exist in FakturiranjeRoba, since these rows feed both
// the window's SELECT and stupciPravila. Some controls are later found by a prefix plus the column
// name, so renaming a column breaks those searches too. ORDER BY 3 in the tax lookups sorts by the
// rate. Several labels negate the column name: a ticked PrikazUCjeniku means not shown in the
// price list.
const Polje kPolja[] = {
    {"Osnovno", "Oznaka", "Oznaka:"},
    {"Osnovno", "KataloskaOznaka", "Kataloška oznaka:"},
    {"Osnovno", "BarCode", "Bar kod:"},
    {"Osnovno", "Naziv", "Naziv:"},
    {"Osnovno", "Naziv2", "Naziv 2:"},
    {"Osnovno", "Naziv3", "Naziv 3:"},
    {"Osnovno", "JedinicaMjereID", "Jedinica mjere:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjeJediniceMjere ORDER BY Oznaka"},
    {"Osnovno", "KlasifikatorID", "Klasifikator:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Naziv"},
    {"Osnovno", "PorezNaDodanuVrijednostID", "PDV:", Vrsta::Lookup,
     STOPA_DANAS("PoreziNaDodanuVrijednost") " WHERE z.IzlazniPDV = 1 ORDER BY 3", "Naziv", "Stopa"},
    {"Osnovno", "UlazniPorezNaDodanuVrijednostID", "Ulazni pretporez/PDV:", Vrsta::Lookup,
     STOPA_DANAS("PoreziNaDodanuVrijednost") " WHERE z.UlazniPDV = 1 ORDER BY 3", "Naziv", "Stopa"},
    {"Osnovno", "PorezNaPotrosnjuID", "Porez na potrošnju:", Vrsta::Lookup,
     STOPA_DANAS("PoreziNaPotrosnju") " ORDER BY 3", "Naziv", "Stopa"},
    {"Osnovno", "KontoID", "Konto prihoda:", Vrsta::Lookup,
     "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", "Konto", "Naziv"},
    {"Osnovno", "Cijena", "Cijena bez / sa PDV-om: HRK"},
    {"Osnovno", "CijenaSPDV", "HRK s PDV-om"},
    {"Osnovno", "CijenaEuro", "EUR"},
    {"Osnovno", "CijenaSPDVEuro", "EUR s PDV-om"},
    {"Osnovno", "StatusAktivnosti", "Roba/usluga je neaktivna:", Vrsta::Zastavica},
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
    {"Ambalaža", "Ambalaza", "Ambalaža:", Vrsta::Zastavica},
    {"Ambalaža", "AmbalazaNaziv", "Naziv ambalaže:"},
    {"Ambalaža", "AmbalazaOpis", "Opis ambalaže:"},
    {"Ambalaža", "AmbalazaIznosPovratneNaknade", "Povratna naknada HRK:"},
    {"Ambalaža", "AmbalazaIznosPovratneNaknadeEUR", "Povratna naknada EUR:"},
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
    {"Proizvodnja", "KaloKodSkladistenja", "Kalo kod skladištenja:"},
    {"Proizvodnja", "KaloKodPripreme", "Kalo kod pripreme:"},
    {"Proizvodnja", "KaloKodPovrata", "Kalo kod povrata:"},
    {"Poseban porez/Neoporezivo", "PosebanPorez", "Poseban porez:", Vrsta::Zastavica},
    {"Poseban porez/Neoporezivo", "NazivPosebnogPoreza1", "Naziv 1:"},
    {"Poseban porez/Neoporezivo", "StopaPosebnogPoreza1", "Stopa 1:"},
    {"Poseban porez/Neoporezivo", "OsnovicaPosebnogPoreza1", "Osnovica 1:"},
    {"Poseban porez/Neoporezivo", "IznosPosebnogPoreza1", "Iznos 1:"},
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

// The order is fixed: IzracunajCijenu pairs these rows by index with its array of new values, so
// row 0 must stay the kuna price without VAT and row 3 the euro price with VAT.
const char* const kCijene[][2] = {
    {"Cijena", "HRK"}, {"CijenaSPDV", "HRK"}, {"CijenaEuro", "EUR"}, {"CijenaSPDVEuro", "EUR"}};

// Columns copied into the Zapis for PravilaRobe and written back from it. ID is added because
// kPolja lacks it. The two production flags are named here and again in kPolja; removeDuplicates
// keeps the first of each.
QStringList stupciPravila() {
    QStringList s = {"ID", "ProizvodnjaAutomatskoZaduzenje", "ProizvodnjaAutomatskoZaduzenjeSklRepro"};
    for (const Polje& p : kPolja)
        s << p.polje;
    s.removeDuplicates();
    return s;
}

} // namespace

// The base has to be built first, as stranice_ takes its page control and the body uses qMain's
// connection at once. The fields are bound to their pages before the flag check boxes are looked
// up by name.
TfrmFakturiranjeRobaUsluge::TfrmFakturiranjeRobaUsluge(QWidget* owner, const QString& modul,
                                                       const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, modul), RadnaOrganizacijaID(radnaOrganizacijaID), stranice_(this, pcUnos) {
    setObjectName("frmFakturiranjeRobaUsluge");
    SetCaption("Roba / usluge");
    UseTransactions = true;
    Pretvorbe = PretvorbeIzBaze(*qMain->Connection());
    Pitaj = [](const QString& t) { return framework::AskYesNo(t) == QMessageBox::Yes; };
    // The subquery takes the VAT rate in force: rows already begun, newest first, one kept. With
    // rows begun 400 and 30 days ago and one starting tomorrow, it gives the rate of 30 days ago.
    // KpdID, GrupaProizvodaID and KPDOznaka are read although kPolja gives them no control.
    qMain->SQL.SetText(
        "SELECT " + Stupci(kPolja) +
        ", (SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
        "FakturiranjeRoba.PorezNaDodanuVrijednostID AND s.OdDatuma <= LOCALTIMESTAMP ORDER BY s.OdDatuma "
        "DESC LIMIT 1) AS PorezNaDodanuVrijednostStopa, KpdID, GrupaProizvodaID, (SELECT k.Oznaka FROM KPD k "
        "WHERE k.ID = FakturiranjeRoba.KpdID) AS KPDOznaka FROM FakturiranjeRoba ORDER BY Naziv");
    stranice_.Dodaj("Osnovno", tsOpcenito);
    stranice_.Vezi(dsMain, kPolja);
    lblFilter = Row(pnlUnos, new QLabel);
    lblFilter->setObjectName("lblFilter");
    btnFiltriraj = Row(pnlUnos, new QPushButton("&Filtriraj"));
    btnFiltriraj->setObjectName("btnFiltriraj");
    btnFiltriraj->setAutoDefault(false);
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    // These flags have consequences for other flags. Qt emits clicked for a user's click but not
    // for setChecked, so a box that is merely refreshed after ZastavicaKliknuta writes its field
    // does not start the rule again.
    for (const char* z :
         {"StatusAktivnosti", "TuristickaPristojba", "FiskalizacijaOslobodenoPlacanjaPDVa",
          "FiskalizacijaPosebanPostupakOporezivanjaMarze", "FiskalizacijaNePodlijezeOporezivanju",
          "FiskalizacijaPosebanPostupakPutnickeAgencije", "FiskalizacijaPosebanPostupakUmjetnickaDjela",
          "FiskalizacijaPosebanPostupakKolekcionarskiPredmeti"})
        framework::On(findChild<framework::TDBCheckBox*>(QStringLiteral("chk") + z), &QCheckBox::clicked,
                      this, [this, z] { ZastavicaKliknuta(z); });
    // The handlers are attached on each open, when the fields of the result exist. Each lambda
    // holds its own copy of the column and currency, because the loop variables are gone by the
    // time a price changes.
    qMain->AfterOpen = [this](ado::TDataSet& d) {
        for (const auto& c : kCijene) {
            const QString stupac = c[0], valuta = c[1];
            d.FieldByName(stupac).OnChange = [this, stupac, valuta](ado::TField&) {
                // The guard is read when the price changes, not when the handler is attached, so
                // postaviGuard takes effect at once on handlers already in place.
                const bool guard = stupac == "Cijena"       ? CijenaGuard
                                   : stupac == "CijenaSPDV" ? CijenaSPDVGuard
                                   : stupac == "CijenaEuro" ? CijenaEuroGuard
                                                            : CijenaSPDVEuroGuard;
                if (guard)
                    IzracunajCijenu(stupac, valuta);
            };
        }
    };
}

// The guards are raised again, so a window shown anew starts with its price rules on.
// StatusAktivnosti marks an inactive article, hence 0 selects the active ones.
void TfrmFakturiranjeRobaUsluge::FormShow() {
    lblFilter->clear();
    TfrmInheritAzuriranje::FormShow();
    Columns(qMain, {{"ID", ""}});
    postaviGuard(true);
    PostaviFilter("StatusAktivnosti = 0");
}

// Keeps the filter and the label in step. An empty expression switches filtering off and empties
// the label; "StatusAktivnosti = 0" gives "Filter: StatusAktivnosti = 0".
void TfrmFakturiranjeRobaUsluge::PostaviFilter(const QString& izraz) {
    qMain->SetFilter(izraz);
    qMain->SetFiltered(!izraz.isEmpty());
    lblFilter->setText(izraz.isEmpty() ? QString() : "Filter: " + izraz);
}

// The dialog gets the data set and the label to work on, and nothing is read back from it after it
// closes.
void TfrmFakturiranjeRobaUsluge::btnFiltrirajClick() {
    TfrmFakturiranjeRobaUslugeFilter dlg(this, *qMain->Connection(), qMain, lblFilter);
    dlg.RadnaOrganizacijaID = RadnaOrganizacijaID;
    framework::dialogSeam().showModal(dlg);
}

// The guards move together. Lowering just the edited price's guard would not do, since the rule
// writes the other three columns and each write would start a calculation of its own.
void TfrmFakturiranjeRobaUsluge::postaviGuard(bool v) {
    CijenaGuard = CijenaSPDVGuard = CijenaEuroGuard = CijenaSPDVEuroGuard = v;
}

// Recalculates from the price named by stupac: reads the four prices, the VAT rate and the two
// deposit amounts from the current row, lets the free function of the same name work out the set,
// and writes the result back. The row must be in insert or edit mode.
bool TfrmFakturiranjeRobaUsluge::IzracunajCijenu(const QString& stupac, const QString& valuta) {
    Q_UNUSED(valuta);
    postaviGuard(false);
    try {
        auto broj = [this](const char* c) { return qMain->FieldByName(c).AsFloat(); };
        CijeneRobe c{broj("Cijena"), broj("CijenaSPDV"), broj("CijenaEuro"), broj("CijenaSPDVEuro")};
        // The article's VAT rate valid today, of the chosen output VAT.
        const QString pdv = qMain->FieldByName("PorezNaDodanuVrijednostID").AsString();
        const double stopa =
            pdv.isEmpty() ? 0
                          : qMain->Connection()
                                ->ExecuteScalar(
                                    "SELECT Stopa FROM PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = " +
                                    funkcije::GuidLiteral(pdv) +
                                    " AND OdDatuma <= getdate() ORDER BY OdDatuma DESC LIMIT 1")
                                .toDouble();
        // The sales:: prefix is needed, because inside the class the bare name finds this method
        // and hides the free function.
        c = sales::IzracunajCijenu(stupac, c, stopa, broj("AmbalazaIznosPovratneNaknade"),
                                   broj("AmbalazaIznosPovratneNaknadeEUR"), Pretvorbe);
        const double nove[] = {c.Cijena, c.CijenaSPDV, c.CijenaEuro, c.CijenaSPDVEuro};
        // The edited column is skipped, so what the user typed is not replaced by a calculated
        // value. For stupac "CijenaSPDV" the loop writes rows 0, 2 and 3 and leaves row 1.
        for (int i = 0; i < 4; ++i)
            if (stupac != kCijene[i][0])
                qMain->FieldByName(kCijene[i][0]).SetAsFloat(nove[i]);
    } catch (...) {
        // A failed query or field write must not leave the guards down, or later price edits would
        // be ignored until the window is shown again.
        postaviGuard(true);
        throw;
    }
    postaviGuard(true);
    if (auto* w = findChild<QWidget*>("edtInicijalnaPozicija"))
        w->setFocus();
    return true;
}

// Applies the consequences of a flag click. It reads the new state from the field, so it relies on
// the check box having stored its value before this runs. Outside insert or edit mode a click
// changes nothing.
void TfrmFakturiranjeRobaUsluge::ZastavicaKliknuta(const QString& stupac) {
    if (!ado::InEditModes(qMain->State()))
        return;
    auto postavljena = [this](const QString& s) {
        return !qMain->FieldByName(s).IsNull() && qMain->FieldByName(s).AsBoolean();
    };
    // Marking an article inactive also sets the flags that ZastaviceNeaktivne lists. Unmarking it
    // leaves those flags as they are.
    if (stupac == "StatusAktivnosti") {
        if (postavljena(stupac))
            for (const QString& z : PravilaRobe::ZastaviceNeaktivne())
                qMain->FieldByName(z).SetAsBoolean(true);
        return;
    }
    QString kliknuta = stupac;
    // Ticking the tourist tax sets FiskalizacijaNePodlijezeOporezivanju and then goes on as if
    // that flag had been clicked, so the flags that clash with it are cleared as well. Unticking
    // it ends here and leaves the fiscal flag set.
    if (stupac == "TuristickaPristojba") {
        if (!postavljena(stupac))
            return;
        kliknuta = "FiskalizacijaNePodlijezeOporezivanju";
        qMain->FieldByName(kliknuta).SetAsBoolean(true);
    }
    for (const QString& z : PravilaRobe::FiskalneZastaviceZaBrisanje(kliknuta))
        qMain->FieldByName(z).SetAsBoolean(false);
}

// The filter goes before the row is added, as a new row without StatusAktivnosti could fall
// outside the condition. It is not restored afterwards, so inactive articles stay in view until a
// filter is set again.
void TfrmFakturiranjeRobaUsluge::qMainBeforeInsert(ado::TDataSet& d) {
    PostaviFilter(QString());
    TfrmInheritAzuriranje::qMainBeforeInsert(d);
}

// Proposes the next code and the defaults from the settings of the entity in use. With no such row
// the code is still proposed, from an empty prefix, and the two print flags are left alone.
void TfrmFakturiranjeRobaUsluge::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    ado::TADOQuery ro;
    ro.SetConnection(qMain->Connection());
    ro.SQL.SetText("SELECT RobnoPrefiksOznakeKodOtvaranjaNoveRobe, RobnoDefIspisEtiketaPojedinacno, "
                   "RobnoDefIspisDeklaracijaPojedinacno FROM RadneOrganizacije WHERE ID = " +
                   funkcije::GuidLiteral(RadnaOrganizacijaID));
    ro.Open();
    d.FieldByName("Oznaka").SetAsString(
        PravilaRobe(*qMain->Connection())
            .SljedecaOznaka(ro.IsEmpty()
                                ? QString()
                                : ro.FieldByName("RobnoPrefiksOznakeKodOtvaranjaNoveRobe").AsString()));
    if (!ro.IsEmpty()) {
        d.FieldByName("IspisEtiketaPojedinacno")
            .SetValue(ro.FieldByName("RobnoDefIspisEtiketaPojedinacno").AsVariant());
        d.FieldByName("IspisDeklaracijaPojedinacno")
            .SetValue(ro.FieldByName("RobnoDefIspisDeklaracijaPojedinacno").AsVariant());
    }
}

// The row is copied to a Zapis, checked, and copied back once no error is left, so changes the
// rules make to z reach the row only in an accepted save.
void TfrmFakturiranjeRobaUsluge::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    Zapis z = Procitaj(d, stupciPravila());
    const QList<Greska> greske = PravilaRobe(*qMain->Connection()).ProvjeriSpremanje(z, QString());
    if (!greske.isEmpty()) {
        // The first error decides which page and field are shown, but the texts of the others
        // follow as well. An error without text shows no message and still stops the save.
        stranice_.PrikaziGresku(greske.first());
        for (const Greska& g : greske)
            if (!g.redak.isEmpty())
                framework::ShowMessage(g.redak);
        framework::Abort();
    }
    Upisi(d, z);
    // Noted here because the state is still insert or edit; after the save qMainAfterPost could no
    // longer tell.
    bioUnos_ = d.State() == ado::dsInsert || d.State() == ado::dsEdit;
}

// Works on a row already stored, so a refused save does not touch the price list. The flag is
// cleared before the update and does not stay set if that throws.
void TfrmFakturiranjeRobaUsluge::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    if (!bioUnos_)
        return;
    bioUnos_ = false;
    auto broj = [&d](const char* c) { return d.FieldByName(c).AsFloat(); };
    // The prices go by position: kuna without and with VAT, then euro without and with VAT.
    AzurirajVazeciCjenik(*qMain->Connection(), RadnaOrganizacijaID, d.FieldByName("ID").AsString(),
                         {broj("Cijena"), broj("CijenaSPDV"), broj("CijenaEuro"), broj("CijenaSPDVEuro")},
                         QDate::currentDate(), Pitaj);
}

} // namespace sales
