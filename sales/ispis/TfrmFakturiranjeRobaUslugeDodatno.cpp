/*
 * Edits the single row that an extra-data table holds for one goods item, with the row handling in
 * a shared base and only the fields in the two derived dialogs. The base constructor prepares the
 * query and data source, the derived constructors bind editors to them and append the button row,
 * and FormShow opens the query and puts it into insert or edit state. Everything typed stays in
 * that pending row until one of the three buttons posts, cancels or deletes it and closes the
 * dialog. The handlers depend on the state FormShow leaves, so it has to run before them.
 */
#include "sales/ispis/TfrmFakturiranjeRobaUslugeDodatno.h"

#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "platform/ado/TADOQuery.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales::ispis {

// The table name becomes part of the SQL text, because a parameter cannot stand for an identifier;
// the derived classes pass fixed literals for it. The item's ID travels as the parameter :ID
// instead. For vehicles the query is named qFakturiranjeRobaVozila and reads "SELECT * FROM
// FakturiranjeRobaVozila WHERE RobaID = :ID". Nothing is opened yet.
TfrmRobaDodatniPodaci::TfrmRobaDodatniPodaci(QWidget* owner, ado::TADOConnection& conn, const QString& robaID,
                                             const QString& tablica, const QString& pitanje)
    : TfrmInheritForm(owner), robaID_(robaID), pitanje_(pitanje) {
    qPodaci = Query(QStringLiteral("q") + tablica, "SELECT * FROM " + tablica + " WHERE RobaID = :ID");
    qPodaci->SetConnection(&conn);
    // Created here so that the derived constructors can already bind their editors to it, before
    // the query is open.
    dsPodaci = AddDataSource(qPodaci);
}

// Makes the shared button row and returns it without placing it. Each derived constructor calls
// this last and adds the result to its own layout, which puts the buttons under the fields. The
// three button pointers are unset until then.
QWidget* TfrmRobaDodatniPodaci::gumbi() {
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), w);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), w);
    btnObrisi = new QPushButton(QStringLiteral("O&briši"), w);
    for (QPushButton* b : {btnPrikazi, btnZatvori, btnObrisi})
        l->addWidget(b);
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnZatvoriClick(); }); });
    connect(btnObrisi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnObrisiClick(); }); });
    return w;
}

// Closing first lets the form be shown again: the query is then reopened with the parameter set
// and reads the stored row afresh.
void TfrmRobaDodatniPodaci::FormShow() {
    TfrmInheritForm::FormShow();
    qPodaci->Close();
    qPodaci->Parameters.ParamByName("ID").SetValue(robaID_);
    qPodaci->Open();
    // An item without a row gets a new pending one. RobaID has to be filled in by hand, since the
    // WHERE clause only filters and does not supply a value to an inserted row; without it the row
    // would not belong to the item.
    if (qPodaci->IsEmpty()) {
        qPodaci->Insert();
        qPodaci->FieldByName("RobaID").SetValue(robaID_);
    } else
        qPodaci->Edit();
}

// Posts only a row that is still pending. If Post throws, done is not reached and the dialog stays
// open with the user's input.
void TfrmRobaDodatniPodaci::btnPrikaziClick() {
    if (qPodaci->State() == ado::dsEdit || qPodaci->State() == ado::dsInsert)
        qPodaci->Post();
    done(framework::mrOk);
}

// Cancelling drops a new row completely and returns an existing one to its stored values.
void TfrmRobaDodatniPodaci::btnZatvoriClick() {
    if (qPodaci->State() == ado::dsEdit || qPodaci->State() == ado::dsInsert)
        qPodaci->Cancel();
    done(framework::mrCancel);
}

// Any answer but Yes returns before the data set is touched, so the typed values and the pending
// state survive and the user can go on editing.
void TfrmRobaDodatniPodaci::btnObrisiClick() {
    if (framework::AskYesNo(pitanje_) != QMessageBox::Yes)
        return;
    if (qPodaci->State() == ado::dsInsert)
        qPodaci->Cancel(); // the new row was never stored
    else {
        // An existing row is in edit state since FormShow. The typed changes are dropped first, so
        // that Delete works on the stored row.
        if (qPodaci->State() == ado::dsEdit)
            qPodaci->Cancel();
        qPodaci->Delete();
    }
    // Deleting closes with the same result as confirming, so a caller that gets mrOk cannot tell
    // the two apart by it.
    done(framework::mrOk);
}

TfrmFakturiranjeRobaUslugeVozila::TfrmFakturiranjeRobaUslugeVozila(QWidget* owner, ado::TADOConnection& conn,
                                                                   const QString& robaID)
    : TfrmRobaDodatniPodaci(owner, conn, robaID, QStringLiteral("FakturiranjeRobaVozila"),
                            QStringLiteral("Želite obrisati sve podatke o vozilu?")) {
    SetCaption(QStringLiteral("Prodaja - Roba/usluge - Vozila"));
    // Another name for the base's query, not a second one: values set through it are posted or
    // cancelled by the base's handlers.
    qVozila = qPodaci;
    auto* lo = new QVBoxLayout(this);
    pcVozila = new QTabWidget(this);
    lo->addWidget(pcVozila);
    // Adds a tab with a titled group box filling it and returns the box, which serves as the
    // parent of that tab's fields.
    const auto kartica = [this](const QString& naziv, const QString& grupa) {
        auto* k = new QWidget(pcVozila);
        pcVozila->addTab(k, naziv);
        auto* g = new QGroupBox(grupa, k);
        (new QVBoxLayout(k))->addWidget(g);
        return static_cast<QWidget*>(g);
    };
    QWidget* opcenito = kartica(QStringLiteral("Općenito"), QStringLiteral("Vozilo - osnovni podaci:"));
    QWidget* dodatno = kartica(QStringLiteral("Dodatno"), QStringLiteral("Vozilo - dodatni podaci:"));
    // Each entry pairs a column name with its caption, and the order here is the order in which
    // the editors are created. The first array goes to the first tab, the second to the other.
    // Captions hold Croatian letters and are read as UTF-8, while the column names are plain
    // ASCII.
    const struct {
        const char* polje;
        const char* oznaka;
    } osnovni[] = {{"KategorijaVozila", "Kategorija vozila:"},
                   {"Marka", "Marka:"},
                   {"Tip", "Tip vozila:"},
                   {"Model", "Model vozila:"},
                   {"HomologacijskiTip", "Homologacijski tip:"},
                   {"TrgovackiNaziv", "Trgovački naziv:"},
                   {"BrojSasije", "Broj šasije:"},
                   {"Karoserija", "Karoserija:"},
                   {"UPrometuOd", "U prometu od:"},
                   {"DatumPrveRegistracijeURH", "Datum prve registracije u RH:"},
                   {"NajvecaDopustenaMasa", "Najveća dopuštena masa:"},
                   {"TehnickaNajvecaDopustenaMasa", "Tehnička najveća dopustena masa:"},
                   {"MasaPraznog", "Masa praznog vozila:"},
                   {"DopustenaNosivost", "Dopuštena nosivost:"},
                   {"MjestaZaSjedenje", "Mjesta za sjedenje:"},
                   {"BrojOsovina", "Broj osovina:"},
                   {"BrojPogonskihOsovina", "Broj pogonskih osovina:"},
                   {"MaksimalnaBrzina", "Maksimalna brzina:"},
                   {"VrstaMotora", "Vrsta goriva:"},
                   {"SnagaMotoraKw", "Snaga motora:"},
                   {"BrojOkretajaUMinuti", "Broj okretaja u minuti:"},
                   {"RadniObujamMotora", "Zapremina motora:"},
                   {"Duzina", "Dužina:"},
                   {"Sirina", "Širina:"},
                   {"Visina", "Visina:"},
                   {"PrednjeGume", "Prednje gume:"},
                   {"SrednjeGume", "Srednje gume:"},
                   {"StraznjeGume", "Stražnje gume:"},
                   {"BojaVozila", "Boja vozila:"},
                   {"StacionarnaBuka", "Stacionarna buka:"},
                   {"BrzinaVrtnjeMotoraKodMjerenjaStacionarneBuke",
                    "Brzina vrtnje motora kod mjerenja stacionarne buke:"},
                   {"EmisijaCO2", "Emisija CO2:"},
                   {"EkoloskaKategorijaVozila", "Ekoloska kategorija vozila:"}},
      dodatni[] = {{"Vrsta", "Vrsta:"},
                   {"Namjena", "Namjena:"},
                   {"Proizvodjac", "Proizvođač:"},
                   {"DrzavaProizvodnje", "Država proizvodnje:"},
                   {"NosivostPrednjeOsovine", "Nosivost prednje osovine:"},
                   {"NosivostSrednjeOsovine", "Nosivost srednje osovine:"},
                   {"NosivostStraznjeOsovine", "Nosivost stražnje osovine:"},
                   {"Volumen", "Volumen:"},
                   {"BrojKotaca", "Broj kotača:"},
                   {"VrstaKocnica", "Vrsta kočnica:"},
                   {"Gusjenice", "Gusjenice:"}};
    for (const auto& p : osnovni) {
        const QString polje = QString::fromLatin1(p.polje);
        // The date editor is chosen by column name, so renaming this column in the array without
        // changing the comparison would silently give it a plain text editor.
        if (polje == QLatin1String("DatumPrveRegistracijeURH"))
            DateEdit(opcenito, dsPodaci, polje, QString::fromUtf8(p.oznaka));
        else
            Edit(opcenito, dsPodaci, polje, QString::fromUtf8(p.oznaka));
    }
    for (const auto& p : dodatni)
        Edit(dodatno, dsPodaci, QString::fromLatin1(p.polje), QString::fromUtf8(p.oznaka));
    CheckBox(dodatno, dsPodaci, QStringLiteral("Kuka"), QStringLiteral("Kuka:"));
    CheckBox(dodatno, dsPodaci, QStringLiteral("Vitlo"), QStringLiteral("Vitlo:"));
    lo->addWidget(gumbi());
}

// The tab is switched before the focus is set, because the focused field lies on the first tab and
// the form may last have been left on the second. The editor is looked up by object name, "edt"
// plus the column name; if no such child exists, the focus is simply left alone.
void TfrmFakturiranjeRobaUslugeVozila::FormShow() {
    TfrmRobaDodatniPodaci::FormShow();
    pcVozila->setCurrentIndex(0);
    if (auto* e = findChild<QWidget*>(QStringLiteral("edtKategorijaVozila")))
        e->setFocus();
}

// One group box is enough for these few fields. There is no FormShow of its own here, so the
// base's version alone opens the row.
TfrmFakturiranjeRobaUslugeKemikalije::TfrmFakturiranjeRobaUslugeKemikalije(QWidget* owner,
                                                                           ado::TADOConnection& conn,
                                                                           const QString& robaID)
    : TfrmRobaDodatniPodaci(owner, conn, robaID, QStringLiteral("FakturiranjeRobaKemikalije"),
                            QStringLiteral("Želite obrisati sve podatke?")) {
    SetCaption(QStringLiteral("Prodaja - Roba/usluge - Opasne kemikalije"));
    qKemikalije = qPodaci;
    auto* lo = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Opasne kemikalije:"), this);
    lo->addWidget(g);
    Edit(g, dsPodaci, QStringLiteral("NazivKemikalije"), QStringLiteral("Roba: "));
    Edit(g, dsPodaci, QStringLiteral("ZnakOpasnostiKemikalije"), QStringLiteral("Znak opasnosti:"));
    Edit(g, dsPodaci, QStringLiteral("ProizvodacOpasneKemikalije"),
         QStringLiteral("Ime i adresa proizvođača:"));
    Edit(g, dsPodaci, QStringLiteral("SkupinaOpasneKemikalije"),
         QStringLiteral("Skupina opasne kemikalije:"));
    Edit(g, dsPodaci, QStringLiteral("SastavOpasneKemikalije"), QStringLiteral("Sastav kemikalije:"));
    lo->addWidget(gumbi());
}

} // namespace sales::ispis
