#pragma once

// The save and field rules of an article of the goods and services register, as plain code
// over the row's values and the connection.

#include "masterdata/PravilaPoslovnogSubjekta.h"

#include <QUrl>

namespace masterdata {

class PravilaRobe {
public:
    explicit PravilaRobe(ado::TADOConnection& conn) : conn_(conn) {}

    // The checks of a save in their order; each refusal is one message with its page and
    // column, the missing required fields all named in one. A duplicate code gives one message per code it
    // shares with the first other article found. On success the names are normalised and NULL flags become 0
    // in z, and a service without a revenue account of its own takes the services' (below). kpd: the
    // KPD code shown (trimmed: empty or 8 characters).
    QList<Greska> ProvjeriSpremanje(Zapis& z, const QString& kpd) const;
    // The services' revenue account: the one the classifier that makes its articles services names
    // (the shipped "Usluge": 7510), as braced text; empty when none names one.
    QString KontoPrihodaUsluga() const;

    // The duplicate-code step of the save alone: the messages for the codes this article
    // shares with the first other article found (none when it shares none). Also what a save
    // shows when the database itself refuses a code another workstation saved meanwhile.
    QList<Greska> Duplikati(const Zapis& z) const;

    // Why the article cannot be deleted (rows without a foreign key, such as receipt items,
    // still name it); empty otherwise.
    QString ZabranaBrisanja(const QString& ID) const;

    // The fiscalization flags a click on one clears.
    static QStringList FiskalneZastaviceZaBrisanje(const QString& kliknuta);
    // Setting the article inactive hides it in the price list, web, sales and POS.
    static QStringList ZastaviceNeaktivne();

    // The next code of a new article: one above the highest number with the prefix of raw
    // material or of other goods (mode 2), or the first free one (mode 1).
    QString SljedecaOznaka(const QString& prefiks, int mod = 2) const;
    // What choosing a classifier copies into an article: each default of the classifier into
    // its article column, replacing the article's value ("" stores NULL), and, when the
    // classifier itself changed, its brand (when the brand exists) and its tags (else NULL).
    Zapis ZadaneVrijednostiKlasifikatora(const QString& klasifikatorID, bool noviKlasifikator) const;
    // A producer's data for the article: name ("Naziv1, Naziv2") and address ("Mjesto,
    // Adresa"), each cut to 50 characters, and the country's name.
    Zapis PodaciProizvodjaca(const QString& partnerID) const;
    // "+" beside the classifier: the next code among the articles of that classifier.
    QString SljedecaOznakaKlasifikatora(const QString& prefiks, const QString& klasifikatorID) const;
    // "S"/"+" of the catalogue code: the first free or the next catalogue code.
    QString SljedecaKataloskaOznaka(int mod) const;
    // The KPD code the lookup starts on for an activity code: 5 characters as they stand,
    // 4 characters as "47.11".
    static QString KPDZaSifruDjelatnosti(const QString& sifra);
    // The chosen KPD code with its parents as one message: "Odabrali ste KPD: " and six lines
    // "code: name" (the sector by its own row's name, else by its first code's, then the first 2,
    // 4, 5 and 7 characters and the whole code);
    // empty for a code that is not 8 characters long.
    QString HijerarhijaKPD(const QString& oznaka, const QString& sektor) const;
    // A KPD code typed into the article's box, looked up in the KPD table: its row (ID,
    // Sektor, Oznaka, Naziv, and SektorUKoristenju "1" when its sector is switched on in
    // KPDSektori), empty when the table has no such code.
    Zapis KPDPoOznaci(const QString& oznaka) const;
    // The refusal of a typed code the KPD table does not hold.
    static QString NepoznatiKPD(const QString& oznaka);
    // The refusal of a typed code whose sector is not in use (the lookup does not offer it).
    static QString KPDSektoraIzvanUporabe(const QString& oznaka, const QString& sektor);
    // The three KPD codes of packaging (plastic, glass, cans).
    static const QStringList& KPDAmbalaze();
    // The tags after "Dodaj tagove" returned the classifier's tags: appended after a comma.
    static QString DodajTagove(const QString& tagovi, const QString& novi);
    // Copies a picture into the folder under its own file name (the text after the last
    // separator); a file of that name already there stays as it is. Answers the name.
    static QString KopirajSliku(const QString& datoteka, const QString& mapa);
    // The address "Klasus aplikacija" opens: the installation setting [KPD] KlasusAdresa,
    // the statistics office's classification search when the setting is missing or blank.
    // Only a whole http or https address is opened: anything else (a file, a program, a
    // malformed text) answers an empty URL.
    static const char* const kKlasusKljuc;
    static const char* const kKlasusZadano;
    static QUrl AdresaKlasusa(const QString& postavka);

private:
    ado::TADOConnection& conn_;
};

} // namespace masterdata
