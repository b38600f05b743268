/*
 * Builds a tabbed dialog in which the user picks payroll runs and a payer account, ticks kinds of
 * payment order and single items, and gets one batch of orders. The constructor makes the widgets
 * and wires the signals; FormShow then loads the payer, accounts, banks and defaults. Each change
 * of run goes to Pravila first and then refills the five lists, because the lists are read from
 * the runs Pravila holds. btnPrikaziClick checks the input in stages, collects the orders kind by
 * kind in Nalozi, and either writes a SEPA file or prints slips. The index 0 to 4 means the same
 * kind in kVrste, kKinds, cbVrste and chklb, so these change together.
 */
#include "payroll/nalozi/TfrmPlaceIspisNaloziZajednicki.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/nalozi/IspisNaloga.h"
#include "payroll/nalozi/TfrmPlaceIspisNalozi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/TextClean.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::nalozi {

namespace {

// The names the query display gives the list fills and the order queries.
QString RutinaListe(VrstaNaloga v) {
    // KrizniPorez has no list here, so it leaves the switch and yields an empty name. There is no
    // default label, which lets a compiler with switch warnings point out a newly added kind that
    // is not handled.
    switch (v) {
    case VrstaNaloga::NetoPlaca:
        return QStringLiteral("PopuniListuDjelatnika");
    case VrstaNaloga::Doprinosi:
        return QStringLiteral("PopuniListuDoprinosa");
    case VrstaNaloga::Porezi:
        return QStringLiteral("PopuniListuPorezaOpcina");
    case VrstaNaloga::Krediti:
        return QStringLiteral("PopuniListuKredita");
    case VrstaNaloga::Obustave:
        return QStringLiteral("PopuniListuObustava");
    case VrstaNaloga::KrizniPorez:
        break;
    }
    return {};
}
QString UpitNaloga(VrstaNaloga v) {
    // Keep these names in step with RutinaListe: the query display shows one or the other
    // depending on whether a list or an order query has just run. KrizniPorez again gives an empty
    // name.
    switch (v) {
    case VrstaNaloga::NetoPlaca:
        return QStringLiteral("qPlace");
    case VrstaNaloga::Doprinosi:
        return QStringLiteral("qDoprinosi");
    case VrstaNaloga::Porezi:
        return QStringLiteral("qPorezi");
    case VrstaNaloga::Krediti:
        return QStringLiteral("qKrediti");
    case VrstaNaloga::Obustave:
        return QStringLiteral("qObustave");
    case VrstaNaloga::KrizniPorez:
        break;
    }
    return {};
}

// Zero-based column positions in grdObracun. The first is compared when several runs are selected
// together, the second supplies the execution date, so a change in the grid's column order has to
// be carried over here.
constexpr int kStupacJOPPD = 4, kStupacIsplate = 6;

// Dereferences the shared main connection, so connMain must be set before the dialog is
// constructed: Pravila receives this connection in the constructor's initializer list.
ado::TADOConnection& VezaZajednickih() {
    return *framework::shellHooks().connMain;
}

// Gives an invalid QDate when the trimmed text does not match the format, for example for an empty
// field. "05.03.2024" is read as 5 March 2024. Callers receive the invalid date as it is and have
// to test for it.
QDate DatumPolja(const QLineEdit* e) {
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
}

void NapuniKontrolnuListu(QListWidget* l, const QList<StavkaListe>& s) {
    // Blocks the list's signals while it is rebuilt, so nothing connected to it reacts to a
    // half-filled list. Each entry starts ticked, which means that a refill discards whatever the
    // user had unticked before.
    const QSignalBlocker b(l);
    l->clear();
    for (const StavkaListe& x : s) {
        auto* i = new QListWidgetItem(x.Naziv, l);
        // The ID travels with the entry under UserRole, and OznaceneStavke reads it back from
        // there. The visible name is never used to identify an item, so two entries with equal
        // names stay distinct.
        i->setData(Qt::UserRole, x.ID);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Checked);
    }
}

// Returns the IDs of the ticked entries in list order. An empty list and a list with nothing
// ticked both give an empty result, which is why btnPrikaziClick looks at count() separately.
QStringList OznaceneStavke(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            r << l->item(i)->data(Qt::UserRole).toString();
    return r;
}

// Each kind's box, page, list caption and object names, and its line when nothing is ticked.
struct Kind {
    // The box, page and reason texts hold Croatian letters and are decoded with fromUtf8; the
    // list's object name is plain ASCII and goes through fromLatin1.
    const char *kutija, *stranica, *lista, *razlog;
};
// The rows follow the order of kVrste: row 2, for example, belongs to taxes, whose list is
// chklb[2]. Moving a row without moving its kind would put the wrong caption and warning on a
// page.
const Kind kKinds[5] = {
    {"Nalozi za neto plaće djelatnika", "Plaće", "chklbPlaceDjelatnici",
     "- Niste odabrali niti jedan nalog za plaće."},
    {"Nalozi za doprinose", "Doprinosi", "chklbDoprinosi", "- Niste odabrali niti jedan doprinos."},
    {"Nalozi za poreze i prireze", "Porezi i prirezi", "chklbPorezi",
     "- Niste odabrali niti jednu općinu za porez i prirez."},
    {"Nalozi za kredite", "Krediti", "chklbKrediti", "- Niste odabrali niti jedan kredit."},
    {"Nalozi za obustave", "Obustave", "chklbObustave", "- Niste odabrali niti jednu obustavu."},
};

// The first three characters of an entry are functional: PodesiNazivDatotekeXML cuts them off and
// uses them for the file name, so "701 - nalozi klijenata ..." contributes "701". A new entry must
// begin with its three-character code.
const char* const kIzvori[] = {
    "300 - nalozi banaka za svoja plaćanja i za plaćanja na teret računa svojih klijenta",
    "701 - nalozi klijenata inicirani putem servisa e-plaćanja Fine i na šalteru jedinica Fine",
    "803 - elektronski nalozi koje inicira banka za plaćanja na teret transakcijskih računa svojih klijenta",
    "652 - elektronski medij koji podnosi HNB i Ministarstvo financija za plaćanja putem HSVP",
    "530 - nalozi vezani za kolekciju države",
    "502 - nalozi javnih prihoda s posebnim kontrolama",
    "520 - posebna obrada naloga za plaćanje"};

} // namespace

// Creates widgets and connections but loads no payer data; that waits for FormShow. Pravila is
// constructed in the initializer list because the callback and the page handlers below refer to
// it.
TfrmPlaceIspisNaloziZajednicki::TfrmPlaceIspisNaloziZajednicki(QWidget* owner, const QString& modul,
                                                               const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Plaće - Ispis naloga za plaćanje"), ro,
                            Elementi{true, false, false, false}),
      Pravila(VezaZajednickih(), ro, modul) {
    setObjectName(QStringLiteral("TfrmPlaceIspisNaloziZajednicki"));
    // The query display: a double click on the bottom panel; while it is on, each list fill and
    // each order query puts its statement on the clipboard and says which, until "Prikaži" ends.
    prikazNaKlik_ = PrikazNaKlik::DvostrukiKlik;
    // Pravila calls this with the kind, whether the statement fills a list, and its text. It stays
    // silent unless the display is on. The clipboard holds one statement at a time, so the message
    // after each one gives the user a chance to paste it before the next replaces it.
    Pravila.PrikaziUpit = [this](VrstaNaloga v, bool lista, const QString& sql) {
        if (!prikaziSqlText)
            return;
        QApplication::clipboard()->setText(sql);
        framework::ShowMessage(
            lista ? QStringLiteral("SQL.Text je u Clipboardu...\n[") + RutinaListe(v) + QStringLiteral("]")
                  : QStringLiteral("[") + UpitNaloga(v) + QStringLiteral("] SQL.Text je u Clipboardu..."));
    };
    pcNalozi = new QTabWidget(this);
    pcNalozi->setObjectName(QStringLiteral("pcNalozi"));
    glavni_->addWidget(pcNalozi);
    auto* osnovno = new QWidget(pcNalozi);
    auto* lo = new QFormLayout(osnovno);
    pcNalozi->addTab(osnovno, QStringLiteral("&Osnovno"));
    leRacunPlatitelja = new QComboBox(osnovno);
    leRacunPlatitelja->setObjectName(QStringLiteral("leRacunPlatitelja"));
    lo->addRow(QStringLiteral("Račun platitelja:"), leRacunPlatitelja);
    dtpDatumIzvrsenja = new QLineEdit(osnovno);
    dtpDatumIzvrsenja->setObjectName(QStringLiteral("dtpDatumIzvrsenja"));
    lo->addRow(QStringLiteral("Datum izvršenja:"), dtpDatumIzvrsenja);
    cbUkljuciIspisDatumaIzvrsenja = new QCheckBox(QStringLiteral("Uključi ispis datuma izvršenja"), osnovno);
    cbUkljuciIspisDatumaIzvrsenja->setObjectName(QStringLiteral("cbUkljuciIspisDatumaIzvrsenja"));
    lo->addRow(cbUkljuciIspisDatumaIzvrsenja);
    auto* vrste = new QGroupBox(QStringLiteral("OBRADI OVE NALOGE ZA PLAĆANJE:"), osnovno);
    auto* lv = new QVBoxLayout(vrste);
    // Each kind starts ticked, and the index ties the box to its row in kKinds. btnPrikaziClick
    // relies on the same index to find the list that belongs to the box.
    for (int i = 0; i < 5; ++i) {
        cbVrste[i] = new QCheckBox(QString::fromUtf8(kKinds[i].kutija), vrste);
        cbVrste[i]->setChecked(true);
        lv->addWidget(cbVrste[i]);
    }
    lo->addRow(vrste);
    auto* hub = new QGroupBox(QStringLiteral("Ispis na obrazac:"), osnovno);
    auto* lh = new QVBoxLayout(hub);
    // The three radio buttons share one parent, so Qt keeps them mutually exclusive. The check
    // boxes beside them are independent; their allowed combinations are enforced later, at the
    // start of btnPrikaziClick.
    rbHUB3 = new QRadioButton(QStringLiteral("&HUB 3"), hub);
    rbHUB3_1plus1 = new QRadioButton(QStringLiteral("&HUB 3 1+1"), hub);
    rbHUB3A = new QRadioButton(QStringLiteral("H&UB 3A"), hub);
    rbHUB3_1plus1->setChecked(true);
    cbFormirajPDF = new QCheckBox(QStringLiteral("Formiraj PDF"), hub);
    cbFormirajPdfSaMaskom = new QCheckBox(QStringLiteral("PDF s maskom"), hub);
    cbIspisi2DBarkod = new QCheckBox(QStringLiteral("Ispiši 2D barkod"), hub);
    for (QWidget* w : std::initializer_list<QWidget*>{rbHUB3, rbHUB3_1plus1, rbHUB3A, cbFormirajPDF,
                                                      cbFormirajPdfSaMaskom, cbIspisi2DBarkod})
        lh->addWidget(w);
    auto* btnHelpHUB = new QPushButton(QStringLiteral("?"), hub);
    btnHelpHUB->setObjectName(QStringLiteral("btnHelpHUB"));
    lh->addWidget(btnHelpHUB);
    framework::On(btnHelpHUB, &QPushButton::clicked, this, [] {
        framework::ShowMessage(QStringLiteral(
            "SLANJE NALOGA NA E-MAIL I ISPIS NA DRUGOM MJESTU\n\nAko naloge HUB 3A želite poslati e-mailom i "
            "ispisati na drugom mjestu, izaberite \"Formiraj PDF\" i pošaljite PDF datoteku.\nZa PDF s "
            "ispisanim "
            "obrascem uključite \"HUB 3A za PDF formiraj sa obrascem\" u sekciji Program -> Moje postavke -> "
            "Nalozi za plaćanje -> Obrasci -> Razno.\nPrije ispisa isključite skaliranje, margine, zaglavlje "
            "i "
            "podnožje pisača."));
    });
    lo->addRow(hub);

    // The SEPA file.
    auto* xml = new QWidget(pcNalozi);
    auto* lx = new QFormLayout(xml);
    pcNalozi->addTab(xml, QStringLiteral("XML datoteka"));
    cbFormirajXmlDatoteku = new QCheckBox(QStringLiteral("FORMIRAJ XML DATOTEKU"), xml);
    cbFormirajXmlDatoteku->setObjectName(QStringLiteral("cbFormirajXmlDatoteku"));
    lx->addRow(cbFormirajXmlDatoteku);
    // Creates a field on the XML page and adds its row at once, so the order of the calls is the
    // order on screen. It captures locals by reference and therefore must not be kept beyond the
    // constructor. setMaxLength also truncates text set from code, not just typed text.
    const auto edit = [&](const char* ime, const QString& natpis, int najvise, bool omogucen) {
        auto* e = new QLineEdit(xml);
        e->setObjectName(QString::fromLatin1(ime));
        e->setMaxLength(najvise);
        e->setEnabled(omogucen);
        lx->addRow(natpis, e);
        return e;
    };
    // A read-only mirror of the date on the first page. It follows textChanged, so it also picks
    // up dates set by FormShow and obracunPromijenjen. btnPrikaziClick reads the first page's
    // field, not this one.
    auto* datumXml = edit("dtpDatumIzvrsenjaXml", QStringLiteral("Datum izvršenja:"), 10, false);
    framework::On(dtpDatumIzvrsenja, &QLineEdit::textChanged, this,
                  [this, datumXml] { datumXml->setText(dtpDatumIzvrsenja->text()); });
    // These payer fields are disabled because they are filled from data: the IBAN and BIC by the
    // account handler, the OIB and currency by FormShow. The limit of 21 matches the length of a
    // Croatian IBAN.
    edtIBANPlatiteljaXml = edit("edtIBANPlatiteljaXml", QStringLiteral("IBAN platitelja:"), 21, false);
    edtOIBPlatiteljaXml = edit("edtOIBPlatiteljaXml", QStringLiteral("OIB platitelja:"), 11, false);
    edtBICBankePlatiteljaXml =
        edit("edtBICBankePlatiteljaXml", QStringLiteral("BIC banke platitelja:"), 11, false);
    edtValutaPlacanjaXml = edit("edtValutaPlacanjaXml", QStringLiteral("Valuta plaćanja:"), 3, false);
    rbNacinTerecenjaPojedinacnoXML = new QRadioButton(QStringLiteral("Terete se pojedinačni iznosi"), xml);
    rbNacinTerecenjaPojedinacnoXML->setChecked(true);
    rbNacinTerecenjaUkupnoXML = new QRadioButton(QStringLiteral("Tereti se ukupan iznos"), xml);
    // Disabled while its partner is ticked, so the user cannot leave the mode in which individual
    // amounts are debited.
    rbNacinTerecenjaUkupnoXML->setEnabled(false);
    lx->addRow(QStringLiteral("Način terećenja računa platitelja"), rbNacinTerecenjaPojedinacnoXML);
    lx->addRow(QString(), rbNacinTerecenjaUkupnoXML);
    seRedniBrojDatoteke = new QSpinBox(xml);
    seRedniBrojDatoteke->setObjectName(QStringLiteral("seRedniBrojDatoteke"));
    // A new spin box stands at 0, so setting the range lifts it to 1. The handler that recomputes
    // the file name is connected further down, so this change does not trigger it during
    // construction.
    seRedniBrojDatoteke->setRange(1, 9999);
    lx->addRow(QStringLiteral("Redni broj datoteke za tekući datum:"), seRedniBrojDatoteke);
    cbIzvorDokumenta = new QComboBox(xml);
    cbIzvorDokumenta->setObjectName(QStringLiteral("cbIzvorDokumenta"));
    cbIzvorDokumenta->setEditable(true);
    // The blank first entry stands for no source code: its first three characters are an empty
    // string, and that is what the file name routine then receives.
    cbIzvorDokumenta->addItem(QString());
    for (const char* i : kIzvori)
        cbIzvorDokumenta->addItem(QString::fromUtf8(i));
    lx->addRow(QStringLiteral("Oznaka izvora dokumenta ako se podnosi preko Fine:"), cbIzvorDokumenta);
    edtDatotekaNazivXML = edit("edtDatotekaNazivXML", QStringLiteral("Naziv datoteke:"), 100, true);
    edtDatotekaNazivXML->setText(QStringLiteral("UN"));
    edtDatotekaExtXML = edit("edtDatotekaExtXML", QString(), 3, false);
    edtDatotekaExtXML->setText(QStringLiteral("xml"));
    auto* mapa = new QPushButton(QStringLiteral("Otvori mapu s datotekama"), xml);
    mapa->setObjectName(QStringLiteral("btnOtvoriMapuDatotekaXML"));
    lx->addRow(mapa);
    // Connected after all the fields that PodesiNazivDatotekeXML touches have been created, since
    // it writes to edtDatotekaNazivXML and reads both cbIzvorDokumenta and the spin box.
    framework::On(seRedniBrojDatoteke, &QSpinBox::valueChanged, this, [this] { PodesiNazivDatotekeXML(); });
    framework::On(cbIzvorDokumenta, &QComboBox::currentIndexChanged, this,
                  [this] { PodesiNazivDatotekeXML(); });

    // A page per kind: its list, the buttons that tick and untick every entry, its options.
    for (int i = 0; i < 5; ++i) {
        auto* s = new QWidget(pcNalozi);
        auto* ls = new QVBoxLayout(s);
        pcNalozi->addTab(s, QString::fromUtf8(kKinds[i].stranica));
        chklb[i] = new QListWidget(s);
        chklb[i]->setObjectName(QString::fromLatin1(kKinds[i].lista));
        ls->addWidget(chklb[i]);
        auto* gumbi = new QHBoxLayout;
        auto* sve = new QPushButton(QStringLiteral("Označi sve"), s);
        auto* nista = new QPushButton(QStringLiteral("Odznači sve"), s);
        auto* info = new QPushButton(QStringLiteral("Korisne informacije ..."), s);
        gumbi->addWidget(sve);
        gumbi->addWidget(nista);
        gumbi->addWidget(info);
        ls->addLayout(gumbi);
        // The list pointer is copied into a local so that the lambda can hold it by value.
        // Capturing the loop index by reference instead would leave the buttons with a dangling
        // reference after the constructor ends.
        QListWidget* l = chklb[i];
        const auto oznaci = [l](bool da) {
            for (int r = 0; r < l->count(); ++r)
                l->item(r)->setCheckState(da ? Qt::Checked : Qt::Unchecked);
        };
        framework::On(sve, &QPushButton::clicked, this, [oznaci] { oznaci(true); });
        framework::On(nista, &QPushButton::clicked, this, [oznaci] { oznaci(false); });
        // The kind is copied into the lambda at this point, so each page's button keeps showing
        // the help for its own kind after the loop has moved on.
        framework::On(info, &QPushButton::clicked, this,
                      [v = kVrste[i]] { framework::ShowMessage(PomocNaloga(v)); });
        // Builds the purpose code group and returns its check box with its code field. With an
        // empty code no field is made and the second value is nullptr, so contributions and taxes
        // take just the first. Loans start with "ANNI" and the other deductions with "OTHR".
        const auto namjena = [&](const QString& kod) {
            auto* g = new QGroupBox(QStringLiteral("Ostalo:"), s);
            auto* lg = new QHBoxLayout(g);
            auto* cb = new QCheckBox(QStringLiteral("Uključi upis Šifre namjene:"), g);
            lg->addWidget(cb);
            QLineEdit* e = nullptr;
            if (!kod.isEmpty()) {
                e = new QLineEdit(kod, g);
                e->setMaxLength(11);
                lg->addWidget(e);
            }
            ls->addWidget(g);
            return std::pair{cb, e};
        };
        switch (kVrste[i]) {
        case VrstaNaloga::NetoPlaca: {
            // Gradi must run before the next three lines, which copy the pointers to the widgets
            // it creates. The callback runs popuniListe, so a change of bank refills and reticks
            // all five lists, not just the employees.
            ls->addWidget(Banke.Gradi(s, this, [this] { popuniListe(); }));
            rbPlaceBankeSve = Banke.rbPlaceBankeSve;
            rbPlaceBankeJedna = Banke.rbPlaceBankeJedna;
            lePlaceBanke = Banke.lePlaceBanke;
            info->setObjectName(QStringLiteral("btnInfoPlace"));
            auto* f = new QFormLayout;
            // "Placa za" is more than a default: btnPrikaziClick compares the field with exactly
            // this text to see whether the user has entered a description. Change it there and in
            // FormShow as well.
            edtPlaceOpisPrimatelja = new QLineEdit(QStringLiteral("Placa za"), s);
            edtPlaceOpisPrimatelja->setMaxLength(21);
            f->addRow(QStringLiteral("Inicijalni opis primatelja:"), edtPlaceOpisPrimatelja);
            ls->addLayout(f);
            ls->addWidget(Neto.GradiOznake(s));
            ls->addWidget(Neto.GradiUstege(s));
            break;
        }
        case VrstaNaloga::Doprinosi:
            cbUpisiSifruNamjeneDoprinosi = namjena({}).first;
            break;
        case VrstaNaloga::Porezi:
            cbOdvojeniNaloziZaPorezIPrirez =
                new QCheckBox(QStringLiteral("Odvojeni nalozi za porez i prirez:"), s);
            ls->addWidget(cbOdvojeniNaloziZaPorezIPrirez);
            // Refills the tax list alone, because splitting tax and surtax changes its entries;
            // ticks on the other pages survive. The clicked signal reacts to the user and not to
            // setChecked from code.
            framework::On(cbOdvojeniNaloziZaPorezIPrirez, &QCheckBox::clicked, this, [this] {
                NapuniKontrolnuListu(chklb[2], Pravila.Lista(VrstaNaloga::Porezi,
                                                             cbOdvojeniNaloziZaPorezIPrirez->isChecked()));
            });
            cbUpisiSifruNamjenePorezi = namjena({}).first;
            break;
        case VrstaNaloga::Krediti:
            std::tie(cbUpisiSifruNamjeneKrediti, edtSifraNamjeneKrediti) = namjena(QStringLiteral("ANNI"));
            break;
        // With the four kinds above handled, the remaining value in kVrste is Obustave. A sixth
        // kind would land here as well and overwrite these two pointers.
        default:
            std::tie(cbUpisiSifruNamjeneObustave, edtSifraNamjeneObustave) = namjena(QStringLiteral("OTHR"));
            break;
        }
    }
    // The item data is a list holding the account number and then the SWIFT code. With no current
    // account the data is empty and value() returns empty strings, which clears both fields.
    framework::On(leRacunPlatitelja, &QComboBox::currentIndexChanged, this, [this] {
        const QStringList r = leRacunPlatitelja->currentData().toStringList();
        edtIBANPlatiteljaXml->setText(r.value(0));
        edtBICBankePlatiteljaXml->setText(r.value(1));
    });
    dodajGumbe();
    framework::On(grdObracun->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Runs merged by one JOPPD mark: a run of another mark (or any, when the current has none) is
        // deselected, then the lists are filled once for the mark.
        const QModelIndexList redovi = grdObracun->selectionModel()->selectedRows();
        // The current row's mark decides. If the current run has mark 24065 and the selection also
        // holds runs marked 24065 and 24066, the last one is deselected. With a blank current
        // mark, every selected row but the current one goes.
        if (redovi.size() > 1) {
            const int tekuci = grdObracun->currentRow();
            const QString oznaka = tekuci >= 0 && grdObracun->item(tekuci, kStupacJOPPD)
                                       ? grdObracun->item(tekuci, kStupacJOPPD)->text()
                                       : QString();
            // Deselecting rows would emit selectionChanged again and re-enter this handler. With
            // the signals blocked, the lists are refilled once, by the call after this block.
            const QSignalBlocker b(grdObracun->selectionModel());
            for (const QModelIndex& i : redovi)
                if (i.row() != tekuci &&
                    (oznaka.isEmpty() || grdObracun->item(i.row(), kStupacJOPPD)->text() != oznaka))
                    grdObracun->selectionModel()->select(i, QItemSelectionModel::Deselect |
                                                                QItemSelectionModel::Rows);
        }
        obracunPromijenjen();
    });
}

// The order matters: the base class prepares the dialog, the current run then sets the execution
// date and fills the lists, and later steps build on that date and on the account.
void TfrmPlaceIspisNaloziZajednicki::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    SetCaption(QStringLiteral("Plaće - Ispis naloga za plaćanje"));
    // Today is the fallback. The obracunPromijenjen call that follows replaces it with the payment
    // date of the current run if the grid has one.
    dtpDatumIzvrsenja->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    obracunPromijenjen();
    const Platitelj p = Pravila.CitajPlatitelja();
    {
        // Clearing and filling the combo box would fire its change handler for intermediate
        // states. The signal is held back here and sent once by hand after the block.
        const QSignalBlocker b(leRacunPlatitelja);
        leRacunPlatitelja->clear();
        int glavni = -1;
        for (const RacunPlatitelja& r : Pravila.Racuni()) {
            // Takes the first account marked as main; count() before the item is added is the
            // index that item will get. If the second and third of three accounts are marked,
            // glavni becomes 1. Without a marked account the first is chosen, and with no accounts
            // the index is -1.
            if (r.Glavni && glavni < 0)
                glavni = leRacunPlatitelja->count();
            leRacunPlatitelja->addItem(r.Broj, QStringList{r.Broj, r.SWIFT});
        }
        leRacunPlatitelja->setCurrentIndex(glavni >= 0 ? glavni : leRacunPlatitelja->count() > 0 ? 0 : -1);
    }
    // Emitted by hand because the selection was made while signals were blocked; otherwise the
    // IBAN and BIC fields would keep their old content.
    emit leRacunPlatitelja->currentIndexChanged(leRacunPlatitelja->currentIndex());
    Banke.Napuni(Pravila.Banke());
    cbUkljuciIspisDatumaIzvrsenja->setChecked(p.InicijaliziratiDatume);
    PostaviIspisKorisnika(rbHUB3, rbHUB3_1plus1, rbHUB3A, cbFormirajPDF, cbFormirajPdfSaMaskom,
                          cbIspisi2DBarkod);
    edtOIBPlatiteljaXml->setText(p.OIB);
    // The home currency depends on the date, so this comes after the execution date has been set.
    // A QDateTime built from a valid date and a null time stands for midnight of that day.
    edtValutaPlacanjaXml->setText(
        funkcije::OznakaDomaceValute(VezaZajednickih(), QDateTime(DatumPolja(dtpDatumIzvrsenja), QTime())));
    edtPlaceOpisPrimatelja->setText(QStringLiteral("Placa za"));
    Neto.Otvori();
    PodesiNazivDatotekeXML();
}

// Works the file name out again on each activation, so that it reflects the folder, payer settings
// and sequence number as they are when the user returns to the window.
void TfrmPlaceIspisNaloziZajednicki::FormActivate() {
    TfrmPlaceIspisDijalog::FormActivate();
    PodesiNazivDatotekeXML();
}

void TfrmPlaceIspisNaloziZajednicki::obracunPromijenjen() {
    // Pravila has to learn the runs before popuniListe asks it for their items. The second
    // argument is true when more than one run is selected, which tells it that runs are being
    // merged.
    Pravila.OdaberiObracune(TekuciObracun(), OdabraniObracuni().size() > 1);
    popuniListe();
    const int r = grdObracun->currentRow();
    // Overwrites a date typed by the user whenever the run changes. Without a current row or a
    // payment date cell, the field keeps what it had.
    if (r >= 0 && grdObracun->item(r, kStupacIsplate))
        dtpDatumIzvrsenja->setText(grdObracun->item(r, kStupacIsplate)->text());
}

void TfrmPlaceIspisNaloziZajednicki::popuniListe() {
    // Net pay is the one list narrowed by the bank filter, so it has its own call. The other four
    // share Lista, where the split flag can be true just for taxes. All five come back fully
    // ticked.
    NapuniKontrolnuListu(chklb[0], Pravila.DjelatniciBanke(Banke.BankaID()));
    for (int i = 1; i < 5; ++i)
        NapuniKontrolnuListu(chklb[i],
                             Pravila.Lista(kVrste[i], kVrste[i] == VrstaNaloga::Porezi &&
                                                          cbOdvojeniNaloziZaPorezIPrirez->isChecked()));
}

QString TfrmPlaceIspisNaloziZajednicki::mapaXML() const {
    // The payer's own folder is used if its path has more than two characters and exists, so an
    // empty setting or a bare "C:" falls back to the common folder. A missing trailing separator
    // is added: "D:/sepa" becomes "D:/sepa/".
    const QString e = Pravila.CitajPlatitelja().PutanjaObrazaca.trimmed();
    if (e.size() > 2 && QDir(e).exists())
        return e.endsWith('/') || e.endsWith('\\') ? e : e + "/";
    // The data folder's XML folder, where the other statutory files go.
    return framework::izvjestaj::reportEnvironment().xmlFolder();
}

void TfrmPlaceIspisNaloziZajednicki::PodesiNazivDatotekeXML() {
    // Passes the spin box itself rather than its number, together with the folder and the
    // three-character source code. "701 - nalozi klijenata ..." gives "701".
    QString naziv =
        SljedeciNazivXML(mapaXML(), cbIzvorDokumenta->currentText().trimmed().left(3), seRedniBrojDatoteke);
    // The message identifier is taken before the payer's suffix is added and the name is cut to 35
    // characters. A 33-character name with a 4-character suffix is shown as 35 characters, while
    // the identifier keeps the plain 33. Editing the name field does not alter the identifier.
    xmlMsgId_DatotekaNaziv = naziv;
    naziv += Pravila.CitajPlatitelja().SufiksObrazaca;
    edtDatotekaNazivXML->setText(naziv.left(35));
}

void TfrmPlaceIspisNaloziZajednicki::btnPrikaziClick() {
    // Whatever way the run ends, the query display is off after it.
    const struct Iskljuci {
        bool& prikaz;
        ~Iskljuci() { prikaz = false; }
    } iskljuci{prikaziSqlText};
    // Results of the previous run are cleared before any check, so a refused run leaves no old
    // orders, file name or print result behind.
    Nalozi.clear();
    ZadnjaDatoteka.clear();
    Ispis = {};
    // 1. The print options.
    QString linije;
    const auto linija = [&](const QString& l) { linije += "\n" + l; };
    // Wrong combinations are corrected and reported, and the run stops so that the user sees the
    // change. The order counts: with HUB 3, PDF and mask ticked, PDF is unticked first, which then
    // makes the mask invalid too, so two lines appear and the next attempt passes.
    if (cbIspisi2DBarkod->isChecked() && !rbHUB3A->isChecked()) {
        cbIspisi2DBarkod->setChecked(false);
        linija(QStringLiteral("- Ispis 2D barkoda je moguć samo na HUB 3A."));
    }
    if (cbFormirajPDF->isChecked() && !rbHUB3A->isChecked()) {
        cbFormirajPDF->setChecked(false);
        linija(QStringLiteral("- Formiranje PDF-a je moguće samo za HUB 3A."));
    }
    if (cbFormirajPdfSaMaskom->isChecked() && !cbFormirajPDF->isChecked()) {
        cbFormirajPdfSaMaskom->setChecked(false);
        linija(QStringLiteral("- Formiranje PDF-a s maskom je moguće samo ako je čekirano Formiraj PDF."));
    }
    if (!linije.isEmpty()) {
        framework::ShowMessage("Ne možete nastaviti iz ovih razloga:" + linije);
        return;
    }
    // 2. The basic checks.
    const bool xml = cbFormirajXmlDatoteku->isChecked();
    const Platitelj p = Pravila.CitajPlatitelja();
    const QStringList racun = leRacunPlatitelja->currentData().toStringList();
    if (TekuciObracun().isEmpty())
        linija(QStringLiteral("- Niste odabrali niti jedan obračun."));
    if (leRacunPlatitelja->currentText().trimmed().isEmpty())
        linija(QStringLiteral("- Niste odabrali račun platitelja."));
    const QDate izvrsenje = DatumPolja(dtpDatumIzvrsenja);
    if (xml) {
        // The file checks add their findings through the same callback, so the user sees them in
        // one message together with a missing run or account. They are skipped when slips are
        // printed.
        ProvjeriDatotekuXML(p, edtDatotekaNazivXML->text(), izvrsenje, racun, edtValutaPlacanjaXml->text(),
                            linija);
        // A garnishment's file names its kind and actual payer: refused without them.
        if (cbVrste[0]->isChecked())
            Neto.Provjeri(linija);
    }
    // Runs after the checks because it works from the lines gathered so far. An empty answer means
    // that there is no further advice to add.
    if (const QString uputa = NaloziPlaca::UputaRacunaPlatitelja(linije); !uputa.isEmpty())
        linija(uputa);
    if (!linije.isEmpty()) {
        framework::ShowMessage("Ne možete nastaviti iz ovih razloga:\n" + linije);
        return;
    }
    // 3. A ticked kind whose list has entries but none ticked.
    for (int i = 0; i < 5; ++i) {
        // A ticked kind with an empty list is passed over silently, since the run simply has
        // nothing of that kind. Four contributions with none ticked, however, produce a warning
        // line.
        if (!cbVrste[i]->isChecked() || chklb[i]->count() == 0)
            continue;
        if (OznaceneStavke(chklb[i]).isEmpty())
            linija(QString::fromUtf8(kKinds[i].razlog));
        if (i == 0 && Banke.BankaNijeOdabrana())
            linija(QStringLiteral("- Niste odabrali banku za plaće djelatnika."));
    }
    // These findings are warnings: the question is asked when there is at least one line, and any
    // answer but Yes ends the run. After Yes, a kind with nothing ticked still reaches
    // Pravila.Nalozi with an empty selection, because step 8 skips only unticked kinds and empty
    // lists.
    if (!linije.isEmpty() &&
        framework::AskYesNo("Možete nastaviti s radom ali vodite računa da niste odabrali sve naloge:\n" +
                            linije + "\n\nŽelite ipak formirati naloge?") != QMessageBox::Yes)
        return;
    // 4. The ticked employees' banks, whatever kinds are ticked.
    QString bezBanke;
    // Unlike the previous stage, this one cannot be overridden: a single name returned by BezBanke
    // stops the run, and the message lists each such employee.
    for (const QString& ime : Pravila.BezBanke(OznaceneStavke(chklb[0])))
        bezBanke += "- " + ime + "\n";
    if (!bezBanke.isEmpty()) {
        framework::ShowMessage(
            "Ne možete nastaviti zato što postoje\ndjelatnici za koje nije ažurirana banka:\n\n" + bezBanke);
        return;
    }
    // 6. Nothing to make at all.
    bool ima = false;
    for (QCheckBox* c : cbVrste)
        ima = ima || c->isChecked();
    if (!ima) {
        framework::ShowMessage(QStringLiteral("Ne postoje nalozi za prikaz."));
        return;
    }
    // 8. The orders kind by kind, net pay first.
    int brojNeto = 0;
    for (int i = 0; i < 5; ++i) {
        if (!cbVrste[i]->isChecked() || chklb[i]->count() == 0)
            continue;
        // A fresh set of options for each kind, so one kind's purpose code cannot leak into the
        // next.
        OpcijeNaloga o;
        o.racun = leRacunPlatitelja->currentText().trimmed();
        o.datumIzvrsenja = izvrsenje;
        o.ispisDatuma = cbUkljuciIspisDatumaIzvrsenja->isChecked();
        o.oznaceni = OznaceneStavke(chklb[i]);
        o.odvojeniPorezi = cbOdvojeniNaloziZaPorezIPrirez->isChecked();
        o.opisPlace = edtPlaceOpisPrimatelja->text().trimmed();
        o.netoPoDjelatniku = true;
        // Called for each kind, and before the switch, so for loans, deductions, contributions and
        // taxes the purpose settings assigned below have the last word.
        Neto.Opcije(o);
        switch (kVrste[i]) {
        case VrstaNaloga::Krediti:
            o.sifraNamjene = cbUpisiSifruNamjeneKrediti->isChecked();
            o.kodNamjene = edtSifraNamjeneKrediti->text();
            break;
        case VrstaNaloga::Obustave:
            o.sifraNamjene = cbUpisiSifruNamjeneObustave->isChecked();
            o.kodNamjene = edtSifraNamjeneObustave->text();
            break;
        // Contributions and taxes have no code field on their pages, so just the flag is passed
        // and kodNamjene is not set in this branch.
        case VrstaNaloga::Doprinosi:
            o.sifraNamjene = cbUpisiSifruNamjeneDoprinosi->isChecked();
            break;
        case VrstaNaloga::Porezi:
            o.sifraNamjene = cbUpisiSifruNamjenePorezi->isChecked();
            break;
        default:
            break;
        }
        const QList<Nalog> n = Pravila.Nalozi(kVrste[i], o);
        if (i == 0)
            brojNeto = static_cast<int>(n.size());
        Nalozi << n;
    }
    // 10. The output.
    if (Nalozi.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Pod izabranim uvjetima nema naloga za obradu."));
        return;
    }
    if (xml) {
        ParametriSepaDatoteke d;
        // From here the file gets its settings from the same fields that were checked in step 2.
        // The folder comes from mapaXML, the one the file name was worked out for.
        d.mapa = mapaXML();
        d.naziv = edtDatotekaNazivXML->text().trimmed() + "." + edtDatotekaExtXML->text();
        d.msgId = xmlMsgId_DatotekaNaziv;
        // The untouched default "Placa za" becomes "isplata place"; any other text is passed
        // through UkloniDijakritike. The comparison is exact and untrimmed, so a trailing space
        // already counts as a different text.
        d.pmtInfId = edtPlaceOpisPrimatelja->text() == QStringLiteral("Placa za")
                         ? QStringLiteral("isplata place")
                         : rtl::UkloniDijakritike(edtPlaceOpisPrimatelja->text());
        d.datum = izvrsenje;
        d.iban = racun.value(0);
        d.bic = racun.value(1);
        d.valuta = edtValutaPlacanjaXml->text();
        d.ultmtDbtr = Neto.StvarniUplatitelj();
        // Net pay has its own check of each order, the other kinds the common one.
        int redni = 0;
        // Chooses the check by position: with brojNeto 3 and five orders, calls 0 to 2 use the net
        // pay check and calls 3 and 4 the common one. It therefore has to be called once per
        // order, in the order of Nalozi. The counter is a local held by reference, so the callback
        // must not outlive this method.
        d.provjera = [&redni, brojNeto](const Nalog& n) {
            return redni++ < brojNeto ? ProvjeriNalogXML(n.xml, n.zasticeni)
                                      : NedostaciNaloga(n.xml, true, false);
        };
        ZadnjaDatoteka = PisiSepaDatoteku(p, Nalozi, d);
        // The next name is worked out after a file has been written. If none was, the current name
        // and identifier stay for another attempt.
        if (!ZadnjaDatoteka.isEmpty())
            PodesiNazivDatotekeXML();
        // A run gives either a file or slips: with the XML box ticked, the printing below is not
        // reached.
        return;
    }
    QList<ledger::nalozi::TNalogZaPlacanje> slipovi;
    for (const Nalog& n : Nalozi)
        slipovi << n.slip;
    const QString vrsta = rbHUB3->isChecked()          ? QStringLiteral("HUB3")
                          : rbHUB3A->isChecked()       ? QStringLiteral("HUB3A")
                          : rbHUB3_1plus1->isChecked() ? QStringLiteral("HUB3 1+1")
                                                       : QString();
    // A non-empty document name goes along when a PDF is wanted, an empty one otherwise. Step 1
    // has already ensured that PDF and 2D barcode occur just with HUB 3A, so the options agree
    // with the form passed here.
    Ispis = ledger::nalozi::IspisiNalogeZaPlacanje(
        VezaZajednickih(), slipovi, static_cast<int>(slipovi.size()), this, vrsta,
        cbFormirajPDF->isChecked() ? QStringLiteral("NaloziZaPlaceZajednicki") : QString(),
        cbFormirajPdfSaMaskom->isChecked(), cbIspisi2DBarkod->isChecked());
}

} // namespace payroll::nalozi
