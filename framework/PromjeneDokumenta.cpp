/*
 * Decides whether a planned change to a document must be refused, by comparing the stored header
 * and line times with those the caller remembered. Ucitaj supplies the remembered times, and
 * Provjeri later combines the existence, lock and time checks for the operation at hand. Each
 * check queries the database anew and nothing is cached, so an answer holds only for the moment of
 * its query.
 */
#include "framework/PromjeneDokumenta.h"

#include "framework/Upit.h"

namespace framework {

namespace {
const QString kOsvjezite = QStringLiteral("\r\nOsvježite podatke.");

QString poruka(const char* tekst) {
    return QString::fromUtf8(tekst) + kOsvjezite;
}

// No stored time means no change, while a stored time with nothing remembered counts as one. Equal
// times are unchanged: 10:05 stored against 10:05 remembered gives false, 10:06 gives true.
bool kasnije(const QDateTime& pohranjeno, const QDateTime& zapamceno) {
    if (!pohranjeno.isValid())
        return false;
    return !zapamceno.isValid() || pohranjeno > zapamceno;
}
} // namespace

PromjeneDokumenta::PromjeneDokumenta(ado::TADOConnection& conn, QString tablicaZaglavlja,
                                     QString tablicaStavki)
    : conn_(conn), zaglavlja_(std::move(tablicaZaglavlja)), stavki_(std::move(tablicaStavki)) {
    // Table names cannot be bound as parameters and are put into the SQL text with arg(), so both
    // go through Identifikator before any statement is built.
    Identifikator(zaglavlja_);
    Identifikator(stavki_);
}

QDateTime PromjeneDokumenta::VrijemePromjene(bool zaglavlje, const QString& id) const {
    if (id.isEmpty() || Iskljuceno)
        return {};
    // MAX over a document without lines yields null, which becomes an invalid time.
    const QString sql =
        zaglavlje ? QStringLiteral("SELECT UpdateTime FROM %1 WHERE ID = :ID").arg(zaglavlja_)
                  : QStringLiteral("SELECT MAX(UpdateTime) FROM %1 WHERE ZaglavljeID = :ID").arg(stavki_);
    return Skalar(conn_, sql, {{QStringLiteral("ID"), id}}).toDateTime();
}

PromjeneDokumenta::Vremena PromjeneDokumenta::Ucitaj(const QString& id) const {
    return {VrijemePromjene(true, id), VrijemePromjene(false, id)};
}

bool PromjeneDokumenta::PromijenjenNakon(bool iStavke, const QString& id, const Vremena& zapamceno) const {
    if (id.isEmpty() || Iskljuceno)
        return false;
    // The lines are queried only when the header is unchanged and iStavke asks for them.
    if (kasnije(VrijemePromjene(true, id), zapamceno.zaglavlje))
        return true;
    return iStavke && kasnije(VrijemePromjene(false, id), zapamceno.stavke);
}

bool PromjeneDokumenta::Postoji(bool zaglavlje, const QString& id) const {
    // Iskljuceno is not consulted here or in Zakljucan, so deleted and locked documents are
    // refused even with the time checks off.
    if (id.isEmpty())
        return false;
    return !Skalar(conn_,
                   QStringLiteral("SELECT 1 FROM %1 WHERE ID = :ID").arg(zaglavlje ? zaglavlja_ : stavki_),
                   {{QStringLiteral("ID"), id}})
                .isNull();
}

bool PromjeneDokumenta::Zakljucan(const QString& id) const {
    if (id.isEmpty())
        return false;
    return !Skalar(conn_, QStringLiteral("SELECT StatusKnjizenjaID FROM %1 WHERE ID = :ID").arg(zaglavlja_),
                   {{QStringLiteral("ID"), id}})
                .isNull();
}

// An empty result means go on. Where an operation checks the lock, that comes first, so a document
// both locked and changed is reported as locked.
QString PromjeneDokumenta::Provjeri(Operacija op, const QString& z, const QString& s, const Vremena& t,
                                    bool dozvoliZakljucano, bool bezUsporedbe) const {
    const QString zakljucan =
        QStringLiteral("Ne možete ažurirati dokument jer je u međuvremenu zaključan.\r\nOsvježite podatke.");
    switch (op) {
    case Operacija::IzmjenaZaglavlja:
        if (!Postoji(true, z) || (!bezUsporedbe && PromijenjenNakon(false, z, t)))
            return poruka("Ne možete ažurirati podatke jer su u međuvremenu mijenjani.");
        return {};
    // Existence is not checked: a header that is not stored has neither status nor time, and
    // passes.
    case Operacija::SpremanjeZaglavlja:
        if (!dozvoliZakljucano && Zakljucan(z))
            return zakljucan;
        if (PromijenjenNakon(false, z, t))
            return poruka("Ne možete spremiti podatke jer su u međuvremenu mijenjani.");
        return {};
    case Operacija::BrisanjeZaglavlja:
        if (Zakljucan(z))
            return poruka("Ne možete brisati dokument jer je u međuvremenu zaključan.");
        if (!Postoji(true, z) || PromijenjenNakon(false, z, t))
            return poruka("Ne možete brisati podatke jer su u međuvremenu mijenjani.");
        return {};
    case Operacija::DodavanjeStavke:
        if (Zakljucan(z))
            return zakljucan;
        if (!Postoji(true, z) || PromijenjenNakon(true, z, t))
            return poruka("Ne možete dodavati podatke jer su u međuvremenu mijenjani.");
        return {};
    case Operacija::IzmjenaStavke:
        // Opening a line for editing compares the header time only; saving it also compares the
        // lines time.
        if (!Postoji(true, z) || !Postoji(false, s) || PromijenjenNakon(false, z, t))
            return poruka("Ne možete ažurirati podatke jer su u međuvremenu mijenjani.");
        return {};
    case Operacija::SpremanjeStavke:
        if (Zakljucan(z))
            return zakljucan;
        if (PromijenjenNakon(true, z, t))
            return poruka("Ne možete spremiti podatke jer su u međuvremenu mijenjani.");
        return {};
    case Operacija::BrisanjeStavke:
        if (Zakljucan(z))
            return zakljucan;
        if (!Postoji(true, z) || !Postoji(false, s) || PromijenjenNakon(true, z, t))
            return poruka("Ne možete brisati podatke jer su u međuvremenu mijenjani.");
        return {};
    }
    return {};
}

} // namespace framework
