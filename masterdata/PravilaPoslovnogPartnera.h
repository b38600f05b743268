#pragma once

// The save, delete and field rules of a business partner, as plain code over the row's
// values and the connection, so that the register, the quick-add dialog, an import and the
// tests apply them alike.

#include "masterdata/PravilaPoslovnogSubjekta.h"

namespace masterdata {

class PravilaPoslovnogPartnera {
public:
    explicit PravilaPoslovnogPartnera(ado::TADOConnection& conn) : conn_(conn) {}

    // A Croatian (or country-less) partner's tax number is an OIB; a foreign one is not checked.
    static bool HrvatskiPartner(const QString& nazivDrzave);

    // Normalises the names in place and answers the first reason the partner cannot be
    // saved (with its page and column), empty when it can. The duplicate-OIB question is
    // separate (UpozorenjeIstiOIB), since the user may answer it.
    Greska ProvjeriSpremanje(Zapis& z, const QString& nazivDrzave) const;
    // The question asked when another partner has the same OIB; empty when none has.
    QString UpozorenjeIstiOIB(const QString& OIB, const QString& ID) const;
    // The same list as a notice when the OIB box is left.
    QString ObavijestIstiOIB(const QString& OIB, const QString& ID) const;

    // Copies of the contact into the e-invoice contact while the latter is empty: the
    // e-invoice column a change of KontaktOsoba, EMail or Telefon fills, or empty.
    static QString ERacunKopija(const QString& stupac);

    // Why the partner cannot be deleted (it has contacts, or rows without a foreign key, such
    // as document headers, still name it); empty otherwise.
    QString ZabranaBrisanja(const QString& ID) const;
    // Why the contact cannot be deleted (a business unit refers to the partner or the contact).
    QString ZabranaBrisanjaKontakta(const QString& partnerID, const QString& kontaktID) const;

    // The partner's total turnover (credit side of sales documents) for the limit buttons,
    // and the question that offers it as a limit ("odgodu" or "dokument").
    double UkupanPromet(const QString& ID) const;
    QString PitanjeLimita(double promet, const QString& kratica, const QString& rijec) const;

    // The help texts of the register's captions, by column (the quick-add shows those of
    // "EMail" and "PostaID" too).
    static const QList<QPair<QString, QString>>& PomociPolja();

    // The next code of a new partner (one above the highest number in use).
    QString SljedecaOznaka() const;

private:
    ado::TADOConnection& conn_;
};

} // namespace masterdata
