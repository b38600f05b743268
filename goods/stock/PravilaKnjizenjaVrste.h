#pragma once

// The posting rules of a document kind as data: every rule R is an account column
// (Knjizenje + R + KontoID; the four transit accounts keep Knjizenje + R + ID) and a side column
// (Knjizenje + R + StranaID), placed on a page and in a group of the rules registry under its
// caption. The general ledger's posting runs read them; the registry's save checks are here.

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace goods {

struct PraviloKnjizenja {
    const char* stranica; // sub-page: "Računi", "Krajnja potrošnja", "Primke / Predatnice", "Izdatnice",
                          // "Prijemni listovi"
    const char* grupa;
    const char* natpis;
    const char* r;
};

// All 72 rules, page by page.
const QList<PraviloKnjizenja>& PravilaKnjizenja();
QString KolonaKonta(const QString& r);
QString KolonaStrane(const QString& r);

// The sub-page of a kind's class (the last matching test wins); empty: keep the current one.
QString StranicaKlase(const QString& klasa);

// A kind's row by column ("1"/"0" for flags, empty for NULL) and the name of an account's kind.
using ZapisVrste = QHash<QString, QString>;
using VrstaKonta = std::function<QString(const QString& kontoID)>;

// The save checks of the rules, in their order; the first refusal, empty when it may be saved.
QString ProvjeriPravilaKnjizenja(const ZapisVrste& z, const VrstaKonta& vrstaKonta);
// The side columns of the rules whose account is empty.
QStringList StraneBezKonta(const ZapisVrste& z);

} // namespace goods
