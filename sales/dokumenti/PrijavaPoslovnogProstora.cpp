/*
 * Decides whether a business unit may issue receipts, from two dates kept on the unit and, while
 * either is missing, from the tax administration's answer about its working hours.
 * ProvjeriPrijavuPoslovnogProstora does the asking and gathers everything in one result.
 * ProvjeriPrijavuZaRacune feeds it the real service and turns the result into a refusal, while
 * PrikaziPotvrduRadnogVremena shows the hours that the same result carries. The certificate check
 * stands apart and needs neither the dates nor the service. In both checks that return a text, an
 * empty one means no objection.
 */
#include "sales/dokumenti/PrijavaPoslovnogProstora.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/TFiskalizacija.h"
#include "fiskalmodul/PrijaveRadnogVremena.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"

namespace sales::dokumenti {

namespace rv = fiskalmodul::radnovrijeme;

namespace {

// The days left to confirm, or, once the deadline has passed, how long ago it passed: a count of
// days "left" after the deadline would tell the user he still has time.
QString rokPotvrde(qint64 dana) {
    // The deadline day itself still counts as time left (0 days); one day later dana is -1 and the
    // text says that it passed 1 day ago.
    if (dana >= 0)
        return QStringLiteral(" (Ostalo je još ") + QString::number(dana) +
               QStringLiteral(" dana za potvrdu ili unos prijave novog radnog vremena.)");
    return QStringLiteral(" (Rok je istekao prije ") + QString::number(-dana) +
           QStringLiteral(" dana: radno vrijeme potvrdite ili prijavite novo što prije.)");
}

} // namespace

ProvjeraPrijaveProstora ProvjeriPrijavuPoslovnogProstora(ado::TADOConnection& conn,
                                                         const QString& poslovnaJedinicaID,
                                                         const QString& oib,
                                                         const DohvatRadnogVremena& dohvati,
                                                         const QDateTime& sada) {
    ProvjeraPrijaveProstora r;
    const QVariant pj = documents::GuidParametar(poslovnaJedinicaID);
    // The column name is pasted into the SQL text, so pass only names written in the code; the
    // unit's ID goes in as a parameter. A NULL column and a missing unit both read as empty text.
    // Each call queries again and so sees what was written in between.
    auto stupac = [&](const char* ime) {
        return framework::Skalar(
                   conn,
                   QStringLiteral("SELECT CAST(%1 AS text) FROM FakturiranjePoslovneJedinice WHERE ID = :pj")
                       .arg(QLatin1String(ime)),
                   {{"pj", pj}})
            .toString()
            .trimmed();
    };
    const QString slanje = stupac("FisDatumVrijemeSlanja");
    const QString potvrdeno = stupac("FisDatumVrijemePrijaveNovogRadnogVremena");
    // Runs on each way out, the rethrow included. It reads the sending date anew instead of using
    // slanje, because the UPDATE below may have filled it since.
    auto zavrsi = [&] {
        r.prijavljen = r.greska.trimmed().isEmpty() && !stupac("FisDatumVrijemeSlanja").isEmpty();
        rv::OcistiGreskeRadnogVremena();
    };
    // With both dates present the service is not asked, so r.odgovor and r.potvrda stay empty and
    // there is nothing to confirm.
    if (!slanje.isEmpty() && !potvrdeno.isEmpty()) {
        zavrsi();
        return r;
    }
    bool pronadjeno = false;
    // A unit without a fiscal mark cannot be asked about. It falls through to the "not found" text
    // at the end with nedostupan still false, so it counts as not registered, not as unknown.
    const QString oznaka = stupac("FiskalnaOznakaPJ");
    if (!oznaka.isEmpty()) {
        rv::TDohvatAktivnihRadnihVremenaPPZahtjev z;
        z.Oib = oib.left(11);
        z.OznPosPr = oznaka;
        z.VrstaRadnogVremena = QStringLiteral("SVE");
        z.OibOper = oib.left(11);
        z.pjID = poslovnaJedinicaID;
        QString odgovor;
        try {
            odgovor = dohvati(z);
        } catch (...) {
            // Processed as an empty answer; the check ends and the error goes on to the caller.
            r.greska += QStringLiteral("\r\n[Provjera prijave poslovnog prostora] \r\n Nije moguće dohvatiti "
                                       "podatke sa servisa.");
            r.nedostupan = true;
            zavrsi();
            throw;
        }
        // A blank answer leaves the registration unknown. The error text alone would look like a
        // refusal, so nedostupan marks the difference for the caller.
        if (odgovor.trimmed().isEmpty()) {
            r.greska += QStringLiteral("\r\n[Provjera prijave poslovnog prostora] \r\n Nije moguće dohvatiti "
                                       "podatke sa servisa.");
            r.nedostupan = true;
        } else {
            rv::ProcitajOdgovorRadnogVremena(odgovor.toUtf8(), r.odgovor);
            if (r.odgovor.Greske.empty()) {
                // Hours count as found when the regular schedule has a valid start date or at
                // least one exception has a valid date. An answer without errors and without such
                // dates is still "not found".
                const rv::TRadnoVrijeme& v = r.odgovor.PoslovniProstorRadnoVrijeme.RadnoVrijeme;
                pronadjeno = v.Redovno.DatumOd.isValid();
                for (const rv::TRadnoVrijemeIznimke& i : v.Iznimke)
                    pronadjeno = pronadjeno || i.Datum.isValid();
                // Written only while the date is empty, so a recorded date is never overwritten.
                // The stamp comes from the database's clock, not from sada.
                if (pronadjeno && slanje.isEmpty())
                    framework::Izvrsi(
                        conn,
                        "UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemeSlanja = GETDATE() "
                        "WHERE ID = :pj",
                        {{"pj", pj}});
                // Nothing in this check writes the confirmation date, so the request for it, and
                // the call to the service, come back with each check until the date is filled
                // elsewhere.
                if (pronadjeno && potvrdeno.isEmpty()) {
                    // Only the date part of sada counts: on 20.09.2026 the text says 10 days are
                    // left, on 02.10.2026 that the deadline passed 2 days ago.
                    const QDate rok(2026, 9, 30);
                    r.potvrda = QStringLiteral(
                                    "Potvrdite prijavljeno radno vrijeme.\r\n\r\nRadno vrijeme je potrebno "
                                    "potvrditi kroz program najkasnije do ") +
                                rok.toString(QStringLiteral("dd.MM.yyyy.")) +
                                rokPotvrde(sada.date().daysTo(rok)) +
                                QStringLiteral(
                                    "\r\nPotvrda i "
                                    "unos novog radnog vremena radi se kroz module POS ili Prodaja - Posebne "
                                    "obrade - Prijava radnog vremena. \r\n");
                }
            } else {
                // Errors with a blank text are skipped. If all of them are blank, greska stays
                // empty and the general text below takes their place, so such an answer still ends
                // as a refusal.
                QString greske;
                for (const rv::TGreska& g : r.odgovor.Greske)
                    if (!g.PorukaGreske.trimmed().isEmpty())
                        greske += QStringLiteral("\r\n") + g.PorukaGreske.trimmed();
                r.greska += greske;
                if (!greske.trimmed().isEmpty())
                    r.obavijest = QString(greske).remove(QStringLiteral("\r\n"));
            }
        }
    }
    // Gives words to the outcomes that brought none of their own: no fiscal mark, no dates in the
    // answer, or errors without text.
    if (r.greska.trimmed().isEmpty() && !pronadjeno)
        r.greska +=
            QStringLiteral("\r\n[Provjera prijave poslovnog prostora] \r\nNije pronađeno radno vrijeme.");
    zavrsi();
    return r;
}

QString PorukaNeprijavljenogProstora(const QString& greska) {
    // What the refusal asks for, and who does it where.
    return QStringLiteral("\r\nPoslovni prostor i radno vrijeme nisu prijavljeni u sustav ePorezne. Ne mogu "
                          "se izdavati računi dok se ne izvrši prijava: \r\n") +
           greska +
           QStringLiteral("\r\n\r\nPoslovni prostor i radno vrijeme prijavljuju se u sustavu ePorezna; "
                          "prijavu potvrđuje administrator u Prodaja > Poslovne jedinice, gumb \"Potvrda "
                          "prijave poslovnog prostora\" (radno vrijeme: \"Potvrdi radno vrijeme\").");
}

QString ProvjeriPrijavuZaRacune(ado::TADOConnection& conn, const QString& poslovnaJedinicaID) {
    // Without a unit, or in the fiscal test mode, the answer comes before the database or the
    // service is touched.
    if (poslovnaJedinicaID.isEmpty() || gotovinskiServisi().FiskalniTestniNacin())
        return {};
    QString oib = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("OIB"));
    if (oib.isEmpty())
        oib = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("PorezniBroj"));
    ProvjeraPrijaveProstora prijava;
    try {
        prijava = ProvjeriPrijavuPoslovnogProstora(
            conn, poslovnaJedinicaID, oib,
            [](const fiskalmodul::radnovrijeme::TDohvatAktivnihRadnihVremenaPPZahtjev& z) {
                return gotovinskiServisi().DohvatiRadnoVrijeme(z);
            });
    } catch (const std::exception&) {
        // The check rethrows a failed fetch after its own clean-up, so an unreachable service ends
        // here and does not stop the receipts. Database errors raised as std::exception are
        // treated the same way.
        return {};
    }
    // nedostupan has to be tested as well as the text, because greska is also filled when the
    // service gave no answer. Only a definite "not registered" leads to the refusal.
    if (prijava.nedostupan || prijava.greska.trimmed().isEmpty())
        return {};
    return PorukaNeprijavljenogProstora(prijava.greska);
}

QString ProvjeriCertifikatServisa(ado::TADOConnection& conn, const QString& poslovnaJedinicaID) {
    if (poslovnaJedinicaID.isEmpty())
        return {};
    // Folder and name travel in one value, split by the control character 31, which does not occur
    // in ordinary text. Both need coalesce, since joining with a NULL would make the whole value
    // NULL.
    const QString jedinica =
        framework::Skalar(
            conn,
            QStringLiteral("SELECT coalesce(FisPutanjaCertifikat, '') || chr(31) || "
                           "coalesce(Naziv, '') FROM FakturiranjePoslovneJedinice WHERE ID = :pj"),
            {{"pj", documents::GuidParametar(poslovnaJedinicaID)}})
            .toString();
    // An existing unit yields at least the separator, even with both columns empty, so an empty
    // value means that there is no such unit.
    if (jedinica.isEmpty())
        return {};
    const QString nedostaje = fiskal::TFiskalizacija::NedostatakCertifikataServisa(
        jedinica.section(QChar(31), 0, 0), gotovinskiServisi().FiskalniTestniNacin());
    if (nedostaje.isEmpty())
        return {};
    // One arg call with three texts replaces the markers in a single pass, so a "%2" inside a
    // unit's name is not taken for a marker.
    return QStringLiteral(
               "certifikat fiskalizacijskog servisa poslovne jedinice \"%1\": %2 (mapa se upisuje u "
               "%3; datoteku u nju sprema administrator; bez nje se odgovor porezne uprave ne "
               "može provjeriti i račun ostaje nefiskaliziran)")
        .arg(jedinica.section(QChar(31), 1), nedostaje, fiskal::TFiskalizacija::MjestoMapeCertifikata());
}

void PrikaziPotvrduRadnogVremena(const ProvjeraPrijaveProstora& prijava, QWidget* owner) {
    // The text doubles as the flag: the check sets it only when it found hours that are not
    // confirmed yet, so r.odgovor is filled whenever the dialog opens.
    if (prijava.potvrda.isEmpty())
        return;
    fiskalmodul::TfrmPorukaRadnoVrijemeGrid d(owner);
    d.setWindowTitle(QStringLiteral("Radno vrijeme"));
    d.FDohvatAktivnihRadnihVremenaPPOdgovor = prijava.odgovor;
    d.glavna_poruka = prijava.potvrda;
    framework::ShowModal(d);
}

} // namespace sales::dokumenti
