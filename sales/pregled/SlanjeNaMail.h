#pragma once

// "Slanje na e-mail" of the overview: each selected document printed as its A4 page, turned into
// a PDF file and mailed to the partner's address with a fixed cover text and the company's
// signature, through the e-mail of the report output.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace sales::pregled {

// The signature of the messages: the logged-in user and the current business entity.
struct PotpisPoruke {
    QString korisnik; // the database user name
    QString naziv, naziv1, mjesto, adresa;
    QString ime, prezime, telefon, email;
    QString imeKnjigovodstvo, prezimeKnjigovodstvo, telefonKnjigovodstvo, emailKnjigovodstvo;
    QString emailText; // the general settings' cover text
};
PotpisPoruke UcitajPotpis(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                          const QString& korisnik);

QString NaslovPoruke(const QString& dokument, const QString& partner, const QString& broj,
                     const QString& datum);
QString TijeloPoruke(const PotpisPoruke& p, const QString& dokument, const QString& partner,
                     const QString& broj, const QString& datum);

// What the run needs of the program; the program's own functions when left empty.
struct SlanjeOkruzenje {
    QString mapaIzvjestaja; // the report folder the PDFs are written to, with its trailing separator
    QString korisnik;       // login user: names the PDF files
    int userId = 0;         // the user's settings row of the mail sender
    // HTML file -> PDF file; false when it failed.
    std::function<bool(const QString& html, const QString& pdf)> pretvori;
};

// Sends the documents in the order given; the report: one line "\r\nPoruka je poslana na ..." per
// message sent. A document without a PDF or without a partner address is skipped.
QString PosaljiDokumenteNaMail(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                               const QStringList& ids, const SlanjeOkruzenje& okruzenje);

} // namespace sales::pregled
