/*
 * Collects the terms of a price correction, has them checked and applies them to the price list.
 * The constructor fills the lists from the database, picks the starting choices and links the
 * controls. On confirmation Korekcija turns the controls into one KorekcijaCjenika,
 * ProvjeriKorekciju may refuse it, and KorigirajCjenik carries it out. Some choices are read by
 * their position in a list, so the order in which items are added matters.
 */
#include "masterdata/TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Cijene.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace masterdata {

namespace {

// A list of code-list rows (shown "Oznaka Naziv", the ID as data), by name; with an empty
// first row when one is asked for.
QComboBox* popisTablice(ado::TADOConnection& conn, const QString& tablica, bool prazanRed) {
    auto* c = new QComboBox;
    // The empty row carries no data, so its currentData() reads as an empty ID, which Korekcija
    // takes as no classifier. It also makes index 0 mean "nothing chosen" in the handlers.
    if (prazanRed)
        c->addItem(QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The table name is joined into the SQL as it stands, so pass a fixed name from the code, as
    // the constructor does.
    q.SQL.SetText("SELECT ID, Oznaka, Naziv FROM " + tablica + " ORDER BY Naziv");
    q.Open();
    // Trimming removes the leading space that an empty Oznaka would leave before the name.
    for (; !q.Eof(); q.Next())
        c->addItem((q.FieldByName("Oznaka").AsString() + ' ' + q.FieldByName("Naziv").AsString()).trimmed(),
                   q.FieldByName("ID").AsString());
    return c;
}

// A number as the user types it: thousands points removed, a decimal comma or point.
double brojIzTeksta(const QString& tekst, bool* ok) {
    QString t = tekst.trimmed();
    // Points go before the comma is turned into one: "1.234,56" becomes "1234,56" and then
    // 1234.56. In the other order the decimal sign would be removed as well and leave 123456.
    // Empty text gives 0 with *ok false.
    t.remove('.');
    t.replace(',', '.');
    return t.toDouble(ok);
}

const char* const kObjasnjenje =
    "OBJAŠNJENJE:\n"
    "Biti će uključena roba čiji naziv počinje navedenim slovima, npr:\n"
    "kap -> kapa, kapri, kaput\n"
    "Razmak će se također uzeti u obzir.\n"
    "Ako trebate robu u čijem nazivu postoji neki izraz, stavite znak postotka ispred izraza, npr:\n"
    "% cola -> coca cola, pepsi cola";

} // namespace

TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa::TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa(
    QWidget* owner, ado::TADOConnection& conn, const QString& cjenikID, const QString& poslovnaJedinicaID,
    const QDate& datum, bool samoZadnjeCijene)
    : TModalDialog(owner), conn_(conn), cjenikID_(cjenikID), datum_(datum),
      samoZadnjeCijene_(samoZadnjeCijene) {
    setObjectName("frmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa");
    setWindowTitle("Promjena cijena zbog promjene PDV-a");
    // The object has to survive closing so that the owner can still read Promijenjeno.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* main = new QVBoxLayout(this);

    auto* vrsta = new QGroupBox("Vrsta korekcije:");
    auto* lv = new QVBoxLayout(vrsta);
    rbBezPDV = new QRadioButton("Korekcija prodajnih cijena bez PDV");
    rbSPDV = new QRadioButton("Korekcija prodajnih cijena s PDV-om");
    lv->addWidget(rbBezPDV);
    lv->addWidget(rbSPDV);
    main->addWidget(vrsta);

    auto* temelj = new QGroupBox;
    auto* lt = new QVBoxLayout(temelj);
    rbZbogPDV = new QRadioButton("Korekcija cijena temeljem promjena PDV-a");
    lt->addWidget(rbZbogPDV);
    auto* pdv = new QFormLayout;
    cbPDV = popisTablice(conn, "PoreziNaDodanuVrijednostZaglavlja", false);
    cbPDV->setObjectName("cbPDV");
    edtNovaStopa = new QLineEdit;
    edtNovaStopa->setObjectName("edtNovaStopa");
    pdv->addRow("Porez na dodanu vrijednost:", cbPDV);
    pdv->addRow("Nova stopa PDV-a:", edtNovaStopa);
    lt->addLayout(pdv);
    rbZbogPromjene = new QRadioButton("Korekcija cijena temeljem sniženja ili povećanja cijena");
    lt->addWidget(rbZbogPromjene);

    auto* klasifikatori = new QGroupBox("Klasifikatori:");
    auto* lk = new QHBoxLayout(klasifikatori);
    rbSviKlasifikatori = new QRadioButton("Svi");
    rbRasponKlasifikatora = new QRadioButton("Od:");
    cbOdKlasifikatora = popisTablice(conn, "FakturiranjeKlasifikatori", true);
    cbOdKlasifikatora->setObjectName("cbOdKlasifikatora");
    cbDoKlasifikatora = popisTablice(conn, "FakturiranjeKlasifikatori", true);
    cbDoKlasifikatora->setObjectName("cbDoKlasifikatora");
    lk->addWidget(rbSviKlasifikatori);
    lk->addWidget(rbRasponKlasifikatora);
    lk->addWidget(cbOdKlasifikatora);
    lk->addWidget(new QLabel("Do:"));
    lk->addWidget(cbDoKlasifikatora);
    lt->addWidget(klasifikatori);

    auto* obracun = new QGroupBox("Vrsta zapisnika i način obračuna:");
    auto* lo = new QHBoxLayout(obracun);
    cbSmjer = new QComboBox;
    // Korekcija takes index 0 as a rise, so the order of these two items must stay.
    cbSmjer->addItems({"Povećanje cijena za", "Sniženje cijena za"});
    edtIznos = new QLineEdit("0");
    edtIznos->setObjectName("edtIznos");
    cbJedinica = new QComboBox;
    // The percent sign must stay first: Korekcija reads index 0 as a percentage and the other item
    // as an amount in the domestic currency, whose mark is looked up for the current day, not for
    // datum_.
    cbJedinica->addItem("%");
    cbJedinica->addItem(funkcije::OznakaDomaceValute(conn, QDateTime::currentDateTime()));
    lo->addWidget(cbSmjer);
    lo->addWidget(edtIznos);
    lo->addWidget(cbJedinica);
    lt->addWidget(obracun);

    auto* naziv = new QFormLayout;
    lblNaziv = new QLabel("Naziv robe:");
    lblNaziv->setToolTip(kObjasnjenje);
    edtNaziv = new QLineEdit;
    edtNaziv->setObjectName("edtNaziv");
    edtNaziv->setToolTip(kObjasnjenje);
    naziv->addRow(lblNaziv, edtNaziv);
    lt->addLayout(naziv);
    main->addWidget(temelj);

    // Each pair gets its own group, so picking a classifier option does not touch the basis. The
    // two kinds above need none, as they share a group box as parent.
    auto* grupaTemelja = new QButtonGroup(this);
    grupaTemelja->addButton(rbZbogPDV);
    grupaTemelja->addButton(rbZbogPromjene);
    auto* grupaKlasifikatora = new QButtonGroup(this);
    grupaKlasifikatora->addButton(rbSviKlasifikatori);
    grupaKlasifikatora->addButton(rbRasponKlasifikatora);

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton("&Potvrdi");
    btnOdustani = new QPushButton("&Odustani");
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    main->addLayout(gumbi);

    // The kind follows the unit: a unit selling at prices with VAT keeps them and the prices
    // without VAT follow.
    const bool poCijeniSaPDVom =
        conn.ExecuteScalar("SELECT isnull(PoCijeniSaPDVom, 0) FROM FakturiranjePoslovneJedinice WHERE ID = " +
                           funkcije::GuidLiteral(poslovnaJedinicaID))
            .toInt() == 1;
    (poCijeniSaPDVom ? rbBezPDV : rbSPDV)->setChecked(true);
    rbZbogPDV->setChecked(true);
    rbSviKlasifikatori->setChecked(true);

    // Writes the chosen code's rate as of now with a decimal comma, for example "25,00", which
    // brojIzTeksta reads back as 25. If the list of VAT codes is empty, the box stays as it is.
    const auto stopa = [this] {
        const QString id = cbPDV->currentData().toString();
        if (id.isEmpty())
            return;
        edtNovaStopa->setText(
            QLocale(QLocale::Croatian)
                .toString(funkcije::DajStopuPDVa(conn_, id, false, QDateTime::currentDateTime()), 'f', 2));
    };
    connect(cbPDV, &QComboBox::currentIndexChanged, this, [stopa] { framework::Guard(stopa); });
    // The list was filled before the signal was connected, so the first code's rate has to be
    // fetched by hand.
    stopa();
    // Choosing "from" selects the range and sets "to" alike; clearing it clears "to".
    connect(cbOdKlasifikatora, &QComboBox::activated, this, [this](int i) {
        if (i <= 0) {
            cbDoKlasifikatora->setCurrentIndex(0);
            return;
        }
        rbRasponKlasifikatora->setChecked(true);
        cbDoKlasifikatora->setCurrentIndex(i);
    });
    // Choosing "to" selects the range as well but leaves "from" untouched; going back to the empty
    // row changes nothing else.
    connect(cbDoKlasifikatora, &QComboBox::activated, this, [this](int i) {
        if (i > 0)
            rbRasponKlasifikatora->setChecked(true);
    });
    connect(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] {
        cbOdKlasifikatora->setCurrentIndex(0);
        cbDoKlasifikatora->setCurrentIndex(0);
    });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    framework::UpisiAktivnost("Prodaja", "Promjena cijena zbog promjene PDV-a", "Pristup", QString());
}

// Reads the controls afresh at each call and changes none of them. It does not judge the values;
// that is left to ProvjeriKorekciju.
KorekcijaCjenika TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa::Korekcija() const {
    KorekcijaCjenika k;
    k.cjenikID = cjenikID_;
    k.datum = datum_;
    k.samoZadnjeCijene = samoZadnjeCijene_;
    k.bezPDV = rbBezPDV->isChecked();
    k.zbogPDV = rbZbogPDV->isChecked();
    bool ok = false;
    // A rate that is no number comes out as 0.
    k.novaStopa = brojIzTeksta(edtNovaStopa->text(), &ok);
    k.sviKlasifikatori = rbSviKlasifikatori->isChecked();
    // The range is of the classifiers' names, as the list is ordered.
    const auto ime = [this](const QComboBox* c) {
        const QString id = c->currentData().toString();
        return id.isEmpty() ? QString()
                            : conn_
                                  .ExecuteScalar("SELECT Naziv FROM FakturiranjeKlasifikatori WHERE ID = " +
                                                 funkcije::GuidLiteral(id))
                                  .toString();
    };
    k.odKlasifikatora = ime(cbOdKlasifikatora);
    k.doKlasifikatora = ime(cbDoKlasifikatora);
    // Taken untrimmed, since the tooltip promises that spaces count.
    k.pocetakNaziva = edtNaziv->text();
    k.povecanje = cbSmjer->currentIndex() == 0;
    // With "Sniženje cijena za", "10" and "%", povecanje is false, iznos 10 and postotak true. An
    // amount that cannot be read counts as 0.
    k.iznos = brojIzTeksta(edtIznos->text(), &ok);
    if (!ok)
        k.iznos = 0;
    k.postotak = cbJedinica->currentIndex() == 0;
    return k;
}

QString TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa::OpisKorekcije() const {
    // Depends on the kind alone; the basis and the amount do not enter the text.
    return rbBezPDV->isChecked() ? "Korekcija cijena bez PDV-a" : "Korekcija cijena s PDV-om";
}

void TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa::btnPotvrdiClick() {
    // The controls are read once, so the correction that is checked is the very one carried out.
    const KorekcijaCjenika k = Korekcija();
    const QString zapreka = ProvjeriKorekciju(k);
    // A refusal shows its text and leaves the dialog open with the entries as they were.
    if (!zapreka.isEmpty()) {
        framework::ShowMessage(zapreka);
        return;
    }
    // The activity row and mrOk come after the correction, so an exception from it leaves neither.
    // A count of 0 still ends the dialog as accepted; the owner can tell from Promijenjeno.
    Promijenjeno = KorigirajCjenik(conn_, k);
    framework::UpisiAktivnost("Prodaja", "Promjena cijena zbog promjene PDV-a", "Promjena obavljena",
                              OpisKorekcije());
    done(framework::mrOk);
}

} // namespace masterdata
