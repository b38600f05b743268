/*
 * Prints the selected documents one by one, converts each to PDF and mails it, collecting a line
 * for each message sent. PosaljiDokumenteNaMail loads the signature once, then for each id forms
 * the HTML, writes it through the report writer, converts the closed file and sends it with the
 * texts of NaslovPoruke and TijeloPoruke. The recipient and the document's particulars come from
 * ispis::emailZadano(), shared state that is read after the document has been formed. A document
 * that fails a step is skipped and the loop goes on.
 */
#include "sales/pregled/SlanjeNaMail.h"

#include "documents/Zajednicko.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/EMail.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/TextClean.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"

#include <QDir>

namespace sales::pregled {

// Gathers the entity's names, address and two contacts, with the cover text from the general
// settings, in one query. When the entity is not found only korisnik is filled, and the message is
// then built from empty strings.
PotpisPoruke UcitajPotpis(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                          const QString& korisnik) {
    PotpisPoruke p;
    p.korisnik = korisnik;
    ado::TADOQuery q(nullptr, QStringLiteral("qPotpis"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT r.Naziv, r.Naziv1, r.Mjesto, r.Adresa, r.ImeKontaktOsobe, r.PrezimeKontaktOsobe, "
        "r.TelefonKontaktOsobe, "
        "r.EmailKontaktOsobe, r.ImeKontaktOsobeKnjigovodstvo, r.PrezimeKontaktOsobeKnjigovodstvo, "
        "r.TelefonKontaktOsobeKnjigovodstvo, r.EmailKontaktOsobeKnjigovodstvo, (SELECT email_text FROM "
        "PostavkeOpce "
        "LIMIT 1) AS EmailText FROM RadneOrganizacije r WHERE r.ID = CAST(:ro AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(radnaOrganizacijaID);
    q.Open();
    if (q.IsEmpty())
        return p;
    auto s = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f)).AsString(); };
    p.naziv = s("Naziv");
    p.naziv1 = s("Naziv1");
    p.mjesto = s("Mjesto");
    p.adresa = s("Adresa");
    p.ime = s("ImeKontaktOsobe");
    p.prezime = s("PrezimeKontaktOsobe");
    p.telefon = s("TelefonKontaktOsobe");
    p.email = s("EmailKontaktOsobe");
    p.imeKnjigovodstvo = s("ImeKontaktOsobeKnjigovodstvo");
    p.prezimeKnjigovodstvo = s("PrezimeKontaktOsobeKnjigovodstvo");
    p.telefonKnjigovodstvo = s("TelefonKontaktOsobeKnjigovodstvo");
    p.emailKnjigovodstvo = s("EmailKontaktOsobeKnjigovodstvo");
    p.emailText = s("EmailText");
    return p;
}

// Used both as the subject and as the document line of the body, for example "Račun za Kupac broj
// 12 od 1.2.2024".
QString NaslovPoruke(const QString& dokument, const QString& partner, const QString& broj,
                     const QString& datum) {
    return dokument + QStringLiteral(" za ") + partner + QStringLiteral(" broj ") + broj +
           QStringLiteral(" od ") + datum;
}

QString TijeloPoruke(const PotpisPoruke& p, const QString& dokument, const QString& partner,
                     const QString& broj, const QString& datum) {
    QString t;
    // The line break comes before the text, so the body starts with an empty line and
    // red(QString()) adds a blank one.
    auto red = [&t](const QString& s) { t += QStringLiteral("\r\n") + s; };
    red(QStringLiteral("Poštovani, dokument je u privitku!"));
    if (!dokument.trimmed().isEmpty())
        red(QStringLiteral("Dokument: ") + NaslovPoruke(dokument, partner, broj, datum));
    red(QString());
    if (!p.emailText.trimmed().isEmpty())
        red(p.emailText.trimmed());
    red(QString());
    // The database owner's login is no person's name, so for it the block with the user's name is
    // left out, in whatever case it is written.
    if (p.korisnik.toLower() != QLatin1String("dbo")) {
        red(QStringLiteral("Za ") + p.naziv);
        // Login "ANA" or "ana" is signed as "Ana".
        red(p.korisnik.left(1).toUpper() + p.korisnik.mid(1).toLower());
        red(QString());
    }
    red(p.naziv);
    // The second name is left out when its first five characters equal those of the first, as in
    // "Trgovina" and "Trgovina d.o.o.", which would otherwise repeat the name. The comparison is
    // case-sensitive.
    if (!p.naziv1.isEmpty() && p.naziv1.left(5) != p.naziv.left(5))
        red(p.naziv1);
    red(p.mjesto + QStringLiteral(", ") + p.adresa);
    red(QString());
    // The heading depends on the name alone: a contact with just a telephone or e-mail prints
    // those lines without it. The closing blank line is added even for an empty contact.
    auto kontakt = [&red](const QString& naslov, const QString& ime, const QString& prezime,
                          const QString& telefon, const QString& email) {
        if (!ime.isEmpty() || !prezime.isEmpty()) {
            red(naslov);
            red(ime + QLatin1Char(' ') + prezime);
        }
        if (!telefon.isEmpty())
            red(QStringLiteral("Telefon: ") + telefon);
        if (!email.isEmpty())
            red(QStringLiteral("E-mail: ") + email);
        red(QString());
    };
    kontakt(QStringLiteral("Kontakt osoba:"), p.ime, p.prezime, p.telefon, p.email);
    kontakt(QStringLiteral("Knjigovodstvo:"), p.imeKnjigovodstvo, p.prezimeKnjigovodstvo,
            p.telefonKnjigovodstvo, p.emailKnjigovodstvo);
    return t;
}

QString PosaljiDokumenteNaMail(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                               const QStringList& ids, const SlanjeOkruzenje& o) {
    const PotpisPoruke potpis = UcitajPotpis(conn, radnaOrganizacijaID, o.korisnik);
    // A caller can supply its own converter; without one the report library renders the file.
    const auto pretvori = o.pretvori ? o.pretvori : [](const QString& html, const QString& pdf) {
        return framework::izvjestaj::renderFileToPdf(html, pdf);
    };
    QString izvjestaj;
    const QString mapa = o.mapaIzvjestaja.isEmpty() ? framework::izvjestaj::reportEnvironment().reportFolder()
                                                    : o.mapaIzvjestaja;
    // Creates missing parent folders too and leaves an existing folder as it is.
    QDir().mkpath(mapa);
    for (int i = 0; i < ids.size(); ++i) {
        ado::TADOQuery q(nullptr, QStringLiteral("qDokument"));
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral(
            "SELECT d.Naziv, k.Naziv AS Klasa, z.Datum, COALESCE(d.IspisGrupiranjePoStavkamaICijeni, 0) AS "
            "Grupiraj FROM "
            "FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT "
            "JOIN "
            "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE z.ID = CAST(:id AS uuid)"));
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(ids[i]);
        q.Open();
        if (q.IsEmpty())
            continue;
        const QString klasa = q.FieldByName(QStringLiteral("Klasa")).AsString();
        ispis::ParametriIspisa p;
        p.DokumentID = ids[i];
        p.NazivDokumenta = q.FieldByName(QStringLiteral("Naziv")).AsString();
        p.ProvjeriRobuUMinusu = true;
        // The currency is that of the document's own date, not of the day of sending.
        p.OznakaValute =
            funkcije::OznakaDomaceValute(conn, q.FieldByName(QStringLiteral("Datum")).AsDateTime());
        // Only these two classes have a copy count in the user's settings; for others the name
        // stays empty and the query is not run. A column name cannot be bound, and here it is one
        // of two fixed texts.
        const QString stupac = klasa == QStringLiteral("Računi") ? QStringLiteral("BrojPrimjerakaRacuna")
                               : klasa == QStringLiteral("Gotovinski računi")
                                   ? QStringLiteral("BrojPrimjerakaGotovinskihRacuna")
                                   : QString();
        if (!stupac.isEmpty()) {
            const int n =
                documents::Skalar(
                    conn,
                    QStringLiteral("SELECT p.%1 FROM FakturiranjePostavke p WHERE p.UserID = :u AND "
                                   "p.%1 IS NOT NULL LIMIT 1")
                        .arg(stupac),
                    {{QStringLiteral("u"), o.userId}})
                    .toInt();
            // A count of zero, as when the user has no setting, keeps the default of
            // ParametriIspisa.
            if (n > 0)
                p.BrojPrimjeraka = n;
        }
        const QString html = ispis::FormirajDokumentFakturiranja(conn, p);
        if (html.isEmpty())
            continue;
        // Taken in the same pass as the document just formed, because the call names no document
        // and the next pass forms another.
        const ispis::EMailZadano zadano = ispis::emailZadano();
        framework::izvjestaj::RepBegin(0, false);
        framework::izvjestaj::RepWrite(ispis::PocetakStraniceDokumenta(conn, false), false);
        framework::izvjestaj::RepWrite(html, false);
        framework::izvjestaj::RepWrite(ispis::KrajStraniceDokumenta(), false);
        // The file has to be closed before the converter below reads it.
        framework::izvjestaj::RepClose();
        // The index is the position in ids, so for user "ana" the files are ana_0.pdf, ana_1.pdf,
        // with a gap where a document was skipped. A later run by the same user into the same
        // folder uses the same names again.
        const QString pdf = mapa + rtl::UkloniDijakritike(o.korisnik) + QStringLiteral("_%1.pdf").arg(i);
        if (!pretvori(framework::izvjestaj::reportEnvironment().reportFile(false), pdf))
            continue;
        // Without an address the PDF stays in the folder, but nothing is mailed or reported.
        const QString primatelj = zadano.Email.trimmed();
        if (primatelj.isEmpty())
            continue;
        // Only a send that returns true adds a line; a failed one leaves no trace in the report
        // and does not stop the rest.
        if (funkcije::PosaljiEMail(conn, o.userId, radnaOrganizacijaID, primatelj, pdf,
                                   NaslovPoruke(zadano.DokumentNaziv, zadano.PartnerNaziv,
                                                zadano.DokumentBroj, zadano.DokumentDatum),
                                   TijeloPoruke(potpis, zadano.DokumentNaziv, zadano.PartnerNaziv,
                                                zadano.DokumentBroj, zadano.DokumentDatum)))
            izvjestaj += QStringLiteral("\r\nPoruka je poslana na ") + primatelj;
    }
    return izvjestaj;
}

} // namespace sales::pregled
