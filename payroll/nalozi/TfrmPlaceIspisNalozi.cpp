/*
 * Lets the user turn finished runs into payment orders, printed as HUB-3 slips or written as one
 * SEPA file. The runs selected in the grid go to Pravila, which supplies the check lists;
 * btnPrikaziClick gathers the ticked items and options, has Pravila make the orders, and passes
 * them to the slip printing or through pisiXml to PisiSepaDatoteku. The constructor creates
 * widgets by kind and module, so later methods test pointers that some forms leave null. FormShow
 * then loads accounts, dates and user settings. The message identifier and file name are worked
 * out together and must be fresh before a file is written.
 */
#include "payroll/nalozi/TfrmPlaceIspisNalozi.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/nalozi/IspisNaloga.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/TextClean.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <tuple>

namespace payroll::nalozi {

namespace {

// The pointer is dereferenced directly, so the shell must have set connMain before a form is built
// or a function of this code is called.
ado::TADOConnection& Veza() {
    return *framework::shellHooks().connMain;
}

// Zero-based columns of grdObracun: the JOPPD mark that decides which runs may be merged, and the
// payout date copied to the execution date. The numbers must follow the column order of the grid;
// a column inserted before them shifts both.
constexpr int kJOPPD = 4, kIsplata = 6;
const char* const kFormatDatuma = "dd.MM.yyyy";

// Reads days and months with one digit or two, so it also takes the padded text that kFormatDatuma
// writes. A text that is no date gives an invalid QDate: the XML checks refuse it, while printed
// slips may go on without a date.
QDate Dan(const QLineEdit* e) {
    return QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy"));
}

// The title handed to the base dialog. The switch has no default on purpose of the enum: a
// compiler that warns about unhandled enumerators then points here when a kind is added, and the
// last return serves a value outside the enum.
QString Naslov(VrstaNaloga v) {
    switch (v) {
    case VrstaNaloga::Doprinosi:
        return QStringLiteral("Ispis naloga za plaćanje doprinosa");
    case VrstaNaloga::Porezi:
        return QStringLiteral("Ispis naloga za plaćanje poreza i prireza");
    case VrstaNaloga::Krediti:
        return QStringLiteral("Ispis naloga za plaćanje kredita");
    case VrstaNaloga::Obustave:
        return QStringLiteral("Ispis naloga za obustave");
    case VrstaNaloga::NetoPlaca:
        return QStringLiteral("Ispis naloga za plaćanje za banku");
    case VrstaNaloga::KrizniPorez:
        return QStringLiteral("Ispis naloga za plaćanje kriznog poreza");
    }
    return {};
}

// The default serves net pay and the crisis tax. The crisis tax never shows this label, because
// the constructor hides its list instead of adding a row for it.
QString NatpisListe(VrstaNaloga v) {
    switch (v) {
    case VrstaNaloga::Doprinosi:
        return QStringLiteral("Doprinosi:");
    case VrstaNaloga::Porezi:
        return QStringLiteral("Općine:");
    case VrstaNaloga::Krediti:
        return QStringLiteral("Kreditori:");
    case VrstaNaloga::Obustave:
        return QStringLiteral("Kreditori i djelatnici:");
    default:
        return QStringLiteral("Banke i djelatnici:");
    }
}

// The forms' captions as the main window shows them.
QString Natpis(VrstaNaloga v, bool place) {
    // Unlike Naslov this text depends on the module as well. Loans and the crisis tax have a
    // payroll caption alone, so place makes no difference to them. FormShow uses other captions
    // for the 2016 layout.
    switch (v) {
    case VrstaNaloga::Doprinosi:
        return place ? QStringLiteral("Plaće - Ispis naloga za plaćanje doprinosa")
                     : QStringLiteral("Drugi dohoci - Ispis naloga za plaćanje doprinosa");
    case VrstaNaloga::Porezi:
        return place ? QStringLiteral("Plaće - Ispis naloga za plaćanje poreza i prireza")
                     : QStringLiteral("Drugi dohoci - Ispis naloga za plaćanje poreza i prireza");
    case VrstaNaloga::Krediti:
        return QStringLiteral("Plaće - Ispis naloga za plaćanje kredita");
    case VrstaNaloga::Obustave:
        return place ? QStringLiteral("Plaće - Ispis naloga za obustave")
                     : QStringLiteral("Drugi dohoci - Ispis naloga za obustave");
    case VrstaNaloga::NetoPlaca:
        return place ? QStringLiteral("Plaće - Ispis naloga za plaćanje za banku")
                     : QStringLiteral("Drugi dohoci - Ispis naloga za plaćanje  za banku");
    case VrstaNaloga::KrizniPorez:
        return QStringLiteral("Plaće - Ispis naloga za plaćanje kriznog poreza");
    }
    return {};
}

// The object names of a form's check list and its two buttons.
QStringList ImenaListe(VrstaNaloga v, bool place) {
    // The positions matter: 0 is the list, 1 the button that marks everything, 2 the one that
    // unmarks it, and the constructor reads them by index. Each branch must therefore give three
    // names. The default serves net pay and the crisis tax, and the 2016 layout renames the list
    // once more in FormShow.
    switch (v) {
    case VrstaNaloga::Doprinosi:
        return place ? QStringList{"chklbDoprinosi", "btnOznaciSveDoprinose", "btnOdznaciSveDoprinose"}
                     : QStringList{"chklbDoprinosi", "btnOznaciSve", "btnOdznaciSve"};
    case VrstaNaloga::Porezi:
        return place ? QStringList{"chklbOpcine", "btnOznaciSveOpcine", "btnOdznaciSveOpcine"}
                     : QStringList{"chklbOpcine", "btnOznaciSve", "btnOdznaciSve"};
    case VrstaNaloga::Krediti:
        return {"chklbKrediti", "btnOznaciSveKredite", "btnOdznaciSveKredite"};
    case VrstaNaloga::Obustave:
        return place ? QStringList{"chklbObustave", "btnOznaciSveObustave", "btnOdznaciSveObustave"}
                     : QStringList{"chklbBanke", "btnOznaciSve", "btnOdznaciSve"};
    default:
        return place ? QStringList{"chklbBankeDjelatnici", "btnOznaciSve", "btnOdznaciSve"}
                     : QStringList{"chklbBanke", "btnOznaciSve", "btnOdznaciSve"};
    }
}

// The payroll help starts with this text; it differs from kSpajanje78 just in the length of the
// dash line, 58 against 78.
const QString kSpajanje58 =
    QStringLiteral("SPAJANJE OBRAČUNA\n") + QString(58, '-') +
    QStringLiteral("\nSpajanje obračuna možete obaviti samo za istu oznaku JOPPD obrasca.\n\n"
                   "Za izbor više obračuna držite tipku [Ctrl] i kliknite na željene obračune.");
const QString kSpajanje78 =
    QStringLiteral("SPAJANJE OBRAČUNA\n") + QString(78, '-') +
    QStringLiteral("\nSpajanje obračuna možete obaviti samo za istu oznaku JOPPD obrasca.\n\n"
                   "Za izbor više obračuna držite tipku [Ctrl] i kliknite na željene obračune.");

// The form's own help: how runs are merged and where the payees' data are kept.
QString Pomoc(VrstaNaloga v, bool place) {
    // Net pay and other income leave at the first return with the merging text alone, net pay with
    // its own line ends. Only payroll's remaining kinds reach the switch, where the place in the
    // menus that holds the payees' data is added. The default is thus left to the crisis tax,
    // whose information button the constructor hides.
    const QString azuriranje = "\n\nAŽURIRANJE PODATAKA ZA NALOGE\n" + QString(61, '-') +
                               QStringLiteral("\nAžuriranje općih podataka obavljate pod\n");
    if (!place || v == VrstaNaloga::NetoPlaca)
        return v == VrstaNaloga::NetoPlaca
                   ? QStringLiteral("SPAJANJE OBRAČUNA\r\n") + QString(78, '-') +
                         QStringLiteral("\r\nSpajanje obračuna možete obaviti samo za istu "
                                        "oznaku JOPPD obrasca.\r\n\r\nZa izbor više obračuna "
                                        "držite tipku [Ctrl] i kliknite na željene obračune.\r\n")
                   : kSpajanje78;
    switch (v) {
    case VrstaNaloga::Doprinosi:
        return kSpajanje58 + azuriranje + QStringLiteral("Matični podaci -> Djelatnici -> Osnovni doprinosi");
    case VrstaNaloga::Porezi:
        return kSpajanje58 + azuriranje +
               QStringLiteral("Matični podaci -> Djelatnici -> Općine [Plaće/Dr. doh.]");
    case VrstaNaloga::Krediti:
        return kSpajanje58 + azuriranje +
               QStringLiteral(
                   "Matični podaci -> Djelatnici [Krediti]\ni Matični podaci -> Djelatnici -> Kreditori");
    case VrstaNaloga::Obustave:
        return kSpajanje58 + azuriranje +
               QStringLiteral("Matični podaci -> Djelatnici -> Kreditori\ni Matični podaci -> Obustave");
    default:
        return {};
    }
}

} // namespace

// Gives the payroll wording whatever the module, so a caller for other income must use Pomoc with
// place false, as the information button does. Net pay gets a longer text here than from Pomoc: it
// adds where bank data are kept and when a payment code other than 100 and 110 is used.
QString PomocNaloga(VrstaNaloga v) {
    if (v != VrstaNaloga::NetoPlaca)
        return Pomoc(v, true);
    const QString spajanje = QStringLiteral("SPAJANJE OBRAČUNA\n") + QString(58, '-') +
                             QStringLiteral("\nSpajanje obračuna možete obaviti samo za istu oznaku JOPPD "
                                            "obrasca.\n\nZa izbor više obračuna držite tipku [Ctrl] i "
                                            "kliknite na željene obračune.");
    return spajanje + "\n\nAŽURIRANJE PODATAKA ZA NALOGE\n" + QString(61, '-') +
           QStringLiteral("\nAžuriranje općih podataka obavljate pod\nMatični podaci -> Djelatnici "
                          "[Banke/Računi]\ni Matični podaci -> Banke [Plaće]\n\nOZNAKA VRSTE OSOBNOG "
                          "PRIMANJA\n") +
           QString(61, '-') +
           QStringLiteral("\nOznake različite od 100 i 110 koriste se samo kada se drugi dohoci isplaćuju "
                          "zasebno.\nPrijevoz ili putni troškovi isplaćeni zajedno s plaćom ostaju pod "
                          "oznakom 100.");
}

namespace {

const QString kPomocHUB = QStringLiteral("SLANJE NALOGA NA E-MAIL I ISPIS NA DRUGOM MJESTU\n") +
                          QString(61, '-') +
                          QStringLiteral("\nAko HUB 3A naloge prenosite preko e-maila i ispisujete na drugom "
                                         "računalu, tada izaberite opciju \"Formiraj "
                                         "PDF\" i dobivenu PDF datoteku pošaljite na željeni e-mail.\n\nAko "
                                         "HUB 3A naloge želite formirati zajedno sa "
                                         "obrascem, tada uključite opciju \"HUB 3A za PDF formiraj sa "
                                         "obrascem\" [Program -> Moje postavke -> Nalozi za "
                                         "plaćanje -> Obrasci -> Razno]\n\nPrije ispisa isključiti dodatne "
                                         "postavke printera poput skaliranja, margina, "
                                         "zaglavlja, podnožja i dr.");
const QString kPomocBIC = QStringLiteral("BIC/SWIFT BANKE PLATITELJA:\n\nAžurira se u sekciji\nProgram -> "
                                         "Matični Podaci -> Poslovni subjekti -> Računi");
const QString kPomocRbr = QStringLiteral("REDNI BROJ DATOTEKE ZA TEKUĆI DATUM:\n\nAko se na isti datum "
                                         "podnosi više datoteka naloga,\nsvaka datoteka u "
                                         "svome nazivu mora imati drugi redni broj,\nbez obzira da li je na "
                                         "e-Poreznoj prošla ili nije.\nVidi dugme pomoći "
                                         "[?]");
// Shared by the help on the source code and the help on the file name. It must stay above
// kPomocIzvor: constants of one source file are initialised from top to bottom, and the next one
// copies this text.
const QString kIzvorTekst =
    QStringLiteral("Ako se plaćanje podnosi u jedinicu Fine ili putem e-plaćanja Fine,\nnaziv datoteke mora "
                   "sadržavati i oznaku "
                   "izvora dokumenta.\nFormat: UNggggmmddnnnnIzvor.xml gdje je Izvor jedna od oznaka:\n\n");
const QString kPomocIzvor =
    QStringLiteral("OZNAKA IZVORA DOKUMENTA:\n\n") + kIzvorTekst +
    QStringLiteral(
        "  300 - nalozi banaka za svoja plaćanja i za plaćanja na teret računa svojih klijenta\n"
        "  701 - nalozi klijenata inicirani putem servisa e-plaćanja Fine i na šalteru Fine\n"
        "  803 - elektronski nalozi koje inicira banka za plaćanja na teret transakcijskih računa\n"
        "  652 - elektronski medij koji podnosi HNB i MF RH za plaćanja putem HSVP\n"
        "  530 - nalozi vezani za kolekciju države\n"
        "  502 - nalozi javnih prihoda s posebnim kontrolama\n"
        "  520 - posebna obrada naloga za plaćanje");

// The suffix tells the modules apart, so loans of payroll give "NaloziZaKreditePL" and deductions
// of other income "NaloziZaObustaveDD". The 2016 layout does not come here: btnPrikaziClick names
// its PDF itself.
QString NazivPdf(VrstaNaloga v, bool place) {
    const QString s = place ? QStringLiteral("PL") : QStringLiteral("DD");
    switch (v) {
    case VrstaNaloga::Doprinosi:
        return "NaloziZaDoprinose" + s;
    case VrstaNaloga::Porezi:
        return "NaloziZaPorezIPrirez" + s;
    case VrstaNaloga::Krediti:
        return "NaloziZaKredite" + s;
    case VrstaNaloga::Obustave:
        return "NaloziZaObustave" + s;
    default:
        return {};
    }
}

int KorisnikID() {
    return framework::UidKorisnika(Veza());
}

QListWidget* Lista(QWidget* r, const QString& ime) {
    auto* l = new QListWidget(r);
    l->setObjectName(ime);
    return l;
}

// Replaces the content, so ticks set by the user are lost and each item starts with the state its
// StavkaListe carries. The signals are blocked because itemChanged of chklbSkupni runs
// popuniListu; without the blocker each added item would start another fill. The identifier goes
// under Qt::UserRole, where Oznaceni reads it back. An item built with the list as its parent is
// appended to that list and owned by it.
void Napuni(QListWidget* l, const QList<StavkaListe>& s) {
    const QSignalBlocker b(l);
    l->clear();
    for (const StavkaListe& x : s) {
        auto* i = new QListWidgetItem(x.Naziv, l);
        i->setData(Qt::UserRole, x.ID);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(x.Oznacena ? Qt::Checked : Qt::Unchecked);
    }
}

// Returns the identifiers of the ticked items in list order. A null list gives an empty result,
// which callers rely on, since chklbSkupni exists for net pay alone.
QStringList Oznaceni(const QListWidget* l) {
    QStringList r;
    for (int i = 0; l && i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            r << l->item(i)->data(Qt::UserRole).toString();
    return r;
}

} // namespace

namespace {

// A label whose click explains what its edit holds.
QLabel* NatpisPomoci(const QString& ime, const QString& natpis, const QString& pomoc, QWidget* roditelj) {
    // The "#" target leads nowhere; it only makes the caption a link, so that linkActivated is
    // emitted on a click. The caption is escaped because the label reads its text as markup. The
    // help text is captured by value, since the handler runs long after this function has
    // returned.
    auto* l = new QLabel("<a href=\"#\">" + natpis.toHtmlEscaped() + "</a>", roditelj);
    l->setObjectName(ime);
    framework::On(l, &QLabel::linkActivated, l, [pomoc] { framework::ShowMessage(pomoc); });
    return l;
}

} // namespace

// Creates the payment code, the description option and the two code choices that Opcije reads and
// Otvori resets, so it has to run before either. The widgets belong to roditelj through their
// parents; this object keeps just the pointers.
QWidget* PodaciNetoPlace::GradiOznake(QWidget* roditelj) {
    auto* w = new QWidget(roditelj);
    auto* l = new QVBoxLayout(w);
    auto* f = new QFormLayout;
    edtPlaceOznakaOsobnihPrimanja = new QLineEdit(QStringLiteral("100"), w);
    edtPlaceOznakaOsobnihPrimanja->setObjectName(QStringLiteral("edtPlaceOznakaOsobnihPrimanja"));
    edtPlaceOznakaOsobnihPrimanja->setMaxLength(21);
    f->addRow(NatpisPomoci(
                  QStringLiteral("labPlaceInicOznakaVrsteOsobnihPrimanja"),
                  QStringLiteral("Inicijalna oznaka vrste osobnih primanja:"),
                  QStringLiteral("Oznaka vrste osobnog primanja:\n\n"
                                 "- ako je među stavkama plaće oznaka 100, uzima se oznaka upisana ovdje,\n"
                                 "- ako je među stavkama oznaka 110, uzima se 110,\n"
                                 "- jedna stavka ili stavke iste oznake daju tu oznaku,\n"
                                 "- stavke različitih oznaka daju oznaku upisanu ovdje."),
                  w),
              edtPlaceOznakaOsobnihPrimanja);
    l->addLayout(f);
    cbPlaceOpisPlacanjaIzVrsteOsobnihPrimanja =
        new QCheckBox(QStringLiteral("Opis plaćanja iz vrste osobnih primanja"), w);
    cbPlaceOpisPlacanjaIzVrsteOsobnihPrimanja->setObjectName(
        QStringLiteral("cbPlaceOpisPlacanjaIzVrsteOsobnihPrimanja"));
    l->addWidget(cbPlaceOpisPlacanjaIzVrsteOsobnihPrimanja);
    // Adds one box with a fixed code and its alternative, and hands both buttons back through the
    // references. Each pair needs its own group box: radio buttons exclude one another within a
    // parent, so with a common parent a choice for 110 would clear the one for 120. The object
    // names come from the code: "110" gives rbPlaceVrstaOsobnogPrimanja110 and
    // rbPlaceVrstaOsobnogPrimanja110IzVrste.
    const auto grupa = [&](const QString& naslov, const QString& kod, const QString& natpis,
                           QRadioButton*& fiksna, QRadioButton*& izVrste) {
        auto* g = new QGroupBox(naslov, w);
        auto* lg = new QVBoxLayout(g);
        fiksna = new QRadioButton(natpis, g);
        fiksna->setObjectName("rbPlaceVrstaOsobnogPrimanja" + kod);
        fiksna->setChecked(true);
        izVrste = new QRadioButton(QStringLiteral("Uzmi šifru iz vrste osobnih primanja"), g);
        izVrste->setObjectName("rbPlaceVrstaOsobnogPrimanja" + kod + "IzVrste");
        lg->addWidget(fiksna);
        lg->addWidget(izVrste);
        l->addWidget(g);
    };
    grupa(QStringLiteral("Isplata na zaštićeni račun"), QStringLiteral("110"),
          QStringLiteral("Šifra vrste osobnog primanja 110"), rbPlaceVrstaOsobnogPrimanja110,
          rbPlaceVrstaOsobnogPrimanja110IzVrste);
    grupa(QStringLiteral("Isplata na redovan račun kod zaštićenog računa"), QStringLiteral("120"),
          QStringLiteral("Šifra vrste osobnog primanja 120"), rbPlaceVrstaOsobnogPrimanja120,
          rbPlaceVrstaOsobnogPrimanja120IzVrste);
    return w;
}

// Builds the garnishment box: the tick, the kind chosen by code or by name, and the OIB of the
// actual payer. The query of the kinds is prepared but not opened here; Otvori opens it when the
// form is shown.
QWidget* PodaciNetoPlace::GradiUstege(QWidget* roditelj) {
    auto* g = new QGroupBox(QStringLiteral("Podaci za ustege"), roditelj);
    g->setObjectName(QStringLiteral("gbPodaciZaUstege"));
    auto* f = new QFormLayout(g);
    cbPlaceUstega = new QCheckBox(QStringLiteral("Izabrani obračun predstavlja ustegu"), g);
    cbPlaceUstega->setObjectName(QStringLiteral("cbPlaceUstega"));
    f->addRow(cbPlaceUstega);
    // The two edits and the button get the raw pointer of this query, so the shared pointer must
    // live at least as long as they can be used.
    qPlaceNaloziVrsteUstega = std::make_shared<ado::TADOQuery>();
    qPlaceNaloziVrsteUstega->SetConnection(&Veza());
    qPlaceNaloziVrsteUstega->SQL.SetText(
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM NaloziVrsteUstega ORDER BY Oznaka"));
    lePlaceNaloziVrsteUstegaOznaka = new framework::TKWLookupEdit(g);
    lePlaceNaloziVrsteUstegaNaziv = new framework::TKWLookupEdit(g);
    lbPlaceNaloziVrsteUstega = new framework::TKWLookupButton(g);
    lePlaceNaloziVrsteUstegaOznaka->setObjectName(QStringLiteral("lePlaceNaloziVrsteUstegaOznaka"));
    lePlaceNaloziVrsteUstegaNaziv->setObjectName(QStringLiteral("lePlaceNaloziVrsteUstegaNaziv"));
    lbPlaceNaloziVrsteUstega->setObjectName(QStringLiteral("lbPlaceNaloziVrsteUstega"));
    lbPlaceNaloziVrsteUstega->setText(QStringLiteral("..."));
    // Sets up the edits as mirror images: the code edit has Oznaka as its own column and Naziv as
    // the second, the name edit the reverse, and each has the other as its Pair. A change of the
    // column names in the SELECT must be made here and on the button below too.
    for (const auto& [e, polje, drugo, par] :
         {std::tuple{lePlaceNaloziVrsteUstegaOznaka, "Oznaka", "Naziv", lePlaceNaloziVrsteUstegaNaziv},
          std::tuple{lePlaceNaloziVrsteUstegaNaziv, "Naziv", "Oznaka", lePlaceNaloziVrsteUstegaOznaka}}) {
        e->LookupDataSet = qPlaceNaloziVrsteUstega.get();
        e->LookupResultField = QString::fromLatin1(polje);
        e->LookupResultField2 = QString::fromLatin1(drugo);
        e->Pair = par;
    }
    lePlaceNaloziVrsteUstegaOznaka->setMaxLength(3);
    lbPlaceNaloziVrsteUstega->LookupDataSet = qPlaceNaloziVrsteUstega.get();
    lbPlaceNaloziVrsteUstega->LookupResultField = QStringLiteral("Oznaka");
    lbPlaceNaloziVrsteUstega->LookupResultField2 = QStringLiteral("Naziv");
    lbPlaceNaloziVrsteUstega->Edit1 = lePlaceNaloziVrsteUstegaOznaka;
    lbPlaceNaloziVrsteUstega->Edit2 = lePlaceNaloziVrsteUstegaNaziv;
    auto* red = new QHBoxLayout;
    red->addWidget(lePlaceNaloziVrsteUstegaOznaka, 1);
    red->addWidget(lePlaceNaloziVrsteUstegaNaziv, 4);
    red->addWidget(lbPlaceNaloziVrsteUstega);
    f->addRow(
        NatpisPomoci(QStringLiteral("labPlaceVrstaUstege"), QStringLiteral("Vrsta ustege:"),
                     QStringLiteral("OZNAKA VRSTE USTEGE:\n\nUpisuje se samo za vrstu naloga 5 (ustege). "
                                    "Zasad se zajednički nalog za ustegu može formirati samo kada je "
                                    "ustega obračunata zasebno za jednog djelatnika, a OIB stvarnog "
                                    "platitelja ustege (fizičke osobe) mora biti upisan."),
                     g),
        red);
    edtPlaceOibStvarnogUplatitelja = new QLineEdit(g);
    edtPlaceOibStvarnogUplatitelja->setObjectName(QStringLiteral("edtPlaceOibStvarnogUplatitelja"));
    // Eleven characters is the length of an OIB and the length Provjeri asks for.
    edtPlaceOibStvarnogUplatitelja->setMaxLength(11);
    f->addRow(QStringLiteral("OIB stvarnog platitelja ustege:"), edtPlaceOibStvarnogUplatitelja);
    return g;
}

// Run at each show of the form. The code goes back to 100, and the query is closed before it is
// opened so that kinds added since the last show appear. The query is null when GradiUstege was
// not called.
void PodaciNetoPlace::Otvori() {
    edtPlaceOznakaOsobnihPrimanja->setText(QStringLiteral("100"));
    if (qPlaceNaloziVrsteUstega) {
        qPlaceNaloziVrsteUstega->Close();
        qPlaceNaloziVrsteUstega->Open();
    }
}

// Not a pure check: without the garnishment tick it empties the three fields, so values left from
// an earlier choice do not travel into the orders, and reports nothing. With the tick it asks for
// an OIB of eleven characters and a kind, and can report both at once. The form calls it for XML
// files, not for printed slips.
void PodaciNetoPlace::Provjeri(const std::function<void(const QString&)>& razlog) {
    if (!cbPlaceUstega->isChecked()) {
        edtPlaceOibStvarnogUplatitelja->clear();
        lePlaceNaloziVrsteUstegaOznaka->clear();
        lePlaceNaloziVrsteUstegaNaziv->clear();
        return;
    }
    if (edtPlaceOibStvarnogUplatitelja->text().trimmed().size() != 11)
        razlog(QStringLiteral("- Označena je ustega! Provjerite OIB uplatitelja ustege."));
    if (lePlaceNaloziVrsteUstegaOznaka->text().trimmed().isEmpty())
        razlog(QStringLiteral("- Označena je ustega! Izaberite vrstu ustege."));
}

// Fills just the options kept by this object; btnPrikaziClick sets the others. It reads widgets of
// both GradiOznake and GradiUstege, so both must have run. A false sifra110 or sifra120 means that
// this part of the pay takes its code from the items instead of the fixed one.
void PodaciNetoPlace::Opcije(OpcijeNaloga& o) const {
    o.oznakaPrimanja = edtPlaceOznakaOsobnihPrimanja->text().trimmed();
    o.opisIzVrste = cbPlaceOpisPlacanjaIzVrsteOsobnihPrimanja->isChecked();
    o.sifra110 = rbPlaceVrstaOsobnogPrimanja110->isChecked();
    o.sifra120 = rbPlaceVrstaOsobnogPrimanja120->isChecked();
    o.ustega = cbPlaceUstega->isChecked();
    o.ustegaOznaka = lePlaceNaloziVrsteUstegaOznaka->text().trimmed();
    o.ustegaNaziv = lePlaceNaloziVrsteUstegaNaziv->text().trimmed();
}

// The tick decides, not the text: an OIB left in the field while the box is off does not reach the
// file. The result becomes the ultimate debtor's identifier of the payment block.
QString PodaciNetoPlace::StvarniUplatitelj() const {
    return cbPlaceUstega->isChecked() ? edtPlaceOibStvarnogUplatitelja->text().trimmed() : QString();
}

// The handlers capture this, so the filter object must outlive the box it builds; vlasnik is given
// as the context of the connections. The callback is copied into the handlers and runs after the
// choice has been stored, so it can already ask BankaID.
QWidget* FiltarBanaka::Gradi(QWidget* roditelj, QObject* vlasnik, const std::function<void()>& promijenjeno) {
    auto* banke = new QGroupBox(QStringLiteral("Banka djelatnika:"), roditelj);
    banke->setObjectName(QStringLiteral("gbPlaceBanke"));
    auto* lb = new QHBoxLayout(banke);
    rbPlaceBankeSve = new QRadioButton(QStringLiteral("Sve"), banke);
    rbPlaceBankeSve->setObjectName(QStringLiteral("rbPlaceBankeSve"));
    rbPlaceBankeSve->setChecked(true);
    rbPlaceBankeJedna = new QRadioButton(banke);
    rbPlaceBankeJedna->setObjectName(QStringLiteral("rbPlaceBankeJedna"));
    lePlaceBanke = new QComboBox(banke);
    lePlaceBanke->setObjectName(QStringLiteral("lePlaceBanke"));
    lb->addWidget(rbPlaceBankeSve);
    lb->addWidget(rbPlaceBankeJedna);
    lb->addWidget(lePlaceBanke, 1);
    // Going back to all banks clears the combo box with its signals blocked. Otherwise the index
    // change would run the handler below, which ticks the single-bank button again and would undo
    // the click.
    framework::On(rbPlaceBankeSve, &QRadioButton::clicked, vlasnik, [this, promijenjeno] {
        {
            const QSignalBlocker b(lePlaceBanke);
            lePlaceBanke->setCurrentIndex(-1);
        }
        promijenjeno();
    });
    // Choosing a single bank only moves the focus. The list is left alone until a bank is picked,
    // because there is nothing to filter by yet.
    framework::On(rbPlaceBankeJedna, &QRadioButton::clicked, vlasnik, [this] { lePlaceBanke->setFocus(); });
    // Picking a bank implies the single-bank choice, so the button is ticked first; promijenjeno
    // then refills the list with BankaID already giving the new bank.
    framework::On(lePlaceBanke, &QComboBox::currentIndexChanged, vlasnik, [this, promijenjeno] {
        {
            const QSignalBlocker b(rbPlaceBankeJedna);
            rbPlaceBankeJedna->setChecked(true);
        }
        promijenjeno();
    });
    return banke;
}

// Clearing, adding the first item and resetting the index would each emit currentIndexChanged, and
// the handler would then switch the filter to a single bank. Index -1 at the end leaves no bank
// picked, although adding the first item had made it current.
void FiltarBanaka::Napuni(const QList<StavkaListe>& banke) {
    const QSignalBlocker b(lePlaceBanke);
    lePlaceBanke->clear();
    for (const StavkaListe& s : banke)
        lePlaceBanke->addItem(s.Naziv, s.ID);
    lePlaceBanke->setCurrentIndex(-1);
}

// An empty result means no filter. It also comes when a single bank was asked for but none is
// picked, as index -1 has no data; BankaNijeOdabrana tells the two cases apart.
QString FiltarBanaka::BankaID() const {
    return rbPlaceBankeJedna->isChecked() ? lePlaceBanke->currentData().toString() : QString();
}

// True just for the half-made choice, so btnPrikaziClick can refuse it rather than treat it as all
// banks.
bool FiltarBanaka::BankaNijeOdabrana() const {
    return rbPlaceBankeJedna->isChecked() && lePlaceBanke->currentText().trimmed().isEmpty();
}

// Pravila is initialised before the body because its Place() decides, with vrsta, which controls
// are made. Controls that a form lacks are not created, which is why the methods below test
// pointers. Izgled2016 is not a parameter, so whatever depends on it waits for FormShow or is read
// when a handler runs.
TfrmPlaceIspisNalozi::TfrmPlaceIspisNalozi(QWidget* owner, const QString& modul, const QString& ro,
                                           VrstaNaloga vrsta)
    : TfrmPlaceIspisDijalog(owner, modul, Naslov(vrsta), ro,
                            Elementi{vrsta != VrstaNaloga::KrizniPorez, false, false, false}),
      Vrsta(vrsta), Pravila(Veza(), ro, modul) {
    setObjectName(QStringLiteral("TfrmPlaceIspisNalozi"));
    // The query display of the 2016 net-pay layout (switched on at its show): the net-pay order
    // query's statement to the clipboard, once.
    Pravila.PrikaziUpit = [this](VrstaNaloga v, bool lista, const QString& sql) {
        // List fills go through the same callback, so they are left out here and do not use up the
        // single display; the flag is cleared after the order query has been shown.
        if (!prikaziSqlText || lista || v != VrstaNaloga::NetoPlaca)
            return;
        QApplication::clipboard()->setText(sql);
        framework::ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
        prikaziSqlText = false;
    };
    const QStringList imena = ImenaListe(vrsta, Pravila.Place());
    auto* tabovi = new QTabWidget(this);
    tabovi->setObjectName(QStringLiteral("PageControl1"));
    glavni_->addWidget(tabovi);
    auto* osnovno = new QWidget(tabovi);
    auto* lo = new QFormLayout(osnovno);
    tabovi->addTab(osnovno, QStringLiteral("&Osnovno"));

    leRacunPlatitelja = new QComboBox(osnovno);
    // The net-pay and crisis-tax forms speak of the value date.
    const bool valuta = vrsta == VrstaNaloga::NetoPlaca || vrsta == VrstaNaloga::KrizniPorez;
    leRacunPlatitelja->setObjectName(valuta ? QStringLiteral("leRacun")
                                            : QStringLiteral("leRacunPlatitelja"));
    lo->addRow(valuta ? QStringLiteral("Račun:") : QStringLiteral("Račun platitelja:"), leRacunPlatitelja);
    dtpDatumIzvrsenja = new QLineEdit(osnovno);
    dtpDatumIzvrsenja->setObjectName(QStringLiteral("dtpDatumIzvrsenja"));
    lo->addRow(valuta ? QStringLiteral("Datum valute:") : QStringLiteral("Datum izvršenja:"),
               dtpDatumIzvrsenja);
    cbUkljuciIspisDatumaIzvrsenja = new QCheckBox(valuta ? QStringLiteral("uključi ispis datuma valute")
                                                         : QStringLiteral("uključi ispis datuma izvršenja"),
                                                  osnovno);
    cbUkljuciIspisDatumaIzvrsenja->setObjectName(valuta ? QStringLiteral("cbUkljuciIspisDatumaValute")
                                                        : QStringLiteral("cbUkljuciIspisDatumaIzvrsenja"));
    lo->addRow(cbUkljuciIspisDatumaIzvrsenja);
    if (vrsta == VrstaNaloga::Porezi) {
        cbOdvojeniNaloziZaPorezIPrirez =
            new QCheckBox(QStringLiteral("Odvojeni nalozi za porez i prirez:"), osnovno);
        cbOdvojeniNaloziZaPorezIPrirez->setObjectName(QStringLiteral("cbOdvojeniNaloziZaPorezIPrirez"));
        cbOdvojeniNaloziZaPorezIPrirez->setLayoutDirection(Qt::RightToLeft);
        lo->addRow(cbOdvojeniNaloziZaPorezIPrirez);
        // Splitting tax from surtax changes which items the list holds, so it is read again. The
        // clicked signal reacts to the user alone, not to setChecked from code.
        framework::On(cbOdvojeniNaloziZaPorezIPrirez, &QCheckBox::clicked, this, [this] { popuniListu(); });
    }
    // Only the net-pay form of other income offers this choice, and btnPrikaziClick reads it only
    // in the 2016 layout. For the other forms the three pointers are not set here, hence the tests
    // there.
    if (vrsta == VrstaNaloga::NetoPlaca && !Pravila.Place()) {
        auto* opis = new QGroupBox(QStringLiteral("Opis plaćanja:"), osnovno);
        opis->setObjectName(QStringLiteral("gbOpisPlacanja"));
        auto* lop = new QVBoxLayout(opis);
        rbOpisPlacanjaVrstaZarade = new QRadioButton(QStringLiteral("Vrsta zarade"), opis);
        rbOpisPlacanjaVrstaZarade->setObjectName(QStringLiteral("rbOpisPlacanjaVrstaZarade"));
        rbOpisPlacanjaVrstaZarade->setChecked(true);
        rbOpisPlacanjaVrstaOsobnogPrimanja = new QRadioButton(QStringLiteral("Vrsta osobnog primanja"), opis);
        rbOpisPlacanjaVrstaOsobnogPrimanja->setObjectName(
            QStringLiteral("rbOpisPlacanjaVrstaOsobnogPrimanja"));
        rbOpisPlacanjaDefaultTekst = new QRadioButton(QStringLiteral("Drugi dohodak za..."), opis);
        rbOpisPlacanjaDefaultTekst->setObjectName(QStringLiteral("rbOpisPlacanjaDefaultTekst"));
        lop->addWidget(rbOpisPlacanjaVrstaZarade);
        lop->addWidget(rbOpisPlacanjaVrstaOsobnogPrimanja);
        lop->addWidget(rbOpisPlacanjaDefaultTekst);
        lo->addRow(opis);
    }
    if (vrsta == VrstaNaloga::NetoPlaca) {
        chklbSkupni = Lista(osnovno, QStringLiteral("chklbSkupni"));
        lo->addRow(QStringLiteral("Skupni nalozi:"), chklbSkupni);
        // A bank paid with one aggregate order changes what the list below offers, so each tick
        // refills it. popuniListu recognises that the signal came from this list and leaves it as
        // the user set it.
        framework::On(chklbSkupni, &QListWidget::itemChanged, this, [this] { popuniListu(); });
    }
    chklbStavke = Lista(osnovno, imena[0]);
    // The crisis tax still gets the list object, just hidden and without a row. popuniListu and
    // oznaceni can then work on it without a special case.
    if (vrsta == VrstaNaloga::KrizniPorez)
        chklbStavke->hide();
    else
        lo->addRow(NatpisListe(vrsta), chklbStavke);
    auto* gumbiListe = new QHBoxLayout;
    auto* sve = new QPushButton(QStringLiteral("Označi sve"), osnovno);
    sve->setObjectName(imena[1]);
    auto* nista = new QPushButton(QStringLiteral("Odznači sve"), osnovno);
    nista->setObjectName(imena[2]);
    gumbiListe->addWidget(sve);
    gumbiListe->addWidget(nista);
    // The crisis tax's slip has no list to mark: its buttons stay hidden in the page's layout.
    lo->addRow(gumbiListe);
    if (vrsta == VrstaNaloga::KrizniPorez)
        sve->hide(), nista->hide();
    // Kept so that FormShow can hide single rows and change the labels of fields for the 2016
    // layout.
    osnovno_ = lo;
    // The bank filter exists for payroll's net pay alone. A null gbBanke_ therefore tells
    // popuniListu and btnPrikaziClick that there is no bank to filter by or to check.
    if (vrsta == VrstaNaloga::NetoPlaca && Pravila.Place()) {
        gbBanke_ = Banke.Gradi(osnovno, this, [this] { popuniListu(); });
        lo->addRow(gbBanke_);
    }
    // Works on chklbStavke alone; the aggregate banks keep their ticks. No handler is connected
    // here to that list's itemChanged, so marking many items starts no refill.
    const auto sviOznaci = [this](bool da) {
        for (int i = 0; i < chklbStavke->count(); ++i)
            chklbStavke->item(i)->setCheckState(da ? Qt::Checked : Qt::Unchecked);
    };
    framework::On(sve, &QPushButton::clicked, this, [sviOznaci] { sviOznaci(true); });
    framework::On(nista, &QPushButton::clicked, this, [sviOznaci] { sviOznaci(false); });

    auto* hub = new QGroupBox(QStringLiteral("Ispis na obrazac:"), osnovno);
    hub->setObjectName(QStringLiteral("gbIspisNaObrazac"));
    auto* lh = new QVBoxLayout(hub);
    rbHUB3 = new QRadioButton(QStringLiteral("&HUB 3"), hub);
    rbHUB3->setObjectName(QStringLiteral("rbHUB3"));
    rbHUB3_1plus1 = new QRadioButton(QStringLiteral("&HUB 3 1+1"), hub);
    rbHUB3_1plus1->setObjectName(QStringLiteral("rbHUB3_1plus1"));
    rbHUB3A = new QRadioButton(QStringLiteral("H&UB 3A"), hub);
    rbHUB3A->setObjectName(QStringLiteral("rbHUB3A"));
    // The starting choice; PostaviIspisKorisnika replaces it at the show when the user has a
    // layout set, and leaves it otherwise.
    rbHUB3_1plus1->setChecked(true);
    cbFormirajPDF = new QCheckBox(QStringLiteral("Formiraj PDF"), hub);
    cbFormirajPDF->setObjectName(QStringLiteral("cbFormirajPDF"));
    cbFormirajPdfSaMaskom = new QCheckBox(QStringLiteral("PDF s maskom"), hub);
    cbFormirajPdfSaMaskom->setObjectName(QStringLiteral("cbFormirajPdfSaMaskom"));
    cbIspisi2DBarkod = new QCheckBox(QStringLiteral("Ispiši 2D barkod"), hub);
    cbIspisi2DBarkod->setObjectName(QStringLiteral("cbIspisi2DBarkod"));
    for (QWidget* w : std::initializer_list<QWidget*>{rbHUB3, rbHUB3_1plus1, rbHUB3A, cbFormirajPDF,
                                                      cbFormirajPdfSaMaskom, cbIspisi2DBarkod})
        lh->addWidget(w);
    auto* btnHelpHUB = new QPushButton(QStringLiteral("?"), hub);
    btnHelpHUB->setObjectName(QStringLiteral("btnHelpHUB"));
    lh->addWidget(btnHelpHUB);
    framework::On(btnHelpHUB, &QPushButton::clicked, this, [] { framework::ShowMessage(kPomocHUB); });
    lo->addRow(hub);

    // The crisis tax has no XML page, so its tick, edits and file name do not exist. The tests of
    // cbFormirajXmlDatoteku, edtDatotekaNazivXML and edtIBANPlatiteljaXml elsewhere depend on
    // this.
    if (vrsta != VrstaNaloga::KrizniPorez) {
        auto* xml = new QWidget(tabovi);
        auto* lx = new QFormLayout(xml);
        tabovi->addTab(xml, QStringLiteral("XML datoteka"));
        cbFormirajXmlDatoteku = new QCheckBox(QStringLiteral("FORMIRAJ XML DATOTEKU"), xml);
        cbFormirajXmlDatoteku->setObjectName(QStringLiteral("cbFormirajXmlDatoteku"));
        lx->addRow(cbFormirajXmlDatoteku);
        lx->addRow(new QLabel(QStringLiteral("Parametri za XML datoteku"), xml));
        // Makes an edit with its row and returns it for the code that fills it. A disabled edit
        // only shows a value kept elsewhere: the IBAN and BIC of the file come from the data of
        // the chosen account, the OIB from the payer's record and the date from the first page.
        // The limits follow the values: 11 characters for an OIB or a long BIC, 21 for a Croatian
        // IBAN, 3 for a currency code.
        const auto edit = [&](const QString& ime, const QString& natpis, int najvise, bool omogucen) {
            auto* e = new QLineEdit(xml);
            e->setObjectName(ime);
            e->setMaxLength(najvise);
            e->setEnabled(omogucen);
            lx->addRow(natpis, e);
            return e;
        };
        auto* datumXml =
            edit(QStringLiteral("dtpDatumIzvrsenjaXml"), QStringLiteral("Datum izvršenja:"), 10, false);
        // The copy runs one way, from the first page to this disabled field. The date that is
        // checked and written is read from dtpDatumIzvrsenja.
        framework::On(dtpDatumIzvrsenja, &QLineEdit::textChanged, this,
                      [this, datumXml] { datumXml->setText(dtpDatumIzvrsenja->text()); });
        edtOIBPlatiteljaXml =
            edit(QStringLiteral("edtOIBPlatiteljaXml"), QStringLiteral("OIB platitelja:"), 11, false);
        edtIBANPlatiteljaXml =
            edit(QStringLiteral("edtIBANPlatiteljaXml"), QStringLiteral("IBAN platitelja:"), 21, false);
        edtBICBankePlatiteljaXml = edit(QStringLiteral("edtBICBankePlatiteljaXml"),
                                        QStringLiteral("BIC banke platitelja:"), 11, false);
        edtValutaPlacanjaXml = edit(QStringLiteral("edtValutaPlacanjaXml"),
                                    QStringLiteral("Valuta plaćanja:"), 3, !Pravila.Place());
        // The choice becomes the batch booking mark of the file: "false" when each amount is
        // debited, "true" for one total. It also decides whether the category purpose is written
        // in the payment block.
        rbNacinTerecenjaPojedinacnoXML =
            new QRadioButton(QStringLiteral("Terete se pojedinačni iznosi"), xml);
        rbNacinTerecenjaPojedinacnoXML->setObjectName(QStringLiteral("rbNacinTerecenjaPojedinacnoXML"));
        rbNacinTerecenjaPojedinacnoXML->setChecked(true);
        rbNacinTerecenjaUkupnoXML = new QRadioButton(QStringLiteral("Tereti se ukupan iznos"), xml);
        rbNacinTerecenjaUkupnoXML->setObjectName(QStringLiteral("rbNacinTerecenjaUkupnoXML"));
        lx->addRow(QStringLiteral("Način terećenja računa platitelja"), rbNacinTerecenjaPojedinacnoXML);
        lx->addRow(QString(), rbNacinTerecenjaUkupnoXML);
        // tabovi_ is set only in this branch, and later code uses it as the test for payroll's
        // net-pay form. The garnishment box and the additional page belong together with it;
        // FormShow shows both just for the 2016 layout.
        if (vrsta == VrstaNaloga::NetoPlaca && Pravila.Place()) {
            gbUstege_ = Neto.GradiUstege(xml);
            lx->addRow(gbUstege_);
            tsDodatno_ = new QWidget(tabovi);
            auto* ld = new QFormLayout(tsDodatno_);
            // This text is compared literally in pisiXml to tell the standard description from one
            // the user wrote, and FormShow sets it again. A change has to be made in the three
            // places at once.
            edtPlaceOpisPrimatelja = new QLineEdit(QStringLiteral("Placa za"), tsDodatno_);
            edtPlaceOpisPrimatelja->setObjectName(QStringLiteral("edtPlaceOpisPrimatelja"));
            edtPlaceOpisPrimatelja->setMaxLength(21);
            ld->addRow(QStringLiteral("Inicijalni opis primatelja:"), edtPlaceOpisPrimatelja);
            ld->addRow(Neto.GradiOznake(tsDodatno_));
            tabovi_ = tabovi;
            tabovi->addTab(tsDodatno_, QStringLiteral("Dodatno"));
        }
        lx->addRow(new QLabel(QStringLiteral("Naziv XML datoteke"), xml));
        seRedniBrojDatotekeXML = new QSpinBox(xml);
        seRedniBrojDatotekeXML->setObjectName(QStringLiteral("seRedniBrojDatotekeXML"));
        // The number takes four digits in the file name, so 9999 is the last one that fits;
        // SljedeciNazivXML stops at the same limit.
        seRedniBrojDatotekeXML->setRange(1, 9999);
        lx->addRow(QStringLiteral("Redni broj datoteke za tekući datum:"), seRedniBrojDatotekeXML);
        cbIzvorDokumentaXML = new QComboBox(xml);
        cbIzvorDokumentaXML->setObjectName(QStringLiteral("cbIzvorDokumentaXML"));
        // The first three characters of an item are the code that goes into the file name, so a
        // new item must begin with its three-digit code. The empty item has to stay first, since
        // index 0 means that no code is written.
        cbIzvorDokumentaXML->addItems(
            {QString(),
             QStringLiteral(
                 "300 - nalozi banaka za svoja plaćanja i za plaćanja na teret računa svojih klijenta"),
             QStringLiteral(
                 "701 - nalozi klijenata inicirani putem servisa e-plaćanja Fine i na šalteru jedinica Fine"),
             QStringLiteral(
                 "803 - elektronski nalozi koje inicira banka za plaćanja na teret transakcijskih računa "
                 "svojih klijenta"),
             QStringLiteral(
                 "652 - elektronski medij koji podnosi HNB i Ministarstvo financija za plaćanja putem HSVP"),
             QStringLiteral("530 - nalozi vezani za kolekciju države"),
             QStringLiteral("502 - nalozi javnih prihoda s posebnim kontrolama"),
             QStringLiteral("520 - posebna obrada naloga za plaćanje")});
        lx->addRow(QStringLiteral("Oznaka izvora dokumenta ako se podnosi preko Fine:"), cbIzvorDokumentaXML);
        cbUpisiSifruNamjene = new QCheckBox(QStringLiteral("Uključi upis Šifre namjene:"), xml);
        cbUpisiSifruNamjene->setObjectName(QStringLiteral("cbUpisiSifruNamjene"));
        // Salary orders carry their purpose code SALA unless the user takes it off.
        cbUpisiSifruNamjene->setChecked(vrsta == VrstaNaloga::NetoPlaca);
        lx->addRow(cbUpisiSifruNamjene);
        edtSifraNamjene = edit(QStringLiteral("edtSifraNamjene"), QStringLiteral("Šifra namjene:"), 11, true);
        // Loans start with ANNI, net pay with SALA and the rest with OTHR. For contributions and
        // taxes the field is then disabled, which leaves their code fixed; the other kinds may
        // change it.
        edtSifraNamjene->setText(vrsta == VrstaNaloga::Krediti     ? QStringLiteral("ANNI")
                                 : vrsta == VrstaNaloga::NetoPlaca ? QStringLiteral("SALA")
                                                                   : QStringLiteral("OTHR"));
        if (vrsta == VrstaNaloga::Doprinosi || vrsta == VrstaNaloga::Porezi)
            edtSifraNamjene->setEnabled(false);
        edtDatotekaNazivXML =
            edit(QStringLiteral("edtDatotekaNazivXML"), QStringLiteral("Naziv datoteke:"), 100, true);
        // Just a beginning; NazivDatotekeXML puts the full name here at the show. On its own it
        // would be refused, as ProvjeriDatotekuXML asks for at least 14 characters.
        edtDatotekaNazivXML->setText(QStringLiteral("UN"));
        edtDatotekaExtXML =
            edit(QStringLiteral("edtDatotekaExtXML"), QStringLiteral("Ekstenzija:"), 3, false);
        edtDatotekaExtXML->setText(QStringLiteral("xml"));
        // Adds a flat button with a fixed help text. The text is copied into the handler because
        // the parameter is gone by the time of a click.
        const auto pomoc = [&](const char* ime, const QString& natpis, const QString& tekst) {
            auto* b = new QPushButton(natpis, xml);
            b->setObjectName(QString::fromLatin1(ime));
            b->setFlat(true);
            lx->addRow(b);
            framework::On(b, &QPushButton::clicked, this, [tekst] { framework::ShowMessage(tekst); });
        };
        pomoc("labXMLBic", QStringLiteral("BIC banke platitelja: ?"), kPomocBIC);
        pomoc("labXMLRbrDatoteke", QStringLiteral("Redni broj datoteke za tekući datum: ?"), kPomocRbr);
        pomoc("labXMLOznakaIzvora", QStringLiteral("Oznaka izvora dokumenta ako se podnosi preko Fine: ?"),
              kPomocIzvor);
        pomoc(
            "btnPomocNazivDatotekeXML", QStringLiteral("?"),
            QStringLiteral(
                "NAZIV DATOTEKE NALOGA:\n\nPreporučeni naziv datoteke je UNggggmmddnnnn.xml\n- UN - "
                "unificirani izraz\n- ggggmmdd - godina, mjesec i dan formiranja datoteke\n- nnnn - "
                "redni broj datoteke za taj datum (0001 - 9999)\n\n") +
                kIzvorTekst + cbIzvorDokumentaXML->itemText(1).prepend("  ") + "\n" + [this] {
                    // Runs at once while the help text is put together and lists the source codes
                    // straight from the combo box, so help and choice cannot differ. It begins at
                    // 2: item 0 is empty and item 1 has been added just before. The combo box must
                    // already be filled at this point.
                    QStringList l;
                    for (int i = 2; i < cbIzvorDokumentaXML->count(); ++i)
                        l << "  " + cbIzvorDokumentaXML->itemText(i);
                    return l.join('\n');
                }());
        auto* mapa = new QPushButton(QStringLiteral("Otvori mapu s datotekama"), xml);
        mapa->setObjectName(QStringLiteral("btnOtvoriMapuDatotekaXML"));
        lx->addRow(mapa);
        framework::On(mapa, &QPushButton::clicked, this, [this] { btnOtvoriMapuDatotekaXMLClick(); });
        // Both handlers work out the name again. SljedeciNazivXML writes into this same spin box
        // but blocks its signals, so the handler does not call itself.
        framework::On(seRedniBrojDatotekeXML, &QSpinBox::valueChanged, this, [this] { NazivDatotekeXML(); });
        framework::On(cbIzvorDokumentaXML, &QComboBox::currentIndexChanged, this,
                      [this] { NazivDatotekeXML(); });
    }
    framework::On(leRacunPlatitelja, &QComboBox::currentIndexChanged, this,
                  [this] { leRacunPlatiteljaChange(); });
    auto* btnInfo = new QPushButton(QStringLiteral("Korisne informacije ..."), this);
    btnInfo->setObjectName(QString::fromLatin1(vrsta == VrstaNaloga::Doprinosi  ? "btnInfoDoprinosi"
                                               : vrsta == VrstaNaloga::Krediti  ? "btnInfoKrediti"
                                               : vrsta == VrstaNaloga::Obustave ? "btnInfoObustave"
                                               : vrsta == VrstaNaloga::Porezi   ? "btnHelpObracun"
                                                                                : "btnInfo"));
    glavni_->addWidget(btnInfo);
    if (vrsta == VrstaNaloga::KrizniPorez)
        btnInfo->hide();
    framework::On(btnInfo, &QPushButton::clicked, this, [this] {
        // The 2016 layout of payroll shows the net-pay page's box of the combined form.
        framework::ShowMessage(Izgled2016 && Pravila.Place() ? PomocNaloga(Vrsta)
                                                             : Pomoc(Vrsta, Pravila.Place()));
    });
    dodajGumbe();
    // Each change of the selection goes through oznaciObracune, which drops runs that cannot be
    // merged and then calls obracunPromijenjen.
    framework::On(grdObracun->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                  [this] { oznaciObracune(); });
}

// Loads what comes from the database and adapts the controls to Izgled2016. The order matters: the
// run selection goes to Pravila before the lists are read, and the execution date is settled
// before the currency is looked up for it. Since the form may be shown again, each step has to
// bear repeating.
void TfrmPlaceIspisNalozi::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    SetCaption(!Izgled2016 ? Natpis(Vrsta, Pravila.Place())
               : Pravila.Place()
                   ? QStringLiteral("Plaće - Ispis naloga za neto plaću")
                   : QStringLiteral("Drugi dohoci - Ispis naloga za plaćanje  za druge dohotke"));
    // Today's date is the fallback; obracunPromijenjen replaces it with the payout date when a run
    // is current in the grid.
    dtpDatumIzvrsenja->setText(QDate::currentDate().toString(QString::fromLatin1(kFormatDatuma)));
    // Must be set before the call below, because payroll's list is filled there only while this
    // flag holds.
    popunjavajListe = true;
    obracunPromijenjen();
    const Platitelj p = Pravila.CitajPlatitelja();
    {
        // Clearing and adding would report passing selections to leRacunPlatiteljaChange. The
        // signals stay blocked until the final account is chosen, and the signal is then emitted
        // once by hand so that the IBAN and BIC fields are filled.
        const QSignalBlocker b(leRacunPlatitelja);
        leRacunPlatitelja->clear();
        int glavni = -1;
        for (const RacunPlatitelja& r : Pravila.Racuni()) {
            // The count before the item is added is the index it will get. The test of glavni
            // keeps the first main account if several are marked so.
            if (r.Glavni && glavni < 0)
                glavni = leRacunPlatitelja->count();
            // The data is a pair whose positions are fixed: 0 the IBAN, 1 the SWIFT code.
            // leRacunPlatiteljaChange, ProvjeriDatotekuXML and pisiXml read them by index.
            leRacunPlatitelja->addItem(r.Broj, QStringList{r.Broj, r.SWIFT});
        }
        // Payroll starts with the main account. Other income, or payroll without a main account,
        // starts with the first one, and with no accounts nothing is selected, which
        // btnPrikaziClick refuses.
        leRacunPlatitelja->setCurrentIndex(Pravila.Place() && glavni >= 0   ? glavni
                                           : leRacunPlatitelja->count() > 0 ? 0
                                                                            : -1);
    }
    emit leRacunPlatitelja->currentIndexChanged(leRacunPlatitelja->currentIndex());
    cbUkljuciIspisDatumaIzvrsenja->setChecked(p.InicijaliziratiDatume);
    if (edtOIBPlatiteljaXml)
        edtOIBPlatiteljaXml->setText(p.OIB);
    if (edtValutaPlacanjaXml)
        edtValutaPlacanjaXml->setText(
            funkcije::OznakaDomaceValute(Veza(), QDateTime(Dan(dtpDatumIzvrsenja), QTime())));
    PostaviIspisKorisnika(rbHUB3, rbHUB3_1plus1, rbHUB3A, cbFormirajPDF, cbFormirajPdfSaMaskom,
                          cbIspisi2DBarkod);
    if (Vrsta == VrstaNaloga::NetoPlaca) {
        // The 2016 layout pays each employee (no aggregate orders to banks), payroll's of every
        // bank or of one, from the payer's account on the execution date.
        osnovno_->setRowVisible(chklbSkupni, !Izgled2016);
        if (gbBanke_) {
            osnovno_->setRowVisible(gbBanke_, Izgled2016);
            Banke.Napuni(Pravila.Banke());
        }
        if (Izgled2016) {
            if (Pravila.Place())
                prikazNaKlik_ = PrikazNaKlik::DvostrukiKlik;
            // Found by name, and that makes a second show harmless: payroll has renamed the button
            // and other income has deleted it, so the search gives null and no second "?" is
            // added.
            auto* info = findChild<QPushButton*>(QStringLiteral("btnInfo"));
            if (info && Pravila.Place())
                info->setObjectName(QStringLiteral("btnInfoPlace"));
            // Other income tells only how runs are merged, by a "?" beside them.
            if (info && !Pravila.Place()) {
                auto* pomoc = new QPushButton(QStringLiteral("?"), grdObracun->parentWidget());
                pomoc->setObjectName(QStringLiteral("btnHelpObracun"));
                grdObracun->parentWidget()->layout()->addWidget(pomoc);
                framework::On(pomoc, &QPushButton::clicked, this,
                              [this] { framework::ShowMessage(Pomoc(Vrsta, false)); });
                delete info;
            }
            // Renames a control and, when its row has a label, the label too. The constructor gave
            // the net-pay form the names and wording of the value date; here they become those of
            // the payer's account, the execution date and the employees.
            const auto natpis = [this](QWidget* polje, const char* ime, const QString& tekst) {
                polje->setObjectName(QString::fromLatin1(ime));
                if (auto* l = qobject_cast<QLabel*>(osnovno_->labelForField(polje)))
                    l->setText(tekst);
            };
            natpis(leRacunPlatitelja, "leRacunPlatitelja", QStringLiteral("Račun platitelja:"));
            natpis(dtpDatumIzvrsenja, "dtpDatumIzvrsenja", QStringLiteral("Datum izvršenja:"));
            natpis(chklbStavke, Pravila.Place() ? "chklbPlaceDjelatnici" : "chklbDjelatnici",
                   QStringLiteral("Djelatnici:"));
            cbUkljuciIspisDatumaIzvrsenja->setObjectName(QStringLiteral("cbUkljuciIspisDatumaIzvrsenja"));
            cbUkljuciIspisDatumaIzvrsenja->setText(QStringLiteral("uključi ispis datuma izvršenja"));
        }
        // The list was first filled by obracunPromijenjen, before Banke was loaded again and its
        // choice reset. This second fill brings the list in line with the filter, and for the
        // other layout reads the aggregate banks again.
        popuniListu();
    }
    if (tabovi_) {
        // The payment codes and garnishments belong to the 2016 layout's orders per employee.
        tabovi_->setTabVisible(tabovi_->indexOf(tsDodatno_), Izgled2016);
        gbUstege_->setVisible(Izgled2016);
        edtPlaceOpisPrimatelja->setText(QStringLiteral("Placa za"));
        Neto.Otvori();
    }
    NazivDatotekeXML();
}

// Works out the file name again each time the window becomes active, as a file written meanwhile
// from elsewhere may have taken the proposed number.
void TfrmPlaceIspisNalozi::FormActivate() {
    TfrmPlaceIspisDijalog::FormActivate();
    NazivDatotekeXML();
}

// Pravila must learn of the runs first, because the lists read afterwards come from its selection.
// More than one selected row means merging, and the current run then stands for those with its
// JOPPD mark. Without a current row the execution date stays as it was.
void TfrmPlaceIspisNalozi::obracunPromijenjen() {
    Pravila.OdaberiObracune(TekuciObracun(), OdabraniObracuni().size() > 1);
    // Other income reads its list at each change. Payroll does so only while popunjavajListe
    // holds, so that the ticks survive when oznaciObracune has just dropped a run from a merged
    // selection.
    if (popunjavajListe || !Pravila.Place())
        popuniListu();
    const int r = grdObracun->currentRow();
    if (r >= 0 && grdObracun->item(r, kIsplata))
        dtpDatumIzvrsenja->setText(grdObracun->item(r, kIsplata)->text());
}

void TfrmPlaceIspisNalozi::popuniListu() {
    if (Izgled2016 && Vrsta == VrstaNaloga::NetoPlaca) {
        // Every employee of the run selection, with a bank or not (those without one are warned of
        // and paid all the same); payroll's by the bank chosen.
        Napuni(chklbStavke, Pravila.DjelatniciBanke(gbBanke_ ? Banke.BankaID() : QString()));
        return;
    }
    // The aggregate list is read again unless its own itemChanged brought us here; a refill would
    // then undo the tick just made, since Napuni sets the ticks to their starting state.
    if (chklbSkupni && sender() != chklbSkupni)
        Napuni(chklbSkupni, Pravila.SkupneBanke());
    // Has to come after the aggregate list is settled, because the banks ticked there are passed
    // on. For the other kinds that list is null and Oznaceni gives an empty list.
    Napuni(chklbStavke,
           Pravila.Lista(Vrsta, cbOdvojeniNaloziZaPorezIPrirez && cbOdvojeniNaloziZaPorezIPrirez->isChecked(),
                         Oznaceni(chklbSkupni)));
}

// Keeps a merged selection within one JOPPD mark, with the current row as the measure. If the rows
// carry 24060, 24060 and 24091 and the first is current, the third is deselected and two runs
// remain. With fewer than two rows there is nothing to compare.
void TfrmPlaceIspisNalozi::oznaciObracune() {
    const QModelIndexList redovi = grdObracun->selectionModel()->selectedRows();
    if (redovi.size() < 2) {
        obracunPromijenjen();
        return;
    }
    const int tekuci = grdObracun->currentRow();
    // Without a current row, or with an empty mark in it, the mark is empty and the loop below
    // drops the other runs: runs without a mark cannot be merged.
    const QString oznaka = tekuci >= 0 && grdObracun->item(tekuci, kJOPPD)
                               ? grdObracun->item(tekuci, kJOPPD)->text()
                               : QString();
    bool odznaceno = false;
    {
        // Deselecting would emit selectionChanged and lead back into this method, so the model's
        // signals are blocked. The view does not hear of the changes either, and that is why its
        // viewport is repainted by hand after the loop.
        const QSignalBlocker b(grdObracun->selectionModel());
        for (const QModelIndex& i : redovi) {
            if (i.row() == tekuci)
                continue;
            if (oznaka.isEmpty() || grdObracun->item(i.row(), kJOPPD)->text() != oznaka) {
                grdObracun->selectionModel()->select(i, QItemSelectionModel::Deselect |
                                                            QItemSelectionModel::Rows);
                odznaceno = true;
            }
        }
    }
    grdObracun->viewport()->update();
    // When a run was dropped, payroll's list keeps its content and ticks; obracunPromijenjen reads
    // the flag right after this.
    popunjavajListe = !odznaceno;
    obracunPromijenjen();
}

// The entity's own folder is used when its path is longer than two characters, so that a bare
// drive such as "C:" does not count, and when it exists. Callers append the file name directly to
// the result, so the path has to end with a separator; one is added here if it is missing.
QString TfrmPlaceIspisNalozi::MapaXML() const {
    const Platitelj p = Pravila.CitajPlatitelja();
    QString e = p.PutanjaObrazaca.trimmed();
    if (e.size() > 2 && QDir(e).exists())
        return e.endsWith('/') || e.endsWith('\\') ? e : e + "/";
    // The data folder's XML folder, where the other statutory files go.
    return framework::izvjestaj::reportEnvironment().xmlFolder();
}

// Proposes the file name and sets msgId_ with it. Both come from one call, so the identifier
// inside the file agrees with the number in the name. Whatever was typed into the name field is
// replaced. The crisis tax has no such field and leaves at once.
void TfrmPlaceIspisNalozi::NazivDatotekeXML() {
    if (!edtDatotekaNazivXML)
        return;
    const QString mapa = MapaXML();
    QString naziv = SljedeciNazivXML(
        mapa,
        cbIzvorDokumentaXML->currentIndex() > 0 ? cbIzvorDokumentaXML->currentText().left(3) : QString(),
        seRedniBrojDatotekeXML);
    // Taken before the suffix is added, so the identifier stays date, number and source code, for
    // example UN202403050002701, while the file name may go on.
    msgId_ = naziv;
    const QString sufiks = Pravila.CitajPlatitelja().SufiksObrazaca;
    if (!sufiks.isEmpty())
        naziv += NaloziPlaca::RijecDatoteke(Vrsta) + sufiks;
    // The proposal is cut at 35 characters. A name such as UN202403050002701 uses 17 of them,
    // which leaves 18 for the word of the kind and the entity's suffix; a longer ending loses its
    // tail, not the number.
    edtDatotekaNazivXML->setText(naziv.left(35));
}

QStringList TfrmPlaceIspisNalozi::oznaceni() const {
    return Oznaceni(chklbStavke);
}

// Works in three stages: collects the reasons against going on, turns the controls into
// OpcijeNaloga, then writes the file or prints the slips. The results of the previous run are
// cleared first, so after a refusal Nalozi, ZadnjaDatoteka and Ispis do not show old orders.
void TfrmPlaceIspisNalozi::btnPrikaziClick() {
    Nalozi.clear();
    ZadnjaDatoteka.clear();
    Ispis = {};
    const Platitelj p = Pravila.CitajPlatitelja();
    const bool xml = cbFormirajXmlDatoteku && cbFormirajXmlDatoteku->isChecked();
    const QStringList racun = leRacunPlatitelja->currentData().toStringList();
    QString razlozi;
    // Reasons are gathered rather than shown one by one, so the user gets them in a single
    // message; any text in razlozi stops the work.
    const auto razlog = [&](const QString& r) { razlozi += "\n" + r; };
    if (TekuciObracun().isEmpty())
        razlog(Izgled2016 ? QStringLiteral("- Niste odabrali niti jedan obračun.")
                          : QStringLiteral("- Niste odabrali obračun."));
    if (leRacunPlatitelja->currentText().trimmed().isEmpty())
        razlog(Izgled2016 ? QStringLiteral("- Niste odabrali račun platitelja.")
                          : QStringLiteral("- Niste odabrali račun."));
    if (Izgled2016 && gbBanke_ && Banke.BankaNijeOdabrana())
        razlog(QStringLiteral("- Niste odabrali banku za djelatnike."));
    // The crisis tax has no list to tick, so an empty selection is no reason against it.
    if (Vrsta != VrstaNaloga::KrizniPorez && oznaceni().isEmpty())
        razlog(Izgled2016 && Pravila.Place() ? QStringLiteral("- Niste odabrali niti jednog djelatnika.")
                                             : NaloziPlaca::RazlogBezStavki(Vrsta));
    // Reports the conflict and also takes the tick off, so the next click passes without a PDF
    // unless the user chooses HUB 3A and ticks it again. The barcode check below works in the same
    // way.
    const auto pdf = [&] {
        if (cbFormirajPDF->isChecked() && !rbHUB3A->isChecked()) {
            razlog(QStringLiteral("- Formiranje PDF-a je moguće samo za HUB 3A."));
            cbFormirajPDF->setChecked(false);
        }
    };
    const auto barkod = [&] {
        if (cbIspisi2DBarkod->isChecked() && !rbHUB3A->isChecked()) {
            razlog(QStringLiteral("- Ispis 2D barkoda je moguć samo na HUB 3A."));
            cbIspisi2DBarkod->setChecked(false);
        }
    };
    // The payroll contribution form tells of the PDF first, every other form of the barcode.
    if (Vrsta == VrstaNaloga::Doprinosi && Pravila.Place())
        pdf(), barkod();
    else
        barkod(), pdf();
    // Must follow the PDF check: if that one has just taken the PDF tick off, the mask is left
    // without its PDF and is reported and cleared in the same pass.
    if (cbFormirajPdfSaMaskom->isChecked() && !cbFormirajPDF->isChecked()) {
        razlog(QStringLiteral("- Formiranje PDF-a s maskom je moguće samo ako je čekirano Formiraj PDF."));
        cbFormirajPdfSaMaskom->setChecked(false);
    }
    const QDate izvrsenje = Dan(dtpDatumIzvrsenja);
    // These checks concern the file alone. Printed slips go on without them, even with an
    // execution date that cannot be read.
    if (xml) {
        ProvjeriDatotekuXML(p, edtDatotekaNazivXML->text(), izvrsenje, racun, edtValutaPlacanjaXml->text(),
                            razlog);
        // The schema's category purpose is a code of at most four characters.
        if (cbUpisiSifruNamjene && cbUpisiSifruNamjene->isChecked() && edtSifraNamjene &&
            edtSifraNamjene->text().trimmed().size() > 4)
            razlog(QStringLiteral("- Šifra namjene može imati najviše 4 znaka."));
        if (Izgled2016 && tabovi_)
            Neto.Provjeri(razlog);
    }
    // Looks through the reasons gathered so far, so it has to come after the other checks; the
    // guidance is then the last line of the message.
    if (const QString uputa = NaloziPlaca::UputaRacunaPlatitelja(razlozi); !uputa.isEmpty())
        razlog(uputa);
    if (!razlozi.isEmpty()) {
        framework::ShowMessage("Ne možete nastaviti iz ovih razloga:\n" + razlozi);
        return;
    }
    OpcijeNaloga o;
    o.racun = leRacunPlatitelja->currentText().trimmed();
    o.datumIzvrsenja = izvrsenje;
    o.ispisDatuma = cbUkljuciIspisDatumaIzvrsenja->isChecked();
    o.oznaceni = oznaceni();
    o.odvojeniPorezi = cbOdvojeniNaloziZaPorezIPrirez && cbOdvojeniNaloziZaPorezIPrirez->isChecked();
    o.sifraNamjene = cbUpisiSifruNamjene && cbUpisiSifruNamjene->isChecked();
    o.kodNamjene = edtSifraNamjene ? edtSifraNamjene->text() : QString();
    // The 2016 layout pays each employee separately, so the list of aggregate banks is left empty
    // there.
    if (!Izgled2016)
        o.skupneBanke = Oznaceni(chklbSkupni);
    o.izgled2016 = Izgled2016;
    o.netoPoDjelatniku = Izgled2016;
    o.ukupno = rbNacinTerecenjaUkupnoXML && rbNacinTerecenjaUkupnoXML->isChecked();
    // Payroll's net pay in the 2016 layout is the one case with the additional page and the
    // garnishment box; elsewhere the defaults of OpcijeNaloga stay.
    if (Izgled2016 && tabovi_) {
        Neto.Opcije(o);
        o.opisPlace = edtPlaceOpisPrimatelja->text().trimmed();
    }
    QString poruka;
    if (Izgled2016) {
        // Employees without a bank only warn: their orders are not valid.
        QString bezBanke;
        // In this layout the ticked identifiers are those of employees, as BezBanke expects. The
        // message only warns, and the work goes on after it.
        for (const QString& ime : Pravila.BezBanke(o.oznaceni))
            bezBanke += "- " + ime + "\n";
        if (!bezBanke.isEmpty())
            framework::ShowMessage("Postoje djelatnici za koje nije ažurirana banka\npa su njihovi nalozi za "
                                   "plaćanje nevažeći:\n\n" +
                                   bezBanke);
        // The radio buttons exclude one another, so at most one of the three descriptions applies.
        // They exist for other income only; payroll took its description from the additional page
        // above.
        if (!Pravila.Place() && rbOpisPlacanjaDefaultTekst && rbOpisPlacanjaDefaultTekst->isChecked())
            o.opisPlace = QStringLiteral("Drugi dohodak za");
        if (!Pravila.Place() && rbOpisPlacanjaVrstaZarade && rbOpisPlacanjaVrstaZarade->isChecked())
            o.opisVrstaZarade = true;
        if (!Pravila.Place() && rbOpisPlacanjaVrstaOsobnogPrimanja &&
            rbOpisPlacanjaVrstaOsobnogPrimanja->isChecked())
            o.opisVrstaPrimanja = true;
    }
    // The orders are kept in the member because pisiXml reads them from there. A message in poruka
    // ends the work before either a file or a slip is made.
    Nalozi = Pravila.Nalozi(Vrsta, o, &poruka);
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        return;
    }
    // A click gives one or the other: with the XML tick on, the file is written and no slips are
    // printed.
    if (xml) {
        pisiXml(p);
        return;
    }
    QList<ledger::nalozi::TNalogZaPlacanje> slipovi;
    for (const Nalog& n : Nalozi)
        slipovi << n.slip;
    // Translates the chosen button into the name of the layout passed to the print routine, which
    // is a value to be matched and not a caption.
    const QString vrsta = rbHUB3->isChecked()          ? QStringLiteral("HUB3")
                          : rbHUB3A->isChecked()       ? QStringLiteral("HUB3A")
                          : rbHUB3_1plus1->isChecked() ? QStringLiteral("HUB3 1+1")
                                                       : QString();
    Ispis = ledger::nalozi::IspisiNalogeZaPlacanje(
        Veza(), slipovi, static_cast<int>(slipovi.size()), this, vrsta,
        !cbFormirajPDF->isChecked() ? QString()
        : Izgled2016
            ? (Pravila.Place() ? QStringLiteral("NaloziZaPlace") : QStringLiteral("NaloziZaDrugiDohodak"))
            : NazivPdf(Vrsta, Pravila.Place()),
        cbFormirajPdfSaMaskom->isChecked(), cbIspisi2DBarkod->isChecked());
}

// Takes the controls as parameters instead of reading them from the form, so it does not depend on
// the form class. The caller must pass three radio buttons that exclude one another, as the
// precedence below rests on that.
void PostaviIspisKorisnika(QRadioButton* rbHUB3, QRadioButton* rbHUB3_1plus1, QRadioButton* rbHUB3A,
                           QCheckBox* cbFormirajPDF, QCheckBox* cbFormirajPdfSaMaskom,
                           QCheckBox* cbIspisi2DBarkod) {
    // The user's slip layout: the last of the three settings that is set wins.
    ado::TADOQuery q;
    // One row of the user's settings is read, the one with the lowest ID, and null columns count
    // as 0. Without a row the controls keep the state the constructor gave them.
    q.SetConnection(&Veza());
    q.SQL.SetText(
        "SELECT coalesce(NaloziHUB1, 0) AS H1, coalesce(NaloziHUB11, 0) AS H11, coalesce(NaloziHUB3_1plus1, "
        "0) AS H3, coalesce(NaloziHUB3A_PDF_ispisSaMaskom, 0) AS Maska, "
        "coalesce(NaloziNeIspisujBarkodNaHUB3A, 0) AS BezKoda FROM Postavke WHERE UserID = " +
        QString::number(KorisnikID()) + " ORDER BY ID LIMIT 1");
    q.Open();
    if (!q.Eof()) {
        const bool h1 = q.FieldByName("H1").AsBoolean(), h11 = q.FieldByName("H11").AsBoolean(),
                   h3 = q.FieldByName("H3").AsBoolean();
        // The order of the calls gives the precedence. Ticking a button releases the one ticked
        // before it, and unticking the chosen button of such a group has no effect. With H1 and
        // H11 set, HUB 3 is ticked first and HUB 3A then takes over; with H3 set, the 1+1 layout
        // is ticked last and stays. With none set, the starting choice remains.
        if (h1 || h11 || h3) {
            rbHUB3->setChecked(h1);
            rbHUB3A->setChecked(h11 && !h3);
            rbHUB3_1plus1->setChecked(h3);
            if (h1 && !h11 && !h3)
                rbHUB3->setChecked(true);
        }
        // PDF, mask and barcode go with HUB 3A alone, in line with the checks in btnPrikaziClick.
        // One setting ticks both PDF boxes, as a mask without a PDF would be refused. The barcode
        // setting says that it is not to be printed, hence the negation.
        if (rbHUB3A->isChecked()) {
            cbFormirajPDF->setChecked(q.FieldByName("Maska").AsBoolean());
            cbFormirajPdfSaMaskom->setChecked(q.FieldByName("Maska").AsBoolean());
            cbIspisi2DBarkod->setChecked(!q.FieldByName("BezKoda").AsBoolean());
        }
    }
}

// Reports each thing that stands against the file through razlog and goes on, so several may be
// reported at once. It returns nothing; the caller judges by what was reported. The list racun
// holds the IBAN and the BIC, and value() gives an empty text for a missing one, so an unselected
// account is reported rather than read out of range.
void ProvjeriDatotekuXML(const Platitelj& p, const QString& naziv, const QDate& izvrsenje,
                         const QStringList& racun, const QString& valuta,
                         const std::function<void(const QString&)>& razlog) {
    // The shortest proper name has 14 characters: "UN", eight of the date and four of the number,
    // as in UN202403050001.
    if (naziv.trimmed().size() < 14)
        razlog(QStringLiteral("- Neispravan naziv XML datoteke."));
    if (p.Naziv.isEmpty())
        razlog(QStringLiteral("- Nije upisan naziv poslovnog subjekta."));
    // An unreadable date is reported as such and not compared as well. Today is still accepted;
    // yesterday is not.
    if (!izvrsenje.isValid())
        razlog(QStringLiteral("- Neispravan datum izvršenja."));
    else if (izvrsenje < QDate::currentDate())
        razlog(QStringLiteral("- Datum izvršenja ne može biti manji od tekućeg datuma."));
    if (p.Adresa.isEmpty())
        razlog(QStringLiteral("- Nije upisana adresa poslovnog subjekta."));
    if ((p.BrojPoste + " " + p.NazivPoste).trimmed().isEmpty())
        razlog(QStringLiteral("- Nije upisana pošta poslovnog subjekta."));
    if (p.OIB.size() != 11)
        razlog(QStringLiteral("- Provjerite OIB poslovnog subjekta."));
    // The payer's account and its bank's code go into the file as the schema has them: an
    // IBAN with its check digits, a BIC of capitals and digits.
    const QString iban = racun.value(0).trimmed();
    // An IBAN with spaces inside is refused even if its digits are right, because the text goes
    // into the file as it stands here.
    if (iban.isEmpty())
        razlog(QStringLiteral("- Nije upisan broj žiro-računa poslovnog subjekta."));
    else if (iban.contains(' ') || !masterdata::IspravanIBAN(iban))
        razlog("- Broj žiro-računa poslovnog subjekta \"" + iban + "\" nije ispravan IBAN.");
    if (valuta.trimmed().size() != 3)
        razlog(QStringLiteral("- Provjerite valutu plaćanja."));
    // Four letters or digits, two letters for the country, two more characters and an optional
    // branch of three, so the length is 8 or 11. AAAAHR2X fits, AAAAHR2X1 does not, and small
    // letters are refused. The expression is static so that it is compiled once.
    static const QRegularExpression kBIC(QStringLiteral("^[A-Z0-9]{4}[A-Z]{2}[A-Z0-9]{2}([A-Z0-9]{3})?$"));
    if (!kBIC.match(racun.value(1).trimmed()).hasMatch())
        razlog(QStringLiteral("- Provjerite BIC/SWIFT banke poslovnog subjekta."));
}

// Works out the next name without extension and writes its number into the spin box. The date is
// today's, not the execution date. The last file of the day in the folder gives the first
// candidate, and numbers whose identifier the database already holds are then skipped.
QString SljedeciNazivXML(const QString& mapa, const QString& izvor, QSpinBox* redni) {
    const QString dan = "UN" + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString zadnja = QFileInfo(funkcije::DohvatiZadnjuDatotekuUMapi(mapa, dan + "*.xml")).fileName();
    int broj = 1;
    if (!zadnja.isEmpty()) {
        bool ok = false;
        // The number starts at position 10, after "UN" and the eight characters of the date:
        // UN202403050003.xml gives "0003", so the next is 4. A source code after the number does
        // not disturb this. If the four characters are no number, 1 is assumed and the next is 2.
        const int n = zadnja.mid(10, 4).toInt(&ok);
        broj = (ok ? n : 1) + 1;
    }
    // A message identifier the database has already taken is never proposed again.
    while (broj < 9999 &&
           PorukaVecFormirana(Veza(), dan + QStringLiteral("%1").arg(broj, 4, 10, QChar('0')) + izvor))
        ++broj;
    {
        // The spin box recomputes the name when its value changes, which would lead back here, so
        // its signals are blocked. The search ends at 9999 without testing that number;
        // PisiSepaDatoteku tests the identifier again before it writes.
        const QSignalBlocker b(redni);
        redni->setValue(qMin(broj, 9999));
    }
    // The number is padded to four digits, so 7 becomes "0007" and names of one day sort in the
    // order of their numbers.
    return dan + QStringLiteral("%1").arg(redni->value(), 4, 10, QChar('0')) + izvor;
}

// Writes one SEPA file with a single payment block and returns its full path, or an empty text
// when it was refused or failed; the user has then already been told why. Everything it needs
// comes in the parameters, so the form's controls are not touched. The checks come first, then the
// content is built, and the file is written last within a database transaction.
QString PisiSepaDatoteku(const Platitelj& p, const QList<Nalog>& nalozi, const ParametriSepaDatoteke& d) {
    const QString naziv = d.naziv;
    const QString msgId = d.msgId.trimmed();
    // Two separate tests, because the name can be edited or carry a suffix while the identifier
    // stays. The database guards against a second file with the same identifier, the folder
    // against writing over an existing file.
    if (PorukaVecFormirana(Veza(), msgId) || QFile::exists(d.mapa + naziv)) {
        framework::ShowMessage("XML datoteka s oznakom poruke " + msgId +
                               " je već formirana.\nPromijenite redni broj datoteke.");
        return {};
    }
    QStringList prepreke;
    QString nedostaci;
    rtl::Currency suma;
    QList<TNalogXML> transakcije;
    // One pass checks each order and sums the amounts. The user thus hears of the faults of
    // several orders in one message, and the control sum comes from the same transactions that are
    // written.
    for (const Nalog& n : nalozi) {
        prepreke << Prepreke(n.xml);
        // A check supplied by the caller replaces the general one; without it NedostaciNaloga is
        // used with the address and debit options.
        nedostaci += d.provjera ? d.provjera(n) : NedostaciNaloga(n.xml, d.provjeriAdresu, d.ukupno);
        suma = suma + n.xml.Iznos;
        transakcije << n.xml;
    }
    if (!prepreke.isEmpty()) {
        framework::ShowMessage("XML datoteka nije formirana iz ovih razloga:\n\n" + prepreke.join('\n'));
        return {};
    }
    // A file the bank would refuse is not written: the user completes what it lacks first.
    if (!nedostaci.isEmpty()) {
        framework::ShowMessage("XML datoteka nije formirana jer ne bi bila ispravna iz ovih razloga:\n\n" +
                               nedostaci);
        return {};
    }
    // The same mark goes into the payment block and to the writing of the transactions, so both
    // follow one way of debiting.
    const QString btch = d.ukupno ? QStringLiteral("true") : QStringLiteral("false");
    SepaXml w;
    // The calls follow the nesting of the document: opening, group header, payment block, its
    // transactions, end of the block. SepaXmlKraj below completes and writes it. As there is one
    // block, the count and sum of the header are those of the block too.
    w.SepaXmlPocetak();
    w.SepaXmlZaglavljeGrupe(msgId, static_cast<int>(transakcije.size()), p.Naziv.trimmed(), suma);
    PlacanjeXML b;
    b.PmtInfId = d.pmtInfId;
    b.BtchBookg = btch;
    b.NbOfTxs = static_cast<int>(transakcije.size());
    b.CtrlSum = suma;
    b.ReqdExctnDt = d.datum;
    b.DbtrNm = p.Naziv.trimmed();
    b.DbtrAdrLine1 = p.Adresa.trimmed();
    b.DbtrAdrLine2 = (p.BrojPoste + " " + p.NazivPoste).trimmed();
    b.DbtrUlica = p.Ulica;
    b.DbtrBroj = p.Broj;
    b.DbtrPosta = p.BrojPoste;
    b.DbtrMjesto = p.NazivPoste;
    b.DbtrId = p.OIB.trimmed();
    b.DbtrIBAN = d.iban.trimmed();
    b.Ccy = d.valuta.trimmed();
    b.DbtrBIC = d.bic.trimmed();
    b.UltmtDbtrId = d.ultmtDbtr.trimmed();
    // The category purpose of the block holds only for one total debited.
    b.CtgyPurpCd = d.ukupno ? d.ctgyPurp : QString();
    w.SepaXmlPlacanje(b);
    w.SepaXmlTransakcija(transakcije, static_cast<int>(transakcije.size()), btch);
    w.SepaXmlKrajPlacanja();
    // The identifier is taken in the transaction that writes the file: kept only with its file,
    // and refused when another workstation took it meanwhile.
    const QString put = d.mapa + naziv;
    ado::TADOConnection& c = Veza();
    // An empty greska is the sign of success, so each failing branch must leave a text in it. That
    // is why a general message is set when SepaXmlKraj fails without saying why, and why the text
    // is cleared when it succeeds.
    QString greska;
    c.BeginTrans();
    try {
        if (!ZapamtiPoruku(c, msgId, put))
            greska = "XML datoteka s oznakom poruke " + msgId +
                     " je već formirana.\nPromijenite redni broj datoteke.";
        else if (w.SepaXmlKraj(naziv, d.mapa, &greska))
            greska.clear();
        else if (greska.isEmpty())
            greska = QStringLiteral("XML datoteka NIJE formirana.");
    } catch (const std::exception& e) {
        greska = "XML datoteka NIJE formirana.\n" + QString::fromUtf8(e.what());
    }
    // The rollback gives the identifier back, so the user can try again with the same number once
    // the cause is removed.
    if (!greska.isEmpty()) {
        c.RollbackTrans();
        framework::ShowMessage(greska);
        return {};
    }
    // Committed only after the file has been written; the activity record and the message follow,
    // so neither speaks of a file that was not made.
    c.CommitTrans();
    framework::UpisiAktivnost(QStringLiteral("Nalozi za plaćanje"), QStringLiteral("Formiranje XML datoteke"),
                              QStringLiteral("Formiranje XML datoteke"), put);
    // The currency abbreviation in the message is the one for the execution date, at midnight.
    const QDateTime dan(d.datum, QTime());
    framework::ShowMessage(
        "XML datoteka je formirana.\n\n- Ukupno naloga: " + QString::number(transakcije.size()) +
        "\n- Ukupan iznos: " + shell::FormatirajIznos(suma, 2) + " " +
        funkcije::KraticaDomaceValute(Veza(), dan));
    return put;
}

// Collects the parameters from the form and leaves the checking and writing to PisiSepaDatoteku.
// It is called with the orders already in Nalozi and only when the XML tick is on, so the controls
// of the XML page exist.
bool TfrmPlaceIspisNalozi::pisiXml(const Platitelj& p) {
    const QStringList racun = leRacunPlatitelja->currentData().toStringList();
    ParametriSepaDatoteke d;
    d.mapa = MapaXML();
    d.naziv = edtDatotekaNazivXML->text().trimmed() + "." + edtDatotekaExtXML->text();
    // The identifier from the last NazivDatotekeXML, not the text of the name field: editing the
    // name changes the file's name but not the identifier within it.
    d.msgId = msgId_;
    d.pmtInfId = NaloziPlaca::OznakaPlacanja(Vrsta);
    d.ukupno = rbNacinTerecenjaUkupnoXML->isChecked();
    // Contributions of other income do not ask for the payee's address line.
    d.provjeriAdresu = !(Vrsta == VrstaNaloga::Doprinosi && !Pravila.Place());
    d.datum = Dan(dtpDatumIzvrsenja);
    d.iban = racun.value(0);
    d.bic = racun.value(1);
    d.valuta = edtValutaPlacanjaXml->text();
    if (Izgled2016) {
        // Other income has a fixed identifier of the payment. Payroll has "isplata place" while
        // the description is still the standard "Placa za", and otherwise the user's own text
        // passed through UkloniDijakritike.
        d.pmtInfId = !Pravila.Place() ? QStringLiteral("isplata drugog dohotka")
                     : !edtPlaceOpisPrimatelja || edtPlaceOpisPrimatelja->text() == QStringLiteral("Placa za")
                         ? QStringLiteral("isplata place")
                         : rtl::UkloniDijakritike(edtPlaceOpisPrimatelja->text());
        // Set for the whole 2016 layout, but PisiSepaDatoteku writes it only when one total is
        // debited.
        d.ctgyPurp = QStringLiteral("SALA");
        if (tabovi_) {
            d.ultmtDbtr = Neto.StvarniUplatitelj();
            // Payroll's net pay is checked as the combined form checks it: where each missing
            // value is kept, the protected account's order named.
            d.provjera = [](const Nalog& n) { return ProvjeriNalogXML(n.xml, n.zasticeni); };
        }
    }
    // The path is kept for the caller before the name is worked out again. After a success the
    // number just used is taken, so NazivDatotekeXML proposes the next one; after a refusal the
    // name stays, and the user can correct the fault and repeat.
    ZadnjaDatoteka = PisiSepaDatoteku(p, Nalozi, d);
    if (ZadnjaDatoteka.isEmpty())
        return false;
    NazivDatotekeXML();
    return true;
}

// ---------------------------------------------------------------------------------------------

void TfrmPlaceIspisNalozi::btnOtvoriMapuDatotekaXMLClick() {
    QDesktopServices::openUrl(QUrl::fromLocalFile(MapaXML()));
}

// Copies the IBAN and BIC of the chosen account to the disabled fields of the XML page. With no
// account selected the data is empty and both fields are emptied. The crisis tax has no such
// fields, so it leaves at once.
void TfrmPlaceIspisNalozi::leRacunPlatiteljaChange() {
    if (!edtIBANPlatiteljaXml)
        return;
    const QStringList r = leRacunPlatitelja->currentData().toStringList();
    edtIBANPlatiteljaXml->setText(r.value(0));
    edtBICBankePlatiteljaXml->setText(r.value(1));
}

} // namespace payroll::nalozi
