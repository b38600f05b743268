/*
 * Searches the postings of one entity by document, partner, period, cost centre, account,
 * description and amounts, and opens the voucher behind a found row. The constructor fills the
 * lists and ties them to their "all" boxes; PostaviPeriod proposes the dates from the user's
 * settings. A search takes one snapshot of the fields through Kriterij, has ProvjeriUvid check it,
 * and lets PripremiUvid set up qUvid, which feeds the grid. Opening a document reads the current
 * row of qUvid, so it does nothing before a search has returned rows.
 */
#include "ledger/TfrmFinancijskoUvid.h"

#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Podaci.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger {

namespace {

// Expects the key in the query's first column and the shown text in its second. The blank row
// added first carries an empty key and stands for "nothing chosen"; the handlers of the "all"
// boxes rely on it being at index 0.
void napuni(QComboBox* c, ado::TADOConnection& conn, const QString& sql) {
    c->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        c->addItem(q.FieldList()[1]->AsString(), q.FieldList()[0]->AsString());
}

// Gives the key stored with the chosen row, not its text; the blank row gives an empty string.
QString odabrano(const QComboBox* c) {
    return c->currentData().toString();
}

} // namespace

TfrmFinancijskoUvid::TfrmFinancijskoUvid(QWidget* owner, const QString& modul, ado::TADOConnection& conn,
                                         const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), conn_(conn), ro_(radnaOrganizacijaID) {
    setObjectName(QStringLiteral("frmFinancijskoUvid"));
    SetCaption((FModul.isEmpty() ? QString() : FModul + " - ") + "Uvid");
    auto* main = new QVBoxLayout(this);
    auto* kriterij = new QGroupBox(QStringLiteral("Kriterij:"));
    auto* f = new QFormLayout(kriterij);
    main->addWidget(kriterij);
    auto kombo = [&](const char* ime) {
        auto* c = new QComboBox;
        c->setObjectName(QString::fromLatin1(ime));
        c->setEditable(false);
        return c;
    };
    auto kvacica = [](const char* ime, const char* natpis, bool da) {
        auto* c = new QCheckBox(QString::fromUtf8(natpis));
        c->setObjectName(QString::fromLatin1(ime));
        c->setChecked(da);
        return c;
    };
    // The first widget takes the spare width; the second may be null, as for the partner, which
    // has no "all" box.
    auto redak = [](QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a, 1);
        if (b)
            h->addWidget(b);
        return h;
    };
    auto tekst = [](const char* ime, bool desno = false) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(ime));
        if (desno)
            e->setAlignment(Qt::AlignRight);
        return e;
    };
    cmbDokument = kombo("cmbDokument");
    chkSviDokumenti = kvacica("chkSviDokumenti", "Svi", true);
    f->addRow(QStringLiteral("Dokument:"), redak(cmbDokument, chkSviDokumenti));
    cmbPoslovniPartner = kombo("cmbPoslovniPartner");
    f->addRow(QStringLiteral("Poslovni partner:"), redak(cmbPoslovniPartner, nullptr));
    edtOdDatuma = tekst("edtOdDatuma");
    edtDoDatuma = tekst("edtDoDatuma");
    chkSviDatumi = kvacica("chkSviDatumi", "Svi", false);
    auto* period = new QHBoxLayout;
    period->addWidget(edtOdDatuma);
    period->addWidget(new QLabel(QStringLiteral("-")));
    period->addWidget(edtDoDatuma);
    period->addWidget(chkSviDatumi);
    period->addStretch();
    f->addRow(QStringLiteral("Period:"), period);
    cmbMjestoTroska = kombo("cmbMjestoTroska");
    chkSvaMjestaTroska = kvacica("chkSvaMjestaTroska", "Sva", true);
    f->addRow(QStringLiteral("Mjesto troška:"), redak(cmbMjestoTroska, chkSvaMjestaTroska));
    cmbKonto = kombo("cmbKonto");
    chkSvaKonta = kvacica("chkSvaKonta", "Sva", true);
    f->addRow(QStringLiteral("Konto:"), redak(cmbKonto, chkSvaKonta));
    edtOpis = tekst("edtOpis");
    f->addRow(QStringLiteral("Opis:"), edtOpis);
    edtDuguje = tekst("edtDuguje", true);
    edtPotrazuje = tekst("edtPotrazuje", true);
    auto* iznosi = new QHBoxLayout;
    iznosi->addWidget(edtDuguje);
    iznosi->addWidget(new QLabel(QStringLiteral("Potražuje:")));
    iznosi->addWidget(edtPotrazuje);
    f->addRow(QStringLiteral("Duguje:"), iznosi);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"));
    main->addWidget(btnPrikazi, 0, Qt::AlignLeft);

    // The query stays closed here, so the grid is empty until the first search;
    // btnOtvoriDokumentClick tests Active for that reason.
    qUvid = AddQuery(QStringLiteral("qUvid"));
    qUvid->SetConnection(&conn_);
    auto* ds = AddDataSource(qUvid);
    auto* panel = new QWidget;
    main->addWidget(panel, 1);
    auto* lp = new QVBoxLayout(panel);
    lp->setContentsMargins(0, 0, 0, 0);
    grdUvid = Grid(panel, ds, QStringLiteral("grdUvid"));
    grdUvid->SetEditing(false);
    auto* gumbi = new QHBoxLayout;
    main->addLayout(gumbi);
    btnOtvoriDokument = new QPushButton(QStringLiteral("&Otvori dokument"));
    btnOtvoriDokument->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnOtvoriDokument);
    gumbi->addWidget(btnZatvori);

    napuni(cmbDokument, conn_, "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv");
    napuni(cmbPoslovniPartner, conn_, "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1");
    {
        // Filled apart from napuni because this query needs the entity as a parameter. It keeps
        // the same shape: a blank row first, then the name with the ID as its key.
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = CAST(:RO AS uuid) "
                      "ORDER BY Naziv");
        q.Parameters.ParamByName("RO").SetValue(ro_);
        q.Open();
        cmbMjestoTroska->addItem(QString(), QString());
        for (; !q.Eof(); q.Next())
            cmbMjestoTroska->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    }
    napuni(cmbKonto, conn_, "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM KontniPlan ORDER BY Konto");
    PostaviPeriod();

    // A ticked "all" box empties its list; choosing in a list unticks its box.
    for (const auto& par :
         {std::pair{cmbDokument, chkSviDokumenti}, std::pair{cmbMjestoTroska, chkSvaMjestaTroska},
          std::pair{cmbKonto, chkSvaKonta}}) {
        // The handlers outlive this loop, so they capture these two pointers by value rather than
        // the pair.
        QComboBox* c = par.first;
        QCheckBox* k = par.second;
        // The clicked signal comes from the user and not from setChecked, so the list's handler
        // below can set the box without setting this one off.
        framework::On(k, &QCheckBox::clicked, this, [c, k] {
            if (k->isChecked())
                c->setCurrentIndex(0);
        });
        // Works both ways: picking an account unticks "Sva", and going back to the blank row ticks
        // it again.
        framework::On(c, &QComboBox::currentIndexChanged, this,
                      [c, k] { k->setChecked(odabrano(c).isEmpty()); });
    }
    framework::On(chkSviDatumi, &QCheckBox::clicked, this, [this] {
        if (Datumi)
            return;
        // Unticking brings back the period from the settings, not the dates that stood there
        // before the tick.
        if (chkSviDatumi->isChecked()) {
            edtOdDatuma->clear();
            edtDoDatuma->clear();
        } else
            PostaviPeriod();
    });
    // textEdited is raised by typing and not by setText, so filling or clearing the dates from
    // code does not come through here.
    for (QLineEdit* e : {edtOdDatuma, edtDoDatuma})
        framework::On(e, &QLineEdit::textEdited, this, [this] {
            Datumi = true;
            // Both texts must be valid dates for the box to be unticked; one unreadable date is
            // enough to tick it, even while the other still stands.
            chkSviDatumi->setChecked(!DatumUvida(edtOdDatuma->text()).isValid() ||
                                     !DatumUvida(edtDoDatuma->text()).isValid());
            Datumi = false;
        });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    framework::On(grdUvid, &framework::TDBGrid::doubleClicked, this, [this] { btnOtvoriDokumentClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Reads the posting period from the row of the database user. With no row both dates stay null and
// both fields are emptied; the "all dates" box is left as it is.
void TfrmFinancijskoUvid::PostaviPeriod() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT KnjizenjeOdDatuma, KnjizenjeDoDatuma FROM FinancijskoPostavke WHERE UserID = :U");
    q.Parameters.ParamByName("U").SetValue(UidKorisnika(conn_));
    q.Open();
    const QDate od = q.IsEmpty() ? QDate() : q.FieldByName("KnjizenjeOdDatuma").AsDateTime().date();
    const QDate doD = q.IsEmpty() ? QDate() : q.FieldByName("KnjizenjeDoDatuma").AsDateTime().date();
    const QDate danas = QDate::currentDate();
    // The period ends today when today lies inside it, both ends included, otherwise at its own
    // end. For 01.01.2024 - 31.12.2024, opening on 15.05.2024 proposes 15.05.2024, and opening in
    // 2025 proposes 31.12.2024.
    const QDate kraj = od.isValid() && doD.isValid() && danas >= od && danas <= doD ? danas : doD;
    edtOdDatuma->setText(od.isValid() ? od.toString("dd.MM.yyyy") : QString());
    edtDoDatuma->setText(kraj.isValid() ? kraj.toString("dd.MM.yyyy") : QString());
}

// Dates and amounts go over as the typed text, with no conversion here. A key is empty when the
// blank row is chosen, and the "all" flags travel beside the keys.
KriterijUvida TfrmFinancijskoUvid::Kriterij() const {
    KriterijUvida k;
    k.RadnaOrganizacijaID = ro_;
    k.PoslovniPartnerID = odabrano(cmbPoslovniPartner);
    k.SviDokumenti = chkSviDokumenti->isChecked();
    k.DokumentKnjizenjaID = odabrano(cmbDokument);
    k.SviDatumi = chkSviDatumi->isChecked();
    k.OdDatuma = edtOdDatuma->text();
    k.DoDatuma = edtDoDatuma->text();
    k.SvaMjestaTroska = chkSvaMjestaTroska->isChecked();
    k.MjestoTroskaID = odabrano(cmbMjestoTroska);
    k.SvaKonta = chkSvaKonta->isChecked();
    k.KontoID = odabrano(cmbKonto);
    k.Opis = edtOpis->text();
    k.Duguje = edtDuguje->text();
    k.Potrazuje = edtPotrazuje->text();
    return k;
}

void TfrmFinancijskoUvid::btnPrikaziClick() {
    const KriterijUvida k = Kriterij();
    // An empty message means the criteria passed. The check and PripremiUvid get the same k, so
    // what was checked is what is searched.
    const OdbijanjeUvida o = ProvjeriUvid(conn_, k);
    if (!o.poruka.isEmpty()) {
        // polje is looked up as an object name, so the names given in the constructor must match
        // those ProvjeriUvid returns. An unknown name just leaves the focus where it was.
        if (auto* w = findChild<QWidget*>(o.polje))
            w->setFocus();
        framework::ShowMessage(o.poruka);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The previous result is closed before the query is set up again for the new criteria.
        qUvid->Close();
        PripremiUvid(*qUvid, k);
        qUvid->Open();
        // Runs after each successful opening. btnOtvoriDokumentClick also reads the ID and
        // Dokument fields of this result by name.
        Columns(qUvid, {{"ID", ""},
                        {"DokumentKnjizenjaID", ""},
                        {"Dokument", "Dokument"},
                        {"Datum", "Datum"},
                        {"Broj", "Broj"},
                        {"Konto", "Konto"},
                        {"NazivKonta", "Naziv konta"},
                        {"PoslovniPartner", "Poslovni partner"},
                        {"MjestoTroska", "Profitni centar / mjesto troška"},
                        {"VeznaOznaka", "Vezna oznaka"},
                        {"Opis", "Opis"},
                        {"Dugovni", "Dugovni"},
                        {"Potrazni", "Potražni"},
                        {"DugovniOtvoren", "Dugovni otvoren"},
                        {"PotrazniOtvoren", "Potražni otvoren"}});
    } catch (...) {
        // Qt stacks override cursors, so the one set above must be taken off on this path too, or
        // the wait cursor would remain. The exception then goes on to the caller.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void TfrmFinancijskoUvid::btnOtvoriDokumentClick() {
    // Also reached by a double click on the grid, hence the tests for a closed query, an empty
    // result and a row without an ID.
    if (!qUvid->Active() || qUvid->IsEmpty() || qUvid->FieldByName("ID").AsString().isEmpty())
        return;
    const QString klasa = QStringLiteral("TfrmFinancijskoKnjizenje");
    // The journal is known here by class name through the registry, so its absence is told to the
    // user and not treated as an error.
    if (!framework::FormRegistry::instance().hasForm(klasa)) {
        framework::ShowMessage(
            QString::fromUtf8("Knjiženje temeljnica nije dostupno: dokument se ne može otvoriti."));
        return;
    }
    const QString id = qUvid->FieldByName("ID").AsString();
    // Test and positioning in one: Locate looks for the voucher's ID among the journal's headers
    // and moves to it when found. A window of another type, or one whose headers are not open,
    // gives false.
    const auto naTemeljnicu = [&id](QWidget* w) {
        auto* z = qobject_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
        return z && z->qZaglavlja->Active() && z->qZaglavlja->Locate("ID", id, {});
    };
    // A journal already open (the last one first) that lists the voucher is brought forward on it.
    const QList<QWidget*> otvorene = framework::OtvoreneForme();
    // The class name from Qt's meta-object carries the namespace, so the part after the last "::"
    // is compared: "ledger::TfrmFinancijskoKnjizenje" matches klasa. A journal that does not list
    // the voucher is passed over and the search goes on.
    for (auto it = otvorene.rbegin(); it != otvorene.rend(); ++it) {
        QWidget* w = *it;
        if (!w || QString::fromLatin1(w->metaObject()->className()).section("::", -1) != klasa)
            continue;
        if (naTemeljnicu(w)) {
            w->raise();
            w->activateWindow();
            return;
        }
    }
    framework::FormArgs args;
    args.Modul = QStringLiteral("Financijsko knjigovodstvo");
    // The new journal is filtered by the document's name from the row; the voucher itself is
    // picked out by ID once the window is open.
    args.VrijednostFiltera = qUvid->FieldByName("Dokument").AsString();
    QWidget* w = framework::FormRegistry::instance().create(klasa, nullptr, args);
    if (!w)
        return;
    framework::izvjestaj::reportEnvironment().openMdiForm(w);
    // Comes after openMdiForm because it needs the headers already open. The result is not used:
    // if the voucher is not among them, the journal still stays open.
    naTemeljnicu(w);
}

} // namespace ledger
