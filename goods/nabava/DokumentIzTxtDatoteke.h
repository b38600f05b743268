#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// The layouts of a barcode collector's file: "Dravik" (unit, goods, quantity) and "Argox PT-2011"
// (unit, a second text, goods, quantity).
enum class FormatTxtDatoteke { Dravik, Argox };

// One line split as a delimited list with ";": blanks at the start skipped, a field ends at ";"
// or at a blank, a field in double quotes may hold both (doubled quotes inside).
QStringList PodijeliRedak(const QString& redak);

// The scanned lines of one file in a work table of the session (kind "ulazni", "inventura" or
// "izlazni"), matched to goods by code or barcode, and the document generated from them.
class DokumentIzTxtDatoteke {
public:
    DokumentIzTxtDatoteke(ado::TADOConnection& conn, const QString& vrsta);

    QString NazivTablice() const;

    // The dialog's choice lists (ID, text and, for the partners, their code): the partners, the
    // entity's (:ro) units, the output kinds (izlazni) or the others, the clerks, the payment
    // methods, each by name.
    static QString SqlPartnera();
    static QString SqlJedinica();
    static QString SqlVrsta(bool izlazni);
    static QString SqlDjelatnika();
    static QString SqlNacinaPlacanja();
    // The condition on the loaded lines as the dialog filters them: the unit code (empty: any),
    // a quantity other than 0, lines matched to goods or lines not matched; empty for none.
    QString UvjetRedova(const QString& oznakaPJ, bool samoSKolicinom, bool sIdentifikatorom,
                        bool bezIdentifikatora) const;
    // The loaded lines that meet the condition, in the order the dialog shows them.
    QString SqlRedova(const QString& uvjet) const;
    // Empties the work table.
    void Isprazni() const;
    // Loads the file's lines of the unit code `oznakaPJ` (exactly as written). A file that does
    // not exist, is empty, has a line of another layout or a quantity that is no number is refused
    // whole: nothing stays loaded and the Croatian reason is thrown (std::runtime_error).
    // `drugaJedinica` tells whether lines of other units were left out.
    void Ucitaj(const QString& putanja, FormatTxtDatoteke format, bool poBarkodu, const QString& oznakaPJ,
                bool& drugaJedinica);
    int BrojRedaka(const QString& uvjet = {});
    bool ImaNeprepoznatih();
    // The document of the matched lines with a quantity other than 0 (when `samoSKolicinom`):
    // its header and items in one transaction; gives the header's ID (empty when nothing was made).
    QString Generiraj(const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID,
                      const QString& DokumentID, const QString& PoslovniPartnerID, const QString& FakturiraID,
                      const QString& NacinPlacanjaID, const QDate& datum, const QDate& dospijece,
                      bool samoSKolicinom);

private:
    // Marks the loaded lines whose identifier is a goods code (or barcode) of the register; a
    // failure is thrown with its Croatian account (std::runtime_error).
    void AzurirajKolonuImaIdentifikator(bool poBarkodu);

    ado::TADOConnection& conn_;
    QString vrsta_;
};

} // namespace goods::nabava
