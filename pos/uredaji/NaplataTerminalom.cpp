/*
 * Charges the card part of a receipt on the payment terminal and settles approved transactions
 * that no receipt is linked to. PayPOSTerminal first looks for such transactions on the same
 * terminal and lets the cashier take one for the receipt, reverse it or, depending on the amount,
 * leave it; a new charge is sent when none was taken and nothing stopped the step.
 * StornirajBezRacuna serves the opposite case, where the charge went through but the receipt was
 * not written. Both reverse through StornirajTransakciju, whose marks in the journal table keep a
 * reversed transaction from being found again. Amounts are compared and sent in hundredths.
 */
#include "pos/uredaji/NaplataTerminalom.h"

#include "framework/DialogSeam.h"
#include "framework/Poruke.h"
#include "funkcije/PlatniTerminal.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

namespace pos::uredaji {

namespace {

// Hundredths to text with a decimal comma, the remainder padded to two digits: 1250 gives 12,50
// and 1205 gives 12,05.
QString iznosTeksta(qint64 stotinke) {
    return QStringLiteral("%1,%2").arg(stotinke / 100).arg(qAbs(stotinke % 100), 2, 10, QLatin1Char('0'));
}

// The four values go into one arg call, which fills the places in a single pass, so a percent sign
// inside a terminal name or number is not taken for another place.
QString opisTransakcije(const NeproknjizenaTransakcija& t) {
    return QStringLiteral("Na terminalu %1 postoji odobrena kartična transakcija bez izdanog računa:\r\n"
                          "broj %2, iznos %3 EUR, vrijeme %4.")
        .arg(t.NazivTerminala, t.BrojPotvrde, iznosTeksta(t.stotinke), t.Vrijeme);
}

// Returns the position of the pressed button in gumbi, the first being 0. Callers compare with
// these positions, so the order of the captions is part of their logic.
int pitaj(const QString& tekst, const QStringList& gumbi) {
    return framework::dialogSeam().message({framework::MessageKind::Warning, QStringLiteral("POS terminal"),
                                            tekst, QMessageBox::NoButton, gumbi}) -
           framework::kCustomButtonBase;
}

} // namespace

QList<NeproknjizenaTransakcija> NadjiNeproknjizene(ado::TADOConnection& conn, const QString& nazivTerminala) {
    QList<NeproknjizenaTransakcija> r;
    if (nazivTerminala.trimmed().isEmpty())
        return r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The amount is rounded to whole hundredths in the database (12.50 becomes 1250), which lets
    // the caller compare it with the receipt's amount exactly, as integers. The conditions on
    // status, receipt link and reversal marks are repeated in StornirajBezRacuna; a change to one
    // belongs in both.
    q.SQL.SetText(
        "SELECT " + funkcije::GuidTekst("ID") +
        " AS ID, coalesce(BrojPotvrde, '') AS BrojPotvrde, round(coalesce(IznosTransakcije, 0) * "
        "100)::bigint AS "
        "Stotinke, coalesce(DatumVrijemeTransakcije, '') AS Vrijeme, NazivTerminala"
        " FROM POSBlagajnaZaglavljaPaymentPOS WHERE NazivTerminala = " +
        shell::QuotedStr(nazivTerminala.trimmed()) +
        " AND StatusTransakcije = 1 AND POSBlagajnaZaglavljaID = '00000000-0000-0000-0000-000000000000'"
        " AND Guid7Pay IS NULL AND coalesce(Status, '') NOT IN ('REVERSED', 'REVERSAL')"
        " ORDER BY DatumVrijemeTransakcije, ID");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << NeproknjizenaTransakcija{q.FieldByName("ID").AsString(), q.FieldByName("BrojPotvrde").AsString(),
                                      q.FieldByName("Stotinke").AsString().toLongLong(),
                                      q.FieldByName("Vrijeme").AsString(),
                                      q.FieldByName("NazivTerminala").AsString()};
    return r;
}

bool StornirajTransakciju(CRTTCP& terminal, ado::TADOConnection& conn, const NeproknjizenaTransakcija& t,
                          const QString& paymentPosID, int pozicija, QString& poruka) {
    ePayTransactionRecord z;
    ePayInterface::Inc_ePayrec_Transaction(z);
    z.TerminalName = UcitajPostavkeTerminala(conn, paymentPosID).NazivTerminala;
    z.TransactionTypeIdentifier = QStringLiteral("014");
    // The void request names the transaction by the terminal's own number and repeats its amount,
    // in hundredths as the charge does.
    z.InvoiceNumber = t.BrojPotvrde;
    z.TransactionAmount1 = QString::number(t.stotinke);
    z.LanguageCode = QStringLiteral("ML");
    QString greska, zahtjev;
    ePayInterface::FormatTransaction(z, greska, zahtjev);
    // A request that could not be formatted is not sent; the transaction keeps its state and the
    // reason goes to poruka.
    if (!greska.isEmpty()) {
        poruka += funkcije::kCRLF + greska;
        return false;
    }
    bool ok = false;
    TOdgovor o;
    terminal.CRTCPClientControl(QStringLiteral("Transaction"), ok, o, pozicija, QStringLiteral("PRODUCTION"),
                                zahtjev, paymentPosID, QStringLiteral("ePay"));
    // The terminal's own text is passed on whatever the outcome, before the result is looked at.
    if (!o.lMessage.trimmed().isEmpty())
        poruka += funkcije::kCRLF + o.lMessage.trimmed();
    if (!ok) {
        poruka +=
            funkcije::kCRLF + QStringLiteral("Storno transakcije br. %1 nije proveden.").arg(t.BrojPotvrde);
        return false;
    }
    // The reversal has a journal row of its own. Its mark keeps NadjiNeproknjizene from offering
    // that row as a payment waiting for a receipt.
    funkcije::PostaviStatusPaymentPOS(conn, o.POSBlagajnaZaglavljaPaymentPOS_ID, QStringLiteral("REVERSAL"));
    // The cancelled transaction's mark is what keeps it from being taken for a receipt later:
    // a failed write of it is not passed over.
    conn.Execute("UPDATE POSBlagajnaZaglavljaPaymentPOS SET Status = 'REVERSED' WHERE ID = " +
                 funkcije::GuidLiteral(t.ID));
    poruka += funkcije::kCRLF + QStringLiteral("Transakcija br. %1 je stornirana.").arg(t.BrojPotvrde);
    return true;
}

bool NaplataTerminalom::rijesiNeproknjizene(const ZahtjevNaplateTerminalom& z, const QString& nazivTerminala,
                                            qint64 stotinke, QString& uzeta, QString& tekst) {
    // The list is read once, before the first question, so journal rows written by reversals
    // inside the loop are not asked about.
    for (const NeproknjizenaTransakcija& t : NadjiNeproknjizene(conn_, nazivTerminala)) {
        // Only the first transaction taken can pay the receipt. With two of 12,50 open and a
        // receipt of 12,50, taking the first sends the second to the general question below, where
        // it can be reversed or left.
        if (uzeta.isEmpty() && t.stotinke == stotinke) {
            const int odgovor =
                pitaj(opisTransakcije(t) +
                          QStringLiteral(
                              "\r\n\r\nIznos je jednak kartičnom iznosu ovog računa. \"Iskoristi\" izdaje "
                              "račun uz tu transakciju bez nove naplate; \"Storniraj\" je poništava na "
                              "terminalu."),
                      {QStringLiteral("Iskoristi"), QStringLiteral("Storniraj"), QStringLiteral("Odustani")});
            if (odgovor == 0) {
                uzeta = t.ID;
                continue;
            }
            // Neither taken nor reversed means the cashier gave up: with an open transaction of
            // the same amount, going on could charge the card twice.
            if (odgovor != 1)
                return false;
            if (!StornirajTransakciju(terminal_, conn_, t, z.PaymentPosID, z.Pozicija, tekst))
                return false;
            continue;
        }
        // A transaction that does not fit this receipt may stay open, and the charge goes on. If
        // its reversal was asked for and failed, the charge stops.
        if (pitaj(opisTransakcije(t) + QStringLiteral("\r\n\r\nStornirati je na terminalu?"),
                  {QStringLiteral("Storniraj"), QStringLiteral("Nastavi")}) == 0 &&
            !StornirajTransakciju(terminal_, conn_, t, z.PaymentPosID, z.Pozicija, tekst))
            return false;
    }
    return true;
}

QString NaplataTerminalom::StornirajBezRacuna(const ZahtjevNaplateTerminalom& z,
                                              const QString& paymentPosTransakcija) {
    // No journal row means that nothing was charged, hence no text.
    if (paymentPosTransakcija.trimmed().isEmpty())
        return {};
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The row is read again instead of relying on what the caller remembers: if it has been linked
    // to a receipt or reversed in the meantime, no row comes back and nothing is sent to the
    // terminal.
    q.SQL.SetText(
        "SELECT " + funkcije::GuidTekst("ID") +
        " AS ID, coalesce(BrojPotvrde, '') AS BrojPotvrde, round(coalesce(IznosTransakcije, 0) * "
        "100)::bigint "
        "AS Stotinke, coalesce(DatumVrijemeTransakcije, '') AS Vrijeme, coalesce(NazivTerminala, '') AS "
        "NazivTerminala FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = " +
        funkcije::GuidLiteral(paymentPosTransakcija.trimmed()) +
        " AND StatusTransakcije = 1 AND POSBlagajnaZaglavljaID = '00000000-0000-0000-0000-000000000000'"
        " AND Guid7Pay IS NULL AND coalesce(Status, '') NOT IN ('REVERSED', 'REVERSAL')");
    q.Open();
    if (q.Eof())
        return {};
    const NeproknjizenaTransakcija t{q.FieldByName("ID").AsString(), q.FieldByName("BrojPotvrde").AsString(),
                                     q.FieldByName("Stotinke").AsString().toLongLong(),
                                     q.FieldByName("Vrijeme").AsString(),
                                     q.FieldByName("NazivTerminala").AsString()};
    q.Close();
    QString tekst;
    bool stornirano = false;
    try {
        stornirano = StornirajTransakciju(terminal_, conn_, t, z.PaymentPosID, z.Pozicija, tekst);
    } catch (const std::exception& e) {
        // The exception may come after the terminal has already reversed the transaction, for
        // instance from the write of its mark. The outcome is unknown here, so the text asks the
        // cashier to look at the terminal.
        return QStringLiteral("Račun nije izdan, a kartica je naplaćena: storno kartične transakcije br. %1 "
                              "(%2 EUR) nije dovršen: %3\r\nProvjerite na terminalu je li transakcija "
                              "stornirana prije sljedeće naplate.")
            .arg(t.BrojPotvrde, iznosTeksta(t.stotinke), funkcije::TekstGreske(e).trimmed());
    }
    if (stornirano)
        return QStringLiteral("Račun nije izdan, a kartica je bila naplaćena: kartična transakcija br. %1 "
                              "(%2 EUR) stornirana je na terminalu.")
            .arg(t.BrojPotvrde, iznosTeksta(t.stotinke));
    // A refused reversal leaves the transaction without a mark, so NadjiNeproknjizene finds it at
    // the next charge. tekst begins with a line break, which is why %3 follows the full stop
    // directly.
    return QStringLiteral(
               "Račun nije izdan, a kartica je naplaćena: storno kartične transakcije br. %1 "
               "(%2 EUR) na terminalu nije uspio.%3\r\nTransakcija čeka svoj račun i ponudit će se "
               "pri sljedećoj naplati na ovom terminalu, bez nove naplate.")
        .arg(t.BrojPotvrde, iznosTeksta(t.stotinke), tekst);
}

bool NaplataTerminalom::PayPOSTerminal(const ZahtjevNaplateTerminalom& z, QString& paymentPosTransakcija) {
    // Cleared before the early return, so NaplacenoSada speaks of this call and not of an earlier
    // one.
    naplacenoSada_ = false;
    bool rezultat = true;
    QString tekst;
    const QString iznos = funkcije::FormatirajIznosZaTerminal(z.Kartice.trimmed());
    // Without a terminal payment the receipt may be written at once; paymentPosTransakcija keeps
    // the value it came with and no message is shown.
    if (!z.epay_posterminal || iznos.toLongLong() == 0 || z.PaymentPosID.trimmed().isEmpty() ||
        iznos.size() < 3)
        return true;
    try {
        ePayTransactionRecord zahtjev;
        ePayInterface::Inc_ePayrec_Transaction(zahtjev);
        zahtjev.TerminalName =
            funkcije::TekstIliPrazno(conn_, "SELECT NazivTerminala FROM PostavkePaymentPOS WHERE ID = " +
                                                funkcije::GuidLiteral(z.PaymentPosID.trimmed()));
        zahtjev.TransactionTypeIdentifier = QStringLiteral("010");
        zahtjev.TransactionAmount1 = iznos;
        zahtjev.LanguageCode = QStringLiteral("ML");
        QString greska, poruka;
        ePayInterface::FormatTransaction(zahtjev, greska, poruka);
        if (!greska.trimmed().isEmpty()) {
            // A request the terminal cannot take (a terminal row without its name, say) is not
            // sent, so the card is not charged: the receipt waits until the terminal is set up.
            rezultat = false;
            tekst += funkcije::kCRLF + greska + funkcije::kCRLF +
                     QStringLiteral("Kartica nije naplaćena; račun nije izdan.");
        } else if (!poruka.trimmed().isEmpty()) {
            QString uzeta;
            // Open transactions are settled before the charge is sent. A refusal here ends the
            // step with the card not charged, even if a transaction was taken earlier in the same
            // loop.
            if (!rijesiNeproknjizene(z, zahtjev.TerminalName.trimmed(), iznos.toLongLong(), uzeta, tekst)) {
                rezultat = false;
                tekst += funkcije::kCRLF + QStringLiteral("Kartica nije naplaćena; račun nije izdan.");
            } else if (!uzeta.isEmpty()) {
                // The earlier payment covers the receipt: nothing is sent to the terminal and
                // NaplacenoSada stays false.
                paymentPosTransakcija = uzeta;
            } else {
                bool ok = false;
                TOdgovor o;
                terminal_.CRTCPClientControl(QStringLiteral("Transaction"), ok, o, z.Pozicija,
                                             QStringLiteral("PRODUCTION"), poruka, z.PaymentPosID,
                                             QStringLiteral("ePay"));
                rezultat = ok;
                // The journal row and the flag are set before the message is examined. When the
                // terminal confirms the payment but also sends a text, the result is false while
                // both still tell the caller that the card was charged.
                if (ok) {
                    paymentPosTransakcija = o.POSBlagajnaZaglavljaPaymentPOS_ID;
                    naplacenoSada_ = true;
                }
                if (!o.lMessage.trimmed().isEmpty()) {
                    tekst += funkcije::kCRLF + o.lMessage.trimmed();
                    rezultat = false;
                }
                // A failure always says so, also when the terminal gave no text of its own.
                if (!rezultat && tekst.trimmed().isEmpty())
                    tekst = o.action == QLatin1String("2[AutoComplete]")
                                ? QStringLiteral("Terminal je odbio karticu; račun nije izdan.")
                                : QStringLiteral("Terminal nije potvrdio plaćanje; račun nije izdan.");
            }
        }
    } catch (const std::exception& e) {
        // Covers the reversals and the database reads as well as the charge; the receipt then
        // waits, and the text is shown below like the others.
        rezultat = false;
        tekst += funkcije::kCRLF + QStringLiteral("[PayPos]:") + funkcije::kCRLF + funkcije::TekstGreske(e);
    }
    if (!tekst.trimmed().isEmpty())
        framework::ShowMessage(tekst.trimmed());
    return rezultat;
}

} // namespace pos::uredaji
