/*
 * Collects the criteria for a voucher list, chosen either by number range within a year or by
 * posting date, and starts the report. The constructor wires the controls to each other, so that
 * later changes of year or document kind refresh the upper number and the two mode radios switch
 * which fields are enabled. FormShow relies on that wiring when it sets the year. Prikazi parses
 * the numbers first, then asks Provjeri for the common filters, then adds the chosen books, and
 * passes everything to Pokreni.
 */
#include "ledger/izvjestaji/TfrmFinancijskoIspisListaTemeljnica.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/Podaci.h"
#include "ledger/izvjestaji/DnevnikKnjizenja.h"
#include "ledger/knjizenje/Postavke.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ledger::izvjestaji {

namespace {

OpisForme opisListe() {
    OpisForme o;
    o.klasa = QStringLiteral("TfrmFinancijskoIspisListaTemeljnica");
    o.naslov = QStringLiteral("Financijsko knjigovodstvo - Lista temeljnica");
    o.grupe = gPeriod | gKonta | gDokument | gStanje;
    o.rbRaspon = QStringLiteral("rbOdDoKonta");
    o.periodBezPoruke = true;
    return o;
}

// Accepts surrounding blanks but nothing else besides the number: " 12 " gives 12, while "12a" and
// an empty text return false and leave n at 0.
bool CijeliBroj(const QString& t, qint64& n) {
    bool ok = false;
    n = t.trimmed().toLongLong(&ok);
    return ok;
}

// The condition on OpisiPoreznihKnjiga makes the LEFT JOIN act as an inner one, so a book without
// a matching description row drops out. vrsta goes between the quotes as it stands, so it must be
// a plain literal such as the URA and IRA passed by FormShow.
QString UpitKnjiga(const char* vrsta) {
    return QStringLiteral(
               "SELECT PorezneKnjige.ID, PorezneKnjige.Naziv FROM PorezneKnjige LEFT JOIN "
               "OpisiPoreznihKnjiga ON OpisiPoreznihKnjiga.ID = PorezneKnjige.OpisPorezneKnjigeID WHERE "
               "OpisiPoreznihKnjiga.Naziv = '") +
           QString::fromLatin1(vrsta) + QStringLiteral("' ORDER BY PorezneKnjige.Naziv");
}

} // namespace

TfrmFinancijskoIspisListaTemeljnica::TfrmFinancijskoIspisListaTemeljnica(QWidget* owner)
    : TfrmFinancijskoIspisVlastiti(owner, opisListe()) {
    // This form has no period buttons.
    for (QPushButton* b : {btnDatumDanasnji, btnDatumJucerasnji, btnDatumGodinaKnjizenja,
                           btnDatumGodinaTekuca, btnDatumProslaGodina, btnDatumProsliMjesec})
        if (b)
            b->hide();
    QVBoxLayout* g = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Kriterij:"));
    rbPoBroju = new QRadioButton(QStringLiteral("Po broju dokumenta:"));
    rbPoBroju->setObjectName(QStringLiteral("rbPoBroju"));
    rbPoBroju->setChecked(true);
    rbPoDatumu = new QRadioButton(QStringLiteral("Po datumu knjiženja:"));
    rbPoDatumu->setObjectName(QStringLiteral("rbPoDatumu"));
    edtOdBroja = new QLineEdit(QStringLiteral("1"));
    edtOdBroja->setObjectName(QStringLiteral("edtOdBroja"));
    edtDoBroja = new QLineEdit;
    edtDoBroja->setObjectName(QStringLiteral("edtDoBroja"));
    edtZaGodinu = new QLineEdit;
    edtZaGodinu->setObjectName(QStringLiteral("edtZaGodinu"));
    g->addWidget(rbPoBroju);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Od broja:"), edtOdBroja);
    f->addRow(QStringLiteral("Do broja:"), edtDoBroja);
    f->addRow(QStringLiteral("Za godinu:"), edtZaGodinu);
    g->addLayout(f);
    g->addWidget(rbPoDatumu);
    // Builds one pair of radios with a combo and stores the new widgets through the reference
    // parameters, so one body serves both the URA and the IRA members. The handlers outlive this
    // call and therefore capture copies of the pointers.
    auto knjiga = [&](const char* naslov, const char* sve, QRadioButton*& rbSve, QRadioButton*& rbJedna,
                      Izbor& izbor, const char* imeSve, const char* imeJedna, const char* imeEdit) {
        QVBoxLayout* k = Grupa(QStringLiteral("&Dodatno"), QString::fromUtf8(naslov));
        rbSve = new QRadioButton(QString::fromUtf8(sve));
        rbSve->setObjectName(QString::fromLatin1(imeSve));
        rbSve->setChecked(true);
        rbJedna = new QRadioButton;
        rbJedna->setObjectName(QString::fromLatin1(imeJedna));
        izbor.edit = new QComboBox;
        izbor.edit->setEditable(true);
        izbor.edit->setObjectName(QString::fromLatin1(imeEdit));
        k->addWidget(rbSve);
        auto* h = new QHBoxLayout;
        h->addWidget(rbJedna);
        h->addWidget(izbor.edit, 1);
        k->addLayout(h);
        QRadioButton* jedna = rbJedna;
        QRadioButton* sveRb = rbSve;
        QComboBox* e = izbor.edit;
        // Choosing or typing a book selects the one-book radio. Empty text is ignored, otherwise
        // clearing the combo for "all" would switch the choice back.
        framework::On(e, &QComboBox::currentTextChanged, this, [jedna, e] {
            if (!e->currentText().isEmpty())
                jedna->setChecked(true);
        });
        framework::On(jedna, &QRadioButton::clicked, this, [e] { e->setFocus(); });
        // setCurrentIndex(-1) alone would leave text that was typed without selecting an item, so
        // the edit text is emptied as well. The radio is checked last, after the combo's own
        // signals have been handled.
        framework::On(sveRb, &QRadioButton::clicked, this, [e, sveRb] {
            e->setCurrentIndex(-1);
            e->setEditText(QString());
            sveRb->setChecked(true);
        });
    };
    knjiga("&Knjiga URA:", "Sve redovne knjige URA", rbURAKnjigaSve, rbURAKnjigaJedna, KnjigaURA,
           "rbURAKnjigaSve", "rbURAKnjigaJedna", "leURAKnjigaNaziv");
    knjiga("&Knjiga IRA:", "Sve redovne knjige IRA", rbIRAKnjigaSve, rbIRAKnjigaJedna, KnjigaIRA,
           "rbIRAKnjigaSve", "rbIRAKnjigaJedna", "leIRAKnjigaNaziv");
    framework::On(edtZaGodinu, &QLineEdit::textChanged, this, [this] { PostaviNajveciBroj(); });
    framework::On(Dokument.edit, &QComboBox::currentTextChanged, this, [this] { PostaviNajveciBroj(); });
    framework::On(rbPoBroju, &QRadioButton::clicked, this, [this] { rbPoDatumuClick(); });
    framework::On(rbPoDatumu, &QRadioButton::clicked, this, [this] { rbPoDatumuClick(); });
}

void TfrmFinancijskoIspisListaTemeljnica::FormShow() {
    TfrmFinancijskoIspisVlastiti::FormShow();
    KnjigaURA.napuni(Veza(), UpitKnjiga("URA"));
    KnjigaIRA.napuni(Veza(), UpitKnjiga("IRA"));
    // Text left in a combo by filling it would have checked the one-book radio, so "all" is
    // restored only after both lists are loaded.
    rbURAKnjigaSve->setChecked(true);
    rbIRAKnjigaSve->setChecked(true);
    const QDate danas = QDate::currentDate();
    // A changed year sends textChanged, which makes PostaviNajveciBroj fill the upper number; no
    // direct call is needed here.
    edtZaGodinu->setText(QString::number(danas.year()));
    const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(Veza());
    // Replaces the dates left by the base. Each limit falls back on its own: with only a start
    // stored, the end becomes 31 December of the current year.
    PostaviDatumU(dtpOdDatuma,
                  p.KnjizenjeOdDatuma.isValid() ? p.KnjizenjeOdDatuma : QDate(danas.year(), 1, 1));
    PostaviDatumU(dtpDoDatuma,
                  p.KnjizenjeDoDatuma.isValid() ? p.KnjizenjeDoDatuma : QDate(danas.year(), 12, 31));
    if (rbSviDokumenti) {
        rbSviDokumenti->setChecked(true);
        rbSviDokumenti->setFocus();
    }
}

// Overwrites a number typed by hand whenever the year or document text changes. A year that is no
// whole number leaves the old value, and an empty dokument asks for the maximum over all kinds.
void TfrmFinancijskoIspisListaTemeljnica::PostaviNajveciBroj() {
    bool ok = false;
    const int godina = edtZaGodinu->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    const QString dokument = rbJedanDokument && rbJedanDokument->isChecked() ? Dokument.id() : QString();
    edtDoBroja->setText(
        QString::number(NajveciBrojTemeljnice(Veza(), TrenutnaRadnaOrganizacija(), godina, dokument)));
}

// Serves both radios, since the state of rbPoDatumu alone tells the mode. Disabled number fields
// keep their text, which Prikazi still parses.
void TfrmFinancijskoIspisListaTemeljnica::rbPoDatumuClick() {
    const bool datum = rbPoDatumu->isChecked();
    dtpOdDatuma->setEnabled(datum);
    dtpDoDatuma->setEnabled(datum);
    edtOdBroja->setEnabled(!datum);
    edtDoBroja->setEnabled(!datum);
    edtZaGodinu->setEnabled(!datum);
}

void TfrmFinancijskoIspisListaTemeljnica::Prikazi() {
    OpcijeListe o;
    qint64 godina = 0;
    // The three numbers must be whole numbers in either mode; otherwise nothing happens.
    if (!CijeliBroj(edtOdBroja->text(), o.odBroja) || !CijeliBroj(edtDoBroja->text(), o.doBroja) ||
        !CijeliBroj(edtZaGodinu->text(), godina))
        return;
    o.godina = static_cast<int>(godina);
    o.poBroju = !rbPoDatumu->isChecked();
    // The texts are kept exactly as typed beside the parsed values: " 5" gives the number 5 but
    // the text " 5".
    o.odBrojaTekst = edtOdBroja->text();
    o.doBrojaTekst = edtDoBroja->text();
    o.godinaTekst = edtZaGodinu->text();
    Filteri f;
    // By number the dates take no part: neither their validity nor their currency period is
    // checked.
    if (!Provjeri(f, o.poBroju))
        return;
    // The combo counts only while its radio is checked; with "all" selected, knjigaURAID keeps its
    // default even if the combo still holds a book.
    if (rbURAKnjigaJedna->isChecked()) {
        if (KnjigaURA.id().isEmpty()) {
            Zaustavi(KnjigaURA.edit, QStringLiteral("Niste odabrali Knjigu URA."));
            return;
        }
        o.knjigaURAID = KnjigaURA.id();
    }
    if (rbIRAKnjigaJedna->isChecked()) {
        if (KnjigaIRA.id().isEmpty()) {
            Zaustavi(KnjigaIRA.edit, QStringLiteral("Niste odabrali Knjigu IRA."));
            return;
        }
        o.knjigaIRAID = KnjigaIRA.id();
    }
    // In number mode the dates took no part in Provjeri, so the currency label is taken for 1
    // January of the chosen year: 2022 asks for 1.1.2022. This must follow Provjeri, which fills
    // f.
    if (o.poBroju)
        f.DomacaValuta = funkcije::OznakaDomaceValute(Veza(), QDateTime(QDate(o.godina, 1, 1), QTime(0, 0)));
    Pokreni(std::make_unique<ListaTemeljnica>(o), f);
}

} // namespace ledger::izvjestaji
