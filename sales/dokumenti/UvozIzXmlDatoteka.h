#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// One ingredient of a mix as its label file gives it, with the goods its barcode names.
struct SastojakMjesavine {
    int rbr = 0;
    QString barkod;
    double kolicinaXML = 0; // the file's amount; / 1000 × the goods' mass per unit gives the quantity
    // Filled from the goods register.
    bool imaBarkod = false;
    QString robaID;
    QString robaNaziv;
    double masaPoJediniciMjere = 0;
    double kolicina() const { return kolicinaXML * masaPoJediniciMjere / 1000; }
};

// The pair of label files of one mix.
struct PodaciMjesavine {
    double ulaznaKolicina = 0;        // MixSize
    double prodajnaCijenaBezPDVa = 0; // Price of the whole mix
    QList<SastojakMjesavine> sastojci;
};

// What the dialog chose for the two documents.
struct ZahtjevUvozaXml {
    QString radnaOrganizacijaID;
    QDate datum;
    QString ulaznaJedinicaID, izlaznaJedinicaID;
    QString ulazniDokumentID, izlazniDokumentID;
    QString ulazniPartnerID, izlazniPartnerID;
    QString proizvodID; // the product of the input document
    QString djelatnikID;
    bool samoSKolicinom = true; // "Samo roba s količinom <> 0"
};

struct RezultatUvozaXml {
    QString ulazID, izlazID;
    int stavakaIzlaza = 0;
};

// Sales and input documents made from the label files of a mix ("Label_Header_" + n + ".xml" and
// "Label_Details_" + n + ".xml"): the files read with libxml2 (no network, no DTD, no entities,
// bounded size; a bad file gives its message and nothing is written), fetched first by HTTP when
// the unit says so; then the input document of the product and the output document of the
// ingredients, linked, in one transaction.
// A unit's settings of the label files: whether they are fetched from the file service, the
// folder they are read from and the number in their names.
struct PostavkeXmlJedinice {
    bool preuzmi = false;
    QString mapa, oznaka;
};

// The unit's defaults of the generated documents (empty where unset).
struct ZadanoXmlJedinice {
    QString proizvodID, ulazID, izlazID, partnerUlazaID, partnerIzlazaID;
};

class UvozIzXmlDatoteka {
public:
    explicit UvozIzXmlDatoteka(ado::TADOConnection& conn) : conn_(conn) {}

    // The largest label file read.
    static constexpr qsizetype kNajvecaDatoteka = 1024 * 1024;

    // The quantity in MixSize: the text up to the first blank, "." as decimal separator; 0 when
    // no number.
    static double KolicinaMjesavine(const QString& mixSize);
    // Reads the pair from their contents; std::runtime_error with the user's message. A number
    // that is not finite, is negative, or is neither 0 nor between 0.0001 and a billion is
    // refused with the file's name (the names given, else the kind) and line.
    static PodaciMjesavine Procitaj(const QByteArray& zaglavlje, const QByteArray& detalji,
                                    const QString& imeZaglavlja = {}, const QString& imeDetalja = {});
    // Reads the pair of which either file is named.
    static PodaciMjesavine ProcitajDatoteke(const QString& datoteka);
    // The two file names of the pair that holds this one ("Details" <-> "Header").
    static QString DatotekaZaglavlja(const QString& datoteka);
    static QString DatotekaDetalja(const QString& datoteka);

    // Fetches the pair from the file service (base address + "klijenti/Label_Header_" + n +
    // ".xml" ...) into the folder; the message for the user (success or what went wrong).
    static QString Preuzmi(const QString& adresaServisa, const QString& mapa, const QString& oznaka,
                           bool* uspjelo = nullptr);

    // The dialog's lookups: the output and input kinds, the products, every clerk; by name.
    static QString SqlVrstaIzlaza();
    static QString SqlVrstaUlaza();
    static QString SqlProizvoda();
    static QString SqlDjelatnika();
    // Nothing for no unit.
    PostavkeXmlJedinice PostavkeJedinice(const QString& poslovnaJedinicaID) const;
    ZadanoXmlJedinice ZadanoJedinice(const QString& poslovnaJedinicaID) const;
    // The file service's base address, ending in "/".
    QString AdresaServisa() const;

    // Fills the goods of every ingredient by its barcode, in one query.
    void PoveziRobu(PodaciMjesavine& podaci) const;
    // The ingredients' purchase value at the input unit on the date.
    double NabavnaVrijednost(const PodaciMjesavine& podaci, const ZahtjevUvozaXml& z) const;
    // The checks before generating, one "- ..." line each.
    static QStringList Provjeri(const PodaciMjesavine& podaci, const ZahtjevUvozaXml& z);
    // Both documents, the input header's link to the output one and the production link, all or
    // nothing; std::runtime_error with the user's message.
    RezultatUvozaXml Generiraj(const PodaciMjesavine& podaci, const ZahtjevUvozaXml& z,
                               const QDateTime& sada = QDateTime::currentDateTime()) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::dokumenti
