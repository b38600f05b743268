/*
 * Takes a till user from an action to a sale screen: checks, register, rights, clerk sign-in, and
 * then the interrupted receipts or a new one. The steps leave their results in the shared
 * POSKontekst and later steps read them, so the register has to be chosen before the premises
 * check, the sign-in setting and the table prefix that depend on it. A receipt is known by its
 * header table, whose name carries the register number and a GUID. The classic and work-order
 * paths can resume several receipts through nastaviIliNovi, while the path by positions handles
 * one.
 */
#include "shell/vrpca/POSOtvaranjeProdaje.h"

#include "framework/DialogSeam.h"
#include "framework/EAbort.h"
#include "shell/UslugeFiskalizacije.h"
#include "shell/vrpca/GotovinskiRacuni.h"

#include <exception>

namespace shell::vrpca {

namespace {

// Sign-in results that end the sign-in loops; another value shows the dialog again. Continue ends
// the loop of the classic screen only.
constexpr int kPosPrijavaOk = 1;
constexpr int kPosPrijavaOdustani = 2;
constexpr int kPosPrijavaNastavi = 11;
// Counts failures in a row, not in total: a sign-in that returns normally sets the count back to
// zero.
constexpr int kNajviseNeuspjelihPrijava = 5;

// Hands back the answer of the dialog, so the same helper serves plain notices, which ignore it,
// and the Yes/No question.
int posPoruka(framework::MessageKind kind, const QString& text,
              QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    framework::MessageRequest r;
    r.kind = kind;
    r.text = text;
    r.buttons = buttons;
    return framework::dialogSeam().message(r);
}

QString posTekstGreske(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// Register 3 gives "_POS_3_Zaglavlja_", and a GUID appended to it names the header table of one
// receipt. The "_Zaglavlja_" part must stay in all three prefixes, because tabliceStavki replaces
// it to reach the items tables.
QString POSOtvaranjeProdaje::prefiksKlasicni(int blagajna) {
    return QStringLiteral("_POS_%1_Zaglavlja_").arg(blagajna);
}

// The extra part keeps the two kinds of receipt apart: "_POS_Pozicije_3_Zaglavlja_" does not begin
// with "_POS_3_Zaglavlja_", so a search by one prefix does not match the other.
QString POSOtvaranjeProdaje::prefiksPozicije(int blagajna) {
    return QStringLiteral("_POS_Pozicije_%1_Zaglavlja_").arg(blagajna);
}

QString POSOtvaranjeProdaje::prefiksRadniNalozi(int blagajna) {
    return QStringLiteral("_RN_%1_Zaglavlja_").arg(blagajna);
}

// For "_pos_3_zaglavlja_ab" the result is "_pos_3_StavkeAtributi_ab",
// "_pos_3_StavkeSerijskiBrojevi_ab" and "_pos_3_Stavke_ab". The plain items table must stay last,
// because imaStavaka counts the rows of the last entry.
QStringList POSOtvaranjeProdaje::tabliceStavki(const QString& zaglavlja) {
    QStringList out;
    for (const char* s : {"_StavkeAtributi_", "_StavkeSerijskiBrojevi_", "_Stavke_"})
        // Tables found in the catalogue come back in lower case.
        out << QString(zaglavlja).replace(QStringLiteral("_Zaglavlja_"), QString::fromLatin1(s),
                                          Qt::CaseInsensitive);
    return out;
}

// Fiscalization in force and unique clerk identifiers; the receipt actions only.
bool POSOtvaranjeProdaje::ulazneProvjere() {
    // A failed check does not come back as false: it shows its message and leaves through Abort. A
    // normal return means that both checks passed.
    if (!env.FiskalizacijaPrimjenjiva()) {
        posPoruka(framework::MessageKind::Error,
                  shell::PorukaFiskalizacijaNijeAktivna(env.DajDatumPrimjeneFiskalizacije()));
        framework::Abort();
    }
    if (env.BrojDuplihIdentifikatoraDjelatnika() > 0) {
        posPoruka(framework::MessageKind::Error,
                  QStringLiteral("POZOR!\r\n\r\nKod aktivnih djelatnika postoje dupli identifikatori."
                                 "\r\nAžurirajte podatke djelatnika prije ulaska u blagajnu."));
        framework::Abort();
    }
    return true;
}

bool POSOtvaranjeProdaje::pdvOdreden(bool prekini) {
    if (!env.USustavuPDVaNijeOdreden())
        return true;
    // The text is shared with the cash invoice openers, so the till refuses with the same words.
    posPoruka(framework::MessageKind::Warning, PorukaPDVNijeOdreden());
    if (prekini)
        framework::Abort();
    return false;
}

// Asks for a register only while none is set, so one choice serves the later openings too. A
// result of zero or less gives false, and the next opening asks again.
bool POSOtvaranjeProdaje::izborBlagajne() {
    if (ctx.DefaultPOSBlagajna <= 0) {
        const IzborBlagajne izbor = env.izaberiBlagajnu(ctx.DefaultPOSBlagajna);
        ctx.DefaultPOSBlagajna = izbor.blagajna;
        ctx.DefaultPOSBlagajnaID = izbor.blagajnaID;
        // The printer is looked up only for a chosen register: a cancelled choice must not
        // go on to ask for a printer.
        if (ctx.OznakaPosPrintera <= 0 && izbor.blagajna > 0) {
            // A printer mark that was already positive in the context is kept and wins over the
            // one that belongs to the chosen register.
            ctx.OznakaPosPrintera = izbor.oznakaPrintera;
            const PrinterBlagajne p = env.printerBlagajne(izbor.oznakaPrintera);
            ctx.NazivPosPrintera = p.naziv;
            ctx.IndexPosPrintera = p.index;
        }
        ctx.UvijekIdentificirajDjelatnika = izbor.uvijekIdentificiraj;
        ctx.DefaultPOSBlagajna_UkljuciTouchScreen = izbor.touchScreen;
        ctx.DefaultPOSBlagajna_KeybNumPad_zoom = izbor.zoomTipkovnice;
    }
    return ctx.DefaultPOSBlagajna > 0;
}

// A status query that throws counts as closed premises: the error is shown and the opening stops
// in the same way. Abort stands after the try block, so the handler here cannot catch it and show
// it as an error.
bool POSOtvaranjeProdaje::prostorOtvoren(bool prekini) {
    try {
        if (!env.FiskProstorZatvoren(ctx.DefaultPOSBlagajnaID))
            return true;
        posPoruka(
            framework::MessageKind::Warning,
            QStringLiteral("Poslovni prostor za POS blagajnu %1 je zatvoren!").arg(ctx.DefaultPOSBlagajna));
    } catch (const std::exception& e) {
        posPoruka(framework::MessageKind::Error, posTekstGreske(e));
    }
    if (prekini)
        framework::Abort();
    return false;
}

bool POSOtvaranjeProdaje::imaStavaka(const QString& zaglavlja) {
    try {
        // Only the plain items table decides; rows in the attribute or serial number tables alone
        // do not keep a receipt.
        return env.BrojZapisaUTablici(tabliceStavki(zaglavlja).last()) > 0;
    } catch (const std::exception&) {
        return false; // a count that fails counts as no rows
    }
}

void POSOtvaranjeProdaje::obrisiRacun(const QString& zaglavlja) {
    // The items tables go first and the header last. Each drop has its own try, so one failure
    // does not keep the remaining tables from being dropped.
    QStringList tablice = tabliceStavki(zaglavlja);
    tablice << zaglavlja;
    for (const QString& t : tablice) {
        try {
            env.ObrisiTablicu(t);
        } catch (const std::exception&) {
            // a table that is missing or cannot be dropped is left as it is
        }
    }
}

// Resumes the interrupted receipts that have rows, or starts a new one when nothing is left to
// resume. Take three tables: one already on a screen, one empty and one with rows. The empty one
// is dropped, one screen is opened and broj ends at 2, so no new receipt starts.
void POSOtvaranjeProdaje::nastaviIliNovi(ZaslonProdaje zaslon, const QString& prefiks, bool& postojePrekinuti,
                                         bool unosPozicije, int inicPozicija) {
    const auto novi = [&] {
        env.otvoriZaslon(zaslon, true, prefiks + env.NoviGUIDBezCrtica(), unosPozicije, inicPozicija);
    };
    if (!postojePrekinuti) {
        novi();
        return;
    }
    int broj = 0;
    for (const QString& tablica : env.PopisPrekinutihPOSRacuna(prefiks)) {
        // Tested before the row count: a receipt that is open on a screen may still have no rows,
        // and its tables must not be dropped while that screen works on them.
        if (env.zaslonRadiNaTablici(zaslon, tablica)) {
            ++broj;
        } else if (!imaStavaka(tablica)) {
            obrisiRacun(tablica);
        } else {
            env.otvoriZaslon(zaslon, false, tablica, unosPozicije, inicPozicija);
            ++broj;
        }
    }
    if (broj == 0)
        novi();
    // This is a flag in the shared context, so later openings skip the search and go straight to a
    // new receipt. It is cleared only when nothing above threw; otherwise the next opening
    // searches again.
    postojePrekinuti = false;
}

void POSOtvaranjeProdaje::izvrsi(const QString& argument) {
    // "Nacin=racuni" gives "racuni"; the part before the sign is not looked at. Without the sign
    // the result is empty, no branch matches and nothing is opened.
    const QString nacin = argument.section(QLatin1Char('='), 1);
    if (nacin == QLatin1String("racuni"))
        izdavanjeNovihRacuna();
    else if (nacin == QLatin1String("pozicije"))
        izdavanjeNovihRacunaPozicije();
    else if (nacin == QLatin1String("radniNalozi"))
        izdavanjeNovihRadnihNaloga();
}

void POSOtvaranjeProdaje::izdavanjeNovihRacuna() {
    if (!ulazneProvjere())
        return;
    POSKnjizenjeIzdavanjeNovihRacuna(false, 0);
}

void POSOtvaranjeProdaje::izdavanjeNovihRacunaPozicije() {
    if (!ulazneProvjere())
        return;
    // A count that throws is treated as no positions, so the user gets the warning below instead
    // of an exception.
    int pozicija = 0;
    try {
        pozicija = env.BrojZapisaUTablici(QStringLiteral("POSBlagajnaPozicije"));
    } catch (const std::exception&) {
        pozicija = 0;
    }
    if (pozicija <= 0) {
        posPoruka(framework::MessageKind::Warning,
                  QStringLiteral("Nisu definirane pozicije u POS blagajni."));
        return;
    }
    if (env.POSNovaFormaZaUnosPoPozicijama())
        POSKnjizenjeIzdavanjeNovihRacunaNovo();
    else
        POSKnjizenjeIzdavanjeNovihRacuna(true, 0);
}

void POSOtvaranjeProdaje::POSKnjizenjeIzdavanjeNovihRacuna(bool UnosPozicije, int InicPozicija) {
    if (!pdvOdreden(true))
        return;
    // Unreported sales do not block the till: after a No, or after a report dialog that throws,
    // the opening goes on. The sales are looked up only when the first condition holds.
    if (env.OpasneKemikalije() && env.PostojeNeprijavljeneFitoProdaje()) {
        const int odgovor =
            posPoruka(framework::MessageKind::Warning,
                      QStringLiteral("Postoji roba za koju nije obavljena fitosanitarna prijava "
                                     "prodaje.\r\n\r\nŽelite obaviti naknadnu prijavu prodaje?"),
                      QMessageBox::Yes | QMessageBox::No);
        if (odgovor == QMessageBox::Yes) {
            try {
                env.prikaziFitosanitarnuPrijavuProdaje();
            } catch (const std::exception& e) {
                posPoruka(framework::MessageKind::Error, posTekstGreske(e));
            }
        }
    }
    // The order matters: the premises are checked by the register identifier that izborBlagajne
    // stores, and the check is skipped when no register was chosen.
    if (!izborBlagajne() || !prostorOtvoren(true))
        return;
    if (!env.ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"), true))
        return;
    const bool magnetni = env.magnetniIdentifikatorBlagajne(ctx.DefaultPOSBlagajnaID);
    PrijavaDjelatnika prijava;
    // An exception is not caught here and ends the opening; only an unexpected result brings the
    // dialog back.
    do {
        prijava = env.prijaviDjelatnika(magnetni);
    } while (prijava.rezultat != kPosPrijavaOk && prijava.rezultat != kPosPrijavaOdustani &&
             prijava.rezultat != kPosPrijavaNastavi);
    ctx.DefaultFakturiraDjelatnikID = prijava.djelatnikID;
    if (ctx.PrikaziTouchKeyBoard)
        env.sakrijNumerickuTipkovnicu();
    // The clerk decides here, whichever of the three results closed the dialog. The context has
    // already been updated and the keypad hidden by this point.
    if (ctx.DefaultFakturiraDjelatnikID.trimmed().isEmpty())
        return;
    nastaviIliNovi(ZaslonProdaje::Klasicni, prefiksKlasicni(ctx.DefaultPOSBlagajna),
                   ctx.PostojePrekinutiPOSRacuni, UnosPozicije, InicPozicija);
}

void POSOtvaranjeProdaje::POSKnjizenjeIzdavanjeNovihRacunaNovo() {
    // An open new screen is brought forward before any check is made and before the context is
    // touched, so the running receipt keeps its register and clerk.
    if (env.noviZaslonOtvoren()) {
        env.prikaziNoviZaslon();
        return;
    }
    if (!pdvOdreden(false) || !izborBlagajne() || !prostorOtvoren(false))
        return;
    if (!env.ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"), true))
        return;
    const bool magnetni = env.magnetniIdentifikatorBlagajne(ctx.DefaultPOSBlagajnaID);
    // A failing sign-in is shown again; one that keeps failing is reported once and ends the
    // opening instead of looping for ever.
    PrijavaDjelatnika prijava;
    int neuspjeha = 0;
    for (;;) {
        try {
            prijava = env.prijaviDjelatnika(magnetni);
            neuspjeha = 0;
        } catch (const std::exception& e) {
            // Failures one to four go straight back to the dialog. The fifth is reported and
            // returns before the assignment below, so the previous clerk stays in ctx.
            if (++neuspjeha < kNajviseNeuspjelihPrijava)
                continue;
            posPoruka(framework::MessageKind::Error, posTekstGreske(e));
            return;
        }
        if (prijava.rezultat == kPosPrijavaOk || prijava.rezultat == kPosPrijavaOdustani)
            break;
    }
    ctx.DefaultFakturiraDjelatnikID = prijava.djelatnikID;
    if (ctx.PrikaziTouchKeyBoard)
        env.sakrijNumerickuTipkovnicu();
    if (prijava.rezultat == kPosPrijavaOdustani || ctx.DefaultFakturiraDjelatnikID.trimmed().isEmpty())
        return;

    const QString prefiks = prefiksPozicije(ctx.DefaultPOSBlagajna);
    QStringList prekinuti;
    try {
        prekinuti = env.PopisPrekinutihPOSRacuna(prefiks);
    } catch (const std::exception& e) {
        posPoruka(framework::MessageKind::Error,
                  QStringLiteral("Greška u dohvatu prekinutih POS računa.\r\n") + posTekstGreske(e));
        return;
    }
    // This path resumes a single receipt, so with two or more header tables it cannot choose; it
    // stops and drops none of them.
    if (prekinuti.size() > 1) {
        posPoruka(framework::MessageKind::Error,
                  QStringLiteral("Greška u dohvatu prekinutih POS računa. \r\nPostoji više tablica "
                                 "zaglavlja."));
        return;
    }
    if (prekinuti.size() == 1) {
        const QString tablica = prekinuti.first();
        // Has to come before the counts, because both of them turn a failure into "nothing there"
        // and a missing table would then pass for an empty receipt.
        if (!env.TablicaPostoji(tablica)) {
            posPoruka(framework::MessageKind::Error,
                      QStringLiteral("Nije pronađena tablica zaglavlja. \r\nPonovo pokrenite POS - "
                                     "izdavanje računa. "));
            return;
        }
        // Active positions keep a receipt that has no item rows yet. If they cannot be counted,
        // the rows alone decide.
        int aktivne = 0;
        try {
            aktivne = env.BrojAktivnihPozicija(tablica);
        } catch (const std::exception&) {
            aktivne = 0;
        }
        if (imaStavaka(tablica) || aktivne > 0) {
            env.otvoriZaslon(ZaslonProdaje::Novi, false, tablica, true, 0);
            return;
        }
        // Neither rows nor active positions are left, so the old tables go and a new header name
        // is made below.
        obrisiRacun(tablica);
    }
    env.otvoriZaslon(ZaslonProdaje::Novi, true, prefiks + env.NoviGUIDBezCrtica(), true, 0);
}

// Work orders do without ulazneProvjere and the premises check. The sign-in is shown once, and
// only the clerk it returns is looked at.
void POSOtvaranjeProdaje::izdavanjeNovihRadnihNaloga() {
    if (!pdvOdreden(true) || !izborBlagajne())
        return;
    if (!env.ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"), true))
        return;
    const PrijavaDjelatnika prijava =
        env.prijaviDjelatnika(env.magnetniIdentifikatorBlagajne(ctx.DefaultPOSBlagajnaID));
    ctx.DefaultFakturiraDjelatnikID = prijava.djelatnikID;
    if (ctx.PrikaziTouchKeyBoard)
        env.sakrijNumerickuTipkovnicu();
    if (ctx.DefaultFakturiraDjelatnikID.trimmed().isEmpty())
        return;
    // Work orders have a flag of their own, so the search for interrupted receipts does not use up
    // the search for interrupted orders.
    nastaviIliNovi(ZaslonProdaje::RadniNalozi, prefiksRadniNalozi(ctx.DefaultPOSBlagajna),
                   ctx.PostojePrekinutiPOSNalozi, false, 0);
}

} // namespace shell::vrpca
