/*
 * Calculates depreciation for one entity over a chosen span of months, shows it as one panel per
 * depreciation group with an editable rate, then prints or posts the result. Each confirmation
 * takes the old panels down, keeping the rates typed in them, builds new ones, runs the
 * calculation in the database and only then opens the grids on its rows. The period and group of
 * the last accepted run are kept in members, and printing and posting start from those, so a
 * calculation has to come before either. Rate edits go to the database first and reach the screen
 * by requerying the grid.
 */
#include "assets/TfrmOsnovnaObracunAmortizacije.h"

#include "assets/Amortizacija.h"
#include "assets/Izvjestaji.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>

namespace assets {

namespace {

// The query must return columns named ID and Naziv: Naziv becomes the visible text and ID the
// item's data, which callers read back with currentData() or look up with findData(). With prazan
// the first entry has empty text and empty data, standing for "none chosen"; it is at index 0,
// which FormShow relies on as its fallback.
void PopuniIzbor(QComboBox* c, ado::TADOConnection& conn, const QString& sql, bool prazan) {
    c->clear();
    if (prazan)
        c->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        c->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                   q.FieldByName(QStringLiteral("ID")).AsString());
}

// Writes the number it understood back into the edit, so the user sees the value the run uses:
// "007" becomes 7, while an empty or non-numeric text becomes 0. Zero is thus also the mark of
// unusable input, and judging the range is left to the caller's Razdoblje. A negative number
// passes through unchanged.
int BrojIzEdita(QLineEdit* e) {
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    e->setText(QString::number(ok ? n : 0));
    return ok ? n : 0;
}

// Reads a rate written with a decimal comma and dots between thousands: "1.250,50" becomes
// "1250.50" before parsing. The dots have to go before the comma is turned into one, or the
// decimal point itself would be removed. A dot is not taken as a decimal sign, so "12.5" reads as
// 125. Callers treat a missing value as "leave the rates as they are".
std::optional<rtl::Currency> StopaIzTeksta(const QString& tekst) {
    QString t = tekst.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return rtl::Currency::parse(t);
}

} // namespace

// Builds the widgets and connections without touching the database; the combo boxes stay empty
// until FormShow fills them. The object names are set separately from the captions, so a caption
// can change without affecting a lookup by name.
TfrmOsnovnaObracunAmortizacije::TfrmOsnovnaObracunAmortizacije(QWidget* owner, const QString& modul,
                                                               const QString& ro)
    : TfrmInheritForm(owner), ro_(ro), modul_(modul) {
    setObjectName(QStringLiteral("frmOsnovnaObracunAmortizacije"));
    SetCaption((modul.isEmpty() ? QString() : modul + QStringLiteral(" - ")) +
               QStringLiteral("Obračun amortizacije"));
    auto* glavni = new QVBoxLayout(this);
    auto* vrh = new QWidget(this);
    auto* f = new QHBoxLayout(vrh);
    // Adds a label and a right-aligned edit to the top row and returns the edit. Fields appear in
    // the order of the calls, which is why the group's combo box is added between two of them.
    const auto edit = [&](const QString& ime, const QString& natpis, int sirina) {
        f->addWidget(new QLabel(natpis, vrh));
        auto* e = new QLineEdit(vrh);
        e->setObjectName(ime);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(sirina);
        f->addWidget(e);
        return e;
    };
    edtOdMjeseca = edit(QStringLiteral("edtOdMjeseca"), QStringLiteral("Od mjeseca:"), 40);
    edtDoMjeseca = edit(QStringLiteral("edtDoMjeseca"), QStringLiteral("Do mjeseca:"), 40);
    edtZaGodinu = edit(QStringLiteral("edtZaGodinu"), QStringLiteral("Za godinu:"), 60);
    f->addWidget(new QLabel(QStringLiteral("Amortizacijska skupina:"), vrh));
    leAmortizacijskaSkupina = new QComboBox(vrh);
    leAmortizacijskaSkupina->setObjectName(QStringLiteral("leAmortizacijskaSkupina"));
    f->addWidget(leAmortizacijskaSkupina);
    edtInventurniBroj = edit(QStringLiteral("edtInventurniBroj"), QStringLiteral("Inventurni broj:"), 70);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), vrh);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    f->addWidget(btnPotvrdi);
    f->addStretch();
    glavni->addWidget(vrh);
    auto* sb = new QScrollArea(this);
    sb->setObjectName(QStringLiteral("sbxPaneli"));
    sb->setWidgetResizable(true);
    sadrzaj_ = new QWidget(sb);
    paneli_ = new QVBoxLayout(sadrzaj_);
    // This stretch stays the last item of the layout for the life of the form and pushes the
    // panels to the top. PonistiPrikaz stops when one item is left, and FormirajPrikaz inserts at
    // count() - 1; both depend on it being there.
    paneli_->addStretch();
    sb->setWidget(sadrzaj_);
    glavni->addWidget(sb, 1);
    auto* dno = new QWidget(this);
    auto* d = new QHBoxLayout(dno);
    d->addWidget(new QLabel(QStringLiteral("Datum knjiženja:"), dno));
    dtpDatumKnjizenja = new QLineEdit(dno);
    dtpDatumKnjizenja->setObjectName(QStringLiteral("dtpDatumKnjizenja"));
    dtpDatumKnjizenja->setMaximumWidth(90);
    d->addWidget(dtpDatumKnjizenja);
    d->addWidget(new QLabel(QStringLiteral("Temeljnica:"), dno));
    leDokumentKnjizenja = new QComboBox(dno);
    leDokumentKnjizenja->setObjectName(QStringLiteral("leDokumentKnjizenja"));
    d->addWidget(leDokumentKnjizenja);
    d->addWidget(new QLabel(QStringLiteral("Konto troška amortizacije:"), dno));
    leKontoAmortizacije = new QComboBox(dno);
    leKontoAmortizacije->setObjectName(QStringLiteral("leKontoAmortizacije"));
    d->addWidget(leKontoAmortizacije);
    d->addStretch();
    btnIspisi = new QPushButton(QStringLiteral("&Ispiši"), dno);
    btnIspisi->setObjectName(QStringLiteral("btnIspisi"));
    d->addWidget(btnIspisi);
    btnKnjizi = new QPushButton(QStringLiteral("&Knjiži"), dno);
    btnKnjizi->setObjectName(QStringLiteral("btnKnjizi"));
    d->addWidget(btnKnjizi);
    glavni->addWidget(dno);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnIspisi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnIspisiClick(); }); });
    connect(btnKnjizi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnKnjiziClick(); }); });
    resize(1000, 640);
}

void TfrmOsnovnaObracunAmortizacije::FormShow() {
    TfrmInheritForm::FormShow();
    // Shown again (after a report window or a minimise) it keeps the year, the panels and what was typed.
    if (postavljeno_)
        return;
    // Set before the work below, so that a show arriving while the first calculation processes
    // events returns at once instead of starting a second one.
    postavljeno_ = true;
    ado::TADOConnection& c = *framework::shellHooks().connMain;
    PopuniIzbor(leAmortizacijskaSkupina, c,
                QStringLiteral("SELECT ID, Naziv FROM OsnovnaAmortizacijskeSkupine ORDER BY Naziv"), true);
    PopuniIzbor(leDokumentKnjizenja, c,
                QStringLiteral("SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv"), true);
    // The account number and name are joined under the alias Naziv because PopuniIzbor reads its
    // text from that column. Accounts are limited to those whose number begins with 4.
    PopuniIzbor(
        leKontoAmortizacije, c,
        QStringLiteral(
            "SELECT ID, Konto || ' ' || Naziv AS Naziv FROM KontniPlan WHERE Konto LIKE '4%' ORDER BY Konto"),
        true);
    const PostavkeKnjizenja p = ZadanePostavkeKnjizenja(c);
    // findData() gives -1 for a default that is not in the list; qMax turns that into 0, the blank
    // entry, so the box shows "none" instead of having no current item.
    leDokumentKnjizenja->setCurrentIndex(qMax(0, leDokumentKnjizenja->findData(p.DokumentKnjizenjaID)));
    leKontoAmortizacije->setCurrentIndex(qMax(0, leKontoAmortizacije->findData(p.KontoAmortizacijeID)));
    edtOdMjeseca->setText(QStringLiteral("1"));
    edtDoMjeseca->setText(QStringLiteral("12"));
    // The proposal is the whole previous year: opened during 2024, the form starts with months 1
    // to 12 of 2023. The edits and the group list must be filled before the call below, which
    // reads them.
    edtZaGodinu->setText(QString::number(QDate::currentDate().year() - 1));
    btnPotvrdiClick();
}

// The order matters: PonistiPrikaz stores the typed rates in upisano_, FormirajPrikaz puts them
// back into the new edits, and DohvatiPodatke applies them to the fresh calculation. A failure
// while building is reported and the calculation still runs, with the panels that were finished by
// then.
void TfrmOsnovnaObracunAmortizacije::btnPotvrdiClick() {
    ado::TADOConnection& c = *framework::shellHooks().connMain;
    const int inv = edtInventurniBroj->text().trimmed().toInt();
    // An inventory number narrows the view to its card's group by selecting that group in the
    // combo box, which FormirajPrikaz then reads. Empty or non-numeric text converts to 0 and
    // leaves the chosen group alone. The ID is copied before its braces are stripped, since
    // remove() changes the string it is called on and ro_ is needed unchanged later.
    if (inv > 0) {
        const QString grupa =
            c.ExecuteScalar(QStringLiteral("SELECT AmortizacijskaSkupinaID FROM OsnovnaZaglavlja WHERE "
                                           "RadnaOrganizacijaID = CAST('%1' AS uuid) AND InventurniBroj = %2 "
                                           "AND AmortizacijskaSkupinaID IS NOT NULL LIMIT 1")
                                .arg(QString(ro_).remove('{').remove('}'))
                                .arg(inv))
                .toString();
        const int i = leAmortizacijskaSkupina->findData(grupa);
        if (i >= 0)
            leAmortizacijskaSkupina->setCurrentIndex(i);
    }
    PonistiPrikaz();
    try {
        FormirajPrikaz();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška u FormirajPrikaz:\r\n") + QString::fromUtf8(e.what()));
    }
    DohvatiPodatke();
}

// Moving the focus makes the rate edit emit editingFinished, which calls StopaChange with an index
// into Paneli; that has to happen before Paneli is cleared.
void TfrmOsnovnaObracunAmortizacije::PonistiPrikaz() {
    // A panel's rate edit or grid may hold the focus (a command's shortcut does not take it): it leaves
    // while the panels still stand, so a rate typed there is applied first, and they are freed once the
    // events in progress are done.
    QWidget* f = focusWidget();
    if (f && sadrzaj_->isAncestorOf(f))
        btnPotvrdi->setFocus();
    // Rebuilt from the panels now standing, so a typed rate survives one rebuild at a time. A rate
    // typed for group A is stored when the view narrows to group B, but the next rebuild sees only
    // B's panel and A is back at its default.
    upisano_.clear();
    for (Panel& p : Paneli) {
        // The comparison is between texts, against the default as it was formatted into the edit.
        // A ticked box alone is enough to store the panel, even with the default rate.
        if (p.edtStopa->text() != p.zadanaStopa || p.cbUbrzana->isChecked())
            upisano_[p.grupaID] = {p.edtStopa->text(), p.cbUbrzana->isChecked()};
        if (p.qGrid)
            p.qGrid->Close();
    }
    Paneli.clear();
    // Takes items from the front until only the closing stretch is left. takeAt() hands over the
    // layout item but not its widget, so the two are released separately.
    while (paneli_->count() > 1) {
        QLayoutItem* i = paneli_->takeAt(0);
        if (QWidget* w = i->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete i;
    }
}

// Expects Paneli to be empty, as PonistiPrikaz leaves it: the loop counter i doubles as the
// panel's index there and as the suffix of its object names. A blank group choice brings all
// groups in order of name, up to 100 panels. The grids' queries are prepared here but opened in
// DohvatiPodatke, once the calculation has been made.
void TfrmOsnovnaObracunAmortizacije::FormirajPrikaz() {
    ado::TADOConnection& c = *framework::shellHooks().connMain;
    const QString grupa = leAmortizacijskaSkupina->currentData().toString();
    ado::TADOQuery qOsnovnaAmortizacijskeSkupine;
    qOsnovnaAmortizacijskeSkupine.SetConnection(&c);
    qOsnovnaAmortizacijskeSkupine.SQL.SetText(
        QStringLiteral("SELECT ID, Naziv, COALESCE(Stopa, 0) AS Stopa FROM OsnovnaAmortizacijskeSkupine") +
        (grupa.isEmpty()
             ? QString()
             : QStringLiteral(" WHERE ID = CAST('%1' AS uuid)").arg(QString(grupa).remove('{').remove('}'))) +
        QStringLiteral(" ORDER BY Naziv"));
    qOsnovnaAmortizacijskeSkupine.Open();
    for (int i = 0; !qOsnovnaAmortizacijskeSkupine.Eof() && i < 100;
         qOsnovnaAmortizacijskeSkupine.Next(), ++i) {
        Panel p;
        p.grupaID = qOsnovnaAmortizacijskeSkupine.FieldByName(QStringLiteral("ID")).AsString();
        p.naziv = qOsnovnaAmortizacijskeSkupine.FieldByName(QStringLiteral("Naziv")).AsString();
        auto* w = new QWidget(sadrzaj_);
        w->setObjectName(QStringLiteral("pnlGrupa%1").arg(i));
        w->setMinimumHeight(160);
        auto* v = new QVBoxLayout(w);
        auto* red = new QHBoxLayout;
        red->addWidget(new QLabel(QStringLiteral("Amortizacijska skupina:"), w));
        // The bold tags make the label rich text, so the name is escaped; a "<" in it would
        // otherwise be read as markup.
        auto* naziv = new QLabel(QStringLiteral("<b>") + p.naziv.toHtmlEscaped() + QStringLiteral("</b>"), w);
        red->addWidget(naziv);
        red->addWidget(new QLabel(QStringLiteral("Stopa amortizacije:"), w));
        p.edtStopa = new QLineEdit(
            shell::FormatirajIznos(
                qOsnovnaAmortizacijskeSkupine.FieldByName(QStringLiteral("Stopa")).AsCurrency(), 2),
            w);
        // Taken before a remembered rate is put back below, so it holds the group's own rate.
        // PonistiPrikaz compares with it to tell a typed rate from the default.
        p.zadanaStopa = p.edtStopa->text();
        p.edtStopa->setObjectName(QStringLiteral("edtStopa%1").arg(i));
        p.edtStopa->setAlignment(Qt::AlignRight);
        p.edtStopa->setMaximumWidth(70);
        red->addWidget(p.edtStopa);
        p.cbUbrzana = new QCheckBox(QStringLiteral("Ubrzana stopa"), w);
        p.cbUbrzana->setObjectName(QStringLiteral("cbUbrzana%1").arg(i));
        // Setting text and check state from code emits neither editingFinished nor clicked, so
        // restoring does not start a recalculation here; DohvatiPodatke applies the restored rates
        // after its own run.
        if (const auto u = upisano_.find(p.grupaID); u != upisano_.end()) {
            p.edtStopa->setText(u->second.first);
            p.cbUbrzana->setChecked(u->second.second);
        }
        red->addWidget(p.cbUbrzana);
        red->addStretch();
        v->addLayout(red);
        p.qGrid = Own<ado::TADOQuery>();
        p.qGrid->SetConnection(&c);
        // The rows are filtered by the database session's user as well as by entity and group, so
        // each user sees his own calculation.
        p.qGrid->SQL.SetText(
            QStringLiteral(
                "SELECT ID, ZaglavljeID, InventurniBroj, Naziv, InventurnaOznaka, VeznaOznaka, OdDatuma, "
                "DoDatuma, NabavniIznos, KnjigovodstvenaVrijednost, Stopa, KoeficijentAmortizacije, "
                "IznosAmortizacije FROM OsnovnaObracunAmortizacije WHERE Korisnik = session_user::citext AND "
                "RadnaOrganizacijaID = CAST('%1' AS uuid) AND AmortizacijskaSkupinaID = CAST('%2' AS uuid) "
                "ORDER BY OdDatuma, Naziv, ID")
                .arg(QString(ro_).remove('{').remove('}'), QString(p.grupaID).remove('{').remove('}')));
        auto* ds = AddDataSource(p.qGrid);
        auto* g = new framework::TDBGrid(w);
        g->setObjectName(QStringLiteral("grdGrupa%1").arg(i));
        g->setMinimumSize(950, 120);
        g->SetDataSource(ds);
        g->SetEditing(true);
        v->addWidget(g);
        // The handlers capture the index and not the address of p: p is a local copy, and
        // push_back may move the elements of Paneli as it grows.
        const int indeks = i;
        // A rate changed in one grid row is passed on for that row alone, and the requery then
        // shows the values the database holds after it. StopaChange is the counterpart for a whole
        // group.
        p.qGrid->AfterPost = [this, indeks](ado::TDataSet& d) {
            framework::Guard([&] {
                PromijeniStopuReda(*framework::shellHooks().connMain,
                                   d.FieldByName(QStringLiteral("ID")).AsString(),
                                   d.FieldByName(QStringLiteral("Stopa")).AsCurrency());
                Paneli[static_cast<size_t>(indeks)].qGrid->Requery();
            });
        };
        connect(p.edtStopa, &QLineEdit::editingFinished, this,
                [this, indeks] { framework::Guard([&] { StopaChange(indeks); }); });
        connect(p.cbUbrzana, &QCheckBox::clicked, this,
                [this, indeks] { framework::Guard([&] { StopaChange(indeks); }); });
        // One place before the end, ahead of the stretch: with two panels standing count() is 3
        // and the new one goes in at 2.
        paneli_->insertWidget(paneli_->count() - 1, w);
        Paneli.push_back(p);
    }
}

// Runs the calculation for the period in the edits and opens each panel's grid on the result. A
// refused period leaves the members of the last run untouched and the grids closed.
void TfrmOsnovnaObracunAmortizacije::DohvatiPodatke() {
    ado::TADOConnection& c = *framework::shellHooks().connMain;
    Razdoblje r;
    r.odMjeseca = BrojIzEdita(edtOdMjeseca);
    r.doMjeseca = BrojIzEdita(edtDoMjeseca);
    r.godina = BrojIzEdita(edtZaGodinu);
    // The progress window while the cards are read and calculated, without a bar or a cancel: the
    // run is one statement of the database. It goes before the grids open, also when the run fails.
    QWidget* glavni =
        framework::shellHooks().GlavniProzor.isSet() ? framework::shellHooks().GlavniProzor() : nullptr;
    // Held by a QPointer because the window can be destroyed while events are processed or when it
    // closes; each later use after that point tests it first.
    QPointer<framework::TfrmProgress> napredak = new framework::TfrmProgress(glavni);
    napredak->setWindowTitle(
        QStringLiteral("Inicijalizacija podataka koji sudjeluju u obračunu amortizacije"));
    napredak->Label1->setText(QStringLiteral("Inicijalizacija podataka u tijeku..."));
    napredak->Progress->setRange(0, 0);
    napredak->Progress->hide();
    napredak->btnOdustani->hide();
    // The form keeps the keys: a shortcut that started the run still reaches it afterwards.
    napredak->setAttribute(Qt::WA_ShowWithoutActivating);
    napredak->show();
    // The calculation blocks the event loop, so the window has to be painted before it starts.
    // User input is left out of this processing, which prevents a second click from starting
    // another run inside this one.
    napredak->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto zatvori = qScopeGuard([&napredak] {
        if (napredak)
            napredak->close();
    });
    try {
        if (const QString pogreska = r.Pogreska(); !pogreska.isEmpty())
            throw OdbijenaAmortizacija(pogreska);
        // From here these members describe the run. btnIspisiClick and btnKnjiziClick read them,
        // so choosing another group without confirming does not change what is printed or posted.
        m1_ = r.odMjeseca;
        m2_ = r.doMjeseca;
        godina_ = r.godina;
        grupa_ = leAmortizacijskaSkupina->currentData().toString();
        dtpDatumKnjizenja->setText(r.Kraj().toString(QStringLiteral("dd.MM.yyyy")));
        Obracunaj(c, ro_, r, grupa_, edtInventurniBroj->text().trimmed().toInt());
        // Only groups remembered in upisano_ are sent; the others keep what the calculation gave
        // them. This comes after Obracunaj, which starts the rows anew, and before the grids open,
        // so they already show the changed rates. Text that does not parse is passed over.
        for (const Panel& p : Paneli)
            if (upisano_.count(p.grupaID))
                if (const std::optional<rtl::Currency> s = StopaIzTeksta(p.edtStopa->text()))
                    PromijeniStopuGrupe(c, ro_, p.grupaID, *s, p.cbUbrzana->isChecked());
        // Dismissed first so the guard does not close the window a second time on return. When an
        // exception skips this point, the guard does the closing.
        zatvori.dismiss();
        if (napredak)
            napredak->close();
        // The fields are set up after Open, when the result's columns are known. Everything except
        // Stopa is read-only, and the name is compared without regard to case because PostgreSQL
        // returns unquoted column names in lower case. ID is hidden but must stay in the query:
        // AfterPost uses it to find the row.
        for (Panel& p : Paneli) {
            p.qGrid->Close();
            p.qGrid->Open();
            for (int i = 0; i < p.qGrid->FieldCount(); ++i)
                p.qGrid->Fields(i).SetReadOnly(
                    p.qGrid->Fields(i).FieldName().compare(QLatin1String("Stopa"), Qt::CaseInsensitive) != 0);
            p.qGrid->FieldByName(QStringLiteral("ID")).SetVisible(false);
            p.qGrid->FieldByName(QStringLiteral("ZaglavljeID")).SetVisible(false);
            const std::pair<const char*, const char*> natpisi[] = {
                {"InventurniBroj", "Inv. broj"},
                {"InventurnaOznaka", "Oznaka"},
                {"VeznaOznaka", "Ident"},
                {"OdDatuma", "Od datuma"},
                {"DoDatuma", "Do datuma"},
                {"NabavniIznos", "Nabavni iznos"},
                {"KnjigovodstvenaVrijednost", "Knjigovodstvena vrijednost"},
                {"Stopa", "Postotak amort."},
                {"KoeficijentAmortizacije", "Koef. amort."},
                {"IznosAmortizacije", "Iznos amortizacije"}};
            for (const auto& [polje, natpis] : natpisi)
                p.qGrid->FieldByName(QString::fromLatin1(polje)).SetDisplayLabel(QString::fromUtf8(natpis));
        }
    } catch (const OdbijenaAmortizacija& e) {
        framework::ShowMessage(e.Poruka());
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška u DohvatiPodatke:\r\n") + QString::fromUtf8(e.what()));
    }
}

// Runs on Enter, on leaving the rate edit and on a click of the box, also when the text has not
// changed. Unreadable text changes nothing and stays in the edit for correction. at() throws on an
// index without a panel instead of reading past the end.
void TfrmOsnovnaObracunAmortizacije::StopaChange(int panel) {
    Panel& p = Paneli.at(static_cast<size_t>(panel));
    const std::optional<rtl::Currency> s = StopaIzTeksta(p.edtStopa->text());
    if (!s)
        return;
    PromijeniStopuGrupe(*framework::shellHooks().connMain, ro_, p.grupaID, *s, p.cbUbrzana->isChecked());
    p.qGrid->Requery();
}

// The period comes from the last run, while the rate text and the tick are taken from the panels
// as they stand. The HTML is complete before RepBegin, so a failure in building it does not leave
// a report begun.
void TfrmOsnovnaObracunAmortizacije::btnIspisiClick() {
    if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Osnovna sredstva"),
                                                     QStringLiteral("Pregled"), true))
        return;
    std::vector<GrupaObracuna> g;
    for (const Panel& p : Paneli)
        g.push_back({p.grupaID, p.naziv, p.edtStopa->text(), p.cbUbrzana->isChecked()});
    const QString h = HtmlObracunaAmortizacije(*framework::shellHooks().connMain, ro_, m1_, m2_, godina_, g);
    framework::izvjestaj::RepBegin(static_cast<int>(g.size()), false);
    framework::izvjestaj::RepWrite(h);
    framework::izvjestaj::RepEnd(this, false);
}

// Posts the group of the last run, starting at that run's first month, but takes the end month and
// the year from the edits as they are now. A refusal is shown in its own words; other exceptions
// go on to the Guard around the click.
void TfrmOsnovnaObracunAmortizacije::btnKnjiziClick() {
    if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Osnovna sredstva"),
                                                     QStringLiteral("Dodavanje"), true))
        return;
    Razdoblje r;
    r.odMjeseca = m1_;
    r.doMjeseca = BrojIzEdita(edtDoMjeseca);
    r.godina = BrojIzEdita(edtZaGodinu);
    if (!r.Ispravno()) {
        framework::ShowMessage(QStringLiteral("Neispravno upisan datum knjiženja!"));
        return;
    }
    // Keeps the start from lying after the end month: with m1_ at 4 and an accepted end month of
    // 2, posting covers month 2 alone.
    r.odMjeseca = qMin(m1_, r.doMjeseca);
    // Display only: Proknjizi gets the period in r, so a date typed into this edit is overwritten
    // and does not reach the posting.
    dtpDatumKnjizenja->setText(r.Kraj().toString(QStringLiteral("dd.MM.yyyy")));
    PostavkeKnjizenja postavke;
    postavke.DokumentKnjizenjaID = leDokumentKnjizenja->currentData().toString();
    postavke.KontoAmortizacijeID = leKontoAmortizacije->currentData().toString();
    try {
        const RezultatKnjizenja rez = Proknjizi(*framework::shellHooks().connMain, ro_, r, grupa_, postavke);
        // Written after Proknjizi returns, so a refused posting leaves no activity entry. The
        // voucher number is added to the message only when it is above 0.
        ZapisiAktivnost(QStringLiteral("Knjiženje stavki"),
                        QStringLiteral("Ukupno proknjiženih stavki: %1").arg(rez.stavaka));
        framework::ShowMessage(QStringLiteral("Ukupno proknjiženih stavki: %1").arg(rez.stavaka) +
                               (rez.brojTemeljnice > 0
                                    ? QStringLiteral("\r\nTemeljnica broj: %1").arg(rez.brojTemeljnice)
                                    : QString()));
    } catch (const OdbijenaAmortizacija& e) {
        framework::ShowMessage(e.Poruka());
    }
}

} // namespace assets
