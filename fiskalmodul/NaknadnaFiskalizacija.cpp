/*
 * Finds receipts that have no JIR yet, sends them again and shows the outcome in a dialog. The
 * worker class builds the selection for the module, loads the list, closes invoices that are still
 * open, sends receipt by receipt and reports those older than a day. The dialog creates a fresh
 * worker from its filter controls when it needs one, but keeps the loaded list itself. A check
 * must come before a run, because the run sends the list of the last check. After a run the list
 * is loaded again, so what remains in it is what did not go through.
 */
#include "fiskalmodul/NaknadnaFiskalizacija.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "fiskal/TFiskalizacija.h"
#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/KWFProgress.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/IzvozRacuna.h"
#include "funkcije/Numeracija.h"
#include "net/ApiWelmoWebConnectionThread.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fiskalmodul {

namespace {

const QString kNultiKljuc = QStringLiteral("00000000-0000-0000-0000-000000000000");

// A key counts as empty when it is blank or all zeros, with or without braces, so
// "{00000000-0000-0000-0000-000000000000}" is empty too.
bool prazanKljuc(const QString& k) {
    QString s = k.trimmed();
    s.remove('{').remove('}');
    return s.isEmpty() || s.compare(kNultiKljuc, Qt::CaseInsensitive) == 0;
}

} // namespace

NaknadnaFiskalizacija::NaknadnaFiskalizacija(ado::TADOConnection& veza, fiskal::TKWF& kwf, QString modul,
                                             QString ro)
    : veza_(veza), kwf_(kwf), modul_(std::move(modul)), ro_(std::move(ro)) {}

// Returns the selection for the module. Both texts deliver the same column names, so Ucitaj reads
// them with one loop; a column changed in one must be changed in the other. A null parameter for
// the unit or the register switches that condition off. An entity without
// DatumPrimjeneFiskalizacije yields no rows, since a comparison with null is never true.
QString NaknadnaFiskalizacija::SelekcijaSQL() const {
    // Register receipts qualify only when they already carry FisZastitniKodIzdavatelja and have no
    // RNProizvodID. This text has no :Ignore parameter, so ignoreID has no effect here.
    if (ZaBlagajnu())
        return "SELECT PJ.FiskalnaOznakaPJ AS OznakaProstora, B.FiskalnaOznakaBlagajne AS OznakaUredjaja, "
               "Z.Broj, Z.Datum,"
               " Z.ID, Z.FisDatumVrijemeIzdavanja, Z.PoslovnaJedinicaID, PJ.Naziv AS NazivPJ,"
               " Z.GeneriranFakturiranjeZaglavljaID, Z.BrojPratecegDokumenta"
               " FROM POSBlagajnaZaglavlja Z"
               " JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = Z.PoslovnaJedinicaID"
               " JOIN POSBlagajnaBlagajne B ON B.ID = Z.PosBlagajnaBlagajnaID"
               " JOIN RadneOrganizacije RO ON RO.ID = Z.RadnaOrganizacijaID"
               " WHERE Z.RadnaOrganizacijaID = :RO AND Z.Datum >= RO.DatumPrimjeneFiskalizacije"
               " AND coalesce(B.FiskalnaOznakaBlagajne, '') <> '' AND coalesce(PJ.FiskalnaOznakaPJ, '') <> ''"
               " AND coalesce(PJ.FisOznakaZatvaranja, '') = '' AND coalesce(Z.FisJIR, '') = ''"
               " AND trim(coalesce(Z.FisZastitniKodIzdavatelja, '')) <> '' AND Z.RNProizvodID IS NULL"
               " AND (CAST(:PJ AS uuid) IS NULL OR Z.PoslovnaJedinicaID = :PJ)"
               " AND (CAST(:Uredjaj AS uuid) IS NULL OR Z.PosBlagajnaBlagajnaID = :Uredjaj)"
               " ORDER BY PJ.FiskalnaOznakaPJ, B.FiskalnaOznakaBlagajne, Z.Broj";
    // Invoices have no linked document, so the zero key and the null number stand in for those
    // columns and keep Fiskaliziraj from copying fiscal data. A document of the class 'Gotovinski
    // računi' qualifies once its five payment amounts are not null; a document kind with
    // OmogucenaProdajaNaTransakcijski = 1 qualifies without that test.
    return "SELECT PJ.FiskalnaOznakaPJ AS OznakaProstora, D.FiskalnaOznakaBlagajne AS OznakaUredjaja, "
           "Z.Broj, Z.Datum,"
           " Z.ID, Z.FisDatumVrijemeIzdavanja, Z.PoslovnaJedinicaID, PJ.Naziv AS NazivPJ,"
           " '00000000-0000-0000-0000-000000000000' AS GeneriranFakturiranjeZaglavljaID,"
           " CAST(NULL AS integer) AS BrojPratecegDokumenta"
           " FROM FakturiranjeZaglavlja Z"
           " JOIN RadneOrganizacije RO ON RO.ID = Z.RadnaOrganizacijaID"
           " JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = Z.PoslovnaJedinicaID"
           " JOIN FakturiranjeDokumenti D ON D.ID = Z.DokumentFakturiranjaID"
           " JOIN FakturiranjeKlaseDokumenata K ON K.ID = D.KlasaID"
           " WHERE Z.RadnaOrganizacijaID = :RO AND Z.Datum >= RO.DatumPrimjeneFiskalizacije"
           " AND coalesce(D.FiskalnaOznakaBlagajne, '') <> '' AND coalesce(PJ.FiskalnaOznakaPJ, '') <> ''"
           " AND coalesce(PJ.FisOznakaZatvaranja, '') = '' AND coalesce(Z.FisJIR, '') = ''"
           " AND ((K.Naziv = 'Gotovinski računi' AND Z.Gotovina IS NOT NULL AND Z.Kartice IS NOT NULL"
           " AND Z.Kredit IS NOT NULL AND Z.Cekovi IS NOT NULL AND Z.Ostalo IS NOT NULL)"
           " OR coalesce(D.OmogucenaProdajaNaTransakcijski, 0) = 1)"
           " AND (CAST(:PJ AS uuid) IS NULL OR Z.PoslovnaJedinicaID = :PJ)"
           " AND (CAST(:Uredjaj AS uuid) IS NULL OR Z.DokumentFakturiranjaID = :Uredjaj)"
           " AND (CAST(:Ignore AS uuid) IS NULL OR Z.ID <> :Ignore)"
           " ORDER BY PJ.FiskalnaOznakaPJ, D.FiskalnaOznakaBlagajne, Z.Broj";
}

std::vector<RacunBezJIR> NaknadnaFiskalizacija::Ucitaj() const {
    ado::TADOQuery q;
    q.SetConnection(&veza_);
    q.SQL.SetText(SelekcijaSQL());
    // A blank key must reach the database as null: an empty string cannot be cast to uuid, and
    // null is what turns the condition off.
    const auto kljuc = [](const QString& k) { return k.trimmed().isEmpty() ? QVariant() : QVariant(k); };
    q.Parameters.ParamByName("RO").SetValue(ro_);
    q.Parameters.ParamByName("PJ").SetValue(kljuc(PoslovnaJedinicaID));
    q.Parameters.ParamByName("Uredjaj").SetValue(kljuc(BlagajnaID));
    // The parameter exists in the invoice text only, so it is looked up with FindParam instead of
    // being assumed.
    if (ado::TParameter* p = q.Parameters.FindParam("Ignore"))
        p->SetValue(kljuc(ignoreID));
    q.Open();
    std::vector<RacunBezJIR> out;
    for (q.First(); !q.Eof(); q.Next()) {
        RacunBezJIR r;
        r.ID = q.FieldByName("ID").AsString();
        r.OznakaProstora = q.FieldByName("OznakaProstora").AsString();
        r.OznakaUredjaja = q.FieldByName("OznakaUredjaja").AsString();
        r.Broj = q.FieldByName("Broj").AsInteger();
        // A receipt is listed at the time it was issued; one without it at its document date.
        const ado::TField& izdan = q.FieldByName("FisDatumVrijemeIzdavanja");
        r.Datum = izdan.IsNull() ? q.FieldByName("Datum").AsDateTime() : izdan.AsDateTime();
        r.PoslovnaJedinicaID = q.FieldByName("PoslovnaJedinicaID").AsString();
        r.NazivPJ = q.FieldByName("NazivPJ").AsString();
        r.GeneriranFakturiranjeZaglavljaID = q.FieldByName("GeneriranFakturiranjeZaglavljaID").AsString();
        r.BrojPratecegDokumenta = q.FieldByName("BrojPratecegDokumenta").AsInteger();
        out.push_back(r);
    }
    return out;
}

// Sends the receipts one after the other and returns how many went through. A receipt that fails
// is logged or skipped and the run goes on with the next. The list should come grouped by unit, as
// Ucitaj orders it, or the certificates are read more often than needed.
int NaknadnaFiskalizacija::Fiskaliziraj(const std::vector<RacunBezJIR>& racuni) {
    const QString prefiks = ZaBlagajnu() ? QStringLiteral("POSBlagajna") : QStringLiteral("Fakturiranje");
    // The status is looked up once for the run. When it is not found the closing statement below
    // receives null, and its coalesce leaves the document's present status as it is.
    QString statusZ;
    if (!ZaBlagajnu())
        statusZ = funkcije::DajIDStatusaKnjizenja(veza_, QStringLiteral("Z"));
    // Whatever this run sends was not delivered when it was issued: it goes out, and stays
    // recorded, as subsequent delivery, also when its first sending was stopped by the checks
    // before any request left. One statement marks the whole list.
    if (!racuni.empty()) {
        QStringList kljucevi;
        for (const RacunBezJIR& r : racuni)
            kljucevi << r.ID;
        // The keys travel as one comma-separated parameter that the database splits into an array.
        // The conditions pass over receipts that have received a JIR since the list was loaded,
        // and those already marked.
        Izvrsi(
            veza_,
            "UPDATE " + prefiks +
                "Zaglavlja SET FisOznakaNaknadneDostave = 1 WHERE ID = ANY(CAST(string_to_array(:IDs, ',') "
                "AS uuid[])) AND coalesce(FisJIR, '') = '' AND coalesce(FisOznakaNaknadneDostave, 0) <> 1",
            {{"IDs", kljucevi.join(',')}});
    }
    // Every receipt's dialog closes as soon as its answer is in: the window lists the
    // outcome, and a long list must not linger half a second per receipt.
    kwf_.setTimeOutZatvaranja(0);
    // A service time-out the settings leave empty (-1) leaves the status time-out empty too,
    // so the dialogs wait their default instead of half a second.
    const int soapTimeout = kwf_.TekuciSOAPParametri().Timeout;
    // With a service time-out of 10000 the status time-out becomes 10500, so the dialog does not
    // give up before the service call does.
    kwf_.setTimeOutStatusa(soapTimeout < 0 ? -1 : soapTimeout + 500);
    // The receipts' progress dialogs run off screen; the caller shows the run's progress.
    fiskal::dijalozi::BezPrikazaFiskalnihDijaloga bezPrikaza;
    int uspjelo = 0;
    int redni = 0;
    // Each unit's folders and certificate are read once per run (receipts come unit by unit).
    QString ucitanaPJ;
    // The first flag says that a unit has been tried at all, the second holds the result of the
    // load. Without the first, a receipt with an empty unit key at the head of the list would
    // equal the empty ucitanaPJ and skip the load. Receipts of units A, A, B cause two loads.
    bool procitana = false, ucitana = false;
    for (const RacunBezJIR& r : racuni) {
        // The position is counted from 1 and reported before the receipt is handled, so the last
        // call comes while the last receipt is still to be sent.
        if (Napredak)
            Napredak(++redni, static_cast<int>(racuni.size()));
        // The try block encloses a single receipt, so that one failure does not end the run for
        // those after it.
        try {
            if (!ZaBlagajnu()) {
                // A document still open is closed with the next number of the closed counter
                // before it is sent; its issue time stays.
                ado::TADOQuery q;
                q.SetConnection(&veza_);
                q.SQL.SetText("SELECT PoslovnaJedinicaID, DokumentFakturiranjaID, coalesce(Zakljucen, 0) AS"
                              " Zakljucen FROM FakturiranjeZaglavlja WHERE ID = :ID");
                q.Parameters.ParamByName("ID").SetValue(r.ID);
                q.Open();
                // The state is read again from the database, because the document may have been
                // closed since the list was loaded; a closed one keeps its number.
                if (q.RecordCount() == 1 && q.FieldByName("Zakljucen").AsInteger() != 1) {
                    Transakcija t(veza_);
                    const QString dok = q.FieldByName("DokumentFakturiranjaID").AsString();
                    const QString pj = q.FieldByName("PoslovnaJedinicaID").AsString();
                    // The call gives the last number used, so a result of 41 makes this document
                    // number 42. Reading the counter and writing the new number must stay in the
                    // same transaction, or two workstations could give out the same number.
                    const int broj = fiskal::ZakljucajIDohvatiZadnjiFiskalniBroj(veza_, ro_, dok, pj, true);
                    Izvrsi(
                        veza_,
                        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = coalesce(CAST(:Status AS uuid),"
                        " StatusKnjizenjaID), Zakljucen = 1, FiskalniBroj = :Broj WHERE ID = :ID",
                        {{"Status", statusZ.isEmpty() ? QVariant() : QVariant(statusZ)},
                         {"Broj", broj + 1},
                         {"ID", r.ID}});
                    // The closing is committed before the sending. If the sending fails, the
                    // document stays closed with its number, and the next run finds Zakljucen = 1
                    // and takes no second one.
                    t.Potvrdi();
                }
            }
            if (!procitana || r.PoslovnaJedinicaID != ucitanaPJ) {
                procitana = true;
                ucitanaPJ = r.PoslovnaJedinicaID;
                ucitana = funkcije::UcitajFiskalniCertifikatPJ(veza_, r.PoslovnaJedinicaID, kwf_);
            }
            // When the unit's certificate could not be loaded, its receipts are passed over one by
            // one without a new attempt and are not counted.
            if (!ucitana)
                continue;
            if (!fiskalneUsluge().FiskalizirajRacun(prefiks, r.ID, true, false))
                continue;
            ++uspjelo;
            // A register receipt may have an invoice generated from it; the fiscal data just
            // received is copied there so that both documents carry the same. This needs a
            // document number above zero and a real key.
            if (r.BrojPratecegDokumenta > 0 && !prazanKljuc(r.GeneriranFakturiranjeZaglavljaID))
                funkcije::PrepisiFiskalnePodatkeURacun(veza_, r.ID, r.GeneriranFakturiranjeZaglavljaID);
            framework::shellHooks().UpisiAktivnost(framework::shellHooks().NazivRadneOrganizacije(),
                                                   "Fiskalizacija",
                                                   QString::fromUtf8("Naknadna fiskalizacija računa"),
                                                   "Naknadno fiskaliziran račun", "Račun ID: " + r.ID);
        } catch (const rtl::EHookNotSet&) {
            // This exception is let through ahead of the general handler, so that a hook that is
            // not set stops the run instead of being logged once per receipt.
            throw;
        } catch (const std::exception& e) {
            // A receipt that was sent but failed in the copying or in the activity record also
            // ends up here; it stays counted, since the counter was raised before those steps.
            kwf_.LogAddException(e);
        }
    }
    // The object is shared with the rest of the program and was last loaded for the unit of the
    // last receipt, so the SOAP settings are read again after the run.
    funkcije::UcitajFiskalneSOAPPostavke(veza_, kwf_);
    return uspjelo;
}

// Returns the names of the units that fail the RadiExportRacuna test, in the order of their first
// receipt. The set makes sure that a unit with many receipts is tested once.
QStringList NaknadnaFiskalizacija::JediniceBezMapeArhive(const std::vector<RacunBezJIR>& racuni) const {
    QStringList nazivi;
    QSet<QString> provjerene;
    for (const RacunBezJIR& r : racuni) {
        if (provjerene.contains(r.PoslovnaJedinicaID))
            continue;
        provjerene.insert(r.PoslovnaJedinicaID);
        if (!funkcije::RadiExportRacuna(veza_, r.PoslovnaJedinicaID))
            nazivi << r.NazivPJ;
    }
    return nazivi;
}

// Counts the receipts older than 24 hours that have a protective code but no JIR, and reports the
// number to the web service. The count follows the unit filter but not the register filter or
// ignoreID, so it can differ from the number of rows in the list.
int NaknadnaFiskalizacija::PrijaviStareRacune() const {
    const QString tablica =
        ZaBlagajnu() ? QStringLiteral("POSBlagajnaZaglavlja") : QStringLiteral("FakturiranjeZaglavlja");
    QString sql = "SELECT count(*) FROM " + tablica +
                  " Z WHERE Z.RadnaOrganizacijaID = :RO AND coalesce(Z.FisJIR, '') = ''"
                  " AND trim(coalesce(Z.FisZastitniKodIzdavatelja, '')) <> ''"
                  " AND Z.Datum < localtimestamp - interval '24 hours'"
                  " AND (CAST(:PJ AS uuid) IS NULL OR Z.PoslovnaJedinicaID = :PJ)";
    const int broj =
        JednaVrijednost(
            veza_, sql,
            {{"RO", ro_}, {"PJ", PoslovnaJedinicaID.isEmpty() ? QVariant() : QVariant(PoslovnaJedinicaID)}})
            .toInt();
    if (broj > 0) {
        net::TParametriWebApi p;
        p.insert("L_CodeGreske", "003");
        p.insert("L_OpisGreske",
                 QString::fromUtf8("Nefiskalizirani računi stariji od 24h: ") + QString::number(broj));
        try {
            // A failed report is ignored: the message is a by-product, and it must not keep the
            // window from closing. The count is returned whether or not the service took it.
            net::PozoviWebApi("nefiskaliziraniracuni", "POST", &p);
        } catch (const std::exception&) {
        }
    }
    return broj;
}

// ---- the window ----

TfrmFiskalizatorNaknadnaFiskalizacija::TfrmFiskalizatorNaknadnaFiskalizacija(
    QWidget* owner, const QString& modul, ado::TADOConnection& veza, fiskal::TKWF& kwf, const QString& ro)
    : QDialog(owner), FModul(modul), veza_(veza), kwf_(kwf), ro_(ro) {
    // Builds the controls and connects them; the boxes stay empty and no query runs until the
    // window is shown, because the caller sets the defaults after construction.
    setWindowTitle(modul + QString::fromUtf8(" - Naknadna fiskalizacija računa"));
    resize(640, 520);
    auto* glavni = new QVBoxLayout(this);
    auto* filtri = new QGridLayout;
    auto* gProstor = new QGroupBox(QStringLiteral("Poslovni prostor:"), this);
    auto* gUredjaj = new QGroupBox(QString::fromUtf8("Naplatni uređaj:"), this);
    auto* lp = new QHBoxLayout(gProstor);
    auto* lu = new QHBoxLayout(gUredjaj);
    rbSviProstori = new QRadioButton(QStringLiteral("Svi"), gProstor);
    rbJedanProstor = new QRadioButton(QStringLiteral("Jedan"), gProstor);
    rbSviUredjaji = new QRadioButton(QStringLiteral("Svi"), gUredjaj);
    rbJedanUredjaj = new QRadioButton(QStringLiteral("Jedan"), gUredjaj);
    rbSviProstori->setChecked(true);
    rbSviUredjaji->setChecked(true);
    leOznakaProstora = new QComboBox(gProstor);
    leOznakaUredjaja = new QComboBox(gUredjaj);
    lp->addWidget(rbSviProstori);
    lp->addWidget(rbJedanProstor);
    lp->addWidget(leOznakaProstora, 1);
    lu->addWidget(rbSviUredjaji);
    lu->addWidget(rbJedanUredjaj);
    lu->addWidget(leOznakaUredjaja, 1);
    filtri->addWidget(gProstor, 0, 0);
    filtri->addWidget(gUredjaj, 0, 1);
    glavni->addLayout(filtri);
    btnProvjeri = new QPushButton(QString::fromUtf8("Provjeri račune za naknadnu fiskalizaciju"), this);
    glavni->addWidget(btnProvjeri);
    glavni->addWidget(new QLabel(QString::fromUtf8("Nefiskalizirani računi:"), this));
    grdRacuni = new QTableWidget(0, 4, this);
    grdRacuni->setHorizontalHeaderLabels({"Prostor", QString::fromUtf8("Uređaj"), "Broj", "Datum"});
    grdRacuni->horizontalHeader()->setStretchLastSection(true);
    grdRacuni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    glavni->addWidget(grdRacuni, 1);
    labBroj = new QLabel(this);
    labMod = new QLabel(this);
    glavni->addWidget(labBroj);
    glavni->addWidget(labMod);
    auto* dolje = new QHBoxLayout;
    btnFiskaliziraj = new QPushButton(QString::fromUtf8("FISKALIZIRAJ RAČUNE"), this);
    btnOdgodi = new QPushButton(QStringLiteral("ODGODI FISKALIZACIJU"), this);
    dolje->addWidget(btnFiskaliziraj);
    dolje->addWidget(btnOdgodi);
    glavni->addLayout(dolje);

    framework::On(btnProvjeri, &QPushButton::clicked, this, [this] { ProvjeriRacune(); });
    framework::On(btnFiskaliziraj, &QPushButton::clicked, this, [this] { FiskalizirajRacune(); });
    // Postponing reports the old receipts first, with the filter as it stands, and then closes the
    // dialog as rejected.
    framework::On(btnOdgodi, &QPushButton::clicked, this, [this] {
        posao().PrijaviStareRacune();
        reject();
    });
    framework::On(rbJedanProstor, &QRadioButton::clicked, this, [this] { leOznakaProstora->setFocus(); });
    framework::On(rbJedanUredjaj, &QRadioButton::clicked, this, [this] { leOznakaUredjaja->setFocus(); });
    framework::On(rbSviProstori, &QRadioButton::clicked, this,
                  [this] { leOznakaProstora->setCurrentIndex(-1); });
    framework::On(rbSviUredjaji, &QRadioButton::clicked, this,
                  [this] { leOznakaUredjaja->setCurrentIndex(-1); });
    // The signal activated comes only from a choice made by the user, not from setCurrentIndex.
    // Code that selects a row, as showEvent does with the defaults, must therefore check the radio
    // button itself.
    connect(leOznakaProstora, &QComboBox::activated, this, [this] { rbJedanProstor->setChecked(true); });
    connect(leOznakaUredjaja, &QComboBox::activated, this, [this] { rbJedanUredjaj->setChecked(true); });
}

// Builds a worker from the present state of the controls; an empty key means no restriction. With
// "Jedan" checked and no row chosen the key would also be empty and would select everything, which
// is why ProvjeriRacune refuses that state first.
NaknadnaFiskalizacija TfrmFiskalizatorNaknadnaFiskalizacija::posao() const {
    NaknadnaFiskalizacija n(veza_, kwf_, FModul, ro_);
    if (rbJedanProstor->isChecked())
        n.PoslovnaJedinicaID = leOznakaProstora->currentData().toString();
    if (rbJedanUredjaj->isChecked())
        n.BlagajnaID = leOznakaUredjaja->currentData().toString();
    n.ignoreID = ignoreID;
    return n;
}

void TfrmFiskalizatorNaknadnaFiskalizacija::postaviMod() {
    const bool test = kwf_.TESTmod();
    // Production only once its settings are entered.
    const bool bezPostavki =
        !test && OpisModaFiskalizacije(veza_, false) != QStringLiteral("PRODUKCIJSKI MOD");
    // Three states are told apart: test mode, production without its settings, and production. The
    // first two are shown in red because receipts are not being sent to the production service
    // with valid settings.
    labMod->setText(test ? QStringLiteral("Mod fiskalizatora: TESTNI")
                    : bezPostavki
                        ? QString::fromUtf8("Mod fiskalizatora: postavke za produkciju nisu upisane")
                        : QStringLiteral("Mod fiskalizatora: PRODUKCIJSKI"));
    labMod->setStyleSheet(test || bezPostavki ? "color: red" : "color: green");
}

// Qt sends this event whenever the window is shown, so the flag keeps the boxes from being filled
// twice. It is set before the work starts, so a failure in the loading is not repeated at the next
// show.
void TfrmFiskalizatorNaknadnaFiskalizacija::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aktiviran_)
        return;
    aktiviran_ = true;
    // Qt does not support exceptions that leave an event handler, so the loading runs inside the
    // guard.
    framework::Guard([this] {
        // Premises and registers to choose from; premises not registered are named.
        ado::TADOQuery q;
        q.SetConnection(&veza_);
        // Units whose mark is null are left out, but an empty mark passes the condition; such a
        // unit enters the list and is also named in the warning, as is one closed with "Z".
        q.SQL.SetText(
            "SELECT ID, Naziv, FiskalnaOznakaPJ, FisOznakaZatvaranja FROM FakturiranjePoslovneJedinice"
            " WHERE RadnaOrganizacijaID = :RO AND FiskalnaOznakaPJ IS NOT NULL AND FisOznakaSlijednosti IS"
            " NOT NULL ORDER BY FiskalnaOznakaPJ");
        q.Parameters.ParamByName("RO").SetValue(ro_);
        q.Open();
        QString neprijavljeni;
        for (q.First(); !q.Eof(); q.Next()) {
            leOznakaProstora->addItem(q.FieldByName("FiskalnaOznakaPJ").AsString(),
                                      q.FieldByName("ID").AsString());
            if (q.FieldByName("FiskalnaOznakaPJ").AsString().trimmed().isEmpty() ||
                q.FieldByName("FisOznakaZatvaranja").AsString() == "Z")
                neprijavljeni += "- " + q.FieldByName("Naziv").AsString() + ".\r\n";
        }
        if (!neprijavljeni.isEmpty())
            framework::WarningBox(
                QString::fromUtf8("POZOR!\r\n\r\nNIJE PRIJAVLJEN POSLOVNI PROSTOR\r\nZA POSLOVNU "
                                  "JEDINICU:\r\n") +
                neprijavljeni);
        ado::TADOQuery b;
        b.SetConnection(&veza_);
        // The register box must hold keys of the table that the selection compares with: registers
        // for "POS blagajna", document kinds for the other module.
        b.SQL.SetText(
            QString("SELECT ID, FiskalnaOznakaBlagajne FROM ") +
            (FModul == QLatin1String("POS blagajna") ? "POSBlagajnaBlagajne" : "FakturiranjeDokumenti") +
            " WHERE FiskalnaOznakaBlagajne IS NOT NULL ORDER BY FiskalnaOznakaBlagajne");
        b.Open();
        for (b.First(); !b.Eof(); b.Next())
            leOznakaUredjaja->addItem(b.FieldByName("FiskalnaOznakaBlagajne").AsString(),
                                      b.FieldByName("ID").AsString());
        // Adding the first item selects it, so both boxes are cleared before the defaults are
        // applied.
        leOznakaProstora->setCurrentIndex(-1);
        leOznakaUredjaja->setCurrentIndex(-1);
        // A default takes effect only when it is in the list. If the unit was left out by the
        // query above, findData gives -1 and the filter stays on "Svi".
        const int ip = leOznakaProstora->findData(FDefaultPoslovnaJedinicaID);
        if (!FDefaultPoslovnaJedinicaID.isEmpty() && ip >= 0) {
            leOznakaProstora->setCurrentIndex(ip);
            rbJedanProstor->setChecked(true);
        }
        const int iu = leOznakaUredjaja->findData(FDefaultBlagajnaID);
        if (!FDefaultBlagajnaID.isEmpty() && iu >= 0) {
            leOznakaUredjaja->setCurrentIndex(iu);
            rbJedanUredjaj->setChecked(true);
        }
        labBroj->clear();
        btnFiskaliziraj->setFocus();
        framework::shellHooks().UpisiAktivnost(
            framework::shellHooks().NazivRadneOrganizacije(), "Fiskalizacija",
            QString::fromUtf8("Naknadna fiskalizacija računa"),
            QString::fromUtf8("Pregled nefiskaliziranih računa"), QString());
        // The list is loaded at once on request or when both defaults were given; with just one of
        // them the user starts the check. ProvjeriRacune sets the mode label itself, so the other
        // branch has to do it here.
        if (provjeriRacuneOdmah || (!FDefaultPoslovnaJedinicaID.isEmpty() && !FDefaultBlagajnaID.isEmpty()))
            ProvjeriRacune();
        else
            postaviMod();
    });
}

// Loads the list for the chosen filter and shows it. It serves the button, the opening of the
// window and the refresh after a run, so it replaces the earlier list and flags completely.
void TfrmFiskalizatorNaknadnaFiskalizacija::ProvjeriRacune() {
    if (rbJedanProstor->isChecked() && leOznakaProstora->currentIndex() < 0) {
        framework::ShowMessage(QString::fromUtf8("Niste izabrali poslovni prostor."));
        return;
    }
    if (rbJedanUredjaj->isChecked() && leOznakaUredjaja->currentIndex() < 0) {
        framework::ShowMessage(QString::fromUtf8("Niste izabrali naplatni uređaj prostor."));
        return;
    }
    racuni_ = posao().Ucitaj();
    // This flag lets FiskalizirajRacune tell "not checked yet" from "checked and nothing found";
    // both have an empty list.
    ucitano_ = true;
    const QStringList bezMape = posao().JediniceBezMapeArhive(racuni_);
    // An empty list has no units to test, so the flag is then true. When it is false,
    // FiskalizirajRacune refuses to run until a new check finds the folders in order.
    MapaZaArhiviranjeRacunaPostoji = bezMape.isEmpty();
    grdRacuni->setRowCount(static_cast<int>(racuni_.size()));
    for (int i = 0; i < grdRacuni->rowCount(); ++i) {
        const RacunBezJIR& r = racuni_[size_t(i)];
        grdRacuni->setItem(i, 0, new QTableWidgetItem(r.OznakaProstora));
        grdRacuni->setItem(i, 1, new QTableWidgetItem(r.OznakaUredjaja));
        grdRacuni->setItem(i, 2, new QTableWidgetItem(QString::number(r.Broj)));
        grdRacuni->setItem(i, 3, new QTableWidgetItem(r.Datum.toString("dd.MM.yyyy. HH:mm:ss")));
    }
    if (!MapaZaArhiviranjeRacunaPostoji) {
        QString redovi;
        for (const QString& naziv : bezMape)
            redovi += "- " + naziv + "\r\n";
        framework::ShowMessage(
            QString::fromUtf8("U Matičnim podacima -> Poslovne jedinice -> Ostalo\r\noznačeno je "
                              "arhiviranje računa u mapu koja ne postoji\r\nza ove poslovne "
                              "jedinice:\r\n\r\n") +
            redovi + "\r\n" + QString::fromUtf8("Morate ažurirati ove podatke kako bi nastavili s radom."));
        return;
    }
    if (racuni_.empty()) {
        labBroj->setText(QString::fromUtf8("Svi računi su fiskalizirani."));
        labBroj->setStyleSheet("color: green");
        // Only the caption changes; the click still reports old receipts before it closes the
        // window.
        btnOdgodi->setText(QStringLiteral("ZATVORI"));
    } else {
        labBroj->setText(QString::fromUtf8("Nefiskaliziranih računa: ") + QString::number(racuni_.size()));
        labBroj->setStyleSheet("color: maroon");
    }
    postaviMod();
}

// Runs the list after a chain of refusals, the local ones first and the network test last. Each
// refusal leaves the receipts untouched and the window open, so the user can correct the cause and
// press the button again.
void TfrmFiskalizatorNaknadnaFiskalizacija::FiskalizirajRacune() {
    if (!framework::shellHooks().ProvjeriPravoModula(FModul, "Pristup", true))
        return;
    if (!ucitano_) {
        framework::ShowMessage(QString::fromUtf8("Niste provjerili račune za naknadnu fiskalizaciju."));
        return;
    }
    if (racuni_.empty()) {
        framework::ShowMessage(QString::fromUtf8("Pod tim uvjetima nema računa za naknadnu fiskalizaciju."));
        return;
    }
    if (!MapaZaArhiviranjeRacunaPostoji) {
        framework::ShowMessage(
            QString::fromUtf8("U Matičnim podacima -> Poslovne jedinice -> Ostalo\r\noznačeno je "
                              "arhiviranje računa u mapu koja ne postoji.\r\nMorate ažurirati "
                              "ove podatke kako bi nastavili s radom."));
        return;
    }
    // Missing settings are said as such: without them the service cannot be reached at all.
    const QStringList nedostaje = NedostajuPostavkeFiskalizacije(
        veza_, ro_, rbJedanProstor->isChecked() ? leOznakaProstora->currentData().toString() : QString(),
        kwf_.TESTmod());
    if (!nedostaje.isEmpty()) {
        framework::ShowMessage(
            QString::fromUtf8("Računi se ne mogu fiskalizirati jer nije upisano:\r\n\r\n") +
            nedostaje.join("\r\n"));
        return;
    }
    // The service is tested before the worker starts, because Fiskaliziraj marks the whole list as
    // subsequent delivery in the database before it sends the first receipt.
    if (!fiskal::TFiskalizacija::Echo(&kwf_)) {
        framework::ShowMessage(QString::fromUtf8("Server fiskalizacije trenutno ne obrađuje zahtjeve ili "
                                                 "nije dostupan.\r\nTestiranjem fiskalizatora "
                                                 "utvrdite razlog nedostupnosti\r\ntj. radi li se o "
                                                 "privremenoj nedostupnosti ili kvaru naplatnog uređaja."));
        return;
    }
    // The worker is kept for the whole run, so the report at the end uses the same unit filter as
    // at the start.
    NaknadnaFiskalizacija n = posao();
    // One line of progress for the run, repainted at most four times a second.
    QElapsedTimer osvjezeno;
    n.Napredak = [this, &osvjezeno](int redni, int ukupno) {
        // The timer is not valid before its first start, so receipt 1 is shown at once, and the
        // last one is shown regardless of the time. At 50 ms per receipt, the line changes at 1,
        // 6, 11 and so on.
        if (osvjezeno.isValid() && osvjezeno.elapsed() < 250 && redni < ukupno)
            return;
        osvjezeno.start();
        labBroj->setStyleSheet(QString());
        labBroj->setText(QString::fromUtf8("Fiskaliziram račun %1 od %2...").arg(redni).arg(ukupno));
        // The run holds the event loop, so a normal update would wait until its end; repaint draws
        // the label immediately.
        labBroj->repaint();
    };
    n.Fiskaliziraj(racuni_);
    // The list is read again before the report; receipts that now have a JIR disappear from both
    // the list and the count of old ones.
    ProvjeriRacune();
    n.PrijaviStareRacune();
}

// Opens the window modally and returns when it is closed. The default keys and ignoreID may be
// empty, which means no preselection and no receipt left out.
void PokreniNaknadnuFiskalizaciju(bool preskociProvjeruPrava, bool provjeriOdmah, const QString& defaultPJ,
                                  const QString& modul, const QString& ignoreID,
                                  const QString& defaultBlagajna) {
    if (!preskociProvjeruPrava && !framework::shellHooks().ProvjeriPravoModula(modul, "Pristup", true))
        return;
    ado::TADOConnection* veza = framework::shellHooks().connMain;
    // The three objects are dereferenced below, so a call before the program has set them up ends
    // in an exception.
    if (!veza || !shell::FiskalniObjekt || !shell::dmMain)
        throw std::logic_error("naknadna fiskalizacija: program nije pokrenut");
    TfrmFiskalizatorNaknadnaFiskalizacija f(framework::shellHooks().GlavniProzor(), modul, *veza,
                                            *shell::FiskalniObjekt, shell::dmMain->subjektText("ID"));
    // These fields must be set before ShowModal, because showEvent reads them when the window
    // first appears and does not look at them again on a later show.
    f.ignoreID = ignoreID;
    f.provjeriRacuneOdmah = provjeriOdmah;
    f.FDefaultBlagajnaID = defaultBlagajna;
    f.FDefaultPoslovnaJedinicaID = defaultPJ;
    framework::ShowModal(f);
}

} // namespace fiskalmodul
