#include "einvoice/posrednici/KlijentStranaka.h"

namespace einvoice::posrednici {

QString oibIzPdvBroja(const QString& pdv) {
    QString t = pdv.trimmed();
    if (t.size() > 2 && t.at(0).isLetter() && t.at(1).isLetter())
        t = t.mid(2);
    return t;
}

TOdgovorList KlijentStranaka::samoNase(const TOdgovorList& lista, const QString& a, QString& tekst) const {
    const bool ulazni = a == akcija::QueryInbox || a == akcija::DodatnaProvjeraERacuna;
    const QString kljuc =
        ulazni ? QStringLiteral("customerPartyVATId") : QStringLiteral("supplierPartyVATId");
    const QString nas = zajednicki_.FCompanyId.trimmed();
    TOdgovorList r;
    for (const auto& o : lista) {
        const QString njihov = oibIzPdvBroja(o.s(kljuc));
        if (!njihov.isEmpty() && !nas.isEmpty() && njihov != nas) {
            tekst += kCRLF + opis_.prefiksPoruke + QStringLiteral("odgovor za dokument ") +
                     o.s(QStringLiteral("documentId")) + QStringLiteral(" odnosi se na drugu tvrtku (OIB ") +
                     njihov + QStringLiteral(") i nije spremljen.");
            continue;
        }
        r << o;
    }
    return r;
}

QList<KlijentPosrednika::RedakRegistra> KlijentStranaka::retciRegistra(const TOdgovorList& lista, bool ulazni,
                                                                       bool dravik) const {
    QList<RedakRegistra> r;
    const QString strana = ulazni ? QStringLiteral("supplierParty") : QStringLiteral("customerParty");
    for (const auto& o : lista) {
        RedakRegistra g;
        g.oibPartnera = oibIzPdvBroja(o.s(strana + QStringLiteral("VATId")));
        if (g.oibPartnera.isEmpty())
            g.glnPartnera = o.s(strana + QStringLiteral("GLN"));
        g.datum = o.s(QStringLiteral("issuedOn")).left(10);
        g.brojRacuna = o.s(QStringLiteral("documentId"));
        g.electronicId = o.s(QStringLiteral("id"));
        g.odbijeno = dravik ? o.b(QStringLiteral("odbijeno")) : o.i(QStringLiteral("status")) == 6;
        g.dravik = dravik;
        g.dravikId = o.s(QStringLiteral("dravik_id"));
        g.likvidirano = o.b(QStringLiteral("likvidirano"));
        g.likvidiranoDatum = o.s(QStringLiteral("likvidirano_datum"));
        g.napomena = o.s(QStringLiteral("napomena"));
        g.mjestoTroska = o.s(QStringLiteral("mjesto_troska"));
        r << g;
    }
    return r;
}

void KlijentStranaka::porukeOdgovora(const TOdgovorList& lista, QString& t) const {
    for (const auto& o : lista)
        if (!o.s(QStringLiteral("message")).trimmed().isEmpty())
            t += kCRLF + opis_.prefiksPoruke + o.s(QStringLiteral("message"));
}

} // namespace einvoice::posrednici
