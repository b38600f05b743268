/*
 * Runs the register of business partners: one main query over PoslovniPartneri and three detail
 * queries (bank accounts, sales terms, contacts) that follow the current partner. Tables of Polje
 * describe the columns, and the same table feeds both the SELECT list and the entry boxes of a
 * page. Saving passes the row through PravilaPoslovnogPartnera, which can refuse it or lead to a
 * question, while the FTP password takes its own path through a box that is not bound to the data.
 * Deleting a partner is a sequence on brisanje_, checked before the delete and then either
 * confirmed or given up. FormShow opens the details after the base has done its part and then sets
 * the starting filter.
 */
#include "masterdata/TfrmMaticniPoslovniPartneri.h"

#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TajniStupci.h"
#include "framework/TfrmPorukaInput.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/ERacunRadneOrganizacije.h"
#include "masterdata/FilterRegistra.h"
#include "masterdata/ListaPoslovnihPartnera.h"
#include "masterdata/PravilaPoslovnogPartnera.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "masterdata/SudskiRegistar.h"
#include "masterdata/TfrmDijeljeniMaticniIspisListaPoslovnihPartnera.h"
#include "masterdata/TfrmMaticniPoslovniPartneriFilter.h"
#include "masterdata/TfrmPoslovneJediniceDodaj.h"
#include "masterdata/UslugePartnera.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "shell/CommonForms.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <memory>
#include <tuple>

namespace masterdata {

namespace {

// Shared by the partner's own address, the delivery address and the contacts, so a change to this
// text reaches all three boxes.
const char* const kPostePartnera = "SELECT ID, Broj, Naziv FROM Poste ORDER BY Broj";
const char* const kDrzave = "SELECT ID, Naziv FROM Drzave ORDER BY Naziv";
const char* const kPartneri = "SELECT ID, Naziv1, Naziv2 FROM PoslovniPartneri ORDER BY Naziv1";
const char* const kKonta = "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto";
// The classes are matched by their names, so the documents of a class that is renamed in the data
// drop out of the choice.
const char* const kTillDokumenti =
    "SELECT d.ID, d.Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID "
    "= "
    "d.KlasaID WHERE k.Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi') ORDER BY d.Naziv";

// The partner's fields, on the pages in their order (validations select a page by name).
const Polje kPoljaPartnera[] = {
    {"Osnovno", "Naziv1", "Naziv 1:"},
    {"Osnovno", "Naziv2", "Naziv 2:"},
    {"Osnovno", "SkraceniNaziv", "Kratki naziv:"},
    {"Osnovno", "Oznaka", "Oznaka:"},
    {"Osnovno", "PorezniBroj", "OIB / PDV broj:"},
    {"Osnovno", "MaticniBroj", "Matični broj:"},
    {"Osnovno", "MBS", "MBS:"},
    {"Osnovno", "GLN_broj", "GLN broj:"},
    {"Osnovno", "MIBPG", "MIBPG:"},
    {"Osnovno", "Adresa", "Ulica i broj:"},
    {"Osnovno", "PostaID", "HR PTT broj:", Vrsta::Lookup, kPostePartnera, "Broj", "Naziv"},
    {"Osnovno", "Mjesto", "Mjesto:"},
    {"Osnovno", "DrzavaID", "Država:", Vrsta::Lookup, kDrzave},
    {"Osnovno", "Telefon", "Telefon 1:"},
    {"Osnovno", "Telefon2", "Telefon 2:"},
    {"Osnovno", "Telefax", "Telefax:"},
    {"Osnovno", "EMail", "E-mail:"},
    {"Osnovno", "KontaktOsoba", "Kontakt osoba:"},
    {"Osnovno", "Web", "Web adresa:"},
    {"Osnovno", "OblikRadneOrganizacijeID", "Oblik:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM ObliciRadnihOrganizacija ORDER BY Naziv"},
    {"Osnovno", "DostavaAdresa", "Adresa za dostavu:"},
    {"Osnovno", "DostavaPostaID", "Pošta za dostavu:", Vrsta::Lookup, kPostePartnera, "Broj", "Naziv"},
    {"Osnovno", "DostavaMjesto", "Mjesto za dostavu:"},
    {"Osnovno", "DostavaDrzavaID", "Država za dostavu:", Vrsta::Lookup, kDrzave},
    {"Statusi", "Kupac", "Kupac:", Vrsta::Zastavica},
    {"Statusi", "Dobavljac", "Dobavljač:", Vrsta::Zastavica},
    {"Statusi", "Proizvodjac", "Proizvođač:", Vrsta::Zastavica},
    {"Statusi", "Uvoznik", "Uvoznik:", Vrsta::Zastavica},
    {"Statusi", "Prijevoznik", "Prijevoznik:", Vrsta::Zastavica},
    {"Statusi", "ProracunskaOrganizacija", "Proračunska organizacija:", Vrsta::Zastavica},
    {"Statusi", "NeprofitnaOrganizacija", "Neprofitna organizacija:", Vrsta::Zastavica},
    {"Statusi", "NijeUSustavuPDVa", "Nije u sustavu PDV-a:", Vrsta::Zastavica},
    {"Statusi", "NeDozvoliProdajuNaDokument", "Ne dozvoli prodaju na dokument:", Vrsta::Zastavica},
    {"Statusi", "ProdajaNaOdgodu", "Prodaja na odgodu:", Vrsta::Zastavica},
    {"Statusi", "UgovorniPartner", "Ugovorni partner:", Vrsta::Zastavica},
    {"Statusi", "KupacUljeZaLozenje", "Kupac ulja za loženje:", Vrsta::Zastavica},
    {"Statusi", "KupacPlaviDizel", "Kupac plavog dizela:", Vrsta::Zastavica},
    {"Statusi", "Kategorija1", "Kategorija 1:", Vrsta::Zastavica},
    {"Statusi", "Kategorija2", "Kategorija 2:", Vrsta::Zastavica},
    {"Statusi", "SmjestajnaJedinica", "Smještajna jedinica:", Vrsta::Zastavica},
    {"Statusi", "WebShopKupac", "Web shop kupac:", Vrsta::Zastavica},
    {"Statusi", "StatusNeaktivno", "Poslovni partner je neaktivan:", Vrsta::Zastavica},
    {"Statusi", "PoslovniPartneriStatusiID", "Status partnera:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM PoslovniPartneriStatusi ORDER BY Naziv"},
    {"Statusi", "ObracunPremaNaplacenimNaknadama", "Obračun prema naplaćenim naknadama:", Vrsta::Zastavica},
    {"Statusi", "KupacGradanin", "Kupac građanin:", Vrsta::Zastavica},
    {"Prodaja", "GenUlazaPoslovnaJedinicaID", "Generiranje ulaznih dokumenata zaduženja: PJ", Vrsta::Lookup,
     "SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Prodaja", "GenUlazaProfitniCentarID", "Mjesto troška:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
    {"Prodaja", "KnjizenjeIRANaKupcaID", "Na kupca:", Vrsta::Lookup, kPartneri, "Naziv1"},
    {"Prodaja", "RobnoOtvoreneStavkeZaPPKontoID", "Konto za provjeru otvor. stavki:", Vrsta::Lookup, kKonta,
     "Konto", "Naziv"},
    {"Prodaja", "InitIznosLimita", "Inicijalni iznos limita:"},
    {"Prodaja", "InternaOrganizacijskaJedinica",
     "Interna organizac./poslovna jedinica (dokumenti prodaje se ne fakturiraju)", Vrsta::Zastavica},
    {"Prodaja", "RobnoProdajnaCijenaJeCijenaIzProdajnogCjenika",
     "Prodajna cijena je cijena iz prodajnog cjenika", Vrsta::Zastavica},
    {"Prodaja", "DefPOSNaDokumentDokumentID", "Na dokument:", Vrsta::Lookup, kTillDokumenti},
    {"Prodaja", "OpisNaPOSRacunu", "Opis na POS rn.:"},
    {"Krediti", "KreditiMinimalniIznosMjesecneRate", "Minimalni iznos mjesečne rate:"},
    {"Krediti", "KreditiMaksimalniBrojRata", "Maksimalni broj rata:"},
    {"Krediti", "ProdajaNaKredit", "Omogući prodaju na kredit:", Vrsta::Zastavica},
    {"Dodatno", "PoslovniPartnerNazivDokumenta", "Naziv dokumenta:"},
    {"Dodatno", "PoslovniPartnerOznakaDokumenta", "Broj dokumenta:"},
    {"Dodatno", "UvozERPIraKontoID", "Uvoz podataka iz ERP sustava: IRA konto", Vrsta::Lookup, kKonta,
     "Konto", "Naziv"},
    {"Dodatno", "UvozERPUraKontoID", "URA konto", Vrsta::Lookup, kKonta, "Konto", "Naziv"},
    {"Dodatno", "eVisitorSifraObjekta", "Šifra objekta:"},
    {"Dodatno", "PartnerWebOznaka", "Rentlio: Web oznaka:"},
    {"Napomena", "Napomena", "Napomena:"},
    {"eRačuni", "eRacunKontaktOsoba", "Kontakt osoba:"},
    {"eRačuni", "eRacunKontaktTelefon", "Telefon:"},
    {"eRačuni", "eRacunKontaktEmail", "E-mail"},
    {"eRačuni", "NeSaljiERacune", "Ne šalji e-Račune", Vrsta::Zastavica},
    {"eRačuni", "JavniNarucitelj", "Javni naručitelj", Vrsta::Zastavica},
    {"eRačuni", "InterniIdentifikatorKupca", "Id kupca:"},
    {"eRačuni", "eRacunFTP_server", "Podaci FTP servera za preuzimanje eRačuna: Server"},
    {"eRačuni", "eRacunFTP_user", "Korisnik:"},
    {"eRačuni", "eRacunFTP_port", "Port:"},
    {"eRačuni", "eRacunFTP_passive", "Pasivni način:", Vrsta::Zastavica},
    {"eRačuni", "eRacunFTP_autologin", "Automatska prijava:", Vrsta::Zastavica},
};

// PoslovniPartnerID is absent here because it is a key without an entry box; the query in the
// constructor adds it. The same holds for the two tables below.
const Polje kPoljaRacunaPartnera[] = {
    {"IBAN računi", "BankaID", "Banka:", Vrsta::Lookup, "SELECT ID, Naziv FROM Banke ORDER BY Naziv"},
    {"IBAN računi", "Broj", "IBAN:"},
    {"IBAN računi", "Glavni", "Glavni račun", Vrsta::Zastavica},
};

// The columns OdobreniLimit and OdobreniLimitNaDokument are also found by name when the
// constructor adds the "Inicijaliziraj" buttons. If one is renamed here alone, its box is not
// found there and the button is left out without an error.
const Polje kPoljaUvjeta[] = {
    {"Uvjeti prodaje", "OdDatuma", "Od datuma:", Vrsta::Datum},
    {"Uvjeti prodaje", "DoDatuma", "Do datuma:", Vrsta::Datum},
    {"Uvjeti prodaje", "Oznaka", "Oznaka / Opis:"},
    {"Uvjeti prodaje", "RabatnaSkupinaID", "Rabatna skupina:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM FakturiranjeRabatneSkupineZaglavlja ORDER BY Naziv"},
    {"Uvjeti prodaje", "OdobreniLimit", "Limit za odgodu:"},
    {"Uvjeti prodaje", "RokPlacanja", "Rok plaćanja (dana):"},
    {"Uvjeti prodaje", "PotrebnaDostava", "Potrebna dostava:", Vrsta::Zastavica},
    {"Uvjeti prodaje", "TekstNaRacunu", "Tekst na računu:"},
    {"Uvjeti prodaje", "GodisnjaIzjava", "Godišnja izjava:", Vrsta::Zastavica},
    {"Uvjeti prodaje", "DatumGodisnjeIzjave", "Datum godišnje izjave:", Vrsta::Datum},
    {"Uvjeti prodaje", "ObracunKamata", "Obračun kamata:", Vrsta::Zastavica},
    {"Uvjeti prodaje", "OdobreniLimitNaDokument", "Limit za dokument:"},
    {"Uvjeti prodaje", "OdobreniBrojNeplacenihRacunaNaDokument", "Max. neplać. računa:"},
    {"Uvjeti prodaje", "BrojNarudzbenice", "Broj narudžbenice:"},
    {"Uvjeti prodaje", "BrojUgovora", "Broj ugovora:"},
};

// Several captions differ from the column they fill: Odjel holds the address, Funkcija the place
// and OrganizacijskaJedinica the name of the unit. Mobitel has an empty caption because the one
// before it, "Telefon / Mobitel:", covers both.
const Polje kPoljaKontakata[] = {
    {"Poslovne jedinice / Kontakti", "ImeIPrezime", "Kontakt osoba:"},
    {"Poslovne jedinice / Kontakti", "OrganizacijskaJedinica", "PJ / Naziv:"},
    {"Poslovne jedinice / Kontakti", "Odjel", "Adresa:"},
    {"Poslovne jedinice / Kontakti", "PostalZoneID", "Ptt broj i mjesto:", Vrsta::Lookup, kPostePartnera,
     "Broj", "Naziv"},
    {"Poslovne jedinice / Kontakti", "Funkcija", "Mjesto:"},
    {"Poslovne jedinice / Kontakti", "CountryID", "Država:", Vrsta::Lookup, kDrzave},
    {"Poslovne jedinice / Kontakti", "Napomena", "Napomena:"},
    {"Poslovne jedinice / Kontakti", "Telefon", "Telefon / Mobitel:"},
    {"Poslovne jedinice / Kontakti", "Mobitel", ""},
    {"Poslovne jedinice / Kontakti", "EMail", "E-mail:"},
    {"Poslovne jedinice / Kontakti", "MjesecniLimit", "Mjesečni limit:"},
    {"Poslovne jedinice / Kontakti", "OpisNaPOSRacunu", "Opis na računu:"},
    {"Poslovne jedinice / Kontakti", "Oznaka", "Oznaka za eRačun:"},
    {"Poslovne jedinice / Kontakti", "Prijavljen", "Aktivan:", Vrsta::Zastavica},
    {"Poslovne jedinice / Kontakti", "ZaduzenjePoslovnaJedinicaID", "PJ zaduženja:", Vrsta::Lookup,
     "SELECT ID, Naziv, Oznaka FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :RO ORDER BY "
     "Naziv"},
    {"Poslovne jedinice / Kontakti", "GLN_broj", "GLN broj:"},
};

// The registry name of the till's dialog. The constructor asks with it whether the menu action can
// be offered, and PrikaziLimitNaDokument creates the dialog with it.
const QString kProvjeraPartnera = QStringLiteral("TfrmPOSProvjeraPoslovnogPartnera");

// The columns that qMainBeforePost hands to the rules and writes back afterwards. A rule that
// needs a further column of the row finds it only if it is named here; the country is passed
// separately, by name.
const QStringList kStupciPravila = {
    "ID", "Naziv1", "Naziv2", "SkraceniNaziv", "PorezniBroj", "EMail", "eRacunKontaktEmail"};

} // namespace

TfrmMaticniPoslovniPartneri::TfrmMaticniPoslovniPartneri(QWidget* owner, const QString& modul,
                                                         const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, modul), TrenutnaRadnaOrganizacija(radnaOrganizacijaID),
      stranice_(this, pcUnos) {
    setObjectName("frmMaticniPoslovniPartneri");
    SetCaption("Poslovni partneri");
    UseTransactions = true;
    // Lookup texts in the partner and contact tables contain :RO, so the replacement is registered
    // before the tables are bound to their pages.
    stranice_.Zamjene.insert(":RO", funkcije::GuidLiteral(TrenutnaRadnaOrganizacija));
    // Each column gets the table's name, because Poste is joined below and has an ID too. "ID,
    // Naziv1" becomes "PoslovniPartneri.ID, PoslovniPartneri.Naziv1"; the replacement relies on
    // Stupci separating the names with a comma and one space.
    QString stupci = "PoslovniPartneri." + Stupci(kPoljaPartnera).replace(", ", ", PoslovniPartneri.");
    // The FTP password is withheld from users without the right to the stored credentials:
    // for them the list carries it empty and the box is off, so that they open and save too.
    ado::TADOConnection& conn = *qMain->Connection();
    ImaLozinkuFTP = framework::SmijeTajniStupac(conn, "PoslovniPartneri", "eRacunFTP_pass");
    qMain->SQL.SetText("SELECT " + stupci + ", " +
                       framework::TajniStupac(conn, "PoslovniPartneri", "eRacunFTP_pass") +
                       ", Poste.Broj AS PosteBroj FROM PoslovniPartneri LEFT JOIN "
                       "Poste ON Poste.ID = PoslovniPartneri.PostaID ORDER BY PoslovniPartneri.Naziv1");
    // dsMain is the master of this query and of the next two: their :ID is the key of the current
    // partner, so they follow the list as it moves.
    qRacuni = Query("qRacuni",
                    "SELECT " + Stupci(kPoljaRacunaPartnera) +
                        ", PoslovniPartnerID FROM Racuni WHERE PoslovniPartnerID = :ID ORDER BY Glavni, Broj",
                    dsMain);
    dsRacuni = AddDataSource(qRacuni);
    // Sorted with the latest starting date first, so that the newest terms are at the top of the
    // grid.
    qUvjeti =
        Query("qUvjeti",
              "SELECT " + Stupci(kPoljaUvjeta) +
                  ", PoslovniPartnerID FROM PoslovniPartneriUvjetiProdaje WHERE PoslovniPartnerID = :ID "
                  "ORDER BY OdDatuma DESC",
              dsMain);
    dsUvjeti = AddDataSource(qUvjeti);
    qKontakti = Query("qKontakti",
                      "SELECT " + Stupci(kPoljaKontakata) +
                          ", PoslovniPartnerID FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = :ID "
                          "ORDER BY ImeIPrezime",
                      dsMain);
    dsKontakti = AddDataSource(qKontakti);

    // "Osnovno" is laid on the tab the base already has. The other pages are asked for here,
    // before any field is bound, so that the order of this list settles the order of the tabs;
    // later calls with the same names fetch the pages again.
    stranice_.Dodaj("Osnovno", tsOpcenito);
    for (const char* s : {"Statusi", "IBAN računi", "Prodaja", "Uvjeti prodaje",
                          "Poslovne jedinice / Kontakti", "Krediti", "Dodatno", "Napomena", "eRačuni"})
        stranice_.Stranica(QString::fromUtf8(s));
    stranice_.Vezi(dsMain, kPoljaPartnera);
    const std::initializer_list<framework::TNavigateBtn> gumbi = {
        framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost, framework::nbCancel};
    // Builds a detail page in a fixed order: the grid, the entry boxes, then the navigator. The
    // navigator has just the editing buttons, since moving between rows is done in the grid.
    auto detalj = [&](const char* stranica, ado::TDataSource* ds, const char* grid, const auto& polja) {
        QWidget* s = stranice_.Stranica(QString::fromUtf8(stranica));
        Grid(s, ds, grid);
        stranice_.Vezi(ds, polja);
        Navigator(s, ds, gumbi);
    };
    detalj("IBAN računi", dsRacuni, "grdRacuni", kPoljaRacunaPartnera);
    detalj("Uvjeti prodaje", dsUvjeti, "grdUvjeti", kPoljaUvjeta);
    detalj("Poslovne jedinice / Kontakti", dsKontakti, "grdKontakti", kPoljaKontakata);

    QWidget* eracuni = stranice_.Stranica("eRačuni");
    // Where the FTP password is sent is changed only by those who may change the password.
    for (const char* ime : {"edteRacunFTP_server", "edteRacunFTP_port"})
        if (auto* e = findChild<QWidget*>(QLatin1String(ime))) {
            e->setEnabled(ImaLozinkuFTP);
            if (!ImaLozinkuFTP)
                e->setToolTip(framework::kBezPravaNaTajne);
        }
    // This box is not tied to a column. qMainAfterScroll and qMainAfterInsert set its text and
    // qMainBeforePost stores it, so each path that changes the current partner has to keep it in
    // step.
    edtFTPLozinka = Row(eracuni, new QLineEdit);
    edtFTPLozinka->setObjectName("edtFTPLozinka");
    edtFTPLozinka->setEchoMode(QLineEdit::Password);
    edtFTPLozinka->setPlaceholderText("Lozinka:");
    edtFTPLozinka->setEnabled(ImaLozinkuFTP);
    if (!ImaLozinkuFTP)
        edtFTPLozinka->setToolTip(framework::kBezPravaNaTajne);
    auto* btnPrikazi = Row(eracuni, new QPushButton("Prikaži"));
    btnPrikazi->setEnabled(ImaLozinkuFTP);
    // The password is readable just while the button is held down; releasing it hides the text
    // again.
    connect(btnPrikazi, &QPushButton::pressed, this,
            [this] { edtFTPLozinka->setEchoMode(QLineEdit::Normal); });
    connect(btnPrikazi, &QPushButton::released, this,
            [this] { edtFTPLozinka->setEchoMode(QLineEdit::Password); });
    for (const auto& [stupac, pomoc] : PravilaPoslovnogPartnera::PomociPolja())
        PomocNatpisa(findChild<QWidget*>("edt" + stupac), pomoc);
    // The turnover offered as a limit, beside each of the two limits of the sales conditions.
    for (const auto& [stupac, rijec, ime] :
         {std::tuple{"OdobreniLimit", "odgodu", "btnInicijalizirajLimit"},
          std::tuple{"OdobreniLimitNaDokument", "dokument", "btnInicijalizirajLimitNaDokument"}})
        if (QWidget* polje = findChild<QWidget*>(QStringLiteral("edt") + stupac)) {
            // The column and the word are copied into QStrings that the click handler holds by
            // value, because the loop's variables are gone when the button is pressed. The first
            // pass gives the box edtOdobreniLimit a button that calls InicijalizirajLimit with
            // "OdobreniLimit" and "odgodu".
            QPushButton* b = GumbUzPolje(polje, "Inicijaliziraj", ime);
            const QString c = stupac, r = rijec;
            framework::On(b, &QPushButton::clicked, this, [this, c, r] { InicijalizirajLimit(c, r); });
        }
    btnNovaPoslovnaJedinica = Row(stranice_.Stranica("Poslovne jedinice / Kontakti"), new QPushButton("+"));
    btnNovaPoslovnaJedinica->setObjectName("btnNovaPoslovnaJedinica");
    btnNovaPoslovnaJedinica->setToolTip("Dodavanje nove poslovne jedinice");
    btnNovaPoslovnaJedinica->setAutoDefault(false);
    framework::On(btnNovaPoslovnaJedinica, &QPushButton::clicked, this,
                  [this] { btnNovaPoslovnaJedinicaClick(); });
    btnPoslovneJediniceERacuna =
        Row(stranice_.Stranica("Poslovne jedinice / Kontakti"), new QPushButton("<< Poslovne jedinice "));
    btnPoslovneJediniceERacuna->setObjectName("btnPoslovneJediniceERacuna");
    btnPoslovneJediniceERacuna->setAutoDefault(false);
    framework::On(btnPoslovneJediniceERacuna, &QPushButton::clicked, this,
                  [this] { btnPoslovneJediniceERacunaClick(); });
    btnSudskiRegistar = Row(tsOpcenito, new QPushButton("Sudski registar >"));
    btnSudskiRegistar->setObjectName("btnSudskiRegistar");
    framework::On(btnSudskiRegistar, &QPushButton::clicked, this, [this] { btnSudskiRegistarClick(); });
    lblFilter = Row(pnlUnos, new QLabel);
    lblFilter->setObjectName("lblFilter");
    btnIspis = Row(pnlUnos, new QPushButton("Ispis"));
    btnIspis->setObjectName("btnIspis");
    auto* ispis = new QMenu(btnIspis);
    actIspisListe = ispis->addAction("Ispis liste poslovnih partnera");
    actIspisOmotnice = ispis->addAction("Ispis omotnice za poslovnog partnera");
    framework::On(actIspisListe, &QAction::triggered, this, [this] {
        (new TfrmDijeljeniMaticniIspisListaPoslovnihPartnera(this, *qMain->Connection()))->show();
    });
    framework::On(actIspisOmotnice, &QAction::triggered, this, [this] { IspisOmotnice(); });
    // The menu opens just above the button, at its centre.
    framework::On(btnIspis, &QPushButton::clicked, this, [this, ispis] {
        // The size hint is used because a menu not yet shown has no final height. For a button 80
        // wide and 24 high and a menu 50 high, the point is (40, -50 - 10 - 12) = (40, -72), so
        // the menu ends 22 pixels above the button's top edge.
        ispis->exec(btnIspis->mapToGlobal(
            QPoint(btnIspis->width() / 2, -ispis->sizeHint().height() - 10 - btnIspis->height() / 2)));
    });
    // The till's per-document limit of the current partner, from the list's popup menu (there
    // while the till's dialog is in the program).
    actPrikaziLimit = new QAction("Prikaži limit na dokument", grdMain);
    actPrikaziLimit->setObjectName("actPrikaziLimitNaDokument");
    // When the till's dialog is not registered, the action stays in the menu but cannot be chosen.
    actPrikaziLimit->setEnabled(framework::FormRegistry::instance().hasForm(kProvjeraPartnera));
    // With this policy Qt builds the popup menu from the actions added to the grid, so no handler
    // for the right click is needed.
    grdMain->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdMain->addAction(actPrikaziLimit);
    framework::On(actPrikaziLimit, &QAction::triggered, this, [this] { PrikaziLimitNaDokument(); });
    btnFiltriraj = Row(pnlUnos, new QPushButton("&Filtriraj"));
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    // editingFinished comes on Enter and on leaving the box. The box is made from the PorezniBroj
    // entry of the partner table, so this must stand after the binding of that table. The check
    // runs inside Guard because an exception must not leave a Qt slot.
    connect(findChild<framework::TDBEdit*>("edtPorezniBroj"), &QLineEdit::editingFinished, this,
            [this] { framework::Guard([this] { edtPorezniBrojExit(); }); });

    // Field rules: the e-invoice contact copies the contact while empty; the post office
    // writes its name into the place.
    qMain->AfterOpen = [this](ado::TDataSet& d) {
        // A copy that holds text is left alone, and blanks count as empty. Entering phone 123
        // fills an empty e-invoice phone with 123; changing the phone to 456 later leaves the copy
        // at 123.
        for (const char* s : {"KontaktOsoba", "EMail", "Telefon"})
            d.FieldByName(s).OnChange = [&d](ado::TField& f) {
                ado::TField& e = d.FieldByName(PravilaPoslovnogPartnera::ERacunKopija(f.FieldName()));
                if (e.AsString().trimmed().isEmpty())
                    e.SetAsString(f.AsString());
            };
        // Clearing the post office keeps the place as it is. Choosing another one overwrites the
        // place, including a text typed by hand, and the user can still change it afterwards.
        d.FieldByName("PostaID").OnChange = [this, &d](ado::TField& f) {
            if (f.IsNull())
                return;
            d.FieldByName("Mjesto").SetAsString(qMain->Connection()
                                                    ->ExecuteScalar("SELECT Naziv FROM Poste WHERE ID = " +
                                                                    funkcije::GuidLiteral(f.AsString()))
                                                    .toString());
        };
    };
    // An account of blanks alone is refused like an empty one; Abort stops the post and the row
    // stays in edit.
    qRacuni->BeforePost = [](ado::TDataSet& d) {
        if (d.FieldByName("Broj").AsString().trimmed().isEmpty()) {
            framework::ShowMessage("Morate upisati broj računa.");
            framework::Abort();
        }
    };
    // The rule is asked with both the partner and the contact. Its answer is the reason for a
    // refusal, and an empty answer lets the delete go on.
    qKontakti->BeforeDelete = [this](ado::TDataSet& d) {
        const QString z =
            PravilaPoslovnogPartnera(*qMain->Connection())
                .ZabranaBrisanjaKontakta(qMain->FieldByName("ID").AsString(), d.FieldByName("ID").AsString());
        if (!z.isEmpty()) {
            framework::ShowMessage(z);
            framework::Abort();
        }
    };
}

// Offers the partner's whole turnover as a limit. The value can be written only while the terms
// are being inserted or edited, so outside of that the click does nothing. The caller chooses the
// column; the word passed with it goes into the question, together with the amount and the
// domestic currency of today.
void TfrmMaticniPoslovniPartneri::InicijalizirajLimit(const QString& stupac, const QString& rijec) {
    if (!ado::InEditModes(qUvjeti->State()))
        return;
    const PravilaPoslovnogPartnera pravila(*qMain->Connection());
    const double promet = pravila.UkupanPromet(qMain->FieldByName("ID").AsString());
    const QString pitanje = pravila.PitanjeLimita(
        promet, funkcije::KraticaDomaceValute(*qMain->Connection(), QDateTime::currentDateTime()), rijec);
    // Any answer but Yes leaves the limit unchanged. After Yes the row is still in edit, so the
    // user can correct the amount or cancel it.
    if (framework::AskYesNo(pitanje) == QMessageBox::Yes)
        qUvjeti->FieldByName(stupac).SetAsFloat(promet);
}

void TfrmMaticniPoslovniPartneri::FormShow() {
    lblFilter->clear();
    TfrmInheritAzuriranje::FormShow();
    // The details are opened after the base's FormShow, when the main list they take their :ID
    // from has been dealt with.
    for (ado::TADOQuery* q : {qRacuni, qUvjeti, qKontakti})
        q->Open();
    // The list shows the partner's name, and the four audit columns (when read) as the user's
    // setting says.
    static const QStringList vidljivi = {"Naziv1", "InsertTime", "InsertUser", "UpdateTime", "UpdateUser"};
    {
        // The visibility of all fields is changed within one batch. The braces matter: the batch
        // ends with them, before the grid's columns are counted below.
        const ado::TFieldLayoutBatch jednom(*qMain);
        for (int i = 0; i < qMain->FieldCount(); ++i)
            qMain->Fields(i).SetVisible(vidljivi.contains(qMain->Fields(i).FieldName(), Qt::CaseInsensitive));
    }
    // The count reaches five only when all four audit columns came with the query. With fewer, the
    // user's setting is not applied and the list keeps the columns chosen above.
    if (grdMain->ColumnCount() == vidljivi.size())
        shell::PostaviStupceKorisnika(grdMain, false);
    // Called by hand so that the password box matches the partner on which the window opens. The
    // filter is set last and starts the list with kAktivniPartneri.
    qMainAfterScroll(*qMain);
    PostaviFilter(kAktivniPartneri);
}

// The expression is set before the filter is switched, so that it is not turned on with the
// previous one. FiltriranoPartneri decides whether the expression filters at all, and an
// expression without a description leaves the label empty.
void TfrmMaticniPoslovniPartneri::PostaviFilter(const QString& izraz) {
    qMain->SetFilter(izraz);
    qMain->SetFiltered(FiltriranoPartneri(izraz));
    const QString opis = OpisFiltera(izraz);
    lblFilter->setText(opis.isEmpty() ? QString() : "Filter: " + opis);
}

void TfrmMaticniPoslovniPartneri::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    // The base hands the detail lists' scrolls to this handler too.
    if (&d != qMain || !d.Active() || !ImaLozinkuFTP)
        return;
    // The column holds the hidden form of the password. An empty column is shown as an empty box
    // without calling OtkrijTajnu.
    const QString p = d.FieldByName("eRacunFTP_pass").AsString();
    edtFTPLozinka->setText(p.isEmpty() ? QString() : OtkrijTajnu(p));
}

void TfrmMaticniPoslovniPartneri::qMainBeforeInsert(ado::TDataSet& d) {
    lblFilter->clear();
    TfrmInheritAzuriranje::qMainBeforeInsert(d);
}

void TfrmMaticniPoslovniPartneri::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    // The next code is put in as a proposal that the user may overwrite before saving.
    d.FieldByName("Oznaka").SetAsString(PravilaPoslovnogPartnera(*qMain->Connection()).SljedecaOznaka());
    // The box still shows the password of the partner left behind, and qMainBeforePost would store
    // that text with the new one.
    edtFTPLozinka->clear();
}

// Gives the country's name because the rules tell countries apart by name and not by key. A
// partner without a country gives an empty string and no query is run.
QString TfrmMaticniPoslovniPartneri::nazivDrzave() const {
    const QString id = qMain->FieldByName("DrzavaID").AsString();
    return id.isEmpty()
               ? QString()
               : qMain->Connection()
                     ->ExecuteScalar("SELECT Naziv FROM Drzave WHERE ID = " + funkcije::GuidLiteral(id))
                     .toString();
}

// Runs in stages: the base's checks, the rules over a copy of the row, the question about a
// repeated OIB, and last the password. A refusal at any stage leaves through Abort, so the
// password column is set only when the row is otherwise accepted.
void TfrmMaticniPoslovniPartneri::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    PravilaPoslovnogPartnera pravila(*qMain->Connection());
    Zapis z = Procitaj(d, kStupciPravila);
    const Greska g = pravila.ProvjeriSpremanje(z, nazivDrzave());
    // The record is written back before the result is looked at, so that values the rules changed
    // in it show in the boxes even when the save is refused.
    Upisi(d, z);
    // An empty message means the rules found no error. Another partner with the same OIB is not an
    // error but a question, and any answer except Yes stops the save and leads back to Naziv1 on
    // the first page.
    if (g.redak.isEmpty()) {
        const QString pitanje = pravila.UpozorenjeIstiOIB(z.value("PorezniBroj"), z.value("ID"));
        if (!pitanje.isEmpty() && framework::AskYesNo(pitanje) != QMessageBox::Yes) {
            stranice_.PrikaziGresku({QString(), "Osnovno", "Naziv1"});
            framework::Abort();
        }
    } else {
        // The page and box of the error are brought up before the message, so the user sees the
        // field the text speaks of.
        stranice_.PrikaziGresku(g);
        framework::ShowMessage(g.redak);
        framework::Abort();
    }
    // For a user without the right the box is empty although a password may be stored. Leaving
    // here keeps the column out of the save, so that the emptiness is not taken as a wish to erase
    // it.
    if (!ImaLozinkuFTP)
        return;
    const QString lozinka = edtFTPLozinka->text();
    // An emptied box clears the column to null instead of storing the hidden form of an empty
    // text, which matches the way qMainAfterScroll reads it.
    if (lozinka.isEmpty())
        d.FieldByName("eRacunFTP_pass").Clear();
    else
        d.FieldByName("eRacunFTP_pass").SetAsString(SakrijTajnu(lozinka));
}

// First step of the delete. The check is handed to brisanje_ as a function, so that it runs at the
// moment and under the conditions Provjeri sets. The function refers to local variables and must
// therefore be called before this method returns. One of the two handlers below completes the
// sequence.
void TfrmMaticniPoslovniPartneri::qMainBeforeDelete(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
    ado::TADOConnection& veza = *qMain->Connection();
    const QString id = d.FieldByName("ID").AsString();
    brisanje_.Provjeri(veza, [&] { return PravilaPoslovnogPartnera(veza).ZabranaBrisanja(id); });
}

// The successful end of what qMainBeforeDelete started. It is confirmed on the same connection
// before the base continues with its own work after a delete.
void TfrmMaticniPoslovniPartneri::qMainAfterDelete(ado::TDataSet& d) {
    brisanje_.Potvrdi(*qMain->Connection());
    TfrmInheritAzuriranje::qMainAfterDelete(d);
}

// The other end of the sequence: when the database refuses the delete, the step begun by Provjeri
// is given up first, and the base then handles the error.
void TfrmMaticniPoslovniPartneri::qMainDeleteError(ado::TDataSet& d, ado::EDatabaseError& e,
                                                   ado::TDataAction& action) {
    brisanje_.Odustani(*qMain->Connection());
    TfrmInheritAzuriranje::qMainDeleteError(d, e, action);
}

// Runs on leaving the tax number box and works on the field's value, not on the box's text. An
// empty number passes in silence. The OIB is a Croatian number, so its form is checked just for
// partners whose country counts as Croatian; the search for the same number covers the others too.
void TfrmMaticniPoslovniPartneri::edtPorezniBrojExit() {
    const QString oib = qMain->FieldByName("PorezniBroj").AsString().trimmed();
    if (oib.isEmpty())
        return;
    if (PravilaPoslovnogPartnera::HrvatskiPartner(nazivDrzave()))
        funkcije::ProvjeriOIB(oib, true);
    // This is a notice and stops nothing; the question that can stop a save comes in
    // qMainBeforePost. The partner's own ID goes along so that its own row can be told from the
    // others.
    const QString obavijest = PravilaPoslovnogPartnera(*qMain->Connection())
                                  .ObavijestIstiOIB(oib, qMain->FieldByName("ID").AsString());
    if (!obavijest.isEmpty())
        framework::ShowMessage(obavijest);
}

void TfrmMaticniPoslovniPartneri::btnSudskiRegistarClick() {
    // The filling works on the current row of qMain; the kind passed tells the shared routine that
    // the target is a partner.
    PopuniRedakIzSudskogRegistra(*qMain, VrstaPopune::PoslovniPartner, this);
}

// The request goes by OIB, so without one it ends before the service is called. The service's
// answer is a text for the user, and a blank answer shows nothing.
void TfrmMaticniPoslovniPartneri::btnPoslovneJediniceERacunaClick() {
    const QString oib = qMain->FieldByName("PorezniBroj").AsString().trimmed();
    if (oib.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Oib poslovnog partnera je prazan"));
        return;
    }
    const QString poruka = uslugePartnera().PoslovneJediniceERacuna(oib);
    if (!poruka.trimmed().isEmpty())
        framework::ShowMessage(poruka);
}

void TfrmMaticniPoslovniPartneri::btnNovaPoslovnaJedinicaClick() {
    // Unsaved changes of a contact have to be settled first, because the method ends by writing
    // into that contact. A contact opened for editing but not yet changed does not stand in the
    // way.
    if (ado::InEditModes(qKontakti->State()) && qKontakti->Modified()) {
        framework::ShowMessage("Prvo spremite izmjene o kontaktima.");
        return;
    }
    // Declared outside the try block because the dialog is destroyed at its end, while the new
    // unit's ID is needed after it.
    QString novaJedinica;
    try {
        TfrmPoslovneJediniceDodaj dlg(this, TrenutnaRadnaOrganizacija);
        // The current contact gives the dialog a name to start from and its ID. For a partner
        // without contacts both stay at the dialog's own defaults and the partner alone is passed.
        if (!qKontakti->IsEmpty()) {
            dlg.pjNaziv = qKontakti->FieldByName("OrganizacijskaJedinica").AsString();
            dlg.pjPPKontaktID = qKontakti->FieldByName("ID").AsString();
        }
        dlg.pjPPID = qMain->FieldByName("ID").AsString();
        dlg.pjPPStrogoOgranici = true;
        // Any result other than mrOk ends here, with the contact and the offered units unchanged.
        if (framework::dialogSeam().showModal(dlg) != framework::mrOk)
            return;
        novaJedinica = dlg.pjID;
    } catch (const ado::EAbort&) {
        // EAbort is a silent stop and not an error to report, so it is passed on. This handler
        // must stay ahead of the general one, since the first that matches is taken.
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Greška pri otvaranju forme za unos nove poslovne jedinice!\r\n\r\n" +
                               ado::messageOf(e));
        return;
    }
    // The units offered are read again, and the contact is charged to the new one.
    if (auto* e = findChild<framework::TKWLookupEdit*>("edtZaduzenjePoslovnaJedinicaID");
        e && e->LookupDataSet && e->LookupDataSet->Active())
        e->LookupDataSet->Close(), e->LookupDataSet->Open();
    // The offered units have been read again by now, so the new one can be chosen later even when
    // there is no contact to charge it to.
    if (qKontakti->IsEmpty())
        return;
    // A contact being only viewed is put into edit first, as a field cannot be set otherwise. The
    // row is left in edit, and the new unit is stored when the user posts the contact.
    if (!ado::InEditModes(qKontakti->State()))
        qKontakti->Edit();
    qKontakti->FieldByName("ZaduzenjePoslovnaJedinicaID").SetAsString(novaJedinica);
}

void TfrmMaticniPoslovniPartneri::IspisOmotnice() {
    // The order of the test matters: the partner's ID is read only when there is a row. When the
    // envelope is not written, the report is not finished or shown.
    if (qMain->IsEmpty() ||
        !NapisiOmotnicuPartnera(*qMain->Connection(), qMain->FieldByName("ID").AsString()))
        return;
    framework::izvjestaj::RepEnd(this, false);
}

void TfrmMaticniPoslovniPartneri::PrikaziLimitNaDokument() {
    // The terms are closed and opened again at the end, which does not go together with a row
    // still being edited, so the user is asked to save it first.
    if (ado::InEditModes(qUvjeti->State())) {
        framework::ShowMessage("Prvo spremite izmjene u uvjetima prodaje.");
        return;
    }
    if (qMain->IsEmpty())
        return;
    framework::FormArgs args;
    args.Modul = QStringLiteral("POS blagajna");
    // The dialog learns which partner it is for through this pair: the name of the key and, in the
    // next line, its value.
    args.nazivNacina = QStringLiteral("PoslovniPartnerID");
    args.vrijednostNacina = qMain->FieldByName("ID").AsString();
    // The pointer deletes the dialog when the method ends, even though the window is its Qt
    // parent; a deleted child removes itself from the parent, so it is not deleted twice. If the
    // registry returns something that is not a dialog, or nothing, the cast gives null and no
    // dialog is shown.
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(kProvjeraPartnera, this, args));
    if (auto* d = qobject_cast<QDialog*>(w.get())) {
        // Set before the dialog is shown, since changing a window flag hides a window that is
        // already visible.
        d->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        framework::dialogSeam().showModal(*d);
    }
    // A limit approved there is a new row of the sales terms.
    qUvjeti->Close();
    qUvjeti->Open();
}

// The dialog's result is not read here: it receives both the window and the main dataset and so
// has what it needs to set the filter itself.
void TfrmMaticniPoslovniPartneri::btnFiltrirajClick() {
    TfrmMaticniPoslovniPartneriFilter dlg(this, qMain);
    framework::dialogSeam().showModal(dlg);
}

} // namespace masterdata
