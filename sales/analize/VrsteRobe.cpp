#include "sales/analize/VrsteRobe.h"

#include <QCheckBox>
#include <QGridLayout>

namespace sales::analize {

const std::array<VrstaRobe, kVrstaRobe>& VrsteRobe() {
    static const std::array<VrstaRobe, kVrstaRobe> v{{
        {"cbVrstaUsluga", "Usluga", "Usluga", "Usl"},
        {"cbVrstaKomisionaRoba", "Komisiona roba", "KomisionaRoba", "Kom"},
        {"cbVrstaRoba", "Roba", "Roba", "Rob"},
        {"cbVrstaProizvod", "Proizvod", "Proizvod", "Pro"},
        {"cbVrstaPoluproizvod", "Poluproizvod", "Poluproizvod", "Pol"},
        {"cbVrstaTrgovackaRoba", "Trgovačka roba", "TrgovackaRoba", "Trg"},
        {"cbVrstaRepromaterijal", "Repromaterijal", "Repromaterijal", "Rep"},
        {"cbVrstaAmbalaza", "Ambalaža", "Ambalaza", "Amb"},
        {"cbVrstaOpasnaKemikalija", "Opasna kemikalija", "OpasnaKemikalija", "Opa"},
        {"cbVrstaOsnovnaRoba", "Osnovna roba", "OsnovnaRoba", "Osn"},
        {"cbVrstaIzvedenaRoba", "Izvedena roba", "IzvedenaRoba", "Izv"},
        {"cbVrstaNeoznaceno", "Neoznačeno", nullptr, "Neo"},
    }};
    return v;
}

QString UvjetVrsteRobe(const OznaceneVrste& o, const QString& tablica) {
    if (NistaOznaceno(o))
        return {};
    const auto& v = VrsteRobe();
    QString s = QStringLiteral("  AND ( 1=0 ");
    for (int i = 0; i < kVrstaRobe; ++i) {
        if (!o[i])
            continue;
        if (v[i].stupac) {
            s += QStringLiteral(" OR ") + tablica + '.' + QLatin1String(v[i].stupac) + QStringLiteral(" = 1");
            continue;
        }
        QStringList nijedna;
        for (int j = 0; j < kVrstaRobe; ++j)
            if (v[j].stupac)
                nijedna << QStringLiteral("ISNULL(") + tablica + '.' + QLatin1String(v[j].stupac) +
                               QStringLiteral(", 0) = 0");
        s += QStringLiteral(" OR (") + nijedna.join(QStringLiteral(" AND ")) + ')';
    }
    return s + QStringLiteral(" ) ");
}

namespace {
// "Neoznačeno" is listed after "Ambalaža", before the three kinds added later.
constexpr int kRedoslijedPopisa[kVrstaRobe] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10};
} // namespace

QString PopisVrstaRobe(const OznaceneVrste& o) {
    QString s;
    for (int i : kRedoslijedPopisa)
        if (o[i])
            s += QString::fromUtf8(VrsteRobe()[i].naslov) + QStringLiteral(" &nbsp;");
    return s;
}

QString KraticeVrstaRobe(const OznaceneVrste& o) {
    QString s;
    for (int i : kRedoslijedPopisa)
        if (o[i])
            s += QString::fromLatin1(VrsteRobe()[i].kratica) + ' ';
    return s;
}

bool SveOznacene(const OznaceneVrste& o) {
    for (bool b : o)
        if (!b)
            return false;
    return true;
}

bool NistaOznaceno(const OznaceneVrste& o) {
    for (bool b : o)
        if (b)
            return false;
    return true;
}

void OkviriVrsteRobe::Dodaj(QGridLayout* g, QWidget* vlasnik) {
    for (int i = 0; i < kVrstaRobe; ++i) {
        okviri_[i] = new QCheckBox(QString::fromUtf8(VrsteRobe()[i].naslov), vlasnik);
        okviri_[i]->setObjectName(QLatin1String(VrsteRobe()[i].ime));
        okviri_[i]->setChecked(true);
        g->addWidget(okviri_[i], i % 6, i / 6);
    }
}

OznaceneVrste OkviriVrsteRobe::Oznacene() const {
    OznaceneVrste o{};
    for (int i = 0; i < kVrstaRobe; ++i)
        o[i] = okviri_[i] && okviri_[i]->isChecked();
    return o;
}

void OkviriVrsteRobe::Postavi(const OznaceneVrste& o) {
    for (int i = 0; i < kVrstaRobe; ++i)
        okviri_[i]->setChecked(o[i]);
}

QCheckBox* OkviriVrsteRobe::Okvir(const char* ime) const {
    for (int i = 0; i < kVrstaRobe; ++i)
        if (qstrcmp(VrsteRobe()[i].ime, ime) == 0)
            return okviri_[i];
    return nullptr;
}

} // namespace sales::analize
