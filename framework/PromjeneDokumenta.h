#pragma once

#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace framework {

// The optimistic concurrency of a goods document over one connection: the change times of
// its header and lines as stored (UpdateTime), and the checks that refuse a change when
// another user has meanwhile changed, deleted or closed the document. A screen, a server
// thread, the POS or a generator call them alike; each caller keeps the times it last read.
class PromjeneDokumenta {
public:
    // The times of one document as last read: the header's UpdateTime and the latest
    // UpdateTime of its lines (invalid when there is none).
    struct Vremena {
        QDateTime zaglavlje;
        QDateTime stavke;
    };

    // What is about to happen to the document.
    enum class Operacija {
        IzmjenaZaglavlja,
        SpremanjeZaglavlja,
        BrisanjeZaglavlja,
        DodavanjeStavke,
        IzmjenaStavke,
        SpremanjeStavke,
        BrisanjeStavke,
    };

    explicit PromjeneDokumenta(ado::TADOConnection& conn,
                               QString tablicaZaglavlja = QStringLiteral("FakturiranjeZaglavlja"),
                               QString tablicaStavki = QStringLiteral("FakturiranjeStavke"));

    // With the program's switch that turns the change-time checks off, no document ever
    // counts as changed and every time reads as invalid.
    bool Iskljuceno = false;

    // The stored header time, or the latest stored line time; invalid for an empty ID, a
    // missing row or a null value.
    QDateTime VrijemePromjene(bool zaglavlje, const QString& id) const;
    // Both times of a document, as the caller remembers them after a read or a save.
    Vremena Ucitaj(const QString& id) const;
    // Whether the header was saved after the remembered header time, or (with iStavke)
    // any line after the remembered lines time.
    bool PromijenjenNakon(bool iStavke, const QString& id, const Vremena& zapamceno) const;
    // Whether the header (or a line) still exists.
    bool Postoji(bool zaglavlje, const QString& id) const;
    // Whether the stored header carries a posting status (it was closed meanwhile).
    bool Zakljucan(const QString& id) const;

    // The refusal of an operation, worded for the user, or empty when it may go on.
    // dozvoliZakljucano lets a header be saved although its stored status is set;
    // bezUsporedbe skips the header-time comparison of a header edit.
    QString Provjeri(Operacija op, const QString& zaglavljeID, const QString& stavkaID,
                     const Vremena& zapamceno, bool dozvoliZakljucano = false,
                     bool bezUsporedbe = false) const;

private:
    ado::TADOConnection& conn_;
    QString zaglavlja_;
    QString stavki_;
};

} // namespace framework
