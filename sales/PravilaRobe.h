#pragma once

// The save and field rules of an article of the goods and services register, as plain code
// over the row's values and the connection.

#include "sales/PravilaPoslovnogSubjekta.h"

namespace sales {

class PravilaRobe {
public:
    explicit PravilaRobe(ado::TADOConnection& conn) : conn_(conn) {}

    // The checks of a save in their order; each refusal is one message with its page and
    // column. A duplicate code gives one message per code it shares with the first other
    // article found. On success the names are normalised and NULL flags become 0 in z.
    // kpd: the KPD code shown (trimmed: empty or 8 characters).
    QList<Greska> ProvjeriSpremanje(Zapis& z, const QString& kpd) const;

    // The fiscalization flags a click on one clears.
    static QStringList FiskalneZastaviceZaBrisanje(const QString& kliknuta);
    // Setting the article inactive hides it in the price list, web, sales and POS.
    static QStringList ZastaviceNeaktivne();

    // The next code of a new article: one above the highest number with the prefix of raw
    // material or of other goods (mode 2), or the first free one (mode 1).
    QString SljedecaOznaka(const QString& prefiks, int mod = 2) const;
    // The KPD code the lookup starts on for an activity code: 5 characters as they stand,
    // 4 characters as "47.11".
    static QString KPDZaSifruDjelatnosti(const QString& sifra);

private:
    ado::TADOConnection& conn_;
};

} // namespace sales
