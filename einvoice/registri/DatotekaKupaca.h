#pragma once

// The customers file of e-invoicing: written for the partners that have sales documents of a
// kind in a period (tax number and names, as CSV, TXT or an XML rowset), and read back once
// the partners' answers are in it (semicolon-separated, the information on receiving
// e-invoices stored in each known partner's e-invoice e-mail). The two windows of the sales
// ribbon ("Generiranje datoteke (eRačun)", "Import datoteke kupaca (eRačun)") drive these.

#include "framework/ModalResult.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QDateEdit;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace einvoice::registri {

struct IzborDokumenataKupaca {
    enum class Vrsta { SviRacuni, JedanRacun, SviIzlazni, JedanIzlazni };
    Vrsta vrsta = Vrsta::SviRacuni;
    QString dokumentID; // the one kind of JedanRacun and JedanIzlazni
};

enum class FormatDatotekeKupaca { CSV, TXT, XML };

// The folder the file goes to by default: the entity's e-tax forms folder when it is set (at
// least three characters) and exists, else the data folder's "izvjestaji" folder.
QString ZadanaMapaDatotekeKupaca(ado::TADOConnection& veza, const QString& radnaOrganizacijaID);

// Writes mapa + "PoslovniPartneri." + the format's extension; the message to show ("Spremljeno:
// ..." or the refusal). A file written in part is removed.
QString IzveziDatotekuKupaca(ado::TADOConnection& veza, const QString& radnaOrganizacijaID, const QDate& od,
                             const QDate& doDatuma, const IzborDokumenataKupaca& izbor,
                             FormatDatotekeKupaca format, const QString& mapa);

// The 1-based place of the column of that name in the first line (fields split by ";"); 0
// when it is not there.
int nfFieldNumber(const QString& prviRedak, const QString& naziv);

// Reads the answered customers file and stores each line's information for the partner of its
// tax number, all in one transaction; the message to show (empty for a file without lines).
QString UveziDatotekuKupaca(ado::TADOConnection& veza, const QString& putanja);

class TfrmFakturiranjeERacunGeneriranjeDatoteke : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeERacunGeneriranjeDatoteke(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                                              QWidget* owner = nullptr);

    QDateEdit *edtOdDatuma, *edtDoDatuma;
    QRadioButton *rbRacuni, *rbSviRacuni, *rbJedanRacun, *rbIzlazniDokumenti, *rbSviIzlazni, *rbJedanIzlazni;
    QComboBox *cmbRacun, *cmbIzlazni;
    QRadioButton *rbCSV, *rbTXT, *rbXML;
    QLineEdit* edtLokacija;
    QPushButton *btnLokacija, *btnPotvrdi, *btnOdustani;

    void Potvrdi();

private:
    ado::TADOConnection& veza_;
    QString ro_;
    void osvjeziIzbor();
};

class TfrmFakturiranjeERacunImportDatotekeKupaca : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeERacunImportDatotekeKupaca(ado::TADOConnection& veza, QWidget* owner = nullptr);

    QLineEdit* edtDatoteka;
    QPushButton *btnDatoteka, *btnPotvrdi, *btnOdustani;

    void Potvrdi();

private:
    ado::TADOConnection& veza_;
};

} // namespace einvoice::registri
