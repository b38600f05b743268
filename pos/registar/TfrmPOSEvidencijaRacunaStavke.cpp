// The database owner's items and receipt delete in the receipt register.
#include "framework/Cursor.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PretragaRobe.h"
#include "funkcije/Roba.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ZapisniciCijena.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/registar/StavkeEvidencije.h"
#include "pos/registar/TfrmPOSEvidencijaRacuna.h"
#include "shell/CommonSql.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <cmath>
#include <optional>
#include <utility>

namespace pos::registar {

namespace {

// The hourglass while a slow step runs.
struct PijescaniSat {
    // The hourglass lasts as long as the object: the destructor restores the normal cursor at the
    // end of the scope, on an early return and when an exception passes through. A step is wrapped
    // by declaring a local of this type before it.
    PijescaniSat() { framework::HourglassCursor(); }
    ~PijescaniSat() { framework::NormalCursor(); }
    // Copying is ruled out because a copy's destructor would restore the cursor while the first
    // object's step is still running.
    PijescaniSat(const PijescaniSat&) = delete;
    PijescaniSat& operator=(const PijescaniSat&) = delete;
};

// The item's row, or the empty item of a new one.
StavkaEvidencije procitajStavku(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                const QString& StavkaID, bool korekcijaNaRabatu) {
    // The result carries the receipt's ID and row version on every path, even when no item is
    // found. xmin is PostgreSQL's number of the transaction that wrote the current row version, so
    // it differs once another transaction has updated the header. It is read here, before the
    // dialog opens, and travels with the item to the save.
    StavkaEvidencije s;
    s.ZaglavljeID = ZaglavljeID;
    s.VerzijaZaglavlja = conn.ExecuteScalar("SELECT xmin::text FROM POSBlagajnaZaglavlja WHERE ID = " +
                                            funkcije::KljucLiteral(ZaglavljeID))
                             .toString();
    // An empty StavkaID is what UnosStavke passes for a new item. That path ends before any item
    // is queried, so it has no item ID and no VerzijaStavke of its own.
    if (StavkaID.isEmpty()) {
        // A new item: the purpose with the tax not in the price, everything 0.
        s.NamjenaID = funkcije::DajIDNamjene(conn, 1, 0);
        // Whether the return fee may be typed in is a setting of the receipt's business unit, so a
        // new item reads it through the header. An existing item gets the same flag from the
        // joined query below. izgradiCijene makes the two fee fields read-only when it is false.
        s.c.naknadaUpisiva =
            conn.ExecuteScalar(
                    "SELECT COALESCE(pj.PovratnaNaknada, 0) FROM POSBlagajnaZaglavlja z JOIN "
                    "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID WHERE z.ID = " +
                    funkcije::KljucLiteral(ZaglavljeID))
                .toInt() == 1;
        return s;
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The purpose and the business unit are joined with LEFT JOIN, so an item without either is
    // still read, with UCijeni and Naknada as 0. The header is an inner join. COALESCE turns a
    // NULL number into 0, so a missing price and a price of 0 look the same from here on.
    q.SQL.SetText(QStringLiteral(
        "SELECT s.ID, s.RobaID, s.RobaNaziv, s.NamjenaID, s.PorezNaDodanuVrijednostID, s.Opis, s.Napomena, "
        "COALESCE(s.IzlaznaKolicina, 0) AS Q, COALESCE(s.IzlaznaCijena, 0) AS C, "
        "COALESCE(s.IzlazniRabatPosto, 0) "
        "AS R, COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS P, COALESCE(s.PovratnaNaknadaCijena, 0) AS F1, "
        "COALESCE(s.PovratnaNaknadaIznos, 0) AS F2, COALESCE(n.PorezUCijeni, 0) AS UCijeni, "
        "COALESCE(s.IzlazniIznos, 0) AS A, COALESCE(s.IzlaznaCijenaCjenik, 0) AS CC, "
        "COALESCE(s.IzlaznaOsnovnaCijena, 0) AS OC, COALESCE(s.IzlaznaCijenaCjenikSPDVom, 0) AS CCP, "
        "COALESCE(s.IzlaznaOsnovnaCijenaSPDVom, 0) AS OCP, s.xmin::text AS Verzija, "
        "COALESCE(pj.PovratnaNaknada, 0) AS Naknada FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON "
        "z.ID = s.ZaglavljeID LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID LEFT JOIN "
        "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID WHERE s.ID = :id"));
    // The ID may come with braces; they are stripped so that the GUID parameter gets the bare
    // form, for example {12ab...} becomes 12ab...
    q.Parameters.ParamByName("id").SetValue(QString(StavkaID).remove('{').remove('}'), ado::ftGuid);
    q.Open();
    // An item that no longer exists gives back only the header part, with ID and VerzijaStavke
    // left empty.
    if (q.IsEmpty())
        return s;
    s.ID = q.FieldByName("ID").AsString();
    s.RobaID = q.FieldByName("RobaID").AsString();
    s.RobaNaziv = q.FieldByName("RobaNaziv").AsString();
    s.NamjenaID = q.FieldByName("NamjenaID").AsString();
    s.PorezNaDodanuVrijednostID = q.FieldByName("PorezNaDodanuVrijednostID").AsString();
    s.Opis = q.FieldByName("Opis").AsString();
    s.Napomena = q.FieldByName("Napomena").AsString();
    s.c.Q = q.FieldByName("Q").AsFloat();
    s.c.C = q.FieldByName("C").AsFloat();
    s.c.R = q.FieldByName("R").AsFloat();
    s.c.p = q.FieldByName("P").AsFloat();
    s.c.f = q.FieldByName("F1").AsFloat();
    s.c.F = q.FieldByName("F2").AsFloat();
    // The treatment is not stored as a flag on the item; it comes from the item's purpose.
    // Changing the purpose therefore has to change this flag too, as promijeniObradu does.
    s.c.porezUCijeni = q.FieldByName("UCijeni").AsInteger() == 1;
    s.c.naknadaUpisiva = q.FieldByName("Naknada").AsInteger() == 1;
    s.IzlaznaCijenaCjenik = q.FieldByName("CC").AsFloat();
    s.IzlaznaOsnovnaCijena = q.FieldByName("OC").AsFloat();
    s.IzlaznaCijenaCjenikSPDVom = q.FieldByName("CCP").AsFloat();
    s.IzlaznaOsnovnaCijenaSPDVom = q.FieldByName("OCP").AsFloat();
    s.VerzijaStavke = q.FieldByName("Verzija").AsString();
    // Order matters in these last steps: the price-list values are loaded, the item is calculated
    // from the fields just read, and only then is the stored amount entered. Calculating after
    // that entry would work from the inputs again instead of from the amount kept in the database.
    UcitajCjenikStavke(conn, s);
    ObracunajStavkuEvidencije(s.c);
    // The stored amount written back: in price mode the price follows from it, in rebate mode
    // the rebate.
    UnesiIznosStavke(s.c, UneseniIznos::Iznos, q.FieldByName("A").AsFloat(), korekcijaNaRabatu);
    return s;
}

// The item's entry dialog: the goods by their lookups or the free search, the price block
// whose every edit drives the others, the treatment, the description and note; confirmed, the
// item is written.
class UnosStavkeEvidencije {
public:
    // The header ID and the item are taken by value and moved in, while the form, its goods query
    // and its parameters are held by reference. The form must therefore outlive this object, and
    // its qRoba must already be created, because izgradiRobu hands the raw pointer to the lookups.
    UnosStavkeEvidencije(TfrmPOSEvidencijaRacuna& forma, ado::TADOConnection& conn, QString zaglavlje,
                         bool nova, StavkaEvidencije stavka, bool korekcija, bool uSustavuPDV, QDate dan)
        : forma(forma), conn_(conn), qRoba(forma.qRoba), RobaParametri(forma.RobaParametri),
          zaglavlje(std::move(zaglavlje)), nova(nova), s(std::move(stavka)), korekcija(korekcija),
          uSustavuPDV(uSustavuPDV), dan(dan) {}

    // The dialog shown; true when the item was written.
    bool izvrsi();

private:
    // Both building methods take red as the next free row of the grid and leave it after the rows
    // they used, so izgradiRobu has to run before izgradiCijene.
    void izgradiRobu(QGridLayout* g, int& red);
    void izgradiCijene(QGridLayout* g, int& red);
    // The goods' values in the lookups but the one being typed in.
    void prikaziRobu(const QLineEdit* izvor);
    // Writes the whole item back into the price fields, the treatment buttons and the price-list
    // labels. Handlers change s first and then call this, so the fields never need to be updated
    // one by one.
    void prikazi();
    // A value left changed drives the others; a value left as shown changes nothing.
    template <class Staro, class Primijeni>
    void poveziUnos(QDoubleSpinBox* e, Staro staro, Primijeni primijeni);
    void poveziCijene();
    // The goods found by a lookup: the item takes them with their prices.
    void uzmiRobu(const QString& id, const QLineEdit* izvor);
    void poveziRobu();
    // The treatment: the purpose of the two flags, the price converted to it.
    void promijeniObradu(int oporezivo, int porezUCijeni);
    void potvrdi();
    // The focus the user chose for a new or changed item; the name lookup without a choice.
    void postaviFokus();

    // Members are initialized in the order of declaration, and both the dialog and the stock query
    // below take forma as parent, so forma has to stay ahead of them.
    TfrmPOSEvidencijaRacuna& forma;
    ado::TADOConnection& conn_;
    std::unique_ptr<ado::TADOQuery>& qRoba;
    const RobaParametriEvidencije& RobaParametri;
    const QString zaglavlje;
    const bool nova;
    // The one copy of the item being edited. The price fields only show it and hand over changes,
    // so what is saved is this object and not the rounded numbers on the screen. The description
    // and the note are the exception: they are copied in only on confirmation.
    StavkaEvidencije s;
    const bool korekcija, uSustavuPDV;
    const QDate dan;

    // The panel carries the names the shared goods search looks for.
    QDialog d{&forma};
    // The widgets are created with the dialog or one of its children as parent, which deletes
    // them; these pointers own nothing and are null until the building methods have run.
    QLineEdit* edtRoba = nullptr;
    struct Pretraga {
        const char* natpis;
        const char* kolona;
        const char* ime;
        framework::TKWLookupEdit* edit = nullptr;
    };
    // The position in this array is used elsewhere: F8 opens entry 0, and postaviFokus picks
    // entries 0 to 4 by number. Reordering or inserting a lookup means changing those places and
    // the loop in izgradiRobu.
    Pretraga pretrage[7] = {{"&Oznaka:", "Oznaka", "leRobaOznaka"},
                            {"&Bar kod:", "BarCode", "leRobaBarKod"},
                            {"Kat. oz&naka:", "KataloskaOznaka", "leRobaKataloskaOznaka"},
                            {"&Klasifikator:", "Klasifikator", "leRobaKlasifikator"},
                            {"Nazi&v:", "Naziv", "leRobaNaziv"},
                            {"Naziv &2:", "Naziv2", "leRobaNaziv2"},
                            {"Naziv &3:", "Naziv3", "leRobaNaziv3"}};
    QLabel *lbJedinica = nullptr, *imgRobaSlika = nullptr, *lbStanje = nullptr;
    QPushButton* btnPregledStanja = nullptr;
    QDoubleSpinBox *kolicina = nullptr, *cijena = nullptr, *rabat = nullptr, *rabatCijena = nullptr,
                   *rabatIznos = nullptr, *eCijenaSRabatom = nullptr, *eCijenaSRabatomIznos = nullptr,
                   *pdv = nullptr, *ePDV = nullptr, *ePDVIznos = nullptr, *naknada = nullptr,
                   *naknadaIznos = nullptr, *eCijenaSPDV = nullptr, *iznos = nullptr;
    QLabel *lbCjenik = nullptr, *lbNabavna = nullptr, *lbRUCOsnovni = nullptr, *lbRUCProdajni = nullptr;
    QRadioButton *neoporezivo = nullptr, *nijeUCijeni = nullptr, *uCijeni = nullptr;
    QLineEdit *opis = nullptr, *napomena = nullptr;
    QDialogButtonBox* bb = nullptr;
    // The stock of the chosen goods, for the label and the overview.
    ado::TADOQuery qStanjePoJedinicama{&forma, QStringLiteral("qStanjePoJedinicama")};
    bool puni = false; // the fields are being filled from the item: no recalculation
};

// Refused when the receipt's day is closed (asked at opening and again at saving).
bool zabranjenaPromjena(ado::TADOConnection& conn, const QString& zaglavlje, bool vlasnikBaze, bool nova) {
    // The check returns the reason as text, and an empty text means the change is allowed. The
    // user has already seen the reason when this returns true, so callers just leave.
    const QString z = ZabranaPromjeneStavki(
        conn, zaglavlje, vlasnikBaze, nova ? PromjenaEvidencije::Dodavanje : PromjenaEvidencije::Izmjena);
    if (!z.isEmpty())
        framework::ShowMessage(z);
    return !z.isEmpty();
}

// A spin box holds its value rounded to its decimals, so a plain comparison with the item would
// report a change nobody made. The limit is half of the last shown digit: with 4 decimals it is
// 0.00005, so 10.12344 shown as 10.1234 differs by 0.00004 and counts as unchanged, while a typed
// 10.1235 differs by 0.00006 and counts as a change.
bool promijenjeno(QDoubleSpinBox* e, double staro) {
    return std::abs(e->value() - staro) >= 0.5 * std::pow(10.0, -e->decimals());
}

// The widgets are built, then filled, and only then connected, so the first filling cannot set off
// the recalculation or the goods handlers. The object lives on the caller's stack and the handlers
// refer to it, which holds because the dialog is modal and ends before this returns.
bool UnosStavkeEvidencije::izvrsi() {
    d.setObjectName(QStringLiteral("pnlStavkeUnos"));
    d.setWindowTitle(nova ? QStringLiteral("Nova stavka") : QStringLiteral("Izmjena stavke"));
    auto* g = new QGridLayout(&d);
    int red = 0;
    izgradiRobu(g, red);
    izgradiCijene(g, red);
    qStanjePoJedinicama.SetConnection(&conn_);
    // With no source lookup, all seven are filled from the item's goods.
    prikaziRobu(nullptr);
    prikazi();
    poveziCijene();
    poveziRobu();
    // clicked is raised by the user's click and not by setChecked, so prikazi can set the buttons
    // without starting a change of treatment.
    QObject::connect(uCijeni, &QRadioButton::clicked, &d, [this] { promijeniObradu(1, 1); });
    QObject::connect(nijeUCijeni, &QRadioButton::clicked, &d, [this] { promijeniObradu(1, 0); });
    QObject::connect(neoporezivo, &QRadioButton::clicked, &d, [this] { promijeniObradu(0, 0); });
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // OK does not close the dialog by itself. It goes to potvrdi, which accepts only after the
    // item is written, so Accepted from ShowModal means a finished save.
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [this] { potvrdi(); });
    postaviFokus();
    return framework::ShowModal(d) == QDialog::Accepted;
}

void UnosStavkeEvidencije::izgradiRobu(QGridLayout* g, int& red) {
    auto* lbRoba = new QLabel(QStringLiteral("<a href=\"#\">Roba/usluga:</a>"), &d);
    QObject::connect(lbRoba, &QLabel::linkActivated, &d,
                     [] { framework::ShowMessage(funkcije::DohvatiUputeZaPretraguRobe()); });
    edtRoba = new QLineEdit(&d);
    edtRoba->setObjectName(QStringLiteral("edtRoba"));
    g->addWidget(lbRoba, red, 0);
    g->addWidget(edtRoba, red++, 1, 1, 3);
    // The seven lookups of the goods, each over its own column of the one goods list.
    for (int i = 0; i < 7; ++i) {
        Pretraga& p = pretrage[i];
        p.edit = new framework::TKWLookupEdit(&d);
        p.edit->setObjectName(QString::fromLatin1(p.ime));
        // All the lookups share the one query and therefore its current row: moving through one of
        // them moves the row that the others, the picture and the unit of measure are read from.
        p.edit->LookupDataSet = qRoba.get();
        p.edit->LookupResultField = QString::fromLatin1(p.kolona);
        p.edit->ColumnWidths = QStringLiteral("250, 40, 40, 80, 80, 40, 80, 80, 80, 80, 80, 80, 80, 80, 80");
        auto* l = new QLabel(QString::fromUtf8(p.natpis), &d);
        l->setBuddy(p.edit);
        // The lookups fill four rows in two pairs of columns. For i = 5 the row is red + 1 and the
        // label goes to column 2 with its field in column 3; i = 0 to 3 use columns 0 and 1.
        g->addWidget(l, red + i % 4, (i / 4) * 2);
        g->addWidget(p.edit, red + i % 4, (i / 4) * 2 + 1);
    }
    red += 4;
    lbJedinica = new QLabel(&d);
    imgRobaSlika = new QLabel(&d);
    imgRobaSlika->setObjectName(QStringLiteral("imgRobaSlika"));
    imgRobaSlika->setFixedSize(120, 90);
    imgRobaSlika->setScaledContents(true);
    lbStanje = new QLabel(&d);
    btnPregledStanja = new QPushButton(QStringLiteral("Pregled stanja"), &d);
    // Buttons in a QDialog are auto-default, so without this Enter in an entry field could press
    // the stock button.
    btnPregledStanja->setAutoDefault(false);
    g->addWidget(lbJedinica, red, 0);
    g->addWidget(lbStanje, red, 1, 1, 2);
    g->addWidget(btnPregledStanja, red++, 3);
    // The picture stands to the right of the search field and the four lookup rows, which is why
    // it spans five rows from row 0.
    g->addWidget(imgRobaSlika, 0, 4, 5, 1);
}

void UnosStavkeEvidencije::izgradiCijene(QGridLayout* g, int& red) {
    // The price block: every edit is a shown value; leaving it recalculates the others.
    auto* cijene = new QGridLayout;
    // Builds one number field at row r and pair k: the label goes to column k * 2 and the field to
    // k * 2 + 1. The discount amount at (2, 2) lands in column 5, and its empty caption leaves
    // column 4 free. Negative values are accepted.
    const auto broj = [&](const QString& natpis, int decimala, int r, int k) {
        auto* e = new QDoubleSpinBox(&d);
        // The decimals are set before the range and the value, since QDoubleSpinBox rounds both to
        // them. This number also sets the limit that promijenjeno uses to tell a real edit from
        // rounding.
        e->setDecimals(decimala);
        e->setRange(-999999999, 999999999);
        e->setGroupSeparatorShown(true);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        e->setKeyboardTracking(false);
        if (!natpis.isEmpty())
            cijene->addWidget(new QLabel(natpis, &d), r, k * 2);
        cijene->addWidget(e, r, k * 2 + 1);
        return e;
    };
    kolicina = broj(QString::fromUtf8("Količina:"), 4, 0, 0);
    kolicina->setObjectName(QStringLiteral("dbeKolicina"));
    cijena = broj(QStringLiteral("Cijena:"), 4, 1, 0);
    // The percentage has more decimals than the amounts because it can be worked back from one: 1
    // off a price of 3 is 33.333333 %, and two decimals would give 0.9999 instead of 1.
    rabat = broj(QStringLiteral("Rabat: %"), 6, 2, 0);
    rabatCijena = broj(QString(), 4, 2, 1);
    rabatIznos = broj(QString(), 2, 2, 2);
    eCijenaSRabatom = broj(QStringLiteral("Cijena s rabatom:"), 4, 3, 0);
    eCijenaSRabatomIznos = broj(QString(), 4, 3, 1);
    pdv = broj(QStringLiteral("PDV: %"), 2, 4, 0);
    ePDV = broj(QString(), 4, 4, 1);
    ePDVIznos = broj(QString(), 4, 4, 2);
    naknada = broj(QStringLiteral("Povratna naknada:"), 4, 5, 0);
    naknadaIznos = broj(QString(), 4, 5, 1);
    eCijenaSPDV = broj(QStringLiteral("Prodajna cijena s PDV-om:"), 2, 6, 0);
    iznos = broj(QStringLiteral("Iznos:"), 2, 6, 1);
    for (const auto& [e, ime] : {std::pair{eCijenaSRabatom, "eCijenaSRabatom"},
                                 {eCijenaSRabatomIznos, "eCijenaSRabatomIznos"},
                                 {ePDV, "ePDV"},
                                 {ePDVIznos, "ePDVIznos"},
                                 {eCijenaSPDV, "eCijenaSPDV"},
                                 {iznos, "dbeIznos"}})
        e->setObjectName(QString::fromLatin1(ime));
    QFont podebljano = iznos->font();
    podebljano.setBold(true);
    iznos->setFont(podebljano);
    // The tax fields follow from the goods and the treatment, so they are shown but not typed in,
    // and poveziCijene connects no handler to them.
    for (QDoubleSpinBox* e : {pdv, ePDV, ePDVIznos})
        e->setReadOnly(true);
    naknada->setReadOnly(!s.c.naknadaUpisiva);
    naknadaIznos->setReadOnly(!s.c.naknadaUpisiva);
    g->addLayout(cijene, red++, 0, 1, 5);
    // The price-list block, shown only.
    auto* cjenik = new QGroupBox(QStringLiteral("Osnovna cijena iz cjenika:"), &d);
    auto* cg = new QGridLayout(cjenik);
    const auto samoPrikaz = [&](const QString& natpis, int k) {
        auto* l = new QLabel(cjenik);
        cg->addWidget(new QLabel(natpis, cjenik), 0, k * 2);
        cg->addWidget(l, 0, k * 2 + 1);
        return l;
    };
    lbCjenik = samoPrikaz(QStringLiteral("Cijena:"), 0);
    lbNabavna = samoPrikaz(QStringLiteral("Nabavna:"), 1);
    lbRUCOsnovni = samoPrikaz(QStringLiteral("RUC:"), 2);
    lbRUCProdajni = samoPrikaz(QStringLiteral("RUC prodajni:"), 3);
    cjenik->setEnabled(false);
    g->addWidget(cjenik, red++, 0, 1, 5);

    neoporezivo = new QRadioButton(QStringLiteral("Neoporezivo"), &d);
    nijeUCijeni = new QRadioButton(QStringLiteral("Porez nije u cijeni"), &d);
    uCijeni = new QRadioButton(QStringLiteral("Porez je u cijeni"), &d);
    auto* obrada = new QHBoxLayout;
    for (QRadioButton* b : {neoporezivo, nijeUCijeni, uCijeni})
        obrada->addWidget(b);
    g->addLayout(obrada, red++, 0, 1, 5);
    opis = new QLineEdit(s.Opis, &d);
    g->addWidget(new QLabel(QStringLiteral("Opis:"), &d), red, 0);
    g->addWidget(opis, red++, 1, 1, 4);
    napomena = new QLineEdit(s.Napomena, &d);
    napomena->setMaxLength(200);
    g->addWidget(new QLabel(QStringLiteral("Napomena:"), &d), red, 0);
    g->addWidget(napomena, red++, 1, 1, 4);
    // From the quantity and the description the focus goes on to the price.
    QWidget::setTabOrder(kolicina, cijena);
    QWidget::setTabOrder(opis, cijena);
    bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    bb->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Potvrdi"));
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Odustani"));
    g->addWidget(bb, red++, 0, 1, 5);
}

// Finds the item's goods with Locate, which moves the shared list to that row; the fields below
// are read from there. izvor is the lookup the user is typing in, and it is left alone so that its
// text and cursor are not replaced under the user's hands. Goods missing from the list clear the
// display just like an item without goods, but s.RobaID stays as it was.
void UnosStavkeEvidencije::prikaziRobu(const QLineEdit* izvor) {
    if (s.RobaID.isEmpty() || !qRoba->Locate(QStringLiteral("ID"), s.RobaID)) {
        for (const Pretraga& p : pretrage)
            if (p.edit != izvor)
                p.edit->clear();
        lbJedinica->clear();
        lbStanje->clear();
        imgRobaSlika->clear();
        return;
    }
    for (const Pretraga& p : pretrage)
        if (p.edit != izvor)
            p.edit->setText(qRoba->FieldByName(QString::fromLatin1(p.kolona)).AsString());
    lbJedinica->setText(qRoba->FieldByName(QStringLiteral("JedinicaMjere")).AsString());
    // The stock is read from the database on every call for goods that were found, so the label
    // follows each change of goods.
    const StanjeRobeEvidencije st = ProcitajStanjeRobe(conn_, zaglavlje, s.RobaID);
    lbStanje->setText(QStringLiteral("Stanje: ") + shell::FormatirajIznos4(st.Stanje) +
                      QStringLiteral("   Veleprodaja: ") + shell::FormatirajIznos4(st.Veleprodaja));
    funkcije::UcitajSlikuRobe(qRoba->FieldByName(QStringLiteral("Slika")).AsString(), &d);
}

void UnosStavkeEvidencije::prikazi() {
    // While this is set, the edit, goods and treatment handlers return at once. It has to be reset
    // on the last line, otherwise the dialog would stop reacting to input.
    puni = true;
    const auto postavi = [](QDoubleSpinBox* e, double v) { e->setValue(v); };
    postavi(kolicina, s.c.Q);
    postavi(cijena, s.c.C);
    postavi(rabat, s.c.R);
    postavi(rabatCijena, s.c.RC);
    postavi(rabatIznos, s.c.RI);
    postavi(eCijenaSRabatom, s.c.S);
    postavi(eCijenaSRabatomIznos, s.c.SI);
    postavi(pdv, s.c.p);
    postavi(ePDV, s.c.V);
    postavi(ePDVIznos, s.c.VI);
    postavi(naknada, s.c.f);
    postavi(naknadaIznos, s.c.F);
    postavi(eCijenaSPDV, s.c.G);
    postavi(iznos, s.c.A);
    // The tax-in-price flag is looked at first; the taxable test only decides between the other
    // two buttons.
    const bool oporezivo = OporezivaStavka(s.c);
    (s.c.porezUCijeni ? uCijeni : oporezivo ? nijeUCijeni : neoporezivo)->setChecked(true);
    lbCjenik->setText(shell::FormatirajIznos4(s.CijenaIzProdajnogCjenika));
    lbNabavna->setText(shell::FormatirajIznos4(s.NabavnaCijenaIzProdajnogCjenika));
    // The margin is the list price less the purchase price, so 10.00 with 7.50 shows 2.50. It does
    // not depend on the discount entered; the sales margin beside it is worked out from the item
    // itself.
    lbRUCOsnovni->setText(
        shell::FormatirajIznos4(s.CijenaIzProdajnogCjenika - s.NabavnaCijenaIzProdajnogCjenika));
    lbRUCProdajni->setText(shell::FormatirajIznos4(RUCProdajniStavke(s)));
    puni = false;
}

template <class Staro, class Primijeni>
void UnosStavkeEvidencije::poveziUnos(QDoubleSpinBox* e, Staro staro, Primijeni primijeni) {
    // The field and both functions are captured by value because the handler runs long after this
    // method has returned. staro is a function and not a number, so each edit is compared with the
    // item's value at that moment. editingFinished also comes when a field is merely left, hence
    // the test before anything is recalculated.
    QObject::connect(e, &QDoubleSpinBox::editingFinished, &d, [this, e, staro, primijeni] {
        if (puni || !promijenjeno(e, staro()))
            return;
        framework::Guard([&] {
            primijeni(e->value());
            prikazi();
        });
    });
}

void UnosStavkeEvidencije::poveziCijene() {
    poveziUnos(
        kolicina, [&] { return s.c.Q; },
        [&](double v) {
            s.c.Q = v;
            ObracunajStavkuEvidencije(s.c);
        });
    poveziUnos(
        cijena, [&] { return s.c.C; },
        [&](double v) {
            s.c.C = v;
            ObracunajStavkuEvidencije(s.c);
        });
    poveziUnos(
        rabat, [&] { return s.c.R; },
        [&](double v) {
            s.c.R = v;
            ObracunajStavkuEvidencije(s.c);
        });
    const std::pair<QDoubleSpinBox*, UneseniIznos> uneseni[] = {
        {eCijenaSPDV, UneseniIznos::ProdajnaCijena},         {eCijenaSRabatom, UneseniIznos::CijenaSRabatom},
        {eCijenaSRabatomIznos, UneseniIznos::IznosSRabatom}, {iznos, UneseniIznos::Iznos},
        {rabatCijena, UneseniIznos::RabatPoJedinici},        {rabatIznos, UneseniIznos::IznosRabata}};
    // The six fields share one handler shape and differ only in which value was entered. The
    // loop's names are copied into koji and polje first, because the handlers outlive the loop and
    // the local array.
    for (const auto& [e, sto] : uneseni) {
        const UneseniIznos koji = sto;
        QDoubleSpinBox* const polje = e;
        poveziUnos(
            polje,
            [&, koji] {
                // Gives the item's current value for the entered kind. A new kind added to the
                // array needs its own case here, or its field would be compared with 0.
                switch (koji) {
                case UneseniIznos::ProdajnaCijena:
                    return s.c.G;
                case UneseniIznos::CijenaSRabatom:
                    return s.c.S;
                case UneseniIznos::IznosSRabatom:
                    return s.c.SI;
                case UneseniIznos::Iznos:
                    return s.c.A;
                case UneseniIznos::RabatPoJedinici:
                    return s.c.RC;
                case UneseniIznos::IznosRabata:
                    return s.c.RI;
                }
                return 0.0;
            },
            [&, koji](double v) { UnesiIznosStavke(s.c, koji, v, korekcija); });
    }
    poveziUnos(
        naknada, [&] { return s.c.f; },
        [&](double v) {
            PijescaniSat sat;
            PromijeniNaknaduStavke(s.c, v);
        });
    poveziUnos(
        naknadaIznos, [&] { return s.c.F; },
        [&](double v) {
            PijescaniSat sat;
            PromijeniIznosNaknadeStavke(s.c, v);
        });
}

void UnosStavkeEvidencije::uzmiRobu(const QString& id, const QLineEdit* izvor) {
    // The same lookup can report the same goods again, on key up and on leaving the field. Taking
    // them twice would set the goods' prices anew over a price or discount the user has entered
    // since.
    if (puni || id == s.RobaID)
        return;
    framework::Guard([&] {
        // The ID is set before PostaviRobuStavke, which gets the goods only through s. The
        // displays follow afterwards, so they show the item with its new values. An empty ID takes
        // the same path and removes the goods.
        s.RobaID = id;
        PostaviRobuStavke(conn_, s, uSustavuPDV);
        prikaziRobu(izvor);
        prikazi();
    });
}

void UnosStavkeEvidencije::poveziRobu() {
    for (const Pretraga& p : pretrage) {
        framework::TKWLookupEdit* e = p.edit;
        const QString kolona = QString::fromLatin1(p.kolona);
        // Goods count as found only when the whole trimmed text equals the column in the list's
        // current row, ignoring case. With the row at ABC, typing "ab" finds nothing and leaves
        // the item alone, while "abc" returns that row's ID. Captured by value by both handlers
        // below, since it is a local of the loop.
        const auto nadjena = [&, e, kolona]() -> QString {
            const QString t = e->text().trimmed();
            if (t.isEmpty() || !qRoba->Active() || qRoba->IsEmpty() ||
                qRoba->FieldByName(kolona).AsString().compare(t, Qt::CaseInsensitive) != 0)
                return {};
            return qRoba->FieldByName(QStringLiteral("ID")).AsString();
        };
        QObject::connect(e, &framework::TKWLookupEdit::keyUp, &d,
                         [&, e, nadjena](int, Qt::KeyboardModifiers) {
                             // An emptied lookup takes the goods off the item, but a text that
                             // matches nothing does not: the user may still be in the middle of
                             // typing.
                             if (e->text().trimmed().isEmpty())
                                 uzmiRobu(QString(), e);
                             else if (const QString id = nadjena(); !id.isEmpty())
                                 uzmiRobu(id, e);
                         });
        // Covers a lookup completed without a key up in it. Leaving an empty lookup removes
        // nothing here, so passing through the fields with Tab is harmless.
        QObject::connect(e, &QLineEdit::editingFinished, &d, [&, e, nadjena] {
            if (const QString id = nadjena(); !id.isEmpty())
                uzmiRobu(id, e);
            // Tabbing on out of a filled lookup goes to the quantity.
            if (!e->text().isEmpty() && d.isVisible() && QApplication::focusWidget() == e->nextInFocusChain())
                kolicina->setFocus();
        });
    }
    // The free search field: a code, bar code or text resolved by the shared goods search; F8
    // opens the code lookup's pick list.
    QObject::connect(edtRoba, &QLineEdit::editingFinished, &d, [&] {
        // The field is also left empty by F8, and then no search may start.
        if (edtRoba->text().isEmpty())
            return;
        // The user's two search settings are read anew for each search; a user without a settings
        // row keeps the defaults of PostavkePretrageRobe.
        framework::Guard([&] {
            funkcije::PostavkePretrageRobe postavke;
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            q.SQL.SetText(
                QStringLiteral("SELECT COALESCE(p.InicijalnoTraziPoKataloskojOznaci, 0) AS Kataloska, "
                               "COALESCE(p.PretragaRobeTretirajRazmakKaoAND, 0) AS RazmakKaoAND FROM "
                               "Postavke p WHERE p.UserID = :uid LIMIT 1"));
            q.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn_));
            q.Open();
            if (!q.IsEmpty()) {
                postavke.InicijalnoTraziPoKataloskojOznaci = q.FieldByName("Kataloska").AsInteger() == 1;
                postavke.PretragaRobeTretirajRazmakKaoAND = q.FieldByName("RazmakKaoAND").AsInteger() == 1;
            }
            // The search gets the form and not the item, so its result has to be picked up from
            // the list's current row. The loop accepts that row only if a filled lookup shows
            // exactly its value, and stops at the first one that does.
            funkcije::PronadjiRobuZaStavku(&forma, postavke);
            // The search leaves the found goods current in the list and in the lookups.
            for (const Pretraga& p : pretrage)
                if (!p.edit->text().isEmpty() && qRoba->Active() && !qRoba->IsEmpty() &&
                    qRoba->FieldByName(QString::fromLatin1(p.kolona)).AsString() == p.edit->text()) {
                    uzmiRobu(qRoba->FieldByName(QStringLiteral("ID")).AsString(), nullptr);
                    break;
                }
        });
    });
    // With WidgetShortcut the key works only while the search field has the focus.
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), edtRoba, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(f8, &QShortcut::activated, &d, [&] {
        // The text is cleared before the focus moves, because losing the focus raises
        // editingFinished and a remaining text would start a search on top of the pick list.
        edtRoba->clear();
        pretrage[0].edit->setFocus();
        pretrage[0].edit->GumbPopisa()->trigger();
    });
    QObject::connect(btnPregledStanja, &QPushButton::clicked, &d, [&] {
        if (s.RobaID.isEmpty())
            return;
        framework::Guard([&] {
            // The query is reused for each opening, so the previous result is closed before the
            // text and the parameters are set again.
            qStanjePoJedinicama.Close();
            qStanjePoJedinicama.SQL.SetText(
                QStringLiteral("SELECT pj.Naziv AS PoslovnaJedinica, ROUND(SUM(st.Stanje), 4) AS Stanje FROM "
                               "FakturiranjeStanje "
                               "st JOIN FakturiranjePoslovneJedinice pj ON pj.ID = st.PoslovnaJedinicaID "
                               "WHERE st.RobaID = :roba "
                               "AND st.RadnaOrganizacijaID = :ro AND (st.Godina = :godina OR (st.Godina = "
                               ":godina - 1 AND EXISTS "
                               "(SELECT 1 FROM RadneOrganizacije o WHERE o.ID = :ro AND "
                               "COALESCE(o.RobnoStanjeIZaPrethodnuGodinu, "
                               "0) <> 0))) GROUP BY pj.ID, pj.Naziv ORDER BY pj.Naziv"));
            // The stock is summed per business unit for the year of the receipt's date, not
            // today's. For a receipt from 2024 the rows of 2024 count, and those of 2023 are added
            // only when the organization has RobnoStanjeIZaPrethodnuGodinu set.
            qStanjePoJedinicama.Parameters.ParamByName("roba").SetValue(s.RobaID, ado::ftGuid);
            qStanjePoJedinicama.Parameters.ParamByName("ro").SetValue(
                RobaParametri.RobaParametriRadnaOrganizacijaID, ado::ftGuid);
            qStanjePoJedinicama.Parameters.ParamByName("godina").SetValue(
                RobaParametri.RobaParametriDatum.year());
            qStanjePoJedinicama.Open();
            // The lookups may have moved the shared list since the goods were taken, so it is put
            // back on the item's goods before the stock dialog opens.
            qRoba->Locate(QStringLiteral("ID"), s.RobaID);
            framework::FormRegistry::instance().runDocumentDialog(QStringLiteral("PregledStanja"), forma, 0);
        });
    });
}

void UnosStavkeEvidencije::promijeniObradu(int oporezivo, int porezUCijeni) {
    if (puni)
        return;
    framework::Guard([&] {
        // The rate is the one valid for the goods on the receipt's day, so an older receipt keeps
        // the rate of its time. Outside the VAT system, or before goods are chosen, it is 0.
        const double stopa = uSustavuPDV && !s.RobaID.isEmpty()
                                 ? funkcije::DajStopuPDVaRobe(conn_, s.RobaID, QDateTime(dan, QTime(0, 0)))
                                 : 0;
        if (!oporezivo && !framework::AskedYes(QString::fromUtf8(
                              "POZOR!\r\n\r\nŽelite inicijalizirati stavku s porezom od 0% ?"))) {
            // The click has already moved the radio button. Showing the unchanged item again puts
            // it back on the treatment the item still has.
            prikazi();
            return;
        }
        // The purpose and the calculated part are changed together, since reading the item back
        // takes the tax-in-price flag from the purpose.
        s.NamjenaID = funkcije::DajIDNamjene(conn_, oporezivo, porezUCijeni);
        PromijeniObraduStavke(s.c, oporezivo == 1, porezUCijeni == 1, stopa);
        prikazi();
    });
}

// Each early return leaves the dialog open with the entries intact. accept stands last, so an
// exception in the write or in the step after it does not reach it.
void UnosStavkeEvidencije::potvrdi() {
    framework::Guard([&] {
        if (s.RobaID.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Niste izabrali robu/uslugu."));
            return;
        }
        // The day may have been closed meanwhile.
        if (zabranjenaPromjena(conn_, zaglavlje, forma.VlasnikBaze, nova))
            return;
        // These two fields have no handlers of their own, so their text enters the item here,
        // ahead of the write.
        s.Napomena = napomena->text();
        s.Opis = opis->text();
        // MAX without grouping returns one row even when the user has no settings, and COALESCE
        // turns that into 0, so the warning is on by default.
        const bool neUpozori =
            conn_
                .ExecuteScalar(
                    "SELECT COALESCE(MAX(p.RobnoNeUpozoriNaMinus), 0) FROM Postavke p WHERE p.UserID = " +
                    QString::number(framework::UidKorisnika(conn_)))
                .toInt() == 1;
        // The stock warning informs and does not stop: after the message the item is written all
        // the same.
        const std::optional<QString> upozorenje = UpozorenjeNaMinusEvidencije(conn_, s, neUpozori);
        if (upozorenje)
            framework::ShowMessage(*upozorenje);
        UpisiStavkuEvidencije(conn_, s);
        if (NakonUpisaStavkeEvidencije(conn_, s))
            framework::ShowMessage(QString::fromUtf8("Za stavku je generiran Zapisnik o odobrenom popustu."));
        d.accept();
    });
}

void UnosStavkeEvidencije::postaviFokus() {
    // The focus the user chose for a new or changed item; the name lookup without a choice.
    {
        // The setting is kept in two columns, RobnoStavkeDodavanjeFokusiranaKontrola for a new
        // item and RobnoStavkeIzmjenaFokusiranaKontrola for a changed one. %1 selects between
        // them.
        const QString kontrola =
            conn_
                .ExecuteScalar(
                    QStringLiteral(
                        "SELECT p.RobnoStavke%1FokusiranaKontrola FROM Postavke p WHERE p.UserID = %2 "
                        "LIMIT 1")
                        .arg(nova ? QStringLiteral("Dodavanje") : QStringLiteral("Izmjena"))
                        .arg(framework::UidKorisnika(conn_)))
                .toString();
        const std::pair<const char*, QWidget*> fokusi[] = {{"Oznaka", pretrage[0].edit},
                                                           {"Kataloša oznaka", pretrage[2].edit},
                                                           {"Klasifikator + naziv", pretrage[3].edit},
                                                           {"Bar kod", pretrage[1].edit},
                                                           {"Naziv", pretrage[4].edit},
                                                           {"Količina", kolicina}};
        // The name lookup stands as the default, so an empty setting or a text not in the list
        // still gives a focus. The comparison is exact, including case and Croatian letters.
        QWidget* fokus = pretrage[4].edit;
        for (const auto& [tekst, w] : fokusi)
            if (kontrola == QString::fromUtf8(tekst))
                fokus = w;
        fokus->setFocus();
    }
}

} // namespace

// The item's ID is kept in the first cell of the row under Qt::UserRole. No current row or no cell
// there gives an empty text, which the callers treat as nothing selected.
QString TfrmPOSEvidencijaRacuna::TekucaStavkaID() const {
    const int r = grdStavke->currentRow();
    return r >= 0 && grdStavke->item(r, 0) ? grdStavke->item(r, 0)->data(Qt::UserRole).toString() : QString();
}

// Defined here and not left to the header because the unique_ptr to the goods query needs the
// complete TADOQuery type to delete it, and this file includes it.
TfrmPOSEvidencijaRacuna::~TfrmPOSEvidencijaRacuna() = default;

bool TfrmPOSEvidencijaRacuna::pravoJedinice() const {
    // A workstation bound to one unit changes the documents of that unit only (it says why).
    QString pj = cmbPoslovnaJedinica->currentData().toString();
    // The unit chosen on the form comes first, and the one stored on the receipt is read only when
    // none is chosen. A receipt without a unit is not restricted.
    if (pj.isEmpty())
        pj = ParametriRobeRacuna(conn_, TekuceZaglavljeID()).RobaParametriPoslovnaJedinicaID;
    return pj.isEmpty() || framework::dokumentServisi().ProvjeriPravoAzuriranjaPJ(pj);
}

void TfrmPOSEvidencijaRacuna::UnosStavke(bool nova) {
    // The receipt and item are fixed here, before any message or dialog, and the same IDs are used
    // to the end.
    const QString zaglavlje = TekuceZaglavljeID();
    const QString stavkaID = nova ? QString() : TekucaStavkaID();
    if (zaglavlje.isEmpty() || (!nova && stavkaID.isEmpty()))
        return;
    if (zabranjenaPromjena(conn_, zaglavlje, VlasnikBaze, nova))
        return;
    if (!pravoJedinice())
        return;
    // This setting of the organization decides what gives way when an amount is entered: the
    // discount when it is 1, otherwise the price. It is used both when the item is read and for
    // each amount typed in the dialog.
    const bool korekcija =
        conn_
            .ExecuteScalar("SELECT COALESCE(ProdajaKorekcijaNaRabatu, 0) FROM RadneOrganizacije WHERE ID = " +
                           funkcije::KljucLiteral(ro_))
            .toInt() == 1;
    StavkaEvidencije s = procitajStavku(conn_, zaglavlje, stavkaID, korekcija);
    const RobaParametriEvidencije parametri = ParametriRobeRacuna(conn_, zaglavlje);
    const QDate dan = parametri.RobaParametriDatum;
    const bool uSustavuPDV = funkcije::USustavuPDVaNaDan(conn_, ro_, QDateTime(dan, QTime(0, 0)));
    // The goods list is read again only for other header values.
    if (!qRoba) {
        qRoba = std::make_unique<ado::TADOQuery>(this, QStringLiteral("qRoba"));
        qRoba->SetConnection(&conn_);
    }
    if (!qRoba->Active() || !(parametri == RobaParametri)) {
        // The parameters are stored before the list is opened, because the dialog refers to this
        // same member for its stock query, and the next call compares against it.
        RobaParametri = parametri;
        PijescaniSat sat;
        OtvoriPopisRobeEvidencije(*qRoba, RobaParametri);
    }
    UnosStavkeEvidencije unos(*this, conn_, zaglavlje, nova, std::move(s), korekcija, uSustavuPDV, dan);
    // A cancelled dialog has written nothing, so the form is not refreshed.
    if (!unos.izvrsi())
        return;
    ZaglavljeTrebaOsvjeziti = true;
    stavke();
}

void TfrmPOSEvidencijaRacuna::ObrisiStavku() {
    const QString id = TekucaStavkaID();
    if (id.isEmpty())
        return;
    // The prohibition and the unit's right are checked before the question, so the user is not
    // asked to confirm a delete that would then be refused.
    if (const QString z =
            ZabranaPromjeneStavki(conn_, TekuceZaglavljeID(), VlasnikBaze, PromjenaEvidencije::Brisanje);
        !z.isEmpty()) {
        framework::ShowMessage(z);
        return;
    }
    if (!pravoJedinice())
        return;
    if (!framework::AskedYes(QString::fromUtf8("Želite obrisati zapis?")))
        return;
    // The version the list was read with: a row changed since by another workstation stays.
    const int r = grdStavke->currentRow();
    // The version sits beside the ID in the same first cell. The cell is known to exist, because
    // TekucaStavkaID has just read a non-empty ID from it.
    const QString verzija = grdStavke->item(r, 0)->data(Qt::UserRole + 1).toString();
    framework::Guard([&] {
        // The item's entry in the approved-discount record is removed ahead of the item itself,
        // while the item it is looked up by still exists.
        funkcije::ObrisiStavkuZapisnikaOOdobrenomPopustu(conn_, id, false);
        ObrisiStavkuEvidencije(conn_, id, verzija);
    });
    ZaglavljeTrebaOsvjeziti = true;
    stavke();
}

void TfrmPOSEvidencijaRacuna::ObrisiRacun(bool iStavke) {
    const QString id = TekuceZaglavljeID();
    if (id.isEmpty())
        return;
    // iStavke matters only to this check, which may refuse for different reasons depending on it.
    // The delete below gets just the receipt's ID.
    if (const QString z = ZabranaBrisanjaRacuna(conn_, id, VlasnikBaze, iStavke); !z.isEmpty()) {
        framework::ShowMessage(z);
        return;
    }
    if (!framework::AskedYes(QString::fromUtf8("Želite obrisati zapis?")))
        return;
    ObrisiRacunEvidencije(conn_, id);
    // The register is read again with the current filter before the items, since the deleted
    // receipt can no longer be the current one.
    model->Otvori(uvjeti());
    stavke();
}

} // namespace pos::registar
