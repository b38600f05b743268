/*
 * Builds the widget groups shared by the form windows and carries finished output to the report
 * writer, the ZIP packer and the save dialog. The builders create widgets without a parent and
 * hand the pointers back as results, through out parameters or in MedijObrasca; Qt takes ownership
 * once the caller places the returned layout, page or group in a window. Output files are found by
 * bare name under the folder from MapaIzvjestaja. PonudiZip belongs before KopirajNaMedij, because
 * packing changes the name and the filter that the copy has to use.
 */
#include "payroll/obrasci/ObrasciForme.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obrasci {

// The pointer in the shell hooks is dereferenced on each call, so connMain must be set before a
// window asks for data. The caller borrows the connection and must not delete it.
ado::TADOConnection& VezaObrasca() {
    return *framework::shellHooks().connMain;
}

// The button has no parent yet and would leak if the caller did not add it to a layout or give it
// a parent. An "&" in natpis makes the following letter the keyboard shortcut.
QPushButton* GumbObrasca(const QString& ime, const QString& natpis) {
    auto* b = new QPushButton(natpis);
    b->setObjectName(ime);
    return b;
}

QLineEdit* UnosObrasca(const QString& ime, const QString& tekst) {
    auto* e = new QLineEdit(tekst);
    e->setObjectName(ime);
    return e;
}

// The grid starts with its columns but zero rows. The caller sets the row count first and then
// fills the cells with RedakTablice.
QTableWidget* TablicaObrasca(const QString& ime, const QStringList& stupci, bool viseRedova) {
    auto* t = new QTableWidget(0, static_cast<int>(stupci.size()));
    t->setObjectName(ime);
    t->setHorizontalHeaderLabels(stupci);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(viseRedova ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    return t;
}

// The row must already exist, since setItem adds no rows. The table takes ownership of each new
// item and deletes the one it replaces, so a row can be filled again without cleaning up.
void RedakTablice(QTableWidget* t, int redak, const QStringList& vrijednosti) {
    for (int i = 0; i < vrijednosti.size(); ++i)
        t->setItem(redak, i, new QTableWidgetItem(vrijednosti[i]));
}

// Both out parameters are written through at once and must not be null. The close button is wired
// here, while the click of *prikazi is left for the caller to connect.
QHBoxLayout* GumbiObrasca(QWidget* forma, QPushButton** prikazi, QPushButton** zatvori) {
    auto* g = new QHBoxLayout;
    *prikazi = GumbObrasca(QStringLiteral("btnPrikazi"), QStringLiteral("&Prikaži"));
    *zatvori = GumbObrasca(QStringLiteral("btnZatvori"), QStringLiteral("&Zatvori"));
    g->addStretch();
    g->addWidget(*prikazi);
    g->addWidget(*zatvori);
    QObject::connect(*zatvori, &QPushButton::clicked, forma, &QWidget::close);
    return g;
}

// Position i of the returned vector is the ID of item i in the box. This holds only when the box
// is empty on entry, because addItem appends while the vector starts from nothing. A current index
// of -1 means no unit and must not be used to read the vector.
std::vector<QString> PopuniJedinice(QComboBox* okvir, const QString& radnaOrganizacijaID) {
    ado::TADOQuery q(nullptr, QStringLiteral("qOrganizacijskeJedinice"));
    q.SetConnection(&VezaObrasca());
    // A unit without a name comes back as an empty text, so it still gets its item and the
    // positions of names and IDs stay equal.
    q.SQL.SetText("SELECT ID::text AS ID, coalesce(Naziv, '') AS Naziv FROM OrganizacijskeJedinice WHERE "
                  "RadnaOrganizacijaID = " +
                  funkcije::GuidLiteral(radnaOrganizacijaID) + " ORDER BY Naziv");
    q.Open();
    std::vector<QString> id;
    for (q.First(); !q.Eof(); q.Next()) {
        id.push_back(q.FieldByName("ID").AsString());
        okvir->addItem(q.FieldByName("Naziv").AsString());
    }
    // Qt selects the first item by itself when an empty box is filled, so the selection has to be
    // cleared after the loop.
    okvir->setCurrentIndex(-1);
    return id;
}

// The two radio buttons exclude each other because the layout makes them children of the same
// group box. Moving one of them to another parent would let both be checked.
QGroupBox* IzborJedinice(QRadioButton** sve, QRadioButton** jedna, QComboBox** jedinica) {
    auto* g = new QGroupBox(QStringLiteral("Organizacijska jedinica:"));
    auto* l = new QHBoxLayout(g);
    *sve = new QRadioButton(QStringLiteral("Sve"));
    (*sve)->setObjectName(QStringLiteral("rbOrganizacijskeJediniceSve"));
    (*sve)->setChecked(true);
    *jedna = new QRadioButton;
    (*jedna)->setObjectName(QStringLiteral("rbOrganizacijskeJediniceJedna"));
    *jedinica = new QComboBox;
    (*jedinica)->setObjectName(QStringLiteral("leOrganizacijskaJedinica"));
    l->addWidget(*sve);
    l->addWidget(*jedna);
    l->addWidget(*jedinica, 1);
    // The lambdas keep copies of the widget pointers. The out parameters point to variables of the
    // caller, which may be gone by the time a signal arrives.
    QRadioButton* j = *jedna;
    QComboBox* k = *jedinica;
    // The signal activated comes from a choice by the user, not from setCurrentIndex, so filling
    // the box in PopuniJedinice leaves "Sve" checked.
    QObject::connect(k, &QComboBox::activated, j, [j] { j->setChecked(true); });
    QObject::connect(j, &QRadioButton::clicked, k, [k] { k->setFocus(); });
    return g;
}

QWidget* StranicaEPorezne(const QString& naziv, QCheckBox** formiraj, QWidget** panel, QLineEdit** ime,
                          QLineEdit** nastavak, QPushButton** kopiraj) {
    auto* stranica = new QWidget;
    auto* e = new QVBoxLayout(stranica);
    *formiraj = new QCheckBox(QStringLiteral("Formiranje xml datoteke za e-Poreznu"));
    (*formiraj)->setObjectName(QStringLiteral("cbFormirajXmlDatoteku"));
    (*formiraj)->setChecked(true);
    e->addWidget(*formiraj);
    *panel = new QWidget;
    (*panel)->setObjectName(QStringLiteral("pnlDatoteka"));
    auto* pl = new QHBoxLayout(*panel);
    *ime = UnosObrasca(QStringLiteral("edtDatotekaNaziv"), naziv);
    *nastavak = UnosObrasca(QStringLiteral("edtDatotekaEXT"), QStringLiteral("xml"));
    (*nastavak)->setEnabled(false);
    (*nastavak)->setMaxLength(3);
    *kopiraj = GumbObrasca(QStringLiteral("btnKopirajDatoteku"), QStringLiteral("Kopiraj datoteku"));
    (*kopiraj)->setEnabled(false);
    pl->addWidget(new QLabel(QStringLiteral("Naziv datoteke:")));
    pl->addWidget(*ime);
    pl->addWidget(new QLabel(QStringLiteral(" . ")));
    pl->addWidget(*nastavak);
    pl->addWidget(*kopiraj);
    e->addWidget(*panel);
    e->addStretch();
    // The signal clicked follows the user, not setChecked from code. At the start both sides
    // agree: the box is checked and the panel enabled. The copy button lies inside the panel, so
    // it can be pressed only when both it and the panel are enabled.
    QObject::connect(*formiraj, &QCheckBox::clicked, *panel, &QWidget::setEnabled);
    return stranica;
}

// The widgets in the result end up as descendants of p.okvir, so placing or deleting that group
// box covers the whole set. The other pointers are borrowed and become invalid with it.
MedijObrasca PanelMedija(const QString& natpisLista, const QString& imePrimjeraka,
                         const QString& imeDostave) {
    MedijObrasca p{};
    p.okvir = new QGroupBox(QStringLiteral("Magnetni medij:"));
    auto* m = new QHBoxLayout(p.okvir);
    p.dostava = new QCheckBox(QStringLiteral("Dostava na magnetnom mediju"));
    if (!imeDostave.isEmpty())
        p.dostava->setObjectName(imeDostave);
    p.ime = UnosObrasca(QStringLiteral("edtNazivDatotekeIME"));
    p.nastavak = UnosObrasca(QStringLiteral("edtNazivDatotekeEXT"), QStringLiteral("xml"));
    p.nastavak->setMaxLength(3);
    p.storno = new QComboBox;
    // An editable box accepts free text, so whoever reads the choice cannot count on one of the
    // two listed entries.
    p.storno->setEditable(true);
    p.storno->addItems({QStringLiteral("0 - NE"), QStringLiteral("1 - DA")});
    p.kopiraj = GumbObrasca(QStringLiteral("btnKopiraj"), QStringLiteral("Kopiraj na medij"));
    p.kopiraj->setEnabled(false);
    m->addWidget(p.dostava);
    p.panel = new QWidget;
    auto* pm = new QVBoxLayout(p.panel);
    pm->setContentsMargins(0, 0, 0, 0);
    auto* datoteka = new QHBoxLayout;
    datoteka->addWidget(new QLabel(QStringLiteral("Naziv datoteke:")));
    datoteka->addWidget(p.ime);
    datoteka->addWidget(new QLabel(QStringLiteral(" . ")));
    datoteka->addWidget(p.nastavak);
    datoteka->addWidget(new QLabel(QStringLiteral("Storno:")));
    datoteka->addWidget(p.storno);
    datoteka->addWidget(p.kopiraj);
    pm->addLayout(datoteka);
    auto* list = new QHBoxLayout;
    p.popratniList = new QCheckBox(natpisLista);
    p.popratniList->setChecked(true);
    p.primjeraka = UnosObrasca(imePrimjeraka, QStringLiteral("2"));
    p.primjeraka->setMaximumWidth(60);
    list->addWidget(p.popratniList);
    list->addWidget(p.primjeraka);
    list->addWidget(new QLabel(QStringLiteral("primjerka")));
    list->addStretch();
    pm->addLayout(list);
    m->addWidget(p.panel, 1);
    // Unlike clicked, toggled also follows a setChecked from code that changes the state, so
    // restoring the box carries the panel with it.
    QObject::connect(p.dostava, &QCheckBox::toggled, p.panel, &QWidget::setEnabled);
    return p;
}

// RepBegin, the writes and RepEnd must stay in this order. The text is cut at CR LF and empty
// lines are dropped: "a\r\n\r\nb" leads to two writes, "a" and "b".
void PrikaziObrazac(QWidget* forma, const QString& html) {
    framework::izvjestaj::RepBegin(1, false);
    for (const QString& redak : html.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        framework::izvjestaj::RepWrite(redak);
    framework::izvjestaj::RepEnd(forma, false);
}

QString MapaIzvjestaja() {
    return framework::izvjestaj::reportEnvironment().xmlFolder();
}

bool PonudiZip(QString& naziv, QString& filter) {
    // Folder and name are joined as they are, which relies on the folder ending with a separator.
    const QString izvor = MapaIzvjestaja() + naziv;
    const int32_t velicina = shell::VelicinaDatoteke32(izvor);
    // The limit is 500 * 1024 = 512000 bytes. A file of exactly that size passes without a
    // question, one of 512001 bytes is offered for packing.
    if (velicina <= 512000)
        return false;
    if (framework::AskYesNo(QStringLiteral("Datoteka: ") + izvor + QStringLiteral("\r\nje veća od 500 KB (") +
                                shell::VelicinaUTekst(velicina) +
                                QStringLiteral(") i treba je komprimirati u ZIP datoteku!\r\n\r\nŽelite "
                                               "obaviti komprimiranje u ZIP datoteku?"),
                            framework::MessageKind::Information) != QMessageBox::Yes)
        return false;
    // Works on a copy, so naziv keeps the old name until the packing call has returned. "ID.xml"
    // and "ID.XML" both become "ID.zip".
    const QString zip =
        QString(naziv).replace(QStringLiteral(".xml"), QStringLiteral(".zip"), Qt::CaseInsensitive);
    shell::KomprimirajDatoteke(izvor, MapaIzvjestaja() + zip, true);
    naziv = zip;
    filter = QStringLiteral("ZIP datoteke (*.zip)");
    return true;
}

// Cancelling the dialog ends quietly, without a message. A failed copy is expected as an exception
// derived from std::exception and becomes the text of a message here.
void KopirajNaMedij(QWidget* forma, const QString& naslov, const QString& datoteka, const QString& filter,
                    const QString& uspjeh, const QString& neuspjeh, bool sRazlogom, const QString& nastavak) {
    QFileDialog dlg(forma, naslov, QFileInfo(datoteka).absolutePath(), filter);
    if (!nastavak.isEmpty())
        dlg.setDefaultSuffix(nastavak);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.selectFile(datoteka);
    // The second test protects first(), which must not be called on an empty list.
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    try {
        shell::KopirajDatoteku(datoteka, dlg.selectedFiles().first());
        framework::ShowMessage(uspjeh);
    } catch (const std::exception& e) {
        // The reason is appended directly, so neuspjeh has to bring its own blank or line break at
        // the end.
        framework::ShowMessage(sRazlogom ? neuspjeh + QString::fromUtf8(e.what()) : neuspjeh);
    }
}

} // namespace payroll::obrasci
