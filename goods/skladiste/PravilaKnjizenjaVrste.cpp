/*
 * Keeps the posting rules of goods documents in one table, derives from a rule's key the columns
 * of its account and its side, and refuses a document kind whose accounts do not suit its
 * switches. The key's spelling ties table, checks and database together, since values in a
 * ZapisVrste row are found by the column names built from it. The checks themselves touch no
 * database: they ask a callback for an account's kind, and RegistarPravilaKnjizenja supplies one
 * that queries its connection. That class also builds the SQL listing a module's kinds and holds
 * back a change of direction once a kind has lines.
 */
#include "goods/skladiste/PravilaKnjizenjaVrste.h"

#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

namespace goods::skladiste {

namespace {

// Built once, on the first call, and then shared by reference. The order of the appends is the
// order in which a reader of the list meets the pages, groups and captions, and also the order of
// the columns StraneBezKonta returns. The parts add up to 1 + 18 + 7 + 18 + 2 + 3 + 8 + 15 = 72
// rules.
const QList<PraviloKnjizenja>& tablicaPravila() {
    static const QList<PraviloKnjizenja> p = [] {
        QList<PraviloKnjizenja> l;
        // The second member is a piece of a column name, not the rate in the caption: "Prihod
        // 25%:" goes with Prihod22. A caption can be reworded freely, but a changed key would make
        // KolonaKonta and KolonaStrane name different columns.
        const struct {
            const char* natpis;
            const char* r;
        } stavke[] = {{"Prihod 0%:", "Prihod0"},
                      {"Prihod 13%:", "Prihod10"},
                      {"PDV 13%:", "PDV10"},
                      {"Prihod 25%:", "Prihod22"},
                      {"PDV 25%:", "PDV22"},
                      {"Prihod 5%:", "Prihod23"},
                      {"PDV 5%:", "PDV23"},
                      {"Pov. naknada:", "PovratnaNaknada"},
                      {"Porez na potr:", "PorezNaPotrosnju"}};
        static QList<QByteArray> imena; // the generated names live as long as the table
        // Returns a pointer into the bytes of the stored array, because PraviloKnjizenja holds
        // plain char pointers. Growing the list moves the QByteArray handles but not the
        // characters they share, so pointers handed out earlier stay valid. Changing or removing
        // an entry of imena would leave rules pointing at freed text.
        auto r = [](const QByteArray& s) {
            imena.append(s);
            return imena.last().constData();
        };
        l.append({"Računi", "Zajedničko:", "Ukupan iznos:", "UkupanIznos"});
        // Each entry gives two rules, one for products and one for the rest. With "Prihod0" the
        // keys are ProizvodiPrihod0 and OstaloPrihod0, hence the account columns
        // KnjizenjeProizvodiPrihod0KontoID and KnjizenjeOstaloPrihod0KontoID.
        for (const auto& s : stavke) {
            l.append({"Računi", "Proizvodi/poluproizvodi", s.natpis, r(QByteArray("Proizvodi") + s.r)});
            l.append({"Računi", "Ostalo", s.natpis, r(QByteArray("Ostalo") + s.r)});
        }
        // These keys are literals with static lifetime, so they need no place in imena.
        for (const auto& [natpis, pravilo] : {std::pair{"Ukupan iznos:", "GRUkupanIznos1"},
                                              {"Ukupan iznos (2):", "GRUkupanIznos2"},
                                              {"Gotovina:", "GRGotovina"},
                                              {"Transakcijski:", "GRCekovi"},
                                              {"Kartice:", "GRKartice"},
                                              {"Kredit:", "GRKredit"},
                                              {"Ostalo:", "GROstalo"}})
            l.append({"Krajnja potrošnja", "Zajedničko:", natpis, pravilo});
        // The same nine entries serve a second page; the GR prefix keeps its keys apart from those
        // of "Računi". GROstalo above is a whole key, while here it is a prefix, as in
        // GROstaloPrihod0, so the two do not collide.
        for (const auto& s : stavke) {
            l.append({"Krajnja potrošnja", "Stavke: Proizvodi/poluproizvodi", s.natpis,
                      r(QByteArray("GRProizvodi") + s.r)});
            l.append({"Krajnja potrošnja", "Stavke: Ostalo", s.natpis, r(QByteArray("GROstalo") + s.r)});
        }
        l.append({"Primke / Predatnice", "Parametri:", "Nabavni iznos:", "PrimkeNabavniIznos"});
        l.append({"Primke / Predatnice", "Parametri:", "Prijelazni konto:", "PrimkePrijelazniKonto"});
        l.append({"Izdatnice", "Parametri:", "Nabavni iznos:", "IzdatniceNabavniIznos"});
        l.append({"Izdatnice", "Parametri:", "Prijelazni konto:", "IzdatnicePrijelazniKonto"});
        l.append({"Izdatnice", "Parametri:", "Usluge:", "IzdatniceUsluge"});
        // The supplier invoice and the receiving list below share a page but have separate groups
        // and separate transit accounts. The URA part of the key is what tells
        // PrijemniListoviURAPrijelazniKonto from PrijemniListoviPrijelazniKonto.
        for (const auto& [natpis, pravilo] : {std::pair{"Dobavljač:", "PrijemniListoviURADobavljac"},
                                              {"Neoporezivo:", "PrijemniListoviURANeoporezivo"},
                                              {"Pretporez 13%:", "PrijemniListoviURAPretporez10"},
                                              {"Pretporez 25%:", "PrijemniListoviURAPretporez22"},
                                              {"Pretporez 5%:", "PrijemniListoviURAPretporez23"},
                                              {"Ambalaža:", "PrijemniListoviURAAmbalaza"},
                                              {"Ostalo:", "PrijemniListoviURAOstalo"},
                                              {"Prijelazni konto:", "PrijemniListoviURAPrijelazniKonto"}})
            l.append({"Prijemni listovi", "Ulazni račun:", natpis, pravilo});
        // The keys of this group, apart from the transit account, are repeated in the cost centre
        // check of ProvjeriPravilaKnjizenja. A rule added here is not checked there until it is
        // listed in that place too.
        for (const auto& [natpis, pravilo] :
             {std::pair{"Prijelazni konto:", "PrijemniListoviPrijelazniKonto"},
              {"ZT - transport:", "PrijemniListoviTransport"},
              {"ZT - carina:", "PrijemniListoviCarina"},
              {"ZT - osiguranje:", "PrijemniListoviOsiguranje"},
              {"ZT - špedicija:", "PrijemniListoviSpedicija"},
              {"ZT - trošarina:", "PrijemniListoviTrosarina"},
              {"ZT - usluge:", "PrijemniListoviUsluge"},
              {"ZT - interni:", "PrijemniListoviInterni"},
              {"ZT - ostali:", "PrijemniListoviOstali"},
              {"RUC:", "PrijemniListoviRUC"},
              {"PDV 10%:", "PrijemniListoviPDV10"},
              {"PDV 25%:", "PrijemniListoviPDV22"},
              {"PDV 5%:", "PrijemniListoviPDV23"},
              {"Povratna nakn.:", "PrijemniListoviPovratnaNaknada"},
              {"Uk. zaduženje:", "PrijemniListoviUkupnoZaduzenje"}})
            l.append({"Prijemni listovi", "Prijemni list:", natpis, pravilo});
        return l;
    }();
    return p;
}

// Both analytical kinds count, with or without a cost centre. The match is on the exact name
// stored in the database, and an empty kind gives false, which is how a missing transit account
// comes to be refused.
bool analiticki(const QString& vrsta) {
    return vrsta == QStringLiteral("Analitički") || vrsta == QStringLiteral("Analitički s mjestom troška");
}

} // namespace

const QList<PraviloKnjizenja>& PravilaKnjizenja() {
    return tablicaPravila();
}

// Maps a key to its account column. UkupanIznos becomes KnjizenjeUkupanIznosKontoID, whereas
// PrimkePrijelazniKonto becomes KnjizenjePrimkePrijelazniKontoID, since its key already ends in
// Konto. Any text is accepted; a key outside the table simply yields a name built by the general
// pattern.
QString KolonaKonta(const QString& r) {
    // The four transit accounts keep their account column without a second "Konto".
    static const QHash<QString, QString> prijelazna = {
        {QStringLiteral("PrimkePrijelazniKonto"), QStringLiteral("KnjizenjePrimkePrijelazniKontoID")},
        {QStringLiteral("IzdatnicePrijelazniKonto"), QStringLiteral("KnjizenjeIzdatnicePrijelazniKontoID")},
        {QStringLiteral("PrijemniListoviURAPrijelazniKonto"),
         QStringLiteral("KnjizenjePrijemniListoviURAPrijelazniKontoID")},
        {QStringLiteral("PrijemniListoviPrijelazniKonto"),
         QStringLiteral("KnjizenjePrijemniListoviPrijelazniKontoID")}};
    const auto i = prijelazna.constFind(r);
    return i != prijelazna.constEnd() ? *i : QStringLiteral("Knjizenje") + r + QStringLiteral("KontoID");
}

// No exceptions here: the transit accounts follow the general pattern too, as in
// KnjizenjePrimkePrijelazniKontoStranaID.
QString KolonaStrane(const QString& r) {
    return QStringLiteral("Knjizenje") + r + QStringLiteral("StranaID");
}

// The tests are independent ifs, not a chain, so a later match overwrites an earlier one and their
// order matters. A class that matches none gives an empty string.
QString StranicaKlase(const QString& klasa) {
    QString s;
    if (klasa == QStringLiteral("Prijemni list"))
        s = QStringLiteral("Prijemni listovi");
    if (klasa == QStringLiteral("Primke") || klasa == QStringLiteral("Primke proizvodnje"))
        s = QStringLiteral("Primke / Predatnice");
    if (klasa == QStringLiteral("Izdatnice"))
        s = QStringLiteral("Izdatnice");
    // A substring test, so each class with "Račun" in its name lands here, including those the
    // next test moves on.
    if (klasa.contains(QStringLiteral("Račun")))
        s = QStringLiteral("Računi");
    // Must stay after the previous test: "Računi krajnja potrošnja" contains "Račun" as well and
    // would otherwise end up on the "Računi" page.
    if (klasa.contains(QStringLiteral("Računi krajnja potrošnja")))
        s = QStringLiteral("Krajnja potrošnja");
    return s;
}

// Checks run from simple to conditional and stop at the first refusal, so the user sees one
// message at a time, tied to the account column at fault. A column absent from z reads as an empty
// string, the same as an empty account or a switch that is off.
framework::Odbijanje ProvjeriPravilaKnjizenja(const ZapisVrste& z, const VrstaKonta& vrstaKonta) {
    auto konto = [&](const char* r) { return z.value(KolonaKonta(QString::fromLatin1(r))); };
    // A switch is on for the exact text "1"; "0", "true" and an empty value all mean off.
    auto da = [&](const char* stupac) { return z.value(QString::fromLatin1(stupac)) == QLatin1String("1"); };
    // An empty account is answered with an empty kind without calling vrstaKonta, which spares a
    // lookup that may be a database query.
    auto vrsta = [&](const char* r) {
        const QString k = konto(r);
        return k.isEmpty() ? QString() : vrstaKonta(k);
    };
    auto odbij = [](const QString& poruka, const char* r) {
        return framework::Odbijanje{poruka, KolonaKonta(QString::fromLatin1(r))};
    };
    // The purchase amount account may be left empty, but if chosen it must not be analytical. This
    // is the reverse of the transit account rule below, where empty is refused.
    for (const char* r : {"PrimkeNabavniIznos", "IzdatniceNabavniIznos"})
        if (!konto(r).isEmpty() && analiticki(vrsta(r)))
            return odbij(QStringLiteral("Konto za nabavni iznos ne može biti analitički."), r);
    const QString prijelazni = QStringLiteral(
        "Ako je uključeno knjiženje dobavljača na prijelazni konto onda prijelazni konto mora biti "
        "analitički.");
    // The switch is tested first, so the account's kind is looked up when it matters. An account
    // that is empty gives an empty kind, fails analiticki and is refused with the same message as
    // a synthetic one.
    if (da("KnjizenjePrimkeDobavljacNaPrijelazni") && !analiticki(vrsta("PrimkePrijelazniKonto")))
        return odbij(prijelazni, "PrimkePrijelazniKonto");
    if (da("KnjizenjeIzdatniceDobavljacNaPrijelazni") && !analiticki(vrsta("IzdatnicePrijelazniKonto")))
        return odbij(prijelazni, "IzdatnicePrijelazniKonto");
    // Two switches are needed here: the supplier setting has no effect while posting of the
    // supplier invoice itself is off, so a leftover value does not block saving.
    if (da("KnjizenjePrijemniListoviUlazniRacun") && da("KnjizenjePrijemniListoviURADobavljacNaPrijelazni") &&
        !analiticki(vrsta("PrijemniListoviURAPrijelazniKonto")))
        return odbij(QStringLiteral("Ako je uključeno knjiženje dobavljača na prijelazni konto (URA) onda "
                                    "prijelazni konto mora biti analitički."),
                     "PrijemniListoviURAPrijelazniKonto");
    // While the receiving list is not posted, neither its transit account nor its cost accounts
    // are checked.
    if (da("KnjizenjePrijemniListoviPrijemniList")) {
        if (da("KnjizenjePrijemniListoviDobavljacNaPrijelazni") &&
            !analiticki(vrsta("PrijemniListoviPrijelazniKonto")))
            return odbij(prijelazni, "PrijemniListoviPrijelazniKonto");
        // Posting by business unit needs a cost centre on each of the 14 accounts below, in this
        // order. The transit account is left out because its own rule, just above, asks for an
        // analytical kind instead. "Analitički s mjestom troška" does not pass here, as the name
        // must equal "Mjesto troška".
        if (da("KnjizenjePrijemniListoviPoslovnaJedinicaNaUkupnoZaduzenje")) {
            const struct {
                const char* r;
                const char* poruka;
            } mjesta[] = {{"PrijemniListoviTransport",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta zavisnih "
                           "troškova transporta mora biti mjesto troška."},
                          {"PrijemniListoviCarina",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta zavisnih "
                           "troškova carine mora biti mjesto troška."},
                          {"PrijemniListoviOsiguranje",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta zavisnih "
                           "troškova osiguranja mora biti mjesto troška."},
                          {"PrijemniListoviSpedicija",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta zavisnih "
                           "troškova špedicije mora biti mjesto troška."},
                          {"PrijemniListoviTrosarina",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta zavisnih "
                           "troškova trošarine mora biti mjesto troška."},
                          {"PrijemniListoviUsluge",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta zavisnih "
                           "troškova usluga mora biti mjesto troška."},
                          {"PrijemniListoviInterni",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta internih "
                           "zavisnih troškova mora biti mjesto troška."},
                          {"PrijemniListoviOstali",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta ostalih "
                           "zavisnih troškova mora biti mjesto troška."},
                          {"PrijemniListoviRUC", "Ako je uključeno knjiženje poslovne jedinice onda vrsta "
                                                 "konta RUC-a mora biti mjesto troška."},
                          {"PrijemniListoviPDV10", "Ako je uključeno knjiženje poslovne jedinice onda vrsta "
                                                   "konta PDV-a 10 mora biti mjesto troška."},
                          {"PrijemniListoviPDV22", "Ako je uključeno knjiženje poslovne jedinice onda vrsta "
                                                   "konta PDV-a 22 mora biti mjesto troška."},
                          {"PrijemniListoviPDV23", "Ako je uključeno knjiženje poslovne jedinice onda vrsta "
                                                   "konta PDV-a 23 mora biti mjesto troška."},
                          {"PrijemniListoviPovratnaNaknada",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta "
                           "povratne naknade mora biti mjesto troška."},
                          {"PrijemniListoviUkupnoZaduzenje",
                           "Ako je uključeno knjiženje poslovne jedinice onda vrsta konta "
                           "ukupnog zaduženja mora biti mjesto troška."}};
            // An empty account has no kind to be a cost centre: refused like a wrong one.
            for (const auto& m : mjesta)
                if (vrsta(m.r) != QStringLiteral("Mjesto troška"))
                    return odbij(QString::fromUtf8(m.poruka), m.r);
        }
    }
    // An empty Odbijanje means that nothing was refused.
    return {};
}

// Returns the side columns that are still filled although their rule has no account, in table
// order. A rule with both values empty is not reported, so the result names just the columns that
// hold a value.
QStringList StraneBezKonta(const ZapisVrste& z) {
    QStringList s;
    for (const PraviloKnjizenja& p : PravilaKnjizenja()) {
        const QString r = QString::fromLatin1(p.r);
        if (z.value(KolonaKonta(r)).isEmpty() && !z.value(KolonaStrane(r)).isEmpty())
            s << KolonaStrane(r);
    }
    return s;
}

// Translates the module's name into a flag column. "Skladišno poslovanje" needs a translation to
// Skladisno, while the other three names equal their columns. An unlisted name leaves zastavica_
// empty and so removes the filter instead of failing. The connection is kept by reference and must
// outlive this object.
RegistarPravilaKnjizenja::RegistarPravilaKnjizenja(ado::TADOConnection& veza, const QString& modul)
    : veza_(veza) {
    // The column of FakturiranjeKlaseDokumenata that makes a class the module's.
    if (modul == QStringLiteral("Skladišno poslovanje"))
        zastavica_ = QStringLiteral("Skladisno");
    else if (modul == QLatin1String("Prodaja") || modul == QLatin1String("Nabava") ||
             modul == QLatin1String("Proizvodnja"))
        zastavica_ = modul;
}

// The word WHERE is part of the text, so it can replace :MODUL in UpitKlasa or follow a table name
// directly, e.g. "WHERE isnull(Skladisno, 0) = 1". The flag is joined in as a name, which is
// possible because the constructor lets through four fixed names. A NULL flag counts as not
// belonging to the module.
QString RegistarPravilaKnjizenja::UvjetKlase() const {
    return zastavica_.isEmpty() ? QString() : "WHERE isnull(" + zastavica_ + ", 0) = 1";
}

// stupci must hold at least one column name, otherwise two commas meet in the SELECT; the names go
// into the text as they are. The class name comes from a subquery rather than a join, so an
// unfiltered list also keeps kinds without a class. With a module filter those kinds drop out,
// because a NULL KlasaID is never IN a list.
QString RegistarPravilaKnjizenja::UpitVrsta(const QStringList& stupci) const {
    return "SELECT ID, " + stupci.join(", ") +
           ", (SELECT k.Naziv FROM FakturiranjeKlaseDokumenata k WHERE k.ID = KlasaID) AS Klasa "
           "FROM FakturiranjeDokumenti" +
           (zastavica_.isEmpty()
                ? QString()
                : " WHERE KlasaID IN (SELECT ID FROM FakturiranjeKlaseDokumenata " + UvjetKlase() + ")") +
           " ORDER BY Naziv";
}

// Counts the classes of all modules; the module's flag plays no part.
bool RegistarPravilaKnjizenja::ImaKlasa() const {
    return framework::Skalar(veza_, "SELECT count(*) FROM FakturiranjeKlaseDokumenata").toInt() > 0;
}

// Both joins are inner, so an account without a kind matches no row. The result is compared by
// text in the checks, which makes the names in VrsteKonta part of the rules.
QString RegistarPravilaKnjizenja::NazivVrsteKonta(const QString& kontoID) const {
    return framework::Skalar(
               veza_,
               "SELECT v.Naziv FROM KontniPlan k JOIN VrsteKonta v ON v.ID = k.VrstaKontaID WHERE k.ID = :id",
               {{"id", kontoID}})
        .toString();
}

// The count runs when the direction has really changed, so an ordinary save costs no query. Lines
// are reached through their headers, since a line does not hold its document kind; a header
// without lines does not lock the direction.
framework::Odbijanje RegistarPravilaKnjizenja::ProvjeriSmjer(const QString& vrstaID,
                                                             bool smjerPromijenjen) const {
    // The stock levels count the kind's lines by its direction: it stays while there are lines.
    if (!smjerPromijenjen ||
        framework::Skalar(veza_,
                          "SELECT count(*) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja "
                          "h ON h.ID = s.ZaglavljeID WHERE h.DokumentFakturiranjaID = :id",
                          {{"id", vrstaID}})
                .toInt() == 0)
        return {};
    // The refusal names the Ulazni column even when it was Izlazni that changed.
    return {
        QStringLiteral("Ulazni i izlazni dokument ne mogu se mijenjati jer vrsta već ima stavke dokumenata."),
        QStringLiteral("Ulazni")};
}

// Each non-empty account that is looked up costs one query, up to 14 of them for the cost centre
// check alone. The lambda uses this object and lives no longer than the call.
framework::Odbijanje RegistarPravilaKnjizenja::ProvjeriSpremanje(const ZapisVrste& z) const {
    return ProvjeriPravilaKnjizenja(z, [this](const QString& k) { return NazivVrsteKonta(k); });
}

} // namespace goods::skladiste
