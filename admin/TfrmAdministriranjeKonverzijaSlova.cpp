/*
 * Lets the user pick tables and one of six kinds of damaged letters, and hands both to
 * konvertirajSlova, which does the rewriting. The table list comes from tabliceZaKonverziju, read
 * when the window is built and again when another option is switched on. An option's place in
 * kOpcijeKonverzije, its radio button and the number from vrsta() go together, so reordering that
 * table changes which conversion is run. The outcome is shown to the user and written to the
 * activity log.
 */
#include "admin/TfrmAdministriranjeKonverzijaSlova.h"

#include "admin/AlatiPodataka.h"
#include "framework/Cursor.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace admin {

namespace {

// Each option's caption and the notes under it.
const char* const kOpcijeKonverzije[6][3] = {
    {"Iz UTF-8:   Æ = Ć,  æ = ć,  È = Č, è = č, ð = đ", "(tipovi kolona: nchar, nvarchar i ntext)", nullptr},
    {"Iz CP437:   [ = Š, { = š, ] = Ć, } = ć, ^ = Č, ~ = č, @ = Ž, ` = ž, \\ = Đ, | = đ",
     "(tipovi kolona: char, nchar, varchar, nvarchar , text i ntext)", nullptr},
    {"Iz UNICODE:   Ő = Š, Ü = š, Ă = Ć, Š = ć, ╚ = Č, Ŕ = č, Ä = Ž, × = ž, đ = Đ, \u00AD = đ",
     "(tipovi kolona: char, nchar, varchar, nvarchar , text i ntext)",
     "Konverziju iz Unicode radite samo ako su svi podaci u izabranoj tablici Unicode.\n"
     "Konverziju iz Unicode ne ponavljajte da ne pregazite slova 'Š' sa 'ć' te 'đ' sa 'Đ'."},
    {"Iz CP852:  Đ = đ, ć = Š, † = ć, ¦ = Ž, Ń = Đ, Ź = Ć, ¬ = Č, § = ž, ç = š, ź = č",
     "(tipovi kolona: char, nchar, varchar, nvarchar , text i ntext)",
     "Konverziju iz CP852 ne ponavljajte da ne pregazite slova 'Đ' sa 'đ' i 'ć' sa 'Š'."},
    {"Iz CP Tip 1:   [ = Š, { = š, ] = Ć, } = ć, ^ = Č, ~ = č, ¦ = Ž, ` = ž, \\ = Đ, | = đ", nullptr,
     nullptr},
    {"Iz CP Tip 2:   [Ĺˇ] = š, [ÄŤ] = č, [Ä‡] = ć, [Ĺľ] = ž, [Ä‘] = đ, [Ĺ\u00A0] = Š, [ÄŚ] = Č, [Ä†] = Ć, "
     "[Ĺ˝] = Ž, [Ä] = Đ",
     nullptr, nullptr},
};

} // namespace

TfrmAdministriranjeKonverzijaSlova::TfrmAdministriranjeKonverzijaSlova(QWidget* owner,
                                                                       ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    SetCaption("Administriranje - Konverzija kodnih stranica");
    auto* l = new QHBoxLayout(this);
    auto* lijevo = new QVBoxLayout;
    lijevo->addWidget(new QLabel("IZABERITE JEDNU ILI VIŠE TABLICA (Ctrl + klik)", this));
    lijevo->addWidget(new QLabel("NAZIV TABLICE", this));
    qTablice = new QListWidget(this);
    // Extended selection allows the Ctrl + click named in the caption above and lets selectAll
    // mark more than one row.
    qTablice->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Called before the radio buttons exist, which works because it does not look at the chosen
    // option.
    PostaviSQLqTablice();
    lijevo->addWidget(qTablice);
    btnOznaciSveTablice = new QPushButton("Označi sve tablice", this);
    btnOznaciSveTablice->setCheckable(true);
    lijevo->addWidget(btnOznaciSveTablice);
    l->addLayout(lijevo);
    auto* desno = new QVBoxLayout;
    auto* grupa = new QGroupBox("Vrsta konverzije:", this);
    auto* g = new QVBoxLayout(grupa);
    for (int i = 0; i < 6; ++i) {
        rbVrstaKonverzije[i] = new QRadioButton(QString::fromUtf8(kOpcijeKonverzije[i][0]), grupa);
        g->addWidget(rbVrstaKonverzije[i]);
        // Places 1 and 2 hold optional notes; a nullptr gives no label, so the last two options
        // show their caption alone.
        for (int j = 1; j < 3; ++j)
            if (kOpcijeKonverzije[i][j])
                g->addWidget(new QLabel(QString::fromUtf8(kOpcijeKonverzije[i][j]), grupa));
    }
    // Checked before the toggled signals are connected below, so it does not read the table list a
    // second time.
    rbVrstaKonverzije[0]->setChecked(true);
    desno->addWidget(grupa);
    desno->addWidget(new QLabel("Prije svake konverzije napravite backup podataka!", this));
    desno->addStretch();
    btnPokreniKonverziju = new QPushButton("&Pokreni konverziju", this);
    auto* btnZatvori = new QPushButton("&Zatvori", this);
    desno->addWidget(btnPokreniKonverziju);
    desno->addWidget(btnZatvori);
    l->addLayout(desno);
    connect(btnOznaciSveTablice, &QPushButton::toggled, this,
            &TfrmAdministriranjeKonverzijaSlova::btnOznaciSveTabliceClick);
    for (QRadioButton* rb : rbVrstaKonverzije)
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            // A change of option emits toggled twice, off for the old button and on for the new
            // one; reacting to "on" reads the list once per change.
            if (on)
                PostaviSQLqTablice();
        });
    connect(btnPokreniKonverziju, &QPushButton::clicked, this,
            &TfrmAdministriranjeKonverzijaSlova::btnPokreniKonverzijuClick);
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

// Every option works on all text columns: the server keeps all text as Unicode.
void TfrmAdministriranjeKonverzijaSlova::PostaviSQLqTablice() {
    // addItems appends, so the old rows must go first; the user's selection goes with them.
    qTablice->clear();
    qTablice->addItems(tabliceZaKonverziju(conn_));
}

// dolje is the button's new checked state, passed by toggled. The caption then names what the next
// click will do.
void TfrmAdministriranjeKonverzijaSlova::btnOznaciSveTabliceClick(bool dolje) {
    dolje ? qTablice->selectAll() : qTablice->clearSelection();
    btnOznaciSveTablice->setText(dolje ? "Odznači sve tablice" : "Označi sve tablice");
}

// Turns the checked button into a number from 1 to 6: the third button, index 2, gives 3. The
// buttons share a parent and so exclude each other; the last return matches the option checked at
// the start.
int TfrmAdministriranjeKonverzijaSlova::vrsta() const {
    for (int i = 0; i < 6; ++i)
        if (rbVrstaKonverzije[i]->isChecked())
            return i + 1;
    return 1;
}

void TfrmAdministriranjeKonverzijaSlova::btnPokreniKonverzijuClick() {
    QStringList tablice;
    // Walks the rows from top to bottom, so the tables are passed in list order, whatever the
    // order of the clicks.
    for (int i = 0; i < qTablice->count(); ++i)
        if (qTablice->item(i)->isSelected())
            tablice << qTablice->item(i)->text();
    if (tablice.isEmpty()) {
        framework::ShowMessage("Niste izabrali niti jednu tablicu.");
        return;
    }
    // Declared outside the try because the message and the log entry after it need the result.
    RezultatKonverzije r;
    framework::HourglassCursor();
    setWindowTitle("Konverzija kodne stranice podataka");
    try {
        r = konvertirajSlova(conn_, vrsta(), tablice);
        // The same title as the constructor sets; here and in the catch it must be changed along
        // with that one.
        setWindowTitle("Administriranje - Konverzija kodnih stranica");
        framework::NormalCursor();
    } catch (const std::exception& e) {
        // The cursor and title are restored before the error box opens, so the user does not
        // answer it under an hourglass.
        framework::NormalCursor();
        setWindowTitle("Administriranje - Konverzija kodnih stranica");
        framework::ErrorBox(ado::messageOf(e));
        return;
    }
    framework::ShowMessage(r.poruka);
    // The log entry holds the counts, for example "Tablica: 2 Kolona: 5", and a text: the
    // description of the conversion, or, when the table count is 0, the message the user has just
    // seen.
    framework::UpisiAktivnost("Administriranje", "Konverzija kodnih stranica",
                              "Tablica: " + QString::number(r.tablica) +
                                  " Kolona: " + QString::number(r.kolona),
                              r.tablica == 0 ? r.poruka : opisKonverzije(vrsta()));
}

} // namespace admin
