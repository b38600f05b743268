/*
 * Loads one FINA bank statement and shows it as a header and a list of transactions. The
 * constructor builds the controls and creates two temporary tables on the shared connection; the
 * load button then runs file choice, parsing with the account check, writing and display in that
 * order, and a cancelled choice or a refused file ends the click early. Display reads only the
 * temporary tables, through two queries prepared once. TempKreiran links the parts: it enables the
 * button, guards the file step and decides whether the destructor drops the tables.
 */
#include "ledger/izvodi/TfrmFinancijskoObradaMNIzvatkaFINA.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/izvodi/MNIzvadak.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ledger::izvodi {

// Prepares both queries but opens neither, so their text can be set before the tables they name
// exist. The tables come last, when the window is ready to show a message.
TfrmFinancijskoObradaMNIzvatkaFINA::TfrmFinancijskoObradaMNIzvatkaFINA(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmFinancijskoObradaMNIzvatkaFINA"));
    // An empty modul leaves out the separator too, so the caption never begins with " - ".
    SetCaption((modul.isEmpty() ? QString() : modul + QStringLiteral(" - ")) +
               QStringLiteral("Obrada MN izvatka FINA"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // Adds a read-only row to the form. The caption goes through fromUtf8 because it can hold
    // letters such as č; the object name is plain ASCII.
    const auto edit = [this, f](const char* ime, const char* natpis) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(ime));
        e->setEnabled(false);
        f->addRow(QString::fromUtf8(natpis), e);
        return e;
    };
    edtBrojTransakcijskogRacuna = edit("edtBrojTransakcijskogRacuna", "Broj transakcijskog računa:");
    edtRedniBrojIzvadtka = edit("edtRedniBrojIzvadtka", "Rbr. izvatka:");
    edtDatumIzvadtka = edit("edtDatumIzvadtka", "Datum izvadtka:");
    auto* gore = new QHBoxLayout;
    gore->addLayout(f, 1);
    btnUcitajIzvadak = new QPushButton(QStringLiteral("Učitaj MN izvadak"), this);
    btnUcitajIzvadak->setObjectName(QStringLiteral("btnUcitajIzvadak"));
    btnProvjeriIzvadak = new QPushButton(QStringLiteral("Provjeri MN izvadak"), this);
    btnProvjeriIzvadak->setObjectName(QStringLiteral("btnProvjeriIzvadak"));
    // Hidden as well as disabled, because the handler behind it has an empty body.
    btnProvjeriIzvadak->setVisible(false);
    btnProvjeriIzvadak->setEnabled(false);
    btnTraziPP = new QPushButton(QStringLiteral("Traži posl.partnera"), this);
    btnTraziPP->setObjectName(QStringLiteral("btnTraziPP"));
    btnTraziPP->setVisible(false);
    gore->addWidget(btnUcitajIzvadak, 0, Qt::AlignTop);
    gore->addWidget(btnProvjeriIzvadak, 0, Qt::AlignTop);
    gore->addWidget(btnTraziPP, 0, Qt::AlignTop);
    l->addLayout(gore);

    gboxMNIzvadtkaStavke = new QGroupBox(QStringLiteral("Stavke"), this);
    gboxMNIzvadtkaStavke->setObjectName(QStringLiteral("gboxMNIzvadtkaStavke"));
    auto* gl = new QVBoxLayout(gboxMNIzvadtkaStavke);
    auto* naslovi = new QWidget(gboxMNIzvadtkaStavke);
    naslovi->setMinimumHeight(22);
    // Object name and caption in column order. The same index selects lijevo_ and sirina_, which
    // the rows use too, so headings and cells line up.
    const char* const imena[kStupci][2] = {{"lbKontoStavke", "Konto"},
                                           {"lbPoslovniPartnerStavke", "Poslovni partner"},
                                           {"lbVeznaOznakaStavke", "Vezna oznaka"},
                                           {"lbOpisStavke", "Opis"},
                                           {"lbDugovniStavke", "Dugovni"},
                                           {"lbPotrazniStavke", "Potražni"}};
    for (int i = 0; i < kStupci; ++i) {
        auto* lb = new QLabel(QString::fromUtf8(imena[i][1]), naslovi);
        lb->setObjectName(QString::fromLatin1(imena[i][0]));
        lb->setGeometry(lijevo_[i], 0, sirina_[i], 20);
        // The first column and the two amount columns (4 and 5) are right-aligned, as their cells
        // are.
        if (i == 0 || i >= 4)
            lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    gl->addWidget(naslovi);
    scBoxMNIzvadtkaStavke = new QScrollArea(gboxMNIzvadtkaStavke);
    scBoxMNIzvadtkaStavke->setObjectName(QStringLiteral("scBoxMNIzvadtkaStavke"));
    scBoxSadrzaj = new QWidget;
    scBoxMNIzvadtkaStavke->setWidget(scBoxSadrzaj);
    // The content keeps the size PrikazMNIzvatka gives it. Its rows are placed without a layout,
    // so an automatic fit to the viewport would leave nothing to scroll to.
    scBoxMNIzvadtkaStavke->setWidgetResizable(false);
    gl->addWidget(scBoxMNIzvadtkaStavke, 1);
    l->addWidget(gboxMNIzvadtkaStavke, 1);

    framework::On(btnUcitajIzvadak, &QPushButton::clicked, this, [this] { btnUcitajIzvadakClick(); });
    connect(btnProvjeriIzvadak, &QPushButton::clicked, this, [this] { btnProvjeriIzvadakClick(); });
    qTempZaglavlja = AddQuery(QStringLiteral("qTempZaglavlja"));
    qTempZaglavlja->SQL.SetText(
        QStringLiteral("SELECT * FROM pg_temp._xtempFinancijskoObradaMNIzvatka_Zaglavlja"));
    qTempStavke = AddQuery(QStringLiteral("qTempStavke"));
    // The left join keeps a transaction without a partner, with Naziv1 null. PrikazMNIzvatka reads
    // these columns by index, so their order must change together with it.
    qTempStavke->SQL.SetText(
        QStringLiteral("SELECT s.RedniBroj, p.Naziv1, s.VeznaOznka, s.Opis, s.Dugovni, s.Potrazni FROM "
                       "pg_temp._xtempFinancijskoObradaMNIzvatka_Stavke s LEFT JOIN PoslovniPartneri p ON "
                       "p.ID = s.PoslovniPartnerID "
                       "ORDER BY s.RedniBroj"));
    // A failure is only reported: the window still opens, with TempKreiran false and loading
    // disabled.
    try {
        KreirajTemp(*framework::shellHooks().connMain);
        TempKreiran = true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Nije moguće formirati privremene tablice "
                                              "_xtempFinancijskoObradaMNIzvatka_Zaglavlja i "
                                              "_xtempFinancijskoObradaMNIzvatka_Stavke. \r\n") +
                               QString::fromUtf8(e.what()));
    }
    btnUcitajIzvadak->setEnabled(TempKreiran);
}

TfrmFinancijskoObradaMNIzvatkaFINA::~TfrmFinancijskoObradaMNIzvatkaFINA() {
    if (TempKreiran && framework::shellHooks().connMain) {
        // An exception leaving a destructor would end the program, so a failed drop is swallowed
        // here.
        try {
            ObrisiTemp(*framework::shellHooks().connMain);
        } catch (const std::exception&) {
            // The connection's temporary tables go with it in any case.
        }
    }
}

// Datoteka changes only on acceptance; a cancelled choice keeps the earlier path.
bool TfrmFinancijskoObradaMNIzvatkaFINA::OdaberiDatoteku() {
    QFileDialog dlg(this, QStringLiteral("IZABERITE MN IZVADAK"), QString(),
                    QStringLiteral("TXT datoteka (*.txt);;WRI datoteka (*.wri)"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    Datoteka = dlg.selectedFiles().constFirst();
    return true;
}

// Parsing and the account check both come before the writing, so a statement refused by either
// never reaches the tables.
bool TfrmFinancijskoObradaMNIzvatkaFINA::Upis_Provjera_Datoteke() {
    if (!TempKreiran)
        return false;
    QFile f(Datoteka);
    // Opened without the text flag, so line ends and code page bytes reach the parser unchanged.
    if (!f.open(QIODevice::ReadOnly)) {
        framework::ShowMessage(QStringLiteral("Nije moguće otvoriti datoteku ") + Datoteka +
                               QStringLiteral("."));
        return false;
    }
    try {
        const MNIzvadak izvadak = ProcitajMNIzvadak(f.readAll());
        ProvjeriRacuneIzvatka(*framework::shellHooks().connMain, izvadak,
                              framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")));
        UpisiMNIzvadak(*framework::shellHooks().connMain, izvadak);
    } catch (const GreskaMNIzvatka& e) {
        framework::ShowMessage(QStringLiteral("MN izvadak nije ispravan.\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Closing first makes Open run the select again and see the rows just written.
bool TfrmFinancijskoObradaMNIzvatkaFINA::Requery_qTempZaglavlja() {
    try {
        qTempZaglavlja->Close();
        qTempZaglavlja->Open();
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QStringLiteral("Nije moguće otvoriti _xtempFinancijskoObradaMNIzvatka_Zaglavlja. \r\n") +
            QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool TfrmFinancijskoObradaMNIzvatkaFINA::Requery_qTempStavke() {
    try {
        qTempStavke->Close();
        qTempStavke->Open();
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QStringLiteral("Nije moguće otvoriti _xtempFinancijskoObradaMNIzvatka_Stavke. \r\n") +
            QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Both queries are reopened before a control is touched, so a failure leaves the window as it was.
void TfrmFinancijskoObradaMNIzvatkaFINA::PrikazMNIzvatka() {
    if (!Requery_qTempZaglavlja() || !Requery_qTempStavke())
        return;
    ado::TADOQuery& z = *qTempZaglavlja;
    if (!z.IsEmpty()) {
        edtBrojTransakcijskogRacuna->setText(z.FieldByName(QStringLiteral("BrojRacuna")).AsString());
        edtRedniBrojIzvadtka->setText(z.FieldByName(QStringLiteral("RbrIzvatka")).AsString());
        const ado::TField& d = z.FieldByName(QStringLiteral("DatumIzvatka"));
        edtDatumIzvadtka->setText(d.IsNull() ? QStringLiteral("30.12.1899.")
                                             : d.AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy.")));
    }
    ado::TADOQuery& s = *qTempStavke;
    for (QObject* o : scBoxSadrzaj->children())
        delete o;
    // Rows fill the viewport but are never narrower than the last column's right edge: 1140 + 130
    // + 8 = 1278. Below that the area scrolls sideways.
    const int sirina = std::max(scBoxMNIzvadtkaStavke->viewport()->width() - 2, lijevo_[5] + sirina_[5] + 8);
    int i = 0;
    for (; !s.Eof(); s.Next(), ++i) {
        // Zero-padded to three digits, so row 0 ends its object names in "000" and row 12 in
        // "012".
        const QString indeks = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        auto* pnl = new QWidget(scBoxSadrzaj);
        pnl->setObjectName(QStringLiteral("pnlMNIzvadtkaStavke") + indeks);
        // A row is 40 high with a gap of 3: row 2 starts at 3 + 86 = 89.
        pnl->setGeometry(0, 3 + 43 * i, sirina, 40);
        // The label belongs to the row's panel and is deleted with it.
        const auto oznaka = [&](int stupac, const char* ime, const QString& tekst, bool desno) {
            auto* lb = new QLabel(tekst, pnl);
            lb->setObjectName(QString::fromLatin1(ime) + indeks);
            lb->setGeometry(lijevo_[stupac], 10, sirina_[stupac], 21);
            lb->setAlignment((desno ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        };
        oznaka(0, "labKonto", indeks + QStringLiteral("-test "), true);
        // Without a partner no label is made at all, rather than an empty one.
        if (!s.Fields(1).IsNull())
            oznaka(1, "labPoslovniPartner", s.Fields(1).AsString(), false);
        oznaka(2, "labVeznaOznaka", s.Fields(2).AsString().trimmed(), false);
        oznaka(3, "labOpis", s.Fields(3).AsString().trimmed(), false);
        // A missing debit stays blank, while a missing credit is written as 0,00.
        oznaka(4, "labDugovni",
               s.Fields(4).IsNull() ? QString() : shell::FormatirajIznos(s.Fields(4).AsCurrency(), 2), true);
        oznaka(5, "labPotrazni",
               s.Fields(5).IsNull() ? QStringLiteral("0,00")
                                    : shell::FormatirajIznos(s.Fields(5).AsCurrency(), 2),
               true);
        // A child added to a parent that is already visible stays hidden until it is shown.
        pnl->show();
    }
    // After the loop i is the row count: three rows give 3 + 129 + 3 = 135.
    scBoxSadrzaj->resize(sirina, 3 + 43 * i + 3);
}

void TfrmFinancijskoObradaMNIzvatkaFINA::btnUcitajIzvadakClick() {
    if (!OdaberiDatoteku())
        return;
    if (!Upis_Provjera_Datoteke())
        return;
    PrikazMNIzvatka();
    // Reached only after the file was accepted, so a refused file can be followed by another
    // choice while a loaded window takes no second statement.
    btnUcitajIzvadak->setEnabled(false);
}

} // namespace ledger::izvodi
