/*
 * Carries out ribbon actions that take more than opening one window: offering a backup, releasing
 * POS positions, starting a program, remote support, signing out and changing the entity. The
 * functions keep no state and do not call one another; nearly all outside effects go through the
 * interface or callback passed in, which leaves the conditions and the order of steps here.
 * Questions and notices pass through rutinaPoruka to the dialog seam, and anything but Yes stops
 * the step asked about. Both sign-in paths load the web API parameters only after an entity has
 * been chosen.
 */
#include "shell/vrpca/RibbonRutine.h"

#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"

#include <QFileInfo>
#include <QWidget>
#include <exception>
#include <stdexcept>

namespace shell::vrpca {

namespace {

int rutinaPoruka(framework::MessageKind kind, const QString& text,
                 QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    framework::MessageRequest r;
    r.kind = kind;
    r.text = text;
    r.buttons = buttons;
    return framework::dialogSeam().message(r);
}

} // namespace

void zastitaPodataka(IZastitaPodataka& env, const QString& modul) {
    const bool imaLokaciju = !env.lokacija1().isEmpty() || !env.lokacija2().isEmpty();
    // One location is enough to go on. With neither set, Recepcija ends without a word, while
    // other modules are told what is missing.
    if (!imaLokaciju) {
        if (modul != QLatin1String("Recepcija"))
            rutinaPoruka(framework::MessageKind::Information,
                         QStringLiteral("Sigurnosna kopija podataka omogućena je samo ako je u "
                                        "općim postavkama definirana Lokacija 1 ili Lokacija 2 "
                                        "sigurnosne kopije."));
        return;
    }
    if (rutinaPoruka(framework::MessageKind::Confirmation,
                     QStringLiteral("Želite napraviti sigurnosnu kopiju podataka?"),
                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        env.PokreniBackupPoZakljuckuBlagajne();
}

void oslobodiPozicije(IRibbonHost& host, FormRegistry& registry, bool zaslonProdajeOtvoren) {
    if (zaslonProdajeOtvoren) {
        const int odgovor =
            rutinaPoruka(framework::MessageKind::Warning,
                         QStringLiteral("POZOR!\r\n\r\nPrije oslobađanja pozicija morate izaći iz svih POS "
                                        "blagajni na svim računalima.\r\n\r\nŽelite izaći iz POS blagajne na "
                                        "ovom računalu?"),
                         QMessageBox::Yes | QMessageBox::No);
        if (odgovor != QMessageBox::Yes)
            return;
        host.ZatvoriOtvoreneForme(QStringLiteral("POS:"), false);
        host.ZatvoriOtvoreneForme(QStringLiteral("POS Izdavanje računa"), false);
    }
    // A null window is not passed on to the host; the routine then ends without opening anything.
    if (QWidget* w = registry.create(QStringLiteral("TfrmPOSPozicijeOslobodi"), host.ownerWidget(), {}))
        host.OtvoriMDIFormu(w);
}

void osvjeziIPAdresu(const QString& lokacija, const std::function<void(const QString&)>& pokreni) {
    // A directory or a missing path fails isFile() and is skipped as quietly as an empty setting.
    if (lokacija.isEmpty() || !QFileInfo(lokacija).isFile())
        return;
    pokreni(lokacija);
}

void udaljenaPodrska(IUdaljenaPodrska& env) {
    const QString mapa = env.PutanjaPrograma() + QStringLiteral("TeamViewer/");
    if (!env.mapaPostoji(mapa)) {
        rutinaPoruka(framework::MessageKind::Information,
                     QStringLiteral("Udaljena korisnička podrška nije instalirana."));
        return;
    }
    const QString program = mapa + QStringLiteral("KWTeamViewerQS.exe");
    const QDateTime vrijeme = env.vrijemeDatoteke(program);
    // A copy dated before 6 September 2021 is outdated; one of that very day is current.
    const bool preuzmi = !vrijeme.isValid() || vrijeme.date() < QDate(2021, 9, 6);

    // The copy is started whatever the fetch and the process ending did; their error reaches
    // the user afterwards.
    std::exception_ptr greska;
    try {
        if (preuzmi)
            env.preuzmiPodrsku();
    } catch (...) {
        greska = std::current_exception();
    }
    // Has its own try block so that a failed fetch does not skip ending the running process. If
    // both fail, the first error is the one kept.
    try {
        const QString ime = QStringLiteral("TeamViewer.exe");
        if (env.UgasiProces(ime))
            env.UgasiProces2(ime);
    } catch (...) {
        if (!greska)
            greska = std::current_exception();
    }
    env.pokreni(program);
    if (greska)
        std::rethrow_exception(greska);
}

void odjaviSe(IPrijavaOkruzenje& env) {
    if (!env.zatvoriSveProzore())
        return; // the user stays signed in with the window that kept its changes
    // Signed out only now that every window of his has closed.
    env.zapisiOdjavu();
    env.ocistiStatus();
    // Each pass signs in afresh and reads the settings again, since another user may have signed
    // in after a cancelled entity choice. Refusing the login is the only way out without an
    // entity, and it closes the main window.
    do {
        if (!env.prijava()) {
            env.zatvoriGlavniProzor();
            return;
        }
        env.UcitajPostavke();
    } while (!env.izborRadneOrganizacije()); // cancelling the entity goes back to the login
    env.postaviStatus(QStringLiteral("Korisnik: ") + env.korisnickoIme());
    if (!env.bezPozadine()) {
        // A picture that fails to load must not stop the sign-in, as the parameters and tab
        // visibility are still to be set.
        try {
            env.ucitajPozadinu();
        } catch (const std::exception&) {
            // the previous picture stays
        }
    }
    env.UcitajWebApiParametre();
    env.PostaviVidljivostKartica();
}

void promjenaRadneOrganizacije(IPrijavaOkruzenje& env) {
    if (!env.izborRadneOrganizacije())
        return;
    // Counted after the new entity is chosen. The warning blocks nothing: the change stands and
    // the parameters are loaded either way.
    const int broj = env.BrojNefiskaliziranihRacuna();
    if (broj > 0)
        rutinaPoruka(framework::MessageKind::Warning,
                     QStringLiteral("POZOR!\r\n\r\nPostoje nefiskalizirani računi (ukupno %1).").arg(broj));
    env.UcitajWebApiParametre();
}

} // namespace shell::vrpca
