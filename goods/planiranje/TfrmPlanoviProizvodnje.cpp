/*
 * Shows the production orders of one document kind as a plan, lets their planning columns be
 * edited and opens the document behind a row. The delivery plan lists order headers and the work
 * plan lists order items; one OpisPlana per window carries that difference. The constructor builds
 * the filters, grid and entry fields from it, btnPrikaziClick joins its SQL pieces with the chosen
 * filters and loads qLista, and btnOtvoriDokumentClick works on the current row of that query. The
 * unit, document kind and delivery period come from the parameter row of the base class.
 */
#include "goods/planiranje/TfrmPlanoviProizvodnje.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "goods/proizvodnja/PostavkeProizvodnje.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"
#include "masterdata/Polja.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace goods::planiranje {

namespace {

// The statement stops after its FROM on purpose: btnPrikaziClick appends the joins that define d,
// k, p and pd, which the column list already uses. The alias z must therefore stay the order
// header. NULLS FIRST brings orders without a delivery period to the top.
const OpisPlana kPlanDostave = {
    "frmProizvodnjaPlanDostave", "Proizvodnja - Plan dostave",
    "SELECT z.ID, z.PeriodDostaveID, z.DostavnoVrijeme, z.RedniBrojDostave, z.Broj, p.Naziv1 AS Kupac, "
    "z.DokumentFakturiranjaID, d.Naziv AS Dokument, k.Naziv AS Klasa, pd.Oznaka AS PeriodDostaveOznaka "
    "FROM FakturiranjeZaglavlja z",
    "ORDER BY pd.Oznaka NULLS FIRST, z.DostavnoVrijeme", false};
// One row per item, so an order with three items appears three times under the same Broj. ID is
// the item's key here and ZaglavljeID the order's, which matters when the document is opened. The
// text must again end where further joins can follow.
const OpisPlana kPlanRada = {
    "frmProizvodnjaPlanRada", "Proizvodnja - Plan rada",
    "SELECT s.ID, s.ZaglavljeID, s.PeriodRadaID, s.RadnoMjestoID, s.RadnoVrijeme, z.Broj, p.Naziv1 AS Kupac, "
    "r.Naziv AS Roba, jm.Oznaka AS JedinicaMjere, s.IzlaznaKolicina AS Kolicina, z.DokumentFakturiranjaID, "
    "d.Naziv AS Dokument, k.Naziv AS Klasa, pr.Oznaka AS PeriodRadaOznaka, rm.Oznaka AS RadnoMjestoOznaka "
    "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
    "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = "
    "r.JedinicaMjereID LEFT JOIN ProizvodnjaPeriodiRada pr ON pr.ID = s.PeriodRadaID LEFT JOIN "
    "ProizvodnjaRadnaMjesta rm ON rm.ID = s.RadnoMjestoID",
    "ORDER BY pr.Oznaka NULLS FIRST, rm.Oznaka NULLS FIRST, s.RadnoVrijeme", true};

// The empty first entry means any day, so the entries run one ahead of DaniProizvodnje():
// "Srijeda" is 3 here and 2 there. Both lists must keep the same order.
const char* const kDani[] = {"",       "Ponedjeljak", "Utorak",    "Srijeda",   "Četvrtak", "Petak",
                             "Subota", "Nedjelja",    "Praznik 1", "Praznik 2", "Ostalo"};

} // namespace

TfrmPlanProizvodnje::TfrmPlanProizvodnje(QWidget* owner, const OpisPlana& opis)
    : TfrmParametriPlaniranja(owner, QString::fromUtf8(opis.objekt), QString::fromUtf8(opis.naslov)),
      opis_(opis) {
    // The extra keys are appended while the query is still closed, since FormShow opens it later.
    // They must be there before that, because the lookups below are bound to these fields.
    qParametri->SQL.SetText(qParametri->SQL.Text() +
                            QStringLiteral(", CAST(NULL AS uuid) AS PoslovniPartnerID, CAST(NULL AS uuid) AS "
                                           "PeriodRadaID, CAST(NULL AS uuid) AS RadnoMjestoID"));
    auto* filteri = new QGroupBox(this);
    // The group needs its layout first: dodajJedinicu, dodajDokument and dodajDatum add their
    // panels to the parent's layout without testing it.
    new QVBoxLayout(filteri);
    glavni->addWidget(filteri);
    dodajJedinicu(filteri);
    // Offers only kinds of the general and daily order classes, the two that
    // btnOtvoriDokumentClick can tell apart. No settings column is given, so no kind is preset and
    // the user has to choose one.
    dodajDokument(
        filteri, QStringLiteral("Dokument:"),
        QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata "
                       "k ON k.ID = d.KlasaID WHERE k.Naziv IN ('%1', '%2') ORDER BY d.Naziv")
            .arg(QString::fromUtf8(kKlasaGeneralnih), QString::fromUtf8(kKlasaDnevnih)));
    auto* panel = new QWidget(filteri);
    filteri->layout()->addWidget(panel);
    if (opis.planRada) {
        lePeriodRadaNaziv =
            Lookup(panel, dsParametri, QStringLiteral("PeriodRadaID"), QStringLiteral("Period rada:"),
                   {QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaPeriodiRada ORDER BY Naziv")});
        leRadnoMjestoNaziv =
            Lookup(panel, dsParametri, QStringLiteral("RadnoMjestoID"), QStringLiteral("Radno mjesto:"),
                   {QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaRadnaMjesta ORDER BY Naziv")});
        lePeriodRadaNaziv->setObjectName(QStringLiteral("lePeriodRadaNaziv"));
        leRadnoMjestoNaziv->setObjectName(QStringLiteral("leRadnoMjestoNaziv"));
        // The code edits come after the name lookups because dodajOznaku takes over the row where
        // the name edit already sits.
        lePeriodRadaOznaka = dodajOznaku(lePeriodRadaNaziv, QStringLiteral("PeriodRadaID"),
                                         QStringLiteral("lePeriodRadaOznaka"));
        leRadnoMjestoOznaka = dodajOznaku(leRadnoMjestoNaziv, QStringLiteral("RadnoMjestoID"),
                                          QStringLiteral("leRadnoMjestoOznaka"));
    } else {
        dodajPeriodDostave(filteri, QStringLiteral("Period dostave:"));
    }
    lePoslovniPartner =
        Lookup(panel, dsParametri, QStringLiteral("PoslovniPartnerID"), QStringLiteral("Kupac:"),
               {QStringLiteral("SELECT ID, Naziv1, Naziv2, MaticniBroj FROM PoslovniPartneri ORDER BY "
                               "Naziv1"),
                QStringLiteral("Naziv1")});
    dtpDatum = dodajDatum(filteri, QStringLiteral("Datum:"), QStringLiteral("dtpDatum"));
    auto* red = new QWidget(filteri);
    filteri->layout()->addWidget(red);
    auto* f = new QFormLayout(red);
    lstDan = new QComboBox(red);
    for (const char* d : kDani)
        lstDan->addItem(QString::fromUtf8(d));
    edtBroj = new QLineEdit(red);
    f->addRow(QStringLiteral("Dan:"), lstDan);
    f->addRow(QStringLiteral("Broj:"), edtBroj);

    // Starts without a statement; btnPrikaziClick writes a new one for each listing.
    qLista = Query(opis.planRada ? QStringLiteral("qStavke") : QStringLiteral("qZaglavlja"), {});
    dsLista = AddDataSource(qLista);
    auto* lista = new QWidget(this);
    glavni->addWidget(lista, 1);
    grdMain = Grid(lista, dsLista, QStringLiteral("grdMain"));
    // The planning columns of the current row, written into its order row.
    auto* unos = new QWidget(this);
    glavni->addWidget(unos);
    if (opis.planRada) {
        // These lookups are bound to the list, not to the parameter row, so a choice here changes
        // the current order instead of the filter.
        Lookup(unos, dsLista, QStringLiteral("PeriodRadaID"), QStringLiteral("Period rada"),
               {QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaPeriodiRada ORDER BY Naziv"),
                QStringLiteral("Oznaka")});
        Lookup(unos, dsLista, QStringLiteral("RadnoMjestoID"), QStringLiteral("Radno mjesto"),
               {QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaRadnaMjesta ORDER BY Naziv"),
                QStringLiteral("Oznaka")});
        // Relies on the Lookup calls above having given the bare widget a form layout; without one
        // the cast would yield null.
        qobject_cast<QFormLayout*>(unos->layout())
            ->addRow(QStringLiteral("Radno vrijeme"),
                     masterdata::VrijemeUPolju(unos, dsLista, "RadnoVrijeme"));
    } else {
        Lookup(unos, dsLista, QStringLiteral("PeriodDostaveID"), QStringLiteral("Period dostave"),
               {QStringLiteral("SELECT ID, Oznaka, Naziv FROM ProizvodnjaPeriodiDostave ORDER BY Naziv"),
                QStringLiteral("Oznaka")});
        qobject_cast<QFormLayout*>(unos->layout())
            ->addRow(QStringLiteral("Dostavno vrijeme"),
                     masterdata::VrijemeUPolju(unos, dsLista, "DostavnoVrijeme"));
        Edit(unos, dsLista, QStringLiteral("RedniBrojDostave"), QStringLiteral("R. br. dostave"));
    }
    // The rows stand for existing orders, so an insert started from the grid is aborted before a
    // blank row appears.
    qLista->BeforeInsert = [](ado::TDataSet&) { throw ado::EAbort(); };
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
    btnOtvoriDokument = new QPushButton(QStringLiteral("&Otvori dokument"), this);
    btnOtvoriDokument->setObjectName(QStringLiteral("btnOtvoriDokument"));
    // Must follow dodajGumbe, which creates pnlBottom. The first item of its layout is taken to be
    // the row of buttons, and the new button joins the other two there.
    pnlBottom->layout()->itemAt(0)->layout()->addWidget(btnOtvoriDokument);
    framework::On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    framework::On(grdMain, &QAbstractItemView::doubleClicked, this, [this] { btnOtvoriDokumentClick(); });
}

void TfrmPlanProizvodnje::btnPrikaziClick() {
    if (DokumentID().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate odabrati dokument."));
        return;
    }
    // A blank date is allowed and means no date filter; only a date that was typed has to pass the
    // check.
    if (!dtpDatum->text().trimmed().isEmpty() && !shell::ProvjeriDatumKontrole(dtpDatum))
        return;
    // toInt also reports failure for an empty text, so failure counts only when something was
    // typed. "12a" ends the click without a listing, while a blank field goes on as no filter.
    bool brojOk = true;
    const int broj = edtBroj->text().trimmed().toInt(&brojOk);
    if (!edtBroj->text().trimmed().isEmpty() && !brojOk)
        return;
    // Gives a null value for a missing edit, blank text or an empty key, and that null switches
    // the matching SQL condition off. The text is tested first, so an edit the user has blanked no
    // longer filters.
    const auto kljucIz = [this](framework::TKWLookupEdit* e, const char* polje) -> QVariant {
        if (!e || e->text().trimmed().isEmpty())
            return {};
        ado::TField& f = qParametri->FieldByName(QString::fromUtf8(polje));
        return f.IsNull() ? QVariant() : QVariant(f.AsString());
    };
    QString dan;
    // The combo is one ahead of the table because of its empty entry: "Utorak" has index 2 and
    // takes the column of entry 1. The name goes into the text because a column cannot be bound as
    // a parameter.
    if (lstDan->currentIndex() > 0)
        dan = QStringLiteral(" AND z.%1 = 1")
                  .arg(QString::fromUtf8(DaniProizvodnje()[lstDan->currentIndex() - 1].stupac));
    // Each optional filter has the form "parameter IS NULL OR column = parameter", so one
    // statement serves any mix of choices. The casts give a null parameter a type. The one-row
    // subquery per holds the posting period; if either bound is null, BETWEEN is not true for any
    // order. The day is compared as a date, so a time stored in z.Datum does not matter.
    const QString sql =
        QString::fromUtf8(opis_.upit) +
        QStringLiteral(
            " JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN "
            "FakturiranjeKlaseDokumenata k ON "
            "k.ID = d.KlasaID LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID LEFT JOIN "
            "ProizvodnjaPeriodiDostave pd ON pd.ID = z.PeriodDostaveID, (SELECT CAST(:od AS timestamp) AS "
            "KnjizenjeOdDatuma, CAST(:do AS timestamp) AS KnjizenjeDoDatuma) per WHERE z.RadnaOrganizacijaID "
            "= CAST(:ro AS uuid) AND z.Datum "
            "BETWEEN "
            "per.KnjizenjeOdDatuma AND per.KnjizenjeDoDatuma AND (CAST(:pj AS uuid) IS NULL OR "
            "z.PoslovnaJedinicaID "
            "= CAST(:pj AS uuid)) AND z.DokumentFakturiranjaID = CAST(:dok AS uuid) AND (CAST(:partner AS "
            "uuid) IS "
            "NULL OR z.PoslovniPartnerID = CAST(:partner AS uuid)) AND (CAST(:datum AS timestamp) IS NULL OR "
            "CAST(z.Datum AS date) = CAST(:datum AS date)) AND (CAST(:broj AS integer) IS NULL OR z.Broj = "
            "CAST(:broj AS integer))") +
        (opis_.planRada
             ? QStringLiteral(" AND (CAST(:pr AS uuid) IS NULL OR s.PeriodRadaID = CAST(:pr AS uuid)) AND "
                              "(CAST(:rm AS uuid) IS NULL OR s.RadnoMjestoID = CAST(:rm AS uuid))")
             : QStringLiteral(" AND (CAST(:pd AS uuid) IS NULL OR z.PeriodDostaveID = CAST(:pd AS uuid))")) +
        dan + QStringLiteral(" ") + QString::fromUtf8(opis_.poredak);
    // Closed before its text changes, and the parameters are filled afterwards because they belong
    // to the new statement.
    qLista->Close();
    qLista->SQL.SetText(sql);
    // A blank edit yields an invalid date, which is passed below as null rather than as some day.
    const QDate d = dtpDatum->Date().toDateTime().date();
    const QList<std::pair<QString, QVariant>> v = {
        // The user's posting period of the production settings; none lists nothing.
        {QStringLiteral("od"), proizvodnja::PostavkaProizvodnje(QStringLiteral("KnjizenjeOdDatuma"))},
        {QStringLiteral("do"), proizvodnja::PostavkaProizvodnje(QStringLiteral("KnjizenjeDoDatuma"))},
        {QStringLiteral("ro"), RadnaOrganizacijaID()},
        {QStringLiteral("pj"), PoslovnaJedinicaID().isEmpty() ? QVariant() : QVariant(PoslovnaJedinicaID())},
        {QStringLiteral("dok"), DokumentID()},
        {QStringLiteral("partner"), kljucIz(lePoslovniPartner, "PoslovniPartnerID")},
        {QStringLiteral("datum"), d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant()},
        {QStringLiteral("broj"), edtBroj->text().trimmed().isEmpty() ? QVariant() : QVariant(broj)},
    };
    for (const auto& [ime, vrijednost] : v)
        qLista->Parameters.ParamByName(ime).SetValue(vrijednost);
    // :pr and :rm stand only in the work plan's text and :pd only in the delivery plan's, so this
    // choice must match the one made while the statement was put together.
    if (opis_.planRada) {
        qLista->Parameters.ParamByName(QStringLiteral("pr"))
            .SetValue(kljucIz(lePeriodRadaNaziv, "PeriodRadaID"));
        qLista->Parameters.ParamByName(QStringLiteral("rm"))
            .SetValue(kljucIz(leRadnoMjestoNaziv, "RadnoMjestoID"));
    } else {
        qLista->Parameters.ParamByName(QStringLiteral("pd"))
            .SetValue(kljucIz(lePeriodDostaveNaziv, "PeriodDostaveID"));
    }
    qLista->Open();
    // Klasa, Dokument and the keys have no caption but must stay in the statement:
    // btnOtvoriDokumentClick reads them from the current row, and the entry fields write the
    // period and workplace keys.
    if (opis_.planRada)
        Columns(qLista, {{"PeriodRadaOznaka", "Period rada"},
                         {"RadnoMjestoOznaka", "Radno mjesto"},
                         {"RadnoVrijeme", "Radno vrijeme"},
                         {"Broj", "Broj"},
                         {"Kupac", "Kupac"},
                         {"Roba", "Roba"},
                         {"JedinicaMjere", "JM"},
                         {"Kolicina", QString::fromUtf8("Količina")},
                         {"ID", ""},
                         {"ZaglavljeID", ""},
                         {"PeriodRadaID", ""},
                         {"RadnoMjestoID", ""},
                         {"DokumentFakturiranjaID", ""},
                         {"Dokument", ""},
                         {"Klasa", ""}});
    else
        Columns(qLista, {{"PeriodDostaveOznaka", "Period dostave"},
                         {"DostavnoVrijeme", "Dostavno vrijeme"},
                         {"RedniBrojDostave", "R. br. dostave"},
                         {"Broj", "Broj"},
                         {"Kupac", "Kupac"},
                         {"ID", ""},
                         {"PeriodDostaveID", ""},
                         {"DokumentFakturiranjaID", ""},
                         {"Dokument", ""},
                         {"Klasa", ""}});
}

void TfrmPlanProizvodnje::btnOtvoriDokumentClick() {
    if (!qLista->Active() || qLista->IsEmpty() || qLista->FieldByName(QStringLiteral("ID")).IsNull())
        return;
    // A pending change of the planning columns is posted first, so it is stored before the
    // document window looks up the same order.
    if (ado::InEditModes(qLista->State()))
        qLista->Post();
    const QString klasa = qLista->FieldByName(QStringLiteral("Klasa")).AsString();
    const QString vrsta = qLista->FieldByName(QStringLiteral("Dokument")).AsString();
    // In the work plan ID belongs to the item, so the order's key is taken from ZaglavljeID.
    const QString zaglavlje =
        qLista->FieldByName(opis_.planRada ? QStringLiteral("ZaglavljeID") : QStringLiteral("ID")).AsString();
    // The class of the kind decides the window: daily orders open among the orders to production,
    // the rest among their templates. Windows already open are recognised by object name
    // ("frm..."), new ones are created by class name ("Tfrm..."), so both pairs of names must stay
    // in step.
    const bool dnevna = klasa == QString::fromUtf8(kKlasaDnevnih);
    const char* cilj =
        dnevna ? "frmProizvodnjaNarudzbeniceProizvodnji" : "frmProizvodnjaPredlosciZaNarudzbeniceProizvodnji";
    bool nadjen = false;
    const QList<QWidget*> otvorene = framework::OtvoreneForme();
    // Runs from the end of the list and does not stop at a match: each open window of the wanted
    // name is brought forward and moved to the order.
    for (auto it = otvorene.rbegin(); it != otvorene.rend(); ++it) {
        auto* f = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(*it);
        if (!f || f->objectName() != QString::fromUtf8(cilj))
            continue;
        f->activateWindow();
        f->raise();
        // The window is switched to the row's kind before Locate, because an order of another kind
        // would not be among its rows. If it already shows that kind, its filter is left alone.
        if (f->qFilter->FieldByName(QStringLiteral("Naziv")).AsString() != vrsta)
            f->postaviVrstuDokumenta(QStringLiteral("Klasa = ") + rtl::QuotedStr(klasa), vrsta, {});
        f->qZaglavlja->Locate(QStringLiteral("ID"), zaglavlje);
        nadjen = true;
    }
    if (nadjen)
        return;
    // No window was open, so a new one is created with the kind as its filter value; the order can
    // then be found in its list.
    framework::FormArgs args;
    args.Modul = QStringLiteral("Proizvodnja");
    args.VrijednostFiltera = vrsta;
    QWidget* w = framework::FormRegistry::instance().create(
        dnevna ? QStringLiteral("TfrmProizvodnjaNarudzbeniceProizvodnji")
               : QStringLiteral("TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji"),
        nullptr, args);
    auto* f = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(w);
    // Covers both a registry that returned no window and one that returned a window of another
    // class, which has no qZaglavlja to search.
    if (!f)
        return;
    framework::izvjestaj::reportEnvironment().openMdiForm(f);
    f->qZaglavlja->Locate(QStringLiteral("ID"), zaglavlje);
}

// The two windows differ only in the description they pass on. Both descriptions live for the
// whole program, so they outlast any window built from them.
TfrmProizvodnjaPlanDostave::TfrmProizvodnjaPlanDostave(QWidget* owner)
    : TfrmPlanProizvodnje(owner, kPlanDostave) {}
TfrmProizvodnjaPlanRada::TfrmProizvodnjaPlanRada(QWidget* owner) : TfrmPlanProizvodnje(owner, kPlanRada) {}

} // namespace goods::planiranje
