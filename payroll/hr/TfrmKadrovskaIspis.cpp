/*
 * Builds the parameter dialog for nine HR reports from a single table and one constructor that
 * creates just the controls the chosen report needs. Controls a report does not use stay null, and
 * the other methods test those pointers instead of asking again which report it is. FormShow fills
 * the default dates and opens the lookup lists; the radio and edit handlers then reload the
 * employee list whenever the unit, the employment filter or the income kind changes. The show
 * button gathers the controls into a ParametriIzvjestaja, writes the report and opens the viewer.
 * The registration function at the end makes the same table available to the form registry.
 */
#include "payroll/hr/TfrmKadrovskaIspis.h"

#include "framework/Cursor.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace payroll::hr {

namespace {

// One row ties the class name a dialog is registered under to its caption and the report it
// prints.
struct OpisDijaloga {
    const char* klasa;
    const char* naslov;
    Izvjestaj izvjestaj;
};

// Both the constructor, for the caption, and RegistrirajIzvjestaje walk this table, so a new
// report needs a row here to be captioned and to be openable by name. The captions contain
// non-ASCII letters and have to be read as UTF-8; the class names are plain ASCII.
const OpisDijaloga kDijalozi[] = {
    {"TfrmKadrovskaIspisMaticnaKnjigaRadnika", "Kadrovska - Matična knjiga radnika",
     Izvjestaj::MaticnaKnjiga},
    {"TfrmKadrovskaIspisIstekUgovoraORadu", "Kadrovska - Istek ugovora o radu", Izvjestaj::IstekUgovora},
    {"TfrmKadrovskaIspisZaposlenja", "Kadrovska - Podaci o zaposlenjima", Izvjestaj::Zaposlenja},
    {"TfrmKadrovskaIspisDjece", "Kadrovska - Popis djece", Izvjestaj::PopisDjece},
    {"TfrmKadrovskaIspisJubilarne", "Kadrovska - Jubilarne nagrade", Izvjestaj::JubilarneNagrade},
    {"TfrmKadrovskaIspisEvidencijaORadnicima", "Kadrovska - Evidencija o radnicima",
     Izvjestaj::EvidencijaORadnicima},
    {"TfrmKadrovskaIspisEvidencijaPodatakaORadnicimaOpciPodaci",
     "Kadrovska - Evidencija podataka o radnicima (opći podaci)", Izvjestaj::EvidencijaOpciPodaci},
    {"TfrmKadrovskaIspisEvidencijaPodatakaOOstalimOsobama",
     "Kadrovska - Evidencija podataka o ostalim osobama", Izvjestaj::OstaleOsobe},
    {"TfrmKadrovskaIspisEvidencijaORadnomVremenu", "Kadrovska - Evidencija o radnom vremenu",
     Izvjestaj::RadnoVrijeme},
};

// Tells the record reports from the lists. These four get the employee picker with qDjelatnici in
// the constructor and the changed page header and footer in btnPrikaziClick, so adding a report
// here changes both.
bool Zapis(Izvjestaj i) {
    return i == Izvjestaj::EvidencijaORadnicima || i == Izvjestaj::EvidencijaOpciPodaci ||
           i == Izvjestaj::OstaleOsobe || i == Izvjestaj::RadnoVrijeme;
}

// A null edit, an empty text and an unreadable one all give an invalid QDate, so callers can pass
// an edit the report does not have and need just isValid() to check the result.
QDate Dan(const QLineEdit* e) {
    return e ? QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy")) : QDate();
}

// Writes the padded form, so 5 March 2024 becomes 05.03.2024, which Dan reads back. An invalid
// date gives an empty text.
QString TekstDatuma(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// Adds a labelled date edit as the last row of the group and hands it back for the caller to keep.
// The group owns the edit.
QLineEdit* TfrmKadrovskaIspis::datum(QWidget* grupa, const QString& ime, const QString& natpis) {
    auto* e = new QLineEdit(grupa);
    e->setObjectName(ime);
    e->setPlaceholderText(QStringLiteral("dd.mm.gggg"));
    // The cast is unchecked: the group must carry a QFormLayout, which the constructor's grupa
    // lambda gives it.
    static_cast<QFormLayout*>(grupa->layout())->addRow(natpis, e);
    return e;
}

// Groups appear on screen in the order they are created here. The report's own groups come first,
// then the unit, then the employee, income and option groups that some reports share. No data is
// loaded yet; the queries are opened from FormShow.
TfrmKadrovskaIspis::TfrmKadrovskaIspis(QWidget* owner, Izvjestaj izvjestaj, const QString& klasa,
                                       const QString& ro)
    : TfrmInheritForm(owner), Vrsta(izvjestaj), RadnaOrganizacijaID(ro) {
    // Drops the leading T of the class name, so TfrmKadrovskaIspisDjece gets the object name
    // frmKadrovskaIspisDjece.
    setObjectName(klasa.mid(1));
    for (const OpisDijaloga& o : kDijalozi)
        if (o.izvjestaj == izvjestaj)
            SetCaption(QString::fromUtf8(o.naslov));
    auto* glavni = new QVBoxLayout(this);
    // The form layout set here is what radio, datum and the addRow calls below cast the group's
    // layout to.
    auto grupa = [&](const QString& naslov) {
        auto* g = new QGroupBox(naslov, this);
        g->setLayout(new QFormLayout);
        glavni->addWidget(g);
        return g;
    };
    // The button is a direct child of the group box, and Qt keeps radio buttons with the same
    // parent exclusive, so no QButtonGroup is needed for these.
    auto radio = [&](QWidget* g, const QString& ime, const QString& natpis) {
        auto* r = new QRadioButton(natpis, g);
        r->setObjectName(ime);
        static_cast<QFormLayout*>(g->layout())->addRow(r);
        return r;
    };
    // A group of radios, the first selected.
    auto radija = [&](const QString& naslov, const QList<std::pair<const char*, const char*>>& stavke) {
        // The order of the list is meaningful: Parametri passes on the position of the checked
        // button, not its name, so moving an entry changes what the report receives.
        QWidget* g = grupa(naslov);
        QList<QRadioButton*> r;
        for (const auto& [ime, natpis] : stavke)
            r << radio(g, QString::fromLatin1(ime), QString::fromUtf8(natpis));
        // Needs at least one entry, since first() on an empty list is invalid. Checking it also
        // means the position read later is 0 unless the user picks another.
        r.first()->setChecked(true);
        return r;
    };

    switch (izvjestaj) {
    case Izvjestaj::MaticnaKnjiga: {
        // The positions become p.poredak: 0 for the employment date, 1 for the number, 2 for the
        // name and 3 for the units.
        rbPoredak = radija(QStringLiteral("Poredak:"), {{"rbSortDatum", "po datumu zaposlenja"},
                                                        {"rbSortMaticni", "po matičnom broju radnika"},
                                                        {"rbSortNaziv", "po nazivu radnika"},
                                                        {"rbSortJedinice", "po org. jedinicama"}});
        QWidget* m = grupa(QStringLiteral("Mogućnosti:"));
        cbIspis = new QCheckBox(QStringLiteral("Ograniči ispis na 3 stavke po stranici"), m);
        cbIspis->setObjectName(QStringLiteral("cbIspis"));
        static_cast<QFormLayout*>(m->layout())->addRow(cbIspis);
        break;
    }
    case Izvjestaj::IstekUgovora:
    case Izvjestaj::Zaposlenja: {
        QWidget* g = grupa(izvjestaj == Izvjestaj::IstekUgovora
                               ? QStringLiteral("Period u kojem istječe ugovor o radu:")
                               : QStringLiteral("Period zasnivanja radnog odnosa:"));
        dtpOdDatuma = datum(g, QStringLiteral("dtpOdDatuma"), QStringLiteral("Od datuma:"));
        dtpDoDatuma = datum(g, QStringLiteral("dtpDoDatuma"), QStringLiteral("Do datuma:"));
        break;
    }
    case Izvjestaj::PopisDjece: {
        dtpDoDatuma = datum(grupa(QStringLiteral("Datum:")), QStringLiteral("dtpDoDatuma"),
                            QStringLiteral("Na datum:"));
        QWidget* s = grupa(QStringLiteral("Za starost:"));
        // The ages 0 to 18 are set once here; FormShow does not reset them as it does the dates.
        edtStarostOd = new QLineEdit(QStringLiteral("0"), s);
        edtStarostOd->setObjectName(QStringLiteral("edtStarostOd"));
        edtStarostDo = new QLineEdit(QStringLiteral("18"), s);
        edtStarostDo->setObjectName(QStringLiteral("edtStarostDo"));
        static_cast<QFormLayout*>(s->layout())->addRow(QStringLiteral("Od ... godina"), edtStarostOd);
        static_cast<QFormLayout*>(s->layout())->addRow(QStringLiteral("Do ... godina"), edtStarostDo);
        rbPoredak = radija(QStringLiteral("Poredak:"), {{"rbSortStarost", "po starosti djeteta"},
                                                        {"rbSortIme", "po imenu djeteta"},
                                                        {"rbSortSrodstvo", "po srodstvu"},
                                                        {"rbSortJedinice", "po org. jedinicama"}});
        break;
    }
    case Izvjestaj::JubilarneNagrade: {
        QWidget* g = grupa(QStringLiteral("Period za pregled:"));
        dtpOdDatuma = datum(g, QStringLiteral("dtpOdDatuma"), QStringLiteral("Od datuma:"));
        dtpDoDatuma = datum(g, QStringLiteral("dtpDoDatuma"), QStringLiteral("Do datuma:"));
        // Parametri multiplies the position by five to get the years, so rb25 at position 5 gives
        // 25 and rbSvi at position 0 gives 0. The entries must therefore stay in steps of five
        // without gaps.
        rbJubilej = radija(QStringLiteral("Za godine rada:"), {{"rbSvi", "Za sve godine"},
                                                               {"rb5", "5 godina"},
                                                               {"rb10", "10 godina"},
                                                               {"rb15", "15 godina"},
                                                               {"rb20", "20 godina"},
                                                               {"rb25", "25 godina"},
                                                               {"rb30", "30 godina"},
                                                               {"rb35", "35 godina"},
                                                               {"rb40", "40 godina"},
                                                               {"rb45", "45 godina"},
                                                               {"rb50", "50 godina"}});
        rbPoredak = radija(QStringLiteral("Poredak:"), {{"rbSortGodine", "po godinama rada"},
                                                        {"rbSortJedinice", "po organizacijskim jedinicama"}});
        break;
    }
    // The four record reports have no group of their own at this point; their controls are added
    // after the unit group.
    default:
        break;
    }
    // The unit choice of every dialog.
    QWidget* j = grupa(QStringLiteral("Organizacijska jedinica:"));
    rbOrganizacijskeJediniceSve =
        radio(j, QStringLiteral("rbOrganizacijskeJediniceSve"), QStringLiteral("Sve"));
    rbOrganizacijskeJediniceSve->setChecked(true);
    // The query only gets its name here. FormShow sets its SQL and opens it, because the list
    // depends on RadnaOrganizacijaID.
    qOrganizacijskeJedinice = AddQuery(QStringLiteral("qOrganizacijskeJedinice"));
    {
        auto* red = new QWidget(j);
        auto* h = new QHBoxLayout(red);
        h->setContentsMargins(0, 0, 0, 0);
        rbOrganizacijskeJediniceJedna = new QRadioButton(red);
        rbOrganizacijskeJediniceJedna->setObjectName(QStringLiteral("rbOrganizacijskeJediniceJedna"));
        leOrganizacijskaJedinica = new framework::TKWLookupEdit(red);
        leOrganizacijskaJedinica->setObjectName(QStringLiteral("leOrganizacijskaJedinica"));
        leOrganizacijskaJedinica->LookupDataSet = qOrganizacijskeJedinice;
        leOrganizacijskaJedinica->LookupResultField = QStringLiteral("Naziv");
        lbOrganizacijskaJedinica = new QPushButton(QStringLiteral("..."), red);
        lbOrganizacijskaJedinica->setObjectName(QStringLiteral("lbOrganizacijskaJedinica"));
        // In a dialog an auto-default button takes the Enter key while it has the focus; switching
        // that off leaves Enter to btnPrikazi.
        lbOrganizacijskaJedinica->setAutoDefault(false);
        h->addWidget(rbOrganizacijskeJediniceJedna);
        h->addWidget(leOrganizacijskaJedinica, 1);
        h->addWidget(lbOrganizacijskaJedinica);
        static_cast<QFormLayout*>(j->layout())->addRow(red);
        // The one-unit radio sits in the row of its edit, not beside "Sve": one group keeps the
        // two exclusive.
        auto* skupina = new QButtonGroup(j);
        skupina->addButton(rbOrganizacijskeJediniceSve);
        skupina->addButton(rbOrganizacijskeJediniceJedna);
    }
    framework::On(lbOrganizacijskaJedinica, &QPushButton::clicked, this,
                  [this] { leOrganizacijskaJedinica->GumbPopisa()->trigger(); });
    // A unit found by its name or taken from the list is the one unit; in a record dialog another
    // unit reloads the employee list: the choice goes back to all of them.
    framework::On(leOrganizacijskaJedinica, &QLineEdit::textChanged, this, [this] {
        // The test for empty text matters when "Sve" is clicked: its handler clears this edit, and
        // without the test that change would select the one-unit radio again.
        if (skip_ || leOrganizacijskaJedinica->text().isEmpty())
            return;
        // setChecked does not emit clicked, so the handler of this radio below does not run and
        // the focus stays where the user is typing.
        rbOrganizacijskeJediniceJedna->setChecked(true);
        // Runs on each change of the text. While a typed text matches no unit, jedinicaOdabrana is
        // false and the employees are loaded without a unit filter; once it matches, the list
        // narrows to that unit.
        if (qDjelatnici) {
            rbDjelatniciSvi->setChecked(true);
            UcitajDjelatnike();
        }
    });
    // Choosing one unit in a record dialog goes back to all employees and waits for the unit.
    framework::On(rbOrganizacijskeJediniceJedna, &QRadioButton::clicked, this, [this] {
        if (!qDjelatnici)
            return;
        rbDjelatniciSvi->setChecked(true);
        UcitajDjelatnike();
        leOrganizacijskaJedinica->setFocus();
    });
    framework::On(rbOrganizacijskeJediniceSve, &QRadioButton::clicked, this, [this] {
        // Clearing comes before the reload, but the radio already stands on "Sve", so
        // UcitajDjelatnike reads no unit in any case.
        leOrganizacijskaJedinica->clear();
        if (qDjelatnici) {
            rbDjelatniciSvi->setChecked(true);
            UcitajDjelatnike();
        }
    });
    // The employments list gets this group only for its employed and not-employed filter; the
    // record reports also get the picker for one employee.
    if (izvjestaj == Izvjestaj::Zaposlenja || Zapis(izvjestaj)) {
        QWidget* d = grupa(QStringLiteral("Djelatnik:"));
        rbDjelatniciSvi = radio(d, QStringLiteral("rbDjelatniciSvi"), QStringLiteral("Svi"));
        rbDjelatniciSvi->setChecked(true);
        if (Zapis(izvjestaj)) {
            // The radio has no caption because the two name edits in the next row serve as its
            // label.
            rbDjelatniciJedan = radio(d, QStringLiteral("rbDjelatniciJedan"), QString());
            qDjelatnici = AddQuery(QStringLiteral("qDjelatnici"));
            auto* imena = new QWidget(d);
            auto* red = new QHBoxLayout(imena);
            red->setContentsMargins(0, 0, 0, 0);
            lePrezime = new framework::TKWLookupEdit(imena);
            lePrezime->setObjectName(QStringLiteral("lePrezime"));
            leIme = new framework::TKWLookupEdit(imena);
            leIme->setObjectName(QStringLiteral("leIme"));
            // Surname and first name are wired alike, with the result fields swapped, so that
            // either edit can find the row and supply the other name.
            for (auto [e, polje, drugo] :
                 {std::tuple{lePrezime, "Prezime", "Ime"}, std::tuple{leIme, "Ime", "Prezime"}}) {
                e->LookupDataSet = qDjelatnici;
                e->LookupResultField = QString::fromLatin1(polje);
                e->LookupResultField2 = QString::fromLatin1(drugo);
                // A plain copy of the pointer, because a structured binding cannot be captured by
                // a lambda before C++20.
                framework::TKWLookupEdit* urednik = e;
                framework::On(e, &QLineEdit::textChanged, this, [this, urednik] {
                    // Emptying a name, by the user or by a reload, must not select the single
                    // employee; only a text that names somebody does.
                    if (!skip_ && !urednik->text().isEmpty())
                        rbDjelatniciJedan->setChecked(true);
                });
            }
            lePrezime->Pair = leIme;
            leIme->Pair = lePrezime;
            lbDjelatnik = new QPushButton(QStringLiteral("..."), imena);
            lbDjelatnik->setObjectName(QStringLiteral("lbDjelatnik"));
            lbDjelatnik->setAutoDefault(false);
            red->addWidget(lePrezime);
            red->addWidget(new QLabel(QStringLiteral(","), imena));
            red->addWidget(leIme);
            red->addWidget(lbDjelatnik);
            static_cast<QFormLayout*>(d->layout())->addRow(imena);
            framework::On(lbDjelatnik, &QPushButton::clicked, this, [this] {
                // Selected before the list opens, so the choice stands even if the user cancels
                // the list. With no surname filled in, Parametri then refuses to show the report.
                rbDjelatniciJedan->setChecked(true);
                lePrezime->GumbPopisa()->trigger();
            });
            framework::On(rbDjelatniciJedan, &QRadioButton::clicked, this, [this] { lePrezime->setFocus(); });
        }
        // The working-time report has no employment filter; its employee list is reloaded from the
        // date edit further down instead.
        if (izvjestaj != Izvjestaj::RadnoVrijeme) {
            rbDjelatniciZaposleni =
                radio(d, QStringLiteral("rbDjelatniciZaposleni"), QStringLiteral("Samo zaposleni"));
            rbDjelatniciNezaposleni =
                radio(d, QStringLiteral("rbDjelatniciNezaposleni"), QStringLiteral("Samo nezaposleni"));
            // These share one exclusive set with the single-employee radio. Picking one employee
            // therefore unchecks the filter, yet the list stays as it was last loaded.
            for (QRadioButton* r : {rbDjelatniciSvi, rbDjelatniciZaposleni, rbDjelatniciNezaposleni})
                framework::On(r, &QRadioButton::clicked, this, [this] {
                    // The employments report has the filter but no employee list, so there is
                    // nothing to reload and Parametri reads the radio later.
                    if (qDjelatnici)
                        UcitajDjelatnike();
                });
        }
    }
    if (izvjestaj == Izvjestaj::Zaposlenja || izvjestaj == Izvjestaj::EvidencijaORadnicima ||
        izvjestaj == Izvjestaj::EvidencijaOpciPodaci) {
        QWidget* v = grupa(QStringLiteral("Vrsta dohotka:"));
        rbPlaca = radio(v, QStringLiteral("rbPlaca"), QStringLiteral("Plaća"));
        rbPlaca->setChecked(true);
        rbDrugiDohodak = radio(v, QStringLiteral("rbDrugiDohodak"), QStringLiteral("Drugi dohodak"));
        for (QRadioButton* r : {rbPlaca, rbDrugiDohodak})
            framework::On(r, &QRadioButton::clicked, this, [this] {
                if (!qDjelatnici)
                    return;
                // The income kind decides who is in the list, so the employee and unit choices are
                // reset first. The reload has to come last because it reads these radios.
                rbDjelatniciSvi->setChecked(true);
                leOrganizacijskaJedinica->clear();
                rbOrganizacijskeJediniceSve->setChecked(true);
                UcitajDjelatnike();
            });
    }
    if (izvjestaj == Izvjestaj::EvidencijaOpciPodaci || izvjestaj == Izvjestaj::OstaleOsobe) {
        QWidget* o = grupa(QStringLiteral("Ostalo:"));
        // The general-data report cannot be shown without a valid date here, while the
        // other-persons report also accepts an empty or unreadable one; see Parametri.
        dtpDatumZakljucenjaEvidencije = datum(o, QStringLiteral("dtpDatumZakljucenjaEvidencije"),
                                              QStringLiteral("Datum zaključenja evidencije:"));
    }
    if (izvjestaj == Izvjestaj::EvidencijaOpciPodaci) {
        QWidget* m = grupa(QStringLiteral("Mogućnosti izvješća:"));
        cbDopunskiPodaciNaNovojStranici =
            new QCheckBox(QStringLiteral("Dopunski podaci na novoj stranici:"), m);
        cbDopunskiPodaciNaNovojStranici->setObjectName(QStringLiteral("cbDopunskiPodaciNaNovojStranici"));
        cbDopunskiPodaciNaNovojStranici->setChecked(true);
        static_cast<QFormLayout*>(m->layout())->addRow(cbDopunskiPodaciNaNovojStranici);
        // The position goes out as p.danPrijave: 0 for the contract day, 1 for blank and 2 for the
        // date typed in the edit below.
        rbDanPrijave =
            radija(QStringLiteral("Datum podnošenja prijave:"),
                   {{"rbDanPotvrdeUgovoraIstiKaoDanUgovora", "Isti kao dan izdavanja ugovora o radu"},
                    {"rbDanPotvrdeUgovoraPrazan", "Prazno, bez podatka"},
                    {"rbDanPotvrdeUgovoraDatum", "Datum:"}});
        // The radios are direct children of their group box, so the parent of the last one is the
        // group, and the edit lands right under its "Datum:" button.
        dtpDanPotvrdeUgovoraDatum = datum(static_cast<QWidget*>(rbDanPrijave.last()->parent()),
                                          QStringLiteral("dtpDanPotvrdeUgovoraDatum"), QString());
    }
    if (izvjestaj == Izvjestaj::RadnoVrijeme) {
        // Uses the same dtpDoDatuma pointer as the period reports, so FormShow fills it and
        // Parametri checks it without a special case; only the object name differs.
        dtpDoDatuma = datum(grupa(QStringLiteral("Ostalo:")), QStringLiteral("dtpDoDatumaZaposlenja"),
                            QStringLiteral("Do datuma zaposlenja:"));
        // editingFinished comes on Enter or on leaving the edit, so a half-typed date does not
        // reload the list at each key.
        framework::On(dtpDoDatuma, &QLineEdit::editingFinished, this, [this] { UcitajDjelatnike(); });
        QWidget* m = grupa(QStringLiteral("Mogućnosti ispisa:"));
        edtMjesec = new QLineEdit(m);
        edtMjesec->setObjectName(QStringLiteral("edtMjesec"));
        edtGodina = new QLineEdit(m);
        edtGodina->setObjectName(QStringLiteral("edtGodina"));
        static_cast<QFormLayout*>(m->layout())->addRow(QStringLiteral("Mjesec evidencije:"), edtMjesec);
        static_cast<QFormLayout*>(m->layout())->addRow(QStringLiteral("Godina evidencije:"), edtGodina);
    }
    auto* gumbi = new QHBoxLayout;
    auto* btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    auto* btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Order matters: the dates are set and the units opened before the employee list is loaded,
// because that load reads both. Setting a text from code does not emit editingFinished, so the
// list is loaded explicitly at the end.
void TfrmKadrovskaIspis::FormShow() {
    TfrmInheritForm::FormShow();
    const QDate danas = QDate::currentDate();
    switch (Vrsta) {
    case Izvjestaj::IstekUgovora:
    case Izvjestaj::Zaposlenja:
        // Opened on 14 May 2024, the period runs from 01.01.2024 to 14.05.2024.
        dtpOdDatuma->setText(TekstDatuma(QDate(danas.year(), 1, 1)));
        dtpDoDatuma->setText(TekstDatuma(danas));
        break;
    case Izvjestaj::JubilarneNagrade:
        // Covers the whole current year, so anniversaries still to come are included.
        dtpOdDatuma->setText(TekstDatuma(QDate(danas.year(), 1, 1)));
        dtpDoDatuma->setText(TekstDatuma(QDate(danas.year(), 12, 31)));
        break;
    case Izvjestaj::PopisDjece:
    case Izvjestaj::RadnoVrijeme:
        dtpDoDatuma->setText(TekstDatuma(danas));
        break;
    default:
        break;
    }
    if (dtpDatumZakljucenjaEvidencije)
        dtpDatumZakljucenjaEvidencije->setText(TekstDatuma(danas));
    if (dtpDanPotvrdeUgovoraDatum)
        dtpDanPotvrdeUgovoraDatum->setText(TekstDatuma(danas));
    if (edtMjesec) {
        edtMjesec->setText(QString::number(danas.month()));
        edtGodina->setText(QString::number(danas.year()));
    }
    qOrganizacijskeJedinice->Close();
    // The braces are stripped from a copy of the ID. NULLIF turns an empty ID into NULL, as
    // casting an empty text to uuid would fail; a comparison with NULL matches no row, so the list
    // is then empty.
    qOrganizacijskeJedinice->SQL.SetText(
        "SELECT ID, Naziv FROM OrganizacijskeJedinice WHERE RadnaOrganizacijaID = CAST(NULLIF(" +
        rtl::QuotedStr(QString(RadnaOrganizacijaID).remove('{').remove('}')) +
        ", '') AS uuid) ORDER BY Naziv");
    qOrganizacijskeJedinice->Open();
    leOrganizacijskaJedinica->clear();
    if (qDjelatnici)
        UcitajDjelatnike();
}

// Fills p step by step and stops at the first failed check, so after false p is only partly filled
// and must not be used. Although const, it moves the focus, rewrites the age edits and may move
// the row of the unit list.
bool TfrmKadrovskaIspis::Parametri(ParametriIzvjestaja& p) const {
    p.radnaOrganizacijaID = RadnaOrganizacijaID;
    ado::TADOQuery ro;
    ro.SetConnection(framework::shellHooks().connMain);
    ro.SQL.SetText("SELECT Naziv, Adresa, Mjesto, PorezniBroj AS OIB, ZiroRacun, Telefon, "
                   "KontaktOsobaZaPlace FROM RadneOrganizacije "
                   "WHERE ID = CAST(NULLIF(" +
                   rtl::QuotedStr(QString(RadnaOrganizacijaID).remove('{').remove('}')) + ", '') AS uuid)");
    ro.Open();
    // When no entity has this ID, the heading fields keep their defaults and the report is still
    // written.
    if (!ro.Eof()) {
        p.nazivRO = ro.FieldByName("Naziv").AsString();
        p.adresaRO = ro.FieldByName("Adresa").AsString();
        p.mjestoRO = ro.FieldByName("Mjesto").AsString();
        p.oibRO = ro.FieldByName("OIB").AsString();
        p.ziroRacunRO = ro.FieldByName("ZiroRacun").AsString();
        p.telefonRO = ro.FieldByName("Telefon").AsString();
        p.kontaktOsobaRO = ro.FieldByName("KontaktOsobaZaPlace").AsString();
    }
    // Choosing one unit without naming a known one ends the click rather than falling back to all
    // units.
    if (rbOrganizacijskeJediniceJedna->isChecked()) {
        if (!jedinicaOdabrana())
            return false;
        p.jedinicaID = qOrganizacijskeJedinice->FieldByName("ID").AsString();
        p.nazivJedinice = qOrganizacijskeJedinice->FieldByName("Naziv").AsString();
    }
    // Empty or unreadable dates end the click: the report has no period without them.
    for (QLineEdit* e : {dtpOdDatuma, dtpDoDatuma})
        if (e && !Dan(e).isValid()) {
            // Edits the report does not have are null and are skipped; of the others the first bad
            // one gets the focus.
            e->setFocus();
            return false;
        }
    p.odDatuma = Dan(dtpOdDatuma);
    p.doDatuma = Dan(dtpDoDatuma);
    // Also gives 0 for an empty list, which is what reports without such radios pass.
    auto oznaceni = [](const QList<QRadioButton*>& r) {
        for (int i = 0; i < r.size(); ++i)
            if (r[i]->isChecked())
                return i;
        return 0;
    };
    p.poredak = oznaceni(rbPoredak);
    p.triPoStranici = cbIspis && cbIspis->isChecked();
    // Z stands for the employed and N for the not employed; with neither radio checked the field
    // keeps its default.
    if (rbDjelatniciZaposleni && rbDjelatniciZaposleni->isChecked())
        p.zaposleni = QStringLiteral("Z");
    if (rbDjelatniciNezaposleni && rbDjelatniciNezaposleni->isChecked())
        p.zaposleni = QStringLiteral("N");
    // With rbPlaca checked the default of the structure stays. A report without the income choice
    // gets an empty kind.
    if (rbDrugiDohodak && rbDrugiDohodak->isChecked())
        p.vrstaDohotka = QStringLiteral("Drugi dohodak");
    else if (!rbPlaca)
        p.vrstaDohotka.clear();
    // toInt gives 0 for text that is not a number, so the values are written back to show the user
    // what the report really used: "abc" turns into 0.
    if (edtStarostOd) {
        p.starostOd = edtStarostOd->text().trimmed().toInt();
        p.starostDo = edtStarostDo->text().trimmed().toInt();
        edtStarostOd->setText(QString::number(p.starostOd));
        edtStarostDo->setText(QString::number(p.starostDo));
    }
    p.jubilej = oznaceni(rbJubilej) * 5;
    if (rbDjelatniciJedan && rbDjelatniciJedan->isChecked()) {
        // An opened list already has a current row, so the row alone does not prove a choice; the
        // surname must be filled in as well.
        if (lePrezime->text().isEmpty() || !qDjelatnici->Active() || qDjelatnici->IsEmpty())
            return false;
        p.djelatnikID = qDjelatnici->FieldByName("ID").AsString();
    }
    // The date travels both as typed text and as a parsed day. Only the general-data report
    // insists that the day is valid.
    if (dtpDatumZakljucenjaEvidencije) {
        p.datumZakljucenja = dtpDatumZakljucenjaEvidencije->text();
        p.danZakljucenja = Dan(dtpDatumZakljucenjaEvidencije);
        if (Vrsta == Izvjestaj::EvidencijaOpciPodaci && !p.danZakljucenja.isValid())
            return false;
    }
    // The check box, the registration radios and their date edit are created together, so testing
    // one pointer covers them all. The date goes out as typed, without being parsed.
    if (cbDopunskiPodaciNaNovojStranici) {
        p.dopunskiNaNovojStranici = cbDopunskiPodaciNaNovojStranici->isChecked();
        p.danPrijave = oznaceni(rbDanPrijave);
        p.datumPrijave = dtpDanPotvrdeUgovoraDatum->text();
    }
    if (edtMjesec) {
        p.mjesec = edtMjesec->text().trimmed();
        p.godina = edtGodina->text().trimmed();
    }
    return true;
}

// The unit is the one the edit shows: moving in the list and cancelling it moves the row but
// keeps the text, so the row is put back on the shown name (left alone when it already has it).
bool TfrmKadrovskaIspis::jedinicaOdabrana() const {
    const QString naziv = leOrganizacijskaJedinica->text();
    if (naziv.isEmpty() || !qOrganizacijskeJedinice->Active() || qOrganizacijskeJedinice->IsEmpty())
        return false;
    // Locate runs only when the current row has another name, and it moves the row on success.
    // After true, callers can therefore read ID and Naziv straight from the query.
    return qOrganizacijskeJedinice->FieldByName("Naziv").AsString() == naziv ||
           qOrganizacijskeJedinice->Locate(QStringLiteral("Naziv"), naziv);
}

// Rebuilds the list from the current radios and empties both names, since the employee chosen
// before may no longer be in it.
void TfrmKadrovskaIspis::UcitajDjelatnike() {
    if (!qDjelatnici)
        return;
    // Collects its own few values instead of calling Parametri, which would refuse while a unit or
    // a date is still incomplete; the list has to load even then.
    ParametriIzvjestaja p;
    p.radnaOrganizacijaID = RadnaOrganizacijaID;
    // While the one-unit radio is on but no known unit is named, the list is loaded without a
    // unit.
    if (rbOrganizacijskeJediniceJedna->isChecked() && jedinicaOdabrana())
        p.jedinicaID = qOrganizacijskeJedinice->FieldByName("ID").AsString();
    if (rbDjelatniciZaposleni && rbDjelatniciZaposleni->isChecked())
        p.zaposleni = QStringLiteral("Z");
    if (rbDjelatniciNezaposleni && rbDjelatniciNezaposleni->isChecked())
        p.zaposleni = QStringLiteral("N");
    p.vrstaDohotka = rbDrugiDohodak && rbDrugiDohodak->isChecked() ? QStringLiteral("Drugi dohodak")
                                                                   : QStringLiteral("Plaća");
    // A missing, empty or unreadable date counts as today, so the list can always be loaded;
    // Parametri is stricter and refuses such a date.
    p.doDatuma = Dan(dtpDoDatuma).isValid() ? Dan(dtpDoDatuma) : QDate::currentDate();
    skip_ = true;
    lePrezime->clear();
    leIme->clear();
    skip_ = false;
    qDjelatnici->Close();
    qDjelatnici->SQL.SetText(SqlDjelatnikaDijaloga(Vrsta, p));
    qDjelatnici->Open();
}

// A failed check ends the click silently, before anything is written, and leaves the dialog as it
// is.
void TfrmKadrovskaIspis::btnPrikaziClick() {
    ParametriIzvjestaja p;
    if (!Parametri(p))
        return;
    framework::HourglassCursor();
    try {
        NapisiIzvjestaj(*framework::shellHooks().connMain, Vrsta, p);
    } catch (...) {
        // Restores the cursor before passing the error on, so a failed report does not leave the
        // hourglass showing.
        framework::NormalCursor();
        throw;
    }
    // The records print without the viewer's page header and footer, the time sheet on 5 mm
    // margins.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, false);
        v && Zapis(Vrsta)) {
        // Skipped when no viewer comes back, as well as for the reports that are not records.
        v->FHeader.clear();
        v->FFooter = QStringLiteral(" ");
        // The margin is a text in inches: 5 mm / 25.4 = 0.19685.
        if (Vrsta == Izvjestaj::RadnoVrijeme)
            v->FMarginTop = v->FMarginBottom = QStringLiteral("0.19685");
    }
}

// The entity is passed as a function, not as a value, so it is asked for when a dialog is opened
// and not at registration; a change of entity in between is picked up.
void RegistrirajIzvjestaje(framework::FormRegistry& registar, QString (*ro)()) {
    // The lambda keeps its own copy of the table row, so it does not depend on the loop variable
    // once the loop has moved on.
    for (const OpisDijaloga& o : kDijalozi)
        registar.registerForm(o.klasa, [o, ro](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            return new TfrmKadrovskaIspis(owner, o.izvjestaj, QString::fromLatin1(o.klasa), ro());
        });
}

} // namespace payroll::hr
