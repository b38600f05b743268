#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace purchasing {

// What one run of the dBASE import takes over: the folder of the older program's tables, the
// entity, the business unit (its code, empty for all), the document period and the ticked
// options by their flag names ("FPoste", "FRobaUsluge", "FKnjizenjaUlazi" ...).
struct PostavkeUvozaDBF {
    QString Putanja;
    QString PutanjaMaticni;
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaOznaka;
    QDate OdDatuma, DoDatuma;
    bool Ugostitelji = false;
    QSet<QString> Podaci;
};

// The import of the older goods program's dBASE tables into the current entity (the retail
// edition, or with `Ugostitelji` the catering one): master data matched by their codes, so a
// second run over the same files adds nothing, then the goods documents of the period. Every
// file is checked whole before anything is written and the run is one transaction: a refused
// file or a failing step leaves the database as it was. `memo` gets the run's lines (the steps
// with " .. OK"); a failure throws std::runtime_error with the step and the reason.
class UvozIzDBFa {
public:
    explicit UvozIzDBFa(ado::TADOConnection& conn) : conn_(conn) {}
    void Pokreni(const PostavkeUvozaDBF& p, const std::function<void(const QString&)>& memo);

private:
    ado::TADOConnection& conn_;
};

} // namespace purchasing
