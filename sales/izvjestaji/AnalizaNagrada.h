#pragma once

// "Analiza nagrada po djelatnicima": the documents of a period of document dates with tips, by
// the employee who received them (the tip recipient, else the issuer), with the tips by way of
// payment, a subtotal per employee and, for all employees, a grand total.

#include <QDate>
#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::izvjestaji {

struct ParametriNagrada {
    QString modul = QStringLiteral("Prodaja"); // "POS blagajna" reads the till tables
    QString radnaOrganizacijaID;
    QDate od, do_;
    QString poslovnaJedinicaID, poslovnaJedinica;
    QString djelatnikID, djelatnik; // the employee's Ime
    QString blagajnaID;
    bool poRacunima = false; // "Prikaži ispis po računima"
};

QString UpitNagrada(const ParametriNagrada& p);
void IspisiNagrade(ado::TADOConnection& conn, const ParametriNagrada& p, const QString& valuta);
bool PrikaziNagrade(QWidget* forma, ado::TADOConnection& conn, const ParametriNagrada& p);

} // namespace sales::izvjestaji
