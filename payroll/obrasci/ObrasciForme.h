#pragma once

// The pieces the windows of the older statutory forms share: the program's connection, the
// buttons, edits and read-only grids they are built of, and the printed form handed to the
// report writer and its viewer.

#include <QString>
#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QHBoxLayout;
class QPushButton;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace ado {
class TADOConnection;
}

namespace payroll::obrasci {

ado::TADOConnection& VezaObrasca();
QPushButton* GumbObrasca(const QString& ime, const QString& natpis);
QLineEdit* UnosObrasca(const QString& ime, const QString& tekst = {});
// A grid of whole rows, one chosen at a time (or several), never edited.
QTableWidget* TablicaObrasca(const QString& ime, const QStringList& stupci, bool viseRedova = false);
void RedakTablice(QTableWidget* t, int redak, const QStringList& vrijednosti);
// The bottom row of a window: "&Prikaži" and "&Zatvori" on the right (the second closes it).
QHBoxLayout* GumbiObrasca(QWidget* forma, QPushButton** prikazi, QPushButton** zatvori);
// The entity's organisational units by name into the box, none chosen; their IDs in its order.
std::vector<QString> PopuniJedinice(QComboBox* okvir, const QString& radnaOrganizacijaID);
// The group "Organizacijska jedinica:": "Sve" (checked) or the second button with the unit chosen
// in the box; a unit chosen in the box checks the second button.
QGroupBox* IzborJedinice(QRadioButton** sve, QRadioButton** jedna, QComboBox** jedinica);
// The page "E-porezna": "Formiranje xml datoteke za e-Poreznu" (checked) enabling the panel of the
// file's name (the given name and the extension "xml", at most 3 characters, disabled) and the
// copy button (disabled until a file is written).
QWidget* StranicaEPorezne(const QString& naziv, QCheckBox** formiraj, QWidget** panel, QLineEdit** ime,
                          QLineEdit** nastavak, QPushButton** kopiraj);
// The group "Magnetni medij:": "Dostava na magnetnom mediju" enabling the panel of the file's name
// (name and the extension "xml", at most 3 characters), "Storno:" ("0 - NE" or "1 - DA"), the copy
// button (disabled until a file is written) and the accompanying sheet (checked, with the copies
// edit `imePrimjeraka`, 2 copies, under `natpisLista`). The check box is named `imeDostave` when
// one is given.
struct MedijObrasca {
    QGroupBox* okvir;
    QCheckBox* dostava;
    QWidget* panel;
    QLineEdit* ime;
    QLineEdit* nastavak;
    QComboBox* storno;
    QPushButton* kopiraj;
    QCheckBox* popratniList;
    QLineEdit* primjeraka;
};
MedijObrasca PanelMedija(const QString& natpisLista, const QString& imePrimjeraka,
                         const QString& imeDostave = QString());
// The printed form through the report writer; the viewer opens owned by the window.
void PrikaziObrazac(QWidget* forma, const QString& html);
// The folder of the files written for delivery on a medium: the data folder's folder of
// statutory files (the program's "izvjestaji" only where none is set).
QString MapaIzvjestaja();
// The copy of a written file to a place the user chooses in a save dialog (titled `naslov`, with
// the filter, proposing the file itself): `uspjeh` when copied, else `neuspjeh` followed by the
// reason when `sRazlogom`. A target that is the file itself is refused, never emptied. A name
// typed without an extension gets `nastavak` when one is given.
// A file of "izvjestaji" larger than 500 KB offered for packing before its copy: on Yes it is
// packed (the packing reports itself) into the file of the name with ".xml" turned into ".zip",
// which becomes the kept name, and the filter becomes that of zip files. True when packed.
bool PonudiZip(QString& naziv, QString& filter);
void KopirajNaMedij(QWidget* forma, const QString& naslov, const QString& datoteka, const QString& filter,
                    const QString& uspjeh, const QString& neuspjeh, bool sRazlogom,
                    const QString& nastavak = QString());

} // namespace payroll::obrasci
