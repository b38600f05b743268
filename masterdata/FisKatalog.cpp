/*
 * Equips a register form with filtering, downloading and pairing of the phytosanitary catalogue.
 * The filter dialog fills a FilterFisKataloga, which PostaviFilter turns into the list's filter
 * expression; the form's handlers share the last one used. A download runs through
 * PreuzmiFisKatalog, which fetches the whole answer first and then has Update_FisKatalog write it
 * product by product. The executed statements return to the form's test tab, also when the
 * download breaks off.
 */
#include "masterdata/FisKatalog.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "masterdata/Sifarnici.h"
#include "net/ApiFitosanitarniInfSustavThread.h"
#include "net/FakturiranjeUparivanjeFisKataloga.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <memory>

namespace masterdata {

namespace {

// A text value as an SQL literal; an empty date as NULL (a date is written as sent).
QString tekst(const QString& s) {
    return rtl::QuotedStr(s);
}
QString datum(const QString& s) {
    // The text is cast by the database, so a value it cannot read as a date fails the statement
    // and with it the product's whole batch.
    return s.trimmed().isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(s.trimmed()) + "::timestamp";
}

// A column and its value as finished SQL: the value is spliced in unquoted, so it must already
// have passed through tekst or datum.
struct Stupac {
    const char* ime;
    QString vrijednost;
};

// One row keyed by SzbID and NkID (null when there is none): updated when it is there, else
// inserted with a new key.
QString naredba(const QString& szb, const QString& nk, const std::vector<Stupac>& stupci) {
    // "= NULL" matches no row in SQL, hence the IS NULL form. Only a null QString selects it; an
    // empty but not null one is compared as text.
    const QString kljuc = "SzbID = " + tekst(szb) + " AND " +
                          (nk.isNull() ? QStringLiteral("NkID IS NULL") : "NkID = " + tekst(nk));
    QStringList dodjele, imena, vrijednosti;
    for (const Stupac& s : stupci) {
        dodjele << QString::fromLatin1(s.ime) + " = " + s.vrijednost;
        imena << QString::fromLatin1(s.ime);
        vrijednosti << s.vrijednost;
    }
    // The order matters little to the result but the pair does: for a stored row the UPDATE does
    // the work and NOT EXISTS stops the INSERT, for a new one the UPDATE touches nothing. The key
    // columns must also be among the given columns, or the inserted row would not be found by the
    // next run. Columns not given keep their stored values on update.
    return "UPDATE FisKatalog SET " + dodjele.join(", ") + " WHERE " + kljuc + ";\n" +
           "INSERT INTO FisKatalog (ID, " + imena.join(", ") + ") SELECT gen_random_uuid(), " +
           vrijednosti.join(", ") + " WHERE NOT EXISTS (SELECT 1 FROM FisKatalog WHERE " + kljuc + ");";
}

} // namespace

// Joins the filled-in criteria to a base condition; with szbID "12" and its whole-match flag off
// the result ends in "AND SzbID LIKE '%12%'". With no criterion the answer is empty rather than
// the base, which PostaviFilter reads as no filtering.
QString FilterFisKatalogaTekst(const FilterFisKataloga& f) {
    QString filter = QStringLiteral("NazivSredstva <> '' ");
    bool dodano = false;
    const struct {
        const char* stupac;
        // Refers to the caller's filter without copying, which holds because the table lives only
        // as long as this call.
        const QString& tekst;
        bool cijeli;
    } uvjeti[] = {{"NazivIPakiranjeSredstva", f.nazivIPakiranje, f.cijeliNazivIPakiranje},
                  {"SzbID", f.szbID, f.cijeliSzbID},
                  {"NazivSredstva", f.nazivSredstva, f.cijeliNazivSredstva},
                  {"NkID", f.nkID, f.cijeliNkID}};
    for (const auto& u : uvjeti) {
        if (u.tekst.isEmpty())
            continue;
        dodano = true;
        filter += QStringLiteral(" AND ") + u.stupac +
                  (u.cijeli ? " = " + ado::QuotedFilterStr(u.tekst)
                            : " LIKE " + ado::QuotedFilterStr('%' + u.tekst + '%'));
    }
    return dodano ? filter : QString();
}

QString PostaviFilter(ado::TDataSet& lista, const FilterFisKataloga& f) {
    const QString filter = FilterFisKatalogaTekst(f);
    // Filtering is off while the expression is exchanged and comes back on only for a non-empty
    // one.
    lista.SetFiltered(false);
    lista.SetFilter(filter);
    lista.SetFiltered(!filter.isEmpty());
    return filter.isEmpty() ? QString() : QStringLiteral("Filter: ") + filter;
}

QString NazivIPakiranjeSredstva(const QString& proizvod, const QString& id, const QString& kolicina,
                                const QString& tip) {
    // The cut to 300 characters comes before the zeros are removed, so a long name can end up
    // shorter than that. Only zeros followed by a space go: "Alfa", "7", "1.000000 L", "boca" give
    // "Alfa-7-1 L-boca", while "1.000000" without a unit keeps them, as "-" follows.
    QString naziv =
        (proizvod.trimmed() + '-' + id.trimmed() + '-' + kolicina.trimmed() + '-' + tip.trimmed()).left(300);
    return naziv.replace(QStringLiteral(".000000 "), QStringLiteral(" "));
}

// Writes one row for each packaging of a product, or a single row without NkID when it has none.
// Running it again over the same answer updates the rows found by SzbID and NkID instead of adding
// new ones.
void Update_FisKatalog(ado::TADOConnection& conn, const net::TOdgovorList& odgovori, QStringList* zapis) {
    for (int i = 0; i < odgovori.Count(); ++i) {
        const net::TOdgovor& o = odgovori.Get(i);
        const QString szb = o.FPppId.trimmed();
        // SzbID is half of the row key, so a product without it cannot be stored and is passed
        // over.
        if (szb.isEmpty())
            continue;
        // These product columns are repeated on every packaging row of the product.
        const std::vector<Stupac> proizvod = {
            {"SzbID", tekst(szb)},
            {"NazivSredstva", tekst(o.FProductName.trimmed())},
            {"VezaniSzbID", tekst(szb)},
            {"OpisSredstva", tekst(o.FProductDescription.trimmed())},
            {"JedinicaMjere", tekst(o.FUnitOfMeasure.trimmed())},
            {"DatumRegOd", datum(o.FRegistrationDate)},
            {"DatumRegDo", datum(o.FRegistrationEndDate)},
            {"RokZaProdajuZaliha", datum(o.FExpiryDateForSaleOfStock)},
            {"RokZaProdajuIPrimjenuZaliha", datum(o.FExpiryDateForSaleAndUseOfStock)},
            {"VlasnikRegistracije", tekst(o.FRegistrationOwner.trimmed())}};
        QString batch;
        if (o.FPackaging.empty()) {
            std::vector<Stupac> s = proizvod;
            s.push_back({"NazivIPakiranjeSredstva", tekst(o.FProductName.trimmed())});
            // The null QString makes the key look for NkID IS NULL, matching the column list,
            // which does not set NkID.
            batch = naredba(szb, QString(), s);
        } else
            for (const net::Tpackaging& p : o.FPackaging) {
                QString uporaba;
                // Every use is closed by a semicolon, the last one included: "A" and "B" become
                // "A;B;".
                for (const QString& u : p.FUsageTypes)
                    uporaba += u + ';';
                std::vector<Stupac> s = proizvod;
                s.insert(
                    s.end(),
                    {{"NkID", tekst(p.FID.trimmed())},
                     {"OdobrenaKolicina", tekst(p.FApprovedQuantity)},
                     {"TipPakiranja", tekst(p.FType.trimmed())},
                     {"DatumRegistracijePakiranjaOd", datum(p.FRegistrationDate)},
                     {"DatumRegistracijePakiranjaDo", datum(p.FRegistrationEndDate)},
                     {"KodUporabe", tekst(p.FUsageTypeCode.trimmed())},
                     {"Uporaba", tekst(uporaba.trimmed())},
                     {"NazivIPakiranjeSredstva",
                      tekst(NazivIPakiranjeSredstva(o.FProductName, p.FID, p.FApprovedQuantity, p.FType))}});
                // The key takes the same trimmed ID that is stored in NkID; were they to differ,
                // each run would insert the packaging anew.
                batch += naredba(szb, p.FID.trimmed(), s) + '\n';
            }
        // Recorded before it is executed, so the log of a failed download ends with the batch that
        // failed.
        if (zapis)
            *zapis << batch;
        // One product's statements together: all of them or none.
        conn.BeginTrans();
        // The commit is inside the try as well, so its failure is also rolled back. The exception
        // ends the loop: products committed earlier stay, later ones are not written.
        try {
            conn.Execute(batch);
            conn.CommitTrans();
        } catch (...) {
            conn.RollbackTrans();
            throw;
        }
    }
}

// Builds the four criteria rows and the buttons. The dialog does not touch the list itself: it
// ends with a result code, and the caller reads Filter() and acts.
TfrmFakturiranjeFisKatalogFilter::TfrmFakturiranjeFisKatalogFilter(QWidget* owner) : QDialog(owner) {
    setObjectName("frmFakturiranjeFisKatalogFilter");
    setWindowTitle(QStringLiteral("Fitosanitarni katalog"));
    // The caller keeps the dialog on the stack and reads it after it closes, so Qt must not delete
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* glavni = new QVBoxLayout(this);
    auto* gb = new QGroupBox(QStringLiteral("Filter osnovnih podataka:"), this);
    auto* g = new QGridLayout(gb);
    g->addWidget(new QLabel(QStringLiteral("Cijeli izraz"), gb), 0, 2);
    // The widget pointers are taken by reference, so each call fills in the dialog's own members,
    // which Filter and Postavi use later.
    auto red = [&](int r, const char* natpis, const char* ime, QLineEdit*& e, QCheckBox*& c) {
        g->addWidget(new QLabel(QString::fromUtf8(natpis), gb), r, 0);
        e = new QLineEdit(gb);
        e->setObjectName(QStringLiteral("edt") + ime);
        g->addWidget(e, r, 1);
        c = new QCheckBox(gb);
        c->setObjectName(QStringLiteral("cb") + ime);
        g->addWidget(c, r, 2, Qt::AlignCenter);
    };
    red(1, "Naziv sredstva / pakiranje:", "NazivIPakiranje", edtNazivIPakiranje, cbNazivIPakiranje);
    red(2, "Identifikator SZB:", "SzbID", edtSzbID, cbSzbID);
    red(3, "Naziv sredstva:", "NazivSredstva", edtNazivSredstva, cbNazivSredstva);
    red(4, "Identifikator NK:", "NkID", edtNkID, cbNkID);
    glavni->addWidget(gb);
    auto* gumbi = new QHBoxLayout;
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), this);
    btnPonisti = new QPushButton(QStringLiteral("Poništi filter"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnFiltriraj->setDefault(true);
    for (QPushButton* b : {btnFiltriraj, btnPonisti, btnOdustani})
        gumbi->addWidget(b);
    glavni->addLayout(gumbi);
    // "Poništi filter" answers with its own code: the caller clears the list's filter.
    connect(btnFiltriraj, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(btnPonisti, &QPushButton::clicked, this, [this] {
        // Clears the boxes, so Filter() would also answer with no criteria after this.
        Postavi({});
        // Differs from Rejected (0) and Accepted (1), which lets the caller tell clearing from
        // cancelling.
        done(2);
    });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// The values are matched to the struct by position: four texts, then the four whole-match flags in
// the same order. A field moved in the struct has to be moved here too.
FilterFisKataloga TfrmFakturiranjeFisKatalogFilter::Filter() const {
    return {edtNazivIPakiranje->text(),     edtSzbID->text(),
            edtNazivSredstva->text(),       edtNkID->text(),
            cbNazivIPakiranje->isChecked(), cbSzbID->isChecked(),
            cbNazivSredstva->isChecked(),   cbNkID->isChecked()};
}

// The reverse of Filter(): puts earlier criteria back so that the dialog opens with what was last
// applied.
void TfrmFakturiranjeFisKatalogFilter::Postavi(const FilterFisKataloga& f) {
    edtNazivIPakiranje->setText(f.nazivIPakiranje);
    edtSzbID->setText(f.szbID);
    edtNazivSredstva->setText(f.nazivSredstva);
    edtNkID->setText(f.nkID);
    cbNazivIPakiranje->setChecked(f.cijeliNazivIPakiranje);
    cbSzbID->setChecked(f.cijeliSzbID);
    cbNazivSredstva->setChecked(f.cijeliNazivSredstva);
    cbNkID->setChecked(f.cijeliNkID);
}

// Adds the buttons, the test tab and the period box to the form and hooks into its data set. The
// handlers outlive this call, so they capture the form's pointer and copies of the widget
// pointers, never the local variables by reference.
void FisKatalogDodaci(TfrmSifarnik& forma) {
    TfrmSifarnik* f = &forma;
    // Held by shared_ptr because the filtering and clearing handlers must see the same criteria
    // after this function has returned.
    auto filter = std::make_shared<FilterFisKataloga>();
    auto* labFilter = new QLabel(f->pnlBottom);
    labFilter->setObjectName(QStringLiteral("labFilter"));
    auto* btnFiltriraj = new QPushButton(QStringLiteral("Filtriraj"), f->pnlBottom);
    btnFiltriraj->setObjectName(QStringLiteral("btnFiltriraj"));
    auto* btnFis = new QPushButton(QStringLiteral("FIS"), f->pnlBottom);
    btnFis->setObjectName(QStringLiteral("btnFis"));
    if (auto* l = qobject_cast<QBoxLayout*>(f->pnlBottom->layout())) {
        // Each insertion goes to position 0 and pushes the earlier ones right, so the final order
        // is label, "Filtriraj", "FIS".
        l->insertWidget(0, btnFis);
        l->insertWidget(0, btnFiltriraj);
        l->insertWidget(0, labFilter);
    }
    // The statements of the last download.
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(QStringLiteral("memoTest"));
    memo->setReadOnly(true);
    f->pcUnos->addTab(memo, QStringLiteral("Test"));
    // The download's period, shown by its menu item.
    auto* pnlOdDoDatuma = new QGroupBox(QStringLiteral("Datum:"), f->pnlMain);
    pnlOdDoDatuma->setObjectName(QStringLiteral("pnlOdDoDatuma"));
    auto* fl = new QFormLayout(pnlOdDoDatuma);
    auto datumEdit = [&](const char* ime) {
        auto* d = new QDateEdit(QDate::currentDate(), pnlOdDoDatuma);
        d->setObjectName(QString::fromLatin1(ime));
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    QDateEdit* edtOdDatuma = datumEdit("edtOdDatuma");
    QDateEdit* edtDoDatuma = datumEdit("edtDoDatuma");
    fl->addRow(QStringLiteral("Od datuma:"), edtOdDatuma);
    fl->addRow(QStringLiteral("Do datuma:"), edtDoDatuma);
    auto* btnUvezi = new QPushButton(QStringLiteral("&Uvezi"), pnlOdDoDatuma);
    btnUvezi->setObjectName(QStringLiteral("btnUvezi"));
    auto* btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), pnlOdDoDatuma);
    btnZatvori->setObjectName(QStringLiteral("btnZatvoriDatum"));
    auto* gumbi = new QHBoxLayout;
    gumbi->addWidget(btnUvezi);
    gumbi->addWidget(btnZatvori);
    fl->addRow(gumbi);
    if (auto* l = qobject_cast<QBoxLayout*>(f->pnlMain->layout()))
        l->addWidget(pnlOdDoDatuma);
    pnlOdDoDatuma->hide();

    // Resets the remembered criteria, the list's filter and the label together; leaving one out
    // would make the dialog or the label disagree with the rows shown.
    auto ocisti = [f, filter, labFilter] {
        *filter = {};
        f->qMain->SetFiltered(false);
        f->qMain->SetFilter({});
        labFilter->clear();
    };
    // A new row is entered over the whole list; before a new row and before a save the test
    // that the database's triggers still fire runs first.
    auto prije = f->qMain->BeforeInsert;
    // The handler already set on the data set is kept and called last, so the form's own work on a
    // new row still happens. If the trigger test throws, that handler is not reached.
    f->qMain->BeforeInsert = [ocisti, prije](ado::TDataSet& d) {
        ocisti();
        framework::dokumentServisi().ProvjeriOkidanjeTrigera();
        if (prije)
            prije(d);
    };
    auto prijeSpremanja = f->qMain->BeforePost;
    // Chained in the same way as BeforeInsert, but the filter stays: a save does not need the
    // whole list.
    f->qMain->BeforePost = [prijeSpremanja](ado::TDataSet& d) {
        framework::dokumentServisi().ProvjeriOkidanjeTrigera();
        if (prijeSpremanja)
            prijeSpremanja(d);
    };
    framework::On(btnFiltriraj, &QPushButton::clicked, f, [f, filter, labFilter, ocisti] {
        // The filter is not changed under a row still being edited; the user is told to save
        // first.
        if (ado::InEditModes(f->qMain->State())) {
            framework::ShowMessage(QStringLiteral("Prvo spremite izmjene."));
            return;
        }
        TfrmFakturiranjeFisKatalogFilter d(f);
        d.Postavi(*filter);
        const int r = framework::ShowModal(d);
        // Cancelling falls through both branches and leaves the filter and its label as they were.
        if (r == QDialog::Accepted) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            *filter = d.Filter();
            const QString natpis = PostaviFilter(*f->qMain, *filter);
            QApplication::restoreOverrideCursor();
            labFilter->setText(natpis);
        } else if (r == 2)
            ocisti();
    });
    auto* meni = new QMenu(btnFis);
    QAction* preuzimanje = meni->addAction(QStringLiteral("Preuzimanje Fis kataloga"));
    preuzimanje->setObjectName(QStringLiteral("mnuPreuzimanje"));
    QAction* uparivanje = meni->addAction(QStringLiteral("Uparivanje Fis kataloga"));
    uparivanje->setObjectName(QStringLiteral("mnuUparivanje"));
    framework::On(btnFis, &QPushButton::clicked, f, [btnFis, meni] {
        // Opens upwards: the menu is lifted by its own height, so its lower edge meets the top of
        // the button. The height comes from sizeHint because the menu may not have been shown yet.
        meni->popup(btnFis->mapToGlobal(QPoint(0, -meni->sizeHint().height())));
    });
    framework::On(preuzimanje, &QAction::triggered, f, [pnlOdDoDatuma] { pnlOdDoDatuma->show(); });
    framework::On(btnZatvori, &QPushButton::clicked, f, [pnlOdDoDatuma] { pnlOdDoDatuma->hide(); });
    framework::On(uparivanje, &QAction::triggered, f, [f] {
        net::TfrmFakturiranjeUparivanjeFisKataloga d(f);
        framework::ShowModal(d);
        // Reloads the list whatever the dialog answered, so changes made while pairing show up.
        f->qMain->Requery();
    });
    framework::On(btnUvezi, &QPushButton::clicked, f, [f, pnlOdDoDatuma, memo, edtOdDatuma, edtDoDatuma] {
        pnlOdDoDatuma->hide();
        QStringList naredbe;
        memo->clear();
        try {
            PreuzmiFisKatalog(f, *f->qMain->Connection(), edtOdDatuma->date(), edtDoDatuma->date(), &naredbe);
        } catch (...) {
            memo->setPlainText(naredbe.join('\n'));
            f->qMain->Requery();
            throw;
        }
        memo->setPlainText(naredbe.join('\n'));
        f->qMain->Requery();
    });
}

// Fetches the products for the period and stores them through Update_FisKatalog, adding each batch
// to zapis when it is given. An exception from the call or the writing passes on to the caller.
void PreuzmiFisKatalog(QWidget* owner, ado::TADOConnection& conn, const QDate& od, const QDate& doDatuma,
                       QStringList* zapis, bool prikaziZahtjevOdgovor) {
    // A local object, so the progress window also goes away when an exception leaves the function.
    framework::TfrmProgressKruzni progres(owner);
    progres.setWindowTitle(QStringLiteral("Preuzimanje fitosanitarnog kataloga"));
    progres.labPoruka->setText(QStringLiteral("Učitavanje podataka..."));
    progres.Indikator->setPosition(1);
    if (QScreen* s = QGuiApplication::primaryScreen())
        progres.move(s->availableGeometry().center() - progres.rect().center());
    // Lets the window paint itself before the call to the service holds up this thread.
    QApplication::processEvents();
    net::TParametriFis parametri;
    parametri.insert(QStringLiteral("startDate"), od.toString(QStringLiteral("yyyy-MM-dd")));
    parametri.insert(QStringLiteral("endDate"), doDatuma.toString(QStringLiteral("yyyy-MM-dd")));
    net::TOdgovorList odgovori;
    QString zapisPoziva; // the call's log is not shown: a failed download changes nothing
    net::PozoviFisApi(conn, QStringLiteral("PlantProtectionAllProducts"), &parametri, odgovori, zapisPoziva,
                      prikaziZahtjevOdgovor);
    progres.labPoruka->setText(QStringLiteral("Obrada podataka..."));
    progres.Indikator->setPosition(progres.Indikator->Position() + 2);
    QApplication::processEvents();
    // Reached only with the call finished; from here a failure undoes just the product being
    // written.
    Update_FisKatalog(conn, odgovori, zapis);
}

} // namespace masterdata
