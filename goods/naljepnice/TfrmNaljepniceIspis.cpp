/*
 * Runs the dialog that prints labels and declarations, with a profile deciding which conditions
 * tab is built: a range of receipt documents, a hand-picked list of goods, or none. The
 * constructor only builds and connects the widgets; the first showing fills them from the database
 * while a flag holds back the refreshes that filling would set off. Showing the print then goes
 * one way: the inputs are checked, the layout is measured against the paper, the rows are gathered
 * into podaci_, and the layout frame turns them into one HTML page for the report viewer. A
 * refused check or a failed gathering ends that path with a null viewer. The goods path also keeps
 * izabrana_, the chosen goods, which the right-hand grid mirrors row for row.
 */
#include "goods/naljepnice/TfrmNaljepniceIspis.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "goods/naljepnice/IzgledNaljepnice.h"
#include "goods/naljepnice/TfraNaljepnice.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonText.h"

#include <QMessageBox>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace goods::naljepnice {

namespace {

// The rows of a statement as texts, column by column.
QList<QStringList> redoviUpita(ado::TADOConnection& conn, const QString& sql,
                               std::initializer_list<framework::Vrijednost> vrijednosti) {
    // The whole result is copied into memory, so the query can end with this function. Callers
    // read the columns by position, which ties them to the order of the SELECT list. A parameter
    // is passed once by name even where the statement repeats it.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    for (const auto& [ime, v] : vrijednosti)
        q.Parameters.ParamByName(ime).SetValue(v);
    q.Open();
    QList<QStringList> redovi;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList r;
        for (int i = 0; i < q.FieldCount(); ++i)
            r << q.Fields(i).AsString();
        redovi << r;
    }
    return redovi;
}

QComboBox* popis(QWidget* owner, const char* ime) {
    auto* c = new QComboBox(owner);
    c->setObjectName(QString::fromLatin1(ime));
    c->setMinimumWidth(260);
    return c;
}

QLineEdit* edit(QWidget* owner, const char* ime, int sirina = 90) {
    auto* e = new QLineEdit(owner);
    e->setObjectName(QString::fromLatin1(ime));
    e->setFixedWidth(sirina);
    return e;
}

QPushButton* gumb(QWidget* owner, const QString& natpis, const char* ime) {
    auto* b = new QPushButton(natpis, owner);
    b->setObjectName(QString::fromLatin1(ime));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in an edit could
    // then press it; here Enter in the search edit should only finish the edit.
    b->setAutoDefault(false);
    return b;
}

// The number of columns follows from the headings. Cells cannot be edited and one whole row is
// selected at a time, because the handlers work on a current row and not on cells.
QTableWidget* tablica(QWidget* owner, const char* ime, const QStringList& naslovi) {
    auto* t = new QTableWidget(0, static_cast<int>(naslovi.size()), owner);
    t->setObjectName(QString::fromLatin1(ime));
    t->setHorizontalHeaderLabels(naslovi);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// A failed conversion also writes 0 into v, so a caller that ignores the result still gets a
// defined number: " 12 " gives 12 and true, while "12a" or an empty text gives 0 and false.
bool procitajBroj(const QString& t, int& v) {
    bool ok = false;
    v = t.trimmed().toInt(&ok);
    return ok;
}

} // namespace

TfrmNaljepniceIspis::TfrmNaljepniceIspis(QWidget* owner, ado::TADOConnection& conn,
                                         const ProfilIspisa& profil)
    : framework::TfrmInheritForm(owner), conn_(conn), profil_(profil) {
    // The object name is the class name without its first four characters, put after "frm":
    // "TfrmAbc" becomes "frmAbc". Klasa therefore has to start with a prefix of exactly four
    // characters.
    setObjectName(QStringLiteral("frm") + profil.Klasa.mid(4));
    SetCaption(profil.Naslov);
    resize(980, 760);
    auto* glavni = new QVBoxLayout(this);
    pcGlavni = new QTabWidget(this);
    pcGlavni->setObjectName(QStringLiteral("pcGlavni"));
    // A Pojedinacno profile matches neither branch and gets no conditions tab. Its unit, date and
    // document controls are never made, which is why jedinica(), dokument() and FormShow test the
    // pointers before using them.
    if (profil.Izvor == IzvorIspisa::PoPrijemu)
        pcGlavni->addTab(osnovnoPoPrijemu(), QStringLiteral("&Osnovno"));
    else if (profil.Izvor == IzvorIspisa::PoIzboru)
        pcGlavni->addTab(osnovnoPoIzboru(), QStringLiteral("&Osnovno"));
    // The layout tab is added after the conditions tab, so index 0 is the conditions tab when
    // there is one and the layout tab otherwise. FormShow relies on this when it opens the form at
    // index 0.
    fraNaljepnice1 = new TfraNaljepnice(pcGlavni, profil.Ekstenzija());
    pcGlavni->addTab(fraNaljepnice1, profil.Kartica);
    glavni->addWidget(pcGlavni, 1);
    auto* pnlBottom = new QHBoxLayout;
    pnlBottom->addStretch();
    btnPrikazi = gumb(this, QStringLiteral("&Prikaži"), "btnPrikazi");
    btnZatvori = gumb(this, QStringLiteral("&Zatvori"), "btnZatvori");
    pnlBottom->addWidget(btnPrikazi);
    pnlBottom->addWidget(btnZatvori);
    glavni->addLayout(pnlBottom);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

TfrmNaljepniceIspis::~TfrmNaljepniceIspis() = default;

// Builds the conditions for printing from receipt documents. The handlers are connected at the
// end, after the starting states are set, and the lists stay empty until FormShow fills them.
QWidget* TfrmNaljepniceIspis::osnovnoPoPrijemu() {
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    auto* gJedinica = new QGroupBox(QStringLiteral("Poslovna jedinica:"), w);
    auto* lj = new QHBoxLayout(gJedinica);
    lePoslovnaJedinicaNaziv = popis(gJedinica, "lePoslovnaJedinicaNaziv");
    lj->addWidget(lePoslovnaJedinicaNaziv);
    lj->addStretch();
    l->addWidget(gJedinica);
    auto* gDatum = new QGroupBox(QStringLiteral("Datum:"), w);
    auto* ld = new QFormLayout(gDatum);
    dtpNaDatum = new QDateEdit(gDatum);
    dtpNaDatum->setObjectName(QStringLiteral("dtpNaDatum"));
    dtpNaDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtpNaDatum->setCalendarPopup(true);
    dtpNaDatum->setFixedWidth(130);
    ld->addRow(QStringLiteral("Na datum:"), dtpNaDatum);
    l->addWidget(gDatum);
    auto* gDokument = new QGroupBox(QStringLiteral("Dokument:"), w);
    auto* lk = new QHBoxLayout(gDokument);
    leFakturiranjeDokumenti = popis(gDokument, "leFakturiranjeDokumenti");
    lk->addWidget(leFakturiranjeDokumenti);
    lk->addStretch();
    l->addWidget(gDokument);
    auto* gBroj = new QGroupBox(QStringLiteral("Broj dokumenta:"), w);
    auto* lb = new QFormLayout(gBroj);
    edtOdBrojaDokumenta = edit(gBroj, "edtOdBrojaDokumenta");
    edtDoBrojaDokumenta = edit(gBroj, "edtDoBrojaDokumenta");
    edtOdBrojaDokumenta->setAlignment(Qt::AlignRight);
    edtDoBrojaDokumenta->setAlignment(Qt::AlignRight);
    lb->addRow(QStringLiteral("Od broja dokumenta:"), edtOdBrojaDokumenta);
    lb->addRow(QStringLiteral("Do broja dokumenta:"), edtDoBrojaDokumenta);
    l->addWidget(gBroj);
    auto* gStavke = new QGroupBox(QStringLiteral("Broj stavke:"), w);
    auto* ls = new QGridLayout(gStavke);
    // Radio buttons exclude each other among the children of one parent. The line-number pair and
    // the classifier pair each sit in a group box of their own, so a choice in one does not undo
    // the other.
    rbStavkeSve = new QRadioButton(QStringLiteral(" Za sve stavke"), gStavke);
    rbStavkeSve->setObjectName(QStringLiteral("rbStavkeSve"));
    rbStavkeSve->setChecked(true);
    rbStavkeOdDo = new QRadioButton(QStringLiteral("Od broja stavke:"), gStavke);
    rbStavkeOdDo->setObjectName(QStringLiteral("rbStavkeOdDo"));
    edtOdBrojaStavke = edit(gStavke, "edtOdBrojaStavke");
    edtDoBrojaStavke = edit(gStavke, "edtDoBrojaStavke");
    ls->addWidget(rbStavkeSve, 0, 0);
    ls->addWidget(rbStavkeOdDo, 1, 0);
    ls->addWidget(edtOdBrojaStavke, 1, 1);
    ls->addWidget(new QLabel(QStringLiteral("Do broja stavke:"), gStavke), 1, 2);
    ls->addWidget(edtDoBrojaStavke, 1, 3);
    ls->setColumnStretch(4, 1);
    l->addWidget(gStavke);
    auto* gKlas = new QGroupBox(QStringLiteral("Klasifikatori:"), w);
    auto* lkl = new QGridLayout(gKlas);
    rbSviKlasifikatori = new QRadioButton(QStringLiteral("Svi"), gKlas);
    rbSviKlasifikatori->setObjectName(QStringLiteral("rbSviKlasifikatori"));
    rbSviKlasifikatori->setChecked(true);
    rbOdDoKlasifikatora = new QRadioButton(QStringLiteral("Od:"), gKlas);
    rbOdDoKlasifikatora->setObjectName(QStringLiteral("rbOdDoKlasifikatora"));
    leOdKlasifikatora = popis(gKlas, "leOdKlasifikatora");
    leDoKlasifikatora = popis(gKlas, "leDoKlasifikatora");
    lkl->addWidget(rbSviKlasifikatori, 0, 0);
    lkl->addWidget(rbOdDoKlasifikatora, 1, 0);
    lkl->addWidget(leOdKlasifikatora, 1, 1);
    lkl->addWidget(new QLabel(QStringLiteral("Do:"), gKlas), 2, 0, Qt::AlignRight);
    lkl->addWidget(leDoKlasifikatora, 2, 1);
    lkl->setColumnStretch(2, 1);
    l->addWidget(gKlas);
    auto* gOstali = new QGroupBox(QStringLiteral("Ostali uvjeti:"), w);
    auto* lo = new QHBoxLayout(gOstali);
    cbDioNaziva =
        new QCheckBox(QStringLiteral("Samo roba koja bilo gdje u Nazivu ima ovaj sadržaj:"), gOstali);
    cbDioNaziva->setObjectName(QStringLiteral("cbDioNaziva"));
    edtDioNaziva = edit(gOstali, "edtDioNaziva", 240);
    lo->addWidget(cbDioNaziva);
    lo->addWidget(edtDioNaziva);
    lo->addStretch();
    l->addWidget(gOstali);
    l->addStretch();

    // currentIndexChanged is also emitted when code changes the index, including when the first
    // item goes into an empty combo box. FormShow raises skip_ for that reason while it fills
    // these lists.
    framework::On(lePoslovnaJedinicaNaziv, qOverload<int>(&QComboBox::currentIndexChanged), this,
                  [this] { lePoslovnaJedinicaOznakaChange(); });
    framework::On(leFakturiranjeDokumenti, qOverload<int>(&QComboBox::currentIndexChanged), this,
                  [this] { leFakturiranjeDokumentiChange(); });
    framework::On(dtpNaDatum, &QDateEdit::editingFinished, this, [this] { dtpNaDatumExit(); });
    // clicked comes from the user and not from setChecked, so the handlers can check their own
    // button without being called again.
    framework::On(rbStavkeOdDo, &QRadioButton::clicked, this, [this] { rbStavkeOdDoClick(); });
    framework::On(rbStavkeSve, &QRadioButton::clicked, this, [this] { rbStavkeSveClick(); });
    // The from classifier is copied into the to classifier; choosing one selects the range.
    framework::On(leOdKlasifikatora, qOverload<int>(&QComboBox::activated), this, [this] {
        // activated is emitted for a choice by the user and not for setCurrentIndex, so clearing
        // the lists in FormShow leaves "Svi" checked. Copying the index is valid only because both
        // lists are filled with the same rows in the same order.
        rbOdDoKlasifikatora->setChecked(true);
        leDoKlasifikatora->setCurrentIndex(leOdKlasifikatora->currentIndex());
    });
    framework::On(leDoKlasifikatora, qOverload<int>(&QComboBox::activated), this,
                  [this] { rbOdDoKlasifikatora->setChecked(true); });
    framework::On(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] {
        // Index -1 means nothing is chosen, and currentData() is then empty, so no old limit of
        // the range stays behind when all classifiers are wanted.
        leOdKlasifikatora->setCurrentIndex(-1);
        leDoKlasifikatora->setCurrentIndex(-1);
    });
    framework::On(rbOdDoKlasifikatora, &QRadioButton::clicked, this,
                  [this] { leOdKlasifikatora->setFocus(); });
    // Entering the from line number chooses the range and starts it at 1.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* sada) {
        // focusChanged reports every focus change in the application, hence the test for this one
        // edit. The application object outlives the form; passing the form as the context ends the
        // connection when the form is destroyed.
        if (sada == edtOdBrojaStavke)
            framework::Guard([this] { rbStavkeOdDoClick(); });
    });
    return w;
}

QWidget* TfrmNaljepniceIspis::osnovnoPoIzboru() {
    // Labels get more controls than declarations: the stock check box, the classifier choice, and
    // the buttons that add or remove everything. For declarations those controls are not made, so
    // code that uses them must first test the kind or the pointer.
    const bool etikete = profil_.Vrsta == VrstaIspisa::Etikete;
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    auto* gUvjeti = new QGroupBox(QStringLiteral("Uvjeti:"), w);
    auto* lu = new QFormLayout(gUvjeti);
    lePoslovnaJedinicaNaziv = popis(gUvjeti, "lePoslovnaJedinicaNaziv");
    lu->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinicaNaziv);
    dtpNaDatum = new QDateEdit(gUvjeti);
    dtpNaDatum->setObjectName(QStringLiteral("dtpNaDatum"));
    dtpNaDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtpNaDatum->setCalendarPopup(true);
    dtpNaDatum->setFixedWidth(130);
    lu->addRow(QStringLiteral("Na datum:"), dtpNaDatum);
    if (etikete) {
        cbSamoRobaSaZalihomUPJ =
            new QCheckBox(QStringLiteral("Samo roba koja ima zalihu u poslovnoj jedinici"), gUvjeti);
        cbSamoRobaSaZalihomUPJ->setObjectName(QStringLiteral("cbSamoRobaSaZalihomUPJ"));
        cbSamoRobaSaZalihomUPJ->setChecked(true);
        lu->addRow(cbSamoRobaSaZalihomUPJ);
    }
    l->addWidget(gUvjeti);
    if (etikete) {
        auto* gKlas = new QGroupBox(QStringLiteral("Klasifikatori:"), w);
        auto* lk = new QHBoxLayout(gKlas);
        rbSviKlasifikatori = new QRadioButton(QStringLiteral("Svi"), gKlas);
        rbSviKlasifikatori->setObjectName(QStringLiteral("rbSviKlasifikatori"));
        rbSviKlasifikatori->setChecked(true);
        rbZaKlasifikator = new QRadioButton(QStringLiteral("Za:"), gKlas);
        rbZaKlasifikator->setObjectName(QStringLiteral("rbZaKlasifikator"));
        leZaKlasifikator = popis(gKlas, "leZaKlasifikator");
        lk->addWidget(rbSviKlasifikatori);
        lk->addWidget(rbZaKlasifikator);
        lk->addWidget(leZaKlasifikator);
        lk->addStretch();
        l->addWidget(gKlas);
    }
    auto* liste = new QHBoxLayout;
    auto* gRoba = new QGroupBox(QStringLiteral("Roba:"), w);
    auto* lr = new QVBoxLayout(gRoba);
    auto* trazi = new QHBoxLayout;
    edtRoba = edit(gRoba, "edtRoba", 200);
    btnRoba = gumb(gRoba, QStringLiteral("..."), "btnRoba");
    btnPomoc = gumb(gRoba, QStringLiteral("?"), "btnPomoc");
    trazi->addWidget(edtRoba);
    trazi->addWidget(btnRoba);
    trazi->addWidget(btnPomoc);
    trazi->addStretch();
    lr->addLayout(trazi);
    grdRoba = tablica(gRoba, "grdRoba",
                      {QStringLiteral("Naziv"), QStringLiteral("Oznaka"), QStringLiteral("Kat.oznaka"),
                       QStringLiteral("Barkod")});
    lr->addWidget(grdRoba);
    liste->addWidget(gRoba, 3);
    auto* srednji = new QVBoxLayout;
    srednji->addStretch();
    srednji->addWidget(new QLabel(QStringLiteral("Količina:"), w));
    edtKolicina = edit(w, "edtKolicina", 110);
    // One piece is the starting quantity. A text that is not a number counts as 0 in kolicina(),
    // and DodajTekucuRobu then adds nothing.
    edtKolicina->setText(QStringLiteral("1"));
    edtKolicina->setAlignment(Qt::AlignCenter);
    srednji->addWidget(edtKolicina);
    btnDodaj = gumb(w, QStringLiteral("Dodaj ->"), "btnDodaj");
    srednji->addWidget(btnDodaj);
    if (etikete) {
        btnDodajSve = gumb(w, QStringLiteral("Dodaj SVE ->>"), "btnDodajSve");
        srednji->addWidget(btnDodajSve);
    }
    // One member serves both kinds, but the object name differs: "btnUkloni" for labels and
    // "btnBrisi" for declarations. A lookup by object name has to take the kind into account.
    btnUkloni = gumb(w, QStringLiteral("<- Ukloni"), etikete ? "btnUkloni" : "btnBrisi");
    srednji->addWidget(btnUkloni);
    if (etikete) {
        btnUkloniSve = gumb(w, QStringLiteral("<<- Ukloni SVE"), "btnUkloniSve");
        srednji->addWidget(btnUkloniSve);
    }
    srednji->addStretch();
    liste->addLayout(srednji);
    auto* gIzabrana = new QGroupBox(QStringLiteral("Izabrana roba:"), w);
    auto* li = new QVBoxLayout(gIzabrana);
    grdRobaIzabrana =
        tablica(gIzabrana, "grdRobaIzabrana", {QStringLiteral("Naziv"), QStringLiteral("Količina")});
    li->addWidget(grdRobaIzabrana);
    liste->addWidget(gIzabrana, 2);
    l->addLayout(liste, 1);

    framework::On(lePoslovnaJedinicaNaziv, qOverload<int>(&QComboBox::currentIndexChanged), this,
                  [this] { qPoslovneJediniceAfterScroll(); });
    framework::On(dtpNaDatum, &QDateEdit::editingFinished, this, [this] { dtpNaDatumExit(); });
    if (etikete) {
        framework::On(cbSamoRobaSaZalihomUPJ, &QCheckBox::clicked, this,
                      [this] { cbSamoRobaSaZalihomUPJClick(); });
        framework::On(leZaKlasifikator, qOverload<int>(&QComboBox::activated), this,
                      [this] { qKlasifikatoriAfterScroll(); });
        framework::On(rbSviKlasifikatori, &QRadioButton::clicked, this,
                      [this] { rbSviKlasifikatoriClick(); });
        framework::On(rbZaKlasifikator, &QRadioButton::clicked, this, [this] { rbZaKlasifikatorClick(); });
        framework::On(btnDodajSve, &QPushButton::clicked, this, [this] { btnDodajSveClick(); });
        framework::On(btnUkloniSve, &QPushButton::clicked, this, [this] { btnUkloniSveClick(); });
    }
    // editingFinished comes on Enter and also when the edit loses focus. An empty text is ignored
    // here because edtRobaExit reads it as a request for the full pick window, which would
    // otherwise open whenever the user just passed through the edit.
    framework::On(edtRoba, &QLineEdit::editingFinished, this, [this] {
        if (!edtRoba->text().isEmpty())
            edtRobaExit();
    });
    // "..." takes no focus, so that the search edit is not left before it acts.
    btnRoba->setFocusPolicy(Qt::NoFocus);
    // The button calls the search without testing the text: with an empty edit it offers the whole
    // list, with a text it searches for that text.
    framework::On(btnRoba, &QPushButton::clicked, this, [this] { edtRobaExit(); });
    framework::On(btnPomoc, &QPushButton::clicked, this, [this] { btnPomocClick(); });
    framework::On(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    framework::On(btnUkloni, &QPushButton::clicked, this, [this] { btnUkloniClick(); });
    return w;
}

// currentEntityId is a callable that may not be set, and the result is then an empty text. The
// statements turn it into NULL with nullif, so a comparison with it matches no row and the cast to
// uuid does not fail.
QString TfrmNaljepniceIspis::radnaOrganizacija() const {
    return framework::izvjestaj::reportEnvironment().currentEntityId
               ? framework::izvjestaj::reportEnvironment().currentEntityId()
               : QString();
}

QString TfrmNaljepniceIspis::postavka(const QString& stupac) const {
    // A profile that names no column has no such setting; the empty result means there is no
    // default.
    if (stupac.isEmpty())
        return {};
    // A column name cannot be a bound parameter, so it goes into the statement text through
    // Identifikator, while the entity's id stays a parameter.
    return framework::Skalar(
               conn_,
               QStringLiteral("SELECT %1 FROM RadneOrganizacije WHERE ID = CAST(nullif(:ro, '') AS uuid)")
                   .arg(framework::Identifikator(stupac)),
               {{QStringLiteral("ro"), radnaOrganizacija()}})
        .toString();
}

// The unit's ID is the data of the list item, not its visible text. It is empty when the list does
// not exist or nothing is chosen.
QString TfrmNaljepniceIspis::jedinica() const {
    return lePoslovnaJedinicaNaziv ? lePoslovnaJedinicaNaziv->currentData().toString() : QString();
}

QString TfrmNaljepniceIspis::dokument() const {
    return leFakturiranjeDokumenti ? leFakturiranjeDokumenti->currentData().toString() : QString();
}

void TfrmNaljepniceIspis::otvoriJedinice() {
    const QList<QStringList> jedinice = redoviUpita(
        conn_,
        QStringLiteral("SELECT ID, coalesce(Naziv, '') FROM FakturiranjePoslovneJedinice"
                       " WHERE RadnaOrganizacijaID = CAST(nullif(:ro, '') AS uuid) ORDER BY Naziv"),
        {{QStringLiteral("ro"), radnaOrganizacija()}});
    // The query gives the ID first and the name second; the item shows the name and carries the
    // ID.
    for (const QStringList& j : jedinice)
        lePoslovnaJedinicaNaziv->addItem(j.at(1), j.at(0));
    // A remote workstation bound to its unit without the right to see the others offers only it.
    const funkcije::PravilaRadneStanice stanica =
        funkcije::PravilaOveRadneStanice(conn_, radnaOrganizacija());
    // The loop runs from the end because removeItem shifts the later items down, and counting
    // upwards would skip the one after each removal. The IDs are compared as QUuid values, so a
    // difference in letter case or braces does not matter.
    if (!stanica.IUDPoslovnaJedinicaID.isEmpty() && !stanica.UvidUOstalePoslovneJedinice)
        for (int k = lePoslovnaJedinicaNaziv->count() - 1; k >= 0; --k)
            if (QUuid(lePoslovnaJedinicaNaziv->itemData(k).toString()) !=
                QUuid(stanica.IUDPoslovnaJedinicaID))
                lePoslovnaJedinicaNaziv->removeItem(k);
    // The entity's default unit when it is one of those, else the first.
    const QString zadana = postavka(profil_.StupacJedinice);
    int i = -1;
    for (int k = 0; k < lePoslovnaJedinicaNaziv->count() && !zadana.isEmpty(); ++k)
        if (QUuid(lePoslovnaJedinicaNaziv->itemData(k).toString()) == QUuid(zadana))
            i = k;
    // With no unit in the list the index becomes -1, and btnPrikaziClick then does nothing. A
    // default that is empty or no longer offered falls back to the first unit.
    lePoslovnaJedinicaNaziv->setCurrentIndex(i >= 0 ? i : (lePoslovnaJedinicaNaziv->count() > 0 ? 0 : -1));
}

void TfrmNaljepniceIspis::FormShow() {
    framework::TfrmInheritForm::FormShow();
    // The form is shown again when a window over it closes (the viewer): its choices and the
    // layout the user made stay as they are.
    if (pripremljeno_)
        return;
    pripremljeno_ = true;
    // Filling the lists emits currentIndexChanged, which leads to PodesiMaxBroj or OsvjeziRobu.
    // While skip_ is set both return at once, so no query runs against lists that are only half
    // filled.
    skip_ = true;
    if (lePoslovnaJedinicaNaziv) {
        otvoriJedinice();
        dtpNaDatum->setDate(QDate::currentDate());
    }
    if (profil_.Izvor == IzvorIspisa::PoPrijemu) {
        QStringList klase;
        // The class names become quoted literals in an IN list, for example IN ('A','B'). The
        // profile must give at least one, because an empty IN () is not valid SQL.
        for (const QString& k : profil_.KlaseDokumenata)
            klase << rtl::QuotedStr(k);
        const QList<QStringList> vrste = redoviUpita(
            conn_,
            QStringLiteral("SELECT d.ID, coalesce(d.Naziv, '') FROM FakturiranjeDokumenti d"
                           " JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN (%1)"
                           " ORDER BY d.Naziv")
                .arg(klase.join(',')),
            {});
        for (const QStringList& v : vrste)
            leFakturiranjeDokumenti->addItem(v.at(1), v.at(0));
        const int primke =
            leFakturiranjeDokumenti->findText(QStringLiteral("Prijemni listovi"), Qt::MatchExactly);
        // The starting kind is the one named exactly "Prijemni listovi", otherwise the first one
        // read, and nothing when there are none.
        leFakturiranjeDokumenti->setCurrentIndex(primke >= 0 ? primke : (vrste.isEmpty() ? -1 : 0));
        const QList<QStringList> klasifikatori = redoviUpita(
            conn_,
            QStringLiteral("SELECT coalesce(Oznaka, ''), coalesce(Oznaka, '') || ' ' || coalesce(Naziv, '')"
                           " FROM FakturiranjeKlasifikatori ORDER BY Naziv"),
            {});
        // Both ends of the range carry the classifier's Oznaka as their data, unlike
        // leZaKlasifikator, whose items carry the ID. Adding the first item selects it, so the
        // index is set back to -1 after filling.
        for (QComboBox* c : {leOdKlasifikatora, leDoKlasifikatora}) {
            for (const QStringList& k : klasifikatori)
                c->addItem(k.at(1), k.at(0));
            c->setCurrentIndex(-1);
        }
        // The flag has to drop before this call; with it still set PodesiMaxBroj would return
        // without filling the numbers. The goods branch does the same ahead of OsvjeziRobu.
        skip_ = false;
        PodesiMaxBroj();
        edtOdBrojaStavke->clear();
        edtDoBrojaStavke->clear();
    } else if (profil_.Izvor == IzvorIspisa::PoIzboru) {
        if (leZaKlasifikator) {
            for (const QStringList& k :
                 redoviUpita(conn_,
                             QStringLiteral("SELECT ID, coalesce(Oznaka, '') || ' ' || coalesce(Naziv, '')"
                                            " FROM FakturiranjeKlasifikatori ORDER BY Naziv"),
                             {}))
                leZaKlasifikator->addItem(k.at(1), k.at(0));
            leZaKlasifikator->setCurrentIndex(-1);
        }
        skip_ = false;
        OsvjeziRobu();
    }
    skip_ = false;
    pcGlavni->setCurrentIndex(0);
    // The frame opens in the mode btnPrikaziClick uses later: kJedna for Pojedinacno, kIzBaze for
    // the other sources. When the entity has no default layout postavka gives an empty text, and
    // no file is named.
    fraNaljepnice1->Pripremi(profil_.Izvor == IzvorIspisa::Pojedinacno ? kJedna : kIzBaze,
                             postavka(profil_.StupacPredloska));
    // btnPomoc exists only on the goods tab, so the other two sources leave the focus where it is.
    if (btnPomoc)
        btnPomoc->setFocus();
}

void TfrmNaljepniceIspis::FormClose(framework::TCloseAction& action) {
    izabrana_.clear();
    podaci_.clear();
    framework::TfrmInheritForm::FormClose(action);
}

// Sets both ends of the document range to the highest number of the chosen unit and kind in the
// year of the date, so the opening range is the newest document alone: a maximum of 57 gives 57 to
// 57.
void TfrmNaljepniceIspis::PodesiMaxBroj() {
    if (skip_ || !edtOdBrojaDokumenta)
        return;
    // Without a unit or a kind (a company not set up yet) there is no number: "0".
    const QVariant broj =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT max(Broj) FROM FakturiranjeZaglavlja WHERE "
                                         "RadnaOrganizacijaID = CAST(nullif(:ro, '') AS uuid)"
                                         " AND PoslovnaJedinicaID = CAST(nullif(:pj, '') AS uuid) AND "
                                         "DokumentFakturiranjaID = CAST(nullif(:dok, '') AS uuid)"
                                         " AND Godina = :godina"),
                          {{QStringLiteral("ro"), radnaOrganizacija()},
                           {QStringLiteral("pj"), jedinica()},
                           {QStringLiteral("dok"), dokument()},
                           {QStringLiteral("godina"), dtpNaDatum->date().year()}});
    // max() over no rows gives NULL, shown as "0". btnPrikaziClick refuses a range that starts at
    // 0, so this state cannot be printed by accident.
    const QString tekst = broj.isNull() ? QStringLiteral("0") : QString::number(broj.toInt());
    edtOdBrojaDokumenta->setText(tekst);
    edtDoBrojaDokumenta->setText(tekst);
}

// The button is checked by code because the focus handler also comes here, without any click on
// the button. Both limits start at 1, which is a valid range of one line.
void TfrmNaljepniceIspis::rbStavkeOdDoClick() {
    rbStavkeOdDo->setChecked(true);
    edtOdBrojaStavke->setText(QStringLiteral("1"));
    edtDoBrojaStavke->setText(QStringLiteral("1"));
}

// With the edits empty, DohvatiPodatke reads both limits as 0 and passes StavkeOdDo as false.
void TfrmNaljepniceIspis::rbStavkeSveClick() {
    rbStavkeSve->setChecked(true);
    edtOdBrojaStavke->clear();
    edtDoBrojaStavke->clear();
}

void TfrmNaljepniceIspis::lePoslovnaJedinicaOznakaChange() {
    PodesiMaxBroj();
}

void TfrmNaljepniceIspis::leFakturiranjeDokumentiChange() {
    PodesiMaxBroj();
}

// The receipt path uses only the year of the date, to find the highest number. On the goods path
// the stock of labels depends on the year; the list of declarations has no date condition and is
// simply read again.
void TfrmNaljepniceIspis::dtpNaDatumExit() {
    if (profil_.Izvor == IzvorIspisa::PoPrijemu)
        PodesiMaxBroj();
    else
        OsvjeziRobu();
}

void TfrmNaljepniceIspis::qPoslovneJediniceAfterScroll() {
    OsvjeziRobu();
}

void TfrmNaljepniceIspis::cbSamoRobaSaZalihomUPJClick() {
    OsvjeziRobu();
}

void TfrmNaljepniceIspis::qKlasifikatoriAfterScroll() {
    // One classifier's goods; what was chosen before goes.
    rbZaKlasifikator->setChecked(true);
    // The button must be checked and the filter stored before OsvjeziRobu runs, since the filter
    // counts only while rbZaKlasifikator is checked.
    filterPoKlasifikatoru = leZaKlasifikator->currentData().toString();
    if (!izabrana_.isEmpty())
        ObrisiTekucuRobu(true);
    OsvjeziRobu();
}

// Clearing the index here does not call qKlasifikatoriAfterScroll, which listens to the user's
// choice alone. The chosen goods are emptied here as well, so they do not mix goods picked under
// different filters.
void TfrmNaljepniceIspis::rbSviKlasifikatoriClick() {
    leZaKlasifikator->setCurrentIndex(-1);
    rbSviKlasifikatori->setChecked(true);
    filterPoKlasifikatoru.clear();
    if (!izabrana_.isEmpty())
        ObrisiTekucuRobu(true);
    OsvjeziRobu();
}

// Only moves the focus. The goods list and the chosen goods stay as they are until a classifier is
// actually picked.
void TfrmNaljepniceIspis::rbZaKlasifikatorClick() {
    leZaKlasifikator->setFocus();
}

// Reads the goods list again for the present conditions and selects its first row. The receipt
// form has no grid, so the pointer is tested along with the flag.
void TfrmNaljepniceIspis::OsvjeziRobu() {
    if (skip_ || !grdRoba)
        return;
    const bool etikete = profil_.Vrsta == VrstaIspisa::Etikete;
    QString sql;
    // The stock is the sum for the unit in the year of the date. When the entity's
    // RobnoStanjeIZaPrethodnuGodinu is 1 the year before is added: for 2024 the rows of 2024 and
    // 2023. The LEFT JOIN keeps goods without any stock row, and coalesce counts them as 0. An
    // empty classifier lets all goods through.
    if (etikete)
        sql = QStringLiteral(
            "SELECT r.ID, coalesce(r.Naziv, ''), coalesce(r.Oznaka, ''), coalesce(r.KataloskaOznaka, ''),"
            " coalesce(r.BarCode, '') FROM FakturiranjeRoba r"
            " LEFT JOIN LATERAL (SELECT sum(s.Stanje) AS StanjePJ FROM FakturiranjeStanje s"
            "   WHERE s.RobaID = r.ID AND s.RadnaOrganizacijaID = CAST(nullif(:ro, '') AS uuid)"
            "   AND s.PoslovnaJedinicaID = CAST(nullif(:pj, '') AS uuid) AND (s.Godina = :godina OR "
            "(s.Godina = :godina "
            "- 1 AND"
            "   (SELECT coalesce(RobnoStanjeIZaPrethodnuGodinu, 0) FROM RadneOrganizacije WHERE ID = "
            "CAST(nullif(:ro, '') AS uuid)) = 1)))"
            "   st ON true"
            " WHERE coalesce(st.StanjePJ, 0) > :UvjetKolicina AND (:klasifikator = '' OR r.KlasifikatorID = "
            "CAST(nullif(:klasifikator, '') AS uuid))"
            " ORDER BY r.Naziv");
    else
        sql = QStringLiteral(
            "SELECT r.ID, coalesce(r.Naziv, ''), coalesce(r.Oznaka, ''), coalesce(r.KataloskaOznaka, ''),"
            " coalesce(r.BarCode, '') FROM FakturiranjeRoba r ORDER BY r.Naziv");
    QList<QStringList> roba;
    if (etikete) {
        const QString klasifikator = rbZaKlasifikator->isChecked() ? filterPoKlasifikatoru : QString();
        // The check box is carried by the threshold and not by another statement. Checked, the
        // stock must be above 0, so goods with 0 are left out; unchecked, it must be above
        // -10000000, which 0 passes, so goods without stock are listed too.
        roba = redoviUpita(
            conn_, sql,
            {{QStringLiteral("ro"), radnaOrganizacija()},
             {QStringLiteral("pj"), jedinica()},
             {QStringLiteral("godina"), dtpNaDatum->date().year()},
             {QStringLiteral("UvjetKolicina"), cbSamoRobaSaZalihomUPJ->isChecked() ? 0 : -10000000},
             {QStringLiteral("klasifikator"), klasifikator}});
    } else {
        roba = redoviUpita(conn_, sql, {});
    }
    // Going through zero rows deletes the old items together with the old current row, so nothing
    // from the former list remains.
    grdRoba->setRowCount(0);
    grdRoba->setRowCount(static_cast<int>(roba.size()));
    for (int i = 0; i < roba.size(); ++i)
        for (int s = 0; s < 4; ++s) {
            // Grid columns 0 to 3 are result columns 1 to 4. The ID has no column of its own and
            // sits in the UserRole of column 0, where each later lookup by row expects it. The
            // table owns the items it is given.
            auto* c = new QTableWidgetItem(roba.at(i).at(s + 1));
            if (s == 0)
                c->setData(Qt::UserRole, roba.at(i).at(0));
            grdRoba->setItem(i, s, c);
        }
    grdRoba->resizeColumnsToContents();
    // A current row is needed from the start, because adding a single item does nothing without
    // one.
    if (!roba.isEmpty())
        odaberiRobu(0);
}

void TfrmNaljepniceIspis::odaberiRobu(int red) {
    grdRoba->setCurrentCell(red, 0);
    grdRoba->selectRow(red);
}

QString TfrmNaljepniceIspis::izaberiRobu(const QString& filtar) {
    // The pick window over the goods of the list as it stands (the unit's stock, the classifier).
    QStringList ids;
    // The listed IDs travel as one text parameter joined by commas and are split into an array by
    // the server, so the statement is the same for 2 rows or 2000. Both callers make sure that the
    // grid has rows.
    for (int i = 0; i < grdRoba->rowCount(); ++i)
        ids << grdRoba->item(i, 0)->data(Qt::UserRole).toString();
    ado::TADOQuery roba;
    roba.SetConnection(&conn_);
    roba.SQL.SetText(QStringLiteral(
        "SELECT ID, coalesce(Naziv, '') AS Naziv, coalesce(Oznaka, '') AS Oznaka,"
        " coalesce(KataloskaOznaka, '') AS KataloskaOznaka, coalesce(BarCode, '') AS BarCode"
        " FROM FakturiranjeRoba WHERE ID = ANY (CAST(string_to_array(:ids, ',') AS uuid[])) ORDER BY Naziv"));
    roba.Parameters.ParamByName(QStringLiteral("ids")).SetValue(ids.join(','));
    roba.Open();
    if (!filtar.isEmpty()) {
        roba.SetFilter(filtar);
        roba.SetFiltered(true);
    }
    framework::LookupModul.clear(); // no "&Dodaj"
    // The pick window is declared after the query it shows, so it is destroyed first and does not
    // outlive its data set.
    framework::TfrmLookup izbor(this);
    izbor.setWindowTitle(QStringLiteral("Izbor artikla - robe/usluge"));
    izbor.SetLookupDataSet(&roba);
    izbor.btnFiltriraj->setText(QStringLiteral("F6 &Daj sve"));
    if (framework::ShowModal(izbor) != QDialog::Accepted || roba.IsEmpty())
        return {};
    // The pick is the record the query stands on when the window closes, so the ID is read from
    // the query itself. An empty result means the window was cancelled or nothing was left to
    // choose.
    return roba.FieldByName(QStringLiteral("ID")).AsString();
}

// Finds goods from the typed text: the form of the text chooses the column, the loaded grid is
// searched first, and the pick window opens only if something matched there.
void TfrmNaljepniceIspis::edtRobaExit() {
    const QString t = edtRoba->text().trimmed();
    // The edit is emptied before any window opens. Opening one takes the focus away and can emit
    // editingFinished again, and the empty text then stops a second search.
    edtRoba->clear();
    // Moves the grid to the row with this ID. If the ID is not listed, the selection stays as it
    // was.
    const auto naRobu = [this](const QString& id) {
        for (int i = 0; i < grdRoba->rowCount(); ++i)
            if (QUuid(grdRoba->item(i, 0)->data(Qt::UserRole).toString()) == QUuid(id)) {
                odaberiRobu(i);
                break;
            }
    };
    if (t.isEmpty()) {
        // "...": every goods item of the list to pick from.
        if (grdRoba->rowCount() > 0) {
            const QString id = izaberiRobu({});
            if (!id.isEmpty())
                naRobu(id);
        }
        grdRoba->setFocus();
        return;
    }
    int stupac = 0;
    QString trazeno = t;
    bool broj = false, prozor = true;
    QString naziv;
    if (shell::JeBroj(t)) {
        // coalesce over max() gives 0 for a user without a row in Postavke, so the catalogue code
        // is searched first only when the setting is 1.
        const bool kataloska =
            framework::Skalar(
                conn_,
                QStringLiteral("SELECT coalesce(max(InicijalnoTraziPoKataloskojOznaci), 0) FROM Postavke"
                               " WHERE UserID = :uid"),
                {{QStringLiteral("uid"), framework::UidKorisnika(conn_)}})
                .toInt() == 1;
        broj = true;
        // The length decides: "12345678" with 8 digits is looked for as a bar code, "1234567" with
        // 7 as Oznaka, or as the catalogue code if the user's setting says so.
        if (t.size() > 7) {
            stupac = 3;
            naziv = QStringLiteral("BarCode");
        } else if (kataloska) {
            stupac = 2;
            naziv = QStringLiteral("KataloskaOznaka");
        } else {
            // Oznaka is the one column whose match is taken straight from the grid, with no pick
            // window after it.
            stupac = 1;
            naziv = QStringLiteral("Oznaka");
            prozor = false;
        }
    } else if (t.startsWith('#')) {
        // The prefix only marks the column and is cut off before the search: "#AB1" looks for
        // catalogue codes that begin with "AB1".
        stupac = 2;
        naziv = QStringLiteral("KataloskaOznaka");
        trazeno = t.mid(1);
    } else {
        stupac = 0;
        naziv = QStringLiteral("Naziv");
    }
    // A number is looked for as it is, a text as the beginning of the column.
    int prvi = -1;
    for (int i = 0; i < grdRoba->rowCount() && prvi < 0; ++i) {
        const QString v = grdRoba->item(i, stupac)->text();
        if (broj ? v == trazeno : v.startsWith(trazeno, Qt::CaseInsensitive))
            prvi = i;
    }
    if (prvi < 0) {
        // A number that is not found says nothing.
        if (!broj)
            framework::ShowMessage(QStringLiteral("Ne postoji roba ") + naziv + QStringLiteral(": \"") +
                                   trazeno + QStringLiteral("\""));
        grdRoba->setFocus();
        return;
    }
    // The first match is selected before the pick window opens, so cancelling the window leaves
    // the grid on it.
    odaberiRobu(prvi);
    // The bar code is matched whole, while the other columns get a trailing %: "AB" on Naziv gives
    // LIKE 'AB%', and a bar code gives LIKE with just the number. The filter works on the pick
    // window's own query, not on the grid.
    if (prozor) {
        // The matches to pick from; the list itself stays whole.
        const QString filtar = naziv + QStringLiteral(" LIKE ") +
                               ado::QuotedFilterStr(stupac == 3 ? trazeno : trazeno + QLatin1Char('%'));
        const QString id = izaberiRobu(filtar);
        if (!id.isEmpty())
            naRobu(id);
    }
    grdRoba->setFocus();
}

// The text repeats the rules of edtRobaExit, the limit of 7 digits and the # prefix, and has to be
// changed together with them.
void TfrmNaljepniceIspis::btnPomocClick() {
    framework::ShowMessage(QStringLiteral(
        "NAČINI TRAŽENJA: \r\n\r\n- ako je upisan broj <= 7 znamenki, traži po Oznaci \r\n- ako je upisan "
        "broj  > 7 "
        "znamenki, traži po Barkodu \r\n- ako je upisan tekst s prefiksom #, traži po Kat. oznaci \r\n- ako "
        "je "
        "upisan tekst bez prefiksa, traži po Nazivu \r\n\r\n* Ako nije upisano ništa, nudi svu robu. \r\n"));
}

int TfrmNaljepniceIspis::kolicina() const {
    int k = 0;
    return procitajBroj(edtKolicina->text(), k) ? k : 0;
}

// Gives the next order number, not the highest one: 1 for an empty list, and 4 when the list holds
// 1 and 3. A gap left by a removal is not filled, so new goods always sort after those already
// chosen.
int TfrmNaljepniceIspis::DajMaxBroj() const {
    int sort = 0;
    for (const IzabranaRoba& i : izabrana_)
        sort = std::max(sort, i.Sort);
    return sort + 1;
}

// Adds one grid row to the chosen goods unless its ID is already there. The IDs can be compared as
// plain texts because both come from the same grid data. poruka is false when everything is added
// at once, so duplicates do not raise a message each.
bool TfrmNaljepniceIspis::dodaj(int red, int kol, bool poruka) {
    const QString id = grdRoba->item(red, 0)->data(Qt::UserRole).toString();
    for (const IzabranaRoba& i : izabrana_)
        if (i.ID == id) {
            if (poruka)
                framework::ShowMessage(QStringLiteral("Nije moguće dva puta dodati istu robu u popis."));
            return false;
        }
    // The order number is worked out before the append, so the new entry does not count itself.
    izabrana_.append(
        IzabranaRoba{id, grdRoba->item(red, 0)->text(), grdRoba->item(red, 1)->text(), kol, DajMaxBroj()});
    return true;
}

// Rebuilds the grid from izabrana_ in the same order, so a row number is also an index into the
// list. ObrisiTekucuRobu depends on that, and any change to the list has to be followed by this
// call.
void TfrmNaljepniceIspis::prikaziIzabrane() {
    grdRobaIzabrana->setRowCount(static_cast<int>(izabrana_.size()));
    for (int i = 0; i < izabrana_.size(); ++i) {
        grdRobaIzabrana->setItem(i, 0, new QTableWidgetItem(izabrana_.at(i).Naziv));
        auto* k = new QTableWidgetItem(QString::number(izabrana_.at(i).Kolicina));
        k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdRobaIzabrana->setItem(i, 1, k);
    }
    grdRobaIzabrana->resizeColumnsToContents();
    if (!izabrana_.isEmpty())
        grdRobaIzabrana->selectRow(static_cast<int>(izabrana_.size()) - 1);
}

// Adds the current goods item, or the whole list, with the quantity typed. A quantity of 0, an
// empty list or, for a single item, no current row ends it without a message.
void TfrmNaljepniceIspis::DodajTekucuRobu(bool sve) {
    const int k = kolicina();
    const int red = grdRoba->currentRow();
    if (k == 0 || grdRoba->rowCount() == 0 || (!sve && red < 0))
        return;
    if (sve) {
        // Every listed goods item not yet chosen, in the list's order; the chosen are skipped quietly.
        for (int i = 0; i < grdRoba->rowCount(); ++i)
            dodaj(i, k, false);
        prikaziIzabrane();
        return;
    }
    dodaj(red, k, true);
    prikaziIzabrane();
    // Moving on to the next row lets repeated clicks add the goods one after another, and a
    // duplicate is stepped over too. On the last row the selection stays.
    if (red + 1 < grdRoba->rowCount())
        odaberiRobu(red + 1);
}

// Removes the selected item or everything. With nothing chosen a declaration form says so, while a
// label form stays silent.
void TfrmNaljepniceIspis::ObrisiTekucuRobu(bool sve) {
    if (izabrana_.isEmpty()) {
        if (profil_.Vrsta == VrstaIspisa::Deklaracije)
            framework::ShowMessage(QStringLiteral("Popis izabrane robe je prazan."));
        return;
    }
    if (sve) {
        izabrana_.clear();
    } else {
        const int red = grdRobaIzabrana->currentRow();
        // Without a usable current row the last item is removed: with three chosen and a current
        // row of -1, index 2 goes.
        izabrana_.removeAt(red >= 0 && red < izabrana_.size() ? red : izabrana_.size() - 1);
    }
    prikaziIzabrane();
}

void TfrmNaljepniceIspis::btnDodajClick() {
    DodajTekucuRobu(false);
}

void TfrmNaljepniceIspis::btnDodajSveClick() {
    DodajTekucuRobu(true);
}

void TfrmNaljepniceIspis::btnUkloniClick() {
    ObrisiTekucuRobu(false);
}

void TfrmNaljepniceIspis::btnUkloniSveClick() {
    ObrisiTekucuRobu(true);
}

// Gathers the label rows into podaci_ and returns true only when there is at least one. podaci_ is
// emptied first, so a failed run cannot leave the rows of an earlier one. It must not be called
// for Pojedinacno, which has no date or unit control to read.
bool TfrmNaljepniceIspis::DohvatiPodatke() {
    podaci_.clear();
    if (profil_.Izvor == IzvorIspisa::PoIzboru && izabrana_.isEmpty())
        return false;
    UvjetiPoPrijemu pp;
    UvjetiPoIzboru pi;
    if (profil_.Izvor == IzvorIspisa::PoPrijemu) {
        pp.RadnaOrganizacijaID = radnaOrganizacija();
        pp.PoslovnaJedinicaID = jedinica();
        pp.NaDatum = dtpNaDatum->date();
        pp.DokumentID = dokument();
        // The results are ignored here because btnPrikaziClick has already checked the ranges in
        // use. Line limits that are not in use may be empty and then read as 0.
        procitajBroj(edtOdBrojaDokumenta->text(), pp.OdBroja);
        procitajBroj(edtDoBrojaDokumenta->text(), pp.DoBroja);
        pp.StavkeOdDo = rbStavkeOdDo->isChecked();
        procitajBroj(edtOdBrojaStavke->text(), pp.OdStavke);
        procitajBroj(edtDoBrojaStavke->text(), pp.DoStavke);
        pp.KlasifikatoriOdDo = rbOdDoKlasifikatora->isChecked();
        pp.OdKlasifikatora = leOdKlasifikatora->currentData().toString();
        pp.DoKlasifikatora = leDoKlasifikatora->currentData().toString();
        // The text is passed on only with the box checked, so text left in the edit without it has
        // no effect.
        if (cbDioNaziva->isChecked())
            pp.DioNaziva = edtDioNaziva->text();
    } else {
        pi.RadnaOrganizacijaID = radnaOrganizacija();
        pi.PoslovnaJedinicaID = jedinica();
        pi.NaDatum = dtpNaDatum->date();
        pi.Roba = izabrana_;
    }
    // The progress window of the run: its caption, each step's text and a bar of four steps.
    QPointer<framework::TfrmProgress> napredak = new framework::TfrmProgress(this);
    napredak->setWindowTitle(profil_.Naslov);
    napredak->Label1->setText(QStringLiteral("Dohvat podataka..."));
    napredak->Progress->setMaximum(4);
    napredak->show();
    // Closes the progress window on every way out of the function, exceptions included. The
    // QPointer turns null if the window has been deleted meanwhile, and as zatvori is declared
    // after it, the reference is still valid in the destructor.
    struct Zatvori {
        QPointer<framework::TfrmProgress>& p;
        ~Zatvori() {
            if (p)
                p->close();
        }
    } zatvori{napredak};
    // The gathering functions receive this to report their steps. Events are processed so that the
    // window repaints during the work, with user input held back so that no click can start
    // something in the middle of it. QProgressBar ignores values above its maximum, so further
    // steps after a retry leave the bar at 4.
    const KorakPodataka korak = [&napredak](const QString& tekst) {
        if (!napredak)
            return;
        napredak->Label1->setText(tekst);
        napredak->Progress->setValue(napredak->Progress->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    framework::HourglassCursor();
    // Each pass is one attempt. Success leaves by break, a refused retry or any other database
    // error by return, and only an accepted retry goes round again.
    for (;;) {
        try {
            podaci_ = profil_.Izvor == IzvorIspisa::PoPrijemu
                          ? PodaciPoPrijemu(conn_, profil_.Vrsta, pp, korak)
                          : PodaciPoIzboru(conn_, profil_.Vrsta, pi, korak);
            break;
        } catch (const ado::EDatabaseError& e) {
            framework::NormalCursor();
            // A time-out may be tried again with five minutes more, as often as the user asks.
            if (e.category() == ado::ErrorCategory::Timeout) {
                if (framework::AskYesNo(QStringLiteral("Zadano vrijeme dohvata podataka je isteklo.\r\n\r\n"
                                                       "Želite pokušati ponovni dohvat podataka?")) !=
                    QMessageBox::Yes)
                    return false;
                // The limits grow from one attempt to the next: the second gets 300 seconds more
                // than the first, the third 600. Both sets of conditions are raised, though only
                // the one for the current source is used.
                pp.VrijemeDohvata += 300;
                pi.VrijemeDohvata += 300;
                framework::HourglassCursor();
                continue;
            }
            framework::ShowMessage(QStringLiteral("Došlo je do greške u dohvatu podataka: \r\n\r\n") +
                                   e.message());
            return false;
        }
    }
    framework::NormalCursor();
    if (podaci_.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nema podataka za ispis."));
        return false;
    }
    // The layout tab is brought forward only once there are rows to print; after a failure the
    // user stays on the conditions.
    pcGlavni->setCurrentWidget(fraNaljepnice1);
    return true;
}

// Checks the input, gathers the rows, builds the page and opens the viewer. Null means that
// nothing was shown, either because an input was refused or because the gathering failed.
framework::izvjestaj::TfrmIzvjestaj* TfrmNaljepniceIspis::btnPrikaziClick() {
    if (profil_.Izvor == IzvorIspisa::PoPrijemu) {
        int od = 0, doBroja = 0;
        if (lePoslovnaJedinicaNaziv->currentIndex() < 0 || leFakturiranjeDokumenti->currentIndex() < 0)
            return nullptr;
        // Both numbers must be readable, the first at least 1 and the second not below it: 5 to 5
        // prints one document, while 5 to 3, or the "0" of a unit without documents, ends here
        // without a message.
        if (!procitajBroj(edtOdBrojaDokumenta->text(), od) || od <= 0 ||
            !procitajBroj(edtDoBrojaDokumenta->text(), doBroja) || doBroja < od)
            return nullptr;
        // The line limits are checked only when the range is chosen, since they are empty while
        // all lines are wanted.
        if (rbStavkeOdDo->isChecked()) {
            int ods = 0, dos = 0;
            if (!procitajBroj(edtOdBrojaStavke->text(), ods) || ods <= 0 ||
                !procitajBroj(edtDoBrojaStavke->text(), dos) || dos < ods)
                return nullptr;
        }
        // Both ends must be chosen. Unlike the checks above, this one explains itself and takes
        // the user back to the list that needs a choice.
        if (rbOdDoKlasifikatora->isChecked() &&
            (leOdKlasifikatora->currentIndex() < 0 || leDoKlasifikatora->currentIndex() < 0)) {
            framework::ShowMessage(QStringLiteral("Nije izabran klasifikator."));
            pcGlavni->setCurrentIndex(0);
            leOdKlasifikatora->setFocus();
            return nullptr;
        }
    } else if (profil_.Izvor == IzvorIspisa::PoIzboru && lePoslovnaJedinicaNaziv->currentIndex() < 0) {
        return nullptr;
    }
    // A sheet the paper cannot hold is refused before anything is gathered or written.
    const QString prevelik = PrevelikBrojNaljepnica(fraNaljepnice1->Vrijednosti());
    // The check gives a ready message, or an empty text if the sheet fits. It covers the
    // single-label form as well, because it comes before the sources part ways.
    if (!prevelik.isEmpty()) {
        framework::ShowMessage(prevelik);
        pcGlavni->setCurrentWidget(fraNaljepnice1);
        fraNaljepnice1->edtBrojNaljepnicaX->setFocus();
        return nullptr;
    }
    btnPrikazi->setEnabled(false);
    // Enables the button again on every return and on an exception, so a failed run does not leave
    // the form unable to print.
    struct Omoguci {
        QPushButton* b;
        ~Omoguci() { b->setEnabled(true); }
    } omoguci{btnPrikazi};
    const bool izBaze = profil_.Izvor != IzvorIspisa::Pojedinacno;
    // A Pojedinacno form gathers nothing, so podaci_ stays empty and the page is made from the
    // layout frame alone.
    if (izBaze && !DohvatiPodatke())
        return nullptr;
    // The sheet: the mode set again, the page written as the user's report and shown.
    framework::izvjestaj::RepBegin(1, false);
    // The shared progress window may be missing, so its text is set only when the window exists.
    if (framework::frmProgress)
        framework::frmProgress->Label1->setText(QStringLiteral("Priprema za ispis..."));
    // The mode is kept outside this form, where another form can change it after this one was
    // opened. It is therefore set right before the page is built and not taken over from Pripremi.
    IzvorTeksta() = izBaze ? kIzBaze : kJedna;
    framework::izvjestaj::RepWrite(fraNaljepnice1->FormirajHTML(podaci_), true);
    framework::izvjestaj::RepStep();
    framework::izvjestaj::TfrmIzvjestaj* viewer = framework::izvjestaj::RepEnd(this, false);
    // RepEnd may give no viewer, and the null is then passed on to the caller. Otherwise the
    // margins are set to zero and the header is emptied, so that the viewer does not shift a sheet
    // whose paper margins are already values of the layout.
    if (viewer) {
        viewer->FMarginLeft = viewer->FMarginTop = viewer->FMarginRight = viewer->FMarginBottom =
            QStringLiteral("0");
        viewer->FHeader.clear();
        viewer->FFooter = QStringLiteral(" ");
    }
    return viewer;
}

} // namespace goods::naljepnice
