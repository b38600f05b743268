#include "testsupport/OdabirTestova.h"

namespace testsupport {

namespace {

// '*' stands for any run of characters, '?' for one character, as in GoogleTest's filter.
bool odgovaraUzorku(QStringView ime, QStringView uzorak) {
    qsizetype i = 0, u = 0, zvjezdica = -1, odZvjezdice = 0;
    while (i < ime.size()) {
        if (u < uzorak.size() && (uzorak[u] == '?' || uzorak[u] == ime[i])) {
            ++i;
            ++u;
        } else if (u < uzorak.size() && uzorak[u] == '*') {
            zvjezdica = u++;
            odZvjezdice = i;
        } else if (zvjezdica >= 0) {
            u = zvjezdica + 1;
            i = ++odZvjezdice;
        } else {
            return false;
        }
    }
    while (u < uzorak.size() && uzorak[u] == '*')
        ++u;
    return u == uzorak.size();
}

bool odgovaraIjednom(const QString& ime, const QString& uzorci) {
    const QStringList dijelovi = uzorci.split(':', Qt::SkipEmptyParts);
    for (const QString& u : dijelovi)
        if (odgovaraUzorku(ime, u))
            return true;
    return false;
}

// A path as the compiler recorded it names the source when it is that path or ends in it
// after a folder separator (a compiler cache may hand the compiler relative paths).
bool istaDatoteka(const QString& zabiljezena, const QString& izvor) {
    QString put = zabiljezena;
    put.replace('\\', '/');
    return put == izvor || put.endsWith('/' + izvor);
}

} // namespace

bool prolaziFilter(const QString& ime, const QString& filter) {
    const qsizetype crtica = filter.indexOf('-');
    const QString pozitivni = crtica < 0 ? filter : filter.left(crtica);
    const QString negativni = crtica < 0 ? QString() : filter.mid(crtica + 1);
    const bool ukljucen = pozitivni.isEmpty() ? true : odgovaraIjednom(ime, pozitivni);
    return ukljucen && !odgovaraIjednom(ime, negativni);
}

OdabirTestova odaberiTestove(const std::vector<TestIzvora>& testovi, const QStringList& izvori,
                             const QString& filter) {
    OdabirTestova odabir;
    bool imaIjedan = false;
    for (const TestIzvora& t : testovi) {
        bool izSuite = false;
        for (const QString& izvor : izvori)
            izSuite = izSuite || istaDatoteka(t.datoteka, izvor);
        if (!izSuite)
            continue;
        imaIjedan = true;
        if (prolaziFilter(t.ime, filter))
            odabir.imena.append(t.ime);
    }
    if (!imaIjedan)
        odabir.greska = "no test of this binary is defined in " + izvori.join(", ");
    return odabir;
}

} // namespace testsupport
