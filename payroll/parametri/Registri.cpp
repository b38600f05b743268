/*
 * Builds the payroll registry forms: descriptions of tables, fields and checks, the extra
 * behaviour some forms need, and the factories that open them by name. RegistriPlaca holds one
 * Sifarnik per registry and OpisRegistra finds it by class name. The constructor of
 * TfrmPlaceRegistar composes the main query from that description, fixed conditions and an
 * optional filter, and its insert event writes the same values into a new row, so that the row
 * belongs to the list it was made in. A failed check shows its message and calls Abort to stop the
 * operation. RunCreate is called once the form is fully constructed.
 */
#include "payroll/parametri/Registri.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDBGrid.h"
#include "framework/Upit.h"
#include "funkcije/Upiti.h"
#include "payroll/parametri/ParametriNaDan.h"
#include "payroll/parametri/PostavkeKorisnika.h"
#include "payroll/parametri/Pravila.h"
#include "payroll/parametri/TfrmPlaceObustaveKorekcija.h"
#include "payroll/parametri/TfrmPlaceVrsteZaradaJOPPD.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>

namespace payroll::parametri {

namespace {

// One-letter names keep the field tables below readable: text, date, lookup and flag.
constexpr masterdata::Vrsta T = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta D = masterdata::Vrsta::Datum;
constexpr masterdata::Vrsta L = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta Z = masterdata::Vrsta::Zastavica;

// Finds the connection behind a dataset event, which is handed only the base class TDataSet. A
// dataset that is no TADOQuery, or has no connection, is a programming error and throws instead of
// giving back a null reference.
ado::TADOConnection& VezaSkupa(ado::TDataSet& d) {
    auto* q = dynamic_cast<ado::TADOQuery*>(&d);
    if (!q || !q->Connection())
        throw std::logic_error("payroll registry line without a connection");
    return *q->Connection();
}

// Reads the described fields of the current row into the Zapis that the checks take, so a check
// sees the values as they stand in the editor before the save.
masterdata::Zapis Red(ado::TDataSet& d, const std::vector<masterdata::Polje>& polja) {
    QStringList stupci;
    for (const masterdata::Polje& p : polja)
        stupci << QString::fromLatin1(p.polje);
    return masterdata::Procitaj(d, stupci);
}

// Refuses the operation in progress: first the message, then Abort. Callers write no return after
// it, so code that follows a call, such as the JOPPD question after the month check, counts on
// Abort not coming back.
void Odbij(const QString& poruka) {
    framework::ShowMessage(poruka);
    framework::Abort();
}

// The lines of a registry are changed with the module's rights, as its rows are; a new line of
// numbered lines takes the next number.
void PravaStavki(masterdata::TfrmSifarnik& f) {
    // The handlers run long after this function has returned, so they hold a pointer to the form,
    // which must live as long as its line dataset keeps them.
    auto* forma = &f;
    auto provjera = [forma](const char* pravo) {
        if (!framework::ProvjeriPravoModula(forma->FModul, QString::fromLatin1(pravo), true))
            framework::Abort();
    };
    // The edit handler found here is kept and called after the rights check, if there is one. The
    // handlers for insert and delete are replaced outright, so one set there earlier would be
    // lost.
    auto staroUredi = f.qStavke->BeforeEdit;
    f.qStavke->BeforeInsert = [provjera](ado::TDataSet&) { provjera("Dodavanje"); };
    f.qStavke->BeforeEdit = [provjera, staroUredi](ado::TDataSet& d) {
        provjera("Izmjena");
        if (staroUredi)
            staroUredi(d);
    };
    f.qStavke->BeforeDelete = [provjera](ado::TDataSet&) { provjera("Brisanje"); };
}

void SljedeciRedniBroj(ado::TDataSet& d, const char* tablica) {
    d.FieldByName("RedniBroj")
        .SetAsInteger(VezaSkupa(d)
                          .ExecuteScalar("SELECT COALESCE(MAX(RedniBroj), 0) + 1 FROM " +
                                         QString::fromLatin1(tablica) + " WHERE ZaglavljeID = " +
                                         funkcije::GuidLiteral(d.FieldByName("ZaglavljeID").AsString()))
                          .toInt());
}

const char* const PomocSifri = "Šifre za osnovne doprinose:\r\n"
                               "---------------------------------------------------------\r\n"
                               "izMIO1_punoRV    za MIO I. stup\r\n"
                               "izMIO1s2_punoRV  za MIO I. stup s II. stupom\r\n"
                               "izMIO2_punoRV    za MIO II. stup\r\n"
                               " \r\n"
                               "naZDRAVSTVENO    za Zdravstveno osiguranje\r\n"
                               "naZAPOSLJAVANJE  za Doprinos za zapošljavanje\r\n"
                               "naOZLJEDE        za Zaštitu radnika od ozljeda na radu\r\n"
                               "...";

void OsnovniDoprinosiDodaci(masterdata::TfrmSifarnik& f) {
    PravaStavki(f);
    // PravaStavki leaves AfterInsert alone, so the numbering displaces none of the rights checks.
    f.qStavke->AfterInsert = [](ado::TDataSet& d) { SljedeciRedniBroj(d, "PlacaOsnovniDoprinosiStavke"); };
    if (auto* e = f.findChild<QWidget*>(QStringLiteral("edtSifra")))
        e->setToolTip(QString::fromUtf8(PomocSifri));
}

// Returns the refusal, or empty text when the line passes. The date is required for the Doprinosi
// registry as well: its lookup takes the newest line by VaziOdDatuma DESC, and PostgreSQL sorts
// nulls first in descending order, so an undated line would win over the dated ones.
QString ProvjeraVrijednostiDoprinosa(ado::TDataSet& d) {
    if (d.FieldByName("VaziOdDatuma").IsNull())
        return QStringLiteral("Morate upisati datum od kojeg vrijednosti vrijede.");
    return ProvjeriPostotke(masterdata::Procitaj(d, {"BrutoPostotak", "NetoPostotak"}),
                            {{"BrutoPostotak", "Bruto postotak"}, {"NetoPostotak", "Neto postotak"}});
}

void DoprinosiDodaci(masterdata::TfrmSifarnik& f) {
    PravaStavki(f);
    // Each line shows its basic contribution's newest values beside its name, read-only.
    ado::TDataSet* osnovni = f.qStavke->FieldByName("OsnovniDoprinos").LookupDataSet;
    // The names must match the aliases in the lookup query of the Doprinosi registry, since the
    // fields read their values from that dataset. The query already formats percentages with a
    // comma and dates as DD.MM.YYYY, which is why all four are string fields.
    for (const auto& [polje, natpis] :
         {std::pair{"BrutoPostotak", "Bruto %"}, std::pair{"NetoPostotak", "Neto %"},
          std::pair{"DoprinosIzPlace", "Iz plaće"}, std::pair{"VaziOdDatuma", "Od datuma"}}) {
        // Keyed by OsnovniDoprinosID, so the four values follow the contribution chosen in the
        // line.
        ado::TField& s = f.qStavke->AddLookupField(QString::fromLatin1(polje), ado::ftString,
                                                   QStringLiteral("OsnovniDoprinosID"), osnovni,
                                                   QStringLiteral("ID"), QString::fromLatin1(polje));
        s.SetDisplayLabel(QString::fromUtf8(natpis));
        s.SetReadOnly(true);
        s.SetDisplayWidth(10);
    }
    QWidget* stranica = f.grdStavke->parentWidget();
    auto* forma = &f;
    // smjer is the step in RedniBroj: -1 moves a line towards the top, 1 towards the bottom.
    static const struct {
        const char* ime;
        const char* natpis;
        int smjer;
    } gumbi[] = {{"btnGore", "&Gore", -1}, {"btnDolje", "&Dolje", 1}};
    for (const auto& g : gumbi) {
        auto* b = new QPushButton(QString::fromUtf8(g.natpis), stranica);
        b->setObjectName(QString::fromLatin1(g.ime));
        stranica->layout()->addWidget(b);
        // The step is copied into the lambda. The form is also the receiver of the connection, so
        // Qt drops the connection when the form is destroyed and the captured pointer is not used
        // after that.
        QObject::connect(b, &QPushButton::clicked, forma, [forma, s = g.smjer] {
            framework::Guard([forma, s] {
                ado::TADOQuery& q = *forma->qStavke;
                // The move writes to the table and then reads the lines again, so it does nothing
                // while a line is being entered or changed, or when there is no line.
                if (!q.Active() || q.IsEmpty() || ado::InEditModes(q.State()))
                    return;
                // The move updates the table directly instead of editing the dataset, so the
                // BeforeEdit check set by PravaStavki does not run. The right to change is
                // therefore asked here.
                if (!framework::ProvjeriPravoModula(forma->FModul, QStringLiteral("Izmjena"), true))
                    return;
                // Remembered before the move, because the lines come back in a new order. Locate
                // then puts the cursor on the moved line, so that repeated clicks keep moving the
                // same one.
                const QString id = q.FieldByName("ID").AsString();
                if (!PomakniStavkuDoprinosa(*q.Connection(), q.FieldByName("ZaglavljeID").AsString(),
                                            q.FieldByName("RedniBroj").AsInteger(), s))
                    return;
                q.Requery();
                q.Locate("ID", id);
            });
        });
    }
}

// The line holds only the ID of its deduction, so the switch that allows corrections is read from
// PlacaObustave. A null switch counts as not allowed, and the date is then not required.
QString ProvjeraStavkeObustave(ado::TDataSet& d) {
    const bool korekcija =
        VezaSkupa(d)
            .ExecuteScalar("SELECT COALESCE(DozvoljenaKorekcija, 0) FROM PlacaObustave WHERE ID = " +
                           funkcije::GuidLiteral(d.FieldByName("ZaglavljeID").AsString()))
            .toInt() == 1;
    return ProvjeriStavkuObustave(masterdata::Procitaj(d, {"Datum", "UkupanIznos", "IznosPrveRate",
                                                           "IznosOstaleRate", "DonosSaldaKredita"}),
                                  korekcija);
}

// The help of a field, shown on its control.
struct PomocPolja {
    // The control's object name, which is the column name with edt or chk in front, as in
    // edtDonosSaldaKredita.
    const char* kontrola;
    // UTF-8 text, converted when it is set as the tooltip.
    const char* tekst;
};

// Taking the array by reference lets the compiler deduce its length. A control that is not found
// is skipped, so renaming a column in a registry drops its help without an error unless the name
// is changed in the help table too.
template <size_t N> void Pomoc(QWidget& forma, const PomocPolja (&pomoc)[N]) {
    for (const PomocPolja& p : pomoc)
        if (auto* w = forma.findChild<QWidget*>(QString::fromLatin1(p.kontrola)))
            w->setToolTip(QString::fromUtf8(p.tekst));
}

const PomocPolja PomocVrsteZarada[] = {
    {"chkUlaziUProsjek",
     "Ulazi u prosjek\r\n---------------------------------------------------------\r\nAko je "
     "označeno, ta vrsta zarade se iznosom i satima\r\nzbraja na Potvrdu o plaći i u vrstu zarade "
     "koja je\r\ndefinirana u prosjeku."},
    {"chkVolonter",
     "Npr: Volonteri, Stručno osposobljavanje, Neopravdani izostanak i sl. kod kojih nema ni neta za "
     "isplatu, ni porezne osnovice, ni iznosa za isplatu"},
    {"chkPlacajuSeSamoDoprinosi", "Npr.: Neplaćeni dopust, Produženo mirovinsko i sl."},
    {"chkNemaIznosaZaIsplatu", "Npr: Nema krajnjeg iznosa za isplatu, npr. Primitak u naravi i sl."},
    {"chkNemaPravoNaUmanjenjeMIO1Osnovice",
     "Sve vrste zarade koje se ne smatraju plaćom nemaju pravo na umanjenje "
     "osnovice za obračun MIO-1 doprinosa."},
    {"chkNePorezIzOpcina",
     "Ne uzimaj porez iz Općina\r\n---------------------------------------------------------\r\n"
     "Ako je označeno, npr za dobit, uzima se grupa poreza definiran u djelatnicima\r\nAko "
     "nije, npr. za drugi dohodak, uzima se stopa poreza definirana u Općinama"},
    {"edtAopObrazacIP1",
     "AOP oznake za Obrazac IP1:\r\n---------------------------------------------------------\r\n"
     "navodi se u formatu GR.PG.STAV\r\nGR - oznaka grupe, npr.: VI. = 06, X. = 10\r\nPG - "
     "oznaka podgrupe u grupi, npr. 1. = 01, 10. = 10\r\nSTAV - oznaka stavke u podgrupi, npr.: "
     "2.1. = 0201, 10.15. = 1015\r\n06.02.0209 - stavka 2.9. u podgrupi 2. grupe VI.\r\n"
     "10.00.0001 - stavka 1. grupe X. bez podgrupe"},
};

// The rule of the JOPPD periods, on both period boxes, and the marking of the annual tax
// correction.
const char* const PomocRazdoblja =
    "RAZDOBLJE OBRAČUNA\r\n---------------------------------------------------------\r\n"
    "Kod drugog dohotka mora biti označeno jedno od razdoblja obračuna.\r\n"
    "Kod plaće smije biti označeno najviše jedno razdoblje; tada se zarade mogu unositi\r\n"
    "kronološki po datumima.\r\n"
    "Ako nije označeno nijedno, datumi OD - DO uzimaju se iz stavaka i moraju slijediti pravila\r\n"
    "popunjavanja JOPPD obrasca (za iste vrste zarada dovoljni su datumi prve stavke).\r\n"
    "Ako oznaka mjeseca u osiguranju nije 3 (ostali mjeseci u osiguranju), stavke moraju imati\r\n"
    "svoje datume OD - DO bez obzira na označeno razdoblje.";

// FormShow of the wage kinds hangs this text on the choice of Primitak/obveza doprinosa and on the
// IzdatakUplaceniMIO box.
const char* const PomocGodisnjegObracuna =
    "Označavanje godišnjeg obračuna poreza\r\n---------------------------------------------------------\r\n"
    "Godišnja korekcija poreza i prireza radi se na zadnjoj isplati u godini s oznakom\r\n"
    "primitka/obveze doprinosa 0406. Vrsta zarade s tom oznakom smije se definirati samo za\r\n"
    "redak JOPPD obrasca godišnje korekcije. Bez nje redak dobiva oznake 0406 i 0001, oznaku\r\n"
    "mjeseca u osiguranju korigirane isplate, oznaku isplate 1 i razdoblje od 01.01. do 31.12.\r\n"
    "tekuće godine.";

// The codes of the form TMP a wage kind is reported under, and the help that lists them.
const char* const SifreTMP[][2] = {
    {"obrazacTmpAOP01", "Prijevoz na posao i s posla"},
    {"obrazacTmpAOP02", "Otpremnina radi mirovine"},
    {"obrazacTmpAOP03", "Pomoć"},
    {"obrazacTmpAOP04", "Dnevnica u zemlji"},
    {"obrazacTmpAOP05", "Terenski dodatak"},
    {"obrazacTmpAOP06", "Odvojeni život"},
    {"obrazacTmpAOP07", "Upotreba privatnog automobila u službene svrhe"},
    {"obrazacTmpAOP08", "Nagrada/stipendija učenicima i studentima"},
    {"obrazacTmpAOP09", "Jubilarna nagrada"},
    {"obrazacTmpAOP10", "Regres za godišnji odmor"},
    {"obrazacTmpAOP11", "Pokloni djeci, božićnice i slično"},
};

// Composes the help from SifreTMP, so a code added to that table appears in the tooltip without
// further change.
QString PomocTMP() {
    QString t = QStringLiteral("AOP oznake za Obrazac TMP:\r\n") + QString(57, u'-');
    for (const auto& s : SifreTMP)
        t += QStringLiteral("\r\n") + QString::fromLatin1(s[0]) + QStringLiteral(" - ") +
             QString::fromUtf8(s[1]);
    return t;
}

const PomocPolja PomocObustava[] = {
    {"chkDozvoljenaKorekcija",
     "Dozvoljena korekcija:\r\n---------------------------------------------------------\r\n"
     "Koristite samo za kasu uzajamne pomoći."},
    {"edtDonosSaldaKredita",
     "Otplaćeni iznos:\r\n---------------------------------------------------------\r\n"
     "Otplaćeni iznos obustave do stavljanja u evidenciju."},
    {"chkSaldoSeUvecava", "Saldo se uvećava:\r\n---------------------------------------------------------\r\n"
                          "Preostali dio za otplatu se povećava (npr. obustava za kasu)."},
    {"chkSaldoSeSmanjuje",
     "Saldo se smanjuje:\r\n---------------------------------------------------------\r\n"
     "Preostali dio za otplatu se smanjuje (npr. razni krediti)."},
};

// "Samo aktivne" (ticked at start): the lines of active deductions only, or all.
void cbSamoAktivniClick(masterdata::TfrmSifarnik& f, bool samoAktivne) {
    ado::TADOQuery& q = *f.qStavke;
    // The condition is first removed and then added only when wanted, so repeated calls do not
    // stack it and unticking brings the full list back. The same string serves both steps and must
    // stay identical in them. COALESCE makes a line with a null mark count as not active.
    const QString uvjet = QStringLiteral(" AND COALESCE(ObustavaAktivna, 0) = 1");
    QString sql = q.SQL.Text();
    sql.remove(uvjet);
    // Hooks onto the words "ZaglavljeID = :ID" in the line query. If that text were worded
    // differently, nothing would be replaced and all lines would stay listed.
    if (samoAktivne)
        sql.replace(QStringLiteral("ZaglavljeID = :ID"), QStringLiteral("ZaglavljeID = :ID") + uvjet);
    // A query that was open is opened again with the new text; one that was closed stays closed
    // and uses the new text when it is next opened.
    const bool otvoren = q.Active();
    q.Close();
    q.SQL.SetText(sql);
    if (otvoren)
        q.Open();
}

// "&Korekcija": a correction of the current active line of a deduction that allows them, while
// no line is being edited.
void btnKorekcijaClick(masterdata::TfrmSifarnik& f) {
    ado::TADOQuery& q = *f.qStavke;
    // The conditions behind the button's visibility in PodesiDugmeZaKorekciju are tested again at
    // the click. A change to one of the two places has to be made in the other as well.
    if (!q.Active() || q.IsEmpty() || ado::InEditModes(q.State()) ||
        f.qMain->FieldByName("DozvoljenaKorekcija").AsInteger() != 1 ||
        q.FieldByName("ObustavaAktivna").AsInteger() != 1)
        return;
    // A correction needs the right to add, not the right to change.
    if (!framework::ProvjeriPravoModula(f.FModul, QStringLiteral("Dodavanje"), true))
        return;
    // The line holds only DjelatnikID, so the name is fetched for the dialog. In PostgreSQL a null
    // in either part makes the joined text null, and the dialog then gets an empty name.
    const QString djelatnik =
        q.Connection()
            ->ExecuteScalar("SELECT Prezime || ' ' || Ime FROM KadrovskaDjelatnici WHERE ID = " +
                            funkcije::GuidLiteral(q.FieldByName("DjelatnikID").AsString()))
            .toString();
    // The dialog is a local object, so it is destroyed when this function ends, after ShowModal
    // has returned.
    TfrmPlaceObustaveKorekcija d(&f, *q.Connection(), q.FieldByName("ID").AsString(),
                                 f.qMain->FieldByName("Naziv").AsString(), djelatnik);
    framework::ShowModal(d);
}

// "&Korekcija" shows only where a correction can be made: the deduction allows them, the current
// line is active and no line is being entered or changed.
void PodesiDugmeZaKorekciju(masterdata::TfrmSifarnik& f, QPushButton* korekcija) {
    ado::TADOQuery& q = *f.qStavke;
    // The order of the tests matters: that the lines and the deductions are open and not empty is
    // settled before a field of either is read.
    const bool moze = q.Active() && !q.IsEmpty() && !ado::InEditModes(q.State()) && f.qMain->Active() &&
                      !f.qMain->IsEmpty() && f.qMain->FieldByName("DozvoljenaKorekcija").AsInteger() == 1 &&
                      q.FieldByName("ObustavaAktivna").AsInteger() == 1;
    korekcija->setVisible(moze);
}

void ObustaveDodaci(masterdata::TfrmSifarnik& f) {
    PravaStavki(f);
    // Sets the tooltips for the deduction and for its lines alike, because the controls are
    // searched by name in the whole form.
    Pomoc(f, PomocObustava);
    // Puts the condition into the query before the box exists, so that the query agrees with the
    // box, which is ticked below.
    cbSamoAktivniClick(f, true);
    QWidget* stranica = f.findChild<QWidget*>(QStringLiteral("grdStavke"))->parentWidget();
    auto* traka = new QWidget(stranica);
    auto* red = new QHBoxLayout(traka);
    red->setContentsMargins(0, 0, 0, 0);
    auto* cb = new QCheckBox(QStringLiteral("Samo aktivne"), traka);
    cb->setObjectName(QStringLiteral("cbSamoAktivni"));
    // Ticked before its signal is connected, so this call does not run cbSamoAktivniClick a second
    // time.
    cb->setChecked(true);
    red->addWidget(cb);
    red->addSpacing(16);
    red->addWidget(new QLabel(QStringLiteral("Broj stavki:"), traka));
    auto* brojStavki = new QLabel(QStringLiteral("0"), traka);
    brojStavki->setObjectName(QStringLiteral("lblBrojStavki"));
    red->addWidget(brojStavki);
    red->addStretch();
    // A box layout takes the strip at the top of the page, above the grid. Another kind of layout
    // has no such position and gets it by a plain addWidget.
    if (auto* l = qobject_cast<QBoxLayout*>(stranica->layout()))
        l->insertWidget(0, traka);
    else
        stranica->layout()->addWidget(traka);
    auto* forma = &f;
    // The new state of the box comes with the signal and is passed on, so the query follows the
    // box and not a state remembered elsewhere.
    QObject::connect(cb, &QCheckBox::toggled, forma,
                     [forma](bool da) { framework::Guard([forma, da] { cbSamoAktivniClick(*forma, da); }); });
    auto* korekcija = new QPushButton(QStringLiteral("&Korekcija"), stranica);
    korekcija->setObjectName(QStringLiteral("btnKorekcija"));
    stranica->layout()->addWidget(korekcija);
    QObject::connect(korekcija, &QPushButton::clicked, forma,
                     [forma] { framework::Guard([forma] { btnKorekcijaClick(*forma); }); });
    // The number of lines listed follows every opening, save, delete and "Samo aktivne"; the
    // button follows the current line, its "Obustava aktivna:", the deduction and the editing.
    const auto osvjezi = [forma, korekcija, brojStavki] {
        ado::TADOQuery& q = *forma->qStavke;
        // A closed query shows 0 and is not asked for its number of records.
        brojStavki->setText(QString::number(q.Active() ? q.RecordCount() : 0));
        PodesiDugmeZaKorekciju(*forma, korekcija);
    };
    // These assignments replace the handlers that were on the data sources; unlike the edit
    // handler in PravaStavki, none is kept and called.
    f.dsStavke->OnDataChange = [osvjezi](ado::TDataSource&, ado::TField*) { osvjezi(); };
    f.dsStavke->OnStateChange = [osvjezi](ado::TDataSource&) { osvjezi(); };
    // The deduction's own data source is watched too, because DozvoljenaKorekcija is a field of
    // the deduction and not of its line.
    f.dsMain->OnDataChange = [osvjezi](ado::TDataSource&, ado::TField*) { osvjezi(); };
    // Sets the count and the button's first state without waiting for an event.
    osvjezi();
    // A new line starts active, so it still belongs to the list when "Samo aktivne" is ticked and
    // the lines are read again.
    f.qStavke->AfterInsert = [](ado::TDataSet& d) {
        // A QDateTime made from a valid date and a null QTime stands at midnight, so the field
        // gets the day without a time of day.
        d.FieldByName("Datum").SetValue(QDateTime(QDate::currentDate(), QTime()));
        d.FieldByName("ObustavaAktivna").SetAsInteger(1);
    };
}

void PoreziDodaci(masterdata::TfrmSifarnik& f) {
    // The fourth and fifth pair are shown and kept, never edited here.
    for (const char* e : {"edtCetvrtaPoreznaStopa", "edtCetvrtaPoreznaGranica", "edtPetaPoreznaStopa",
                          "edtPetaPoreznaGranica"})
        if (auto* w = f.findChild<QWidget*>(QString::fromLatin1(e)))
            w->setEnabled(false);
    if (auto* l = f.findChild<QWidget*>(QStringLiteral("edtNeoporeziviOsobniOdbitak")))
        l->setToolTip(
            QStringLiteral("Koristi se od 1.1.2017\r\n-----------------------------------\r\nDosadašnji "
                           "porezni odbitak podijeljen je\r\nzbog različitih osnovica na:\r\n- osobni "
                           "odbitak i\r\n- odbitak za djecu i uzdržavane članove"));
}

// The payout identifier's mark ends the payer's reference of every payment order: at most two
// characters, the name at most 200.
void IdentifikatoriIsplateDodaci(masterdata::TfrmSifarnik& f) {
    // QLineEdit cuts text off at its maximum length, so the user meets the limit while typing and
    // not as a refusal on saving.
    if (auto* e = f.findChild<QLineEdit*>(QStringLiteral("edtOznaka")))
        e->setMaxLength(2);
    if (auto* e = f.findChild<QLineEdit*>(QStringLiteral("edtNaziv")))
        e->setMaxLength(200);
}

// A code list of a code and a name, ordered by the code.
masterdata::Sifarnik SifraINaziv(const char* klasa, const char* naslov, const char* tablica,
                                 const char* grupa, const char* sifra, const char* natpis, const char* stupac,
                                 const char* poruka) {
    // sifra is at once the sort column, the first field, a required column and the first grid
    // column, so the four cannot drift apart. The required Naziv gets the same message in each
    // list made here.
    return {.klasa = klasa,
            .naslov = naslov,
            .tablica = tablica,
            .redoslijed = sifra,
            .polja = {{grupa, sifra, natpis, T}, {grupa, "Naziv", "Naziv:", T}},
            .obavezna = {{sifra, poruka}, {"Naziv", "Morate upisati naziv."}},
            .stupciGrida = {{sifra, stupac}, {"Naziv", "Naziv"}}};
}

// The pairs of a rate and its limit, the first n of five, in a group of a page.
std::vector<masterdata::Polje> StopeIGranice(const char* grupa, int n,
                                             std::vector<masterdata::Polje> prije = {},
                                             std::vector<masterdata::Polje> poslije = {}) {
    // Columns of a pair: the rate, its limit and the caption the two share.
    static const char* const parovi[5][3] = {{"PrvaPoreznaStopa", "PrvaPoreznaGranica", "Prva:"},
                                             {"DrugaPoreznaStopa", "DrugaPoreznaGranica", "Druga:"},
                                             {"TrecaPoreznaStopa", "TrecaPoreznaGranica", "Treća:"},
                                             {"CetvrtaPoreznaStopa", "CetvrtaPoreznaGranica", "Četvrta:"},
                                             {"PetaPoreznaStopa", "PetaPoreznaGranica", "Peta:"}};
    // The fields come in the order of the page: those passed as prije, then the pairs, then
    // poslije.
    std::vector<masterdata::Polje> p = std::move(prije);
    // n must not exceed the five pairs of the table. The taxes ask for 5 and the special taxes for
    // 4, which gives ten and eight fields.
    for (int i = 0; i < n; ++i) {
        p.push_back({grupa, parovi[i][0], parovi[i][2], T});
        // The limit has an empty caption because it belongs to the rate before it, in the same way
        // as PozivNaBroj follows Model in the deductions.
        p.push_back({grupa, parovi[i][1], "", T});
    }
    p.insert(p.end(), poslije.begin(), poslije.end());
    return p;
}

// Composes the fields of the settings form: document and description, then an account and a side
// for each posted amount, and last the two switches. A function is used because the posting fields
// repeat one pattern that differs only in column names and caption.
std::vector<masterdata::Polje> PoljaPostavki() {
    std::vector<masterdata::Polje> p = {
        {"Knjiženje|Pravila knjiženja plaća u financijskom knjigovodstvu:", "PKDokumentID", "Dokument:", L,
         "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv"},
        {"Knjiženje|Pravila knjiženja plaća u financijskom knjigovodstvu:", "PKOpis", "Opis:", T}};
    // The columns are the ones StupciPravila copies for a new user, so an amount added here
    // belongs there too. Ten amounts, nine of them with a cost pair, make 19 rows and thus 38
    // fields. Naknade is the one without a cost pair.
    static const struct {
        const char* konto;
        const char* strana;
        const char* natpis;
    } iznosi[] = {
        {"PKNetoKontoID", "PKNetoStranaID", "Neto:"},
        {"PKNetoTrosakKontoID", "PKNetoTrosakStranaID", "Troškovi za neto:"},
        {"PKNaknadeKontoID", "PKNaknadeStranaID", "Naknade:"},
        {"PKMIO1KontoID", "PKMIO1StranaID", "MIO I:"},
        {"PKMIO1TrosakKontoID", "PKMIO1TrosakStranaID", "Troškovi za MIO I:"},
        {"PKMIO2KontoID", "PKMIO2StranaID", "MIO II:"},
        {"PKMIO2TrosakKontoID", "PKMIO2TrosakStranaID", "Troškovi za MIO II:"},
        {"PKZdravstvenoKontoID", "PKZdravstvenoStranaID", "Zdravstveno osig.:"},
        {"PKZdravstvenoTrosakKontoID", "PKZdravstvenoTrosakStranaID", "Troškovi za ZO:"},
        {"PKNesrecaKontoID", "PKNesrecaStranaID", "ZO u slučaju nesreće:"},
        {"PKNesrecaTrosakKontoID", "PKNesrecaTrosakStranaID", "Troškovi za ZO nesr.:"},
        {"PKZaposljavanjeKontoID", "PKZaposljavanjeStranaID", "Zapošljavanje:"},
        {"PKZaposljavanjeTrosakKontoID", "PKZaposljavanjeTrosakStranaID", "Troškovi za zapošlj.:"},
        {"PKPorezKontoID", "PKPorezStranaID", "Porez:"},
        {"PKPorezTrosakKontoID", "PKPorezTrosakStranaID", "Troškovi za porez:"},
        {"PKPrirezKontoID", "PKPrirezStranaID", "Prirez:"},
        {"PKPrirezTrosakKontoID", "PKPrirezTrosakStranaID", "Troškovi za prirez:"},
        {"PKPosebanPorezKontoID", "PKPosebanPorezStranaID", "Poseban porez:"},
        {"PKPosebanPorezTrosakKontoID", "PKPosebanPorezTrosakStranaID", "Troškovi za pos. porez:"},
    };
    for (const auto& i : iznosi) {
        // The account is offered by number and name, in the order of the numbers.
        p.push_back({"Knjiženje|Pravila knjiženja plaća u financijskom knjigovodstvu:", i.konto, i.natpis, L,
                     "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", "Konto", "Naziv"});
        // The side has no caption of its own, as it stands beside the account pushed just before
        // it. The two must therefore stay next to each other in this order.
        p.push_back({"Knjiženje|Pravila knjiženja plaća u financijskom knjigovodstvu:", i.strana, "", L,
                     "SELECT ID, Naziv FROM Strane ORDER BY Naziv"});
    }
    p.push_back({"Knjiženje|Pravila knjiženja plaća u financijskom knjigovodstvu:",
                 "PKKnjizenjeTroskovaPoMjestuTroska", "Knjiženje troškova po mjestu troška", Z});
    // This switch is no posting rule and is not among the columns that PripremiPostavkeKorisnika
    // copies, so a copied row does not take it over from the installation's row.
    p.push_back({"Ostalo|Unos obračuna:", "KoeficijentSeNeUnosi", "Unos koeficijenta se preskače", Z});
    return p;
}

} // namespace

// Describes the registries as data. provjera is given the row as a Zapis and provjeraStavke the
// dataset of a line, and both answer with a refusal or empty text. The dodaci functions search the
// form for controls by name, so they need a form whose controls are already built. Taxes and wage
// kinds name no provjera, because their forms check the row in qMainBeforePost.
const std::vector<masterdata::Sifarnik>& RegistriPlaca() {
    // The text before the bar names the page and the text after it the group on that page. Fields
    // that share the whole string belong together, which is why the strings are kept in constants.
    static const char* const VZ = "Općenito|Vrsta zarade:";
    static const char* const PA = "Općenito|Parametri:";
    static const char* const VR = "Općenito|Vrsta:";
    static const char* const OS = "Općenito|Ostalo:";
    static const char* const ST = "Općenito|Stimulacija:";
    static const char* const DD = "Općenito|Drugi dohodak:";
    static const char* const JO = "JOPPD obrazac|Podaci za JOPPD obrazac:";
    static const char* const OB = "Općenito|Obračun:";
    static const char* const SA = "Općenito|Satnica, iznosi i koeficijenti:";
    static const char* const PR = "Općenito|Parametri:";
    static const char* const BU = "Vrijednosti|Bruto umanjenje:";
    static const char* const NP = "Vrijednosti|Nalog za plaćanje:";
    // Built at the first call and not changed afterwards, so forms and factories may hold
    // references and pointers into it. The designated initialisers have to follow the order in
    // which Sifarnik declares its members. klasa is the key by which OpisRegistra finds an entry,
    // and it equals the name the form is registered under in RegistrirajRegistre.
    static const std::vector<masterdata::Sifarnik> r = {
        {.klasa = "TfrmKadrovskaOsnovniDoprinosi",
         .naslov = "Osnovni doprinosi",
         .tablica = "PlacaOsnovniDoprinosi",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", T}, {"Općenito", "Sifra", "Šifra:", T}},
         .tablicaStavki = "PlacaOsnovniDoprinosiStavke",
         .redoslijedStavki = "VaziOdDatuma DESC, RedniBroj",
         .poljaStavki = {{"Vrijednosti", "RedniBroj", "Redni broj:", T},
                         {"Vrijednosti", "VaziOdDatuma", "Od datuma:", D},
                         {"Vrijednosti", "DoprinosIzPlace", "Doprinos iz plaće:", Z},
                         {"Vrijednosti", "IznosDoprinosa", "Iznos doprinosa:", T},
                         {"Vrijednosti", "BrutoPostotak", "Bruto postotak:", T},
                         {"Vrijednosti", "NetoPostotak", "Neto postotak:", T},
                         {"Vrijednosti", "NajmanjaOsnovica", "Najmanja osnovica:", T},
                         {"Vrijednosti", "NajvecaOsnovica", "Najveća osnovica:", T},
                         {BU, "BrutoUmanjenjeDonjaGranica", "Donja granica:", T},
                         {BU, "BrutoUmanjenjeGornjaGranica", "Gornja granica:", T},
                         {BU, "BrutoUmanjenjeKoeficijent", "Koeficijent:", T},
                         {BU, "BrutoUmanjenjeFiksniIznos", "Fiksni iznos:", T},
                         {NP, "VirmanPrimateljNaziv1Red", "Primatelj:", T},
                         {NP, "VirmanPrimateljNaziv2Red", "", T},
                         {NP, "VirmanPrimateljMjesto", "Mjesto primatelja:", T},
                         {NP, "VirmanBrojRacunaPrimatelja", "Račun primatelja:", T},
                         {NP, "VirmanPrimateljModelPravneOsobe", "Model i poziv (pravna osoba):", T},
                         {NP, "VirmanPrimateljPozivNaBrojPravneOsobe", "", T},
                         {NP, "VirmanPrimateljModelFizickeOsobe", "Model i poziv (fizička osoba):", T},
                         {NP, "VirmanPrimateljPozivNaBrojFizickeOsobe", "", T},
                         {NP, "VirmanSifraOpisaPlacanja", "Šifra opisa plaćanja:", T},
                         {NP, "VirmanPrimateljSifraNamjeneID", "Šifra namjene:", L,
                          "SELECT ID, Sifra, Naziv FROM NaloziSifreNamjena ORDER BY Klasifikacija, Sifra",
                          "Sifra", "Naziv"}},
         .stranicaStavki = "Vrijednosti",
         .najnovijiPrvi = true,
         .provjeraStavke = ProvjeraVrijednostiDoprinosa,
         .dodaci = OsnovniDoprinosiDodaci,
         .stupciGrida = {{"Naziv", "Naziv"}, {"Sifra", "Šifra"}}},
        {.klasa = "TfrmKadrovskaGrupeDoprinosa",
         .naslov = "Grupe doprinosa",
         .tablica = "PlacaGrupaDoprinosa",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv grupe doprinosa:", T},
                   {"Općenito", "OsiguranSamoUPrvomStupuMIO", "Samo u prvom stupu MIO:", Z}},
         .obavezna = {{"Naziv", "Morate upisati naziv grupe doprinosa."}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaDoprinosi",
         .naslov = "Doprinosi",
         .tablica = "PlacaDoprinosi",
         .redoslijed = "VaziOdDatuma",
         .polja = {{"Općenito", "Opis", "Opis:", T}, {"Općenito", "VaziOdDatuma", "Od datuma:", D}},
         .tablicaStavki = "PlacaDoprinosiStavke",
         .redoslijedStavki = "RedniBroj",
         .poljaStavki =
             {{"Stavke", "RedniBroj", "R.br.", T},
              {"Stavke", "OsnovniDoprinosID", "Osnovni doprinos", L,
               "SELECT O.ID, O.Naziv, replace(round(V.BrutoPostotak, 2)::text, '.', ',') AS "
               "BrutoPostotak, replace(round(V.NetoPostotak, 2)::text, '.', ',') AS NetoPostotak, "
               "CASE WHEN V.ID IS NULL THEN NULL WHEN coalesce(V.DoprinosIzPlace, 0) = 1 THEN 'Da' "
               "ELSE 'Ne' END AS DoprinosIzPlace, to_char(V.VaziOdDatuma, 'DD.MM.YYYY') AS "
               "VaziOdDatuma FROM PlacaOsnovniDoprinosi O LEFT JOIN LATERAL (SELECT S.ID, "
               "S.BrutoPostotak, S.NetoPostotak, S.DoprinosIzPlace, S.VaziOdDatuma FROM "
               "PlacaOsnovniDoprinosiStavke S WHERE S.ZaglavljeID = O.ID ORDER BY S.VaziOdDatuma "
               "DESC, S.RedniBroj DESC LIMIT 1) V ON true ORDER BY O.Naziv"}},
         .obavezna = {{"VaziOdDatuma", "Morate upisati datum od kojeg doprinosi vrijede."}},
         .stavkeUGridu = true,
         .redniBroj = "RedniBroj",
         .stupacNoveStavke = "OsnovniDoprinos",
         .dodaci = DoprinosiDodaci,
         .stupciGrida = {{"VaziOdDatuma", "Od datuma"}, {"Opis", "Opis"}}},
        {.klasa = "TfrmKadrovskaGrupePoreza",
         .naslov = "Grupe poreza",
         .tablica = "PlacaGrupaPoreza",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", T}},
         .obavezna = {{"Naziv", "Morate upisati naziv grupe poreza."}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaPorezi",
         .naslov = "Porezi",
         .tablica = "PlacaPorezi",
         .redoslijed = "VaziOdDatuma DESC",
         .polja = StopeIGranice(
             "Općenito|Porezne stope i granice:", 5,
             {{"Općenito", "VaziOdDatuma", "Porez vrijedi od datuma:", D},
              {"Općenito", "NeoporezivaOsnovica", "Odbitak za djecu i članove:", T},
              {"Općenito", "NeoporezivaOsnovicaOsiguranja", "Osnovica osiguranja:", T},
              {"Općenito", "NeoporeziviOsobniOdbitak", "Osobni odbitak (od 1.1.2017):", T},
              {"Općenito", "PostoUmanjenjaPorezaZaMlade", "Umanjenje poreza za mlade (%):", T}}),
         .obavezna = {{"VaziOdDatuma", "Niste upisali datum od kojeg porez vrijedi."}},
         .dodaci = PoreziDodaci,
         .stupciGrida = {{"VaziOdDatuma", "Vrijedi od"},
                         {"NeoporeziviOsobniOdbitak", "Osobni odbitak"},
                         {"PrvaPoreznaStopa", "1. por. stopa"},
                         {"PrvaPoreznaGranica", "1. por. granica"},
                         {"DrugaPoreznaStopa", "2. por. stopa"},
                         {"DrugaPoreznaGranica", "2. por. granica"},
                         {"TrecaPoreznaStopa", "3. por. stopa"},
                         {"TrecaPoreznaGranica", "3. por. granica"},
                         {"CetvrtaPoreznaStopa", "4. por. stopa"},
                         {"CetvrtaPoreznaGranica", "4. por. granica"},
                         {"PetaPoreznaStopa", "5. por. stopa"},
                         {"PetaPoreznaGranica", "5. por. granica"}}},
        {.klasa = "TfrmPlaceKrizniPorezi",
         .naslov = "Krizni porezi",
         .tablica = "PlacaKrizniPorezi",
         .redoslijed = "VaziOdDatuma DESC",
         .polja = StopeIGranice(
             "Općenito|Porezne stope i granice:", 4, {{"Općenito", "VaziOdDatuma", "Od datuma:", D}},
             {{"Nalog za plaćanje", "VirmanPrimateljNaziv1Red", "Primatelj:", T},
              {"Nalog za plaćanje", "VirmanPrimateljNaziv2Red", "", T},
              {"Nalog za plaćanje", "VirmanBrojRacunaPrimatelja", "Račun primatelja:", T},
              {"Nalog za plaćanje", "VirmanPrimateljModelPravneOsobe", "Model i poziv (pravna osoba):", T},
              {"Nalog za plaćanje", "VirmanPrimateljPozivNaBrojPravneOsobe", "", T},
              {"Nalog za plaćanje", "VirmanPrimateljModelFizickeOsobe", "Model i poziv (fizička osoba):", T},
              {"Nalog za plaćanje", "VirmanPrimateljPozivNaBrojFizickeOsobe", "", T},
              {"Nalog za plaćanje", "VirmanSifraOpisaPlacanja", "Šifra opisa plaćanja:", T}}),
         .obavezna = {{"VaziOdDatuma", "Niste upisali datum od kojeg porez vrijedi."}},
         .provjera = ProvjeriPosebniPorez,
         .stupciGrida = {{"VaziOdDatuma", "Od datuma"},
                         {"PrvaPoreznaStopa", "1. stopa"},
                         {"PrvaPoreznaGranica", "1. granica"},
                         {"DrugaPoreznaStopa", "2. stopa"},
                         {"DrugaPoreznaGranica", "2. granica"}}},
        {.klasa = "TfrmPlaceVrsteZarada",
         .naslov = "Vrste zarada",
         .tablica = "PlacaVrsteZarada",
         .redoslijed = "Naziv",
         .polja =
             {{VZ, "Naziv", "Naziv:", T},
              {VZ, "KoeficijentVrsteZarada", "Koeficijent:", T},
              {VZ, "JMZaradaID", "Jedinica mjere zarade:", L,
               "SELECT ID, Naziv FROM PlacaJMZarada ORDER BY Naziv"},
              {PA, "ObracunDoprinosa", "Obračun doprinosa:", Z},
              {PA, "ObracunPoreza", "Obračun poreza:", Z},
              {PA, "UlaziUMirovinskiObrazac", "Ulazi u mirovinski obrazac:", Z},
              {PA, "UlaziUSatnicu", "Ulazi u satnicu:", Z},
              {PA, "ObracunRadnogStaza", "Obračun radnog staža:", Z},
              {PA, "BrojMjeseciProsjeka", "Broj mjeseci prosjeka:", T},
              {PA, "UlaziUProsjek", "Ulazi u prosjek:", Z},
              {PA, "InitDatumaUMjesecuIsplate", "Datum u mjesecu isplate:", Z},
              {VR, "RedovanRad", "Redovan rad:", Z},
              {VR, "GodisnjiOdmor", "Godišnji odmor:", Z},
              {VR, "Bolovanje", "Bolovanje:", Z},
              {VR, "PrekovremeniRad", "Prekovremeni rad:", Z},
              {VR, "PravoNaNaknaduPlace", "Pravo na naknadu plaće:", Z},
              {OS, "Volonter", "Nema neto iznosa za isplatu:", Z},
              {OS, "PlacajuSeSamoDoprinosi", "Plaćaju se SAMO doprinosi:", Z},
              {OS, "NemaIznosaZaIsplatu", "Nema iznosa za isplatu:", Z},
              {OS, "NemaPravoNaUmanjenjeMIO1Osnovice",
               "Nema pravo na umanjenje osnovice za obračun MIO-1 doprinosa", Z},
              {OS, "ZakonOMinimalnojPlaci", "Zakon o minimalnoj plaći:", Z},
              {OS, "ZasticenoOdOvrhe", "Zaštićeno od ovrhe:", Z},
              {OS, "Naknada", "Naknada", Z},
              {ST, "Stimulacija", "Stimulacija:", Z},
              {ST, "ObracunStimulacije", "Obračun stimulacije:", Z},
              {DD, "BrojcanaOznaka", "Brojčana oznaka:", T},
              {DD, "PriznatiIzdatakPostotak", "Priznati izdatak (%):", T},
              {DD, "DodatniIzdatakPostotak", "Dodatni izdatak (%):", T},
              {DD, "KolonaZaObrazacIDD", "Kolona za Obrazac IDD:", T},
              {DD, "NePorezIzOpcina", "Ne porez iz Općina:", Z},
              {JO, "StjecateljPrimitakaID", "Stjecatelj primitka:", L,
               "SELECT ID, Oznaka, Opis FROM PlacaStjecateljiPrimitaka ORDER BY Oznaka", "Oznaka", "Opis"},
              {JO, "Primitak_ObvezaDoprinosaID", "Primitak/obveza doprinosa:", L,
               "SELECT ID, Oznaka, Opis FROM PlacaPrimici_ObvezeDoprinosa ORDER BY Oznaka", "Oznaka", "Opis"},
              {JO, "OznakaMjesecaUOSiguranjuID", "Oznaka mjeseca u osiguranju:", L,
               "SELECT ID, Oznaka, Opis FROM PlacaOznakeMjesecaUOsiguranju ORDER BY Oznaka", "Oznaka",
               "Opis"},
              {JO, "NeoporeziviPrimitakID", "Neoporezivi primitak:", L,
               "SELECT ID, Oznaka, Opis FROM PlacaNeoporeziviPrimici ORDER BY Oznaka", "Oznaka", "Opis"},
              {JO, "NacinIsplateID", "Način isplate:", L,
               "SELECT ID, Oznaka, Opis FROM PlacaNaciniIsplate ORDER BY Oznaka", "Oznaka", "Opis"},
              {JO, "IzaslaniRadnikDrzavaID", "Oznaka države za izaslanog radnika:", L,
               "SELECT ID, OznakaZaJOPPD, Naziv FROM Drzave ORDER BY Naziv", "OznakaZaJOPPD", "Naziv"},
              {JO, "NeodradjeniSatiRada",
               "Zarada predstavlja neodrađene sate rada [str. B kolona 10.0.]:", Z},
              {JO, "IzdatakUplaceniMIO", "Izdatak - uplaćeni doprinos za mirovinsko osiguranje - prikaži 0",
               Z},
              {"JOPPD obrazac|Način utvrđivanja OD - DO datuma u JOPPD obrascu:", "RazdobljeObracunaMjesec",
               "Razdoblje obračuna mjesec:", Z},
              {"JOPPD obrazac|Način utvrđivanja OD - DO datuma u JOPPD obrascu:", "RazdobljeObracunaGodina",
               "Razdoblje obračuna godina:", Z},
              {"Izvještaji|AOP oznake:", "AopObrazacIP1", "Oznaka za Obrazac IP1:", T},
              {"Izvještaji|AOP oznake:", "Sifra", "Oznaka za Obrazac TMP:", T},
              {"Izvještaji|Obrazac R-Sm:", "OsnovRSOsiguranjaID", "Osnov osiguranja za RS:", L,
               "SELECT ID, Sifra, Naziv FROM PlacaOsnovRSOsiguranja ORDER BY Sifra", "Sifra", "Naziv"},
              {"SEPA|Podaci za SEPA sustav naloga za plaćanje:", "NaloziVrstaOsobnogPrimanjaID",
               "Vrsta osobnog primanja:", L,
               "SELECT ID, Oznaka, Naziv FROM NaloziVrsteOsobnihPrimanja ORDER BY Oznaka", "Oznaka",
               "Naziv"}},
         .obavezna = {{"Naziv", "Morate upisati naziv vrste zarade."}},
         .stupciGrida = {{"Naziv", "Naziv"}, {"JMZaradaID", "Jedinica mjere"}}},
        {.klasa = "TfrmPlaceJediniceMjereZarade",
         .naslov = "Jedinice mjere zarade",
         .tablica = "PlacaJMZarada",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", T},
                   {"Općenito|Osnov obračuna:", "ObracunUBrutoIznosu", "Iznos bruto:", Z},
                   {"Općenito|Osnov obračuna:", "ObracunUNetoIznosu", "Iznos neto:", Z},
                   {"Općenito|Osnov obračuna:", "ObracunIsplataNaRuke", "Iznos za isplatu:", Z},
                   {"Općenito|Osnov obračuna:", "ObracunUDanima", "Dan:", Z},
                   {"Općenito|Osnov obračuna:", "ObracunUSatima", "Sat:", Z},
                   {"Općenito|Osnov obračuna:", "ObracunUProsjeku", "Prosjek:", Z}},
         .obavezna = {{"Naziv", "Morate upisati naziv jedinice mjere zarade."}},
         .provjera = ProvjeriJedinicuZarade,
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmPlaceObracunParametri",
         .naslov = "Parametri obračuna",
         .tablica = "PlacaObracunParametri",
         .redoslijed = "GodinaObracuna DESC, MjesecObracuna DESC, BrojObracunaUGodini DESC",
         .polja = {{OB, "VrstaObracunaID", "Vrsta obračuna:", L,
                    "SELECT ID, Sifra, Naziv FROM PlacaVrsteObracuna ORDER BY Sifra", "Sifra", "Naziv"},
                   {OB, "VrstaObveznikaID", "Vrsta obveznika:", L,
                    "SELECT ID, Sifra, Naziv FROM PlacaVrsteObveznika ORDER BY Sifra", "Sifra", "Naziv"},
                   {OB, "GodinaObracuna", "Godina obračuna:", T},
                   {OB, "MjesecObracuna", "Mjesec obračuna:", T},
                   {OB, "BrojObracunaUMjesecu", "Broj obračuna u mjesecu:", T},
                   {OB, "BrojObracunaUGodini", "Broj obračuna u godini:", T},
                   {OB, "DatumObracuna", "Datum obračuna:", D},
                   {OB, "DatumIsplate", "Datum isplate:", D},
                   {OB, "PlacaIdentifikatorIsplateID", "Identifikator isplate:", L,
                    "SELECT ID, Oznaka, Naziv FROM PlacaIdentifikatoriIsplate ORDER BY Oznaka", "Oznaka",
                    "Naziv"},
                   {OB, "VrstaIzvjescaID", "Vrsta izvješća za JOPPD:", L,
                    "SELECT ID, Oznaka, Opis FROM PlacaVrsteIzvjesca ORDER BY Oznaka", "Oznaka", "Opis"},
                   {OB, "PodnositeljIzvjescaID", "Podnositelj izvj. za JOPPD:", L,
                    "SELECT ID, Oznaka, Opis FROM PlacaPodnositeljiIzvjesca ORDER BY Oznaka", "Oznaka",
                    "Opis"},
                   {OB, "OznakaObrascaJOPPD", "Oznaka obrasca JOPPD:", T},
                   {SA, "MjesecnaSatnica", "Mjesečna satnica:", T},
                   {SA, "VrijednostBoda", "Vrijednost boda:", T},
                   {SA, "VrijednostDana", "Vrijednost dana:", T},
                   {SA, "IznosStalnogDodatka", "Iznos stalnog dodatka:", T},
                   {SA, "KoeficijentUvjetaRada", "Koeficijent na uvjete rada:", T},
                   {SA, "NajnizaPlacaKolektivni", "Najniža plaća (kolekt. ug.):", T},
                   {PR, "ObradaKredita", "Obrada kredita:", Z},
                   {PR, "ObradaObustava", "Obrada obustava:", Z},
                   {PR, "MinuliRad", "Minuli rad:", Z},
                   {PR, "IsplataAkontacije", "Isplata akontacije:", Z},
                   {PR, "PlacaObracunata", "Plaća obračunata:", Z},
                   {PR, "PlacaNijeIsplacena", "Plaća nije isplaćena:", Z},
                   {PR, "Poduzetnicka", "Plaća obrtnika/poduzetnika:", Z},
                   {PR, "ZakonOMinimalnojPlaci", "Po zakonu o minimalnoj plaći:", Z},
                   {PR, "PreracunZaSveDjelatnike", "Omogući preračun:", Z}},
         .obavezna = {{"GodinaObracuna", "Morate upisati godinu obračuna."},
                      {"MjesecObracuna", "Morate upisati mjesec obračuna."},
                      {"DatumObracuna", "Morate upisati datum obračuna."},
                      {"DatumIsplate", "Morate upisati datum isplate."}},
         .stupciGrida = {{"GodinaObracuna", "Godina"},
                         {"MjesecObracuna", "Mjesec"},
                         {"BrojObracunaUGodini", "Rbr"},
                         {"DatumIsplate", "Datum isplate"},
                         {"OznakaObrascaJOPPD", "JOPPD"}}},
        SifraINaziv("TfrmPlaceVrsteObracuna", "Vrste obračuna", "PlacaVrsteObracuna",
                    "Općenito|Vrsta obračuna:", "Sifra", "Šifra:", "Šifra", "Morate upisati šifru."),
        SifraINaziv("TfrmPlaceVrsteObveznika", "Vrste obveznika", "PlacaVrsteObveznika",
                    "Općenito|Vrsta obveznika:", "Sifra", "Šifra:", "Šifra", "Morate upisati šifru."),
        SifraINaziv("TfrmPlaceOsnovRSOsiguranja", "Osnov osiguranja za RS", "PlacaOsnovRSOsiguranja",
                    "Općenito|Osnov osiguranja za RS:", "Sifra", "Šifra:", "Šifra", "Morate upisati šifru."),
        [] {
            // SifraINaziv returns a finished description and has no parameter for dodaci. The
            // lambda, called on the spot, lets this one list add it before the entry goes into the
            // vector.
            masterdata::Sifarnik s = SifraINaziv(
                "TfrmPlaceIdentifikatoriIsplate", "Identifikatori isplate", "PlacaIdentifikatoriIsplate",
                "Općenito|Identifikator isplate:", "Oznaka", "Oznaka:", "Oznaka", "Morate upisati oznaku.");
            s.dodaci = IdentifikatoriIsplateDodaci;
            return s;
        }(),
        {.klasa = "TfrmKadrovskaKreditori",
         .naslov = "Kreditori",
         .tablica = "PlacaKreditori",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", T},
                   {"Općenito", "Adresa", "Ulica i broj:", T},
                   {"Općenito", "Mjesto", "Mjesto:", T},
                   {"Općenito", "PostaID", "Pošta:", L, "SELECT ID, Broj, Naziv FROM Poste ORDER BY Broj",
                    "Broj", "Naziv"},
                   {"Općenito", "Telefon", "Telefon:", T},
                   {"Općenito", "Telefax", "Telefax:", T},
                   {"Općenito", "Email", "E-mail:", T},
                   {"Općenito", "ZiroRacun", "Žiro račun:", T},
                   {"Općenito", "SifraOpisaPlacanja", "Šifra opisa plaćanja:", T}},
         .provjera = ProvjeriKreditora,
         .stupciGrida = {{"Naziv", "Naziv"}, {"Mjesto", "Mjesto"}, {"ZiroRacun", "Žiro račun"}}},
        {.klasa = "TfrmPlaceObustave",
         .naslov = "Obustave",
         .tablica = "PlacaObustave",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv obustave:", T},
                   {"Općenito", "Datum", "Datum:", D},
                   {"Općenito", "PostotakNaNeto", "Postotak na neto:", T},
                   {"Općenito", "PostotakNaBruto", "Postotak na bruto:", T},
                   {"Općenito", "PostotakNaIsplatu", "Postotak na isplatu:", T},
                   {"Općenito", "Model", "Model i poziv na broj:", T},
                   {"Općenito", "PozivNaBroj", "", T},
                   {"Općenito", "SkupniVirman", "Skupni virman:", Z},
                   {"Općenito", "DozvoljenaKorekcija", "Dozvoljena korekcija:", Z}},
         .tablicaStavki = "PlacaDjelatnikObustave",
         .redoslijedStavki =
             "(SELECT k.Prezime || ' ' || k.Ime FROM KadrovskaDjelatnici k WHERE k.ID = DjelatnikID)",
         .poljaStavki = {{"Djelatnici", "DjelatnikID", "Djelatnik:", L,
                          "SELECT ID, Prezime, Ime FROM KadrovskaDjelatnici ORDER BY Prezime, Ime", "Prezime",
                          "Ime"},
                         {"Djelatnici", "Datum", "Datum obustave:", D},
                         {"Djelatnici", "UkupanIznos", "Ukupan iznos:", T},
                         {"Djelatnici", "BrojRata", "Broj rata:", T},
                         {"Djelatnici", "IznosPrveRate", "Iznos prve rate:", T},
                         {"Djelatnici", "IznosOstaleRate", "Iznos ostale rate:", T},
                         {"Djelatnici", "DonosSaldaKredita", "Otplaćeni iznos:", T},
                         {"Djelatnici", "ObustavaAktivna", "Obustava aktivna:", Z},
                         {"Djelatnici", "SaldoSeUvecava", "Saldo se uvećava:", Z},
                         {"Djelatnici", "SaldoSeSmanjuje", "Saldo se smanjuje:", Z},
                         {"Djelatnici", "KoristenjeOlaksice", "Korištenje olakšice:", Z},
                         {"Djelatnici", "ZivotnoOsiguranje", "Životno osiguranje:", Z},
                         {"Djelatnici", "DopunskoZdravstveno", "Dopunsko zdravstveno:", Z},
                         {"Djelatnici", "DopunskoMirovinsko", "Dopunsko mirovinsko:", Z},
                         {"Djelatnici", "BrojPartijeKredita", "Broj partije kredita:", T},
                         {"Djelatnici", "Model", "Model i poziv na broj:", T},
                         {"Djelatnici", "PozivNaBroj", "", T}},
         .stranicaStavki = "Djelatnici",
         .provjeraStavke = ProvjeraStavkeObustave,
         .dodaci = ObustaveDodaci,
         .provjera = ProvjeriObustavu,
         .stupciGrida = {{"Naziv", "Naziv obustave"}, {"Datum", "Datum"}}},
        {.klasa = "TfrmPlacePostavke",
         .naslov = "Plaće - Postavke",
         .tablica = "PlacaPostavke",
         .redoslijed = "UserID",
         .polja = PoljaPostavki(),
         .stupciGrida = {{"PKOpis", "Opis"}}},
    };
    return r;
}

// qstrcmp compares the characters, so the caller's string need not be the same literal as the one
// in the list. A name without a description is a programming error and throws; for the names
// passed during registration this shows at once, not when the form is opened.
const masterdata::Sifarnik& OpisRegistra(const char* klasa) {
    for (const masterdata::Sifarnik& s : RegistriPlaca())
        if (qstrcmp(s.klasa, klasa) == 0)
            return s;
    throw std::logic_error(klasa);
}

namespace {

// Gives the column list for a SELECT. ID goes first and is not among the described fields, yet the
// forms need it to find a row again after reading the list anew.
QString StupciOpisa(const masterdata::Sifarnik& s) {
    QString r = QStringLiteral("ID");
    for (const masterdata::Polje& p : s.polja)
        r += QStringLiteral(", ") + QString::fromLatin1(p.polje);
    return r;
}

} // namespace

// Replaces the query of the base form with one limited to the given conditions and to the filter's
// choice. The conditions are pairs of a column and an ID, and the same pairs later fill a new row,
// so the list and its new rows cannot disagree. filter may be null; when given, only its address
// is kept, so it has to outlive the form.
TfrmPlaceRegistar::TfrmPlaceRegistar(QWidget* owner, const QString& modul, const masterdata::Sifarnik& opis,
                                     QList<QPair<QString, QString>> uvjeti, const IzborFiltera* filter)
    : TfrmSifarnik(owner, modul, opis), uvjeti_(std::move(uvjeti)), filter_(filter) {
    // Resolved first, because both the conditions and the filter's query below need the ID.
    VrstaDohotkaID = VrstaDohotkaModula(*qMain->Connection(), modul);
    // Callers pass VrstaDohotkaID with an empty value, as they know the module but not the ID, and
    // the value is filled in here. Other pairs, such as RadnaOrganizacijaID, keep what the caller
    // gave.
    for (auto& u : uvjeti_)
        if (u.first == QLatin1String("VrstaDohotkaID"))
            u.second = VrstaDohotkaID;
    if (filter_) {
        auto* traka = new QWidget(pnlLeft);
        auto* red = new QHBoxLayout(traka);
        red->setContentsMargins(4, 4, 4, 0);
        red->addWidget(new QLabel(QString::fromUtf8(filter_->natpis), traka));
        cmbFilter = new QComboBox(traka);
        // The name comes from the filter, so that each registry's combo box can be found under its
        // own name.
        cmbFilter->setObjectName(QString::fromLatin1(filter_->ime));
        red->addWidget(cmbFilter, 1);
        if (auto* l = qobject_cast<QBoxLayout*>(pnlLeft->layout()))
            l->insertWidget(0, traka);
        ado::TADOQuery izbor;
        izbor.SetConnection(qMain->Connection());
        // :VD is replaced in the text and not bound as a parameter. A filter whose query does not
        // contain it, such as the one for creditors, stays unchanged and offers its rows for both
        // income kinds.
        izbor.SQL.SetText(QString::fromUtf8(filter_->sql)
                              .replace(QStringLiteral(":VD"), funkcije::GuidLiteral(VrstaDohotkaID)));
        izbor.Open();
        // The name is what the user sees; the ID travels as item data and is what OdabraniFilter
        // returns.
        for (; !izbor.Eof(); izbor.Next())
            cmbFilter->addItem(izbor.FieldByName("Naziv").AsString(), izbor.FieldByName("ID").AsString());
        // Connected only after the items are in. Adding the first item to an empty combo box
        // already moves its index from -1 to 0, and OtvoriRedove would then look for a condition
        // in a query text that has not been set yet.
        connect(cmbFilter, &QComboBox::currentIndexChanged, this,
                [this] { framework::Guard([this] { OtvoriRedove(); }); });
    }
    QStringList uvjetiSql;
    QString stupci = StupciOpisa(opis);
    // Each condition column also has to be selected, because qMainAfterInsert writes its value
    // through FieldByName. It is added only when the description does not list it already.
    for (const auto& [stupac, vrijednost] : uvjeti_) {
        uvjetiSql << stupac + " = " + funkcije::GuidLiteral(vrijednost);
        if (!stupci.contains(", " + stupac))
            stupci += ", " + stupac;
    }
    if (filter_) {
        // The filter's condition goes last, so that nothing but ORDER BY follows its value.
        // OtvoriRedove depends on this place when it swaps the value.
        uvjetiSql << QString::fromLatin1(filter_->stupac) + " = " + funkcije::GuidLiteral(OdabraniFilter());
        stupci += ", " + QString::fromLatin1(filter_->stupac);
    }
    // With neither conditions nor a filter there is no WHERE and the whole table is listed.
    qMain->SQL.SetText("SELECT " + stupci + " FROM " + opis.tablica +
                       (uvjetiSql.isEmpty() ? QString() : " WHERE " + uvjetiSql.join(" AND ")) +
                       " ORDER BY " + opis.redoslijed);
    // For the module "Plaće" and the title "Porezi" the caption reads "Plaće - Porezi".
    if (!modul.isEmpty())
        SetCaption(modul + QStringLiteral(" - ") + QString::fromUtf8(opis.naslov));
}

// Empty when the form has no filter, and also when the filter has no rows, since the current index
// is then -1. qMainBeforeInsert uses the empty text to tell that there is nothing a new row could
// belong to.
QString TfrmPlaceRegistar::OdabraniFilter() const {
    return cmbFilter && cmbFilter->currentIndex() >= 0 ? cmbFilter->currentData().toString() : QString();
}

// Lists the rows of the newly chosen filter value by rewriting that one condition in the query
// text. It is connected only when there is a filter, so filter_ is not tested here.
void TfrmPlaceRegistar::OtvoriRedove() {
    // The row being edited belongs to the previous choice. Its changes are dropped without a
    // question before the query is closed.
    if (ado::InEditModes(qMain->State()))
        qMain->Cancel();
    QString sql = qMain->SQL.Text();
    const QString stupac = QString::fromLatin1(filter_->stupac) + " = ";
    // Searches for the column followed by " = ", as in "GrupaPorezaID = ". The column stands in
    // the SELECT list too, but without the equals sign, so the search lands on the condition.
    const int od = sql.indexOf(stupac);
    const int kraj = sql.indexOf(QStringLiteral(" ORDER BY "), od);
    // Everything between the condition's start and ORDER BY is replaced, which is exactly the old
    // ID as long as the constructor writes this condition last. A condition placed after it would
    // be lost here.
    sql = sql.left(od) + stupac + funkcije::GuidLiteral(OdabraniFilter()) + sql.mid(kraj);
    qMain->Close();
    qMain->SQL.SetText(sql);
    qMain->Open();
}

void TfrmPlaceRegistar::FormShow() {
    TfrmSifarnik::FormShow();
    // cmbFilter exists only when there is a filter, so filter_ is tested before it. A filter that
    // has no porukaBezIzbora lets the form open without a message.
    if (filter_ && filter_->porukaBezIzbora && cmbFilter->count() == 0)
        framework::ShowMessage(QString::fromUtf8(filter_->porukaBezIzbora));
}

void TfrmPlaceRegistar::qMainBeforeInsert(ado::TDataSet& d) {
    // The base handler comes first, so the filter's own refusal is reached only after the base has
    // let the insert through.
    TfrmSifarnik::qMainBeforeInsert(d);
    // A row of the filter's choice cannot be made while there is none: it would belong to nothing
    // and never be listed.
    if (filter_ && OdabraniFilter().isEmpty() && filter_->porukaNovogBezIzbora)
        Odbij(QString::fromUtf8(filter_->porukaNovogBezIzbora));
}

void TfrmPlaceRegistar::qMainAfterInsert(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterInsert(d);
    // The new row takes the very values the query asks for. Without them it would vanish from the
    // list at the next reading, or show up under another income kind or entity.
    for (const auto& [stupac, vrijednost] : uvjeti_)
        d.FieldByName(stupac).SetAsString(vrijednost);
    // Read at the moment of the insert, because the choice can change while the form is open,
    // unlike the conditions fixed in the constructor.
    if (filter_)
        d.FieldByName(QString::fromLatin1(filter_->stupac)).SetAsString(OdabraniFilter());
}

namespace {

// Lives at namespace level because the forms keep its address and not a copy. :VD in the query
// stands for the form's income kind and is filled in by the constructor, so only the groups of
// that kind are offered.
const IzborFiltera FilterGrupePoreza{
    "GrupaPorezaID",
    "Grupa poreza:",
    "SELECT ID, Naziv FROM PlacaGrupaPoreza WHERE VrstaDohotkaID = :VD ORDER BY Naziv",
    "Prvo morate definirati grupe poreza.",
    "Prvo morate definirati grupe poreza.",
    "cmbGrupaPoreza"};
// Offers the contribution groups of the form's income kind, in the same way as the tax groups
// above.
const IzborFiltera FilterGrupeDoprinosa{
    "GrupaDoprinosaID",
    "Grupa:", "SELECT ID, Naziv FROM PlacaGrupaDoprinosa WHERE VrstaDohotkaID = :VD ORDER BY Naziv", nullptr,
    "Prvo morate definirati grupe doprinosa."};
// Creditors are shared by both income kinds, so this query has no :VD.
const IzborFiltera FilterKreditora{"KreditorID",
                                   "Kreditor:", "SELECT ID, Naziv FROM PlacaKreditori ORDER BY Naziv",
                                   nullptr, "Prvo morate definirati kreditore."};

} // namespace

TfrmKadrovskaPorezi::TfrmKadrovskaPorezi(QWidget* owner, const QString& modul)
    : TfrmPlaceRegistar(owner, modul, OpisRegistra("TfrmKadrovskaPorezi"), {{"VrstaDohotkaID", {}}},
                        &FilterGrupePoreza) {}

void TfrmKadrovskaPorezi::qMainAfterInsert(ado::TDataSet& d) {
    // The base has to run as well: it fills in the income kind and the tax group, without which
    // the row would not belong to the list.
    TfrmPlaceRegistar::qMainAfterInsert(d);
    d.FieldByName("VaziOdDatuma").SetValue(QDateTime(QDate::currentDate(), QTime()));
}

// Acts on the answer of ProvjeriPorez: a refusal stops the save with its message, a proposal is
// put to the user as a question, and otherwise the save goes on.
void TfrmKadrovskaPorezi::qMainBeforePost(ado::TDataSet& d) {
    TfrmPlaceRegistar::qMainBeforePost(d);
    const masterdata::Zapis z = Red(d, Opis.polja);
    const ProvjeraPoreza p = ProvjeriPorez(z);
    if (p.odluka == ProvjeraPoreza::Odbij)
        Odbij(p.poruka);
    // The save is stopped after either answer. After a yes the proposed values are written into
    // the row first, so the user sees them and saves again: a second pair of 36 and 60000 puts 36
    // and 120000.00 into the third, and the question does not come up the next time. After a no
    // the row is left for the user to fill in.
    if (p.odluka == ProvjeraPoreza::PredloziTrecuStopu) {
        if (framework::AskedYes(p.poruka))
            masterdata::Upisi(d, PredlozenaTrecaStopa(z));
        framework::Abort();
    }
}

TfrmPlaceVrsteZarada::TfrmPlaceVrsteZarada(QWidget* owner, const QString& modul)
    : TfrmPlaceRegistar(owner, modul, OpisRegistra("TfrmPlaceVrsteZarada"), {{"VrstaDohotkaID", {}}}) {
    auto* b = new QPushButton(QStringLiteral("Ažuriraj razdoblja"), pnlBottom);
    b->setObjectName(QStringLiteral("btnBrzoAzuriranjeJOPPD"));
    b->setToolTip(QStringLiteral("Ažuriranje razdoblja obračuna za JOPPD obrazac"));
    // Position 0 puts the button ahead of what the bottom panel already holds.
    if (auto* l = qobject_cast<QBoxLayout*>(pnlBottom->layout()))
        l->insertWidget(0, b);
    connect(b, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnBrzoAzuriranjeJOPPDClick(); }); });
}

void TfrmPlaceVrsteZarada::btnBrzoAzuriranjeJOPPDClick() {
    // Not while the current wage kind is being edited.
    if (ado::InEditModes(qMain->State()))
        return;
    // The right to change is needed although qMain itself is not edited here.
    if (!framework::ProvjeriPravoModula(FModul, QStringLiteral("Izmjena"), true))
        return;
    // The dialog is given the module and its income kind, so it works on the same wage kinds as
    // this list.
    TfrmPlaceVrsteZarada_JOPPD d(this, *qMain->Connection(), FModul, VrstaDohotkaID);
    framework::ShowModal(d);
    // The list is read again whatever the dialog's outcome was. The ID taken before that brings
    // the cursor back to the same wage kind.
    const QString id = qMain->FieldByName("ID").AsString();
    qMain->Requery();
    qMain->Locate("ID", id);
}

void TfrmPlaceVrsteZarada::FormShow() {
    TfrmPlaceRegistar::FormShow();
    // The other-income fields serve other income only.
    const bool place = FModul == QStringLiteral("Plaće");
    // For salaries these controls are only disabled, so values stored in the row remain visible.
    for (const char* e : {"edtBrojcanaOznaka", "edtPriznatiIzdatakPostotak", "edtDodatniIzdatakPostotak",
                          "edtKolonaZaObrazacIDD", "chkNePorezIzOpcina"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(e)))
            w->setEnabled(!place);
    // The help is attached by control name, here for the fields with a text of their own; the
    // texts that several controls share, or that are composed, follow below.
    Pomoc(*this, PomocVrsteZarada);
    // In this registry the column Sifra is the code for the form TMP, as its caption says, so its
    // control gets the list of those codes.
    if (auto* w = findChild<QWidget*>(QStringLiteral("edtSifra")))
        w->setToolTip(PomocTMP());
    // Both boxes carry the same text, because the rule concerns the two of them together and is
    // needed whichever one the user looks at.
    for (const char* k : {"chkRazdobljeObracunaMjesec", "chkRazdobljeObracunaGodina"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(k)))
            w->setToolTip(QString::fromUtf8(PomocRazdoblja));
    for (const char* k : {"edtPrimitak_ObvezaDoprinosaID", "chkIzdatakUplaceniMIO"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(k)))
            w->setToolTip(QString::fromUtf8(PomocGodisnjegObracuna));
    // The mark can no longer be changed on the form, but a stored one still counts as one of the
    // five kinds in ProvjeriVrstuZarade. A row that has it set cannot take a second kind.
    if (auto* w = findChild<QWidget*>(QStringLiteral("chkPravoNaNaknaduPlace"))) {
        w->setEnabled(false);
        w->setToolTip(QStringLiteral("Polje više nije u upotrebi"));
    }
}

void TfrmPlaceVrsteZarada::qMainBeforePost(ado::TDataSet& d) {
    TfrmPlaceRegistar::qMainBeforePost(d);
    // All three members stay false when no wage unit is chosen or its row is not found.
    // ProvjeriVrstuZarade then applies the rules for units entered in neither gross, hours nor
    // average, so the coefficient must be 1 or empty.
    JedinicaZarade j;
    const QString jm = d.FieldByName("JMZaradaID").AsString();
    if (!jm.isEmpty()) {
        // The wage kind holds only the ID of its unit, so the unit's flags are read here and
        // passed on, and the rules themselves need no query.
        ado::TADOQuery q;
        q.SetConnection(qMain->Connection());
        q.SQL.SetText("SELECT COALESCE(ObracunUBrutoIznosu, 0) AS b, COALESCE(ObracunUSatima, 0) AS s, "
                      "COALESCE(ObracunUProsjeku, 0) AS p FROM PlacaJMZarada WHERE ID = " +
                      funkcije::GuidLiteral(jm));
        q.Open();
        // JedinicaZarade is filled by position, so the order has to stay gross, hours, average.
        if (!q.Eof())
            j = {q.FieldByName("b").AsInteger() == 1, q.FieldByName("s").AsInteger() == 1,
                 q.FieldByName("p").AsInteger() == 1};
    }
    const QString poruka = ProvjeriVrstuZarade(Red(d, Opis.polja), j, FModul == QStringLiteral("Plaće"));
    if (!poruka.isEmpty()) {
        // The first page is brought up before the message appears. Headings in the message, such
        // as [SEPA], match the names of the pages and lead to the fields on the others.
        pcUnos->setCurrentIndex(0);
        Odbij(poruka);
    }
}

// Runs belong to an entity as well as to an income kind, so the list is limited by both. ro is
// also kept in ro_, because a new run takes the entity's initial payout identifier.
TfrmPlaceObracunParametri::TfrmPlaceObracunParametri(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmPlaceRegistar(owner, modul, OpisRegistra("TfrmPlaceObracunParametri"),
                        {{"VrstaDohotkaID", {}}, {"RadnaOrganizacijaID", ro}}),
      ro_(ro) {
    if (auto* e = findChild<QWidget*>(QStringLiteral("edtDatumObracuna"))) {
        // The button becomes a child of the date field's own parent and joins that parent's
        // layout, so it appears beside the date from which it takes the year and month.
        auto* b = new QPushButton(QStringLiteral("Pridruži ->"), e->parentWidget());
        b->setObjectName(QStringLiteral("btnPridruzi"));
        b->setToolTip(QStringLiteral("Upisuje Godinu i Mjesec obračuna iz Datuma obračuna..."));
        e->parentWidget()->layout()->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this] { framework::Guard([this] { btnPridruziClick(); }); });
    }
}

void TfrmPlaceObracunParametri::FormShow() {
    TfrmPlaceRegistar::FormShow();
    // These two values are set by the program: the report kind in qMainAfterInsert and the mark in
    // qMainBeforePost. findChildren is used so that each control with the name is disabled, should
    // a field consist of several.
    for (const char* e : {"edtVrstaIzvjescaID", "edtOznakaObrascaJOPPD"})
        for (QWidget* w : findChildren<QWidget*>(QString::fromLatin1(e)))
            w->setEnabled(false);
    if (auto* w = findChild<QWidget*>(QStringLiteral("edtPlacaIdentifikatorIsplateID")))
        w->setToolTip(
            QStringLiteral("Identifikator isplate plaće:\r\n---------------------------------------------"
                           "------------\r\nInicijalni identifikator možete postaviti u sekciji\r\n"
                           "Poslovni subjekti -> Plaće -> Inicijalni identifikator isplate."));
    if (auto* w = findChild<QWidget*>(QStringLiteral("chkPreracunZaSveDjelatnike")))
        w->setToolTip(
            QStringLiteral("Omogući preračun za sve djelatnike u obračunu:\r\n--------------------------"
                           "-------------------------------\r\nAko je uključena ova opcija moći ćete u "
                           "Obračunu plaće u kartici Pregled\r\nodabrati Preračun plaće za sve djelatnike "
                           "u pojedinom obračunu"));
}

// Prepares a new run with values the user would otherwise have to choose: today's date, the payout
// identifier and the report kind. The base fills in the income kind and the entity before that.
void TfrmPlaceObracunParametri::qMainAfterInsert(ado::TDataSet& d) {
    TfrmPlaceRegistar::qMainAfterInsert(d);
    ado::TADOConnection& c = *qMain->Connection();
    d.FieldByName("DatumObracuna").SetValue(QDateTime(QDate::currentDate(), QTime()));
    // The identifier set for the entity comes first. The join gives no row when the entity has
    // none, which arrives here as empty text and leads to the fallback, the identifier marked 0.
    QString identifikator =
        c.ExecuteScalar(
             "SELECT I.ID::text FROM RadneOrganizacije R JOIN PlacaIdentifikatoriIsplate I ON I.ID = "
             "R.PlacaIdentifikatorIsplateID WHERE R.ID = " +
             funkcije::GuidLiteral(ro_))
            .toString();
    if (identifikator.isEmpty())
        identifikator =
            c.ExecuteScalar("SELECT ID::text FROM PlacaIdentifikatoriIsplate WHERE Oznaka = '0' LIMIT 1")
                .toString();
    // When the fallback is not in the table either, the field is left alone and the user chooses.
    if (!identifikator.isEmpty())
        d.FieldByName("PlacaIdentifikatorIsplateID").SetAsString(identifikator);
    // The control of this field is disabled in FormShow, so this default is where a new run gets
    // its report kind. It is left unset when the table has no row marked 1.
    const QString izvjesce =
        c.ExecuteScalar("SELECT ID::text FROM PlacaVrsteIzvjesca WHERE Oznaka = '1' LIMIT 1").toString();
    if (!izvjesce.isEmpty())
        d.FieldByName("VrstaIzvjescaID").SetAsString(izvjesce);
    // Lifts the lock that qMainAfterEdit puts on the box, which would otherwise still hold after
    // an earlier run was edited.
    if (auto* w = findChild<QWidget*>(QStringLiteral("chkZakonOMinimalnojPlaci")))
        w->setEnabled(true);
}

void TfrmPlaceObracunParametri::qMainAfterEdit(ado::TDataSet& d) {
    TfrmPlaceRegistar::qMainAfterEdit(d);
    // The minimum-wage mark is set only on a new run.
    if (auto* w = findChild<QWidget*>(QStringLiteral("chkZakonOMinimalnojPlaci")))
        w->setEnabled(false);
}

namespace {

// One text for both refusals below, to edit and to delete.
const char* const ZakljucenaPlaca = "Ova plaća je zaključena, ako imate potrebe mijenjati parametre morate "
                                    "prvo otključati plaću na obračunu!";

} // namespace

// PlacaObracunata marks a closed run. The refusal comes before the edit begins, so no field of
// such a run can be changed on the form, not even the mark itself; as the message says, the run is
// opened again in the calculation.
void TfrmPlaceObracunParametri::qMainBeforeEdit(ado::TDataSet& d) {
    TfrmPlaceRegistar::qMainBeforeEdit(d);
    if (d.FieldByName("PlacaObracunata").AsInteger() == 1)
        Odbij(QString::fromUtf8(ZakljucenaPlaca));
}

void TfrmPlaceObracunParametri::qMainBeforeDelete(ado::TDataSet& d) {
    TfrmPlaceRegistar::qMainBeforeDelete(d);
    // A closed run is not deleted here either: its employees and their lines would go with it.
    if (d.FieldByName("PlacaObracunata").AsInteger() == 1)
        Odbij(QString::fromUtf8(ZakljucenaPlaca));
}

// Two things are settled before a run is saved: the month has to be a real one, and the JOPPD mark
// has to agree with the payment date or the user has to accept its change.
void TfrmPlaceObracunParametri::qMainBeforePost(ado::TDataSet& d) {
    TfrmPlaceRegistar::qMainBeforePost(d);
    const QString mjesec = d.FieldByName("MjesecObracuna").AsString();
    // The month is entered as text, so it has to be readable, in range and whole: 12 passes, while
    // 0, 13 and 6,5 are refused. Comparing with the truncated value finds the fraction, and
    // because the range is tested first the conversion to int cannot overflow.
    if (const std::optional<double> m = Broj(mjesec); !m || *m < 1 || *m > 12 || *m != static_cast<int>(*m))
        Odbij(QStringLiteral("Mjesec obračuna mora biti broj od 1 do 12."));
    QString nova;
    // A run without a mark brings no question and keeps none. Otherwise a different mark is shown
    // to the user as a question: a no stops the whole save, so the new payment date is not stored
    // with the old mark, and a yes stores the new mark together with the date.
    const QString pitanje = PromjenaOznakeJOPPD(d.FieldByName("OznakaObrascaJOPPD").AsString(),
                                                d.FieldByName("DatumIsplate").AsDateTime().date(), nova);
    if (!pitanje.isEmpty()) {
        if (!framework::AskedYes(pitanje))
            framework::Abort();
        d.FieldByName("OznakaObrascaJOPPD").SetAsString(nova);
    }
}

void TfrmPlaceObracunParametri::btnPridruziClick() {
    // Without a date there is nothing to take the values from, so the cursor is put into the date
    // field and the row stays as it is.
    if (qMain->FieldByName("DatumObracuna").IsNull()) {
        framework::ShowMessage(QStringLiteral("Prvo morate upisati datum obračuna."));
        if (auto* e = findChild<QWidget*>(QStringLiteral("edtDatumObracuna")))
            e->setFocus();
        return;
    }
    // Edit() is called only when the row is not being edited already. On a closed run it meets the
    // refusal in qMainBeforeEdit, before the year or month is touched.
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    // A date of 15.3.2024 gives the year 2024 and the month 3. The row is not saved here, so the
    // user can still change or cancel the values.
    const QDate datum = qMain->FieldByName("DatumObracuna").AsDateTime().date();
    qMain->FieldByName("GodinaObracuna").SetAsInteger(datum.year());
    qMain->FieldByName("MjesecObracuna").SetAsInteger(datum.month());
}

// The settings belong to a user and not to a module, so the base gets an empty module name.
TfrmPlacePostavke::TfrmPlacePostavke(QWidget* owner)
    : TfrmSifarnik(owner, QString(), OpisRegistra("TfrmPlacePostavke")) {
    // Limits the form to the row of the logged-in user. UserID is selected in addition to the
    // described columns, because qMainAfterInsert writes it and the description does not contain
    // it.
    qMain->SQL.SetText("SELECT " + StupciOpisa(Opis) +
                       ", UserID FROM PlacaPostavke WHERE UserID = (SELECT uid FROM sysusers WHERE login = "
                       "session_user::citext) ORDER BY UserID");
}

void TfrmPlacePostavke::FormShow() {
    TfrmSifarnik::FormShow();
    // A user without settings gets his row at once, with the installation's posting rules.
    if (qMain->IsEmpty() && PripremiPostavkeKorisnika(*qMain->Connection()))
        qMain->Requery();
}

void TfrmPlacePostavke::qMainAfterInsert(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterInsert(d);
    // UserID has no control on the form, so it is set here. A row without it would fall outside
    // the query of the constructor and not be listed again.
    d.FieldByName("UserID").SetValue(framework::UidKorisnika(*qMain->Connection()));
}

// Swaps the number of a line with that of its neighbour and returns false when there is none to
// swap with. The number of lines is taken as the highest number, which relies on lines numbered
// from 1 without gaps: of four lines, moving number 4 down asks for 5 and is refused.
bool PomakniStavkuDoprinosa(ado::TADOConnection& conn, const QString& zaglavljeID, int redniBroj, int smjer) {
    const int susjed = redniBroj + smjer;
    const QString z = funkcije::GuidLiteral(zaglavljeID);
    // Moving the first line up gives 0 and ends here without a query.
    if (susjed < 1 ||
        conn.ExecuteScalar("SELECT count(*) FROM PlacaDoprinosiStavke WHERE ZaglavljeID = " + z).toInt() <
            susjed)
        return false;
    conn.Execute("UPDATE PlacaDoprinosiStavke SET RedniBroj = CASE RedniBroj WHEN " +
                 QString::number(redniBroj) + " THEN " + QString::number(susjed) + " ELSE " +
                 QString::number(redniBroj) + " END WHERE ZaglavljeID = " + z + " AND RedniBroj IN (" +
                 QString::number(redniBroj) + ", " + QString::number(susjed) + ")");
    return true;
}

namespace {

// Finishes a form for its factory. In C++ a virtual call made in a base class constructor does not
// reach the overrides of the derived class, so RunCreate is called here, when the whole object
// exists.
QWidget* Napravljena(masterdata::TfrmSifarnik* f) {
    f->RunCreate();
    return f;
}

} // namespace

// ro is a function and not a value, so the current entity is asked each time a form is opened and
// not once at registration. Each name registered here has an entry of the same name in
// RegistriPlaca. The four forms with code of their own come first; the others are general forms
// that differ by description, conditions and filter.
void RegistrirajRegistre(framework::FormRegistry& registar, QString (*ro)()) {
    using framework::FormArgs;
    registar.registerForm("TfrmKadrovskaPorezi", [](QWidget* o, const FormArgs& a) -> QWidget* {
        return Napravljena(new TfrmKadrovskaPorezi(o, a.Modul));
    });
    registar.registerForm("TfrmPlaceVrsteZarada", [](QWidget* o, const FormArgs& a) -> QWidget* {
        return Napravljena(new TfrmPlaceVrsteZarada(o, a.Modul));
    });
    // ro is captured as a function pointer and called only when the form is made.
    registar.registerForm("TfrmPlaceObracunParametri", [ro](QWidget* o, const FormArgs& a) -> QWidget* {
        return Napravljena(new TfrmPlaceObracunParametri(o, a.Modul, ro()));
    });
    // The arguments are not used, since the settings are the same whichever module the form is
    // opened from.
    registar.registerForm("TfrmPlacePostavke", [](QWidget* o, const FormArgs&) -> QWidget* {
        return Napravljena(new TfrmPlacePostavke(o));
    });
    // Rows of the income kind: basic contributions, contribution and tax groups, special taxes.
    for (const char* k : {"TfrmKadrovskaOsnovniDoprinosi", "TfrmKadrovskaGrupeDoprinosa",
                          "TfrmKadrovskaGrupePoreza", "TfrmPlaceKrizniPorezi"})
        registar.registerForm(k, [opis = &OpisRegistra(k)](QWidget* o, const FormArgs& a) -> QWidget* {
            // The description was looked up at registration and is captured by address, which
            // stays valid because the list behind OpisRegistra is static and does not change.
            return Napravljena(new TfrmPlaceRegistar(o, a.Modul, *opis, {{"VrstaDohotkaID", {}}}));
        });
    // The condition list is empty because contributions depend on the income kind only through
    // their group: the filter offers just the groups of the form's own kind, and the chosen group
    // limits the rows.
    registar.registerForm("TfrmKadrovskaDoprinosi", [](QWidget* o, const FormArgs& a) -> QWidget* {
        return Napravljena(new TfrmPlaceRegistar(o, a.Modul, OpisRegistra("TfrmKadrovskaDoprinosi"), {},
                                                 &FilterGrupeDoprinosa));
    });
    // The list is limited by income kind, entity and chosen creditor, and a new deduction takes
    // all three values from there.
    registar.registerForm("TfrmPlaceObustave", [ro](QWidget* o, const FormArgs& a) -> QWidget* {
        return Napravljena(new TfrmPlaceRegistar(o, a.Modul, OpisRegistra("TfrmPlaceObustave"),
                                                 {{"VrstaDohotkaID", {}}, {"RadnaOrganizacijaID", ro()}},
                                                 &FilterKreditora));
    });
    // Lists shared by both income kinds and all entities.
    for (const char* k :
         {"TfrmPlaceJediniceMjereZarade", "TfrmPlaceVrsteObracuna", "TfrmPlaceVrsteObveznika",
          "TfrmPlaceOsnovRSOsiguranja", "TfrmPlaceIdentifikatoriIsplate", "TfrmKadrovskaKreditori"})
        registar.registerForm(k, [opis = &OpisRegistra(k)](QWidget* o, const FormArgs& a) -> QWidget* {
            // The plain base form is enough, as these lists have no conditions and no filter, and
            // a new row needs no values from them. The caption with the module, which
            // TfrmPlaceRegistar sets in its constructor, is therefore set here.
            auto* f = new masterdata::TfrmSifarnik(o, a.Modul, *opis);
            if (!a.Modul.isEmpty())
                f->SetCaption(a.Modul + QStringLiteral(" - ") + QString::fromUtf8(opis->naslov));
            return Napravljena(f);
        });
}

} // namespace payroll::parametri
